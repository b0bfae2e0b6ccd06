// Helpers of the window tests: a host that records message boxes and answers them from a queue, and the
// error reports collected from the error hook.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/Erreurs.h"
#include "support/HoteFactice.h"

namespace varlo::test {

// The error reports (location code, number) made through err, in order.
struct Rapports {
  explicit Rapports(Erreurs& err) {
    err.ouvrirFenetre = [this, &err] { liste.emplace_back(err.ErrLieu, err.ErrNumero); };
  }
  std::vector<std::pair<std::string, int16_t>> liste;
};

} // namespace varlo::test
