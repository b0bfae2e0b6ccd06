// pgvarlo: the game program. Its working directory is the game folder (CheminAppli), where the word
// files, the options, the best scores, the sounds and the help page lie.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/base/Erreurs.h"
#include "core/base/Reglages.h"
#include "platform/qt/Son.h"
#include "setup/Depart.h"
#include "setup/Options.h"
#include "ui/FrmJouer.h"
#include "ui/HoteQt.h"
#include "words/Lexique.h"

namespace {

// Program-wide values, alive for the whole run.
struct Programme {
  varlo::Programme prog;
  varlo::Erreurs err;
  varlo::Lexique lexique;
  varlo::Son son;
  std::unique_ptr<varlo::FrmJouer> jeu;
};

// Opens a game window with the current settings. The setup window takes this place once it exists:
// start-up will then open it (ModeRetour 3), and it opens the game window after "Jouer...".
void OuvrirJeu(Programme& p) {
  p.prog.TpsRestant = static_cast<int16_t>(p.prog.reglages.TpsPartie * 60);
  p.jeu = std::make_unique<varlo::FrmJouer>(p.prog, p.lexique, p.err, p.son);
  p.jeu->Ouvrir();
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Micro Varlo"));
  QApplication::setQuitOnLastWindowClosed(false); // the game ends by its own quit question

  Programme p;
  varlo::InitialiserProgramme(p.prog);
  p.son.Precharger(QString::fromStdString(p.prog.CheminAppli));

  // Start-up (a tenth of a second after the start, as the setup window will be opened).
  QTimer::singleShot(100, [&p] {
    varlo::HoteQt hote(&p.son);
    varlo::LireOptions(p.prog, p.err);
    p.lexique.Charger(p.prog.CheminAppli + "varlodic.ret", hote, p.prog, p.err);
    p.prog.ModeRetour = varlo::RETOUR_AUCUN;
    OuvrirJeu(p);
  });

  // "Nouveau" / "Options": without the setup window yet, a fresh game window with the saved settings
  // replaces this one a third of a second later.
  static std::function<void()> remplacer;
  remplacer = [&p] {
    // Never destroy the engine while it waits in a message box or a pause: try again a little later.
    if (p.jeu != nullptr && p.jeu->jeu().Occupe()) {
      QTimer::singleShot(50, [] { remplacer(); });
      return;
    }
    {
      if (p.jeu != nullptr) {
        p.jeu->close();
        p.jeu.reset();
      }
      varlo::LireOptions(p.prog, p.err);
      p.prog.ModeRetour = varlo::RETOUR_AUCUN;
      OuvrirJeu(p);
    }
  };
  varlo::FrmJouer::DefinirOuvertureReglages([](varlo::FrmJouer&) { QTimer::singleShot(330, [] { remplacer(); }); });

  const int code = QApplication::exec();
  p.jeu.reset();
  return code;
}
