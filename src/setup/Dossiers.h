// Where the game finds its files, decided from where the program file lies (never from the working
// directory). A portable game folder keeps everything together as it always did: the word files, the
// sounds, the help page, the options and the best scores in the working directory. An installed game
// reads its files from the install's data folder and keeps the player's files (options.ret,
// bestscor.ret) in the player's data folder, $XDG_DATA_HOME/micro-varlo/.
#pragma once

#include <functional>
#include <string>

namespace varlo {

enum class ModeJeu { Portable, Installe };

// The install's layout: the folder of the installed program, relative to the install prefix, and the
// data folder relative to the program's folder. The build passes the layout it installs.
struct PlanInstallation {
  std::string dossierProgramme; // "lib/micro-varlo"
  std::string versDonnees;      // "../../share/games/micro-varlo"
};

// The layout this build installs (set by CMake from GNUInstallDirs).
PlanInstallation PlanDeCetteInstallation();

// The folders of a run, each ending with "/". In portable mode all three are the working directory.
struct DossiersJeu {
  ModeJeu mode = ModeJeu::Portable;
  std::string appli;     // the files the game reads: varlodef.ret, varlodic.ret, the sounds, aide.htm
  std::string joueur;    // the files the player writes: options.ret, bestscor.ret
  std::string programme; // the folder of the program file pgvarlo
};

// Reads an environment variable (null when unset); tests pass their own.
using LireEnv = std::function<const char*(const char*)>;

// The player's data folder: $XDG_DATA_HOME/micro-varlo/ when XDG_DATA_HOME is an absolute path, else
// <home>/.local/share/micro-varlo/ with home from $HOME (absolute) or the user's entry in the password
// database; empty when there is no home at all.
std::string DossierDonneesJoueur(const LireEnv& env);

// The decision. fichierProgramme is the real path of the running program (empty when unknown):
// - its folder holds varlodef.ret and the player may write there: portable, everything in that folder,
//   whatever the working directory (a game folder started from a terminal elsewhere, a launcher or a
//   link finds its files and keeps the player's there);
// - its folder holds varlodef.ret but is read-only to the player (a game folder put in place by the
//   system's administrator): installed, the game's files read from that folder;
// - its folder is the install's program folder (it ends with plan.dossierProgramme) and the data folder
//   plan.versDonnees from it exists: installed;
// - anything else: portable, everything in dossierCourant (a program without its game files beside it,
//   such as the tests' own).
// When installed without any home, the player's files stay in dossierCourant.
DossiersJeu ChoisirDossiers(const std::string& fichierProgramme, const std::string& dossierCourant,
                            const PlanInstallation& plan, const LireEnv& env);

// A read-only game folder may hold the player's options.ret and bestscor.ret (brought there before it was
// made read-only). Each one the player's data folder has no copy of yet (in any letter case) is copied
// there, so that his options and scores carry on; a copy he has is never replaced. Only for an installed
// game whose folders differ; failures leave the data folder as it was (the game then starts from the
// defaults, as without the files). Returns the number of files copied.
int CopierFichiersDuJeu(const DossiersJeu& d);

// The real path of the running program (/proc/self/exe), empty when the system does not say.
std::string FichierDuProgramme();

// Creates the folder and any missing parent with mode 0700 (the player's files are his alone); an
// existing folder is left as it is. False when it does not exist afterwards.
bool CreerDossier(const std::string& dossier);

} // namespace varlo
