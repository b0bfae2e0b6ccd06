// What the engine needs from whoever runs it, one small interface per job. The Qt game window,
// varlo-script and the tests each give one object that does them all (HoteJeu::De), or several.
#pragma once

#include "core/Dialogues.h"
#include "core/Horloge.h"
#include "core/Minuteries.h"
#include "core/Sons.h"

namespace varlo {

struct HoteJeu {
  Dialogues& dialogues;
  Sons& sons;
  Minuteries& minuteries;
  Horloge& horloge;

  // The four jobs done by one object.
  template <class T>
  static HoteJeu De(T& tout) {
    return HoteJeu{tout, tout, tout, tout};
  }
};

} // namespace varlo
