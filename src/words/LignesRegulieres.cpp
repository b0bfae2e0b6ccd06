#include "words/LignesRegulieres.h"

namespace varlo {
namespace {

constexpr uint64_t kUns = 0x0101010101010101ULL; // 0x01 in every byte
constexpr uint64_t kHauts = 0x80 * kUns;         // the high bit of every byte

// The high bits of the bytes of `x` that are not capitals A to Z. Each byte is compared by adding
// to its low seven bits what carries its high bit at 'A' and at 'Z' + 1: no sum crosses into the
// next byte, so the eight bytes compare at once.
inline uint64_t PasCapitales(uint64_t x) {
  const uint64_t bas = x & ~kHauts;
  const uint64_t auMoinsA = bas + (0x80 - 'A') * kUns;
  const uint64_t apresZ = bas + (0x80 - 'Z' - 1) * kUns;
  return ~(auMoinsA & ~apresZ & ~x) & kHauts;
}

template <class T>
inline T Charger(const char* p) {
  T x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

// Lines of N letters (6 to 8): each line's first 8 bytes are read once, checked and hashed, the
// word's key being those bytes with what follows the word cleared, as CleMot builds it. What is
// wrong in a line is gathered into one value tested once at the end: the loop has no branch to
// guess, and a bad line fails the whole run of lines.
template <int N>
bool HacherN(const char* p, size_t nombre, int decalage, uint16_t* seaux) {
  constexpr size_t pas = N + 2;
  constexpr uint64_t masque = N >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * N)) - 1;
  const uint16_t crlf = Charger<uint16_t>("\r\n");
  uint64_t faux = 0;
  for (size_t i = 0; i < nombre; ++i, p += pas) {
    const uint64_t x = Charger<uint64_t>(p);
    faux |= PasCapitales(x) & masque;
    faux |= Charger<uint16_t>(p + N) ^ crlf;
    seaux[i] = SeauCle(x & masque, decalage);
  }
  return faux == 0;
}

} // namespace

bool LignesRegulieres(const char* p, size_t nombre, int lettres) {
  if (lettres < 1 || lettres > 14) return false;
  const size_t n = static_cast<size_t>(lettres);
  for (size_t i = 0; i < nombre; ++i, p += n + 2) {
    for (size_t j = 0; j < n; ++j)
      if (p[j] < 'A' || p[j] > 'Z') return false;
    if (p[n] != '\r' || p[n + 1] != '\n') return false;
  }
  return true;
}

bool HacherLignes(const char* p, size_t nombre, int lettres, int decalage, uint16_t* seaux) {
  switch (lettres) {
    case 6: return HacherN<6>(p, nombre, decalage, seaux);
    case 7: return HacherN<7>(p, nombre, decalage, seaux);
    case 8: return HacherN<8>(p, nombre, decalage, seaux);
    default: return false;
  }
}

} // namespace varlo
