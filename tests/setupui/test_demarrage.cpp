// Start-up: the setup window opens the game window, a second copy is refused, "Nouveau" comes back to the
// setup window, and the program ends with its last window.
#include <gtest/gtest.h>

#include "support/EvenementsQt.h"

#include <unistd.h>

#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "Outils.h"
#include "setup/Options.h"
#include "ui/Demarrage.h"
#include "ui/FrmAbout.h"
#include "ui/FrmErr.h"
#include "ui/FrmScore.h"

namespace varlo {
namespace {

using test::Attendre;
using test::DossierTemp;
using test::Repondeur;

// Runs in a game folder as the program does (its working directory), and goes back afterwards.
struct DansLeDossier {
  std::filesystem::path avant = std::filesystem::current_path();
  explicit DansLeDossier(const DossierTemp& d) { std::filesystem::current_path(d.Chemin()); }
  ~DansLeDossier() { std::filesystem::current_path(avant); }
};

// "Jouer..." opens the game window, whose opening closes the setup window after it wrote the options, before
// the game draws who starts ("Au hasard" stays in the file).
TEST(Demarrage, DuReglageAuJeu) {
  DossierTemp d;
  test::PreparerJeu(d);
  DansLeDossier ici(d);
  Demarrage dem;
  int fins = 0;
  dem.surFin = [&] { ++fins; };
  ASSERT_TRUE(dem.Lancer(d.Fichier("verrou")));
  EXPECT_EQ(dem.contexte().prog.CheminAppli, d.AvecSeparateur());
  ASSERT_TRUE(Attendre([&] { return dem.intro() != nullptr && dem.intro()->isVisible(); }));
  EXPECT_EQ(dem.contexte().prog.ModeRetour, RETOUR_DEMARRAGE);
  {
    Repondeur r("OK"); // the message naming who starts
    QTest::mouseClick(dem.intro()->controle("CmdJouer"), Qt::LeftButton);
    ASSERT_TRUE(Attendre([&] { return dem.jeu() != nullptr && dem.jeu()->isVisible(); }));
    ASSERT_TRUE(Attendre([&] { return !r.textes.isEmpty(); }));
    ASSERT_EQ(r.textes.size(), 1) << r.textes.join("|").toStdString();
    EXPECT_TRUE(r.textes[0].contains(QString::fromUtf8("Après tirage aléatoire par l'ordinateur,")))
        << r.textes[0].toStdString();
    EXPECT_TRUE(r.textes[0].endsWith(" commence la partie.")) << r.textes[0].toStdString();
    EXPECT_EQ(r.reponses, QStringList{"OK"}); // answered with its only button, not closed by the guard
  }
  EXPECT_TRUE(Attendre([&] { return dem.intro() == nullptr; }));
  EXPECT_EQ(dem.contexte().prog.ModeRetour, RETOUR_AUCUN);
  const std::string options = test::LireOctets(d.Fichier("options.ret"));
  EXPECT_NE(options.find("QuiDem=3\r\n"), std::string::npos) << options;
  EXPECT_NE(options.find("NomJ2=Ninette\r\n"), std::string::npos);

  // A second copy meanwhile: its message, then it ends.
  {
    Demarrage second;
    Repondeur r("OK");
    EXPECT_FALSE(second.Lancer(d.Fichier("verrou")));
    ASSERT_EQ(r.textes.size(), 1);
    EXPECT_EQ(r.textes[0], QString::fromUtf8("Le programme est déja lancé."));
    EXPECT_EQ(r.titres[0], "Micro Varlo");
    EXPECT_EQ(r.icones, QList<int>{QMessageBox::Warning});
    EXPECT_EQ(r.reponses, QStringList{"OK"});
  }

  // "Nouveau": the game window gives way to a fresh setup window for a new game; "Quitter" ends the program.
  {
    Repondeur r("Oui"); // a question would be answered, not left open
    dem.jeu()->Executer(Commande::Nouveau);
    EXPECT_EQ(dem.contexte().prog.ModeRetour, RETOUR_NOUVEAU) << r.textes.join("|").toStdString();
    // No key was typed in this game: "Nouveau" gives it up without asking.
    EXPECT_TRUE(r.textes.isEmpty()) << r.textes.join("|").toStdString();
    ASSERT_TRUE(Attendre([&] { return dem.intro() != nullptr && dem.intro()->isVisible(); }));
  }
  EXPECT_TRUE(Attendre([&] { return dem.jeu() == nullptr; }));
  auto* quitter = qobject_cast<QPushButton*>(dem.intro()->controle("CmdQuitter"));
  EXPECT_EQ(quitter->text(), "Quitter");
  EXPECT_FALSE(dem.intro()->controle("Fra2")->isVisible());
  EXPECT_EQ(fins, 0);
  QTest::mouseClick(quitter, Qt::LeftButton);
  EXPECT_TRUE(Attendre([&] { return fins == 1; }));
}

// What start-up gives the game window and the error window: "Scores" and "À propos" open the program's
// best-scores and about windows, and a report that the word file is missing ("111") closes the game window,
// whose closing asks whether to quit ("Non" keeps it).
TEST(Demarrage, LesFenetresDuJeuEtLaFenetreDErreurSontCellesDuProgramme) {
  DossierTemp d;
  test::PreparerJeu(d);
  DansLeDossier ici(d);
  Demarrage dem;
  dem.surFin = [] {};
  ASSERT_TRUE(dem.Lancer(d.Fichier("verrou")));
  ASSERT_TRUE(Attendre([&] { return dem.intro() != nullptr && dem.intro()->isVisible(); }));
  {
    Repondeur r("OK"); // the message naming who starts
    QTest::mouseClick(dem.intro()->controle("CmdJouer"), Qt::LeftButton);
    ASSERT_TRUE(Attendre([&] { return dem.jeu() != nullptr && dem.jeu()->isVisible() && !r.textes.isEmpty(); }));
  }
  FrmJouer& jeu = *dem.jeu();
  ASSERT_TRUE(Attendre([&] { return jeu.vue().Bouton(Commande::Scores)->isEnabled(); }));
  jeu.Executer(Commande::Scores);
  QPointer<FrmScore> scores = qobject_cast<FrmScore*>(jeu.fenetreScores());
  ASSERT_FALSE(scores.isNull());
  EXPECT_TRUE(scores->isVisible());
  scores->close();
  ASSERT_TRUE(Attendre([&] { return scores.isNull() && jeu.vue().Bouton(Commande::APropos)->isEnabled(); }));
  jeu.Executer(Commande::APropos);
  QPointer<FrmAbout> apropos = qobject_cast<FrmAbout*>(jeu.fenetreAPropos());
  ASSERT_FALSE(apropos.isNull());
  EXPECT_TRUE(apropos->isVisible());
  apropos->close();
  ASSERT_TRUE(Attendre([&] { return apropos.isNull(); }));

  Repondeur r("Non");
  dem.contexte().err.Signaler(lieu::MOTS_ABSENT, ERR_INTROUVABLE);
  ASSERT_NE(FrmErr::Courante(), nullptr);
  ASSERT_TRUE(Attendre([&] { return !r.textes.isEmpty(); }));
  EXPECT_TRUE(r.textes[0].startsWith(QString::fromUtf8("Voulez-vous vraiment quitter le jeu ?")))
      << r.textes[0].toStdString();
  EXPECT_FALSE(FrmErr::Courante()->cmdFerme()->isEnabled());
  EXPECT_TRUE(dem.jeu() != nullptr && dem.jeu()->isVisible());
}

// No lock file can be made anywhere: there is no way to tell whether another copy runs, and the game starts
// all the same, without a message.
TEST(Demarrage, SansVerrouPossibleLeJeuDemarre) {
  DossierTemp d;
  test::PreparerJeu(d);
  DansLeDossier ici(d);
  Demarrage dem;
  Repondeur r;
  ASSERT_TRUE(dem.Lancer(d.Fichier("pas-de-dossier/verrou")));
  ASSERT_TRUE(Attendre([&] { return dem.intro() != nullptr && dem.intro()->isVisible(); }));
  EXPECT_TRUE(r.textes.isEmpty());
  Demarrage second;
  EXPECT_TRUE(second.Lancer(d.Fichier("pas-de-dossier/verrou")));
}

// The program stays while the error window is open after the last other window closed, and ends once when
// that one closes: whether the setup window is already gone by then or goes at the same moment.
TEST(Demarrage, FinApresLaDerniereFenetre) {
  for (const bool ensemble : {false, true}) {
    SCOPED_TRACE(ensemble ? "both windows close at once" : "the setup window gone first");
    DossierTemp d;
    test::PreparerJeu(d);
    DansLeDossier ici(d);
    Demarrage dem;
    int fins = 0;
    dem.surFin = [&] { ++fins; };
    ASSERT_TRUE(dem.Lancer(d.Fichier("verrou")));
    ASSERT_TRUE(Attendre([&] { return dem.intro() != nullptr && dem.intro()->isVisible(); }));
    dem.contexte().err.Signaler(lieu::SCORES_TOUT, ERR_INDICE);
    ASSERT_NE(FrmErr::Courante(), nullptr);
    dem.intro()->close();
    if (!ensemble) {
      ASSERT_TRUE(Attendre([&] { return dem.intro() == nullptr; }));
      ASSERT_TRUE(test::ApresLesEvenementsEnAttente()); // the check of the end that the closing set off
      EXPECT_EQ(fins, 0);
    }
    QTest::mouseClick(FrmErr::Courante()->cmdFerme(), Qt::LeftButton);
    EXPECT_TRUE(Attendre([&] { return fins > 0; }));
    ASSERT_TRUE(test::ApresLesEvenementsEnAttente()); // every other check of the end the closings set off
    EXPECT_EQ(fins, 1);
  }
}

} // namespace
} // namespace varlo
