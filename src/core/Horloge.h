// The time of day, as the engine reads it (the seed of the draw, the playing times, the best scores'
// dates). Tests and varlo-script give a virtual clock.
#pragma once

#include "base/DateHeure.h"

namespace varlo {

class Horloge {
 public:
  virtual ~Horloge() = default;

  // The current local date and time.
  virtual DateHeure Maintenant() = 0;
};

} // namespace varlo
