// Ticks and clicks that arrive while the engine waits in a message box or between two letters of the
// marking: no rule may run on a half-done state.
#include <gtest/gtest.h>

#include "Banc.h"

namespace varlo::test {
namespace {

// Protects the word clock held during a check: a long-open solution message and the marking
// cost no time-out and no letter, while the game clock keeps counting.
TEST(Reentrance, HorlogeDuMotRetenuePendantLaVerification) {
  for (int16_t jeuA2 : {int16_t{0}, int16_t{1}}) {
    Reglages r = ReglagesTest();
    r.JeuA2 = jeuA2;
    r.Verifier = 0;
    Banc b(r);
    b.Ouvrir();
    for (int i = 0; i < 5; ++i) b.Taper("mouton");
    const int16_t restant = b.prog.TpsRestant;
    b.hote.msDansMessage = 30000; // the player reads each message for 30 s
    b.Taper("marron");            // last row missed: two messages
    EXPECT_EQ(b.hote.NombreSons("WSon03.wav"), 0) << "no time-out during the check";
    EXPECT_EQ(b.hote.messages.size(), 2u);
    EXPECT_LE(b.prog.TpsRestant, restant - 60);
    EXPECT_EQ(b.Ligne(1), "M.....") << "the new word shows no given letter";
    EXPECT_EQ(b.jeu->LettresConnues[2], ".");
    const Plateau& p = b.jeu->plateau;
    EXPECT_EQ((b.jeu->JoueurActif == 1 ? p.lblTemps1 : p.lblTemps2).texte, "15");
  }
}

// Protects the end of the game time reached while a check's message is open: it waits for the check
// to finish, then asks its question once.
TEST(Reentrance, FinDuTempsApresLaVerification) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r);
  b.prog.TpsRestant = 4;
  b.Ouvrir();
  b.hote.msDansMessage = 10000;
  b.Taper("maison"); // Bravo message open for 10 s
  EXPECT_EQ(b.prog.TpsRestant, 1) << "the game time waits at its last second";
  b.hote.msDansMessage = 0;
  b.hote.Avancer(1000);
  ASSERT_GE(b.hote.messages.size(), 2u);
  const auto t = b.hote.Textes();
  EXPECT_NE(t[0].find("Bravo Aurel!"), std::string::npos);
  EXPECT_EQ(t[1].rfind("Vous avez malheureusement dépassé", 0), 0u);
  EXPECT_EQ(b.jeu->PartieFinie, VRAI);
  EXPECT_EQ(b.jeu->Points[1], 1);
  EXPECT_EQ(b.jeu->CompteMots, 2) << "the check finished before the question";
}

// Protects a full row whose check falls due while a time-out's message is open: the time-out has
// emptied the row, so the check, which waits for the message and then runs on the new word's state,
// judges nothing, not even a row that would find the new word.
TEST(Reentrance, VerificationPendantLeMessageDuTempsEcoule) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r);
  b.Ouvrir();
  for (int i = 0; i < 4; ++i) b.hote.Avancer(15000); // A, I, S, O given
  ASSERT_EQ(b.Ligne(1), "MAISO.");
  b.hote.Avancer(14800);
  b.TaperSansJuger("maison"); // 200 ms before the time-out: its check falls due 150 ms after it
  ASSERT_EQ(b.Reponse(), "MAISON");
  b.hote.msDansMessage = 2000;
  bool verificationRemise = false;
  b.hote.pendantMessage = [&] {
    if (b.hote.messages.size() != 1) return;
    // 2 s after the time-out the check's first due time has passed: armed again means put off.
    verificationRemise = b.hote.Arme(Minuterie::TimCoup);
    int16_t k = 'N';
    b.jeu->KeyPress(k);
  };
  b.hote.Avancer(200); // the last letter is given: the word closes with its message
  ASSERT_EQ(b.hote.messages.size(), 1u);
  EXPECT_NE(b.hote.Textes()[0].find("à la limite du temps imparti"), std::string::npos);
  EXPECT_TRUE(verificationRemise);
  EXPECT_EQ(b.jeu->CompteMots, 2);
  b.hote.Avancer(1000);
  EXPECT_EQ(b.hote.messages.size(), 1u);
  EXPECT_EQ(b.jeu->Points[1], 0);
  EXPECT_EQ(b.hote.NombreSons("WSon02.wav"), 0);
  EXPECT_EQ(b.Ligne(1), "M.....");
  EXPECT_EQ(b.Reponse(), "      ");
  EXPECT_EQ(b.jeu->PosRep, 1);
}

// Protects a pause begun during the marking animation: the check finishes, draws the new word and
// the game stays paused under its panel (clearing the board does not lift a pause).
TEST(Reentrance, PauseDemandeePendantLAnimation) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r);
  b.Ouvrir();
  b.hote.pendantPause = [&] {
    b.jeu->CmdPause();
    b.jeu->CmdCouleur(); // disabled under the pause: ignored
  };
  b.Taper("maison");
  b.hote.pendantPause = nullptr;
  EXPECT_EQ(b.jeu->Points[1], 1);
  EXPECT_EQ(b.jeu->CompteMots, 2);
  EXPECT_TRUE(b.jeu->plateau.Pic1Visible);
  EXPECT_EQ(b.jeu->JeuSuspendu, VRAI);
  EXPECT_EQ(b.prog.reglages.Couleur, 1);
  const std::string t = b.jeu->plateau.lblTemps1.texte;
  b.hote.Avancer(5000);
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, t);
  b.jeu->CmdFinPause();
  b.hote.Avancer(1000);
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, std::to_string(std::stoi(t) - 1));
}

// Protects a win during a pause begun in the animation: the hourglass cannot release the game before
// the end-of-game dialog has been dealt with; the next game then starts paused.
TEST(Reentrance, VictoirePendantUnePause) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  r.MaxPoint = 1;
  Banc b(r);
  b.Ouvrir();
  b.jeu->HeureDebut -= 600.0f / 86400;
  b.hote.pendantPause = [&] { b.jeu->CmdPause(); };
  b.Taper("maison");
  b.hote.pendantPause = nullptr;
  ASSERT_EQ(b.hote.finsDePartie.size(), 1u);
  b.jeu->FermetureFinDePartie(true);
  b.jeu->CmdFinPause();
  EXPECT_EQ(b.jeu->JeuSuspendu, VRAI) << "still waiting for the best-scores offer";
  b.TaperSansJuger("maison");
  b.hote.Avancer(kMsTimRetourFen2);
  EXPECT_EQ(b.jeu->Points[1], 0) << "no proposal judged between the dialog and the next game";
  EXPECT_EQ(b.jeu->CompteMots, 1);
  EXPECT_EQ(b.jeu->JeuSuspendu, FAUX);
}

// Protects the best-scores offer from running twice: its timer stops before its question opens.
TEST(Reentrance, QuestionDesScoresUneSeuleFois) {
  Reglages r = ReglagesTest();
  r.MaxPoint = 1;
  Banc b(r);
  b.Ouvrir();
  b.jeu->HeureDebut -= 600.0f / 86400;
  b.Taper("maison");
  ASSERT_EQ(b.jeu->EntreScores, VRAI);
  b.hote.msDansMessage = 5000;
  b.jeu->FermetureFinDePartie(true);
  b.hote.Avancer(kMsTimRetourFen2);
  EXPECT_EQ(b.hote.messages.size(), 2u); // the end message and one question
  EXPECT_EQ(b.jeu->CompteMots, 1);
}

// Protects the about window opened and closed during the animation: the check completes, and the
// board is released afterwards.
TEST(Reentrance, AProposPendantLAnimation) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r);
  b.Ouvrir();
  int n = 0;
  b.hote.pendantPause = [&] {
    if (++n == 1) b.jeu->OuvertureAPropos();
    if (n == 2) b.jeu->FermetureAPropos();
  };
  b.Taper("mouton");
  b.hote.pendantPause = nullptr;
  b.hote.Avancer(kMsTimRetourAbout);
  EXPECT_EQ(b.Ligne(1), "MOUTON");
  EXPECT_EQ(b.Ligne(2), "M...ON");
  EXPECT_EQ(b.jeu->JeuSuspendu, FAUX);
  EXPECT_FALSE(b.jeu->plateau.Pic2Visible);
  EXPECT_EQ(b.jeu->PretSaisie, VRAI);
}

// Protects the marking under a message box opened between two letters ("Nouveau" answered "Non"
// after a while): no letter is marked while the box is open, the letter that fell due meanwhile is
// marked as soon as it closes, and the marking ends as before, 250 ms per letter after it.
TEST(Reentrance, LettreDueSousUneBoite) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r);
  b.Ouvrir();
  b.hote.marquageEntier = false;
  b.Taper("maison");
  ASSERT_EQ(b.hote.sons.size(), 1u);
  int dansLaBoite = -1;
  b.hote.msDansMessage = 1000;
  b.hote.pendantMessage = [&] { dansLaBoite = static_cast<int>(b.hote.sons.size()); };
  EXPECT_FALSE(b.jeu->CmdNouveau()); // the box: "Non"
  b.hote.msDansMessage = 0;
  b.hote.pendantMessage = nullptr;
  EXPECT_EQ(dansLaBoite, 1) << "no letter while the box is open";
  const int64_t fermeture = b.hote.Ms();
  ASSERT_TRUE(b.hote.Arme(Minuterie::TimMarque));
  b.hote.Avancer(0);
  EXPECT_EQ(b.hote.sons.size(), 2u) << "the letter due under the box comes as it closes";
  b.hote.marquageEntier = true;
  b.hote.Avancer(0);
  EXPECT_EQ(b.hote.Ms(), fermeture + 5 * kMsTimMarque); // letters 3 to 6, and the wait after the last
  EXPECT_EQ(b.hote.sons.size(), 6u);
  EXPECT_EQ(b.jeu->Points[1], 1);
  EXPECT_FALSE(b.jeu->Occupe());
}

} // namespace
} // namespace varlo::test
