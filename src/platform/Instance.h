// Detection of another running copy of the game: a lock on a file held for the whole run. The system drops
// the lock when a copy ends in any way, a crash included, so a stale lock can never keep the game from
// starting.
#pragma once

#include <string>

namespace varlo {

// The lock file of the user: in $XDG_RUNTIME_DIR when set, else in ~/.cache, else in the temporary folder
// with the user's number in its name.
std::string CheminVerrouParDefaut();

class VerrouInstance {
 public:
  VerrouInstance() = default;
  ~VerrouInstance();
  VerrouInstance(const VerrouInstance&) = delete;
  VerrouInstance& operator=(const VerrouInstance&) = delete;

  enum class Resultat {
    Pris,        // this copy is the only one
    DejaLance,   // another copy holds the lock
    Impossible,  // the lock file cannot be created: no way to tell, the game runs
  };

  // Takes the lock of `chemin` without waiting.
  Resultat Prendre(const std::string& chemin = CheminVerrouParDefaut());

 private:
  int fd_ = -1;
};

} // namespace varlo
