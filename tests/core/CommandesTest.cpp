// The command column: pause, about and best-scores covers, colour schemes, going back to the setup
// window and quitting with their questions.
#include <gtest/gtest.h>

#include "Banc.h"
#include "setup/Options.h"

namespace varlo::test {
namespace {

bool SixBoutons(const Commandes& c, bool etat) {
  return c.CmdRetour1 == etat && c.CmdRetour2 == etat && c.CmdPause == etat && c.CmdCoul == etat && c.CmdAp == etat &&
         c.CmdScores == etat;
}

// Protects the pause: buttons disabled but Aide and quit, the panel over the grid with its text and
// centred hourglass, the blinking, and the end of the pause.
TEST(Commandes, Pause) {
  Banc b;
  b.Ouvrir();
  b.jeu->CmdPause();
  const Plateau& p = b.jeu->plateau;
  EXPECT_EQ(b.jeu->JeuSuspendu, VRAI);
  EXPECT_TRUE(SixBoutons(p.commandes, false));
  EXPECT_TRUE(p.commandes.CmdAide);
  EXPECT_TRUE(p.commandes.CmdQuit);
  EXPECT_TRUE(p.Pic1Visible);
  EXPECT_EQ(p.Pic1, (Rect{5590, 1270, 3715, 3715}));
  EXPECT_EQ(p.LblSab.texte, "Pour reprendre la partie,\r\ncliquez sur le sablier.");
  EXPECT_EQ(p.CmdFinPauseGauche, (3715 - kLargeurSablier) / 2);
  std::string fonds;
  for (int i = 0; i < 4; ++i) {
    b.hote.Avancer(1000);
    fonds += p.CmdFinPauseFond == kCoulSablier1 ? 'C' : p.CmdFinPauseFond == kCoulSablier2 ? 'E' : '?';
  }
  EXPECT_EQ(fonds, "CECE");
  b.jeu->CmdPause(); // disabled: nothing changes
  b.jeu->CmdFinPause();
  EXPECT_EQ(b.jeu->JeuSuspendu, FAUX);
  EXPECT_TRUE(SixBoutons(p.commandes, true));
  EXPECT_FALSE(p.Pic1Visible);
  EXPECT_FALSE(b.hote.Arme(Minuterie::TimPause));
}

// Protects the place of the covers per word length: 70 in and 170 smaller for 6 letters, 60 and 120
// for 7 and 8.
TEST(Commandes, PlaceDesCouvertures) {
  struct Cas {
    int16_t nbLet;
    const char* mot;
    Rect attendu;
  } cas[] = {{6, "MAISON", {5590, 1270, 3715, 3715}},
             {7, "BATEAUX", {5580, 1260, 3735, 3735}},
             {8, "CARTABLE", {5580, 1260, 3795, 3795}}};
  for (const Cas& c : cas) {
    Reglages r = ReglagesTest();
    r.NbLet = c.nbLet;
    Banc b(r, c.mot, "déf");
    b.Ouvrir();
    ASSERT_TRUE(b.jeu->OuvertureAPropos());
    EXPECT_EQ(b.jeu->plateau.Pic2, c.attendu) << c.nbLet;
  }
}

// Protects the about window: cover and suspension while open, release when it closes (by its button
// or by the cover), the second release 250 ms later, and a pause begun in between staying in force.
TEST(Commandes, APropos) {
  for (bool parLaCouverture : {false, true}) {
    Banc b;
    b.Ouvrir();
    ASSERT_TRUE(b.jeu->OuvertureAPropos());
    const Plateau& p = b.jeu->plateau;
    EXPECT_TRUE(p.Pic2Visible);
    EXPECT_EQ(b.jeu->FenOuverte, 2);
    EXPECT_EQ(b.jeu->JeuSuspendu, VRAI);
    EXPECT_TRUE(SixBoutons(p.commandes, false));
    EXPECT_FALSE(b.jeu->OuvertureAPropos());
    const std::string avant = p.lblTemps1.texte;
    b.hote.Avancer(5000);
    EXPECT_EQ(p.lblTemps1.texte, avant);
    if (parLaCouverture) {
      EXPECT_EQ(b.jeu->ClicCouverture(), 2);
      EXPECT_EQ(b.jeu->FenOuverte, 0);
    }
    b.jeu->FermetureAPropos();
    EXPECT_FALSE(p.Pic2Visible);
    EXPECT_EQ(b.jeu->JeuSuspendu, FAUX);
    EXPECT_TRUE(SixBoutons(p.commandes, true));
    EXPECT_FALSE(b.hote.Arme(Minuterie::TimPause));
    EXPECT_TRUE(b.hote.Arme(Minuterie::TimRetourAbout));
    b.jeu->CmdPause(); // within the quarter of a second
    b.hote.Avancer(kMsTimRetourAbout);
    EXPECT_FALSE(b.hote.Arme(Minuterie::TimRetourAbout));
    EXPECT_EQ(b.jeu->JeuSuspendu, VRAI) << "the pause stays in force";
    EXPECT_FALSE(p.commandes.CmdRetour1);
    EXPECT_TRUE(p.Pic1Visible);
  }
}

// Protects the best-scores window's cover: suspension while open, release at its closing.
TEST(Commandes, Scores) {
  Banc b;
  b.Ouvrir();
  ASSERT_TRUE(b.jeu->OuvertureScores());
  EXPECT_EQ(b.jeu->FenOuverte, 1);
  EXPECT_EQ(b.jeu->JeuSuspendu, VRAI);
  EXPECT_TRUE(b.jeu->plateau.Pic2Visible);
  EXPECT_TRUE(b.hote.Arme(Minuterie::TimPause));
  EXPECT_EQ(b.jeu->ClicCouverture(), 1);
  b.jeu->FermetureScores();
  EXPECT_EQ(b.jeu->JeuSuspendu, FAUX);
  EXPECT_FALSE(b.jeu->plateau.Pic2Visible);
  EXPECT_FALSE(b.hote.Arme(Minuterie::TimPause));
  EXPECT_FALSE(b.hote.Arme(Minuterie::TimRetourAbout));
  EXPECT_EQ(b.jeu->ClicCouverture(), 0);
}

// Protects the colour cycle: four presses ("Gris", "Paille", "Contraste") come back to the first scheme, cells
// and panels repainted, the marks gone from the board,
// the saved setting untouched: options.ret keeps its bytes, and the setup window would read back the
// saved scheme, not the one on the board.
TEST(Commandes, CycleDesCouleurs) {
  Reglages r = ReglagesTest();
  r.Verifier = 0;
  Banc b(r);
  const std::string dossier = b.dossier.AvecSeparateur();
  ASSERT_TRUE(EcrireOptions(dossier, r).ok);
  const std::string enregistre = LireOctets(b.dossier.Fichier("options.ret"));
  b.Ouvrir();
  b.Taper("marron"); // marked cells
  struct Attendu {
    uint8_t couleur;
    uint32_t grille, fond, nom;
    ImageVoyant allume;
  } suite[] = {{2, 8421504, 12632256, 65535, ImageVoyant::ImgV2orange},
               {3, 128, 8454143, 0, ImageVoyant::ImgV3bleu},
               {4, 0, 16777215, 0, ImageVoyant::ImgV4plein},
               {1, 12582912, 8421376, 65535, ImageVoyant::ImgV1Jaune}};
  for (const Attendu& a : suite) {
    b.jeu->CmdCouleur();
    EXPECT_EQ(b.prog.reglages.Couleur, a.couleur);
    for (int c = 1; c <= 36; ++c) {
      ASSERT_EQ(b.Grille().Fond(c), a.grille) << c;
      ASSERT_EQ(b.Grille().disques[static_cast<size_t>(c)], kSansDisque) << c;
      ASSERT_EQ(b.Grille().marques[static_cast<size_t>(c)], Marque::Aucune) << c;
    }
    EXPECT_EQ(b.jeu->plateau.fondFenetre, a.fond);
    EXPECT_EQ(b.jeu->plateau.lblNom1.encre, a.nom);
    EXPECT_EQ(b.jeu->plateau.rampe1[1].imageAllume, a.allume);
    EXPECT_EQ(LireOctets(b.dossier.Fichier("options.ret")), enregistre);
    Reglages relus = ReglagesTest();
    relus.Couleur = 0;
    Erreurs err;
    ASSERT_EQ(LireOptions(dossier, relus, err).etat, LectureOptions::Etat::Lu);
    EXPECT_EQ(relus.Couleur, 1);
  }
}

// Protects "Nouveau" and "Options": no question before any key; after a key, the question with its
// text, No keeping the game, Yes setting ModeRetour.
TEST(Commandes, NouveauEtOptions) {
  struct Cas {
    bool options;
    const char* question;
    uint8_t mode;
  } cas[] = {{false, "Voulez-vous abandonner la partie en cours ?      ", RETOUR_NOUVEAU},
             {true, "ATTENTION ! Voulez-vous abandonner la partie      \r\nen cours et accéder aux options du jeu ?",
              RETOUR_OPTIONS}};
  for (const Cas& c : cas) {
    auto commande = [&](Banc& b) { return c.options ? b.jeu->CmdOptions() : b.jeu->CmdNouveau(); };
    {
      Banc b;
      b.Ouvrir();
      EXPECT_TRUE(commande(b));
      EXPECT_TRUE(b.hote.messages.empty());
      EXPECT_EQ(b.prog.ModeRetour, c.mode);
      EXPECT_TRUE(b.jeu->FermetureDemandee()) << "closing without a question";
      EXPECT_TRUE(b.hote.messages.empty());
    }
    {
      Banc b;
      b.Ouvrir();
      b.TaperSansJuger("1"); // even a refused key counts
      b.hote.reponses.push_back(BOUTON_NON);
      EXPECT_FALSE(commande(b));
      ASSERT_EQ(b.hote.messages.size(), 1u);
      EXPECT_EQ(b.hote.DernierTexte(), c.question);
      EXPECT_EQ(b.hote.messages[0].boutons, Boutons::OuiNon);
      EXPECT_EQ(b.prog.ModeRetour, RETOUR_AUCUN);
      EXPECT_FALSE(b.jeu->Quitte());
      b.hote.reponses.push_back(BOUTON_OUI);
      EXPECT_TRUE(commande(b));
      EXPECT_EQ(b.prog.ModeRetour, c.mode);
      EXPECT_TRUE(b.jeu->Quitte());
      // Until the setup window closes the game window, the clocks go on and commands are ignored.
      const int16_t restant = b.prog.TpsRestant;
      b.hote.Avancer(2000);
      EXPECT_EQ(b.prog.TpsRestant, restant - 2);
      b.jeu->CmdPause();
      EXPECT_FALSE(b.jeu->plateau.Pic1Visible);
    }
  }
}

// Protects quitting: the question; No leaves a paused game paused with its clocks still; Yes closes.
TEST(Commandes, Quitter) {
  Banc b;
  b.Ouvrir();
  b.jeu->CmdPause();
  b.jeu->CmdQuitter();
  EXPECT_EQ(b.prog.ModeRetour, RETOUR_AUCUN);
  b.hote.reponses.push_back(BOUTON_NON);
  EXPECT_FALSE(b.jeu->FermetureDemandee());
  EXPECT_EQ(b.hote.DernierTexte(), "Voulez-vous vraiment quitter le jeu ?      \r\n");
  EXPECT_EQ(b.jeu->JeuSuspendu, VRAI);
  EXPECT_TRUE(b.jeu->plateau.Pic1Visible);
  const std::string t = b.jeu->plateau.lblTemps1.texte;
  const int16_t restant = b.prog.TpsRestant;
  b.hote.Avancer(5000);
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, t);
  EXPECT_EQ(b.prog.TpsRestant, restant);
  b.hote.reponses.push_back(BOUTON_OUI);
  EXPECT_TRUE(b.jeu->FermetureDemandee());
}

} // namespace
} // namespace varlo::test
