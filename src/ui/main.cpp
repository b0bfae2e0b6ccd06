// pgvarlo: the game program. Its working directory is the game folder (CheminAppli), where the word
// files, the options, the best scores, the sounds and the help page lie.
#include <QApplication>

#include "ui/Demarrage.h"
#include "ui/Images.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Micro Varlo"));
  // Every window wears the game's icon, and the desktop ties them to the menu entry of the installed game.
  QApplication::setWindowIcon(varlo::images::IconeFenetre());
#ifdef VARLO_ID_APPLI
  QGuiApplication::setDesktopFileName(QStringLiteral(VARLO_ID_APPLI));
#endif
  // The program ends when the last of its windows closes, hidden ones included (the setup window and the
  // game window open hidden): start-up keeps the count, not Qt.
  QApplication::setQuitOnLastWindowClosed(false);

  // Start-up: start values, a second copy refused, then the setup window, which opens the game window.
  varlo::Demarrage demarrage;
  if (!demarrage.Lancer()) return 0;
  return QApplication::exec();
}
