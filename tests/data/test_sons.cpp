// The four sounds of the game folder: valid 16-bit PCM mono WAV files, of the promised lengths, with
// envelopes (no click), below full scale, and the two letter sounds told apart by pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Outils.h"

namespace varlo::test {
namespace {

struct Wav {
  bool valide = false;
  uint32_t frequence = 0;
  std::vector<int16_t> e;
  double Duree() const { return frequence ? static_cast<double>(e.size()) / frequence : 0; }
};

uint32_t L32(const std::string& s, size_t p) {
  return static_cast<uint8_t>(s[p]) | static_cast<uint8_t>(s[p + 1]) << 8 | static_cast<uint8_t>(s[p + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[p + 3])) << 24;
}
uint16_t L16(const std::string& s, size_t p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[p]) | static_cast<uint8_t>(s[p + 1]) << 8);
}

// Reads the canonical 44-byte header layout and checks every field of it.
Wav LireWav(const std::string& octets) {
  Wav w;
  if (octets.size() < 44 || octets.compare(0, 4, "RIFF") || octets.compare(8, 8, "WAVEfmt ")) return w;
  if (L32(octets, 4) != octets.size() - 8 || L32(octets, 16) != 16) return w;
  if (L16(octets, 20) != 1 || L16(octets, 22) != 1 || L16(octets, 34) != 16 || L16(octets, 32) != 2) return w;
  w.frequence = L32(octets, 24);
  if (L32(octets, 28) != w.frequence * 2) return w;
  if (octets.compare(36, 4, "data") || L32(octets, 40) != octets.size() - 44) return w;
  w.e.resize((octets.size() - 44) / 2);
  std::memcpy(w.e.data(), octets.data() + 44, w.e.size() * 2);
  w.valide = w.frequence == 22050 || w.frequence == 44100;
  return w;
}

// Zero crossings per second over the first 60 ms: twice the dominant pitch, near enough.
double Croisements(const Wav& w) {
  const size_t n = std::min(w.e.size(), static_cast<size_t>(w.frequence * 0.06));
  int c = 0;
  for (size_t i = 1; i < n; ++i) c += (w.e[i - 1] < 0) != (w.e[i] < 0);
  return c / (static_cast<double>(n) / w.frequence);
}

// Protects the sound files: headers, durations, peaks below full scale and silent edges.
TEST(Sons, EnTetesDureesEtCretes) {
  const struct {
    const char* nom;
    double min, max; // seconds
  } sons[] = {
      {"WSon01.wav", 0.05, 0.25}, {"WSon02.wav", 0.05, 0.25}, {"WSon03.wav", 0.3, 1.5}, {"WSon04.wav", 0.8, 3.0}};
  for (const auto& s : sons) {
    const Wav w = LireWav(LireOctets(DossierJeu() + "/" + s.nom));
    ASSERT_TRUE(w.valide) << s.nom;
    EXPECT_GT(w.Duree(), s.min) << s.nom;
    EXPECT_LT(w.Duree(), s.max) << s.nom;
    int crete = 0;
    for (int16_t x : w.e) crete = std::max(crete, std::abs(static_cast<int>(x)));
    EXPECT_LT(crete, 32767 * 0.95) << s.nom << " is clipped or at full scale";
    EXPECT_GT(crete, 32767 * 0.5) << s.nom << " is too quiet";
    // Starts and ends at silence: no click.
    EXPECT_LT(std::abs(static_cast<int>(w.e.front())), 300) << s.nom;
    EXPECT_LT(std::abs(static_cast<int>(w.e.back())), 300) << s.nom;
    // No jump between neighbouring samples larger than the loudest sine step allows.
    int saut = 0;
    for (size_t i = 1; i < w.e.size(); ++i) saut = std::max(saut, std::abs(w.e[i] - w.e[i - 1]));
    EXPECT_LT(saut, 20000) << s.nom;
  }
}

// Protects the distinction of the two letter sounds: the well-placed one is clearly higher.
TEST(Sons, LettreBienPlaceePlusAigue) {
  const Wav ailleurs = LireWav(LireOctets(DossierJeu() + "/WSon01.wav"));
  const Wav place = LireWav(LireOctets(DossierJeu() + "/WSon02.wav"));
  ASSERT_TRUE(ailleurs.valide && place.valide);
  EXPECT_GT(Croisements(place), 1.5 * Croisements(ailleurs));
}

} // namespace
} // namespace varlo::test
