/*
 * Builds and runs the set-up window in which the players enter their names and options before a
 * game. The window's state lives in modele_; a user's action calls a method of the model, then
 * Afficher copies the whole model back to the widgets, which are found by name in controles_.
 * While that copy runs, dessin_ is true so that signals set off by it are ignored. Opening goes in
 * steps: Ouvrir starts a timer leading to Etape3, whose own timer leads to Etape4, which loads the
 * lexicon and shows the window. From there Jouer hands over through surJouer, and closing saves
 * the options and calls surFermeture.
 */
#include "ui/FrmIntro.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "setup/Depart.h"
#include "ui/Demarrage.h"
#include "ui/DispositionIntro.h"
#include "core/Chargement.h"
#include "ui/HoteQt.h"
#include "base/Cp1252.h"
#include "core/Schemas.h"

namespace varlo {

namespace {

using dispo::Px;
using dispo::Zone;
namespace d = dispo::reglage;

// Captions are written in this source as UTF-8, so the accented ones have to pass through here
// rather than through a Latin-1 conversion.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Frames drawn as the game's windows were designed: an etched border with the caption on its top line, so
// that a frame 570 twips high still holds a row of options between its caption and its lower border. The
// content area that Qt reports for a frame is the one drawn: below the caption, inside the border.
class StyleCadres : public QProxyStyle {
 public:
  static constexpr int kBord = 2;           // the etched border: a dark and a light line
  static constexpr int kRetraitLegende = 6; // the caption's left edge in the frame

  // Places the parts of a group box around its caption. With a caption 13 pixels high, the frame
  // starts at 13 / 2 = 6, so its top line runs behind the middle of the text, and the content
  // starts at 13. Without a caption the height counts as 0 and the content starts at 2, just
  // inside the border.
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w) const override {
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    if (cc != CC_GroupBox || g == nullptr) return QProxyStyle::subControlRect(cc, opt, sc, w);
    const int legende = g->text.isEmpty() ? 0 : opt->fontMetrics.height();
    switch (sc) {
      case SC_GroupBoxFrame: return opt->rect.adjusted(0, legende / 2, 0, 0);
      case SC_GroupBoxLabel:
        return {opt->rect.x() + kRetraitLegende, opt->rect.y(), opt->fontMetrics.horizontalAdvance(g->text) + 6,
                legende};
      case SC_GroupBoxContents: return opt->rect.adjusted(kBord, std::max(legende, kBord), -kBord, -kBord);
      // Other parts, such as the check box of a checkable group box, get an empty rectangle: these
      // frames are not meant to be checkable.
      default: return {};
    }
  }

  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override {
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    if (cc != CC_GroupBox || g == nullptr) return QProxyStyle::drawComplexControl(cc, opt, p, w);
    p->save();
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size. For a frame 100
    // pixels wide, the dark rectangle covers columns 0 to 98 and the light one 1 to 99, so the
    // pair fills the frame without spilling over.
    const QRect cadre = subControlRect(cc, opt, SC_GroupBoxFrame, w).adjusted(0, 0, -1, -1);
    p->setPen(opt->palette.color(QPalette::Mid));
    p->drawRect(cadre.adjusted(0, 0, -1, -1));
    p->setPen(opt->palette.color(QPalette::Light));
    p->drawRect(cadre.adjusted(1, 1, 0, 0));
    if (!g->text.isEmpty()) {
      const QRect legende = subControlRect(cc, opt, SC_GroupBoxLabel, w);
      // Wipes out the stretch of border behind the caption; it has to come after the lines and
      // before the text.
      p->fillRect(legende, opt->palette.color(QPalette::Window));
      drawItemText(p, legende, Qt::AlignCenter, opt->palette, opt->state & State_Enabled, g->text,
                   QPalette::WindowText);
    }
    p->restore();
  }
};

// One for every setup window, kept to the end of the program: a frame may still refer to it while its window
// is being destroyed.
QStyle& StyleDesCadres() {
  // Widgets do not take ownership of a style set on them, so this object is deliberately never
  // deleted.
  static StyleCadres* style = new StyleCadres;
  return *style;
}

// The families are tried in order until one is installed. At 96 dots per inch, 8.25 points make
// 8.25 * 96 / 72 = 11 pixels.
QFont PoliceFenetre() {
  QFont f;
  f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("DejaVu Sans")});
  f.setPointSizeF(8.25);
  return f;
}

// Each group of option buttons: the model's value its checked button shows and the model's choice a click
// makes.
struct GroupeOptions {
  const char* nom;
  int ModeleIntro::*valeur;
  void (ModeleIntro::*choisir)(int);
};
// Read in both directions: OptionChoisie finds the method to call by name, and Afficher finds the
// value to show. Afficher looks up each name in groupes_ without a fallback, so a row added here
// needs buttons created under the same name in ConstruireOptions.
const GroupeOptions kGroupesOptions[] = {
    {"OptNJoueurs", &ModeleIntro::optNJoueurs, &ModeleIntro::ChoisirNJoueurs},
    {"OptQuiDem", &ModeleIntro::optQuiDem, &ModeleIntro::ChoisirQuiDem},
    {"optNbLettre", &ModeleIntro::optNbLettre, &ModeleIntro::ChoisirNbLettre},
    {"optVerif", &ModeleIntro::optVerif, &ModeleIntro::ChoisirVerif},
    {"OptVoca", &ModeleIntro::optVoca, &ModeleIntro::ChoisirVoca},
    {"optCorrect", &ModeleIntro::optCorrect, &ModeleIntro::ChoisirCorrect},
    {"optSon", &ModeleIntro::optSon, &ModeleIntro::ChoisirSon},
    {"OptCoul", &ModeleIntro::optCoul, &ModeleIntro::ChoisirCouleur},
};

} // namespace

// Leaves the window built but hidden; the two timers are only prepared here, and Ouvrir starts the
// first one.
FrmIntro::FrmIntro(Contexte& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(ctx), modele_(ctx.prog, ctx.err) {
  // Closing destroys the object, so it must be created with new and not be used by its owner after
  // the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("  Micro VARLO"));
  setFont(PoliceFenetre());
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(fond);
  Construire();
  timDeb_ = new QTimer(this);
  timDeb_->setSingleShot(true);
  connect(timDeb_, &QTimer::timeout, this, &FrmIntro::Etape3);
  dimDebBis_ = new QTimer(this);
  dimDebBis_->setSingleShot(true);
  connect(dimDebBis_, &QTimer::timeout, this, &FrmIntro::Etape4);
}

FrmIntro::~FrmIntro() = default;

void FrmIntro::Construire() {
  // Controls carry the game's names; a screen reader says their captions, or the names given below to the
  // controls without one.
  ConstruireCadres();
  // The frames come first because the later steps fetch their parents from controles_ with at(),
  // which throws on a missing name. Afficher comes last because it uses nearly all the controls
  // without checking that they exist.
  ConstruireNoms();
  ConstruireOptions();
  ConstruireBarres();
  ConstruireAides();
  ConstruireBoutons();
  Afficher();
}

// The map only refers to the widget, which belongs to its Qt parent. Registering a second widget
// under the same name would hide the first from every lookup. The widget is returned so that calls
// can be chained.
QWidget* FrmIntro::Enregistrer(const QString& nom, QWidget* w) {
  w->setObjectName(nom);
  controles_[nom] = w;
  return w;
}

QLabel* FrmIntro::Etiquette(QWidget* parent, const char* nom, const QString& texte, const Zone& z) {
  auto* l = new QLabel(texte, parent);
  l->setGeometry(z.Pixels());
  Enregistrer(nom, l);
  return l;
}

void FrmIntro::ConstruireCadres() {
  auto* foc = new QLineEdit(this);
  foc->setGeometry(-300, -300, 10, 10); // outside the visible area: takes the focus of the commands
  Enregistrer(QStringLiteral("Foc"), foc)->setAccessibleName(U("Réglages de la partie"));

  auto cadre = [](const QString& titre, QWidget* parent) {
    auto* g = new QGroupBox(titre, parent);
    // A style set on a widget is not passed on to its children, so each frame needs it set and the
    // controls inside keep the application's style.
    g->setStyle(&StyleDesCadres());
    return g;
  };
  auto* fra1 = cadre(QString(), this);
  Enregistrer(QStringLiteral("Fra1"), fra1)->setAccessibleName(U("Joueurs"));
  fra1->setGeometry(Zone{d::kCadresX, intro::kFra1Haut, intro::kFra1Largeur, intro::kFra1Hauteur}.Pixels());
  auto* fra2 = cadre(QString(), this);
  Enregistrer(QStringLiteral("Fra2"), fra2)->setAccessibleName(U("Options"));
  fra2->setGeometry(Zone{d::kCadresX, intro::kFra2HautSous, intro::kFra1Largeur, intro::kFra2Hauteur}.Pixels());

  // These frames are children of Fra2, so their zones are relative to it and they show, hide and
  // move with it. The names registered here are the ones by which bars, options and help buttons
  // find their frame.
  for (const d::Cadre& c : d::kCadres) {
    QGroupBox* g = cadre(U(c.titre), fra2);
    g->setGeometry(c.zone.Pixels());
    Enregistrer(c.nom, g);
  }
}

void FrmIntro::ConstruireNoms() {
  QWidget* fra1 = controles_.at(QStringLiteral("Fra1"));
  Etiquette(fra1, "LblN1", QString(), {intro::kLblN1Depart, d::kLblNomHaut, d::kLblNomLargeur, d::kLblNomHauteur})
      ->setAlignment(Qt::AlignCenter);
  Etiquette(fra1, "LblN2", U("Nom du 2ème joueur"), d::kLblN2)->setAlignment(Qt::AlignCenter);
  Etiquette(fra1, "LblJC", U("Joueur qui commence:"), d::kLblJC);
  for (int j = 1; j <= 2; ++j) {
    auto* t = new QLineEdit(fra1);
    t->setGeometry(
        (j == 1 ? Zone{intro::kTxtNomJ1Depart, d::kNomHaut, d::kNomLargeur, d::kNomHauteur} : d::kTxtNomJ2).Pixels());
    t->setAlignment(Qt::AlignCenter);
    Enregistrer(j == 1 ? QStringLiteral("TxtNomJ1") : QStringLiteral("TxtNomJ2"), t)
        ->setAccessibleName(j == 1 ? U("Nom du 1er joueur") : U("Nom du 2ème joueur"));
    // textEdited is emitted for the user's edits only, not for setText, so Afficher and NomEdite
    // can rewrite the box without coming back here.
    connect(t, &QLineEdit::textEdited, this, [this, j](const QString& s) { NomEdite(j, s); });
  }
}

void FrmIntro::ConstruireOptions() {
  // Option buttons: each joins the group of its name and stands at its place in its frame.
  auto option = [this](QWidget* parent, const d::Option& o) {
    // A reference into the map: the first option of a group finds a null pointer there and creates
    // the group in place, and the following ones join it.
    QButtonGroup*& groupe = groupes_[o.groupe];
    if (groupe == nullptr) {
      groupe = new QButtonGroup(this);
      // Copied because the connected function outlives the option description, which is a
      // temporary for the colour buttons.
      const QString nom = o.groupe;
      connect(groupe, &QButtonGroup::idClicked, this, [this, nom](int id) { OptionChoisie(nom, id); });
    }
    auto* r = new QRadioButton(U(o.texte), parent);
    r->setGeometry(o.zone.Pixels());
    // The group name followed by the index, for example "OptCoul" and 3 give "OptCoul3"; option()
    // rebuilds the same name to find the button.
    Enregistrer(QString(o.groupe) + QString::number(o.index), r);
    // The index becomes the button's id in the group. That same number is passed to the model on a
    // click and is used by Afficher to find the button to check.
    groupe->addButton(r, o.index);
    return r;
  };
  for (const d::Option& o : d::kOptionsJoueurs) option(controles_.at(QStringLiteral("Fra1")), o);
  for (const d::OptionCadre& o : d::kOptionsCadres) option(controles_.at(o.cadre), o.option);
  // The colour buttons are numbered from 1, and their places depend on the height of their frame.
  // They start from the initial height here, and Afficher places them again when the model changes
  // it.
  for (int c = 1; c <= kSchemasCouleur; ++c)
    option(controles_.at("FraI"), {"OptCoul", c, SchemaDe(c)->titre, d::ZoneCouleur(c, intro::kFraIHauteurDepart)});
}

void FrmIntro::ConstruireBarres() {
  // The order must match d::kBarres and the tests on i below, since the index alone ties a scroll
  // bar to its model.
  const varlo::Barre* modeles[] = {&modele_.hsTemps, &modele_.hsMaxPoints, &modele_.hsTempsJ1};
  for (int i = 0; i < 3; ++i) {
    const d::Barre& b = d::kBarres[i];
    QWidget* cadreBarre = controles_.at(b.cadre);
    auto* hs = new QScrollBar(Qt::Horizontal, cadreBarre);
    hs->setGeometry(d::kBarre.Pixels());
    // The range has to be set before the value, because a scroll bar clips its value to its range:
    // with Qt's default of 0 to 99, a position of 120 would become 99. Nothing is connected yet,
    // so this first value does not reach the model.
    hs->setRange(modeles[i]->min, modeles[i]->max);
    hs->setSingleStep(modeles[i]->petitPas);
    hs->setPageStep(modeles[i]->grandPas);
    hs->setValue(modeles[i]->position);
    Enregistrer(b.nom, hs)->setAccessibleName(static_cast<QGroupBox*>(cadreBarre)->title().trimmed());
    Etiquette(cadreBarre, b.etiquette, QString(), d::kEtiquetteBarre)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(hs, &QScrollBar::valueChanged, this, [this, i](int v) {
      // valueChanged is also emitted when Afficher sets the value. Without this test, that would
      // call the model and then Afficher again in the middle of its own pass.
      if (dessin_) return;
      if (i == 0) modele_.BougerTemps(v);
      if (i == 1) modele_.BougerMaxPoints(v);
      if (i == 2) modele_.BougerTempsJ1(v);
      Afficher();
    });
  }
}

void FrmIntro::ConstruireAides() {
  for (int i = 0; i < 6; ++i) {
    // The index serves three times: for the place in d::kAides, for the name ("ImgInfos0" to
    // "ImgInfos5") and for the help text asked of the model. The parent must be a group box, as
    // its title completes the accessible name.
    auto* img = new QToolButton(controles_.at(d::kAides[i].cadre));
    img->setGeometry(d::kAides[i].zone.Pixels());
    img->setAutoRaise(true);
    img->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    img->setIconSize(QSize(16, 16));
    img->setToolTip(U("Plus d'infos"));
    img->setCursor(Qt::WhatsThisCursor);
    // A click on the help icon leaves the focus where it was, for instance in a name being typed.
    img->setFocusPolicy(Qt::NoFocus);
    Enregistrer(QStringLiteral("ImgInfos%1").arg(i), img)
        ->setAccessibleName(U("Plus d'infos : ") + static_cast<QGroupBox*>(img->parentWidget())->title().trimmed());
    imgInfos_[i] = img;
    connect(img, &QToolButton::clicked, this, [this, i] {
      HoteQt hote(nullptr);
      hote.DefinirFenetre(this);
      hote.Afficher(modele_.Aide(i));
    });
  }
}

void FrmIntro::ConstruireBoutons() {
  QWidget* fra1 = controles_.at(QStringLiteral("Fra1"));
  QWidget* fra2 = controles_.at(QStringLiteral("Fra2"));
  auto bouton = [this](QWidget* parent, const char* nom, const QString& texte, Zone z) {
    auto* b = new QPushButton(texte, parent);
    b->setGeometry(z.Pixels());
    Enregistrer(nom, b);
    return b;
  };
  connect(bouton(fra1, "CmdJouer", U("Jouer..."), d::kCmdJouer), &QPushButton::clicked, this, &FrmIntro::Jouer);
  connect(bouton(fra1, "CmdRetour", U("Options"), d::kCmdRetour), &QPushButton::clicked, this, [this] {
    Foc();
    modele_.CmdRetour();
    Afficher();
    Placer(false); // only the height changes: the window stays where it is
  });
  // Goes through closeEvent like the close box, so the options are written on this path too. The
  // caption given here is replaced by the model's at each Afficher.
  connect(bouton(fra1, "CmdQuitter", U("Annuler"), d::kCmdQuitter), &QPushButton::clicked, this, &QWidget::close);
  // Shares Jouer with the play button, so leaving the options goes through the model's same checks
  // on the names.
  connect(bouton(fra2, "CmdFermer", U("Fermer"), d::kCmdFermer), &QPushButton::clicked, this, &FrmIntro::Jouer);
  connect(bouton(fra2, "CmdDef", U("Options par défaut"),
                 {d::kCmdDefX, intro::kCmdDefHautDepart, d::kCmdDefLargeur, d::kCmdDefHauteur}),
          &QPushButton::clicked, this, [this] {
            Foc();
            modele_.CmdDef();
            Afficher();
          });
}

// Passes a click to the model's method for that group; id is the index of the button. A name
// absent from the table changes nothing in the model.
void FrmIntro::OptionChoisie(const QString& nom, int id) {
  if (dessin_) return;
  if (nom == QStringLiteral("OptNJoueurs") && modele_.IntroPrete == 1) Foc();
  for (const GroupeOptions& g : kGroupesOptions)
    if (nom == QLatin1String(g.nom)) (modele_.*g.choisir)(id);
  Afficher();
}

// Gives null for an unknown name, unlike controles_.at(), which throws.
QWidget* FrmIntro::controle(const QString& nom) const {
  auto it = controles_.find(nom);
  return it == controles_.end() ? nullptr : it->second;
}

QRadioButton* FrmIntro::option(const QString& nom, int index) const {
  // The cast accepts null, so a missing control and one of another type both give null.
  return qobject_cast<QRadioButton*>(controle(nom + QString::number(index)));
}

QScrollBar* FrmIntro::barre(const QString& nom) const { return qobject_cast<QScrollBar*>(controle(nom)); }

void FrmIntro::Foc() { controle(QStringLiteral("Foc"))->setFocus(); }

// Filters what was just typed or pasted, then lets the model accept or refuse the new length, and
// stores the name only if both steps pass.
void FrmIntro::NomEdite(int joueur, const QString& texte) {
  auto* boite =
      static_cast<QLineEdit*>(controle(joueur == 1 ? QStringLiteral("TxtNomJ1") : QStringLiteral("TxtNomJ2")));
  const std::string& avant = joueur == 1 ? modele_.txtNomJ1 : modele_.txtNomJ2;
  // The name is kept in Windows-1252: a character it lacks (an emoji, a Greek letter) is refused as it is
  // typed, so the box always shows what will be saved.
  QString gardes;
  // Follows the cursor as characters are dropped before it. For "a", an emoji and "b" with the
  // cursor at 3 after the emoji, the emoji takes two UTF-16 units, so the cursor becomes 3 - 2 =
  // 1, between "a" and "b".
  int curseur = boite->cursorPosition();
  for (int i = 0; i < texte.size();) {
    const int n = texte.at(i).isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
    const QString c = texte.mid(i, n);
    const std::string u = c.toStdString();
    // A character is kept only if it comes back identical from the round trip through
    // Windows-1252.
    if (Cp1252VersUtf8(Utf8VersCp1252(u)) == u) {
      gardes += c;
    } else if (i < boite->cursorPosition()) {
      curseur -= n;
    }
    i += n;
  }
  if (gardes != texte) {
    boite->setText(gardes);
    // setText puts the cursor at the end, so it has to be set back afterwards.
    boite->setCursorPosition(std::max(0, curseur));
  }
  std::string apres = Utf8VersCp1252(gardes.toStdString());
  // The sizes compared are those of the Windows-1252 strings, one byte per character, before and
  // after the edit.
  if (!ModeleIntro::SaisieAcceptee(avant.size(), apres.size())) {
    const int position = boite->cursorPosition();
    boite->setText(HoteQt::Texte(avant));
    // The old text is back, so the cursor steps back over the character just refused: from 6 to 5,
    // and never below 0.
    boite->setCursorPosition(std::max(0, position - 1));
    return;
  }
  if (joueur == 1) {
    modele_.SaisirNomJ1(apres);
  } else {
    modele_.SaisirNomJ2(apres);
  }
}

// Copies the whole model to the widgets, whatever changed, so callers need not know which controls
// an action affects. It changes neither the model nor the window's size; Placer does the latter.
void FrmIntro::Afficher() {
  const ModeleIntro& m = modele_;
  dessin_ = true;
  auto cocher = [this](const char* groupe, int id) {
    // A value with no matching button leaves the group as it was.
    if (QAbstractButton* b = groupes_.at(groupe)->button(id)) b->setChecked(true);
  };
  for (const GroupeOptions& g : kGroupesOptions) cocher(g.nom, m.*g.valeur);

  auto texte = [this](const char* nom, const std::string& cp1252) {
    const QString t = HoteQt::Texte(cp1252);
    if (auto* e = qobject_cast<QLineEdit*>(controle(nom))) {
      // Writing an identical text would still send the cursor to the end of the box, which would
      // disturb someone typing.
      if (e->text() != t) e->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(controle(nom))) {
      l->setText(t);
    } else if (auto* b = qobject_cast<QPushButton*>(controle(nom))) {
      b->setText(t);
    }
  };
  texte("TxtNomJ1", m.txtNomJ1);
  texte("TxtNomJ2", m.txtNomJ2);
  texte("LblN1", m.lblN1);
  texte("CmdQuitter", m.cmdQuitter);
  texte("lblTemps", m.lblTemps);
  texte("LblMaxP", m.lblMaxP);
  texte("LblTpsJ1", m.lblTpsJ1);

  auto deplacer = [this](const char* nom, int x) {
    QWidget* w = controle(nom);
    w->move(Px(x), w->y());
  };
  deplacer("TxtNomJ1", m.txtNomJ1Gauche);
  deplacer("LblN1", m.lblN1Gauche);
  controle("TxtNomJ2")->setVisible(m.nom2Visible);
  controle("LblN2")->setVisible(m.nom2Visible);
  for (int q = 1; q <= 3; ++q) option(QStringLiteral("OptQuiDem"), q)->setEnabled(m.quiDemActif);
  QPalette p = controle("LblJC")->palette();
  // The colour is packed with red in the low byte, then green, then blue: 0x0000FF gives (255, 0,
  // 0), a pure red. Blue is not masked, so the value must hold nothing above its 24 bits.
  p.setColor(QPalette::WindowText, QColor(m.couleurLblJC & 0xFF, (m.couleurLblJC >> 8) & 0xFF, m.couleurLblJC >> 16));
  controle("LblJC")->setPalette(p);
  controle("CmdRetour")->setVisible(m.cmdRetourVisible);

  for (int v = 0; v <= 1; ++v) option(QStringLiteral("optVerif"), v)->setEnabled(m.verifActif);
  barre("HSTemps")->setValue(m.hsTemps.position);
  barre("HSMaxPoints")->setValue(m.hsMaxPoints.position);
  barre("HSTempsJ1")->setValue(m.hsTempsJ1.position);
  controle("CmdFermer")->setVisible(m.cmdFermerVisible);
  QWidget* fraI = controle("FraI");
  fraI->resize(fraI->width(), Px(m.fraIHauteur));
  for (int c = 1; c <= kSchemasCouleur; ++c)
    option(QStringLiteral("OptCoul"), c)->setGeometry(dispo::reglage::ZoneCouleur(c, m.fraIHauteur).Pixels());
  QWidget* cmdDef = controle("CmdDef");
  cmdDef->move(cmdDef->x(), Px(m.cmdDefHaut));

  controle("Fra1")->setVisible(m.fra1Visible);
  QWidget* fra2 = controle("Fra2");
  fra2->setVisible(m.fra2Visible);
  fra2->move(fra2->x(), Px(m.fra2Haut));
  // Fra1 and Fra2 are siblings, so Fra2 is brought to the front to stay on top wherever the two
  // overlap.
  fra2->raise();
  // Must stay after the last widget update; cleared any earlier, the remaining updates would be
  // taken for user actions.
  dessin_ = false;
}

// Gives the window the model's size and, on request, its place: centred across, with one sixth of
// the free height above. On a 1920 by 1080 screen, a window of 640 by 480 goes to x = 1280 / 2 =
// 640 and y = 600 / 6 = 100.
void FrmIntro::Placer(bool centrer) {
  const QSize taille(Px(modele_.largeur), Px(modele_.hauteur));
  if (taille != size()) setFixedSize(taille);
  if (!centrer) return; // a change of layout changes the height only: the window stays where it stands
  if (QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->geometry();
    move(zone.x() + (zone.width() - taille.width()) / 2, zone.y() + (zone.height() - taille.height()) / 6);
  }
}

void FrmIntro::Ouvrir() {
  hide();
  // The model receives true as long as the context has no settings in force; the flag set just
  // after makes later openings pass false.
  modele_.Ouvrir(!ctx_.reglagesEnVigueur);
  ctx_.reglagesEnVigueur = true;
  Afficher();
  // Returns to the event loop before the window is visible; the rest of the opening happens in
  // Etape3 and Etape4.
  timDeb_->start(intro::kDelaiControles);
}

void FrmIntro::Etape3() {
  modele_.PoserControles();
  Afficher();
  dimDebBis_->start(intro::kDelaiDisposition);
}

void FrmIntro::Etape4() {
  modele_.Disposer();
  Afficher();
  // The size and position are settled before show(), so the window does not appear in one place
  // and then jump to another.
  Placer(true);
  // The lexicon loads while the window is still hidden; its own messages say what went wrong.
  HoteQt hote(nullptr);
  // This call blocks until the loading ends. The folder and the file name are joined as they are,
  // so CheminAppli must end with its own separator.
  const ResultatLexique r =
      ChargerLexique(ctx_.lexique, ctx_.prog.CheminAppli + "varlodic.ret", hote, ctx_.prog, ctx_.err);
  // Only a missing lexicon is reported to the model; any other result counts as false here, and
  // the window is shown in all cases.
  modele_.Prete(r == ResultatLexique::Absent);
  Afficher();
  show();
  raise();
  activateWindow();
}

void FrmIntro::Jouer() {
  Foc();
  // The model decides whether the game can start. Afficher runs before the result is examined,
  // because the call may have changed what the window shows.
  const ModeleIntro::Jouer r = modele_.SubJouer();
  Afficher();
  if (r != ModeleIntro::Jouer::Ouvrir) {
    Placer(false);
    // The focus goes to the name at fault before the message opens, so the player can type there
    // once it is dismissed.
    controle(r == ModeleIntro::Jouer::NomJ1Vide ? "TxtNomJ1" : "TxtNomJ2")->setFocus();
    HoteQt hote(nullptr);
    hote.DefinirFenetre(this);
    hote.Afficher(modele_.message);
    return;
  }
  // Nothing is done after this call, and the window is not closed here: what follows is up to the
  // handler, and with none set the window simply stays.
  if (surJouer) surJouer();
}

void FrmIntro::keyPressEvent(QKeyEvent* e) {
  // Enter plays ("Jouer...", or "Fermer" when only the options show); on a focused button it presses it.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // The focused button comes first, so Enter on the cancel button cancels instead of playing.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
      b->click();
    } else if (modele_.IntroPrete == 1) {
      // Before the opening has finished, Enter is swallowed without effect, so a game cannot start
      // while the lexicon is not yet loaded.
      Jouer();
    }
    return;
  }
  QWidget::keyPressEvent(e);
}

void FrmIntro::closeEvent(QCloseEvent* e) {
  // A pending step would otherwise carry on with the opening and show the window again after its
  // close.
  timDeb_->stop();
  dimDebBis_->stop();
  // The options are saved at every close, whichever way it was asked for.
  const EcritureOptions ecrit = EcrireOptions(ctx_.prog.DossierJoueur(), ctx_.prog.reglages);
  if (!ecrit.ok && !ctx_.optionsNonEnregistreesSignalees) {
    // The flag is kept in the context, not in the window, so a failure already reported is not
    // reported again when another window closes. A failed save does not prevent closing.
    ctx_.optionsNonEnregistreesSignalees = true;
    HoteQt hote(nullptr);
    hote.Afficher(MessageOptionsNonEnregistrees(ctx_.prog, ecrit));
  }
  e->accept();
  // The window still exists during this call, since its destruction comes only after the close
  // event has been handled.
  if (surFermeture) surFermeture();
}

} // namespace varlo
