// The error window: shows where and what a trapped failure was, and offers to go on, to end the program at
// once, or to report the error by mail. Modeless and above every other window; one at a time: a report made
// while it is open brings it to the front without changing its text (the mail takes the latest values).
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "base/Erreurs.h"
#include "base/Reglages.h"
#include "setup/RapportErreur.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace varlo {

class FrmErr : public QDialog {
  Q_OBJECT
 public:
  FrmErr(Programme& prog, Erreurs& err, QWidget* parent = nullptr);

  // A failure was reported: opens the window, or brings the open one to the front. Returns the window.
  static FrmErr* Signaler(Programme& prog, Erreurs& err);
  static FrmErr* Courante();

  // Hooks of the program (the tests put their own): closing the game window for the code "111", ending the
  // program ("Arrêt définitif du programme"), after the window has closed, the programs carrying the mail.
  static void DefinirFermetureJeu(std::function<void()> f);
  static void DefinirFinProgramme(std::function<void()> f);
  static void DefinirApresFermeture(std::function<void()> f);
  static void DefinirMessagerie(const Messagerie& m);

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
  void Verifier111();
  static void SansMessagerie(Programme& prog, QWidget* fenetre);

  Programme& prog_;
  Erreurs& err_;
  QPlainTextEdit* txtE_ = nullptr;
  QPushButton* cmdMail_ = nullptr;
  QPushButton* cmdEnd_ = nullptr;
  QPushButton* cmdFerme_ = nullptr;
  QLineEdit* foc_ = nullptr;
  QTimer* timDeb_ = nullptr;
};

} // namespace varlo
