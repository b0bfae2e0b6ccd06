// The parts of the data tool: folding words to A-Z, the lexicon entries kept, lexicon blocks, the
// definitions, and the ranking's filters on a small thesaurus.
#include <gtest/gtest.h>

#include <fstream>

#include "Definitions.h"
#include "Sources.h"
#include "Texte.h"
#include "Vocabulaire.h"
#include "support/FichiersMots.h"

namespace varlo::test {
namespace {

// Protects the folding rules: accents dropped, ligatures spread before the length is measured,
// capitals raised; entries with hyphens, apostrophes, blanks, digits or capitals are left out.
TEST(Pliage, TableDesEntrees) {
  const struct {
    const char* entree;
    const char* attendu;
  } cas[] = {
      {"élève", "ELEVE"},   {"garçon", "GARCON"}, {"cœur", "COEUR"},     {"nævus", "NAEVUS"},
      {"naïve", "NAIVE"},   {"œuvre", "OEUVRE"},  {"bâtiment", "BATIMENT"}, {"ÉCOLE", ""},
      {"Paris", ""},        {"porte-clé", ""},    {"aujourd'hui", ""},   {"pomme de", ""},
      {"mp3", ""},          {"ß", ""},            {"maïs", "MAIS"},      {"noël", "NOEL"},
      {"ÿ", "Y"},           {"straße", ""}};
  for (const auto& c : cas) EXPECT_EQ(data::EntreeDuLexique(c.entree), c.attendu) << c.entree;
  EXPECT_EQ(data::Plier("ÉCOLE"), "ECOLE");
  EXPECT_EQ(data::Plier("Œuvre"), "OEUVRE");
}

// Protects the reading of word lists in either encoding: an ISO-8859-1 list gives the same words as
// its UTF-8 form.
TEST(Pliage, ListeLatin1CommeUtf8) {
  DossierTemp d;
  std::ofstream(d.Fichier("u.txt"), std::ios::binary) << "été\ncœur\ngarçon\n";
  std::ofstream(d.Fichier("l.txt"), std::ios::binary) << "\xE9t\xE9\r\ngar\xE7on\r\n";
  std::vector<std::string> u, l;
  std::string err;
  ASSERT_TRUE(data::LireListeMots(d.Fichier("u.txt"), u, err));
  ASSERT_TRUE(data::LireListeMots(d.Fichier("l.txt"), l, err));
  EXPECT_EQ(u, (std::vector<std::string>{"été", "cœur", "garçon"}));
  EXPECT_EQ(l, (std::vector<std::string>{"été", "garçon"}));
  EXPECT_FALSE(data::LireListeMots(d.Fichier("absent.txt"), l, err));
}

// Protects the lexicon blocks: a short list is padded by repeating its words from the first, a long
// one keeps the words to find, then the best ranked, and reports what it dropped.
TEST(BlocsLexique, CompletesOuReduits) {
  size_t completes = 0, ecartes = 0;
  const std::vector<std::string> trois = {"AAAAAA", "BBBBBB", "CCCCCC"};
  EXPECT_EQ(data::RemplirBloc(trois, 7, {}, {}, completes, ecartes),
            (std::vector<std::string>{"AAAAAA", "BBBBBB", "CCCCCC", "AAAAAA", "BBBBBB", "CCCCCC", "AAAAAA"}));
  EXPECT_EQ(completes, 4u);
  EXPECT_EQ(ecartes, 0u);
  const std::vector<std::string> cinq = {"AAAAAA", "BBBBBB", "CCCCCC", "DDDDDD", "EEEEEE"};
  const auto bloc = data::RemplirBloc(cinq, 3, {"EEEEEE"}, {{"CCCCCC", 0}, {"AAAAAA", 1}, {"EEEEEE", 2}},
                                      completes, ecartes);
  EXPECT_EQ(bloc, (std::vector<std::string>{"AAAAAA", "CCCCCC", "EEEEEE"}));
  EXPECT_EQ(completes, 0u);
  EXPECT_EQ(ecartes, 2u);
}

data::Sens S(const char* nature, std::vector<std::string> syn) { return {nature, std::move(syn)}; }

// Protects the definitions: part of speech shown, no synonym giving the word away (itself, its
// inflections, its stem), no excluded word, at most 90 characters, never a label naming the word.
TEST(Definitions, SynonymesQuiNeTrahissentPasLeMot) {
  const std::vector<data::Sens> maison = {
      S("Nom", {"maisons", "maisonnée", "logis", "demeure", "ma maisonnette", "habitation"}),
      S("Adjectif Nom", {"familial"})};
  const std::set<std::string> exclus = {"DEMEURE"};
  EXPECT_EQ(data::Definir("MAISON", {&maison}, &exclus), "Nom : logis, habitation ; Adjectif, nom : familial");

  const std::vector<data::Sens> adjectif = {S("Adjectif Nom", {"épithète", "qualificatif"})};
  EXPECT_EQ(data::Definir("ADJECTIF", {&adjectif}, nullptr), "épithète, qualificatif");

  std::vector<std::string> beaucoup;
  for (int i = 0; i < 40; ++i) beaucoup.push_back("synonyme" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i));
  const std::vector<data::Sens> long_ = {S("Nom", beaucoup)};
  const std::string def = data::Definir("ORANGE", {&long_}, nullptr);
  EXPECT_LE(data::LongueurUtf8(def), data::kLongueurDefinition);
  EXPECT_GT(data::LongueurUtf8(def), 70u);

  const std::vector<data::Sens> rien = {S("Nom", {"oranges", "orangeade", "a,b", "x(y)"})};
  EXPECT_EQ(data::Definir("ORANGE", {&rien}, nullptr), "");
  EXPECT_EQ(data::LibelleNature("?"), "");
  EXPECT_EQ(data::LibelleNature("Adverbe Preposition"), "Adverbe, préposition");
}

// Protects the ranking's filters on a small thesaurus: inflected forms, function words, tagged and
// excluded words never become words to find, and a corpus count lifts a word above a rarer one.
TEST(Classement, FiltresEtOrdre) {
  DossierTemp d;
  std::ofstream(d.Fichier("th.dat"), std::ios::binary)
      << "UTF-8\n"
         "maison|1\n(Nom)|logis|habitation\n"
         "jardin|1\n(Nom)|parc|potager\n"
         "maisons|1\n(Nom)|logis\n"              // plural of MAISON
         "parlait|1\n(Verbe)|disait\n"           // conjugated form
         "engagé|1\n(Adjectif Nom Verbe)|pris\n" // participle of "engager", rarer than it
         "engager|1\n(Verbe)|embaucher\n"
         "élégante|1\n(Adjectif)|chic\n"         // feminine beside "élégant"
         "élégant|1\n(Adjectif)|chic|raffiné\n"
         "lequel|1\n(Pronom)|quel\n"             // function word
         "cagnard|1\n(Nom)|soleil (familier)\n"
         "frimousse|1\n(Nom)|bouille (familier)|visage\n" // BOUILLE tagged familiar
         "bouille|1\n(Nom)|visage\n"
         "salope|1\n(Nom)|garce\n";
  data::Thesaurus th;
  std::string err;
  ASSERT_TRUE(data::LireThesaurus(d.Fichier("th.dat"), th, err)) << err;
  const std::vector<std::string> liste = {"maison", "maisons", "jardin", "parlait", "engagé", "engager",
                                          "élégante", "élégant", "lequel", "cagnard", "bouille", "salope",
                                          "parler"};
  const auto lex = data::LexiqueDepuisListe(liste);
  const auto formes = data::FormesConnues(liste);
  std::unordered_map<std::string, long> corpus = {{"jardin", 50}, {"maison", 10}, {"engagé", 1}, {"engager", 40}};
  const std::set<std::string> exclus = {"SALOPE"};
  data::Signaux s;
  s.thesaurus = &th;
  s.corpus = &corpus;
  s.exclus = &exclus;
  s.formes = &formes;
  const auto c = data::ClasserCandidats(lex, s);
  std::vector<std::string> six, sept;
  for (const auto& x : c[0]) six.push_back(x.mot);
  for (const auto& x : c[1]) sept.push_back(x.mot);
  EXPECT_EQ(six, (std::vector<std::string>{"JARDIN", "MAISON"}));
  EXPECT_EQ(sept, (std::vector<std::string>{"ENGAGER", "CAGNARD", "ELEGANT"}));
  ASSERT_FALSE(c[0].empty());
  EXPECT_EQ(c[0][0].definition, "Nom : parc, potager");
  EXPECT_EQ(th.marques.count("bouille"), 1u);
}

} // namespace
} // namespace varlo::test

namespace varlo::test {
namespace {

// Protects the thesaurus reader: the encoding named on its first line is honoured (ISO-8859-1 read
// as UTF-8), an unknown one and a broken entry count are refused with a message.
TEST(Thesaurus, EncodageEtErreurs) {
  DossierTemp d;
  std::ofstream(d.Fichier("l.dat"), std::ios::binary) << "ISO8859-1\n\xE9t\xE9|1\n(Nom)|saison|chaleur (familier)\n";
  std::ofstream(d.Fichier("x.dat"), std::ios::binary) << "KOI8-R\nmot|1\n(Nom)|a\n";
  std::ofstream(d.Fichier("c.dat"), std::ios::binary) << "UTF-8\nmot|3\n(Nom)|a\n";
  data::Thesaurus th;
  std::string err;
  ASSERT_TRUE(data::LireThesaurus(d.Fichier("l.dat"), th, err)) << err;
  ASSERT_EQ(th.entrees.count("été"), 1u);
  EXPECT_EQ(th.entrees["été"][0].nature, "Nom");
  EXPECT_EQ(th.entrees["été"][0].synonymes, (std::vector<std::string>{"saison", "chaleur"}));
  EXPECT_EQ(th.marques.count("chaleur"), 1u);
  data::Thesaurus autre;
  EXPECT_FALSE(data::LireThesaurus(d.Fichier("x.dat"), autre, err));
  EXPECT_NE(err.find("KOI8-R"), std::string::npos) << err;
  EXPECT_FALSE(data::LireThesaurus(d.Fichier("c.dat"), autre, err));
  EXPECT_NE(err.find("line 2"), std::string::npos) << err;
}

} // namespace
} // namespace varlo::test
