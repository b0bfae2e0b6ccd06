/*
 * Turns raw file bytes into text the data tool can compare: whole-file reading, line cutting,
 * UTF-8 checks, conversion from Latin-1, and case and accent folding. The character functions work
 * on code points and cover ASCII, the Latin-1 letters, Œ and Ÿ. Callers read a file, convert it if
 * needed, and only then cut it, because the lines are views into that text.
 */
#include "Texte.h"

#include <fstream>
#include <sstream>

namespace varlo::data {

bool EstUtf8Valide(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const size_t avant = i;
    // U+FFFD is the decoder's sign of a malformed sequence, but a text may also hold it properly
    // encoded as EF BF BD, which is accepted.
    if (LireCodePoint(s, i) == 0xFFFD && !(i - avant == 3 && s.substr(avant, 3) == "\xEF\xBF\xBD")) return false;
  }
  return true;
}

std::string Latin1VersUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 8);
  // A Latin-1 byte equals its code point, so E9 becomes C3 A9. The unsigned type keeps bytes from
  // 80 up from turning negative.
  for (unsigned char b : s) AjouterUtf8(out, b);
  return out;
}

bool EstMajuscule(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x152 || c == 0x178;
}

bool EstLettre(char32_t c) {
  return EstMajuscule(c) || (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || c == 0x153;
}

char32_t EnMinuscule(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x152) return 0x153;
  // Ÿ lies outside Latin-1, so the 0x20 offset cannot reach its lower case.
  if (c == 0x178) return 0xFF;
  return c;
}

namespace {

// Capital form of the Latin-1 letters 0xC0..0xFF (lower case folded first); "" where none exists.
const char* PlierLatin1(char32_t c) {
  static const char* const kTable[32] = {"A", "A", "A", "A", "A", "A", "AE", "C", // À Á Â Ã Ä Å Æ Ç
                                         "E", "E", "E", "E", "I", "I", "I",  "I", // È É Ê Ë Ì Í Î Ï
                                         "",  "N", "O", "O", "O", "O", "O",  "",  // Ð Ñ Ò Ó Ô Õ Ö ×
                                         "O", "U", "U", "U", "U", "Y", "",   ""}; // Ø Ù Ú Û Ü Ý Þ ß
  // é, E9, becomes C9 and so index 9, "E". FF is left out because FF - 20 is DF, ß, and not Ÿ.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20;
  if (c == 0xFF) return "Y";
  if (c < 0xC0 || c > 0xDF) return "";
  return kTable[c - 0xC0];
}

} // namespace

std::string Plier(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = LireCodePoint(utf8, i);
    if (c >= 'a' && c <= 'z') out.push_back(static_cast<char>(c - 0x20));
    else if (c >= 'A' && c <= 'Z') out.push_back(static_cast<char>(c));
    else if (c == 0x152 || c == 0x153) out += "OE";
    else if (c == 0x178) out += "Y";
    else {
      const char* p = PlierLatin1(c);
      // One such character rejects the whole word: "grand-mère" gives "", not "GRANDMERE".
      if (*p == '\0') return "";
      out += p;
    }
  }
  return out;
}

size_t LongueurUtf8(std::string_view utf8) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size(); ++n) LireCodePoint(utf8, i);
  return n;
}

bool LireFichier(const std::string& chemin, std::string& contenu) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  // f is tested and not ss, because copying an empty file sets the fail bit of ss; an empty file
  // is a success with empty content.
  if (f.bad()) return false;
  contenu = std::move(ss).str();
  return true;
}

// The views point into texte, which must outlive them unchanged. Blank lines are kept but a final
// LF adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lignes(std::string_view texte) {
  std::vector<std::string_view> lignes;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    std::string_view l = texte.substr(debut, fin - debut);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lignes.push_back(l);
    debut = fin + 1;
  }
  return lignes;
}

} // namespace varlo::data
