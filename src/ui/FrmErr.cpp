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

struct Crochets {
  std::function<void()> fermetureJeu;
  std::function<void()> finProgramme;
  std::function<void()> apresFermeture;
  Messagerie messagerie;
};
Crochets& LesCrochets() {
  static Crochets c;
  return c;
}
QPointer<FrmErr>& Courante_() {
  static QPointer<FrmErr> f;
  return f;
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

void FrmErr::DefinirFermetureJeu(std::function<void()> f) { LesCrochets().fermetureJeu = std::move(f); }
void FrmErr::DefinirFinProgramme(std::function<void()> f) { LesCrochets().finProgramme = std::move(f); }
void FrmErr::DefinirApresFermeture(std::function<void()> f) { LesCrochets().apresFermeture = std::move(f); }
void FrmErr::DefinirMessagerie(const Messagerie& m) { LesCrochets().messagerie = m; }
FrmErr* FrmErr::Courante() { return Courante_(); }

FrmErr::FrmErr(Programme& prog, Erreurs& err, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      prog_(prog),
      err_(err) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(QStringLiteral("ERROR"));
  setFixedSize(kLargeur, kHauteur);
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(fond);

  // The title strip, a thin white strip under it, then the heading.
  auto* picLogo = new QFrame(this);
  picLogo->setGeometry(0, 0, kLargeur, 40);
  picLogo->setAutoFillBackground(true);
  QPalette blanc = picLogo->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  picLogo->setPalette(blanc);
  QLabel* lblLogo = Etiquette(picLogo, QStringLiteral("Micro  VARLO"), QRect(0, 0, kLargeur, 40), QColor(128, 0, 0), true);
  QFont grand = lblLogo->font();
  grand.setPointSizeF(14);
  lblLogo->setFont(grand);
  auto* fraLogo = new QFrame(this);
  fraLogo->setGeometry(0, 42, kLargeur, 3);
  fraLogo->setAutoFillBackground(true);
  fraLogo->setPalette(blanc);
  Etiquette(this, QStringLiteral("Erreur programme"), QRect(0, 50, kLargeur, 20), QColor(255, 0, 0), true);

  txtE_ = new QPlainTextEdit(this);
  txtE_->setGeometry(12, 74, kLargeur - 24, 92);
  txtE_->setReadOnly(true);
  txtE_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtE_->setPlainText(HoteQt::Texte(TexteFenetreErreur(err_, prog_.SautLigne)));

  auto* line1 = new QFrame(this);
  line1->setGeometry(12, 172, kLargeur - 24, 2);
  line1->setFrameShape(QFrame::HLine);
  line1->setFrameShadow(QFrame::Sunken);

  // A white area behind the buttons.
  auto* lbl3 = new QLabel(this);
  lbl3->setGeometry(0, 178, kLargeur, kHauteur - 178);
  lbl3->setAutoFillBackground(true);
  lbl3->setPalette(blanc);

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
  txtE_->setAccessibleName(QString::fromUtf8("Description de l'erreur"));

  connect(cmdFerme_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdMail_, &QPushButton::clicked, this, &FrmErr::EnvoyerMail);
  connect(cmdEnd_, &QPushButton::clicked, this, [] {
    if (LesCrochets().finProgramme) {
      LesCrochets().finProgramme();
    } else {
      QCoreApplication::exit(0); // at once: no other window is asked anything
    }
  });

  // One tenth of the free space from the top left corner of the screen.
  if (QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect zone = ecran->geometry();
    move(zone.x() + (zone.width() - kLargeur) / 10, zone.y() + (zone.height() - kHauteur) / 10);
  }

  timDeb_ = new QTimer(this);
  timDeb_->setSingleShot(true);
  timDeb_->setInterval(kDelaiVerification);
  connect(timDeb_, &QTimer::timeout, this, &FrmErr::Verifier111);
  timDeb_->start();
  cmdFerme_->setFocus();
}

FrmErr* FrmErr::Signaler(Programme& prog, Erreurs& err) {
  FrmErr* f = Courante_();
  if (f == nullptr) {
    f = new FrmErr(prog, err);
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
  if (LesCrochets().fermetureJeu) LesCrochets().fermetureJeu();
}

void FrmErr::EnvoyerMail() {
  foc_->setFocus();
  // The mail programs are waited for away from the windows (a mail program may stay open as long as the
  // player writes); their result comes back to the windows' thread through an object that lives to the end
  // of the program, since the error window may be gone by then.
  static QObject* const relais = new QObject;
  QPointer<FrmErr> fenetre = this;
  Programme* prog = &prog_; // program-wide
  EnvoyerRapportEnFond(err_, kAdresseContact, LesCrochets().messagerie, [fenetre, prog](bool envoye) {
    if (envoye) return;
    QMetaObject::invokeMethod(relais, [fenetre, prog] { SansMessagerie(*prog, fenetre.data()); },
                              Qt::QueuedConnection);
  });
}

void FrmErr::SansMessagerie(Programme& prog, QWidget* fenetre) {
  Message m = MessageSansMessagerie(prog, kAdresseContact);
  HoteQt hote(nullptr);
  hote.DefinirFenetre(fenetre);
  if (hote.Afficher(m) == BOUTON_OUI) OuvrirDocument(kSiteInternet); // a failure here is not reported
}

void FrmErr::closeEvent(QCloseEvent* e) {
  timDeb_->stop();
  e->accept();
  if (LesCrochets().apresFermeture) QTimer::singleShot(0, LesCrochets().apresFermeture);
}

} // namespace varlo
