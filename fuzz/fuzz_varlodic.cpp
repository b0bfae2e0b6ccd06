// Fuzzes the lexicon reader: any bytes as varlodic.ret, loaded over the previous input's lexicon.
// MotExist must then answer exactly as the plain scan for words cut from the input and for
// entries, and find every entry of its list's length.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "FichierFuzz.h"
#include "words/Lexique.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varlo;
  const std::string& chemin = fuzz::EcrireEntree(data, size);
  static Lexique lex; // kept between inputs: entries not reached keep earlier texts
  fuzz::HoteMuet hote;
  Programme prog;
  Erreurs err;
  const ResultatLexique r = lex.Charger(chemin, hote, prog, err);
  if (r == ResultatLexique::Absent) std::abort(); // the file exists
  if ((r == ResultatLexique::Ok) != (err.nombre == 0)) std::abort();

  // The plain scan is slow: a few candidates per input, the pieces most likely to be entries (the
  // start of the input and of its second line) and some entries themselves.
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  const size_t ligne2 = std::min(texte.find_first_of("\r\n,"), size);
  for (size_t debut : {size_t{0}, size_t{1}, ligne2 + 1, ligne2 + 2})
    for (size_t n = 6; n <= 8; ++n)
      if (debut + n <= size) {
        const std::string_view mot = texte.substr(debut, n);
        if (lex.MotExist(mot) != lex.MotExistLineaire(mot)) std::abort();
      }
  for (int n = 6; n <= 8; ++n)
    for (int i : {1, 2, Lexique::Taille(n)}) {
      const std::string_view e = lex.Entree(n, i);
      if (lex.MotExist(e) != lex.MotExistLineaire(e)) std::abort();
      if (e.size() == static_cast<size_t>(n) && !lex.MotExist(e)) std::abort();
    }
  return 0;
}
