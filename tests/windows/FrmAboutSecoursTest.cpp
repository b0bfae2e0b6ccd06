// The about window's two links when nothing opens them (no browser, no mail program: xdg-open exits 3):
// the player reads the address in a message instead of a click that does nothing.
#include "ui/FrmAbout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "support/FichiersMots.h"
#include "support/EvenementsQt.h"
#include "support/Repondeur.h"
#include "platform/Liens.h"
#include "setup/Installation.h"

namespace varlo {
namespace {

// The text of the message box the action opens (the links show theirs before the click returns), answered
// with its button "bouton"; empty when none opened. A second box fails the test.
QString MessageRecu(const std::function<void()>& action, const QString& bouton) {
  test::Repondeur r(bouton);
  action();
  EXPECT_TRUE(test::ApresLesEvenementsEnAttente());
  EXPECT_LE(r.textes.size(), 1) << r.textes.join(QLatin1Char('|')).toStdString();
  if (r.textes.isEmpty()) return {};
  EXPECT_EQ(r.reponses[0], bouton);
  return r.textes[0];
}

class LiensSansProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    prog.CheminAppli = d.AvecSeparateur();
    ouvreur = [this](const std::string& s) {
      ouverts.push_back(s);
      return ouvre;
    };
  }

  test::DossierTemp d;
  Programme prog;
  std::vector<std::string> ouverts;
  bool ouvre = false;
  Ouvreur ouvreur; // given to each window
};

TEST_F(LiensSansProgramme, LeSiteMontreSonAdresse) {
  FrmAbout f(prog, nullptr, nullptr, ouvreur);
  f.show();
  const QString t = MessageRecu([&] { f.CmdSite()->click(); }, QStringLiteral("OK"));
  EXPECT_TRUE(t.contains(QString::fromUtf8(kSiteInternet))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("navigateur"))) << t.toStdString();
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_TRUE(f.isVisible());
}

TEST_F(LiensSansProgramme, LeMailMontreLAdresseEtProposeLeSite) {
  FrmAbout f(prog, nullptr, nullptr, ouvreur);
  f.show();
  const QString t = MessageRecu([&] { f.CmdMail()->click(); }, QStringLiteral("Non"));
  EXPECT_TRUE(t.contains(QString::fromUtf8(kAdresseContact))) << t.toStdString();
  EXPECT_TRUE(t.startsWith(QStringLiteral("Impossible de trouver votre programme de messagerie."))) << t.toStdString();
  ASSERT_EQ(ouverts.size(), 1u) << "\"Non\" opens nothing more";
  EXPECT_EQ(ouverts[0].rfind("mailto:", 0), 0u);
}

// An opener that succeeds shows nothing: the message is for failures only.
TEST_F(LiensSansProgramme, UnLienOuvertNeMontreRien) {
  ouvre = true;
  FrmAbout f(prog, nullptr, nullptr, ouvreur);
  f.show();
  EXPECT_EQ(MessageRecu([&] { f.CmdSite()->click(); }, QStringLiteral("OK")), QString());
  EXPECT_EQ(MessageRecu([&] { f.CmdMail()->click(); }, QStringLiteral("OK")), QString());
  EXPECT_EQ(ouverts.size(), 2u);
}

} // namespace
} // namespace varlo
