// The best-scores window at its width of 600 pixels: a whole list line fits beside the scroll bar, and a
// name longer than its column is cut with "…" while the score and the vocabulary digit stay in their
// columns (Qt's own elision used to cut the end of the line, hiding them).
#include "scores/FichierScores.h" // before Qt: it has a member named "slots"
#include "ui/FrmScore.h"

#include <QFontMetricsF>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/FichiersMots.h"
#include "OutilsQt.h"

namespace varlo {
namespace {

TEST(FenetreScoresLargeur, UnNomLongEstCoupeJamaisLesChiffres) {
  test::DossierTemp d;
  Programme prog;
  prog.CheminAppli = d.AvecSeparateur();
  test::HoteFactice hote;
  Erreurs err;
  const DateHeure quand{2026, 12, 13, 21, 3, 0, 0};
  // Equal scores keep the file's order: the short name ranks first, the long one second, and the end of
  // their lines is the same text "864     2".
  test::EcrireFichier(d.Fichier("bestscor.ret"), "\r\n" + LigneEntree(864, quand, "Aurel", 2) + "\r\n" +
                                                     LigneEntree(864, quand, "Maximilien-Alexandre", 2) + "\r\n");
  FrmScore f(prog, hote, err);
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.TimDeb()->isActive(); }, 2000));
  EXPECT_EQ(f.width(), 600);
  QListWidget* lst = f.LST();
  ASSERT_EQ(lst->count(), 2);
  EXPECT_TRUE(lst->item(1)->text().contains(QStringLiteral("Maximilien-Alexandre")))
      << "the item keeps the whole name for a screen reader";

  const QFontMetricsF fm(lst->font());
  const double car = fm.horizontalAdvance(QLatin1Char('M'));
  const int marge = f.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  // A line of 46 characters fits in the visible part of the list.
  EXPECT_LE(qRound(marge + 46 * car), lst->viewport()->width()) << "a character is " << car << " pixels";

  // The list as drawn (its viewport alone is drawn by the list), in the viewport's coordinates.
  const QPoint o = lst->viewport()->mapTo(lst, QPoint(0, 0));
  const QImage tout = lst->grab().toImage();
  if (qEnvironmentVariableIsSet("VARLO_IMAGE_SCORES")) tout.save(qEnvironmentVariable("VARLO_IMAGE_SCORES"));
  const auto morceau = [&](double x, int y, double l, int h) {
    return tout.copy(o.x() + qRound(x), o.y() + y, qRound(l), h);
  };
  const QRect r0 = lst->visualItemRect(lst->item(0)), r1 = lst->visualItemRect(lst->item(1));
  ASSERT_EQ(r0.height(), r1.height());
  // Columns 38 to 46 (score, blank, digit) of both rows, pixel for pixel.
  const double x = marge + 37 * car - 1, l = 9 * car + 2;
  const QImage fin0 = morceau(x, r0.y(), l, r0.height()), fin1 = morceau(x, r1.y(), l, r1.height());
  int encre = 0;
  for (int j = 0; j < fin0.height(); ++j)
    for (int i = 0; i < fin0.width(); ++i)
      encre += qRed(fin0.pixel(i, j)) > 96 && qGreen(fin0.pixel(i, j)) < 64 ? 1 : 0;
  EXPECT_GT(encre, 20) << "the score of the first line is drawn in dark red";
  EXPECT_EQ(fin0, fin1) << "the long name's line shows its score and digit where the short one does";
  // The name's columns differ between the two lines: the long name is drawn there, cut.
  EXPECT_NE(morceau(marge + 24 * car, r1.y(), 13 * car, r1.height()),
            morceau(marge + 24 * car, r0.y(), 13 * car, r0.height()));
}

} // namespace
} // namespace varlo
