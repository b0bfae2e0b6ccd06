// The usual layout of a lexicon block: lines of exactly n capital letters A to Z, each followed by
// CR LF. Such a block needs no cutting field by field: line i starts at i * (n + 2). Here: the check
// of that layout, and the keys and hash buckets of the lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace varlo {

// A word of 6 to 8 bytes as a 64-bit key: its bytes in order from the lowest, the bytes beyond its
// length zero. Two words of the same length have the same key exactly when they are equal.
inline uint64_t CleMot(const char* p, size_t n) {
  if (n == 8) {
    uint64_t k;
    std::memcpy(&k, p, 8);
    return k;
  }
  // Each piece is loaded at its own width (a narrow copy into a wide variable would stall the load
  // that follows).
  uint32_t a;
  uint16_t b;
  std::memcpy(&a, p, 4);
  std::memcpy(&b, p + 4, 2);
  uint64_t k = a | (uint64_t{b} << 32);
  if (n == 7) k |= uint64_t{static_cast<uint8_t>(p[6])} << 48;
  return k;
}

// The hash bucket of a key in a table of 2^(64 - decalage) buckets (at most 2^16).
inline constexpr uint64_t kMultiplicateurCle = 0x9E3779B97F4A7C15ULL;
inline uint16_t SeauCle(uint64_t cle, int decalage) {
  return static_cast<uint16_t>((cle * kMultiplicateurCle) >> decalage);
}

// True when [p, p + nombre * (lettres + 2)) holds `nombre` lines of `lettres` letters A-Z each
// followed by "\r\n". lettres: 1 to 14.
bool LignesRegulieres(const char* p, size_t nombre, int lettres);

// Checks the same way `nombre` lines of `lettres` letters (6 to 8) at p and writes the bucket of
// line i's word, SeauCle(CleMot(...), decalage), to seaux[i]. False when a line is not regular
// (seaux then unspecified). Reads nothing beyond the lines.
bool HacherLignes(const char* p, size_t nombre, int lettres, int decalage, uint16_t* seaux);

} // namespace varlo
