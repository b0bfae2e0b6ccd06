/*
 * Turns a recorded error into the text of the error window, then into command lines that mail it.
 * The text stays in Windows-1252 until the commands are built, where the body becomes UTF-8 for
 * the outside programs. The blocking and the background sending share one command builder and one
 * runner; they differ in which thread waits and in how the result comes back.
 */
#include "setup/RapportErreur.h"

#include "platform/Processus.h"
#include "setup/Installation.h"
#include "base/Cp1252.h"

namespace varlo {

std::string TexteFenetreErreur(const Erreurs& e, const std::string& sautLigne) {
  return Utf8VersCp1252("Erreur n° ") + e.ErrLieu + " - " + std::to_string(e.ErrNumero) + sautLigne + sautLigne +
         e.ErrTexte;
}

std::string CorpsRapport(const Erreurs& e) { return " " + TexteFenetreErreur(e); }

std::string AdresseMailto(const std::string& adresse, const std::string& sujet, const std::string& corpsUtf8) {
  auto encoder = [](const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string r;
    // Bytes are taken as unsigned so that c >> 4 stays within 0..15: "é" in UTF-8 (C3 A9) gives
    // "%C3%A9", where a signed char could index before the start of hex.
    for (unsigned char c : s) {
      if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
          c == '.' || c == '~') {
        r += static_cast<char>(c);
      } else {
        r += '%';
        r += hex[c >> 4];
        r += hex[c & 15];
      }
    }
    return r;
  };
  return "mailto:" + adresse + "?subject=" + encoder(sujet) + "&body=" + encoder(corpsUtf8);
}

std::vector<std::vector<std::string>> CommandesRapport(const Erreurs& e, const std::string& adresse,
                                                       const Messagerie& m) {
  const std::string corps = Cp1252VersUtf8(CorpsRapport(e));
  std::vector<std::vector<std::string>> c;
  // An empty program name drops that candidate; with both empty the list is empty and Executer
  // returns false.
  if (!m.programme.empty()) c.push_back({m.programme, "--subject", kSujetRapport, "--body", corps, adresse});
  if (!m.ouvreur.empty()) c.push_back({m.ouvreur, AdresseMailto(adresse, kSujetRapport, corps)});
  return c;
}

namespace {
bool Executer(const std::vector<std::vector<std::string>>& commandes) {
  // Stops at the first success, so that a later program does not carry the same report again.
  for (const auto& commande : commandes)
    if (ExecuterProgramme(commande) == 0) return true;
  return false;
}
} // namespace

bool EnvoyerRapport(const Erreurs& e, const std::string& adresse, const Messagerie& m) {
  return Executer(CommandesRapport(e, adresse, m));
}

void EnvoyerRapportEnFond(const Erreurs& e, const std::string& adresse, const Messagerie& m,
                          std::function<void(bool)> fin) {
  // The commands are built in the capture, on the calling thread: the task holds its own strings
  // and does not touch e, adresse or m, which may be gone by the time it runs.
  EnFond([commandes = CommandesRapport(e, adresse, m), fin = std::move(fin)] {
    const bool ok = Executer(commandes);
    if (fin) fin(ok);
  });
}

Message MessageSansMessagerie(const Programme& p, const std::string& adresse) {
  const std::string& s = p.SautLigne;
  Message m;
  m.titre = p.NomJeu;
  m.boutons = Boutons::OuiNon;
  m.icone = Icone::Information;
  m.parDefaut = BOUTON_OUI;
  m.texte = "Impossible de trouver votre programme de messagerie." + std::string(12, ' ') + s + s +
            "Si vous voulez envoyer un message, vous pouvez" + s + "utiliser l'adresse \"" + adresse +
            "\" ou l'envoyer" + s + Utf8VersCp1252("à partir du formulaire disponible sur le site Internet.") + s + s +
            Utf8VersCp1252("Voulez-vous vous connecter à Internet ?");
  return m;
}

} // namespace varlo
