// F1 / "Aide" on a desktop where nothing opens a web page (xdg-open exits 3, gio fails): the help page
// shows in a window of the game, rendered by Qt, instead of nothing at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTextBrowser>
#include <fstream>

#include "OutilsUi.h"
#include "platform/Liens.h"
#include "ui/Secours.h"

namespace varlo {
namespace {

using test::ContexteJeu;

std::vector<QDialog*> FenetresAide() {
  std::vector<QDialog*> v;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("FenAide") && w->isVisible()) v.push_back(static_cast<QDialog*>(w));
  return v;
}

struct OuvreurFactice {
  std::vector<std::string> ouverts;
  bool ouvre;
  explicit OuvreurFactice(bool o) : ouvre(o) {}
  // The game window's services with this opener.
  ServicesJeu Services() {
    ServicesJeu s;
    s.ouvreur = [this](const std::string& chemin) {
      ouverts.push_back(chemin);
      return ouvre;
    };
    return s;
  }
};

TEST(AideSansNavigateur, LaPageSAfficheDansUneFenetreDuJeu) {
  ContexteJeu c("MAISON", 6, 0);
  std::ofstream(c.prog.CheminAppli + "aide.htm")
      << "<html><head><meta charset=\"utf-8\"><title>Aide</title></head>"
         "<body><h1>R\xC3\xA8gles de Micro Varlo</h1><p>Tapez un mot.</p></body></html>";
  OuvreurFactice ouvreur(false);
  auto f = c.Ouvrir(ouvreur.Services());
  f->Executer(Commande::Aide);
  ASSERT_TRUE(QTest::qWaitFor([] { return !FenetresAide().empty(); }, 3000)) << "no help window";
  ASSERT_EQ(ouvreur.ouverts.size(), 1u);
  EXPECT_EQ(ouvreur.ouverts[0], c.prog.CheminAppli + "aide.htm") << "the desktop is asked first";
  auto* texte = FenetresAide()[0]->findChild<QTextBrowser*>();
  ASSERT_NE(texte, nullptr);
  EXPECT_TRUE(texte->toPlainText().contains(QString::fromUtf8("Règles de Micro Varlo")))
      << texte->toPlainText().toStdString();
  // Asked again: the same window comes to the front, no second one.
  f->Executer(Commande::Aide);
  QTest::qWait(50);
  EXPECT_EQ(FenetresAide().size(), 1u);
}

TEST(AideSansNavigateur, UnNavigateurQuiOuvreLaPageSuffit) {
  ContexteJeu c("MAISON", 6, 0);
  OuvreurFactice ouvreur(true);
  auto f = c.Ouvrir(ouvreur.Services());
  f->Executer(Commande::Aide);
  QTest::qWait(100);
  EXPECT_EQ(ouvreur.ouverts.size(), 1u);
  EXPECT_TRUE(FenetresAide().empty());
}

// The opener's answer may come after its window closed: nothing is then shown over a dead window.
TEST(AideSansNavigateur, UneReponseTardiveNeTouchePasUneFenetreFermee) {
  int appels = 0;
  auto* w = new QWidget;
  auto fin = SiNonOuvert(w, [&appels](QWidget*) { ++appels; });
  fin(true);
  QTest::qWait(20);
  EXPECT_EQ(appels, 0);
  fin(false);
  QTest::qWait(20);
  EXPECT_EQ(appels, 1);
  fin(false);
  delete w;
  QTest::qWait(20);
  EXPECT_EQ(appels, 1);
}

} // namespace
} // namespace varlo
