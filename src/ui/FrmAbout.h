// The about window: the logo, the fixed version label, the description of the game, and the two
// links (the game's web site and a mail to the contact address). Not modal; while it is open the
// game is suspended and the board covered; closing it by any means gives the game back.
#pragma once

#include <QDialog>
#include <functional>

#include "core/base/Reglages.h"

class QLabel;
class QPushButton;

namespace varlo {

class Jeu;

class FrmAbout : public QDialog {
  Q_OBJECT
 public:
  // With a game engine the window disables the game window's buttons when it loads and tells the
  // engine when it closes (FermetureAPropos); without one (tests of the window alone) it does not.
  explicit FrmAbout(Programme& prog, Jeu* jeu = nullptr, QWidget* parent = nullptr);

  // Called once the window has closed and the engine has been told: the game window redraws.
  std::function<void()> apresFermeture;

  // The "À propos" button of the game window: asks the engine (OuvertureAPropos: suspension, cover,
  // buttons disabled), then shows the window without waiting. The window deletes itself when it
  // closes. Returns it (to close it from the board cover), or nullptr when the engine declined.
  static FrmAbout* Ouvrir(QWidget* fenetreJeu, Jeu& jeu, const std::function<void()>& redessiner);

  // The description shown under the logo (UTF-8).
  static QString Description();

  QLabel* Img1() const { return img1_; }
  QLabel* Version() const { return version_; }
  QLabel* Texte() const { return texte_; }
  QPushButton* CmdSite() const { return cmdSite_; }
  QPushButton* CmdMail() const { return cmdMail_; }
  QPushButton* CmdQuitter() const { return cmdQuitter_; }
  QPushButton* Foc() const { return foc_; }

  // The events of the window, also run by the tests.
  void Site(); // CmdSite click: the game's web site with the default handler
  void Mail(); // CmdMail click: the contact mail

 private:
  void Construire();
  void Fermeture(); // Unload

  Programme& prog_;
  Jeu* jeu_;
  bool ferme_ = false;
  QLabel* img1_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* texte_ = nullptr;
  QPushButton* cmdSite_ = nullptr;
  QPushButton* cmdMail_ = nullptr;
  QPushButton* cmdQuitter_ = nullptr;
  QPushButton* foc_ = nullptr;
};

} // namespace varlo
