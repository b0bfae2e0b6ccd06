/*
 * Simulates the game's host on a clock that moves only through Avancer, called directly or by a
 * message box. Avancer runs due timers one at a time and hands each to tick, whose handler may arm
 * or stop timers, show a box or advance the clock again.
 */
#include "support/HoteFactice.h"

#include <algorithm>

#include "base/Cp1252.h"

namespace varlo::test {

int16_t HoteFactice::Afficher(const Message& m) {
  messages.push_back(m);
  if (msDansMessage > 0) Avancer(msDansMessage);
  if (pendantMessage) pendantMessage();
  if (repondre) return repondre(m);
  if (!reponses.empty()) {
    int16_t r = reponses.front();
    reponses.pop_front();
    return r;
  }
  return m.boutons == Boutons::OK ? BOUTON_OK : BOUTON_NON;
}

void HoteFactice::JouerSon(const std::string& chemin) { sons.push_back(chemin); }

void HoteFactice::ArmerMinuterie(Minuterie t, int ms) {
  Etat& e = m_[static_cast<int>(t)];
  e.arme = true;
  e.intervalle = std::max(ms, 0);
  if (t == Minuterie::TimMarque) dureesPauses.push_back(ms);
  e.echeance = ms_ + e.intervalle;
  // Breaks ties between equal due times: the timer armed first ticks first, and arming again moves
  // it behind.
  e.ordre = ++ordre_;
}

void HoteFactice::ArreterMinuterie(Minuterie t) { m_[static_cast<int>(t)].arme = false; }

DateHeure HoteFactice::Maintenant() {
  int64_t total = origine_ + ms_;
  DateHeure d;
  d.annee = 2026;
  d.mois = 12;
  d.jour = 13 + static_cast<int>(total / 86400000);
  int64_t jour = total % 86400000;
  d.heure = static_cast<int>(jour / 3600000);
  d.minute = static_cast<int>(jour / 60000 % 60);
  d.seconde = static_cast<int>(jour / 1000 % 60);
  d.milli = static_cast<int>(jour % 1000);
  return d;
}

void HoteFactice::Regler(int heure, int minute, int seconde) {
  // Shifts the origin, not ms_, so due times already set stay valid.
  origine_ = ((heure * 60LL + minute) * 60 + seconde) * 1000 - ms_;
}

void HoteFactice::Avancer(int64_t ms) {
  int64_t cible = ms_ + ms;
  ++profondeur_;
  for (;;) {
    int suivant = -1;
    for (int i = 0; i < kNombreMinuteries; ++i) {
      const Etat& e = m_[i];
      if (!e.arme || e.echeance > cible) continue;
      if (suivant < 0 || e.echeance < m_[suivant].echeance ||
          (e.echeance == m_[suivant].echeance && e.ordre < m_[suivant].ordre))
        suivant = i;
    }
    if (suivant < 0) {
      const Etat& marque = m_[static_cast<int>(Minuterie::TimMarque)];
      // Only the outermost call moves its target to the next TimMarque tick, again and again until
      // that timer is stopped; if nothing stopped it, the loop would not end.
      if (marquageEntier && profondeur_ == 1 && marque.arme) {
        cible = marque.echeance;
        continue;
      }
      break;
    }
    Etat& e = m_[suivant];
    // A nested Avancer may already have passed this due time; the clock must not go back.
    ms_ = std::max(ms_, e.echeance);
    // Set before the handlers run, so their stop or new arming wins. The minimum of 1 ms keeps a
    // zero interval from staying due for ever.
    e.echeance += std::max(e.intervalle, 1); // periodic until its handler stops it
    if (suivant == static_cast<int>(Minuterie::TimMarque)) {
      ++pauses;
      if (pendantPause) pendantPause();
    }
    if (tick) tick(static_cast<Minuterie>(suivant));
  }
  --profondeur_;
  ms_ = std::max(ms_, cible);
}

std::vector<std::string> HoteFactice::Textes() const {
  std::vector<std::string> t;
  for (const Message& m : messages) t.push_back(Cp1252VersUtf8(m.texte));
  return t;
}

std::string HoteFactice::DernierTexte() const {
  return messages.empty() ? std::string() : Cp1252VersUtf8(messages.back().texte);
}

int HoteFactice::NombreSons(const std::string& fichier) const {
  // Compares endings, so "a.wav" also matches "ba.wav"; the size check keeps the subtraction from
  // wrapping.
  return static_cast<int>(std::count_if(sons.begin(), sons.end(), [&](const std::string& s) {
    return s.size() >= fichier.size() && s.compare(s.size() - fichier.size(), fichier.size(), fichier) == 0;
  }));
}

} // namespace varlo::test
