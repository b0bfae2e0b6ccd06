// Wrong and found words: a letter given after a wrong turn, the known letters drawn in the next row,
// the closing of a word that became fully known, the clearing of the board, the draw of a new word.
#include "core/Chargement.h"
#include "core/Jeu.h"
#include "core/Textes.h"
#include "words/Tirage.h"

namespace varlo {

void Jeu::SiFaute() {
  const int n = L();
  if (!G().reponse[static_cast<size_t>(n)].empty())
    Message("Le mot " + Proposition + T(" n'existe pas dans le dictionnaire.      "));
  int i = n;
  for (int k = 1; k <= n; ++k) {
    if (LettresConnues[static_cast<size_t>(k)] == ".") {
      i = k;
      break;
    }
  }
  LettresConnues[static_cast<size_t>(i)] = Lettre(i);
  DebLigne = static_cast<int16_t>(DebLigne - n);
  MotConnu.clear();
  for (int k = 1; k <= n; ++k) MotConnu += LettresConnues[static_cast<size_t>(k)];
  if (MotConnu == MotATrouver) ToutRevele = VRAI;
}

void Jeu::AffTrouve() {
  const int n = L();
  DebLigne = static_cast<int16_t>(DebLigne + n);
  for (int k = 1; k <= n; ++k) EcrireCase(DebLigne + k - 1, LettresConnues[static_cast<size_t>(k)]);
  if (MotConnu != MotATrouver) return;

  MotConnu.clear();
  Arreter(Minuterie::tmrTemps1);
  Arreter(Minuterie::tmrTemps2);
  StopAnim = VRAI;
  const std::string& sl = prog.SautLigne;
  if (ToutRevele == VRAI) {
    Message(MotATrouver + ":" + sl + DefMot + sl + sl +
            T("Vous avez répondu juste mais à la limite du temps imparti.") + sl +
            T("LE MOT NE SERA PAS COMPTABILISÉ.") + sl + sl + T("  Prêt pour un autre mot ?      "));
  } else {
    Message(T("Désolé, mais vous n'avez pas répondu à temps.      ") + sl + T("Le mot qu'il fallait trouver était:  ") +
            MotATrouver + sl + std::string(35, '_') + sl + sl + DefMot);
    Message(T("  Prêt pour un autre mot ?      "));
  }
  Armer(JoueurActif == 2 ? Minuterie::tmrTemps2 : Minuterie::tmrTemps1, kMsHorloge);
  Reinit();
  NouveauMot();
}

void Jeu::Reinit() {
  // Clearing the board ends the suspension of a finished game, but never a pause or a cover the
  // player still sees: the game stays suspended under them.
  const bool couvert = plateau.Pic1Visible || plateau.Pic2Visible || !plateau.fenetreActive;
  JeuSuspendu = couvert ? VRAI : FAUX;
  GrilleLettres& g = G();
  for (int c = 1; c <= g.NbCases(); ++c) g.cases[static_cast<size_t>(c)].clear();
  ViderMarques(g);
  for (int k = 1; k <= L(); ++k) g.reponse[static_cast<size_t>(k)].clear();
  StopAnim = FAUX;
  ToutRevele = FAUX;
}

void Jeu::NouveauMot() {
  DebLigne = 1;
  // Every word of the section has been drawn in this game: the section is loaded again, so words
  // come back rather than the game stopping on an empty list.
  if (ListeMots.NbMots < 1) {
    Occuper();
    ChargerMotsATrouver(ListeMots, chiffre, R.NbLet, R.Ardu, cheminVarlodef_, hote_.dialogues, prog, err_);
    Desoccuper();
  }
  if (Choisirmot(ListeMots, hasard_, MotATrouver, DefMot)) {
    if (CompteMots < INT16_MAX) ++CompteMots;
    plateau.LblNdeMots.texte = std::to_string(CompteMots);
    plateau.LblSolution.texte = MotATrouver;
  }
  // What is known of the previous word must not close this one.
  MotConnu.clear();
  EcrireCase(1, Lettre(1));
  LettresConnues[1] = Lettre(1);
  for (int i = 2; i <= L(); ++i) {
    EcrireCase(i, ".");
    LettresConnues[static_cast<size_t>(i)] = ".";
  }
  for (size_t i = static_cast<size_t>(L()) + 1; i < LettresConnues.size(); ++i) LettresConnues[i].clear();
  PosRep = 1;
}

} // namespace varlo
