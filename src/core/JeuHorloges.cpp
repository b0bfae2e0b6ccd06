// The game clock and the word clocks, the loss of a turn at zero, the start of a game and the end
// of a won game with its best-scores offer.
#include <cmath>

#include "core/Chargement.h"
#include "core/Jeu.h"
#include "core/Textes.h"
#include "scores/FichierScores.h"

namespace varlo {

namespace {

// Elapsed time between two times of day. A game that runs across midnight has a start later than
// the present time of day: a day is added. A start slightly after the present (the pause moves it
// forward one second per tick, ticks are not exact seconds) gives 0, not almost a whole day.
float Ecoule(float maintenant, float debut) {
  double e = static_cast<double>(maintenant) - static_cast<double>(debut);
  e -= std::floor(e);
  if (e > 0.5) e = 0;
  return static_cast<float>(e);
}

} // namespace

void Jeu::TickTemps() {
  if (PartieFinie == VRAI || JeuSuspendu == VRAI) return;
  // The end of the game waits until a check or a message of the game has finished.
  const bool occupe = occupe_ > 0 || enVerification_ || enTempsNul_;
  if (!(occupe && prog.TpsRestant <= 1)) {
    --prog.TpsRestant;
    AfficherTempsRestant();
    if (prog.TpsRestant <= 0) {
      if (!FinDeTemps()) return;
    }
  }
  if (R.JeuA2 == 0 && JeuSuspendu != VRAI) {
    const float e = Ecoule(HeureDuJour(), HeureDebut);
    plateau.LblTJ1seul.texte = FormatDuree(e);
    const int32_t q = CalculScore(Points[1], e);
    if (q >= 0) AfficherScore(1, q);
  }
  Alterner(plateau.LblT);
}

bool Jeu::FinDeTemps() {
  const std::string& sl = prog.SautLigne;
  std::string texte = T("Vous avez malheureusement dépassé le temps qui était alloué pour cette partie.") + "      " +
                      sl + sl + T("Le mot qu'il fallait trouver était:  ") + MotATrouver + sl + sl + DefMot + sl +
                      std::string(35, '_') + sl + sl + "Votre score est de " + plateau.lblPoint1.texte +
                      T(" mot(s) trouvé(s).") + sl + sl + "Voulez-vous jouer un autre partie ?";
  if (Message(texte, Boutons::OuiNon, Icone::Aucune, BOUTON_OUI) != BOUTON_OUI) {
    Arreter(Minuterie::tmrTemps1);
    Arreter(Minuterie::tmrTemps2);
    PartieFinie = VRAI;
    return false;
  }
  plateau.LblNdeMots.texte = "0";
  CompteMots = 0;
  Reinit();
  AutrePartie();
  return true;
}

void Jeu::TickTempsMot(int j) {
  if (PartieFinie == VRAI) {
    TempsMot[1] = TempsMot[2] = 0;
    AfficherTempsMot(1);
    AfficherTempsMot(2);
    return;
  }
  if (JeuSuspendu == VRAI) return;
  // The clock of the player on turn holds while a proposal is judged and while a message of the
  // game is open: the time spent reading it does not count.
  if (occupe_ > 0 || enVerification_ || enTempsNul_) return;
  --TempsMot[j];
  AfficherTempsMot(j);
  if (TempsMot[j] <= 0) {
    if (R.JeuA2 == 1) {
      ChangeChrono(static_cast<int16_t>(j == 1 ? 2 : 1));
    } else {
      TempsMot[1] = R.Tps;
      AfficherTempsMot(1);
    }
    TempsNul();
  }
  if (R.JeuA2 == 1) {
    float& t = j == 1 ? TpsJeuJ1 : TpsJeuJ2;
    t += kPasTempsJeu;
    (j == 1 ? plateau.LblTJ1 : plateau.LblTJ2).texte = FormatDuree(t);
    const int32_t q = CalculScore(Points[j], t);
    if (q >= 0) AfficherScore(j, q);
  }
  Alterner(j == 1 ? plateau.LblT1 : plateau.LblT2);
}

void Jeu::TempsNul() {
  if (enTempsNul_) return;
  enTempsNul_ = true;
  JouerSon("WSon03.wav");
  for (int k = 1; k <= L(); ++k) EcrireReponse(k, "");
  PosRep = 1; // the emptied row is never judged as a full one
  SiFaute();
  AffTrouve();
  PosRep = 1;
  enTempsNul_ = false;
}

void Jeu::AutrePartie() {
  TempsMot[1] = TempsMot[2] = 0;
  Points[1] = Points[2] = 0;
  for (int j = 1; j <= 2; ++j) {
    AfficherTempsMot(j);
    AfficherPoints(j);
  }
  prog.TpsRestant = DureePartie;
  AfficherTempsRestant();
  plateau.LblTJ1seul.texte = plateau.LblTJ1.texte = plateau.LblTJ2.texte = "00:00";
  AfficherScore(1, 0);
  AfficherScore(2, 0);
  HeureDebut = HeureDuJour();
  TpsJeuJ1 = TpsJeuJ2 = 0;
  // A light still blinking from the last game must not come back on over the new one.
  Arreter(Minuterie::TimCligno);
  NbClignos = 0;
  clignoJoueur_ = clignoVoyant_ = 0;
  for (int k = 1; k <= kVoyants; ++k) {
    Voyants(1, k, false);
    Voyants(2, k, false);
  }
  if (R.JeuA2 == 1) {
    if (R.QuiDem == 1) {
      R.QuiDem = 2;
      ChangeChrono(1);
    } else {
      R.QuiDem = 1;
      ChangeChrono(2);
    }
  } else {
    TempsMot[1] = R.Tps;
    AfficherTempsMot(1);
    Armer(Minuterie::tmrTemps1, kMsHorloge);
  }
  Armer(Minuterie::tmrTemps, kMsHorloge);
  for (int n = kNbLetMin; n <= kNbLetMax; ++n) plateau.Grille(n)->visible = n == R.NbLet;
  // The word file may show a message: nothing of the game moves until it is answered.
  Occuper();
  ChargerMotsATrouver(ListeMots, chiffre, R.NbLet, R.Ardu, cheminVarlodef_, hote_.dialogues, prog, err_);
  Desoccuper();
  NouveauMot();
}

void Jeu::Fini(const std::string& NomJoueur) {
  PartieGagnee = 1;
  Arreter(Minuterie::tmrTemps1);
  Arreter(Minuterie::tmrTemps2);
  Arreter(Minuterie::tmrTemps);
  TempsMot[1] = TempsMot[2] = 0;
  AfficherTempsMot(1);
  AfficherTempsMot(2);
  JeuSuspendu = VRAI;
  attenteRetour_ = true;
  SubScore();
  const std::string& sl = prog.SautLigne;
  Message(MotATrouver + ":" + sl + DefMot + sl + sl + T("Fin de cette partie.        "));
  PretSaisie = VRAI;
  // The end-of-game dialog opens: OUI is its answer until a button says otherwise.
  Rejouer = VRAI;
  JouerSon("WSon04.wav");
  // A host may answer the dialog before OuvrirFinDePartie returns: the window is then left enabled.
  dialogueOuvert_ = true;
  hote_.dialogues.OuvrirFinDePartie(NomJoueur);
  if (dialogueOuvert_) plateau.fenetreActive = false;
}

int16_t Jeu::JoueurGagnant() const { return R.JeuA2 == 0 ? 1 : (JoueurActif == 1 ? 1 : 2); }

void Jeu::SubScore() {
  LigneScore.clear();
  EntreScores = FAUX;
  const int j = JoueurGagnant();
  // The score shown in the winner's label, recorded whole: the label never shows more than 100000, and
  // the seven characters of the score field hold anything up to 9999999.
  const int32_t score = Scores[j];
  if (score > kScoreMaxEcrit || score < -kScoreMaxEcrit) {
    err_.Signaler(lieu::SCORES_ENREGISTREMENT, ERR_DEPASSEMENT);
    return;
  }
  const Qualification q = TesterQualification(CheminScores(prog.DossierJoueur()), score);
  if (q.erreur != 0) {
    err_.Signaler(lieu::SCORES_ENREGISTREMENT, q.erreur);
    return;
  }
  if (q.qualifie) {
    EntreScores = VRAI;
    LigneScore = LigneEntree(score, hote_.horloge.Maintenant(), NomJoueur(j), R.Ardu);
  }
}

void Jeu::FermetureFinDePartie(bool rejouer) {
  if (!dialogueOuvert_) return;
  dialogueOuvert_ = false;
  Rejouer = EnFlag(rejouer);
  plateau.fenetreActive = true;
  Armer(Minuterie::TimRetourFen2, kMsTimRetourFen2);
  plateau.Modifie();
}

void Jeu::TickRetourFen2() {
  // One-shot: stopped first, so that it cannot run again while its question is open.
  Arreter(Minuterie::TimRetourFen2);
  if (occupe_ > 0 || enVerification_ || enTempsNul_) {
    Armer(Minuterie::TimRetourFen2, kMsTimRetourFen2);
    return;
  }
  if (EntreScores == VRAI) {
    EntreScores = FAUX;
    const varlo::Message m = MessageEnregistrement(NomJoueur(JoueurGagnant()));
    const int16_t r = Afficher(m);
    if (r == BOUTON_OUI) {
      const int16_t e = AjouterLigne(CheminScores(prog.DossierJoueur()), LigneScore);
      // A table that cannot be written is reported; the game goes on as the dialog said.
      if (e != 0) err_.Signaler(lieu::SCORES_ENREGISTREMENT, e);
    }
  }
  attenteRetour_ = false;
  if (Rejouer == VRAI) {
    Reinit();
    CompteMots = 0;
    AutrePartie();
  } else {
    PartieFinie = VRAI;
  }
}

} // namespace varlo
