#include "words/MotsATrouver.h"

#include <cstring>

#include "words/LecteurChamps.h"

namespace varlo {

int RecordsASauter(int16_t NbLet, uint8_t Ardu) {
  const int moyen = Ardu == 1 ? 0 : kMotsParSection;
  switch (NbLet) {
    case 6: return moyen;
    case 7: return 2 * kMotsParSection + moyen;
    case 8: return 4 * kMotsParSection + moyen;
    default: return -1;
  }
}

ResultatMots ChoixDico(ListeMots& liste, const Chiffre& chiffre, int16_t NbLet, uint8_t Ardu,
                       const std::string& cheminFichier, Erreurs& err) {
  liste.NbMots = kMotsParSection;
  liste.TabMot.resize(kMotsParSection);
  liste.TabDef.resize(kMotsParSection);

  LecteurChamps lecteur(size_t{1} << 18); // closes the file on every way out; few large reads
  if (const int e = lecteur.Ouvrir(cheminFichier); e != 0) {
    if (e == ERR_INTROUVABLE) return ResultatMots::Absent;
    err.Signaler(lieu::MOTS_LECTURE, static_cast<int16_t>(e));
    return ResultatMots::Echec;
  }

  const int aSauter = RecordsASauter(NbLet, Ardu);
  if (aSauter < 0) return ResultatMots::Echec;
  const size_t n = static_cast<size_t>(NbLet);

  if (const int e = lecteur.Sauter(aSauter); e != 0) { // the sections before, unread
    err.Signaler(lieu::MOTS_LECTURE, static_cast<int16_t>(e));
    return ResultatMots::Echec;
  }
  std::string_view champ;
  for (int i = 1; i <= kMotsParSection; ++i) {
    if (const int e = lecteur.Lire(champ); e != 0) {
      err.Signaler(lieu::MOTS_LECTURE, static_cast<int16_t>(e));
      return ResultatMots::Echec;
    }
    // Commas of a definition are stored as "@"; the record can hold no comma of its own. Every "@"
    // of the record becomes "," before it is cut (as sChangeCaractere(record, "@", ",") would do),
    // here piece by piece so that the lists' strings are reused from one game to the next.
    if (champ.size() < n + 1) { // no room for the word and its separator: nothing stored
      err.Signaler(lieu::MOTS_LECTURE, ERR_APPEL);
      return ResultatMots::Echec;
    }
    char mot[8];
    for (size_t k = 0; k < n; ++k) mot[k] = champ[k] == '@' ? ',' : champ[k];
    liste.Mot(i) = chiffre.SubDeCrypte(std::string_view(mot, n));
    // The definition is copied and its "@" turned back in one pass (a loop the compiler vectorises).
    const std::string_view source = champ.substr(n + 1);
    std::string& def = liste.Def(i);
    def.resize(source.size());
    char* const d = def.data();
    for (size_t k = 0; k < source.size(); ++k) d[k] = source[k] == '@' ? ',' : source[k];
  }
  return ResultatMots::Complet;
}

} // namespace varlo
