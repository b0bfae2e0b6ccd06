// Shared by the fuzz targets: the input goes to a file of a private folder that the readers open by path.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace varlo::fuzz {

// The process's own folder, on a memory file system where there is one (/dev/shm): a campaign writes
// millions of files, and the best-scores and options writers flush each one to its disk. Removed with
// what it holds when the process ends normally.
inline const std::string& Dossier() {
  static const std::string dossier = [] {
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::string modele = std::string(base) + "/varlo-fuzz-XXXXXX";
      if (::mkdtemp(modele.data())) return modele;
    }
    std::abort();
  }();
  static const bool nettoyage = [] {
    std::atexit([] {
      if (DIR* d = ::opendir(Dossier().c_str())) {
        while (const dirent* e = ::readdir(d))
          if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..")
            ::unlink((Dossier() + "/" + e->d_name).c_str());
        ::closedir(d);
      }
      ::rmdir(Dossier().c_str());
    });
    return true;
  }();
  (void)nettoyage;
  return dossier;
}

// Writes exactly these bytes as the file `nom` of the folder and returns its path.
inline std::string EcrireFichier(std::string_view nom, const void* octets, size_t taille) {
  std::string chemin = Dossier() + "/" + std::string(nom);
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  const char* p = static_cast<const char*>(octets);
  while (taille > 0) {
    const ssize_t n = ::write(fd, p, taille);
    if (n <= 0) std::abort();
    p += n;
    taille -= static_cast<size_t>(n);
  }
  ::close(fd);
  return chemin;
}

// Rewrites the process's input file with the given bytes and returns its path.
inline const std::string& EcrireEntree(const uint8_t* octets, size_t taille) {
  static const std::string chemin = Dossier() + "/entree";
  EcrireFichier("entree", octets, taille);
  return chemin;
}

} // namespace varlo::fuzz
