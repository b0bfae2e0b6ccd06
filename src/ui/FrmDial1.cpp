#include "ui/FrmDial1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "ui/Bureau.h"
#include "ui/Disposition.h"
#include "ui/HoteQt.h"
#include "ui/Images.h"
#include "ui/VuePlateau.h"

namespace varlo {
namespace {

using dispo::Px;
using dispo::Zone;

constexpr int kLargeur = 4950, kHauteur = 2505;
constexpr int kLigneY = 1800;
constexpr QRgb kFond = qRgb(255, 255, 255);
constexpr QRgb kNom = qRgb(192, 0, 0);       // &H000000C0&
constexpr QRgb kLigne = qRgb(128, 128, 128); // &H00808080&
constexpr QRgb kBande = qRgb(224, 224, 224); // &H00E0E0E0&
constexpr Zone kImage{180, 420, 780, 780};
constexpr Zone kBravo{1200, 420, 3600, 255};
constexpr Zone kNomJ{1920, 420, 2880, 255};
constexpr Zone kGagne{1200, 660, 3600, 255};
constexpr Zone kQuestion{1200, 1140, 3600, 255};
constexpr Zone kOui{900, 1920, 1215, 435};
constexpr Zone kNon{3000, 1980, 1095, 345};

QLabel* Etiquette(QWidget* parent, const QString& texte, const Zone& z, const QFont& f) {
  auto* l = new QLabel(texte, parent);
  l->setFont(f);
  l->setGeometry(z.Pixels());
  l->setAccessibleName(texte.trimmed());
  return l;
}

} // namespace

FrmDial1::FrmDial1(const std::string& nomJoueur, QWidget* jeu)
    : QDialog(jeu, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), jeu_(jeu) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Blocks the game window (its parent) and no other: an error window opened meanwhile stays usable.
  setWindowModality(Qt::WindowModal);
  setObjectName(QStringLiteral("FrmDial1"));
  setWindowTitle(QStringLiteral("      Micro Varlo"));
  setFixedSize(Px(kLargeur), Px(kHauteur));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(kFond));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);

  VuePlateau::InstallerPolices();
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSizeF(9);
  f.setBold(true);
  auto* image = new QLabel(this);
  image->setGeometry(kImage.Pixels());
  image->setPixmap(images::Coupe(Px(kImage.l)));
  image->setAccessibleName(QStringLiteral("Une coupe"));

  QLabel* bravo = Etiquette(this, QStringLiteral("Bravo ! "), kBravo, f);
  // The name follows "Bravo ! " on its line; with a wider font than the board was drawn with, it
  // moves right rather than overlap the word.
  Zone zn = kNomJ;
  const int finBravo = bravo->x() + bravo->fontMetrics().horizontalAdvance(bravo->text());
  QRect rn = zn.Pixels();
  if (finBravo > rn.x()) rn.moveLeft(finBravo);
  rn.setRight(width() - 4);
  nom_ = Etiquette(this, HoteQt::Texte(nomJoueur), kNomJ, f);
  nom_->setGeometry(rn);
  nom_->setObjectName(QStringLiteral("LblNomJ"));
  QPalette pn = nom_->palette();
  pn.setColor(QPalette::WindowText, QColor(kNom));
  nom_->setPalette(pn);
  nom_->setAccessibleName(QStringLiteral("Gagnant : ") + nom_->text());
  // Orca reads a dialog's labels of three words or more when it opens: "Bravo ! " alone would be left out.
  bravo->setAccessibleName(bravo->text() + nom_->text());
  Etiquette(this, QStringLiteral("Vous avez gagné la partie."), kGagne, f);
  Etiquette(this, QStringLiteral("Voulez-vous en rejouer une autre ?"), kQuestion, f);

  QFont fb(QStringLiteral("MS Sans Serif"));
  fb.setPointSizeF(8.25);
  fb.setBold(true);
  oui_ = new QPushButton(QStringLiteral("OUI"), this);
  oui_->setObjectName(QStringLiteral("CmdValide"));
  oui_->setGeometry(kOui.Pixels());
  oui_->setFont(fb);
  // Both buttons are auto-default: the default-button look follows the keyboard focus, so the button
  // Enter will press is the one marked ("OUI" until Tab moves the focus to "Non").
  oui_->setDefault(true);
  oui_->setAutoDefault(true);
  non_ = new QPushButton(QStringLiteral("Non"), this);
  non_->setObjectName(QStringLiteral("CmdAnnuler"));
  non_->setGeometry(kNon.Pixels());
  non_->setFont(fb);
  non_->setAutoDefault(true);
  oui_->setAccessibleName(QStringLiteral("Oui, rejouer"));
  non_->setAccessibleName(QStringLiteral("Non, ne pas rejouer"));
  connect(oui_, &QPushButton::clicked, this, [this] {
    rejouer_ = true;
    close();
  });
  connect(non_, &QPushButton::clicked, this, [this] {
    rejouer_ = false;
    close();
  });
  connect(this, &QDialog::finished, this, [this] { Terminer(); });
  oui_->setFocus();
}

void FrmDial1::Ouvrir() {
  rejouer_ = true;
  // A dialog of the game window (its parent): kept above it by the window manager, with a title bar
  // and no button on it.
  bureau::DemanderDecorations(this, bureau::Decorations::TitreSeul);
  // The same rule as the game window's: the layout's size is the outer size, frame and title bar
  // included, and the inside that size less the frame, as long as the frame leaves room for the texts and
  // the buttons. Centred on the screen, frame included.
  const QMargins cadre = bureau::Cadre(this).value_or(QMargins());
  QRect rempli;
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisibleTo(this) && w->x() >= 0 && w->y() >= 0) rempli |= w->geometry();
  const QSize dedans =
      QSize(Px(kLargeur), Px(kHauteur)).shrunkBy(cadre).expandedTo(QSize(rempli.right() + 1, rempli.bottom() + 1));
  setFixedSize(dedans);
  QScreen* ecran = jeu_ != nullptr && jeu_->screen() != nullptr ? jeu_->screen() : QGuiApplication::primaryScreen();
  if (ecran != nullptr) {
    const QRect e = ecran->availableGeometry();
    const QSize dehors = dedans.grownBy(cadre);
    setGeometry(QRect(QPoint(e.x() + (e.width() - dehors.width()) / 2 + cadre.left(),
                             e.y() + (e.height() - dehors.height()) / 2 + cadre.top()),
                      dedans));
  }
  show();
  raise();
  activateWindow();
  oui_->setFocus();
}

void FrmDial1::keyPressEvent(QKeyEvent* e) {
  // No cancel button: Escape does nothing. Enter presses the button with the focus, the marked one.
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    QPushButton* b = non_->hasFocus() ? non_ : oui_;
    b->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

void FrmDial1::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // The dialog has no minimise button; a window manager that minimises it anyway (and the game window
  // with it) would leave nothing on screen to answer: both come back at once.
  if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) && !termine_) {
    QTimer::singleShot(0, this, [this] {
      if (jeu_ != nullptr && jeu_->isMinimized()) jeu_->showNormal();
      setWindowState(windowState() & ~Qt::WindowMinimized);
      show();
      raise();
      activateWindow();
    });
  }
}

void FrmDial1::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  QPainter g(this);
  const int y = Px(kLigneY);
  g.fillRect(QRect(0, y, width(), height() - y), QColor(kBande));
  g.setPen(QPen(QColor(kLigne), 2));
  g.drawLine(0, y, width(), y);
}

void FrmDial1::Terminer() {
  if (termine_) return;
  termine_ = true;
  if (surFermeture) surFermeture(rejouer_);
}

} // namespace varlo
