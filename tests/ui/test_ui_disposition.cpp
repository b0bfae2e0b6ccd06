// The layout tables of the game window: every cell inside its frame, every light inside its ramp,
// every panel inside the window that shows it, and twips that fall on whole pixels. The places
// themselves are the game's data; these tests check that the tables hold together.
#include <gtest/gtest.h>

#include "ui/Disposition.h"

namespace varlo::dispo {

// For each word length, cells and answer cells stay inside their frames and do not overlap.
TEST(DispositionTest, LesCellulesRestentDansLeursCadres) {
  for (const Grille& g : kGrilles) {
    const QRect cadre(0, 0, Px(g.cadre.l), Px(g.cadre.h));
    const QRect cadreRep(0, 0, Px(g.cadreRep.l), Px(g.cadreRep.h));
    for (int n = 1; n <= g.nbLet * g.nbLet; ++n) {
      const QRect c = CelluleGrille(g, n).Pixels();
      EXPECT_TRUE(cadre.contains(c)) << g.nbLet << " cell " << n;
      if (n % g.nbLet != 0) {
        EXPECT_FALSE(c.intersects(CelluleGrille(g, n + 1).Pixels()));
      }
    }
    for (int k = 1; k <= g.nbLet; ++k) EXPECT_TRUE(cadreRep.contains(CelluleReponse(g, k).Pixels())) << k;
    // Cell sizes and pitches fall on whole pixels, so every row lines up.
    EXPECT_EQ(g.cellule % kTwipsParPixel, 0);
    EXPECT_EQ(g.pas % kTwipsParPixel, 0);
    // The answer row lies below the grid, in the same column.
    EXPECT_GE(g.cadreRep.y, g.cadre.y + g.cadre.h);
    EXPECT_EQ(g.cadreRep.x, g.cadre.x);
  }
  EXPECT_EQ(&GrillePour(5), &kGrilles[2]);
}

// The covers stand inside the grid frame of their word length, its border left visible.
TEST(DispositionTest, LesCouverturesTiennentDansLaGrille) {
  for (const CadreGrille& c : kCadresGrille) {
    EXPECT_GT(c.retraitCache, 0) << c.nbLet;
    EXPECT_GT(c.reductionCache, c.retraitCache) << c.nbLet;
    const Grille& g = GrillePour(c.nbLet);
    EXPECT_EQ(g.nbLet, c.nbLet);
    EXPECT_EQ(g.cadre.x, c.gauche);
    EXPECT_EQ(g.cadre.l, c.cote);
  }
}

// Ten lights per ramp, light 1 at the bottom, all inside the ramp and apart.
TEST(DispositionTest, LesLumieresSontDansLaRampe) {
  const QRect rampe(0, 0, Px(kRampes[0].l), Px(kRampes[0].h));
  for (int k = 1; k <= kLumieres; ++k) {
    EXPECT_TRUE(rampe.contains(Lumiere(k).Pixels())) << k;
    if (k > 1) {
      EXPECT_LT(Lumiere(k).y + Lumiere(k).h, Lumiere(k - 1).y);
    }
  }
}

// Both windows hold the command column, the grid and player 1's panel; the two-player width holds
// player 2's panel too, the one-player width leaves it out.
TEST(DispositionTest, LesFenetresContiennentLeursPanneaux) {
  const QRect un(0, 0, Px(kLargeurUnJoueur), Px(kHauteurFenetre));
  const QRect deux(0, 0, Px(kLargeurDeuxJoueurs), Px(kHauteurFenetre));
  for (const Grille& g : kGrilles) EXPECT_TRUE(un.contains(g.cadreRep.Pixels()));
  EXPECT_TRUE(un.contains(kPanneaux[0].legendes[2].Pixels()));
  EXPECT_TRUE(un.contains(kLogoUnJoueur.Pixels()));
  EXPECT_TRUE(deux.contains(kPanneaux[1].nom.Pixels()));
  EXPECT_TRUE(deux.contains(kLogo.Pixels()));
  EXPECT_FALSE(un.contains(kPanneaux[1].nom.Pixels()));
  EXPECT_LE(Px(kMenuBoutonY.back() + kMenuBoutonH.back() + kMenu.y), Px(kHauteurFenetre));
}

// Colours of the game are 24-bit values with red in the low byte.
TEST(DispositionTest, LesCouleursOntLeRougeDansLOctetBas) {
  EXPECT_EQ(Couleur(0x00123456u), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(Couleur(0xFF0000FFu), QColor(255, 0, 0)); // the high byte is not a colour
}

} // namespace varlo::dispo
