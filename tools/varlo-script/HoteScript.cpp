// Virtual clock, timers and transcript of varlo-script.
#include "HoteScript.h"

#include <algorithm>

#include "base/Cp1252.h"

namespace varlo::script {

// Runs the script's time and writes what the engine does to the transcript. The counter ms_ moves
// only in Avancer, which repeatedly picks the earliest due timer, brings the clock to it and calls
// tick. Regler and Maintenant tie that counter to a calendar date through the two day conversions.
// Afficher may call Avancer itself for a delayed answer, so ticks can run inside a message box and
// waits can nest. The timer table is therefore shared by the loop and by whatever a tick arms or
// stops.
int64_t JoursDepuisEpoque(int annee, int mois, int jour) {
  int64_t y = annee - (mois <= 2 ? 1 : 0);
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (mois + (mois > 2 ? -3 : 9)) + 2) / 5 + jour - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void DateDepuisJours(int64_t z, int& annee, int& mois, int& jour) {
  z += 719468;
  // Division truncates toward zero, so a negative count is shifted first to make it round down to
  // the earlier 400-year era.
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes 145999
  // and gives year 399; a plain division would give 400.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March, which puts the leap day at the end of the year. Day 31 gives 157 /
  // 153 = 1, which is April, and the day formula then gives 1.
  int64_t mp = (5 * doy + 2) / 153;
  jour = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  annee = static_cast<int>(y + (mois <= 2 ? 1 : 0));
}

const char* NomMinuterie(Minuterie t) {
  switch (t) {
    case Minuterie::TimDeb: return "TimDeb";
    case Minuterie::TimCoup: return "TimCoup";
    case Minuterie::TimCligno: return "TimCligno";
    case Minuterie::tmrTemps: return "tmrTemps";
    case Minuterie::tmrTemps1: return "tmrTemps1";
    case Minuterie::tmrTemps2: return "tmrTemps2";
    case Minuterie::TimPause: return "TimPause";
    case Minuterie::TimRetourAbout: return "TimRetourAbout";
    case Minuterie::TimRetourFen2: return "TimRetourFen2";
    case Minuterie::TimMarque: return "TimMarque";
    case Minuterie::Nombre: break;
  }
  return "?";
}

namespace {

// CR LF (and lone CR or LF) written as \n so that one event stays on one transcript line.
std::string UneLigne(const std::string& cp1252) {
  std::string s;
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    char c = cp1252[i];
    if (c == '\r') {
      s += "\\n";
      if (i + 1 < cp1252.size() && cp1252[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      s += "\\n";
    } else {
      s += c;
    }
  }
  return Cp1252VersUtf8(s);
}

std::string NomBouton(int16_t b) {
  switch (b) {
    case BOUTON_OUI: return "Oui";
    case BOUTON_NON: return "Non";
    default: return "OK";
  }
}

} // namespace

HoteScript::HoteScript(std::ostream& sortie) : sortie_(sortie) { Regler(DateHeure{2026, 1, 1, 12, 0, 0, 0}); }

void HoteScript::Ecrire(const std::string& texte) { sortie_ << '[' << ms_ << "] " << texte << '\n'; }

int16_t HoteScript::Afficher(const Message& m) {
  Ecrire("message \"" + UneLigne(m.titre) + "\" " + (m.boutons == Boutons::OK ? "OK" : "Oui/Non") + ": " +
         UneLigne(m.texte));
  int16_t bouton = m.boutons == Boutons::OK ? static_cast<int16_t>(BOUTON_OK) : m.parDefaut;
  int64_t apres = 0;
  if (!reponses_.empty()) {
    // The answer is copied and removed before any waiting: a tick during the wait may open another
    // box, which must take the next answer in the queue.
    ReponseAttendue r = reponses_.front();
    reponses_.pop_front();
    apres = r.apresMs;
    // An answer the box does not offer falls back to its default button.
    bool offert = m.boutons == Boutons::OK ? r.bouton == BOUTON_OK : (r.bouton == BOUTON_OUI || r.bouton == BOUTON_NON);
    if (offert) bouton = r.bouton;
  }
  if (m.boutons == Boutons::OuiNon && bouton != BOUTON_OUI && bouton != BOUTON_NON) bouton = BOUTON_OUI;
  // The reply line comes after the wait: a box opened at 1000 and answered after 500 is logged as
  // answered at 1500 or later.
  if (apres > 0) Avancer(apres);
  Ecrire("reply " + NomBouton(bouton));
  return bouton;
}

void HoteScript::JouerSon(const std::string& chemin) {
  auto pos = chemin.find_last_of("/\\");
  Ecrire("sound " + UneLigne(pos == std::string::npos ? chemin : chemin.substr(pos + 1)));
}

void HoteScript::OuvrirFinDePartie(const std::string& nomJoueur) {
  dialogueOuvert_ = true;
  Ecrire("dialog FrmDial1 Bravo ! " + UneLigne(nomJoueur));
}

void HoteScript::ArmerMinuterie(Minuterie t, int ms) {
  EtatMinuterie& m = minuteries_[static_cast<int>(t)];
  m.arme = true;
  m.intervalle = std::max(ms, 0);
  m.echeance = ms_ + m.intervalle;
  // Re-arming also takes a new rank, so the timer goes behind those already due at the same
  // millisecond.
  m.ordre = prochainOrdre_++;
}

void HoteScript::ArreterMinuterie(Minuterie t) { minuteries_[static_cast<int>(t)].arme = false; }

void HoteScript::Avancer(int64_t ms) {
  int64_t cible = ms_ + std::max<int64_t>(ms, 0);
  // The destructor restores the depth even when a tick throws.
  struct Niveau {
    int& p;
    explicit Niveau(int& n) : p(++n) {}
    ~Niveau() { --p; }
  } niveau(profondeur_);
  for (;;) {
    int suivante = -1;
    for (int i = 0; i < kNombreMinuteries; ++i) {
      const EtatMinuterie& m = minuteries_[i];
      if (!m.arme || m.echeance > cible) continue;
      if (suivante < 0 || m.echeance < minuteries_[suivante].echeance ||
          (m.echeance == minuteries_[suivante].echeance && m.ordre < minuteries_[suivante].ordre))
        suivante = i;
    }
    if (suivante < 0) {
      const EtatMinuterie& marque = minuteries_[static_cast<int>(Minuterie::TimMarque)];
      // Only the outermost wait is extended. The target moves to the next marking tick and the
      // search restarts, so other timers due by then run in their turn.
      if (profondeur_ == 1 && marque.arme) {
        cible = marque.echeance;
        continue;
      }
      break;
    }
    EtatMinuterie& m = minuteries_[suivante];
    ms_ = std::max(ms_, m.echeance);
    // The next due time is set before the tick: a re-arming inside the tick replaces it. Ticks
    // missed while a nested wait ran past them are not replayed, as a window system's timer does.
    const int pas = std::max(m.intervalle, 1);
    // The step is at least 1, so an interval of 0 cannot hold the loop at one instant. With
    // interval 100, due time 200 and the clock already at 750, 300 is past and the next due time
    // becomes 850.
    m.echeance += pas;
    if (m.echeance <= ms_) m.echeance = ms_ + pas;
    if (tick) tick(static_cast<Minuterie>(suivante));
  }
  // A nested wait may have gone beyond this target, and the clock must not go back.
  ms_ = std::max(ms_, cible);
}

void HoteScript::Regler(const DateHeure& q) {
  // Only the base pair changes; timers count in ms_ and keep their due times.
  baseMs_ = ms_;
  baseSecondes_ = JoursDepuisEpoque(q.annee, q.mois, q.jour) * 86400 + q.heure * 3600 + q.minute * 60 + q.seconde;
}

DateHeure HoteScript::Maintenant() {
  // With 12:00:00 set at 5000, a clock at 7250 gives 2250 elapsed, hence 12:00:02 and 250
  // milliseconds.
  int64_t ecoule = ms_ - baseMs_;
  int64_t secondes = baseSecondes_ + ecoule / 1000;
  DateHeure d;
  int64_t jours = secondes / 86400;
  int64_t dansJour = secondes % 86400;
  DateDepuisJours(jours, d.annee, d.mois, d.jour);
  d.heure = static_cast<int>(dansJour / 3600);
  d.minute = static_cast<int>(dansJour / 60 % 60);
  d.seconde = static_cast<int>(dansJour % 60);
  d.milli = static_cast<int>(ecoule % 1000);
  return d;
}

} // namespace varlo::script
