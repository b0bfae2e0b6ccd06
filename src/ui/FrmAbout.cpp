// The about window (see FrmAbout.h).
#include "ui/FrmAbout.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "base/Cp1252.h"
#include "core/Plateau.h"
#include "ui/FrmJouer.h"
#include "ui/HoteQt.h"
#include "platform/Liens.h"
#include "setup/Installation.h"
#include "setup/RapportErreur.h"
#include "ui/Images.h"
#include "ui/Secours.h"

namespace varlo {
namespace {

const QColor kFondFenetre(0xE0, 0xE0, 0xE0);
const QColor kRougeVersion(128, 0, 0);
constexpr int kLargeur = 431; // about 431 pixels wide
constexpr int kMarge = 10;
constexpr QSize kTailleLogo(244, 37);

// The palette is copied, changed and set back, because palette() gives a const reference.
// Auto-fill makes Qt paint the Window colour behind the widget.
void Fond(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, kFondFenetre);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Sizes go through setPointSizeF because the callers pass fractions such as 8.25 and 9.75, which
// the integer setter would cut.
QFont Police(const char* famille, double points, bool gras = false) {
  QFont f(QString::fromLatin1(famille));
  f.setPointSizeF(points);
  f.setBold(gras);
  return f;
}

QPushButton* Bouton(QWidget* parent, const QString& texte, const char* nom) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QString::fromLatin1(nom));
  b->setFont(Police("MS Sans Serif", 8.25, true));
  // A button in a QDialog is auto-default unless told otherwise. Turned off here, it leaves Foc as
  // the one auto-default button, so Enter closes the window rather than opening a link.
  b->setAutoDefault(false);
  return b;
}

} // namespace

QString FrmAbout::Description() {
  // The accents are written as UTF-8 bytes. The literal is broken after the last \xA9 because the
  // "f" of "finition" is a hexadecimal digit and would be read as part of the escape.
  return QString::fromUtf8(
      "Micro Varlo est un jeu de lettres pour PC : retrouvez le mot cach\xC3\xA9 ligne apr\xC3\xA8s ligne, "
      "guid\xC3\xA9 par la couleur de chaque lettre. "
      "Possibilit\xC3\xA9 de jouer \xC3\xA0 un ou deux joueurs, mots de six \xC3\xA0 huit lettres, "
      "contr\xC3\xB4le des mots, choix du niveau de difficult\xC3\xA9. Nombreuses options. Le plus de Micro "
      "Varlo: chaque mot est donn\xC3\xA9 avec sa d\xC3\xA9"
      "finition ce qui permet non seulement de se "
      "divertir, mais \xC3\xA9galement d'enrichir son vocabulaire.");
}

// Construire must run before the loading steps: it fixes the window's size, which the centring
// reads, and creates cmdQuitter_, whose caption is then changed.
FrmAbout::FrmAbout(Programme& prog, Commandes* boutonsJeu, QWidget* parent, Ouvreur ouvreur)
    : QDialog(parent), prog_(prog), ouvreur_(std::move(ouvreur)) {
  setObjectName(QStringLiteral("FrmAbout"));
  setWindowTitle(QStringLiteral("  A propos de"));
  // A fixed single frame without minimize or maximize box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  Fond(this);
  Construire();
  // The buttons call reject() and the close box of a visible QDialog ends there too, so finished
  // is the single point through which every such closing reaches Fermeture.
  connect(this, &QDialog::finished, this, &FrmAbout::Fermeture);

  // Load. Each step stands alone: one that cannot be done is passed over.
  if (const QScreen* ecran = (parent && parent->screen()) ? parent->screen() : QGuiApplication::primaryScreen()) {
    // The available area leaves out task bars and panels. On one 1920 wide starting at 0, the
    // centre is 959 and the left edge falls at 959 - 215 = 744.
    const QRect zone = ecran->availableGeometry();
    move(zone.center() - QPoint(width() / 2, height() / 2));
  }
  cmdQuitter_->setText(QStringLiteral("Fermer"));
  if (boutonsJeu) {
    Commandes& b = *boutonsJeu;
    // Only the flags change here; the board shows them once Fabrique calls Redessiner. Nothing in
    // this class sets them back to true.
    b.CmdRetour1 = b.CmdRetour2 = b.CmdPause = b.CmdCoul = b.CmdAp = false;
  }
}

// Lays the window out from top to bottom in pixels. Widths derive from kLargeur, while y
// accumulates heights, because the description's height is known only once its text has been
// wrapped.
void FrmAbout::Construire() {
  img1_ = new QLabel(this);
  img1_->setObjectName(QStringLiteral("Img1"));
  img1_->setPixmap(images::Logo(kTailleLogo));
  img1_->setGeometry(kMarge, kMarge, kTailleLogo.width(), kTailleLogo.height());
  img1_->setAccessibleName(QStringLiteral("Micro Varlo"));

  version_ = new QLabel(QStringLiteral("Version  2.20"), this);
  version_->setObjectName(QStringLiteral("Label2"));
  version_->setFont(Police("Verdana", 9.75));
  version_->setAlignment(Qt::AlignCenter);
  QPalette pv = version_->palette();
  pv.setColor(QPalette::WindowText, kRougeVersion);
  version_->setPalette(pv);
  // The label takes what the logo leaves: it starts at 10 + 244 + 10 = 264 and is 431 - 264 - 10 =
  // 157 wide.
  const int xVersion = kMarge + kTailleLogo.width() + kMarge;
  version_->setGeometry(xVersion, kMarge, kLargeur - xVersion - kMarge, kTailleLogo.height());

  auto* cadre = new QFrame(this);
  cadre->setObjectName(QStringLiteral("FraTexte"));
  cadre->setFrameShape(QFrame::StyledPanel);
  cadre->setFrameShadow(QFrame::Sunken);
  texte_ = new QLabel(Description(), cadre);
  texte_->setObjectName(QStringLiteral("Label6"));
  texte_->setFont(Police("MS Sans Serif", 9.75));
  texte_->setAlignment(Qt::AlignCenter);
  texte_->setWordWrap(true);
  const int largeurCadre = kLargeur - 2 * kMarge;
  const int largeurTexte = largeurCadre - 2 * kMarge;
  // Font and word wrap must be set before this call, since the height is computed from them for a
  // width of 391 pixels. The frame and everything below it follow from the result.
  const int hauteurTexte = texte_->heightForWidth(largeurTexte);
  texte_->setGeometry(kMarge, kMarge, largeurTexte, hauteurTexte);
  const int yCadre = kMarge + kTailleLogo.height() + kMarge;
  cadre->setGeometry(kMarge, yCadre, largeurCadre, hauteurTexte + 2 * kMarge);

  // QRect::bottom() is the last row inside the frame, one less than top plus height, so this
  // leaves a gap of 11 pixels.
  int y = cadre->geometry().bottom() + kMarge + 2;
  const int hauteurBouton = 28;
  cmdSite_ = Bouton(this, QStringLiteral("Site Internet du jeu"), "CmdSite");
  cmdSite_->setGeometry(kMarge, y, largeurCadre, hauteurBouton);
  connect(cmdSite_, &QPushButton::clicked, this, &FrmAbout::Site);
  y += hauteurBouton + 6;
  cmdMail_ = Bouton(this, QString::fromUtf8(kAdresseContact), "CmdMail");
  cmdMail_->setGeometry(kMarge, y, largeurCadre, hauteurBouton);
  cmdMail_->setToolTip(QStringLiteral("Envoyer un message"));
  connect(cmdMail_, &QPushButton::clicked, this, &FrmAbout::Mail);
  y += hauteurBouton + 6;
  cmdQuitter_ = Bouton(this, QStringLiteral("Quitter"), "CmdQuitter");
  cmdQuitter_->setGeometry(kMarge, y, largeurCadre, hauteurBouton);
  connect(cmdQuitter_, &QPushButton::clicked, this, &QDialog::reject);
  y += hauteurBouton + kMarge;

  auto* trait = new QFrame(this); // the thin strip under the buttons
  trait->setObjectName(QStringLiteral("FraTrait"));
  trait->setFrameShape(QFrame::HLine);
  trait->setFrameShadow(QFrame::Sunken);
  trait->setGeometry(kMarge, y, largeurCadre, 4);
  y += 4 + kMarge;

  // Foc: out of sight; takes the focus after a link is used; activating it closes the window.
  foc_ = new QPushButton(QStringLiteral("Foc"), this);
  foc_->setObjectName(QStringLiteral("Foc"));
  // Placed outside the window rather than hidden, because a hidden widget cannot take the keyboard
  // focus.
  foc_->setGeometry(-200, -200, 60, 24);
  foc_->setAutoDefault(true);
  // What a screen reader says when the window gives it the focus.
  foc_->setAccessibleName(QString::fromUtf8("À propos de Micro Varlo"));
  foc_->setAccessibleDescription(QString::fromUtf8("Échap ou Entrée pour fermer"));
  connect(foc_, &QPushButton::clicked, this, &QDialog::reject);

  // Comes last, when y has passed the strip and the lower margin and so equals the full height
  // needed.
  setFixedSize(kLargeur, y);
}

void FrmAbout::Site() {
  foc_->setFocus();
  // No companion program on this system: the web site goes straight to the default handler. When nothing
  // opens it, the player reads its address instead.
  Programme* prog = &prog_; // program-wide
  // The fallback captures the Programme pointer and not this window, so it does not depend on a
  // window that deletes itself on closing.
  OuvrirDocument(kSiteInternet,
                 SiNonOuvert(this,
                             [prog](QWidget* fenetre) {
                               const std::string& sl = prog->SautLigne;
                               Message m;
                               m.titre = prog->NomJeu;
                               m.icone = Icone::Information;
                               // Message texts are in code page 1252, like the program's other
                               // strings, so the UTF-8 literals are converted before being joined
                               // to them.
                               m.texte = Utf8VersCp1252("Aucun navigateur n'a pu ouvrir le site Internet du jeu.") +
                                         sl + sl + Utf8VersCp1252("Son adresse est :") + sl + kSiteInternet;
                               HoteQt hote(nullptr);
                               hote.DefinirFenetre(fenetre);
                               hote.Afficher(m);
                             }),
                 ouvreur_);
}

void FrmAbout::Mail() {
  foc_->setFocus();
  // Without a mail program, the error window's message: the address, and the site offered instead.
  Programme* prog = &prog_;
  MailContact(prog_.DossierProgramme(), prog_.NomJeu, kAdresseContact,
              SiNonOuvert(this,
                          [prog, ouvreur = ouvreur_](QWidget* fenetre) {
                            // Works on its own copy of the opener and the program-wide pointer,
                            // for the same reason as in Site.
                            const Message m = MessageSansMessagerie(*prog, kAdresseContact);
                            HoteQt hote(nullptr);
                            hote.DefinirFenetre(fenetre);
                            // Only a yes opens the site. No fallback is passed this time, unlike
                            // in Site, so a failure here brings no second message from this class.
                            if (hote.Afficher(m) == BOUTON_OUI) OuvrirDocument(kSiteInternet, nullptr, ouvreur);
                          }),
              ouvreur_);
}

void FrmAbout::Fermeture() {
  // The flag is set before the callback runs, so a second finished signal, even one raised from
  // inside the callback, returns at once. An empty callback is skipped, since calling it would
  // throw.
  if (ferme_) return;
  ferme_ = true;
  if (apresFermeture) apresFermeture();
}

std::function<QWidget*(FrmJouer&)> FrmAbout::Fabrique(Ouvreur ouvreur) {
  // The opener is kept in the factory and copied into each window, so the factory can be used
  // again after a window has closed.
  return [ouvreur = std::move(ouvreur)](FrmJouer& jouer) -> QWidget* {
    // The game window is the parent, so Qt destroys this one with it if it is still open. The
    // flags passed belong to that game's board.
    auto* f = new FrmAbout(jouer.jeu().prog, &jouer.jeu().plateau.commandes, &jouer, ouvreur);
    // After closing, the returned pointer is no longer valid; a caller that keeps it must track
    // the deletion, with a QPointer for example.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    jouer.Redessiner(); // the buttons disabled by the loading
    return f;
  };
}

} // namespace varlo
