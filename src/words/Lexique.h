// The lexicon of varlodic.ret: 90497 words in three blocks by length, and the existence check of a
// proposal. The answers are exactly those of a linear scan of the list of the proposal's length; an
// index (the entries spread over small hash buckets) gives them in constant time.
//
// A file laid out the usual way (each line n capitals A-Z and CR LF, blocks in order) is not cut
// field by field: its lines are at fixed steps, so the lists are the file's bytes themselves and
// loading is one check of the layout plus the index. Any other file is cut field by field and gives
// the same lists it would give cut that way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Erreurs.h"

namespace varlo {

inline constexpr int kMots6 = 16494;
inline constexpr int kMots7 = 29725;
inline constexpr int kMots8 = 44278;
inline constexpr int kMotsLexique = kMots6 + kMots7 + kMots8; // 90497

enum class ResultatLexique { Ok, Absent, Partiel };

// What the player is told when the lexicon file is missing (Windows-1252).
inline constexpr char kLexiqueIntrouvable[] = "Le fichier varlodic.ret est introuvable.";

// The number of words in each block of the lexicon file: the game's by default. A lexicon of the same
// layout with smaller blocks takes every path of the loading in a file of a few hundred bytes, which is
// what the fuzz targets and some tests feed it. Each size lies between 1 and the game's.
struct TaillesLexique {
  int mots6 = kMots6, mots7 = kMots7, mots8 = kMots8;
};

class Lexique {
 public:
  Lexique();
  explicit Lexique(const TaillesLexique& tailles); // sizes outside 1..the game's are brought within
  ~Lexique();
  Lexique(const Lexique&) = delete;
  Lexique& operator=(const Lexique&) = delete;

  // Reads the lexicon file at chemin (the full path) field by field (same field rules as the word
  // file): fields 1..16494 into Dico6, then Dico7, then Dico8; anything after field 90497 is ignored.
  // Entries are overwritten, never cleared: those a short file does not reach keep their old text.
  //   missing file: result Absent, lists untouched, nothing reported: the caller tells the player
  //   (kLexiqueIntrouvable) and then reports "109"/53 (ChargerLexique in core/Chargement.h);
  //   other failure: Signaler("108", n) (62 too few words, 70/75/57 open or read failure, 7 a file
  //   over 256 MB), the words read so far kept, result Partiel.
  // The file is read in one call and its bytes kept as the entries' texts. Loading the same bytes as
  // the last load again leaves the lists as they are (they would come out the same) and reports the
  // same outcome.
  ResultatLexique Charger(const std::string& chemin, Erreurs& err);

  // True when Rep is an entry of the list of its length (6, 7, 8), byte for byte.
  bool MotExist(std::string_view Rep) const;

  // The same answer by the plain linear scan of the list, for the benchmarks and equivalence tests.
  bool MotExistLineaire(std::string_view Rep) const;

  // Entry i (1-based) of the list of words of `longueur` letters (6, 7, 8); "" for an unfilled slot.
  std::string_view Entree(int longueur, int i) const;
  static int Taille(int longueur);     // 16494, 29725, 44278; 0 for any other length
  int TailleListe(int longueur) const; // this lexicon's: the same as Taille unless built smaller

  // Bytes the loaded lexicon holds in all: texts of the entries, entry tables and index.
  size_t MemoireIndex() const;

  // For tests and benchmarks: entries kept in the index's side list (their bucket was full), and
  // whether the last load took the fixed-step layout.
  size_t Debordements() const;
  bool Regulier() const;

 private:
  struct Donnees;
  std::unique_ptr<Donnees> d_;
};

} // namespace varlo
