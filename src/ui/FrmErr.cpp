#include "ui/FrmErr.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/Liens.h"
#include "setup/Installation.h"
#include "ui/HoteQt.h"

namespace varlo {

namespace {

constexpr int kLargeur = 296, kHauteur = 267; // pixels
constexpr int kDelaiVerification = 100;       // ms: the check of the code "111"

QPointer<FrmErr>& Courante_() {
  static QPointer<FrmErr> f;
  return f;
}

// A palette whose back colour is white.
QPalette Blanc(QPalette p) {
  p.setColor(QPalette::Window, Qt::white);
  return p;
}

QLabel* Etiquette(QWidget* parent, const QString& texte, QRect r, QColor couleur, bool gras) {
  auto* l = new QLabel(texte, parent);
  l->setGeometry(r);
  l->setAlignment(Qt::AlignCenter);
  QFont f = l->font();
  f.setBold(gras);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleur);
  l->setPalette(p);
  return l;
}

} // namespace

FrmErr* FrmErr::Courante() { return Courante_(); }

FrmErr::FrmErr(Programme& prog, Erreurs& err, ServicesErreur services, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      prog_(prog), err_(err), services_(std::move(services)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(QStringLiteral("ERROR"));
  setFixedSize(kLargeur, kHauteur);
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(fond);

  ConstruireEntete();
  ConstruireTexte();
  ConstruireBoutons();
  Placer();
  DemarrerVerification();
  cmdFerme_->setFocus();
}

void FrmErr::ConstruireEntete() {
  // The title strip, a thin white strip under it, then the heading.
  auto* picLogo = new QFrame(this);
  picLogo->setGeometry(0, 0, kLargeur, 40);
  picLogo->setAutoFillBackground(true);
  picLogo->setPalette(Blanc(picLogo->palette()));
  QLabel* lblLogo =
      Etiquette(picLogo, QStringLiteral("Micro  VARLO"), QRect(0, 0, kLargeur, 40), QColor(128, 0, 0), true);
  QFont grand = lblLogo->font();
  grand.setPointSizeF(14);
  lblLogo->setFont(grand);
  auto* fraLogo = new QFrame(this);
  fraLogo->setGeometry(0, 42, kLargeur, 3);
  fraLogo->setAutoFillBackground(true);
  fraLogo->setPalette(Blanc(fraLogo->palette()));
  Etiquette(this, QStringLiteral("Erreur programme"), QRect(0, 50, kLargeur, 20), QColor(255, 0, 0), true);
}

void FrmErr::ConstruireTexte() {
  txtE_ = new QPlainTextEdit(this);
  txtE_->setGeometry(12, 74, kLargeur - 24, 92);
  txtE_->setReadOnly(true);
  txtE_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtE_->setPlainText(HoteQt::Texte(TexteFenetreErreur(err_, prog_.SautLigne)));
  txtE_->setAccessibleName(QString::fromUtf8("Description de l'erreur"));

  auto* line1 = new QFrame(this);
  line1->setGeometry(12, 172, kLargeur - 24, 2);
  line1->setFrameShape(QFrame::HLine);
  line1->setFrameShadow(QFrame::Sunken);
}

void FrmErr::ConstruireBoutons() {
  // A white area behind the buttons.
  auto* lbl3 = new QLabel(this);
  lbl3->setGeometry(0, 178, kLargeur, kHauteur - 178);
  lbl3->setAutoFillBackground(true);
  lbl3->setPalette(Blanc(lbl3->palette()));

  cmdMail_ = new QPushButton(QStringLiteral("Envoyer un email pour signaler l'erreur"), this);
  cmdMail_->setGeometry(8, 186, kLargeur - 16, 30);
  cmdEnd_ = new QPushButton(QString::fromUtf8("Arrêt définitif du programme"), this);
  cmdEnd_->setGeometry(8, 226, 186, 30);
  cmdFerme_ = new QPushButton(QStringLiteral("Continuer"), this);
  cmdFerme_->setGeometry(200, 226, kLargeur - 208, 30);
  cmdFerme_->setDefault(true);
  cmdFerme_->setAutoDefault(true);
  cmdMail_->setAutoDefault(false);
  cmdEnd_->setAutoDefault(false);

  foc_ = new QLineEdit(this);
  foc_->setGeometry(-200, -200, 10, 10); // outside the visible area
  // What a screen reader says when the window gives it the focus.
  foc_->setAccessibleName(QStringLiteral("Erreur programme"));

  connect(cmdFerme_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdMail_, &QPushButton::clicked, this, &FrmErr::EnvoyerMail);
  connect(cmdEnd_, &QPushButton::clicked, this, [this] {
    if (services_.finProgramme) {
      services_.finProgramme();
    } else {
      QCoreApplication::exit(0); // at once: no other window is asked anything
    }
  });
}

void FrmErr::Placer() {
  // One tenth of the free space from the top left corner of the screen.
  if (QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->geometry();
    move(zone.x() + (zone.width() - kLargeur) / 10, zone.y() + (zone.height() - kHauteur) / 10);
  }
}

void FrmErr::DemarrerVerification() {
  timDeb_ = new QTimer(this);
  timDeb_->setSingleShot(true);
  timDeb_->setInterval(kDelaiVerification);
  connect(timDeb_, &QTimer::timeout, this, &FrmErr::Verifier111);
  timDeb_->start();
}

FrmErr* FrmErr::Signaler(Programme& prog, Erreurs& err, const ServicesErreur& services) {
  FrmErr* f = Courante_();
  if (f == nullptr) {
    f = new FrmErr(prog, err, services);
    Courante_() = f;
    f->show();
  } else {
    // Its text stays that of the first report. The word file missing ("111") still closes the game window:
    // a game without words cannot go on, whatever report came first.
    f->show();
    if (err.ErrLieu == lieu::MOTS_ABSENT && !f->timDeb_->isActive()) f->timDeb_->start();
  }
  f->raise();
  f->activateWindow();
  return f;
}

void FrmErr::Verifier111() {
  timDeb_->stop();
  if (err_.ErrLieu != lieu::MOTS_ABSENT) return;
  cmdFerme_->setEnabled(false);
  if (services_.fermetureJeu) services_.fermetureJeu();
}

void FrmErr::EnvoyerMail() {
  foc_->setFocus();
  // The mail programs are waited for away from the windows (a mail program may stay open as long as the
  // player writes); their result comes back to the windows' thread through an object that lives to the end
  // of the program, since the error window may be gone by then.
  static QObject* const relais = new QObject;
  QPointer<FrmErr> fenetre = this;
  Programme* prog = &prog_; // program-wide
  // The opener is copied: the fallback message may come after the window is gone.
  EnvoyerRapportEnFond(
      err_, kAdresseContact, services_.messagerie, [fenetre, prog, ouvreur = services_.ouvreur](bool envoye) {
        if (envoye) return;
        QMetaObject::invokeMethod(
            relais, [fenetre, prog, ouvreur] { SansMessagerie(*prog, fenetre.data(), ouvreur); }, Qt::QueuedConnection);
      });
}

void FrmErr::SansMessagerie(Programme& prog, QWidget* fenetre, const Ouvreur& ouvreur) {
  Message m = MessageSansMessagerie(prog, kAdresseContact);
  HoteQt hote(nullptr);
  hote.DefinirFenetre(fenetre);
  if (hote.Afficher(m) == BOUTON_OUI) OuvrirDocument(kSiteInternet, nullptr, ouvreur); // a failure here is not reported
}

void FrmErr::closeEvent(QCloseEvent* e) {
  timDeb_->stop();
  e->accept();
  if (services_.apresFermeture) QTimer::singleShot(0, services_.apresFermeture);
}

} // namespace varlo
