// The best-scores window: the 30 best results of bestscor.ret in rank order, the vocabulary filters
// and the clearing. A thin adapter over ListeScores (the model does the reading, ranking, trimming and
// clearing); this window lays the controls out, shows what the model returns, asks its questions
// through the host and passes error reports to the error window. Modal over the game window, which
// tells the engine when the window closes (FrmJouer watches the windows it opens).
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "base/Erreurs.h"
#include "core/Dialogues.h"
#include "base/Reglages.h"
#include "scores/ListeScores.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;

namespace varlo {

class FrmJouer;
class HoteQt;

class FrmScore : public QDialog {
  Q_OBJECT
 public:
  // TimDeb: the loading runs once, this long after the window loaded.
  static constexpr int kMsTimDeb = 200;

  // The file is bestscor.ret in prog.DossierJoueur(). Message boxes go through dialogues, failures to err. Modal to its parent (the game window), or to the whole
  // application without one.
  FrmScore(Programme& prog, Dialogues& dialogues, Erreurs& err, QWidget* parent = nullptr);
  // The same with message boxes of its own, standing over this window (closing one gives the keyboard
  // back to this window, not to the game window behind it).
  FrmScore(Programme& prog, Erreurs& err, QWidget* parent = nullptr);
  ~FrmScore() override;

  // Called once when the window closes, whichever way (Fermer, Foc, the close box, Escape).
  std::function<void()> apresFermeture;

  // The game window's factory for its "Scores" button (ServicesJeu::scores): this window, shown modal to
  // the game window, deleted once closed. err is the program-wide error record.
  static std::function<QWidget*(FrmJouer&)> Fabrique(Erreurs& err);

  // The controls, for the game window and the tests.
  QListWidget* LST() const { return lst_; }
  QRadioButton* Opt1() const { return opt1_; }
  QRadioButton* Opt2() const { return opt2_; }
  QRadioButton* Opt4() const { return opt4_; }
  QPushButton* CmdEffacer() const { return cmdEffacer_; }
  QPushButton* CmdFerme() const { return cmdFerme_; }
  QPushButton* Foc() const { return foc_; }
  QToolButton* ImgInfos() const { return imgInfos_; }
  QTimer* TimDeb() const { return timDeb_; }
  const ListeScores& Modele() const { return *modele_; }

  // The steps of the window, also run by the tests without waiting for the timer or a click.
  void Chargement();    // TimDeb tick
  void Trier(Filtre f); // a click of Opt1, Opt2 or Opt4
  void Effacer();       // CmdEffacer click
  void Aide();          // ImgInfos click

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The controls, built in this order (the order of the keyboard's Tab).
  struct MesuresListe;
  void Construire();
  MesuresListe MesurerListe() const;          // the list's font, drawn smaller where 46 characters do not fit
  int ConstruireListe(const MesuresListe& m); // the frame, the column headings and the list; returns the
                                              // top of the controls below it
  void ConstruireFiltres(int yBas);           // the vocabulary filters
  void ConstruireBoutons(int yBas);           // the information picture, the two buttons and the hidden "Foc"
  void Appliquer(const VueScores& v);
  void Fermeture(); // the window closed (Unload): restore the game window

  FrmScore(Programme& prog, Dialogues* dialogues, std::unique_ptr<HoteQt> propre, Erreurs& err, QWidget* parent);

  Programme& prog_;
  std::unique_ptr<HoteQt> hotePropre_; // the window's own message boxes, when no host was given
  Dialogues& dialogues_;
  Erreurs& err_;
  std::unique_ptr<ListeScores> modele_;
  bool ferme_ = false;
  bool charge_ = false;

  QListWidget* lst_ = nullptr;
  QRadioButton* opt1_ = nullptr;
  QRadioButton* opt2_ = nullptr;
  QRadioButton* opt4_ = nullptr;
  QPushButton* cmdEffacer_ = nullptr;
  QPushButton* cmdFerme_ = nullptr;
  QPushButton* foc_ = nullptr;
  QToolButton* imgInfos_ = nullptr;
  QTimer* timDeb_ = nullptr;
};

} // namespace varlo
