#include "platform/Instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace varlo {

namespace {
constexpr const char* kNomVerrou = "micro-varlo.lock";
std::string Cache() {
  const char* maison = std::getenv("HOME");
  return maison && *maison ? std::string(maison) + "/.cache" : std::string();
}
} // namespace

std::vector<std::string> CheminsVerrou() {
  std::vector<std::string> chemins;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) chemins.push_back(std::string(run) + "/" + kNomVerrou);
  if (const std::string cache = Cache(); !cache.empty()) chemins.push_back(cache + "/" + kNomVerrou);
  chemins.push_back("/tmp/micro-varlo-" + std::to_string(::getuid()) + ".lock");
  return chemins;
}

VerrouInstance::Resultat VerrouInstance::Prendre() {
  for (const std::string& chemin : CheminsVerrou()) {
    if (const std::string cache = Cache(); !cache.empty() && chemin.rfind(cache + "/", 0) == 0)
      ::mkdir(cache.c_str(), 0700); // a new account may have no ~/.cache yet
    const Resultat r = Prendre(chemin);
    if (r != Resultat::Impossible) return r;
  }
  return Resultat::Impossible;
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
