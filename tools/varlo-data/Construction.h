// The whole data build of the game folder: lexicon, words to find, sounds, help page.
#pragma once

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Definitions.h"
#include "Littre.h"
#include "Sources.h"
#include "TextesRediges.h"
#include "Vocabulaire.h"

namespace varlo::data {

struct Options {
  std::string sortie;                                                   // game folder
  std::string listeMots = "/usr/share/dict/french";                     // wfrench
  std::string thesaurus = "/usr/share/mythes/thes_fr.dat";              // mythes-fr
  std::string corpus = "/usr/share/stardict/dic/XMLittre.dict.dz";      // stardict-xmlittre (its .idx beside it)
  std::string dictionnaire = "/usr/share/dictd/freedict-fra-eng.index"; // dict-freedict-fra-eng
  std::string grossiers;     // french-badwords-list's list (npm, committed as data/npm/mots-grossiers.txt)
  std::string motsFrancais;  // an-array-of-french-words, one a line (npm, data/npm/mots-francais.txt)
  std::string choixSens;     // the editor's choice of senses (data/sens-usuels.txt)
  std::string textesRediges; // the team's own definitions (data/definitions-redigees.txt)
  std::string exclus;        // our own list of excluded words
  std::string familiers;     // our own list of familiar and slang words (data/mots-familiers.txt)
  std::string aide;          // source of aide.htm
  std::string listePlate;    // when set, the chosen words are also written there as a plain list
};

// Everything the build reads from its sources, read once, and the ranked candidates made from it.
// Signaux points into it: it is neither copied nor moved.
struct Lecture {
  std::vector<std::string> entrees, motsNpm; // the word list and the npm list, UTF-8
  Thesaurus th;
  std::unordered_map<std::string, long> corpus;
  std::set<std::string> dictionnaire;
  std::set<std::string> exclus;    // offensive words, folded
  size_t nbGrossiers = 0;          // of them, from french-badwords-list
  std::set<std::string> familiers; // familiar and slang words, folded: no words to find
  Littre littre;
  ChoixEditoriaux choix;
  TextesRediges rediges; // the team's own texts, by word
  std::set<std::string> formes, formesNpm;
  ParLongueur lexique;
  std::unordered_set<std::string> francais; // the words a definition may use, folded
  SavoirSynonymes savoir;
  Signaux signaux;
  std::array<std::vector<Candidat>, 3> candidats; // by length, most common first

  Lecture() = default;
  Lecture(const Lecture&) = delete;
  Lecture& operator=(const Lecture&) = delete;
};

// Reads the sources and ranks the candidates: warnings on `journal`; on a
// missing required source or a bad input writes a clear message to `erreurs` and returns false.
bool Lire(const Options& o, Lecture& l, std::ostream& journal, std::ostream& erreurs);

// Builds every file into o.sortie, reporting counts on `journal`. Returns 0 on success; on failure
// writes a clear message to `erreurs` and returns 1, leaving no half-written file.
int Construire(const Options& o, std::ostream& journal, std::ostream& erreurs);

// `varlo-data words --plain FILE --out PATH`: a varlodef.ret from a plain list. 0 or 1 as above.
int ConstruireDepuisListe(const std::string& liste, const std::string& sortie, std::ostream& journal,
                          std::ostream& erreurs);

} // namespace varlo::data
