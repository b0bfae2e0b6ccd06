#include "base/Fichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/Erreurs.h"

namespace varlo {

int16_t NumeroErreurSysteme(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return ERR_INTROUVABLE;
    case EACCES:
    case EPERM:
    case EROFS: return ERR_PERMISSION;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return ERR_DISQUE_PLEIN;
    case EIO: return ERR_ENTREE_SORTIE;
    case EMFILE:
    case ENFILE: return ERR_TROP_FICHIERS;
    default: return ERR_ACCES;
  }
}

bool EcrireTout(int fd, std::string_view texte, off_t offset) {
  while (!texte.empty()) {
    const ssize_t n = ::pwrite(fd, texte.data(), texte.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    texte.remove_prefix(static_cast<size_t>(n));
    offset += n;
  }
  return true;
}

int16_t RemplacerFichier(const std::string& chemin, std::string_view contenu) {
  const size_t barre = chemin.find_last_of('/');
  const std::string dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : chemin.substr(0, barre);
  const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
  std::string modele = dossier + "/." + nom + ".XXXXXX";
  const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
  if (fd < 0) return NumeroErreurSysteme(errno);

  // mkstemp creates the file for its owner only: give it the old file's rights, or an ordinary new file's.
  struct stat ancien {};
  mode_t mode;
  if (::stat(chemin.c_str(), &ancien) == 0) {
    mode = ancien.st_mode & 07777;
  } else {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    mode = 0666 & ~masque;
  }
  bool ok = ::fchmod(fd, mode) == 0 && EcrireTout(fd, contenu, 0) && ::fsync(fd) == 0;
  int e = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (ok && ::rename(modele.c_str(), chemin.c_str()) != 0) {
    ok = false;
    e = errno;
  }
  if (!ok) {
    ::unlink(modele.c_str());
    return NumeroErreurSysteme(e);
  }
  // Make the rename itself durable; a failure here leaves a valid file either way.
  const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    ::fsync(d);
    ::close(d);
  }
  return 0;
}

} // namespace varlo
