/*
 * Falls back to the game's own windows when the desktop opens nothing: one function carries an
 * opener's failure back to the windows' thread, the other builds or reuses a help window.
 */
#include "ui/Secours.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace varlo {

// The first call fixes the thread relais belongs to, so it must be made from the windows' thread.
std::function<void(bool)> SiNonOuvert(QWidget* fenetre, std::function<void(QWidget*)> secours) {
  // The answer comes from an opener's thread: it is posted to an object of the windows' thread that lives
  // to the end of the program.
  static QObject* const relais = new QObject;
  QPointer<QWidget> f = fenetre;
  return [f, secours = std::move(secours)](bool ouvert) {
    if (ouvert) return;
    QMetaObject::invokeMethod(
        relais,
        [f, secours] {
          // Tested on delivery, not on posting, as the window may be deleted in between.
          if (f != nullptr) secours(f.data());
        },
        Qt::QueuedConnection);
  };
}

QTextBrowser* MontrerAide(QWidget* parent, const QString& chemin) {
  static QPointer<QDialog> ouverte;
  // Closing deletes the dialog and clears this pointer, so the next call builds a new one; while
  // it stays open, parent and chemin are ignored.
  if (ouverte == nullptr) {
    auto* d = new QDialog(parent, Qt::Window);
    d->setObjectName(QStringLiteral("FenAide"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(QStringLiteral("Micro Varlo : aide du jeu"));
    auto* texte = new QTextBrowser(d);
    texte->setObjectName(QStringLiteral("TxtAide"));
    texte->setOpenExternalLinks(true);
    texte->setAccessibleName(QStringLiteral("Aide du jeu"));
    auto* l = new QVBoxLayout(d);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(texte);
    if (QFile::exists(chemin)) {
      texte->setSource(QUrl::fromLocalFile(chemin));
    } else {
      texte->setPlainText(QStringLiteral("La page d'aide est introuvable : %1").arg(chemin));
    }
    d->resize(760, 640);
    ouverte = d;
  }
  ouverte->show();
  ouverte->raise();
  ouverte->activateWindow();
  return ouverte->findChild<QTextBrowser*>();
}

} // namespace varlo
