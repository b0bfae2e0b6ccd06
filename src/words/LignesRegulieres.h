// The usual layout of a lexicon block: lines of exactly n capital letters A to Z, each followed by
// CR LF. Such a block needs no cutting field by field: line i starts at i * (n + 2). Here: the check
// of that layout, and the keys and hash buckets of the lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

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

namespace lignes {

// The check of a line's first 8 bytes against a range [bas, haut] for each byte (haut - bas < 128):
// adding 0x80 - bas sets a byte's high bit exactly when it is at least bas, adding 0x80 - haut - 1
// exactly when it is above haut. Neither sum carries into the next byte while the byte is in its
// range, and a byte whose first sum carries (or whose second does) has its first high bit clear:
// the byte that carries is caught itself. So one AND and one OR of the sums over a run of lines say
// whether every byte of every line was in its range, with no test per line.
constexpr uint64_t Sommes(int lettres, bool dessus) {
  uint64_t k = 0;
  for (int j = 0; j < 8; ++j) {
    const int bas = j < lettres ? 'A' : j == lettres ? '\r' : '\n';
    const int haut = j < lettres ? 'Z' : bas;
    k |= static_cast<uint64_t>(dessus ? 0x80 - haut - 1 : 0x80 - bas) << (8 * j);
  }
  return k;
}
inline constexpr uint64_t kHauts = 0x8080808080808080ULL; // the high bit of every byte

template <class T>
inline T Charger(const char* p) {
  T x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

} // namespace lignes

// Checks that `nombre` lines of N letters (6 to 8) at p are each N capitals A-Z and CR LF, and gives each line's
// bucket in order to placer(i, SeauCle(CleMot(line i), decalage)), all lines included: the answer
// comes once the run is read. Each line's first 8 bytes are read once, checked and hashed (the word's
// key is those bytes with what follows the word cleared); the bytes of the line end beyond them are
// gathered the same way, by an OR and an AND. Reads nothing beyond the lines.
template <int N, class Placer>
bool ParcourirLignes(const char* p, size_t nombre, int decalage, Placer&& placer) {
  static_assert(N >= 6 && N <= 8);
  constexpr size_t pas = N + 2;
  constexpr uint64_t masque = N >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * N)) - 1;
  constexpr uint64_t auMoins = lignes::Sommes(N, false), auDela = lignes::Sommes(N, true);
  // The line-end bytes past the first 8 (LF, or CR LF): all equal to the right value exactly when
  // their OR and their AND, each started at that value, both are.
  using Fin = std::conditional_t<N == 8, uint16_t, uint8_t>;
  const Fin finVoulue = N == 8 ? lignes::Charger<uint16_t>("\r\n") : Fin{'\n'};
  uint64_t tousAuMoins = ~uint64_t{0}, unAuDela = 0;
  Fin finOu = finVoulue, finEt = finVoulue;
  const auto ligne = [&](size_t i, const char* q) {
    const uint64_t x = lignes::Charger<uint64_t>(q);
    tousAuMoins &= x + auMoins;
    unAuDela |= x + auDela;
    if constexpr (N > 6) {
      const Fin fin = lignes::Charger<Fin>(q + 8);
      finOu |= fin;
      finEt &= fin;
    }
    placer(i, SeauCle(x & masque, decalage));
  };
  // Four lines a turn: their places are fixed offsets from p.
  size_t i = 0;
  for (; i + 4 <= nombre; i += 4, p += 4 * pas) {
    ligne(i, p);
    ligne(i + 1, p + pas);
    ligne(i + 2, p + 2 * pas);
    ligne(i + 3, p + 3 * pas);
  }
  for (; i < nombre; ++i, p += pas) ligne(i, p);
  return (tousAuMoins & lignes::kHauts) == lignes::kHauts && (unAuDela & lignes::kHauts) == 0 && finOu == finVoulue &&
         finEt == finVoulue;
}

} // namespace varlo
