// Pure computations of the game window: time formats, the score formula and the marking.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Jeu.h"

namespace varlo {

std::string FormatMinSec(int secondes) {
  if (secondes < 0) secondes = 0;
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%02d:%02d", secondes / 60, secondes % 60);
  return tampon;
}

std::string FormatDuree(float jours) {
  // A date value is formatted to the nearest second; only minutes and seconds are kept.
  double d = static_cast<double>(jours);
  if (!(d > 0)) d = 0; // also NaN
  if (d > 1e6) d = 1e6;
  long long total = std::llround(d * 86400.0);
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%02lld:%02lld", (total / 60) % 60, total % 60);
  return tampon;
}

int32_t CalculScore(int16_t points, float e) {
  if (!(e > 0)) return -1; // no elapsed time yet (or a clock gone wrong): leave the label alone
  float q = static_cast<float>(points + 1) / e;
  if (!(q <= 100000.0f)) return -1;
  // Whole number, a half going to the even neighbour (the default rounding mode).
  return static_cast<int32_t>(std::nearbyint(q));
}

std::array<int16_t, kNbLetMax + 1> Marquer(const std::string& mot, const std::string& proposition) {
  std::array<int16_t, kNbLetMax + 1> m{};
  const int n = static_cast<int>(std::min<size_t>(proposition.size(), kNbLetMax));
  // Working copies padded to n: a used (or missing) letter of the word is '#', of the proposal '$',
  // so that neither matches the other nor a letter.
  std::string w(static_cast<size_t>(n), '#'), p(static_cast<size_t>(n), '$');
  for (int i = 0; i < n; ++i) {
    if (static_cast<size_t>(i) < mot.size()) w[i] = mot[i];
    p[i] = proposition[i];
    if (p[i] == '#') p[i] = '$';
  }
  for (int i = 0; i < n; ++i) {
    if (p[i] == w[i]) {
      m[i + 1] = 1;
      w[i] = '#';
      p[i] = '$';
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (w[j] == p[i]) {
        m[i + 1] = 2;
        w[j] = '#';
        break;
      }
    }
  }
  return m;
}

} // namespace varlo
