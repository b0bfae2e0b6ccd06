// The word tests' error values: their window "opens" by counting.
#pragma once

#include "base/Erreurs.h"

namespace varlo::test {

struct ErreursTest {
  Erreurs err;
  int fenetres = 0;
  ErreursTest() {
    err.ouvrirFenetre = [this] { ++fenetres; };
  }
  ErreursTest(const ErreursTest&) = delete;
  ErreursTest& operator=(const ErreursTest&) = delete;
};

} // namespace varlo::test
