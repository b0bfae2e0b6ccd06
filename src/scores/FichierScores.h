// The best-scores file bestscor.ret: the entry line, the score as read back, the qualifying test made
// when a player wins, the appending of a recorded win, the rank order, the trimming to the 60 best
// lines and the clearing. Plain C++, no window: the engine and the best-scores window call it.
//
// File format: Windows-1252 bytes, CR LF after every line. Line 1 is an empty leading line; every
// further line is one entry, oldest first (after a trimming, the kept ones in rank order):
//   "864    13/12/26  21:03  Aurel        864     2"
//    score(7) date(8) 2sp time(5) 2sp name(13) score(7) sp Ardu-digit
// Reading accepts CR LF, a lone CR or a lone LF as line end, so a file touched by another editor
// still reads line by line. Every rewrite goes to a new file in the same folder that is then renamed
// over the old one, so the table survives a crash half-way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateHeure.h"
#include "base/Message.h"

namespace varlo {

inline constexpr std::string_view kNomFichierScores = "bestscor.ret";
inline constexpr int kSlotsQualification = 30;       // lines read by the qualifying test, leading line included
inline constexpr int kScoreSansNombre = 100;         // slot value of a line whose score cannot be read
inline constexpr int kLignesGardees = 60;            // entry lines kept by the trimming
inline constexpr std::size_t kLargeurChampScore = 7; // the score field at the start of an entry line
inline constexpr int32_t kScoreMaxEcrit = 9999999;   // the largest score its seven characters hold
// The largest table the game reads: this many bytes and this many lines. The game itself never comes
// near either (the table is trimmed to 60 lines each time the best-scores window opens; a line is 46
// bytes for a name the setup window takes); beyond them the file is damaged, and reading it whole would
// only take memory and time.
inline constexpr std::size_t kTailleMaxScores = std::size_t{16} << 20;
inline constexpr std::size_t kLignesMaxScores = 100000;

// Path of bestscor.ret in the given folder (the player's folder, with or without its trailing separator):
// the file of that name in any letter case ("BESTSCOR.RET" brought from another system is read and written
// in place), "bestscor.ret" when there is none yet.
std::string CheminScores(std::string_view dossier);

// The entry line of a win: |score| in decimal (no sign) padded to 7, "dd/mm/yy", two spaces, "hh:mm",
// two spaces, the name padded to 13 (a longer one written whole), the score again, a space, the Ardu
// digit. 46 bytes for a name of up to 12 bytes. The name is Windows-1252 and is written as it is.
std::string LigneEntree(int32_t score, const DateHeure& quand, std::string_view nom, uint8_t ardu);

// The score of a line as read back, from its whole score field (its first seven characters) as a 32-bit
// whole number. Files written with the older four-character reading read the same for every score of
// four digits or fewer, and a five- or six-digit score is read whole (21589, not 2158).
// "Spelling a number" follows the numeric conversion of the game's original language: blanks
// (spaces, tabs) are ignored wherever they stand; what remains must be a whole decimal number with an
// optional leading sign, an optional decimal point ("1.", ".5"), and an optional exponent
// (E or D, optional sign, digits), e.g. "864 ", " 12", "1 2 " (12), "-5" (5), "1.5" (2), "9E9" (too
// large). A number that runs on past the seventh character into the rest of the line (more than seven
// digits written whole; a seven-character field followed by the date "dd/mm/yy" is whole) does not fit.
// Nothing else is a number: an empty or all-blank text, a lone sign or point, letters.
// The value is the absolute value rounded to a whole number, a half going to the even neighbour.
struct ScoreLu {
  enum class Etat : uint8_t { Aucun, Valeur, Depassement };
  Etat etat = Etat::Aucun;
  int32_t valeur = 0; // meaningful for Etat::Valeur only; 0..2147483647
  bool operator==(const ScoreLu&) const = default;
};
ScoreLu LireScore(std::string_view ligne);

// The rank order: indexes (into lignes) of the lines whose score is at least 1, by descending score,
// equal scores in their order in lignes. Lines without a score, scoring 0 or too large take no rank.
std::vector<std::size_t> OrdreDeRang(const std::vector<std::string>& lignes);
// The same from the scores of the lines, read once (LireScore of each line, in order).
std::vector<std::size_t> OrdreDeRang(const std::vector<ScoreLu>& scores);

// Result of the file part of SubScore. On failure (erreur != 0: 75 a folder, pipe or device in place of
// the file, 70 or 57 an unreadable file, 7 a line that does not end within kTailleMaxScores bytes) the
// engine reports code "119" with that number and offers nothing.
struct Qualification {
  int16_t erreur = 0;
  bool qualifie = false;
  std::array<int32_t, kSlotsQualification> places{}; // the 30 slots as filled from the file (0 where not reached)
};
// Fills the 30 slots from the first lines of the file (a missing file leaves them at 0; a line without a
// score puts 100, so the empty leading line counts 100) and tells whether |score| reaches the first slot
// it is not below. A line whose score does not fit ("9E9") takes no slot: the next line takes
// it. Reads no further than the line that fills the 30th slot. The engine builds LigneScore with
// LigneEntree when the result qualifies.
Qualification TesterQualification(const std::string& chemin, int32_t score);

// The lines of a file split at CR LF, lone CR or lone LF; a final line without a line end counts as
// a line; a final line end is not followed by an extra empty line. A missing file gives erreur 53,
// a folder, pipe or device 75 (never opened), any other failure its error number and no line; erreur 0
// on success (an empty file gives no line). A file beyond kTailleMaxScores bytes or kLignesMaxScores
// lines gives erreur 7 with the whole lines before that bound: they are not the whole table.
struct LignesFichier {
  int16_t erreur = 0;
  std::vector<std::string> lignes;
};
LignesFichier LireLignes(const std::string& chemin);

// Appends a recorded entry line and CR LF. A missing file is created whole with the empty leading line
// first and the entry (through a new file put in place at once, so that a program killed meanwhile leaves
// no file or the whole one); an empty file gets the leading line first too. When the file's last line
// lacks its line end, a CR LF is added first so that the new entry starts on a line of its own and the
// earlier line stays whole. A failed write is undone (the file is cut back to its former length; a file
// being created is never put in place). Only a regular file is written (75 otherwise). Returns 0 or the
// error number (70 permission, 61 disk full, 75 other access failure); the caller decides what to show.
int16_t AjouterLigne(const std::string& chemin, std::string_view ligne);

// Rewrites the file: the empty leading line, then the first 60 lines of classees (already in rank
// order) exactly as read. Atomic: on failure the old file is left as it was. Returns 0 or the error
// number; the best-scores window reports it with code "102".
int16_t TaillerFichier(const std::string& chemin, const std::vector<std::string>& classees);

// Rewrites the file as the empty leading line alone (the two bytes CR LF). Atomic. Returns 0 or the
// error number; the best-scores window reports it with code "103".
int16_t EffacerFichier(const std::string& chemin);

// The question asked after the end-of-game dialog of a qualifying win (title "Enregistrement...",
// buttons Oui/Non, warning icon), for the winner's name (Windows-1252).
Message MessageEnregistrement(std::string_view nomGagnant);

} // namespace varlo
