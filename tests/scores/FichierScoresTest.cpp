// The best-scores file: entry lines, scores read back, the qualifying test, appending and rewrites.
#include "scores/FichierScores.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OutilsFichiers.h"
#include "base/Erreurs.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireFichier;
using test::LireOctets;

const DateHeure k13Dec2026{2026, 12, 13, 21, 3, 41, 0};

// Protects the exact byte layout of an entry line, which the window's columns and filters rely on.
TEST(LigneEntree, ChampsAuxBonnesPositions) {
  struct Cas {
    int32_t score;
    std::string nom;
    uint8_t ardu;
    std::string attendu;
  };
  const std::string aurel = "864    13/12/26  21:03  Aurel        864     2";
  const std::vector<Cas> cas = {
      {864, "Aurel", 2, aurel},
      {-864, "Aurel", 2, aurel}, // digits only, no sign
      {12345, "Aurel", 1, "12345  13/12/26  21:03  Aurel        12345   1"},
      {7, "Douze_lettre", 1, "7      13/12/26  21:03  Douze_lettre 7       1"},
      {7, "Treize_lettre", 1, "7      13/12/26  21:03  Treize_lettre7       1"},
      {7, "Quatorze_lettr", 1, "7      13/12/26  21:03  Quatorze_lettr7       1"},
      {0, "", 1, "0      13/12/26  21:03               0       1"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(LigneEntree(c.score, k13Dec2026, c.nom, c.ardu), c.attendu) << c.nom << " " << c.score;
  }
  EXPECT_EQ(LigneEntree(864, k13Dec2026, "Aurel", 2).size(), 46u);
  // One byte per accented letter in Windows-1252: the line keeps its 46 characters.
  std::string ligne = LigneEntree(30, {2001, 2, 3, 4, 5, 0, 0}, Utf8VersCp1252("Hélène"), 1);
  EXPECT_EQ(ligne.size(), 46u);
  EXPECT_EQ(Cp1252VersUtf8(ligne), "30     03/02/01  04:05  Hélène       30      1");
}

// Protects the score read from the whole seven-character field as a 32-bit whole number: blanks ignored,
// absolute, half to even; five-digit and larger scores read whole, and what the field cannot hold (a
// number running on past it, one beyond 32 bits) reads as too large, not as another number.
TEST(LireScore, NombreDuChampDeSeptCaracteres) {
  using E = ScoreLu::Etat;
  struct Cas {
    std::string ligne;
    ScoreLu attendu;
  };
  const auto entree = [](int32_t score) { return LigneEntree(score, k13Dec2026, "Aurel", 2); };
  const std::vector<Cas> cas = {
      // The scores the game writes, read back from whole entry lines.
      {entree(864), {E::Valeur, 864}},
      {entree(9999), {E::Valeur, 9999}},
      {entree(10000), {E::Valeur, 10000}},
      {entree(21589), {E::Valeur, 21589}}, // once read as 2158
      {entree(32767), {E::Valeur, 32767}},
      {entree(32768), {E::Valeur, 32768}}, // once beyond 16 bits
      {entree(86480), {E::Valeur, 86480}},
      {entree(99999), {E::Valeur, 99999}},
      {entree(100000), {E::Valeur, 100000}},
      {entree(9999999), {E::Valeur, 9999999}},                  // a full field, the date right after it
      {"12345678 13/12/26  21:03  Aurel", {E::Depassement, 0}}, // eight digits run past the field
      {"123456789", {E::Depassement, 0}},
      {"9E9    13/12/26", {E::Depassement, 0}},
      {"9E9 ", {E::Depassement, 0}},
      {"3E9", {E::Depassement, 0}},
      {"2E9", {E::Valeur, 2000000000}},
      {"2147483647", {E::Depassement, 0}},
      {"2147483", {E::Valeur, 2147483}},
      {" 12", {E::Valeur, 12}},
      {"", {}},
      {"       864", {}}, // the score is outside the field
      {"   7", {E::Valeur, 7}},
      {"\t7", {E::Valeur, 7}},
      {"1 2 ", {E::Valeur, 12}},
      {"1 2 3 4", {E::Valeur, 1234}},
      {"-5  ", {E::Valeur, 5}},
      {"+5", {E::Valeur, 5}},
      {"0   ", {E::Valeur, 0}},
      {"0.5 ", {E::Valeur, 0}},
      {"1.5 ", {E::Valeur, 2}},
      {"2.5 ", {E::Valeur, 2}},
      {"2.51", {E::Valeur, 3}},
      {".5", {E::Valeur, 0}},
      {"1.", {E::Valeur, 1}},
      {"1E2 ", {E::Valeur, 100}},
      {"1d3", {E::Valeur, 1000}},
      {"4E4", {E::Valeur, 40000}},
      {"1E", {}},
      {"-", {}},
      {".", {}},
      {"12a4", {}},
      {"1234a  13/12/26", {}},
      {"Aurel  13/12/26", {}},
      {"--5", {}},
      {"\xE9t\xE9 ", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(LireScore(c.ligne), c.attendu) << "[" << c.ligne << "]";
}

// Protects files written before: every score of four digits or fewer reads as it always did (the
// first four characters), whatever follows in the line.
TEST(LireScore, AnciensFichiersLusPareil) {
  for (int32_t score : {1, 7, 99, 100, 864, 1000, 4321, 9999}) {
    for (const char* nom : {"Aurel", "", "Jean-Fran\xE7ois"}) {
      const std::string ligne = LigneEntree(score, k13Dec2026, nom, 1);
      EXPECT_EQ(LireScore(ligne), (ScoreLu{ScoreLu::Etat::Valeur, score})) << ligne;
      EXPECT_EQ(LireScore(ligne), LireScore(ligne.substr(0, 4))) << ligne;
    }
  }
}

// Protects the rank order: descending score, equal scores in file order, 0 and no score unranked.
TEST(OrdreDeRang, DecroissantStableSansLesNuls) {
  const std::vector<std::string> lignes = {"50     a", "abc", "700    b", "50     c",
                                           "0      d", "",    "700    e", "1      f"};
  EXPECT_EQ(OrdreDeRang(lignes), (std::vector<std::size_t>{2, 6, 0, 3, 7}));
}

// Protects how line ends are read: CR LF, lone CR and lone LF all end a line, no phantom last line.
TEST(LireLignes, FinsDeLigne) {
  DossierTemp d;
  struct Cas {
    std::string contenu;
    std::vector<std::string> lignes;
  };
  const std::vector<Cas> cas = {
      {"", {}},
      {"\r\n", {""}},
      {"\r\na\r\nb\r\n", {"", "a", "b"}},
      {"\r\na\r\nb", {"", "a", "b"}},
      {"\na\nb\n", {"", "a", "b"}},
      {"a\rb\r\n\r\n", {"a", "b", ""}},
      {"\"x\",y\r\n", {"\"x\",y"}},
  };
  for (const Cas& c : cas) {
    EcrireFichier(d.Fichier("bestscor.ret"), c.contenu);
    LignesFichier f = LireLignes(d.Fichier("bestscor.ret"));
    EXPECT_EQ(f.erreur, 0);
    EXPECT_EQ(f.lignes, c.lignes);
  }
  EXPECT_EQ(LireLignes(d.Fichier("absent.ret")).erreur, ERR_INTROUVABLE);
}

// Protects the qualifying test: slots from the first 30 lines, a line without a score counts 100,
// the first slot not above |score| lets the result in.
TEST(TesterQualification, Seuils) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  std::string trenteLignes = "\r\n";
  for (int i = 0; i < 29; ++i) trenteLignes += "500    01/01/26  10:00  X            500     1\r\n";
  struct Cas {
    const char* quoi;
    std::string contenu; // "-" for no file
    int32_t score;
    bool qualifie;
  };
  const std::vector<Cas> cas = {
      {"no file, first win", "-", 1, true},
      {"no file, score 0", "-", 0, true},
      {"zero-byte file", "", 3, true},
      {"leading line alone", "\r\n", 1, true},
      {"30 full lines, 100 via the leading line", trenteLignes, 100, true},
      {"30 full lines, negative 150", trenteLignes, -150, true},
      {"30 full lines, 99", trenteLignes, 99, false},
      {"a low line 31 is not read", trenteLignes + "10     x\r\n", 99, false},
      {"a low line among the 30", "\r\n" + std::string("50     x\r\n") + trenteLignes.substr(2), 99, true},
      {"damaged line counts 100", "\r\nabcd\r\n", 99, true}, // line 3 not there: slot 3 is 0
      {"damaged leading line counts 100", "xyz\r\n" + trenteLignes.substr(2), 100, true},
  };
  for (const Cas& c : cas) {
    std::filesystem::remove(f);
    if (std::string(c.contenu) != "-") EcrireFichier(f, c.contenu);
    Qualification q = TesterQualification(f, c.score);
    EXPECT_EQ(q.erreur, 0) << c.quoi;
    EXPECT_EQ(q.qualifie, c.qualifie) << c.quoi;
  }
  EcrireFichier(f, "\r\nabcd\r\n7   \r\n");
  Qualification q = TesterQualification(f, 1);
  EXPECT_EQ(q.places[0], 100);
  EXPECT_EQ(q.places[1], 100);
  EXPECT_EQ(q.places[2], 7);
  EXPECT_EQ(q.places[3], 0);
}

// Protects the failures of the qualifying test: an unreadable file gives an error number and no
// offer; a score too large for 16 bits is no failure (see PasseUneLigneTropGrande).
TEST(TesterQualification, Echecs) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  Qualification q;
  std::string loin = "\r\n";
  for (int i = 0; i < 29; ++i) loin += "500    x\r\n";
  EcrireFichier(f, loin + "9E9    x\r\n"); // line 31: never read
  EXPECT_EQ(TesterQualification(f, 5000).erreur, 0);

  std::filesystem::remove(f);
  std::filesystem::create_directory(f); // a folder in place of the file cannot be read
  q = TesterQualification(f, 5000);
  EXPECT_NE(q.erreur, 0);
  EXPECT_FALSE(q.qualifie);
}

// Protects appending: the leading line on creation, earlier lines never damaged, names kept whole.
TEST(AjouterLigne, CreationEtSuite) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  const std::string a = LigneEntree(864, k13Dec2026, "Aurel", 2);
  ASSERT_EQ(AjouterLigne(f, a), 0);
  EXPECT_EQ(LireOctets(f), "\r\n" + a + "\r\n");
  const std::string b = LigneEntree(12, k13Dec2026, Utf8VersCp1252("\"Zoé\", l'as"), 1);
  ASSERT_EQ(AjouterLigne(f, b), 0);
  EXPECT_EQ(LireOctets(f), "\r\n" + a + "\r\n" + b + "\r\n");

  struct Cas {
    std::string avant, apres;
  };
  const std::vector<Cas> cas = {
      {"", "\r\nL\r\n"},                     // an empty file gets its leading line
      {"\r\n5   x", "\r\n5   x\r\nL\r\n"},   // last line without CR LF stays whole
      {"\r\n5   x\r", "\r\n5   x\r\nL\r\n"}, // a lone CR is completed
      {"\r\n5   x\n", "\r\n5   x\nL\r\n"},   // a lone LF already ends the line
  };
  for (const Cas& c : cas) {
    EcrireFichier(f, c.avant);
    ASSERT_EQ(AjouterLigne(f, "L"), 0);
    EXPECT_EQ(LireOctets(f), c.apres);
  }
}

// Protects the earlier lines when an append fails half-way (full disk): the file is cut back.
TEST(AjouterLigne, EchecSansDommage) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  const std::string avant = "\r\n" + LigneEntree(864, k13Dec2026, "Aurel", 2) + "\r\n";
  EcrireFichier(f, avant);
  int16_t e;
  {
    test::LimiteTaille limite(avant.size() + 10);
    e = AjouterLigne(f, LigneEntree(5, k13Dec2026, "Bob", 1));
  }
  EXPECT_EQ(e, 61);
  EXPECT_EQ(LireOctets(f), avant);

  // A file the append would have created is not left behind half-written (nor empty).
  std::filesystem::remove(f);
  {
    test::LimiteTaille limite(0);
    e = AjouterLigne(f, "L");
  }
  EXPECT_EQ(e, 61);
  EXPECT_FALSE(std::filesystem::exists(f));
}

// Protects appends the system refuses, tried as an ordinary user (the tests may run as root): no file
// is made in a read-only folder, a read-only file keeps its bytes, and both report 70; with the bits
// opened the same user appends (the refusals come from the bits, not from a folder out of reach).
TEST(AjouterLigne, EcritureRefusee) {
  namespace fs = std::filesystem;
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  const std::string ligne = LigneEntree(5, k13Dec2026, "Bob", 1);
  const auto ajouter = [&] {
    return test::EnUtilisateurOrdinaire([&] { return static_cast<int>(AjouterLigne(f, ligne)); });
  };

  fs::permissions(d.Chemin(), fs::perms(0555));
  EXPECT_EQ(ajouter(), ERR_PERMISSION) << "125: the child stayed root";
  EXPECT_FALSE(fs::exists(f));
  fs::permissions(d.Chemin(), fs::perms(0777));
  EXPECT_EQ(ajouter(), 0);
  EXPECT_EQ(LireOctets(f), "\r\n" + ligne + "\r\n");

  fs::permissions(d.Chemin(), fs::perms(0755));
  const std::string avant = "\r\n" + LigneEntree(864, k13Dec2026, "Aurel", 2) + "\r\n";
  EcrireFichier(f, avant);
  fs::permissions(f, fs::perms(0444));
  EXPECT_EQ(ajouter(), ERR_PERMISSION);
  EXPECT_EQ(LireOctets(f), avant);
  fs::permissions(f, fs::perms(0666));
  EXPECT_EQ(ajouter(), 0);
  EXPECT_EQ(LireOctets(f), avant + ligne + "\r\n");
}

// Protects the trimming: leading line, then the 60 best in rank order; the latest of the lowest
// equal scores is the one dropped; unranked lines go.
TEST(TaillerFichier, SoixanteMeilleuresEnOrdre) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  std::vector<std::string> lignes;
  for (int i = 0; i < 59; ++i) lignes.push_back(LigneEntree(100 + i, k13Dec2026, "J" + std::to_string(i), 1));
  lignes.insert(lignes.begin() + 10, "10     premier dix");
  lignes.push_back("abcd damaged");
  lignes.push_back("0      zero");
  lignes.push_back("10     dernier dix");
  ASSERT_EQ(lignes.size(), 63u);
  std::vector<std::string> classees;
  for (std::size_t i : OrdreDeRang(lignes)) classees.push_back(lignes[i]);
  ASSERT_EQ(classees.size(), 61u);
  ASSERT_EQ(TaillerFichier(f, classees), 0);
  LignesFichier lu = LireLignes(f);
  ASSERT_EQ(lu.lignes.size(), 61u);
  EXPECT_EQ(lu.lignes[0], "");
  EXPECT_EQ(lu.lignes[1], lignes[59]); // 158, the best
  EXPECT_EQ(lu.lignes[60], "10     premier dix");
  EXPECT_EQ(LireOctets(f).substr(LireOctets(f).size() - 2), "\r\n");
}

// Protects the clearing (exactly CR LF) and the atomic rewrite: a failed or refused write keeps the
// old table and leaves no stray file in the folder.
TEST(RemplacerFichier, EffacementEtEchecAtomique) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  const std::string ancien = "\r\n864    13/12/26  21:03  Aurel        864     2\r\n";
  EcrireFichier(f, ancien);
  ASSERT_EQ(EffacerFichier(f), 0);
  EXPECT_EQ(LireOctets(f), "\r\n");

  EcrireFichier(f, ancien);
  std::vector<std::string> beaucoup(60, std::string(200, '9'));
  int16_t e;
  {
    test::LimiteTaille limite(1000);
    e = TaillerFichier(f, beaucoup);
  }
  EXPECT_EQ(e, 61);
  EXPECT_EQ(LireOctets(f), ancien);
  int fichiers = 0;
  for (auto& entree : std::filesystem::directory_iterator(d.Chemin())) (void)entree, ++fichiers;
  EXPECT_EQ(fichiers, 1);

  // A read-only folder, the clearing tried as an ordinary user: refused with 70, the table kept.
  std::filesystem::permissions(d.Chemin(), std::filesystem::perms(0555));
  EXPECT_EQ(test::EnUtilisateurOrdinaire([&] { return static_cast<int>(EffacerFichier(f)); }), ERR_PERMISSION);
  EXPECT_EQ(LireOctets(f), ancien);
}

// Protects the file name's case: a table brought over as "BESTSCOR.RET" is the table, read by the qualifying
// test, appended to, trimmed and cleared in place, never doubled by a second "bestscor.ret".
TEST(CheminScores, NomEnToutesCasses) {
  const std::string entree = LigneEntree(500, k13Dec2026, "Aurel", 2);
  for (const char* nom : {"BESTSCOR.RET", "Bestscor.Ret", "bestscor.ret"}) {
    SCOPED_TRACE(nom);
    DossierTemp d;
    EcrireFichier(d.Fichier(nom), "\r\n" + entree + "\r\n");
    const std::string f = CheminScores(d.Chemin().string()); // without the trailing separator too
    EXPECT_EQ(f, d.Fichier(nom));
    EXPECT_EQ(CheminScores(d.AvecSeparateur()), f);
    EXPECT_EQ(TesterQualification(f, 1).places[1], 500);
    ASSERT_EQ(AjouterLigne(f, LigneEntree(700, k13Dec2026, "Zoe", 1)), 0);
    ASSERT_EQ(TaillerFichier(f, {LigneEntree(700, k13Dec2026, "Zoe", 1), entree}), 0);
    EXPECT_EQ(LireOctets(d.Fichier(nom)), "\r\n" + LigneEntree(700, k13Dec2026, "Zoe", 1) + "\r\n" + entree + "\r\n");
    ASSERT_EQ(EffacerFichier(f), 0);
    EXPECT_EQ(LireOctets(d.Fichier(nom)), "\r\n");
    int fichiers = 0;
    for (auto& e : std::filesystem::directory_iterator(d.Chemin())) {
      EXPECT_EQ(e.path().filename(), nom);
      ++fichiers;
    }
    EXPECT_EQ(fichiers, 1);
  }
  // Two spellings side by side: the lower-case one is the table. None at all: it will be created in lower case.
  DossierTemp d;
  EcrireFichier(d.Fichier("BESTSCOR.RET"), "\r\n");
  EcrireFichier(d.Fichier("bestscor.ret"), "\r\n");
  EXPECT_EQ(CheminScores(d.AvecSeparateur()), d.Fichier("bestscor.ret"));
  DossierTemp vide;
  EXPECT_EQ(CheminScores(vide.AvecSeparateur()), vide.Fichier("bestscor.ret"));
}

// Protects the question's exact text (leading/trailing blanks belong to it) and its buttons.
TEST(MessageEnregistrement, TexteEtBoutons) {
  Message m = MessageEnregistrement("Aurel");
  EXPECT_EQ(m.titre, "Enregistrement...");
  EXPECT_EQ(Cp1252VersUtf8(m.texte),
            "                      Bravo ! Aurel\r\n\r\nVOUS ENTREZ DANS LES 30 MEILLEURS SCORES"
            "              \r\n\r\nVoulez-vous inscrire ce résultat dans le tableau\r\n"
            "           récapitulant les meilleurs scores ?\r\n\r\n");
  EXPECT_EQ(m.boutons, Boutons::OuiNon);
  EXPECT_EQ(m.icone, Icone::Avertissement);
}

} // namespace
} // namespace varlo
