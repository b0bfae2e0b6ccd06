// Test main of the window tests: offscreen unless a display is asked for, then the GoogleTest cases.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "Outils.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  varlo::test::InstallerGarde();
  return RUN_ALL_TESTS();
}
