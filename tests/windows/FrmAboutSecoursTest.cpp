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

#include "Outils.h"
#include "platform/Liens.h"
#include "setup/Installation.h"

namespace varlo {
namespace {

// The text of the first message box that comes up within two seconds, answered with its button "bouton";
// empty when none came.
QString MessageRecu(const std::function<void()>& action, const QString& bouton) {
  QString texte;
  QTimer minuterie;
  QElapsedTimer depuis;
  depuis.start();
  minuterie.setInterval(10);
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (boite == nullptr) {
      if (depuis.elapsed() > 2000) minuterie.stop();
      return;
    }
    minuterie.stop();
    texte = boite->text();
    for (QAbstractButton* b : boite->buttons())
      if (b->text() == bouton) QTest::mouseClick(b, Qt::LeftButton);
    if (boite->isVisible()) boite->reject();
  });
  minuterie.start();
  action();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !minuterie.isActive(); }, 3000));
  return texte;
}

class LiensSansProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    prog.CheminAppli = d.chemin().string() + "/";
    ouvreur = [this](const std::string& s) {
      ouverts.push_back(s);
      return ouvre;
    };
  }

  test::DossierTemporaire d;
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
