// The whole data build of the game folder: lexicon, words to find, sounds, help page.
#pragma once

#include <ostream>
#include <string>

namespace varlo::data {

struct Options {
  std::string sortie;                                             // game folder
  std::string listeMots = "/usr/share/dict/french";               // wfrench
  std::string thesaurus = "/usr/share/mythes/thes_fr.dat";        // mythes-fr
  std::string corpus = "/usr/share/stardict/dic/XMLittre.dict.dz"; // stardict-xmlittre (its .idx beside it)
  std::string dictionnaire = "/usr/share/dictd/freedict-fra-eng.index"; // dict-freedict-fra-eng
  std::string grossiers;  // french-badwords-list's list.txt (npm)
  std::string motsFrancais; // an-array-of-french-words' index.json (npm): more words for the lexicon
  std::string versionsNpm;  // the pinned versions of the npm packages (data/paquets-npm.txt)
  std::string choixSens;    // the editor's choice of senses (data/sens-usuels.txt)
  std::string exclus;     // our own list of excluded words
  std::string aide;       // source of aide.htm
  std::string listePlate; // when set, the chosen words are also written there as a plain list
};

// Builds every file into o.sortie, reporting counts on `journal`. Returns 0 on success; on failure
// writes a clear message to `erreurs` and returns 1, leaving no half-written file.
int Construire(const Options& o, std::ostream& journal, std::ostream& erreurs);

// `varlo-data words --plain FILE --out PATH`: a varlodef.ret from a plain list. 0 or 1 as above.
int ConstruireDepuisListe(const std::string& liste, const std::string& sortie, std::ostream& journal,
                          std::ostream& erreurs);

} // namespace varlo::data
