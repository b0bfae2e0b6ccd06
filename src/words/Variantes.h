// The processor variants of the word readers (the field reader's search for field ends, the check and
// hashing of a lexicon in the usual layout). Every reader runs the widest code it has at or below the
// variant in force: by default the widest this processor runs; tests and benchmarks may force a
// narrower one, so that every variant is held to the same answers on any machine that has it.
#pragma once

#include <atomic>
#include <cstdint>

// x86-64 code for AVX2 and AVX-512 is built beside the plain code, chosen when the program runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VARLO_VARIANTES_X86 1
#endif

namespace varlo {

// From the plainest to the widest; each one's processor has every instruction set of those before it.
enum class Variante : uint8_t {
  Simple, // byte loops, for any processor
  Sse2,   // 16 bytes at a time
  Avx2,   // 32 bytes at a time (AVX2 and POPCNT)
  Avx512, // 64 bytes at a time (AVX-512 F, BW, DQ and VBMI)
};
inline constexpr Variante kVariantes[] = {Variante::Simple, Variante::Sse2, Variante::Avx2, Variante::Avx512};

// "simple", "sse2", "avx2", "avx512".
const char* NomVariante(Variante v);
// Whether this build and this processor can run `v`.
bool VarianteDisponible(Variante v);
// The widest variant available.
Variante MeilleureVariante();

namespace detail {
inline constexpr uint8_t kVarianteAChoisir = 0xFF;
extern std::atomic<uint8_t> gVariante;
Variante ChoisirVariante();
} // namespace detail

// The variant in force (read on every call of a reader: a load and a test).
inline Variante VarianteEnCours() {
  const uint8_t v = detail::gVariante.load(std::memory_order_relaxed);
  return v != detail::kVarianteAChoisir ? static_cast<Variante>(v) : detail::ChoisirVariante();
}

// Puts `v` in force for every reader, from their next call on (tests and benchmarks). False, and
// nothing changed, when `v` is not available here.
bool ForcerVariante(Variante v);

} // namespace varlo
