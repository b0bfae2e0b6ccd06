// Detection of another running copy of the game: a lock on a file held for the whole run. The system drops
// the lock when a copy ends in any way, a crash included, so a stale lock can never keep the game from
// starting.
#pragma once

#include <string>
#include <vector>

namespace varlo {

// Where the player's lock file may go, in the order tried: ~/.cache (created when missing; the home from
// HOME when absolute, else from the password database), then the temporary folder with the user's number
// in the file's name. The place depends on nothing else (not XDG_RUNTIME_DIR, which a copy started from a
// terminal, a launcher or a remote session may have or lack): every copy of one player meets at the same
// lock wherever it is started from.
std::vector<std::string> CheminsVerrou();

class VerrouInstance {
 public:
  VerrouInstance() = default;
  ~VerrouInstance();
  VerrouInstance(const VerrouInstance&) = delete;
  VerrouInstance& operator=(const VerrouInstance&) = delete;

  enum class Resultat {
    Pris,       // this copy is the only one
    DejaLance,  // another copy holds the lock
    Impossible, // no lock file can be created: no way to tell, the game runs
  };

  // Takes the lock of the first place of CheminsVerrou() where a lock file can be made, without waiting.
  // Every copy of the same user tries the same places in the same order, so they meet at the same file.
  Resultat Prendre();
  // Takes the lock of `chemin` without waiting.
  Resultat Prendre(const std::string& chemin);

 private:
  int fd_ = -1;
};

} // namespace varlo
