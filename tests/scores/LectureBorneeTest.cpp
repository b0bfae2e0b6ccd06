// The best-scores readers on files the game never wrote: whatever stands in place of bestscor.ret (a pipe,
// a device, a folder, a huge file, an endless line, a score too large for 16 bits), the qualifying test and
// the window's loading end at once with a clear report, never block, never take unbounded memory, and
// never rewrite a table they could not read whole.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OutilsFichiers.h"
#include "base/Erreurs.h"
#include "scores/FichierScores.h"
#include "scores/ListeScores.h"
#include "support/FichiersSpeciaux.h"
#include "support/Fils.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemp;
using test::EcrireFichier;
using test::LireOctets;

// A file of `taille` bytes whose content past `debut` is zeros, written without using the disk.
void Creux(const std::string& chemin, const std::string& debut, off_t taille) {
  EcrireFichier(chemin, debut);
  ASSERT_EQ(::truncate(chemin.c_str(), taille), 0);
}

// A pipe with no writer, a device, a folder: every reader refuses it with 75 and returns at once, and so
// does the appending of a win. Run in a child with an alarm: a reader that waits on the pipe, or reads
// /dev/zero without end, fails the test.
TEST(LectureScores, NiTubeNiPeripheriqueNiDossier) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  for (const test::FichierSpecial& special : test::kFichiersSpeciaux) {
    SCOPED_TRACE(special.quoi);
    fs::remove(f);
    ASSERT_TRUE(special.creer(f));
    const int statut = test::DansUnFils(
        [&] {
          const Qualification q = TesterQualification(f, 5000);
          if (q.erreur != ERR_ACCES || q.qualifie) return 1;
          const LignesFichier l = LireLignes(f);
          if (l.erreur != ERR_ACCES || !l.lignes.empty()) return 2;
          ListeScores liste(f);
          const VueScores v = liste.Charger();
          if (v.rapports != std::vector<RapportScores>{{lieu::SCORES_CHARGEMENT, ERR_ACCES}}) return 3;
          // Nor does a recorded win go into it.
          return AjouterLigne(f, "864    x") == ERR_ACCES ? 0 : 4;
        },
        10);
    EXPECT_EQ(statut, 0);
  }
}

// A damaged table beyond what the game ever writes: the qualifying test reads no further than its 30
// lines need, and past the bound reports 7; the window lists the whole lines it read, reports "102" 7,
// and leaves the file as it was (trimming it would drop the lines it could not read).
TEST(LectureScores, TableTropGrande) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  const off_t grand = static_cast<off_t>(kTailleMaxScores) * 4;

  // One endless line of zeros (a sparse file of 64 MiB).
  Creux(f, "", grand);
  Qualification q = TesterQualification(f, 5000);
  EXPECT_EQ(q.erreur, ERR_MEMOIRE);
  EXPECT_FALSE(q.qualifie);
  ListeScores vide(f);
  VueScores v = vide.Charger();
  EXPECT_EQ(v.rapports, (std::vector<RapportScores>{{lieu::SCORES_CHARGEMENT, ERR_MEMOIRE}}));
  EXPECT_TRUE(v.effacerActif); // the player can still clear it
  EXPECT_EQ(fs::file_size(f), static_cast<uintmax_t>(grand));

  // Thirty sound lines, then the same zeros: the test needs only the thirty.
  std::string trente = "\r\n";
  for (int i = 0; i < 29; ++i) trente += "500    01/01/26  10:00  X            500     1\r\n";
  Creux(f, trente, grand);
  q = TesterQualification(f, 100);
  EXPECT_EQ(q.erreur, 0);
  EXPECT_TRUE(q.qualifie);
  EXPECT_FALSE(TesterQualification(f, 99).qualifie);

  // More lines than the table may hold: the window lists the best of those read and trims nothing.
  std::string lignes = "\r\n";
  for (size_t i = 0; i < kLignesMaxScores; ++i) lignes += i == 5 ? "900    x\r\n" : "1\r\n";
  lignes += "999    la derniere\r\n";
  EcrireFichier(f, lignes);
  const LignesFichier l = LireLignes(f);
  EXPECT_EQ(l.erreur, ERR_MEMOIRE);
  EXPECT_EQ(l.lignes.size(), kLignesMaxScores);
  ListeScores longue(f);
  v = longue.Charger();
  EXPECT_EQ(v.rapports, (std::vector<RapportScores>{{lieu::SCORES_CHARGEMENT, ERR_MEMOIRE}}));
  ASSERT_EQ(v.liste.size(), 30u);
  EXPECT_EQ(v.liste[0], LigneListe(1, "900    x"));
  EXPECT_EQ(LireOctets(f), lignes);
}

// A score too large for its field ("9E9", "1e10") among the first lines no longer bars every later win:
// such a line takes no slot, the next line takes it, and nothing is reported.
TEST(TesterQualification, PasseUneLigneTropGrande) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  auto cinqCents = [](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "500    x\r\n";
    return t;
  };
  struct Cas {
    const char* quoi;
    std::string contenu;
    int32_t score;
    bool qualifie;
  };
  const Cas cas[] = {
      {"seule ligne", "\r\n9E9    x\r\n", 5000, true},
      {"seule ligne, petit score", "\r\n1e10   x\r\n", 1, true},
      {"la 31e ligne prend sa place", "\r\n1e10   x\r\n" + cinqCents(28) + "50     x\r\n", 99, true},
      {"la 32e ligne n'est pas lue", "\r\n1e10   x\r\n" + cinqCents(29) + "50     x\r\n", 99, false},
      {"plusieurs", "\r\n4E10   x\r\n1D10   x\r\n" + cinqCents(29) + "50     x\r\n", 99, false},
      {"plusieurs, dernier lu", "\r\n4E10   x\r\n1D10   x\r\n" + cinqCents(28) + "50     x\r\n", 99, true},
      {"pour le seuil de 100", "9E9\r\n" + cinqCents(30) + "50     x\r\n", 100, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EcrireFichier(f, c.contenu);
    const Qualification q = TesterQualification(f, c.score);
    EXPECT_EQ(q.erreur, 0);
    EXPECT_EQ(q.qualifie, c.qualifie);
  }
  EcrireFichier(f, "\r\n9E9    x\r\n7      x\r\n");
  const Qualification q = TesterQualification(f, 1);
  EXPECT_EQ(q.places[0], 100);
  EXPECT_EQ(q.places[1], 7);
  EXPECT_EQ(q.places[2], 0);
}

} // namespace
} // namespace varlo
