#include "Banc.h"

#include <algorithm>

#include "base/Cp1252.h"

namespace varlo::test {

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
        bloc({"MAISON", "MARRON", "MOUTON", "BALLON", "BOLLAL", "PARTIR", "MOISIS", "SAISON", "RAISON", "MANGER"}, 6,
             kMots6),
        bloc({"BATEAUX", "CHEMINS"}, 7, kMots7), bloc({"CARTABLE", "CARACARA"}, 8, kMots8));
    Erreurs err;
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
  jeu = std::make_unique<Jeu>(prog, LexiqueTest(), HoteJeu::De(hote), hasard, err, cheminDef);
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
