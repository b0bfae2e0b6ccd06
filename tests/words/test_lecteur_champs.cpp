#include <gtest/gtest.h>

#include <random>

#include <sys/stat.h>
#include <unistd.h>

#include "base/Erreurs.h"
#include "support/FichiersMots.h"
#include "support/Fils.h"
#include "words/LecteurChamps.h"

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireOctets;

// Every field of the file, then the code that ended the reading.
std::pair<std::vector<std::string>, int> ToutLire(const std::string& chemin, size_t bloc) {
  LecteurChamps l(bloc);
  std::vector<std::string> champs;
  if (const int e = l.Ouvrir(chemin); e != 0) return {champs, e};
  std::string_view c;
  int e = 0;
  while ((e = l.Lire(c)) == 0 && champs.size() < 1000) champs.emplace_back(c);
  return {champs, e};
}

// The field rules the word files rely on, checked with blocks small enough that fields and line
// ends straddle two reads, and with the usual large block.
TEST(LecteurChamps, ReglesDesChamps) {
  struct Cas {
    std::string octets;
    std::vector<std::string> champs;
  };
  const std::string longue(100, 'Z');
  const Cas cas[] = {
      {"ABCDEF\r\nGHIJKL\r\n", {"ABCDEF", "GHIJKL"}},
      {"ABCDEF\r\nGHIJKL", {"ABCDEF", "GHIJKL"}}, // no final line end
      {"AB,CD\r\n", {"AB", "CD"}},                // a comma ends a field
      {"AB,\r\n", {"AB", ""}},
      {"  \tAB CD  \r\n", {"AB CD  "}},               // leading blanks only are skipped
      {"A\rB\nC\r\n\r\nD", {"A", "B", "C", "", "D"}}, // CR, LF, CR LF; an empty line is an empty field
      {"A\r\r\nB", {"A", "", "B"}},                   // CR then CR LF: two line ends
      {"\"A,B\"\r\n", {"\"A", "B\""}},                // quotes are ordinary bytes
      {std::string("\x80\xE9\x00\xFF", 4) + "\r\n", {std::string("\x80\xE9\x00\xFF", 4)}},
      {longue + "\r\n" + longue, {longue, longue}},
      {"", {}},
      {"\r\n", {""}},
      {"ABCDEFGHIJKLMNO\r\nP,QRSTUVWXYZABCD\r\nE\r\r\n", {"ABCDEFGHIJKLMNO", "P", "QRSTUVWXYZABCD", "E", ""}},
  };
  DossierTemp d;
  for (const Cas& k : cas) {
    const std::string chemin = EcrireOctets(d.Chemin(), "f", k.octets);
    // Every block size from 16 to 40 puts a line end, or the CR and the LF of one, across two reads.
    for (size_t bloc = 16; bloc <= 41; ++bloc) {
      const size_t taille = bloc == 41 ? size_t{1} << 16 : bloc;
      const auto [champs, fin] = ToutLire(chemin, taille);
      EXPECT_EQ(champs, k.champs) << "bloc " << taille << " : " << k.octets;
      EXPECT_EQ(fin, ERR_FIN_FICHIER);
    }
  }
}

// Opening reports the game's error numbers: missing file, a folder, a device, a pipe, an unreadable
// file; none of them hangs.
TEST(LecteurChamps, ErreursOuverture) {
  DossierTemp d;
  LecteurChamps l;
  EXPECT_EQ(l.Ouvrir(d.Fichier("absent.ret")), ERR_INTROUVABLE);
  EXPECT_EQ(l.Ouvrir(d.Fichier("absent/x.ret")), ERR_INTROUVABLE);
  EXPECT_EQ(l.Ouvrir(""), ERR_INTROUVABLE);
  EXPECT_EQ(l.Ouvrir(d.Chemin().string()), ERR_ACCES);
  EXPECT_EQ(l.Ouvrir("/dev/zero"), ERR_ACCES); // endless: never read
  const std::string tube = d.Fichier("tube.ret");
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  EXPECT_EQ(l.Ouvrir(tube), ERR_ACCES); // no writer: must not wait for one
  // An unreadable file, opened as an ordinary user (root reads anything) in a folder open to all.
  const std::string f = EcrireOctets(d.Chemin(), "secret.ret", "ABCDEF\r\n");
  ASSERT_EQ(::chmod(d.Chemin().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(f.c_str(), 0), 0);
  EXPECT_EQ(test::EnUtilisateurOrdinaire([&] { return LecteurChamps().Ouvrir(f); }), ERR_PERMISSION);
  ASSERT_EQ(::chmod(f.c_str(), 0644), 0);
  EXPECT_EQ(test::EnUtilisateurOrdinaire([&] { return LecteurChamps().Ouvrir(f); }), 0) << "the same file, readable";
  std::string_view c;
  LecteurChamps jamaisOuvert;
  EXPECT_EQ(jamaisOuvert.Lire(c), ERR_FIN_FICHIER);
}

// Skipping k fields leaves the reader where k calls of Lire leave it, with the same code: checked on
// random files made of the bytes the rules care about (commas, CR, LF, blanks, letters), with blocks
// small enough that fields, CR LF pairs and runs of blanks straddle two reads, and the usual block.
// The reader skips and reads on; the fields it must find are those Lire reads from the start.
TEST(LecteurChamps, SauterCommeLire) {
  DossierTemp d;
  std::mt19937 gen(5);
  const char alphabet[] = {'A', 'B', ' ', '\t', ',', '\r', '\n', 'A', 'C', 'D'};
  for (int essai = 0; essai < 400; ++essai) {
    std::string octets(gen() % (essai < 300 ? 120 : 2000), 'A');
    for (char& c : octets) c = alphabet[gen() % sizeof(alphabet)];
    if (essai % 5 == 0) octets += "\r\n";
    const std::string chemin = EcrireOctets(d.Chemin(), "f.txt", octets);
    const auto reference = ToutLire(chemin, 1 << 16);
    const int total = static_cast<int>(reference.first.size());
    for (size_t bloc : {size_t{16}, size_t{33}, size_t{1} << 16}) {
      for (int k : {0, 1, 2, total / 2, total - 1, total, total + 1}) {
        if (k < 0) continue;
        LecteurChamps l(bloc);
        ASSERT_EQ(l.Ouvrir(chemin), 0);
        const int e = l.Sauter(k);
        ASSERT_EQ(e, k <= total ? 0 : reference.second) << "essai " << essai << " bloc " << bloc << " k " << k;
        if (e != 0) continue;
        std::vector<std::string> reste;
        std::string_view c;
        int fin = 0;
        while ((fin = l.Lire(c)) == 0) reste.emplace_back(c);
        EXPECT_EQ(fin, reference.second);
        ASSERT_EQ(reste, std::vector<std::string>(reference.first.begin() + k, reference.first.end()))
            << "essai " << essai << " bloc " << bloc << " k " << k;
      }
    }
  }
}

} // namespace
} // namespace varlo
