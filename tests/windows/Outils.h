// Small helpers of the window tests: a temporary folder removed at the end, and file writing.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/FichiersMots.h"

namespace varlo::test {

// The support's temporary folder under the names these tests use.
class DossierTemporaire : public DossierTemp {
 public:
  const std::filesystem::path& chemin() const { return Chemin(); }
  std::string operator/(const std::string& nom) const { return Fichier(nom); }
};

inline void EcrireFichier(const std::string& chemin, const std::string& octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f << octets;
}

inline std::string LireFichier(const std::string& chemin) { return LireOctets(chemin); }

} // namespace varlo::test
