// The version block of our program and VersionFichier, MotFort and MotFaible reading it back.
#include "platform/VersionFichier.h"

#include "support/FichiersMots.h"

#include <gtest/gtest.h>

#include <climits>

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireFichier;

const std::string kNonRecuperable =
    "Version non r\xE9"
    "cup\xE9rable";

// A version block with the given numbers, in the layout of our program's block (same marker).
std::string Bloc(std::array<uint16_t, 4> v, bool complementsJustes = true) {
  std::string b(reinterpret_cast<const char*>(varlo_bloc_version), 16);
  for (uint16_t n : v) b += {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
  for (uint16_t n : v) {
    const uint16_t c = complementsJustes ? static_cast<uint16_t>(~n) : n;
    b += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  }
  return b;
}

TEST(MotFortMotFaible, DonnentLesSeizeBitsHautsEtBasSansSigne) {
  // Protects the split of a 32-bit value, negative values included (eight hexadecimal digits).
  struct Cas {
    int32_t valeur, fort, faible;
  };
  const Cas cas[] = {
      {0x00020002, 2, 2},           {0, 0, 0},
      {-1, 65535, 65535},           {0x7FFF8000, 32767, 32768},
      {INT32_MIN, 32768, 0},        {0x0001FFFF, 1, 65535},
      {0x12345678, 0x1234, 0x5678},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(MotFort(c.valeur), c.fort) << c.valeur;
    EXPECT_EQ(MotFaible(c.valeur), c.faible) << c.valeur;
  }
}

TEST(VersionFichier, LitLeBlocDeNotreProgramme) {
  // Protects the block that every build of our program carries, with the project's version.
  EXPECT_EQ(VersionFichier("/proc/self/exe"), VARLO_VERSION_ATTENDUE);
  const auto v = VersionDuProgramme();
  EXPECT_EQ(std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." + std::to_string(v[3]),
            VARLO_VERSION_ATTENDUE);
}

TEST(VersionFichier, SansBlocValideLaVersionNEstPasRecuperable) {
  // Protects the answer for missing, empty, unreadable or block-less files and for damaged blocks.
  DossierTemp d;
  EcrireFichier(d.Fichier("vide"), "");
  EcrireFichier(d.Fichier("texte"), std::string(100000, 'x'));
  EcrireFichier(d.Fichier("marque-seule"),
                std::string(reinterpret_cast<const char*>(varlo_bloc_version), 16) + "suite");
  EcrireFichier(d.Fichier("complements-faux"), Bloc({2, 2, 0, 0}, false));
  EcrireFichier(d.Fichier("coupe"), Bloc({2, 2, 0, 0}).substr(0, 31));
  for (const std::string nom : {"absent", "vide", "texte", "marque-seule", "complements-faux", "coupe"})
    EXPECT_EQ(VersionFichier(d.Fichier(nom)), kNonRecuperable) << nom;
  EXPECT_EQ(VersionFichier(d.Chemin().string()), kNonRecuperable) << "a folder";
}

TEST(VersionFichier, TrouveLeBlocOuQuIlSoitEtEcritChaquePartieSansSigne) {
  // Protects the scan (a block across a read boundary, a false start before the real block) and
  // the order and writing of the four parts.
  DossierTemp d;
  struct Cas {
    std::string nom;
    size_t decalage;
    std::array<uint16_t, 4> version;
    std::string attendu;
  };
  const Cas cas[] = {
      {"debut", 0, {2, 2, 0, 0}, "2.2.0.0"},
      {"ordre", 7, {1, 2, 3, 4}, "1.2.3.4"},
      {"grands", 5000, {65535, 32768, 40000, 1}, "65535.32768.40000.1"},
      {"frontiere", 65536 - 30, {3, 0, 7, 12}, "3.0.7.12"}, // the block starts 10 bytes before 64 KiB
      {"fin", 200000, {9, 8, 7, 6}, "9.8.7.6"},
  };
  for (const auto& c : cas) {
    // A damaged block first: the scan must go on past it and find the real one.
    std::string octets =
        std::string(c.decalage, 'z') + Bloc({1, 1, 1, 1}, false).substr(0, 20) + Bloc(c.version) + "queue";
    EcrireFichier(d.Fichier(c.nom), octets);
    EXPECT_EQ(VersionFichier(d.Fichier(c.nom)), c.attendu) << c.nom;
  }
}

} // namespace
} // namespace varlo
