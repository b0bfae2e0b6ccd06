// Test bench of the engine: the fake host (support/HoteFactice.h) on its virtual clock, and a game set
// up on word files written to a temporary folder.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Jeu.h"
#include "support/FichiersMots.h"
#include "support/HoteFactice.h"
#include "words/Lexique.h"
#include "words/Tirage.h"

namespace varlo::test {

// Settings of most tests: one player, 6 letters, 4 points, 15 s per proposal, 10 minutes, sounds on,
// check on, correction on, scheme 1, player 1 starts, easy words.
Reglages ReglagesTest();
// The same for two players.
Reglages DeuxJoueurs();

// The lexicon of the tests, loaded once: the given words of 6, 7 and 8 letters (the blocks are
// padded by cycling them).
const Lexique& LexiqueTest();

struct Banc {
  // Every word drawn is `mot` (with its definition), for the length and vocabulary of `r`.
  explicit Banc(Reglages r = ReglagesTest(), std::string mot = "MAISON",
                std::string def = "Lieu d'habitation, demeure");
  // Several words cycled through the section.
  Banc(Reglages r, const SectionMots& mots);

  // Load, then TimDeb: the first game is under way.
  void Ouvrir();
  // Types each character (UTF-8 letters become their Windows-1252 code), then lets 350 ms pass.
  void Taper(const std::string& touches);
  void TaperSansJuger(const std::string& touches);
  std::string Ligne(int rangee) const; // the captions of row r of the grid joined ("" as " ")
  std::string Reponse() const;         // the answer row joined ("" as " ")
  const GrilleLettres& Grille() const { return *jeu->plateau.Grille(prog.reglages.NbLet); }

  DossierTemp dossier;
  Programme prog;
  Erreurs err;
  HoteFactice hote;
  Tirage hasard{7};
  std::unique_ptr<Jeu> jeu;

 private:
  void Construire(const SectionMots& mots);
};

} // namespace varlo::test
