// Links from the game to the desktop: opening a file or an address with the application the system
// associates with it, the mailto addresses of the contact mail, and the size text of a file.
// Texts are Windows-1252 bytes like every game text; paths are passed to the system unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace varlo {

// The game's own program file, in its folder (the Windows build calls it Pgvarlo.exe).
inline constexpr const char* kFichierProgramme = "pgvarlo";

// A way to open a file or an address instead of the desktop's (the windows' tests record the addresses
// instead of starting a browser): it answers whether it opened. An empty one means the desktop's way.
using Ouvreur = std::function<bool(const std::string&)>;

// Opens a file or an address with the desktop's default handler, without waiting for it.
// On Linux: "xdg-open Fichier" is started with an argument list (never a shell); when it cannot be
// started, or ends in failure (nothing associated, no desktop tool), "gio open Fichier" is tried
// instead. Returns false only when no opener could be started at all. The opener processes are
// reaped in the background, so no zombie stays behind.
bool OuvrirDocument(const std::string& Fichier);
// The same, and `fin` hears whether it was opened: true once an opener ended in success, false when none
// could be started or each failed (xdg-open exits 3 when nothing is associated). It is called on another
// thread when an opener was started, at once otherwise; it may be empty. A non-empty `ouvreur` opens the
// document instead of the desktop, and `fin` hears its answer at once.
bool OuvrirDocument(const std::string& Fichier, const std::function<void(bool)>& fin, const Ouvreur& ouvreur = nullptr);

// Waits until every opener process started so far has ended (at most delaiMs), with every other task
// of EnFond (Processus.h); true when they have. Only tests need it: the game never waits for the
// programs it starts.
bool AttendreOuvertures(int delaiMs);

// Texte (Windows-1252 bytes) encoded for a mailto body: 0-9, A-Z and a-z stay, every other byte
// becomes "%" and two capital hexadecimal digits.
std::string EncodeUrl(std::string_view Texte);

// Builds "mailto:?to=...&cc=...&bcc=...&Subject=...&Body=..." and opens it with OuvrirDocument.
// The address lists are separated by ";" and their empty parts are skipped. The body is encoded with
// EncodeUrl; the subject keeps its blanks and printable characters, only the bytes that would cut or
// corrupt the address ("%", "&", "#", control characters, bytes above 127) are written as %XX.
// Returns the address opened, or an empty text when Destinataires names nobody (nothing is opened).
// `fin` hears whether it was opened, and `ouvreur` opens it, as for OuvrirDocument.
std::string EnvoiMail(std::string_view Destinataires, std::string_view Copies, std::string_view CopiesCachees,
                      std::string_view Sujet, std::string_view Corps, const std::function<void(bool)>& fin = nullptr,
                      const Ouvreur& ouvreur = nullptr);

// The size of a file for a person: "999 octets", "244, Ko", "1,177 Mo", "4,65 Go" (decimal comma,
// the quotient cut to 4, 5 and 4 characters), or the number of bytes and a space beyond 999 Go.
std::string TexteTaille(uint64_t octets);

// Opens a mail to adresseContact whose subject is nomJeu, the version of the program file
// cheminAppli + kFichierProgramme (cheminAppli: the program's folder) and its size text, joined by
// " - ", with a body of one space.
// A missing program file leaves the version and the size empty. Returns the address opened; `fin` and
// `ouvreur` as for EnvoiMail.
std::string MailContact(const std::string& cheminAppli, const std::string& nomJeu, const std::string& adresseContact,
                        const std::function<void(bool)>& fin = nullptr, const Ouvreur& ouvreur = nullptr);

} // namespace varlo
