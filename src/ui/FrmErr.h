// The error window: shows where and what a trapped failure was, and offers to go on, to end the program at
// once, or to report the error by mail. Modeless and above every other window; one at a time: a report made
// while it is open brings it to the front without changing its text (the mail takes the latest values).
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "base/Erreurs.h"
#include "base/Reglages.h"
#include "platform/Liens.h"
#include "setup/RapportErreur.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace varlo {

// What the error window asks of the rest of the program; start-up gives the program's own, a test its own.
struct ServicesErreur {
  std::function<void()> fermetureJeu;   // closes the game window for the code "111" (empty: nothing)
  std::function<void()> finProgramme;   // "Arrêt définitif du programme" (empty: leave the application's loop)
  std::function<void()> apresFermeture; // runs once the window has closed (empty: nothing)
  Messagerie messagerie;                // the programs that carry the mail
  Ouvreur ouvreur;                      // opens the web site offered without a mail program (empty: the desktop)
};

class FrmErr : public QDialog {
  Q_OBJECT
 public:
  FrmErr(Programme& prog, Erreurs& err, ServicesErreur services = {}, QWidget* parent = nullptr);

  // A failure was reported: opens the window with these services, or brings the open one to the front (it
  // keeps its own). Returns the window. There is one error window for the whole program: the one now open
  // is kept here, so that every report, wherever it comes from, finds it.
  static FrmErr* Signaler(Programme& prog, Erreurs& err, const ServicesErreur& services = {});
  static FrmErr* Courante();

  QPlainTextEdit* txtE() const { return txtE_; }
  QPushButton* cmdMail() const { return cmdMail_; }
  QPushButton* cmdEnd() const { return cmdEnd_; }
  QPushButton* cmdFerme() const { return cmdFerme_; }

  // "Envoyer un email pour signaler l'erreur": the mail programs run and are waited for in the background;
  // when none carried the report, the message naming the contact address shows (over this window while it
  // is open).
  void EnvoyerMail();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override { close(); } // Escape: as the close box

 private:
  // The window's parts, built in this order by the constructor.
  void ConstruireEntete();     // the title strip, the white strip under it, the heading
  void ConstruireTexte();      // the text of the error and the line under it
  void ConstruireBoutons();    // the white area, the three buttons and the hidden box that takes the focus
  void Placer();               // one tenth of the free space from the screen's top left corner
  void DemarrerVerification(); // the check of the code "111", a tenth of a second later
  void Verifier111();
  static void SansMessagerie(Programme& prog, QWidget* fenetre, const Ouvreur& ouvreur);

  Programme& prog_;
  Erreurs& err_;
  ServicesErreur services_;
  QPlainTextEdit* txtE_ = nullptr;
  QPushButton* cmdMail_ = nullptr;
  QPushButton* cmdEnd_ = nullptr;
  QPushButton* cmdFerme_ = nullptr;
  QLineEdit* foc_ = nullptr;
  QTimer* timDeb_ = nullptr;
};

} // namespace varlo
