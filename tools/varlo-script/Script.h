// varlo-script's interpreter: reads a script (one command a line, "#" comments), drives the engine of
// the game window through a virtual clock and writes the transcript. See README.md, "varlo-script".
#pragma once

#include <istream>
#include <ostream>

namespace varlo::script {

// Runs the script; the transcript goes to `sortie`, script errors ("line N: ...") to `erreurs`.
// Returns 0, or 2 when a line could not be understood (the script stops there).
int ExecuterScript(std::istream& script, std::ostream& sortie, std::ostream& erreurs);

} // namespace varlo::script
