#include "words/LecteurChamps.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Erreurs.h"
#include "base/Fichiers.h"

namespace varlo {

LecteurChamps::LecteurChamps(size_t tailleBloc) : tailleBloc_(tailleBloc < 16 ? 16 : tailleBloc) {}

LecteurChamps::~LecteurChamps() {
  if (fd_ >= 0) ::close(fd_);
}

int LecteurChamps::Ouvrir(const std::string& chemin) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pos_ = fin_ = 0;
  finFichier_ = crEnAttente_ = false;
  tailleFichier_ = 0;
  // As every file of the game: a regular file only, opened without blocking.
  uint64_t taille = 0;
  if (const int e = OuvrirLecture(chemin, fd_, taille); e != 0) return e;
  tailleFichier_ = static_cast<size_t>(taille);
  return 0;
}

bool LecteurChamps::Remplir(int& erreur) {
  erreur = 0;
  pos_ = fin_ = 0;
  if (finFichier_ || fd_ < 0) {
    finFichier_ = true;
    return false;
  }
  if (!tampon_) {
    // No larger than the file: a small file takes no large block.
    tailleBloc_ = std::min(tailleBloc_, std::max<size_t>(tailleFichier_ + 1, 16));
    tampon_ = std::make_unique_for_overwrite<char[]>(tailleBloc_);
  }
  for (;;) {
    const ssize_t n = ::read(fd_, tampon_.get(), tailleBloc_);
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

void Octets::resize(size_t n) {
  if (n > capacite_) {
    const size_t capacite = std::max(n, capacite_ + capacite_ / 2);
    auto d = std::make_unique_for_overwrite<char[]>(capacite);
    if (taille_) std::memcpy(d.get(), d_.get(), taille_);
    d_ = std::move(d);
    capacite_ = capacite;
  }
  taille_ = n;
}

void Octets::append(std::string_view s) {
  const size_t avant = taille_;
  resize(avant + s.size());
  if (!s.empty()) std::memcpy(d_.get() + avant, s.data(), s.size());
}

void Octets::swap(Octets& autre) noexcept {
  std::swap(d_, autre.d_);
  std::swap(taille_, autre.taille_);
  std::swap(capacite_, autre.capacite_);
}

int LecteurChamps::LireTout(Octets& octets, size_t limite) {
  octets.clear();
  if (tampon_) octets.append(std::string_view(tampon_.get() + pos_, fin_ - pos_));
  pos_ = fin_ = 0;
  if (fd_ < 0) return 0;
  if (tailleFichier_ > limite) return 7; // out of memory
  // A regular file comes in one call; anything else (or a file that grew) in further calls.
  size_t taille = octets.size();
  octets.resize(std::max(tailleFichier_, taille) + 1);
  for (;;) {
    if (taille == octets.size()) {
      if (octets.size() > limite) {
        octets.resize(taille);
        return 7;
      }
      octets.resize(octets.size() * 2);
    }
    const ssize_t n = ::read(fd_, octets.data() + taille, octets.size() - taille);
    if (n > 0) {
      taille += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    const int e = errno;
    octets.resize(taille);
    finFichier_ = true;
    if (n == 0) return 0;
    return e == EISDIR ? ERR_ACCES : ERR_ENTREE_SORTIE;
  }
}

namespace {

// Field ends in [p, fin): every comma, CR and LF but an LF right after a CR (which belongs to the CR's
// line end), the byte before p not being a CR. Returns the `reste`-th one, or null after taking
// from `reste` the number found.
const char* FinsDeChamps(const char* p, const char* fin, int& reste) {
  bool cr = false;
  // Runs of 64 bytes whose ends are fewer than those left to skip are counted without a branch on
  // each byte (a loop the compiler widens); the run that holds the end wanted is read byte by byte.
  constexpr ptrdiff_t kRun = 64;
  for (; fin - p >= kRun; p += kRun) {
    int n = (p[0] == ',') | (p[0] == '\r') | ((p[0] == '\n') & !cr);
    for (ptrdiff_t i = 1; i < kRun; ++i) {
      const char c = p[i];
      n += (c == ',') | (c == '\r') | ((c == '\n') & (p[i - 1] != '\r'));
    }
    if (n >= reste) break;
    reste -= n;
    cr = p[kRun - 1] == '\r';
  }
  for (; p < fin; ++p) {
    const char c = *p;
    if (c == ',' || c == '\r' || (c == '\n' && !cr)) {
      if (--reste == 0) return p;
    }
    cr = c == '\r';
  }
  return nullptr;
}

} // namespace

int LecteurChamps::Sauter(int nombre) {
  int erreur = 0;
  bool entame = false; // a field with more than blanks runs on past the bytes counted so far
  while (nombre > 0) {
    if (crEnAttente_) {
      crEnAttente_ = false;
      if (pos_ == fin_ && !Remplir(erreur)) return erreur ? erreur : ERR_FIN_FICHIER;
      if (tampon_[pos_] == '\n') ++pos_;
    }
    if (pos_ == fin_ && !Remplir(erreur)) {
      if (erreur) return erreur;
      // The end of the file ends the field under way, if it holds more than blanks.
      if (entame && --nombre == 0) return 0;
      return ERR_FIN_FICHIER;
    }
    const char* const base = tampon_.get();
    const char* const debut = base + pos_;
    const char* const fin = base + fin_;
    if (const char* f = FinsDeChamps(debut, fin, nombre)) {
      pos_ = static_cast<size_t>(f - base) + 1;
      crEnAttente_ = *f == '\r';
      return 0;
    }
    // No more ends in this block: what follows the last one (or the whole block) is a field that
    // goes on in the next block or ends with the file; it counts there if it holds more than blanks.
    pos_ = fin_;
    bool plein = false;
    const char* q = fin;
    for (; q > debut && q[-1] != ',' && q[-1] != '\r' && q[-1] != '\n'; --q)
      if (q[-1] != ' ' && q[-1] != '\t') plein = true;
    entame = q > debut ? plein : entame || plein;
    crEnAttente_ = fin[-1] == '\r';
  }
  return 0;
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
  const char* base = tampon_.get();
  const char* fin = FinDeChamp(base + pos_, base + fin_);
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
    base = tampon_.get();
    fin = FinDeChamp(base, base + fin_);
    assemble_.append(base, static_cast<size_t>(fin - base));
    if (assemble_.size() > kTailleMaxChamp) return ERR_MEMOIRE;
    if (fin != base + fin_) {
      crEnAttente_ = *fin == '\r';
      pos_ = static_cast<size_t>(fin - base) + 1;
      champ = assemble_;
      return 0;
    }
  }
}

} // namespace varlo
