#include "platform/Instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace varlo {

std::string CheminVerrouParDefaut() {
  const std::string nom = "micro-varlo.lock";
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) return std::string(run) + "/" + nom;
  if (const char* maison = std::getenv("HOME"); maison && *maison) {
    std::string cache = std::string(maison) + "/.cache";
    ::mkdir(cache.c_str(), 0700);
    return cache + "/" + nom;
  }
  return "/tmp/micro-varlo-" + std::to_string(::getuid()) + ".lock";
}

VerrouInstance::~VerrouInstance() {
  if (fd_ >= 0) ::close(fd_); // closing drops the lock
}

VerrouInstance::Resultat VerrouInstance::Prendre(const std::string& chemin) {
  if (fd_ >= 0) return Resultat::Pris;
  int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Resultat::Impossible;
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const bool tenu = errno == EWOULDBLOCK;
    ::close(fd);
    return tenu ? Resultat::DejaLance : Resultat::Impossible;
  }
  fd_ = fd;
  return Resultat::Pris;
}

} // namespace varlo
