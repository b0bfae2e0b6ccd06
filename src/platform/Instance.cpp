/*
 * Takes an exclusive flock on a lock file and keeps its descriptor open for the life of the
 * object, since the open descriptor is what holds the lock. Prendre() hands each candidate path to
 * Prendre(chemin) and moves on only when that one answers Impossible. The file stays on disk
 * afterwards; its mere presence means nothing.
 */
#include "platform/Instance.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace varlo {

namespace {
constexpr const char* kNomVerrou = "micro-varlo.lock";

// The player's home: HOME when it is an absolute path, else his entry in the password database.
std::string Maison() {
  if (const char* maison = std::getenv("HOME"); maison && maison[0] == '/') return maison;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  return {};
}

std::string Cache() {
  std::string maison = Maison();
  if (maison.empty()) return {};
  if (maison.back() != '/') maison += '/';
  return maison + ".cache";
}
} // namespace

std::vector<std::string> CheminsVerrou() {
  std::vector<std::string> chemins;
  if (const std::string cache = Cache(); !cache.empty()) chemins.push_back(cache + "/" + kNomVerrou);
  chemins.push_back("/tmp/micro-varlo-" + std::to_string(::getuid()) + ".lock");
  return chemins;
}

VerrouInstance::Resultat VerrouInstance::Prendre() {
  const std::string cache = Cache();
  for (const std::string& chemin : CheminsVerrou()) {
    if (!cache.empty() && chemin.rfind(cache + "/", 0) == 0)
      ::mkdir(cache.c_str(), 0700); // a new account may have no ~/.cache yet
    const Resultat r = Prendre(chemin);
    // DejaLance ends the search as well: going on would let a second copy lock the /tmp file and
    // believe itself alone.
    if (r != Resultat::Impossible) return r;
  }
  return Resultat::Impossible;
}

VerrouInstance::~VerrouInstance() {
  if (fd_ >= 0) ::close(fd_); // closing drops the lock
}

VerrouInstance::Resultat VerrouInstance::Prendre(const std::string& chemin) {
  if (fd_ >= 0) return Resultat::Pris;
  // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would hold
  // the lock after the game has ended.
  int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Resultat::Impossible;
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // errno is read before close, which may overwrite it.
    const bool tenu = errno == EWOULDBLOCK;
    ::close(fd);
    return tenu ? Resultat::DejaLance : Resultat::Impossible;
  }
  fd_ = fd;
  return Resultat::Pris;
}

} // namespace varlo
