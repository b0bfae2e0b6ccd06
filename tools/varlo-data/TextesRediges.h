// The team's own definitions (data/definitions-redigees.txt): for a word whose every source gives only
// a dated, trade or learned sense, a wrong fact or a bare list of synonyms, a short text the game's
// authors wrote in their own words. It replaces the sources' text for that word; the file keeps what
// is the Littré's and what is ours apart, so that the credits can say so.
#pragma once

#include <map>
#include <set>
#include <string>

#include "Definitions.h"

namespace varlo::data {

inline constexpr size_t kLongueurRedigee = 100; // characters, at most: ours stay short

struct TexteRedige {
  std::string texte; // UTF-8, as the game shows it
  size_t ligne = 0;  // its line in the file, from 1
};
using TextesRediges = std::map<std::string, TexteRedige>; // by folded word

// Reads the file: one line a word, "WORD<blanks>text"; blank lines and lines opened by "#" are skipped.
// The word is 6 to 8 letters (accents allowed, folded to A-Z); the text starts with a capital, ends
// without a full stop, holds at most kLongueurRedigee characters, every one of the game's code page,
// and none of '@' (the word file's comma), '"', '?', '#' or a digit. A word is written once. `textes`
// then holds the file's texts alone. On a bad line returns false with a message naming the file and
// the line.
bool LireTextesRediges(const std::string& chemin, TextesRediges& textes, std::string& erreur);

// What the build checks once the editor's file is read: a word whose sense the editor's file also
// chooses or leaves out (one source for a word's text, never two; "WORD moyen" alone chooses no sense)
// and a text that gives its word away; given `francais`, a text using a word outside the French word
// lists too. "" when all is well; otherwise the first fault, naming the file, the line and the word.
std::string DefautTextesRediges(const std::string& chemin, const TextesRediges& textes, const ChoixEditoriaux& choix,
                                const EstMotFrancais& francais);

// The words of the file that are no candidates (unknown words, excluded or familiar words, forms the
// filters set aside), in order, each with its line, and how many; `lus` holds the words the ranking read
// a text for. A text for such a word would be lost: the build refuses it.
std::string MotsRedigesInconnus(const TextesRediges& textes, const std::set<std::string>& lus, size_t& nombre);

} // namespace varlo::data
