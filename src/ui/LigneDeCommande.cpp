/*
 * Reads the command line, supplies the texts for the terminal and holds back Qt's messages while
 * the display opens. DebutOuvertureAffichage goes before the opening and FinOuvertureAffichage
 * after it, to replay what was held; a fatal message in between ends the process.
 */
#include "ui/LigneDeCommande.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/VersionFichier.h"

namespace varlo {

DemandeLigne LireLigneDeCommande(const std::vector<std::string>& args) {
  // Starts after the program name. The first known option wins and unknown ones are ignored.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") return DemandeLigne::Aide;
    if (args[i] == "--version") return DemandeLigne::Version;
  }
  return DemandeLigne::Jouer;
}

std::string TexteAide() {
  // The literal is split after \xa7 because the "a" of "ais" would be read as another hexadecimal
  // digit.
  return "Usage : micro-varlo [--help | --version]\n"
         "Micro Varlo, jeu de lettres en fran\xc3\xa7"
         "ais pour un ou deux joueurs.\n"
         "Sans argument, le jeu ouvre la fen\xc3\xaatre des joueurs et des options (il faut une session "
         "graphique).\n"
         "  -h, --help    affiche cette aide et s'arr\xc3\xaate\n"
         "  --version     affiche la version et s'arr\xc3\xaate\n";
}

std::string TexteVersion() {
  const auto v = VersionDuProgramme();
  return "Micro Varlo " + std::to_string(v[0]) + '.' + std::to_string(v[1]) + '.' + std::to_string(v[2]) + '\n';
}

std::string TexteSansAffichage() {
  return "micro-varlo : aucun affichage graphique n'est accessible, lancez le jeu depuis une session de "
         "bureau.\n";
}

namespace {

struct MessageRetenu {
  QtMsgType type;
  const char* fichier; // file, function and category point to static strings: they outlive the message
  int ligne;
  const char* fonction;
  const char* categorie;
  QString texte;
};

// Null means that nothing is being held back.
std::vector<MessageRetenu>* retenus = nullptr;
QtMessageHandler precedent = nullptr;

void Retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
  if (type == QtFatalMsg) {
    // Qt could open no platform: nothing else it said matters to the player.
    const std::string s = TexteSansAffichage();
    std::fwrite(s.data(), 1, s.size(), stderr);
    // Flushed first, since _Exit runs no normal cleanup.
    std::fflush(stderr);
    std::_Exit(1);
  }
  retenus->push_back({type, contexte.file, contexte.line, contexte.function, contexte.category, texte});
}

} // namespace

void DebutOuvertureAffichage() {
  // A second installation would record Retenir as its own predecessor.
  if (retenus != nullptr) return;
  retenus = new std::vector<MessageRetenu>;
  precedent = qInstallMessageHandler(Retenir);
}

void FinOuvertureAffichage() {
  if (retenus == nullptr) return;
  // The earlier handler returns first; otherwise the replay would re-enter Retenir with retenus
  // null.
  qInstallMessageHandler(precedent);
  std::vector<MessageRetenu> m = std::move(*retenus);
  delete retenus;
  retenus = nullptr;
  for (const MessageRetenu& r : m) {
    const QMessageLogContext contexte(r.fichier, r.ligne, r.fonction, r.categorie);
    qt_message_output(r.type, contexte, r.texte);
  }
}

} // namespace varlo
