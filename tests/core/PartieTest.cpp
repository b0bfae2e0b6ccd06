// Opening of the game window, start and end of games: who starts, the layout of one and two players,
// the best-scores offer after a win and the end-of-game dialog's answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Banc.h"
#include "scores/FichierScores.h"

namespace varlo::test {
namespace {

Reglages DeuxJoueursSansHate() {
  Reglages r = DeuxJoueurs();
  r.Tps = 120;
  return r;
}

// Ends the current game by time with the answer Oui; returns who starts the next one.
int PartieSuivanteParLeTemps(Banc& b) {
  b.hote.reponses.push_back(BOUTON_OUI);
  b.hote.Avancer(static_cast<int64_t>(b.prog.TpsRestant) * 1000);
  return b.jeu->JoueurActif;
}

// Protects the alternation of the starting player from game to game, from QuiDem 1 and 2.
TEST(Partie, AlternanceDuPremierJoueur) {
  for (uint8_t quiDem : {uint8_t{1}, uint8_t{2}}) {
    Reglages r = DeuxJoueursSansHate();
    r.QuiDem = quiDem;
    Banc b(r);
    b.prog.TpsRestant = 5;
    b.Ouvrir();
    std::string debuts = std::to_string(b.jeu->JoueurActif);
    EXPECT_EQ(b.prog.reglages.QuiDem, quiDem == 1 ? 2 : 1);
    for (int partie = 2; partie <= 6; ++partie) debuts += std::to_string(PartieSuivanteParLeTemps(b));
    EXPECT_EQ(debuts, quiDem == 1 ? "121212" : "212121");
  }
}

// Protects the one-player start: QuiDem unchanged, only tmrTemps1 runs and shows Tps; the layout
// is the narrow window with LblTJ1seul, no light on ramp 2, no second player.
TEST(Partie, UnJoueur) {
  Reglages r = ReglagesTest();
  r.QuiDem = 2;
  Banc b(r);
  b.Ouvrir();
  const Plateau& p = b.jeu->plateau;
  EXPECT_EQ(b.prog.reglages.QuiDem, 2);
  EXPECT_EQ(b.jeu->JoueurActif, 1);
  EXPECT_EQ(p.lblTemps1.texte, "15");
  EXPECT_TRUE(b.hote.Arme(Minuterie::tmrTemps1));
  EXPECT_FALSE(b.hote.Arme(Minuterie::tmrTemps2));
  EXPECT_TRUE(b.hote.Arme(Minuterie::tmrTemps));
  EXPECT_EQ(p.largeur, 10440);
  EXPECT_EQ(p.hauteur, 7920);
  EXPECT_EQ(p.Img1Gauche, 2610);
  EXPECT_EQ(p.Img1Haut, 180);
  EXPECT_TRUE(p.unJoueur);
  EXPECT_FALSE(p.LblTJ1.visible);
  EXPECT_TRUE(p.LblTJ1seul.visible);
  EXPECT_FALSE(p.lblNom2.visible);
  EXPECT_FALSE(p.lblPoint2.visible);
  EXPECT_FALSE(p.lblTemps2.visible);
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(p.rampe2[static_cast<size_t>(k)].backVisible) << k;
  EXPECT_TRUE(p.fenetreVisible);
}

// Protects the lights shown: only 1..MaxPoint on each ramp, none lit at the start.
TEST(Partie, VoyantsSelonMaxPoint) {
  for (int16_t maxPoint : {int16_t{4}, int16_t{10}}) {
    Reglages r = DeuxJoueursSansHate();
    r.MaxPoint = maxPoint;
    Banc b(r);
    b.Ouvrir();
    for (int k = 1; k <= 10; ++k) {
      for (const auto* rampe : {&b.jeu->plateau.rampe1, &b.jeu->plateau.rampe2}) {
        EXPECT_EQ((*rampe)[static_cast<size_t>(k)].backVisible, k <= maxPoint) << k;
        EXPECT_FALSE((*rampe)[static_cast<size_t>(k)].allume) << k;
      }
    }
    EXPECT_EQ(b.jeu->plateau.largeur, 13500);
    EXPECT_EQ(b.jeu->plateau.Img1Gauche, 4230);
  }
}

// Protects the draw of QuiDem 3: 1 or 2, announced in a two-player game only.
TEST(Partie, TirageDuPremierJoueur) {
  for (int16_t jeuA2 : {int16_t{0}, int16_t{1}}) {
    Reglages r = DeuxJoueursSansHate();
    r.JeuA2 = jeuA2;
    r.QuiDem = 3;
    Banc b(r);
    b.jeu->Load();
    const uint8_t tire = b.prog.reglages.QuiDem;
    ASSERT_TRUE(tire == 1 || tire == 2);
    if (jeuA2 == 0) {
      EXPECT_TRUE(b.hote.messages.empty());
      continue;
    }
    ASSERT_EQ(b.hote.messages.size(), 1u);
    const Message& m = b.hote.messages[0];
    EXPECT_EQ(m.titre, "");
    EXPECT_EQ(m.icone, Icone::Information);
    EXPECT_EQ(b.hote.DernierTexte(), std::string("\r\n    Après tirage aléatoire par l'ordinateur,      \r\n\r\n    ") +
                                         (tire == 1 ? "Aurel" : "Ninette") + " commence la partie.");
    b.hote.Avancer(kMsTimDeb);
    EXPECT_EQ(b.jeu->JoueurActif, tire);
  }
}

// Protects the seeding of every start from the time of day: games started at different moments draw
// different first players and hidden words, and a start at the same moment draws the same game again.
// The bench's generator starts from the same state every time, so only the clock's seed tells them apart.
TEST(Partie, ChaqueDepartTireDAutresMots) {
  SectionMots mots;
  for (uint64_t n = 0; n < 40; ++n) mots.push_back({MotNumero(n * 131 + 5, 6), "Mot " + std::to_string(n)});
  struct Depart {
    int16_t premier;
    std::string mot;
    bool operator==(const Depart&) const = default;
  };
  auto Demarrer = [&mots](int heure, int minute, int seconde) {
    Reglages r = DeuxJoueursSansHate();
    r.QuiDem = 3;
    Banc b(r, mots);
    b.hote.Regler(heure, minute, seconde);
    b.Ouvrir();
    return Depart{b.jeu->JoueurActif, b.jeu->MotATrouver};
  };
  std::set<int16_t> premiers;
  std::set<std::string> tires;
  for (int i = 0; i < 8; ++i) {
    const Depart d = Demarrer(9 + i, 7 * i, 11 * i % 60);
    EXPECT_EQ(Demarrer(9 + i, 7 * i, 11 * i % 60), d) << "start " << i << " replayed at the same moment";
    premiers.insert(d.premier);
    tires.insert(d.mot);
  }
  EXPECT_EQ(premiers, (std::set<int16_t>{1, 2})) << "eight starts at different moments, always the same first player";
  EXPECT_GE(tires.size(), 5u) << "eight starts at different moments drew " << tires.size() << " different words";
}

// Protects the best-scores offer after a win with no file: it qualifies, "Oui" creates the file with
// the empty leading line and the entry, and the next game starts; "Non" leaves no file.
TEST(Partie, EnregistrementDuScore) {
  for (bool oui : {true, false}) {
    Reglages r = ReglagesTest();
    r.MaxPoint = 1;
    r.Ardu = 2;
    Banc b(r);
    b.hote.Regler(21, 3, 0);
    b.Ouvrir();
    // Ten minutes played: a score of 1 / (600 s) = 144 (a win within seconds scores beyond 16 bits).
    b.jeu->HeureDebut -= 600.0f / 86400;
    b.hote.Avancer(1000);
    ASSERT_EQ(b.jeu->plateau.LblScoJ1.texte, "144");
    b.Taper("maison");
    ASSERT_EQ(b.hote.finsDePartie.size(), 1u);
    EXPECT_EQ(b.jeu->EntreScores, VRAI);
    const std::string ligne = b.jeu->LigneScore;
    ASSERT_EQ(ligne.size(), 46u);
    EXPECT_EQ(ligne.substr(0, 7), "144    ");
    EXPECT_EQ(ligne.substr(7, 17), "13/12/26  21:03  ");
    EXPECT_EQ(ligne.substr(24, 13), "Aurel        ");
    EXPECT_EQ(ligne.back(), '2');
    b.hote.messages.clear();
    b.hote.reponses.push_back(oui ? BOUTON_OUI : BOUTON_NON);
    b.jeu->FermetureFinDePartie(true);
    EXPECT_TRUE(b.jeu->plateau.fenetreActive);
    b.hote.Avancer(kMsTimRetourFen2);
    ASSERT_EQ(b.hote.messages.size(), 1u);
    EXPECT_EQ(b.hote.messages[0].titre, "Enregistrement...");
    EXPECT_EQ(b.hote.messages[0].boutons, Boutons::OuiNon);
    EXPECT_NE(b.hote.DernierTexte().find("Bravo ! Aurel"), std::string::npos);
    EXPECT_EQ(b.jeu->EntreScores, FAUX);
    const std::string fichier = CheminScores(b.prog.CheminAppli);
    if (oui) EXPECT_EQ(LireOctets(fichier), "\r\n" + ligne + "\r\n");
    else EXPECT_FALSE(std::filesystem::exists(fichier));
    // Rejouer: a new game at once.
    EXPECT_EQ(b.jeu->PartieFinie, FAUX);
    EXPECT_EQ(b.jeu->JeuSuspendu, FAUX);
    EXPECT_EQ(b.jeu->CompteMots, 1);
    EXPECT_EQ(b.jeu->Points[1], 0);
    EXPECT_TRUE(b.hote.Arme(Minuterie::tmrTemps));
  }
}

// Protects the answer Non of the dialog: the game stays over, keys ignored, no question for "Nouveau".
TEST(Partie, DialogueNonLaPartieResteFinie) {
  Reglages r = ReglagesTest();
  r.MaxPoint = 1;
  Banc b(r);
  b.Ouvrir();
  b.Taper("maison");
  b.jeu->FermetureFinDePartie(false);
  b.hote.Avancer(kMsTimRetourFen2);
  EXPECT_EQ(b.jeu->PartieFinie, VRAI);
  EXPECT_EQ(b.jeu->Rejouer, FAUX);
  b.TaperSansJuger("abc");
  EXPECT_EQ(b.Reponse(), "      ");
  const size_t avant = b.hote.messages.size();
  EXPECT_TRUE(b.jeu->CmdNouveau());
  EXPECT_EQ(b.hote.messages.size(), avant);
  EXPECT_EQ(b.prog.ModeRetour, RETOUR_NOUVEAU);
}

// Protects the qualifying test with long scores and its failures: a quick win (its label shows 86480,
// beyond 16 bits) is offered and prepared with the very score its label shows, written whole and read back
// whole; an unwritable table is reported with "119" and the next game still starts.
TEST(Partie, EchecsDuTableau) {
  {
    Reglages r = ReglagesTest();
    r.MaxPoint = 1;
    Banc b(r);
    b.Ouvrir();
    b.Taper("maison");
    EXPECT_EQ(b.err.nombre, 0) << b.err.ErrLieu << " " << b.err.ErrNumero;
    EXPECT_EQ(b.jeu->EntreScores, VRAI);
    const std::string affiche = b.jeu->plateau.LblScoJ1.texte;
    ASSERT_GT(std::stoi(affiche), 32767);
    const std::string champ = affiche + std::string(7 - affiche.size(), ' ');
    ASSERT_EQ(b.jeu->LigneScore.size(), 46u);
    EXPECT_EQ(b.jeu->LigneScore.substr(0, 7), champ); // written whole in both score fields
    EXPECT_EQ(b.jeu->LigneScore.substr(37, 7), champ);
    EXPECT_EQ(LireScore(b.jeu->LigneScore), (ScoreLu{ScoreLu::Etat::Valeur, std::stoi(affiche)})); // read back whole
  }
  {
    Reglages r = ReglagesTest();
    r.MaxPoint = 1;
    Banc b(r);
    b.Ouvrir();
    b.jeu->HeureDebut -= 600.0f / 86400;
    b.Taper("maison");
    ASSERT_EQ(b.jeu->EntreScores, VRAI);
    // A folder where the file should be: it can be neither read as a table nor appended to.
    b.prog.CheminAppli = b.dossier.AvecSeparateur() + "absent/";
    b.hote.reponses.push_back(BOUTON_OUI);
    b.jeu->FermetureFinDePartie(true);
    b.hote.Avancer(kMsTimRetourFen2);
    EXPECT_EQ(b.err.ErrLieu, "119");
    EXPECT_NE(b.err.ErrNumero, 0);
    EXPECT_EQ(b.jeu->PartieFinie, FAUX);
    EXPECT_EQ(b.jeu->CompteMots, 1);
  }
}

// Protects a host whose dialog answers before OuvrirFinDePartie returns: the answer is kept, the
// window is not left disabled, and a second closing is ignored.
TEST(Partie, DialogueFermeAussitot) {
  Reglages r = ReglagesTest();
  r.MaxPoint = 1;
  Banc b(r);
  struct HoteRapide : HoteFactice {
    Jeu* jeu = nullptr;
    void OuvrirFinDePartie(const std::string& nom) override {
      HoteFactice::OuvrirFinDePartie(nom);
      jeu->FermetureFinDePartie(false);
    }
  };
  HoteRapide hote;
  hote.tick = [&](Minuterie t) { b.jeu->Tick(t); };
  b.jeu = std::make_unique<Jeu>(b.prog, LexiqueTest(), HoteJeu::De(hote), b.hasard, b.err,
                                b.dossier.Fichier("varlodef.ret"));
  hote.jeu = b.jeu.get();
  b.jeu->Load();
  hote.Avancer(kMsTimDeb);
  for (unsigned char c : std::string("MAISON")) {
    int16_t k = c;
    b.jeu->KeyPress(k);
  }
  hote.Avancer(kMsTimCoup);
  ASSERT_EQ(hote.finsDePartie.size(), 1u);
  EXPECT_TRUE(b.jeu->plateau.fenetreActive);
  EXPECT_EQ(b.jeu->Rejouer, FAUX);
  b.jeu->FermetureFinDePartie(true);
  EXPECT_EQ(b.jeu->Rejouer, FAUX);
  hote.Avancer(kMsTimRetourFen2);
  EXPECT_EQ(b.jeu->PartieFinie, VRAI);
}

// Protects the window while the end-of-game dialog is open: no clock moves, no key enters; the
// dialog's closing is what arms the best-scores offer.
TEST(Partie, FenetreBloqueePendantLeDialogue) {
  Reglages r = DeuxJoueursSansHate();
  r.MaxPoint = 1;
  Banc b(r);
  b.Ouvrir();
  b.Taper("maison");
  const int16_t restant = b.prog.TpsRestant;
  b.TaperSansJuger("abcdef");
  b.hote.Avancer(20000);
  EXPECT_EQ(b.prog.TpsRestant, restant);
  EXPECT_EQ(b.Reponse(), "      ");
  EXPECT_FALSE(b.hote.Arme(Minuterie::TimRetourFen2));
  EXPECT_EQ(b.jeu->plateau.lblTemps1.texte, "0");
  EXPECT_EQ(b.jeu->plateau.lblTemps2.texte, "0");
}

} // namespace
} // namespace varlo::test
