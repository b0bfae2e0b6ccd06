// The point lights: whatever the order of found words, misses, refusals, turns and waits, once the
// blink of the last light is over each ramp shows exactly the lights up to its player's points.
#include <gtest/gtest.h>

#include <random>

#include "Banc.h"

namespace varlo::test {
namespace {

// The lights lit on a ramp, as a text ("1100000000": lights 1 and 2 lit).
std::string Rampe(const Jeu& j, int joueur) {
  const auto& r = joueur == 1 ? j.plateau.rampe1 : j.plateau.rampe2;
  std::string s;
  for (size_t k = 1; k <= kVoyants; ++k) s += r[k].allume ? '1' : '0';
  return s;
}

std::string Attendue(int points) {
  std::string s(kVoyants, '0');
  for (int k = 0; k < points && k < kVoyants; ++k) s[static_cast<size_t>(k)] = '1';
  return s;
}

// Protects the lights against every sequence of events: random runs of found words, misses (the turn
// passes in a two-player game), refused words, waits of any length (a point scored or a turn passed
// while a light still blinks) and wins, checked whenever no light is blinking.
TEST(Voyants, AllumesJusquAuxPointsApresToutesSuitesDEvenements) {
  for (uint32_t graine = 1; graine <= 120; ++graine) {
    std::mt19937 gen(graine);
    auto tirer = [&gen](int n) { return static_cast<int>(gen() % static_cast<uint32_t>(n)); };
    Reglages r = graine % 3 == 0 ? ReglagesTest() : DeuxJoueurs();
    r.MaxPoint = static_cast<int16_t>(4 + tirer(7));
    r.Tps = 30;
    Banc b(r);
    b.prog.TpsRestant = 30000;
    // The player takes a moment to close each message: light ticks run meanwhile.
    b.hote.repondre = [&](const Message& m) {
      b.hote.Avancer(tirer(900));
      return m.boutons == Boutons::OK ? BOUTON_OK : BOUTON_NON;
    };
    b.Ouvrir();
    std::string suite;
    for (int e = 0; e < 60; ++e) {
      if (!b.jeu->plateau.fenetreActive) { // a win: another game, or the game stays over
        const bool rejouer = tirer(4) != 0;
        suite += rejouer ? " rejouer" : " fin";
        b.jeu->FermetureFinDePartie(rejouer);
        b.hote.Avancer(kMsTimRetourFen2);
        if (!rejouer) break;
        continue;
      }
      switch (tirer(5)) {
        case 0:
        case 1:
          suite += " trouve";
          b.Taper("maison");
          break;
        case 2:
          suite += " manque";
          b.Taper("mouton");
          break;
        case 3:
          suite += " refuse";
          b.Taper("mxyzts");
          break;
        default: {
          const int ms = tirer(2200);
          suite += " attente" + std::to_string(ms);
          b.hote.Avancer(ms);
        }
      }
      if (b.hote.Arme(Minuterie::TimCligno)) continue;
      for (int j = 1; j <= 2; ++j)
        ASSERT_EQ(Rampe(*b.jeu, j), Attendue(b.jeu->Points[static_cast<size_t>(j)]))
            << "graine " << graine << ", joueur " << j << ", après" << suite;
    }
    b.hote.Avancer(6 * kMsTimCligno);
    ASSERT_FALSE(b.hote.Arme(Minuterie::TimCligno));
    for (int j = 1; j <= 2; ++j)
      ASSERT_EQ(Rampe(*b.jeu, j), Attendue(b.jeu->Points[static_cast<size_t>(j)]))
          << "graine " << graine << ", joueur " << j << ", après" << suite;
  }
}

// Protects the blink itself when a second point comes within its three seconds: the first light is
// lit for good, and the new one blinks off and on and stays on.
TEST(Voyants, UnNouveauPointPendantLeClignotement) {
  Banc b;
  b.Ouvrir();
  b.Taper("maison");
  b.hote.Avancer(kMsTimCligno); // light 1 is off in its first blink step
  ASSERT_FALSE(b.jeu->plateau.rampe1[1].allume);
  b.Taper("maison");
  EXPECT_TRUE(b.jeu->plateau.rampe1[1].allume);
  std::string etats;
  for (int i = 0; i < 6; ++i) {
    b.hote.Avancer(kMsTimCligno);
    etats += b.jeu->plateau.rampe1[2].allume ? '1' : '0';
    EXPECT_TRUE(b.jeu->plateau.rampe1[1].allume);
  }
  EXPECT_EQ(etats, "010101");
}

} // namespace
} // namespace varlo::test
