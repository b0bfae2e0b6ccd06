// The draw of the next hidden word, and the game's random generator.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateHeure.h"
#include "words/Hasard.h"
#include "words/MotsATrouver.h"

namespace varlo {

// Single-precision uniform generator: 24-bit outputs k / 2^24 from a 64-bit state (splitmix64), so
// every value is exactly representable as a float and 1.0 never comes out.
class Tirage : public Hasard {
 public:
  explicit Tirage(uint32_t graine = 1) { Graine(graine); }
  void Graine(uint32_t graine) override;
  float Suivant() override;

 private:
  uint64_t etat_ = 0;
};

// A seed from the date and time of day, different from one start of the game to the next.
uint32_t GraineDepuisHorloge(const DateHeure& maintenant);

// Index drawn for value r among NbMots words: int(NbMots * r) + 1 in single precision, kept within
// 1..NbMots (a product rounded up to NbMots never gives NbMots + 1). 0 when NbMots < 1.
int IndexTire(int16_t NbMots, float r);

// Draws a word: MotATrouver/DefMot receive entry n, the entries after it move down one place, NbMots
// decreases by one. With no word left (NbMots < 1) nothing is drawn, the generator is not used, the
// word and definition stay as they are and false is returned (the caller decides; a game of at most
// 840 draws never gets there). Should the lists be shorter than NbMots (never after ChoixDico), a
// drawn index beyond them stores nothing and returns false, but the count still shrinks, as a failing
// step of the draw is skipped and the next ones run. Counting and display belong to the caller.
bool Choisirmot(ListeMots& liste, Hasard& hasard, std::string& MotATrouver, std::string& DefMot);

} // namespace varlo
