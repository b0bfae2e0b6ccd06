#include "Sons.h"

#include <algorithm>
#include <cmath>

namespace varlo::data {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A mixing buffer in floating point, scaled to the peak level at the end.
struct Piste {
  std::vector<double> v;
  explicit Piste(double secondes) : v(static_cast<size_t>(secondes * kFrequenceEchantillons), 0.0) {}

  // One note: harmonics with the given weights; raised-cosine attack, exponential decay, and a
  // raised-cosine release to silence, so that the note starts and ends at zero (no click).
  void Note(double debut, double duree, double frequence, std::initializer_list<double> harmoniques, double volume,
            double attaque = 0.006, double amorti = 6.0, double relache = 0.02) {
    const size_t d = static_cast<size_t>(debut * kFrequenceEchantillons);
    const size_t n = static_cast<size_t>(duree * kFrequenceEchantillons);
    for (size_t i = 0; i < n && d + i < v.size(); ++i) {
      const double t = static_cast<double>(i) / kFrequenceEchantillons;
      double env = std::exp(-amorti * t);
      if (t < attaque) env *= 0.5 - 0.5 * std::cos(kPi * t / attaque);
      const double fin = duree - t;
      if (fin < relache) env *= 0.5 - 0.5 * std::cos(kPi * std::max(fin, 0.0) / relache);
      double s = 0;
      int h = 1;
      for (double poids : harmoniques) s += poids * std::sin(2 * kPi * frequence * h++ * t);
      v[d + i] += volume * env * s;
    }
  }

  Son Finir() const {
    double crete = 0;
    for (double x : v) crete = std::max(crete, std::fabs(x));
    Son son;
    son.echantillons.reserve(v.size());
    const double gain = crete > 0 ? kCretePleineEchelle * 32767.0 / crete : 0;
    for (double x : v) son.echantillons.push_back(static_cast<int16_t>(std::lround(x * gain)));
    return son;
  }
};

void Ecrire32(std::string& s, uint32_t x) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((x >> (8 * i)) & 0xFF));
}
void Ecrire16(std::string& s, uint16_t x) {
  s.push_back(static_cast<char>(x & 0xFF));
  s.push_back(static_cast<char>(x >> 8));
}

} // namespace

Son SonLettreAilleurs() {
  Piste p(0.14);
  p.Note(0, 0.14, 523.25, {1.0, 0.25, 0.08}, 1.0, 0.006, 14.0, 0.03); // C5, soft
  return p.Finir();
}

Son SonLettreBienPlacee() {
  Piste p(0.20);
  p.Note(0, 0.09, 987.77, {1.0, 0.45, 0.25, 0.12}, 0.8, 0.004, 10.0, 0.02);     // B5
  p.Note(0.07, 0.13, 1318.51, {1.0, 0.45, 0.25, 0.12}, 0.9, 0.004, 12.0, 0.04); // E6
  return p.Finir();
}

Son SonTempsEcoule() {
  Piste p(0.72);
  p.Note(0, 0.32, 440.0, {1.0, 0.5, 0.3, 0.15}, 1.0, 0.01, 3.0, 0.05);     // A4
  p.Note(0.30, 0.42, 329.63, {1.0, 0.5, 0.3, 0.15}, 1.0, 0.01, 3.0, 0.12); // E4, lower: time is up
  return p.Finir();
}

Son SonPartieGagnee() {
  Piste p(1.6);
  const std::initializer_list<double> cuivre = {1.0, 0.6, 0.4, 0.25, 0.12};
  p.Note(0.00, 0.16, 523.25, cuivre, 0.8, 0.01, 4.0, 0.03); // C5
  p.Note(0.15, 0.16, 659.25, cuivre, 0.8, 0.01, 4.0, 0.03); // E5
  p.Note(0.30, 0.16, 783.99, cuivre, 0.8, 0.01, 4.0, 0.03); // G5
  p.Note(0.45, 0.30, 1046.5, cuivre, 0.9, 0.01, 3.0, 0.05); // C6
  p.Note(0.75, 0.12, 783.99, cuivre, 0.7, 0.01, 4.0, 0.03); // G5
  // Final chord C5-E5-G5-C6, held and fading.
  p.Note(0.87, 0.73, 523.25, cuivre, 0.5, 0.015, 2.2, 0.25);
  p.Note(0.87, 0.73, 659.25, cuivre, 0.45, 0.015, 2.2, 0.25);
  p.Note(0.87, 0.73, 783.99, cuivre, 0.45, 0.015, 2.2, 0.25);
  p.Note(0.87, 0.73, 1046.5, cuivre, 0.5, 0.015, 2.2, 0.25);
  return p.Finir();
}

std::string EnWav(const Son& son) {
  const uint32_t octets = static_cast<uint32_t>(son.echantillons.size() * 2);
  std::string s;
  s += "RIFF";
  Ecrire32(s, 36 + octets);
  s += "WAVE";
  s += "fmt ";
  Ecrire32(s, 16);
  Ecrire16(s, 1); // PCM
  Ecrire16(s, 1); // mono
  Ecrire32(s, kFrequenceEchantillons);
  Ecrire32(s, kFrequenceEchantillons * 2); // bytes per second
  Ecrire16(s, 2);                          // block align
  Ecrire16(s, 16);                         // bits per sample
  s += "data";
  Ecrire32(s, octets);
  for (int16_t x : son.echantillons) Ecrire16(s, static_cast<uint16_t>(x));
  return s;
}

} // namespace varlo::data
