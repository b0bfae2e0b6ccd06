// File helpers of the best-scores tests: the lines of a table as the game writes them. Temporary folders,
// file reading and writing, the file size limit and the child processes of the permission tests come from
// tests/support.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scores/FichierScores.h"
#include "support/FichiersMots.h"
#include "support/Fils.h"
#include "support/LimiteTaille.h"

namespace varlo::test {

// One line of the table as AjouterLigne writes it: `score` by `nom` with vocabulary `ardu`, on day `jour`
// of December 2026 at 21:03.
inline std::string Entree(int32_t score, const std::string& nom, int ardu = 2, int jour = 13) {
  return LigneEntree(score, {2026, 12, jour, 21, 3, 0, 0}, nom, static_cast<uint8_t>(ardu));
}

// A whole table: its empty first line, then each entry with CR LF.
inline std::string Fichier(const std::vector<std::string>& entrees) {
  std::string s = "\r\n";
  for (const auto& e : entrees) s += e + "\r\n";
  return s;
}

} // namespace varlo::test
