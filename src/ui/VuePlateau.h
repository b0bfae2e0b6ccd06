// The game window's client area drawn from the board model (core/Plateau.h): grids and answer rows,
// panels, light ramps, logo, command column and the covers. It holds no game state: Dessiner() copies
// the model into the widgets (only what changed), and clicks come out as signals.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "core/Plateau.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QFrame;

namespace varlo {

// The eight commands of the column, top to bottom.
enum class Commande { Nouveau, Pause, Couleur, Scores, Options, Aide, APropos, Quitter, Nombre };

class VuePlateau : public QWidget {
  Q_OBJECT
 public:
  explicit VuePlateau(QWidget* parent = nullptr);

  // Copies the model into the widgets and resizes to the model's window size.
  void Dessiner(const Plateau& p);

  // Access for the window and its tests.
  QLabel* CelluleGrille(int nbLet, int n) const;
  QLabel* CelluleReponse(int nbLet, int k) const;
  QPushButton* Bouton(Commande c) const { return boutons_[static_cast<size_t>(c)]; }
  QAbstractButton* BoutonSablier() const { return sablier_; }
  QWidget* Couverture() const { return pic2_; }
  QWidget* Pause() const { return pic1_; }
  QLabel* Voyant(int joueur, int k) const; // the lit light on top; its unlit one below it
  QLabel* VoyantEteint(int joueur, int k) const;

  // Fonts of the board, with the free fonts standing in where the original ones are absent.
  static void InstallerPolices();

 signals:
  void commande(varlo::Commande c);
  void finPause();     // the hourglass
  void clicCouverture(); // the "return to the game" cover

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Jeu3 {
    QWidget* cadre = nullptr;
    QWidget* cadreRep = nullptr;
    std::vector<QLabel*> cellules;  // [0] unused, 1..nbLet²
    std::vector<QLabel*> reponses;  // [0] unused, 1..nbLet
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
  bool nomsVisibles_[2] = {true, true};
};

} // namespace varlo
