// The about window: the logo, the fixed version label, the description of the game, and the two
// links (the game's web site and a mail to the contact address). Not modal; while it is open the
// game is suspended and the board covered; the game window gives the game back when it closes.
#pragma once

#include <QDialog>
#include <functional>

#include "base/Reglages.h"
#include "platform/Liens.h"

class QLabel;
class QPushButton;

namespace varlo {

struct Commandes;
class FrmJouer;

class FrmAbout : public QDialog {
  Q_OBJECT
 public:
  // Loading the window disables the game window's buttons "Nouveau", "Options", "Pause", "Couleur"
  // and "À propos" in boutonsJeu when it is given. The web site and the mail open through `ouvreur`
  // (empty: the desktop's default handler).
  explicit FrmAbout(Programme& prog, Commandes* boutonsJeu = nullptr, QWidget* parent = nullptr,
                    Ouvreur ouvreur = nullptr);

  // Called once when the window closes, whichever way (Fermer, Foc, the close box, the board cover).
  std::function<void()> apresFermeture;

  // The game window's factory for its "À propos" button (ServicesJeu::aPropos): this window, not modal,
  // deleted once closed, its links opened through `ouvreur`.
  static std::function<QWidget*(FrmJouer&)> Fabrique(Ouvreur ouvreur = nullptr);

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
  Ouvreur ouvreur_;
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
