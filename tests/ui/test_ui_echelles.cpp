// Sharp at any scale: every picture of the game window and of the end-of-game dialog is drawn with as many
// pixels as the screen gives a logical pixel (QT_SCALE_FACTOR 1.5 or 2 on a high-density screen), never an
// enlarged bitmap. This test runs at the caller's scale, and ctest runs it again at 1.5 and 2.
#include <QApplication>
#include <QImage>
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
      // As many device pixels as the label covers on the screen (a pixel of rounding): the label's own
      // geometry, in logical pixels, times the screen's ratio.
      EXPECT_NEAR(p.width(), l->width() * dpr, 1.01) << nom;
      EXPECT_LE(p.height(), l->height() * dpr + 1.01) << nom;
      EXPECT_GE(p.height(), 4 * dpr) << nom;
      // At ratio 2 an enlarged bitmap is made of 2x2 blocks of one colour; a picture drawn at the screen's
      // density has edges inside those blocks.
      if (dpr == 2.0) {
        const QImage img = p.toImage();
        bool fin = false;
        for (int y = 0; y + 1 < img.height() && !fin; y += 2)
          for (int x = 0; x + 1 < img.width() && !fin; x += 2) {
            const QRgb coin = img.pixel(x, y);
            fin = img.pixel(x + 1, y) != coin || img.pixel(x, y + 1) != coin || img.pixel(x + 1, y + 1) != coin;
          }
        EXPECT_TRUE(fin || img.width() < 8) << nom << ": drawn at ratio 1 and enlarged";
      }
    }
  }
  // The logo, three grid frames and three answer frames, 20 unlit and 20 lit lights, the cup.
  EXPECT_GE(images, 48);
}

} // namespace varlo::test
