// The word lists of the definitions' rules (data/definitions/*.txt): each entry stands once in its
// file, so that no entry is a dead copy nor a label of two kinds; and the tool holds the files as they
// are committed.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "ListesDeMots.h"
#include "Outils.h"

namespace varlo::test {
namespace {

// Protects the committed lists: every file reads without a duplicate (twice in a list or in two lists
// of the file), and the tool's built-in copy of each is the file itself, none missing on either side.
TEST(ListesDesDefinitions, FichiersSansDoublonEtIntegres) {
  const std::filesystem::path dossier = std::filesystem::path(VARLO_TEST_DATA_SOURCES) / "definitions";
  std::set<std::string> surDisque;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    if (e.path().extension() != ".txt") continue;
    const std::string texte = LireOctets(e.path().string());
    data::ListesDUnFichier listes;
    std::string erreur;
    EXPECT_TRUE(data::LireListes(texte, listes, erreur)) << e.path() << ": " << erreur;
    EXPECT_FALSE(listes.empty()) << e.path();
    surDisque.insert(e.path().stem().string());
  }
  std::set<std::string> integres;
  for (const auto& [nom, texte] : data::FichiersDeListes()) {
    integres.insert(std::string(nom));
    EXPECT_EQ(texte, LireOctets((dossier / (std::string(nom) + ".txt")).string()))
        << nom << " is not built in as committed";
  }
  EXPECT_EQ(integres, surDisque);
}

// Protects the reader: a duplicate, in one list or across two, is refused with its line; so are an
// entry before any list, a list named twice and a blank at an entry's edge without quotes. Quotes keep
// blanks and the order of entries is kept.
TEST(ListesDesDefinitions, LectureEtRefus) {
  const struct {
    const char* texte;
    const char* erreur; // "" when the text is read
  } cas[] = {
      {"# c\n[a]\nFig\nPar extension\n\n[b]\n\"Terme de \"\nVieux\n", ""},
      {"[a]\nFig\nBas\nFig\n", "line 4: \"Fig\" stands twice, in a"},
      {"[a]\nFig\n[b]\nVieux\nFig\n", "line 5: \"Fig\" stands twice, in a and in b"},
      {"[a]\n\"Dans le \"\n[b]\n\"Dans le \"\n", "line 4: \"Dans le \" stands twice, in a and in b"},
      {"Fig\n[a]\n", "line 1: an entry before the first [list]"},
      {"[a]\nFig\n[a]\nBas\n", "line 3: the list a is named twice"},
      {"[a]\nTerme de \n", "line 2: an entry with a blank at an edge"},
      {"[a]\n et\n", "line 2: an entry with a blank at an edge"},
      {"[a]\r\nFig\r\nFig\r\n", "line 3: \"Fig\" stands twice"},
  };
  for (const auto& c : cas) {
    data::ListesDUnFichier listes;
    std::string erreur;
    const bool lu = data::LireListes(c.texte, listes, erreur);
    EXPECT_EQ(lu, *c.erreur == '\0') << c.texte;
    if (!lu) {
      EXPECT_TRUE(erreur.starts_with(c.erreur)) << c.texte << " gave: " << erreur;
    }
  }
  data::ListesDUnFichier listes;
  std::string erreur;
  ASSERT_TRUE(data::LireListes(cas[0].texte, listes, erreur)) << erreur;
  ASSERT_EQ(listes.size(), 2u);
  EXPECT_EQ(listes[0].first, "a");
  EXPECT_EQ(listes[0].second.entrees, (std::vector<std::string>{"Fig", "Par extension"}));
  EXPECT_EQ(listes[1].second.entrees, (std::vector<std::string>{"Terme de ", "Vieux"}));
  EXPECT_TRUE(listes[1].second.OuvreUn("Terme de marine"));
  EXPECT_FALSE(listes[1].second.OuvreUn("Terme"));
  EXPECT_TRUE(listes[1].second.Contient("Vieux"));
  EXPECT_FALSE(listes[1].second.Contient("Vieux "));
}

// Protects the lookup: a list the code names and the files lack is a slip reported at once.
TEST(ListesDesDefinitions, ListeInconnue) {
  EXPECT_NO_THROW(data::Liste("etiquettes", "figurees"));
  EXPECT_THROW(data::Liste("etiquettes", "absente"), std::logic_error);
  EXPECT_THROW(data::Liste("absent", "figurees"), std::logic_error);
}

} // namespace
} // namespace varlo::test
