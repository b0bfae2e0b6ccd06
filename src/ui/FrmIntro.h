// The setup window: the players' names and the options. It draws ModeleIntro and forwards the events of its
// controls to it; the rules live in the model. It opens hidden, reads options.ret, sets its controls 50 ms
// later, lays itself out and loads the lexicon 250 ms after that, then shows itself. Closing it, in any
// way, writes options.ret.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <map>

#include "setup/ModeleIntro.h"

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace varlo {

struct Contexte;
namespace dispo {
struct Zone;
}

class FrmIntro : public QWidget {
  Q_OBJECT
 public:
  explicit FrmIntro(Contexte& ctx, QWidget* parent = nullptr);
  ~FrmIntro() override;

  // Starts the opening (ModeRetour set by the caller). The window shows itself when it is ready.
  void Ouvrir();

  // Opens the game window once the names are accepted (start-up wires it; tests may record instead).
  std::function<void()> surJouer;
  // Called once the window has closed and written the options.
  std::function<void()> surFermeture;

  ModeleIntro& modele() { return modele_; }

  // Controls, by the names the game gives them (tests drive them like a user).
  QWidget* controle(const QString& nom) const;
  QRadioButton* option(const QString& nom, int index) const;
  QScrollBar* barre(const QString& nom) const;
  QToolButton* aide(int icone) const { return imgInfos_[icone]; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The controls, built in this order (the order of the keyboard's Tab).
  void Construire();
  void ConstruireCadres();  // the hidden box that takes the focus, the two halves and the frames of options
  void ConstruireNoms();    // the players' names and their captions
  void ConstruireOptions(); // the option buttons, each in the group of its name
  void ConstruireBarres();  // the three scroll bars and their value labels
  void ConstruireAides();   // the six "Plus d'infos" pictures
  void ConstruireBoutons(); // the commands of both halves
  // A control known by its game name (tests and the model's drawing find it by that name).
  QWidget* Enregistrer(const QString& nom, QWidget* w);
  QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, const dispo::Zone& z);
  void Afficher();           // draws the model
  void Placer(bool centrer); // size of the window from the model; centred (horizontally, top at a
                             // sixth of the free height) only when it opens
  void OptionChoisie(const QString& groupe, int id);
  void Etape3();
  void Etape4();
  void Jouer();
  void Foc();
  void NomEdite(int joueur, const QString& texte);

  Contexte& ctx_;
  ModeleIntro modele_;
  std::map<QString, QWidget*> controles_;
  std::map<QString, QButtonGroup*> groupes_;
  std::array<QToolButton*, 6> imgInfos_{};
  QTimer* timDeb_ = nullptr;
  QTimer* dimDebBis_ = nullptr;
  bool dessin_ = false; // drawing the model: the controls' signals are not events
};

} // namespace varlo
