// The message boxes of the Qt tests: one answerer that clicks the button a test asks for and records
// every box it saw, and a guard that fails the test under way on a box nobody answers. A test therefore
// never hangs on a modal box, and never passes with a box it did not expect.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace varlo::test {

// Answers the message boxes that open while it lives, each box once: the k-th box gets the button whose
// caption is reponses[k] (the last answer again once they run out; with none given, the box's default
// button, or its only one). Polls every 10 ms. Records each box's text (plain newlines), title, captions,
// icon and parent window, and the caption it clicked. A box it cannot answer (no button of that caption)
// is unexpected: still open 2 s later, it is rejected, `expire` is set and the test under way fails.
class Repondeur {
 public:
  Repondeur() : Repondeur(QStringList{}) {}
  explicit Repondeur(const QString& reponse) : Repondeur(QStringList{reponse}) {}
  explicit Repondeur(QStringList voulues) : voulues_(std::move(voulues)) {
    ++Vivants();
    minuterie_.setInterval(10);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Regarder(); });
    minuterie_.start();
  }
  ~Repondeur() { --Vivants(); }
  Repondeur(const Repondeur&) = delete;
  Repondeur& operator=(const Repondeur&) = delete;

  QStringList textes;               // texts of the boxes seen, in order
  QStringList titres;               // their titles
  QStringList boutons;              // their buttons' captions, joined by "|"
  QList<int> icones;                // their QMessageBox::Icon
  QList<QPointer<QWidget>> parents; // the window each one stood over
  QStringList reponses;             // the caption clicked in each ("" when none could be)
  bool expire = false;              // a box stayed open unanswered and was rejected

  // How many answerers live: the guard leaves their boxes to them.
  static int& Vivants() {
    static int n = 0;
    return n;
  }

  // The message box now open: the modal one, or else a visible top-level one.
  static QMessageBox* BoiteOuverte() {
    if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return b;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) return b;
    return nullptr;
  }

 private:
  void Regarder() {
    QMessageBox* boite = BoiteOuverte();
    if (boite == nullptr) return;
    if (boite != vue_) {
      vue_ = boite;
      depuis_.start();
      Repondre(boite);
    } else if (depuis_.elapsed() > 2000) {
      expire = true;
      ADD_FAILURE() << "message box left unanswered, closed after 2 s: " << boite->text().toStdString();
      vue_ = nullptr;
      boite->reject();
    }
  }

  void Repondre(QMessageBox* boite) {
    textes << boite->text();
    titres << boite->windowTitle();
    icones << boite->icon();
    parents << boite->parentWidget();
    QStringList legendes;
    for (QAbstractButton* b : boite->buttons()) legendes << b->text();
    boutons << legendes.join(QLatin1Char('|'));
    QAbstractButton* cible = nullptr;
    if (voulues_.isEmpty()) {
      cible = boite->defaultButton();
      if (cible == nullptr && boite->buttons().size() == 1) cible = boite->buttons().front();
    } else {
      const QString& voulu = voulues_[std::min<qsizetype>(rang_++, voulues_.size() - 1)];
      for (QAbstractButton* b : boite->buttons())
        if (b->text() == voulu) cible = b;
    }
    reponses << (cible != nullptr ? cible->text() : QString());
    if (cible != nullptr) QTest::mouseClick(cible, Qt::LeftButton);
  }

  QStringList voulues_;
  qsizetype rang_ = 0;
  QTimer minuterie_;
  QPointer<QMessageBox> vue_;
  QElapsedTimer depuis_;
};

// Checks every 100 ms for a message box open while no answerer lives; one left so 2 s is rejected and fails
// the test under way. Installed once by a test program's main, after its QApplication.
inline void InstallerGarde() {
  auto* garde = new QTimer(qApp);
  garde->setInterval(100);
  QObject::connect(garde, &QTimer::timeout, [] {
    static QPointer<QMessageBox> vue;
    static QElapsedTimer depuis;
    QMessageBox* boite = Repondeur::Vivants() > 0 ? nullptr : Repondeur::BoiteOuverte();
    if (boite != vue) {
      vue = boite;
      depuis.start();
    } else if (boite != nullptr && depuis.elapsed() > 2000) {
      ADD_FAILURE() << "unexpected message box, closed after 2 s: " << boite->text().toStdString();
      vue = nullptr;
      boite->reject();
    }
  });
  garde->start();
}

} // namespace varlo::test
