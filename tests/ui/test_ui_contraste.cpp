// The colour schemes on the window's pixels: the three first schemes drawn exactly as before "Contraste"
// came (compared with pictures kept in tests/ui/references), and "Contraste" with marks told apart by shape
// and luminance, and every text of the board at 4.5:1 or more against what lies behind it. The measured
// table of every scheme and the pictures of a judged row in each (and "Contraste" in greyscale) are written
// to artefacts-contraste/ beside the test program, in the build folder, whatever the working directory.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "OutilsUi.h"
#include "ui/Disposition.h"

namespace varlo::test {
namespace {

const char* const kNomsSchemas[] = {"", "Turquoise", "Gris", "Paille", "Contraste"};

QString DossierArtefacts() {
  const QString d = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts-contraste");
  QDir().mkpath(d);
  return d;
}

// A two-player game of MAISON in a scheme, as a player sees it after one judged row: "MSZZZZ" marked
// (M well placed, S misplaced, four absent), the known letters "M....." in row 2, the turn passed to player 2
// so that player 1's panel is the inactive one, and "MA" typed in the answer row. No clock ticks: every
// picture of the same scheme is the same.
struct RangeeJugee {
  ContexteJeu c{"MAISON", 6, 1};
  std::unique_ptr<FrmJouer> f;

  explicit RangeeJugee(int schema) {
    c.prog.reglages.Verifier = 0;
    c.prog.reglages.Couleur = static_cast<uint8_t>(schema);
    f = c.Ouvrir();
    f->hote().ToutArreter();
    QTest::keyClicks(f.get(), "mszzzz");
    f->hote().ToutArreter();
    Juger(*f);
    f->hote().ToutArreter();
    QTest::keyClicks(f.get(), "ma");
    f->hote().ToutArreter();
    f->Redessiner();
  }
  QImage Image() const { return f->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QRect Zone(QWidget* w) const { return QRect(w->mapTo(f.get(), QPoint(0, 0)), w->size()); }
};

double Luminance(const QColor& c) {
  auto canal = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double Rapport(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text region as measured on the picture: what lies behind the text is the region's most
// frequent colour, the text its colour of highest contrast against it among those of four pixels or more
// (the full ink of the letters; a stray pixel of a neighbouring line does not count).
struct Mesure {
  QColor fond, encre;
  double rapport = 0;
};
Mesure Mesurer(const QImage& img, const QRect& r) {
  std::map<QRgb, int> compte;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++compte[img.pixel(x, y)];
  Mesure m;
  int plus = 0;
  for (const auto& [c, n] : compte)
    if (n > plus) {
      plus = n;
      m.fond = QColor(c);
    }
  for (const auto& [c, n] : compte) {
    const double k = Rapport(QColor(c), m.fond);
    if (n >= 4 && k > m.rapport) {
      m.rapport = k;
      m.encre = QColor(c);
    }
  }
  return m;
}

QString Rgb(const QColor& c) { return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()); }

} // namespace

// "Turquoise", "Gris" and "Paille" are drawn pixel for pixel as before the fourth scheme: a judged row, the
// known letters, the answer row and both panels (one inactive) against the kept pictures.
TEST(SchemasTest, LesTroisPremiersSchemasRestentIdentiquesAuPixel) {
  const QString dossier = QStringLiteral(VARLO_UI_REFERENCES);
  const bool ecrire = qEnvironmentVariableIsSet("VARLO_ECRIRE_REFERENCES");
  for (int s = 1; s <= 3; ++s) {
    RangeeJugee r(s);
    const QImage img = r.Image();
    const QString chemin = dossier + QStringLiteral("/schema-%1.png").arg(s);
    if (ecrire) {
      ASSERT_TRUE(img.save(chemin)) << chemin.toStdString();
      continue;
    }
    QImage ref(chemin);
    ASSERT_FALSE(ref.isNull()) << "missing reference " << chemin.toStdString();
    ref = ref.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), ref.size()) << kNomsSchemas[s];
    int differents = 0;
    QPoint premier;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != ref.pixel(x, y) && differents++ == 0) premier = QPoint(x, y);
    EXPECT_EQ(differents, 0) << kNomsSchemas[s] << ": first difference at " << premier.x() << "," << premier.y();
    if (differents != 0) img.save(DossierArtefacts() + QStringLiteral("/difference-schema-%1.png").arg(s));
  }
}

// In "Contraste" the two marks differ in shape and luminance: a well-placed letter fills its cell (its
// corner has the mark's colour), a misplaced one sits on a disc whose corners show the cell's own colour; the
// two colours lie far apart in luminance, so that the row reads in greyscale too. Pictures of a judged row in
// every scheme, and "Contraste" in greyscale, are kept for a person to look at.
TEST(SchemasTest, ContrasteDistingueLesMarquesParLaFormeEtLaLuminance) {
  for (int s = 1; s <= kSchemasCouleur; ++s) {
    RangeeJugee r(s);
    const QImage img = r.Image();
    img.save(DossierArtefacts() + QStringLiteral("/rangee-jugee-%1-%2.png").arg(s).arg(kNomsSchemas[s]));
    if (s == kSchemasCouleur)
      img.convertToFormat(QImage::Format_Grayscale8)
          .save(DossierArtefacts() + QStringLiteral("/rangee-jugee-%1-%2-gris.png").arg(s).arg(kNomsSchemas[s]));
  }
  RangeeJugee r(4);
  const Jeu& j = r.f->jeu();
  ASSERT_EQ(r.c.prog.reglages.Couleur, 4);
  const QImage img = r.Image();
  const QRect bien = r.Zone(r.f->vue().CelluleGrille(6, 1)), mal = r.Zone(r.f->vue().CelluleGrille(6, 2));
  const QRect absente = r.Zone(r.f->vue().CelluleGrille(6, 3));
  const QColor grille = dispo::Couleur(j.CoulGrille), cBien = dispo::Couleur(j.CoulBienPlace),
               cMal = dispo::Couleur(j.CoulMalPlace);
  // Corners: the full cell has the mark's colour to its corner, the disc leaves the grid's colour there.
  for (const QPoint coin : {QPoint(2, 2), QPoint(-3, 2), QPoint(2, -3), QPoint(-3, -3)}) {
    auto pt = [](const QRect& z, QPoint c) {
      return QPoint(c.x() >= 0 ? z.left() + c.x() : z.right() + c.x() + 1,
                    c.y() >= 0 ? z.top() + c.y() : z.bottom() + c.y() + 1);
    };
    EXPECT_EQ(img.pixelColor(pt(bien, coin)), cBien) << coin.x() << "," << coin.y();
    EXPECT_EQ(img.pixelColor(pt(mal, coin)), grille) << coin.x() << "," << coin.y();
    EXPECT_EQ(img.pixelColor(pt(absente, coin)), grille) << coin.x() << "," << coin.y();
  }
  // The disc reaches the middle of each side: its colour there, left and right of the letter.
  EXPECT_EQ(img.pixelColor(mal.left() + 2, mal.center().y()), cMal);
  EXPECT_EQ(img.pixelColor(mal.right() - 2, mal.center().y()), cMal);
  // Luminance: the marks apart from each other and from the grid, in colour and in greyscale.
  EXPECT_GE(Rapport(cBien, cMal), 2.0);
  EXPECT_GE(Rapport(cMal, grille), 3.0);
  EXPECT_GE(Rapport(cBien, grille), 3.0);
  const QImage gris = img.convertToFormat(QImage::Format_Grayscale8);
  const int gBien = qGray(gris.pixel(bien.topLeft() + QPoint(2, 2))),
            gMal = qGray(gris.pixel(mal.left() + 2, mal.center().y()));
  const int gGrille = qGray(gris.pixel(mal.topLeft() + QPoint(2, 2)));
  EXPECT_GE(std::abs(gBien - gMal), 60) << gBien << " " << gMal;
  EXPECT_GE(std::abs(gMal - gGrille), 60) << gMal << " " << gGrille;
  // The lights: lit and unlit differ in luminance and fill, not only in hue: the lit one is full, the
  // unlit one an empty ring around the board's colour.
  r.f->jeu().plateau.rampe1[1].allume = true;
  r.f->jeu().plateau.Modifie();
  r.f->Redessiner();
  const QImage lampes = r.Image();
  const QColor allume = lampes.pixelColor(r.Zone(r.f->vue().Voyant(1, 1)).center());
  const QColor eteint = lampes.pixelColor(r.Zone(r.f->vue().VoyantEteint(1, 2)).center());
  EXPECT_EQ(eteint, dispo::Couleur(j.CoulFond));
  EXPECT_GE(Rapport(allume, eteint), 2.0) << Rgb(allume).toStdString() << " " << Rgb(eteint).toStdString();
}

// In "Contraste" the board's shapes show on its white: the gaps between the black cells of empty rows stand
// 3:1 or more off the cells (not one black slab), and so do both edges of the sunken separator Fra1 and the
// hourglass button's edges on its white cover (a white light edge would vanish there).
TEST(SchemasTest, ContrasteMontreLesCasesEtLesAretes) {
  RangeeJugee r(4);
  VuePlateau& v = r.f->vue();
  const QColor blanc = dispo::Couleur(r.f->jeu().CoulFond);
  ASSERT_EQ(blanc, QColor(Qt::white));
  const QImage img = r.Image();
  // Between cells 1 and 2 of row 5 and between rows 5 and 6 (no letter there yet).
  const QRect a = r.Zone(v.CelluleGrille(6, 25)), b = r.Zone(v.CelluleGrille(6, 26)),
              c = r.Zone(v.CelluleGrille(6, 31));
  const QColor cellule = img.pixelColor(a.center());
  ASSERT_EQ(cellule, dispo::Couleur(r.f->jeu().CoulGrille));
  double pire = 99;
  for (int x = a.right() + 1; x < b.left(); ++x)
    pire = std::min(pire, Rapport(img.pixelColor(x, a.center().y()), cellule));
  for (int y = a.bottom() + 1; y < c.top(); ++y)
    pire = std::min(pire, Rapport(img.pixelColor(a.center().x(), y), cellule));
  ASSERT_LT(a.right() + 1, b.left());
  EXPECT_GE(pire, 3.0) << "gaps between empty cells";

  // The separator's top (dark) and bottom (light) edges, right of the command column that covers its left end.
  auto* fra1 = v.findChild<QWidget*>(QStringLiteral("Fra1"));
  ASSERT_NE(fra1, nullptr);
  const QRect zf = r.Zone(fra1);
  for (int y : {zf.top(), zf.bottom()}) {
    const QColor arete = img.pixelColor(zf.center().x(), y);
    EXPECT_GE(Rapport(arete, blanc), 3.0) << "Fra1 at y " << y << ": " << Rgb(arete).toStdString();
  }

  // The hourglass's four outer edges on the pause cover.
  QTest::mouseClick(v.Bouton(Commande::Pause), Qt::LeftButton);
  ASSERT_TRUE(v.BoutonSablier()->isVisible());
  const QImage pause = r.Image();
  pause.save(DossierArtefacts() + QStringLiteral("/pause-4-Contraste.png"));
  const QRect zs = r.Zone(v.BoutonSablier());
  const QColor couverture = pause.pixelColor(r.Zone(v.Pause()).topLeft() + QPoint(2, 2));
  EXPECT_EQ(couverture, blanc);
  for (const QPoint pt : {QPoint(zs.center().x(), zs.top()), QPoint(zs.left(), zs.center().y()),
                          QPoint(zs.center().x(), zs.bottom()), QPoint(zs.right(), zs.center().y())}) {
    const QColor arete = pause.pixelColor(pt);
    EXPECT_GE(Rapport(arete, couverture), 3.0)
        << "hourglass edge at " << pt.x() << "," << pt.y() << ": " << Rgb(arete).toStdString();
  }
}

// Every text region of the board measured on the window's pixels in every scheme, into contraste.txt: the
// letters of the grid (marked, known, dots), the answer row, names, clocks, figures and captions of both
// panels (player 1's inactive), the game panel, and the pause instruction. "Contraste" holds 4.5:1 or more in
// every one; the other schemes are measured for information.
TEST(SchemasTest, ContrasteDonneAuMoinsQuatreEtDemiAChaqueTexte) {
  QFile sortie(DossierArtefacts() + QStringLiteral("/contraste.txt"));
  ASSERT_TRUE(sortie.open(QIODevice::WriteOnly | QIODevice::Text));
  QTextStream t(&sortie);
  t << "scheme\tregion\ttext\tbackground\tink\tratio\n";
  for (int s = 1; s <= kSchemasCouleur; ++s) {
    RangeeJugee r(s);
    VuePlateau& v = r.f->vue();
    struct Region {
      QString nom;
      QWidget* w;
      int retrait; // pixels left out around the region: a box's border, a disc's corners
    };
    std::vector<Region> regions;
    // Figures lie in boxes whose borders, and the end of a caption's underline, are kept out by 5 pixels.
    auto label = [&](const char* nom, int retrait = 5) {
      auto* l = v.findChild<QLabel*>(QString::fromLatin1(nom));
      ASSERT_NE(l, nullptr) << nom;
      regions.push_back({QString::fromLatin1(nom), l, retrait});
    };
    const int cote = v.CelluleGrille(6, 1)->width();
    for (int n : {1, 2, 3, 7, 8})
      regions.push_back({QStringLiteral("Lbl6Grille%1").arg(n), v.CelluleGrille(6, n), cote / 5});
    for (int k : {1, 2}) regions.push_back({QStringLiteral("Lbl6Rep%1").arg(k), v.CelluleReponse(6, k), 2});
    for (const char* n : {"lblNom1", "lblNom2", "lblTemps1", "lblTemps2", "lblPoint1", "lblPoint2", "LblScoJ1",
                          "LblScoJ2", "LblTJ1", "LblTJ2", "lblTempsRestJ1", "LblNdeMots"})
      label(n);
    for (const char* n : {"LblJ1_0", "LblJ1_1", "LblJ1_2", "LblJ2_0", "LblJ2_1", "LblJ2_2", "LblJs0", "LblJs1"})
      label(n, 0);
    const QImage img = r.Image();
    auto noter = [&](const QString& nom, const QString& texte, const QRect& zone) {
      const Mesure m = Mesurer(img, zone);
      t << kNomsSchemas[s] << '\t' << nom << '\t' << texte.simplified() << '\t' << Rgb(m.fond) << '\t' << Rgb(m.encre)
        << '\t' << QString::number(m.rapport, 'f', 2) << '\n';
      if (s == kSchemasCouleur) {
        EXPECT_GE(m.rapport, 4.5) << nom.toStdString() << " \"" << texte.toStdString() << "\"";
      }
    };
    for (const Region& g : regions) {
      auto* l = static_cast<QLabel*>(g.w);
      ASSERT_TRUE(l->isVisible()) << g.nom.toStdString();
      ASSERT_FALSE(l->text().trimmed().isEmpty()) << g.nom.toStdString();
      noter(g.nom, l->text(), r.Zone(l).adjusted(g.retrait, g.retrait, -g.retrait, -g.retrait));
    }
    // The pause instruction on its cover.
    QTest::mouseClick(v.Bouton(Commande::Pause), Qt::LeftButton);
    auto* sab = v.Pause()->findChild<QLabel*>(QStringLiteral("LblSab"));
    const QImage pause = r.Image();
    const Mesure m = Mesurer(pause, r.Zone(sab));
    t << kNomsSchemas[s] << "\tLblSab\t" << sab->text().simplified() << '\t' << Rgb(m.fond) << '\t' << Rgb(m.encre)
      << '\t' << QString::number(m.rapport, 'f', 2) << '\n';
    if (s == kSchemasCouleur) {
      EXPECT_GE(m.rapport, 4.5) << "LblSab";
    }
  }
}

} // namespace varlo::test
