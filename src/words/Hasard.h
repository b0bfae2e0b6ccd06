// The random generator the word draw takes: a uniform generator in single precision, seeded from the
// clock by the game; tests and varlo-script seed it with a fixed value so that a game can be replayed.
// Tirage (words/Tirage.h) is the game's own.
#pragma once

#include <cstdint>

namespace varlo {

class Hasard {
 public:
  virtual ~Hasard() = default;
  virtual void Graine(uint32_t graine) = 0;
  virtual float Suivant() = 0; // uniform in [0, 1), never 1.0
};

} // namespace varlo
