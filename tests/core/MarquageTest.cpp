// The marking of a proposal: well placed first, then misplaced from left to right, each letter of the
// hidden word used once; and its display with colours, sounds and pauses.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "Banc.h"

namespace varlo::test {
namespace {

std::string EnTexte(const std::array<int16_t, kNbLetMax + 1>& m, int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += static_cast<char>('0' + m[static_cast<size_t>(i)]);
  return s;
}

// Protects the repeated-letter rules with the reference examples and a few more cases.
TEST(Marquage, TableDesExemples) {
  struct Cas {
    const char* mot;
    const char* proposition;
    const char* marques;
  } cas[] = {
      {"BALLON", "BOLLAL", "121120"},       {"BALLON", "LLLLLL", "001100"}, {"PARTIR", "PRRRRR", "101001"},
      {"CARTABLE", "CARACARA", "11120000"}, {"MAISON", "MAISON", "111111"}, {"MAISON", "XYZXYZ", "000000"},
      {"MAISON", "NOSIAM", "222222"},       {"AABBCC", "BBCCAA", "222222"}, {"ABCDEFG", "GABCDEF", "2222222"},
      {"AAAAAB", "BAAAAA", "211112"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(EnTexte(Marquer(c.mot, c.proposition), static_cast<int>(std::string(c.proposition).size())), c.marques)
        << c.mot << " / " << c.proposition;
  }
}

// Protects the counting rule over many random pairs with repeated letters: per letter, well placed
// plus misplaced equals the smaller of its counts in the word and the proposal, and a position is
// well placed exactly where the letters are equal.
TEST(Marquage, ProprieteSurPairesAleatoires) {
  std::mt19937 gen(2026);
  for (int essai = 0; essai < 20000; ++essai) {
    const int n = 6 + static_cast<int>(gen() % 3);
    const int alphabet = 2 + static_cast<int>(gen() % 4); // few letters: many repeats
    std::string mot, prop;
    for (int i = 0; i < n; ++i) {
      mot += static_cast<char>('A' + gen() % alphabet);
      prop += static_cast<char>('A' + gen() % alphabet);
    }
    const auto m = Marquer(mot, prop);
    std::map<char, int> dansMot, dansProp, marquees;
    for (int i = 0; i < n; ++i) {
      ++dansMot[mot[i]];
      ++dansProp[prop[i]];
      const int16_t v = m[static_cast<size_t>(i + 1)];
      ASSERT_EQ(v == 1, mot[i] == prop[i]) << mot << " / " << prop << " position " << i + 1;
      if (v != 0) ++marquees[prop[i]];
    }
    for (auto [lettre, nb] : dansProp)
      ASSERT_EQ(marquees[lettre], std::min(nb, dansMot[lettre])) << mot << " / " << prop << " lettre " << lettre;
  }
}

// Protects the animation: each marked cell takes its colour with its sound, then a pause of 250 ms
// before the next letter; an absent letter keeps the grid colour and costs neither sound nor pause;
// well-placed letters become known.
TEST(Marquage, AnimationCouleursSonsEtPauses) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r, "BALLON", "Sphère gonflée");
  b.Ouvrir();
  struct Vu {
    int64_t fin;  // the clock when the pause ends
    size_t sons;  // sounds played by then
    int colorees; // cells of the row off the grid colour by then
  };
  std::vector<Vu> vus;
  b.hote.pendantPause = [&] {
    int colorees = 0;
    for (int c = 1; c <= 6; ++c) colorees += b.Grille().Fond(c) != b.jeu->CoulGrille;
    vus.push_back({b.hote.Ms(), b.hote.sons.size(), colorees});
  };
  const int64_t debut = b.hote.Ms() + kMsTimCoup; // the check starts 350 ms after the last key
  b.Taper("BOLLAL");
  const GrilleLettres& g = b.Grille();
  const uint32_t attendu[] = {kCoulBienPlace, kCoulMalPlace, kCoulBienPlace,
                              kCoulBienPlace, kCoulMalPlace, b.jeu->CoulGrille};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.Fond(c), attendu[c - 1]) << "cellule " << c;
  EXPECT_EQ(b.Ligne(1), "BOLLAL");
  EXPECT_EQ(b.Ligne(2), "B.LL..");
  EXPECT_EQ(b.hote.dureesPauses, std::vector<int>(5, 250));
  ASSERT_EQ(vus.size(), 5u);
  for (size_t k = 0; k < vus.size(); ++k) {
    // Letter k + 1 is shown and heard, then its pause runs: no other time passes between letters.
    EXPECT_EQ(vus[k].fin, debut + 250 * static_cast<int64_t>(k + 1)) << "pause " << k + 1;
    EXPECT_EQ(vus[k].sons, k + 1) << "pause " << k + 1;
    EXPECT_EQ(vus[k].colorees, static_cast<int>(k + 1)) << "pause " << k + 1;
  }
  ASSERT_EQ(b.hote.sons.size(), 5u);
  const char* ordre[] = {"WSon02.wav", "WSon01.wav", "WSon02.wav", "WSon02.wav", "WSon01.wav"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b.hote.sons[static_cast<size_t>(i)], b.prog.CheminAppli + ordre[i]);
  EXPECT_EQ(b.Reponse(), "      ");
  EXPECT_EQ(b.jeu->PosRep, 1);
}

// Protects silence and speed of a proposal sharing no letter with the word, and silence with Son 0.
TEST(Marquage, SansLettreCommuneNiSon) {
  for (uint8_t son : {uint8_t{1}, uint8_t{0}}) {
    Reglages r = ReglagesTest();
    r.Verifier = 0;
    r.Son = son;
    Banc b(r, "MAISON", "Demeure");
    b.Ouvrir();
    const int64_t avant = b.hote.Ms();
    b.Taper("XYZXYZ");
    EXPECT_EQ(b.hote.pauses, 0);
    EXPECT_TRUE(b.hote.sons.empty());
    EXPECT_EQ(b.hote.Ms() - avant, kMsTimCoup);
    b.Taper("MARRON");
    EXPECT_EQ(b.hote.pauses, 4); // M, A, O, N well placed
    EXPECT_EQ(b.hote.sons.size(), son == 1 ? 4u : 0u);
  }
}

// Protects StopAnim: a word closed while its proposal is being marked stops the animation at its next
// letter (the letters after it keep the grid colour, no further sound) and the flag is cleared.
TEST(Marquage, StopAnimArreteLAnimation) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r, "BALLON", "Sphère");
  b.Ouvrir();
  b.hote.pendantPause = [&] {
    if (b.hote.pauses == 2) b.jeu->StopAnim = VRAI;
  };
  std::array<uint32_t, 7> fonds{};
  b.TaperSansJuger("BOLLAL");
  b.hote.Avancer(kMsTimCoup);
  for (int c = 1; c <= 6; ++c) fonds[static_cast<size_t>(c)] = b.Grille().Fond(c);
  EXPECT_EQ(fonds[1], kCoulBienPlace);
  EXPECT_EQ(fonds[2], kCoulMalPlace);
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(fonds[static_cast<size_t>(c)], b.jeu->CoulGrille) << c;
  EXPECT_EQ(b.hote.pauses, 2);
  EXPECT_EQ(b.hote.sons.size(), 2u);
  EXPECT_EQ(b.jeu->StopAnim, FAUX);
}

// Protects the marking as the window sees it between two letters: one marked letter per tick of
// TimMarque (250 ms), the engine busy and the keys refused meanwhile, and what follows the marking
// (the next row's known letters, the clock shown again, keys taken again) only after the last letter.
TEST(Marquage, UneLettreParTic) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r, "BALLON", "Sphère");
  b.Ouvrir();
  b.hote.marquageEntier = false;
  const auto colorees = [&] {
    int n = 0;
    for (int c = 1; c <= 6; ++c) n += b.Grille().marques[static_cast<size_t>(c)] != Marque::Aucune;
    return n;
  };
  b.Taper("BOLLAL"); // marks 1 2 1 1 2 0: five letters that take a tick each
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE("letter " + std::to_string(k));
    EXPECT_EQ(colorees(), k);
    EXPECT_EQ(b.hote.sons.size(), static_cast<size_t>(k));
    EXPECT_TRUE(b.jeu->Occupe());
    EXPECT_EQ(b.jeu->PretSaisie, FAUX);
    EXPECT_EQ(b.Ligne(2), "      ") << "the next row waits for the end of the marking";
    ASSERT_TRUE(b.hote.Arme(Minuterie::TimMarque));
    int16_t touche = 'z';
    b.jeu->KeyPress(touche);
    EXPECT_EQ(b.Reponse(), "BOLLAL") << "the proposal stays in the answer row, the key is refused";
    b.hote.Avancer(kMsTimMarque - 1);
    EXPECT_EQ(colorees(), k) << "no letter before its 250 ms";
    b.hote.Avancer(1);
  }
  EXPECT_EQ(colorees(), 6); // the absent L is marked at once after the last marked letter
  EXPECT_EQ(b.Grille().marques[6], Marque::Absente);
  EXPECT_FALSE(b.hote.Arme(Minuterie::TimMarque));
  EXPECT_FALSE(b.jeu->Occupe());
  EXPECT_EQ(b.jeu->PretSaisie, VRAI);
  EXPECT_EQ(b.Reponse(), "      ");
  EXPECT_EQ(b.Ligne(2), "B.LL..");
  EXPECT_EQ(b.jeu->plateau.rangeesJugees, 1);
  EXPECT_EQ(b.hote.dureesPauses, std::vector<int>(5, kMsTimMarque));
}

} // namespace
} // namespace varlo::test
