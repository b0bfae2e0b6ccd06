// The lexicon (every French word of 6, 7 and 8 letters) and the ranking of the words to find.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Definitions.h"
#include "Littre.h"
#include "Sources.h"
#include "TextesRediges.h"

namespace varlo::data {

inline constexpr int kLongueurMin = 6;
inline constexpr int kLongueurMax = 8;
inline constexpr std::array<int, 3> kTailleBloc = {16494, 29725, 44278};
inline constexpr int kMotsParSection = 840;

// Folded words of each length 6, 7, 8 (index length - 6), sorted, without duplicates.
using ParLongueur = std::array<std::vector<std::string>, 3>;

// The folded form of a word-list entry kept in the lexicon, or "" for an entry left out: a proper noun
// (any capital letter), an entry with a hyphen, apostrophe, blank, digit or any character that does
// not fold to A-Z.
std::string EntreeDuLexique(std::string_view utf8);

ParLongueur LexiqueDepuisListe(const std::vector<std::string>& entrees);
ParLongueur LexiqueDepuisFormes(const std::set<std::string>& formes); // formes from FormesConnues

// A lexicon block of exactly `taille` words: all the words when they fit, then the words repeated
// from the first one to fill the block; when there are too many, the words in `prioritaires` first,
// then the others by rank (lower first; unranked words after, alphabetically). Sets padded/dropped.
std::vector<std::string> RemplirBloc(const std::vector<std::string>& mots, size_t taille,
                                     const std::set<std::string>& prioritaires,
                                     const std::map<std::string, size_t>& rang, size_t& completes, size_t& ecartes);

// What the ranking knows about the French of everyday use.
struct Signaux {
  const Thesaurus* thesaurus = nullptr;
  const std::unordered_map<std::string, long>* corpus = nullptr; // occurrences by lower-case spelling
  const std::set<std::string>* dictionnaire = nullptr;           // headwords of a basic dictionary
  const std::set<std::string>* exclus = nullptr;                 // folded words never to find
  const std::set<std::string>* familiers = nullptr;              // folded familiar and slang words: no words to find
  const std::set<std::string>* formes = nullptr;                 // every folded word of the word list, any length
  // Where the definitions come from, besides the thesaurus.
  const Littre* littre = nullptr;
  const ChoixEditoriaux* choix = nullptr;      // the editor's choice of senses
  std::set<std::string>* choixLus = nullptr;   // when set, receives the words whose choice was read
  const TextesRediges* rediges = nullptr;      // the team's own texts: each replaces the sources' one
  std::set<std::string>* redigesLus = nullptr; // when set, receives the words whose text was taken
  EstMotFrancais francais;                     // the words a definition may use
  const SavoirSynonymes* savoir = nullptr;     // checks and orders the synonyms a definition shows
};

// Every entry of the word list kept by EntreeDuLexique, folded, whatever its length.
std::set<std::string> FormesConnues(const std::vector<std::string>& entrees);

struct Candidat {
  std::string mot;        // A-Z
  std::string definition; // UTF-8
  double score = 0;
  long corpus = 0;
  int citations = 0;
  bool dictionnaire = false;
  bool synonymesSeuls = false; // defined by the thesaurus alone, the Littré giving no phrase
  bool pasFacile = false;      // the editor keeps it out of Facile: known to too few players
  bool listeSynonymes = false; // the definition is a list of thesaurus synonyms (the rules' or the editor's)
  bool redige = false;         // the definition is the team's own text
  std::vector<const std::vector<Sens>*> sens; // the thesaurus senses of its spellings, leading first
};

// The 840 Facile and the 840 Moyen words of one length from its ranked candidates: Facile takes the
// 840 first but those the editor keeps out of it; Moyen the others in rank order, leaving out the
// words that only a list of synonyms defines (they stay in Facile, where the everyday words must be,
// and go where rarer words can replace them). Both empty when the candidates are too few.
std::array<std::vector<const Candidat*>, 2> Niveaux(const std::vector<Candidat>& candidats);

// The thesaurus headwords worth finding, per length, most common first. See Vocabulaire.cpp for the
// filters and the score.
std::array<std::vector<Candidat>, 3> ClasserCandidats(const ParLongueur& lexique, const Signaux& s);

// The spellings whose lower-case corpus counts the ranking reads (thesaurus headwords of 6 to 8
// letters), to preset the keys of CompterCorpus.
std::unordered_map<std::string, long> ClesCorpus(const Thesaurus& th);

} // namespace varlo::data
