// Whole games played through varlo-script transcripts.
#include <gtest/gtest.h>

#include "Partie.h"

namespace varlo {
namespace {

using test::DossierPartie;
using test::Transcript;

const char* kUnJoueur = R"(set NomJ1=Aurel
set JeuA2=0
set NbLet=6
set Ardu=1
set MaxPoint=4
set TpsPartie=10
set Tps=30
set Verifier=1
set Son=1
now 13/12/26 21:03:00
start
wait 1000
show
type MAISON
wait 5000
show
)";

TEST(Parties, Exploration) {
  DossierPartie d;
  Transcript t = d.Jouer(kUnJoueur);
  std::cout << t.texte << t.erreurs;
}

} // namespace
} // namespace varlo
