// The engine's frame: construction, timers, message boxes, board helpers and the dispatch of timer
// ticks.
#include "core/Jeu.h"

#include "core/Textes.h"
#include "words/Lexique.h"
#include "words/Tirage.h"

namespace varlo {

// Keeps references to the settings, lexicon, host services, generator and error sink, so all of
// them must outlive the engine. R aliases p.reglages: a setting changed there is seen at once. No
// timer is armed here.
Jeu::Jeu(Programme& p, const Lexique& lexique, HoteJeu hote, Hasard& hasard, Erreurs& err, std::string cheminVarlodef)
    : prog(p), R(p.reglages), lexique_(lexique), hote_(hote), hasard_(hasard), err_(err),
      cheminVarlodef_(std::move(cheminVarlodef)) {
  for (int n = kNbLetMin; n <= kNbLetMax; ++n) {
    plateau.Grille(n)->nbLet = n;
    // Every grid size is prepared because G() picks one from the current NbLet. The colours used
    // come from the members' default initialisers, which have already run.
    ViderMarques(*plateau.Grille(n));
  }
  // Captions at design time.
  plateau.lblTemps1.texte = plateau.lblTemps2.texte = "0";
  plateau.lblPoint1.texte = plateau.lblPoint2.texte = "0";
  plateau.LblScoJ1.texte = plateau.LblScoJ2.texte = "0";
  plateau.LblTJ1.texte = "00:00";
  plateau.LblTJ2.texte = "0";
  plateau.LblTJ1seul.texte = "00:00";
  plateau.LblTJ1seul.visible = false;
  plateau.lblTempsRestJ1.texte = "00:00";
  plateau.LblNdeMots.texte = "0";
  plateau.LblSolution.visible = plateau.LblT.visible = plateau.LblT1.visible = plateau.LblT2.visible = false;
  plateau.LblT.fond = plateau.LblT1.fond = plateau.LblT2.fond = kCoulBlanc;
  plateau.LblJ1[0].texte = "Points  ";
  plateau.LblJ1[1].texte = "Score  ";
  plateau.LblJ1[2].texte = "Temps de jeu  ";
  plateau.LblJ2[0].texte = "  Points";
  plateau.LblJ2[1].texte = "  Score";
  plateau.LblJ2[2].texte = " Temps de jeu";
  plateau.LblJs[0].texte = "Temps restant  ";
  plateau.LblJs[1].texte = "Mots  ";
  for (Libelle* l : {&plateau.LblJ1[0], &plateau.LblJ1[1], &plateau.LblJ1[2], &plateau.LblJ2[0], &plateau.LblJ2[1],
                     &plateau.LblJ2[2], &plateau.LblJs[0], &plateau.LblJs[1]})
    l->encre = kCoulBlanc;
}

// ---- Timers ----

void Jeu::Armer(Minuterie t, int ms) {
  // Tick does not clear this flag, so a one-shot timer counts as armed until Arreter is called for
  // it.
  actif_[static_cast<int>(t)] = true;
  hote_.minuteries.ArmerMinuterie(t, ms);
}

void Jeu::Arreter(Minuterie t) {
  actif_[static_cast<int>(t)] = false;
  hote_.minuteries.ArreterMinuterie(t);
}

void Jeu::Tick(Minuterie t) {
  switch (t) {
    case Minuterie::TimDeb: TickDeb(); break;
    case Minuterie::TimCoup: Verification(); break;
    case Minuterie::TimCligno: TickCligno(); break;
    case Minuterie::tmrTemps: TickTemps(); break;
    case Minuterie::tmrTemps1: TickTempsMot(1); break;
    case Minuterie::tmrTemps2: TickTempsMot(2); break;
    case Minuterie::TimPause: TickPause(); break;
    case Minuterie::TimRetourAbout: TickRetourAbout(); break;
    case Minuterie::TimRetourFen2: TickRetourFen2(); break;
    case Minuterie::TimMarque: TickMarque(); break;
    case Minuterie::Nombre: break;
  }
  plateau.Modifie();
}

// ---- Message boxes: they let other events run before they return ----

int16_t Jeu::Afficher(const varlo::Message& m) {
  // Tick calls Modifie only after its handler returns, thus after this box has closed; this call
  // covers the board changes made before it opens.
  plateau.Modifie();
  Occuper();
  int16_t r = hote_.dialogues.Afficher(m);
  Desoccuper();
  return r;
}

// Boxes can nest, since a tick may open a second one: occupe_ then goes 2, 1, 0 and only the last
// closing releases the waiting letter. Arming with 0 rather than marking here lets the code that
// opened the box finish first.
void Jeu::Desoccuper() {
  --occupe_;
  // The letter that fell due while the box was open is marked as soon as the events under way have run.
  if (occupe_ == 0 && marquage_.enAttente) {
    marquage_.enAttente = false;
    Armer(Minuterie::TimMarque, 0);
  }
}

int16_t Jeu::Message(const std::string& texte, Boutons b, Icone i, int16_t parDefaut) {
  // Inside the class, Message names this method, so the type needs its namespace.
  varlo::Message m;
  m.titre = prog.NomJeu;
  m.texte = texte;
  m.boutons = b;
  m.icone = i;
  m.parDefaut = parDefaut;
  return Afficher(m);
}

void Jeu::JouerSon(const char* fichier) {
  if (R.Son == 1) hote_.sons.JouerSon(prog.CheminAppli + fichier);
}

void Jeu::Graine() { hasard_.Graine(GraineDepuisHorloge(hote_.horloge.Maintenant())); }

// The time as a fraction of a day: 18:00:00 gives 64800 / 86400 = 0.75. It starts again from 0 at
// midnight, so a later reading can be the smaller one.
float Jeu::HeureDuJour() {
  DateHeure d = hote_.horloge.Maintenant();
  double s = d.heure * 3600.0 + d.minute * 60.0 + d.seconde + d.milli / 1000.0;
  return static_cast<float>(s / 86400.0);
}

// ---- Board helpers ----

int Jeu::L() const {
  // Clamping keeps the grid choice and the cell bounds valid whatever NbLet holds: 0 gives 6, 12
  // gives 8.
  if (R.NbLet < kNbLetMin) return kNbLetMin;
  if (R.NbLet > kNbLetMax) return kNbLetMax;
  return R.NbLet;
}

GrilleLettres& Jeu::G() { return *plateau.Grille(L()); }

// Cells are numbered from 1, row after row: with 8 letters, 57 starts the last row and 64 ends it.
// Other numbers are ignored.
void Jeu::EcrireCase(int n, const std::string& t) {
  if (n >= 1 && n <= L() * L()) G().cases[static_cast<size_t>(n)] = t;
}

void Jeu::MarquerCase(int n, int16_t marque) {
  if (n < 1 || n > L() * L()) return;
  GrilleLettres& g = G();
  const size_t i = static_cast<size_t>(n);
  if (marque == 1) {
    g.fonds[i] = CoulBienPlace;
    g.encres[i] = EncreBienPlace;
    g.marques[i] = Marque::BienPlacee;
  } else if (marque == 2) {
    if (DisqueMalPlace) {
      g.disques[i] = CoulMalPlace;
    } else {
      g.fonds[i] = CoulMalPlace;
    }
    g.encres[i] = EncreMalPlace;
    g.marques[i] = Marque::MalPlacee;
  } else {
    // The colours are left alone, so a cell marked 1 or 2 earlier must pass through ViderMarques
    // to lose them.
    g.marques[i] = Marque::Absente;
  }
}

void Jeu::ViderMarques(GrilleLettres& g) {
  g.fonds.fill(CoulGrille);
  g.encres.fill(EncreGrille);
  g.disques.fill(kSansDisque);
  g.marques.fill(Marque::Aucune);
}

void Jeu::EcrireReponse(int k, const std::string& t) {
  if (k >= 1 && k <= L()) G().reponse[static_cast<size_t>(k)] = t;
}

std::string Jeu::Lettre(int i) const {
  // Without the lower bound, i = 0 would wrap to a huge position and substr would throw.
  if (i < 1 || static_cast<size_t>(i) > MotATrouver.size()) return "";
  return MotATrouver.substr(static_cast<size_t>(i - 1), 1);
}

std::string Jeu::NomJoueur(int j) const { return j == 1 ? R.NomJ1 : R.NomJ2; }

// j must be 1 or 2: a larger value would pick player 2's label but index Points past its end.
void Jeu::AfficherPoints(int j) { (j == 1 ? plateau.lblPoint1 : plateau.lblPoint2).texte = std::to_string(Points[j]); }

void Jeu::AfficherTempsMot(int j) {
  (j == 1 ? plateau.lblTemps1 : plateau.lblTemps2).texte = std::to_string(TempsMot[j]);
}

// Writes q as given, so a caller has to filter out the -1 by which CalculScore asks for an
// unchanged label.
void Jeu::AfficherScore(int j, int32_t q) {
  Scores[j] = q;
  (j == 1 ? plateau.LblScoJ1 : plateau.LblScoJ2).texte = std::to_string(q);
}

void Jeu::AfficherTempsRestant() { plateau.lblTempsRestJ1.texte = FormatMinSec(prog.TpsRestant); }

void Jeu::Voyants(int j, int k, bool allume) {
  if ((j != 1 && j != 2) || k < 1 || k > kVoyants) return;
  (j == 1 ? plateau.rampe1 : plateau.rampe2)[static_cast<size_t>(k)].allume = allume;
}

// A background of any colour but white turns white first; from then on the calls alternate red and
// white.
void Jeu::Alterner(Libelle& l) { l.fond = l.fond == kCoulBlanc ? kCoulRouge : kCoulBlanc; }

} // namespace varlo
