/*
 * Gives bounds-checked access to 1-based cells and finds the grid of a word length; a bad cell
 * number throws, while an unsupported length yields nullptr, which the caller must test.
 */
#include "core/Plateau.h"

#include <stdexcept>

namespace varlo {

namespace {
// Slot 0 of the arrays is unused, so 0 is refused too: with nbLet 6, cells 1 to 36 pass and 37
// throws.
void Verifier(int i, int max) {
  if (i < 1 || i > max) throw std::out_of_range("cellule hors de la grille");
}
} // namespace

const std::string& GrilleLettres::Case(int n) const {
  Verifier(n, NbCases());
  return cases[static_cast<size_t>(n)];
}

uint32_t GrilleLettres::Fond(int n) const {
  Verifier(n, NbCases());
  return fonds[static_cast<size_t>(n)];
}

const std::string& GrilleLettres::Reponse(int k) const {
  Verifier(k, nbLet);
  return reponse[static_cast<size_t>(k)];
}

GrilleLettres* Plateau::Grille(int nbLet) {
  if (nbLet < kNbLetMin || nbLet > kNbLetMax) return nullptr;
  return &grilles[static_cast<size_t>(nbLet - kNbLetMin)];
}

const GrilleLettres* Plateau::Grille(int nbLet) const {
  if (nbLet < kNbLetMin || nbLet > kNbLetMax) return nullptr;
  return &grilles[static_cast<size_t>(nbLet - kNbLetMin)];
}

} // namespace varlo
