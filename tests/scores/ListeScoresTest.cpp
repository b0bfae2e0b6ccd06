// The best-scores window's model: loading, ranking, trimming on opening, filters and clearing.
#include "scores/ListeScores.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OutilsFichiers.h"
#include "base/Erreurs.h"
#include "scores/FichierScores.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireFichier;
using test::Entree;
using test::Fichier;
using test::LireOctets;

// Protects the three states of an empty table: no file, a leading line alone, a zero-byte file.
TEST(ListeScores, TableauVide) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  ListeScores absent(f);
  VueScores v = absent.Charger();
  EXPECT_TRUE(v.messageFichierAbsent);
  EXPECT_TRUE(v.liste.empty());
  EXPECT_FALSE(v.effacerActif);
  EXPECT_TRUE(v.optionsActives);
  EXPECT_TRUE(absent.Filtrer(Filtre::Facile).liste.empty());
  EXPECT_FALSE(std::filesystem::exists(f)); // looking does not create the file

  const std::vector<std::string> cinq = {" ", " ", " ", "             Aucun score n'est",
                                         "          actuellement enregistr\xE9."};
  struct Cas {
    std::string contenu;
    std::vector<RapportScores> rapports;
  };
  const std::vector<Cas> cas = {
      {"\r\n", {}},
      {"", {{lieu::SCORES_CHARGEMENT, ERR_FIN_FICHIER}}},
  };
  for (const Cas& c : cas) {
    EcrireFichier(f, c.contenu);
    ListeScores l(f);
    v = l.Charger();
    EXPECT_FALSE(v.messageFichierAbsent);
    EXPECT_EQ(v.liste, cinq);
    EXPECT_FALSE(v.effacerActif);
    EXPECT_FALSE(v.optionsActives);
    EXPECT_EQ(v.rapports, c.rapports);
    EXPECT_EQ(l.NbLignes(), 0);
  }
}

// Protects the first recorded win: created with an empty first line, listed at rank 1 with the
// columns of the list line (rank, date, time, name, score, vocabulary digit).
TEST(ListeScores, PremiereVictoireAuRangUn) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  ASSERT_TRUE(TesterQualification(f, 864).qualifie);
  ASSERT_EQ(AjouterLigne(f, Entree(864, "Aurel", 2, 13)), 0);
  ListeScores l(f);
  VueScores v = l.Charger();
  ASSERT_EQ(v.liste.size(), 1u);
  const std::string& ligne = v.liste[0];
  EXPECT_EQ(ligne, "001    13/12/26  21:03  Aurel        864     2");
  EXPECT_EQ(ligne.substr(7, 8), "13/12/26");
  EXPECT_EQ(ligne.substr(17, 5), "21:03");
  EXPECT_EQ(ligne.substr(24, 13), "Aurel        ");
  EXPECT_EQ(ligne.substr(37, 7), "864    ");
  EXPECT_EQ(ligne.back(), '2');
  EXPECT_TRUE(v.effacerActif);
  EXPECT_TRUE(v.optionsActives);
  EXPECT_TRUE(v.rapports.empty());
}

// Protects the ranking shown: equal scores oldest first, 0 and damaged lines never listed, at most 30
// lines with three-digit ranks, names with commas, quotes and accents kept whole.
TEST(ListeScores, Classement) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  const std::string zoe = Utf8VersCp1252("\"Zoé\", l'as");
  std::vector<std::string> e = {Entree(0, "Zero", 1), Entree(300, "Ancien", 1, 2), "xx damaged",
                                Entree(300, "Recent", 1, 3), Entree(900, zoe, 2)};
  for (int i = 0; i < 35; ++i) e.push_back(Entree(10 + i, "P" + std::to_string(i), 1));
  EcrireFichier(f, Fichier(e));
  ListeScores l(f);
  VueScores v = l.Charger();
  ASSERT_EQ(v.liste.size(), 30u);
  EXPECT_EQ(v.liste[0].substr(0, 5), "001  ");
  EXPECT_EQ(v.liste[0].substr(24, 13), zoe + "  ");
  EXPECT_NE(v.liste[1].find("Ancien"), std::string::npos);
  EXPECT_NE(v.liste[2].find("Recent"), std::string::npos);
  EXPECT_EQ(v.liste[29].substr(0, 3), "030");
  for (const auto& ligne : v.liste) {
    EXPECT_EQ(ligne.find("Zero"), std::string::npos);
    EXPECT_EQ(ligne.find("damaged"), std::string::npos);
  }
  EXPECT_TRUE(v.rapports.empty()); // a damaged line is left out silently at loading
  EXPECT_EQ(l.NbLignes(), 40);
  EXPECT_EQ(LireOctets(f), Fichier(e)); // 40 lines: not trimmed
}

// Protects the filters: ranks renumbered within the selection; lines that cannot be compared are
// reported with the filter's code; "Tout" leaves damaged lines out silently.
TEST(ListeScores, Filtres) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  std::vector<std::string> e;
  for (int i = 0; i < 37; ++i) e.push_back(Entree(500 + i, "M" + std::to_string(i), 2));
  e.insert(e.begin() + 5, Entree(20, "F1", 1));
  e.insert(e.begin() + 9, Entree(40, "F2", 1));
  e.push_back(Entree(30, "F3", 1));
  EcrireFichier(f, Fichier(e));
  ListeScores l(f);
  l.Charger();
  VueScores v = l.Filtrer(Filtre::Facile);
  ASSERT_EQ(v.liste.size(), 3u);
  EXPECT_EQ(v.liste[0].substr(0, 3) + v.liste[0].substr(24, 2), "001F2");
  EXPECT_EQ(v.liste[1].substr(0, 3) + v.liste[1].substr(24, 2), "002F3");
  EXPECT_EQ(v.liste[2].substr(0, 3) + v.liste[2].substr(24, 2), "003F1");
  EXPECT_TRUE(v.rapports.empty());
  EXPECT_EQ(l.Filtrer(Filtre::Moyen).liste.size(), 30u);
  EXPECT_EQ(l.Filtrer(Filtre::Moyen).liste[0].substr(24, 3), "M36");

  struct Cas {
    Filtre filtre;
    std::size_t lignes;
    std::vector<RapportScores> rapports;
  };
  // "abcd ... 1": no number; "77  ... x": not a digit at the end; "": empty line in the middle.
  EcrireFichier(f,
                Fichier({Entree(5, "A", 1), "abcd damaged 1", "77     fin x", "", Entree(6, "B", 2), "9E9    trop 1"}));
  const std::vector<Cas> cas = {
      {Filtre::Facile,
       1,
       {{lieu::SCORES_FACILE, ERR_TYPE},
        {lieu::SCORES_FACILE, ERR_TYPE},
        {lieu::SCORES_FACILE, ERR_TYPE},
        {lieu::SCORES_FACILE, ERR_DEPASSEMENT}}},
      {Filtre::Moyen, 1, {{lieu::SCORES_MOYEN, ERR_TYPE}, {lieu::SCORES_MOYEN, ERR_TYPE}}},
      {Filtre::Tout, 3, {{lieu::SCORES_TOUT, ERR_DEPASSEMENT}}},
  };
  ListeScores abimee(f);
  VueScores chargee = abimee.Charger();
  EXPECT_EQ(chargee.rapports, (std::vector<RapportScores>{{lieu::SCORES_CHARGEMENT, ERR_DEPASSEMENT}}));
  EXPECT_EQ(chargee.liste.size(), 3u);
  for (const Cas& c : cas) {
    v = abimee.Filtrer(c.filtre);
    EXPECT_EQ(v.liste.size(), c.lignes) << static_cast<int>(c.filtre);
    EXPECT_EQ(v.rapports, c.rapports) << static_cast<int>(c.filtre);
  }
}

// Protects the trimming on opening: 61 lines become the 60 best in rank order (the latest of the
// lowest dropped) while the filters of that opening still see every line read.
TEST(ListeScores, TailleA60EnOuvrant) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  std::vector<std::string> e;
  for (int i = 0; i < 59; ++i) e.push_back(Entree(100 + i, "M" + std::to_string(i), 2));
  e.insert(e.begin() + 3, Entree(50, "Bas1", 1));
  e.push_back(Entree(50, "Bas2", 1));
  EcrireFichier(f, Fichier(e));
  ListeScores l(f);
  VueScores v = l.Charger();
  EXPECT_TRUE(v.rapports.empty());
  LignesFichier lu = LireLignes(f);
  ASSERT_EQ(lu.lignes.size(), 61u);
  EXPECT_EQ(lu.lignes[0], "");
  EXPECT_EQ(lu.lignes[1], e[59]); // 158 first
  EXPECT_EQ(lu.lignes[60], Entree(50, "Bas1", 1));
  EXPECT_EQ(l.Filtrer(Filtre::Facile).liste.size(), 2u); // Bas2 is still among the lines read

  ListeScores rouvert(f);
  rouvert.Charger();
  EXPECT_EQ(rouvert.NbLignes(), 60);
  EXPECT_EQ(LireOctets(f), Fichier(std::vector<std::string>(lu.lignes.begin() + 1, lu.lignes.end())));
}

// Protects a long file: a better line beyond the 1000th entry line is not lost by the trimming.
TEST(ListeScores, AuDelaDeMilleLignes) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  std::vector<std::string> e;
  for (int i = 0; i < 1500; ++i) e.push_back(Entree(10 + i % 50, "J", 1));
  e[1200] = Entree(9999, "Champion", 2);
  EcrireFichier(f, Fichier(e));
  ListeScores l(f);
  VueScores v = l.Charger();
  EXPECT_NE(v.liste[0].find("Champion"), std::string::npos);
  LignesFichier lu = LireLignes(f);
  ASSERT_EQ(lu.lignes.size(), 61u);
  EXPECT_EQ(lu.lignes[1], e[1200]);
}

// Protects the clearing: the list empties at once, the controls are disabled, the file is CR LF and
// the next opening shows the empty table; a failed write is reported with "103" and keeps the lines.
TEST(ListeScores, Effacement) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  const std::string contenu = Fichier({Entree(864, "Aurel", 2), Entree(12, "Bob", 1)});
  EcrireFichier(f, contenu);
  ListeScores l(f);
  l.Charger();
  VueScores v;
  {
    test::LimiteTaille limite(1); // nothing can be written
    v = l.Effacer();
  }
  EXPECT_EQ(v.rapports, (std::vector<RapportScores>{{lieu::SCORES_EFFACEMENT, 61}}));
  EXPECT_EQ(LireOctets(f), contenu);
  EXPECT_EQ(l.NbLignes(), 2);

  v = l.Effacer();
  EXPECT_TRUE(v.rapports.empty());
  EXPECT_TRUE(v.liste.empty());
  EXPECT_FALSE(v.effacerActif);
  EXPECT_FALSE(v.optionsActives);
  EXPECT_EQ(LireOctets(f), "\r\n");
  EXPECT_EQ(l.NbLignes(), 0);
  EXPECT_TRUE(l.Filtrer(Filtre::Tout).liste.empty());
  EXPECT_EQ(ListeScores(f).Charger().liste, ListeTableauVide());
}

// Protects against short or odd entry lines: listed without a crash, the erase button disabled.
TEST(ListeScores, LignesCourtes) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  EcrireFichier(f, "\r\n12\r\n7\r\n" + Entree(50, "Ok", 1) + "\r\n");
  ListeScores l(f);
  VueScores v = l.Charger();
  ASSERT_EQ(v.liste.size(), 3u);
  EXPECT_EQ(v.liste[1], "002  12");
  EXPECT_EQ(v.liste[2], "003  7");
  EXPECT_FALSE(v.effacerActif);
  EXPECT_TRUE(v.optionsActives);
  EXPECT_EQ(LigneListe(1234, "12345678"), "1234    8") << "the rest of the score field is blanked";
}

// Protects the window's fixed messages (exact texts, buttons, default button, icons).
TEST(ListeScores, Messages) {
  Message q = QuestionEffacer("Micro Varlo");
  EXPECT_EQ(q.texte, "Voulez-vous vraiment effacer le tableau des scores ?            ");
  EXPECT_EQ(q.parDefaut, BOUTON_NON);
  EXPECT_EQ(q.icone, Icone::Question);
  Message a = MessageAideScores("Micro Varlo");
  EXPECT_EQ(a.titre, "Aide de Micro Varlo");
  EXPECT_EQ(Cp1252VersUtf8(a.texte),
            "Cette fenêtre regroupe les 30 meilleurs scores réalisés.            \r\n\r\n"
            "Un tri peut-être effectué afin d'afficher les scores réalisés\r\n"
            "avec les mots du vocabulaire facile ou ceux du vocabulaire\r\n"
            "un peu plus \"ardu\"  (voir \"Préférences\" en début de partie).");
  Message m = MessageFichierAbsent("Micro Varlo");
  EXPECT_EQ(Cp1252VersUtf8(m.texte), "Aucun score n'est actuellement enregistré.");
  EXPECT_EQ(m.icone, Icone::Information);
}

} // namespace
} // namespace varlo
