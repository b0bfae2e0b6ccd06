// The end-of-game dialog: its texts, its answer by each way of closing it, and the game window it
// blocks while open (without changing how the board looks) and gives back, keys to the board, on
// closing.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "OutilsUi.h"
#include "support/EvenementsQt.h"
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
    auto* d = new FrmDial1(Utf8VersCp1252("Zoé"), &jeu);
    int appels = 0;
    bool rejouer = !k.rejouer;
    d->surFermeture = [&](bool r) {
      ++appels;
      rejouer = r;
    };
    d->Ouvrir();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), d); // the game window takes no input meanwhile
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
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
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

// The button Enter will press is the one marked: after Tab to "Non" its frame shows the mark "OUI" had,
// "OUI" loses it, and Enter answers "Non". Measured on the buttons' pixels: the ring of pixels along
// each button's edge, where the style draws the default and focus frames.
QImage Bord(QPushButton* b) {
  const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage bord(img.size(), QImage::Format_RGB32);
  bord.fill(Qt::black);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (x < 3 || y < 3 || x >= img.width() - 3 || y >= img.height() - 3) bord.setPixel(x, y, img.pixel(x, y));
  return bord;
}

TEST(FrmDial1Test, EntreePresseLeBoutonMarque) {
  QWidget jeu;
  jeu.show();
  auto* d = new FrmDial1(Utf8VersCp1252("Zoé"), &jeu);
  bool rejouer = true;
  d->surFermeture = [&](bool r) { rejouer = r; };
  d->Ouvrir();
  d->activateWindow();
  QTRY_VERIFY_WITH_TIMEOUT(d->BoutonOui()->hasFocus(), 2000);
  const QImage oui = Bord(d->BoutonOui()), non = Bord(d->BoutonNon());
  QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
  ASSERT_TRUE(d->BoutonNon()->hasFocus());
  EXPECT_NE(Bord(d->BoutonNon()), non) << "\"Non\" has the focus and no mark";
  EXPECT_NE(Bord(d->BoutonOui()), oui) << "\"OUI\" keeps its mark while Enter would press \"Non\"";
  EXPECT_FALSE(d->BoutonOui()->isDefault());
  // Back to "OUI": the mark comes back with the focus.
  QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
  ASSERT_TRUE(d->BoutonOui()->hasFocus());
  EXPECT_EQ(Bord(d->BoutonOui()), oui);
  EXPECT_EQ(Bord(d->BoutonNon()), non);
  QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
  QTest::keyClick(d->windowHandle(), Qt::Key_Return);
  EXPECT_FALSE(rejouer);
}

// Keys typed through the window system, as a player's reach the window with the keyboard focus.
void Frapper(QWindow* w, const char* lettres) {
  for (const char* c = lettres; *c != '\0'; ++c) QTest::keyClick(w, *c);
}

// The answer row as the player sees it ("_" for an empty cell).
QString TexteReponse(FrmJouer& f) {
  QString s;
  for (int k = 1; k <= 6; ++k) {
    const QString t = f.vue().CelluleReponse(6, k)->text();
    s += t.isEmpty() ? QStringLiteral("_") : t;
  }
  return s;
}

// Through the game window: while the dialog is open the board looks exactly as before (no pale,
// disabled drawing), the window takes no key, and a dialog minimised comes back with its window.
TEST(FrmDial1Test, LaFenetreDeJeuEstBloqueeSansChangerDAspect) {
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  f->activateWindow();
  Frapper(f->windowHandle(), "ma");
  f->Redessiner();
  const QImage avant = f->grab().toImage();
  f->hote().OuvrirFinDePartie("Aurel");
  FrmDial1* d = f->dialogueFin();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->LblNomJ()->text(), Q("Aurel"));
  EXPECT_EQ(QApplication::activeModalWidget(), d);
  const QImage pendant = f->grab().toImage();
  ASSERT_EQ(pendant.size(), avant.size());
  int differents = 0;
  for (int y = 0; y < avant.height(); ++y)
    for (int x = 0; x < avant.width(); ++x) differents += avant.pixel(x, y) != pendant.pixel(x, y);
  EXPECT_EQ(differents, 0) << "pixels of the board changed when the dialog opened";

  // Keys pressed on the game window through the window system do not reach the board.
  Frapper(f->windowHandle(), "is");
  f->Redessiner();
  EXPECT_EQ(TexteReponse(*f), QStringLiteral("MA____"));

  d->setWindowState(Qt::WindowMinimized);
  QTRY_VERIFY_WITH_TIMEOUT(!d->isMinimized() && d->isVisible(), 2000);
  EXPECT_FALSE(f->isMinimized());
  QTest::mouseClick(d->BoutonNon(), Qt::LeftButton);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// After the dialog (answered by the mouse or by Enter) the keys go to the board again: Space, the
// player's next key, is a key of the board and never presses "Nouveau" (whose question would abandon
// the next game on Enter).
TEST(FrmDial1Test, ApresLeDialogueLesTouchesVontAuPlateau) {
  for (bool parEntree : {false, true}) {
    ContexteJeu c("MAISON", 6, 1);
    auto f = c.Ouvrir();
    f->activateWindow();
    QTest::keyClick(f->windowHandle(), Qt::Key_M); // a key was pressed: "Nouveau" would ask
    f->hote().OuvrirFinDePartie("Aurel");
    FrmDial1* d = f->dialogueFin();
    ASSERT_NE(d, nullptr);
    d->activateWindow();
    if (parEntree) QTest::keyClick(d->windowHandle(), Qt::Key_Return);
    else QTest::mouseClick(d->BoutonOui(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(f->dialogueFin(), nullptr);
    f->activateWindow(); // the desktop gives the game window back its activation
    QTRY_VERIFY_WITH_TIMEOUT(f->isActiveWindow(), 2000);
    EXPECT_EQ(QApplication::focusWidget(), f->findChild<QWidget*>(QStringLiteral("CmdFoc"))) << parEntree;
    Repondeur r;
    QTest::keyClick(f->windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(ApresLesEvenementsEnAttente()); // a question Space set off would be open and answered by now
    EXPECT_TRUE(r.textes.empty()) << parEntree << ": " << (r.textes.empty() ? "" : r.textes[0].toStdString());
    EXPECT_FALSE(c.prog.ModeRetour == RETOUR_NOUVEAU) << parEntree;
  }
}

} // namespace varlo::test
