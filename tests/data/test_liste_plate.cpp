// varlo-data words --plain: a varlodef.ret from a plain list, and the errors on bad lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "FichiersJeu.h"
#include "Outils.h"
#include "support/FichiersMots.h"
#include "base/Cp1252.h"
#include "words/MotsATrouver.h"

namespace varlo::test {
namespace {

// Word number i of `n` letters written in UTF-8 with accents and a ligature now and then (folded by
// the tool), and its plain capital form.
std::pair<std::string, std::string> Mot(int i, int n) {
  std::string plie;
  for (int k = 0, v = i; k < n; ++k, v /= 26) plie += static_cast<char>('A' + v % 26);
  std::string ecrit;
  for (char c : plie) {
    if (c == 'E' && i % 3 == 0) ecrit += "é";
    else if (c == 'C' && i % 5 == 0) ecrit += "ç";
    else ecrit += static_cast<char>(c + 0x20);
  }
  return {ecrit, plie};
}

struct Liste {
  std::string texte;                          // the plain list
  std::vector<std::vector<std::string>> mots; // expected words per section
  std::vector<std::vector<std::string>> defs; // expected definitions (Windows-1252, commas kept)
};

Liste ListeValide() {
  Liste l;
  l.mots.resize(6);
  l.defs.resize(6);
  for (int s = 0; s < 6; ++s)
    for (int i = 0; i < 840; ++i) {
      const auto [ecrit, plie] = Mot(s * 840 + i, 6 + s / 2);
      const std::string def = "Nom : cœur, été, « mot » n° " + std::to_string(i) + ", fin";
      l.texte += ecrit + "\t" + def + (i % 2 ? "\r\n" : "\n");
      l.mots[s].push_back(plie);
      l.defs[s].push_back(Utf8VersCp1252(def));
    }
  return l;
}

// Protects the round trip: a plain list written by the tool reads back through the game's reader
// with every word deciphered and every definition intact (commas restored, accents kept).
TEST(ListePlate, AllerRetourParLeLecteurDuJeu) {
  DossierTemp d;
  const Liste l = ListeValide();
  { std::ofstream(d.Fichier("liste.txt"), std::ios::binary) << l.texte; }
  std::string out, err;
  ASSERT_EQ(LancerOutil({"words", "--plain", d.Fichier("liste.txt"), "--out", d.Fichier("varlodef.ret")}, out, err), 0)
      << err;
  Erreurs erreurs;
  Chiffre chiffre;
  for (int s = 0; s < 6; ++s) {
    ListeMots liste;
    ASSERT_EQ(ChoixDico(liste, chiffre, static_cast<int16_t>(6 + s / 2), static_cast<uint8_t>(1 + s % 2),
                        d.Fichier("varlodef.ret"), erreurs),
              ResultatMots::Complet);
    EXPECT_EQ(liste.TabMot, l.mots[s]);
    EXPECT_EQ(liste.TabDef, l.defs[s]);
  }
  EXPECT_EQ(erreurs.nombre, 0);
}

// Protects the checks of the plain list: each bad line is refused with a message naming its number.
TEST(ListePlate, LignesRefuseesAvecLeurNumero) {
  const Liste base = ListeValide();
  std::vector<std::string> lignes;
  {
    std::string_view t = base.texte;
    size_t debut = 0;
    while (debut < t.size()) {
      size_t fin = t.find('\n', debut);
      std::string l(t.substr(debut, fin - debut));
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lignes.push_back(l);
      debut = fin + 1;
    }
  }
  ASSERT_EQ(lignes.size(), 5040u);
  struct Cas {
    size_t ligne;        // 1-based line replaced (0: none)
    std::string contenu; // its new text
    int retirer;         // lines removed from the end (negative: added)
    std::string attendu; // part of the message
  };
  const Cas cas[] = {
      {5, "MAISONS\tNom : logis", 0, "line 5: \"MAISONS\" has 7 letters, section 1 holds words of 6"},
      {845, "MAISON\tNom : logis", 0, ""}, // a valid line anywhere in section 2
      {1681, "JARDIN\tNom : parc", 0, "line 1681: \"JARDIN\" has 6 letters, section 3 holds words of 7"},
      {7, "MAISON Nom : logis", 0, "line 7: missing tab"},
      {8, "", 0, "line 8: missing tab"},
      {9, "MAI5ON\tNom : logis", 0, "line 9: \"MAI5ON\" is not made of letters A-Z"},
      {10, "porte-m\tNom : bourse", 0, "line 10: \"porte-m\" is not made of letters A-Z"},
      {11, "MAISON\t", 0, "line 11: empty definition"},
      {12, "MAISON\t   ", 0, "line 12: empty definition"},
      {13, "MAISON\tNom : a@b", 0, "line 13: definition holds \"@\""},
      {14, "MAISON\tNom : \xE2\x82\xAC et \xE2\x9C\x93", 0, "line 14: definition holds a character outside"},
      {15, "MAISON\tNom : \xC3", 0, "line 15: definition is not valid UTF-8"},
      {16, "MAISON\tNom :\x01", 0, "line 16: definition holds a control character"},
      {0, "", 1, "line 5040: the list ends after 5039 lines"},
      {0, "", -1, "line 5041: too many lines"},
  };
  for (const Cas& c : cas) {
    auto l = lignes;
    if (c.ligne) l[c.ligne - 1] = c.contenu;
    if (c.retirer > 0) l.resize(l.size() - static_cast<size_t>(c.retirer));
    if (c.retirer < 0) l.push_back("MAISON\tNom : logis");
    std::string texte;
    for (const auto& x : l) texte += x + "\n";
    data::Sections sections;
    std::string err;
    const bool ok = data::LireListePlate(texte, sections, err);
    if (c.attendu.empty()) {
      EXPECT_TRUE(ok) << err;
    } else {
      EXPECT_FALSE(ok) << c.attendu;
      EXPECT_NE(err.find(c.attendu), std::string::npos) << "got: " << err;
    }
  }
}

// Protects the output on error: a refused list leaves an existing varlodef.ret untouched and no
// temporary file behind, and the tool exits 1 with the line number on its error output.
TEST(ListePlate, RienEcritSurErreur) {
  DossierTemp d;
  const Liste l = ListeValide();
  std::string texte = l.texte;
  texte.replace(0, texte.find('\n'), "ABC\tNom : trop court");
  std::ofstream(d.Fichier("liste.txt"), std::ios::binary) << texte;
  std::ofstream(d.Fichier("varlodef.ret"), std::ios::binary) << "ancien";
  std::string out, err;
  EXPECT_EQ(LancerOutil({"words", "--plain", d.Fichier("liste.txt"), "--out", d.Fichier("varlodef.ret")}, out, err), 1);
  EXPECT_NE(err.find("line 1:"), std::string::npos) << err;
  EXPECT_EQ(LireOctets(d.Fichier("varlodef.ret")), "ancien");
  size_t fichiers = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(d.Chemin())) ++fichiers;
  EXPECT_EQ(fichiers, 2u);
  // A valid list with an output folder that does not exist is a clear error too.
  std::ofstream(d.Fichier("bonne.txt"), std::ios::binary) << l.texte;
  EXPECT_EQ(LancerOutil({"words", "--plain", d.Fichier("bonne.txt"), "--out", d.Fichier("absent/x.ret")}, out, err), 1);
  EXPECT_NE(err.find("cannot create"), std::string::npos) << err;
  EXPECT_EQ(LancerOutil({"words", "--plain", d.Fichier("absente.txt")}, out, err), 1);
  EXPECT_NE(err.find("cannot read"), std::string::npos) << err;
}

// Protects the sample for blind readings: `sample` prints "WORD<TAB>definition" lines of the built file
// (words deciphered, commas restored), each record once, the same lines for the same seed and others
// for another seed.
TEST(ListePlate, EchantillonReproductible) {
  DossierTemp d;
  const Liste l = ListeValide();
  std::ofstream(d.Fichier("liste.txt"), std::ios::binary) << l.texte;
  std::string out, err;
  ASSERT_EQ(LancerOutil({"words", "--plain", d.Fichier("liste.txt"), "--out", d.Fichier("varlodef.ret")}, out, err), 0)
      << err;
  std::set<std::string> attendues;
  for (int s = 0; s < 6; ++s)
    for (size_t i = 0; i < 840; ++i) attendues.insert(l.mots[s][i] + "\t" + Cp1252VersUtf8(l.defs[s][i]));
  std::string a, b, c;
  ASSERT_EQ(LancerOutil({"sample", "--file", d.Fichier("varlodef.ret"), "--seed", "7", "--count", "100"}, a, err), 0)
      << err;
  ASSERT_EQ(LancerOutil({"sample", "--file", d.Fichier("varlodef.ret"), "--seed", "7", "--count", "100"}, b, err), 0);
  ASSERT_EQ(LancerOutil({"sample", "--file", d.Fichier("varlodef.ret"), "--seed", "8", "--count", "100"}, c, err), 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  std::set<std::string> vues;
  size_t debut = 0;
  while (debut < a.size()) {
    const size_t fin = a.find('\n', debut);
    ASSERT_NE(fin, std::string::npos);
    const std::string ligne = a.substr(debut, fin - debut);
    EXPECT_EQ(attendues.count(ligne), 1u) << ligne;
    EXPECT_TRUE(vues.insert(ligne).second) << ligne;
    debut = fin + 1;
  }
  EXPECT_EQ(vues.size(), 100u);
  EXPECT_EQ(LancerOutil({"sample", "--file", d.Fichier("liste.txt")}, a, err), 1);
  EXPECT_NE(err.find("record"), std::string::npos) << err;
}

} // namespace
} // namespace varlo::test
