#include "ui/Demarrage.h"

#include <QApplication>
#include <QTimer>

#include "setup/Depart.h"
#include "ui/FrmAbout.h"
#include "ui/FrmErr.h"
#include "ui/FrmIntro.h"
#include "ui/FrmJouer.h"
#include "ui/FrmScore.h"
#include "ui/HoteQt.h"

namespace varlo {

namespace {
constexpr int kDelaiDemarrage = 100; // ms between start-up and the setup window
constexpr int kAttenteOccupe = 50;   // ms between two tries while the game window waits in a message box
} // namespace

Demarrage::Demarrage() = default;

Demarrage::~Demarrage() {
  ctx_.err.ouvrirFenetre = nullptr;
  delete FrmErr::Courante();
  delete jeu_.data();
  delete intro_.data();
}

bool Demarrage::Lancer(const std::string& cheminVerrou) {
  InitialiserProgramme(ctx_.prog);
  const auto verrou = cheminVerrou.empty() ? verrou_.Prendre() : verrou_.Prendre(cheminVerrou);
  if (verrou == VerrouInstance::Resultat::DejaLance) {
    Message m;
    m.titre = ctx_.prog.NomJeu;
    m.texte = kDejaLance;
    m.icone = Icone::Exclamation;
    HoteQt hote(nullptr);
    hote.Afficher(m);
    return false;
  }
  ctx_.son.Precharger(QString::fromStdString(ctx_.prog.CheminAppli));

  // What the windows ask of the program, made once: the error window (every report opens it or brings it
  // to the front) and the game windows (their best-scores and about windows, their way back to the setup
  // window). Links open with the desktop's default handler; the program ends by leaving its loop.
  servicesErreur_.fermetureJeu = [this] {
    if (jeu_ != nullptr) jeu_->close(); // its closing asks whether to end the program
  };
  servicesErreur_.apresFermeture = [this] { VerifierFin(); };
  ctx_.err.ouvrirFenetre = [this] { FrmErr::Signaler(ctx_.prog, ctx_.err, servicesErreur_); };
  servicesJeu_.ouvertureReglages = [this](FrmJouer&) { QTimer::singleShot(0, this, &Demarrage::RetourReglages); };
  servicesJeu_.scores = FrmScore::Fabrique(ctx_.err);
  servicesJeu_.aPropos = FrmAbout::Fabrique();

  QTimer::singleShot(kDelaiDemarrage, this, [this] {
    ctx_.prog.ModeRetour = RETOUR_DEMARRAGE;
    OuvrirIntro();
  });
  return true;
}

void Demarrage::OuvrirIntro() {
  auto* f = new FrmIntro(ctx_);
  intro_ = f;
  f->surJouer = [this] { OuvrirJeu(); };
  // The window is gone once deleted (it deletes itself on closing): then see whether any window remains.
  connect(f, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &Demarrage::VerifierFin); });
  f->Ouvrir();
}

void Demarrage::OuvrirJeu() {
  if (jeu_ != nullptr) { // a game window left open behind the setup window gives way to the new one
    jeu_->hide();
    jeu_->deleteLater();
  }
  auto* j = new FrmJouer(ctx_.prog, ctx_.lexique, ctx_.err, ctx_.son, servicesJeu_);
  j->setAttribute(Qt::WA_DeleteOnClose);
  jeu_ = j;
  connect(j, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &Demarrage::VerifierFin); });
  // The game window's opening first closes the setup window, which writes the options: the file holds the
  // choices made there, before the game draws who starts.
  ctx_.prog.ModeRetour = RETOUR_AUCUN;
  if (intro_ != nullptr) intro_->close();
  j->Ouvrir();
}

void Demarrage::RetourReglages() {
  // "Nouveau" or "Options" confirmed: the game window closes without a question, then a fresh setup window
  // opens. Never while the game window waits in a message box or marks a row: try again a little later.
  if (jeu_ != nullptr && jeu_->jeu().Occupe()) {
    QTimer::singleShot(kAttenteOccupe, this, &Demarrage::RetourReglages);
    return;
  }
  const uint8_t mode = ctx_.prog.ModeRetour;
  if (jeu_ != nullptr) jeu_->close();
  ctx_.prog.ModeRetour = mode;
  OuvrirIntro();
}

void Demarrage::VerifierFin() {
  // The program ends when the last of its windows has closed; once, though several closings that happen
  // together each come to look.
  if (fini_ || intro_ != nullptr || jeu_ != nullptr) return;
  if (FrmErr* e = FrmErr::Courante(); e != nullptr && e->isVisible()) return;
  fini_ = true;
  if (surFin) {
    surFin();
  } else {
    QCoreApplication::exit(0);
  }
}

} // namespace varlo
