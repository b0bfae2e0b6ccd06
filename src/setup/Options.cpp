#include "setup/Options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "base/Fichiers.h"
#include "base/NomSansCasse.h"
#include "base/Cp1252.h"

namespace varlo {

namespace {

// The value of a line: everything after the first "=", or the whole line when it has none.
std::string Valeur(std::string_view ligne) {
  size_t egal = ligne.find('=');
  return std::string(egal == std::string_view::npos ? ligne : ligne.substr(egal + 1));
}

// Stores the value of line n (1..13) in its field; returns 0 or the run-time error number.
int16_t Remplir(Reglages& r, int n, const std::string& v) {
  if (n == 1) {
    r.NomJ1 = v;
    return 0;
  }
  if (n == 2) {
    r.NomJ2 = v;
    return 0;
  }
  long x = 0;
  if (n <= 9) {
    int16_t* champs[] = {&r.MaxPoint, &r.NbLet, &r.TpsPartie, &r.Tps, &r.Corriger, &r.Verifier, &r.JeuA2};
    if (int16_t e = ConvertirNombre(v, INT16_MIN, INT16_MAX, x)) return e;
    *champs[n - 3] = static_cast<int16_t>(x);
    return 0;
  }
  uint8_t* champs[] = {&r.Son, &r.Ardu, &r.Couleur, &r.QuiDem};
  if (int16_t e = ConvertirNombre(v, 0, 255, x)) return e;
  *champs[n - 10] = static_cast<uint8_t>(x);
  return 0;
}

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

// An existing file that this user may not write, or that has no write permission for anyone (the superuser
// may write anything, yet such a file was plainly made read-only). Anything else (a folder of that name...)
// fails in the replacement itself.
bool FichierProtege(const std::string& chemin) {
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0;
}

} // namespace

int16_t ConvertirNombre(const std::string& texte, long min, long max, long& valeur) {
  size_t i = 0, fin = texte.size();
  while (i < fin && EstBlanc(texte[i])) ++i;
  while (fin > i && EstBlanc(texte[fin - 1])) --fin;
  bool negatif = false;
  if (i < fin && (texte[i] == '-' || texte[i] == '+')) negatif = texte[i++] == '-';
  if (i == fin) return ERR_TYPE;
  long x = 0;
  bool deborde = false;
  for (; i < fin; ++i) {
    char c = texte[i];
    if (c < '0' || c > '9') return ERR_TYPE;
    if (!deborde) {
      x = x * 10 + (c - '0');
      if (x > 100000) deborde = true; // far outside any field's width; keep checking the characters
    }
  }
  if (deborde) return ERR_DEPASSEMENT;
  if (negatif) x = -x;
  if (x < min || x > max) return ERR_DEPASSEMENT;
  valeur = x;
  return 0;
}

std::string CheminFichierOptions(const std::string& dossier) { return CheminSansCasse(dossier, kNomFichierOptions); }

LectureOptions LireOptions(const std::string& dossier, Reglages& r, Erreurs& err) {
  LectureOptions res;
  // The file holds 13 short lines: a line that has not ended within the first megabyte belongs to no
  // options file, and the reading stops there with "out of memory".
  LecteurLignes lecteur(kTailleMaxOptions);
  int16_t e = lecteur.Ouvrir(CheminFichierOptions(dossier));
  if (e == ERR_INTROUVABLE) {
    r = ReglagesFichierAbsent();
    res.etat = LectureOptions::Etat::Absent;
    return res;
  }
  // Lines after the 13th are never read.
  for (int n = 1; e == 0 && n <= kLignesOptions; ++n) {
    std::string_view ligne;
    if ((e = lecteur.Lire(ligne)) != 0) break;
    if ((e = Remplir(r, n, Valeur(ligne))) != 0) break;
    res.lignesLues = n;
  }
  if (e != 0) {
    res.etat = LectureOptions::Etat::Echec;
    res.numero = e;
    err.Signaler(lieu::OPTIONS_LECTURE, e);
    return res;
  }
  res.etat = LectureOptions::Etat::Lu;
  return res;
}

std::string TexteOptions(const Reglages& r) {
  auto nom = [](std::string s) {
    for (char& c : s)
      if (c == '\r' || c == '\n') c = ' ';
    return s;
  };
  const std::string fin = "\r\n";
  std::string t;
  t += "NomJ1=" + nom(r.NomJ1) + fin;
  t += "NomJ2=" + nom(r.NomJ2) + fin;
  t += "MaxPoint=" + std::to_string(r.MaxPoint) + fin;
  t += "NbLet=" + std::to_string(r.NbLet) + fin;
  t += "TpsPartie=" + std::to_string(r.TpsPartie) + fin;
  t += "Tps=" + std::to_string(r.Tps) + fin;
  t += "Corriger=" + std::to_string(r.Corriger) + fin;
  t += "Verifier=" + std::to_string(r.Verifier) + fin;
  t += "Jeu\xE0"
       "2=" +
       std::to_string(r.JeuA2) + fin;
  t += "Son=" + std::to_string(r.Son) + fin;
  t += "Ardu=" + std::to_string(r.Ardu) + fin;
  t += "Couleur=" + std::to_string(r.Couleur) + fin;
  t += "QuiDem=" + std::to_string(r.QuiDem) + fin;
  return t;
}

EcritureOptions EcrireOptions(const std::string& dossier, const Reglages& r) {
  EcritureOptions res;
  res.chemin = CheminFichierOptions(dossier);
  // A file the player made read-only is meant to stay as it is. Replacing it goes through its folder, which
  // the file's own permission does not guard, so it is checked here: such a file is left unchanged.
  if (FichierProtege(res.chemin)) {
    res.numero = ERR_PERMISSION;
    res.lectureSeule = true;
    return res;
  }
  const std::string texte = TexteOptions(r);
  res.numero = RemplacerFichier(res.chemin, texte);
  res.ok = res.numero == 0;
  return res;
}

Message MessageOptionsNonEnregistrees(const Programme& p, const EcritureOptions& e) {
  const std::string& saut = p.SautLigne;
  // The path is the system's (UTF-8); the message, like every game text, is Windows-1252.
  const std::string chemin = Utf8VersCp1252(e.chemin);
  Message m;
  m.titre = p.NomJeu;
  m.icone = Icone::Exclamation;
  m.boutons = Boutons::OK;
  // The window closes either for a game or for the end of the program: the text holds in both cases.
  if (e.lectureSeule) {
    m.texte =
        Utf8VersCp1252("Le fichier des options est en lecture seule :") + saut + chemin + saut + saut +
        Utf8VersCp1252("Il n'a pas été modifié : les choix faits ne seront pas conservés pour la prochaine fois.");
  } else {
    m.texte = Utf8VersCp1252("Les options n'ont pas pu être enregistrées dans le fichier") + saut + chemin + saut +
              "(" + TexteErreur(e.numero) + ")." + saut + saut +
              Utf8VersCp1252("Les choix faits ne seront pas conservés pour la prochaine fois.");
  }
  return m;
}

} // namespace varlo
