// Fuzzes the lexicon's fixed-step path: the input is a list of changes to a full lexicon in the usual
// layout (each 4 bytes: a 24-bit place and the byte to put there; a short tail cuts the file at a
// place), so that nearly every input lands on a file the layout check has to judge line by line.
// Whatever it decides, the lists must be the fields the word-file reader cuts, and MotExist must
// find the entries of its list's length (those that differ from the unchanged lexicon's, and a
// sample of the rest: a lookup under the sanitizers is slow).
#include <cstdlib>
#include <string>
#include <vector>

#include "FichierFuzz.h"
#include "support/FichiersMots.h"
#include "words/LecteurChamps.h"
#include "words/Lexique.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varlo;
  static const test::LexiqueSynthetique origine = test::GenererLexique(11);
  static const std::string plein = test::ContenuVarlodic(origine.mots6, origine.mots7, origine.mots8);
  std::string octets = plein;
  size_t k = 0;
  for (; k + 4 <= size; k += 4) {
    const size_t place = (size_t{data[k]} | size_t{data[k + 1]} << 8 | size_t{data[k + 2]} << 16) % octets.size();
    octets[place] = static_cast<char>(data[k + 3]);
  }
  if (size - k == 3) octets.resize((size_t{data[k]} | size_t{data[k + 1]} << 8 | size_t{data[k + 2]} << 16) % (octets.size() + 1));

  const std::string& chemin = fuzz::EcrireEntree(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
  std::vector<std::string> champs;
  {
    LecteurChamps lecteur;
    if (lecteur.Ouvrir(chemin) != 0) std::abort();
    std::string_view c;
    while (champs.size() < static_cast<size_t>(kMotsLexique) && lecteur.Lire(c) == 0) champs.emplace_back(c);
  }
  Lexique lex;
  fuzz::HoteMuet hote;
  Programme prog;
  Erreurs err;
  const ResultatLexique r = lex.Charger(chemin, hote, prog, err);
  if ((r == ResultatLexique::Ok) != (champs.size() == static_cast<size_t>(kMotsLexique))) std::abort();
  size_t f = 0;
  for (int n = 6; n <= 8; ++n)
    for (int i = 1; i <= Lexique::Taille(n); ++i, ++f) {
      const std::string_view e = lex.Entree(n, i);
      if (e != (f < champs.size() ? std::string_view(champs[f]) : std::string_view())) std::abort();
      const std::vector<std::string>& avant = n == 6 ? origine.mots6 : n == 7 ? origine.mots7 : origine.mots8;
      const bool change = e != avant[static_cast<size_t>(i - 1)];
      if ((change || f % 61 == 0) && e.size() == static_cast<size_t>(n) && !lex.MotExist(e)) std::abort();
    }
  return 0;
}
