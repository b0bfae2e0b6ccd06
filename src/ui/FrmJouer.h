// The game window: it owns the engine of one game window (Jeu) with its Qt host, draws the engine's
// board model through VuePlateau and forwards every event to the engine: keys (previewed at window
// level so typing always reaches the board), clicks of the command column, timer ticks and closing.
// No game rule lives here.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/Jeu.h"
#include "platform/Liens.h"
#include "ui/FrmDial1.h"
#include "ui/VuePlateau.h"
#include "words/Tirage.h"

class QPushButton;
class QKeyEvent;

namespace varlo {

class FrmJouer;
class HoteQt;
class Lexique;
class Son;

// What the game window asks of the rest of the program; start-up gives the program's own, a test its own.
// Each may be empty: then the window does without (see each one).
struct ServicesJeu {
  // Windows opened from the command column by other parts of the program. A factory returns the window
  // it showed (or nullptr); the game window notices when it closes and tells the engine. Without a
  // factory the game is given back at once.
  using Fabrique = std::function<QWidget*(FrmJouer&)>;
  Fabrique scores;
  Fabrique aPropos;
  // Opens the setup window after a confirmed "Nouveau" or "Options" (ModeRetour already set).
  std::function<void(FrmJouer&)> ouvertureReglages;
  // How the program ends after "Oui" to the quit question (empty: leave the application's loop).
  std::function<void()> finProgramme;
  // Opens the help page (empty: the desktop's default handler).
  Ouvreur ouvreur;
};

class FrmJouer : public QWidget {
  Q_OBJECT
 public:
  // prog, lexique, err and son are program-wide and outlive the window.
  FrmJouer(Programme& prog, const Lexique& lexique, Erreurs& err, Son& son, ServicesJeu services = {},
           QWidget* parent = nullptr);
  ~FrmJouer() override;

  // Runs the window's opening (the engine's Load). The window shows itself half a second later,
  // when the engine's model says so, centred across and at a quarter of the free height.
  void Ouvrir();

  Jeu& jeu() { return *jeu_; }
  HoteQt& hote() { return *hote_; }
  VuePlateau& vue() { return *vue_; }
  FrmDial1* dialogueFin() const { return dial_; }

  using Fabrique = ServicesJeu::Fabrique;

  // The commands, as the buttons run them (public for the keyboard shortcuts and the tests).
  void Executer(Commande c);
  void ouvrirScores();
  void ouvrirAPropos();
  QWidget* fenetreScores() const { return scores_; }
  QWidget* fenetreAPropos() const { return apropos_; }

  // Draws the model now if it changed since the last drawing.
  void Redessiner();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Changement();
  void OuvrirFinDePartie(const std::string& nom);
  void Surveiller(QWidget* w, std::function<void()> fermeture);
  static int16_t CodeTouche(const QKeyEvent& k);
  // The inside of the window: the layout's size less the window manager's frame.
  // The layout's size less the frame, never smaller than what the layout fills (a thick title bar).
  QSize TailleInterieure() const { return vue_->size().shrunkBy(cadre_).expandedTo(vue_->TailleRemplie()); }

  Programme& prog_;
  Erreurs& err_;
  ServicesJeu services_;
  std::unique_ptr<HoteQt> hote_;
  Tirage hasard_;
  std::unique_ptr<Jeu> jeu_;
  VuePlateau* vue_ = nullptr;
  QPushButton* cmdFoc_ = nullptr;
  QPointer<FrmDial1> dial_;
  QPointer<QWidget> scores_, apropos_;
  std::vector<QPointer<QObject>> veilles_; // watchers of those windows' closing
  uint64_t revisionDessinee_ = ~0ull;
  bool dessinPrevu_ = false;
  bool place_ = false;
  QMargins cadre_; // the frame the window manager draws around the window (none known: zero)
  bool fermetureAutorisee_ = false;
};

} // namespace varlo
