#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "words/Tirage.h"

namespace varlo {
namespace {

// A generator that hands out given values, to force any index.
class HasardFixe : public Hasard {
 public:
  std::vector<float> valeurs;
  size_t appels = 0;
  void Graine(uint32_t) override {}
  float Suivant() override { return valeurs.empty() ? 0.0f : valeurs[appels++ % valeurs.size()]; }
};

ListeMots Liste(int n) {
  ListeMots l;
  for (int i = 1; i <= n; ++i) {
    l.TabMot.push_back("MOT" + std::to_string(i));
    l.TabDef.push_back("DEF" + std::to_string(i));
  }
  l.NbMots = static_cast<int16_t>(n);
  return l;
}

// The drawn index stays within 1..NbMots for the extreme values of r: the largest float below 1, and
// values a generator should never give (1 itself, beyond, negative, not a number) which a product
// rounded up would turn into NbMots + 1 or worse.
TEST(Tirage, IndexDansLesBornes) {
  const float presqueUn = std::nextafter(1.0f, 0.0f);
  struct Cas {
    int16_t nb;
    float r;
    int attendu;
  };
  const Cas cas[] = {
      {840, 0.0f, 1},        {840, presqueUn, 840}, {840, 0.5f, 421},
      {839, presqueUn, 839}, {1, presqueUn, 1},     {1, 0.0f, 1},
      {2, 0.5f, 2},          {2, 0.49999997f, 1},   {32767, presqueUn, 32767},
      {0, 0.5f, 0},          {-3, 0.5f, 0},         {840, 1.0f, 840},
      {840, 1e30f, 840},     {840, -0.5f, 1},       {840, std::nanf(""), 1},
      {840, INFINITY, 840},
  };
  for (const Cas& k : cas) EXPECT_EQ(IndexTire(k.nb, k.r), k.attendu) << k.nb << " " << k.r;
  for (int16_t nb = 1; nb <= 840; ++nb) ASSERT_EQ(IndexTire(nb, presqueUn), nb);
}

// Draws shrink the lists one word at a time, each word at most once, definitions staying with their
// words; the last index moves nothing, index 1 moves everything down.
TEST(Tirage, TiragesSuccessifs) {
  HasardFixe h;
  ListeMots l = Liste(840);
  std::string mot, def;
  h.valeurs = {std::nextafter(1.0f, 0.0f)}; // always the last index
  ASSERT_TRUE(Choisirmot(l, h, mot, def));
  EXPECT_EQ(mot, "MOT840");
  EXPECT_EQ(def, "DEF840");
  EXPECT_EQ(l.NbMots, 839);
  EXPECT_EQ(l.TabMot.size(), 839u);
  EXPECT_EQ(l.Mot(839), "MOT839");

  h.valeurs = {0.0f}; // index 1
  ASSERT_TRUE(Choisirmot(l, h, mot, def));
  EXPECT_EQ(mot, "MOT1");
  EXPECT_EQ(def, "DEF1");
  EXPECT_EQ(l.NbMots, 838);
  for (int i = 1; i <= 838; ++i) {
    ASSERT_EQ(l.Mot(i), "MOT" + std::to_string(i + 1));
    ASSERT_EQ(l.Def(i), "DEF" + std::to_string(i + 1));
  }

  // All the rest with a real generator: every word comes out once, then nothing more.
  Tirage t(2024);
  std::set<std::string> vus = {"MOT1", "MOT840"};
  for (int k = 0; k < 838; ++k) {
    ASSERT_TRUE(Choisirmot(l, t, mot, def));
    ASSERT_EQ(def, "DEF" + mot.substr(3));
    ASSERT_TRUE(vus.insert(mot).second) << mot;
  }
  EXPECT_EQ(vus.size(), 840u);
  EXPECT_EQ(l.NbMots, 0);
  EXPECT_TRUE(l.TabMot.empty());
}

// With no word left a draw returns false, leaves the word as it was and does not touch the count;
// lists shorter than NbMots (a damaged load) never make a draw read outside them.
TEST(Tirage, ListesVidesOuCourtes) {
  HasardFixe h;
  h.valeurs = {0.99f};
  ListeMots vide;
  std::string mot = "AVANT", def = "D";
  EXPECT_FALSE(Choisirmot(vide, h, mot, def));
  EXPECT_EQ(mot, "AVANT");
  EXPECT_EQ(vide.NbMots, 0);
  EXPECT_EQ(h.appels, 0u);

  ListeMots courte = Liste(3);
  courte.NbMots = 10; // index 10 drawn, only 3 entries
  EXPECT_FALSE(Choisirmot(courte, h, mot, def));
  EXPECT_EQ(mot, "AVANT");
  EXPECT_EQ(courte.NbMots, 9);
  EXPECT_EQ(courte.TabMot.size(), 3u);
  h.valeurs = {0.0f};
  EXPECT_TRUE(Choisirmot(courte, h, mot, def));
  EXPECT_EQ(mot, "MOT1");
  EXPECT_EQ(courte.TabMot, (std::vector<std::string>{"MOT2", "MOT3"}));
}

// The generator gives values k / 2^24 in [0, 1), the same sequence for the same seed, different
// sequences for different seeds, spread evenly over the indexes of a section.
TEST(Tirage, Generateur) {
  Tirage a(42), b(42), c(43);
  bool differe = false;
  std::vector<int> compte(840, 0);
  for (int i = 0; i < 84000; ++i) {
    const float x = a.Suivant();
    ASSERT_EQ(x, b.Suivant());
    differe |= x != c.Suivant();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
    ASSERT_EQ(std::ldexp(x, 24), std::floor(std::ldexp(x, 24)));
    ++compte[static_cast<size_t>(IndexTire(840, x) - 1)];
  }
  EXPECT_TRUE(differe);
  for (int n : compte) {
    EXPECT_GT(n, 50); // about 100 each
    EXPECT_LT(n, 160);
  }
  a.Graine(42);
  Tirage d(42);
  EXPECT_EQ(a.Suivant(), d.Suivant());
}

// Seeds from the clock differ from one millisecond or one day to the next.
TEST(Tirage, GraineDeLHorloge) {
  DateHeure h{2026, 12, 15, 4, 30, 0, 0};
  std::set<uint32_t> graines;
  for (int ms = 0; ms < 1000; ++ms) {
    h.milli = ms;
    graines.insert(GraineDepuisHorloge(h));
  }
  h.milli = 0;
  for (int j = 1; j <= 28; ++j) {
    h.jour = j;
    graines.insert(GraineDepuisHorloge(h));
  }
  EXPECT_EQ(graines.size(), 1000u + 27u);
}

} // namespace
} // namespace varlo
