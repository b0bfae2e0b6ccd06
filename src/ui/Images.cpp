/*
 * Paints the game's pictures with QPainter, with no image files. Each picture function starts from
 * the transparent pixmap of Vierge and places its shapes as fractions of the requested size, later
 * shapes covering earlier ones. Lumiere keeps its results in a cache, while the other pictures are
 * painted again at each call. AreteVisible paints nothing: it uses Luminance and Rapport to adjust
 * a colour until it contrasts enough with its background.
 */
#include "ui/Images.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "core/Schemas.h"
#include "ui/Disposition.h"

namespace varlo::images {
namespace {

// A transparent picture of logical size t, with as many device pixels as the screen has per logical
// pixel, so the pictures stay sharp on high-density screens. Drawing uses logical coordinates.
QPixmap Vierge(QSize t) {
  // Without a GUI application object the ratio is 1. At a ratio of 2, a 32 x 32 request gets 64 x
  // 64 device pixels, still addressed as 0 to 32 by the painter.
  const qreal dpr = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  QPixmap p(t * dpr);
  p.setDevicePixelRatio(dpr);
  // A new pixmap's contents are undefined, so it must be cleared before anything is painted over
  // it.
  p.fill(Qt::transparent);
  return p;
}

// For the glass lamps these are the centre, middle and edge of a radial gradient. LampeContraste
// uses moyen for the disc and sombre for the rim, and ignores clair.
struct Teintes {
  QColor clair, moyen, sombre;
};

Teintes TeintesDe(ImageVoyant l) {
  switch (l) {
    case ImageVoyant::ImgV1Jaune: return {QColor(255, 255, 190), QColor(255, 220, 40), QColor(170, 120, 0)};
    case ImageVoyant::ImgV1Ardoise: return {QColor(130, 140, 150), QColor(75, 85, 95), QColor(35, 40, 48)};
    case ImageVoyant::ImgV2orange: return {QColor(255, 225, 170), QColor(255, 140, 20), QColor(160, 60, 0)};
    case ImageVoyant::ImgV2gris: return {QColor(215, 215, 215), QColor(150, 150, 150), QColor(90, 90, 90)};
    case ImageVoyant::ImgV3bleu: return {QColor(200, 225, 255), QColor(40, 110, 235), QColor(10, 35, 120)};
    case ImageVoyant::ImgV3jaune: return {QColor(255, 250, 215), QColor(225, 205, 110), QColor(150, 125, 40)};
    case ImageVoyant::ImgV4plein:
      return {dispo::Couleur(kContrasteOrange), dispo::Couleur(kContrasteOrange), QColor(0, 0, 0)};
    case ImageVoyant::ImgV4creux:
      return {dispo::Couleur(kCoulBlanc), dispo::Couleur(kCoulBlanc), dispo::Couleur(kContrasteGris)};
  }
  // Reached only by a value outside the cases above.
  return {Qt::white, Qt::gray, Qt::black};
}

// The lights of "Contraste": flat, so their states read in greyscale. Lit, an orange disc inside a thick
// black rim; unlit, a thin grey ring around the board's white.
void LampeContraste(QPainter& g, ImageVoyant l, int cote) {
  const Teintes t = TeintesDe(l);
  const qreal bord = l == ImageVoyant::ImgV4plein ? cote * 0.16 : cote * 0.08;
  // A pen straddles its outline, so the circle is drawn in by half the rim plus 0.5. For a lit
  // lamp of side 20 the rim is 3.2 and the inset 2.1, which leaves the rim's outer edge 0.5 inside
  // the picture.
  const QRectF r = QRectF(0, 0, cote, cote).adjusted(bord / 2 + 0.5, bord / 2 + 0.5, -bord / 2 - 0.5, -bord / 2 - 0.5);
  g.setPen(QPen(t.sombre, bord));
  g.setBrush(t.moyen);
  g.drawEllipse(r);
}

} // namespace

QPixmap Logo(QSize t) {
  QPixmap p = Vierge(t);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setRenderHint(QPainter::TextAntialiasing);
  const QRectF r(0.5, 0.5, t.width() - 1.0, t.height() - 1.0);
  // A dark plate with a thin gold edge.
  QLinearGradient fond(r.topLeft(), r.bottomLeft());
  fond.setColorAt(0, QColor(28, 36, 74));
  fond.setColorAt(0.5, QColor(14, 20, 48));
  fond.setColorAt(1, QColor(6, 10, 28));
  g.setBrush(fond);
  g.setPen(QPen(QColor(212, 175, 55), 1.5));
  g.drawRoundedRect(r.adjusted(1, 1, -1, -1), t.height() * 0.3, t.height() * 0.3);

  // "MICRO" small and light, "VARLO" as letter tiles, coloured like the marks of the game.
  const qreal h = t.height();
  QFont petit(QStringLiteral("DejaVu Sans"));
  petit.setPixelSize(qRound(h * 0.42));
  petit.setBold(true);
  petit.setLetterSpacing(QFont::AbsoluteSpacing, h * 0.08);
  const QString micro = QStringLiteral("MICRO");
  const qreal largeurMicro = QFontMetricsF(petit).horizontalAdvance(micro);
  const QString varlo = QStringLiteral("VARLO");
  const qreal tuile = h * 0.72, ecart = h * 0.1;
  // The last subtraction removes the gap after the final tile. With h = 50, tiles are 36 and gaps
  // 5, so the word takes 5 * 41 - 5 = 200, plus 20 and the width of "MICRO". Sizes follow the
  // height alone: a picture too narrow for the row makes x negative and cuts both ends.
  const qreal largeurTotale = largeurMicro + h * 0.4 + varlo.size() * (tuile + ecart) - ecart;
  qreal x = (t.width() - largeurTotale) / 2;

  g.setFont(petit);
  g.setPen(QColor(230, 220, 170));
  g.drawText(QRectF(x, 0, largeurMicro + 2, h), Qt::AlignVCenter | Qt::AlignLeft, micro);
  x += largeurMicro + h * 0.4;

  // One colour per letter, indexed by the letter's position: a longer word needs more entries
  // here.
  const QColor teintes[] = {QColor(236, 0, 0), QColor(192, 192, 0), QColor(0, 0, 192), QColor(236, 0, 0),
                            QColor(192, 192, 0)};
  QFont grand(QStringLiteral("Liberation Mono"));
  grand.setPixelSize(qRound(tuile * 0.82));
  grand.setBold(true);
  g.setFont(grand);
  for (int i = 0; i < varlo.size(); ++i) {
    const QRectF c(x, (h - tuile) / 2, tuile, tuile);
    QLinearGradient lg(c.topLeft(), c.bottomLeft());
    lg.setColorAt(0, teintes[i].lighter(135));
    lg.setColorAt(1, teintes[i].darker(120));
    g.setPen(QPen(QColor(255, 255, 255, 120), 1));
    g.setBrush(lg);
    g.drawRoundedRect(c, tuile * 0.15, tuile * 0.15);
    // The translucent black copy, one unit down and right, must come before the white letter to
    // act as its shadow.
    g.setPen(QColor(0, 0, 0, 110));
    g.drawText(c.translated(1, 1), Qt::AlignCenter, QString(varlo[i]));
    g.setPen(Qt::white);
    g.drawText(c, Qt::AlignCenter, QString(varlo[i]));
    x += tuile + ecart;
  }
  return p;
}

QPixmap Lumiere(ImageVoyant l, int cote) {
  static QHash<quint64, QPixmap> cache;
  // The light fills the upper 32 bits and the side the lower 32, so two different pairs cannot
  // share a key. The cast through quint32 keeps a negative side from spreading into the upper
  // half.
  const quint64 cle = (static_cast<quint64>(l) << 32) | static_cast<quint32>(cote);
  if (auto it = cache.constFind(cle); it != cache.constEnd()) return it.value();

  QPixmap p = Vierge(QSize(cote, cote));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  if (l == ImageVoyant::ImgV4plein || l == ImageVoyant::ImgV4creux) {
    LampeContraste(g, l, cote);
    // Painting ends before the cache takes its copy of the pixmap.
    g.end();
    cache.insert(cle, p);
    return p;
  }
  const Teintes t = TeintesDe(l);
  const QRectF r(0.5, 0.5, cote - 1.0, cote - 1.0);
  // Metal rim, then the glass lit from the top left.
  QLinearGradient bord(r.topLeft(), r.bottomRight());
  bord.setColorAt(0, QColor(235, 235, 235));
  bord.setColorAt(1, QColor(60, 60, 60));
  g.setPen(Qt::NoPen);
  g.setBrush(bord);
  g.drawEllipse(r);
  const QRectF verre = r.adjusted(cote * 0.1, cote * 0.1, -cote * 0.1, -cote * 0.1);
  // The bright spot sits up and left of the centre. For side 20 the glass is 15 wide, the shift
  // 2.7 each way and the radius 9.75; the lower right edge, about 11.3 away, lies past the radius
  // and is plain sombre.
  QRadialGradient rg(verre.center() - QPointF(verre.width() * 0.18, verre.height() * 0.18), verre.width() * 0.65);
  rg.setColorAt(0, t.clair);
  rg.setColorAt(0.55, t.moyen);
  rg.setColorAt(1, t.sombre);
  g.setBrush(rg);
  g.drawEllipse(verre);
  // A small highlight; lit lamps also glow at the centre.
  g.setBrush(QColor(255, 255, 255, LumiereAllumee(l) ? 190 : 90));
  g.drawEllipse(QRectF(verre.x() + verre.width() * 0.22, verre.y() + verre.height() * 0.14, verre.width() * 0.3,
                       verre.height() * 0.22));
  g.end();
  cache.insert(cle, p);
  return p;
}

QPixmap FondCadre(QSize t, bool clair) {
  QPixmap p = Vierge(t);
  QPainter g(&p);
  const QRectF r(0, 0, t.width(), t.height());
  QLinearGradient lg(r.topLeft(), r.bottomRight());
  // The light panel's darkest end, RGB(125, 129, 140), still stands 5:1 off a black cell.
  lg.setColorAt(0, clair ? QColor(200, 204, 214) : QColor(70, 74, 86));
  lg.setColorAt(1, clair ? QColor(125, 129, 140) : QColor(24, 26, 32));
  g.fillRect(r, lg);
  // Raised bevel: light top-left edge, dark bottom-right edge.
  g.setPen(QPen(clair ? QColor(235, 238, 245) : QColor(150, 155, 170), 1));
  g.drawLine(0, 0, t.width() - 1, 0);
  g.drawLine(0, 0, 0, t.height() - 1);
  // Drawn after the light edges, the dark ones take the two shared corners, top right and bottom
  // left.
  g.setPen(QPen(QColor(10, 10, 14), 1));
  g.drawLine(0, t.height() - 1, t.width() - 1, t.height() - 1);
  g.drawLine(t.width() - 1, 0, t.width() - 1, t.height() - 1);
  return p;
}

namespace {
// Relative luminance, from 0 for black to 1 for white: each sRGB channel is made linear before the
// weighted sum, whose weights add up to 1.
double Luminance(const QColor& c) {
  auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}
// Contrast ratio, the same in either argument order: 1 for equal luminances, 1.05 / 0.05 = 21 for
// black against white.
double Rapport(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

// Near a luminance of 0.18, black and white contrast about equally with the background, at some
// 4.6:1. Moving towards the better of the two can therefore always reach 3:1.
QColor AreteVisible(const QColor& arete, const QColor& fond) {
  // Towards black on a light background, towards white on a dark one, a step at a time.
  const bool assombrir = Luminance(fond) > 0.18;
  QColor c = arete;
  // A channel needs at most 32 steps of 8 to reach its limit, so the bound of 64 does not cut the
  // search short. White on white stops after 14 steps, at 143, with about 3.2:1. Channels are
  // clamped separately, so the hue may shift, and a changed colour comes out opaque.
  for (int k = 0; k < 64 && Rapport(c, fond) < 3.0; ++k)
    c = assombrir ? QColor(std::max(0, c.red() - 8), std::max(0, c.green() - 8), std::max(0, c.blue() - 8))
                  : QColor(std::min(255, c.red() + 8), std::min(255, c.green() + 8), std::min(255, c.blue() + 8));
  return c;
}

QPixmap Sablier(QSize t) {
  QPixmap p = Vierge(t);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const qreal w = t.width(), h = t.height();
  const qreal m = w * 0.2;   // side margin of the glass
  const qreal bh = h * 0.08; // wooden plates
  const QColor bois(120, 72, 30), boisClair(176, 118, 60);
  // The glass: two bulbs meeting at the waist.
  QPainterPath verre;
  const qreal haut = bh * 1.2, bas = h - bh * 1.2, milieu = h / 2, taille = w * 0.06;
  // The outline runs clockwise from the top left. Its curves mirror each other about the centre,
  // leaving a neck 12% of the width: with w = 40, from 17.6 to 22.4.
  verre.moveTo(m, haut);
  verre.lineTo(w - m, haut);
  verre.cubicTo(w - m, milieu - h * 0.12, w / 2 + taille, milieu - h * 0.04, w / 2 + taille, milieu);
  verre.cubicTo(w / 2 + taille, milieu + h * 0.04, w - m, milieu + h * 0.12, w - m, bas);
  verre.lineTo(m, bas);
  verre.cubicTo(m, milieu + h * 0.12, w / 2 - taille, milieu + h * 0.04, w / 2 - taille, milieu);
  verre.cubicTo(w / 2 - taille, milieu - h * 0.04, m, milieu - h * 0.12, m, haut);
  g.setPen(QPen(QColor(90, 110, 130), 1.2));
  g.setBrush(QColor(225, 240, 255, 170));
  g.drawPath(verre);
  // Sand: a little left on top, a heap below, a thin thread between.
  const QColor sable(222, 178, 84);
  g.setPen(Qt::NoPen);
  g.setBrush(sable);
  g.save();
  // The clip gives the full-width sand rectangle the shape of the bulb. The save and restore
  // around it keep it off the plates and posts.
  g.setClipPath(verre);
  g.drawRect(QRectF(0, milieu - h * 0.14, w, h * 0.14));
  QPainterPath tas;
  tas.moveTo(m, bas);
  // A quadratic curve rises to half its control point's height, so the heap is 0.17 h tall: 10.2
  // for h = 60.
  tas.quadTo(w / 2, bas - h * 0.34, w - m, bas);
  g.drawPath(tas);
  g.restore();
  g.drawRect(QRectF(w / 2 - 0.8, milieu - 1, 1.6, (bas - milieu) * 0.6));
  // Plates and posts.
  QLinearGradient lg(0, 0, 0, bh);
  lg.setColorAt(0, boisClair);
  lg.setColorAt(1, bois);
  g.setBrush(lg);
  g.setPen(QPen(bois.darker(140), 1));
  g.drawRoundedRect(QRectF(w * 0.08, 0.5, w * 0.84, bh), 2, 2);
  // The gradient ends at bh, so this lower plate gets its last colour, bois, throughout.
  g.drawRoundedRect(QRectF(w * 0.08, h - bh - 0.5, w * 0.84, bh), 2, 2);
  g.setBrush(bois);
  g.drawRect(QRectF(w * 0.12, bh, w * 0.05, h - 2 * bh));
  g.drawRect(QRectF(w * 0.83, bh, w * 0.05, h - 2 * bh));
  return p;
}

QPixmap IconeJeu(int cote) {
  QPixmap p = Vierge(QSize(cote, cote));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 128, 128));
  g.drawRoundedRect(QRectF(0, 0, cote, cote), cote * 0.18, cote * 0.18);
  const QColor cases[] = {QColor(236, 0, 0), QColor(0, 0, 192), QColor(192, 192, 0), QColor(0, 0, 192)};
  // Two tiles and three gaps fill the side exactly: 2 * 0.38 + 3 * 0.08 = 1.
  const qreal c = cote * 0.38, e = cote * 0.08;
  for (int i = 0; i < 4; ++i) {
    g.setBrush(cases[i]);
    // i % 2 is the column and i / 2 the row: tile 2 is at the bottom left.
    g.drawRoundedRect(QRectF(e + (i % 2) * (c + e), e + (i / 2) * (c + e), c, c), c * 0.15, c * 0.15);
  }
  // At side 32 the letter is 10 pixels high; at 16 it would be 5, so small icons keep plain tiles.
  if (cote >= 32) {
    QFont f(QStringLiteral("Liberation Mono"));
    f.setPixelSize(qRound(c * 0.85));
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(e, e, c, c), Qt::AlignCenter, QStringLiteral("V"));
  }
  g.end();
  return p;
}

QIcon IconeFenetre() {
  QIcon icone;
  // Several sizes let Qt pick a close one; the 16 pixel picture has no letter.
  for (int cote : {16, 32, 48, 64}) icone.addPixmap(IconeJeu(cote));
  return icone;
}

QIcon IconeQuitter(int cote) {
  QPixmap p = Vierge(QSize(cote, cote));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const qreal s = cote;
  // Door frame, the open door leaf in perspective, and an arrow going out.
  g.setPen(QPen(QColor(70, 45, 20), s * 0.06));
  g.setBrush(QColor(40, 40, 40));
  g.drawRect(QRectF(s * 0.12, s * 0.1, s * 0.42, s * 0.8));
  QPainterPath battant;
  // The leaf shares the frame's left edge as its hinge, and its free edge sits lower to suggest
  // depth. It must follow the frame, whose dark opening it partly covers.
  battant.moveTo(s * 0.12, s * 0.1);
  battant.lineTo(s * 0.36, s * 0.2);
  battant.lineTo(s * 0.36, s * 0.98);
  battant.lineTo(s * 0.12, s * 0.9);
  battant.closeSubpath();
  QLinearGradient lg(0, 0, s * 0.36, 0);
  lg.setColorAt(0, QColor(190, 120, 60));
  lg.setColorAt(1, QColor(130, 75, 30));
  g.setBrush(lg);
  g.drawPath(battant);
  g.setPen(QPen(QColor(200, 0, 0), s * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Three strokes meet at (0.9 s, 0.5 s). The round caps add 0.05 s, so the tip ends at 0.95 s,
  // inside the picture.
  g.drawLine(QPointF(s * 0.5, s * 0.5), QPointF(s * 0.9, s * 0.5));
  g.drawLine(QPointF(s * 0.76, s * 0.36), QPointF(s * 0.9, s * 0.5));
  g.drawLine(QPointF(s * 0.76, s * 0.64), QPointF(s * 0.9, s * 0.5));
  g.end();
  return QIcon(p);
}

QPixmap Coupe(int cote) {
  QPixmap p = Vierge(QSize(cote, cote));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const qreal s = cote;
  // The gradient is fixed to the picture and not to each shape, so the highlight at 0.4 s lines up
  // across bowl, stem and foot.
  QLinearGradient or_(0, 0, s, 0);
  or_.setColorAt(0, QColor(160, 110, 10));
  or_.setColorAt(0.4, QColor(255, 220, 90));
  or_.setColorAt(1, QColor(150, 100, 0));
  g.setPen(QPen(QColor(120, 80, 0), 1));
  g.setBrush(or_);
  // Handles.
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(QColor(190, 140, 20), s * 0.06));
  // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: this arc is the
  // left half of its circle, the next one the right half.
  g.drawArc(QRectF(s * 0.08, s * 0.12, s * 0.3, s * 0.3), 90 * 16, 180 * 16);
  g.drawArc(QRectF(s * 0.62, s * 0.12, s * 0.3, s * 0.3), -90 * 16, 180 * 16);
  // Bowl, stem, foot.
  g.setPen(QPen(QColor(120, 80, 0), 1));
  g.setBrush(or_);
  QPainterPath bol;
  bol.moveTo(s * 0.22, s * 0.08);
  bol.lineTo(s * 0.78, s * 0.08);
  bol.cubicTo(s * 0.78, s * 0.45, s * 0.6, s * 0.58, s * 0.5, s * 0.58);
  bol.cubicTo(s * 0.4, s * 0.58, s * 0.22, s * 0.45, s * 0.22, s * 0.08);
  g.drawPath(bol);
  g.drawRect(QRectF(s * 0.46, s * 0.58, s * 0.08, s * 0.18));
  g.drawRoundedRect(QRectF(s * 0.28, s * 0.76, s * 0.44, s * 0.1), 2, 2);
  g.setBrush(QColor(110, 60, 20));
  g.drawRect(QRectF(s * 0.22, s * 0.86, s * 0.56, s * 0.1));
  // A star on the bowl.
  g.setBrush(QColor(255, 250, 220));
  g.setPen(Qt::NoPen);
  QPainterPath etoile;
  const QPointF c(s * 0.5, s * 0.3);
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting at the top because y grows downwards. Even ones are
    // tips, odd ones notches: i = 0 is at (0.5 s, 0.19 s), i = 5 at (0.5 s, 0.345 s).
    const qreal a = -M_PI / 2 + i * M_PI / 5;
    const qreal rr = (i % 2 == 0) ? s * 0.11 : s * 0.045;
    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    if (i == 0) etoile.moveTo(pt);
    else etoile.lineTo(pt);
  }
  etoile.closeSubpath();
  g.drawPath(etoile);
  return p;
}

} // namespace varlo::images
