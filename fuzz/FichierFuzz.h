// Shared by the fuzz targets: the input goes to a private temporary file that the readers open by
// path, and a host that answers every message box at once.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/Hote.h"
#include "support/HoteMuet.h"

namespace varlo::fuzz {

using test::HoteMuet;

// Rewrites the process's own temporary file with the given bytes and returns its path.
inline const std::string& EcrireEntree(const uint8_t* octets, size_t taille) {
  static std::string chemin = [] {
    char modele[] = "/tmp/varlo-fuzz-XXXXXX";
    const int fd = ::mkstemp(modele);
    if (fd >= 0) ::close(fd);
    return std::string(modele);
  }();
  FILE* f = std::fopen(chemin.c_str(), "wb");
  if (f) {
    if (taille) std::fwrite(octets, 1, taille, f);
    std::fclose(f);
  }
  return chemin;
}

} // namespace varlo::fuzz
