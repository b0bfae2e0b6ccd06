// The board of the game window as a model: every element the player sees (grids, answer rows,
// players' panels, light ramps, covers, command buttons) with its caption, colours and visibility.
// The engine writes it; a view only draws it and repaints when `revision` moves. Colours are 24-bit
// values with red in the low byte (236 is RGB(236, 0, 0)); positions and sizes are in twips.
// Captions are Windows-1252 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Schemas.h"

namespace varlo {

inline constexpr int kNbLetMin = 6;
inline constexpr int kNbLetMax = 8;
inline constexpr int kVoyants = 10; // lights per ramp

// The layout the engine and the view share, in twips. The window's sizes and the logo's one-player
// place are those of the invisible markers LblLimiteW1, LblLimiteW2, LblLimiteH and LblLimiteLogo.
inline constexpr int kLargeurDeuxJoueurs = 13500;
inline constexpr int kLargeurUnJoueur = 10440;
inline constexpr int kHauteurFenetre = 7920;
inline constexpr int kLogoGauche = 4230, kLogoHaut = 300;
inline constexpr int kLogoUnJoueurGauche = 2610, kLogoUnJoueurHaut = 180;

// The square grid frame of a word length, in the window: every set stands at the place of the
// 8-letter one. The pause and return covers stand `retraitCache` inside its left and top edges and are
// `reductionCache` narrower and lower than it, so its border stays visible.
struct CadreGrille {
  int nbLet, gauche, haut, cote, retraitCache, reductionCache;
};
inline constexpr std::array<CadreGrille, 3> kCadresGrille{{
    {6, 5520, 1200, 3885, 70, 170},
    {7, 5520, 1200, 3855, 60, 120},
    {8, 5520, 1200, 3915, 60, 120},
}};
// The frame of a word length (6, 7 or 8; anything else gets the 8-letter one).
inline constexpr const CadreGrille& CadrePour(int nbLet) {
  return nbLet == 6 ? kCadresGrille[0] : nbLet == 7 ? kCadresGrille[1] : kCadresGrille[2];
}

// A label: its caption, text colour, back colour and visibility.
struct Libelle {
  std::string texte;
  uint32_t encre = 0;
  uint32_t fond = 0;
  bool visible = true;
};

// A rectangle in twips.
struct Rect {
  int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  bool operator==(const Rect&) const = default;
};

// What a grid cell shows of the marking, for those who do not see its colours: nothing (empty, a known
// letter, a row not judged yet), or the mark its letter received.
enum class Marque : uint8_t { Aucune, BienPlacee, MalPlacee, Absente };

// A cell without a disc under its letter.
inline constexpr uint32_t kSansDisque = 0xFFFFFFFFu;

// The grid and the answer row of one word length (Fra6Lettre/Lbl6Grille/Fra6Rep/Lbl6Rep and so on).
// Cells are numbered from 1: grid cell n is row (n-1)/nbLet+1, column (n-1)%nbLet+1.
struct GrilleLettres {
  int nbLet = 0;
  bool visible = false;                                       // grid frame and answer frame together
  std::array<std::string, kNbLetMax * kNbLetMax + 1> cases{}; // [1..nbLet²]: "", "A".."Z" or "."
  std::array<uint32_t, kNbLetMax * kNbLetMax + 1> fonds{};    // [1..nbLet²]: back colour of a cell
  std::array<uint32_t, kNbLetMax * kNbLetMax + 1> encres{};   // [1..nbLet²]: colour of its letter
  // [1..nbLet²]: colour of a disc drawn inside the cell, under its letter (kSansDisque: none)
  std::array<uint32_t, kNbLetMax * kNbLetMax + 1> disques{};
  std::array<Marque, kNbLetMax * kNbLetMax + 1> marques{}; // [1..nbLet²]: the mark shown
  std::array<std::string, kNbLetMax + 1> reponse{};        // [1..nbLet]: answer cells

  int NbCases() const { return nbLet * nbLet; }
  // 1-based accessors; they throw std::out_of_range outside 1..nbLet² (1..nbLet for the answer row).
  const std::string& Case(int n) const;
  uint32_t Fond(int n) const;
  const std::string& Reponse(int k) const;
};

// One light of a ramp: the unlit image (ImgBack) with the lit image (ImJ) on top.
struct Voyant {
  bool backVisible = true;
  bool allume = false; // the lit image ImJ1(k)/ImJ2(k) is visible
  ImageVoyant imageBack = kSchemas[0].eteint;
  ImageVoyant imageAllume = kSchemas[0].allume;
};

// Enabled state of the command column.
struct Commandes {
  bool CmdRetour1 = true; // "Nouveau"
  bool CmdPause = true;
  bool CmdCoul = true; // "Couleur"
  bool CmdScores = true;
  bool CmdRetour2 = true; // "Options"
  bool CmdAide = true;
  bool CmdAp = true; // "À propos"
  bool CmdQuit = true;
};

struct Plateau {
  // Grids by word length: grilles[0] 6 letters, [1] 7, [2] 8.
  std::array<GrilleLettres, 3> grilles{};
  // The set of nbLet (6, 7, 8); nullptr for any other length.
  GrilleLettres* Grille(int nbLet);
  const GrilleLettres* Grille(int nbLet) const;

  // Players' panels and the game panel.
  Libelle lblNom1, lblNom2;                 // names
  Libelle lblTemps1, lblTemps2;             // word clocks (seconds left)
  Libelle lblPoint1, lblPoint2;             // points
  Libelle LblScoJ1, LblScoJ2;               // scores
  Libelle LblTJ1, LblTJ2;                   // two-player playing times "mm:ss"
  Libelle LblTJ1seul;                       // one-player playing time, in LblTJ1's place
  Libelle lblTempsRestJ1;                   // game time left "mm:ss"
  Libelle LblNdeMots;                       // words drawn
  Libelle LblSolution;                      // never shown: the hidden word
  Libelle LblT, LblT1, LblT2;               // never shown: clock blinkers (fond white/red)
  std::array<Libelle, 3> LblJ1, LblJ2;      // panel captions "Points  ", "Score  ", "Temps de jeu  " (fond CoulCadre)
  std::array<Libelle, 2> LblJs;             // "Temps restant  ", "Mots  "
  Libelle LblSab;                           // pause instruction in Pic1
  Libelle LblInf;                           // cover caption in Pic2
  std::array<uint32_t, 5> ShaJ1{}, ShaJ2{}; // box border colours
  std::array<uint32_t, 2> ShaJs{};
  std::array<uint32_t, 3> LinJ1{}, LinJ2{}; // underline colours
  std::array<uint32_t, 2> LinJs{};

  // CoulFond of the window and of Pic1, Fra1, Pic2, Rampe1, Rampe2.
  uint32_t fondFenetre = 0, fondPic1 = 0, fondFra1 = 0, fondPic2 = 0, fondRampe1 = 0, fondRampe2 = 0;

  // Light ramps, [1..10], light 1 at the bottom.
  std::array<Voyant, kVoyants + 1> rampe1{}, rampe2{};

  // Turn markers (pictureless images showing whose turn it is).
  bool imgOk1 = false, imgNok1 = false, imgOk2 = false, imgNok2 = false;

  Commandes commandes;

  // Covers over the grid: Pic1 the pause panel (with LblSab and the hourglass CmdFinPause), Pic2 the
  // "return to the game" cover (with LblInf).
  bool Pic1Visible = false, Pic2Visible = false;
  Rect Pic1, Pic2;
  int CmdFinPauseGauche = 0;              // left of the hourglass inside Pic1
  uint32_t CmdFinPauseFond = 0x00C0C0C0u; // hourglass back colour (blinks during a suspension)

  // The window: size in twips, logo place, layout, visibility and enabled state.
  int largeur = kLargeurDeuxJoueurs, hauteur = kHauteurFenetre;
  int Img1Gauche = kLogoGauche, Img1Haut = kLogoHaut;
  bool unJoueur = false;       // one-player layout (right panel outside the narrower window)
  bool fenetreVisible = false; // shown at the end of the opening
  bool fenetreActive = true;   // false while the end-of-game dialog is open

  // Rows whose marking has ended: how many so far in this window, and the last one (1..nbLet), so that a
  // view can announce each judged row once, after its last mark.
  uint64_t rangeesJugees = 0;
  int derniereRangeeJugee = 0;

  // Moves on every change the engine makes; the hook (may be empty) runs right after each move.
  uint64_t revision = 0;
  std::function<void()> changement;
  void Modifie() {
    ++revision;
    if (changement) changement();
  }
};

} // namespace varlo
