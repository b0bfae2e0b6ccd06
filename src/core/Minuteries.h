// The named timers of the game window. Whoever runs the engine owns the real timers: the engine arms
// and stops them through Minuteries, and the owner calls the engine's tick handler (Jeu::Tick) for a
// timer when its interval elapses. A timer keeps ticking every interval until it is stopped (one-shot
// timers stop themselves in their own tick handler, as the game rules say).
#pragma once

#include <cstdint>

namespace varlo {

enum class Minuterie : uint8_t {
  TimDeb,         // 500 ms once: finishes the opening and starts the first game
  TimCoup,        // 350 ms once per arming: judges a full answer row
  TimCligno,      // 500 ms: blinks the light just lit
  tmrTemps,       // 1000 ms: game clock
  tmrTemps1,      // 1000 ms: player 1's word clock
  tmrTemps2,      // 1000 ms: player 2's word clock
  TimPause,       // 1000 ms: hourglass blink, one-player time kept still
  TimRetourAbout, // 250 ms once: second release after the about window
  TimRetourFen2,  // 200 ms once: best-scores question, then next game
  TimMarque,      // 250 ms once per arming: marks the next letter of a judged row
  Nombre
};

inline constexpr int kNombreMinuteries = static_cast<int>(Minuterie::Nombre);

class Minuteries {
 public:
  virtual ~Minuteries() = default;

  // Arms (or re-arms, restarting its count) a named timer; stops it. An interval of 0 falls due as
  // soon as the events already under way have run.
  virtual void ArmerMinuterie(Minuterie t, int ms) = 0;
  virtual void ArreterMinuterie(Minuterie t) = 0;
};

} // namespace varlo
