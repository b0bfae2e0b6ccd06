// Definitions of the words to find, made from the thesaurus: the senses as part of speech and synonyms,
// "Nom : porte-documents, serviette, attaché-case".
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Sources.h"

namespace varlo::data {

inline constexpr size_t kLongueurDefinition = 90; // characters, at most

// The definition of `mot` (A-Z) from its senses, in UTF-8: each sense as "Nature : syn, syn" joined by
// " ; ", as many synonyms as fit in kLongueurDefinition characters. Left out: synonyms that give the
// word away (containing it, or a word sharing its stem: all but its last two letters, four at least),
// excluded words, and synonyms with characters that the game's code page or its file format cannot
// carry. "" when no synonym is left.
std::string Definir(const std::string& mot, const std::vector<const std::vector<Sens>*>& sens,
                    const std::set<std::string>* exclus);

// The part of speech as shown: "Adjectif Nom" -> "Adjectif, nom"; "?" -> "" (no label).
std::string LibelleNature(const std::string& nature);

// True when the synonym (UTF-8) would give `mot` away: one of its words, folded, contains the word or
// begins with its stem.
bool TrahitLeMot(const std::string& mot, const std::string& synonyme);

} // namespace varlo::data
