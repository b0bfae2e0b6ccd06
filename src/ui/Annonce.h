// What a screen reader must say without a focus move: a hidden widget with the role of a notification.
// Orca speaks a notification when it appears; Qt 6.4 has no announcement event of its own, and a changed
// name or description reaches Orca as an object rather than as text, so Orca says neither.
#pragma once

#include <QString>
#include <QWidget>

namespace varlo {

class Annonce : public QWidget {
  Q_OBJECT
 public:
  explicit Annonce(QWidget* parent);

  // The text is said once, now: the notification is hidden, named with it, then shown again.
  void Dire(const QString& texte);

  // The accessibility factory that gives this widget its notification role (once per program).
  static void Installer();
};

} // namespace varlo
