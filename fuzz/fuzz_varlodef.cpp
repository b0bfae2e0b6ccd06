// Fuzzes the word-file reader: any bytes as varlodef.ret, any length and vocabulary. The lists must
// come out with 840 entries and NbMots 840 whatever happens, and a word entry that was written has
// exactly NbLet bytes. Skipping fields in bulk must leave the field reader where reading them one by
// one does, with blocks small enough for fields to straddle reads.
#include <cstdlib>

#include <string>

#include "FichierFuzz.h"
#include "words/LecteurChamps.h"
#include "words/MotsATrouver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varlo;
  if (size < 2) return 0;
  // The first two bytes choose the game; the rest is the file. Lengths 5 and 9 check that nothing is read.
  const int16_t nbLet = static_cast<int16_t>(5 + data[0] % 5);
  const uint8_t ardu = data[1] % 3;
  const std::string& chemin = fuzz::EcrireEntree(data + 2, size - 2);

  static Chiffre chiffre;
  Erreurs err;
  // The lists live on from input to input as the game window's do, emptied (without giving back their
  // memory) so that what an input leaves in them can be told apart.
  static ListeMots liste;
  for (std::string& m : liste.TabMot) m.clear();
  for (std::string& d : liste.TabDef) d.clear();
  const bool complet = ChoixDico(liste, chiffre, nbLet, ardu, chemin, err) == ResultatMots::Complet;
  if (liste.NbMots != 840 || liste.TabMot.size() != 840 || liste.TabDef.size() != 840) std::abort();
  if (complet && err.nombre != 0) std::abort();
  for (const std::string& m : liste.TabMot)
    if (!m.empty() && m.size() != static_cast<size_t>(nbLet)) std::abort();
  // A second load over the first must keep the lists whole too.
  ChoixDico(liste, chiffre, nbLet, ardu, chemin, err);
  if (liste.TabMot.size() != 840) std::abort();

  const int k = data[0] ^ data[1];
  for (size_t bloc : {size_t{16}, size_t{4096}}) {
    LecteurChamps un(bloc), bulk(bloc);
    if (un.Ouvrir(chemin) != 0 || bulk.Ouvrir(chemin) != 0) std::abort();
    std::string_view champ;
    int e = 0;
    for (int i = 0; i < k && e == 0; ++i) e = un.Lire(champ);
    if (bulk.Sauter(k) != e) std::abort();
    if (e != 0) continue;
    std::string_view a, b;
    const int ea = un.Lire(a);
    const std::string suivant(a);
    if (bulk.Lire(b) != ea || (ea == 0 && b != suivant)) std::abort();
  }
  return 0;
}
