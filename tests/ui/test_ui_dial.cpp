// The end-of-game dialog: its texts, its answer by each way of closing it, and the game window it
// disables while open and enables again on closing.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "OutilsUi.h"
#include "ui/FrmDial1.h"

namespace varlo::test {

// Each way of answering gives its Rejouer, once, and gives the game window back.
TEST(FrmDial1Test, ChaqueReponseDonneRejouerEtRendLaFenetreDeJeu) {
  enum class Geste { Oui, Non, Entree, EchapPuisNon, FermeParAilleurs };
  struct Cas {
    Geste geste;
    bool rejouer;
  };
  const Cas cas[] = {{Geste::Oui, true},
                     {Geste::Non, false},
                     {Geste::Entree, true},
                     {Geste::EchapPuisNon, false},
                     {Geste::FermeParAilleurs, true}};
  for (const Cas& k : cas) {
    QWidget jeu;
    jeu.show();
    jeu.setEnabled(false);
    auto* d = new FrmDial1(Utf8VersCp1252("Zoé"), &jeu);
    int appels = 0;
    bool rejouer = !k.rejouer;
    d->surFermeture = [&](bool r) {
      ++appels;
      rejouer = r;
    };
    d->Ouvrir();
    ASSERT_TRUE(d->isVisible());
    QPointer<FrmDial1> garde(d);
    switch (k.geste) {
      case Geste::Oui: QTest::mouseClick(d->BoutonOui(), Qt::LeftButton); break;
      case Geste::Non: QTest::mouseClick(d->BoutonNon(), Qt::LeftButton); break;
      case Geste::Entree: QTest::keyClick(d, Qt::Key_Return); break;
      case Geste::EchapPuisNon:
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible()); // no cancel button: Escape does nothing
        QTest::mouseClick(d->BoutonNon(), Qt::LeftButton);
        break;
      case Geste::FermeParAilleurs: d->close(); break;
    }
    EXPECT_EQ(appels, 1) << static_cast<int>(k.geste);
    EXPECT_EQ(rejouer, k.rejouer) << static_cast<int>(k.geste);
    EXPECT_TRUE(jeu.isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(garde.isNull()); // the dialog does not outlive its answer
  }
}

// The texts, the winner's name in dark red, the title with its leading blanks, the size and the
// default button.
TEST(FrmDial1Test, TextesEtAspect) {
  QWidget jeu;
  FrmDial1 d(Utf8VersCp1252("Zoé"), &jeu);
  d.setAttribute(Qt::WA_DeleteOnClose, false);
  EXPECT_EQ(d.windowTitle(), Q("      Micro Varlo"));
  EXPECT_EQ(d.size(), QSize(330, 167));
  EXPECT_EQ(d.LblNomJ()->text(), Q("Zoé"));
  EXPECT_EQ(d.LblNomJ()->palette().color(QPalette::WindowText), QColor(192, 0, 0));
  QStringList textes;
  for (QLabel* l : d.findChildren<QLabel*>()) textes << l->text();
  for (const char* t : {"Bravo ! ", "Vous avez gagné la partie.", "Voulez-vous en rejouer une autre ?"})
    EXPECT_TRUE(textes.contains(Q(t))) << t;
  EXPECT_EQ(d.BoutonOui()->text(), Q("OUI"));
  EXPECT_EQ(d.BoutonNon()->text(), Q("Non"));
  EXPECT_TRUE(d.BoutonOui()->isDefault());
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
  // The name never overlaps "Bravo ! " on its line.
  QLabel* bravo = nullptr;
  for (QLabel* l : d.findChildren<QLabel*>())
    if (l->text() == Q("Bravo ! ")) bravo = l;
  ASSERT_NE(bravo, nullptr);
  EXPECT_GE(d.LblNomJ()->x(), bravo->x() + bravo->fontMetrics().horizontalAdvance(bravo->text()));
}

// Through the game window: the end of a won game opens the dialog and disables the window.
TEST(FrmDial1Test, LaFenetreDeJeuEstDesactiveePendantLeDialogue) {
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  f->hote().OuvrirFinDePartie("Aurel");
  ASSERT_NE(f->dialogueFin(), nullptr);
  EXPECT_FALSE(f->isEnabled());
  EXPECT_EQ(f->dialogueFin()->LblNomJ()->text(), Q("Aurel"));
  QTest::mouseClick(f->dialogueFin()->BoutonNon(), Qt::LeftButton);
  EXPECT_TRUE(f->isEnabled());
}

} // namespace varlo::test
