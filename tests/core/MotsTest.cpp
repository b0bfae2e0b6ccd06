// Wrong and found words: the letter given after a wrong turn, the known letters redrawn, a word
// closed when all its letters are known, the row arithmetic after a refused proposal, the clearing.
#include <gtest/gtest.h>

#include <algorithm>

#include "Banc.h"

namespace varlo::test {
namespace {

// Protects the time-out of a first turn: the time-out sound, A given (position 2) and redrawn in
// the same row, which stays the current one.
TEST(Mots, PremierTempsEcouleDonneLeA) {
  Banc b;
  b.Ouvrir();
  b.hote.Avancer(15000);
  EXPECT_EQ(b.jeu->LettresConnues[2], "A");
  EXPECT_EQ(b.Ligne(1), "MA....");
  EXPECT_EQ(b.Ligne(2), "      ");
  EXPECT_EQ(b.jeu->DebLigne, 1);
  EXPECT_EQ(b.hote.NombreSons("WSon03.wav"), 1);
  EXPECT_TRUE(b.hote.messages.empty());
}

// Protects the MAISON example exactly: after S and O found, a wrong turn gives I (position 3).
TEST(Mots, ApresSetOTrouvesLeI) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r);
  b.Ouvrir();
  b.hote.Avancer(15000); // A given
  b.Taper("xxxsox");     // S and O well placed
  EXPECT_EQ(b.Ligne(2), "MA.SO.");
  b.hote.Avancer(15000); // time out again
  EXPECT_EQ(b.jeu->LettresConnues[3], "I");
  EXPECT_EQ(b.Ligne(2), "MAISO.");
  EXPECT_EQ(b.jeu->DebLigne, 7);
}

// Protects the time-out that gives the last missing letter: the word is closed without a point with
// its message, and a new word starts with the clock of the player who just got the turn.
TEST(Mots, TempsEcouleAvecUneLettreManquante) {
  for (int16_t jeuA2 : {int16_t{0}, int16_t{1}}) {
    Reglages r = ReglagesTest();
    r.Verifier = 0;
    r.JeuA2 = jeuA2;
    Banc b(r);
    b.Ouvrir();
    b.Taper("maisox"); // all known but N; two players: the turn passes to player 2
    const int joueur = jeuA2 == 1 ? 2 : 1;
    ASSERT_EQ(b.jeu->JoueurActif, joueur);
    b.hote.messages.clear();
    b.hote.Avancer(15000);
    const auto t = b.hote.Textes();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0],
              "MAISON:\r\nLieu d'habitation, demeure\r\n\r\nVous avez répondu juste mais à la limite du "
              "temps imparti.\r\nLE MOT NE SERA PAS COMPTABILISÉ.\r\n\r\n  Prêt pour un autre mot ?      ");
    EXPECT_EQ(b.jeu->Points[1] + b.jeu->Points[2], 0);
    EXPECT_EQ(b.jeu->CompteMots, 2);
    EXPECT_EQ(b.Ligne(1), "M.....");
    EXPECT_EQ(b.Ligne(2), "      ");
    // Two players: player 2's clock ran out, so player 1 has the turn and the running clock.
    EXPECT_EQ(b.jeu->JoueurActif, 1);
    EXPECT_TRUE(b.hote.Arme(Minuterie::tmrTemps1));
    EXPECT_FALSE(b.hote.Arme(Minuterie::tmrTemps2));
  }
}

// Protects a word whose letters all became known through the marks: misses do not close it (only
// a given letter makes MotConnu), the next time-out does, with the "limit of time" message.
TEST(Mots, MotConnuParLesMarques) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r);
  b.Ouvrir();
  b.Taper("maisox");
  b.Taper("maisxn");
  EXPECT_EQ(b.Ligne(3), "MAISON");
  b.Taper("mouton");
  EXPECT_EQ(b.Ligne(4), "MAISON");
  EXPECT_TRUE(b.hote.messages.empty());
  EXPECT_EQ(b.jeu->CompteMots, 1);
  b.hote.Avancer(15000);
  ASSERT_EQ(b.hote.messages.size(), 1u);
  EXPECT_NE(b.hote.DernierTexte().find("Vous avez répondu juste mais à la limite du temps imparti."),
            std::string::npos);
  EXPECT_EQ(b.jeu->CompteMots, 2);
  EXPECT_EQ(b.jeu->Points[1], 0);
}

// Protects the row arithmetic when a refused proposal gives the last letter: nothing is drawn, the
// current row stays current (DebLigne never goes above the grid), the next proposal is written into
// it, and a miss there closes the word with the solution.
TEST(Mots, LettreFinaleApresRefus) {
  for (int rangees : {0, 2}) {
    Reglages r = ReglagesTest();
    Banc b(r);
    b.Ouvrir();
    for (int i = 0; i < rangees; ++i) b.Taper("mouton");
    // Reveal all but one letter with refused proposals, then the last one.
    auto inconnues = [&] {
      int n = 0;
      for (int i = 1; i <= 6; ++i) n += b.jeu->LettresConnues[static_cast<size_t>(i)] == ".";
      return n;
    };
    while (inconnues() > 1) b.Taper("mxyzts");
    const int courante = rangees + 1;
    const int debut = (courante - 1) * 6 + 1;
    const std::string avant = b.Ligne(courante);
    EXPECT_EQ(std::count(avant.begin(), avant.end(), '.'), 1) << avant;
    EXPECT_EQ(b.jeu->DebLigne, debut);
    b.Taper("mxyzts");
    EXPECT_EQ(b.jeu->ToutRevele, FAUX);
    EXPECT_EQ(b.jeu->DebLigne, debut) << "the row stays the current one";
    EXPECT_EQ(b.Ligne(courante), avant) << "the last letter is not drawn";
    b.hote.messages.clear();
    // The proposal goes into the current row: seen there while it is being marked.
    std::string pendant;
    b.hote.pendantPause = [&] { pendant = b.Ligne(courante); };
    b.Taper("mouton");
    EXPECT_EQ(pendant, "MOUTON");
    const auto t = b.hote.Textes();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(
        t[0].rfind(
            "Désolé, mais vous n'avez pas répondu à temps.      \r\nLe mot qu'il fallait trouver était:  MAISON\r\n"
            "___________________________________\r\n\r\nLieu d'habitation, demeure",
            0),
        0u);
    EXPECT_EQ(t[1], "  Prêt pour un autre mot ?      ");
    EXPECT_EQ(b.jeu->CompteMots, 2);
    EXPECT_EQ(b.jeu->DebLigne, 1);
  }
}

// Protects the same case where the proposal after the completing refusal is the word: a point.
TEST(Mots, LettreFinaleApresRefusPuisMotPropose) {
  Banc b;
  b.Ouvrir();
  for (int i = 0; i < 5; ++i) b.Taper("mxyzts");
  b.hote.messages.clear();
  b.Taper("maison");
  EXPECT_EQ(b.jeu->Points[1], 1);
  EXPECT_EQ(b.Ligne(1), "M.....");
  EXPECT_NE(b.hote.DernierTexte().find("Bravo Aurel!"), std::string::npos);
}

// Protects Reinit: no letter left, every cell in the scheme's grid colour, the answer row empty.
TEST(Mots, ReinitVideLaGrille) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  r.Couleur = 3;
  Banc b(r);
  b.Ouvrir();
  b.Taper("marron");
  b.TaperSansJuger("ab");
  b.jeu->Reinit();
  for (int c = 1; c <= 36; ++c) {
    EXPECT_EQ(b.Grille().Case(c), "") << c;
    EXPECT_EQ(b.Grille().Fond(c), 128u) << c;
  }
  EXPECT_EQ(b.Reponse(), "      ");
  EXPECT_EQ(b.jeu->JeuSuspendu, FAUX);
}

// Protects the first row of a new word for each length: the first letter then dots, PosRep 1.
TEST(Mots, NouveauMotParLongueur) {
  struct Cas {
    int16_t nbLet;
    const char* mot;
    const char* rangee;
  } cas[] = {{6, "MAISON", "M....."}, {7, "BATEAUX", "B......"}, {8, "CARTABLE", "C......."}};
  for (const Cas& c : cas) {
    Reglages r = ReglagesTest();
    r.NbLet = c.nbLet;
    Banc b(r, c.mot, "déf");
    b.Ouvrir();
    EXPECT_EQ(b.Ligne(1), c.rangee);
    EXPECT_EQ(b.jeu->LettresConnues[1], std::string(1, c.mot[0]));
    for (int i = 2; i <= c.nbLet; ++i) EXPECT_EQ(b.jeu->LettresConnues[static_cast<size_t>(i)], ".");
    EXPECT_EQ(b.jeu->PosRep, 1);
    EXPECT_EQ(b.jeu->plateau.LblSolution.texte, c.mot);
    EXPECT_TRUE(b.Grille().visible);
    for (int n = 6; n <= 8; ++n) EXPECT_EQ(b.jeu->plateau.Grille(n)->visible, n == c.nbLet);
  }
}

// Protects a game that draws more words than its section holds: the section is loaded again.
TEST(Mots, ListeEpuiseeRechargee) {
  Banc b;
  b.Ouvrir();
  b.jeu->ListeMots.NbMots = 0;
  b.jeu->Reinit();
  b.jeu->NouveauMot();
  EXPECT_EQ(b.jeu->MotATrouver, "MAISON");
  EXPECT_EQ(b.jeu->ListeMots.NbMots, 839);
  EXPECT_EQ(b.err.nombre, 0);
}

} // namespace
} // namespace varlo::test
