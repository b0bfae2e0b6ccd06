// The game window's client area drawn from the board model (core/Plateau.h): grids and answer rows,
// panels, light ramps, logo, command column and the covers. It holds no game state: Dessiner() copies
// the model into the widgets (only what changed), and clicks come out as signals.
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "core/Plateau.h"

class QAbstractButton;
class QPushButton;
class QFrame;

namespace varlo {

// A grid cell: a label on its back colour, with, when the scheme says so, a disc drawn inside it under the
// letter (the misplaced mark of "Contraste"), the cell's colour showing in its corners.
class CaseLettre : public QLabel {
 public:
  using QLabel::QLabel;
  void Disque(const QColor& c); // an invalid colour: no disc
  QColor Disque() const { return disque_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor disque_;
};

// The eight commands of the column, top to bottom.
enum class Commande { Nouveau, Pause, Couleur, Scores, Options, Aide, APropos, Quitter, Nombre };

class VuePlateau : public QWidget {
  Q_OBJECT
 public:
  explicit VuePlateau(QWidget* parent = nullptr);

  // Copies the model into the widgets and resizes to the model's window size.
  void Dessiner(const Plateau& p);
  // "Contraste": the grids on a light panel, so the gaps between black cells show, and the separator's and
  // the hourglass's edges at 3:1 or more against the board. Taken into account by the next Dessiner().
  void ContrasteFort(bool oui) { contrasteFort_ = oui; }

  // Access for the window and its tests.
  QLabel* CelluleGrille(int nbLet, int n) const;
  QLabel* CelluleReponse(int nbLet, int k) const;
  QPushButton* Bouton(Commande c) const { return boutons_[static_cast<size_t>(c)]; }
  // What the layout fills: from the top left corner to the farthest edge of a command, a box or a picture
  // shown (the command column's background, as high as the window, left out).
  QSize TailleRemplie() const;
  QAbstractButton* BoutonSablier() const { return sablier_; }
  QWidget* Couverture() const { return pic2_; }
  QWidget* Pause() const { return pic1_; }
  QLabel* Voyant(int joueur, int k) const; // the lit light on top; its unlit one below it
  QLabel* VoyantEteint(int joueur, int k) const;

  // Fonts of the board, with the free fonts standing in where the original ones are absent.
  static void InstallerPolices();

  // What a screen reader says of a grid cell ("ligne 2, case 3 : A, bien placée"), and of a judged row
  // ("Ligne 2 : M bien placée, A absente, ...").
  static QString NomCellule(int ligne, int colonne, const std::string& lettre, Marque marque);
  static QString AnnonceRangee(const GrilleLettres& g, int ligne);

 signals:
  void commande(varlo::Commande c);
  void finPause();       // the hourglass
  void clicCouverture(); // the "return to the game" cover
  // A row's marking has ended: its announcement for a screen reader, sent once per judged row.
  void rangeeJugee(const QString& annonce);
  // The grid shows no judged row any more (a new word): the last announcement is out of date.
  void rangeesEffacees();

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Jeu3 {
    QWidget* cadre = nullptr;
    QWidget* cadreRep = nullptr;
    std::vector<CaseLettre*> cellules; // [0] unused, 1..nbLet²
    std::vector<QLabel*> reponses;     // [0] unused, 1..nbLet
  };
  struct Rampe {
    QWidget* fond = nullptr;
    std::array<QLabel*, kVoyants + 1> eteints{}, allumes{};
  };
  struct Panneau {
    QLabel *nom, *temps, *points, *score, *tempsJeu;
    std::array<QLabel*, 3> legendes;
  };

  void Construire();
  void ConstruireGrilles();
  void ConstruirePanneaux();
  void ConstruireMenu();
  void ConstruireCouvertures();
  // A value (name, clock, figure) shrinks to fit its box; a caption keeps its font.
  enum class Genre { Valeur, Legende };
  static void Appliquer(QLabel* l, const Libelle& m, Genre genre);
  // The steps of Dessiner, in its order; each touches only what changed.
  void DessinerGrilles(const Plateau& p);     // the letter grids and their answer rows
  void DessinerRampes(const Plateau& p);      // the two columns of lights
  void DessinerPanneaux(const Plateau& p);    // the players' names, clocks, points and captions, the game's own
  void DessinerAretes(const Plateau& p);      // the separator and the edges that must show in "Contraste"
  void DessinerCommandes(const Commandes& c); // the command buttons enabled or not
  void DessinerCouvertures(const Plateau& p); // the pause cover and the cover of the other windows
  void DessinerTraits(const Plateau& p);      // the colours of the boxes and lines that paintEvent draws
  // The names a screen reader gives the board's elements, from the model.
  void NommerPourLecteur(const Plateau& p);
  static QPixmap ImageVoyantPixmap(ImageVoyant i);

  std::array<Jeu3, 3> grilles_;
  std::array<Rampe, 2> rampes_;
  std::array<Panneau, 2> panneaux_{};
  QLabel* tempsJeuSeul_ = nullptr;
  std::array<QLabel*, 2> legendesJeu_{};
  QLabel* tempsRestant_ = nullptr;
  QLabel* nombreMots_ = nullptr;
  QWidget* fra1_ = nullptr;
  QLabel* logo_ = nullptr;
  QWidget* menu_ = nullptr;
  std::array<QPushButton*, static_cast<size_t>(Commande::Nombre)> boutons_{};
  QWidget* pic1_ = nullptr;
  QLabel* lblSab_ = nullptr;
  QAbstractButton* sablier_ = nullptr; // a graphical button painted flat in its back colour
  QWidget* pic2_ = nullptr;
  QLabel* lblInf_ = nullptr;

  // The colours of the boxes and lines, painted by paintEvent; copied from the model.
  std::array<uint32_t, 5> shaJ1_{}, shaJ2_{};
  std::array<uint32_t, 2> shaJs_{};
  std::array<uint32_t, 3> linJ1_{}, linJ2_{};
  std::array<uint32_t, 2> linJs_{};
  bool unJoueur_ = false;
  bool contrasteFort_ = false;
  bool cadresClairs_ = false; // the grid frames' panel as last drawn
  bool nomsVisibles_[2] = {true, true};
  uint64_t rangeesAnnoncees_ = 0;      // judged rows already announced
  bool rangeeAnnonceeVisible_ = false; // the grid still shows a row announced
};

} // namespace varlo
