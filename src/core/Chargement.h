// Loading the word files with what the player is told: a missing file gets its message box (title
// NomJeu, OK) first, then its report opens the error window.
#pragma once

#include <cstdint>
#include <string>

#include "base/Erreurs.h"
#include "base/Reglages.h"
#include "core/Dialogues.h"
#include "words/Lexique.h"
#include "words/MotsATrouver.h"

namespace varlo {

// ChoixDico; a missing varlodef.ret is told ("Impossible de charger la liste des mots." ...), then
// reported "111"/53.
ResultatMots ChargerMotsATrouver(ListeMots& liste, const Chiffre& chiffre, int16_t NbLet, uint8_t Ardu,
                                 const std::string& chemin, Dialogues& dialogues, const Programme& prog, Erreurs& err);

// Lexique::Charger; a missing varlodic.ret is told (kLexiqueIntrouvable), then reported "109"/53.
ResultatLexique ChargerLexique(Lexique& lexique, const std::string& chemin, Dialogues& dialogues, const Programme& prog,
                               Erreurs& err);

} // namespace varlo
