// Copying the board model into the widgets: only what changed is touched, so a repaint after every
// event stays cheap.
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/Disposition.h"
#include "ui/HoteQt.h"
#include "ui/VuePlateau.h"

namespace varlo {
namespace {

using dispo::Couleur;
using dispo::Px;

void Visible(QWidget* w, bool v) {
  if (w->isVisibleTo(w->parentWidget()) != v) w->setVisible(v);
}

bool Texte(QLabel* l, const std::string& cp1252) {
  const QString t = HoteQt::Texte(cp1252);
  if (l->text() == t) return false;
  l->setText(t);
  return true;
}

void Couleurs(QWidget* w, const QColor& encre, const QColor* fond) {
  QPalette p = w->palette();
  const bool memeEncre = p.color(QPalette::WindowText) == encre;
  const bool memeFond = fond == nullptr || (w->autoFillBackground() && p.color(QPalette::Window) == *fond);
  if (memeEncre && memeFond) return;
  p.setColor(QPalette::WindowText, encre);
  if (fond != nullptr) {
    p.setColor(QPalette::Window, *fond);
    w->setAutoFillBackground(true);
  }
  w->setPalette(p);
}

void FondSeul(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  if (w->autoFillBackground() && p.color(QPalette::Window) == c) return;
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// A value wider than its box (a score of 100000, a long name) is drawn smaller rather than cut; the
// font given by the label's design comes back as soon as the text fits again.
void Ajuster(QLabel* l) {
  QVariant v = l->property("policeDessin");
  if (!v.isValid()) {
    l->setProperty("policeDessin", l->font());
    v = l->font();
  }
  QFont f = v.value<QFont>();
  const int place = l->width() - 2;
  while (QFontMetrics(f).horizontalAdvance(l->text()) > place && f.pointSizeF() > 6) f.setPointSizeF(f.pointSizeF() - 0.75);
  if (l->font() != f) l->setFont(f);
}

// A caption keeps its font, as every caption of the board has the same. Its blank padding on the side
// it is aligned to ("Temps de jeu  ") may be wider than the box allows with the fonts at hand: the
// blanks that do not fit are left out, so the words stay whole, in their font and in place.
bool TexteLegende(QLabel* l, const std::string& cp1252) {
  const QString voulu = HoteQt::Texte(cp1252);
  if (l->property("texteLegende").toString() == voulu && !l->text().isNull()) return false;
  l->setProperty("texteLegende", voulu);
  QString t = voulu;
  const bool aDroite = l->alignment() & Qt::AlignRight;
  const QFontMetrics fm(l->font());
  while (fm.horizontalAdvance(t) > l->width() && (aDroite ? t.endsWith(QLatin1Char(' ')) : t.startsWith(QLatin1Char(' '))))
    t = aDroite ? t.chopped(1) : t.mid(1);
  l->setText(t);
  return true;
}

QRect Pixels(const Rect& r) { return QRect(Px(r.gauche), Px(r.haut), Px(r.largeur), Px(r.hauteur)); }

} // namespace

void VuePlateau::Appliquer(QLabel* l, const Libelle& m, Genre genre) {
  if (genre == Genre::Legende) {
    TexteLegende(l, m.texte);
  } else if (Texte(l, m.texte)) {
    Ajuster(l);
  }
  const QColor fond = Couleur(m.fond);
  // Captions are painted on their own back colour; values lie on the board.
  Couleurs(l, Couleur(m.encre), genre == Genre::Legende ? &fond : nullptr);
  Visible(l, m.visible);
}

void VuePlateau::Dessiner(const Plateau& p) {
  const QSize taille(Px(p.largeur), Px(p.hauteur));
  if (size() != taille) setFixedSize(taille);
  FondSeul(this, Couleur(p.fondFenetre));
  logo_->move(Px(p.Img1Gauche), Px(p.Img1Haut));
  unJoueur_ = p.unJoueur;

  for (size_t i = 0; i < grilles_.size(); ++i) {
    const GrilleLettres& m = p.grilles[i];
    Jeu3& g = grilles_[i];
    Visible(g.cadre, m.visible);
    Visible(g.cadreRep, m.visible);
    if (!m.visible) continue; // hidden sets keep their last look until shown again
    const int nb = static_cast<int>(g.cellules.size()) - 1;
    for (int n = 1; n <= nb; ++n) {
      QLabel* l = g.cellules[static_cast<size_t>(n)];
      Texte(l, m.cases[static_cast<size_t>(n)]);
      const QColor fond = Couleur(m.fonds[static_cast<size_t>(n)]);
      Couleurs(l, Qt::white, &fond);
    }
    for (size_t k = 1; k < g.reponses.size(); ++k) Texte(g.reponses[k], m.reponse[k]);
  }

  const std::array<const std::array<varlo::Voyant, kVoyants + 1>*, 2> rampes{&p.rampe1, &p.rampe2};
  const std::array<uint32_t, 2> fondsRampes{p.fondRampe1, p.fondRampe2};
  for (size_t n = 0; n < 2; ++n) {
    FondSeul(rampes_[n].fond, Couleur(fondsRampes[n]));
    for (size_t k = 1; k <= kVoyants; ++k) {
      const varlo::Voyant& v = (*rampes[n])[k];
      QLabel* eteint = rampes_[n].eteints[k];
      QLabel* allume = rampes_[n].allumes[k];
      const QPixmap pe = ImageVoyantPixmap(v.imageBack);
      const QPixmap pa = ImageVoyantPixmap(v.imageAllume);
      if (eteint->pixmap().cacheKey() != pe.cacheKey()) eteint->setPixmap(pe);
      if (allume->pixmap().cacheKey() != pa.cacheKey()) allume->setPixmap(pa);
      Visible(eteint, v.backVisible);
      Visible(allume, v.allume);
    }
  }

  const std::array<const Libelle*, 2> noms{&p.lblNom1, &p.lblNom2}, temps{&p.lblTemps1, &p.lblTemps2},
      points{&p.lblPoint1, &p.lblPoint2}, scores{&p.LblScoJ1, &p.LblScoJ2}, tj{&p.LblTJ1, &p.LblTJ2};
  const std::array<const std::array<Libelle, 3>*, 2> legendes{&p.LblJ1, &p.LblJ2};
  for (size_t n = 0; n < 2; ++n) {
    Panneau& w = panneaux_[n];
    Appliquer(w.nom, *noms[n], Genre::Valeur);
    Appliquer(w.temps, *temps[n], Genre::Valeur);
    Appliquer(w.points, *points[n], Genre::Valeur);
    Appliquer(w.score, *scores[n], Genre::Valeur);
    Appliquer(w.tempsJeu, *tj[n], Genre::Valeur);
    for (size_t k = 0; k < 3; ++k) Appliquer(w.legendes[k], (*legendes[n])[k], Genre::Legende);
  }
  Appliquer(tempsJeuSeul_, p.LblTJ1seul, Genre::Valeur);
  for (size_t k = 0; k < 2; ++k) Appliquer(legendesJeu_[k], p.LblJs[k], Genre::Legende);
  Appliquer(tempsRestant_, p.lblTempsRestJ1, Genre::Valeur);
  Appliquer(nombreMots_, p.LblNdeMots, Genre::Valeur);
  FondSeul(fra1_, Couleur(p.fondFra1));

  const Commandes& c = p.commandes;
  const std::array<bool, 8> actifs{c.CmdRetour1, c.CmdPause, c.CmdCoul, c.CmdScores,
                                   c.CmdRetour2, c.CmdAide, c.CmdAp, c.CmdQuit};
  for (size_t i = 0; i < actifs.size(); ++i)
    if (boutons_[i]->isEnabled() != actifs[i]) boutons_[i]->setEnabled(actifs[i]);

  // Covers: Pic1 (pause, instruction across its full width, hourglass centred) and Pic2.
  FondSeul(pic1_, Couleur(p.fondPic1));
  FondSeul(pic2_, Couleur(p.fondPic2));
  if (p.Pic1Visible) {
    pic1_->setGeometry(Pixels(p.Pic1));
    lblSab_->setGeometry(0, Px(dispo::kSablierInstructionY), pic1_->width(), Px(dispo::kSablierInstructionH));
    Texte(lblSab_, p.LblSab.texte);
    Couleurs(lblSab_, Couleur(p.LblSab.encre), nullptr);
    // The model centres the hourglass for its own button width; ours is centred on the cover itself.
    sablier_->move((pic1_->width() - sablier_->width()) / 2, Px(dispo::kSablierY));
    QPalette pb = sablier_->palette();
    const QColor fb = Couleur(p.CmdFinPauseFond);
    if (pb.color(QPalette::Button) != fb) {
      pb.setColor(QPalette::Button, fb);
      sablier_->setPalette(pb);
    }
    pic1_->raise();
  }
  Visible(pic1_, p.Pic1Visible);
  if (p.Pic2Visible) {
    pic2_->setGeometry(Pixels(p.Pic2));
    lblInf_->setGeometry(0, 0, pic2_->width(), pic2_->height());
    Texte(lblInf_, p.LblInf.texte);
    Couleurs(lblInf_, Couleur(p.LblInf.encre), nullptr);
    pic2_->raise();
  }
  Visible(pic2_, p.Pic2Visible);

  // Boxes and lines are painted in paintEvent; repaint when their colours changed.
  const bool traits = shaJ1_ != p.ShaJ1 || shaJ2_ != p.ShaJ2 || shaJs_ != p.ShaJs || linJ1_ != p.LinJ1 ||
                      linJ2_ != p.LinJ2 || linJs_ != p.LinJs || nomsVisibles_[1] != p.lblNom2.visible;
  shaJ1_ = p.ShaJ1;
  shaJ2_ = p.ShaJ2;
  shaJs_ = p.ShaJs;
  linJ1_ = p.LinJ1;
  linJ2_ = p.LinJ2;
  linJs_ = p.LinJs;
  nomsVisibles_[0] = p.lblNom1.visible;
  nomsVisibles_[1] = p.lblNom2.visible;
  if (traits) update();
}

void VuePlateau::paintEvent(QPaintEvent*) {
  QPainter g(this);
  auto boite = [&g](const dispo::Zone& z, uint32_t couleur, int epaisseur) {
    const QRect r = z.Pixels();
    g.setPen(QPen(Couleur(couleur), epaisseur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.setBrush(Qt::NoBrush);
    const qreal d = epaisseur / 2.0;
    g.drawRect(QRectF(r).adjusted(d, d, -d, -d));
  };
  auto ligne = [&g](int x1, int x2, int y, uint32_t couleur) {
    g.setPen(QPen(Couleur(couleur), 1));
    g.drawLine(Px(x1), Px(y), Px(x2), Px(y));
  };
  for (size_t n = 0; n < 2; ++n) {
    // Player 2's panel exists only in a two-player game (it lies outside the narrower window anyway).
    if (n == 1 && unJoueur_) break;
    const dispo::Panneau& d = dispo::kPanneaux[n];
    const std::array<uint32_t, 5>& sha = n == 0 ? shaJ1_ : shaJ2_;
    const std::array<uint32_t, 3>& lin = n == 0 ? linJ1_ : linJ2_;
    if (nomsVisibles_[n]) boite(d.nom, sha[0], dispo::kBordureNom);
    boite(d.temps, sha[1], dispo::kBordure);
    boite(d.points, sha[2], dispo::kBordure);
    boite(d.score, sha[3], dispo::kBordure);
    boite(d.tempsJeu, sha[4], dispo::kBordure);
    for (size_t k = 0; k < 3; ++k) ligne(d.soulignesX[0], d.soulignesX[1], dispo::kSoulignesY[k], lin[k]);
  }
  boite(dispo::kTempsRestant, shaJs_[0], dispo::kBordure);
  boite(dispo::kNombreMots, shaJs_[1], dispo::kBordure);
  for (size_t k = 0; k < 2; ++k)
    ligne(dispo::kSoulignesJeuX[0], dispo::kSoulignesJeuX[1], dispo::kSoulignesJeuY[k], linJs_[k]);
}

} // namespace varlo
