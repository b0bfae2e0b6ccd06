// The best-scores and about windows opened from the game window's buttons: what they do to the game
// (suspension, cover, buttons, pause timer) while open and once closed by each of their ways.
#include "ui/FrmJouer.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "support/FichiersMots.h"
#include "platform/Liens.h"
#include "platform/qt/Son.h"
#include "ui/FrmAbout.h"
#include "ui/FrmScore.h"
#include "ui/HoteQt.h"
#include "words/Lexique.h"

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireFichier;

class FenetresDuJeu : public ::testing::Test {
 protected:
  void SetUp() override {
    prog.CheminAppli = d.AvecSeparateur();
    EcrireFichier(d.Fichier("bestscor.ret"), "\r\n");
    ServicesJeu services;
    services.scores = FrmScore::Fabrique(err);
    services.aPropos = FrmAbout::Fabrique([](const std::string&) { return true; });
    jouer = std::make_unique<FrmJouer>(prog, lexique, err, son, services);
  }
  void TearDown() override { jouer.reset(); }

  Jeu& jeu() { return jouer->jeu(); }

  // The state of the game window while one of the two windows is open.
  void VerifierSuspendu(const char* nom) {
    EXPECT_EQ(jeu().JeuSuspendu, VRAI) << nom;
    EXPECT_TRUE(jeu().plateau.Pic2Visible) << nom;
    EXPECT_TRUE(jouer->hote().MinuterieActive(Minuterie::TimPause)) << nom;
  }
  // The state once it is closed: the game goes on, every suspended button is back.
  void VerifierRendu(const char* nom) {
    EXPECT_EQ(jeu().JeuSuspendu, FAUX) << nom;
    EXPECT_FALSE(jeu().plateau.Pic2Visible) << nom;
    EXPECT_FALSE(jouer->hote().MinuterieActive(Minuterie::TimPause)) << nom;
    const Commandes& b = jeu().plateau.commandes;
    EXPECT_TRUE(b.CmdScores && b.CmdRetour1 && b.CmdRetour2 && b.CmdPause && b.CmdCoul && b.CmdAp) << nom;
  }

  DossierTemp d;
  Programme prog;
  Erreurs err;
  Lexique lexique;
  Son son;
  std::unique_ptr<FrmJouer> jouer;
};

TEST_F(FenetresDuJeu, LesScoresSuspendentLaPartieJusquALeurFermeture) {
  // Protects the best-scores window over the game: modal to it, the game suspended and covered while
  // it is open, and given back by Fermer, the close box or Foc, without the about window's timer.
  struct Cas {
    const char* nom;
    void (*fermer)(FrmScore&);
  };
  const Cas cas[] = {
      {"Fermer", [](FrmScore& f) { f.CmdFerme()->click(); }},
      {"close box", [](FrmScore& f) { f.close(); }},
      {"Foc", [](FrmScore& f) { f.Foc()->click(); }},
  };
  for (const auto& c : cas) {
    jouer->Executer(Commande::Scores);
    QPointer<FrmScore> f = qobject_cast<FrmScore*>(jouer->fenetreScores());
    ASSERT_FALSE(f.isNull()) << c.nom;
    EXPECT_TRUE(f->isVisible()) << c.nom;
    EXPECT_EQ(f->windowModality(), Qt::WindowModal) << c.nom;
    EXPECT_EQ(f->parentWidget(), jouer.get()) << c.nom;
    VerifierSuspendu(c.nom);
    c.fermer(*f);
    VerifierRendu(c.nom);
    EXPECT_FALSE(jouer->hote().MinuterieActive(Minuterie::TimRetourAbout)) << c.nom;
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 1000)) << c.nom << ": deleted once closed";
  }
}

TEST_F(FenetresDuJeu, LAProposSuspendLaPartieEtRendLaMainParChaqueFermeture) {
  // Protects the about window over the game: not modal, buttons disabled while open, and given back
  // by Fermer, Foc, the close box or a click on the board cover, with the second release armed.
  struct Cas {
    const char* nom;
    void (*fermer)(FrmAbout&, FrmJouer&);
  };
  const Cas cas[] = {
      {"Fermer", [](FrmAbout& f, FrmJouer&) { f.CmdQuitter()->click(); }},
      {"Foc", [](FrmAbout& f, FrmJouer&) { f.Foc()->click(); }},
      {"close box", [](FrmAbout& f, FrmJouer&) { f.close(); }},
      {"cover", [](FrmAbout&, FrmJouer& j) { emit j.vue().clicCouverture(); }},
  };
  for (const auto& c : cas) {
    jouer->Executer(Commande::APropos);
    QPointer<FrmAbout> f = qobject_cast<FrmAbout*>(jouer->fenetreAPropos());
    ASSERT_FALSE(f.isNull()) << c.nom;
    EXPECT_TRUE(f->isVisible()) << c.nom;
    EXPECT_FALSE(f->isModal()) << c.nom;
    VerifierSuspendu(c.nom);
    const Commandes& b = jeu().plateau.commandes;
    EXPECT_FALSE(b.CmdRetour1 || b.CmdRetour2 || b.CmdPause || b.CmdCoul || b.CmdAp || b.CmdScores) << c.nom;
    EXPECT_TRUE(b.CmdAide && b.CmdQuit) << c.nom;

    c.fermer(*f, *jouer);
    EXPECT_TRUE(f.isNull() || !f->isVisible()) << c.nom;
    VerifierRendu(c.nom);
    EXPECT_TRUE(jouer->hote().MinuterieActive(Minuterie::TimRetourAbout)) << c.nom;
    EXPECT_EQ(jouer->hote().Intervalle(Minuterie::TimRetourAbout), 250) << c.nom;
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }, 1000)) << c.nom << ": deleted once closed";
  }
}

} // namespace
} // namespace varlo
