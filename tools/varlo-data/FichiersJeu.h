// The game's word files: the lexicon varlodic.ret and the enciphered words to find varlodef.ret, both
// Windows-1252 with CR LF line ends; and the plain list that varlo-data turns into a varlodef.ret.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varlo::data {

inline constexpr int kSections = 6; // 6 Facile, 6 Moyen, 7 Facile, 7 Moyen, 8 Facile, 8 Moyen

struct Enregistrement {
  std::string mot;        // A-Z, the section's length
  std::string definition; // UTF-8
};
using Sections = std::array<std::vector<Enregistrement>, kSections>;

inline int LongueurSection(int section) { return 6 + section / 2; }

// The lexicon file: the three blocks (6, 7, 8 letters) one word a line, CR LF.
std::string ContenuLexique(const std::array<std::vector<std::string>, 3>& blocs);

// The word file: each record is the word enciphered with `cle`, a blank, the definition in
// Windows-1252 with every "," stored as "@", CR LF. Throws std::runtime_error when a record could not
// be read back as written: a section without exactly 840 records, a word of the wrong length or not
// A-Z, an enciphered byte the field reader would misread, a definition that is empty or holds "@", a
// line break or a character outside the code page.
std::string ContenuMotsATrouver(const Sections& sections, std::string_view cle);

// Reads the plain list: UTF-8, one "WORD<TAB>definition" a line (LF or CR LF), 5040 lines in section
// order. The word is folded like the lexicon (accents and ligatures to A-Z, lower case raised) and must
// then be letters A-Z of its section's length. The definition must be non-empty, hold no "@" and no
// control character, and use only characters of the Windows-1252 code page. On the first bad line,
// returns false with a message naming its number.
bool LireListePlate(std::string_view texte, Sections& sections, std::string& erreur);

// Reads a varlodef.ret back: the six sections, words deciphered with `cle`, definitions in UTF-8 with
// their commas restored. False with a message when the file does not hold 5040 records.
bool LireMotsATrouver(std::string_view contenu, std::string_view cle, Sections& sections, std::string& erreur);

// `n` records drawn at random from the sections (all of them when n is larger), each at most once,
// in the order drawn: the same seed gives the same sample on every machine.
std::vector<Enregistrement> Echantillon(const Sections& sections, size_t n, uint64_t graine);

// Writes the file through a temporary file in the same folder renamed over it, so that a failure
// never leaves a half-written file.
bool EcrireFichier(const std::string& chemin, std::string_view contenu, std::string& erreur);

} // namespace varlo::data
