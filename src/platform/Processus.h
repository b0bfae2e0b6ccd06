// Starting another program: its name (looked up on PATH) or path and every argument as separate entries of a
// list, handed to the system as they are. No shell ever reads them, so no character of an argument (";",
// "$(...)", quotes, line breaks) can change what is run.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace varlo {

// Starts arguments[0] with `arguments` as its argument vector, without waiting for it. Its standard input is
// /dev/null, its signals are the defaults, and it runs in a session of its own so that it outlives the game.
// Returns its process id, or -1 when it could not be started (not found, not executable, empty list); the
// caller waits for it.
int DemarrerProgramme(const std::vector<std::string>& arguments);

// Starts a program as DemarrerProgramme does and waits for its end: its exit code (0 when it succeeded), or
// -1 when it could not be started or did not end by itself (a signal).
int ExecuterProgramme(const std::vector<std::string>& arguments);

// Waits for the end of a program DemarrerProgramme started: its exit code (0 when it succeeded), or -1 when
// it did not end by itself (a signal) or cannot be waited for.
int Recolter(int pid);

// Runs `tache` on a thread of its own, so that waiting for a program never holds the windows. The windows
// hear the result through what `tache` does at its end.
void EnFond(std::function<void()> tache);

// Waits until every task started by EnFond has ended, at most delaiMs milliseconds; true when they all have.
// The game never waits for them: tests do, to read what a program recorded.
bool AttendreProgrammes(int delaiMs);

} // namespace varlo
