// A local date and time of day, as the clock gives it (the best scores' dates, the game's seed and
// playing times).
#pragma once

namespace varlo {

struct DateHeure {
  int annee = 2000, mois = 1, jour = 1;
  int heure = 0, minute = 0, seconde = 0, milli = 0;
};

} // namespace varlo
