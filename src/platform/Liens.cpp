// Opening documents and addresses, the mailto addresses and the size text (see Liens.h).
#include "platform/Liens.h"

#include "platform/Processus.h"
#include "platform/VersionFichier.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <vector>

namespace varlo {
namespace {

// Starts a program found on PATH with exactly these arguments, without a shell and without waiting (see
// DemarrerProgramme). Returns its process id, or -1.
pid_t Lancer(const std::vector<std::string>& arguments) { return DemarrerProgramme(arguments); }

// Waits for a process; true when it ended with the exit code 0.
bool Attendre(pid_t pid) { return Recolter(pid) == 0; }

std::vector<std::string> CommandeSecours(const std::string& cible) { return {"gio", "open", cible}; }

// Reaps an opener in the background (EnFond); when it was xdg-open and it failed, tries the other
// opener (and reaps that one too), then tells fin whether anything opened.
void Surveiller(pid_t pid, std::optional<std::string> secours, std::function<void(bool)> fin) {
  EnFond([pid, secours, fin]() {
    bool ouvert = Attendre(pid);
    if (!ouvert && secours) {
      const pid_t autre = Lancer(CommandeSecours(*secours));
      ouvert = autre > 0 && Attendre(autre);
    }
    if (fin) fin(ouvert);
  });
}

// A path starting with "-" would be read as an option by the opener: "./" keeps it a path.
std::string CibleSure(const std::string& fichier) {
  if (!fichier.empty() && fichier[0] == '-') return "./" + fichier;
  return fichier;
}

bool OuvrirParLeSysteme(const std::string& fichier, const std::function<void(bool)>& fin) {
  const std::string cible = CibleSure(fichier);
  pid_t pid = Lancer({"xdg-open", cible});
  if (pid > 0) {
    Surveiller(pid, cible, fin);
    return true;
  }
  pid = Lancer(CommandeSecours(cible));
  if (pid > 0) {
    Surveiller(pid, std::nullopt, fin);
    return true;
  }
  if (fin) fin(false);
  return false;
}

const char kHex[] = "0123456789ABCDEF";

void AjouterPourcent(std::string& s, unsigned char c) {
  s += '%';
  s += kHex[c >> 4];
  s += kHex[c & 0x0F];
}

bool AlphaNumerique(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The subject as written in the address: blanks and printable characters unchanged, only what
// would end a field ("&"), start a fragment ("#"), read as an escape ("%") or is no URL character
// at all (controls, bytes above 127) written as %XX.
std::string SujetPourAdresse(std::string_view sujet) {
  std::string s;
  for (unsigned char c : sujet) {
    if (c == '%' || c == '&' || c == '#' || c < 0x20 || c >= 0x7F) AjouterPourcent(s, c);
    else s += static_cast<char>(c);
  }
  return s;
}

void AjouterListe(std::string& destination, std::string_view liste, std::string_view champ) {
  size_t debut = 0;
  while (debut <= liste.size()) {
    size_t fin = liste.find(';', debut);
    if (fin == std::string_view::npos) fin = liste.size();
    const std::string_view partie = liste.substr(debut, fin - debut);
    if (!partie.empty()) {
      destination += champ;
      destination += partie;
      destination += '&';
    }
    debut = fin + 1;
  }
}

// A quotient written in the French way (decimal comma, up to 15 significant digits) and cut.
std::string QuotientCoupe(double valeur, size_t longueur) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15g", valeur);
  std::string s = tampon;
  for (char& c : s)
    if (c == '.') c = ',';
  return s.substr(0, longueur);
}

} // namespace

bool OuvrirDocument(const std::string& Fichier) { return OuvrirDocument(Fichier, nullptr); }

bool OuvrirDocument(const std::string& Fichier, const std::function<void(bool)>& fin, const Ouvreur& ouvreur) {
  if (ouvreur) {
    const bool ouvert = ouvreur(Fichier);
    if (fin) fin(ouvert);
    return ouvert;
  }
  return OuvrirParLeSysteme(Fichier, fin);
}

bool AttendreOuvertures(int delaiMs) { return AttendreProgrammes(delaiMs); }

std::string EncodeUrl(std::string_view Texte) {
  std::string s;
  s.reserve(Texte.size() * 3);
  for (unsigned char c : Texte) {
    if (AlphaNumerique(c)) s += static_cast<char>(c);
    else AjouterPourcent(s, c);
  }
  return s;
}

std::string EnvoiMail(std::string_view Destinataires, std::string_view Copies, std::string_view CopiesCachees,
                      std::string_view Sujet, std::string_view Corps, const std::function<void(bool)>& fin,
                      const Ouvreur& ouvreur) {
  if (Destinataires.empty()) {
    if (fin) fin(false);
    return {};
  }
  std::string adresses;
  AjouterListe(adresses, Destinataires, "to=");
  // A list made only of separators names nobody: there is no mail to write either.
  if (adresses.empty()) return {};
  AjouterListe(adresses, Copies, "cc=");
  AjouterListe(adresses, CopiesCachees, "bcc=");
  adresses.pop_back(); // the final "&"

  const std::string corps = EncodeUrl(Corps);
  std::string suite;
  if (!Sujet.empty()) suite += "&Subject=" + SujetPourAdresse(Sujet);
  if (!corps.empty()) suite += "&Body=" + corps;

  const std::string adresse = "mailto:?" + adresses + suite;
  OuvrirDocument(adresse, fin, ouvreur);
  return adresse;
}

std::string TexteTaille(uint64_t octets) {
  const double taille = static_cast<double>(octets);
  const double ko = 1024.0, mo = ko * 1024.0, go = mo * 1024.0;
  if (octets < 1000) return std::to_string(octets) + " octets";
  if (taille / ko < 1000) return QuotientCoupe(taille / ko, 4) + " Ko";
  if (taille / mo < 1000) return QuotientCoupe(taille / mo, 5) + " Mo";
  if (taille / go < 1000) return QuotientCoupe(taille / go, 4) + " Go";
  return std::to_string(octets) + " ";
}

std::string MailContact(const std::string& cheminAppli, const std::string& nomJeu, const std::string& adresseContact,
                        const std::function<void(bool)>& fin, const Ouvreur& ouvreur) {
  const std::string chemin = cheminAppli + kFichierProgramme;
  std::string version;
  std::string taille;
  std::error_code ec;
  const auto octets = std::filesystem::file_size(chemin, ec);
  if (!ec) {
    version = VersionFichier(chemin);
    taille = TexteTaille(octets);
  }
  const std::string sujet = nomJeu + " - " + version + " - " + taille;
  return EnvoiMail(adresseContact, "", "", sujet, " ", fin, ouvreur);
}

} // namespace varlo
