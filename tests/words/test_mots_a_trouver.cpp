#include <gtest/gtest.h>

#include "ErreursTest.h"
#include "support/FichiersMots.h"
#include "base/Cp1252.h"
#include "words/MotsATrouver.h"

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireOctets;
using test::EcrireVarlodef;
using test::MotNumero;
using test::RecordMot;
using test::SectionMots;

struct Banc {
  DossierTemp dossier;
  test::ErreursTest erreurs;
  Chiffre chiffre;
  ListeMots liste;
  ResultatMots resultat = ResultatMots::Echec; // of the last load

  bool Charger(const std::string& chemin, int16_t nbLet, uint8_t ardu) {
    resultat = ChoixDico(liste, chiffre, nbLet, ardu, chemin, erreurs.err);
    return resultat == ResultatMots::Complet;
  }
};

// Six sections whose words tell where they come from: record i of section k is MotNumero(k*1000+i).
std::vector<SectionMots> SectionsNumerotees() {
  std::vector<SectionMots> s(6);
  for (int k = 1; k <= 6; ++k)
    for (int i = 0; i < 840; ++i)
      s[static_cast<size_t>(k - 1)].push_back(
          {MotNumero(static_cast<uint64_t>(k * 1000 + i), 6 + (k - 1) / 2), "déf " + std::to_string(k * 1000 + i)});
  return s;
}

// Each length and vocabulary loads exactly its own 840 records, deciphered, in file order; any Ardu
// other than 1 means "Moyen".
TEST(ChoixDico, ChoixDeLaSection) {
  struct Cas {
    int16_t nbLet;
    uint8_t ardu;
    int section;
  };
  const Cas cas[] = {{6, 1, 1}, {6, 2, 2}, {7, 1, 3}, {7, 2, 4},  {8, 1, 5},
                     {8, 2, 6}, {6, 0, 2}, {8, 3, 6}, {7, 255, 4}};
  Banc b;
  const std::string chemin = EcrireVarlodef(b.dossier.Chemin(), SectionsNumerotees());
  for (const Cas& k : cas) {
    ListeMots neuve;
    b.liste = neuve;
    EXPECT_TRUE(b.Charger(chemin, k.nbLet, k.ardu)) << k.nbLet << "/" << int(k.ardu);
    ASSERT_EQ(b.liste.NbMots, 840);
    ASSERT_EQ(b.liste.TabMot.size(), 840u);
    for (int i : {1, 2, 420, 840}) {
      const int numero = k.section * 1000 + i - 1;
      EXPECT_EQ(b.liste.Mot(i), MotNumero(static_cast<uint64_t>(numero), k.nbLet));
      EXPECT_EQ(b.liste.Def(i), Utf8VersCp1252("déf " + std::to_string(numero)));
    }
  }
  EXPECT_EQ(b.erreurs.fenetres, 0);
}

// Records are cut after the "@" are turned back into commas: at-signs become commas, a record of
// exactly N + 1 bytes has an empty definition, bytes above 127 pass through, a record ending with
// a lone CR is still one record, and leading blanks of a definition are kept.
TEST(ChoixDico, DecoupageDesRecords) {
  Banc b;
  std::string f;
  const std::string code = Chiffrer("MAISON", kCleChiffre);
  f += code + " un@deux@@trois\r\n";
  f += code + "|\r\n";             // exactly N + 1: empty definition
  f += code + " \xE9t\xE9 \x80\r"; // CR alone ends the record
  f += code + "#  espace\r\n";     // any separator, blanks after it kept
  f += '@';                        // "@" in the word turns into "," before deciphering
  f.append(code, 1, std::string::npos);
  f += " x\r\n";
  for (int i = 6; i <= 840; ++i) f += RecordMot("MAISON", "d") + "\r\n";
  ASSERT_TRUE(b.Charger(EcrireOctets(b.dossier.Chemin(), "varlodef.ret", f), 6, 1));
  EXPECT_EQ(b.liste.Def(1), "un,deux,,trois");
  EXPECT_EQ(b.liste.Def(2), "");
  EXPECT_EQ(b.liste.Def(3), "\xE9t\xE9 \x80");
  EXPECT_EQ(b.liste.Def(4), "  espace");
  for (int i : {1, 2, 3, 4, 840}) EXPECT_EQ(b.liste.Mot(i), "MAISON");
  // The comma deciphered under the key's first byte, whatever the installation key.
  EXPECT_EQ(b.liste.Mot(5), std::string(1, static_cast<char>(static_cast<uint8_t>(',' - kCleChiffre[0]))) + "AISON");
}

// Failures while reading the section stop it with code "110" and their number; what was stored
// stays, the rest keeps its earlier text, NbMots stays 840 and no message box is shown.
TEST(ChoixDico, EchecsDeLecture) {
  Banc b;
  // A first full load fills the lists; later damaged loads must keep what they do not overwrite.
  const std::string bon = EcrireVarlodef(b.dossier.Chemin(), SectionsNumerotees());
  ASSERT_TRUE(b.Charger(bon, 6, 1));
  const ListeMots avant = b.liste;

  // Section 1 with 100 good records, then the file ends.
  std::string court;
  for (int i = 0; i < 100; ++i) court += RecordMot("CHAISE", "court") + "\r\n";
  EXPECT_FALSE(b.Charger(EcrireOctets(b.dossier.Chemin(), "court.ret", court), 6, 1));
  EXPECT_EQ(b.erreurs.err.ErrLieu, "110");
  EXPECT_EQ(b.erreurs.err.ErrNumero, 62);
  EXPECT_EQ(b.liste.NbMots, 840);
  EXPECT_EQ(b.liste.Mot(100), "CHAISE");
  EXPECT_EQ(b.liste.Mot(101), avant.Mot(101));
  EXPECT_EQ(b.liste.Def(840), avant.Def(840));

  // Record 3 holds the word but no separator: code 5, records 1-2 stored, record 3 keeps its text.
  const ListeMots avantTronque = b.liste;
  std::string tronque =
      RecordMot("TABLES", "a") + "\r\n" + RecordMot("TABLES", "b") + "\r\n" + Chiffrer("TABLES", kCleChiffre) + "\r\n";
  for (int i = 0; i < 900; ++i) tronque += RecordMot("TABLES", "c") + "\r\n";
  EXPECT_FALSE(b.Charger(EcrireOctets(b.dossier.Chemin(), "tronque.ret", tronque), 6, 1));
  EXPECT_EQ(b.erreurs.err.ErrLieu, "110");
  EXPECT_EQ(b.erreurs.err.ErrNumero, 5);
  EXPECT_EQ(b.liste.Def(2), "b");
  EXPECT_EQ(b.liste.Mot(3), avantTronque.Mot(3));
  EXPECT_EQ(b.liste.Def(3), avantTronque.Def(3));

  // A comma inside a record splits it: its second half is read as a short record.
  std::string virgule = RecordMot("VOITUR", "x,y") + "\r\n";
  virgule[8] = ',';
  virgule += "Z\r\n";
  EXPECT_FALSE(b.Charger(EcrireOctets(b.dossier.Chemin(), "virgule.ret", virgule), 6, 1));
  EXPECT_EQ(b.erreurs.err.ErrNumero, 5);

  // The section to skip is not even there: nothing is stored.
  const ListeMots avantSaut = b.liste;
  EXPECT_FALSE(b.Charger(EcrireOctets(b.dossier.Chemin(), "vide.ret", ""), 8, 2));
  EXPECT_EQ(b.erreurs.err.ErrNumero, 62);
  EXPECT_EQ(b.liste.TabMot, avantSaut.TabMot);

  // A folder in place of the file: an access error, not "missing".
  EXPECT_FALSE(b.Charger(b.dossier.Chemin().string(), 6, 1));
  EXPECT_EQ(b.erreurs.err.ErrLieu, "110");
  EXPECT_EQ(b.erreurs.err.ErrNumero, 75);

  EXPECT_EQ(b.erreurs.fenetres, 5);
  EXPECT_EQ(b.resultat, ResultatMots::Echec) << "a read failure is not a missing file";
}

// A missing file is told apart from the other failures and left to the caller: nothing is reported
// (the engine tells the player, then reports it: ChargerMotsATrouver); the lists are sized all the same.
TEST(ChoixDico, FichierAbsent) {
  Banc b;
  for (int16_t n : {7, 5}) {
    EXPECT_FALSE(b.Charger(b.dossier.Fichier("varlodef.ret"), n, 1));
    EXPECT_EQ(b.resultat, ResultatMots::Absent) << n;
  }
  EXPECT_EQ(b.erreurs.fenetres, 0);
  EXPECT_EQ(b.erreurs.err.nombre, 0);
  EXPECT_EQ(b.liste.NbMots, 840);
  EXPECT_EQ(b.liste.TabMot.size(), 840u);
}

// A word length other than 6, 7, 8 reads nothing and reports nothing; the lists keep their words.
TEST(ChoixDico, LongueurInconnue) {
  Banc b;
  const std::string chemin = EcrireVarlodef(b.dossier.Chemin(), SectionsNumerotees());
  ASSERT_TRUE(b.Charger(chemin, 6, 1));
  const ListeMots avant = b.liste;
  for (int16_t n : {0, 5, 9, -1}) {
    EXPECT_FALSE(b.Charger(chemin, n, 1));
    EXPECT_EQ(b.liste.TabMot, avant.TabMot);
    EXPECT_EQ(b.liste.NbMots, 840);
  }
  EXPECT_EQ(b.erreurs.fenetres, 0);
}

// After draws shrank the lists, a new load gives all 840 words of the section again.
TEST(ChoixDico, RechargeApresTirages) {
  Banc b;
  const std::string chemin = EcrireVarlodef(b.dossier.Chemin(), test::SectionUnique(3, "FENETRE", "baie"));
  b.liste.TabMot.assign(5, "XXXXXXX");
  b.liste.TabDef.assign(5, "y");
  b.liste.NbMots = 5;
  ASSERT_TRUE(b.Charger(chemin, 7, 1));
  EXPECT_EQ(b.liste.NbMots, 840);
  EXPECT_EQ(b.liste.TabMot, std::vector<std::string>(840, "FENETRE"));
  EXPECT_EQ(b.liste.TabDef, std::vector<std::string>(840, "baie"));
}

} // namespace
} // namespace varlo
