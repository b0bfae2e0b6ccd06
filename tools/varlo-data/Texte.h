// Text helpers of the data tool: UTF-8 decoding, folding French words to the capitals A-Z of the game,
// Latin-1 to UTF-8, and reading whole files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Cp1252.h"

namespace varlo::data {

// UTF-8 decoding and encoding are the game's own (base/Cp1252.h).
using varlo::AjouterUtf8;
using varlo::LireCodePoint;

bool EstUtf8Valide(std::string_view s);

// Bytes of ISO-8859-1 text as UTF-8.
std::string Latin1VersUtf8(std::string_view s);

// True for a letter that French words use (a-z, A-Z, the Latin-1 letters, oe and ae ligatures, Y diaeresis).
bool EstLettre(char32_t c);
bool EstMajuscule(char32_t c);

// Lower-case of a letter (A-Z, the Latin-1 capitals, OE/AE ligatures, Y diaeresis); other code points unchanged.
char32_t EnMinuscule(char32_t c);

// The word folded to capitals A-Z: accents dropped (é -> E, ç -> C), ligatures spread (oe -> OE,
// ae -> AE), lower case raised. Folding comes before any length check, so "cœur" is 5 letters.
// Returns "" when a character has no such form (hyphen, apostrophe, blank, digit, other scripts).
std::string Plier(std::string_view utf8);

// Number of code points.
size_t LongueurUtf8(std::string_view utf8);

// The whole file, or false when it cannot be read.
bool LireFichier(const std::string& chemin, std::string& contenu);

// Lines without their LF or CR LF ending.
std::vector<std::string_view> Lignes(std::string_view texte);

} // namespace varlo::data
