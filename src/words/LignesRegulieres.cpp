#include "words/LignesRegulieres.h"

#include "words/Variantes.h"

#include <cstdint>
#include <array>
#include <numeric>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace varlo {
namespace {

bool Simple(const char* p, size_t nombre, int lettres) {
  const size_t pas = static_cast<size_t>(lettres) + 2;
  for (size_t i = 0; i < nombre; ++i, p += pas) {
    for (int j = 0; j < lettres; ++j)
      if (p[j] < 'A' || p[j] > 'Z') return false;
    if (p[lettres] != '\r' || p[lettres + 1] != '\n') return false;
  }
  return true;
}

// Lines already checked: each holds its N letters and its line end, so 8 bytes from its start lie
// within it, and the word's key is those 8 bytes with the line end's cleared.
template <int N>
void HacherN(const char* p, size_t nombre, int decalage, uint16_t* seaux) {
  constexpr size_t pas = N + 2;
  constexpr uint64_t masque = N >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * N)) - 1;
  for (size_t i = 0; i < nombre; ++i, p += pas) {
    uint64_t k;
    std::memcpy(&k, p, 8);
    seaux[i] = SeauCle(k & masque, decalage);
  }
}

void Hacher(const char* p, size_t nombre, int lettres, int decalage, uint16_t* seaux) {
  if (lettres == 6) HacherN<6>(p, nombre, decalage, seaux);
  else if (lettres == 7) HacherN<7>(p, nombre, decalage, seaux);
  else HacherN<8>(p, nombre, decalage, seaux);
}

// What byte j of a block may be: its least allowed value and how far above it may go. A byte is
// right when (byte - bas) <= plage, unsigned: 'A' and 25 for a letter, '\r' or '\n' and 0 for the
// line end. With saturating subtraction, (byte - bas) - plage is zero exactly for right bytes.
constexpr void Attendu(size_t j, int lettres, uint8_t& bas, uint8_t& plage) {
  const size_t pas = static_cast<size_t>(lettres) + 2;
  const size_t q = j % pas;
  const bool lettre = q < static_cast<size_t>(lettres);
  bas = lettre ? 'A' : q == pas - 2 ? '\r' : '\n';
  plage = lettre ? 25 : 0;
}

// The expected bytes of one period of the layout: the least multiple of both the vector width and
// the line length.
struct Motif {
  static constexpr size_t kLargeur = 16;
  static constexpr size_t kMax = kLargeur * 16; // lines of at most 16 bytes
  alignas(16) uint8_t bas[kMax];
  alignas(16) uint8_t plage[kMax];
  size_t periode;
};

constexpr Motif FaireMotif(int lettres) {
  Motif m{};
  const size_t pas = static_cast<size_t>(lettres) + 2;
  m.periode = std::lcm(Motif::kLargeur, pas);
  for (size_t j = 0; j < m.periode; ++j) Attendu(j, lettres, m.bas[j], m.plage[j]);
  return m;
}

// For 1 to 14 letters, worked out at compile time.
template <size_t... L>
constexpr std::array<Motif, sizeof...(L)> FaireMotifs(std::index_sequence<L...>) {
  return {FaireMotif(static_cast<int>(L) + 1)...};
}
constexpr std::array<Motif, 14> kMotifs = FaireMotifs(std::make_index_sequence<14>{});

#if defined(__SSE2__)
bool VerifSse2(const char* p, size_t nombre, int lettres) {
  const Motif& m = kMotifs[static_cast<size_t>(lettres - 1)];
  const size_t longueur = nombre * (static_cast<size_t>(lettres) + 2);
  __m128i faux = _mm_setzero_si128();
  size_t o = 0;
  for (; o + m.periode <= longueur; o += m.periode)
    for (size_t j = 0; j < m.periode; j += 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + o + j));
      const __m128i t = _mm_sub_epi8(x, _mm_load_si128(reinterpret_cast<const __m128i*>(m.bas + j)));
      faux = _mm_or_si128(faux, _mm_subs_epu8(t, _mm_load_si128(reinterpret_cast<const __m128i*>(m.plage + j))));
    }
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(faux, _mm_setzero_si128())) != 0xFFFF) return false;
  // A period is a whole number of lines: the rest starts on a line.
  return Simple(p + o, (longueur - o) / (static_cast<size_t>(lettres) + 2), lettres);
}
#endif

#ifdef VARLO_VARIANTES_X86
#if defined(__GNUC__) && !defined(__clang__)
// g++ 12's AVX-512 headers start some results from an undefined vector and then warn about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// For eight lines of 6, 7 or 8 letters: where each word's bytes lie among the 128 bytes from the
// first line, and the layout of those bytes as in Motif.
struct MotifHuit {
  alignas(64) uint8_t choix[64];
  alignas(64) uint8_t bas[128];
  alignas(64) uint8_t plage[128];
};

constexpr MotifHuit FaireMotifHuit(int lettres) {
  MotifHuit m{};
  const size_t pas = static_cast<size_t>(lettres) + 2;
  for (size_t r = 0; r < 8; ++r)
    for (size_t b = 0; b < 8; ++b) m.choix[r * 8 + b] = static_cast<uint8_t>(r * pas + b);
  for (size_t j = 0; j < 128; ++j) {
    Attendu(j, lettres, m.bas[j], m.plage[j]);
    if (j >= 8 * pas) m.plage[j] = 0xFF; // any byte: the next lines' own
  }
  return m;
}

constexpr MotifHuit kMotifsHuit[3] = {FaireMotifHuit(6), FaireMotifHuit(7), FaireMotifHuit(8)};

// Eight lines at a time: the 128 bytes from the first one are checked against the layout (bytes
// beyond the eight lines let through), one byte permute gathers the eight words into eight 64-bit
// lanes, and their buckets are computed together.
__attribute__((target("avx512f,avx512bw,avx512dq,avx512vbmi"))) bool HacherAvx512(
    const char* p, size_t nombre, int lettres, int decalage, uint16_t* seaux, const char* fin) {
  const size_t pas = static_cast<size_t>(lettres) + 2;
  const MotifHuit& m = kMotifsHuit[lettres - 6];
  const __m512i vChoix = _mm512_load_si512(m.choix);
  const __m512i basA = _mm512_load_si512(m.bas), basB = _mm512_load_si512(m.bas + 64);
  const __m512i plageA = _mm512_load_si512(m.plage), plageB = _mm512_load_si512(m.plage + 64);
  const __m512i masque = _mm512_set1_epi64(static_cast<long long>(
      lettres >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * lettres)) - 1));
  const __m512i mult = _mm512_set1_epi64(static_cast<long long>(kMultiplicateurCle));
  const __m128i compte = _mm_cvtsi32_si128(decalage);
  __m512i faux = _mm512_setzero_si512();
  // Groups of eight lines whose 128 bytes lie before `fin`.
  size_t groupes = nombre / 8;
  const size_t lisibles = fin - p >= 128 ? (static_cast<size_t>(fin - p) - 128) / (8 * pas) + 1 : 0;
  if (groupes > lisibles) groupes = lisibles;
  const char* q = p;
  for (size_t g = 0; g < groupes; ++g, q += 8 * pas) {
    const __m512i a = _mm512_loadu_si512(q), b = _mm512_loadu_si512(q + 64);
    faux = _mm512_or_si512(faux, _mm512_subs_epu8(_mm512_sub_epi8(a, basA), plageA));
    faux = _mm512_or_si512(faux, _mm512_subs_epu8(_mm512_sub_epi8(b, basB), plageB));
    const __m512i cle = _mm512_and_si512(_mm512_permutex2var_epi8(a, vChoix, b), masque);
    const __m512i h = _mm512_srl_epi64(_mm512_mullo_epi64(cle, mult), compte);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(seaux + 8 * g), _mm512_cvtepi64_epi16(h));
  }
  const size_t i = 8 * groupes;
  if (_mm512_test_epi8_mask(faux, faux) != 0) return false;
  if (!Simple(p + i * pas, nombre - i, lettres)) return false;
  Hacher(p + i * pas, nombre - i, lettres, decalage, seaux + i);
  return true;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

} // namespace

bool LignesRegulieres(const char* p, size_t nombre, int lettres) {
  if (lettres < 1 || lettres > 14) return false;
#if defined(__SSE2__)
  if (VarianteEnCours() >= Variante::Sse2) return VerifSse2(p, nombre, lettres);
#endif
  return Simple(p, nombre, lettres);
}

bool HacherLignes(const char* p, size_t nombre, int lettres, int decalage, uint16_t* seaux, const char* fin) {
  if (lettres < 6 || lettres > 8) return false;
#ifdef VARLO_VARIANTES_X86
  if (VarianteEnCours() >= Variante::Avx512) return HacherAvx512(p, nombre, lettres, decalage, seaux, fin);
#endif
  (void)fin;
  if (!LignesRegulieres(p, nombre, lettres)) return false;
  Hacher(p, nombre, lettres, decalage, seaux);
  return true;
}

} // namespace varlo
