// The model of the best-scores window FrmScore, without any widget: the loading (read, rank, list,
// trim), the three vocabulary filters and the clearing. Each operation returns what the window must
// show: the lines of the list, which controls are enabled, the error reports to pass to the error
// window (code and number) and whether the "no file" information message is due.
//
// Decisions where the game's rules leave room:
// - Lines beyond the 1000th entry line are read and ranked like the others, so the trimming of a long
//   file keeps the 60 true best lines and never drops a better line only because it stood late.
// - The filters go through every stored line, counted, so an empty line in the middle of the file does
//   not end them early.
// - "Facile"/"Moyen": a line whose last character is not a digit (an empty line too) is reported with
//   the filter's code and error 13, and is not selected.
// - An entry line shorter than five characters with a score of at least 1 is listed as its rank, two
//   spaces and the short line itself; the erase button is then disabled, as for the original loading.
// - A line whose score does not fit ("9E9 ", more than seven digits) takes no rank; the loading reports
//   it with code "102" and error 6, a filter with its own code.
// - A file beyond what the game reads (kTailleMaxScores bytes, kLignesMaxScores lines) is reported with
//   "102" and error 7 and listed from the whole lines before that bound; it is not trimmed (the lines
//   beyond would be lost) and the erase button stays enabled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Message.h"
#include "scores/FichierScores.h"

namespace varlo {

inline constexpr int kLignesListees = 30; // the list shows the 30 best

enum class Filtre : uint8_t { Facile, Moyen, Tout }; // Opt1, Opt2, Opt4

struct RapportScores {
  std::string_view lieu; // "101" .. "105"
  int16_t numero = 0;
  bool operator==(const RapportScores&) const = default;
};

// What the window shows after an operation. Texts are Windows-1252.
struct VueScores {
  std::vector<std::string> liste;      // LST, top to bottom
  bool optionsActives = true;          // Opt1, Opt2, Opt4
  bool effacerActif = true;            // CmdEffacer
  bool messageFichierAbsent = false;   // show MessageFichierAbsent() (information, OK)
  std::vector<RapportScores> rapports; // error window reports, in order
};

// A list line: the rank with at least three digits, two spaces, the entry line without its first
// five characters (a shorter line is kept whole), the rest of its score field blanked.
std::string LigneListe(int rang, std::string_view entree);

class ListeScores {
 public:
  explicit ListeScores(std::string chemin);

  // The TimDeb tick: reads the file (line 1 skipped), ranks and lists it; trims the file when it
  // holds more than 60 entry lines. Starts from the window's opening state (everything enabled).
  VueScores Charger();

  // A click of Opt1/Opt2/Opt4: ranks the selected stored lines; never touches the file. Keeps the
  // enabled state of the controls.
  VueScores Filtrer(Filtre f);

  // "Effacer les scores" after "Oui": empties the list, disables the four controls, clears the file
  // and forgets the stored lines. A failed write (a read-only file: 70) is reported once with "103", the
  // file and the stored lines are kept, and the list and the controls stay as they were.
  VueScores Effacer();

  const std::vector<std::string>& Lignes() const { return lignes_; } // TabLignes, file order
  int NbLignes() const { return static_cast<int>(lignes_.size()); }
  const std::string& Chemin() const { return chemin_; }

 private:
  // The rank order of a selection of the stored lines (indexes into lignes_), by their scores read at
  // loading; ligneCourte is set when a ranked line is shorter than five characters.
  std::vector<std::size_t> Classer(const std::vector<std::size_t>& selection, bool& ligneCourte) const;

  std::string chemin_;
  std::vector<std::string> lignes_;
  std::vector<ScoreLu> scores_; // the score of each stored line, read once
  VueScores vue_;
};

// Fixed texts of the window (Windows-1252).
std::vector<std::string> ListeTableauVide();           // the five lines of an empty table
Message MessageFichierAbsent(std::string_view nomJeu); // "Aucun score n'est actuellement enregistré."
Message QuestionEffacer(std::string_view nomJeu);      // Oui/Non, Non by default, question icon
Message MessageAideScores(std::string_view nomJeu);    // titled "Aide de " + NomJeu, OK, no icon

} // namespace varlo
