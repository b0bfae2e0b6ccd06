// Runs the window tests on Qt's offscreen platform unless a display platform was chosen.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "support/Repondeur.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  varlo::test::InstallerGarde(); // a message box nobody answers fails its test
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
