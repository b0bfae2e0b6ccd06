#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "words/LignesRegulieres.h"

namespace varlo {
namespace {

// The byte-by-byte reference the fast check is held to: true when [p, p + nombre * (lettres + 2)) holds
// `nombre` lines of `lettres` letters A-Z each followed by "\r\n" (lettres: 1 to 14).
bool LignesRegulieres(const char* p, size_t nombre, int lettres) {
  if (lettres < 1 || lettres > 14) return false;
  const size_t n = static_cast<size_t>(lettres);
  for (size_t i = 0; i < nombre; ++i, p += n + 2) {
    for (size_t j = 0; j < n; ++j)
      if (p[j] < 'A' || p[j] > 'Z') return false;
    if (p[n] != '\r' || p[n + 1] != '\n') return false;
  }
  return true;
}

// The fast check for any width the game uses, writing line i's bucket to seaux[i].
bool HacherLignes(const char* p, size_t nombre, int lettres, int decalage, uint16_t* seaux) {
  const auto ecrire = [seaux](size_t i, uint16_t s) { seaux[i] = s; };
  switch (lettres) {
    case 6: return ParcourirLignes<6>(p, nombre, decalage, ecrire);
    case 7: return ParcourirLignes<7>(p, nombre, decalage, ecrire);
    case 8: return ParcourirLignes<8>(p, nombre, decalage, ecrire);
    default: return false;
  }
}

// `nombre` lines of `lettres` random capitals and CR LF, then a few bytes of padding.
std::string Bloc(size_t nombre, int lettres, uint64_t graine) {
  std::mt19937_64 gen(graine);
  std::string s;
  for (size_t i = 0; i < nombre; ++i) {
    for (int j = 0; j < lettres; ++j) s += static_cast<char>('A' + gen() % 26);
    s += "\r\n";
  }
  return s;
}

// One wrong byte anywhere (a letter out of A-Z just below or above, lower case, a byte above 127,
// a comma, a NUL, a line end in a letter's place, a letter in a line end's place) is found wherever
// it falls, for every width of line.
TEST(LignesRegulieres, UnOctetFauxEstVu) {
  const char mauvais[] = {'@', '[', 'a', '\xC9', ',', '\0', '\r', '\n', ' '};
  for (int lettres : {6, 7, 8, 1, 14}) {
    const size_t nombre = 83; // several whole periods of every width, and a tail
    const std::string bon = Bloc(nombre, lettres, static_cast<uint64_t>(lettres));
    const size_t pas = static_cast<size_t>(lettres) + 2;
    ASSERT_TRUE(LignesRegulieres(bon.data(), nombre, lettres)) << lettres;
    EXPECT_TRUE(LignesRegulieres(bon.data(), 0, lettres));
    for (size_t o = 0; o < bon.size(); ++o) {
      const size_t q = o % pas;
      for (char c : mauvais) {
        if (q == static_cast<size_t>(lettres) && c == '\r') continue; // the right byte there
        if (q == static_cast<size_t>(lettres) + 1 && c == '\n') continue;
        std::string s = bon;
        s[o] = c;
        ASSERT_FALSE(LignesRegulieres(s.data(), nombre, lettres))
            << "lettres " << lettres << " octet " << o << " " << static_cast<int>(c);
      }
      if (q >= static_cast<size_t>(lettres)) { // a letter where the line end belongs
        std::string s = bon;
        s[o] = 'A';
        ASSERT_FALSE(LignesRegulieres(s.data(), nombre, lettres)) << "lettres " << lettres << " octet " << o;
      }
    }
    // The bytes after the last line are not looked at.
    std::string suite = bon + "xyz,\x01";
    EXPECT_TRUE(LignesRegulieres(suite.data(), nombre, lettres));
  }
}

// The buckets of the lines come out as SeauCle(CleMot(line)) for every table size, nothing is written
// past the lines, and one wrong byte anywhere makes the hashing fail.
TEST(LignesRegulieres, SeauxDesLignes) {
  for (int lettres = 6; lettres <= 8; ++lettres)
    for (size_t nombre : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{100}, size_t{517}}) {
      const std::string bloc = Bloc(nombre, lettres, nombre * 10 + static_cast<size_t>(lettres));
      const size_t pas = static_cast<size_t>(lettres) + 2;
      for (int decalage : {49, 51, 60}) {
        std::vector<uint16_t> attendu(nombre);
        for (size_t i = 0; i < nombre; ++i)
          attendu[i] = SeauCle(CleMot(bloc.data() + i * pas, static_cast<size_t>(lettres)), decalage);
        // The block copied to the heap with nothing after it, so a read past the lines is caught by the
        // address sanitizer.
        std::vector<char> octets(bloc.begin(), bloc.end());
        std::vector<uint16_t> seaux(nombre + 8, 0xABCD);
        ASSERT_TRUE(HacherLignes(octets.data(), nombre, lettres, decalage, seaux.data())) << lettres << " " << nombre;
        EXPECT_EQ(std::vector<uint16_t>(seaux.begin(), seaux.begin() + static_cast<long>(nombre)), attendu);
        EXPECT_EQ(seaux[nombre], 0xABCD) << "wrote past the lines";
        if (nombre == 100 && decalage == 51) { // one wrong byte, at each place in turn
          for (size_t o = 0; o < octets.size(); ++o) {
            std::vector<char> faux = octets;
            faux[o] = o % pas < static_cast<size_t>(lettres) ? 'a' : 'A';
            ASSERT_FALSE(HacherLignes(faux.data(), nombre, lettres, decalage, seaux.data()))
                << lettres << " octet " << o;
          }
        }
      }
    }
}

// The hashing's check of the layout gives the byte-by-byte check's answer for every value of any byte
// of a line and for every pair of values of two neighbouring bytes taken among those at the edges of
// the ranges (where a sum of the check carries into the next byte or just fails to): one byte out of
// place is never hidden by its neighbour.
TEST(LignesRegulieres, HachageEtOctetParOctetDAccord) {
  const std::vector<int> bords = {0x00, 0x01, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x3F, 0x40,
                                  0x41, 0x42, 0x59, 0x5A, 0x5B, 0x5F, 0x60, 0x7F, 0x80, 0x8C,
                                  0x8D, 0x8E, 0xBF, 0xC0, 0xC1, 0xDA, 0xDB, 0xDC, 0xFE, 0xFF};
  for (int lettres = 6; lettres <= 8; ++lettres) {
    const size_t nombre = 3;
    const std::string bon = Bloc(nombre, lettres, 40 + static_cast<uint64_t>(lettres));
    std::vector<uint16_t> seaux(nombre);
    const auto accord = [&](const std::string& s) {
      std::vector<char> octets(s.begin(), s.end()); // nothing after the lines: a read past them is caught
      return HacherLignes(octets.data(), nombre, lettres, 50, seaux.data()) ==
             LignesRegulieres(octets.data(), nombre, lettres);
    };
    for (size_t o = 0; o < bon.size(); ++o)
      for (int v = 0; v < 256; ++v) {
        std::string s = bon;
        s[o] = static_cast<char>(v);
        ASSERT_TRUE(accord(s)) << "lettres " << lettres << " octet " << o << " valeur " << v;
      }
    for (size_t o = 0; o + 1 < bon.size(); ++o)
      for (int a : bords)
        for (int b : bords) {
          std::string s = bon;
          s[o] = static_cast<char>(a);
          s[o + 1] = static_cast<char>(b);
          ASSERT_TRUE(accord(s)) << "lettres " << lettres << " octets " << o << " " << a << " " << b;
        }
  }
}

} // namespace
} // namespace varlo
