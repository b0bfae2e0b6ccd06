#include "base/Fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

int16_t OuvrirLecture(const std::string& chemin, int& fd, uint64_t& taille) {
  fd = -1;
  taille = 0;
  if (chemin.empty() || chemin.find('\0') != std::string::npos) return ERR_INTROUVABLE;
  // Looked at before it is opened, since opening a device may act on it; and again once open, in case the
  // name was given to something else in between.
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0) return NumeroErreurSysteme(errno);
  if (!S_ISREG(st.st_mode)) return ERR_ACCES;
  const int d = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (d < 0) return NumeroErreurSysteme(errno);
  if (::fstat(d, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(d);
    return ERR_ACCES;
  }
  fd = d;
  taille = static_cast<uint64_t>(st.st_size);
  return 0;
}

int16_t FichierLecture::Ouvrir(const std::string& chemin) {
  Fermer();
  return OuvrirLecture(chemin, fd_, taille_);
}

ssize_t FichierLecture::Lire(char* tampon, size_t n, int16_t& erreur) {
  erreur = 0;
  if (fd_ < 0) return 0;
  for (;;) {
    const ssize_t lu = ::read(fd_, tampon, n);
    if (lu >= 0) return lu;
    if (errno == EINTR) continue;
    erreur = ERR_ENTREE_SORTIE;
    return -1;
  }
}

void FichierLecture::Fermer() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  taille_ = 0;
}

namespace {
constexpr size_t kBlocLignes = size_t{1} << 16; // bytes asked of the system at a time

const char* FinDeLigne(const char* p, const char* fin) {
  while (p < fin && *p != '\r' && *p != '\n') ++p;
  return p;
}
} // namespace

LecteurLignes::LecteurLignes(size_t limite) : limite_(limite) {}

LecteurLignes::~LecteurLignes() = default;

int16_t LecteurLignes::Ouvrir(const std::string& chemin) {
  debut_ = fin_ = 0;
  lus_ = 0;
  finFichier_ = crEnAttente_ = false;
  erreur_ = fichier_.Ouvrir(chemin);
  return erreur_;
}

int16_t LecteurLignes::Remplir() {
  const size_t reste = fin_ - debut_;
  if (debut_ > 0 && reste > 0) std::memmove(tampon_.get(), tampon_.get() + debut_, reste);
  debut_ = 0;
  fin_ = reste;
  int16_t erreur = 0;
  while (lus_ >= limite_) {
    // Nothing more may be held: the line under way is whole only if the file ends here (after the LF
    // of a CR LF that ended the last line).
    char octet;
    const ssize_t n = fichier_.Lire(&octet, 1, erreur);
    if (n < 0) return erreur;
    if (n == 0) {
      finFichier_ = true;
      return 0;
    }
    if (!(crEnAttente_ && reste == 0 && octet == '\n')) return ERR_MEMOIRE;
    crEnAttente_ = false;
  }
  // As much as the rest of the file (as it was at its opening) and a byte to see its end, within a block.
  const uint64_t attendu = fichier_.Taille() > lus_ ? fichier_.Taille() - lus_ + 1 : 1;
  const size_t voulu = std::min<uint64_t>({kBlocLignes, limite_ - lus_, std::max<uint64_t>(attendu, 256)});
  // The unread bytes are part of what was read, so the buffer never outgrows the limit.
  if (fin_ + voulu > capacite_) {
    const size_t capacite = std::min<uint64_t>(std::max(fin_ + voulu, capacite_ * 2), limite_);
    auto neuf = std::make_unique_for_overwrite<char[]>(capacite);
    if (fin_ > 0) std::memcpy(neuf.get(), tampon_.get(), fin_);
    tampon_ = std::move(neuf);
    capacite_ = capacite;
  }
  const ssize_t n = fichier_.Lire(tampon_.get() + fin_, voulu, erreur);
  if (n < 0) return erreur;
  if (n == 0) {
    finFichier_ = true;
    return 0;
  }
  fin_ += static_cast<size_t>(n);
  lus_ += static_cast<uint64_t>(n);
  return 0;
}

int16_t LecteurLignes::Lire(std::string_view& ligne) {
  if (erreur_ != 0) return erreur_;
  size_t vus = 0; // unread bytes already searched for a line end
  for (;;) {
    if (crEnAttente_ && debut_ < fin_) {
      crEnAttente_ = false;
      if (tampon_[debut_] == '\n') ++debut_;
    }
    const char* const base = tampon_.get();
    const char* const fin = base + fin_;
    const char* const f = FinDeLigne(base + debut_ + vus, fin);
    if (f != fin) {
      ligne = std::string_view(base + debut_, static_cast<size_t>(f - (base + debut_)));
      debut_ = static_cast<size_t>(f - base) + 1;
      if (*f == '\r') {
        if (debut_ < fin_) {
          if (tampon_[debut_] == '\n') ++debut_;
        } else {
          crEnAttente_ = true;
        }
      }
      return 0;
    }
    if (finFichier_) {
      if (debut_ == fin_) return ERR_FIN_FICHIER;
      ligne = std::string_view(base + debut_, fin_ - debut_); // the last line, without its line end
      debut_ = fin_;
      return 0;
    }
    vus = fin_ - debut_;
    if (const int16_t e = Remplir(); e != 0) {
      erreur_ = e;
      return e;
    }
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

namespace {

constexpr int kSautsDeLienMax = 40; // links followed in a row before giving up, as the system does

// The folder and the name of a path.
void Decouper(const std::string& chemin, std::string& dossier, std::string& nom) {
  const size_t barre = chemin.find_last_of('/');
  dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : chemin.substr(0, barre);
  nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// A temporary file of `nom`, as mkstemp names them: "." + nom + "." + six letters or digits.
bool EstTemporaireDe(std::string_view entree, std::string_view nom) {
  if (entree.size() != nom.size() + 8 || entree[0] != '.' || entree.substr(1, nom.size()) != nom ||
      entree[nom.size() + 1] != '.')
    return false;
  for (const char c : entree.substr(nom.size() + 2))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// Removes the temporary files of `nom` that a write killed before its end left in the folder. One copy of
// the game runs at a time, so none of them is being written.
void NettoyerTemporaires(const std::string& dossier, const std::string& nom) {
  DIR* d = ::opendir(dossier.c_str());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    struct stat st {};
    if (EstTemporaireDe(e->d_name, nom) && ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode))
      ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

mode_t ModeNouveauFichier() {
  const mode_t masque = ::umask(0);
  ::umask(masque);
  return 0666 & ~masque;
}

// Writes contenu to a new temporary file of `nom` in `dossier`, with the given rights, flushed to the
// disk; 0 and its path in `temporaire`, or the error number (and no file).
int16_t EcrireTemporaire(const std::string& dossier, const std::string& nom, std::string_view contenu, mode_t mode,
                         std::string& temporaire) {
  NettoyerTemporaires(dossier, nom);
  temporaire = dossier + "/." + nom + ".XXXXXX";
  const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
  if (fd < 0) return NumeroErreurSysteme(errno);
  // mkstemp creates the file for its owner only.
  bool ok = ::fchmod(fd, mode) == 0 && EcrireTout(fd, contenu, 0) && ::fsync(fd) == 0;
  int e = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (!ok) {
    ::unlink(temporaire.c_str());
    return NumeroErreurSysteme(e);
  }
  return 0;
}

// Makes a rename or a link in the folder durable; a failure here leaves a valid file either way.
void SynchroniserDossier(const std::string& dossier) {
  const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    ::fsync(d);
    ::close(d);
  }
}

} // namespace

int16_t CibleDuLien(const std::string& chemin, std::string& cible) {
  cible = chemin;
  for (int sauts = 0; sauts < kSautsDeLienMax; ++sauts) {
    struct stat st {};
    if (::lstat(cible.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    std::string lien(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(cible.c_str(), lien.data(), lien.size());
    if (n < 0) return NumeroErreurSysteme(errno);
    if (static_cast<size_t>(n) >= lien.size()) return ERR_ACCES; // changed while being read
    lien.resize(static_cast<size_t>(n));
    if (lien.empty()) return ERR_INTROUVABLE;
    if (lien[0] == '/') {
      cible = lien;
    } else {
      std::string dossier, nom;
      Decouper(cible, dossier, nom);
      cible = (dossier == "/" ? "" : dossier) + "/" + lien;
    }
  }
  return NumeroErreurSysteme(ELOOP);
}

bool FichierEnLectureSeule(const std::string& chemin) {
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0;
}

int16_t RemplacerFichier(const std::string& lien, std::string_view contenu) {
  // A link is written through: the file it leads to is replaced, in its own folder, and the link stays.
  std::string chemin;
  if (const int16_t e = CibleDuLien(lien, chemin); e != 0) return e;
  // A file made read-only is meant to stay as it is; renaming over it goes through its folder, which the
  // file's own permission does not guard, so it is checked here.
  if (FichierEnLectureSeule(chemin)) return ERR_PERMISSION;
  std::string dossier, nom, temporaire;
  Decouper(chemin, dossier, nom);
  // The new file takes the old one's rights, or an ordinary new file's.
  struct stat ancien {};
  const mode_t mode = ::stat(chemin.c_str(), &ancien) == 0 ? (ancien.st_mode & 07777) : ModeNouveauFichier();
  if (const int16_t e = EcrireTemporaire(dossier, nom, contenu, mode, temporaire); e != 0) return e;
  if (::rename(temporaire.c_str(), chemin.c_str()) != 0) {
    const int e = errno;
    ::unlink(temporaire.c_str());
    return NumeroErreurSysteme(e);
  }
  SynchroniserDossier(dossier);
  return 0;
}

int16_t CreerFichier(const std::string& chemin, std::string_view contenu, bool& existait) {
  existait = false;
  std::string dossier, nom, temporaire;
  Decouper(chemin, dossier, nom);
  if (const int16_t e = EcrireTemporaire(dossier, nom, contenu, ModeNouveauFichier(), temporaire); e != 0) return e;
  // Put in place only where no file has the name: an atomic rename that replaces nothing, or, on a file
  // system without it, a second link to the file.
  int r = ::renameat2(AT_FDCWD, temporaire.c_str(), AT_FDCWD, chemin.c_str(), RENAME_NOREPLACE);
  if (r != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
    r = ::link(temporaire.c_str(), chemin.c_str());
    if (r == 0) ::unlink(temporaire.c_str());
  }
  if (r != 0) {
    const int e = errno;
    ::unlink(temporaire.c_str());
    if (e == EEXIST) {
      existait = true;
      return 0;
    }
    return NumeroErreurSysteme(e);
  }
  SynchroniserDossier(dossier);
  return 0;
}

} // namespace varlo
