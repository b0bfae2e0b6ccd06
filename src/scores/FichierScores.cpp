// The best-scores file: reading, the qualifying test, appending and atomic rewrites.
#include "scores/FichierScores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/NomSansCasse.h"
#include "base/Cp1252.h"

namespace varlo {

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string Deux(int v) {
  char tampon[8];
  std::snprintf(tampon, sizeof tampon, "%02d", ((v % 100) + 100) % 100);
  return tampon;
}

void Completer(std::string& s, std::size_t largeur) {
  if (s.size() < largeur) s.append(largeur - s.size(), ' ');
}

// The remaining text spells a number: [sign] digits [. digits] [E|D [sign] digits], at least one
// digit in the mantissa. Blanks are already removed.
bool EstNombre(const std::string& t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t chiffres = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++chiffres;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++chiffres;
  }
  if (chiffres == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exposant = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++exposant;
    if (exposant == 0) return false;
  }
  return i == t.size();
}

} // namespace

std::string CheminScores(std::string_view dossier) {
  std::string chemin(dossier);
  if (chemin.empty()) chemin = ".";
  if (chemin.back() != '/') chemin += '/';
  return CheminSansCasse(chemin, kNomFichierScores);
}

std::string LigneEntree(int32_t score, const DateHeure& quand, std::string_view nom, uint8_t ardu) {
  int64_t absolu = score < 0 ? -static_cast<int64_t>(score) : score;
  std::string chiffres = std::to_string(absolu);
  Completer(chiffres, 7);
  std::string ligne = chiffres;
  ligne += Deux(quand.jour) + "/" + Deux(quand.mois) + "/" + Deux(quand.annee);
  ligne += "  ";
  ligne += Deux(quand.heure) + ":" + Deux(quand.minute);
  ligne += "  ";
  std::string n(nom);
  Completer(n, 13);
  ligne += n;
  ligne += chiffres;
  ligne += ' ';
  ligne += std::to_string(ardu);
  return ligne;
}

namespace {

// "dd/mm/yy" at the start of the text: what follows the score field of an entry line.
bool EstDate(std::string_view t) {
  if (t.size() < 8) return false;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  return t[2] == '/' && t[5] == '/';
}

} // namespace

ScoreLu LireScore(std::string_view ligne) {
  const std::string_view champ = ligne.substr(0, kLargeurChampScore);
  std::string t;
  for (char c : champ)
    if (c != ' ' && c != '\t') t += c;
  if (!EstNombre(t)) return {};
  // A number that goes on past its field (a score of eight digits or more written whole, pushing the date
  // to the right) does not fit: read from its first seven characters it would be another number.
  if (ligne.size() > kLargeurChampScore && champ.back() != ' ' && champ.back() != '\t' &&
      std::isdigit(static_cast<unsigned char>(ligne[kLargeurChampScore])) && !EstDate(ligne.substr(kLargeurChampScore)))
    return {ScoreLu::Etat::Depassement, 0};
  std::replace_if(
      t.begin(), t.end(), [](char c) { return c == 'D' || c == 'd'; }, 'E');
  double v = std::fabs(std::strtod(t.c_str(), nullptr));
  constexpr double kMax = static_cast<double>(INT32_MAX);
  if (!std::isfinite(v) || v >= kMax + 0.5) return {ScoreLu::Etat::Depassement, 0};
  double entier = std::floor(v);
  double reste = v - entier;
  if (reste > 0.5 || (reste == 0.5 && std::fmod(entier, 2.0) != 0.0)) entier += 1.0;
  if (entier > kMax) return {ScoreLu::Etat::Depassement, 0};
  return {ScoreLu::Etat::Valeur, static_cast<int32_t>(entier)};
}

std::vector<std::size_t> OrdreDeRang(const std::vector<ScoreLu>& scores) {
  std::vector<std::size_t> ordre;
  ordre.reserve(scores.size());
  for (std::size_t i = 0; i < scores.size(); ++i)
    if (scores[i].etat == ScoreLu::Etat::Valeur && scores[i].valeur >= 1) ordre.push_back(i);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t a, std::size_t b) { return scores[a].valeur > scores[b].valeur; });
  return ordre;
}

std::vector<std::size_t> OrdreDeRang(const std::vector<std::string>& lignes) {
  std::vector<ScoreLu> scores;
  scores.reserve(lignes.size());
  for (const std::string& l : lignes) scores.push_back(LireScore(l));
  return OrdreDeRang(scores);
}

LignesFichier LireLignes(const std::string& chemin) {
  LignesFichier r;
  LecteurLignes lecteur(kTailleMaxScores);
  r.erreur = lecteur.Ouvrir(chemin);
  if (r.erreur != 0) return r;
  std::string_view ligne;
  for (;;) {
    if (r.lignes.size() == kLignesMaxScores) {
      // Only an end of the file right here makes the lines read the whole table.
      if (lecteur.Lire(ligne) != ERR_FIN_FICHIER) r.erreur = ERR_MEMOIRE;
      break;
    }
    const int16_t e = lecteur.Lire(ligne);
    if (e == ERR_FIN_FICHIER) break;
    if (e != 0) {
      r.erreur = e;
      if (e != ERR_MEMOIRE) r.lignes.clear();
      break;
    }
    r.lignes.emplace_back(ligne);
  }
  return r;
}

Qualification TesterQualification(const std::string& chemin, int32_t score) {
  Qualification q;
  LecteurLignes lecteur(kTailleMaxScores);
  int16_t e = lecteur.Ouvrir(chemin);
  if (e != 0 && e != ERR_INTROUVABLE) {
    q.erreur = e;
    return q;
  }
  // Only the first lines matter: reading stops once the 30 slots are filled.
  for (std::size_t slot = 0; e == 0 && slot < q.places.size();) {
    std::string_view ligne;
    if ((e = lecteur.Lire(ligne)) != 0) break;
    const ScoreLu s = LireScore(ligne);
    // A score that does not fit is no score the game wrote: the line is passed over, as the
    // best-scores window leaves it out, so that it cannot bar every later win from the table.
    if (s.etat == ScoreLu::Etat::Depassement) continue;
    q.places[slot++] = s.etat == ScoreLu::Etat::Valeur ? s.valeur : kScoreSansNombre;
  }
  if (e != 0 && e != ERR_FIN_FICHIER && e != ERR_INTROUVABLE) {
    q.erreur = e;
    return q;
  }
  int64_t absolu = score < 0 ? -static_cast<int64_t>(score) : score;
  q.qualifie = std::any_of(q.places.begin(), q.places.end(), [&](int32_t s) { return s <= absolu; });
  return q;
}

int16_t AjouterLigne(const std::string& lien, std::string_view ligne) {
  // A link is written through: the table it leads to takes the line (or is made, where the link leads).
  std::string chemin;
  if (const int16_t e = CibleDuLien(lien, chemin); e != 0) return e;
  // Only a regular file takes the line: a pipe, a device or a folder in its place is refused before it
  // is opened (and again once open), and nothing here can block.
  struct stat st {};
  if (::stat(chemin.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return ERR_ACCES;
  constexpr int kMode = O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(chemin.c_str(), kMode);
  if (fd < 0 && errno == ENOENT) {
    // The first win creates the table whole, with its leading line, or not at all: a program killed
    // meanwhile never leaves an empty or half-written table behind.
    std::string contenu(kCrLf);
    contenu += ligne;
    contenu += kCrLf;
    bool existait = false;
    const int16_t e = CreerFichier(chemin, contenu, existait);
    if (e != 0 || !existait) return e;
    fd = ::open(chemin.c_str(), kMode); // made meanwhile by someone else: appended to as any table
  }
  if (fd < 0) return NumeroErreurSysteme(errno);
  if (::fstat(fd, &st) != 0) {
    int e = errno;
    ::close(fd);
    return NumeroErreurSysteme(e);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return ERR_ACCES;
  }
  off_t taille = st.st_size;
  std::string texte;
  if (taille == 0) {
    texte = kCrLf; // an empty file starts with the empty leading line
  } else {
    char dernier = 0;
    if (::pread(fd, &dernier, 1, taille - 1) != 1) {
      int e = errno;
      ::close(fd);
      return NumeroErreurSysteme(e);
    }
    if (dernier == '\r') texte = "\n";
    else if (dernier != '\n') texte = kCrLf;
  }
  texte += ligne;
  texte += kCrLf;
  if (!EcrireTout(fd, texte, taille) || ::fsync(fd) != 0) {
    int e = errno;
    if (::ftruncate(fd, taille) != 0) { /* nothing more can be done; the error is reported */
    }
    ::close(fd);
    return NumeroErreurSysteme(e);
  }
  if (::close(fd) != 0) return NumeroErreurSysteme(errno);
  return 0;
}

int16_t TaillerFichier(const std::string& chemin, const std::vector<std::string>& classees) {
  std::string contenu(kCrLf);
  std::size_t n = std::min<std::size_t>(classees.size(), kLignesGardees);
  for (std::size_t i = 0; i < n; ++i) {
    contenu += classees[i];
    contenu += kCrLf;
  }
  return RemplacerFichier(chemin, contenu);
}

int16_t EffacerFichier(const std::string& chemin) { return RemplacerFichier(chemin, kCrLf); }

Message MessageEnregistrement(std::string_view nomGagnant) {
  const std::string saut(kCrLf);
  Message m;
  m.titre = "Enregistrement...";
  m.texte = std::string(22, ' ') + "Bravo ! " + std::string(nomGagnant) + saut + saut +
            "VOUS ENTREZ DANS LES 30 MEILLEURS SCORES" + std::string(14, ' ') + saut + saut +
            Utf8VersCp1252("Voulez-vous inscrire ce résultat dans le tableau") + saut + std::string(11, ' ') +
            Utf8VersCp1252("récapitulant les meilleurs scores ?") + saut + saut;
  m.boutons = Boutons::OuiNon;
  m.icone = Icone::Avertissement;
  m.parDefaut = BOUTON_OUI;
  return m;
}

} // namespace varlo
