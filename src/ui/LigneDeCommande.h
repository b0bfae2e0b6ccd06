// What the program does from a terminal before any window: --help and --version print and end, and a
// missing display ends with one French sentence and code 1 instead of Qt's abort.
#pragma once

#include <string>
#include <vector>

namespace varlo {

enum class DemandeLigne { Jouer, Aide, Version };

// --help (or -h) and --version; any other argument is left to Qt and the game.
DemandeLigne LireLigneDeCommande(const std::vector<std::string>& args);

// The usage and the version, as printed on the standard output (UTF-8, ending with a newline).
std::string TexteAide();
std::string TexteVersion();

// The sentence printed on the error output when no display can be opened (UTF-8, with its newline).
std::string TexteSansAffichage();

// Until FinOuvertureAffichage(), Qt's messages are held back; a fatal one (no platform could be opened)
// prints TexteSansAffichage() and ends the program with code 1. Afterwards the held messages are written
// as Qt would have written them.
void DebutOuvertureAffichage();
void FinOuvertureAffichage();

} // namespace varlo
