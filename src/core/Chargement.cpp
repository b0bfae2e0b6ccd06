/*
 * Wraps the two word-file loaders: each runs its loader and, on Absent alone, shows a modal box
 * and then signals ERR_INTROUVABLE. The loader's result goes back unchanged, so the caller still
 * has to act on it.
 */
#include "core/Chargement.h"

#include "base/Cp1252.h"

namespace varlo {

ResultatMots ChargerMotsATrouver(ListeMots& liste, const Chiffre& chiffre, int16_t NbLet, uint8_t Ardu,
                                 const std::string& chemin, Dialogues& dialogues, const Programme& prog, Erreurs& err) {
  const ResultatMots r = ChoixDico(liste, chiffre, NbLet, Ardu, chemin, err);
  if (r == ResultatMots::Absent) {
    Message m;
    m.titre = prog.NomJeu;
    // The accented literals are UTF-8, while a Message holds Windows-1252 bytes, hence the
    // conversion.
    m.texte = Utf8VersCp1252("Impossible de charger la liste des mots." + prog.SautLigne +
                             "Vérifiez que le programme ''varlodef.ret'' est bien" + prog.SautLigne +
                             "présent et valide puis relancer le programme.");
    dialogues.Afficher(m);
    err.Signaler(lieu::MOTS_ABSENT, ERR_INTROUVABLE);
  }
  return r;
}

ResultatLexique ChargerLexique(Lexique& lexique, const std::string& chemin, Dialogues& dialogues, const Programme& prog,
                               Erreurs& err) {
  const ResultatLexique r = lexique.Charger(chemin, err);
  if (r == ResultatLexique::Absent) {
    Message m;
    m.titre = prog.NomJeu;
    // Assigned without conversion, so this constant must already be in Windows-1252.
    m.texte = kLexiqueIntrouvable;
    dialogues.Afficher(m);
    err.Signaler(lieu::LEXIQUE_ABSENT, ERR_INTROUVABLE);
  }
  return r;
}

} // namespace varlo
