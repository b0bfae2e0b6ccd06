#include "ui/FrmIntro.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Demarrage.h"
#include "ui/HoteQt.h"
#include "base/Cp1252.h"

namespace varlo {

namespace {

constexpr int kTwipsParPixel = 15;
int Px(int twips) { return (twips + kTwipsParPixel / 2) / kTwipsParPixel; }
QRect Zone(int x, int y, int l, int h) { return QRect(Px(x), Px(y), Px(l), Px(h)); }

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// An option group: its name, its frame caption (empty: the players' frame itself), place, and buttons.
struct Bouton {
  int index;
  const char* texte;
  int x, y, l, h;
};
struct Groupe {
  const char* nom;
  const char* cadre;   // sub-frame name, or "" for the frame itself
  std::vector<Bouton> boutons;
};

// Sub-frames of the options frame (twips, relative to it); FraI's height comes from the model.
struct Cadre {
  const char* nom;
  const char* titre;
  int x, y, l, h;
};
const Cadre kCadres[] = {
    {"FraLong", "Longueur des mots", 120, 90, 3120, 570},
    {"FraVerif", "Contrôler l'existence des mots", 3360, 90, 3240, 570},
    {"FraVoca", "Difficulté du vocabulaire", 120, 705, 3120, 570},
    {"FraCorr", "Autoriser correction des mots", 3360, 705, 3240, 570},
    {"FraTemps", "Temps imparti pour trouver un mot", 120, 1320, 6480, 570},
    {"FraMax", "Maximum de points à réaliser pour gagner ", 120, 1935, 6480, 570},
    {"FraDuree", "Durée de la partie", 120, 2550, 6480, 570},
    {"FraI", "Couleur", 120, 3165, 3120, intro::kFraIHauteurDepart},
    {"FraSon", "Sons en service", 3360, 3165, 3240, 570},
};

const Groupe kGroupes[] = {
    {"OptNJoueurs", "", {{0, "Un joueur.", 480, 240, 2400, 285}, {1, "Deux joueurs.", 3600, 240, 2400, 285}}},
    {"OptQuiDem", "",
     {{1, "Joueur 1", 480, 1920, 1800, 285}, {2, "Joueur 2", 2400, 1920, 1800, 285},
      {3, "Au hasard", 4320, 1920, 1920, 285}}},
    {"optNbLettre", "FraLong",
     {{6, "6 lettres", 120, 255, 960, 255}, {7, "7 lettres", 1080, 255, 960, 255}, {8, "8 lettres", 2040, 255, 960, 255}}},
    {"optVerif", "FraVerif", {{0, "Non", 120, 255, 900, 255}, {1, "Oui", 1080, 255, 900, 255}}},
    {"OptVoca", "FraVoca", {{1, "Facile", 120, 255, 1200, 255}, {2, "Moyen", 1320, 255, 1200, 255}}},
    {"optCorrect", "FraCorr", {{0, "Non", 120, 255, 900, 255}, {1, "Oui", 1080, 255, 900, 255}}},
    {"optSon", "FraSon", {{1, "Oui", 120, 255, 900, 255}, {0, "Non", 1080, 255, 900, 255}}},
    {"OptCoul", "FraI", {{1, "Turquoise", 0, 0, 0, 0}, {2, "Gris", 0, 0, 0, 0}, {3, "Paille", 0, 0, 0, 0}}},
};

// The bars: name, frame, label name.
struct DefBarre {
  const char* nom;
  const char* cadre;
  const char* etiquette;
};
const DefBarre kBarres[] = {
    {"HSTemps", "FraTemps", "lblTemps"}, {"HSMaxPoints", "FraMax", "LblMaxP"}, {"HSTempsJ1", "FraDuree", "LblTpsJ1"}};

// The frame of each help icon.
const char* const kCadresAide[6] = {"FraVerif", "FraVoca", "FraCorr", "FraTemps", "FraMax", "FraDuree"};

QFont PoliceFenetre() {
  QFont f;
  f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("DejaVu Sans")});
  f.setPointSizeF(8.25);
  return f;
}

} // namespace

FrmIntro::FrmIntro(Contexte& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      modele_(ctx.prog, ctx.err) {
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
  auto enregistrer = [this](const QString& nom, QWidget* w) {
    w->setObjectName(nom);
    w->setAccessibleName(nom);
    controles_[nom] = w;
    return w;
  };
  auto* foc = new QLineEdit(this);
  foc->setGeometry(-300, -300, 10, 10); // outside the visible area: takes the focus of the commands
  enregistrer(QStringLiteral("Foc"), foc);

  auto* fra1 = new QGroupBox(this);
  enregistrer(QStringLiteral("Fra1"), fra1);
  fra1->setGeometry(Zone(150, intro::kFra1Haut, intro::kFra1Largeur, intro::kFra1Hauteur));
  auto* fra2 = new QGroupBox(this);
  enregistrer(QStringLiteral("Fra2"), fra2);
  fra2->setGeometry(Zone(150, intro::kFra2HautSous, intro::kFra1Largeur, intro::kFra2Hauteur));

  for (const Cadre& c : kCadres) {
    auto* g = new QGroupBox(U(c.titre), fra2);
    g->setGeometry(Zone(c.x, c.y, c.l, c.h));
    enregistrer(c.nom, g);
  }

  auto etiquette = [&](QWidget* parent, const char* nom, const QString& texte, QRect r) {
    auto* l = new QLabel(texte, parent);
    l->setGeometry(r);
    enregistrer(nom, l);
    return l;
  };
  etiquette(fra1, "LblN1", U(""), Zone(intro::kLblN1Depart, 720, 2880, 255))->setAlignment(Qt::AlignCenter);
  etiquette(fra1, "LblN2", U("Nom du 2ème joueur"), Zone(3660, 720, 2880, 255))->setAlignment(Qt::AlignCenter);
  etiquette(fra1, "LblJC", U("Joueur qui commence:"), Zone(480, 1620, 3000, 255));
  for (int j = 1; j <= 2; ++j) {
    auto* t = new QLineEdit(fra1);
    t->setGeometry(Zone(j == 1 ? intro::kTxtNomJ1Depart : 3600, 1000, 3000, 375));
    t->setAlignment(Qt::AlignCenter);
    enregistrer(j == 1 ? QStringLiteral("TxtNomJ1") : QStringLiteral("TxtNomJ2"), t);
    connect(t, &QLineEdit::textEdited, this, [this, j](const QString& s) { NomEdite(j, s); });
  }

  for (const Groupe& g : kGroupes) {
    QWidget* parent = *g.cadre ? controles_.at(g.cadre) : fra1;
    auto* groupe = new QButtonGroup(this);
    groupes_[g.nom] = groupe;
    QVBoxLayout* pile = nullptr;
    if (QString(g.nom) == QStringLiteral("OptCoul")) pile = new QVBoxLayout(parent);
    for (const Bouton& b : g.boutons) {
      auto* r = new QRadioButton(U(b.texte), parent);
      if (pile) {
        pile->addWidget(r);
      } else {
        r->setGeometry(Zone(b.x, b.y, b.l, b.h));
      }
      enregistrer(QString(g.nom) + QString::number(b.index), r);
      groupe->addButton(r, b.index);
    }
    const QString nom = g.nom;
    connect(groupe, &QButtonGroup::idClicked, this, [this, nom](int id) {
      if (dessin_) return;
      if (nom == QStringLiteral("OptNJoueurs")) {
        if (modele_.IntroPrete == 1) Foc();
        modele_.ChoisirNJoueurs(id);
      } else if (nom == QStringLiteral("OptQuiDem")) {
        modele_.ChoisirQuiDem(id);
      } else if (nom == QStringLiteral("optNbLettre")) {
        modele_.ChoisirNbLettre(id);
      } else if (nom == QStringLiteral("optVerif")) {
        modele_.ChoisirVerif(id);
      } else if (nom == QStringLiteral("OptVoca")) {
        modele_.ChoisirVoca(id);
      } else if (nom == QStringLiteral("optCorrect")) {
        modele_.ChoisirCorrect(id);
      } else if (nom == QStringLiteral("optSon")) {
        modele_.ChoisirSon(id);
      } else if (nom == QStringLiteral("OptCoul")) {
        modele_.ChoisirCouleur(id);
      }
      Afficher();
    });
  }

  const Barre* modeles[] = {&modele_.hsTemps, &modele_.hsMaxPoints, &modele_.hsTempsJ1};
  for (int i = 0; i < 3; ++i) {
    const DefBarre& d = kBarres[i];
    QWidget* cadre = controles_.at(d.cadre);
    auto* hs = new QScrollBar(Qt::Horizontal, cadre);
    hs->setGeometry(Zone(120, 255, 4800, 255));
    hs->setRange(modeles[i]->min, modeles[i]->max);
    hs->setSingleStep(modeles[i]->petitPas);
    hs->setPageStep(modeles[i]->grandPas);
    hs->setValue(modeles[i]->position);
    enregistrer(d.nom, hs);
    etiquette(cadre, d.etiquette, QString(), Zone(5040, 255, 900, 255));
    connect(hs, &QScrollBar::valueChanged, this, [this, i](int v) {
      if (dessin_) return;
      if (i == 0) modele_.BougerTemps(v);
      if (i == 1) modele_.BougerMaxPoints(v);
      if (i == 2) modele_.BougerTempsJ1(v);
      Afficher();
    });
  }

  for (int i = 0; i < 6; ++i) {
    QWidget* cadre = controles_.at(kCadresAide[i]);
    auto* img = new QToolButton(cadre);
    const int x = i >= 3 ? 6090 : i == 1 ? 2730 : 2850;
    img->setGeometry(Zone(x, 270, 270, 270));
    img->setAutoRaise(true);
    img->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    img->setIconSize(QSize(16, 16));
    img->setToolTip(U("Plus d'infos"));
    img->setCursor(Qt::WhatsThisCursor);
    img->setFocusPolicy(Qt::NoFocus);
    enregistrer(QStringLiteral("ImgInfos%1").arg(i), img);
    imgInfos_[i] = img;
    connect(img, &QToolButton::clicked, this, [this, i] {
      HoteQt hote(nullptr);
      hote.DefinirFenetre(this);
      ctx_.prog.Reponse = hote.Afficher(modele_.Aide(i));
    });
  }

  auto bouton = [&](QWidget* parent, const char* nom, const QString& texte, QRect r) {
    auto* b = new QPushButton(texte, parent);
    b->setGeometry(r);
    enregistrer(nom, b);
    return b;
  };
  connect(bouton(fra1, "CmdJouer", U("Jouer..."), Zone(480, 2460, 1800, 450)), &QPushButton::clicked, this,
          &FrmIntro::Jouer);
  connect(bouton(fra1, "CmdRetour", U("Options"), Zone(2460, 2460, 1800, 450)), &QPushButton::clicked, this, [this] {
    Foc();
    modele_.CmdRetour();
    Afficher();
    Placer();
  });
  connect(bouton(fra1, "CmdQuitter", U("Annuler"), Zone(4440, 2460, 1800, 450)), &QPushButton::clicked, this,
          &QWidget::close);
  connect(bouton(fra2, "CmdFermer", U("Fermer"), Zone(3360, 3900, 3240, 420)), &QPushButton::clicked, this,
          &FrmIntro::Jouer);
  connect(bouton(fra2, "CmdDef", U("Options par défaut"), Zone(3360, intro::kCmdDefHautDepart, 3240, 420)),
          &QPushButton::clicked, this, [this] {
            Foc();
            modele_.CmdDef();
            Afficher();
          });
  Afficher();
}

QWidget* FrmIntro::controle(const QString& nom) const {
  auto it = controles_.find(nom);
  return it == controles_.end() ? nullptr : it->second;
}

QRadioButton* FrmIntro::option(const QString& nom, int index) const {
  return qobject_cast<QRadioButton*>(controle(nom + QString::number(index)));
}

QScrollBar* FrmIntro::barre(const QString& nom) const { return qobject_cast<QScrollBar*>(controle(nom)); }

void FrmIntro::Foc() { controle(QStringLiteral("Foc"))->setFocus(); }

void FrmIntro::NomEdite(int joueur, const QString& texte) {
  auto* boite = static_cast<QLineEdit*>(controle(joueur == 1 ? QStringLiteral("TxtNomJ1") : QStringLiteral("TxtNomJ2")));
  const std::string& avant = joueur == 1 ? modele_.txtNomJ1 : modele_.txtNomJ2;
  // Windows-1252 has one byte per character: a character it lacks becomes "?".
  std::string apres = Utf8VersCp1252(texte.toStdString());
  if (!ModeleIntro::SaisieAcceptee(avant.size(), apres.size())) {
    const int curseur = boite->cursorPosition();
    boite->setText(HoteQt::Texte(avant));
    boite->setCursorPosition(std::max(0, curseur - 1));
    return;
  }
  if (joueur == 1) {
    modele_.SaisirNomJ1(apres);
  } else {
    modele_.SaisirNomJ2(apres);
  }
}

void FrmIntro::Afficher() {
  const ModeleIntro& m = modele_;
  dessin_ = true;
  auto cocher = [this](const char* groupe, int id) {
    if (QAbstractButton* b = groupes_.at(groupe)->button(id)) b->setChecked(true);
  };
  cocher("OptNJoueurs", m.optNJoueurs);
  cocher("OptQuiDem", m.optQuiDem);
  cocher("optNbLettre", m.optNbLettre);
  cocher("optVerif", m.optVerif);
  cocher("OptVoca", m.optVoca);
  cocher("optCorrect", m.optCorrect);
  cocher("optSon", m.optSon);
  cocher("OptCoul", m.optCoul);

  auto texte = [this](const char* nom, const std::string& cp1252) {
    const QString t = HoteQt::Texte(cp1252);
    if (auto* e = qobject_cast<QLineEdit*>(controle(nom))) {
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
  QWidget* cmdDef = controle("CmdDef");
  cmdDef->move(cmdDef->x(), Px(m.cmdDefHaut));

  controle("Fra1")->setVisible(m.fra1Visible);
  QWidget* fra2 = controle("Fra2");
  fra2->setVisible(m.fra2Visible);
  fra2->move(fra2->x(), Px(m.fra2Haut));
  fra2->raise();
  dessin_ = false;
}

void FrmIntro::Placer() {
  const QSize taille(Px(modele_.largeur), Px(modele_.hauteur));
  if (isVisible() && taille == size()) return; // the window stays where the user put it
  setFixedSize(taille);
  if (QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->geometry();
    move(zone.x() + (zone.width() - taille.width()) / 2, zone.y() + (zone.height() - taille.height()) / 6);
  }
}

void FrmIntro::Ouvrir() {
  hide();
  modele_.Ouvrir();
  Afficher();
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
  Placer();
  // The lexicon loads while the window is still hidden; its own messages say what went wrong.
  HoteQt hote(nullptr);
  const ResultatLexique r =
      ctx_.lexique.Charger(ctx_.prog.CheminAppli + "varlodic.ret", hote, ctx_.prog, ctx_.err);
  modele_.Prete(r == ResultatLexique::Absent);
  Afficher();
  show();
  raise();
  activateWindow();
}

void FrmIntro::Jouer() {
  Foc();
  const ModeleIntro::Jouer r = modele_.SubJouer();
  Afficher();
  if (r != ModeleIntro::Jouer::Ouvrir) {
    Placer();
    controle(r == ModeleIntro::Jouer::NomJ1Vide ? "TxtNomJ1" : "TxtNomJ2")->setFocus();
    HoteQt hote(nullptr);
    hote.DefinirFenetre(this);
    ctx_.prog.Reponse = hote.Afficher(modele_.message);
    return;
  }
  if (surJouer) surJouer();
}

void FrmIntro::keyPressEvent(QKeyEvent* e) {
  // Enter plays ("Jouer...", or "Fermer" when only the options show); on a focused button it presses it.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
      b->click();
    } else if (modele_.IntroPrete == 1) {
      Jouer();
    }
    return;
  }
  QWidget::keyPressEvent(e);
}

void FrmIntro::closeEvent(QCloseEvent* e) {
  timDeb_->stop();
  dimDebBis_->stop();
  const EcritureOptions ecrit = EcrireOptions(ctx_.prog.DossierJoueur(), ctx_.prog.reglages);
  if (!ecrit.ok && !ctx_.optionsNonEnregistreesSignalees) {
    ctx_.optionsNonEnregistreesSignalees = true;
    HoteQt hote(nullptr);
    hote.Afficher(MessageOptionsNonEnregistrees(ctx_.prog, ecrit));
  }
  e->accept();
  if (surFermeture) surFermeture();
}

} // namespace varlo
