#include "ui/FrmJouer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "platform/Liens.h"
#include "platform/qt/Son.h"
#include "ui/Annonce.h"
#include "ui/Bureau.h"
#include "ui/Disposition.h"
#include "ui/FrmDial1.h"
#include "ui/HoteQt.h"
#include "ui/Images.h"
#include "ui/Secours.h"
#include "base/Cp1252.h"
#include "core/Schemas.h"

namespace varlo {
namespace {

// How long after showing the window its frame is checked against the one the window manager told.
constexpr int kMsVerificationCadre = 500;

// Keyboard shortcuts of the command column (letters typed alone go to the board).
struct Raccourci {
  Commande commande;
  QKeySequence touches;
};

} // namespace

FrmJouer::FrmJouer(Programme& prog, const Lexique& lexique, Erreurs& err, Son& son, ServicesJeu services,
                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      prog_(prog), err_(err), services_(std::move(services)), hote_(std::make_unique<HoteQt>(&son)) {
  setObjectName(QStringLiteral("FrmJouer"));
  setWindowTitle(QStringLiteral("     VARLO"));
  setWindowIcon(images::IconeFenetre());
  setAttribute(Qt::WA_DeleteOnClose, false);
  VuePlateau::InstallerPolices();

  jeu_ = std::make_unique<Jeu>(prog, lexique, HoteJeu::De(*hote_), hasard_, err, prog.CheminAppli + "varlodef.ret");
  vue_ = new VuePlateau(this);
  setFixedSize(vue_->size());

  // CmdFoc: a button outside the visible area that takes the focus at the start of every command.
  cmdFoc_ = new QPushButton(QStringLiteral("Foc"), this);
  cmdFoc_->setObjectName(QStringLiteral("CmdFoc"));
  cmdFoc_->setGeometry(-200, -200, 40, 20);
  cmdFoc_->setAutoDefault(false);
  // A screen reader is on this button while the player types: its name says so, and its description
  // carries the last judged row, announced when the row's marking ends.
  cmdFoc_->setAccessibleName(QStringLiteral("Plateau de jeu, tapez votre mot"));
  setFocusProxy(cmdFoc_);

  hote_->DefinirFenetre(this);
  hote_->surTic = [this](Minuterie t) { jeu_->Tick(t); };
  hote_->apresEvenement = [this] { Redessiner(); };
  hote_->surFinDePartie = [this](const std::string& nom) { OuvrirFinDePartie(nom); };
  jeu_->plateau.changement = [this] { Changement(); };

  connect(vue_, &VuePlateau::commande, this, &FrmJouer::Executer);
  // What Orca speaks: the judged row as a notification (it says no change of the focus button).
  auto* notification = new Annonce(this);
  connect(vue_, &VuePlateau::rangeeJugee, this, [this, notification](const QString& annonce) {
    notification->Dire(annonce);
    // A new description is an event of its own; the same row again (the same letters, the same marks) is
    // announced all the same.
    if (cmdFoc_->accessibleDescription() != annonce) {
      cmdFoc_->setAccessibleDescription(annonce);
    } else {
      QAccessibleEvent e(cmdFoc_, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&e);
    }
  });
  // A new word: the focus button no longer carries the last word's row (Orca says it with the button).
  connect(vue_, &VuePlateau::rangeesEffacees, this, [this] { cmdFoc_->setAccessibleDescription(QString()); });
  connect(vue_, &VuePlateau::finPause, this, [this] {
    jeu_->CmdFinPause();
    Redessiner();
  });
  connect(vue_, &VuePlateau::clicCouverture, this, [this] {
    const int f = jeu_->ClicCouverture();
    if (f == 1 && scores_ != nullptr) scores_->close();
    if (f == 2 && apropos_ != nullptr) apropos_->close();
    Redessiner();
  });

  const Raccourci raccourcis[] = {
      {Commande::Nouveau, QKeySequence(Qt::ALT | Qt::Key_N)}, {Commande::Pause, QKeySequence(Qt::ALT | Qt::Key_P)},
      {Commande::Couleur, QKeySequence(Qt::ALT | Qt::Key_C)}, {Commande::Scores, QKeySequence(Qt::ALT | Qt::Key_S)},
      {Commande::Options, QKeySequence(Qt::ALT | Qt::Key_O)}, {Commande::Aide, QKeySequence(Qt::Key_F1)},
      {Commande::APropos, QKeySequence(Qt::ALT | Qt::Key_A)}, {Commande::Quitter, QKeySequence(Qt::ALT | Qt::Key_Q)},
  };
  for (const Raccourci& r : raccourcis) {
    auto* s = new QShortcut(r.touches, this);
    const Commande c = r.commande;
    // A screen reader says the key with the button's tooltip.
    QPushButton* b = vue_->Bouton(c);
    b->setAccessibleDescription(b->toolTip() + QStringLiteral(" (") + r.touches.toString(QKeySequence::NativeText) +
                                QLatin1Char(')'));
    connect(s, &QShortcut::activated, this, [this, c] {
      if (vue_->Bouton(c)->isEnabled()) Executer(c);
    });
  }
  qApp->installEventFilter(this);
}

FrmJouer::~FrmJouer() {
  qApp->removeEventFilter(this);
  // A best-scores or about window may outlive this window: it must not call back a dead engine.
  for (const QPointer<QObject>& v : veilles_) delete v.data();
  hote_->ToutArreter();
  hote_->surTic = nullptr;
  hote_->apresEvenement = nullptr;
  hote_->surFinDePartie = nullptr;
  jeu_->plateau.changement = nullptr;
  if (dial_ != nullptr) delete dial_.data();
}

void FrmJouer::Ouvrir() {
  jeu_->Load();
  Redessiner();
}

void FrmJouer::Changement() {
  // Many changes come in one event: draw once, when the event is over (or during the next pause).
  if (dessinPrevu_) return;
  dessinPrevu_ = true;
  QMetaObject::invokeMethod(this, &FrmJouer::Redessiner, Qt::QueuedConnection);
}

void FrmJouer::Redessiner() {
  dessinPrevu_ = false;
  const Plateau& p = jeu_->plateau;
  if (p.revision == revisionDessinee_) return;
  revisionDessinee_ = p.revision;
  const Schema* schema = SchemaDe(jeu_->R.Couleur);
  vue_->ContrasteFort(schema != nullptr && schema->contrasteFort);
  vue_->Dessiner(p);
  if (size() != TailleInterieure()) setFixedSize(TailleInterieure());
  if (p.fenetreVisible && !isVisible()) {
    if (!place_) {
      // The layout's window size is the window's outer size, frame and title bar included: the inside
      // is that size less the frame the window manager draws (none known: the inside has the full
      // size), as long as the frame leaves room for what the layout fills. Centred across, a quarter of
      // the free height from the top.
      bureau::DemanderDecorations(this, bureau::Decorations::FenetreFixe);
      cadre_ = bureau::Cadre(this).value_or(QMargins());
      setFixedSize(TailleInterieure());
      if (QScreen* e = screen()) {
        const QRect g = e->geometry();
        const QSize dehors = TailleInterieure().grownBy(cadre_);
        // The inside's place (the frame's place plus the frame), so the window manager needs no guess.
        setGeometry(QRect(QPoint(g.x() + (g.width() - dehors.width()) / 2 + cadre_.left(),
                                 g.y() + (g.height() - dehors.height()) / 4 + cadre_.top()),
                          TailleInterieure()));
      }
      place_ = true;
      // A window manager that did not tell its frame beforehand has drawn it by now.
      QTimer::singleShot(kMsVerificationCadre, this, [this] {
        const QMargins m(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
        if (m == cadre_ || m.isNull()) return;
        cadre_ = m;
        setFixedSize(TailleInterieure());
      });
    }
    show();
    raise();
    activateWindow();
    cmdFoc_->setFocus();
  }
}

int16_t FrmJouer::CodeTouche(const QKeyEvent& k) {
  switch (k.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return -1; // moves the focus between the commands
    default: break;
  }
  const QString t = k.text();
  if (t.isEmpty()) return -1; // arrows, function keys: no character
  const std::string octets = Utf8VersCp1252(t.left(1).toStdString());
  if (octets.size() != 1) return -1;
  return static_cast<int16_t>(static_cast<unsigned char>(octets[0]));
}

bool FrmJouer::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
  auto* w = qobject_cast<QWidget*>(o);
  if (w == nullptr || w->window() != this) return QWidget::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // A command button reached with Tab keeps Space and Return to press it.
  if (qobject_cast<QAbstractButton*>(w) != nullptr && w != cmdFoc_ &&
      (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
    return false;
  int16_t code = CodeTouche(*k);
  if (code < 0) return false;
  jeu_->KeyPress(code);
  Redessiner();
  return true;
}

void FrmJouer::Executer(Commande c) {
  if (c != Commande::Nombre) cmdFoc_->setFocus();
  switch (c) {
    case Commande::Pause: jeu_->CmdPause(); break;
    case Commande::Couleur: jeu_->CmdCouleur(); break;
    case Commande::Scores: ouvrirScores(); break;
    case Commande::APropos: ouvrirAPropos(); break;
    case Commande::Aide: {
      // Without a browser the help page opens in a window of the game (Qt renders its HTML).
      const std::string aide = prog_.CheminAppli + "aide.htm";
      OuvrirDocument(aide, SiNonOuvert(this, [aide](QWidget* f) { MontrerAide(f, QString::fromStdString(aide)); }),
                     services_.ouvreur);
      break;
    }
    case Commande::Nouveau:
    case Commande::Options: {
      const bool ok = c == Commande::Nouveau ? jeu_->CmdNouveau() : jeu_->CmdOptions();
      Redessiner();
      if (ok && services_.ouvertureReglages) services_.ouvertureReglages(*this);
      return;
    }
    case Commande::Quitter:
      jeu_->CmdQuitter();
      close();
      return;
    case Commande::Nombre: break;
  }
  Redessiner();
}

void FrmJouer::Surveiller(QWidget* w, std::function<void()> fermeture) {
  // The engine hears of the closing once, whether the window was hidden, closed or destroyed.
  auto fait = std::make_shared<bool>(false);
  auto une = [this, fait, fermeture] {
    if (*fait) return;
    *fait = true;
    fermeture();
    Redessiner();
  };
  struct Veille : QObject {
    std::function<void()> f;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Hide || e->type() == QEvent::Close) f();
      return false;
    }
  };
  auto* v = new Veille;
  v->setParent(w);
  v->f = une;
  w->installEventFilter(v);
  veilles_.push_back(v);
  connect(w, &QObject::destroyed, this, une);
}

void FrmJouer::ouvrirScores() {
  if (!jeu_->OuvertureScores()) {
    Redessiner();
    return;
  }
  Redessiner();
  QWidget* w = services_.scores ? services_.scores(*this) : nullptr;
  if (w == nullptr) { // no best-scores window in this build: release the game at once
    jeu_->FermetureScores();
    Redessiner();
    return;
  }
  scores_ = w;
  Surveiller(w, [this] { jeu_->FermetureScores(); });
}

void FrmJouer::ouvrirAPropos() {
  if (!jeu_->OuvertureAPropos()) {
    Redessiner();
    return;
  }
  Redessiner();
  QWidget* w = services_.aPropos ? services_.aPropos(*this) : nullptr;
  if (w == nullptr) {
    jeu_->FermetureAPropos();
    Redessiner();
    return;
  }
  apropos_ = w;
  Surveiller(w, [this] { jeu_->FermetureAPropos(); });
}

void FrmJouer::OuvrirFinDePartie(const std::string& nom) {
  if (dial_ != nullptr) return; // at most one
  auto* d = new FrmDial1(nom, this);
  dial_ = d;
  d->surFermeture = [this](bool rejouer) {
    jeu_->FermetureFinDePartie(rejouer);
    Redessiner();
  };
  d->Ouvrir();
}

void FrmJouer::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Whenever the window takes input again (after a message box, the end-of-game dialog, the best-scores
  // or about window), the keys go to the board, never to a command button the focus fell back on.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) cmdFoc_->setFocus(Qt::ActiveWindowFocusReason);
}

void FrmJouer::closeEvent(QCloseEvent* e) {
  if (!jeu_->FermetureDemandee()) {
    e->ignore();
    Redessiner();
    return;
  }
  hote_->ToutArreter();
  e->accept();
  if (prog_.ModeRetour == RETOUR_NOUVEAU || prog_.ModeRetour == RETOUR_OPTIONS) return; // the setup window goes on
  // "Oui" to the quit question: the program ends at once, no other window's closing steps run.
  if (services_.finProgramme) {
    services_.finProgramme();
  } else {
    QCoreApplication::exit(0);
  }
}

} // namespace varlo
