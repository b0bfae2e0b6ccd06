// The setup window's rules: opening steps, layouts, bars and labels, default options, name checks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "setup/Depart.h"
#include "setup/ModeleIntro.h"
#include "support/FichiersMots.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireOctets;

std::string Options(const Reglages& r) { return TexteOptions(r); }

// A game folder, the program-wide values pointing at it, and the window's model.
struct Banc {
  DossierTemp dossier;
  Programme prog;
  Erreurs err;
  std::vector<std::string> rapports; // "lieu numero" of every error window opened
  Banc() {
    prog.CheminAppli = dossier.AvecSeparateur();
    err.ouvrirFenetre = [this] { rapports.push_back(err.ErrLieu + " " + std::to_string(err.ErrNumero)); };
  }
  // The whole opening, with or without a lexicon; the run's first unless told otherwise.
  ModeleIntro Ouvrir(uint8_t mode = RETOUR_DEMARRAGE, bool lexiqueAbsent = false, bool premiere = true) {
    prog.ModeRetour = mode;
    ModeleIntro m(prog, err);
    m.Ouvrir(premiere);
    m.PoserControles();
    m.Disposer();
    m.Prete(lexiqueAbsent);
    return m;
  }
};

// The very first start shows the missing-file defaults, with the bars' labels and the game time derived.
TEST(ModeleIntro, PremierDemarrage) {
  Banc b;
  ModeleIntro m = b.Ouvrir();
  EXPECT_TRUE(b.rapports.empty());
  EXPECT_EQ(m.txtNomJ1, "Aurel");
  EXPECT_EQ(m.txtNomJ2, "Ninette");
  EXPECT_EQ(m.optNJoueurs, 1);
  EXPECT_EQ(m.optNbLettre, 8);
  EXPECT_EQ(m.lblTemps, "15 sec");
  EXPECT_EQ(m.lblMaxP, "10");
  EXPECT_EQ(m.lblTpsJ1, "15 min");
  EXPECT_EQ(b.prog.TpsRestant, 900);
  EXPECT_EQ(m.optVerif, 1);
  EXPECT_EQ(m.optCorrect, 1);
  EXPECT_EQ(m.optSon, 1);
  EXPECT_EQ(m.optVoca, 2);
  EXPECT_EQ(m.optCoul, 1);
  EXPECT_EQ(m.optQuiDem, 3);
  EXPECT_EQ(b.prog.reglages, ReglagesFichierAbsent());
  EXPECT_EQ(m.IntroPrete, 1);
  EXPECT_TRUE(m.visible);
}

// The values of the file reach the controls, the bars' thumbs and their labels.
TEST(ModeleIntro, ControlesDepuisLeFichier) {
  Banc b;
  Reglages r = ReglagesFichierAbsent();
  r.NomJ1 = "Zo\xE9";
  r.JeuA2 = 0;
  r.NbLet = 6;
  r.Tps = 120;
  r.MaxPoint = 4;
  r.TpsPartie = 30;
  r.Verifier = 0;
  r.Corriger = 0;
  r.Son = 0;
  r.Ardu = 1;
  r.Couleur = 3;
  r.QuiDem = 2;
  EcrireOctets(b.dossier.Chemin(), "options.ret", Options(r));
  ModeleIntro m = b.Ouvrir();
  EXPECT_TRUE(b.rapports.empty());
  EXPECT_EQ(b.prog.reglages, r);
  EXPECT_EQ(m.txtNomJ1, "Zo\xE9");
  EXPECT_EQ(m.optNJoueurs, 0);
  EXPECT_EQ(m.optNbLettre, 6);
  EXPECT_EQ(m.hsTemps.position, 120);
  EXPECT_EQ(m.lblTemps, "120 sec");
  EXPECT_EQ(m.hsMaxPoints.position, 4);
  EXPECT_EQ(m.lblMaxP, "4");
  EXPECT_EQ(m.hsTempsJ1.position, 30);
  EXPECT_EQ(m.lblTpsJ1, "30 min");
  EXPECT_EQ(b.prog.TpsRestant, 1800);
  EXPECT_EQ(m.optVerif, 0);
  EXPECT_EQ(m.optCorrect, 0);
  EXPECT_EQ(m.optSon, 0);
  EXPECT_EQ(m.optVoca, 1);
  EXPECT_EQ(m.optCoul, 3);
  EXPECT_EQ(m.optQuiDem, 2);
}

// "Couleur=4" is the fourth choice, "Contraste": shown without a report, and written back as it was read.
TEST(ModeleIntro, LeSchemaContrasteSeLitEtSEcrit) {
  Banc b;
  Reglages r = ReglagesFichierAbsent();
  r.Couleur = 4;
  EcrireOctets(b.dossier.Chemin(), "options.ret", Options(r));
  ModeleIntro m = b.Ouvrir();
  EXPECT_TRUE(b.rapports.empty());
  EXPECT_EQ(m.optCoul, 4);
  EXPECT_EQ(b.prog.reglages.Couleur, 4);
  m.ChoisirCouleur(1);
  m.ChoisirCouleur(4);
  ASSERT_TRUE(EcrireOptions(b.prog.CheminAppli, b.prog.reglages).ok);
  EXPECT_EQ(test::LireOctets(b.dossier.Fichier("options.ret")), Options(r));
}

struct CasControle {
  const char* nom;
  void (*changer)(Reglages&);
  int16_t numero; // 0: no report
  // Which option buttons after the failing one must still show their starting state, and which bars stay at
  // their starting thumbs (a value no bar can show).
  bool nbLettreInchange, couleurInchangee, tempsInchange, maxPointsInchange, correctInchange, dureeInchangee;
};

// Every bar's label reads where its thumb stands, and the game runs on that value: what the window shows.
void BarresCoherentes(const ModeleIntro& m, const Programme& p) {
  EXPECT_EQ(m.lblTemps, std::to_string(m.hsTemps.position) + " sec");
  EXPECT_EQ(m.lblMaxP, std::to_string(m.hsMaxPoints.position));
  EXPECT_EQ(m.lblTpsJ1, std::to_string(m.hsTempsJ1.position) + " min");
  EXPECT_EQ(p.reglages.Tps, m.hsTemps.position);
  EXPECT_EQ(p.reglages.MaxPoint, m.hsMaxPoints.position);
  EXPECT_EQ(p.reglages.TpsPartie, m.hsTempsJ1.position);
  EXPECT_EQ(p.TpsRestant, m.hsTempsJ1.position * 60);
}

// A value no control can show reports "107" and stops there: the later option buttons keep their starting
// state. A bar left behind still shows its label: the value in force where the bar can show it, else the
// value of its starting thumb, which the game then uses.
TEST(ModeleIntro, ValeursQueLesControlesNePeuventMontrer) {
  const CasControle cas[] = {
      {"verification 2", [](Reglages& r) { r.Verifier = 2; }, 340, true, true, false, false, true, false},
      {"longueur 10", [](Reglages& r) { r.NbLet = 10; }, 340, true, true, false, false, true, false},
      {"couleur 0", [](Reglages& r) { r.Couleur = 0; }, 340, false, true, false, false, true, false},
      {"couleur 5", [](Reglages& r) { r.Couleur = 5; }, 340, false, true, false, false, true, false},
      {"temps 9", [](Reglages& r) { r.Tps = 9; }, 380, false, false, true, false, true, false},
      {"temps 121", [](Reglages& r) { r.Tps = 121; }, 380, false, false, true, false, true, false},
      {"points 11", [](Reglages& r) { r.MaxPoint = 11; }, 380, false, false, false, true, true, false},
      {"correction -1", [](Reglages& r) { r.Corriger = -1; }, 340, false, false, false, false, true, false},
      {"duree 31", [](Reglages& r) { r.TpsPartie = 31; }, 380, false, false, false, false, false, true},
      {"vocabulaire 7 vaut Moyen", [](Reglages& r) { r.Ardu = 7; }, 0, false, false, false, false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Banc b;
    // Values different from the controls' starting state, so that an untouched control shows.
    Reglages r = ReglagesFichierAbsent();
    r.NbLet = 6;
    r.Couleur = 2;
    r.Tps = 60;
    r.MaxPoint = 5;
    r.Corriger = 0;
    r.TpsPartie = 25;
    c.changer(r);
    EcrireOctets(b.dossier.Chemin(), "options.ret", Options(r));
    ModeleIntro m = b.Ouvrir();
    if (c.numero == 0) {
      EXPECT_TRUE(b.rapports.empty());
      EXPECT_EQ(m.optVoca, 2);
      EXPECT_EQ(b.prog.reglages.Ardu, 2);
    } else {
      ASSERT_EQ(b.rapports.size(), 1u);
      EXPECT_EQ(b.rapports[0], "107 " + std::to_string(c.numero));
    }
    EXPECT_EQ(m.optNbLettre == 8, c.nbLettreInchange);
    EXPECT_EQ(m.optCoul == 1, c.couleurInchangee);
    EXPECT_EQ(m.hsTemps.position, c.tempsInchange ? 15 : 60);
    EXPECT_EQ(m.hsMaxPoints.position, c.maxPointsInchange ? 10 : 5);
    EXPECT_EQ(m.optCorrect == 1, c.correctInchange);
    EXPECT_EQ(m.hsTempsJ1.position, c.dureeInchangee ? 15 : 25);
    BarresCoherentes(m, b.prog);
    EXPECT_TRUE(m.visible); // the window opens all the same
  }
}

// Lines 3 and 4 swapped: the position decides, and a word length of 10 is reported with "107".
TEST(ModeleIntro, LignesEchangeesPuis107) {
  Banc b;
  EcrireOctets(b.dossier.Chemin(), "options.ret",
               "NomJ1=A\r\nNomJ2=B\r\nNbLet=8\r\nMaxPoint=10\r\nTpsPartie=15\r\nTps=15\r\nCorriger=1\r\nVerifier=1\r\n"
               "Jeu\xE0"
               "2=1\r\nSon=1\r\nArdu=2\r\nCouleur=1\r\nQuiDem=3\r\n");
  ModeleIntro m = b.Ouvrir();
  EXPECT_EQ(b.prog.reglages.MaxPoint, 8);
  EXPECT_EQ(b.prog.reglages.NbLet, 10);
  EXPECT_EQ(b.rapports, std::vector<std::string>{"107 340"});
}

// A reading that fails early leaves the name boxes with their starting texts, which are then the names in
// force; one that fails later fills them.
TEST(ModeleIntro, NomsLusAvantLEchec) {
  {
    Banc b;
    std::filesystem::create_directory(b.dossier.Chemin() / "options.ret"); // unreadable
    ModeleIntro m = b.Ouvrir();
    EXPECT_EQ(m.txtNomJ1, "Aurel");
    EXPECT_EQ(m.txtNomJ2, "Ninette");
    EXPECT_EQ(b.prog.reglages.NomJ1, "Aurel");
    EXPECT_EQ(b.prog.reglages.NomJ2, "Ninette");
    ASSERT_FALSE(b.rapports.empty());
    EXPECT_EQ(b.rapports[0].substr(0, 3), "106");
  }
  {
    Banc b;
    EcrireOctets(b.dossier.Chemin(), "options.ret", "NomJ1=Lu\r\n");
    ModeleIntro m = b.Ouvrir();
    EXPECT_EQ(m.txtNomJ1, "Lu");
    EXPECT_EQ(m.txtNomJ2, "Ninette");
    EXPECT_EQ(b.rapports.at(0), "106 62");
  }
}

// The fields of the file up to its line n, the others from `reste`.
Reglages Premiers(int n, const Reglages& fichier, const Reglages& reste) {
  Reglages r = reste;
  if (n >= 1) r.NomJ1 = fichier.NomJ1;
  if (n >= 2) r.NomJ2 = fichier.NomJ2;
  if (n >= 3) r.MaxPoint = fichier.MaxPoint;
  if (n >= 4) r.NbLet = fichier.NbLet;
  if (n >= 5) r.TpsPartie = fichier.TpsPartie;
  if (n >= 6) r.Tps = fichier.Tps;
  if (n >= 7) r.Corriger = fichier.Corriger;
  if (n >= 8) r.Verifier = fichier.Verifier;
  if (n >= 9) r.JeuA2 = fichier.JeuA2;
  if (n >= 10) r.Son = fichier.Son;
  if (n >= 11) r.Ardu = fichier.Ardu;
  if (n >= 12) r.Couleur = fichier.Couleur;
  return r;
}

// A damaged file: on the run's first opening a field it cannot give takes its missing-file default, so what
// the window shows, what the game uses and what the closing writes are the same values, and the next start
// reads a sound file; the failure is still reported, once, with "106". A later opening keeps the values in
// force instead.
TEST(ModeleIntro, FichierAbimeALaPremiereOuverture) {
  Reglages fichier; // every value differs from the missing-file defaults
  fichier.NomJ1 = "Paul";
  fichier.NomJ2 = "Zo\xE9";
  fichier.MaxPoint = 5;
  fichier.NbLet = 6;
  fichier.TpsPartie = 25;
  fichier.Tps = 40;
  fichier.Corriger = 0;
  fichier.Verifier = 0;
  fichier.JeuA2 = 0;
  fichier.Son = 0;
  fichier.Ardu = 1;
  fichier.Couleur = 2;
  fichier.QuiDem = 1;
  const std::string complet = Options(fichier);
  auto lignes = [&](int n) {
    size_t fin = 0;
    for (int i = 0; i < n; ++i) fin = complet.find("\r\n", fin) + 2;
    return complet.substr(0, fin);
  };
  struct Cas {
    const char* nom;
    std::string contenu;
    int lus;
    int16_t numero;
  };
  const Cas cas[] = {
      {"MaxPoint=abc", lignes(2) + "MaxPoint=abc\r\n" + complet.substr(lignes(3).size()), 2, ERR_TYPE},
      {"fichier vide", "", 0, ERR_FIN_FICHIER},
      {"douze lignes", lignes(12), 12, ERR_FIN_FICHIER},
      {"son 300", lignes(9) + "Son=300\r\n" + complet.substr(lignes(10).size()), 9, ERR_DEPASSEMENT},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Banc b;
    EcrireOctets(b.dossier.Chemin(), "options.ret", c.contenu);
    ModeleIntro m = b.Ouvrir();
    const Reglages attendu = Premiers(c.lus, fichier, ReglagesFichierAbsent());
    EXPECT_EQ(b.prog.reglages, attendu);
    EXPECT_EQ(b.rapports, std::vector<std::string>{"106 " + std::to_string(c.numero)});
    // The window shows the values in force.
    EXPECT_EQ(m.txtNomJ1, attendu.NomJ1);
    EXPECT_EQ(m.txtNomJ2, attendu.NomJ2);
    EXPECT_EQ(m.optNJoueurs, attendu.JeuA2);
    EXPECT_EQ(m.optNbLettre, attendu.NbLet);
    EXPECT_EQ(m.optVerif, attendu.Verifier);
    EXPECT_EQ(m.optVoca, attendu.Ardu);
    EXPECT_EQ(m.optCorrect, attendu.Corriger);
    EXPECT_EQ(m.optSon, attendu.Son);
    EXPECT_EQ(m.optCoul, attendu.Couleur);
    EXPECT_EQ(m.optQuiDem, attendu.QuiDem);
    EXPECT_EQ(m.hsTemps.position, attendu.Tps);
    EXPECT_EQ(m.hsMaxPoints.position, attendu.MaxPoint);
    EXPECT_EQ(m.hsTempsJ1.position, attendu.TpsPartie);
    BarresCoherentes(m, b.prog);
    // The closing writes them, and the next start reads them without a report.
    ASSERT_TRUE(EcrireOptions(b.prog.CheminAppli, b.prog.reglages).ok);
    Banc suivant;
    EcrireOctets(suivant.dossier.Chemin(), "options.ret", TexteOptions(b.prog.reglages));
    suivant.Ouvrir();
    EXPECT_TRUE(suivant.rapports.empty());
    EXPECT_EQ(suivant.prog.reglages, attendu);
  }
  // A later opening of the same run: the fields the file cannot give keep the values in force.
  Banc b;
  Reglages enVigueur = ReglagesFichierAbsent();
  enVigueur.NbLet = 7;
  enVigueur.Couleur = 3;
  enVigueur.QuiDem = 2;
  b.prog.reglages = enVigueur;
  EcrireOctets(b.dossier.Chemin(), "options.ret", lignes(2) + "MaxPoint=abc\r\n");
  ModeleIntro m = b.Ouvrir(RETOUR_NOUVEAU, false, false);
  EXPECT_EQ(b.prog.reglages, Premiers(2, fichier, enVigueur));
  EXPECT_EQ(m.optNbLettre, 7);
  EXPECT_EQ(b.rapports, std::vector<std::string>{"106 13"});
}

struct CasDisposition {
  uint8_t mode;
  bool fra1, fra2;
  int fra2Haut, hauteur;
  bool options, fermer;
  const char* quitter;
  int fraI, cmdDef;
};

// Each reason for opening gives its layout and window height; the width follows the players' frame.
TEST(ModeleIntro, DispositionParModeRetour) {
  using namespace intro;
  const int f1 = kFra1Hauteur, f2 = kFra2Hauteur;
  const CasDisposition cas[] = {
      {RETOUR_DEMARRAGE, true, true, kFra2HautSous, f1 + f2 + 150, false, false, "Annuler", 1515, 3900},
      {RETOUR_NOUVEAU, true, false, kFra2HautSous, f1 + 390, true, false, "Quitter", kFraIHauteurDepart,
       kCmdDefHautDepart},
      {RETOUR_OPTIONS, false, true, kFra2HautSeul, f2 + 330, true, true, "Annuler", kFraIHauteurDepart,
       kCmdDefHautDepart},
      {RETOUR_AUCUN, true, false, kFra2HautSous, f1 + 420, true, false, "Annuler", kFraIHauteurDepart,
       kCmdDefHautDepart},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Banc b;
    ModeleIntro m = b.Ouvrir(c.mode);
    EXPECT_EQ(m.fra1Visible, c.fra1);
    EXPECT_EQ(m.fra2Visible, c.fra2);
    if (c.fra2) {
      EXPECT_EQ(m.fra2Haut, c.fra2Haut);
    }
    EXPECT_EQ(m.hauteur, c.hauteur);
    EXPECT_EQ(m.largeur, kFra1Largeur + 300);
    EXPECT_EQ(m.cmdRetourVisible, c.options);
    EXPECT_EQ(m.cmdFermerVisible, c.fermer);
    EXPECT_EQ(m.cmdQuitter, c.quitter);
    EXPECT_EQ(m.fraIHauteur, c.fraI);
    EXPECT_EQ(m.cmdDefHaut, c.cmdDef);
  }
  // "Options" after "Nouveau": the options frame below, "Fermer" hidden, the colour frame heightened.
  Banc b;
  ModeleIntro m = b.Ouvrir(RETOUR_NOUVEAU);
  m.CmdRetour();
  EXPECT_TRUE(m.fra1Visible && m.fra2Visible && m.cmdRetourVisible);
  EXPECT_FALSE(m.cmdFermerVisible);
  EXPECT_EQ(m.fra2Haut, kFra2HautSous);
  EXPECT_EQ(m.hauteur, f1 + f2 + 150);
  EXPECT_EQ(m.fraIHauteur, 1515);
  EXPECT_EQ(m.cmdDefHaut, 3900);
  EXPECT_EQ(m.cmdQuitter, "Quitter");
}

// The players' frame: the one-player layout centres the name; at the opening two players keep the starting
// places; before IntroPrete a choice is only recorded.
TEST(ModeleIntro, DispositionParNombreDeJoueurs) {
  using namespace intro;
  Banc b;
  Reglages r = ReglagesFichierAbsent();
  r.JeuA2 = 0;
  EcrireOctets(b.dossier.Chemin(), "options.ret", Options(r));
  ModeleIntro m(b.prog, b.err);
  m.Ouvrir(true);
  auto unJoueur = [&] {
    EXPECT_EQ(m.txtNomJ1Gauche, kTxtNomJ1Un);
    EXPECT_EQ(m.lblN1Gauche, kLblN1Un);
    EXPECT_EQ(m.lblN1, "Quel est votre nom ?");
    EXPECT_FALSE(m.nom2Visible);
    EXPECT_FALSE(m.quiDemActif);
    EXPECT_EQ(m.couleurLblJC, kGris);
  };
  unJoueur();
  // Not ready yet: the choice is recorded, the layout stays.
  m.ChoisirNJoueurs(1);
  EXPECT_EQ(b.prog.reglages.JeuA2, 1);
  unJoueur();
  m.ChoisirNJoueurs(0);
  m.PoserControles();
  m.Disposer();
  m.Prete(false);
  m.ChoisirNJoueurs(1);
  EXPECT_EQ(m.txtNomJ1Gauche, kTxtNomJ1Deux);
  EXPECT_EQ(m.lblN1Gauche, kLblN1Deux);
  EXPECT_EQ(m.lblN1, "Nom du 1er joueur");
  EXPECT_TRUE(m.nom2Visible);
  EXPECT_TRUE(m.quiDemActif);
  EXPECT_EQ(m.couleurLblJC, kNoir);
  m.ChoisirNJoueurs(0);
  unJoueur();
  EXPECT_EQ(b.prog.reglages.JeuA2, 0);

  // Two players at the opening: starting places, only the caption set.
  Banc b2;
  ModeleIntro m2 = b2.Ouvrir();
  EXPECT_EQ(m2.txtNomJ1Gauche, kTxtNomJ1Depart);
  EXPECT_EQ(m2.lblN1Gauche, kLblN1Depart);
  EXPECT_EQ(m2.lblN1, "Nom du 1er joueur");
}

// "Options par défaut" sets every value but the names, moves no thumb, and a later move starts from the thumb.
TEST(ModeleIntro, OptionsParDefaut) {
  Banc b;
  ModeleIntro m = b.Ouvrir();
  m.SaisirNomJ1("Paul");
  m.ChoisirNJoueurs(0);
  m.ChoisirNbLettre(6);
  m.ChoisirCouleur(2);
  m.ChoisirVoca(1);
  m.ChoisirSon(0);
  m.ChoisirQuiDem(1);
  m.ChoisirCorrect(0);
  m.ChoisirVerif(0);
  m.BougerTempsJ1(25);
  m.BougerTemps(90);
  m.BougerMaxPoints(5);
  m.CmdDef();
  Reglages attendu = b.prog.reglages;
  AppliquerOptionsParDefaut(attendu);
  EXPECT_EQ(b.prog.reglages, attendu);
  EXPECT_EQ(b.prog.reglages.NomJ1, "Paul");
  EXPECT_EQ(b.prog.reglages.Tps, 30);
  EXPECT_EQ(m.lblTpsJ1, "15 min");
  EXPECT_EQ(m.lblTemps, "30 sec");
  EXPECT_EQ(m.lblMaxP, "10");
  EXPECT_EQ(b.prog.TpsRestant, 900);
  EXPECT_EQ(m.hsTempsJ1.position, 25);
  EXPECT_EQ(m.hsTemps.position, 90);
  EXPECT_EQ(m.hsMaxPoints.position, 5);
  EXPECT_EQ(m.optNJoueurs, 1);
  EXPECT_TRUE(m.nom2Visible); // the two-player layout
  EXPECT_EQ(m.optQuiDem, 3);
  // The next small step of the duration bar starts from the thumb at 25.
  m.BougerTempsJ1(m.hsTempsJ1.position + m.hsTempsJ1.petitPas);
  EXPECT_EQ(m.lblTpsJ1, "26 min");
  EXPECT_EQ(b.prog.TpsRestant, 26 * 60);
  // Closing then writes "Tps=30" and the typed name.
  ASSERT_TRUE(EcrireOptions(b.prog.CheminAppli, b.prog.reglages).ok);
  Reglages relu;
  Erreurs e;
  LireOptions(b.prog.CheminAppli, relu, e);
  EXPECT_EQ(relu.Tps, 30);
  EXPECT_EQ(relu.NomJ1, "Paul");
}

// A missing lexicon switches the existence check off for good, "Options par défaut" included.
TEST(ModeleIntro, LexiqueAbsent) {
  Banc b;
  ModeleIntro m = b.Ouvrir(RETOUR_DEMARRAGE, true);
  EXPECT_EQ(m.optVerif, 0);
  EXPECT_FALSE(m.verifActif);
  EXPECT_EQ(b.prog.reglages.Verifier, 0);
  EXPECT_TRUE(m.visible);
  m.CmdDef();
  EXPECT_EQ(b.prog.reglages.Verifier, 0);
}

struct CasNoms {
  int joueurs;
  const char *nom1, *nom2;
  ModeleIntro::Jouer attendu;
};

// "Jouer..." refuses an empty required name (a name of blanks is a name) and copies both boxes otherwise.
TEST(ModeleIntro, SubJouerNoms) {
  using J = ModeleIntro::Jouer;
  const CasNoms cas[] = {
      {2, "", "B", J::NomJ1Vide}, {2, "A", "", J::NomJ2Vide}, {2, "", "", J::NomJ1Vide}, {2, " ", " ", J::Ouvrir},
      {1, "A", "", J::Ouvrir},    {1, "", "B", J::NomJ1Vide}, {2, "A", "B", J::Ouvrir},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.nom1) + "|" + c.nom2 + "|" + std::to_string(c.joueurs));
    Banc b;
    ModeleIntro m = b.Ouvrir();
    m.ChoisirNJoueurs(c.joueurs - 1);
    m.SaisirNomJ1(c.nom1);
    m.SaisirNomJ2(c.nom2);
    b.prog.reglages.NomJ1 = b.prog.reglages.NomJ2 = "?";
    EXPECT_EQ(m.SubJouer(), c.attendu);
    if (c.attendu == J::Ouvrir) {
      EXPECT_EQ(b.prog.reglages.NomJ1, c.nom1);
      EXPECT_EQ(b.prog.reglages.NomJ2, c.nom2); // the hidden box too
    } else {
      EXPECT_EQ(m.message.texte, "Vous devez saisir un nom de joueur.     ");
      EXPECT_EQ(m.message.titre, "Micro Varlo");
      EXPECT_EQ(m.message.boutons, Boutons::OK);
    }
  }
}

// After "Options" of the game window the name boxes are covered: an empty name uncovers them.
TEST(ModeleIntro, NomVideSousLesOptions) {
  Banc b;
  Reglages r = ReglagesFichierAbsent();
  r.NomJ2 = "";
  EcrireOctets(b.dossier.Chemin(), "options.ret", Options(r));
  ModeleIntro m = b.Ouvrir(RETOUR_OPTIONS);
  EXPECT_FALSE(m.fra1Visible);
  EXPECT_EQ(m.SubJouer(), ModeleIntro::Jouer::NomJ2Vide);
  EXPECT_TRUE(m.fra1Visible);
  EXPECT_EQ(m.fra2Haut, intro::kFra2HautSous);
}

// The help texts are exact, trailing blanks included (twelve where a text ends in blanks), with quotation
// marks where the player reads a quotation.
TEST(ModeleIntro, TextesDAide) {
  Banc b;
  ModeleIntro m(b.prog, b.err);
  const std::string d(12, ' ');
  const std::string attendus[] = {
      "Contrôle si le mot existe dans le dictionnaire." + d,
      "Les mots à trouver sont divisés en deux listes." + d +
          "\r\nUne liste de mots faciles et une autre liste dont\r\nles mots sont moins couramment utilisés.",
      "Si la case est cochée, vous pouvez corriger un" + d + "\r\nmot en utilisant la touche \"Retour chariot\".",
      "Temps donné au joueur pour trouver un mot." + d + "\r\nParamétrable de 8 à 60 secondes.",
      "Le nombre de points à réaliser (nombre de bonnes réponses données)" + d +
          "\r\ndans une partie, peut-être paramétré de quatre à dix points.",
      "La durée totale d'une partie peut-être paramétrée de 10 à 30 minutes." + d,
  };
  for (int i = 0; i < 6; ++i) {
    Message msg = m.Aide(i);
    EXPECT_EQ(Cp1252VersUtf8(msg.texte), attendus[i]) << i;
    EXPECT_EQ(msg.titre, "Micro Varlo");
    EXPECT_EQ(msg.boutons, Boutons::OK);
  }
}

// A name typed by the user stays within 12 characters, but a longer name read from the file can be shortened.
TEST(ModeleIntro, LongueurDesNoms) {
  struct {
    size_t avant, apres;
    bool accepte;
  } cas[] = {{11, 12, true}, {12, 13, false}, {20, 19, true}, {20, 21, false}, {0, 12, true}, {20, 20, false}};
  for (auto c : cas) EXPECT_EQ(ModeleIntro::SaisieAcceptee(c.avant, c.apres), c.accepte) << c.avant << "->" << c.apres;
  // A name longer than 12 from the file reaches the box whole, and line breaks never enter a name.
  Banc b;
  ModeleIntro m(b.prog, b.err);
  m.SaisirNomJ1("Maximilienne-Augustine");
  EXPECT_EQ(m.txtNomJ1, "Maximilienne-Augustine");
  m.SaisirNomJ2("a\r\nb");
  EXPECT_EQ(b.prog.reglages.NomJ2, "ab");
}

// The game folder ends with exactly one separator.
TEST(Depart, CheminAppli) {
  EXPECT_EQ(AvecSeparateur("/"), "/");
  EXPECT_EQ(AvecSeparateur("/home/jeu"), "/home/jeu/");
  EXPECT_EQ(AvecSeparateur("/home/jeu/"), "/home/jeu/");
  Programme p;
  p.NomJeu = p.SautLigne = "";
  InitialiserProgramme(p);
  EXPECT_EQ(p.NomJeu, "Micro Varlo");
  EXPECT_EQ(p.SautLigne, "\r\n");
  ASSERT_FALSE(p.CheminAppli.empty());
  EXPECT_EQ(p.CheminAppli.back(), '/');
  EXPECT_EQ(p.CheminAppli, AvecSeparateur(std::filesystem::current_path().string()));
}

} // namespace
} // namespace varlo
