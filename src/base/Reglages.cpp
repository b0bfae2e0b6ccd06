#include "base/Reglages.h"

namespace varlo {

Reglages ReglagesFichierAbsent() {
  // The default options with the two players' names, and 15 seconds a word instead of 30.
  Reglages r;
  r.NomJ1 = "Aurel";
  r.NomJ2 = "Ninette";
  AppliquerOptionsParDefaut(r);
  r.Tps = 15;
  return r;
}

void AppliquerOptionsParDefaut(Reglages& r) {
  r.MaxPoint = 10;
  r.NbLet = 8;
  r.TpsPartie = 15;
  r.Tps = 30;
  r.Corriger = 1;
  r.Verifier = 1;
  r.JeuA2 = 1;
  r.Son = 1;
  r.Ardu = 2;
  r.Couleur = 1;
  r.QuiDem = 3;
}

} // namespace varlo
