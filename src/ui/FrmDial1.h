// The end-of-game dialog: congratulates the winner by name and asks whether to play another game.
// Showing it does not wait. While it is open it is the only window of the game that takes input: the
// game window is blocked (modal to it alone), not disabled, so the board keeps its looks. It cannot be
// minimised away. Its only result is Rejouer, true from the opening (a dialog closed by other means than
// its buttons counts as "OUI").
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace varlo {

class FrmDial1 : public QDialog {
  Q_OBJECT
 public:
  // nomJoueur: the winner's name, Windows-1252 bytes. jeu: the game window it blocks while open.
  FrmDial1(const std::string& nomJoueur, QWidget* jeu);

  // Called once when the dialog closes, whatever closed it, with the answer.
  std::function<void(bool rejouer)> surFermeture;

  bool Rejouer() const { return rejouer_; }
  QPushButton* BoutonOui() const { return oui_; }
  QPushButton* BoutonNon() const { return non_; }
  QLabel* LblNomJ() const { return nom_; }

  // Centres the dialog on the screen of the game window and shows it without waiting.
  void Ouvrir();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Terminer();

  QPointer<QWidget> jeu_;
  bool rejouer_ = true;
  bool termine_ = false;
  QLabel* nom_ = nullptr;
  QPushButton* oui_ = nullptr;
  QPushButton* non_ = nullptr;
};

} // namespace varlo
