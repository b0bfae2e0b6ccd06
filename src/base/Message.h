// A modal message box as the game describes it: its texts, buttons, icon and default button, and the
// codes of the buttons it returns. Every library builds its own messages; the engine's dialogues show them.
#pragma once

#include <cstdint>
#include <string>

namespace varlo {

// Button codes returned by a message box.
enum : int16_t { BOUTON_OK = 1, BOUTON_OUI = 6, BOUTON_NON = 7 };

enum class Boutons { OK, OuiNon };
enum class Icone { Aucune, Information, Question, Avertissement, Exclamation };

// Texts are Windows-1252 bytes with CR LF line breaks.
struct Message {
  std::string titre;
  std::string texte;
  Boutons boutons = Boutons::OK;
  Icone icone = Icone::Aucune;
  int16_t parDefaut = BOUTON_OK; // BOUTON_OK, BOUTON_OUI or BOUTON_NON
};

} // namespace varlo
