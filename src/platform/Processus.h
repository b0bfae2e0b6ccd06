// Starting another program: its name (looked up on PATH) or path and every argument as separate entries of a
// list, handed to the system as they are. No shell ever reads them, so no character of an argument (";",
// "$(...)", quotes, line breaks) can change what is run.
#pragma once

#include <string>
#include <vector>

namespace varlo {

// Starts arguments[0] with `arguments` as its argument vector, without waiting for it. Its standard input is
// /dev/null, its signals are the defaults, and it runs in a session of its own so that it outlives the game.
// Returns false when it could not be started (not found, not executable, empty list). The process is reaped
// in the background when it ends, so none stays behind as a zombie.
bool LancerProgramme(const std::vector<std::string>& arguments);

// Starts a program exactly as LancerProgramme does, but leaves waiting for it to the caller (who needs its
// exit code): returns its process id, or -1 when it could not be started.
int DemarrerProgramme(const std::vector<std::string>& arguments);

// Waits until every program started by LancerProgramme has ended, at most delaiMs milliseconds; true when
// they all have. The game never waits for them: tests do, to read what a program recorded.
bool AttendreProgrammes(int delaiMs);

} // namespace varlo
