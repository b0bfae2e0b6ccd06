// The about window on Qt's offscreen platform: its texts, its two links, the game window's buttons
// it disables, and every way of closing it giving the game back.
#include "support/NomsAccessibles.h"
#include "ui/FrmAbout.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/FichiersMots.h"
#include "OutilsQt.h"
#include "core/Plateau.h"
#include "platform/Liens.h"
#include "platform/VersionFichier.h"
#include "setup/Installation.h"

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireFichier;
using test::HoteFactice;

class FenetreAPropos : public ::testing::Test {
 protected:
  void SetUp() override {
    prog.CheminAppli = d.AvecSeparateur();
    ouvreur = [this](const std::string& s) {
      ouverts.push_back(s);
      return true;
    };
  }

  DossierTemp d;
  Programme prog;
  HoteFactice hote;
  Erreurs err;
  std::vector<std::string> ouverts;
  Ouvreur ouvreur; // given to each window: records the addresses instead of starting a browser
};

TEST_F(FenetreAPropos, MontreLeTitreLaVersionFixeEtLaDescription) {
  // Protects the window's fixed texts: caption, "Fermer" set at load, the fixed version label, the
  // contact address on its button and the description ending with the game's own paragraph.
  FrmAbout f(prog, nullptr, nullptr, ouvreur);
  f.show();
  EXPECT_EQ(f.windowTitle(), "  A propos de");
  EXPECT_FALSE(f.isModal());
  EXPECT_EQ(f.CmdQuitter()->text(), "Fermer");
  EXPECT_EQ(f.Version()->text(), "Version  2.20");
  EXPECT_EQ(f.Version()->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_EQ(f.CmdSite()->text(), "Site Internet du jeu");
  EXPECT_EQ(f.CmdMail()->text(), QString::fromUtf8(kAdresseContact));
  for (auto* b : {f.CmdSite(), f.CmdMail(), f.CmdQuitter()}) EXPECT_TRUE(b->font().bold());
  EXPECT_NEAR(f.width(), 431, 10);

  const QString texte = f.Texte()->text();
  EXPECT_TRUE(texte.startsWith("Micro Varlo ")) << texte.toStdString();
  EXPECT_TRUE(texte.endsWith(
      "Possibilité de jouer à un ou deux joueurs, mots de six à huit lettres, contrôle des mots, choix du "
      "niveau de difficulté. Nombreuses options. Le plus de Micro Varlo: chaque mot est donné avec sa "
      "définition ce qui permet non seulement de se divertir, mais également d'enrichir son vocabulaire."))
      << texte.toStdString();
  // The whole description is visible: its label is as tall as its wrapped text needs.
  EXPECT_GE(f.Texte()->height(), f.Texte()->heightForWidth(f.Texte()->width()));

  ASSERT_FALSE(f.Img1()->pixmap().isNull());
  EXPECT_EQ(f.Img1()->pixmap().size(), QSize(244, 37));
  // A screen reader names every control in words, the hidden button that holds the focus included.
  EXPECT_EQ(test::ControlesSansNom(&f).join(QLatin1Char(',')).toStdString(), "");
  EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("Foc"))->accessibleName(),
            QString::fromUtf8("À propos de Micro Varlo"));
}

#ifdef VARLO_PROGRAMME_JEU
TEST(ProgrammeDuJeu, PorteSonBlocDeVersion) {
  // Protects the version block in the game program itself, which the contact mail reports.
  EXPECT_EQ(VersionFichier(VARLO_PROGRAMME_JEU), VARLO_VERSION_ATTENDUE);
}
#endif

TEST_F(FenetreAPropos, LesLiensOuvrentLeSiteEtLeMailDeContact) {
  // Protects the two links: the web site setting opened directly, and the contact mail carrying the
  // program file's version and size; the focus goes to the hidden Foc after each.
  std::string programme(1234567, '\0');
  std::copy(varlo_bloc_version, varlo_bloc_version + 32, programme.begin() + 4096);
  EcrireFichier(d.Fichier(kFichierProgramme), programme);

  FrmAbout f(prog, nullptr, nullptr, ouvreur);
  f.show();
  f.CmdSite()->click();
  EXPECT_EQ(f.focusWidget(), f.Foc());
  f.CmdMail()->setFocus();
  f.CmdMail()->click();
  EXPECT_EQ(f.focusWidget(), f.Foc());
  ASSERT_EQ(ouverts.size(), 2u);
  EXPECT_EQ(ouverts[0], kSiteInternet);
  EXPECT_EQ(ouverts[1], std::string("mailto:?to=") + kAdresseContact +
                            "&Subject=Micro Varlo - " VARLO_VERSION_ATTENDUE " - 1,177 Mo&Body=%20");
  EXPECT_TRUE(f.isVisible()) << "a link leaves the window open";
}

TEST_F(FenetreAPropos, LeMailDUnJeuInstalleDecritSonProgramme) {
  // Protects the contact mail of an installed game, whose program file lies in its own folder apart
  // from the game's files: that file's version and size are the ones reported.
  const std::filesystem::path dossier = d.Chemin() / "lib" / "micro-varlo";
  std::filesystem::create_directories(dossier);
  std::string programme(250000, '\0');
  std::copy(varlo_bloc_version, varlo_bloc_version + 32, programme.begin() + 4096);
  EcrireFichier(dossier / kFichierProgramme, programme);
  prog.CheminProgramme = dossier.string() + "/";

  FrmAbout f(prog, nullptr, nullptr, ouvreur);
  f.show();
  f.CmdMail()->click();
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], std::string("mailto:?to=") + kAdresseContact +
                            "&Subject=Micro Varlo - " VARLO_VERSION_ATTENDUE " - 244, Ko&Body=%20");
}

TEST_F(FenetreAPropos, LeChargementDesactiveLesBoutonsDuJeuEtChaqueFermetureEstAnnoncee) {
  // Protects the load (five game buttons disabled, "Scores" and "Aide" left alone) and the one
  // closing notice, whichever way the window is closed (Fermer, Foc, the close box, Escape).
  struct Cas {
    const char* nom;
    void (*fermer)(FrmAbout&);
  };
  const Cas cas[] = {
      {"Fermer", [](FrmAbout& f) { f.CmdQuitter()->click(); }},
      {"Foc", [](FrmAbout& f) { f.Foc()->click(); }},
      {"close box", [](FrmAbout& f) { f.close(); }},
      {"Escape", [](FrmAbout& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
  };
  for (const auto& c : cas) {
    Commandes b;
    FrmAbout f(prog, &b, nullptr, ouvreur);
    EXPECT_FALSE(b.CmdRetour1 || b.CmdRetour2 || b.CmdPause || b.CmdCoul || b.CmdAp) << c.nom;
    EXPECT_TRUE(b.CmdScores && b.CmdAide && b.CmdQuit) << c.nom;
    f.show();
    int fermetures = 0;
    f.apresFermeture = [&] { ++fermetures; };
    c.fermer(f);
    EXPECT_FALSE(f.isVisible()) << c.nom;
    EXPECT_EQ(fermetures, 1) << c.nom;
    f.close();
    EXPECT_EQ(fermetures, 1) << c.nom;
  }
}

} // namespace
} // namespace varlo
