// The team's own definitions (data/definitions-redigees.txt): the reading of the file, the faults the
// build refuses with a clear message, and the real file as the build applies it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "FichiersJeu.h"
#include "Outils.h"
#include "Texte.h"
#include "TextesRediges.h"
#include "support/FichiersMots.h"
#include "words/Cle.h"

namespace varlo::test {
namespace {

// Protects the reading of a good file: comments and blank lines skipped, blanks or tabs after the
// word, accented words folded, each text kept as written with its line.
TEST(TextesRediges, FichierBienForme) {
  DossierTemp d;
  std::ofstream(d.Fichier("t.txt"), std::ios::binary)
      << "# Texts of our own\n\nPOLICE    Ensemble des agents chargés de faire respecter la loi\r\n"
         "  # an indented comment\n"
         "élixir\tBreuvage auquel on prête des vertus merveilleuses\n";
  data::TextesRediges t;
  std::string err;
  ASSERT_TRUE(data::LireTextesRediges(d.Fichier("t.txt"), t, err)) << err;
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t["POLICE"].texte, "Ensemble des agents chargés de faire respecter la loi");
  EXPECT_EQ(t["POLICE"].ligne, 3u);
  EXPECT_EQ(t["ELIXIR"].texte, "Breuvage auquel on prête des vertus merveilleuses");
  EXPECT_EQ(t["ELIXIR"].ligne, 5u);
}

// Protects the refusal of every malformed line, with the file's line and the reason: the build stops
// on it rather than show a player a broken text.
TEST(TextesRediges, LignesRefusees) {
  const std::string cent(100, 'a'), centUn = "A" + std::string(100, 'a');
  const struct {
    std::string ligne, raison;
  } cas[] = {
      {"POLICE", "no text"},
      {"POLICE   ", "no text"},
      {"ABRI  Lieu où l'on se met à couvert", "no word of 6 to 8 letters"},
      {"COMMISSAIRE  Chef de la police", "no word of 6 to 8 letters"},
      {"POLI-CE  Les agents", "no word of 6 to 8 letters"},
      {"POLICE  " + centUn, "101 characters"},
      {"POLICE  agents de la loi", "capital"},
      {"POLICE  Agents de la loi.", "full stop"},
      {"POLICE  Agents, gardiens, gendarmes,", "full stop"},
      {"POLICE  Agents @ la loi", "'@'"},
      {"POLICE  Les \"agents\"", "'@'"},
      {"POLICE  Qui fait la loi ?", "'@'"},
      {"POLICE  Les agents du 17", "digit"},
      {"POLICE  Les agents \xC4\x81 la loi", "code page"}, // a with macron: no Windows-1252 byte
      {"POLICE  Les agents \xE9 la loi", "not UTF-8"},
      {"POLICE  Les agents\x01", "control"},
  };
  for (const auto& c : cas) {
    DossierTemp d;
    std::ofstream(d.Fichier("t.txt"), std::ios::binary) << "# head\n" << c.ligne << "\n";
    data::TextesRediges t;
    std::string err;
    EXPECT_FALSE(data::LireTextesRediges(d.Fichier("t.txt"), t, err)) << c.ligne;
    EXPECT_NE(err.find("line 2"), std::string::npos) << c.ligne << " -> " << err;
    EXPECT_NE(err.find(c.raison), std::string::npos) << c.ligne << " -> " << err;
  }
  // A text of exactly 100 characters is taken.
  DossierTemp d;
  std::ofstream(d.Fichier("t.txt"), std::ios::binary) << "POLICE  A" << std::string(99, 'a') << "\n";
  data::TextesRediges t;
  std::string err;
  EXPECT_TRUE(data::LireTextesRediges(d.Fichier("t.txt"), t, err)) << err;
  // A word written twice names both lines; a missing file is an error, not an empty list.
  std::ofstream(d.Fichier("t.txt"), std::ios::binary) << "POLICE  Les agents\n\nPolice  Les gardiens\n";
  EXPECT_FALSE(data::LireTextesRediges(d.Fichier("t.txt"), t, err));
  EXPECT_NE(err.find("line 3: POLICE has a text already, line 1"), std::string::npos) << err;
  EXPECT_FALSE(data::LireTextesRediges(d.Fichier("absent.txt"), t, err));
  EXPECT_NE(err.find("cannot read"), std::string::npos) << err;
}

// Runs the build with the real sources, these texts of ours and this editor's file, into d/jeu.
int Construire(const DossierTemp& d, const std::string& rediges, const std::string& usuels, std::string& err) {
  std::ofstream(d.Fichier("rediges.txt"), std::ios::binary) << rediges;
  std::ofstream(d.Fichier("usuels.txt"), std::ios::binary) << usuels;
  std::filesystem::create_directories(d.Fichier("jeu"));
  const std::string sources = VARLO_TEST_DATA_SOURCES;
  std::string out;
  return LancerOutil(
      {"build", "--out", d.Fichier("jeu"), "--badwords", VARLO_TEST_BADWORDS, "--french-words", VARLO_TEST_FRENCH_WORDS,
       "--senses", d.Fichier("usuels.txt"), "--written", d.Fichier("rediges.txt"), "--excluded",
       sources + "/mots-exclus.txt", "--familiar", sources + "/mots-familiers.txt"},
      out, err);
}

// Protects the faults only the build can see, each stopping it with a message naming the file's line
// and the word, and nothing written: a text giving its word away or using a word outside the French
// word lists, a word whose sense the editor's file also chooses or leaves out (which of the two would
// the player see?), and words that are no candidates, unknown or familiar (BAGNOLE), whose text would
// be lost or would bring an excluded word back.
TEST(TextesRediges, DefautsRefusesParLaConstruction) {
  const std::string bon = "POLICE    Ensemble des agents chargés de faire respecter la loi\n";
  const struct {
    std::string rediges, usuels, attendu;
  } cas[] = {
      {"POLICE    Les policiers de la ville\n", "", "line 1: POLICE: a word gives POLICE away"},
      {"# ours\nPOLICE    Les agents du xyzzyq\n", "", "line 2: POLICE: \"xyzzyq\" is not in the French word lists"},
      {bon, "ADRESSE   3\nPOLICE    2\n", "line 1: POLICE: the editor's file chooses its sense too (\"POLICE 2\")"},
      {bon, "POLICE    -\n", "line 1: POLICE: the editor's file leaves the word out too"},
      {bon + "ZZZZZZ    Un mot que nul ne connaît\nBAGNOLE   Une voiture, en langage familier\n", "",
       "name 2 word(s) that are no candidates: BAGNOLE (line 3), ZZZZZZ (line 2)"},
  };
  for (const auto& c : cas) {
    DossierTemp d;
    std::string err;
    EXPECT_EQ(Construire(d, c.rediges, c.usuels, err), 1) << c.attendu;
    EXPECT_NE(err.find(c.attendu), std::string::npos) << err;
    EXPECT_NE(err.find(d.Fichier("rediges.txt")), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::is_empty(d.Fichier("jeu"))) << c.attendu;
  }
}

// Protects the real file as the build applies it: it reads without a fault, and each of its words
// that is a word to find has our text, byte for byte, as its definition in the game's word file (a
// build that dropped the file would give the sources' texts back).
TEST(TextesRediges, LeFichierDuJeuDonneSesTextes) {
  data::TextesRediges textes;
  std::string err;
  ASSERT_TRUE(data::LireTextesRediges(std::string(VARLO_TEST_DATA_SOURCES) + "/definitions-redigees.txt", textes, err))
      << err;
  data::Sections sections;
  ASSERT_TRUE(data::LireMotsATrouver(LireOctets(DossierJeu() + "/varlodef.ret"), kCleChiffre, sections, err)) << err;
  size_t trouves = 0;
  for (const auto& section : sections)
    for (const auto& e : section) {
      const auto it = textes.find(e.mot);
      if (it == textes.end()) continue;
      ++trouves;
      EXPECT_EQ(e.definition, it->second.texte) << e.mot;
    }
  EXPECT_GT(trouves, 0u);
}

} // namespace
} // namespace varlo::test
