// The error window's texts and the error report by mail, without any window system.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "base/Message.h"
#include "base/Reglages.h"

namespace varlo {

// "Erreur n° " + ErrLieu + " - " + ErrNumero + two line breaks + ErrTexte (Windows-1252).
std::string TexteFenetreErreur(const Erreurs& e, const std::string& sautLigne = "\r\n");

// The body of the mail: a blank, then the text of the error (the values in force when it is built).
std::string CorpsRapport(const Erreurs& e);

// The programs that may carry the report, tried in this order. Each is an argument list; the body is in
// UTF-8 as a separate argument (or, for the mailto opener, percent-encoded inside the address).
struct Messagerie {
  std::string programme = "xdg-email"; // --subject S --body B address
  std::string ouvreur = "xdg-open";    // mailto:address?subject=S&body=B
};
std::vector<std::vector<std::string>> CommandesRapport(const Erreurs& e, const std::string& adresse,
                                                       const Messagerie& m = Messagerie{});

// The mailto address of the report: subject and body percent-encoded as UTF-8.
std::string AdresseMailto(const std::string& adresse, const std::string& sujet, const std::string& corpsUtf8);

// Runs the programs of CommandesRapport in turn, each waited for: the first that ends with the exit code 0
// carried the report (xdg-email starts even where no mail program is set up, and then exits 3). False when
// none could be started or none succeeded. Blocks while a program runs: the error window calls
// EnvoyerRapportEnFond.
bool EnvoyerRapport(const Erreurs& e, const std::string& adresse, const Messagerie& m = Messagerie{});

// EnvoyerRapport on a thread of its own (the values of `e` taken at the call): `fin` receives its result on
// that thread once the programs have ended.
void EnvoyerRapportEnFond(const Erreurs& e, const std::string& adresse, const Messagerie& m,
                          std::function<void(bool)> fin);

// The message shown when no mail program could be started (information icon, Oui/Non, title NomJeu).
Message MessageSansMessagerie(const Programme& p, const std::string& adresse);

} // namespace varlo
