// Readers of the open data the game's word files are made from (shipped in Debian packages, and two
// lists derived from npm packages committed under data/npm/): the word lists, the thesaurus, a
// dictionary's headword index, a text corpus, and the lists of excluded words.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace varlo::data {

// One sense of a thesaurus entry: its part of speech as written ("Nom", "Adjectif Verbe", "?") and its
// synonyms in the thesaurus order (UTF-8).
struct Sens {
  std::string nature;
  std::vector<std::string> synonymes;
};

struct Thesaurus {
  std::map<std::string, std::vector<Sens>> entrees; // headword -> senses, in file order
  std::unordered_map<std::string, int> citations;   // how many senses cite a word as synonym
  std::set<std::string> marques;                    // words the thesaurus tags as familiar, slang, vulgar, insulting...
};

// Word list, one word a line, UTF-8 or ISO-8859-1 (told apart by UTF-8 validity), as UTF-8.
bool LireListeMots(const std::string& chemin, std::vector<std::string>& mots, std::string& erreur);

// Thesaurus in the "headword|count" then count lines of "(nature)|syn|syn..." layout; the first line
// names the encoding (UTF-8 or ISO8859-1).
bool LireThesaurus(const std::string& chemin, Thesaurus& th, std::string& erreur);

// Headwords of a dictd index ("headword<TAB>offset<TAB>length"), lower-cased, UTF-8.
bool LireIndexDictionnaire(const std::string& chemin, std::set<std::string>& mots, std::string& erreur);

// Adds to compte[w] the number of occurrences of w (lower-cased word tokens) in a gzip-compressed
// UTF-8 text. Only the keys already present in compte are counted.
bool CompterCorpus(const std::string& cheminGz, std::unordered_map<std::string, long>& compte, std::string& erreur);

// A list of excluded words, one a line, "#" comments; entries written with digits or symbols (spelling
// games meant to dodge filters) are skipped. Returns the words folded to A-Z.
bool LireMotsExclus(const std::string& chemin, std::set<std::string>& mots, std::string& erreur);

} // namespace varlo::data
