// Forcing a processor variant of the word readers.
#include <gtest/gtest.h>

#include <string>

#include "words/Variantes.h"

namespace varlo {
namespace {

// Protects the forcing: an available variant is put in force, one this processor lacks is refused and
// leaves the variant in force as it was (its instructions would stop the program); the variants
// available are the plainest ones, up to the widest, which is the default. Records which they are.
TEST(Variantes, ForcerOuRefuser) {
  const Variante avant = VarianteEnCours();
  std::string disponibles;
  Variante plusLarge = Variante::Simple;
  bool manque = false;
  for (Variante v : kVariantes) {
    ASSERT_TRUE(ForcerVariante(Variante::Simple));
    const bool ok = ForcerVariante(v);
    EXPECT_EQ(ok, VarianteDisponible(v)) << NomVariante(v);
    EXPECT_EQ(NomVariante(VarianteEnCours()), std::string(NomVariante(ok ? v : Variante::Simple)));
    EXPECT_FALSE(ok && manque) << NomVariante(v) << " without a plainer variant";
    manque = manque || !ok;
    if (ok) {
      disponibles += disponibles.empty() ? "" : " ";
      disponibles += NomVariante(v);
      plusLarge = v;
    }
  }
  EXPECT_TRUE(VarianteDisponible(Variante::Simple));
  EXPECT_EQ(NomVariante(MeilleureVariante()), std::string(NomVariante(plusLarge)));
  ASSERT_TRUE(ForcerVariante(avant));
  RecordProperty("variantes", disponibles);
}

} // namespace
} // namespace varlo
