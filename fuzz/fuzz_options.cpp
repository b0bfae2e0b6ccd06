// Fuzzes the options reader: any bytes as options.ret. The reading must stop at the failing line with
// the code "106" and a number it names, leave that field and every later one as they were, and a file
// read whole must come back the same once written as the game writes it. The numeric conversion is held
// to a plain reference on the input taken as one value.
#include <cstdlib>
#include <string>
#include <string_view>

#include "FichierFuzz.h"
#include "setup/Options.h"

namespace {

using namespace varlo;

// Values no file below gives by chance, to see which fields a reading changed.
Reglages Temoin() {
  Reglages r;
  r.NomJ1 = "\x01temoin1";
  r.NomJ2 = "\x01temoin2";
  r.MaxPoint = -31111;
  r.NbLet = -31112;
  r.TpsPartie = -31113;
  r.Tps = -31114;
  r.Corriger = -31115;
  r.Verifier = -31116;
  r.JeuA2 = -31117;
  r.Son = 201;
  r.Ardu = 202;
  r.Couleur = 203;
  r.QuiDem = 204;
  return r;
}

// Field n (1..13) of r as text, to compare two settings field by field.
std::string Champ(const Reglages& r, int n) {
  switch (n) {
    case 1: return r.NomJ1;
    case 2: return r.NomJ2;
    case 3: return std::to_string(r.MaxPoint);
    case 4: return std::to_string(r.NbLet);
    case 5: return std::to_string(r.TpsPartie);
    case 6: return std::to_string(r.Tps);
    case 7: return std::to_string(r.Corriger);
    case 8: return std::to_string(r.Verifier);
    case 9: return std::to_string(r.JeuA2);
    case 10: return std::to_string(r.Son);
    case 11: return std::to_string(r.Ardu);
    case 12: return std::to_string(r.Couleur);
    default: return std::to_string(r.QuiDem);
  }
}

// The conversion's rule said plainly: blanks (space, tab) around, an optional sign, decimal digits.
int16_t Reference(std::string_view t, long min, long max, long& valeur) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  bool negatif = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negatif = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return ERR_TYPE;
  for (char c : t)
    if (c < '0' || c > '9') return ERR_TYPE;
  while (t.size() > 1 && t.front() == '0') t.remove_prefix(1);
  if (t.size() > 6) return ERR_DEPASSEMENT;
  long x = std::stol(std::string(t));
  if (negatif) x = -x;
  if (x < min || x > max) return ERR_DEPASSEMENT;
  valeur = x;
  return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EcrireFichier("options.ret", data, size);
  const std::string dossier = fuzz::Dossier() + "/";
  const Reglages temoin = Temoin();
  Reglages r = temoin;
  Erreurs err;
  const LectureOptions l = LireOptions(dossier, r, err);
  if (l.etat == LectureOptions::Etat::Absent) std::abort(); // the file is there
  if (l.lignesLues < 0 || l.lignesLues > kLignesOptions) std::abort();
  if (l.etat == LectureOptions::Etat::Lu) {
    if (l.lignesLues != kLignesOptions || err.nombre != 0) std::abort();
  } else {
    if (l.lignesLues == kLignesOptions || err.nombre != 1 || err.ErrLieu != "106" || err.ErrNumero != l.numero)
      std::abort();
    if (l.numero != ERR_TYPE && l.numero != ERR_DEPASSEMENT && l.numero != ERR_FIN_FICHIER && l.numero != ERR_MEMOIRE)
      std::abort();
  }
  for (int n = l.lignesLues + 1; n <= kLignesOptions; ++n)
    if (Champ(r, n) != Champ(temoin, n)) std::abort();

  // Read whole, written as the game writes it, read again: the same settings.
  if (l.etat == LectureOptions::Etat::Lu) {
    const std::string texte = TexteOptions(r);
    fuzz::EcrireFichier("options.ret", texte.data(), texte.size());
    Reglages relu = temoin;
    Erreurs err2;
    if (LireOptions(dossier, relu, err2).etat != LectureOptions::Etat::Lu || !(relu == r)) std::abort();
  }

  // The whole input as one value of each width.
  const std::string texte(reinterpret_cast<const char*>(data), size);
  for (const auto& [min, max] : {std::pair{-32768L, 32767L}, std::pair{0L, 255L}}) {
    long a = 12345678, b = 12345678;
    const int16_t ea = ConvertirNombre(texte, min, max, a);
    if (ea != Reference(texte, min, max, b) || (ea == 0 && a != b)) std::abort();
  }
  return 0;
}
