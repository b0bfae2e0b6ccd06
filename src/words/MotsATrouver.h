// The words to find and their definitions: one section of 840 records of varlodef.ret, chosen by word
// length and vocabulary, deciphered into two parallel lists that the draws then shrink.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "base/Reglages.h"
#include "words/Chiffre.h"

namespace varlo {

inline constexpr int16_t kMotsParSection = 840;
inline constexpr int kSectionsMots = 6;

// TabMot/TabDef hold index 1..NbMots at [0..NbMots-1]; use Mot(i)/Def(i) with 1-based i. The vectors
// may be longer than NbMots only transiently; after ChoixDico they hold exactly 840 entries.
struct ListeMots {
  std::vector<std::string> TabMot, TabDef;
  int16_t NbMots = 0;

  std::string& Mot(int i) { return TabMot.at(static_cast<size_t>(i - 1)); }
  std::string& Def(int i) { return TabDef.at(static_cast<size_t>(i - 1)); }
  const std::string& Mot(int i) const { return TabMot.at(static_cast<size_t>(i - 1)); }
  const std::string& Def(int i) const { return TabDef.at(static_cast<size_t>(i - 1)); }
};

// Number of records before the section of NbLet letters and vocabulary Ardu (1 "Facile", anything
// else "Moyen"); -1 when NbLet is not 6, 7 or 8.
int RecordsASauter(int16_t NbLet, uint8_t Ardu);

// What loading a section gave.
enum class ResultatMots {
  Complet, // the whole section was loaded
  Absent,  // no file at cheminFichier, nothing reported: the caller tells the player, then reports it
  Echec,   // the loading stopped on a failure already reported, or NbLet is not 6, 7 or 8
};

// Loads the section for NbLet/Ardu from the file cheminFichier into liste: NbMots = 840, lists resized
// to 840 keeping earlier entries, then records read one by one. Records are unquoted comma-separated
// fields: a field ends at a comma, CR, LF or CR LF, leading blanks (space, tab) are skipped, quotes are
// ordinary bytes. In a record every "@" becomes ",", the first NbLet bytes are the enciphered word,
// the next byte is skipped and the rest is the definition.
// Failures stop the loading and keep what was stored:
//   missing file: ResultatMots::Absent, nothing reported (the engine shows its message box, then
//   reports "111"/53: ChargerMotsATrouver in core/Chargement.h);
//   anything else: ResultatMots::Echec after err.Signaler("110", n): 62 the file ends before the
//   section does, 5 a record shorter than NbLet + 1 bytes (that record stores nothing), 7 a record
//   beyond kTailleMaxChamp bytes, 70/75/57 open or read failures (75 also for a folder, pipe or device
//   in place of the file).
// NbLet not 6/7/8: the file is opened (a missing one is Absent as above) and nothing is read (Echec).
ResultatMots ChoixDico(ListeMots& liste, const Chiffre& chiffre, int16_t NbLet, uint8_t Ardu,
                       const std::string& cheminFichier, Erreurs& err);

} // namespace varlo
