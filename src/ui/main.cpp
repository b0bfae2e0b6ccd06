// pgvarlo: the game program. Its working directory is the game folder (CheminAppli), where the word
// files, the options, the best scores, the sounds and the help page lie.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/Demarrage.h"
#include "ui/Images.h"
#include "ui/LigneDeCommande.h"

int main(int argc, char** argv) {
  // From a terminal: --help and --version answer without a display.
  switch (varlo::LireLigneDeCommande(std::vector<std::string>(argv, argv + argc))) {
    case varlo::DemandeLigne::Aide: std::fputs(varlo::TexteAide().c_str(), stdout); return 0;
    case varlo::DemandeLigne::Version: std::fputs(varlo::TexteVersion().c_str(), stdout); return 0;
    case varlo::DemandeLigne::Jouer: break;
  }
  // Without a display Qt aborts: the player reads one sentence instead, and the program ends with code 1.
  varlo::DebutOuvertureAffichage();
  QApplication app(argc, argv);
  varlo::FinOuvertureAffichage();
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
