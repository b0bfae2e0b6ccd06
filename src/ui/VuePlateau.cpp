/*
 * Builds the board's widgets once, at places taken from the layout tables, and leaves their texts,
 * colours and visibility to Dessiner(). The constructor fixes a first size and calls Construire(),
 * which creates the logo, grids, light ramps, panels, command column and covers in stacking order.
 * The pointers go into arrays whose indexes the drawing code shares, many of them counted from 1.
 * Clicks on the commands, the hourglass and the second cover leave as signals, and nothing here
 * acts on them.
 */
#include "ui/VuePlateau.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "ui/Disposition.h"
#include "ui/Images.h"

namespace varlo {
namespace {

using dispo::Px;
using dispo::Zone;

constexpr QRgb kGrisMenu = qRgb(192, 192, 192);

struct BoutonMenu {
  Commande commande;
  const char* legende;  // UTF-8
  const char* bulle;    // tooltip
  const char* nomObjet; // the control's name
};
// A row's position picks its place in the column (kMenuBoutonY, kMenuBoutonH), while its command
// picks its slot in boutons_. The rows therefore keep the order of the enum Commande, which
// DessinerCommandes also follows when it enables buttons by index.
constexpr std::array<BoutonMenu, 8> kBoutons{{
    {Commande::Nouveau, "Nouveau", "Nouvelle partie", "CmdRetour1"},
    {Commande::Pause, "Pause", "Pause dans la partie", "CmdPause"},
    {Commande::Couleur, "Couleur", "Couleur du plateau", "CmdCoul"},
    {Commande::Scores, "Scores", "Les meilleurs scores", "CmdScores"},
    {Commande::Options, "Options", "Options du jeu", "CmdRetour2"},
    {Commande::Aide, "Aide", "Aide du jeu", "CmdAide"},
    {Commande::APropos, "\xC3\x80 propos", "\xC3\x80 propos du jeu", "CmdAp"},
    {Commande::Quitter, "", "Quitter le jeu", "CmdQuit"},
}};

QFont Police(const char* famille, double points, bool gras) {
  QFont f(QString::fromLatin1(famille));
  f.setPointSizeF(points);
  f.setBold(gras);
  return f;
}

// T lets the grids ask for a CaseLettre where the rest of the board takes a plain QLabel. The
// parent owns the label. The object name doubles as its accessible name until the caller or
// NommerPourLecteur gives a spoken one.
template <class T = QLabel>
T* Etiquette(QWidget* parent, const Zone& z, const QFont& f, Qt::Alignment a, const QString& nom) {
  auto* l = new T(parent);
  l->setGeometry(z.Pixels());
  l->setFont(f);
  l->setAlignment(a);
  l->setObjectName(nom);
  l->setAccessibleName(nom);
  return l;
}

// A child widget does not paint its Window colour unless autoFillBackground is set, so both are
// set together; when both are already right, the palette is left alone.
void Fond(QWidget* w, QColor c) {
  QPalette p = w->palette();
  if (p.color(QPalette::Window) == c && w->autoFillBackground()) return;
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// A graphical button as the hourglass is: its face one flat colour (the palette's Button colour, which
// the pause blinks), a thin raised edge, sunken while pressed, and its picture in the middle. A styled
// push button would paint a gradient over the colour.
class BoutonPlat : public QAbstractButton {
 public:
  using QAbstractButton::QAbstractButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    const QRect r = rect();
    g.fillRect(r, palette().color(QPalette::Button));
    const bool enfonce = isDown();
    // The light edge touches the cover behind the button, so its contrast is judged against the
    // parent's background, not against the button's face.
    const QColor fond =
        parentWidget() != nullptr ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
    // Its light edge, white, would vanish on a white cover: when asked, it takes a shade that shows.
    const QColor clair =
        property("aretesVisibles").toBool() ? images::AreteVisible(Qt::white, fond) : QColor(Qt::white);
    const QColor ombre(128, 128, 128), noir(0, 0, 0);
    // Draws one ring, retrait pixels inside the button. The second colour is drawn last and so
    // takes the top right and bottom left corners, which both colours share.
    auto bord = [&g, &r](const QColor& hautGauche, const QColor& basDroite, int retrait) {
      const QRect b = r.adjusted(retrait, retrait, -retrait, -retrait);
      g.setPen(hautGauche);
      g.drawLine(b.topLeft(), b.topRight());
      g.drawLine(b.topLeft(), b.bottomLeft());
      g.setPen(basDroite);
      g.drawLine(b.bottomLeft(), b.bottomRight());
      g.drawLine(b.topRight(), b.bottomRight());
    };
    // The outer ring is light above and black below; pressing swaps the two, which makes the
    // button look sunken. The inner ring does the same with the face colour and grey.
    bord(enfonce ? noir : clair, enfonce ? clair : noir, 0);
    bord(enfonce ? ombre : palette().color(QPalette::Button), enfonce ? palette().color(QPalette::Button) : ombre, 1);
    const QSize t = iconSize();
    // Centres the picture and moves it one pixel right and down while pressed: a 46 pixel icon in
    // a 60 pixel button starts at 7, then at 8.
    const QPoint coin((width() - t.width()) / 2 + (enfonce ? 1 : 0), (height() - t.height()) / 2 + (enfonce ? 1 : 0));
    icon().paint(&g, QRect(coin, t));
    if (hasFocus()) {
      g.setPen(QPen(noir, 1, Qt::DotLine));
      // With a one pixel pen drawRect reaches one pixel past the rectangle's right and bottom, so
      // 4 and -5 leave the same gap of four pixels on each side.
      g.drawRect(r.adjusted(4, 4, -5, -5));
    }
  }
};

} // namespace

void CaseLettre::Disque(const QColor& c) {
  if (c == disque_) return;
  disque_ = c;
  update();
}

void CaseLettre::paintEvent(QPaintEvent* e) {
  // The disc goes over the cell's background, which Qt has already filled, and under the letter,
  // which QLabel draws afterwards. The painter lives in this block so that it has ended before
  // QLabel opens its own on the same widget.
  if (disque_.isValid()) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(disque_);
    // The half pixel inset keeps the smoothed edge of the disc inside the cell.
    g.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  QLabel::paintEvent(e);
}

QPixmap VuePlateau::ImageVoyantPixmap(ImageVoyant i) { return images::Lumiere(i, Px(dispo::kTailleLumiere)); }

// Needs the QGuiApplication to exist, as the font database does. The rest of the code goes on
// asking for the original family names, and Qt resolves them through these substitutions.
void VuePlateau::InstallerPolices() {
  // Where the board's original fonts are absent, their metric-compatible free counterparts.
  const QStringList familles = QFontDatabase::families();
  const struct {
    const char* origine;
    const char* libre;
  } paires[] = {{"Courier New", "Liberation Mono"}, {"Verdana", "DejaVu Sans"}, {"MS Sans Serif", "Liberation Sans"}};
  for (const auto& p : paires)
    if (!familles.contains(QString::fromLatin1(p.origine), Qt::CaseInsensitive))
      QFont::insertSubstitution(QString::fromLatin1(p.origine), QString::fromLatin1(p.libre));
}

VuePlateau::VuePlateau(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Plateau"));
  setAccessibleName(QStringLiteral("Plateau"));
  // The two-player width is only a starting size: Dessiner() replaces it with the model's.
  setFixedSize(Px(kLargeurDeuxJoueurs), Px(kHauteurFenetre));
  Construire();
}

// Siblings stack in the order they are created, so the covers come last, above the board. The
// command column is then raised over them too, and DessinerCouvertures raises a cover again each
// time it draws it visible.
void VuePlateau::Construire() {
  Fond(this, QColor(0, 128, 128));
  logo_ = new QLabel(this);
  logo_->setObjectName(QStringLiteral("Img1"));
  logo_->setGeometry(dispo::kLogo.Pixels());
  logo_->setPixmap(images::Logo(dispo::kLogo.Pixels().size()));
  logo_->setAccessibleName(QStringLiteral("Micro Varlo"));
  ConstruireGrilles();
  ConstruirePanneaux();
  ConstruireMenu();
  ConstruireCouvertures();
  menu_->raise(); // the command column lies over the left end of the separator Fra1
}

// Creates the three grids with their answer rows, then the two light ramps. Entry i of kGrilles
// fills grilles_[i], and CelluleGrille() finds a set again at nbLet - kNbLetMin, so the table must
// run by increasing nbLet without a gap.
void VuePlateau::ConstruireGrilles() {
  for (size_t i = 0; i < dispo::kGrilles.size(); ++i) {
    const dispo::Grille& g = dispo::kGrilles[i];
    Jeu3& j = grilles_[i];
    const QFont f = Police("Courier New", g.police, true);
    // Both frames start hidden until the model shows a set. They must stay QLabels, although Jeu3
    // holds them as QWidget: DessinerGrilles casts the grid's frame back to change its picture.
    auto cadre = [this](const Zone& z, const QString& nom) {
      auto* c = new QLabel(this);
      c->setObjectName(nom);
      c->setGeometry(z.Pixels());
      c->setPixmap(images::FondCadre(z.Pixels().size()));
      c->hide();
      return c;
    };
    j.cadre = cadre(g.cadre, QStringLiteral("Fra%1Lettre").arg(g.nbLet));
    j.cadreRep = cadre(g.cadreRep, QStringLiteral("Fra%1Rep").arg(g.nbLet));
    // One extra entry lets cells be numbered from 1 as in the model; entry 0 stays null and must
    // not be used.
    j.cellules.assign(static_cast<size_t>(g.nbLet * g.nbLet + 1), nullptr);
    for (int n = 1; n <= g.nbLet * g.nbLet; ++n) {
      // Cells run row by row: with nbLet 5, cell 7 gives row 6 / 5 + 1 = 2 and column 6 % 5 + 1 =
      // 2.
      const int r = (n - 1) / g.nbLet + 1, c = (n - 1) % g.nbLet + 1;
      CaseLettre* l = Etiquette<CaseLettre>(j.cadre, dispo::CelluleGrille(g, n), f, Qt::AlignCenter,
                                            QStringLiteral("Lbl%1Grille%2").arg(g.nbLet).arg(n));
      l->setAccessibleName(NomCellule(r, c, std::string(), Marque::Aucune));
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, Qt::white);
      l->setPalette(p);
      l->setAutoFillBackground(true);
      j.cellules[static_cast<size_t>(n)] = l;
    }
    j.reponses.assign(static_cast<size_t>(g.nbLet + 1), nullptr);
    for (int k = 1; k <= g.nbLet; ++k) {
      QLabel* l = Etiquette(j.cadreRep, dispo::CelluleReponse(g, k), f, Qt::AlignCenter,
                            QStringLiteral("Lbl%1Rep%2").arg(g.nbLet).arg(k));
      l->setAccessibleName(QStringLiteral("r\u00e9ponse, case %1 : vide").arg(k));
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, Qt::black);
      // Dessiner() changes only the text of the answer cells, so the black on white set here is
      // what they keep.
      p.setColor(QPalette::Window, Qt::white);
      l->setPalette(p);
      l->setAutoFillBackground(true);
      j.reponses[static_cast<size_t>(k)] = l;
    }
  }
  for (size_t n = 0; n < 2; ++n) {
    Rampe& r = rampes_[n];
    r.fond = new QWidget(this);
    r.fond->setObjectName(QStringLiteral("Rampe%1").arg(n + 1));
    r.fond->setGeometry(dispo::kRampes[n].Pixels());
    // The unlit and the lit label share one rectangle. The lit one is created second, so once
    // shown it hides the other; their pictures come from DessinerRampes.
    for (int k = 1; k <= kVoyants; ++k) {
      const QRect z = dispo::Lumiere(k).Pixels();
      r.eteints[static_cast<size_t>(k)] = new QLabel(r.fond);
      r.eteints[static_cast<size_t>(k)]->setGeometry(z);
      r.eteints[static_cast<size_t>(k)]->setObjectName(QStringLiteral("ImgBack%1_%2").arg(n + 1).arg(k));
      auto* a = new QLabel(r.fond);
      a->setGeometry(z);
      a->setObjectName(QStringLiteral("ImJ%1_%2").arg(n + 1).arg(k));
      a->setAccessibleName(QStringLiteral("Point %1 du joueur %2").arg(k).arg(n + 1));
      a->hide();
      r.allumes[static_cast<size_t>(k)] = a;
    }
  }
}

// The fonts given to values here are their largest: Ajuster remembers the first one it meets,
// shrinks from it when a text is too wide, and returns to it afterwards.
void VuePlateau::ConstruirePanneaux() {
  const QFont nom = Police("Verdana", 14.25, true);
  const QFont legende = Police("MS Sans Serif", 12, false);
  const QFont score = Police("Verdana", 12, false);
  const QFont temps = Police("Verdana", 12, true);
  for (size_t n = 0; n < 2; ++n) {
    const dispo::Panneau& d = dispo::kPanneaux[n];
    Panneau& p = panneaux_[n];
    const QString j = QString::number(n + 1);
    p.nom = Etiquette(this, d.nom, nom, Qt::AlignCenter, QStringLiteral("lblNom") + j);
    p.temps = Etiquette(this, d.temps, nom, Qt::AlignCenter, QStringLiteral("lblTemps") + j);
    p.points = Etiquette(this, d.points, nom, Qt::AlignCenter, QStringLiteral("lblPoint") + j);
    p.score = Etiquette(this, d.score, score, Qt::AlignCenter, QStringLiteral("LblScoJ") + j);
    p.tempsJeu = Etiquette(this, d.tempsJeu, temps, Qt::AlignCenter, QStringLiteral("LblTJ") + j);
    // The alignment does more than place the text: TexteLegende reads it to choose the side of the
    // margin and the direction in which a long caption widens.
    const Qt::Alignment a = (d.legendesADroite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    for (size_t k = 0; k < 3; ++k)
      p.legendes[k] = Etiquette(this, d.legendes[k], legende, a, QStringLiteral("LblJ%1_%2").arg(j).arg(k));
  }
  // Lies exactly over player 1's own playing time; the model's visible flags decide which of the
  // two is seen.
  tempsJeuSeul_ = Etiquette(this, dispo::kPanneaux[0].tempsJeu, temps, Qt::AlignCenter, QStringLiteral("LblTJ1seul"));
  tempsJeuSeul_->hide();
  for (size_t k = 0; k < 2; ++k)
    legendesJeu_[k] = Etiquette(this, dispo::kLegendesJeu[k], legende, Qt::AlignRight | Qt::AlignVCenter,
                                QStringLiteral("LblJs%1").arg(k));
  tempsRestant_ = Etiquette(this, dispo::kTempsRestant, temps, Qt::AlignCenter, QStringLiteral("lblTempsRestJ1"));
  nombreMots_ = Etiquette(this, dispo::kNombreMots, nom, Qt::AlignCenter, QStringLiteral("LblNdeMots"));
  auto* fra1 = new QFrame(this);
  fra1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  fra1->setLineWidth(1);
  fra1_ = fra1;
  fra1_->setObjectName(QStringLiteral("Fra1"));
  fra1_->setGeometry(dispo::kSeparateur.Pixels());
}

void VuePlateau::ConstruireMenu() {
  menu_ = new QWidget(this);
  menu_->setObjectName(QStringLiteral("FraMenu"));
  menu_->setAccessibleName(QStringLiteral("Commandes"));
  menu_->setGeometry(dispo::kMenu.Pixels());
  Fond(menu_, QColor(kGrisMenu));
  const QFont f = Police("MS Sans Serif", 9.75, true);
  for (size_t i = 0; i < kBoutons.size(); ++i) {
    const BoutonMenu& b = kBoutons[i];
    auto* w = new QPushButton(QString::fromUtf8(b.legende), menu_);
    w->setObjectName(QString::fromLatin1(b.nomObjet));
    w->setGeometry(
        Zone{dispo::kMenuBoutonX, dispo::kMenuBoutonY[i], dispo::kMenuBoutonLargeur, dispo::kMenuBoutonH[i]}.Pixels());
    w->setFont(f);
    w->setToolTip(QString::fromUtf8(b.bulle));
    // The button that shows only an icon has an empty caption, so a screen reader is given its
    // tooltip as a name.
    w->setAccessibleName(b.legende[0] != '\0' ? QString::fromUtf8(b.legende) : QString::fromUtf8(b.bulle));
    w->setAccessibleDescription(QString::fromUtf8(b.bulle));
    // A click never keeps the focus: typed letters must go on reaching the board.
    w->setFocusPolicy(Qt::TabFocus);
    // Otherwise, in a dialog, Enter could press one of these buttons.
    w->setAutoDefault(false);
    if (b.commande == Commande::Quitter) {
      w->setIcon(images::IconeQuitter(28));
      w->setIconSize(QSize(28, 28));
    }
    const Commande c = b.commande;
    connect(w, &QPushButton::clicked, this, [this, c] { emit commande(c); });
    boutons_[static_cast<size_t>(c)] = w;
  }
}

// Both covers start hidden and without a position, which DessinerCouvertures takes from the model
// when one is shown. The hourglass alone gets its size here, once.
void VuePlateau::ConstruireCouvertures() {
  const QFont f = Police("MS Sans Serif", 9.75, true);
  pic1_ = new QWidget(this);
  pic1_->setObjectName(QStringLiteral("Pic1"));
  pic1_->hide();
  lblSab_ = new QLabel(pic1_);
  lblSab_->setObjectName(QStringLiteral("LblSab"));
  lblSab_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblSab_->setFont(f);
  lblSab_->setWordWrap(true);
  sablier_ = new BoutonPlat(pic1_);
  sablier_->setObjectName(QStringLiteral("CmdFinPause"));
  sablier_->setAccessibleName(QStringLiteral("Reprendre la partie"));
  sablier_->setToolTip(QStringLiteral("Reprendre la partie"));
  sablier_->setFocusPolicy(Qt::TabFocus);
  const QRect zs = Zone{0, dispo::kSablierY, dispo::kSablierL, dispo::kSablierH}.Pixels();
  sablier_->resize(zs.size());
  // The picture is 14 pixels smaller than the button each way, which leaves 7 on every side for
  // the edges and the focus line.
  sablier_->setIcon(QIcon(images::Sablier(QSize(zs.width() - 14, zs.height() - 14))));
  sablier_->setIconSize(QSize(zs.width() - 14, zs.height() - 14));
  connect(sablier_, &QPushButton::clicked, this, [this] { emit finPause(); });

  pic2_ = new QWidget(this);
  pic2_->setObjectName(QStringLiteral("Pic2"));
  pic2_->setCursor(Qt::PointingHandCursor);
  pic2_->setAccessibleName(QStringLiteral("Revenir \u00e0 la partie"));
  pic2_->hide();
  lblInf_ = new QLabel(pic2_);
  lblInf_->setObjectName(QStringLiteral("LblInf"));
  lblInf_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblInf_->setFont(Police("MS Sans Serif", 12, true));
  lblInf_->setCursor(Qt::PointingHandCursor);
  // The label fills the cover once shown and receives most clicks itself, so both widgets are
  // watched.
  pic2_->installEventFilter(this);
  lblInf_->installEventFilter(this);
}

// Turns the release of the left button on the second cover into clicCouverture(). Returning true
// ends the event there; otherwise the label would pass it up to pic2_ and the signal would be sent
// twice.
bool VuePlateau::eventFilter(QObject* o, QEvent* e) {
  if ((o == pic2_ || o == lblInf_) && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    emit clicCouverture();
    return true;
  }
  return QWidget::eventFilter(o, e);
}

// Returns null for a size or a number out of range, so callers must test the result. The size is
// checked before it is used to bound n.
QLabel* VuePlateau::CelluleGrille(int nbLet, int n) const {
  if (nbLet < kNbLetMin || nbLet > kNbLetMax || n < 1 || n > nbLet * nbLet) return nullptr;
  return grilles_[static_cast<size_t>(nbLet - kNbLetMin)].cellules[static_cast<size_t>(n)];
}

QLabel* VuePlateau::CelluleReponse(int nbLet, int k) const {
  if (nbLet < kNbLetMin || nbLet > kNbLetMax || k < 1 || k > nbLet) return nullptr;
  return grilles_[static_cast<size_t>(nbLet - kNbLetMin)].reponses[static_cast<size_t>(k)];
}

// Players and lights both count from 1: the player is shifted to index 0 or 1, while the light
// keeps its number because entry 0 of the array is unused.
QLabel* VuePlateau::Voyant(int joueur, int k) const {
  if (joueur < 1 || joueur > 2 || k < 1 || k > kVoyants) return nullptr;
  return rampes_[static_cast<size_t>(joueur - 1)].allumes[static_cast<size_t>(k)];
}

QLabel* VuePlateau::VoyantEteint(int joueur, int k) const {
  if (joueur < 1 || joueur > 2 || k < 1 || k > kVoyants) return nullptr;
  return rampes_[static_cast<size_t>(joueur - 1)].eteints[static_cast<size_t>(k)];
}

// isVisibleTo() asks whether a widget would show if the board did, so the measure also works
// before the window appears. Only direct children are joined, a grid or a ramp counting as one
// box.
QSize VuePlateau::TailleRemplie() const {
  QRect r;
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w != menu_ && w->isVisibleTo(this)) r |= w->geometry();
  // The buttons are children of the column left out above, so their positions are first translated
  // to the board's coordinates.
  for (QPushButton* b : boutons_)
    if (b != nullptr && b->isVisibleTo(this)) r |= QRect(b->mapTo(this, QPoint(0, 0)), b->size());
  // QRect::right() is the last pixel inside: a box at x 10, 90 wide, ends at 99 and needs a width
  // of 100. With nothing shown the result is 0 by 0, and it never exceeds the board's own size.
  return QSize(r.right() + 1, r.bottom() + 1).boundedTo(size());
}

} // namespace varlo
