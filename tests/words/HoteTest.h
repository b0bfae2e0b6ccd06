// The word tests' host: message boxes are recorded and answered OK at once.
#pragma once

#include <vector>

#include "base/Erreurs.h"
#include "base/Hote.h"
#include "support/HoteMuet.h"

namespace varlo::test {

using HoteTest = HoteMuet;

// Error values whose window "opens" by counting; the message count at that moment is kept so a test
// can check the message box came first.
struct ErreursTest {
  Erreurs err;
  int fenetres = 0;
  size_t messagesAvantFenetre = 0;
  explicit ErreursTest(const HoteTest& hote) {
    err.ouvrirFenetre = [this, &hote] {
      ++fenetres;
      messagesAvantFenetre = hote.messages.size();
    };
  }
};

} // namespace varlo::test
