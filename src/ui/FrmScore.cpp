// The best-scores window (see FrmScore.h).
#include "scores/FichierScores.h"

#include "ui/FrmScore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QtMath>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "ui/FrmJouer.h"
#include "ui/HoteQt.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

// Colours and sizes of the window.
const QColor kFondFenetre(0xE0, 0xE0, 0xE0);
const QColor kRougeListe(128, 0, 0);
constexpr double kPointsListe = 15.75; // Courier New 15.75 points: the columns line up
constexpr int kLignesVisibles = 19;    // the list scrolls for the rest
constexpr int kLargeurVoulue = 600;    // about 600 by 595 pixels
constexpr int kMarge = 8;

QString U(const std::string& cp1252) { return QString::fromStdString(Cp1252VersUtf8(cp1252)); }
QString U8(const char* utf8) { return QString::fromUtf8(utf8); }

QFont PoliceFixe() {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSizeF(kPointsListe);
  return f;
}

void Fond(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, kFondFenetre);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// A column heading over characters [premier, dernier] of the list lines, centred or left-aligned.
// The advance of a character is fractional (12.6 pixels at 15.75 points): rounding it first would
// shift the headings on the right by several pixels.
QLabel* Entete(QWidget* parent, const QString& texte, const QFont& police, int x0, double largeurCar, int premier,
               int dernier, bool centre, int y, int h) {
  auto* l = new QLabel(texte, parent);
  l->setFont(police);
  const QFontMetricsF fm(l->font());
  const double largeurTexte = fm.horizontalAdvance(texte);
  double x = x0 + (premier - 1) * largeurCar;
  if (centre) x += ((dernier - premier + 1) * largeurCar - largeurTexte) / 2;
  l->setGeometry(qRound(x), y, qCeil(largeurTexte) + 2, h);
  return l;
}

// The list lines drawn column by column: a name longer than its column (a line longer than 46 characters)
// is cut with "…", and the score and the vocabulary digit keep their columns (38 to 46) on every line.
class LigneDeScores : public QStyledItemDelegate {
 public:
  LigneDeScores(double largeurCar, QObject* parent) : QStyledItemDelegate(parent), largeurCar_(largeurCar) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QString t = o.text;
    o.text.clear();
    const QWidget* w = o.widget;
    QStyle* style = w != nullptr ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, p, w); // background and selection, no text
    const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &o, w);
    p->save();
    p->setFont(o.font);
    p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const int drapeaux = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (t.size() < kCaracteresLigne) {
      p->drawText(r, drapeaux, t); // the lines of an empty table
    } else {
      const auto colonne = [&](int premier) { return r.x() + qRound((premier - 1) * largeurCar_); };
      QString nom = t.mid(kDebutNom - 1, t.size() - (kDebutNom - 1) - kCaracteresFin);
      while (nom.endsWith(QLatin1Char(' '))) nom.chop(1); // the padding is no part of the name
      const QFontMetricsF fm(o.font);
      // The name keeps one blank column before the score, as a padded name does.
      const QString coupe = fm.elidedText(nom, Qt::ElideRight, (kDebutScore - kDebutNom - 1) * largeurCar_);
      p->drawText(QRect(r.x(), r.y(), colonne(kDebutNom) - r.x(), r.height()), drapeaux, t.left(kDebutNom - 1));
      p->drawText(QRect(colonne(kDebutNom), r.y(), colonne(kDebutScore) - colonne(kDebutNom), r.height()), drapeaux,
                  coupe);
      p->drawText(QRect(colonne(kDebutScore), r.y(), r.right() - colonne(kDebutScore) + 1, r.height()), drapeaux,
                  t.right(kCaracteresFin));
    }
    p->restore();
  }

 private:
  static constexpr int kCaracteresLigne = 46; // a line of a name of up to 12 characters
  static constexpr int kDebutNom = 25;        // columns 25 to 37: the name
  static constexpr int kDebutScore = 38;      // columns 38 to 46: the score, a blank, the vocabulary digit
  static constexpr int kCaracteresFin = 9;
  double largeurCar_;
};

} // namespace

FrmScore::FrmScore(Programme& prog, Dialogues& dialogues, Erreurs& err, QWidget* parent)
    : FrmScore(prog, &dialogues, nullptr, err, parent) {}

FrmScore::FrmScore(Programme& prog, Erreurs& err, QWidget* parent)
    : FrmScore(prog, nullptr, std::make_unique<HoteQt>(nullptr), err, parent) {}

FrmScore::FrmScore(Programme& prog, Dialogues* dialogues, std::unique_ptr<HoteQt> propre, Erreurs& err, QWidget* parent)
    : QDialog(parent), prog_(prog), hotePropre_(std::move(propre)), dialogues_(dialogues ? *dialogues : *hotePropre_),
      err_(err), modele_(std::make_unique<ListeScores>(CheminScores(prog.DossierJoueur()))) {
  if (hotePropre_) hotePropre_->DefinirFenetre(this);
  setObjectName(QStringLiteral("FrmScore"));
  setWindowTitle(QStringLiteral("LES 30 MEILLEURS SCORES"));
  // A fixed dialog frame: no minimize or maximize box, no resizing.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // The game window takes no input while this one is open; other windows (the error window) do.
  setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  Fond(this);
  Construire();

  // Load: NbLignes 0 (a new model), centred on the screen, TimDeb armed.
  if (const QScreen* ecran = (parent && parent->screen()) ? parent->screen() : QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->availableGeometry();
    move(zone.center() - QPoint(width() / 2, height() / 2));
  }
  timDeb_ = new QTimer(this);
  timDeb_->setObjectName(QStringLiteral("TimDeb"));
  timDeb_->setSingleShot(true);
  timDeb_->setInterval(kMsTimDeb);
  connect(timDeb_, &QTimer::timeout, this, &FrmScore::Chargement);
  timDeb_->start();

  // Unload, whichever way the window closes (Fermer, Foc, the close box, Escape).
  connect(this, &QDialog::finished, this, &FrmScore::Fermeture);
}

FrmScore::~FrmScore() = default;

// The list's font and the sizes that follow from it.
struct FrmScore::MesuresListe {
  QFont fixe;
  double largeurCar = 0;
  int hauteurLigne = 0, hauteurListe = 0, cadreListe = 0, margeTexte = 0;
};

void FrmScore::Construire() {
  const MesuresListe m = MesurerListe();
  const int yBas = ConstruireListe(m);
  ConstruireFiltres(yBas);
  ConstruireBoutons(yBas);
  setFixedSize(kLargeurVoulue, yBas + 64 + kMarge);
}

FrmScore::MesuresListe FrmScore::MesurerListe() const {
  MesuresListe m;
  const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  m.cadreListe = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  m.margeTexte = style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;

  // The window is 600 pixels wide. The list holds the 46 characters of a line beside its scroll bar: where
  // the fixed-pitch font is too wide for that at 15.75 points, it is drawn a little smaller (the headings
  // too, so that they stay over their columns).
  const int largeurListe = kLargeurVoulue - 4 * kMarge;
  const double placeTexte = largeurListe - 2 * m.margeTexte - barre - m.cadreListe - 6;
  m.fixe = PoliceFixe();
  while (m.fixe.pointSizeF() > 6 && 46 * QFontMetricsF(m.fixe).horizontalAdvance(QLatin1Char('M')) > placeTexte)
    m.fixe.setPointSizeF(m.fixe.pointSizeF() - 0.25);
  const QFontMetricsF fm(m.fixe);
  m.largeurCar = fm.horizontalAdvance(QLatin1Char('M'));
  m.hauteurLigne = qCeil(fm.lineSpacing());
  m.hauteurListe = kLignesVisibles * m.hauteurLigne + m.cadreListe + 4;
  return m;
}

int FrmScore::ConstruireListe(const MesuresListe& m) {
  auto* fraSco = new QFrame(this);
  fraSco->setObjectName(QStringLiteral("FraSco"));
  fraSco->setFrameShape(QFrame::StyledPanel);
  fraSco->setFrameShadow(QFrame::Sunken);
  const int hauteurEntetes = m.hauteurLigne + 6;
  fraSco->setGeometry(kMarge, kMarge, kLargeurVoulue - 2 * kMarge, hauteurEntetes + m.hauteurListe + 2 * kMarge);

  const int xListe = kMarge;
  const int xTexte = xListe + m.cadreListe / 2 + m.margeTexte;
  const int yEntete = kMarge / 2;
  const auto entete = [&](const QString& texte, int premier, int dernier, bool centre) {
    return Entete(fraSco, texte, m.fixe, xTexte, m.largeurCar, premier, dernier, centre, yEntete, m.hauteurLigne);
  };
  auto* lbl3 = entete(QStringLiteral("Rang"), 1, 3, false);
  auto* lbl2 = entete(QStringLiteral("Date / heure"), 8, 22, true);
  auto* lbl1 = entete(QStringLiteral("Joueurs"), 25, 37, true);
  auto* lbl0 = entete(QStringLiteral("Scores"), 38, 43, false);
  lbl3->setObjectName(QStringLiteral("Lbl3"));
  lbl2->setObjectName(QStringLiteral("Lbl2"));
  lbl1->setObjectName(QStringLiteral("Lbl1"));
  lbl0->setObjectName(QStringLiteral("Lbl0"));

  lst_ = new QListWidget(fraSco);
  lst_->setObjectName(QStringLiteral("LST"));
  lst_->setFont(m.fixe);
  lst_->setSelectionMode(QAbstractItemView::SingleSelection);
  lst_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lst_->setUniformItemSizes(true);
  QPalette p = lst_->palette();
  p.setColor(QPalette::Text, kRougeListe);
  lst_->setPalette(p);
  lst_->setGeometry(xListe, yEntete + hauteurEntetes, fraSco->width() - 2 * kMarge, m.hauteurListe);
  lst_->setAccessibleName(QStringLiteral("Meilleurs scores"));
  lst_->setItemDelegate(new LigneDeScores(m.largeurCar, lst_));

  return fraSco->geometry().bottom() + kMarge;
}

// Bottom: the filters on the left, the information picture and the two buttons on the right.
void FrmScore::ConstruireFiltres(int yBas) {
  auto* fraTri = new QGroupBox(this);
  fraTri->setObjectName(QStringLiteral("FraTri"));
  fraTri->setGeometry(kMarge, yBas, 330, 64);
  auto* lblN1 = new QLabel(U8("Trier les scores en fonction du vocabulaire:"), fraTri);
  lblN1->setObjectName(QStringLiteral("LblN1"));
  lblN1->setGeometry(10, 6, 312, 22);
  opt1_ = new QRadioButton(QStringLiteral("Facile"), fraTri);
  opt2_ = new QRadioButton(QStringLiteral("Moyen"), fraTri);
  opt4_ = new QRadioButton(QStringLiteral("Tout"), fraTri);
  opt1_->setObjectName(QStringLiteral("Opt1"));
  opt2_->setObjectName(QStringLiteral("Opt2"));
  opt4_->setObjectName(QStringLiteral("Opt4"));
  opt1_->setGeometry(14, 32, 90, 24);
  opt2_->setGeometry(118, 32, 90, 24);
  opt4_->setGeometry(222, 32, 90, 24);
  opt4_->setChecked(true); // "Tout" at each opening; no filter runs for it

  // A filter runs when an option becomes selected, by a click or by the keyboard.
  connect(opt1_, &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) Trier(Filtre::Facile);
  });
  connect(opt2_, &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) Trier(Filtre::Moyen);
  });
  connect(opt4_, &QRadioButton::toggled, this, [this](bool choisi) {
    if (choisi) Trier(Filtre::Tout);
  });
}

void FrmScore::ConstruireBoutons(int yBas) {
  const int largeurBouton = 150, hauteurBouton = 28;
  const int xBoutons = kLargeurVoulue - kMarge - largeurBouton;
  cmdEffacer_ = new QPushButton(QStringLiteral("Effacer les scores"), this);
  cmdEffacer_->setObjectName(QStringLiteral("CmdEffacer"));
  cmdEffacer_->setGeometry(xBoutons, yBas + 2, largeurBouton, hauteurBouton);
  cmdEffacer_->setAutoDefault(false);
  connect(cmdEffacer_, &QPushButton::clicked, this, &FrmScore::Effacer);

  cmdFerme_ = new QPushButton(QStringLiteral("Fermer"), this);
  cmdFerme_->setObjectName(QStringLiteral("CmdFerme"));
  cmdFerme_->setGeometry(xBoutons, yBas + hauteurBouton + 8, largeurBouton, hauteurBouton);
  cmdFerme_->setAutoDefault(false);
  connect(cmdFerme_, &QPushButton::clicked, this, &QDialog::reject);

  imgInfos_ = new QToolButton(this);
  imgInfos_->setObjectName(QStringLiteral("ImgInfos"));
  imgInfos_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  imgInfos_->setIconSize(QSize(32, 32));
  imgInfos_->setAutoRaise(true);
  imgInfos_->setToolTip(U8("Plus d'infos"));
  imgInfos_->setAccessibleName(U8("Plus d'infos"));
  imgInfos_->setCursor(Qt::WhatsThisCursor);
  imgInfos_->setGeometry(xBoutons - 50, yBas + 14, 38, 38);
  connect(imgInfos_, &QToolButton::clicked, this, &FrmScore::Aide);

  // Foc: out of sight; it takes the focus during the clearing, and activating it closes the window.
  foc_ = new QPushButton(QStringLiteral("Foc"), this);
  foc_->setObjectName(QStringLiteral("Foc"));
  foc_->setGeometry(-200, -200, 60, 24);
  foc_->setAutoDefault(true);
  // What a screen reader says when the window gives it the focus.
  foc_->setAccessibleName(U8("Les 30 meilleurs scores"));
  foc_->setAccessibleDescription(U8("Échap ou Entrée pour fermer"));
  connect(foc_, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmScore::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  ferme_ = false;
}

void FrmScore::Appliquer(const VueScores& v) {
  lst_->clear();
  for (const auto& ligne : v.liste) lst_->addItem(U(ligne));
  opt1_->setEnabled(v.optionsActives);
  opt2_->setEnabled(v.optionsActives);
  opt4_->setEnabled(v.optionsActives);
  cmdEffacer_->setEnabled(v.effacerActif);
}

void FrmScore::Chargement() {
  timDeb_->stop(); // once only, even when run before the timer fires
  if (charge_) return;
  charge_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const VueScores v = modele_->Charger();
  Appliquer(v);
  QApplication::restoreOverrideCursor();
  if (v.messageFichierAbsent) dialogues_.Afficher(MessageFichierAbsent(prog_.NomJeu));
  for (const auto& r : v.rapports) err_.Signaler(r.lieu, r.numero);
  if (!isVisible() && !ferme_) show();
}

void FrmScore::Trier(Filtre f) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lst_->clear();
  const VueScores v = modele_->Filtrer(f);
  Appliquer(v);
  QApplication::restoreOverrideCursor();
  for (const auto& r : v.rapports) err_.Signaler(r.lieu, r.numero);
}

void FrmScore::Effacer() {
  foc_->setFocus();
  const int16_t reponse = dialogues_.Afficher(QuestionEffacer(prog_.NomJeu));
  // Whatever the answer, the keyboard comes back here, on the hidden button: Escape and Enter close.
  activateWindow();
  foc_->setFocus();
  if (reponse != BOUTON_OUI) return;
  const VueScores v = modele_->Effacer();
  Appliquer(v);
  for (const auto& r : v.rapports) err_.Signaler(r.lieu, r.numero);
  foc_->setFocus();
}

void FrmScore::Aide() { dialogues_.Afficher(MessageAideScores(prog_.NomJeu)); }

void FrmScore::Fermeture() {
  if (ferme_) return;
  ferme_ = true;
  timDeb_->stop(); // the pointer is already the arrow: the loading and the filters restore it
  if (apresFermeture) apresFermeture();
}

std::function<QWidget*(FrmJouer&)> FrmScore::Fabrique(Erreurs& err) {
  return [&err](FrmJouer& jouer) -> QWidget* {
    auto* f = new FrmScore(jouer.jeu().prog, err, &jouer);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    return f;
  };
}

} // namespace varlo
