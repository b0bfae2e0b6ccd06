// Reading options.ret when something else stands in its place: a pipe, a device, a folder, a huge file.
// The setup window must open at once whatever the file, with the code "106" and a clear number.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "setup/Options.h"
#include "support/FichiersMots.h"
#include "support/FichiersSpeciaux.h"
#include "support/Fils.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemp;

const char* const kTreize =
    "NomJ1=Zo\xE9\r\nNomJ2=Marc\r\nMaxPoint=7\r\nNbLet=6\r\nTpsPartie=20\r\nTps=45\r\nCorriger=0\r\nVerifier=0\r\n"
    "Jeu\xE0"
    "2=0\r\nSon=0\r\nArdu=1\r\nCouleur=3\r\nQuiDem=2\r\n";

Reglages Temoin() {
  Reglages r;
  r.NomJ1 = "avant";
  r.MaxPoint = 111;
  r.QuiDem = 204;
  return r;
}

// A pipe with no writer, links to devices and a folder are refused with 75 before anything is read, in a
// child with an alarm so that a reading that blocks fails the test instead of hanging it.
TEST(LireOptions, NiTubeNiPeripheriqueNiDossier) {
  DossierTemp d;
  const std::string f = d.Fichier("options.ret");
  for (const test::FichierSpecial& special : test::kFichiersSpeciaux) {
    SCOPED_TRACE(special.quoi);
    fs::remove(f);
    ASSERT_TRUE(special.creer(f));
    const int statut = test::DansUnFils(
        [&] {
          Reglages r = Temoin();
          Erreurs err;
          const LectureOptions l = LireOptions(d.AvecSeparateur(), r, err);
          if (l.etat != LectureOptions::Etat::Echec || l.lignesLues != 0 || !(r == Temoin())) return 1;
          return err.nombre == 1 && err.ErrLieu == "106" && err.ErrNumero == ERR_ACCES ? 0 : 2;
        },
        10);
    EXPECT_EQ(statut, 0);
  }
}

// The 13 lines must end within the first megabyte: past it the reading stops at the line under way with 7;
// whatever follows the 13th line is never read, however large.
TEST(LireOptions, TailleBornee) {
  DossierTemp d;
  const std::string f = d.Fichier("options.ret");
  struct Cas {
    const char* quoi;
    std::string debut;
    off_t taille; // the rest up to this size: zeros, without using the disk
    int lignesLues;
    int16_t numero;
  };
  const std::string nomLong = "NomJ1=" + std::string(kTailleMaxOptions - 400, 'n') + "\r\n";
  // 42 bytes left after this line: lines 2 to 4 (33 bytes) fit, line 5 (14 bytes) does not.
  const std::string nomTropLong = "NomJ1=" + std::string(kTailleMaxOptions - 50, 'n') + "\r\n";
  const Cas cas[] = {
      {"fichier creux de 2 Mio", "", 2 << 20, 0, ERR_MEMOIRE},
      {"nom sans fin", "NomJ1=Zo\xE9\r\nNomJ2=", 2 << 20, 1, ERR_MEMOIRE},
      {"treize lignes puis 64 Mio", kTreize, 64 << 20, 13, 0},
      {"nom d'un demi-mega", nomLong + std::string(kTreize).substr(11), 0, 13, 0},
      {"treize lignes depassant la borne", nomTropLong + std::string(kTreize).substr(11), 0, 4, ERR_MEMOIRE},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    test::EcrireOctets(d.Chemin(), "options.ret", c.debut);
    if (c.taille > 0) {
      ASSERT_EQ(::truncate(f.c_str(), c.taille), 0);
    }
    Reglages r = Temoin();
    Erreurs err;
    const LectureOptions l = LireOptions(d.AvecSeparateur(), r, err);
    EXPECT_EQ(l.lignesLues, c.lignesLues);
    EXPECT_EQ(l.numero, c.numero);
    EXPECT_EQ(err.nombre, c.numero == 0 ? 0 : 1);
    if (c.numero != 0) {
      EXPECT_EQ(err.ErrLieu, "106");
    }
  }
}

} // namespace
} // namespace varlo
