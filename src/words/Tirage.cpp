#include "words/Tirage.h"

#include <algorithm>

namespace varlo {

void Tirage::Graine(uint32_t graine) { etat_ = graine; }

float Tirage::Suivant() {
  // splitmix64: every seed, 0 included, gives a full-period sequence of well-mixed outputs.
  uint64_t z = (etat_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f); // k / 2^24, exact in a float
}

uint32_t GraineDepuisHorloge(const DateHeure& h) {
  const uint64_t jours =
      static_cast<uint64_t>(h.annee) * 372u + static_cast<uint64_t>(h.mois) * 31u + static_cast<uint64_t>(h.jour);
  const uint64_t ms = ((static_cast<uint64_t>(h.heure) * 60u + static_cast<uint64_t>(h.minute)) * 60u +
                       static_cast<uint64_t>(h.seconde)) *
                          1000u +
                      static_cast<uint64_t>(h.milli);
  uint64_t z = jours * 86400000ULL + ms;
  z = (z ^ (z >> 33)) * 0xFF51AFD7ED558CCDULL;
  z ^= z >> 33;
  return static_cast<uint32_t>(z);
}

int IndexTire(int16_t NbMots, float r) {
  if (NbMots < 1) return 0;
  const float produit = static_cast<float>(NbMots) * r;
  if (!(produit >= 0.0f)) return 1;     // negative or not a number: out of contract
  if (produit >= NbMots) return NbMots; // r rounded up to 1 (or beyond): never NbMots + 1
  return static_cast<int>(produit) + 1;
}

bool Choisirmot(ListeMots& liste, Hasard& hasard, std::string& MotATrouver, std::string& DefMot) {
  const int16_t nb = liste.NbMots;
  if (nb < 1) return false;
  // The lists may be shorter than NbMots after a failed load; only existing entries are read.
  const size_t taille = std::min(liste.TabMot.size(), liste.TabDef.size());
  const int n = IndexTire(nb, hasard.Suivant());
  const bool tire = static_cast<size_t>(n) <= taille;
  if (tire) {
    MotATrouver = liste.Mot(n);
    DefMot = liste.Def(n);
    liste.TabMot.erase(liste.TabMot.begin() + (n - 1));
    liste.TabDef.erase(liste.TabDef.begin() + (n - 1));
  }
  const size_t garde = std::min({liste.TabMot.size(), liste.TabDef.size(), static_cast<size_t>(nb - 1)});
  liste.NbMots = static_cast<int16_t>(nb - 1);
  liste.TabMot.resize(garde);
  liste.TabDef.resize(garde);
  return tire;
}

} // namespace varlo
