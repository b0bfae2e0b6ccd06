#include "Coupe.h"

#include <algorithm>

#include "ListesDeMots.h"
#include "MotsDesDefinitions.h"
#include "Texte.h"

namespace varlo::data {

namespace {

// True when the text ends inside an aside opened by a comma after a relative word ("qui, commençant
// avec la féodalité"): a cut there would leave it open. An aside closed by a later comma ("ou, plus
// généralement, comme chez les Romains, nom qui précède") is whole.
bool OuvreUneIncise(const std::string& s) {
  static const ListeDeMots& kIncises = Liste("coupe", "incises");
  for (const std::string& o : kIncises.entrees) {
    const size_t p = s.rfind(o);
    if (p != std::string::npos && (p == 0 || s[p - 1] == ' ') && s.find(", ", p + o.size()) == std::string::npos)
      return true;
  }
  return false;
}

// True when the words after a coordination open a clause of their own ("et communiquant avec le
// dehors", "et qui...") rather than the second half of a pair ("entre l'adolescence et la vieillesse").
bool OuvreUneProposition(const std::string& suite) {
  static const ListeDeMots& kRelatifs = Liste("coupe", "relatifs-de-proposition");
  if (kRelatifs.OuvreUn(suite)) return true;
  const size_t blanc = suite.find(' ');
  const std::string mot = suite.substr(0, blanc);
  return mot.size() > 5 && mot.ends_with("ant"); // a present participle: "et communiquant"
}

bool OuvreParUnDeterminant(const std::string& t) {
  static const ListeDeMots& kDeterminants = Liste("coupe", "determinants");
  return kDeterminants.OuvreUn(t);
}

// True when a cut at the ", " at `virgule` would fall inside an enumeration of names: the list goes on
// after the comma and what comes before it is its first item, set apart from what it enumerates ("trois
// cavités splanchniques, la tête", then "le thorax et l'abdomen"), or the subject of a relative clause
// whose verb comes after the list ("pendant laquelle une assemblée, un corps politique, ... est réuni").
bool CoupeUneEnumeration(const std::string& s, size_t virgule) {
  if (!OuvreParUnDeterminant(s.substr(virgule + 2))) return false;
  const size_t v = s.rfind(", ", virgule == 0 ? 0 : virgule - 1);
  const std::string dernier = v == std::string::npos ? s.substr(0, virgule) : s.substr(v + 2, virgule - v - 2);
  // An item cut off from its list: "cavités splanchniques, la tête" (the list goes on), but not "la
  // police des rues, des chemins", whose list opened before the comma.
  if (v != std::string::npos && OuvreParUnDeterminant(dernier) && Mots(dernier).size() <= 4) {
    const std::string avant = s.substr(0, v);
    size_t tete = std::string::npos;
    for (size_t i = avant.find(' '); i != std::string::npos; i = avant.find(' ', i + 1))
      if (OuvreParUnDeterminant(avant.substr(i + 1))) tete = i + 1;
    if (OuvreParUnDeterminant(avant) && tete == std::string::npos) tete = 0;
    if (tete == std::string::npos || Mots(avant.substr(tete)).size() > 3) return true;
  }
  // The segment the list hangs on: back over the items.
  std::string tete = dernier;
  for (size_t w = v; w != std::string::npos && OuvreParUnDeterminant(tete) && Mots(tete).size() <= 4;) {
    const size_t u = w == 0 ? std::string::npos : s.rfind(", ", w - 1);
    tete = u == std::string::npos ? s.substr(0, w) : s.substr(u + 2, w - u - 2);
    w = u;
  }
  static const ListeDeMots& kRelatifs = Liste("coupe", "relatifs-d-enumeration");
  static const ListeDeMots& kComparatifs = Liste("coupe", "comparatifs");
  for (const std::string& relatif : kRelatifs.entrees) {
    const size_t r = tete.rfind(relatif);
    if (r == std::string::npos) continue;
    // "tels que la grosse caisse": a comparison, not a relative pronoun.
    const size_t m = tete.rfind(' ', r == 0 ? 0 : r - 1);
    const std::string avantQue =
        tete.substr(m == std::string::npos ? 0 : m + 1, r - (m == std::string::npos ? 0 : m + 1));
    if (kComparatifs.Contient(avantQue)) continue;
    const std::string suite = tete.substr(r + relatif.size());
    if (OuvreParUnDeterminant(suite) && Mots(suite).size() <= 4) return true;
  }
  return false;
}

} // namespace

size_t MotsPleins(const std::string& texte) {
  static const ListeDeMots& kVides = Liste("mots-vides", "mots-vides");
  size_t n = 0;
  for (const std::string& m : Mots(texte)) {
    std::string bas;
    for (size_t i = 0; i < m.size();) AjouterUtf8(bas, EnMinuscule(LireCodePoint(m, i)));
    n += !kVides.Contient(bas);
  }
  return n;
}

bool FinitParMotOutil(const std::string& s) {
  static const ListeDeMots& kOutils = Liste("coupe", "mots-outils-finals");
  for (const std::string& m : kOutils.entrees)
    if (s.ends_with(m)) return true;
  return false;
}

std::string Couper(std::string s, size_t limite, const std::function<bool(const std::string&)>& recevable) {
  const size_t pv = s.find(" ; ");
  if (pv != std::string::npos && LongueurUtf8(s.substr(0, pv)) >= 12) s.resize(pv);
  const size_t dp = s.find(" : ");
  if (dp != std::string::npos && LongueurUtf8(s.substr(0, dp)) >= 12) {
    // The short clause that announces a list goes with it: "Genre de rosacées, dans lequel on
    // distingue : ...", but not a clause of the phrase ("Celui qui, sous les empereurs, faisait
    // métier de dénoncer... : métier qui...").
    s.resize(dp);
    const size_t v = s.rfind(", ");
    if (v != std::string::npos && LongueurUtf8(s.substr(0, v)) >= 12 && Mots(s.substr(v)).size() <= 6 &&
        !OuvreUneIncise(s.substr(0, v)))
      s.resize(v);
  }
  if (LongueurUtf8(s) <= limite && (!recevable || recevable(s))) return s;
  // Clause boundaries first (", "), then coordinations (" et ", " ou "), the longest part that fits
  // and still carries the defining words.
  std::vector<size_t> places;
  for (size_t p = s.find(", "); p != std::string::npos; p = s.find(", ", p + 1))
    if (!CoupeUneEnumeration(s, p)) places.push_back(p);
  for (const char* b : {" et ", " ou "})
    for (size_t p = s.find(b); p != std::string::npos; p = s.find(b, p + 1))
      if (OuvreUneProposition(s.substr(p + 4))) places.push_back(p);
  std::sort(places.rbegin(), places.rend());
  for (size_t p : places) {
    const std::string avant = Rogner(s.substr(0, p));
    if (LongueurUtf8(avant) <= limite && LongueurUtf8(avant) >= 20 && !FinitParMotOutil(avant) &&
        !OuvreUneIncise(avant) && MotsPleins(avant) >= 1 && (!recevable || recevable(avant)))
      return avant;
  }
  return "";
}

} // namespace varlo::data
