/*
 * Splits UTF-8 text into words, adjusts the case of a phrase, trims it and tells whether it gives
 * away the word to find. Text is walked by code point, so accented letters stay whole; words are
 * folded only for the comparison in TrahitLeMot.
 */
#include "MotsDesDefinitions.h"

#include "Definitions.h"
#include "Texte.h"

namespace varlo::data {

// The runs of letters of a UTF-8 text, in order.
std::vector<std::string> Mots(const std::string& texte) {
  std::vector<std::string> mots;
  std::string courant;
  for (size_t i = 0; i < texte.size();) {
    const size_t avant = i;
    const char32_t c = LireCodePoint(texte, i);
    if (EstLettre(c)) {
      courant.append(texte, avant, i - avant);
    } else if (!courant.empty()) {
      mots.push_back(std::move(courant));
      courant.clear();
    }
  }
  if (!courant.empty()) mots.push_back(std::move(courant));
  return mots;
}

bool EstMajusculeUtf8(const std::string& s, size_t i) {
  if (i >= s.size()) return false;
  return EstMajuscule(LireCodePoint(s, i));
}

std::string PremiereLettre(std::string s, bool majuscule) {
  if (s.empty()) return s;
  size_t i = 0;
  const char32_t c = LireCodePoint(s, i);
  char32_t d = c;
  if (majuscule) {
    // A small letter of ASCII or Latin-1 stands 0x20 above its capital; 0xF7 is the division sign,
    // and "œ" has its capital just one below.
    if (c >= 'a' && c <= 'z') d = c - 0x20;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) d = c - 0x20;
    else if (c == 0x153) d = 0x152;
  } else {
    // Lower-cased only when the next letter is small too: "ADN" and the like stay.
    size_t j = i;
    if (j < s.size() && EstMajuscule(LireCodePoint(s, j))) return s;
    d = EnMinuscule(c);
  }
  std::string out;
  AjouterUtf8(out, d);
  return out + s.substr(i);
}

std::string Rogner(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == ',' || s.back() == ';' || s.back() == ':' || s.back() == '.'))
    s.pop_back();
  const size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a);
}

bool TrahitLeMot(const std::string& mot, const std::string& texte) {
  // A word of six letters or more is betrayed by its beginning less two letters: BOUCHON gives
  // "BOUCH", so "boucher" betrays it. Shorter words use their first four. `mot` must be folded and
  // not empty, as an empty one is found in any word.
  const size_t lgRacine = mot.size() >= 6 ? mot.size() - 2 : 4;
  const std::string racine = mot.substr(0, std::min(lgRacine, mot.size()));
  for (const std::string& m : Mots(texte)) {
    const std::string p = Plier(m);
    if (p.find(mot) != std::string::npos || p.starts_with(racine)) return true;
  }
  return false;
}

} // namespace varlo::data
