// The check of a full answer row: refusal of a non-word, found and missed words, the last row, the
// turn after a proposal and the end of a won game.
#include <gtest/gtest.h>

#include "Banc.h"

namespace varlo::test {
namespace {

// Protects the refusal of a proposal absent from the lexicon: its message, the letter given, the
// row redrawn in place, and the next proposal going into the same row.
TEST(Verification, MotAbsentDuLexique) {
  Banc b;
  b.Ouvrir();
  b.Taper("mxyzts");
  ASSERT_EQ(b.hote.messages.size(), 1u);
  EXPECT_EQ(b.hote.DernierTexte(), "Le mot MXYZTS n'existe pas dans le dictionnaire.      ");
  EXPECT_EQ(b.hote.messages[0].titre, "Micro Varlo");
  EXPECT_EQ(b.hote.messages[0].boutons, Boutons::OK);
  EXPECT_EQ(b.Ligne(1), "MA....");
  EXPECT_EQ(b.Ligne(2), "      ");
  EXPECT_EQ(b.jeu->DebLigne, 1);
  EXPECT_EQ(b.Reponse(), "      ");
  EXPECT_EQ(b.jeu->PosRep, 1);
  EXPECT_EQ(b.jeu->PretSaisie, VRAI);
  b.Taper("mouton");
  EXPECT_EQ(b.Ligne(1), "MOUTON");
  EXPECT_EQ(b.Ligne(2), "MA..ON");
}

// Protects Verifier 0: any string of letters is marked and uses a row.
TEST(Verification, SansControleToutEstMarque) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r);
  b.Ouvrir();
  b.Taper("mxyzts");
  EXPECT_TRUE(b.hote.messages.empty());
  EXPECT_EQ(b.Ligne(1), "MXYZTS");
  EXPECT_EQ(b.Ligne(2), "M.....");
}

// Protects a proposal equal to the hidden word but absent from the lexicon: first refused with a
// letter given, then counted as found.
TEST(Verification, MotCacheAbsentDuLexiqueRefusePuisCompte) {
  Banc b(ReglagesTest(), "QUARTZ", "Minéral");
  b.Ouvrir();
  b.Taper("quartz");
  const auto t = b.hote.Textes();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], "Le mot QUARTZ n'existe pas dans le dictionnaire.      ");
  EXPECT_EQ(t[1], "QUARTZ:\r\nMinéral\r\n\r\nBravo Aurel!\r\n\r\nAttention, nouveau mot.");
  EXPECT_EQ(b.jeu->Points[1], 1);
  EXPECT_EQ(b.jeu->plateau.lblPoint1.texte, "1");
  EXPECT_TRUE(b.jeu->plateau.rampe1[1].allume);
  EXPECT_EQ(b.jeu->CompteMots, 2);
  EXPECT_EQ(b.Ligne(1), "Q.....");
}

// Protects the found word: Bravo message, point, light and its blink, a new word in the first row.
TEST(Verification, MotTrouveEtClignotement) {
  Banc b;
  b.Ouvrir();
  b.Taper("maison");
  EXPECT_EQ(b.hote.DernierTexte(),
            "MAISON:\r\nLieu d'habitation, demeure\r\n\r\nBravo Aurel!\r\n\r\nAttention, nouveau mot.");
  EXPECT_EQ(b.jeu->Points[1], 1);
  EXPECT_EQ(b.jeu->plateau.LblNdeMots.texte, "2");
  EXPECT_EQ(b.Ligne(1), "M.....");
  for (int c = 1; c <= 36; ++c) ASSERT_EQ(b.Grille().Fond(c), b.jeu->CoulGrille) << c;
  ASSERT_TRUE(b.hote.Arme(Minuterie::TimCligno));
  std::string etats;
  for (int i = 0; i < 6; ++i) {
    b.hote.Avancer(kMsTimCligno);
    etats += b.jeu->plateau.rampe1[1].allume ? '1' : '0';
  }
  EXPECT_EQ(etats, "010101");
  EXPECT_FALSE(b.hote.Arme(Minuterie::TimCligno));
}

// Protects the last row: found there counts as found; missed there shows the solution, then the
// "ready" message, then a new word, and in a two-player game the other player starts it.
TEST(Verification, DerniereRangee) {
  for (bool trouve : {false, true}) {
    Banc b(DeuxJoueurs());
    b.Ouvrir();
    ASSERT_EQ(b.jeu->JoueurActif, 1);
    for (int rangee = 1; rangee <= 5; ++rangee) b.Taper("mouton"); // turns alternate
    ASSERT_EQ(b.jeu->DebLigne, 31);
    ASSERT_EQ(b.jeu->JoueurActif, 2);
    b.hote.messages.clear();
    b.Taper(trouve ? "maison" : "marron");
    const auto t = b.hote.Textes();
    if (trouve) {
      ASSERT_EQ(t.size(), 1u);
      EXPECT_NE(t[0].find("Bravo Ninette!"), std::string::npos);
      EXPECT_EQ(b.jeu->Points[2], 1);
      EXPECT_EQ(b.jeu->JoueurActif, 2) << "the finder keeps the turn";
      EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, "0");
    } else {
      ASSERT_EQ(t.size(), 2u);
      EXPECT_EQ(t[0], "Le mot qu'il fallait trouver était:  MAISON\r\n\r\nLieu d'habitation, demeure");
      EXPECT_EQ(t[1], "  Prêt pour un autre mot ?      ");
      EXPECT_EQ(b.jeu->Points[1] + b.jeu->Points[2], 0);
      EXPECT_EQ(b.jeu->JoueurActif, 1) << "the other player starts the new word";
      EXPECT_EQ(b.jeu->plateau.lblTemps2.texte, "0");
    }
    EXPECT_EQ(b.jeu->DebLigne, 1);
    EXPECT_EQ(b.Ligne(1), "M.....");
    EXPECT_EQ(b.jeu->CompteMots, 2);
    EXPECT_TRUE(b.hote.Arme(b.jeu->JoueurActif == 1 ? Minuterie::tmrTemps1 : Minuterie::tmrTemps2));
    EXPECT_FALSE(b.hote.Arme(b.jeu->JoueurActif == 1 ? Minuterie::tmrTemps2 : Minuterie::tmrTemps1));
  }
}

// Protects the turn table of two players: a miss passes the turn and zeroes the other's clock label.
TEST(Verification, LeTourPasseApresUnEchec) {
  Banc b(DeuxJoueurs());
  b.Ouvrir();
  b.hote.Avancer(3000);
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, "12");
  b.Taper("mouton");
  EXPECT_EQ(b.jeu->JoueurActif, 2);
  EXPECT_EQ(b.jeu->plateau.lblTemps2.texte, "15");
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, "0");
  EXPECT_TRUE(b.jeu->plateau.imgOk2);
  EXPECT_TRUE(b.jeu->plateau.imgNok1);
  EXPECT_FALSE(b.jeu->plateau.imgOk1);
  EXPECT_EQ(b.jeu->plateau.lblNom1.encre, b.jeu->CoulInactif);
  EXPECT_EQ(b.jeu->plateau.lblNom2.encre, b.jeu->CoulNom);
  b.Taper("mxyzts"); // refused: the turn passes too
  EXPECT_EQ(b.jeu->JoueurActif, 1);
}

// Protects the end of a won game, for either player: no Bravo, the end message, the clocks stopped,
// the dialog opened with the winner's name and its sound, the window disabled.
TEST(Verification, MaxPointFinitLaPartie) {
  for (int gagnant : {1, 2}) {
    Reglages r = DeuxJoueurs();
    r.MaxPoint = 1;
    r.QuiDem = static_cast<uint8_t>(gagnant);
    Banc b(r);
    b.Ouvrir();
    ASSERT_EQ(b.jeu->JoueurActif, gagnant);
    b.Taper("maison");
    const auto t = b.hote.Textes();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "MAISON:\r\nLieu d'habitation, demeure\r\n\r\nFin de cette partie.        ");
    ASSERT_EQ(b.hote.finsDePartie.size(), 1u);
    EXPECT_EQ(b.hote.finsDePartie[0], gagnant == 1 ? "Aurel" : "Ninette");
    EXPECT_EQ(b.hote.NombreSons("WSon04.wav"), 1);
    EXPECT_EQ(b.jeu->Rejouer, VRAI);
    EXPECT_EQ(b.jeu->PartieGagnee, 1);
    EXPECT_EQ(b.jeu->JeuSuspendu, VRAI);
    EXPECT_FALSE(b.jeu->plateau.fenetreActive);
    for (Minuterie m : {Minuterie::tmrTemps, Minuterie::tmrTemps1, Minuterie::tmrTemps2, Minuterie::TimCligno})
      EXPECT_FALSE(b.hote.Arme(m));
    EXPECT_EQ(b.jeu->CompteMots, 1) << "no new word drawn";
    const std::string avant = b.Reponse();
    const int16_t tempsRestant = b.prog.TpsRestant;
    b.TaperSansJuger("abc");
    b.hote.Avancer(5000);
    EXPECT_EQ(b.Reponse(), avant);
    EXPECT_EQ(b.prog.TpsRestant, tempsRestant);
  }
}

} // namespace
} // namespace varlo::test
