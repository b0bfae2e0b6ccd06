/*
 * Chooses the instruction-set variant from what the build and the processor offer, and keeps it in
 * one atomic byte that ChoisirVariante fills if still unset and ForcerVariante overwrites.
 */
#include "words/Variantes.h"

namespace varlo {

namespace detail {
std::atomic<uint8_t> gVariante{kVarianteAChoisir};

Variante ChoisirVariante() {
  uint8_t attendu = kVarianteAChoisir;
  // The exchange stores only while the byte still holds kVarianteAChoisir, so a variant set
  // meanwhile by another thread stays and the load below returns it.
  gVariante.compare_exchange_strong(attendu, static_cast<uint8_t>(MeilleureVariante()), std::memory_order_relaxed);
  return static_cast<Variante>(gVariante.load(std::memory_order_relaxed));
}
} // namespace detail

const char* NomVariante(Variante v) {
  switch (v) {
    case Variante::Simple: return "simple";
    case Variante::Sse2: return "sse2";
    case Variante::Avx2: return "avx2";
    case Variante::Avx512: return "avx512";
  }
  return "?";
}

bool VarianteDisponible(Variante v) {
  switch (v) {
    case Variante::Simple: return true;
    case Variante::Sse2:
#ifdef __SSE2__
      return true;
#else
      return false;
#endif
    case Variante::Avx2:
#ifdef VARLO_VARIANTES_X86
      // Must precede __builtin_cpu_supports when this runs before static constructors have.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
      return false;
#endif
    case Variante::Avx512:
#ifdef VARLO_VARIANTES_X86
      __builtin_cpu_init();
      return VarianteDisponible(Variante::Avx2) && __builtin_cpu_supports("avx512f") &&
             __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") &&
             __builtin_cpu_supports("avx512vbmi");
#else
      return false;
#endif
  }
  return false;
}

Variante MeilleureVariante() {
  Variante meilleure = Variante::Simple;
  // The last available entry wins, so kVariantes must run from least to most preferred.
  for (Variante v : kVariantes)
    if (VarianteDisponible(v)) meilleure = v;
  return meilleure;
}

bool ForcerVariante(Variante v) {
  // A refused variant leaves the current choice untouched.
  if (!VarianteDisponible(v)) return false;
  detail::gVariante.store(static_cast<uint8_t>(v), std::memory_order_relaxed);
  return true;
}

} // namespace varlo
