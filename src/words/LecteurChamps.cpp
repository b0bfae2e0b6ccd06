#include "words/LecteurChamps.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/base/Erreurs.h"

namespace varlo {
namespace {

bool EstFin(char c) { return c == ',' || c == '\r' || c == '\n'; }

// First comma, CR or LF in [p, fin), or fin. Word lines are short, so 16 bytes are tested at once.
const char* ChercherFin(const char* p, const char* fin) {
#ifdef __SSE2__
  const __m128i virgule = _mm_set1_epi8(','), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  while (fin - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i t = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, virgule), _mm_cmpeq_epi8(x, cr)),
                                   _mm_cmpeq_epi8(x, lf));
    const int masque = _mm_movemask_epi8(t);
    if (masque != 0) return p + __builtin_ctz(static_cast<unsigned>(masque));
    p += 16;
  }
#endif
  while (p < fin && !EstFin(*p)) ++p;
  return p;
}

int ErreurOuverture(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return ERR_INTROUVABLE;
    case EACCES:
    case EPERM: return ERR_PERMISSION;
    default: return ERR_ACCES;
  }
}

} // namespace

LecteurChamps::LecteurChamps(size_t tailleBloc) : tampon_(tailleBloc < 16 ? 16 : tailleBloc) {}

LecteurChamps::~LecteurChamps() {
  if (fd_ >= 0) ::close(fd_);
}

int LecteurChamps::Ouvrir(const std::string& chemin) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pos_ = fin_ = 0;
  finFichier_ = crEnAttente_ = false;
  tailleFichier_ = 0;
  if (chemin.empty() || chemin.find('\0') != std::string::npos) return ERR_INTROUVABLE;
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErreurOuverture(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return ERR_ACCES;
  }
  if (S_ISREG(st.st_mode)) tailleFichier_ = static_cast<size_t>(st.st_size);
  fd_ = fd;
  return 0;
}

bool LecteurChamps::Remplir(int& erreur) {
  erreur = 0;
  pos_ = fin_ = 0;
  if (finFichier_ || fd_ < 0) {
    finFichier_ = true;
    return false;
  }
  for (;;) {
    const ssize_t n = ::read(fd_, tampon_.data(), tampon_.size());
    if (n > 0) {
      fin_ = static_cast<size_t>(n);
      return true;
    }
    if (n == 0) {
      finFichier_ = true;
      return false;
    }
    if (errno == EINTR) continue;
    erreur = errno == EISDIR ? ERR_ACCES : ERR_ENTREE_SORTIE;
    finFichier_ = true;
    return false;
  }
}

int LecteurChamps::Lire(std::string_view& champ) {
  int erreur = 0;
  if (crEnAttente_) {
    crEnAttente_ = false;
    if (pos_ == fin_ && !Remplir(erreur)) return erreur ? erreur : ERR_FIN_FICHIER;
    if (tampon_[pos_] == '\n') ++pos_;
  }
  // Leading blanks.
  for (;;) {
    if (pos_ == fin_ && !Remplir(erreur)) return erreur ? erreur : ERR_FIN_FICHIER;
    const char c = tampon_[pos_];
    if (c != ' ' && c != '\t') break;
    ++pos_;
  }
  const char* base = tampon_.data();
  const char* fin = ChercherFin(base + pos_, base + fin_);
  if (fin != base + fin_) { // the whole field lies in this block: no copy
    champ = std::string_view(base + pos_, static_cast<size_t>(fin - (base + pos_)));
    crEnAttente_ = *fin == '\r';
    pos_ = static_cast<size_t>(fin - base) + 1;
    return 0;
  }
  assemble_.assign(base + pos_, fin_ - pos_);
  for (;;) {
    if (!Remplir(erreur)) {
      if (erreur) return erreur;
      champ = assemble_; // the last field of a file without a final line break
      return 0;
    }
    base = tampon_.data();
    fin = ChercherFin(base, base + fin_);
    assemble_.append(base, static_cast<size_t>(fin - base));
    if (fin != base + fin_) {
      crEnAttente_ = *fin == '\r';
      pos_ = static_cast<size_t>(fin - base) + 1;
      champ = assemble_;
      return 0;
    }
  }
}

} // namespace varlo
