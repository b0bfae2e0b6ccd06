#include "Sources.h"

#include <zlib.h>

#include "Texte.h"

namespace varlo::data {

namespace {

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
  static const char* const kMarques[] = {"familier", "argot", "vulgaire", "injurieux", "injurieuse",
                                         "péjoratif", "péjorative", "grossier", "populaire", "insulte",
                                         "injure", "obscène", "trivial"};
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
  const auto lignes = Lignes(brut);
  for (size_t i = 1; i < lignes.size();) {
    if (lignes[i].empty()) { ++i; continue; }
    const size_t barre = lignes[i].rfind('|');
    int n = 0;
    if (barre != std::string_view::npos) {
      try { n = std::stoi(std::string(lignes[i].substr(barre + 1))); } catch (...) { n = -1; }
    }
    if (barre == std::string_view::npos || n < 0 || i + n >= lignes.size()) {
      erreur = "thesaurus line " + std::to_string(i + 1) + " is not \"headword|count\"";
      return false;
    }
    const std::string tete(lignes[i].substr(0, barre));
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
        const size_t par = syn.find(" (");
        if (par != std::string::npos && syn.back() == ')') {
          if (EstMarqueExclue(syn.substr(par))) th.marques.insert(syn.substr(0, par));
          syn.resize(par);
        }
        if (syn.empty() || !vus.insert(syn).second) continue;
        ++th.citations[syn];
        s.synonymes.push_back(std::move(syn));
      }
      sens.push_back(std::move(s));
    }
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
    if (tete.starts_with("00database")) continue;
    mots.insert(Minuscules(tete));
  }
  return true;
}

bool CompterCorpus(const std::string& cheminGz, std::unordered_map<std::string, long>& compte,
                   std::string& erreur) {
  gzFile f = gzopen(cheminGz.c_str(), "rb");
  if (f == nullptr) {
    erreur = "cannot open the corpus " + cheminGz;
    return false;
  }
  gzbuffer(f, 1 << 17);
  std::string mot;       // current token, lower case UTF-8
  std::string reste;     // bytes of a code point cut at a buffer end
  std::vector<char> tampon(1 << 18);
  bool ok = true;
  auto finirMot = [&] {
    if (mot.size() >= 6 && mot.size() <= 20) {
      auto it = compte.find(mot);
      if (it != compte.end()) ++it->second;
    }
    mot.clear();
  };
  for (;;) {
    const int lu = gzread(f, tampon.data(), static_cast<unsigned>(tampon.size()));
    if (lu < 0) { ok = false; break; }
    if (lu == 0) break;
    std::string_view bloc(tampon.data(), static_cast<size_t>(lu));
    std::string joint;
    if (!reste.empty()) {
      joint = reste + std::string(bloc);
      bloc = joint;
      reste.clear();
    }
    for (size_t i = 0; i < bloc.size();) {
      const auto b = static_cast<unsigned char>(bloc[i]);
      if (b < 0x80) {
        if ((b >= 'a' && b <= 'z')) mot.push_back(static_cast<char>(b));
        else if (b >= 'A' && b <= 'Z') mot.push_back(static_cast<char>(b + 0x20));
        else finirMot();
        ++i;
        continue;
      }
      const size_t need = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
      if (i + need > bloc.size()) { reste = std::string(bloc.substr(i)); break; }
      const char32_t c = LireCodePoint(bloc, i);
      if (EstLettre(c)) AjouterUtf8(mot, EnMinuscule(c));
      else finirMot();
    }
  }
  finirMot();
  gzclose(f);
  if (!ok) erreur = "cannot read the corpus " + cheminGz;
  return ok;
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
    const std::string p = Plier(l);
    if (!p.empty()) mots.insert(p);
  }
  return true;
}

} // namespace varlo::data
