// The setup window's layout as data, like the game window's (Disposition.h): every control's place and size
// in twips in its frame, converted to pixels at 15 twips a pixel. The places that the rules move (the first
// name and its label, the options frame, the colour frame's height, "Options par défaut") come from the
// model (setup/ModeleIntro.h); everything else is here.
//
// Frames are drawn as classic frames, their caption on the top border, so a frame 570 twips high holds one
// row of options between its caption and its lower border. Rows of options stand 225 twips below the top of
// their frame, 285 high.
#pragma once

#include <array>

#include "setup/ModeleIntro.h"
#include "ui/Disposition.h"

namespace varlo::dispo::reglage {

// The two frames of the window, at 150 twips from its left edge (the window is 300 wider than the players'
// frame); their tops and heights come from the model.
inline constexpr int kCadresX = 150;

// An option button: its group, its index in the group (the value it stands for), its caption, its place.
struct Option {
  const char* groupe;
  int index;
  const char* texte;
  Zone zone;
};

// --- The players' frame Fra1 ---
inline constexpr int kNomHaut = 1000, kNomHauteur = 375, kNomLargeur = 3000; // the name boxes
inline constexpr int kLblNomHaut = 720, kLblNomHauteur = 255, kLblNomLargeur = 2880;
// The second name: wherever the first one stands (540 on opening, 480 with two players), at least 120 twips
// (8 pixels) apart, and 180 from the frame's right edge.
inline constexpr Zone kTxtNomJ2{3660, kNomHaut, 2880, kNomHauteur};
inline constexpr Zone kLblN2{3660, kLblNomHaut, 2880, kLblNomHauteur};
inline constexpr Zone kLblJC{480, 1620, 3000, 255};
inline constexpr std::array<Option, 5> kOptionsJoueurs{{
    {"OptNJoueurs", 0, "Un joueur.", {480, 240, 2400, 285}},
    {"OptNJoueurs", 1, "Deux joueurs.", {3660, 240, 2400, 285}},
    {"OptQuiDem", 1, "Joueur 1", {480, 1920, 1800, 285}},
    {"OptQuiDem", 2, "Joueur 2", {2400, 1920, 1800, 285}},
    {"OptQuiDem", 3, "Au hasard", {4320, 1920, 1920, 285}},
}};
inline constexpr Zone kCmdJouer{480, 2460, 1800, 450};
inline constexpr Zone kCmdRetour{2460, 2460, 1800, 450};
inline constexpr Zone kCmdQuitter{4440, 2460, 1800, 450};

// --- The options frame Fra2: two columns of small frames, then the bars across, then colours and sounds ---
inline constexpr int kColonneG = 120, kLargeurG = 3480;  // left column (three word lengths side by side)
inline constexpr int kColonneD = 3720, kLargeurD = 2880; // right column
inline constexpr int kLargeurBarres = kColonneD + kLargeurD - kColonneG;
inline constexpr int kHauteurCadre = 570;
inline constexpr int kLigne(int n) { return 90 + 615 * n; } // top of the n-th row of frames (0..5)

struct Cadre {
  const char* nom;
  const char* titre;
  Zone zone; // FraI's height is the model's
};
inline constexpr std::array<Cadre, 9> kCadres{{
    {"FraLong", "Longueur des mots", {kColonneG, kLigne(0), kLargeurG, kHauteurCadre}},
    {"FraVerif", "Contrôler l'existence des mots", {kColonneD, kLigne(0), kLargeurD, kHauteurCadre}},
    {"FraVoca", "Difficulté du vocabulaire", {kColonneG, kLigne(1), kLargeurG, kHauteurCadre}},
    {"FraCorr", "Autoriser correction des mots", {kColonneD, kLigne(1), kLargeurD, kHauteurCadre}},
    {"FraTemps", "Temps imparti pour trouver un mot", {kColonneG, kLigne(2), kLargeurBarres, kHauteurCadre}},
    {"FraMax", "Maximum de points à réaliser pour gagner ", {kColonneG, kLigne(3), kLargeurBarres, kHauteurCadre}},
    {"FraDuree", "Durée de la partie", {kColonneG, kLigne(4), kLargeurBarres, kHauteurCadre}},
    {"FraI", "Couleur", {kColonneG, kLigne(5), kLargeurG, intro::kFraIHauteurDepart}},
    {"FraSon", "Sons en service", {kColonneD, kLigne(5), kLargeurD, kHauteurCadre}},
}};

// Option buttons in their small frames (the group's frame is named beside it).
struct OptionCadre {
  const char* cadre;
  Option option;
};
inline constexpr int kOptionHaut = 225, kOptionHauteur = 285;
inline constexpr std::array<OptionCadre, 11> kOptionsCadres{{
    {"FraLong", {"optNbLettre", 6, "6 lettres", {120, kOptionHaut, 1020, kOptionHauteur}}},
    {"FraLong", {"optNbLettre", 7, "7 lettres", {1200, kOptionHaut, 1020, kOptionHauteur}}},
    {"FraLong", {"optNbLettre", 8, "8 lettres", {2280, kOptionHaut, 1020, kOptionHauteur}}},
    {"FraVerif", {"optVerif", 0, "Non", {120, kOptionHaut, 900, kOptionHauteur}}},
    {"FraVerif", {"optVerif", 1, "Oui", {1080, kOptionHaut, 900, kOptionHauteur}}},
    {"FraVoca", {"OptVoca", 1, "Facile", {120, kOptionHaut, 1200, kOptionHauteur}}},
    {"FraVoca", {"OptVoca", 2, "Moyen", {1320, kOptionHaut, 1200, kOptionHauteur}}},
    {"FraCorr", {"optCorrect", 0, "Non", {120, kOptionHaut, 900, kOptionHauteur}}},
    {"FraCorr", {"optCorrect", 1, "Oui", {1080, kOptionHaut, 900, kOptionHauteur}}},
    {"FraSon", {"optSon", 1, "Oui", {120, kOptionHaut, 900, kOptionHauteur}}},
    {"FraSon", {"optSon", 0, "Non", {1080, kOptionHaut, 900, kOptionHauteur}}},
}};

// The colour choices of FraI, one for each scheme of core/Schemas.h in their order (choice n is the
// setting Couleur n), two to a row. Their block is centred in the frame's height below its caption, so that
// both heights of the frame (1035, or 1515 with the players' frame above) hold them.
inline constexpr int kCouleursParLigne = 2;
inline constexpr int kCouleurX0 = 120, kCouleurPasX = 1680, kCouleurLargeur = 1560;
inline constexpr int kCouleurPasY = 330;
inline constexpr int kCouleurLegende = 195; // the caption's share of the frame's height
// The place of colour choice n (1..kSchemasCouleur) in FraI of that height.
inline constexpr Zone ZoneCouleur(int n, int hauteurCadre) {
  const int lignes = (kSchemasCouleur + kCouleursParLigne - 1) / kCouleursParLigne;
  const int colonne = (n - 1) % kCouleursParLigne, ligne = (n - 1) / kCouleursParLigne;
  const int bloc = (lignes - 1) * kCouleurPasY + kOptionHauteur;
  const int haut = kCouleurLegende + (hauteurCadre - kCouleurLegende - bloc) / 2;
  return {kCouleurX0 + colonne * kCouleurPasX, haut + ligne * kCouleurPasY, kCouleurLargeur, kOptionHauteur};
}

// The bars, across their frames: the bar, then its label, then the help icon.
struct Barre {
  const char* nom;
  const char* cadre;
  const char* etiquette;
};
inline constexpr std::array<Barre, 3> kBarres{
    {{"HSTemps", "FraTemps", "lblTemps"}, {"HSMaxPoints", "FraMax", "LblMaxP"}, {"HSTempsJ1", "FraDuree", "LblTpsJ1"}}};
inline constexpr Zone kBarre{120, 285, 4800, 225};
inline constexpr Zone kEtiquetteBarre{5040, 240, 900, 285};

// The help icons 0..5 in their frames, each 390 twips from its frame's right edge.
struct Aide {
  const char* cadre;
  Zone zone;
};
inline constexpr Zone ZoneAide(int largeurCadre) { return {largeurCadre - 390, 240, 270, 270}; }
inline constexpr std::array<Aide, 6> kAides{{
    {"FraVerif", ZoneAide(kLargeurD)},
    {"FraVoca", ZoneAide(kLargeurG)},
    {"FraCorr", ZoneAide(kLargeurD)},
    {"FraTemps", ZoneAide(kLargeurBarres)},
    {"FraMax", ZoneAide(kLargeurBarres)},
    {"FraDuree", ZoneAide(kLargeurBarres)},
}};

inline constexpr Zone kCmdFermer{kColonneD, 3900, kLargeurD, 420};
inline constexpr int kCmdDefX = kColonneD, kCmdDefLargeur = kLargeurD, kCmdDefHauteur = 420; // top: the model's

} // namespace varlo::dispo::reglage
