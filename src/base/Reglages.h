// The settings record, the program-wide values and the flag convention shared by every part of the game.
#pragma once

#include <cstdint>
#include <string>

namespace varlo {

// Flags are 16-bit: -1 for true, 0 for false. Settings that hold 0/1 or 1/2/3 are not flags and are
// compared with exactly those values.
using Flag = int16_t;
inline constexpr Flag VRAI = -1;
inline constexpr Flag FAUX = 0;
inline constexpr Flag EnFlag(bool b) { return b ? VRAI : FAUX; }

// The players' settings, one program-wide instance; field names are the keys of options.ret.
// Names are Windows-1252 bytes. Widths are the real ones: the options file reports an overflow.
struct Reglages {
  std::string NomJ1;     // player 1 (the setup window accepts up to 12 characters)
  std::string NomJ2;     // player 2, unused in a one-player game
  int16_t MaxPoint = 0;  // 4..10 words found to win
  int16_t NbLet = 0;     // 6, 7, 8: word length and number of grid rows
  int16_t TpsPartie = 0; // 10..30 minutes per game
  int16_t Tps = 0;       // 10..120 seconds per proposal
  int16_t Corriger = 0;  // 1: Backspace erases the last letter
  int16_t Verifier = 0;  // 1: a proposal must be a word of the lexicon
  int16_t JeuA2 = 0;     // 0: one player, 1: two players (key "Jeuà2=")
  uint8_t Son = 0;       // 1: sounds on
  uint8_t Ardu = 0;      // 1 "Facile", 2 "Moyen"
  uint8_t Couleur = 0;   // 1..kSchemasCouleur: the colour scheme of the board
  uint8_t QuiDem = 0;    // 1 player 1 starts, 2 player 2, 3 drawn when the game window opens

  bool operator==(const Reglages&) const = default;
};

// How many colour schemes the board has; the game window's engine lists them (core/Schemas.h).
inline constexpr uint8_t kSchemasCouleur = 4;

// Values used when options.ret does not exist (names included, Tps 15).
Reglages ReglagesFichierAbsent();

// "Options par défaut": every value but the names, Tps 30.
void AppliquerOptionsParDefaut(Reglages& r);

// Why the setup window is opened, or whether the game window may close without asking.
enum : uint8_t {
  RETOUR_AUCUN = 0,     // a game window is open; its quit button
  RETOUR_NOUVEAU = 1,   // "Nouveau" in the game window
  RETOUR_OPTIONS = 2,   // "Options" in the game window
  RETOUR_DEMARRAGE = 3, // program start
};

// Program-wide values besides the settings. One instance lives for the whole run.
struct Programme {
  std::string NomJeu = "Micro Varlo"; // title of every message box
  std::string CheminAppli;            // game folder, ending with the path separator: the files read
  // An installed game keeps the player's files (options.ret, bestscor.ret) in his own data folder and
  // its program file apart from its data; in a portable game folder both are empty: all lies together.
  std::string CheminJoueur;
  std::string CheminProgramme;
  std::string SautLigne = "\r\n"; // line break inside message texts
  // Seconds of game time left. The setup window writes the game time it chose, the game window counts it
  // down; it outlives a game window, so a window closed mid-game leaves its seconds to the next one when no
  // setup window wrote the value again in between. Hence it lives here, beside the settings, not in the engine.
  int16_t TpsRestant = 0;
  uint8_t ModeRetour = RETOUR_DEMARRAGE;
  Reglages reglages;

  // Where options.ret and bestscor.ret lie, and the folder of the program file pgvarlo.
  const std::string& DossierJoueur() const { return CheminJoueur.empty() ? CheminAppli : CheminJoueur; }
  const std::string& DossierProgramme() const { return CheminProgramme.empty() ? CheminAppli : CheminProgramme; }
};

} // namespace varlo
