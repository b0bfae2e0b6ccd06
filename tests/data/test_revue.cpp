// varlo-data review: the dump the editors choose senses from. Its lines of the editor's file, once in
// data/sens-usuels.txt, must give the definitions and the sections the dump shows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "FichiersJeu.h"
#include "Outils.h"
#include "Texte.h"
#include "support/FichiersMots.h"
#include "words/Cle.h"

namespace varlo::test {
namespace {

struct Candidature {
  std::string jeton; // "WORD 2:1", "WORD thesaurus 3"
  std::string texte; // as the build would write it, without the dump's marks
  bool courante = false, refusee = false, marquee = false;
};

struct Bloc {
  std::string mot, section; // section: "6 Facile", "7 reserve"...
  std::string definition;
  bool synonymesSeuls = false;
  bool notre = false; // the team's own text replaces the sources'
  std::vector<Candidature> candidats;
};

// The blocks of the dump in its order.
std::vector<Bloc> LireRevue(const std::string& texte) {
  std::vector<Bloc> blocs;
  std::istringstream in(texte);
  std::string l, section;
  while (std::getline(in, l)) {
    if (l.starts_with("## ")) {
      section = l.substr(3);
    } else if (l.starts_with("@ ")) {
      Bloc b;
      b.mot = l.substr(2, l.find(' ', 2) - 2);
      b.section = section;
      b.synonymesSeuls = l.find("synonyms only") != std::string::npos;
      b.notre = l.ends_with("  ours");
      blocs.push_back(std::move(b));
    } else if (l.starts_with("= ") && !blocs.empty()) {
      blocs.back().definition = l.substr(2);
    } else if ((l.starts_with("* ") || l.starts_with("  ")) && !blocs.empty() && l.find(" | ") != std::string::npos) {
      Candidature c;
      const size_t barre = l.find(" | ");
      c.jeton = l.substr(2, barre - 2);
      while (c.jeton.ends_with(' ')) c.jeton.pop_back();
      c.texte = l.substr(barre + 3);
      c.courante = l[0] == '*';
      c.refusee = c.texte.starts_with("REFUSED");
      while (c.texte.starts_with("[")) { // [fig], [old], [of "..."]
        c.marquee = true;
        c.texte = c.texte.substr(c.texte.find("] ") + 2);
      }
      blocs.back().candidats.push_back(std::move(c));
    }
  }
  return blocs;
}

std::vector<std::string> ArgumentsSources(const std::string& choix) {
  const std::string sources = VARLO_TEST_DATA_SOURCES;
  return {"--badwords",     VARLO_TEST_BADWORDS,
          "--french-words", VARLO_TEST_FRENCH_WORDS,
          "--senses",       choix,
          "--written",      sources + "/definitions-redigees.txt",
          "--excluded",     sources + "/mots-exclus.txt",
          "--familiar",     sources + "/mots-familiers.txt"};
}

// Protects the contract between the review dump and the build: the dump holds the words to find of
// the build with the definitions it wrote, section by section, then the reserve; and the lines it
// offers, put in the editor's file, give the texts it shows, "moyen" moves a word out of Facile, "-"
// leaves it out and lets the first reserve word of its length in.
TEST(RevueDesSens, LesLignesProposeesDonnentCeQueLaRevueMontre) {
  DossierTemp d;
  std::string out, err;
  const std::string usuels = std::string(VARLO_TEST_DATA_SOURCES) + "/sens-usuels.txt";
  std::vector<std::string> args = {"review", "--out", d.Fichier("revue.txt"), "--extra", "20"};
  for (const auto& a : ArgumentsSources(usuels)) args.push_back(a);
  ASSERT_EQ(LancerOutil(args, out, err), 0) << err;
  const std::vector<Bloc> blocs = LireRevue(LireOctets(d.Fichier("revue.txt")));

  // The sections of the build, in its order, with its definitions.
  data::Sections sections;
  ASSERT_TRUE(data::LireMotsATrouver(LireOctets(DossierJeu() + "/varlodef.ret"), kCleChiffre, sections, err)) << err;
  std::map<std::string, std::vector<const Bloc*>> parSection;
  for (const Bloc& b : blocs) parSection[b.section].push_back(&b);
  for (int k = 0; k < data::kSections; ++k) {
    const std::string nom = std::to_string(data::LongueurSection(k)) + (k % 2 == 0 ? " Facile" : " Moyen");
    const auto& dump = parSection[nom];
    ASSERT_EQ(dump.size(), 840u) << nom;
    for (size_t i = 0; i < 840; ++i) {
      EXPECT_EQ(dump[i]->mot, sections[k][i].mot) << nom << " " << i + 1;
      EXPECT_EQ(dump[i]->definition, sections[k][i].definition) << dump[i]->mot;
    }
  }
  for (int n = 6; n <= 8; ++n) EXPECT_GE(parSection[std::to_string(n) + " reserve"].size(), 20u) << n;
  // The current sense is marked, with the text the build gave it.
  size_t marques = 0;
  for (const Bloc& b : blocs)
    for (const auto& c : b.candidats)
      if (c.courante) {
        ++marques;
        EXPECT_EQ(c.texte, b.definition) << c.jeton;
        EXPECT_TRUE(c.jeton.starts_with(b.mot + " ")) << c.jeton;
      }
  EXPECT_GT(marques, blocs.size() * 9 / 10);
  // A word with a text of ours shows it, current, first among its lines; no other word has such a line.
  size_t notres = 0;
  for (const Bloc& b : blocs) {
    notres += b.notre;
    size_t lignesNotres = 0;
    for (const auto& c : b.candidats) lignesNotres += c.jeton == b.mot + " ours";
    EXPECT_EQ(lignesNotres, b.notre ? 1u : 0u) << b.mot;
    if (!b.notre) continue;
    ASSERT_FALSE(b.candidats.empty()) << b.mot;
    EXPECT_EQ(b.candidats[0].jeton, b.mot + " ours");
    EXPECT_TRUE(b.candidats[0].courante) << b.mot;
    EXPECT_EQ(b.candidats[0].texte, b.definition) << b.mot;
  }
  EXPECT_GT(notres, 0u);

  // Choices as editors would make them: another Littré sense, a thesaurus sense, a 6-letter Facile
  // word kept for Moyen (one with a text of ours: "WORD moyen" chooses no sense, and the text stays),
  // an 8-letter Moyen word left out. A word with a text of ours takes no sense from the editor's file.
  const Candidature* littre = nullptr;
  const Candidature* thesaurus = nullptr;
  const Bloc *blocLittre = nullptr, *blocThesaurus = nullptr;
  for (const Bloc* b : parSection["7 Facile"])
    for (const auto& c : b->candidats) {
      if (b->notre || c.courante || c.refusee || c.texte == b->definition) continue;
      const bool deThesaurus = c.jeton.find(" thesaurus ") != std::string::npos;
      if (!deThesaurus && !littre && c.jeton.find(':') != std::string::npos && b != blocThesaurus) {
        littre = &c;
        blocLittre = b;
      } else if (deThesaurus && !thesaurus && b != blocLittre) {
        thesaurus = &c;
        blocThesaurus = b;
      }
    }
  ASSERT_TRUE(littre && thesaurus);
  std::string moyen, ecarte, texteMoyen;
  for (const Bloc* b : parSection["6 Facile"])
    if (b->notre && moyen.empty()) {
      moyen = b->mot;
      texteMoyen = b->definition;
    }
  for (size_t i = 10; i < parSection["8 Moyen"].size() && ecarte.empty(); ++i)
    if (!parSection["8 Moyen"][i]->notre) ecarte = parSection["8 Moyen"][i]->mot;
  ASSERT_FALSE(moyen.empty() || ecarte.empty());
  std::string entrant;
  for (const Bloc* b : parSection["8 reserve"])
    if (!b->synonymesSeuls) {
      entrant = b->mot;
      break;
    }
  ASSERT_FALSE(entrant.empty());

  const std::set<std::string> changes = {blocLittre->mot, blocThesaurus->mot, moyen, ecarte};
  std::string fichier;
  std::istringstream anciens(LireOctets(usuels));
  for (std::string l; std::getline(anciens, l);) {
    const std::string mot = data::Plier(l.substr(0, l.find_first_of(" \t")));
    if (!changes.count(mot)) fichier += l + "\n";
  }
  fichier += littre->jeton + "\n" + thesaurus->jeton + "\n" + moyen + " moyen\n" + ecarte + " -\n";
  std::ofstream(d.Fichier("choix.txt")) << fichier;
  args = {"build", "--out", d.Fichier("jeu"), "--list", d.Fichier("liste.txt")};
  for (const auto& a : ArgumentsSources(d.Fichier("choix.txt"))) args.push_back(a);
  ASSERT_EQ(LancerOutil(args, out, err), 0) << err;

  std::map<std::string, std::pair<int, std::string>> construit; // word -> section, definition
  std::istringstream liste(LireOctets(d.Fichier("liste.txt")));
  int n = 0;
  for (std::string l; std::getline(liste, l); ++n)
    construit[l.substr(0, l.find('\t'))] = {n / 840, l.substr(l.find('\t') + 1)};
  ASSERT_EQ(n, 5040);
  EXPECT_EQ(construit[blocLittre->mot].second, littre->texte) << littre->jeton;
  EXPECT_EQ(construit[blocThesaurus->mot].second, thesaurus->texte) << thesaurus->jeton;
  ASSERT_TRUE(construit.count(moyen)) << moyen;
  EXPECT_EQ(construit[moyen].first, 1) << moyen << " is kept for Moyen";
  EXPECT_EQ(construit[moyen].second, texteMoyen) << moyen << " keeps our text";
  EXPECT_EQ(construit.count(ecarte), 0u) << ecarte << " is left out";
  ASSERT_TRUE(construit.count(entrant)) << entrant << " enters";
  EXPECT_EQ(construit[entrant].first, 5) << entrant;
}

// varlo-data senses numbers a word's senses as the editor's file and the build read them: for each line
// of the editor's file that names an article and a sense ("AVENIR 2:1"), the listing has that number with
// the text the built game file gives the word. Without its dictionary it says which file it cannot read.
TEST(RevueDesSens, LaListeDesSensPorteLesNumerosQueLaConstructionLit) {
  std::string err;
  data::Sections sections;
  ASSERT_TRUE(data::LireMotsATrouver(LireOctets(DossierJeu() + "/varlodef.ret"), kCleChiffre, sections, err)) << err;
  std::map<std::string, std::string> definitions;
  for (const auto& section : sections)
    for (const auto& e : section) definitions[e.mot] = e.definition;

  std::istringstream usuels(LireOctets(std::string(VARLO_TEST_DATA_SOURCES) + "/sens-usuels.txt"));
  std::string ligne, mot, jeton;
  size_t vus = 0;
  while (std::getline(usuels, ligne)) {
    std::istringstream champs(ligne);
    if (!(champs >> mot >> jeton) || mot.starts_with("#") || jeton.find(':') == std::string::npos) continue;
    std::string out;
    ASSERT_EQ(LancerOutil({"senses", "--word", mot}, out, err), 0) << mot << ": " << err;
    // "  2:1  text", "  2:1 [fig]  text" or "  2:1  (default) text".
    const std::string debut = "\n  " + jeton + " ";
    const size_t p = ("\n" + out).find(debut);
    ASSERT_NE(p, std::string::npos) << mot << " lists no sense " << jeton << ":\n" << out;
    const size_t fin = out.find('\n', p);
    const std::string ligneSens = out.substr(p, fin == std::string::npos ? std::string::npos : fin - p);
    ++vus;
    const auto d = definitions.find(mot);
    if (d == definitions.end()) continue; // kept out of the game file by another rule
    EXPECT_TRUE(ligneSens.ends_with("  " + d->second) || ligneSens.find(") " + d->second) != std::string::npos)
        << mot << " " << jeton << ": the listing says \"" << ligneSens << "\", the game file \"" << d->second << "\"";
  }
  EXPECT_GT(vus, 5u);

  std::string out;
  EXPECT_EQ(LancerOutil({"senses", "--word", "AVENIR", "--corpus", "/nonexistent/XMLittre.dict.dz"}, out, err), 1);
  EXPECT_NE(err.find("cannot read the dictionary index /nonexistent/XMLittre.idx"), std::string::npos) << err;
}

} // namespace
} // namespace varlo::test
