/*
 * Loads French word sources into the caller's containers. Except for the gzip corpus, a reader
 * takes its file whole, brings it to UTF-8, cuts it into lines and keeps the entries it can use.
 * The corpus streams in blocks through a counter that carries an unfinished token from one block
 * to the next. Readers add to their containers without clearing them, so a failure halfway,
 * reported by false and erreur, can leave partial data. CompterCorpus needs its keys in compte
 * beforehand.
 */
#include "Sources.h"

#include <filesystem>

#include "Gz.h"
#include "Texte.h"

namespace varlo::data {

namespace {

// Empty fields are kept: "a||b" gives "a", "" and "b", and an empty line gives one empty field, so
// LireThesaurus can read parts[0] without a check.
std::vector<std::string> Couper(std::string_view l, char sep) {
  std::vector<std::string> parts;
  size_t debut = 0;
  for (;;) {
    const size_t p = l.find(sep, debut);
    parts.emplace_back(l.substr(debut, p == std::string_view::npos ? std::string_view::npos : p - debut));
    if (p == std::string_view::npos) break;
    debut = p + 1;
  }
  return parts;
}

std::string Minuscules(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) AjouterUtf8(out, EnMinuscule(LireCodePoint(utf8, i)));
  return out;
}

// Usage tags that keep a word out of the words to find.
bool EstMarqueExclue(std::string_view tag) {
  static const char* const kMarques[] = {"familier",  "argot",      "vulgaire", "injurieux", "injurieuse",
                                         "péjoratif", "péjorative", "grossier", "populaire", "insulte",
                                         "injure",    "obscène",    "trivial"};
  // Tags match by lower-case substring, so " (très familier)" is caught with its brackets still
  // on.
  const std::string t = Minuscules(tag);
  for (const char* m : kMarques)
    if (t.find(m) != std::string::npos) return true;
  return false;
}

} // namespace

bool LireListeMots(const std::string& chemin, std::vector<std::string>& mots, std::string& erreur) {
  std::string brut;
  if (!LireFichier(chemin, brut)) {
    erreur = "cannot read the word list " + chemin;
    return false;
  }
  // One malformed sequence is enough to have the whole file read as ISO-8859-1.
  if (!EstUtf8Valide(brut)) brut = Latin1VersUtf8(brut);
  for (std::string_view l : Lignes(brut))
    if (!l.empty()) mots.emplace_back(l);
  return true;
}

bool LireThesaurus(const std::string& chemin, Thesaurus& th, std::string& erreur) {
  std::string brut;
  if (!LireFichier(chemin, brut)) {
    erreur = "cannot read the thesaurus " + chemin;
    return false;
  }
  const auto lignes0 = Lignes(brut);
  if (lignes0.empty()) {
    erreur = "empty thesaurus " + chemin;
    return false;
  }
  const std::string codage = Minuscules(lignes0[0]);
  if (codage.find("8859-1") != std::string::npos || codage.find("latin") != std::string::npos)
    brut = Latin1VersUtf8(brut);
  else if (codage != "utf-8" && codage != "utf8") {
    erreur = "unknown thesaurus encoding \"" + std::string(lignes0[0]) + "\" in " + chemin;
    return false;
  }
  // Cut again because the conversion may have replaced brut, which leaves the views in lignes0
  // dangling.
  const auto lignes = Lignes(brut);
  for (size_t i = 1; i < lignes.size();) {
    if (lignes[i].empty()) {
      ++i;
      continue;
    }
    const size_t barre = lignes[i].rfind('|');
    int n = 0;
    if (barre != std::string_view::npos) {
      try {
        n = std::stoi(std::string(lignes[i].substr(barre + 1)));
      } catch (...) {
        n = -1;
      }
    }
    // The last test makes sure that all n sense lines exist before they are read; an empty or
    // non-numeric count arrives here as -1.
    if (barre == std::string_view::npos || n < 0 || i + n >= lignes.size()) {
      erreur = "thesaurus line " + std::to_string(i + 1) + " is not \"headword|count\"";
      return false;
    }
    const std::string tete(lignes[i].substr(0, barre));
    // A headword met twice gathers the senses of both entries, and one with a count of 0 still
    // gets an empty entry.
    auto& sens = th.entrees[tete];
    for (int k = 1; k <= n; ++k) {
      auto parts = Couper(lignes[i + k], '|');
      Sens s;
      std::string nature = parts[0];
      if (nature.size() >= 2 && nature.front() == '(' && nature.back() == ')')
        nature = nature.substr(1, nature.size() - 2);
      if (EstMarqueExclue(nature)) th.marques.insert(tete);
      s.nature = nature;
      std::set<std::string> vus;
      for (size_t j = 1; j < parts.size(); ++j) {
        std::string syn = parts[j];
        // With "bagnole (familier)", par is 7: "bagnole" is marked, then syn is cut there so that
        // only the word is stored.
        const size_t par = syn.find(" (");
        if (par != std::string::npos && syn.back() == ')') {
          if (EstMarqueExclue(syn.substr(par))) th.marques.insert(syn.substr(0, par));
          syn.resize(par);
        }
        // vus drops repeats within one sense, so citations counts senses and not mentions.
        if (syn.empty() || !vus.insert(syn).second) continue;
        ++th.citations[syn];
        s.synonymes.push_back(std::move(syn));
      }
      sens.push_back(std::move(s));
    }
    // A headword at i = 1 with n = 2 owns the lines at 2 and 3, so the next one is sought at i =
    // 4.
    i += static_cast<size_t>(n) + 1;
  }
  return true;
}

bool LireIndexDictionnaire(const std::string& chemin, std::set<std::string>& mots, std::string& erreur) {
  std::string brut;
  if (!LireFichier(chemin, brut)) {
    erreur = "cannot read the dictionary index " + chemin;
    return false;
  }
  if (!EstUtf8Valide(brut)) brut = Latin1VersUtf8(brut);
  for (std::string_view l : Lignes(brut)) {
    const size_t tab = l.find('\t');
    if (tab == std::string_view::npos || tab == 0) continue;
    std::string_view tete = l.substr(0, tab);
    while (!tete.empty() && tete.front() == ' ') tete.remove_prefix(1);
    // In a dictd index these entries describe the dictionary itself and are not headwords.
    if (tete.starts_with("00database")) continue;
    mots.insert(Minuscules(tete));
  }
  return true;
}

namespace {

// Gathers the corpus's tokens a block at a time and counts those that are keys of `compte` (six letters or
// more). Only the letters French uses are decoded (ASCII, the Latin-1 letters "\xC3.." and the oe ligature
// "\xC5\x92"/"\xC5\x93"), lower-cased; anything else ends a token. A two-byte letter cut at the end of a block
// is finished with the next block's first byte.
class CompteurCorpus {
 public:
  explicit CompteurCorpus(std::unordered_map<std::string, long>& compte) : compte_(compte) {}

  void Bloc(const unsigned char* p, const unsigned char* fin) {
    if (retenu_ != 0 && p < fin) {
      const unsigned char b0 = retenu_;
      retenu_ = 0;
      // The byte is consumed even when it completes no letter; in valid UTF-8 it is a continuation
      // byte, which would end the token anyway.
      if (!Paire(b0, *p++)) FinirMot();
    }
    while (p < fin) {
      const unsigned char b = *p;
      if (b >= 'a' && b <= 'z') {
        Ajouter(static_cast<char>(b), 0, 1);
        ++p;
        continue;
      }
      if (b >= 'A' && b <= 'Z') {
        Ajouter(static_cast<char>(b + 0x20), 0, 1);
        ++p;
        continue;
      }
      if (b == 0xC3 || b == 0xC5) {
        if (p + 1 == fin) {
          retenu_ = b;
          return;
        }
        if (Paire(b, p[1])) {
          p += 2;
          continue;
        }
      }
      if (lg_ != 0 || tropLong_) FinirMot();
      ++p;
    }
  }

  // The last token may have no separator after it and would otherwise go uncounted.
  void Fin() { FinirMot(); }

 private:
  static constexpr size_t kMax = 24;

  void FinirMot() {
    // lg_ is in bytes: "élève" has five letters but seven bytes, so it is still looked up. A key
    // under six bytes stays uncounted.
    if (!tropLong_ && lg_ >= 6) {
      cle_.assign(mot_, lg_);
      // A plain find, because operator[] would turn every unknown word of the corpus into a key.
      auto it = compte_.find(cle_);
      if (it != compte_.end()) ++it->second;
    }
    lg_ = 0;
    tropLong_ = false;
  }

  void Ajouter(char a, char b, int n) {
    // A token past 24 bytes is dropped whole by FinirMot, since a truncated one could match
    // another key. The test also keeps writes inside mot_: at 23 bytes a two-byte letter is
    // refused.
    if (lg_ + static_cast<size_t>(n) > kMax) {
      tropLong_ = true;
      return;
    }
    mot_[lg_++] = a;
    if (n == 2) mot_[lg_++] = b;
  }

  // Adds the two-byte letter b0 c2, lower-cased, when French uses it; false otherwise.
  bool Paire(unsigned char b0, unsigned char c2) {
    // É, C3 89, becomes C3 A9, while ß, C3 9F, stays as it is. 97 and B7 are the signs × and ÷,
    // which end the token.
    if (b0 == 0xC3 && c2 >= 0x80 && c2 <= 0xBF && c2 != 0x97 && c2 != 0xB7) {
      // Capitals C3 80..9E (but 97, the multiplication sign) lower-case to C3 A0..BE.
      Ajouter(static_cast<char>(0xC3), static_cast<char>(c2 < 0xA0 && c2 != 0x9F ? c2 + 0x20 : c2), 2);
      return true;
    }
    if (b0 == 0xC5 && (c2 == 0x92 || c2 == 0x93)) {
      Ajouter(static_cast<char>(0xC5), static_cast<char>(0x93), 2);
      return true;
    }
    return false;
  }

  std::unordered_map<std::string, long>& compte_;
  char mot_[kMax];
  size_t lg_ = 0;
  bool tropLong_ = false;
  std::string cle_;
  unsigned char retenu_ = 0; // first byte of a two-byte letter cut at the end of a block
};

} // namespace

bool CompterCorpus(const std::string& cheminGz, std::unordered_map<std::string, long>& compte, std::string& erreur) {
  // The hot loop of the whole build (about 100 MB of text), read in blocks of 256 KiB.
  CompteurCorpus compteur(compte);
  const LectureGz l =
      ParcourirGz(cheminGz, 1 << 18, [&compteur](const unsigned char* p, size_t n) { compteur.Bloc(p, p + n); });
  if (l == LectureGz::Absent) {
    erreur = "cannot open the corpus " + cheminGz;
    return false;
  }
  // Done before the Illisible test, so a corpus that breaks off partway leaves its counts in
  // compte although the result is false.
  compteur.Fin();
  if (l == LectureGz::Illisible) {
    erreur = "cannot read the corpus " + cheminGz;
    return false;
  }
  return true;
}

bool LireMotsExclus(const std::string& chemin, std::set<std::string>& mots, std::string& erreur) {
  std::string brut;
  if (!LireFichier(chemin, brut)) {
    erreur = "cannot read the list of excluded words " + chemin;
    return false;
  }
  if (!EstUtf8Valide(brut)) brut = Latin1VersUtf8(brut);
  for (std::string_view l : Lignes(brut)) {
    while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.remove_suffix(1);
    if (l.empty() || l.front() == '#') continue;
    // One character without a capital form empties the result, which is why trailing blanks are
    // removed first: "café " is kept as "CAFE".
    const std::string p = Plier(l);
    if (!p.empty()) mots.insert(p);
  }
  return true;
}

} // namespace varlo::data
