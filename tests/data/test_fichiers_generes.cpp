// The files the build made in the game folder, read back through the game's own readers.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Outils.h"
#include "Sources.h"
#include "Texte.h"
#include "Vocabulaire.h"
#include "support/FichiersMots.h"
#include "words/Cle.h"
#include "base/Cp1252.h"
#include "words/Lexique.h"
#include "words/MotsATrouver.h"

namespace varlo::test {
namespace {

struct Section {
  int NbLet;
  uint8_t Ardu;
  ListeMots liste;
};

// The lexicon and the six sections, loaded once for all the tests of this file.
class FichiersGeneres : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lexique_ = new Lexique;
    Erreurs err;
    int absents = 0;
    resultatLexique_ = lexique_->Charger(DossierJeu() + "/varlodic.ret", err);
    sections_ = new std::vector<Section>;
    Chiffre chiffre;
    for (int n = 6; n <= 8; ++n)
      for (uint8_t ardu = 1; ardu <= 2; ++ardu) {
        Section s{n, ardu, {}};
        const ResultatMots r =
            ChoixDico(s.liste, chiffre, static_cast<int16_t>(n), ardu, DossierJeu() + "/varlodef.ret", err);
        chargees_ &= r == ResultatMots::Complet;
        absents += r == ResultatMots::Absent ? 1 : 0;
        sections_->push_back(std::move(s));
      }
    erreursLecture_ = absents + (err.ErrNumero != 0 ? 1 : 0);
  }
  static void TearDownTestSuite() {
    delete lexique_;
    delete sections_;
  }
  static Lexique* lexique_;
  static ResultatLexique resultatLexique_;
  static std::vector<Section>* sections_;
  static bool chargees_;
  static int erreursLecture_;
};
Lexique* FichiersGeneres::lexique_ = nullptr;
ResultatLexique FichiersGeneres::resultatLexique_ = ResultatLexique::Absent;
std::vector<Section>* FichiersGeneres::sections_ = nullptr;
bool FichiersGeneres::chargees_ = true;
int FichiersGeneres::erreursLecture_ = 0;

// Protects the lexicon layout: 90497 CR LF lines in blocks of 16494, 29725 and 44278 words of 6, 7
// and 8 capitals, which the game's loader reads without a failure.
TEST_F(FichiersGeneres, LexiqueEnTroisBlocsExacts) {
  EXPECT_EQ(resultatLexique_, ResultatLexique::Ok);
  const std::string brut = LireOctets(DossierJeu() + "/varlodic.ret");
  ASSERT_FALSE(brut.empty());
  ASSERT_TRUE(brut.ends_with("\r\n"));
  std::vector<std::string> lignes;
  size_t debut = 0;
  while (debut < brut.size()) {
    const size_t fin = brut.find("\r\n", debut);
    ASSERT_NE(fin, std::string::npos);
    lignes.push_back(brut.substr(debut, fin - debut));
    debut = fin + 2;
  }
  ASSERT_EQ(lignes.size(), 90497u);
  const int bornes[] = {0, 16494, 16494 + 29725, 90497};
  std::set<std::string> distincts;
  for (int b = 0; b < 3; ++b)
    for (int i = bornes[b]; i < bornes[b + 1]; ++i) {
      const std::string& m = lignes[static_cast<size_t>(i)];
      ASSERT_EQ(m.size(), static_cast<size_t>(6 + b)) << "line " << i + 1 << ": " << m;
      ASSERT_EQ(m.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << m;
      distincts.insert(m);
    }
  // The real French word list gives tens of thousands of distinct words, padding aside.
  EXPECT_GT(distincts.size(), 70000u);
  for (const char* mot : {"MAISON", "JARDIN", "FENETRE", "VOITURE", "MONTAGNE", "CHATEAUX", "COEURS"})
    EXPECT_TRUE(lexique_->MotExist(mot)) << mot;
  for (const char* mot : {"XYZXYZ", "ABCDEFG", "maison", "QWERTZUI"}) EXPECT_FALSE(lexique_->MotExist(mot)) << mot;
}

// Protects the words to find: each of the six sections loads whole, every word is a word of the
// lexicon of its length, definitions are present, never give the word away, and fit the display.
TEST_F(FichiersGeneres, MotsATrouverLisiblesEtDansLeLexique) {
  EXPECT_TRUE(chargees_);
  EXPECT_EQ(erreursLecture_, 0);
  ASSERT_EQ(sections_->size(), 6u);
  for (const Section& s : *sections_) {
    ASSERT_EQ(s.liste.NbMots, 840);
    ASSERT_EQ(s.liste.TabMot.size(), 840u);
    for (int i = 1; i <= 840; ++i) {
      const std::string& mot = s.liste.Mot(i);
      const std::string& def = s.liste.Def(i);
      ASSERT_EQ(mot.size(), static_cast<size_t>(s.NbLet));
      ASSERT_EQ(mot.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << mot;
      EXPECT_TRUE(lexique_->MotExist(mot)) << mot;
      ASSERT_FALSE(def.empty()) << mot;
      const std::string utf8 = Cp1252VersUtf8(def);
      EXPECT_LE(data::LongueurUtf8(utf8), 120u) << mot << ": " << utf8;
      EXPECT_EQ(def.find_first_of("\r\n@\""), std::string::npos) << mot << ": " << utf8;
      EXPECT_EQ(def.find('?'), std::string::npos) << mot << ": " << utf8;
      // Folded, the definition's letters never hold the word.
      std::string lettres;
      for (size_t k = 0; k < utf8.size();) {
        const size_t avant = k;
        const char32_t c = data::LireCodePoint(utf8, k);
        lettres += data::EstLettre(c) ? data::Plier(utf8.substr(avant, k - avant)) : std::string(" ");
      }
      EXPECT_EQ(lettres.find(mot), std::string::npos) << mot << ": " << utf8;
    }
  }
}

// Protects the vocabulary levels: no word twice in a section, and the Facile and Moyen lists of a
// length share no word.
TEST_F(FichiersGeneres, SectionsSansDoublonEtNiveauxDisjoints) {
  for (size_t k = 0; k < sections_->size(); k += 2) {
    const auto& facile = (*sections_)[k].liste.TabMot;
    const auto& moyen = (*sections_)[k + 1].liste.TabMot;
    const std::set<std::string> f(facile.begin(), facile.end()), m(moyen.begin(), moyen.end());
    EXPECT_EQ(f.size(), 840u);
    EXPECT_EQ(m.size(), 840u);
    for (const auto& mot : f) EXPECT_EQ(m.count(mot), 0u) << mot;
  }
}

// Protects the exclusion of offensive and familiar words: none of our lists nor of the npm list is a
// word to find.
TEST_F(FichiersGeneres, AucunMotExcluATrouver) {
  std::set<std::string> exclus;
  std::string err;
  ASSERT_TRUE(data::LireMotsExclus(std::string(VARLO_TEST_DATA_SOURCES) + "/mots-exclus.txt", exclus, err));
  ASSERT_TRUE(data::LireMotsExclus(std::string(VARLO_TEST_DATA_SOURCES) + "/mots-familiers.txt", exclus, err));
  EXPECT_EQ(exclus.count("BAGNOLE"), 1u);
  data::LireMotsExclus(VARLO_TEST_BADWORDS, exclus, err); // may be absent: warned about at build time
  ASSERT_GT(exclus.size(), 50u);
  for (const Section& s : *sections_)
    for (const auto& mot : s.liste.TabMot) EXPECT_EQ(exclus.count(mot), 0u) << mot;
}

// Protects the commonness ranking against plain mistakes: everyday words are Facile, and the words
// known to mislead a synonym count (everyday nouns rarely cited) are not pushed out of Facile.
TEST_F(FichiersGeneres, MotsCourantsEnFacile) {
  std::map<std::string, int> section;
  for (size_t k = 0; k < sections_->size(); ++k)
    for (const auto& mot : (*sections_)[k].liste.TabMot) section[mot] = static_cast<int>(k) + 1;
  const std::pair<const char*, int> attendus[] = {{"MAISON", 1},   {"JARDIN", 1},  {"ORANGE", 1},  {"ENFANT", 1},
                                                  {"FENETRE", 3},  {"VOITURE", 3}, {"CHATEAU", 3}, {"MONTAGNE", 5},
                                                  {"PERSONNE", 5}, {"HISTOIRE", 5}};
  for (const auto& [mot, s] : attendus) EXPECT_EQ(section[mot], s) << mot;
}

// Protects the raw layout the reader relies on: 5040 CR LF records, enciphered bytes 130..180 (never a
// comma, "@", blank, quote or line break), then a blank separator.
TEST_F(FichiersGeneres, EnregistrementsBruts) {
  const std::string brut = LireOctets(DossierJeu() + "/varlodef.ret");
  size_t debut = 0;
  int n = 0;
  while (debut < brut.size()) {
    const size_t fin = brut.find("\r\n", debut);
    ASSERT_NE(fin, std::string::npos);
    const std::string r = brut.substr(debut, fin - debut);
    const size_t lg = 6 + static_cast<size_t>(n / 1680);
    ASSERT_GT(r.size(), lg + 1);
    for (size_t k = 0; k < lg; ++k) {
      const auto b = static_cast<unsigned char>(r[k]);
      ASSERT_TRUE(b >= 130 && b <= 180) << "record " << n + 1 << " byte " << k + 1 << " = " << int(b);
    }
    EXPECT_EQ(r[lg], ' ');
    EXPECT_EQ(r.find(','), std::string::npos);
    debut = fin + 2;
    ++n;
  }
  EXPECT_EQ(n, 5040);
}

// Protects reproducible builds: the tool run again on the same inputs writes the same bytes as the
// build's own run that filled the game folder; the editor's file names only candidates; and the bare
// lists of synonyms left among the 5040 words to find stay few (50 at most: each wants a phrase).
TEST(ConstructionDesDonnees, SortieIdentiqueOctetPourOctet) {
  DossierTemp a;
  std::string out, err;
  const std::string sources = VARLO_TEST_DATA_SOURCES;
  const std::vector<std::string> args = {"build",
                                         "--out",
                                         a.Chemin().string(),
                                         "--badwords",
                                         VARLO_TEST_BADWORDS,
                                         "--french-words",
                                         VARLO_TEST_FRENCH_WORDS,
                                         "--senses",
                                         sources + "/sens-usuels.txt",
                                         "--written",
                                         sources + "/definitions-redigees.txt",
                                         "--excluded",
                                         sources + "/mots-exclus.txt",
                                         "--familiar",
                                         sources + "/mots-familiers.txt",
                                         "--help-page",
                                         sources + "/aide.htm"};
  ASSERT_EQ(LancerOutil(args, out, err), 0) << err;
  // Every word the editor's file names is a candidate: a slip of the pen would be a choice lost.
  EXPECT_EQ(err.find("no candidates"), std::string::npos) << err;
  size_t listes = 0, longueurs = 0;
  std::istringstream journal(out);
  for (std::string l; std::getline(journal, l);) {
    if (!l.starts_with("words of ")) continue;
    const size_t fin = l.find(" given a list of synonyms in all");
    ASSERT_NE(fin, std::string::npos) << l;
    listes += std::stoul(l.substr(l.rfind(' ', fin - 1) + 1));
    ++longueurs;
  }
  EXPECT_EQ(longueurs, 3u) << out;
  EXPECT_LE(listes, 50u) << out;
  for (const char* f :
       {"varlodic.ret", "varlodef.ret", "WSon01.wav", "WSon02.wav", "WSon03.wav", "WSon04.wav", "aide.htm"}) {
    const std::string x = LireOctets(a.Fichier(f));
    EXPECT_FALSE(x.empty()) << f;
    EXPECT_TRUE(x == LireOctets(DossierJeu() + "/" + f)) << f << " differs between two runs";
  }
}

// Protects the lexicon's coverage: a real French word a player types is not refused. Every word of
// 6 to 8 letters of the npm list an-array-of-french-words (folded like the lexicon) is accepted.
TEST_F(FichiersGeneres, LexiqueAccepteLesMotsDeLaListeFrancaise) {
  std::vector<std::string> liste;
  std::string err;
  ASSERT_TRUE(data::LireListeMots(VARLO_TEST_FRENCH_WORDS, liste, err)) << err;
  ASSERT_GT(liste.size(), 300000u);
  std::array<size_t, 3> total{}, acceptes{};
  std::array<std::vector<std::string>, 3> refuses;
  for (const auto& m : data::FormesConnues(liste)) {
    if (m.size() < 6 || m.size() > 8) continue;
    ++total[m.size() - 6];
    if (lexique_->MotExist(m)) ++acceptes[m.size() - 6];
    else if (refuses[m.size() - 6].size() < 10) refuses[m.size() - 6].push_back(m);
  }
  for (size_t k = 0; k < 3; ++k) {
    ASSERT_GT(total[k], 10000u);
    EXPECT_GE(static_cast<double>(acceptes[k]) / static_cast<double>(total[k]), 0.995)
        << k + 6 << " letters: " << acceptes[k] << " of " << total[k]
        << ", refused: " << testing::PrintToString(refuses[k]);
  }
  for (const char* mot : {"CLOPES", "PARKAS", "BAGNOLES", "SABAYONS", "SIERRAS"})
    EXPECT_TRUE(lexique_->MotExist(mot)) << mot;
}

// Protects the language of the definitions: every word a definition uses (each run of letters,
// folded) is a word of the French word lists, so no foreign word ("blood", "breakfast") reaches the
// player; and a definition names no part of speech that belongs to a conjugated homograph.
TEST_F(FichiersGeneres, DefinitionsEnMotsFrancais) {
  std::vector<std::string> entrees;
  std::string err;
  ASSERT_TRUE(data::LireListeMots("/usr/share/dict/french", entrees, err)) << err;
  ASSERT_TRUE(data::LireListeMots(VARLO_TEST_FRENCH_WORDS, entrees, err)) << err;
  std::set<std::string> francais;
  for (const auto& e : entrees) {
    std::string courant;
    for (size_t i = 0; i <= e.size();) {
      const size_t avant = i;
      const char32_t c = i < e.size() ? data::LireCodePoint(e, i) : U' ';
      if (i == avant) ++i;
      if (data::EstLettre(c)) courant.append(e, avant, i - avant);
      else if (!courant.empty()) {
        francais.insert(data::Plier(courant));
        courant.clear();
      }
    }
  }
  int etrangers = 0;
  for (const Section& s : *sections_)
    for (int i = 1; i <= 840; ++i) {
      const std::string utf8 = Cp1252VersUtf8(s.liste.Def(i));
      std::string courant;
      for (size_t k = 0; k <= utf8.size();) {
        const size_t avant = k;
        const char32_t c = k < utf8.size() ? data::LireCodePoint(utf8, k) : U' ';
        if (k == avant) ++k;
        if (data::EstLettre(c)) {
          courant.append(utf8, avant, k - avant);
        } else if (!courant.empty()) {
          if (!francais.count(data::Plier(courant)) && ++etrangers <= 20)
            ADD_FAILURE() << s.liste.Mot(i) << ": \"" << courant << "\" in " << utf8;
          courant.clear();
        }
      }
      // A word that is no infinitive is not labelled a verb (ILLUSTRE of ILLUSTRER, EPILOGUE).
      const std::string& mot = s.liste.Mot(i);
      const bool conjugue = mot.ends_with("E") && francais.count(mot + "R");
      if ((!mot.ends_with("ER") && !mot.ends_with("IR") && !mot.ends_with("RE")) || conjugue) {
        EXPECT_FALSE(utf8.starts_with("Verbe") || utf8.find(", verbe :") != std::string::npos) << mot << ": " << utf8;
      }
    }
  EXPECT_EQ(etrangers, 0);
}

// Protects the clear failure when a required source is missing: an error naming the package, exit 1,
// nothing written.
TEST(ConstructionDesDonnees, SourceManquanteSignalee) {
  DossierTemp d;
  std::string out, err;
  const struct {
    const char* option;
    const char* paquet;
  } cas[] = {{"--dict", "wfrench"}, {"--thesaurus", "mythes-fr"}};
  for (const auto& c : cas) {
    EXPECT_EQ(LancerOutil({"build", "--out", d.Chemin().string(), c.option, d.Fichier("absent")}, out, err), 1);
    EXPECT_NE(err.find(c.paquet), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::is_empty(d.Chemin()));
  }
}

} // namespace
} // namespace varlo::test
