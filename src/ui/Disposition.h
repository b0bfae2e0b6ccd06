// The game window's layout as data: places and sizes in twips (1/1440 inch), as the board was designed,
// converted to pixels at 15 twips a pixel (Qt scales pixels on high-density screens).
#pragma once

#include <QColor>
#include <QRect>
#include <array>
#include <cstdint>

#include "core/Plateau.h"

namespace varlo::dispo {

inline constexpr int kTwipsParPixel = 15;
inline constexpr int Px(int twips) { return (twips + kTwipsParPixel / 2) / kTwipsParPixel; }

struct Zone {
  int x, y, l, h; // twips
  QRect Pixels() const { return QRect(Px(x), Px(y), Px(l), Px(h)); }
};

// The window's sizes, the logo's places and the grid frames are the engine's (core/Plateau.h).
inline constexpr Zone Cadre(const CadreGrille& c) { return {c.gauche, c.haut, c.cote, c.cote}; }

// One set of grid and answer row per word length; every set stands at the place of the 8-letter one.
struct Grille {
  int nbLet;
  Zone cadre;      // grid frame
  Zone cadreRep;   // answer-row frame
  int cellule;     // cell side
  int pas;         // pitch between cells
  int origine;     // first cell's offset in its frame, across and down
  int origineRepY; // answer cells' top in their frame
  double police;   // "Courier New" bold, points
};

inline constexpr std::array<Grille, 3> kGrilles{{
    {6, Cadre(kCadresGrille[0]), {5520, 5220, 3885, 675}, 555, 630, 90, 60, 27.75},
    {7, Cadre(kCadresGrille[1]), {5520, 5220, 3855, 615}, 495, 540, 60, 60, 26.25},
    {8, Cadre(kCadresGrille[2]), {5520, 5220, 3925, 565}, 435, 480, 60, 60, 24.0},
}};

// The set of a word length (6, 7 or 8; anything else gets the 8-letter set).
inline constexpr const Grille& GrillePour(int nbLet) {
  return nbLet == 6 ? kGrilles[0] : nbLet == 7 ? kGrilles[1] : kGrilles[2];
}

// Grid cell n (1..nbLet²) in its frame.
Zone CelluleGrille(const Grille& g, int n);
// Answer cell k (1..nbLet) in its frame.
Zone CelluleReponse(const Grille& g, int k);

// Ramps of point lights.
inline constexpr std::array<Zone, 2> kRampes{{{4980, 1140, 375, 3975}, {9540, 1140, 375, 3975}}};
inline constexpr int kLumieres = 10;
inline constexpr int kTailleLumiere = 270;
// Light k (1..10) in its ramp: light 1 at the bottom.
inline constexpr Zone Lumiere(int k) { return {60, 3630 - 390 * (k - 1), kTailleLumiere, kTailleLumiere}; }

// One player's panel. Index 0 player 1, 1 player 2.
struct Panneau {
  Zone nom;                      // lblNom, in box ShaJ(0)
  Zone temps;                    // word clock, in ShaJ(1)
  Zone points;                   // in ShaJ(2)
  Zone score;                    // in ShaJ(3)
  Zone tempsJeu;                 // in ShaJ(4)
  std::array<Zone, 3> legendes;  // LblJ(0..2): "Points", "Score", "Temps de jeu"
  std::array<int, 2> soulignesX; // LinJ(0..2) from x to x
  bool legendesADroite;          // player 1's captions are right-aligned
};
inline constexpr std::array<int, 3> kSoulignesY{2880, 3600, 4320};

inline constexpr std::array<Panneau, 2> kPanneaux{{
    {{1860, 1110, 2355, 375},
     {2610, 1800, 765, 375},
     {3420, 2490, 915, 435},
     {3420, 3270, 915, 435},
     {3420, 3990, 915, 435},
     {{{1860, 2580, 1545, 285}, {1860, 3300, 1545, 285}, {1860, 4020, 1545, 285}}},
     {1860, 3480},
     true},
    {{10680, 1110, 2355, 375},
     {11580, 1800, 765, 375},
     {10680, 2490, 915, 435},
     {10680, 3270, 915, 435},
     {10680, 3990, 915, 435},
     {{{11610, 2580, 1545, 285}, {11610, 3300, 1545, 285}, {11610, 4020, 1545, 285}}},
     {11550, 13170},
     false},
}};

// Under player 1's panel: separator, game clock and word counter with their captions and underlines.
inline constexpr Zone kSeparateur{1560, 4440, 2715, 75};
inline constexpr std::array<Zone, 2> kLegendesJeu{{{1860, 4740, 1545, 285}, {1860, 5400, 1545, 285}}};
inline constexpr Zone kTempsRestant{3420, 4710, 915, 435};
inline constexpr Zone kNombreMots{3420, 5310, 915, 435};
inline constexpr std::array<int, 2> kSoulignesJeuY{5040, 5700};
inline constexpr std::array<int, 2> kSoulignesJeuX{1860, 3480};

// Logo: two-player place, and its one-player place (LblLimiteLogo).
inline constexpr Zone kLogo{kLogoGauche, kLogoHaut, 6450, 600};
inline constexpr Zone kLogoUnJoueur{kLogoUnJoueurGauche, kLogoUnJoueurHaut, 6450, 600};

// Command column: the frame sits at the left edge, top -180; button tops are in the frame.
inline constexpr Zone kMenu{0, -180, 1575, kHauteurFenetre + 180};
inline constexpr int kMenuBoutonX = 120;
inline constexpr int kMenuBoutonLargeur = 1335;
inline constexpr std::array<int, 8> kMenuBoutonY{180, 1140, 2100, 3060, 4020, 4980, 5940, 6900};
inline constexpr std::array<int, 8> kMenuBoutonH{945, 945, 945, 945, 945, 945, 945, 705};

// Inside the pause cover: the instruction at this height, the hourglass button below it, centred.
inline constexpr int kSablierInstructionY = 900;
inline constexpr int kSablierInstructionH = 600;
inline constexpr int kSablierY = 1680;
inline constexpr int kSablierL = 900;
inline constexpr int kSablierH = 1200;

// Widths of the box borders (ShaJ border width 2 for the names, 1 elsewhere).
inline constexpr int kBordureNom = 2;
inline constexpr int kBordure = 1;

// A colour of the game (red in the low byte) as a QColor.
inline QColor Couleur(uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace varlo::dispo
