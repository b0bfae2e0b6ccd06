// Runs the window tests on Qt's offscreen platform unless a display platform was chosen.
#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "support/Repondeur.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    const QString d = QDir::tempPath() + QStringLiteral("/varlo-xdg-tests");
    QDir().mkpath(d);
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_RUNTIME_DIR", d.toLocal8Bit().constData(), 1);
  }
  QApplication app(argc, argv);
  varlo::test::InstallerGarde(); // a message box nobody answers fails its test
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
