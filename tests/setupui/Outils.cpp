#include "Outils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace varlo::test {

struct Repondeur::Etat {
  QTimer minuterie;
  QElapsedTimer depuis;
};

Repondeur::Repondeur(QString bouton) : etat_(new Etat) {
  etat_->depuis.start();
  etat_->minuterie.setInterval(10);
  QObject::connect(&etat_->minuterie, &QTimer::timeout, [this, bouton] {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (boite == nullptr) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) boite = b;
    }
    if (boite == nullptr) return;
    textes << boite->text();
    titres << boite->windowTitle();
    icones = boite->icon();
    QAbstractButton* cible = boite->defaultButton();
    for (QAbstractButton* b : boite->buttons())
      if (!bouton.isEmpty() && b->text() == bouton) cible = b;
    if (cible != nullptr) {
      QTest::mouseClick(cible, Qt::LeftButton);
    } else {
      boite->reject();
    }
  });
  etat_->minuterie.start();
}

Repondeur::~Repondeur() { delete etat_; }

void Cliquer(QWidget* bouton) { QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(8, bouton->height() / 2)); }

void InstallerGarde() {
  auto* garde = new QTimer(qApp);
  garde->setInterval(100);
  QObject::connect(garde, &QTimer::timeout, [] {
    static QPointer<QMessageBox> vue;
    static QElapsedTimer depuis;
    QMessageBox* boite = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) boite = b;
    if (boite != vue) {
      vue = boite;
      depuis.start();
    } else if (boite != nullptr && depuis.elapsed() > 2000) {
      ADD_FAILURE() << "unexpected message box, closed after 2 s: " << boite->text().toStdString();
      boite->reject();
    }
  });
  garde->start();
}

bool Attendre(const std::function<bool()>& condition, int ms) {
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

std::string PreparerJeu(const DossierTemp& d, bool avecLexique) {
  EcrireVarlodef(d.Chemin(), {});
  if (avecLexique) EcrireVarlodic(d.Chemin(), {"MAISON"}, {"FROMAGE"}, {"CHAPEAUX"});
  return d.AvecSeparateur();
}

} // namespace varlo::test
