// Fuzzes the lexicon's fixed-step path: the first byte chooses a lexicon in the usual layout (from one
// word a block to a block of more than 512 lines, the run the index hashes at a time), the rest is a list
// of changes to it (each 4 bytes: a 24-bit place and the byte to put there; a short tail of 3 bytes cuts
// the file at a place), so that nearly every input lands on a file the layout check has to judge line by
// line. Whatever it decides, the lists must be the fields the word-file reader cuts, and MotExist must
// answer exactly whether a word is in the list of its length.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FichierFuzz.h"
#include "support/FichiersMots.h"
#include "words/LecteurChamps.h"
#include "words/Lexique.h"

namespace {

using namespace varlo;

struct Forme {
  TaillesLexique tailles;
  std::string contenu; // the unchanged file: distinct words, one a line, CR LF after each
};

Forme Faire(int m6, int m7, int m8) {
  Forme f{{m6, m7, m8}, {}};
  uint64_t n = 12345;
  for (const auto& [lettres, nombre] : {std::pair{6, m6}, std::pair{7, m7}, std::pair{8, m8}})
    for (int i = 0; i < nombre; ++i) f.contenu += test::MotNumero(n += 7919, lettres) + "\r\n";
  return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const std::array<Forme, 4> formes = {Faire(1, 1, 1), Faire(3, 9, 17), Faire(40, 33, 65),
                                              Faire(515, 2, 3)};
  // The large lexicon one input in eight: it costs as much as all the others.
  const Forme& forme = formes[data[0] % 8 == 7 ? 3 : data[0] % 8 % 3];
  static std::string octets; // kept from input to input with their memory, as the fields below
  octets = forme.contenu;
  size_t k = 1;
  for (; k + 4 <= size; k += 4) {
    const size_t place = (size_t{data[k]} | size_t{data[k + 1]} << 8 | size_t{data[k + 2]} << 16) % octets.size();
    octets[place] = static_cast<char>(data[k + 3]);
  }
  if (size - k == 3)
    octets.resize((size_t{data[k]} | size_t{data[k + 1]} << 8 | size_t{data[k + 2]} << 16) % (octets.size() + 1));

  const std::string& chemin = fuzz::EcrireEntree(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
  const int total = forme.tailles.mots6 + forme.tailles.mots7 + forme.tailles.mots8;
  static std::string texte;                          // the fields the word-file reader cuts, end to end
  static std::vector<std::pair<size_t, size_t>> champs; // where each lies in `texte`
  texte.clear();
  champs.clear();
  {
    LecteurChamps lecteur;
    if (lecteur.Ouvrir(chemin) != 0) std::abort();
    std::string_view c;
    while (static_cast<int>(champs.size()) < total && lecteur.Lire(c) == 0) {
      champs.emplace_back(texte.size(), c.size());
      texte += c;
    }
  }
  Lexique lex(forme.tailles);
  fuzz::HoteMuet hote;
  Programme prog;
  Erreurs err;
  const ResultatLexique r = lex.Charger(chemin, hote, prog, err);
  if ((r == ResultatLexique::Ok) != (static_cast<int>(champs.size()) == total)) std::abort();
  // The unchanged file, and any change that keeps its layout, takes the fixed-step path.
  if (octets == forme.contenu && !lex.Regulier()) std::abort();

  // MotExist finds every entry of its list's length; anything else (entries of another length, entries
  // one letter off) it answers as the plain scan. The plain scan being slow under the sanitizers, it runs
  // for every entry of the smallest lexicons only; the larger ones look up the entries that differ from the
  // unchanged file's and a sample of the rest.
  const auto verifier = [&](std::string_view mot, int n, bool lineaire) {
    if (mot.size() == static_cast<size_t>(n) && !lex.MotExist(mot)) std::abort();
    if (lineaire && lex.MotExist(mot) != lex.MotExistLineaire(mot)) std::abort();
  };
  const bool tous = total < 40;
  const std::string_view origine = forme.contenu;
  size_t f = 0, debut = 0;
  char voisin[8];
  for (int n = 6; n <= 8; ++n)
    for (int i = 1; i <= lex.TailleListe(n); ++i, ++f, debut += static_cast<size_t>(n) + 2) {
      const std::string_view e = lex.Entree(n, i);
      const std::string_view attendue =
          f < champs.size() ? std::string_view(texte).substr(champs[f].first, champs[f].second) : std::string_view();
      if (e != attendue) std::abort();
      if (!tous && f % 31 != 0 && e == origine.substr(debut, static_cast<size_t>(n))) continue;
      const bool lineaire = tous || f % (total < 200 ? 7 : 61) == 0;
      verifier(e, n, lineaire || e.size() != static_cast<size_t>(n));
      if (lineaire && e.size() >= 6 && e.size() <= 8) {
        std::copy(e.begin(), e.end(), voisin);
        voisin[f % e.size()] ^= 1;
        verifier(std::string_view(voisin, e.size()), 0, true);
      }
    }
  return 0;
}
