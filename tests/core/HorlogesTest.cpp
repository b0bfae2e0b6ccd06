// The game clock and the word clocks: countdowns, the lost turn, playing times and scores, the end of
// the game time, and a game across midnight.
#include <gtest/gtest.h>

#include "Banc.h"

namespace varlo::test {
namespace {

// Protects the "mm:ss" display of the game time and of playing times.
TEST(Horloges, Formats) {
  struct Cas {
    int secondes;
    const char* texte;
  } cas[] = {{900, "15:00"}, {605, "10:05"}, {604, "10:04"}, {65, "01:05"},   {60, "01:00"},
             {59, "00:59"},  {9, "00:09"},   {0, "00:00"},   {1800, "30:00"}, {-3, "00:00"}};
  for (auto c : cas) EXPECT_EQ(FormatMinSec(c.secondes), c.texte) << c.secondes;
  struct Duree {
    float jours;
    const char* texte;
  } durees[] = {{0.001f, "01:26"},       {600.0f / 86400, "10:00"}, {3661.0f / 86400, "01:01"},
                {0.4f / 86400, "00:00"}, {0.6f / 86400, "00:01"},   {0, "00:00"},
                {-0.01f, "00:00"}};
  for (auto d : durees) EXPECT_EQ(FormatDuree(d.jours), d.texte) << d.jours;
}

// Protects the score formula: (points + 1) / e rounded half to even; above 100000 the label stays.
TEST(Horloges, Score) {
  struct Cas {
    int16_t points;
    float e;
    int32_t q;
  } cas[] = {{2, 600.0f / 86400, 432},
             {0, 0.00001f, 100000},
             {1, 0.00001f, -1},
             {0, 0.4f, 2},
             {0, 0.8f, 1}, // 1.25 → 1
             {0, 0.4f / 1.0f, 2},
             {4, 2.0f, 2}, // 2.5 → 2 (half to even)
             {2, 2.0f, 2}, // 1.5 → 2
             {0, 0, -1},
             {0, -0.1f, -1}};
  for (auto c : cas) EXPECT_EQ(CalculScore(c.points, c.e), c.q) << c.points << " " << c.e;
}

// Protects the word clock countdown with Tps 15 and the lost turn at zero, for one and two players.
TEST(Horloges, CompteAReboursDuMot) {
  for (int16_t jeuA2 : {int16_t{0}, int16_t{1}}) {
    Reglages r = ReglagesTest();
    r.JeuA2 = jeuA2;
    Banc b(r);
    b.Ouvrir();
    std::string vus;
    for (int i = 0; i < 14; ++i) {
      b.hote.Avancer(1000);
      vus += b.jeu->plateau.lblTemps1.texte + ",";
    }
    EXPECT_EQ(vus, "14,13,12,11,10,9,8,7,6,5,4,3,2,1,");
    b.hote.Avancer(1000);
    EXPECT_EQ(b.jeu->LettresConnues[2], "A");
    if (jeuA2 == 0) {
      EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, "15");
      EXPECT_TRUE(b.hote.Arme(Minuterie::tmrTemps1));
    } else {
      EXPECT_EQ(b.jeu->JoueurActif, 2);
      EXPECT_EQ(b.jeu->plateau.lblTemps2.texte, "15");
      EXPECT_TRUE(b.hote.Arme(Minuterie::tmrTemps2));
      EXPECT_FALSE(b.hote.Arme(Minuterie::tmrTemps1));
      b.hote.Avancer(1000);
      EXPECT_EQ(b.jeu->plateau.lblTemps2.texte, "14");
    }
  }
}

// Protects the game clock display and the one-player time and score: 2 points after 10 minutes
// played shows 432.
TEST(Horloges, HorlogeDePartieEtScoreUnJoueur) {
  Reglages r = ReglagesTest();
  r.Tps = 120;
  Banc b(r);
  b.prog.TpsRestant = 606;
  b.Ouvrir();
  b.hote.Avancer(1000);
  EXPECT_EQ(b.jeu->plateau.lblTempsRestJ1.texte, "10:05");
  b.hote.Avancer(1000);
  EXPECT_EQ(b.jeu->plateau.lblTempsRestJ1.texte, "10:04");
  EXPECT_EQ(b.jeu->plateau.LblTJ1seul.texte, "00:02");
  b.jeu->Points[1] = 2; // as if two words were found
  b.hote.Avancer(598000);
  EXPECT_EQ(b.jeu->plateau.LblTJ1seul.texte, "10:00");
  EXPECT_EQ(b.jeu->plateau.LblScoJ1.texte, "432");
  EXPECT_EQ(b.jeu->Scores[1], 432);
}

// Protects the two-player playing time and score: 100 ticks make 0.001 day shown 01:26; the first
// tick with 0 points shows 100000; a larger value leaves the label unchanged.
TEST(Horloges, TempsDeJeuDeuxJoueurs) {
  Reglages r = DeuxJoueurs();
  r.Tps = 120;
  Banc b(r);
  b.Ouvrir();
  b.hote.Avancer(1000);
  EXPECT_EQ(b.jeu->plateau.LblScoJ1.texte, "100000");
  for (int i = 1; i < 100; ++i) b.hote.Avancer(1000);
  EXPECT_NEAR(b.jeu->TpsJeuJ1, 0.001f, 1e-6f);
  EXPECT_EQ(b.jeu->plateau.LblTJ1.texte, "01:26");
  EXPECT_EQ(b.jeu->plateau.LblTJ2.texte, "00:00");

  Banc c(r);
  c.Ouvrir();
  c.jeu->Points[1] = 1;
  c.hote.Avancer(1000);
  EXPECT_EQ(c.jeu->plateau.LblScoJ1.texte, "0") << "200000 is not shown";
}

// Protects the end of the game time: the message, then Non ends the game (nothing moves any more)
// and Oui starts a new game with the full time.
TEST(Horloges, FinDuTempsDePartie) {
  for (bool oui : {false, true}) {
    Reglages r = DeuxJoueurs();
    r.Tps = 120;
    r.Verifier = 0;
    Banc b(r);
    b.prog.TpsRestant = 3;
    b.Ouvrir();
    b.Taper("mouton"); // a row used, player 2 on turn
    b.hote.reponses.push_back(oui ? BOUTON_OUI : BOUTON_NON);
    b.hote.Avancer(3000);
    ASSERT_EQ(b.hote.messages.size(), 1u);
    EXPECT_EQ(b.hote.messages[0].boutons, Boutons::OuiNon);
    EXPECT_EQ(b.hote.DernierTexte(),
              "Vous avez malheureusement dépassé le temps qui était alloué pour cette partie.      \r\n\r\n"
              "Le mot qu'il fallait trouver était:  MAISON\r\n\r\nLieu d'habitation, demeure\r\n"
              "___________________________________\r\n\r\nVotre score est de 0 mot(s) trouvé(s).\r\n\r\n"
              "Voulez-vous jouer un autre partie ?");
    if (!oui) {
      EXPECT_EQ(b.jeu->PartieFinie, VRAI);
      EXPECT_FALSE(b.hote.Arme(Minuterie::tmrTemps1));
      EXPECT_FALSE(b.hote.Arme(Minuterie::tmrTemps2));
      const std::string t1 = b.jeu->plateau.lblTemps1.texte, t2 = b.jeu->plateau.lblTemps2.texte;
      b.hote.Avancer(10000);
      EXPECT_EQ(b.jeu->plateau.lblTempsRestJ1.texte, "00:00");
      EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, t1);
      EXPECT_EQ(b.jeu->plateau.lblTemps2.texte, t2);
      EXPECT_EQ(b.hote.messages.size(), 1u);
    } else {
      EXPECT_EQ(b.jeu->PartieFinie, FAUX);
      EXPECT_EQ(b.prog.TpsRestant, 2) << "the full 3 s, less the one tick of the new game so far";
      EXPECT_EQ(b.jeu->CompteMots, 1);
      EXPECT_EQ(b.jeu->plateau.LblNdeMots.texte, "1");
      EXPECT_EQ(b.Ligne(1), "M.....");
      EXPECT_EQ(b.Ligne(2), "      ");
      EXPECT_EQ(b.jeu->plateau.LblTJ1.texte, "00:00");
      EXPECT_EQ(b.jeu->plateau.LblScoJ1.texte, "0");
      EXPECT_EQ(b.jeu->JoueurActif, 2) << "the second game is started by player 2";
    }
  }
}

// Protects a one-player game across midnight: the time played keeps growing from 23:59:30 on.
TEST(Horloges, PartieAMinuit) {
  Reglages r = ReglagesTest();
  r.Tps = 120;
  Banc b(r);
  b.hote.Regler(23, 59, 29);
  b.Ouvrir();
  for (int i = 0; i < 60; ++i) b.hote.Avancer(1000);
  EXPECT_EQ(b.jeu->plateau.LblTJ1seul.texte, "01:00");
  EXPECT_EQ(b.jeu->plateau.LblScoJ1.texte, "1440");
}

// Protects the one-player time during a pause: neither the time played nor the score moves, and the
// game resumes scoring the time played before the pause.
TEST(Horloges, PauseUnJoueurNeCompteRien) {
  Reglages r = ReglagesTest();
  r.Tps = 120;
  Banc b(r);
  b.Ouvrir();
  b.hote.Avancer(30000);
  const std::string temps = b.jeu->plateau.LblTJ1seul.texte;
  const std::string score = b.jeu->plateau.LblScoJ1.texte;
  const std::string mot = b.jeu->plateau.lblTemps1.texte;
  ASSERT_EQ(temps, "00:30");
  ASSERT_EQ(score, "2880"); // 1 / (30 s as a fraction of a day)
  b.jeu->CmdPause();
  b.hote.Avancer(90000);
  EXPECT_EQ(b.jeu->plateau.LblTJ1seul.texte, temps);
  EXPECT_EQ(b.jeu->plateau.LblScoJ1.texte, score);
  b.jeu->CmdFinPause();
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, mot);
  b.hote.Avancer(1000);
  EXPECT_EQ(b.jeu->plateau.LblTJ1seul.texte, "00:31");
  EXPECT_EQ(b.prog.TpsRestant, 600 - 31);
  // The first tick after the pause scores 31 s of play: 1 / (31 / 86400) = 2787, give or take what
  // 90 one-second steps of a single-precision time of day lose (2780 here); 121 s would score 714.
  EXPECT_NEAR(std::stoi(b.jeu->plateau.LblScoJ1.texte), 2787, 10);
}

// Protects the two-player word clock across a pause: it resumes from the second where it stood.
TEST(Horloges, PauseDeuxJoueurs) {
  Banc b(DeuxJoueurs());
  b.Ouvrir();
  b.hote.Avancer(4000);
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, "11");
  b.jeu->CmdPause();
  b.hote.Avancer(60000);
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, "11");
  b.jeu->CmdFinPause();
  b.hote.Avancer(1000);
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, "10");
}

} // namespace
} // namespace varlo::test
