// The Littré dictionary of the stardict-xmlittre package (a StarDict index and its gzip-compressed text
// of Pango markup), read as articles: the grammar line, then the numbered senses with their quotations
// and sections (history, etymology, supplement) left out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varlo::data {

// One sense of an article: its number (0 for the text before the first numbered sense, or the whole
// article when it has no numbers) and its lines, plain UTF-8 text without markup nor quotations. The
// first line holds the defining phrase; the following ones are sub-senses, uses and examples.
struct SensLittre {
  int numero = 0;
  std::vector<std::string> lignes;
};

struct ArticleLittre {
  std::string vedette;   // the headword as indexed: "BOUCHON.2", "PARFAIT, AITE"
  std::string grammaire; // the grammar line without its pronunciation: "s. m.", "v. a.", "part. passé."
  std::vector<SensLittre> sens;

  bool EstParticipe() const; // "part. passé", "part. prés." and the like
  bool EstRenvoi() const;    // an article that only sends elsewhere ("Voy. TERREIN")
};

class Littre {
 public:
  // Reads the index (headword, NUL, offset and size as big-endian 32-bit) and the whole text.
  bool Charger(const std::string& cheminIdx, const std::string& cheminDictGz, std::string& erreur);
  bool Vide() const { return texte_.empty(); }

  // The articles of a word folded to A-Z, in index order, each text once. Articles whose text never
  // names the word (the first four letters of its folded form) are left out: a few index entries of
  // the package point at the article of another word.
  std::vector<ArticleLittre> Articles(const std::string& motPlie) const;

  // Parses the markup of one article (exposed for the tests).
  static ArticleLittre Analyser(std::string_view vedette, std::string_view balises);

 private:
  struct Place {
    uint32_t debut, taille;
    uint32_t vedette; // index in vedettes_
  };
  std::string texte_;
  std::vector<std::string> vedettes_;
  std::unordered_map<std::string, std::vector<Place>> index_;
};

// A line of the dictionary in today's spelling, where the dictionary keeps a spelling that has since
// changed for every word of its kind: "siége", "collége", "privilége", "protége" (an "é" before a final
// "ge", "ges" or "gent") take "è", as do "poëme", "poëte" and their family; "poësie" becomes "poésie".
// Nothing else is touched ("siégeant", "protéger", "Noël" stay).
std::string GraphieDuJour(std::string ligne);

// The folded word a headword of the index stands for: "BOUCHONNÉ, ÉE" -> "BOUCHONNE", "FOURGON.2" ->
// "FOURGON"; "" for locutions and affixes (blanks, hyphens).
std::string MotDeVedette(std::string_view vedette);

} // namespace varlo::data
