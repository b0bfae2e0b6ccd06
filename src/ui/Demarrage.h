// Start-up of the program and the program-wide values: the settings, the error values, the lexicon and the
// sounds live here for the whole run. Start-up refuses a second running copy, then a tenth of a second later
// opens the setup window, which opens the game window; "Nouveau" and "Options" of the game window bring a
// fresh setup window back. The program ends when none of its windows remains.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "base/Erreurs.h"
#include "base/Reglages.h"
#include "platform/Instance.h"
#include "platform/qt/Son.h"
#include "ui/FrmErr.h"
#include "ui/FrmIntro.h"
#include "ui/FrmJouer.h"
#include "words/Lexique.h"

namespace varlo {

// What the setup window and the game window share for the whole run.
struct Contexte {
  Programme prog;
  Erreurs err;
  Lexique lexique;
  Son son;
  bool optionsNonEnregistreesSignalees = false; // the message of a failed save is shown once per run
  bool reglagesEnVigueur = false;               // a setup window has read the options once: the settings are in force
};

// The message of a second copy.
inline constexpr const char* kDejaLance = "Le programme est d\xE9ja lanc\xE9.";

class Demarrage : public QObject {
  Q_OBJECT
 public:
  Demarrage();
  ~Demarrage() override;

  // Start-up: the start values, the check for another copy (its message, then false: the program ends at
  // once), the error window wired to the reports, and the setup window opened 100 ms later.
  // `cheminVerrou` empty: the user's own lock file.
  bool Lancer(const std::string& cheminVerrou = {});

  Contexte& contexte() { return ctx_; }
  FrmIntro* intro() const { return intro_; }
  FrmJouer* jeu() const { return jeu_; }

  // Opens a setup window (ModeRetour already set by the caller).
  void OuvrirIntro();

  // How the program ends once its last window has closed (default: leave the application's loop).
  std::function<void()> surFin;

 private:
  void OuvrirJeu();
  void RetourReglages();
  void VerifierFin();

  Contexte ctx_;
  bool fini_ = false; // the end of the program has been called
  VerrouInstance verrou_;
  ServicesJeu servicesJeu_;       // given to every game window
  ServicesErreur servicesErreur_; // given to the error window
  QPointer<FrmIntro> intro_;
  QPointer<FrmJouer> jeu_;
};

} // namespace varlo
