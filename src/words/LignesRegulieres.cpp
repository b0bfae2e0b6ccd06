/*
 * Tells whether a block consists of fixed-length lines of capitals ending in CR LF, either
 * stopping at the first wrong byte or hashing every line in the same pass.
 */
#include "words/LignesRegulieres.h"

namespace varlo {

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
  // For 6 to 8 letters, seaux must hold nombre entries: all are written even when the answer is
  // false.
  const auto ecrire = [seaux](size_t i, uint16_t s) { seaux[i] = s; };
  switch (lettres) {
    case 6: return ParcourirLignes<6>(p, nombre, decalage, ecrire);
    case 7: return ParcourirLignes<7>(p, nombre, decalage, ecrire);
    case 8: return ParcourirLignes<8>(p, nombre, decalage, ecrire);
    default: return false;
  }
}

} // namespace varlo
