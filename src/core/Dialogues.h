// What the engine shows the player in windows of their own: modal message boxes and the end-of-game
// dialog. The Qt windows, varlo-script and the tests each provide their own.
#pragma once

#include <cstdint>
#include <string>

#include "base/Message.h"

namespace varlo {

class Dialogues {
 public:
  virtual ~Dialogues() = default;

  // Shows a modal message box and returns the button pressed (BOUTON_OK, BOUTON_OUI, BOUTON_NON).
  // Timers keep ticking while it is open, so the engine must be ready for re-entrant ticks.
  virtual int16_t Afficher(const Message& m) = 0;

  // Opens the end-of-game dialog without waiting for it, showing the winner's name.
  virtual void OuvrirFinDePartie(const std::string& nomJoueur) = 0;
};

} // namespace varlo
