// The word lists of the definitions' rules (labels, settings, grammar words...), kept as data in
// data/definitions/*.txt and built into the tool, so that a list reads as a list and is checked as one.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace varlo::data {

// One list: its entries in the file's order (the rules that take the first match rely on it), and the
// same entries for lookups.
struct ListeDeMots {
  std::vector<std::string> entrees;
  std::unordered_set<std::string> ensemble;
  bool Contient(const std::string& s) const { return ensemble.count(s) != 0; }
  // True when `s` begins with one of the entries.
  bool OuvreUn(std::string_view s) const;
};

// The lists of one file, in order: "[name]" opens a list, then one entry a line, written between double
// quotes when it starts or ends with a blank; "#" starts a comment line; blank lines are passed over.
using ListesDUnFichier = std::vector<std::pair<std::string, ListeDeMots>>;

// Reads the text of a list file. False, with a message naming the line, on an entry before any list, a
// name given twice, an entry with a blank at an edge and no quotes, or an entry that stands twice in
// the file (twice in a list, or in two of its lists): a rule consults each list for one thing.
bool LireListes(std::string_view texte, ListesDUnFichier& listes, std::string& erreur);

// A list of the built-in files, by the file's name without ".txt" and the list's name. Throws
// std::logic_error when there is none such (a slip in the code, found at once by any run).
const ListeDeMots& Liste(std::string_view fichier, std::string_view nom);

// The built-in files, by name, as the build read them from data/definitions/.
const std::vector<std::pair<std::string_view, std::string_view>>& FichiersDeListes();

} // namespace varlo::data
