// The equivalence tests of the word readers run once per processor variant (Variantes.h): each test
// of a suite deriving from ParVariante has the variant's name at the end of its own, runs with that
// variant in force, and is reported as skipped, with the reason, where the processor lacks it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "words/Variantes.h"

namespace varlo {
// Parameters and failures name the variant.
inline void PrintTo(Variante v, std::ostream* os) { *os << NomVariante(v); }
} // namespace varlo

namespace varlo::test {

class ParVariante : public ::testing::TestWithParam<Variante> {
 protected:
  void SetUp() override {
    avant_ = VarianteEnCours();
    if (!ForcerVariante(GetParam())) GTEST_SKIP() << "this processor lacks the " << NomVariante(GetParam()) << " variant";
  }
  void TearDown() override { ForcerVariante(avant_); }

  // Runs `f` with the plain variant in force: the reference the variant under test is held to.
  template <class F>
  auto EnSimple(F f) {
    ForcerVariante(Variante::Simple);
    struct Retour {
      Variante v;
      ~Retour() { ForcerVariante(v); }
    } retour{GetParam()};
    return f();
  }

 private:
  Variante avant_ = Variante::Simple;
};

inline std::string NomDuParametre(const ::testing::TestParamInfo<Variante>& info) { return NomVariante(info.param); }

} // namespace varlo::test

// Instantiates the suite once per variant, as "Processeur/SUITE.TEST/VARIANT".
#define VARLO_PAR_VARIANTE(suite)                                                                      \
  INSTANTIATE_TEST_SUITE_P(Processeur, suite, ::testing::ValuesIn(::varlo::kVariantes), \
                           ::varlo::test::NomDuParametre)
