// Start-up values: the game's folders (the working directory for a portable game folder; the install's
// data folder and the player's data folder for an installed game, see Dossiers.h), the title of the
// message boxes and the line break of the messages.
#pragma once

#include <string>

#include "base/Erreurs.h"
#include "base/Reglages.h"

namespace varlo {

// The folder with a separator added at the end unless it already ends with one ("/" stays "/").
std::string AvecSeparateur(const std::string& dossier);

// The working directory of the process with its separator; "./" when it cannot be known (a folder that was
// removed after the start), so that the game's files are still looked up relative to it.
std::string DossierCourant();

// Sets CheminAppli (and for an installed game CheminJoueur and CheminProgramme, creating the player's
// folder when missing), NomJeu and SautLigne.
void InitialiserProgramme(Programme& p);

} // namespace varlo
