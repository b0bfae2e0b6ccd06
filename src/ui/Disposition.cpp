/*
 * Turns a 1-based cell number into its square in twips: with six letters, grid cell 8 lands at
 * 720, 720.
 */
#include "ui/Disposition.h"

namespace varlo::dispo {

Zone CelluleGrille(const Grille& g, int n) {
  const int r = (n - 1) / g.nbLet;
  const int c = (n - 1) % g.nbLet;
  return {g.origine + g.pas * c, g.origine + g.pas * r, g.cellule, g.cellule};
}

Zone CelluleReponse(const Grille& g, int k) {
  return {g.origine + g.pas * (k - 1), g.origineRepY, g.cellule, g.cellule};
}

} // namespace varlo::dispo
