// The game's sounds, as the engine asks for them.
#pragma once

#include <string>

namespace varlo {

class Sons {
 public:
  virtual ~Sons() = default;

  // Starts playing a WAV file without waiting; a new sound cuts the previous one; a missing file or a
  // machine without audio plays nothing and says nothing.
  virtual void JouerSon(const std::string& chemin) = 0;
};

} // namespace varlo
