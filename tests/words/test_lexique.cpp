#include <gtest/gtest.h>

#include <random>
#include <unordered_set>

#include "ErreursTest.h"
#include "support/FichiersMots.h"
#include "words/LecteurChamps.h"
#include "words/Lexique.h"

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireOctets;
using test::EcrireVarlodic;

struct Banc {
  DossierTemp dossier;
  test::ErreursTest erreurs;
  Lexique lex;

  ResultatLexique Charger(const std::string& chemin) { return lex.Charger(chemin, erreurs.err); }

  // MotExist and the plain scan agree on `mot`, and the answer is `attendu`.
  void Verifier(std::string_view mot, bool attendu) {
    EXPECT_EQ(lex.MotExist(mot), attendu) << mot;
    EXPECT_EQ(lex.MotExistLineaire(mot), attendu) << mot;
  }
};

// Field 16495 is Dico7(1) and field 46220 is Dico8(1); each list is filled to its exact size.
TEST(Lexique, LimitesDesBlocs) {
  Banc b;
  std::string f;
  for (int i = 1; i <= kMotsLexique; ++i) f += test::MotNumero(static_cast<uint64_t>(i), 8) + "\r\n";
  ASSERT_EQ(b.Charger(EcrireOctets(b.dossier.Chemin(), "varlodic.ret", f)), ResultatLexique::Ok);
  EXPECT_EQ(b.lex.Entree(6, 1), test::MotNumero(1, 8));
  EXPECT_EQ(b.lex.Entree(6, 16494), test::MotNumero(16494, 8));
  EXPECT_EQ(b.lex.Entree(7, 1), test::MotNumero(16495, 8));
  EXPECT_EQ(b.lex.Entree(7, 29725), test::MotNumero(46219, 8));
  EXPECT_EQ(b.lex.Entree(8, 1), test::MotNumero(46220, 8));
  EXPECT_EQ(b.lex.Entree(8, 44278), test::MotNumero(90497, 8));
  EXPECT_EQ(b.lex.Entree(8, 44279), "");
  EXPECT_EQ(b.lex.Entree(5, 1), "");
  // 8-letter text in the 6- and 7-letter lists is never found; only the 8-letter block counts.
  b.Verifier(test::MotNumero(1, 8), false);
  b.Verifier(test::MotNumero(46219, 8), false);
  b.Verifier(test::MotNumero(46220, 8), true);
  b.Verifier(test::MotNumero(90497, 8), true);
  EXPECT_EQ(b.erreurs.fenetres, 0);
}

// What counts as a word: the list of the proposal's length only, byte for byte, case-sensitive; odd
// lines (too long, lower case, blanks, empty) give exactly the answers of the plain scan.
TEST(Lexique, ReponsesDeLaRecherche) {
  Banc b;
  const std::vector<std::string> six = {"MAISON", "maison", "ABCDEFGH", "ABCDE", "  PORTES", "", "ZZZZZZ,YYYYYY"};
  const std::vector<std::string> sept = {"FENETRE", "MAISONS", std::string("AB\0CDEF", 7), "A\xC9TAIT\xC9"};
  const std::vector<std::string> huit = {"PLANCHER", "ABCDEFGHIJ", "CHAISE"};
  ASSERT_EQ(b.Charger(EcrireVarlodic(b.dossier.Chemin(), six, sept, huit)), ResultatLexique::Ok);
  struct Cas {
    std::string mot;
    bool attendu;
  };
  const Cas cas[] = {
      {"MAISON", true},
      {"maison", true},
      {"Maison", false},
      {"MAISONS", true},
      {"FENETRE", true},
      {"PLANCHER", true},
      {"CHAISE", false},   // 6-letter text in the 8-letter block
      {"ABCDEFGH", false}, // 8-letter text in the 6-letter block
      {"ABCDE", false},
      {"PORTES", true}, // leading blanks of a line are skipped
      {"", false},
      {"ZZZZZZ", true},
      {"YYYYYY", true}, // a comma splits a line in two fields
      {"ABCDEFGHIJ", false},
      {std::string("AB\0CDEF", 7), true},
      {std::string("AB\0CDEG", 7), false},
      {"A\xC9TAIT\xC9", true},
      {"PLANCHE", false},
      {"MAISO", false},
      {"MAISONNE", false},
      {std::string(6, '\0'), false},
  };
  for (const Cas& k : cas) b.Verifier(k.mot, k.attendu);
}

// The fields of a file cut one by one by the word-file reader, at most `limite`.
std::vector<std::string> ChampsDuLecteur(const std::string& chemin, size_t limite = kMotsLexique) {
  std::vector<std::string> champs;
  LecteurChamps lecteur;
  if (lecteur.Ouvrir(chemin) != 0) return champs;
  std::string_view c;
  while (champs.size() < limite && lecteur.Lire(c) == 0) champs.emplace_back(c);
  return champs;
}

// The lexicon cuts its bytes in memory with the same field rules as the block reader of the word
// file: it gives the fields the reader gives, for odd contents (blanks,
// commas, lone CR or LF, quotes, a last line without its line end, long lines straddling the
// reader's blocks).
TEST(Lexique, MemesChampsQueLeLecteur) {
  const std::string longue(70000, 'Q'); // longer than the reader's 64 KB block
  const std::string cas[] = {
      "ABCDEF\r\nGHIJKL",
      "  AB,CD\t,\r\n\r\nEF\rGH\nIJ\r\r\nKL",
      "\"A,B\"\r\n \t \r\n",
      "X\r\n" + longue + "\r\n" + longue + ",Y",
      std::string("\x00\x80\xFF,\x00", 5),
      "   ",
      "",
  };
  for (const std::string& octets : cas) {
    Banc b;
    const std::string chemin = EcrireOctets(b.dossier.Chemin(), "f.ret", octets);
    const std::vector<std::string> champs = ChampsDuLecteur(chemin, SIZE_MAX);
    EXPECT_EQ(b.Charger(chemin), ResultatLexique::Partiel);
    for (size_t i = 0; i < champs.size(); ++i)
      EXPECT_EQ(b.lex.Entree(6, static_cast<int>(i + 1)), champs[i]) << i << " in " << octets.substr(0, 30);
    EXPECT_EQ(b.lex.Entree(6, static_cast<int>(champs.size() + 1)), "");
  }
}

// A word of six NUL bytes is a legal entry (the index keeps it apart from its free-slot marker).
TEST(Lexique, MotDeZeros) {
  Banc b;
  ASSERT_EQ(b.Charger(EcrireVarlodic(b.dossier.Chemin(), {std::string(6, '\0')}, {"FENETRE"}, {"PLANCHER"})),
            ResultatLexique::Ok);
  b.Verifier(std::string(6, '\0'), true);
  b.Verifier(std::string(7, '\0'), false);
}

// MotExist answers as the lists do for every word of a full-size lexicon and for 100000 non-words
// (random letters, near misses, lower case, short): checked against a set built from the entries,
// and against the plain scan itself for every word found and a sample of the rest (the scan costs
// ~0.3 ms a word).
TEST(Lexique, EquivalenceAvecLeBalayage) {
  Banc b;
  const test::LexiqueSynthetique s = test::GenererLexique(7);
  ASSERT_EQ(b.Charger(EcrireVarlodic(b.dossier.Chemin(), s.mots6, s.mots7, s.mots8)), ResultatLexique::Ok);
  ASSERT_TRUE(b.lex.Regulier());
  // Some buckets overflowed: the words of the side list are among those checked below.
  EXPECT_GT(b.lex.Debordements(), 0u);
  std::unordered_set<std::string_view> reference;
  for (int n = 6; n <= 8; ++n)
    for (int i = 1; i <= Lexique::Taille(n); ++i)
      if (b.lex.Entree(n, i).size() == static_cast<size_t>(n)) reference.insert(b.lex.Entree(n, i));
  ASSERT_EQ(reference.size(), static_cast<size_t>(kMotsLexique));
  for (const auto* liste : {&s.mots6, &s.mots7, &s.mots8})
    for (const std::string& m : *liste) ASSERT_TRUE(b.lex.MotExist(m)) << m;
  for (size_t i = 0; i < s.mots8.size(); i += 997) ASSERT_TRUE(b.lex.MotExistLineaire(s.mots8[i]));
  std::mt19937 gen(99);
  int trouves = 0;
  for (int i = 0; i < 100000; ++i) {
    std::string m;
    switch (i % 4) {
      case 0:
        m.assign(6 + gen() % 3, 'A');
        for (char& c : m) c = static_cast<char>('A' + gen() % 26);
        break;
      case 1:
        m = s.mots7[gen() % s.mots7.size()];
        m[gen() % 7] = static_cast<char>('A' + gen() % 26);
        break;
      case 2:
        m = s.mots6[gen() % s.mots6.size()];
        m[0] = static_cast<char>(m[0] + 32);
        break;
      default: m = s.mots8[gen() % s.mots8.size()].substr(0, 7); break;
    }
    const bool rapide = b.lex.MotExist(m);
    trouves += rapide;
    ASSERT_EQ(rapide, reference.count(m) == 1) << m;
    if ((rapide && trouves % 4 == 1) || i % 200 == 0) {
      ASSERT_EQ(rapide, b.lex.MotExistLineaire(m)) << m;
    }
  }
  EXPECT_GT(trouves, 0); // mutations land on real words now and then: both answers were exercised
}

// A full lexicon laid out the usual way is taken at fixed steps; any departure from that layout
// sends it to the cutting field by field. Either way the lists are the fields the word-file reader
// cuts, and MotExist finds every entry of its list's length. The departures
// are put in each block, at its start and end, and around the last word, whose line end may be
// missing or followed by anything.
TEST(Lexique, DispositionReguliereOuChamps) {
  const test::LexiqueSynthetique s = test::GenererLexique(3);
  const std::string plein = test::ContenuVarlodic(s.mots6, s.mots7, s.mots8);
  const size_t d7 = 16494 * 8, d8 = d7 + 29725 * 9, fin = plein.size();
  struct Cas {
    const char* nom;
    std::string octets;
    bool regulier;
  };
  const auto avec = [&plein](size_t o, std::string_view par, size_t longueur = 1) {
    std::string c = plein;
    c.replace(o, longueur, par);
    return c;
  };
  const Cas cas[] = {
      {"tel quel", plein, true},
      {"sans la derniere fin de ligne", plein.substr(0, fin - 2), true},
      {"virgule apres le dernier mot", avec(fin - 2, ",ZZ", 2), true},
      {"CR seul apres le dernier mot", avec(fin - 1, "QQQ"), true},
      {"lignes en plus", plein + "ABCDEF\r\nabc\r\n", true},
      {"minuscule dans le bloc de 7", avec(d7 + 100 * 9 + 3, "e"), false},
      {"minuscule au premier mot", avec(0, "a"), false},
      {"virgule dans un mot de 6", avec(8 * 500 + 2, ","), false},
      {"blanc en tete d'un mot de 8", avec(d8 + 10 * 20, " "), false},
      {"CR sans LF", avec(d7 - 1, "X"), false},
      {"mot de 6 dans le bloc de 7", avec(d7 + 9 * 7 + 6, "", 1), false},
      {"dernier mot en minuscules", avec(fin - 3, "z"), false},
      {"dernier mot tronque", plein.substr(0, fin - 3), false},
      {"octet accentue dans le dernier bloc", avec(fin - 40, "É"), false},
  };
  for (const Cas& k : cas) {
    Banc b;
    const std::string chemin = EcrireOctets(b.dossier.Chemin(), "varlodic.ret", k.octets);
    const std::vector<std::string> champs = ChampsDuLecteur(chemin);
    const ResultatLexique r = b.Charger(chemin);
    EXPECT_EQ(r, champs.size() == static_cast<size_t>(kMotsLexique) ? ResultatLexique::Ok : ResultatLexique::Partiel)
        << k.nom;
    EXPECT_EQ(b.lex.Regulier(), k.regulier) << k.nom;
    size_t f = 0;
    for (int n = 6; n <= 8; ++n)
      for (int i = 1; i <= Lexique::Taille(n); ++i, ++f) {
        const std::string_view e = b.lex.Entree(n, i);
        ASSERT_EQ(e, f < champs.size() ? std::string_view(champs[f]) : std::string_view())
            << k.nom << " " << n << "/" << i;
        if (e.size() == static_cast<size_t>(n)) {
          ASSERT_TRUE(b.lex.MotExist(e)) << k.nom << " " << e;
        }
      }
    // Words that are not entries, and the altered ones.
    for (std::string_view mot :
         {std::string_view("QXZWQX"), std::string_view("eBCDEFG"), std::string_view(s.mots8.back())}) {
      EXPECT_EQ(b.lex.MotExist(mot), b.lex.MotExistLineaire(mot)) << k.nom << " " << mot;
    }
  }
}

// Blocks made of a few words said over and over: every copy after the first few in a bucket is
// dropped when the bucket is full, so nothing piles up in the side list.
TEST(Lexique, MotsRepetes) {
  Banc b;
  ASSERT_EQ(b.Charger(EcrireVarlodic(b.dossier.Chemin(), {"MAISON", "BUREAU", "TABLES"}, {"FENETRE"},
                                     {"PLANCHER", "PLAFONDS"})),
            ResultatLexique::Ok);
  ASSERT_TRUE(b.lex.Regulier());
  EXPECT_EQ(b.lex.Debordements(), 0u);
  for (const char* mot : {"MAISON", "BUREAU", "TABLES", "FENETRE", "PLANCHER", "PLAFONDS"}) b.Verifier(mot, true);
  for (const char* mot : {"MAISONS", "CHAISE", "PLANCHES", "FENETRES"}) b.Verifier(mot, false);
}

// A missing lexicon: result Absent, lists untouched, and nothing reported by the lexicon itself: the
// caller tells the player first (ChargerLexique, tested with the engine's loading).
TEST(Lexique, FichierAbsent) {
  Banc b;
  ASSERT_EQ(b.Charger(EcrireVarlodic(b.dossier.Chemin(), {"MAISON"}, {}, {})), ResultatLexique::Ok);
  EXPECT_EQ(b.Charger(b.dossier.Fichier("autre.ret")), ResultatLexique::Absent);
  EXPECT_EQ(b.erreurs.fenetres, 0);
  EXPECT_EQ(b.erreurs.err.nombre, 0);
  b.Verifier("MAISON", true);
}

// A lexicon ending inside the 8-letter block: "108"/62, the 6- and 7-letter lists complete, Dico8
// holds the words read, and the slots not reached keep what an earlier load put there (or stay empty).
TEST(Lexique, FichierTronque) {
  Banc b;
  const std::string complet = test::ContenuVarlodic({"MAISON"}, {"FENETRE"}, {"PLANCHER"});
  // First load: a file that stops after 100 words of the 8-letter block.
  std::string debut;
  for (int i = 0; i < 16494; ++i) debut += "TABLES\r\n";
  for (int i = 0; i < 29725; ++i) debut += "CHAISES\r\n";
  for (int i = 0; i < 100; ++i) debut += test::MotNumero(static_cast<uint64_t>(i), 8) + "\r\n";
  EXPECT_EQ(b.Charger(EcrireOctets(b.dossier.Chemin(), "t1.ret", debut)), ResultatLexique::Partiel);
  EXPECT_EQ(b.erreurs.err.ErrLieu, "108");
  EXPECT_EQ(b.erreurs.err.ErrNumero, 62);
  EXPECT_EQ(b.lex.Entree(8, 100), test::MotNumero(99, 8));
  EXPECT_EQ(b.lex.Entree(8, 101), "");
  b.Verifier(test::MotNumero(99, 8), true);
  b.Verifier(test::MotNumero(100, 8), false);
  b.Verifier("CHAISES", true);

  // A full load, then a short one: the slots it does not reach keep the full load's words.
  ASSERT_EQ(b.Charger(EcrireOctets(b.dossier.Chemin(), "plein.ret", complet)), ResultatLexique::Ok);
  std::string court;
  for (int i = 0; i < 20000; ++i) court += "BUREAU\r\n"; // all of Dico6, a few of Dico7
  EXPECT_EQ(b.Charger(EcrireOctets(b.dossier.Chemin(), "t2.ret", court)), ResultatLexique::Partiel);
  b.Verifier("MAISON", false);
  b.Verifier("BUREAU", true);
  EXPECT_EQ(b.lex.Entree(7, 3506), "BUREAU");
  EXPECT_EQ(b.lex.Entree(7, 3507), "FENETRE");
  b.Verifier("FENETRE", true);
  b.Verifier("PLANCHER", true);
  EXPECT_EQ(b.erreurs.fenetres, 2);
}

// Reloading: the same bytes again give the same lists and the same outcome (a short file reports
// "108" every time), whatever file was loaded in between; a file whose bytes changed is read anew.
TEST(Lexique, Rechargements) {
  Banc b;
  std::string court;
  for (int i = 0; i < 16494; ++i) court += "TABLES\r\n";
  court += "CHAISES\r\n";
  const std::string a =
      EcrireOctets(b.dossier.Chemin(), "a.ret", test::ContenuVarlodic({"MAISON"}, {"FENETRE"}, {"PLANCHER"}));
  const std::string c = EcrireOctets(b.dossier.Chemin(), "c.ret", court);
  for (int tour = 0; tour < 2; ++tour) {
    ASSERT_EQ(b.Charger(a), ResultatLexique::Ok);
    b.Verifier("MAISON", true);
    for (int fois = 0; fois < 2; ++fois) {
      const int avant = b.erreurs.fenetres;
      EXPECT_EQ(b.Charger(c), ResultatLexique::Partiel);
      EXPECT_EQ(b.erreurs.fenetres, avant + 1);
      EXPECT_EQ(b.erreurs.err.ErrLieu, "108");
      EXPECT_EQ(b.erreurs.err.ErrNumero, 62);
      b.Verifier("MAISON", false);
      b.Verifier("TABLES", true);
      b.Verifier("CHAISES", true);
      b.Verifier("FENETRE", true); // Dico7(2..) kept from the full load
      b.Verifier("PLANCHER", true);
      EXPECT_EQ(b.lex.Entree(7, 1), "CHAISES");
      EXPECT_EQ(b.lex.Entree(7, 2), "FENETRE");
    }
  }
  // The same path with other bytes: read again.
  EcrireOctets(b.dossier.Chemin(), "a.ret", test::ContenuVarlodic({"BUREAU"}, {"FENETRE"}, {"PLANCHER"}));
  ASSERT_EQ(b.Charger(a), ResultatLexique::Ok);
  b.Verifier("BUREAU", true);
  b.Verifier("TABLES", false);
  // A file that differs only in its last byte is read again too.
  std::string presque = court;
  presque[presque.size() - 3] = 'Z';
  EXPECT_EQ(b.Charger(EcrireOctets(b.dossier.Chemin(), "c.ret", presque)), ResultatLexique::Partiel);
  EXPECT_EQ(b.lex.Entree(7, 1), "CHAISEZ");
}

// An unreadable lexicon (a folder) reports "108" with the access error and keeps the lists.
TEST(Lexique, FichierIllisible) {
  Banc b;
  ASSERT_EQ(b.Charger(EcrireVarlodic(b.dossier.Chemin(), {"MAISON"}, {}, {})), ResultatLexique::Ok);
  EXPECT_EQ(b.Charger(b.dossier.Chemin().string()), ResultatLexique::Partiel);
  EXPECT_EQ(b.erreurs.err.ErrLieu, "108");
  EXPECT_EQ(b.erreurs.err.ErrNumero, 75);
  b.Verifier("MAISON", true);
}

} // namespace
} // namespace varlo
