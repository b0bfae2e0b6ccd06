// The options file options.ret: 13 lines "key=value" in a fixed order, read by position (the keys are never
// examined), Windows-1252, CR LF. Read when the setup window opens, written when it closes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Erreurs.h"
#include "base/Message.h"
#include "base/Reglages.h"

namespace varlo {

// The name the file is created with. Reading accepts any letter case ("Options.ret", "OPTIONS.RET"...).
inline constexpr const char* kNomFichierOptions = "options.ret";
inline constexpr int kLignesOptions = 13;
// The most the reader takes from the file: its 13 lines must end within this many bytes.
inline constexpr size_t kTailleMaxOptions = size_t{1} << 20;

// The path of the options file of `dossier` (which ends with a separator, or is empty for the working
// directory): the existing file whose name matches "options.ret" without regard to case, or, when there is
// none, dossier + "options.ret". Several case variants side by side: "options.ret" wins, then the first in
// byte order of the names, so reading and writing always pick the same one.
std::string CheminFichierOptions(const std::string& dossier);

// What LireOptions did.
struct LectureOptions {
  enum class Etat { Lu, Absent, Echec } etat = Etat::Absent;
  int lignesLues = 0; // fields filled from the file (13 when read in full; those before the failing line)
  int16_t numero = 0; // run-time error number of a failure (13 type, 6 overflow, 62 past end, 70...)
};

// Fills the 13 fields from the file of `dossier`, or from the missing-file defaults when there is none (no
// message). Any other failure stops at the failing line: the fields before it keep their new values, that one
// and the later ones are unchanged, and the failure is reported with the code "106" through `err`: 62 too few
// lines, 13 or 6 a value that is no number of the field's width, 75 a folder, pipe or device in place of the
// file (never opened, so a pipe cannot block the opening), 70 unreadable, 7 a line that does not end within
// the first kTailleMaxOptions bytes.
LectureOptions LireOptions(const std::string& dossier, Reglages& r, Erreurs& err);
inline LectureOptions LireOptions(Programme& p, Erreurs& err) {
  return LireOptions(p.DossierJoueur(), p.reglages, err);
}

// The 13 lines as written: each key followed directly by its value, CR LF after every line (line 9's key
// holds the byte E0). Values are written as they stand; a CR or LF inside a name would split the line and
// shift every later field, so such bytes are written as blanks.
std::string TexteOptions(const Reglages& r);

// What EcrireOptions did.
struct EcritureOptions {
  bool ok = false;
  int16_t numero = 0;        // run-time error number when it failed (70 permission, 61 disk full, 75 path...)
  bool lectureSeule = false; // the file exists and may not be written: it was left as it is
  std::string chemin;        // the file written, or that could not be written
};

// Writes the 13 fields to the options file of `dossier`, replacing the file atomically: the text goes to a
// new file in the same folder, is flushed to the disk, then renamed over the old one, so a crash or a full
// disk never leaves a half-written file. A file that this user may not write (made read-only) is left
// unchanged, as is a folder that cannot be written. On failure nothing is shown.
EcritureOptions EcrireOptions(const std::string& dossier, const Reglages& r);

// The message shown when the options could not be saved (exclamation icon, OK, title NomJeu): the file
// (its path shown as the system spells it) and why, true whether the program goes on or is ending. The
// setup window shows it once per run at most.
Message MessageOptionsNonEnregistrees(const Programme& p, const EcritureOptions& e);

// Converts the value of a numeric line as the options file does: blanks around ignored, an optional sign,
// decimal digits. Returns 0 on success with `valeur` set, else the run-time error number: 13 when the text
// does not spell a whole number (empty included), 6 when it lies outside [min, max].
int16_t ConvertirNombre(const std::string& texte, long min, long max, long& valeur);

} // namespace varlo
