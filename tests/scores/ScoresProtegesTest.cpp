// The best games kept at their true ranks (scores of five digits and more read whole by the qualifying
// test, the ranking, the trimming and the list), and the player's table never rewritten behind his back: a
// read-only table left as it is, a linked table written through its link.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OutilsFichiers.h"
#include "base/Erreurs.h"
#include "scores/FichierScores.h"
#include "scores/ListeScores.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemp;
using test::EcrireFichier;
using test::Entree;
using test::Fichier;
using test::LireOctets;

// Sixty games at 9000 and one at 21589 recorded last: the table the issue was found with.
std::vector<std::string> SoixanteA9000EtUnRecord() {
  std::vector<std::string> e;
  for (int i = 0; i < 60; ++i) e.push_back(Entree(9000, "J" + std::to_string(i)));
  e.push_back(Entree(21589, "Record"));
  return e;
}

// Protects the ranking of a table mixing four-, five- and six-digit scores: by their whole value, in the
// list and in the filters; the list shows no stray digit of a long score before the date.
TEST(ScoresEntiers, RangDesScoresDeCinqEtSixChiffres) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  EcrireFichier(f, Fichier({Entree(9999, "Neuf", 1), Entree(10000, "Dix", 2), Entree(1300, "Treize", 1),
                            Entree(21589, "Rapide", 2), Entree(100000, "Eclair", 1), Entree(12000, "Douze", 2)}));
  ListeScores l(f);
  const VueScores v = l.Charger();
  EXPECT_TRUE(v.rapports.empty());
  const std::vector<std::string> attendus = {
      "001    13/12/26  21:03  Eclair       100000  1", "002    13/12/26  21:03  Rapide       21589   2",
      "003    13/12/26  21:03  Douze        12000   2", "004    13/12/26  21:03  Dix          10000   2",
      "005    13/12/26  21:03  Neuf         9999    1", "006    13/12/26  21:03  Treize       1300    1"};
  EXPECT_EQ(v.liste, attendus);
  const VueScores facile = l.Filtrer(Filtre::Facile);
  EXPECT_EQ(facile.liste, (std::vector<std::string>{"001    13/12/26  21:03  Eclair       100000  1",
                                                    "002    13/12/26  21:03  Neuf         9999    1",
                                                    "003    13/12/26  21:03  Treize       1300    1"}));
  EXPECT_TRUE(facile.rapports.empty());
}

// Protects the trimming of a long table: the five-digit record recorded last stays, first, and the latest
// of the 9000s is the one dropped.
TEST(ScoresEntiers, LeTaillageGardeLeRecord) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  const std::vector<std::string> e = SoixanteA9000EtUnRecord();
  EcrireFichier(f, Fichier(e));
  const VueScores v = ListeScores(f).Charger();
  ASSERT_FALSE(v.liste.empty());
  EXPECT_EQ(v.liste[0], "001    13/12/26  21:03  Record       21589   2");
  std::vector<std::string> gardees = {e[60]};
  gardees.insert(gardees.end(), e.begin(), e.begin() + 59);
  EXPECT_EQ(LireOctets(f), Fichier(gardees));
}

// Protects the qualifying test with long scores: the slots hold the whole scores of the table, and a win
// above 16 bits is measured against them like any other.
TEST(ScoresEntiers, QualificationSurLesScoresEntiers) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  // The leading line replaced by a score, so that it does not let every score of 100 or more in.
  std::string contenu = Entree(21589, "Premier") + "\r\n";
  for (int i = 0; i < 29; ++i) contenu += Entree(86480 + i, "J") + "\r\n";
  EcrireFichier(f, contenu);
  const Qualification q = TesterQualification(f, 21588);
  EXPECT_EQ(q.erreur, 0);
  EXPECT_EQ(q.places[0], 21589);
  EXPECT_EQ(q.places[29], 86508);
  EXPECT_FALSE(q.qualifie);
  EXPECT_TRUE(TesterQualification(f, 21589).qualifie);
  EXPECT_TRUE(TesterQualification(f, -21589).qualifie);
  EXPECT_TRUE(TesterQualification(f, 100000).qualifie);
}

// The test's folder and table handed to the ordinary user of the permission tests, so that the refusals
// come from the table's own bits, as for a player owning his game folder.
void DonnerAuJoueur(const fs::path& p) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(p.c_str(), test::kUtilisateurOrdinaire, test::kGroupeOrdinaire), 0) << p;
  }
}

// Protects a read-only table, as an ordinary user owning its folder: opening the window with 61 entries
// and clearing it leave the file byte for byte, each tells the player once (102, then 103, with 70), and
// after a refused clearing the list still shows the table.
TEST(ScoresProteges, TableEnLectureSeuleLaisseeTelleQuelle) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  const std::string avant = Fichier(SoixanteA9000EtUnRecord());
  EcrireFichier(f, avant);
  DonnerAuJoueur(d.Chemin());
  DonnerAuJoueur(f);
  fs::permissions(f, fs::perms(0444));
  const int statut = test::EnUtilisateurOrdinaire([&] {
    ListeScores l(f);
    const VueScores v = l.Charger();
    if (v.rapports != std::vector<RapportScores>{{lieu::SCORES_CHARGEMENT, ERR_PERMISSION}}) return 1;
    if (v.liste.size() != 30 || v.liste[0].find("Record") == std::string::npos) return 2;
    const VueScores e = l.Effacer();
    if (e.rapports != std::vector<RapportScores>{{lieu::SCORES_EFFACEMENT, ERR_PERMISSION}}) return 3;
    if (e.liste != v.liste || !e.effacerActif || !e.optionsActives || l.NbLignes() != 61) return 4;
    if (!l.Filtrer(Filtre::Moyen).rapports.empty()) return 5;
    return 0;
  });
  EXPECT_EQ(statut, 0) << "125: the child stayed root";
  EXPECT_EQ(LireOctets(f), avant);
  EXPECT_EQ(fs::status(f).permissions(), fs::perms(0444));
  int fichiers = 0;
  for (auto& entree : fs::directory_iterator(d.Chemin())) (void)entree, ++fichiers;
  EXPECT_EQ(fichiers, 1) << "no temporary file left";
  // Readable and writable again, the same user trims and clears it.
  fs::permissions(f, fs::perms(0644));
  EXPECT_EQ(test::EnUtilisateurOrdinaire([&] {
              ListeScores l(f);
              if (!l.Charger().rapports.empty()) return 1;
              return l.Effacer().rapports.empty() ? 0 : 2;
            }),
            0);
  EXPECT_EQ(LireOctets(f), "\r\n");
}

// Protects a table that is a link to a shared file, as an ordinary user: the trimming, the clearing and a
// recorded win all write the file the link leads to, in its own folder; the link stays a link, the file
// keeps its permissions, and no temporary file is left on either side. A link to a table not made yet
// leads the first win to where it points.
TEST(ScoresProteges, TableLieeEcriteAuBoutDuLien) {
  DossierTemp d;
  const fs::path jeu = d.Chemin() / "jeu", partage = d.Chemin() / "partage";
  fs::create_directories(jeu);
  fs::create_directories(partage);
  const fs::path cible = partage / "scores-commun.ret", lien = jeu / "bestscor.ret";
  const std::vector<std::string> e = SoixanteA9000EtUnRecord();
  EcrireFichier(cible.string(), Fichier(e));
  fs::create_symlink("../partage/scores-commun.ret", lien);
  for (const fs::path& p : {d.Chemin(), jeu, partage, cible}) DonnerAuJoueur(p);
  fs::permissions(cible, fs::perms(0640));
  const std::string chemin = CheminScores(jeu.string());
  ASSERT_EQ(chemin, lien.string());

  const int statut = test::EnUtilisateurOrdinaire([&] {
    ListeScores l(chemin);
    if (!l.Charger().rapports.empty()) return 1;
    if (AjouterLigne(chemin, Entree(50, "Apres")) != 0) return 2;
    return 0;
  });
  EXPECT_EQ(statut, 0) << "125: the child stayed root";
  std::vector<std::string> gardees = {e[60]};
  gardees.insert(gardees.end(), e.begin(), e.begin() + 59);
  gardees.push_back(Entree(50, "Apres"));
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_EQ(fs::read_symlink(lien), "../partage/scores-commun.ret");
  EXPECT_EQ(LireOctets(cible.string()), Fichier(gardees));
  EXPECT_EQ(fs::status(cible).permissions(), fs::perms(0640));

  EXPECT_EQ(test::EnUtilisateurOrdinaire([&] { return static_cast<int>(EffacerFichier(chemin)); }), 0);
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_EQ(LireOctets(cible.string()), "\r\n");
  EXPECT_EQ(fs::status(cible).permissions(), fs::perms(0640));
  for (const fs::path& dossier : {jeu, partage}) {
    int fichiers = 0;
    for (auto& entree : fs::directory_iterator(dossier)) (void)entree, ++fichiers;
    EXPECT_EQ(fichiers, 1) << dossier;
  }

  // A link to a table not made yet: the first win makes it at the far end.
  fs::remove(cible);
  EXPECT_EQ(test::EnUtilisateurOrdinaire([&] { return static_cast<int>(AjouterLigne(chemin, Entree(864, "Aurel"))); }),
            0);
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_EQ(LireOctets(cible.string()), Fichier({Entree(864, "Aurel")}));

  // A read-only table behind the link is left as it is.
  fs::permissions(cible, fs::perms(0444));
  EXPECT_EQ(test::EnUtilisateurOrdinaire([&] { return static_cast<int>(EffacerFichier(chemin)); }), ERR_PERMISSION);
  EXPECT_EQ(LireOctets(cible.string()), Fichier({Entree(864, "Aurel")}));
}

} // namespace
} // namespace varlo
