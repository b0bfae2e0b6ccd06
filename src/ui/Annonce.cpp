#include "ui/Annonce.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace varlo {
namespace {

QAccessibleInterface* Fabrique(const QString& classe, QObject* objet) {
  if (classe == QLatin1String("varlo::Annonce") && objet != nullptr && objet->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Notification);
  return nullptr;
}

} // namespace

Annonce::Annonce(QWidget* parent) : QWidget(parent) {
  Installer();
  setObjectName(QStringLiteral("Annonce"));
  // Out of sight, like the focus button, and never focused: showing it must not move the keyboard.
  setGeometry(-300, -300, 10, 10);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void Annonce::Dire(const QString& texte) {
  // Orca speaks a notification when its "showing" state turns on: hidden first, so that the same text
  // twice (the same row judged again) is said twice.
  hide();
  setAccessibleName(texte);
  show();
}

void Annonce::Installer() {
  static const bool fait = [] {
    QAccessible::installFactory(Fabrique);
    return true;
  }();
  (void)fait;
}

} // namespace varlo
