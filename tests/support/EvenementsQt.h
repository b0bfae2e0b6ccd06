// For the Qt tests that check that something did NOT happen: first wait for a positive event that comes
// after everything the action under test may have set off, then assert.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

namespace varlo::test {

// Runs the event loop until a call posted now has been delivered: by then every event and zero-delay timer
// posted before it (a message box to open, a check of the program's end) has been handled, message boxes
// answered included. False when that did not happen within `ms` (the event loop is held).
inline bool ApresLesEvenementsEnAttente(int ms = 10000) {
  auto arrive = std::make_shared<bool>(false);
  QTimer::singleShot(0, QCoreApplication::instance(), [arrive] { *arrive = true; });
  QElapsedTimer t;
  t.start();
  while (!*arrive) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

} // namespace varlo::test
