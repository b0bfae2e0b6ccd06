/*
 * Loads a StarDict index and its text, then turns the raw markup of a word's articles into plain
 * lines on demand. Charger keeps the whole text in memory and maps each folded headword to offsets
 * in it, so it must have succeeded before Articles can find anything. Articles drops repeats and
 * strays and passes each remaining slice to Analyser, which takes the grammar line off the front
 * and cuts the rest at the numbered senses. Sens then cleans each piece.
 */
#include "Littre.h"

#include <set>

#include "Gz.h"
#include "Texte.h"

namespace varlo::data {

namespace {

constexpr std::string_view kCitation = "<span foreground=\"#0000CD\">";
constexpr std::string_view kAuteur = ", <span foreground=\"#B22222\">";
constexpr std::string_view kReference = ", <span foreground=\"#556B2F\">";
constexpr std::string_view kFinSpan = "</span>";

bool LireGz(const std::string& chemin, std::string& contenu) {
  return ParcourirGz(chemin, 1 << 20, [&contenu](const unsigned char* p, size_t n) {
           contenu.append(reinterpret_cast<const char*>(p), n);
         }) == LectureGz::Lu;
}

// The text without the quotations: a citation span with the author and reference spans that follow
// it, and the period after them.
std::string SansCitations(std::string_view t) {
  // Text outside the quotations is copied as it stands. A span that is never closed ends the copy:
  // what was gathered before it is kept, the rest is dropped.
  std::string out;
  size_t i = 0;
  while (i < t.size()) {
    const size_t c = t.find(kCitation, i);
    if (c == std::string_view::npos) {
      out.append(t.substr(i));
      break;
    }
    out.append(t.substr(i, c - i));
    size_t fin = t.find(kFinSpan, c);
    if (fin == std::string_view::npos) break;
    i = fin + kFinSpan.size();
    for (std::string_view suite : {kAuteur, kReference})
      if (t.substr(i).starts_with(suite)) {
        fin = t.find(kFinSpan, i);
        if (fin == std::string_view::npos) return out;
        i = fin + kFinSpan.size();
      }
    if (i < t.size() && t[i] == '.') ++i;
    out += ' ';
  }
  return out;
}

std::string SansBalises(std::string_view t) {
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '<') {
      const size_t f = t.find('>', i);
      if (f == std::string_view::npos) break;
      i = f;
      continue;
    }
    out += t[i];
  }
  // No-break spaces are plain blanks here: sentences and words are told apart by blanks.
  for (size_t p = 0; (p = out.find("\xC2\xA0", p)) != std::string::npos;) out.replace(p, 2, 1, ' ');
  // The few character entities Pango markup uses.
  for (const auto& [e, c] : {std::pair<std::string_view, char>{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}}) {
    // The ampersand comes last in the list: restored first, it would turn an escaped "lt" entity
    // into a real "<".
    size_t p = 0;
    while ((p = out.find(e, p)) != std::string::npos) out.replace(p, e.size(), 1, c);
  }
  return out;
}

std::string Rogne(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r\n");
  std::string out;
  bool blanc = false;
  for (char c : s.substr(a, b - a + 1)) {
    if (c == ' ' || c == '\t') {
      blanc = true;
      continue;
    }
    if (blanc) out += ' ';
    blanc = false;
    out += c;
  }
  return out;
}

SensLittre Sens(int numero, std::string_view balises) {
  SensLittre s;
  s.numero = numero;
  // Quotations must go before the tags, since only their coloured spans tell them from the
  // article's own words, and before the cut into lines, since a quotation may run over several.
  const std::string texte = SansBalises(SansCitations(balises));
  for (std::string_view l : Lignes(texte)) {
    std::string r = GraphieDuJour(Rogne(l));
    if (!r.empty()) s.lignes.push_back(std::move(r));
  }
  return s;
}

// True when one word of the text, folded, holds `souche`.
bool Nomme(const std::string& texte, const std::string& souche) {
  std::string mot;
  for (size_t k = 0; k < texte.size();) {
    const size_t avant = k;
    const char32_t c = LireCodePoint(texte, k);
    if (EstLettre(c)) {
      mot.append(texte, avant, k - avant);
      // A letter that ends the text falls through to the test, or the last word would not be
      // compared.
      if (k < texte.size()) continue;
    }
    if (!mot.empty() && Plier(mot).find(souche) != std::string::npos) return true;
    mot.clear();
  }
  return false;
}

} // namespace

bool ArticleLittre::EstParticipe() const { return grammaire.find("part.") != std::string::npos; }

bool ArticleLittre::EstRenvoi() const {
  if (sens.size() != 1 || sens[0].lignes.empty()) return sens.empty();
  const std::string& l = sens[0].lignes[0];
  return l.starts_with("Voy.") || l.starts_with("voy.") || l.starts_with("V. ");
}

std::string MotDeVedette(std::string_view v) {
  // "FOURGON.2": the homograph number goes.
  const size_t point = v.rfind('.');
  if (point != std::string_view::npos && point + 1 < v.size() &&
      v.substr(point + 1).find_first_not_of("0123456789") == std::string_view::npos)
    v = v.substr(0, point);
  // "BOUCHONNÉ, ÉE": the feminine ending goes.
  const size_t virgule = v.find(',');
  if (virgule != std::string_view::npos) v = v.substr(0, virgule);
  return Plier(v);
}

// The text is read before the index because each entry is checked against its size. Call this on a
// fresh object, as text and entries are added to what is there; after a failure Vide() is then
// true.
bool Littre::Charger(const std::string& cheminIdx, const std::string& cheminDictGz, std::string& erreur) {
  std::string idx;
  if (!LireFichier(cheminIdx, idx)) {
    erreur = "cannot read the dictionary index " + cheminIdx;
    return false;
  }
  if (!LireGz(cheminDictGz, texte_)) {
    erreur = "cannot read the dictionary text " + cheminDictGz;
    texte_.clear();
    return false;
  }
  for (size_t i = 0; i < idx.size();) {
    const size_t nul = idx.find('\0', i);
    // A record is the headword, its NUL and eight bytes: with "AB" at 0, the NUL is at 2, the
    // offset at 3, the size at 7 and the next record at 11.
    if (nul == std::string::npos || nul + 9 > idx.size()) {
      erreur = "damaged dictionary index " + cheminIdx;
      texte_.clear();
      return false;
    }
    auto u32 = [&](size_t p) {
      return static_cast<uint32_t>(static_cast<unsigned char>(idx[p])) << 24 |
             static_cast<uint32_t>(static_cast<unsigned char>(idx[p + 1])) << 16 |
             static_cast<uint32_t>(static_cast<unsigned char>(idx[p + 2])) << 8 |
             static_cast<uint32_t>(static_cast<unsigned char>(idx[p + 3]));
    };
    const std::string vedette = idx.substr(i, nul - i);
    const uint32_t debut = u32(nul + 1), taille = u32(nul + 5);
    i = nul + 9;
    // Added in 64 bits, as two 32-bit values could wrap round and pass the test. An entry that
    // reaches past the text is skipped and the others stay usable.
    if (static_cast<uint64_t>(debut) + taille > texte_.size()) continue;
    std::string mot = MotDeVedette(vedette);
    // Headwords that fold to "" go here, together with one-letter words. The headword is stored
    // only after this test, so vedettes_ holds just those the index refers to.
    if (mot.size() < 2) continue;
    vedettes_.push_back(vedette);
    index_[std::move(mot)].push_back({debut, taille, static_cast<uint32_t>(vedettes_.size() - 1)});
  }
  return true;
}

ArticleLittre Littre::Analyser(std::string_view vedette, std::string_view t) {
  ArticleLittre a;
  a.vedette = std::string(vedette);
  // The sections after the senses (history, etymology, supplement, remarks) are left out.
  const size_t section = t.find("<b><big>");
  if (section != std::string_view::npos) t = t.substr(0, section);
  const size_t debut = t.find_first_not_of(" \t\r\n");
  if (debut != std::string_view::npos && t.substr(debut).starts_with("<i><small>")) {
    const size_t fin = t.find("</small></i>", debut);
    if (fin != std::string_view::npos) {
      std::string g = SansBalises(t.substr(debut, fin - debut));
      // The pronunciation in its parentheses leads the grammar line.
      if (!g.empty() && g[0] == '(') {
        // Depth is counted so that a parenthesis inside the pronunciation does not end it:
        // "(a(b)c) s. m." leaves "s. m.". If it never closes, the grammar comes out empty here.
        int prof = 0;
        size_t k = 0;
        for (; k < g.size(); ++k) {
          if (g[k] == '(') ++prof;
          else if (g[k] == ')' && --prof == 0) break;
        }
        g = k < g.size() ? g.substr(k + 1) : "";
      }
      a.grammaire = Rogne(g);
      t = t.substr(fin + 12);
    }
  }
  // Numbered senses: "<b>1°</b>", "<b>2°</b>"...
  int numero = 0;
  size_t i = 0;
  // Each pass closes the sense opened by the one before: the text up to the next number goes to
  // `numero`, then that number is kept for the following pass. An introduction followed by 1° and
  // 2° takes three passes and gives senses 0, 1 and 2.
  for (;;) {
    size_t b = t.find("<b>", i);
    int n = -1;
    size_t apres = 0;
    while (b != std::string_view::npos) {
      size_t k = b + 3;
      int v = 0;
      while (k < t.size() && t[k] >= '0' && t[k] <= '9') v = v * 10 + (t[k++] - '0');
      // Bold text other than digits with a degree sign belongs to the sense, so the search goes on
      // past it.
      if (k > b + 3 && t.substr(k).starts_with("°</b>")) {
        n = v;
        apres = k + std::string_view("°</b>").size();
        break;
      }
      b = t.find("<b>", b + 3);
    }
    SensLittre s = Sens(numero, t.substr(i, b == std::string_view::npos ? std::string_view::npos : b - i));
    if (!s.lignes.empty()) a.sens.push_back(std::move(s));
    if (n < 0) break;
    numero = n;
    i = apres;
  }
  // The grammar of an article without the small italics ("<b>1°</b> V. n. Fouiller...") leads its text.
  if (a.grammaire.empty() && !a.sens.empty()) {
    // lignes[0] exists because senses without lines were not stored above.
    std::string& l = a.sens[0].lignes[0];
    for (std::string_view g : {"V. n. ", "V. a. ", "V. réfl. ", "S. m. ", "S. f. ", "Adj. "})
      if (l.starts_with(g)) {
        a.grammaire = std::string(g.substr(0, g.size() - 1));
        l.erase(0, g.size());
      }
  }
  return a;
}

std::vector<ArticleLittre> Littre::Articles(const std::string& motPlie) const {
  std::vector<ArticleLittre> out;
  const auto it = index_.find(motPlie);
  if (it == index_.end()) return out;
  std::set<std::pair<uint32_t, uint32_t>> vus;
  const std::string souche = motPlie.substr(0, 4);
  for (const Place& p : it->second) {
    // Several index entries may share one article; offset and size identify it, and the headword
    // of the first entry is the one kept.
    if (!vus.insert({p.debut, p.taille}).second) continue;
    const std::string_view brut = std::string_view(texte_).substr(p.debut, p.taille);
    // An index entry pointing at another word's article: its text never names the word.
    if (!Nomme(SansBalises(brut), souche)) continue;
    out.push_back(Analyser(vedettes_[p.vedette], brut));
  }
  return out;
}

std::string GraphieDuJour(std::string l) {
  auto lettre = [&](size_t i) {
    // Bytes of 0x80 and above are parts of multi-byte characters and count as letters, so that a
    // word does not seem to end at an accent.
    const unsigned char c = static_cast<unsigned char>(l[i]);
    return c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  // "ége" ending a word, alone or before "s" or "nt": "siége", "colléges", "protégent".
  for (size_t p = 0; (p = l.find("\xC3\xA9ge", p)) != std::string::npos; p += 4) {
    size_t q = p + 4;
    if (q < l.size() && l[q] == 's') q += 1;
    else if (l.compare(q, 2, "nt") == 0) q += 2;
    // "é" and "è" differ in their second byte alone (A9, A8), so the length is unchanged. In
    // "siége" the match at 2 ends the word and byte 3 becomes A8; in "siégeant" an "a" follows and
    // nothing changes.
    if (p > 0 && lettre(p - 1) && (q == l.size() || !lettre(q))) l[p + 1] = '\xA8';
  }
  // "poëme", "poëte", "poëtique", "poësie" (a word that starts there).
  for (size_t p = 0; (p = l.find("o\xC3\xAB", p)) != std::string::npos; p += 3) {
    if (p == 0 || (l[p - 1] != 'p' && l[p - 1] != 'P') || (p >= 2 && lettre(p - 2)) || p + 3 >= l.size()) continue;
    if (l[p + 3] == 'm' || l[p + 3] == 't') l[p + 2] = '\xA8';
    else if (l[p + 3] == 's') l[p + 2] = '\xA9';
  }
  return l;
}

} // namespace varlo::data
