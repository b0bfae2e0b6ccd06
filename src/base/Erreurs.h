// Error reporting used everywhere: a trapped failure records where (ErrLieu), what (ErrNumero) and its
// standard text (ErrTexte), then opens the error window without waiting for it. The window itself is
// the host's business; tests observe the reports through the hook.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace varlo {

// Run-time error numbers the game tests or reports.
enum : int16_t {
  ERR_APPEL = 5,          // invalid call or argument
  ERR_DEPASSEMENT = 6,    // overflow: a number too large for its width
  ERR_MEMOIRE = 7,        // out of memory: a file larger than its reader takes
  ERR_INDICE = 9,         // index outside the bounds of a table
  ERR_TYPE = 13,          // a text that does not spell a number
  ERR_INTROUVABLE = 53,   // file not found
  ERR_FIN_FICHIER = 62,   // reading past the end of a file
  ERR_DISQUE = 71,        // disk not ready / device unavailable
  ERR_PERMISSION = 70,    // permission denied
  ERR_ACCES = 75,         // path/file access error
  ERR_ENTREE_SORTIE = 57, // device I/O error
  ERR_DISQUE_PLEIN = 61,  // disk full
  ERR_TROP_FICHIERS = 67, // too many files
};

// Location codes: where a failure was trapped.
namespace lieu {
inline constexpr std::string_view SCORES_TOUT = "101";
inline constexpr std::string_view SCORES_CHARGEMENT = "102";
inline constexpr std::string_view SCORES_EFFACEMENT = "103";
inline constexpr std::string_view SCORES_FACILE = "104";
inline constexpr std::string_view SCORES_MOYEN = "105";
inline constexpr std::string_view OPTIONS_LECTURE = "106";
inline constexpr std::string_view INTRO_CONTROLES = "107";
inline constexpr std::string_view LEXIQUE_LECTURE = "108";
inline constexpr std::string_view LEXIQUE_ABSENT = "109";
inline constexpr std::string_view MOTS_LECTURE = "110";
inline constexpr std::string_view MOTS_ABSENT = "111";
inline constexpr std::string_view SCORES_ENREGISTREMENT = "119";
} // namespace lieu

// The standard French message of a run-time error number (Windows-1252 bytes).
std::string TexteErreur(int numero);

// The program-wide error values and the hook that opens the error window.
struct Erreurs {
  std::string ErrLieu;
  int16_t ErrNumero = 0;
  std::string ErrTexte;
  int nombre = 0;                      // reports made so far in this run
  std::function<void()> ouvrirFenetre; // opens FrmErr without waiting; may be empty

  // Sets the three values and opens the error window.
  void Signaler(std::string_view lieu, int16_t numero);
};

} // namespace varlo
