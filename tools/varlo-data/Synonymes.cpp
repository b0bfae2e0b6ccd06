// The thesaurus synonyms that define the words the Littré cannot define.
#include <algorithm>

#include "Definitions.h"
#include "MotsDesDefinitions.h"
#include "Texte.h"

namespace varlo::data {

std::string LibelleNature(const std::string& nature) {
  static const std::pair<const char*, const char*> kNoms[] = {{"Nom", "nom"},
                                                              {"Verbe", "verbe"},
                                                              {"Adjectif", "adjectif"},
                                                              {"Adverbe", "adverbe"},
                                                              {"Preposition", "préposition"},
                                                              {"Determinant", "déterminant"},
                                                              {"Pronom", "pronom"},
                                                              {"Conjonction", "conjonction"},
                                                              {"Interjection", "interjection"},
                                                              {"Abreviation", "abréviation"}};
  std::string libelle;
  size_t debut = 0;
  while (debut < nature.size()) {
    size_t fin = nature.find(' ', debut);
    if (fin == std::string::npos) fin = nature.size();
    const std::string mot = nature.substr(debut, fin - debut);
    debut = fin + 1;
    const char* nom = nullptr;
    for (const auto& [cle, texte] : kNoms)
      if (mot == cle) nom = texte;
    if (nom == nullptr) continue; // "?" and unknown tags show no label
    if (!libelle.empty()) libelle += ", ";
    libelle += nom;
  }
  if (!libelle.empty() && libelle[0] >= 'a' && libelle[0] <= 'z') libelle[0] -= 0x20;
  return libelle;
}

namespace {

// A synonym the game can show: characters of the code page only (no "?" substitute), none of the
// bytes the word file reserves ("@" stands for ",", CR, LF, '"'), no control character.
bool EstAffichable(const std::string& syn) {
  for (size_t i = 0; i < syn.size();) {
    const char32_t c = LireCodePoint(syn, i);
    if (c < 0x20 || c == '@' || c == '"' || c == ',' || c == ';' || c == ':' || c == '(' || c == ')' || c == 0xFFFD)
      return false;
    if (c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
    const bool latin1 = c < 0x100;
    const bool cp1252 = c == 0x152 || c == 0x153 || c == 0x178 || c == 0x2019 || c == 0x2013;
    if (!latin1 && !cp1252) return false;
  }
  return !syn.empty();
}

// An infinitive ends in -ER, -IR or -RE; but a word in -RE whose -RER is a word too is a conjugated
// form of that verb (ILLUSTRE of ILLUSTRER), not the infinitive of a verb in -RE (PRENDRE).
bool EstInfinitif(const std::string& mot, const EstMotFrancais& francais) {
  if (mot.ends_with("ER") || mot.ends_with("IR")) return true;
  return mot.ends_with("RE") && !(francais && francais(mot + "R"));
}

// The nature of a sense as true of `mot` itself: "Verbe" goes for a word that is no infinitive (the
// sense belongs to a conjugated homograph). "" when nothing is left.
std::string NatureVraie(const std::string& mot, const std::string& nature, bool& verbeSeul,
                        const EstMotFrancais& francais) {
  verbeSeul = false;
  if (EstInfinitif(mot, francais)) return nature;
  std::string reste;
  bool verbe = false;
  size_t debut = 0;
  while (debut < nature.size()) {
    size_t fin = nature.find(' ', debut);
    if (fin == std::string::npos) fin = nature.size();
    const std::string m = nature.substr(debut, fin - debut);
    debut = fin + 1;
    if (m == "Verbe") {
      verbe = true;
      continue;
    }
    if (!reste.empty()) reste += ' ';
    reste += m;
  }
  verbeSeul = verbe && reste.empty();
  return reste;
}

bool SynonymeRecevable(const std::string& mot, const std::string& syn, const std::set<std::string>* exclus,
                       const EstMotFrancais& francais) {
  if (!EstAffichable(syn) || TrahitLeMot(mot, syn)) return false;
  const std::string p = Plier(syn);
  if (exclus && !p.empty() && exclus->count(p)) return false;
  for (const std::string& m : Mots(syn))
    if (francais && !francais(m)) return false;
  return true;
}

} // namespace

bool Reciproque(const std::string& mot, const std::string& syn, const SavoirSynonymes& savoir) {
  if (savoir.thesaurus == nullptr) return true;
  const auto it = savoir.thesaurus->find(syn);
  if (it == savoir.thesaurus->end()) return false;
  for (const Sens& s : it->second)
    for (const std::string& autre : s.synonymes)
      if (Plier(autre) == mot) return true;
  return false;
}

// Synonyms of the one thesaurus sense a definition shows: the first ones are the closest. The
// thesaurus's lists are chains, each word bringing its own neighbours, and they drift from the fourth
// word on (HABITUER "…, apaiser", AMITIE "…, intelligence", ESCALADE "…, randonnée"): with the whole
// thesaurus at hand (`savoir`), a definition shows three of the first four at most.
constexpr int kSynonymesThesaurus = 5;
constexpr size_t kFenetreSynonymes = 4, kSynonymesMontres = 3;

namespace {

// The synonyms of a sense a definition may show, in the order they are shown. With `savoir`: among
// the first four, those the thesaurus lists the word back for (or, when fewer than two are left so,
// the first three), three at most, in the thesaurus order.
std::vector<std::string> SynonymesDuSens(const std::string& mot, const Sens& s, const std::set<std::string>* exclus,
                                         const EstMotFrancais& francais, const SavoirSynonymes* savoir) {
  std::vector<std::string> recevables;
  for (const auto& syn : s.synonymes)
    if (SynonymeRecevable(mot, syn, exclus, francais) &&
        std::find(recevables.begin(), recevables.end(), syn) == recevables.end())
      recevables.push_back(syn);
  if (savoir == nullptr) return recevables;
  if (recevables.size() > kFenetreSynonymes) recevables.resize(kFenetreSynonymes);
  std::vector<std::string> retenus;
  for (const auto& syn : recevables)
    if (Reciproque(mot, syn, *savoir)) retenus.push_back(syn);
  if (retenus.size() < 2) retenus = recevables;
  if (retenus.size() > kSynonymesMontres) retenus.resize(kSynonymesMontres);
  return retenus;
}

} // namespace

std::set<std::string> NaturesDuLittre(const std::vector<ArticleLittre>& articles) {
  static const std::pair<const char*, const char*> kAbreviations[] = {{"s", "Nom"},
                                                                      {"subst", "Nom"},
                                                                      {"adj", "Adjectif"},
                                                                      {"part", "Adjectif"},
                                                                      {"v", "Verbe"},
                                                                      {"verbe", "Verbe"},
                                                                      {"adv", "Adverbe"},
                                                                      {"prép", "Preposition"},
                                                                      {"conj", "Conjonction"},
                                                                      {"interj", "Interjection"},
                                                                      {"pron", "Pronom"}};
  std::set<std::string> natures;
  for (const ArticleLittre& a : articles) {
    if (a.EstRenvoi()) continue;
    for (const std::string& m : Mots(a.grammaire))
      for (const auto& [abr, nature] : kAbreviations)
        if (m == abr) natures.insert(nature);
  }
  return natures;
}

namespace {

std::vector<std::string> MotsDeNature(const std::string& nature) {
  std::vector<std::string> mots;
  for (size_t debut = 0; debut < nature.size();) {
    size_t fin = nature.find(' ', debut);
    if (fin == std::string::npos) fin = nature.size();
    if (fin > debut) mots.push_back(nature.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return mots;
}

// The thesaurus nature of a sense ("Adjectif Nom") as the label may show it: only the parts of speech
// the dictionary gives the word (`natures`, unless it does not know the word), and, with the whole
// thesaurus at hand, only those most synonyms shown have in their own entries ("Adjectif :
// accroche-cœur, boucle" is a list of nouns).
std::string NatureConnue(const std::string& nature, const std::set<std::string>* natures,
                         const std::vector<std::string>& synonymes, const SavoirSynonymes* savoir) {
  std::string reste;
  for (const std::string& m : MotsDeNature(nature)) {
    bool garde = natures == nullptr || natures->empty() || natures->count(m) != 0;
    if (savoir && savoir->thesaurus) {
      int pour = 0, temoins = 0;
      for (const std::string& syn : synonymes) {
        const auto it = savoir->thesaurus->find(syn);
        if (it == savoir->thesaurus->end()) continue; // a locution: says nothing
        bool a = false, dit = false;                  // an entry of unknown nature ("?") says nothing either
        for (const Sens& autre : it->second)
          for (const std::string& n : MotsDeNature(autre.nature)) {
            a |= n == m;
            dit |= n != "?";
          }
        pour += a;
        temoins += dit;
      }
      // Most of them: the thesaurus's own tags slip now and then (GRIMPE "Verbe").
      garde &= 2 * pour > temoins || temoins == 0;
    }
    if (!garde) continue;
    if (!reste.empty()) reste += ' ';
    reste += m;
  }
  return reste;
}

} // namespace

std::string Definir(const std::string& mot, const std::vector<const std::vector<Sens>*>& sens,
                    const std::set<std::string>* exclus, const EstMotFrancais& francais, const SavoirSynonymes* savoir,
                    const std::set<std::string>* natures) {
  std::string def;
  size_t longueur = 0; // characters of def
  std::set<std::string> vus;
  bool plein = false;
  for (const auto* liste : sens) {
    for (const Sens& s : *liste) {
      if (plein) break;
      bool verbeSeul = false;
      const std::string nature = NatureVraie(mot, s.nature, verbeSeul, francais);
      if (verbeSeul) continue;
      const std::vector<std::string> synonymes = SynonymesDuSens(mot, s, exclus, francais, savoir);
      std::string libelle = LibelleNature(NatureConnue(nature, natures, synonymes, savoir));
      if (TrahitLeMot(mot, libelle)) libelle.clear(); // ADJECTIF must not be defined by its own name
      std::string morceau;
      size_t lgMorceau = 0;
      int retenus = 0;
      for (const auto& syn : synonymes) {
        if (vus.count(syn)) continue;
        std::string ajout;
        if (retenus == 0) {
          if (!def.empty()) ajout += " ; ";
          if (!libelle.empty()) ajout += libelle + " : ";
        } else {
          ajout += ", ";
        }
        ajout += syn;
        const size_t lg = LongueurUtf8(ajout);
        if (longueur + lgMorceau + lg > kLongueurDefinition || retenus == kSynonymesThesaurus) {
          plein = retenus > 0 || !def.empty();
          if (plein) break;
          continue; // a first synonym too long for an empty definition: try the next one
        }
        morceau += ajout;
        lgMorceau += lg;
        vus.insert(syn);
        ++retenus;
      }
      def += morceau;
      longueur += lgMorceau;
      // One sense: the next ones of the thesaurus are often rare or distant uses that would lead.
      if (retenus > 0) plein = true;
    }
  }
  return def;
}

} // namespace varlo::data
