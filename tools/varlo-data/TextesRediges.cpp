/*
 * Loads the team's texts into a map keyed by folded word and refuses bad ones in three steps.
 * Reading checks each line's form; a second pass, once the editor's choices are loaded, checks
 * each text against them and against the phrase rules; the last needs the set of words that
 * ClasserCandidats fills through redigesLus. The first two stop at the first fault, the last lists
 * every leftover word.
 */
#include "TextesRediges.h"

#include "Texte.h"

namespace varlo::data {

namespace {

// Why a text cannot be one of ours, or "": the checks that need no word list.
std::string DefautForme(const std::string& texte) {
  // The order matters: the later checks decode the text and call back(), so it must be non-empty,
  // valid UTF-8 by then.
  if (texte.empty()) return "no text after the word";
  if (!EstUtf8Valide(texte)) return "the text is not UTF-8";
  if (LongueurUtf8(texte) > kLongueurRedigee)
    return "the text has " + std::to_string(LongueurUtf8(texte)) + " characters, " + std::to_string(kLongueurRedigee) +
           " at most";
  if (texte.find_first_of("@\"?#") != std::string::npos) return "the text holds '@', '\"', '?' or '#'";
  if (texte.find_first_of("0123456789") != std::string::npos) return "the text holds a digit";
  for (unsigned char c : texte)
    if (c < 0x20 || c == 0x7F) return "the text holds a control character";
  // A '?' typed in the text was refused above, so one found here comes from the conversion.
  if (Utf8VersCp1252(texte).find('?') != std::string::npos)
    return "the text holds a character the game's code page lacks (use ' for the apostrophe)";
  size_t i = 0;
  if (!EstMajuscule(LireCodePoint(texte, i))) return "the text does not start with a capital";
  if (texte.back() == '.' || texte.back() == ' ' || texte.back() == ',' || texte.back() == ';')
    return "the text ends with a full stop, a comma or a blank";
  return "";
}

} // namespace

bool LireTextesRediges(const std::string& chemin, TextesRediges& textes, std::string& erreur) {
  std::string brut;
  if (!LireFichier(chemin, brut)) {
    erreur = "cannot read the team's texts " + chemin;
    return false;
  }
  // After a bad line the map keeps the entries read before it, so use it only when the result is
  // true.
  textes.clear();
  const auto lignes = Lignes(brut);
  for (size_t n = 0; n < lignes.size(); ++n) {
    const std::string l(lignes[n]);
    const size_t a = l.find_first_not_of(" \t");
    if (a == std::string::npos || l[a] == '#') continue;
    const std::string ou = chemin + " line " + std::to_string(n + 1) + ": ";
    const size_t b = l.find_first_of(" \t", a);
    const std::string brutMot = l.substr(a, b == std::string::npos ? std::string::npos : b - a);
    const std::string mot = Plier(brutMot);
    // Length is counted on the folded word; one that cannot be folded is "" and fails here, hence
    // the raw spelling in the message.
    if (mot.size() < 6 || mot.size() > 8) {
      erreur = ou + "\"" + brutMot + "\" is no word of 6 to 8 letters";
      return false;
    }
    std::string texte;
    if (b != std::string::npos) {
      const size_t c = l.find_first_not_of(" \t", b);
      if (c != std::string::npos) texte = l.substr(c);
    }
    if (const std::string d = DefautForme(texte); !d.empty()) {
      erreur = ou + mot + ": " + d;
      return false;
    }
    // emplace keeps the first entry, so `it` gives the earlier line. Spellings that fold alike
    // clash too: "pêcher" and "pécher" are both PECHER.
    const auto [it, neuf] = textes.emplace(mot, TexteRedige{texte, n + 1});
    if (!neuf) {
      erreur = ou + mot + " has a text already, line " + std::to_string(it->second.ligne);
      return false;
    }
  }
  return true;
}

std::string DefautTextesRediges(const std::string& chemin, const TextesRediges& textes, const ChoixEditoriaux& choix,
                                const EstMotFrancais& francais) {
  for (const auto& [mot, t] : textes) {
    const std::string ou = chemin + " line " + std::to_string(t.ligne) + ": " + mot + ": ";
    const auto c = choix.find(mot);
    // Definir takes the team's text before any chosen sense, so such a choice would be silently
    // ignored.
    if (c != choix.end() && (c->second.ecarte || !c->second.sensDesRegles))
      return ou + "the editor's file " + (c->second.ecarte ? "leaves the word out" : "chooses its sense") + " too (\"" +
             mot + " " + JetonDuChoix(c->second) + "\"): keep one of the two";
    if (const std::string d = DefautPhrase(mot, t.texte, francais); !d.empty()) return ou + d;
  }
  return "";
}

std::string MotsRedigesInconnus(const TextesRediges& textes, const std::set<std::string>& lus, size_t& nombre) {
  std::string mots;
  nombre = 0;
  for (const auto& [mot, t] : textes)
    if (!lus.count(mot)) mots += (nombre++ ? ", " : "") + mot + " (line " + std::to_string(t.ligne) + ")";
  return mots;
}

} // namespace varlo::data
