// Fuzzes the lexicon reader: the first byte chooses a small lexicon (1 to 4 words in each block), the
// rest is varlodic.ret. A file in the usual layout takes the fixed-step path, any other is cut field by
// field; either way the lists must be the fields the word-file reader cuts, the entries the file does not
// reach stay empty in a new lexicon and keep their earlier texts in one loaded again and again, and
// MotExist must answer exactly as the plain scan, for every entry and every piece of the input.
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FichierFuzz.h"
#include "words/LecteurChamps.h"
#include "words/Lexique.h"

namespace {

using namespace varlo;

void VerifierRecherche(const Lexique& lex, std::string_view mot) {
  if (lex.MotExist(mot) != lex.MotExistLineaire(mot)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const TaillesLexique tailles{1 + (data[0] & 3), 1 + ((data[0] >> 2) & 3), 1 + ((data[0] >> 4) & 3)};
  const int total = tailles.mots6 + tailles.mots7 + tailles.mots8;
  const std::string& chemin = fuzz::EcrireEntree(data + 1, size - 1);

  std::vector<std::string> champs;
  {
    LecteurChamps lecteur;
    if (lecteur.Ouvrir(chemin) != 0) std::abort();
    std::string_view c;
    while (static_cast<int>(champs.size()) < total && lecteur.Lire(c) == 0) champs.emplace_back(c);
  }

  Erreurs err;
  Lexique neuf(tailles);
  const ResultatLexique r = neuf.Charger(chemin, err);
  if ((r == ResultatLexique::Ok) != (static_cast<int>(champs.size()) == total)) std::abort();
  if (r == ResultatLexique::Absent || (r == ResultatLexique::Ok) != (err.nombre == 0)) std::abort();

  // One lexicon of each size kept from input to input, as the setup window keeps its lexicon.
  static std::map<int, std::unique_ptr<Lexique>> gardes;
  std::unique_ptr<Lexique>& garde = gardes[data[0] & 63];
  if (!garde) garde = std::make_unique<Lexique>(tailles);
  std::array<std::vector<std::string>, 3> avant;
  for (int n = 6; n <= 8; ++n)
    for (int i = 1; i <= garde->TailleListe(n); ++i) avant[n - 6].emplace_back(garde->Entree(n, i));
  Erreurs err2;
  if (garde->Charger(chemin, err2) != r) std::abort();

  size_t f = 0;
  for (int n = 6; n <= 8; ++n) {
    if (neuf.TailleListe(n) != garde->TailleListe(n) || neuf.TailleListe(n) > 4) std::abort();
    for (int i = 1; i <= neuf.TailleListe(n); ++i, ++f) {
      const std::string_view e = neuf.Entree(n, i);
      const std::string_view g = garde->Entree(n, i);
      if (f < champs.size()) {
        if (e != champs[f] || g != champs[f]) std::abort();
      } else if (!e.empty() || g != avant[n - 6][static_cast<size_t>(i - 1)]) {
        std::abort();
      }
      VerifierRecherche(neuf, e);
      VerifierRecherche(*garde, g);
      if (e.size() == static_cast<size_t>(n) && !neuf.MotExist(e)) std::abort();
      if (g.size() == static_cast<size_t>(n) && !garde->MotExist(g)) std::abort();
    }
  }
  if (!neuf.Entree(6, 0).empty() || !neuf.Entree(8, neuf.TailleListe(8) + 1).empty() || !neuf.Entree(9, 1).empty())
    std::abort();

  // Every piece of the input of a word's length.
  const std::string_view texte(reinterpret_cast<const char*>(data + 1), size - 1);
  for (size_t debut = 0; debut < texte.size(); ++debut)
    for (size_t n = 5; n <= 9 && debut + n <= texte.size(); ++n) {
      VerifierRecherche(neuf, texte.substr(debut, n));
      VerifierRecherche(*garde, texte.substr(debut, n));
    }
  return 0;
}
