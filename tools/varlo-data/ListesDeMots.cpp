/*
 * Parses bracketed list files into named lists and serves them to the rules by file and list name.
 * Each entry goes into a vector, which keeps the file's order for prefix matches, and into a set
 * for exact lookups. The first call to Liste parses all the built-in files into a static map;
 * later calls only search it. A malformed file or an unknown name ends in an exception there,
 * while LireListes itself reports through its message.
 */
#include "ListesDeMots.h"

#include <map>
#include <stdexcept>

#include "Texte.h"

namespace varlo::data {

bool ListeDeMots::OuvreUn(std::string_view s) const {
  for (const std::string& e : entrees)
    if (s.starts_with(e)) return true;
  return false;
}

bool LireListes(std::string_view texte, ListesDUnFichier& listes, std::string& erreur) {
  listes.clear();
  std::map<std::string, std::string, std::less<>> ou; // entry -> the list that holds it
  const auto lignes = Lignes(texte);
  for (size_t n = 0; n < lignes.size(); ++n) {
    const std::string_view l = lignes[n];
    const std::string ici = "line " + std::to_string(n + 1) + ": ";
    if (l.empty() || l.starts_with('#')) continue;
    if (l.starts_with('[') && l.ends_with(']')) {
      std::string nom(l.substr(1, l.size() - 2));
      for (const auto& [autre, _] : listes)
        if (autre == nom) {
          erreur = ici + "the list " + nom + " is named twice";
          return false;
        }
      listes.emplace_back(std::move(nom), ListeDeMots{});
      continue;
    }
    if (listes.empty()) {
      erreur = ici + "an entry before the first [list]";
      return false;
    }
    std::string entree;
    // The length test keeps a lone double quote as an entry of its own; without it that one
    // character would count as both the opening and the closing quote.
    if (l.size() >= 2 && l.starts_with('"') && l.ends_with('"')) {
      entree = l.substr(1, l.size() - 2);
    } else if (l.starts_with(' ') || l.ends_with(' ') || l.starts_with('\t') || l.ends_with('\t')) {
      erreur = ici + "an entry with a blank at an edge is written between double quotes";
      return false;
    } else {
      entree = l;
    }
    const std::string& liste = listes.back().first;
    if (const auto it = ou.find(entree); it != ou.end()) {
      erreur =
          ici + "\"" + entree + "\" stands twice, in " + it->second + (it->second == liste ? "" : " and in " + liste);
      return false;
    }
    // The map and the set copy the entry before the vector moves it away, so this order must stay.
    ou.emplace(entree, liste);
    ListeDeMots& l2 = listes.back().second;
    l2.ensemble.insert(entree);
    l2.entrees.push_back(std::move(entree));
  }
  return true;
}

// The map is not changed once built, so the reference returned stays good and callers may keep it
// in statics of their own.
const ListeDeMots& Liste(std::string_view fichier, std::string_view nom) {
  // Every file read once, on first use; a damaged built-in file is a slip of the build.
  static const std::map<std::string, ListesDUnFichier, std::less<>> kFichiers = [] {
    std::map<std::string, ListesDUnFichier, std::less<>> fichiers;
    for (const auto& [f, texte] : FichiersDeListes()) {
      std::string erreur;
      if (!LireListes(texte, fichiers[std::string(f)], erreur))
        throw std::logic_error("data/definitions/" + std::string(f) + ".txt " + erreur);
    }
    return fichiers;
  }();
  const auto f = kFichiers.find(fichier);
  if (f != kFichiers.end())
    for (const auto& [n, liste] : f->second)
      if (n == nom) return liste;
  throw std::logic_error("no list [" + std::string(nom) + "] in data/definitions/" + std::string(fichier) + ".txt");
}

} // namespace varlo::data
