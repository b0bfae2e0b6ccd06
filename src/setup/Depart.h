// Start-up values: the game folder (working directory at start-up), the title of the message boxes and the
// line break of the messages.
#pragma once

#include <string>

#include "base/Reglages.h"

namespace varlo {

// The folder with a separator added at the end unless it already ends with one ("/" stays "/").
std::string AvecSeparateur(const std::string& dossier);

// The working directory of the process with its separator; "./" when it cannot be known (a folder that was
// removed after the start), so that the game's files are still looked up relative to it.
std::string DossierCourant();

// Sets CheminAppli, NomJeu and SautLigne.
void InitialiserProgramme(Programme& p);

} // namespace varlo
