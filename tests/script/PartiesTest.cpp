// Whole games played through varlo-script transcripts: the lines that matter are asserted, not
// whole golden files. The hidden word is always MAISON (its section holds that word alone).
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Partie.h"
#include "base/Message.h"
#include "scores/FichierScores.h"
#include "scores/ListeScores.h"
#include "setup/Options.h"
#include "base/Cp1252.h"
#include "support/Fils.h"

namespace varlo {
namespace {

using test::DossierPartie;
using test::Transcript;

// The value of NAME in a "labels:" or "state:" line ("" when absent).
std::string Champ(const std::string& ligne, const std::string& nom) {
  auto pos = ligne.find(" " + nom + "=");
  if (pos == std::string::npos) return "";
  pos += nom.size() + 2;
  return ligne.substr(pos, ligne.find(' ', pos) - pos);
}

// The "[ms] " prefix removed.
std::string Evenement(const std::string& ligne) { return ligne.substr(ligne.find("] ") + 2); }

std::string Parametres(int joueurs, int maxPoint, int tps, int tpsPartie = 10) {
  return "set NomJ1=Aurel\nset NomJ2=Zoé\nset QuiDem=1\nset NbLet=6\nset Ardu=1\nset Verifier=1\nset Son=1\n"
         "set JeuA2=" +
         std::to_string(joueurs - 1) + "\nset MaxPoint=" + std::to_string(maxPoint) +
         "\nset Tps=" + std::to_string(tps) + "\nset TpsPartie=" + std::to_string(tpsPartie) + "\n";
}

// Protects a one-player game won to the end: the marking sounds, the definition after each word, the
// end message, the dialog, the best-scores question 200 ms after "OUI" and the line it appends
// (created with its empty first line), then the next game; a second win answered "Non" leaves the
// file alone.
TEST(Parties, UnJoueurGagneEtEnregistre) {
  DossierPartie d;
  Transcript t =
      d.Jouer(Parametres(1, 2, 30) +
              "now 13/12/26 21:03:00\nstart\nwait 1000\n"
              "type MAISON\nwait 3000\nwait 6000\ntype MAISON\nwait 3000\nshow\nclick OUI\nwait 199\n"
              "answer Oui\nwait 1\nwait 100\nshow\n"
              "type MAISON\nwait 3000\nwait 6000\ntype MAISON\nwait 3000\nclick OUI\nanswer Non\nwait 300\nshow\n");
  ASSERT_EQ(t.code, 0) << t.erreurs;
  EXPECT_EQ(t.Compter("sound WSon02.wav"), 24); // six well-placed letters, four words
  int trouve = t.Trouver(
      "message \"Micro Varlo\" OK: MAISON:\\nLieu d'habitation.\\n\\nBravo Aurel!\\n\\n"
      "Attention, nouveau mot.");
  ASSERT_GE(trouve, 0) << t.texte;
  int fin = t.Trouver("message \"Micro Varlo\" OK: MAISON:\\nLieu d'habitation.\\n\\nFin de cette partie.        ");
  ASSERT_GT(fin, trouve);
  EXPECT_EQ(Evenement(t.lignes[fin + 2]), "sound WSon04.wav");
  ASSERT_EQ(Evenement(t.lignes[fin + 3]), "dialog FrmDial1 Bravo ! Aurel");
  int labels = t.Trouver("labels:", fin);
  int etat = t.Trouver("state:", fin);
  EXPECT_EQ(Champ(t.lignes[etat], "JeuSuspendu"), "1");
  EXPECT_EQ(Champ(t.lignes[labels], "lblPoint1"), "2");
  // The score of the last clock tick before the win: 11 s played, one word found, 2 / (11 / 86400).
  EXPECT_EQ(Champ(t.lignes[labels], "LblScoJ1"), "15709");

  int question = t.Trouver(
      "message \"Enregistrement...\" Oui/Non:                       Bravo ! Aurel\\n\\n"
      "VOUS ENTREZ DANS LES 30 MEILLEURS SCORES              \\n\\n"
      "Voulez-vous inscrire ce résultat dans le tableau\\n"
      "           récapitulant les meilleurs scores ?\\n\\n");
  ASSERT_GT(question, fin);
  // The click came with the "show" before it; the question follows 200 ms later.
  EXPECT_EQ(std::stoi(t.lignes[question].substr(1)), std::stoi(t.lignes[labels].substr(1)) + 200);
  EXPECT_EQ(Evenement(t.lignes[question + 1]), "reply Oui");

  const std::string attendu = "\r\n15709  13/12/26  21:03  Aurel        15709   1\r\n";
  EXPECT_EQ(test::LireOctets(d.Fichier("bestscor.ret")), attendu);

  int nouvelle = t.Trouver("labels:", question);
  EXPECT_EQ(Champ(t.lignes[nouvelle], "LblNdeMots"), "1");
  EXPECT_EQ(Champ(t.lignes[nouvelle], "lblPoint1"), "0");
  EXPECT_EQ(Champ(t.lignes[nouvelle], "lblTempsRestJ1"), "10:00");

  // Second win: the answer "Non" keeps the file as it was, and the next game starts all the same.
  int question2 = t.Trouver("message \"Enregistrement...\"", question + 1);
  ASSERT_GT(question2, 0);
  EXPECT_EQ(Evenement(t.lignes[question2 + 1]), "reply Non");
  EXPECT_EQ(test::LireOctets(d.Fichier("bestscor.ret")), attendu);
  EXPECT_EQ(Champ(t.lignes[t.Trouver("state:", question2)], "PartieFinie"), "0");

  ListeScores liste(d.Fichier("bestscor.ret"));
  VueScores vue = liste.Charger();
  ASSERT_EQ(vue.liste.size(), 1u);
  EXPECT_EQ(vue.liste[0].substr(0, 24), "001    13/12/26  21:03  ");
}

// Protects a two-player game: a wrong word passes the turn and the word clock, the next row gets the
// known letters, marks show well-placed letters. A quick win scores above 32767: it is offered like any
// other, and "Oui" records it whole, the very number its score label shows, which the best-scores window
// then lists first; "Non" in the dialog leaves the game over and keys ignored. A slower win of the second
// player is recorded with her accented name in Windows-1252.
TEST(Parties, DeuxJoueursChacunSonTour) {
  DossierPartie d;
  Transcript t = d.Jouer(Parametres(2, 1, 20) +
                         "start\nwait 1000\ntype POISON\nwait 3000\nshow\ntype RAISON\nwait 3000\nshow\n"
                         "type <BS>MAISON\nwait 3000\nanswer Oui\nclick Non\nwait 300\nshow\ntype MAISON\nwait 3000\n");
  ASSERT_EQ(t.code, 0) << t.erreurs;
  int r1 = t.Trouver("row 1:");
  EXPECT_EQ(Evenement(t.lignes[r1]), "row 1: P O I* S* O* N*");
  EXPECT_EQ(Evenement(t.lignes[r1 + 1]), "row 2: M . I S O N");
  int etat1 = t.Trouver("state:", r1);
  EXPECT_EQ(Champ(t.lignes[etat1], "JoueurActif"), "2");
  EXPECT_EQ(Champ(t.lignes[etat1], "DebLigne"), "7");
  EXPECT_EQ(Champ(t.lignes[etat1], "timers"), "tmrTemps,tmrTemps2");
  EXPECT_EQ(Champ(t.lignes[t.Trouver("labels:", r1)], "lblTemps1"), "0");

  int r2 = t.Trouver("row 1:", etat1);
  EXPECT_EQ(Evenement(t.lignes[r2 + 1]), "row 2: R A* I* S* O* N*");
  int etat2 = t.Trouver("state:", r2);
  EXPECT_EQ(Champ(t.lignes[etat2], "JoueurActif"), "1");
  EXPECT_EQ(Champ(t.lignes[etat2], "timers"), "tmrTemps,tmrTemps1");

  EXPECT_LT(t.Trouver("error "), 0) << t.texte; // no overflow reported
  int dialogue = t.Trouver("dialog FrmDial1");
  ASSERT_GT(dialogue, etat2) << t.texte;
  EXPECT_EQ(Evenement(t.lignes[dialogue]), "dialog FrmDial1 Bravo ! Aurel");
  const std::string affiche = Champ(t.lignes[t.Trouver("labels:", dialogue)], "LblScoJ1");
  ASSERT_GT(std::stoi(affiche), 32767) << t.texte;
  int question = t.Trouver("message \"Enregistrement...\" Oui/Non:", dialogue);
  ASSERT_GT(question, dialogue) << t.texte;
  EXPECT_EQ(Evenement(t.lignes[question + 1]), "reply Oui");
  LignesFichier rapide = LireLignes(d.Fichier("bestscor.ret"));
  ASSERT_EQ(rapide.lignes.size(), 2u);
  const std::string champ = affiche + std::string(7 - affiche.size(), ' ');
  EXPECT_EQ(rapide.lignes[1].substr(0, 7), champ); // the whole score, as shown, in both fields
  EXPECT_EQ(rapide.lignes[1].substr(37, 7), champ);
  const VueScores liste = ListeScores(d.Fichier("bestscor.ret")).Charger();
  ASSERT_EQ(liste.liste.size(), 1u);
  EXPECT_EQ(liste.liste[0].substr(0, 7), "001    ");
  EXPECT_EQ(liste.liste[0].substr(37, 7), champ);
  int etat3 = t.Trouver("state:", dialogue);
  EXPECT_EQ(Champ(t.lignes[etat3], "PartieFinie"), "1");
  EXPECT_EQ(Champ(t.lignes[etat3], "timers"), "-");
  EXPECT_EQ(t.Compter("sound WSon02.wav"), 4 + 5 + 6); // nothing after the game is over

  DossierPartie d2;
  Transcript t2 = d2.Jouer(Parametres(2, 1, 20) +
                           "start\nwait 1000\ntype POISON\nwait 3000\nwait 8000\ntype MAISON\nwait 3000\n"
                           "click OUI\nanswer Oui\nwait 300\n");
  ASSERT_EQ(t2.code, 0) << t2.erreurs;
  EXPECT_GE(t2.Trouver("dialog FrmDial1 Bravo ! Zoé"), 0) << t2.texte;
  EXPECT_GE(t2.Trouver("Bravo ! Zoé\\n\\nVOUS ENTREZ"), 0) << t2.texte;
  LignesFichier f = LireLignes(d2.Fichier("bestscor.ret"));
  ASSERT_EQ(f.lignes.size(), 2u);
  EXPECT_EQ(f.lignes[1].size(), 46u);
  EXPECT_EQ(f.lignes[1].substr(24, 13), Utf8VersCp1252("Zoé") + std::string(10, ' '));
  EXPECT_EQ(f.lignes[1].back(), '1');
}

// Protects the refusal of a word missing from the lexicon (message, one letter given, the row kept),
// and the switch to unchecked proposals when the lexicon file is missing.
TEST(Parties, MotRefuse) {
  DossierPartie d;
  const std::string script = Parametres(1, 4, 30) + "start\nwait 1000\ntype ABCDEF\nwait 3000\nshow\n";
  Transcript t = d.Jouer(script);
  ASSERT_EQ(t.code, 0) << t.erreurs;
  int refus = t.Trouver("message \"Micro Varlo\" OK: Le mot ABCDEF n'existe pas dans le dictionnaire.      ");
  ASSERT_GE(refus, 0) << t.texte;
  EXPECT_EQ(t.Compter("sound WSon0"), 0);
  int r1 = t.Trouver("row 1:", refus);
  EXPECT_EQ(Evenement(t.lignes[r1]), "row 1: M A . . . .");
  EXPECT_EQ(Evenement(t.lignes[r1 + 1]), "row 2: _ _ _ _ _ _");

  std::filesystem::remove(d.Fichier("varlodic.ret"));
  Transcript sans = d.Jouer(script);
  ASSERT_EQ(sans.code, 0) << sans.erreurs;
  EXPECT_GE(sans.Trouver("message \"Micro Varlo\" OK: Le fichier varlodic.ret est introuvable."), 0) << sans.texte;
  EXPECT_GE(sans.Trouver("error 109 53 Fichier introuvable"), 0);
  EXPECT_LT(sans.Trouver("n'existe pas dans le dictionnaire"), 0);
  int r = sans.Trouver("row 1:");
  EXPECT_EQ(Evenement(sans.lignes[r]), "row 1: A+ B C D E F"); // judged, not refused
}

// Protects the word clock: at zero it plays its sound, gives a letter, and starts again; the
// letters given add up across the runs.
TEST(Parties, TempsDuMotEcoule) {
  DossierPartie d;
  Transcript t = d.Jouer(Parametres(1, 4, 10) + "start\nwait 1000\nshow\nwait 10000\nshow\nwait 10500\nshow\n");
  ASSERT_EQ(t.code, 0) << t.erreurs;
  std::vector<std::string> sons;
  for (const auto& l : t.lignes)
    if (l.find("sound WSon03.wav") != std::string::npos) sons.push_back(l);
  EXPECT_EQ(sons, (std::vector<std::string>{"[10500] sound WSon03.wav", "[20500] sound WSon03.wav"}));
  int r1 = t.Trouver("row 1:", t.Trouver("[11000]"));
  EXPECT_EQ(Evenement(t.lignes[r1]), "row 1: M A . . . .");
  EXPECT_EQ(Champ(t.lignes[t.Trouver("labels:", r1)], "lblTemps1"), "10");
  EXPECT_EQ(Evenement(t.lignes[t.Trouver("row 1:", r1 + 1)]), "row 1: M A I . . .");
}

// Protects the end of the game time: the question with the solution and the points, "Non" leaving
// the game over with every clock stopped, "Oui" starting a new game at full time.
TEST(Parties, FinDuTempsDeJeu) {
  struct Cas {
    const char* reponse;
    const char* partieFinie;
    const char* tempsRestant;
  };
  for (const Cas& c : {Cas{"Non", "1", "00:00"}, Cas{"Oui", "0", "09:55"}}) {
    DossierPartie d;
    Transcript t = d.Jouer(Parametres(1, 4, 110) + "start\nwait 599000\nanswer " + c.reponse +
                           "\nwait 6500\nshow\ntype MAISON\nwait 3000\n");
    ASSERT_EQ(t.code, 0) << t.erreurs;
    int q = t.Trouver(
        "message \"Micro Varlo\" Oui/Non: Vous avez malheureusement dépassé le temps qui "
        "était alloué pour cette partie.      \\n\\nLe mot qu'il fallait trouver était:  "
        "MAISON\\n\\nLieu d'habitation.\\n___________________________________\\n\\n"
        "Votre score est de 0 mot(s) trouvé(s).\\n\\nVoulez-vous jouer un autre partie ?");
    ASSERT_GE(q, 0) << t.texte;
    EXPECT_EQ(t.lignes[q].substr(0, 9), "[600500] ");
    EXPECT_EQ(Evenement(t.lignes[q + 1]), std::string("reply ") + c.reponse);
    int etat = t.Trouver("state:", q);
    EXPECT_EQ(Champ(t.lignes[etat], "PartieFinie"), c.partieFinie) << c.reponse;
    EXPECT_EQ(Champ(t.lignes[t.Trouver("labels:", q)], "lblTempsRestJ1"), c.tempsRestant) << c.reponse;
    bool finie = std::string(c.partieFinie) == "1";
    // The game clock stays armed but counts no more; the word clocks stop.
    EXPECT_EQ(Champ(t.lignes[etat], "timers"), finie ? "tmrTemps" : "tmrTemps,tmrTemps1");
    EXPECT_EQ(t.Trouver("sound WSon02.wav", q) < 0, finie) << c.reponse; // keys ignored once over
  }
}

// Protects re-entrant ticks while a message box is open: with "answer OK after 5000" the game
// clock keeps counting during the box (09:53 when it closes) while the word clock holds still.
TEST(Parties, ReponseApresDelai) {
  DossierPartie d;
  Transcript t =
      d.Jouer(Parametres(1, 4, 30) + "start\nwait 1000\nanswer OK after 5000\ntype MAISON\nwait 400\nshow\n");
  ASSERT_EQ(t.code, 0) << t.erreurs;
  int m = t.Trouver("Attention, nouveau mot.");
  ASSERT_GE(m, 0) << t.texte;
  EXPECT_EQ(t.lignes[m].substr(0, 7), "[2850] ") << t.texte;
  EXPECT_EQ(t.lignes[m + 1], "[7850] reply OK");
  int l = t.Trouver("labels:", m);
  EXPECT_EQ(t.lignes[l].substr(0, 7), "[7850] "); // the outer wait ended inside the box
  EXPECT_EQ(Champ(t.lignes[l], "lblTempsRestJ1"), "09:53");
  EXPECT_EQ(Champ(t.lignes[l], "lblTemps1"), "30");
}

// Protects a recording that cannot be written (full disk): the failure is reported with "119" and
// the game goes on as the dialog said; the settings come from options.ret in the game folder, and
// "set" lines override them.
TEST(Parties, EnregistrementImpossibleEtOptions) {
  DossierPartie d;
  Reglages r = ReglagesFichierAbsent();
  r.NomJ1 = "Bob";
  r.NomJ2 = "Eve";
  r.JeuA2 = 0;
  r.NbLet = 6;
  r.Ardu = 2; // "Moyen": section of the generated words
  r.MaxPoint = 1;
  r.Tps = 30;
  r.TpsPartie = 12;
  r.Son = 0;
  test::EcrireOctets(d.Chemin(), "options.ret", TexteOptions(r));
  const std::string script =
      "set Ardu=1\nstart\nwait 1000\nshow\nwait 8000\ntype MAISON\nwait 3000\n"
      "click OUI\nanswer Oui\nwait 300\nshow\n";
  Transcript t;
  {
    test::LimiteTaille plein(0);
    t = d.Jouer(script);
  }
  ASSERT_EQ(t.code, 0) << t.erreurs;
  EXPECT_EQ(Champ(t.lignes[t.Trouver("labels:")], "lblTempsRestJ1"), "12:00");
  EXPECT_EQ(Champ(t.lignes[t.Trouver("state:")], "MotATrouver"), "MAISON");
  int dialogue = t.Trouver("dialog FrmDial1 Bravo ! Bob");
  ASSERT_GE(dialogue, 0) << t.texte;
  EXPECT_EQ(t.Compter("sound "), 0);
  int question = t.Trouver("message \"Enregistrement...\"", dialogue);
  ASSERT_GT(question, dialogue);
  EXPECT_EQ(Evenement(t.lignes[question + 2]), "error 119 61 Disque plein");
  EXPECT_FALSE(std::filesystem::exists(d.Fichier("bestscor.ret")));
  int apres = t.Trouver("labels:", question);
  EXPECT_EQ(Champ(t.lignes[apres], "LblNdeMots"), "1"); // the next game started
  EXPECT_EQ(Champ(t.lignes[t.Trouver("state:", question)], "PartieFinie"), "0");
}

// A score too large for 16 bits in the table ("9E9") no longer bars every win from it: the win is offered
// and recorded, and the damaged line stays where it was.
TEST(Parties, LigneTropGrandeNeBloquePasLeTableau) {
  DossierPartie d;
  const std::string avant = "\r\n9E9    abimee\r\n1e9    aussi\r\n";
  test::EcrireOctets(d.Chemin(), "bestscor.ret", avant);
  // Two words found in about ten seconds: a score that fits 16 bits.
  Transcript t = d.Jouer(Parametres(1, 2, 30) +
                         "start\nwait 1000\ntype MAISON\nwait 3000\nwait 6000\ntype MAISON\n"
                         "wait 3000\nclick OUI\nanswer Oui\nwait 300\n");
  ASSERT_EQ(t.code, 0) << t.erreurs;
  EXPECT_LT(t.Trouver("error "), 0) << t.texte;
  const int question = t.Trouver("message \"Enregistrement...\"");
  ASSERT_GE(question, 0) << t.texte;
  EXPECT_EQ(Evenement(t.lignes[question + 1]), "reply Oui");
  const std::string apres = test::LireOctets(d.Fichier("bestscor.ret"));
  EXPECT_EQ(apres.substr(0, avant.size()), avant);
  EXPECT_NE(apres.find("Aurel"), std::string::npos);
}

// A pipe with no writer named options.ret or bestscor.ret freezes nothing: the setup's reading reports "106"
// and the win's qualifying test "119", both with 75, and the game goes on (run in a child with an alarm,
// so that a game that waits on the pipe fails the test instead of hanging it).
TEST(Parties, TubesAuLieuDesFichiers) {
  DossierPartie d;
  ASSERT_EQ(::mkfifo(d.Fichier("options.ret").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(d.Fichier("bestscor.ret").c_str(), 0644), 0);
  const int statut = test::DansUnFils(
      [&] {
        const Transcript t = d.Jouer(Parametres(1, 2, 30) +
                                     "start\nwait 1000\ntype MAISON\nwait 3000\nwait 6000\n"
                                     "type MAISON\nwait 3000\nclick Non\nwait 300\nshow\n");
        if (t.code != 0) return 1;
        const int options = t.Trouver("error 106 75 ");
        const int scores = t.Trouver("error 119 75 ", options + 1);
        if (options < 0 || scores < 0 || t.Trouver("dialog FrmDial1 Bravo ! Aurel", scores) < 0) return 2;
        // No question: nothing was prepared; the game is over as the dialog said.
        if (t.Trouver("Enregistrement") >= 0) return 3;
        return Champ(t.lignes[t.Trouver("state:", scores)], "PartieFinie") == "1" ? 0 : 4;
      },
      20);
  EXPECT_EQ(statut, 0);
}

// Protects a long game: its time in seconds is TpsPartie × 60 without wrapping, from a "set" line or from
// options.ret, up to the longest whose seconds fit the game clock (546 minutes).
TEST(Parties, PartieLongue) {
  for (const bool parOptions : {false, true}) {
    SCOPED_TRACE(parOptions ? "options.ret" : "set");
    DossierPartie d;
    std::string script = Parametres(1, 4, 30, 546);
    if (parOptions) {
      Reglages r = ReglagesFichierAbsent();
      r.TpsPartie = 546;
      test::EcrireOctets(d.Chemin(), "options.ret", TexteOptions(r));
      script = "set NbLet=6\nset Ardu=1\nset JeuA2=0\nset Tps=120\n";
    }
    Transcript t = d.Jouer(script + "start\nwait 2500\nshow\nwait 60000\nshow\n");
    ASSERT_EQ(t.code, 0) << t.erreurs;
    const int premier = t.Trouver("labels:");
    ASSERT_GE(premier, 0) << t.texte;
    EXPECT_EQ(Champ(t.lignes[premier], "lblTempsRestJ1"), "545:58");
    EXPECT_EQ(Champ(t.lignes[t.Trouver("labels:", premier + 1)], "lblTempsRestJ1"), "544:58");
    EXPECT_EQ(Champ(t.lignes[t.Trouver("state:", premier + 1)], "PartieFinie"), "0");
    EXPECT_LT(t.Trouver("message"), 0) << t.texte; // no end of the game's time
  }
}

// Protects the script reader: every bad line stops the run with an error naming its line.
TEST(Script, LignesIncorrectes) {
  struct Cas {
    std::string script;
    std::string erreur;
  };
  const std::vector<Cas> cas = {
      {"bonjour\n", "line 2: unknown command \"bonjour\""},
      {"# comment\n\nset Foo=1\n", "line 4: unknown setting \"Foo\""},
      {"set MaxPoint=abc\n", "line 2: MaxPoint: not a number: \"abc\""},
      {"set Son=300\n", "line 2: Son: 300 outside 0..255"},
      {"set TpsPartie=32767\n", "line 2: TpsPartie: 32767 outside 1..546"}, // its seconds do not fit 16 bits
      {"set TpsPartie=0\n", "line 2: TpsPartie: 0 outside 1..546"},
      {"start\nset TpsPartie=547\n", "line 3: TpsPartie: 547 outside 1..546"},
      {"set NbLet\n", "line 2: set: KEY=VALUE expected"},
      {"now 32/01/26 10:00:00\n", "line 2: now: DD/MM/YY HH:MM:SS expected"},
      {"now 13/12/26 21:03\n", "line 2: now: DD/MM/YY HH:MM:SS expected"},
      {"type A\n", "line 2: the game window is not open (use start)"},
      {"answer Peut-être\n", "line 2: answer: Oui, Non or OK expected"},
      {"answer Oui later 5\n", "line 2: answer: BUTTON [after MS]"},
      {"wait -5\n", "line 2: wait: -5 outside 0..86400000"},
      {"seed x\n", "line 2: seed: not a number: \"x\""},
      {"start\nclick OUI\n", "line 3: click: the end-of-game dialog is not open"},
      {"start\nstart\n", "line 3: start: the game window is already open"},
      {"start\ntype \xE2\x98\x83\n", "line 3: type: a character without a Windows-1252 code"},
  };
  DossierPartie d;
  for (const Cas& c : cas) {
    Transcript t = d.Jouer(c.script + "show\n");
    EXPECT_EQ(t.code, 2) << c.script;
    EXPECT_EQ(t.erreurs, c.erreur + "\n") << c.script;
    EXPECT_LT(t.Trouver("labels:"), 0) << c.script; // nothing after the bad line runs
  }
}

} // namespace
} // namespace varlo
