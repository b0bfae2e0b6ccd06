// File helpers of the best-scores tests; temporary folders, the file size limit and the child processes
// of the permission tests come from tests/support.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/FichiersMots.h"
#include "support/Fils.h"
#include "support/LimiteTaille.h"

namespace varlo::test {

inline std::string Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void Ecrire(const std::string& chemin, const std::string& contenu) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f << contenu;
}

} // namespace varlo::test
