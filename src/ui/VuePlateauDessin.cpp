// Copying the board model into the widgets: only what changed is touched, so a repaint after every
// event stays cheap.
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "ui/Disposition.h"
#include "ui/HoteQt.h"
#include "ui/Images.h"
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
  while (QFontMetrics(f).horizontalAdvance(l->text()) > place && f.pointSizeF() > 6)
    f.setPointSizeF(f.pointSizeF() - 0.75);
  if (l->font() != f) l->setFont(f);
}

// A caption keeps its font, as every caption of the board has the same, and stands off its figure box by its
// blanks on the side it is aligned to ("Temps de jeu  ", "  Points"): the letters are drawn without them, two
// blanks' width of margin in their place, the same for every caption of a column (" Temps de jeu" kept one
// blank only for lack of room). A caption whose words and margin do not fit its band widens the band away
// from its box, so the words stay whole, in their font, and never touch the box.
bool TexteLegende(QLabel* l, const std::string& cp1252) {
  const QString voulu = HoteQt::Texte(cp1252);
  if (l->property("texteLegende").toString() == voulu && !l->text().isNull()) return false;
  l->setProperty("texteLegende", voulu);
  QVariant z = l->property("zoneLegende");
  if (!z.isValid()) {
    z = l->geometry();
    l->setProperty("zoneLegende", z);
  }
  const QRect zone = z.toRect();
  const QString mots = voulu.trimmed();
  const bool aDroite = l->alignment() & Qt::AlignRight;
  const QFontMetrics fm(l->font());
  const int marge = fm.horizontalAdvance(QStringLiteral("  "));
  // Widened, the band keeps one blank on its far side too, so its letters do not touch its end.
  const int largeur =
      std::max(zone.width(), fm.horizontalAdvance(mots) + marge + fm.horizontalAdvance(QLatin1Char(' ')));
  QRect r = zone;
  if (aDroite) r.setLeft(zone.right() + 1 - largeur);
  else r.setWidth(largeur);
  if (l->geometry() != r) l->setGeometry(r);
  l->setContentsMargins(aDroite ? 0 : marge, 0, aDroite ? marge : 0, 0);
  l->setText(mots);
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
  DessinerGrilles(p);
  DessinerRampes(p);
  DessinerPanneaux(p);
  DessinerAretes(p);
  DessinerCommandes(p.commandes);
  DessinerCouvertures(p);
  DessinerTraits(p);
  NommerPourLecteur(p);
}

void VuePlateau::DessinerGrilles(const Plateau& p) {
  if (cadresClairs_ != contrasteFort_) {
    cadresClairs_ = contrasteFort_;
    for (Jeu3& g : grilles_)
      static_cast<QLabel*>(g.cadre)->setPixmap(images::FondCadre(g.cadre->size(), cadresClairs_));
  }
  for (size_t i = 0; i < grilles_.size(); ++i) {
    const GrilleLettres& m = p.grilles[i];
    Jeu3& g = grilles_[i];
    Visible(g.cadre, m.visible);
    Visible(g.cadreRep, m.visible);
    if (!m.visible) continue; // hidden sets keep their last look until shown again
    const int nb = static_cast<int>(g.cellules.size()) - 1;
    for (int n = 1; n <= nb; ++n) {
      const size_t c = static_cast<size_t>(n);
      CaseLettre* l = g.cellules[c];
      Texte(l, m.cases[c]);
      const QColor fond = Couleur(m.fonds[c]);
      Couleurs(l, Couleur(m.encres[c]), &fond);
      l->Disque(m.disques[c] == kSansDisque ? QColor() : Couleur(m.disques[c]));
    }
    for (size_t k = 1; k < g.reponses.size(); ++k) Texte(g.reponses[k], m.reponse[k]);
  }
}

void VuePlateau::DessinerRampes(const Plateau& p) {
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
}

void VuePlateau::DessinerPanneaux(const Plateau& p) {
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
  // In a one-player game player 2's panel and lights lie outside the narrower window: hidden too, so that
  // a screen reader finds nothing of a second player.
  if (p.unJoueur) {
    const Panneau& w = panneaux_[1];
    for (QLabel* l : {w.nom, w.temps, w.points, w.score, w.tempsJeu}) Visible(l, false);
    for (QLabel* l : w.legendes) Visible(l, false);
  }
  Visible(rampes_[1].fond, !p.unJoueur);
  Appliquer(tempsJeuSeul_, p.LblTJ1seul, Genre::Valeur);
  for (size_t k = 0; k < 2; ++k) Appliquer(legendesJeu_[k], p.LblJs[k], Genre::Legende);
  Appliquer(tempsRestant_, p.lblTempsRestJ1, Genre::Valeur);
  Appliquer(nombreMots_, p.LblNdeMots, Genre::Valeur);
}

void VuePlateau::DessinerAretes(const Plateau& p) {
  FondSeul(fra1_, Couleur(p.fondFra1));
  {
    // The separator's sunken edges in the desktop's shades, or in "Contraste" in shades that show on the board.
    const QPalette bureau = QGuiApplication::palette();
    QPalette pf = fra1_->palette();
    for (QPalette::ColorRole r : {QPalette::Light, QPalette::Dark}) {
      const QColor c = contrasteFort_ ? images::AreteVisible(bureau.color(r), Couleur(p.fondFra1)) : bureau.color(r);
      if (pf.color(r) != c) {
        pf.setColor(r, c);
        fra1_->setPalette(pf);
      }
    }
  }
  if (sablier_->property("aretesVisibles").toBool() != contrasteFort_) {
    sablier_->setProperty("aretesVisibles", contrasteFort_);
    sablier_->update();
  }
}

void VuePlateau::DessinerCommandes(const Commandes& c) {
  const std::array<bool, 8> actifs{c.CmdRetour1, c.CmdPause, c.CmdCoul, c.CmdScores,
                                   c.CmdRetour2, c.CmdAide,  c.CmdAp,   c.CmdQuit};
  for (size_t i = 0; i < actifs.size(); ++i)
    if (boutons_[i]->isEnabled() != actifs[i]) boutons_[i]->setEnabled(actifs[i]);
}

void VuePlateau::DessinerCouvertures(const Plateau& p) {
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
}

void VuePlateau::DessinerTraits(const Plateau& p) {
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

namespace {

// A name set only when it changes: each change is an event a screen reader hears.
void Nommer(QWidget* w, const QString& nom) {
  if (w->accessibleName() != nom) w->setAccessibleName(nom);
}
void Decrire(QWidget* w, const QString& description) {
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

QString Aplatir(const std::string& cp1252) { return HoteQt::Texte(cp1252).simplified(); }

QString Secondes(const std::string& cp1252) {
  const QString t = Aplatir(cp1252);
  bool nombre = false;
  const int n = t.toInt(&nombre);
  return nombre
             ? QStringLiteral("%1 %2").arg(t, std::abs(n) <= 1 ? QStringLiteral("seconde") : QStringLiteral("secondes"))
             : t;
}

} // namespace

QString VuePlateau::NomCellule(int ligne, int colonne, const std::string& lettre, Marque marque) {
  QString contenu;
  if (lettre.empty()) {
    contenu = QStringLiteral("vide");
  } else if (lettre == ".") {
    contenu = QStringLiteral("\u00e0 trouver");
  } else {
    contenu = HoteQt::Texte(lettre);
    switch (marque) {
      case Marque::BienPlacee: contenu += QStringLiteral(", bien plac\u00e9e"); break;
      case Marque::MalPlacee: contenu += QStringLiteral(", mal plac\u00e9e"); break;
      case Marque::Absente: contenu += QStringLiteral(", absente"); break;
      case Marque::Aucune: break;
    }
  }
  return QStringLiteral("ligne %1, case %2 : %3").arg(ligne).arg(colonne).arg(contenu);
}

QString VuePlateau::AnnonceRangee(const GrilleLettres& g, int ligne) {
  QStringList lettres;
  for (int c = 1; c <= g.nbLet; ++c) {
    const size_t n = static_cast<size_t>((ligne - 1) * g.nbLet + c);
    QString l = HoteQt::Texte(g.cases[n]);
    switch (g.marques[n]) {
      case Marque::BienPlacee: l += QStringLiteral(" bien plac\u00e9e"); break;
      case Marque::MalPlacee: l += QStringLiteral(" mal plac\u00e9e"); break;
      case Marque::Absente: l += QStringLiteral(" absente"); break;
      case Marque::Aucune: break;
    }
    lettres << l;
  }
  return QStringLiteral("Ligne %1 : %2.").arg(ligne).arg(lettres.join(QStringLiteral(", ")));
}

void VuePlateau::NommerPourLecteur(const Plateau& p) {
  for (size_t i = 0; i < grilles_.size(); ++i) {
    const GrilleLettres& m = p.grilles[i];
    Jeu3& g = grilles_[i];
    if (!m.visible) continue;
    const int n = m.nbLet;
    Nommer(g.cadre, QStringLiteral("Grille"));
    Decrire(g.cadre, QStringLiteral("%1 lignes de %1 cases").arg(n));
    for (int k = 1; k <= n * n; ++k)
      Nommer(g.cellules[static_cast<size_t>(k)],
             NomCellule((k - 1) / n + 1, (k - 1) % n + 1, m.cases[static_cast<size_t>(k)],
                        m.marques[static_cast<size_t>(k)]));
    QStringList reponse;
    for (int k = 1; k <= n; ++k) {
      const QString t = HoteQt::Texte(m.reponse[static_cast<size_t>(k)]);
      Nommer(g.reponses[static_cast<size_t>(k)],
             QStringLiteral("r\u00e9ponse, case %1 : %2").arg(k).arg(t.isEmpty() ? QStringLiteral("vide") : t));
      if (!t.isEmpty()) reponse << t;
    }
    Nommer(g.cadreRep, QStringLiteral("R\u00e9ponse : %1")
                           .arg(reponse.isEmpty() ? QStringLiteral("vide") : reponse.join(QLatin1Char(' '))));
    Decrire(g.cadreRep, QStringLiteral("%1 %2 sur %3")
                            .arg(reponse.size())
                            .arg(reponse.size() > 1 ? QStringLiteral("lettres") : QStringLiteral("lettre"))
                            .arg(n));
    // A row whose marking just ended is announced once, when the board shows all its marks.
    if (p.rangeesJugees != rangeesAnnoncees_ && p.derniereRangeeJugee >= 1 && p.derniereRangeeJugee <= n) {
      rangeesAnnoncees_ = p.rangeesJugees;
      rangeeAnnonceeVisible_ = true;
      emit rangeeJugee(AnnonceRangee(m, p.derniereRangeeJugee));
    } else if (rangeeAnnonceeVisible_ && std::all_of(m.marques.begin() + 1, m.marques.begin() + 1 + n * n,
                                                     [](Marque q) { return q == Marque::Aucune; })) {
      rangeeAnnonceeVisible_ = false;
      emit rangeesEffacees();
    }
  }

  // The players' panels: each figure with its caption and its player's name.
  const std::array<const Libelle*, 2> noms{&p.lblNom1, &p.lblNom2}, temps{&p.lblTemps1, &p.lblTemps2},
      points{&p.lblPoint1, &p.lblPoint2}, scores{&p.LblScoJ1, &p.LblScoJ2}, tj{&p.LblTJ1, &p.LblTJ2};
  const std::array<bool, 2> tour{p.imgOk1, p.imgOk2};
  const std::array<const std::array<varlo::Voyant, kVoyants + 1>*, 2> rampes{&p.rampe1, &p.rampe2};
  for (size_t j = 0; j < 2; ++j) {
    Panneau& w = panneaux_[j];
    QString nom = Aplatir(noms[j]->texte);
    if (nom.isEmpty()) nom = QStringLiteral("joueur %1").arg(j + 1);
    Nommer(w.nom, QStringLiteral("Joueur %1 : %2%3")
                      .arg(j + 1)
                      .arg(nom, tour[j] && !p.unJoueur ? QStringLiteral(", \u00e0 son tour") : QString()));
    Nommer(w.temps, QStringLiteral("Temps pour le mot de %1 : %2").arg(nom, Secondes(temps[j]->texte)));
    Nommer(w.points, QStringLiteral("Points de %1 : %2").arg(nom, Aplatir(points[j]->texte)));
    Nommer(w.score, QStringLiteral("Score de %1 : %2").arg(nom, Aplatir(scores[j]->texte)));
    Nommer(w.tempsJeu, QStringLiteral("Temps de jeu de %1 : %2").arg(nom, Aplatir(tj[j]->texte)));
    for (QLabel* l : w.legendes) Nommer(l, l->property("texteLegende").toString().trimmed());
    if (j == 0) Nommer(tempsJeuSeul_, QStringLiteral("Temps de jeu de %1 : %2").arg(nom, Aplatir(p.LblTJ1seul.texte)));
    // The lights: how many of those shown are lit, as the points say.
    int montres = 0;
    for (size_t k = 1; k <= kVoyants; ++k) {
      const varlo::Voyant& v = (*rampes[j])[k];
      montres += v.backVisible ? 1 : 0;
      Nommer(rampes_[j].eteints[k], QStringLiteral("voyant %1 de %2, \u00e9teint").arg(k).arg(nom));
      Nommer(rampes_[j].allumes[k], QStringLiteral("voyant %1 de %2, allum\u00e9").arg(k).arg(nom));
    }
    const QString pts = Aplatir(points[j]->texte);
    Nommer(rampes_[j].fond, QStringLiteral("Voyants de %1 : %2 %3 sur %4")
                                .arg(nom, pts, pts.toInt() > 1 ? QStringLiteral("points") : QStringLiteral("point"))
                                .arg(montres));
  }
  for (QLabel* l : legendesJeu_) Nommer(l, l->property("texteLegende").toString().trimmed());
  Nommer(tempsRestant_, QStringLiteral("Temps restant : %1").arg(Aplatir(p.lblTempsRestJ1.texte)));
  Nommer(nombreMots_, QStringLiteral("Mots : %1").arg(Aplatir(p.LblNdeMots.texte)));

  // The covers say what they ask.
  Nommer(pic1_, QStringLiteral("Pause"));
  Decrire(pic1_, Aplatir(p.LblSab.texte));
  Nommer(lblSab_, Aplatir(p.LblSab.texte));
  Decrire(pic2_, Aplatir(p.LblInf.texte));
  Nommer(lblInf_, Aplatir(p.LblInf.texte));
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
