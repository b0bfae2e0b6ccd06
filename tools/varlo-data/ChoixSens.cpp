// The editor's file: which sense defines a word the rules get wrong.
#include <string>

#include "Definitions.h"
#include "Texte.h"

namespace varlo::data {

// Parses one choice per line into choix, keyed by the folded word: a line loses its "#" comment,
// is split at blanks and sheds a trailing "moyen", then the field after the word decides the kind
// of choice. The first bad line stops the reading with its number in erreur, and the choices of
// the lines before it stay in choix. JetonDuChoix does the reverse, giving the text that follows
// the word.
bool LireChoixSens(const std::string& chemin, ChoixEditoriaux& choix, std::string& erreur) {
  std::string brut;
  if (!LireFichier(chemin, brut)) {
    erreur = "cannot read the editor's choice of senses " + chemin;
    return false;
  }
  const auto lignes = Lignes(brut);
  for (size_t n = 0; n < lignes.size(); ++n) {
    std::string l(lignes[n]);
    if (const size_t h = l.find('#'); h != std::string::npos) l.resize(h);
    std::vector<std::string> champs;
    for (size_t i = 0; i < l.size();) {
      const size_t a = l.find_first_not_of(" \t", i);
      if (a == std::string::npos) break;
      const size_t b = l.find_first_of(" \t", a);
      champs.push_back(l.substr(a, b == std::string::npos ? std::string::npos : b - a));
      i = b == std::string::npos ? l.size() : b;
    }
    if (champs.empty()) continue;
    const std::string ou = chemin + " line " + std::to_string(n + 1) + ": ";
    const std::string mot = Plier(champs[0]);
    // One to three digits and nothing else, so std::stoi can neither throw nor overflow.
    auto nombre = [](const std::string& s, int& v) {
      if (s.empty() || s.size() > 3 || s.find_first_not_of("0123456789") != std::string::npos) return false;
      v = std::stoi(s);
      return true;
    };
    ChoixSens c;
    // A trailing "moyen" keeps the word out of Facile, whatever its sense.
    if (champs.size() >= 2 && champs.back() == "moyen") {
      c.moyen = true;
      champs.pop_back();
      // Only the word is left, so champs[1] must not be read below.
      if (champs.size() == 1) c.sensDesRegles = true;
    }
    bool ok = !mot.empty() && (champs.size() >= 2 || c.sensDesRegles);
    if (c.sensDesRegles) {
      // "WORD moyen": the rules' sense.
    } else if (ok && champs[1] == "-") {
      c.ecarte = true;
      ok = champs.size() == 2 && !c.moyen;
    } else if (ok && champs[1] == "thesaurus") {
      c.thesaurus = true;
      ok = champs.size() == 3 && nombre(champs[2], c.sens) && c.sens >= 1;
    } else if (ok) {
      // "2:3" gives article 2 and sens 3; a plain "3" sets sens and leaves article at its default.
      const size_t deuxPoints = champs[1].find(':');
      ok = champs.size() == 2 &&
           (deuxPoints == std::string::npos ? nombre(champs[1], c.sens)
                                            : nombre(champs[1].substr(0, deuxPoints), c.article) &&
                                                  nombre(champs[1].substr(deuxPoints + 1), c.sens) && c.article >= 1);
    }
    if (!ok) {
      erreur = ou +
               "expected \"WORD N\", \"WORD A:N\", \"WORD thesaurus N\" (each may end with \"moyen\"), "
               "\"WORD moyen\" or \"WORD -\"";
      return false;
    }
    // The key is folded, so two spellings that fold alike count as the same word.
    if (!choix.emplace(mot, c).second) {
      erreur = ou + mot + " is chosen twice";
      return false;
    }
  }
  return true;
}

std::string JetonDuChoix(const ChoixSens& c) {
  if (c.ecarte) return "-";
  std::string j;
  if (!c.sensDesRegles) {
    if (c.thesaurus) j = "thesaurus " + std::to_string(c.sens);
    else if (c.article == 1) j = std::to_string(c.sens);
    else j = std::to_string(c.article) + ":" + std::to_string(c.sens);
  }
  // With j still empty under sensDesRegles, no leading space is added; sense 2 of article 1 gives
  // "2 moyen".
  if (c.moyen) j += j.empty() ? "moyen" : " moyen";
  return j;
}

} // namespace varlo::data
