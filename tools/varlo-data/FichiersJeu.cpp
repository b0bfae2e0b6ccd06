/*
 * Builds and reads back the game's word files. Records go in six sections of 840, each section
 * with its own word length. The flat list, one word and definition per line in UTF-8, is parsed
 * into these sections; the word file is written from them with enciphered words and Windows-1252
 * definitions, and can be read back with the same key. Both writing and flat-list parsing apply
 * the same checks to words and definitions. Contents are built in memory as strings, and a
 * separate step puts them on disk.
 */
#include "FichiersJeu.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Texte.h"
#include "words/Chiffre.h"
#include "base/Cp1252.h"

namespace varlo::data {

namespace {

// The error texts below spell out 840 and 5040, so a change here must be carried into them.
constexpr size_t kParSection = 840;
constexpr size_t kLignesPlates = kParSection * kSections;

bool EstMotAZ(std::string_view m) {
  for (char c : m)
    if (c < 'A' || c > 'Z') return false;
  return !m.empty();
}

// Why a definition cannot be stored, or "" when it can.
std::string DefautDefinition(std::string_view utf8) {
  // Blank text is refused first; the loop below would let an empty or all-space definition
  // through.
  if (utf8.find_first_not_of(" \t") == std::string_view::npos) return "empty definition";
  if (!EstUtf8Valide(utf8)) return "definition is not valid UTF-8";
  for (size_t i = 0; i < utf8.size();) {
    // LireCodePoint moves i past the character it reads, which is why the loop has no increment.
    const char32_t c = LireCodePoint(utf8, i);
    if (c == '@') return "definition holds \"@\", which the game reads back as a comma";
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return "definition holds a control character";
    std::string un;
    AjouterUtf8(un, c);
    // The conversion puts "?" for what the code page lacks, so a genuine "?" has to be exempted
    // from the test.
    if (c != '?' && Utf8VersCp1252(un) == "?") return "definition holds a character outside the Windows-1252 code page";
  }
  return "";
}

} // namespace

std::string ContenuLexique(const std::array<std::vector<std::string>, 3>& blocs) {
  std::string out;
  for (const auto& b : blocs)
    for (const auto& m : b) {
      out += m;
      out += "\r\n";
    }
  return out;
}

// Throws on the first bad section or record, so a caller never gets a partial file.
std::string ContenuMotsATrouver(const Sections& sections, std::string_view cle) {
  std::string out;
  for (int s = 0; s < kSections; ++s) {
    const auto& sec = sections[s];
    if (sec.size() != kParSection)
      throw std::runtime_error("section " + std::to_string(s + 1) + " holds " + std::to_string(sec.size()) +
                               " records instead of 840");
    for (const auto& e : sec) {
      if (static_cast<int>(e.mot.size()) != LongueurSection(s) || !EstMotAZ(e.mot))
        throw std::runtime_error("word \"" + e.mot + "\" does not belong to section " + std::to_string(s + 1));
      const std::string defaut = DefautDefinition(e.definition);
      if (!defaut.empty()) throw std::runtime_error(e.mot + ": " + defaut);
      const std::string code = Chiffrer(e.mot, cle);
      // Letters A-Z (65..90) plus key letters (65..90) give bytes 130..180: never a comma, "@", line
      // break, blank or quote. A key of other characters could break that, so check every byte.
      for (char c : code) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
          throw std::runtime_error("enciphered " + e.mot + " holds byte " + std::to_string(b) +
                                   " that the word file reader would misread");
      }
      // DefautDefinition has already refused "@", so each "@" written here stands for a comma and
      // LireMotsATrouver can turn them all back.
      std::string def = Utf8VersCp1252(e.definition);
      for (char& c : def)
        if (c == ',') c = '@';
      out += code;
      out += ' ';
      out += def;
      out += "\r\n";
    }
  }
  return out;
}

// On failure, sections keeps the records read before the bad line; use it only when true is
// returned.
bool LireListePlate(std::string_view texte, Sections& sections, std::string& erreur) {
  for (auto& s : sections) s.clear();
  const auto lignes = Lignes(texte);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const std::string numero = "line " + std::to_string(i + 1) + ": ";
    // Tested before the section is computed, since line index 5040 would give section 6, past the
    // last one (0 to 5).
    if (i >= kLignesPlates) {
      erreur = numero + "too many lines, the list holds exactly 5040 (6 sections of 840)";
      return false;
    }
    // Position alone decides the section: index 839 is still in section 0, 840 opens section 1.
    const int s = static_cast<int>(i / kParSection);
    const int n = LongueurSection(s);
    const std::string_view l = lignes[i];
    // The first tab separates; a second one stays in the definition, where it is refused as a
    // control character.
    const size_t tab = l.find('\t');
    if (tab == std::string_view::npos) {
      erreur = numero + "missing tab between the word and its definition";
      return false;
    }
    const std::string_view brut = l.substr(0, tab);
    if (!EstUtf8Valide(brut)) {
      erreur = numero + "the word is not valid UTF-8";
      return false;
    }
    const std::string mot = Plier(brut);
    if (mot.empty() || !EstMotAZ(mot)) {
      erreur = numero + "\"" + std::string(brut) + "\" is not made of letters A-Z (accents allowed)";
      return false;
    }
    // Measured on the folded word, so that accented letters taking several bytes in UTF-8 don't
    // distort the count.
    if (static_cast<int>(mot.size()) != n) {
      erreur = numero + "\"" + mot + "\" has " + std::to_string(mot.size()) + " letters, section " +
               std::to_string(s + 1) + " holds words of " + std::to_string(n);
      return false;
    }
    const std::string_view def = l.substr(tab + 1);
    const std::string defaut = DefautDefinition(def);
    if (!defaut.empty()) {
      erreur = numero + defaut;
      return false;
    }
    sections[s].push_back({mot, std::string(def)});
  }
  if (lignes.size() < kLignesPlates) {
    erreur = "line " + std::to_string(lignes.size() + 1) + ": the list ends after " + std::to_string(lignes.size()) +
             " lines, it must hold 5040 (6 sections of 840)";
    return false;
  }
  return true;
}

// Reverses ContenuMotsATrouver given the same key. Unlike LireListePlate, it ignores lines beyond
// the 5040th instead of failing.
bool LireMotsATrouver(std::string_view contenu, std::string_view cle, Sections& sections, std::string& erreur) {
  for (auto& s : sections) s.clear();
  Chiffre chiffre;
  chiffre.Preparer(std::string(cle));
  size_t n = 0;
  for (std::string_view l : Lignes(contenu)) {
    if (n >= kLignesPlates) break;
    const int s = static_cast<int>(n / kParSection);
    const size_t lg = static_cast<size_t>(LongueurSection(s));
    ++n;
    // The word has no marker for its end, only its section's length: for 5 letters, bytes 0 to 4
    // are the word, byte 5 the separator, and the definition starts at 6. It may be empty here.
    if (l.size() < lg + 1) {
      erreur = "record " + std::to_string(n) + " is too short to hold a word of " + std::to_string(lg) + " letters";
      return false;
    }
    std::string def = Cp1252VersUtf8(l.substr(lg + 1));
    for (char& ch : def)
      if (ch == '@') ch = ',';
    std::string mot = chiffre.SubDeCrypte(l.substr(0, lg));
    // A key that doesn't match, or misaligned records, can show up here as letters outside A-Z.
    if (!EstMotAZ(mot)) {
      erreur = "record " + std::to_string(n) + " does not start with an enciphered word of " + std::to_string(lg) +
               " letters";
      return false;
    }
    sections[s].push_back({std::move(mot), std::move(def)});
  }
  if (n < kLignesPlates) {
    erreur = "the file ends after " + std::to_string(n) + " records, 5040 are needed";
    return false;
  }
  return true;
}

// Draws without repeats; the same sections, n and seed give the same sample in the same order. An
// n above the total returns every record, shuffled.
std::vector<Enregistrement> Echantillon(const Sections& sections, size_t n, uint64_t graine) {
  std::vector<const Enregistrement*> tous;
  for (const auto& s : sections)
    for (const auto& e : s) tous.push_back(&e);
  // splitmix64: a generator defined to the bit, unlike the standard distributions.
  auto suivant = [&graine]() {
    // The lambda advances the function's own copy of the seed, so the caller's value stays as it
    // was.
    uint64_t z = (graine += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  std::vector<Enregistrement> out;
  for (size_t i = 0; i < n && i < tous.size(); ++i) {
    // With 10 records and i = 3, the remainder is 0 to 6 and j falls in 3 to 9, leaving the
    // records already drawn alone.
    const size_t j = i + static_cast<size_t>(suivant() % (tous.size() - i)); // partial Fisher-Yates
    std::swap(tous[i], tous[j]);
    out.push_back(*tous[i]);
  }
  return out;
}

// Writes beside the target, then renames, so a failed write leaves the existing file intact.
bool EcrireFichier(const std::string& chemin, std::string_view contenu, std::string& erreur) {
  const std::string temp = chemin + ".tmp";
  {
    // Binary mode keeps the "\r\n" already in the contents from being expanded again on Windows.
    // The enclosing block closes the stream before the rename.
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) {
      erreur = "cannot create " + temp;
      return false;
    }
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    // Forces buffered bytes out so that a full disk, for one, is seen by the test below.
    f.flush();
    if (!f) {
      erreur = "cannot write " + temp;
      f.close();
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, chemin, ec);
  if (ec) {
    erreur = "cannot rename " + temp + " to " + chemin + ": " + ec.message();
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

} // namespace varlo::data
