#include "Banc.h"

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
      if (marquageEntier && profondeur_ == 1 && marque.arme) {
        cible = marque.echeance;
        continue;
      }
      break;
    }
    Etat& e = m_[suivant];
    ms_ = std::max(ms_, e.echeance);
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
  return static_cast<int>(std::count_if(sons.begin(), sons.end(), [&](const std::string& s) {
    return s.size() >= fichier.size() && s.compare(s.size() - fichier.size(), fichier.size(), fichier) == 0;
  }));
}

Reglages ReglagesTest() {
  // The missing-file defaults (Aurel, Ninette, 15 s a word, correction, check and sounds on, Turquoise),
  // made small: one player, 6 letters, 4 points, 10 minutes, easy words, player 1 first.
  Reglages r = ReglagesFichierAbsent();
  r.MaxPoint = 4;
  r.NbLet = 6;
  r.TpsPartie = 10;
  r.JeuA2 = 0;
  r.Ardu = 1;
  r.QuiDem = 1;
  return r;
}

Reglages DeuxJoueurs() {
  Reglages r = ReglagesTest();
  r.JeuA2 = 1;
  return r;
}

const Lexique& LexiqueTest() {
  static DossierTemp dossier;
  static Lexique* lexique = [] {
    // The words the tests propose, then distinct generated words up to each block's size (a block of
    // repeated words would only slow the loading down).
    auto bloc = [](std::vector<std::string> mots, int longueur, int taille) {
      const std::vector<std::string> donnes = mots; // generated words are distinct from one another
      for (uint64_t n = 0; static_cast<int>(mots.size()) < taille; ++n) {
        std::string m = MotNumero(n * 7919 + 1, longueur);
        if (std::find(donnes.begin(), donnes.end(), m) == donnes.end()) mots.push_back(std::move(m));
      }
      return mots;
    };
    auto* l = new Lexique;
    const std::string chemin = EcrireVarlodic(
        dossier.Chemin(),
        bloc({"MAISON", "MARRON", "MOUTON", "BALLON", "BOLLAL", "PARTIR", "MOISIS", "SAISON", "RAISON", "MANGER"},
             6, kMots6),
        bloc({"BATEAUX", "CHEMINS"}, 7, kMots7), bloc({"CARTABLE", "CARACARA"}, 8, kMots8));
    Programme prog;
    Erreurs err;
    HoteFactice hote;
    l->Charger(chemin, err);
    return l;
  }();
  return *lexique;
}

Banc::Banc(Reglages r, std::string mot, std::string def) {
  prog.reglages = r;
  Construire({{mot, def}});
}

Banc::Banc(Reglages r, const SectionMots& mots) {
  prog.reglages = r;
  Construire(mots);
}

void Banc::Construire(const SectionMots& mots) {
  const Reglages& r = prog.reglages;
  std::vector<SectionMots> sections(6);
  const int s = SectionDe(std::clamp<int>(r.NbLet, 6, 8), r.Ardu);
  sections[static_cast<size_t>(s - 1)] = mots;
  const std::string cheminDef = EcrireVarlodef(dossier.Chemin(), sections);
  prog.CheminAppli = dossier.AvecSeparateur();
  prog.TpsRestant = static_cast<int16_t>(r.TpsPartie * 60);
  prog.ModeRetour = RETOUR_NOUVEAU;
  jeu = std::make_unique<Jeu>(prog, LexiqueTest(), hote, hasard, err, cheminDef);
  hote.tick = [this](Minuterie t) { jeu->Tick(t); };
}

void Banc::Ouvrir() {
  jeu->Load();
  hote.Avancer(kMsTimDeb);
}

void Banc::TaperSansJuger(const std::string& touches) {
  for (unsigned char c : Utf8VersCp1252(touches)) {
    int16_t k = c;
    jeu->KeyPress(k);
  }
}

void Banc::Taper(const std::string& touches) {
  TaperSansJuger(touches);
  hote.Avancer(kMsTimCoup);
}

std::string Banc::Ligne(int rangee) const {
  const GrilleLettres& g = Grille();
  std::string s;
  for (int c = 1; c <= g.nbLet; ++c) {
    const std::string& t = g.Case((rangee - 1) * g.nbLet + c);
    s += t.empty() ? " " : t;
  }
  return s;
}

std::string Banc::Reponse() const {
  const GrilleLettres& g = Grille();
  std::string s;
  for (int k = 1; k <= g.nbLet; ++k) s += g.Reponse(k).empty() ? " " : g.Reponse(k);
  return s;
}

} // namespace varlo::test
