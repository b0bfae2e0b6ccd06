// Cutting a defining phrase too long at a clause boundary.
#pragma once

#include <functional>
#include <string>

namespace varlo::data {

// How many words of a text carry meaning: neither grammar words (articles, prepositions, pronouns,
// auxiliaries), nor words too general to define alone ("chose", "endroit", "sorte"), nor grammatical
// labels ("invariable"). "Endroit dans une chambre" has one; "Qui dort" one; "Invariable" none.
size_t MotsPleins(const std::string& texte);

// True when the text ends on a grammar word ("... et", "... de la").
bool FinitParMotOutil(const std::string& s);

// The phrase cut to at most `limite` characters at a clause boundary: its first " ; " when the part
// before it stands alone, then the longest part that fits before a ", " or before an " et " or " ou "
// that opens a clause, never inside an enumeration, holds a word with a meaning and that `recevable`
// takes. The longest: "Endroit dans une chambre, disposé pour servir de foyer" rather than "Endroit
// dans une chambre". "" when no cut fits.
std::string Couper(std::string s, size_t limite, const std::function<bool(const std::string&)>& recevable);

} // namespace varlo::data
