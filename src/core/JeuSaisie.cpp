// The key handler, the check of a full answer row with its marking animation (one letter per tick of
// TimMarque), and the light blink.
#include "core/Jeu.h"
#include "core/Textes.h"
#include "words/Lexique.h"

namespace varlo {

namespace {

// The upper-case form of a character code (ASCII and the Windows-1252 / Latin-1 letters).
int16_t Majuscule(int16_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<int16_t>(c - 32);
  if (c >= 224 && c <= 254 && c != 247) return static_cast<int16_t>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
  }
}

} // namespace

void Jeu::KeyPress(int16_t& KeyAscii) {
  // A disabled window (end-of-game dialog open) receives no key at all.
  if (!plateau.fenetreActive) return;
  ToucheFrappee = VRAI;
  if (PartieFinie == VRAI || PretSaisie != VRAI || attenteRetour_) return;
  if (PosRep < 1) PosRep = 1;
  if (PosRep > L() + 1) PosRep = static_cast<int16_t>(L() + 1);
  if (KeyAscii == 8 && R.Corriger == 1) {
    if (PosRep > 1) --PosRep;
    EcrireReponse(PosRep, "");
  } else {
    KeyAscii = Majuscule(KeyAscii);
    if (KeyAscii >= 'A' && KeyAscii <= 'Z' && PosRep <= L()) {
      EcrireReponse(PosRep, std::string(1, static_cast<char>(KeyAscii)));
      ++PosRep;
    }
  }
  Armer(Minuterie::TimCoup, kMsTimCoup);
  plateau.Modifie();
}

void Jeu::Verification() {
  Arreter(Minuterie::TimCoup);
  if (enVerification_) return;
  // Another procedure is waiting in a message box: judge the row once it has finished.
  if (occupe_ > 0 || enTempsNul_) {
    Armer(Minuterie::TimCoup, kMsTimCoup);
    return;
  }
  if (JeuSuspendu == VRAI || PartieFinie == VRAI || attenteRetour_) return;
  const int n = L();
  if (PosRep != n + 1) return;

  enVerification_ = true;
  PretSaisie = FAUX;
  PartieGagnee = 0;
  Proposition.clear();
  for (int k = 1; k <= n; ++k) Proposition += G().reponse[static_cast<size_t>(k)];
  // Whether the proposal is the hidden word is decided now: a word closed during the check draws a
  // new hidden word, which must not be compared with this proposal.
  marquage_.trouve = Proposition == MotATrouver;
  marquage_.n = n;

  if (R.Verifier == 1 && !lexique_.MotExist(Proposition)) {
    SiFaute();
    FinVerification();
    return;
  }
  PosRep = 1;
  Marques.fill(0);
  if (DebLigne > DebutDerniereLigne()) DebLigne = static_cast<int16_t>(DebutDerniereLigne());
  if (DebLigne < 1) DebLigne = 1;
  for (int k = 0; k < n; ++k) {
    EcrireCase(DebLigne + k, G().reponse[static_cast<size_t>(PosRep)]);
    ++PosRep;
  }
  Marques = Marquer(MotATrouver, Proposition);
  for (int i = 1; i <= n; ++i)
    if (Marques[static_cast<size_t>(i)] == 1) LettresConnues[static_cast<size_t>(i)] = Proposition.substr(i - 1, 1);
  marquage_.pourVerification = true;
  CoulBruit(DebLigne); // FinVerification follows the last letter
}

void Jeu::FinVerification() {
  const int n = marquage_.n;
  const bool trouve = marquage_.trouve;
  bool motDevoile = false;
  for (int k = 1; k <= n; ++k) EcrireReponse(k, "");

  // Next row.
  if (DebLigne < DebutDerniereLigne() && !trouve) {
    if (ToutRevele == VRAI) {
      // The letter given for a refused proposal completed the word: nothing is drawn and the row
      // stays the current one (DebLigne comes back from the row above), so the next proposal goes
      // into this row and never above the grid.
      ToutRevele = FAUX;
      DebLigne = static_cast<int16_t>(DebLigne + n);
    } else {
      AffTrouve();
    }
  } else {
    DebLigne = static_cast<int16_t>(DebLigne + n);
  }

  int16_t joueurMarque = JoueurActif;
  const bool finDuMot = DebLigne == n * n + 1 || trouve;
  if (finDuMot) {
    if (!trouve) {
      Arreter(Minuterie::tmrTemps1);
      Arreter(Minuterie::tmrTemps2);
      Message(T("Le mot qu'il fallait trouver était:  ") + MotATrouver + prog.SautLigne + prog.SautLigne + DefMot);
      PretSaisie = VRAI;
      motDevoile = true;
    } else {
      const int j = JoueurActif == 2 ? 2 : 1;
      if (Points[j] < R.MaxPoint) ++Points[j];
      AfficherPoints(j);
      FinirClignotement(); // a light still blinking from an earlier point stays lit
      Voyants(j, Points[j], true);
      joueurMarque = static_cast<int16_t>(j);
      if (Points[j] >= R.MaxPoint) Fini(j == 1 ? plateau.lblNom1.texte : plateau.lblNom2.texte);
    }
    if (PartieGagnee == 0) {
      const std::string& sl = prog.SautLigne;
      if (motDevoile) {
        Message(T("  Prêt pour un autre mot ?      "));
      } else {
        Message(MotATrouver + ":" + sl + DefMot + sl + sl + "Bravo " + NomJoueur(JoueurActif == 1 ? 1 : 2) + "!" + sl +
                sl + "Attention, nouveau mot.");
        clignoJoueur_ = joueurMarque;
        clignoVoyant_ = Points[static_cast<size_t>(joueurMarque)];
        Armer(Minuterie::TimCligno, kMsTimCligno);
      }
      PretSaisie = VRAI;
      if (R.JeuA2 == 0) Armer(Minuterie::tmrTemps1, kMsHorloge);
      Reinit();
      NouveauMot();
    }
  }

  if (PartieGagnee == 0) {
    PosRep = 1;
    if (R.JeuA2 == 1) {
      const int16_t suivant = trouve ? joueurMarque : static_cast<int16_t>(JoueurActif == 2 ? 1 : 2);
      ChangeChrono(suivant);
      TempsMot[3 - suivant] = 0;
      AfficherTempsMot(3 - suivant);
    } else {
      ChangeChrono(1);
      TempsMot[2] = 0;
      AfficherTempsMot(2);
    }
    if (R.JeuA2 == 0) {
      TempsMot[1] = R.Tps;
      AfficherTempsMot(1);
    }
  }
  PretSaisie = VRAI;
  enVerification_ = false;
}

void Jeu::CoulBruit(int16_t Rang) {
  marquage_.enCours = true;
  marquage_.enAttente = false;
  marquage_.rang = Rang;
  marquage_.lettre = 1;
  MarquerSuite();
}

void Jeu::TickMarque() {
  Arreter(Minuterie::TimMarque); // one-shot
  if (!marquage_.enCours) return;
  // A message box is open: the letter waits for it to close (Desoccuper arms the timer again).
  if (occupe_ > 0) {
    marquage_.enAttente = true;
    return;
  }
  MarquerSuite();
}

void Jeu::MarquerSuite() {
  while (marquage_.lettre <= L()) {
    const int i = marquage_.lettre++;
    const int cellule = marquage_.rang + i - 1;
    if (StopAnim == VRAI) {
      StopAnim = FAUX;
      FinMarquage();
      return;
    }
    if (ToutRevele == VRAI) continue;
    const int16_t m = Marques[static_cast<size_t>(i)];
    MarquerCase(cellule, m);
    if (m == 1 || m == 2) {
      // The letter is shown and heard; the next one comes with the next tick of TimMarque.
      JouerSon(m == 1 ? "WSon02.wav" : "WSon01.wav");
      plateau.Modifie();
      Armer(Minuterie::TimMarque, kMsTimMarque);
      return;
    }
  }
  // The whole row is marked: a view may now announce it.
  ++plateau.rangeesJugees;
  plateau.derniereRangeeJugee = (marquage_.rang - 1) / L() + 1;
  plateau.Modifie();
  FinMarquage();
}

void Jeu::FinMarquage() {
  marquage_.enCours = false;
  marquage_.enAttente = false;
  if (marquage_.pourVerification) {
    marquage_.pourVerification = false;
    FinVerification();
  }
}

void Jeu::TickCligno() {
  // The light lit by the found word blinks, whoever has the turn now and whatever was scored since:
  // it goes off and on over five ticks and stays on at the sixth.
  ++NbClignos;
  if (NbClignos > 5) {
    FinirClignotement();
    return;
  }
  const int j = clignoJoueur_, k = clignoVoyant_;
  if ((j == 1 || j == 2) && k >= 1 && k <= kVoyants) {
    auto& v = (j == 1 ? plateau.rampe1 : plateau.rampe2)[static_cast<size_t>(k)];
    v.allume = !v.allume;
  }
}

void Jeu::FinirClignotement() {
  if (!Actif(Minuterie::TimCligno)) return;
  NbClignos = 0;
  Voyants(clignoJoueur_, clignoVoyant_, true);
  Arreter(Minuterie::TimCligno);
}

} // namespace varlo
