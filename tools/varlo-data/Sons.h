// The game's four sounds, synthesized here (no recorded sample): 16-bit PCM mono WAV at 22050 Hz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varlo::data {

inline constexpr int kFrequenceEchantillons = 22050;
inline constexpr double kCretePleineEchelle = 0.8; // peak level, a fraction of full scale

struct Son {
  std::vector<int16_t> echantillons;
};

Son SonLettreAilleurs();   // WSon01: a short soft mid tone (letter elsewhere), 140 ms
Son SonLettreBienPlacee(); // WSon02: a brighter two-note chime (letter well placed), 200 ms
Son SonTempsEcoule();      // WSon03: a falling two-note call (word time ran out), 0.7 s
Son SonPartieGagnee();     // WSon04: a short rising fanfare ending on a held chord (game won), 1.6 s

// The RIFF/WAVE file of the sound.
std::string EnWav(const Son& son);

} // namespace varlo::data
