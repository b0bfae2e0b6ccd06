// Helpers of the data tests: running varlo-data without a shell, the game folder.
#pragma once

#include <string>
#include <vector>

#include "support/FichiersMots.h" // LireOctets

namespace varlo::test {

// Runs the data tool with these arguments (no shell); its standard output and error are returned in
// sortie/erreurs. Returns the exit status, or -1 when it could not be started.
int LancerOutil(const std::vector<std::string>& arguments, std::string& sortie, std::string& erreurs);

// The game folder the build filled.
inline std::string DossierJeu() { return VARLO_TEST_GAME_DIR; }

} // namespace varlo::test
