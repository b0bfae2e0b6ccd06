// Keyboard entry into the answer row: upper case, refused keys, Backspace, the re-armed check, and
// keys refused while a proposal is judged or the game is over.
#include <gtest/gtest.h>

#include "Banc.h"

namespace varlo::test {
namespace {

constexpr char BS = '\b';

// Protects what each key sequence leaves in the answer row, in PosRep and on the check timer.
TEST(Saisie, TableDeSequences) {
  struct Cas {
    const char* nom;
    int16_t corriger;
    std::string touches;
    const char* rangee;
    int16_t posRep;
  } cas[] = {
      {"minuscules en capitales", 1, "mai", "MAI   ", 4},
      {"accents refusés", 1,
       "é\xC3\xA0"
       "a",
       "A     ", 2},
      {"chiffres, espaces, ponctuation refusés", 1, "1 .,!-A", "A     ", 2},
      {"rangée pleine: la lettre de trop est refusée", 1, "abcdefg", "ABCDEF", 7},
      {"Backspace sur rangée vide", 1, std::string(1, BS), "      ", 1},
      {"Backspace efface la dernière lettre", 1, std::string("abc") + BS, "AB    ", 3},
      {"Backspace après la rangée pleine", 1, std::string("abcdef") + BS, "ABCDE ", 6},
      {"Backspace sans correction", 0, std::string("abc") + BS, "ABC   ", 4},
      {"Backspace puis lettre", 1, std::string("ab") + BS + BS + BS + "z", "Z     ", 2},
  };
  for (const Cas& c : cas) {
    Reglages r = ReglagesTest();
    r.Corriger = c.corriger;
    Banc b(r);
    b.Ouvrir();
    b.TaperSansJuger(c.touches);
    EXPECT_EQ(b.Reponse(), c.rangee) << c.nom;
    EXPECT_EQ(b.jeu->PosRep, c.posRep) << c.nom;
    EXPECT_TRUE(b.hote.Arme(Minuterie::TimCoup)) << c.nom;
    EXPECT_EQ(b.jeu->ToucheFrappee, VRAI) << c.nom;
  }
}

// Protects the upper-casing of the key code passed by reference.
TEST(Saisie, CodeRemplaceParSaMajuscule) {
  Banc b;
  b.Ouvrir();
  struct Cas {
    int16_t entree, sortie;
  } cas[] = {{'a', 'A'}, {'z', 'Z'}, {'Q', 'Q'}, {0xE9, 0xC9}, {'5', '5'}, {8, 8}};
  for (auto c : cas) {
    int16_t k = c.entree;
    b.jeu->KeyPress(k);
    EXPECT_EQ(k, c.sortie) << c.entree;
  }
}

// Protects the 350 ms delay: the check waits for the last key, and a row completed then corrected
// within the delay is not judged.
TEST(Saisie, LaVerificationAttendLaDerniereTouche) {
  Banc b;
  b.Ouvrir();
  b.TaperSansJuger("maiso");
  b.hote.Avancer(300);
  b.TaperSansJuger("n");
  b.hote.Avancer(300);
  EXPECT_EQ(b.Ligne(1), "M.....") << "judged before 350 ms after the last key";
  b.TaperSansJuger(std::string(1, BS));
  b.hote.Avancer(400);
  EXPECT_EQ(b.Reponse(), "MAISO ");
  EXPECT_EQ(b.jeu->PosRep, 6);
  EXPECT_TRUE(b.hote.messages.empty());
}

// Protects the refusal of keys once a game has ended (its time ran out and Non was answered), while
// the end-of-game dialog of a win is open, between that dialog and the best-scores question, and
// during a check (no key may reach the row while it is being judged).
TEST(Saisie, ToucheRefuseeHorsJeu) {
  {
    Banc b;
    b.prog.TpsRestant = 2;
    b.Ouvrir();
    b.hote.reponses.push_back(BOUTON_NON);
    b.hote.Avancer(2000);
    ASSERT_EQ(b.hote.messages.size(), 1u);
    ASSERT_EQ(b.jeu->PartieFinie, VRAI);
    ASSERT_EQ(b.jeu->ToucheFrappee, FAUX);
    b.TaperSansJuger("ab");
    EXPECT_EQ(b.Reponse(), "      ");
    EXPECT_FALSE(b.hote.Arme(Minuterie::TimCoup));
    EXPECT_EQ(b.jeu->ToucheFrappee, VRAI) << "a refused key still counts as pressed";
  }
  {
    Reglages r = ReglagesTest();
    r.MaxPoint = 1;
    Banc b(r);
    b.Ouvrir();
    b.jeu->HeureDebut -= 600.0f / 86400; // a score that fits the table
    b.Taper("maison");
    ASSERT_EQ(b.hote.finsDePartie.size(), 1u);
    b.TaperSansJuger("ab"); // the dialog is open
    EXPECT_EQ(b.Reponse(), "      ");
    EXPECT_FALSE(b.hote.Arme(Minuterie::TimCoup));
    b.jeu->FermetureFinDePartie(true);
    b.hote.Avancer(kMsTimRetourFen2 - 1);
    b.TaperSansJuger("ab"); // the best-scores question is still to come
    EXPECT_EQ(b.Reponse(), "      ");
    EXPECT_FALSE(b.hote.Arme(Minuterie::TimCoup));
    b.hote.Avancer(1);
    ASSERT_EQ(b.jeu->CompteMots, 1) << "the next game has started";
    b.TaperSansJuger("ab");
    EXPECT_EQ(b.Reponse(), "AB    ");
  }
  {
    Reglages r = ReglagesTest();
    r.Verifier = 0;
    Banc b(r);
    b.Ouvrir();
    std::string pendant;
    b.hote.pendantPause = [&] {
      int16_t k = 'q';
      b.jeu->KeyPress(k);
      pendant += b.Reponse();
    };
    b.Taper("MOUTON");
    ASSERT_GT(b.hote.pauses, 0);
    EXPECT_EQ(pendant.find('Q'), std::string::npos);
    EXPECT_EQ(b.Reponse(), "      ");
    EXPECT_FALSE(b.hote.Arme(Minuterie::TimCoup));
  }
}

// Protects the check of a full row left unjudged during a pause: it waits for the end of the pause
// and one more key, which is refused but re-arms the check.
TEST(Saisie, RangeePleinePendantLaPause) {
  Banc b;
  b.Ouvrir();
  b.jeu->CmdPause();
  b.Taper("mouton");
  EXPECT_EQ(b.Reponse(), "MOUTON");
  EXPECT_EQ(b.Ligne(1), "M.....");
  b.jeu->CmdFinPause();
  b.hote.Avancer(1000);
  EXPECT_EQ(b.Ligne(1), "M.....");
  b.Taper("x");
  EXPECT_EQ(b.Ligne(1), "MOUTON");
}

} // namespace
} // namespace varlo::test
