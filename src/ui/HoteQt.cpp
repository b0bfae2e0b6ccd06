/*
 * Carries out the engine's requests with Qt and sends timer events back through callbacks. Each
 * Minuterie value indexes one QTimer made in the constructor; a tick calls surTic, then
 * apresEvenement. Message text is converted from Windows-1252 and shown in a box that blocks its
 * caller until answered.
 */
#include "ui/HoteQt.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/qt/Son.h"
#include "ui/Bureau.h"
#include "base/Cp1252.h"

namespace varlo {

HoteQt::HoteQt(Son* son, QObject* parent) : QObject(parent), son_(son) {
  for (int i = 0; i < kNombreMinuteries; ++i) {
    auto* t = new QTimer(this);
    t->setTimerType(Qt::PreciseTimer);
    const auto id = static_cast<Minuterie>(i);
    // The timers repeat until stopped. Repainting comes after surTic so that it shows what the
    // tick changed.
    connect(t, &QTimer::timeout, this, [this, id] {
      if (surTic) surTic(id);
      if (apresEvenement) apresEvenement();
    });
    timers_[static_cast<size_t>(i)] = t;
  }
}

HoteQt::~HoteQt() { ToutArreter(); }

QString HoteQt::Texte(const std::string& cp1252) {
  QString s = QString::fromStdString(Cp1252VersUtf8(cp1252));
  // The pair goes first: replacing lone CRs first would turn one CR LF into two newlines.
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

int16_t HoteQt::Afficher(const Message& m) {
  // Centred on the game window once it is shown; before that (the opening's draw of the first
  // player), on the screen.
  QMessageBox box(fenetre_ != nullptr && fenetre_->isVisible() ? fenetre_.data() : nullptr);
  box.setWindowTitle(Texte(m.titre));
  box.setText(Texte(m.texte));
  switch (m.icone) {
    case Icone::Information: box.setIcon(QMessageBox::Information); break;
    case Icone::Question: box.setIcon(QMessageBox::Question); break;
    case Icone::Avertissement: box.setIcon(QMessageBox::Warning); break;
    case Icone::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icone::Aucune: box.setIcon(QMessageBox::NoIcon); break;
  }
  QPushButton* oui = nullptr;
  QPushButton* non = nullptr;
  QPushButton* ok = nullptr;
  if (m.boutons == Boutons::OuiNon) {
    oui = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    non = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    // Any parDefaut other than BOUTON_NON makes "Oui" the default.
    box.setDefaultButton(m.parDefaut == BOUTON_NON ? non : oui);
    box.setEscapeButton(non); // Escape or the close box answer "Non"
  } else {
    ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
  }
  // An empty title stays empty (the random draw of the first player has one).
  if (m.titre.empty()) bureau::TitreVide(&box);
  // exec() runs its own event loop, so armed timers still tick and can call surTic while the box
  // is open.
  box.exec();
  const QAbstractButton* choisi = box.clickedButton();
  if (m.boutons == Boutons::OuiNon) return choisi == oui ? BOUTON_OUI : BOUTON_NON;
  return BOUTON_OK;
}

void HoteQt::JouerSon(const std::string& chemin) {
  if (son_ != nullptr) son_->Jouer(chemin);
}

void HoteQt::OuvrirFinDePartie(const std::string& nomJoueur) {
  if (surFinDePartie) surFinDePartie(nomJoueur);
}

void HoteQt::ArmerMinuterie(Minuterie t, int ms) {
  // Nombre stands for no timer; without this test it would be used as an index into timers_.
  if (t == Minuterie::Nombre) return;
  Timer(t)->start(ms < 0 ? 0 : ms); // start() on a running timer restarts its count
}

void HoteQt::ArreterMinuterie(Minuterie t) {
  if (t == Minuterie::Nombre) return;
  Timer(t)->stop();
}

bool HoteQt::MinuterieActive(Minuterie t) const { return t != Minuterie::Nombre && Timer(t)->isActive(); }

// The last armed duration, kept by QTimer even after a stop.
int HoteQt::Intervalle(Minuterie t) const { return t == Minuterie::Nombre ? 0 : Timer(t)->interval(); }

void HoteQt::ToutArreter() {
  for (QTimer* t : timers_)
    if (t != nullptr) t->stop();
}

DateHeure HoteQt::Maintenant() {
  // A single clock reading supplies both date and time, so they cannot fall on either side of
  // midnight.
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime h = now.time();
  return DateHeure{d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second(), h.msec()};
}

} // namespace varlo
