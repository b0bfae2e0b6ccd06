#include "words/LecteurChamps.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "base/Erreurs.h"
#include "base/Fichiers.h"

namespace varlo {
namespace {

#ifdef __SSE2__
const char* FinSse2(const char* p, const char* fin) {
  const __m128i virgule = _mm_set1_epi8(','), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  while (fin - p >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i t = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, virgule), _mm_cmpeq_epi8(x, cr)),
                                   _mm_cmpeq_epi8(x, lf));
    const int masque = _mm_movemask_epi8(t);
    if (masque != 0) return p + __builtin_ctz(static_cast<unsigned>(masque));
    p += 16;
  }
  while (p < fin && *p != ',' && *p != '\r' && *p != '\n') ++p;
  return p;
}

#ifdef VARLO_VARIANTES_X86
__attribute__((target("avx2"))) const char* FinAvx2(const char* p, const char* fin) {
  const __m256i virgule = _mm256_set1_epi8(','), cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
  while (fin - p >= 32) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i t = _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpeq_epi8(x, virgule), _mm256_cmpeq_epi8(x, cr)), _mm256_cmpeq_epi8(x, lf));
    const unsigned masque = static_cast<unsigned>(_mm256_movemask_epi8(t));
    if (masque != 0) return p + __builtin_ctz(masque);
    p += 32;
  }
  return FinSse2(p, fin);
}
#endif
#endif

// Field ends in [p, fin): every comma, CR and LF but an LF right after a CR (which belongs to the CR's
// line end), the byte before p not being a CR. Returns the `reste`-th one, or null after taking
// from `reste` the number found.
const char* FinsSimple(const char* p, const char* fin, int& reste) {
  bool cr = false;
  for (; p < fin; ++p) {
    const char c = *p;
    if (c == ',' || c == '\r' || (c == '\n' && !cr)) {
      if (--reste == 0) return p;
    }
    cr = c == '\r';
  }
  return nullptr;
}

#ifdef VARLO_VARIANTES_X86
__attribute__((target("avx2,popcnt"))) const char* FinsAvx2(const char* p, const char* fin, int& reste) {
  const __m256i virgule = _mm256_set1_epi8(','), cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
  uint32_t crAvant = 0; // 1 when the byte before these 32 is a CR
  while (fin - p >= 32) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const uint32_t v = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, virgule)));
    const uint32_t r = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, cr)));
    const uint32_t l = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, lf)));
    uint32_t fins = v | r | (l & ~((r << 1) | crAvant));
    const int k = __builtin_popcount(fins);
    if (k >= reste) {
      for (int j = 1; j < reste; ++j) fins &= fins - 1;
      reste = 0;
      return p + __builtin_ctz(fins);
    }
    reste -= k;
    crAvant = r >> 31;
    p += 32;
  }
  if (crAvant && p < fin && *p == '\n') ++p; // that LF ends nothing
  return FinsSimple(p, fin, reste);
}
#endif

using Compte = const char* (*)(const char*, const char*, int&);

// Null: Sauter calls Lire.
Compte ChoisirCompte() {
#ifdef VARLO_VARIANTES_X86
  if (VarianteEnCours() >= Variante::Avx2) return FinsAvx2;
#endif
  return nullptr;
}

} // namespace

#ifdef __SSE2__
const char* FinDeChampLong(const char* p, const char* fin) {
#ifdef VARLO_VARIANTES_X86
  if (VarianteEnCours() >= Variante::Avx2) return FinAvx2(p, fin);
#endif
  return FinSse2(p, fin);
}
#endif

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

int LecteurChamps::Sauter(int nombre) {
  std::string_view champ;
  const Compte compte = ChoisirCompte();
  if (!compte) {
    for (; nombre > 0; --nombre)
      if (const int e = Lire(champ); e != 0) return e;
    return 0;
  }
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
    if (const char* f = compte(debut, fin, nombre)) {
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
