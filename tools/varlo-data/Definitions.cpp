#include "Definitions.h"

#include "Texte.h"

namespace varlo::data {

std::string LibelleNature(const std::string& nature) {
  static const std::pair<const char*, const char*> kNoms[] = {
      {"Nom", "nom"},           {"Verbe", "verbe"},         {"Adjectif", "adjectif"},
      {"Adverbe", "adverbe"},   {"Preposition", "préposition"}, {"Determinant", "déterminant"},
      {"Pronom", "pronom"},     {"Conjonction", "conjonction"}, {"Interjection", "interjection"},
      {"Abreviation", "abréviation"}};
  std::string libelle;
  size_t debut = 0;
  while (debut < nature.size()) {
    size_t fin = nature.find(' ', debut);
    if (fin == std::string::npos) fin = nature.size();
    const std::string mot = nature.substr(debut, fin - debut);
    debut = fin + 1;
    const char* nom = nullptr;
    for (const auto& [cle, texte] : kNoms)
      if (mot == cle) nom = texte;
    if (nom == nullptr) continue; // "?" and unknown tags show no label
    if (!libelle.empty()) libelle += ", ";
    libelle += nom;
  }
  if (!libelle.empty() && libelle[0] >= 'a' && libelle[0] <= 'z') libelle[0] -= 0x20;
  return libelle;
}

bool TrahitLeMot(const std::string& mot, const std::string& synonyme) {
  const size_t lgRacine = mot.size() >= 6 ? mot.size() - 2 : 4;
  const std::string racine = mot.substr(0, std::min(lgRacine, mot.size()));
  // Split the synonym into its words (letters only), folding each.
  std::string courant;
  auto juger = [&]() {
    if (courant.empty()) return false;
    const std::string p = Plier(courant);
    courant.clear();
    return p.find(mot) != std::string::npos || p.starts_with(racine);
  };
  for (size_t i = 0; i < synonyme.size();) {
    const size_t avant = i;
    const char32_t c = LireCodePoint(synonyme, i);
    if (EstLettre(c)) courant.append(synonyme, avant, i - avant);
    else if (juger()) return true;
  }
  return juger();
}

namespace {

// A synonym the game can show: characters of the code page only (no "?" substitute), none of the
// bytes the word file reserves ("@" stands for ",", CR, LF, '"'), no control character.
bool EstAffichable(const std::string& syn) {
  for (size_t i = 0; i < syn.size();) {
    const char32_t c = LireCodePoint(syn, i);
    if (c < 0x20 || c == '@' || c == '"' || c == ',' || c == ';' || c == ':' || c == '(' || c == ')' ||
        c == 0xFFFD)
      return false;
    if (c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
    const bool latin1 = c < 0x100;
    const bool cp1252 = c == 0x152 || c == 0x153 || c == 0x178 || c == 0x2019 || c == 0x2013;
    if (!latin1 && !cp1252) return false;
  }
  return !syn.empty();
}

} // namespace

std::string Definir(const std::string& mot, const std::vector<const std::vector<Sens>*>& sens,
                    const std::set<std::string>* exclus) {
  std::string def;
  size_t longueur = 0; // characters of def
  std::set<std::string> vus;
  bool plein = false;
  for (const auto* liste : sens) {
    for (const Sens& s : *liste) {
      if (plein) break;
      std::string libelle = LibelleNature(s.nature);
      if (TrahitLeMot(mot, libelle)) libelle.clear(); // ADJECTIF must not be defined by its own name
      std::string morceau;
      size_t lgMorceau = 0;
      int retenus = 0;
      for (const auto& syn : s.synonymes) {
        if (!EstAffichable(syn) || TrahitLeMot(mot, syn)) continue;
        const std::string p = Plier(syn);
        if (exclus && !p.empty() && exclus->count(p)) continue;
        if (vus.count(syn)) continue;
        std::string ajout;
        if (retenus == 0) {
          if (!def.empty()) ajout += " ; ";
          if (!libelle.empty()) ajout += libelle + " : ";
        } else {
          ajout += ", ";
        }
        ajout += syn;
        const size_t lg = LongueurUtf8(ajout);
        if (longueur + lgMorceau + lg > kLongueurDefinition) {
          plein = retenus > 0 || !def.empty();
          if (plein) break;
          continue; // a first synonym too long for an empty definition: try the next one
        }
        morceau += ajout;
        lgMorceau += lg;
        vus.insert(syn);
        ++retenus;
      }
      def += morceau;
      longueur += lgMorceau;
    }
  }
  return def;
}

} // namespace varlo::data
