// The words of a text as the definitions' rules see them (shared by the cleaning of a phrase, the cut,
// the thesaurus synonyms and the choice of a word's text).
#pragma once

#include <string>
#include <vector>

namespace varlo::data {

// The runs of letters of a UTF-8 text, in order.
std::vector<std::string> Mots(const std::string& texte);

// True when the code point at byte `i` of `s` is a capital.
bool EstMajusculeUtf8(const std::string& s, size_t i);

// The text with its first letter raised, or lowered when the next letter is small too ("ADN" stays).
std::string PremiereLettre(std::string s, bool majuscule);

// Without leading blanks nor trailing blanks and punctuation (" ,;:.").
std::string Rogner(std::string s);

} // namespace varlo::data
