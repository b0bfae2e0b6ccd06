// Sharp at any scale: every picture of the game window and of the end-of-game dialog is drawn with as many
// pixels as the screen gives a logical pixel (QT_SCALE_FACTOR 1.5 or 2 on a high-density screen), never an
// enlarged bitmap. This test runs at the caller's scale, and ctest runs it again at 1.5 and 2.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "OutilsUi.h"
#include "ui/FrmDial1.h"

namespace varlo::test {

TEST(EchellesTest, LesImagesOntLaDensiteDeLEcran) {
  const qreal dpr = qApp->devicePixelRatio();
  const QByteArray demande = qgetenv("QT_SCALE_FACTOR");
  if (!demande.isEmpty()) {
    EXPECT_DOUBLE_EQ(dpr, demande.toDouble()); // the scale asked is the one in force
  }
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  f->hote().ToutArreter();
  FrmDial1 d("Aurel", f.get());
  int images = 0;
  for (QWidget* fenetre : {static_cast<QWidget*>(f.get()), static_cast<QWidget*>(&d)}) {
    for (QLabel* l : fenetre->findChildren<QLabel*>()) {
      const QPixmap p = l->pixmap();
      if (p.isNull()) continue;
      ++images;
      const std::string nom = l->objectName().toStdString();
      EXPECT_DOUBLE_EQ(p.devicePixelRatio(), dpr) << nom;
      // As many device pixels as the picture covers on the screen (a pixel of rounding).
      const QSize voulu = p.deviceIndependentSize().toSize() * dpr;
      EXPECT_NEAR(p.width(), voulu.width(), 1) << nom;
      EXPECT_NEAR(p.height(), voulu.height(), 1) << nom;
      EXPECT_LE(std::abs(p.deviceIndependentSize().width() - l->width()), 1) << nom;
    }
  }
  // The logo, three grid frames and three answer frames, 20 unlit and 20 lit lights, the cup.
  EXPECT_GE(images, 48);
}

} // namespace varlo::test
