// Ranking the words to find.
//
// Candidates are the thesaurus headwords written in lower-case letters only whose folded form has 6 to
// 8 letters and is in the lexicon. Left out: inflected forms (a conjugated verb that is not an
// infinitive, a past participle next to its infinitive, a plural next to its singular, a feminine
// adjective next to its masculine), excluded words (offensive lists, thesaurus usage tags), and words
// with no usable definition. Several spellings folding to one word (PECHE) are merged.
//
// Commonness score, higher is more common:
//     ln(1 + occurrences in the corpus)          a large body of French prose (dictionary text and its
//                                                literary quotations)
//   + 2.5 when the word is a headword of a basic bilingual dictionary (about 8500 everyday words)
//   + 0.6 ln(1 + number of thesaurus senses citing it as a synonym)
//   - 3   when it is neither noun, adjective nor verb (adverbs, conjunctions...)
// The corpus count carries everyday concrete nouns (MONTAGNE, ORANGE) that the thesaurus rarely cites;
// the dictionary headword lifts the basic vocabulary; the citations separate words of equal counts.
// Ties break alphabetically, so the order is fully determined by the inputs.
#include "Vocabulaire.h"

#include <algorithm>
#include <cmath>

#include "Definitions.h"
#include "Texte.h"

namespace varlo::data {

std::string EntreeDuLexique(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();)
    if (EstMajuscule(LireCodePoint(utf8, i))) return "";
  return Plier(utf8); // "" for hyphens, apostrophes, blanks, digits and the like
}

ParLongueur LexiqueDepuisFormes(const std::set<std::string>& formes) {
  ParLongueur lex;
  for (const auto& p : formes) // sorted and unique already
    if (p.size() >= kLongueurMin && p.size() <= kLongueurMax) lex[p.size() - kLongueurMin].push_back(p);
  return lex;
}

ParLongueur LexiqueDepuisListe(const std::vector<std::string>& entrees) {
  return LexiqueDepuisFormes(FormesConnues(entrees));
}

std::set<std::string> FormesConnues(const std::vector<std::string>& entrees) {
  std::set<std::string> formes;
  for (const auto& e : entrees) {
    std::string p = EntreeDuLexique(e);
    if (!p.empty()) formes.insert(std::move(p));
  }
  return formes;
}

std::vector<std::string> RemplirBloc(const std::vector<std::string>& mots, size_t taille,
                                     const std::set<std::string>& prioritaires,
                                     const std::map<std::string, size_t>& rang, size_t& completes, size_t& ecartes) {
  completes = ecartes = 0;
  std::vector<std::string> bloc;
  if (mots.size() <= taille) {
    bloc = mots;
    for (size_t i = 0; bloc.size() < taille && !mots.empty(); ++i, ++completes) bloc.push_back(mots[i % mots.size()]);
    return bloc;
  }
  std::vector<std::string> ordre = mots;
  auto cle = [&](const std::string& m) {
    const bool p = prioritaires.count(m) != 0;
    const auto it = rang.find(m);
    return std::make_tuple(p ? 0 : 1, it == rang.end() ? SIZE_MAX : it->second, m);
  };
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](const std::string& a, const std::string& b) { return cle(a) < cle(b); });
  ordre.resize(taille);
  std::sort(ordre.begin(), ordre.end());
  ecartes = mots.size() - taille;
  return ordre;
}

std::unordered_map<std::string, long> ClesCorpus(const Thesaurus& th) {
  std::unordered_map<std::string, long> cles;
  for (const auto& [tete, sens] : th.entrees) {
    // 5 to 10 letters: the words to find and the base forms their inflections are compared with.
    const size_t n = Plier(tete).size();
    if (n >= kLongueurMin - 1 && n <= kLongueurMax + 2) cles.emplace(tete, 0);
  }
  return cles;
}

namespace {

bool Contient(const ParLongueur& lex, const std::string& m) {
  if (m.size() < kLongueurMin || m.size() > kLongueurMax) return false;
  const auto& v = lex[m.size() - kLongueurMin];
  return std::binary_search(v.begin(), v.end(), m);
}

// Any word of the French word list, of any length (the inflection checks look at 5 to 9 letters).
struct Connus {
  const ParLongueur& lex;
  const std::set<std::string>& autres;
  const std::set<std::string>* formes;
  bool operator()(const std::string& m) const {
    return Contient(lex, m) || autres.count(m) != 0 || (formes && formes->count(m) != 0);
  }
};

bool FinitPar(const std::string& m, std::string_view fin) { return m.ends_with(fin); }
std::string Sans(const std::string& m, size_t n) { return m.substr(0, m.size() - n); }

// The masculine forms a feminine adjective may come from.
std::vector<std::string> Masculins(const std::string& f) {
  std::vector<std::string> m;
  if (!FinitPar(f, "E")) return m;
  m.push_back(Sans(f, 1));
  static const std::pair<const char*, const char*> kFins[] = {
      {"EUSE", "EUX"}, {"ELLE", "EL"},  {"ENNE", "EN"}, {"IVE", "IF"},    {"ERE", "ER"},
      {"ETTE", "ET"},  {"ONNE", "ON"},  {"CHE", "C"},   {"AICHE", "AIS"}, {"OUCE", "OUX"},
      {"RICE", "EUR"}, {"EUSE", "EUR"}, {"SSE", "S"},   {"LLE", "L"}};
  for (const auto& [fem, masc] : kFins)
    if (FinitPar(f, fem)) m.push_back(Sans(f, std::char_traits<char>::length(fem)) + masc);
  return m;
}

std::set<std::string> MotsDeNature(const std::vector<const std::vector<Sens>*>& sens) {
  std::set<std::string> natures;
  for (const auto* v : sens)
    for (const auto& s : *v) {
      size_t debut = 0;
      while (debut < s.nature.size()) {
        size_t fin = s.nature.find(' ', debut);
        if (fin == std::string::npos) fin = s.nature.size();
        if (fin > debut) natures.insert(s.nature.substr(debut, fin - debut));
        debut = fin + 1;
      }
    }
  return natures;
}

long Occurrences(const Signaux& s, const std::string& graphie) {
  if (s.corpus == nullptr) return 0;
  const auto it = s.corpus->find(graphie);
  return it == s.corpus->end() ? 0 : it->second;
}

// The infinitive a past participle spelling comes from ("passée" -> "passer", "fini" -> "finir",
// "vendu" -> "vendre"), or "" when the spelling has no participle ending.
std::string Infinitif(const std::string& g) {
  static const std::pair<const char*, const char*> kFins[] = {{"ées", "er"}, {"ée", "er"}, {"és", "er"}, {"é", "er"},
                                                              {"ies", "ir"}, {"ie", "ir"}, {"is", "ir"}, {"i", "ir"},
                                                              {"ues", "re"}, {"ue", "re"}, {"us", "re"}, {"u", "re"}};
  for (const auto& [fin, inf] : kFins)
    if (g.ends_with(fin)) return g.substr(0, g.size() - std::char_traits<char>::length(fin)) + inf;
  return "";
}

bool EstEnMinuscules(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = LireCodePoint(utf8, i);
    if (!EstLettre(c) || EstMajuscule(c)) return false;
  }
  return !utf8.empty();
}

// Folded word -> its lower-case spellings among the headwords; `autres` gets the folded headwords of other
// lengths, for the inflection checks.
void RelierGraphies(const ParLongueur& lexique, const Thesaurus& th,
                    std::map<std::string, std::vector<std::string>>& graphies, std::set<std::string>& autres) {
  for (const auto& [tete, sens] : th.entrees) {
    if (!EstEnMinuscules(tete)) continue;
    const std::string p = Plier(tete);
    if (p.empty()) continue;
    graphies[p].push_back(tete);
    if (!Contient(lexique, p)) autres.insert(p);
  }
}

// What the sources tell of one word through its spellings.
struct Releve {
  std::vector<const std::vector<Sens>*> sens;    // the most frequent spelling's senses first
  std::vector<std::pair<long, std::string>> tri; // (-occurrences, spelling), the most frequent first
  long occurrences = 0;
  int citations = 0;
  bool dico = false, infinitif = false;
  bool nom = false, verbe = false, adjectif = false, pronomOuDeterminant = false;
};

Releve Relever(const std::vector<std::string>& ecritures, const Thesaurus& th, const Signaux& s) {
  Releve r;
  for (const auto& e : ecritures) {
    long n = 0;
    if (s.corpus) {
      const auto it = s.corpus->find(e);
      if (it != s.corpus->end()) n = it->second;
    }
    r.tri.emplace_back(-n, e);
    r.occurrences += n;
    const auto c = th.citations.find(e);
    if (c != th.citations.end()) r.citations += c->second;
    if (s.dictionnaire && s.dictionnaire->count(e)) r.dico = true;
    if (e.ends_with("er") || e.ends_with("ir") || e.ends_with("re")) r.infinitif = true;
  }
  std::sort(r.tri.begin(), r.tri.end());
  for (const auto& [n, e] : r.tri) r.sens.push_back(&th.entrees.at(e));
  const auto natures = MotsDeNature(r.sens);
  r.nom = natures.count("Nom") != 0;
  r.verbe = natures.count("Verbe") != 0;
  r.adjectif = natures.count("Adjectif") != 0;
  r.pronomOuDeterminant = natures.count("Pronom") || natures.count("Determinant");
  return r;
}

// A past participle of a known verb, unless used as a noun of its own. A participle used as a noun (ARMEE,
// SORTIE) stays when it is a word of its own: a basic dictionary headword, or at least half as frequent as
// its verb (not ENGAGE beside ENGAGER).
bool ParticipeDeVerbe(const Releve& r, const Connus& connu, const Signaux& s) {
  bool participe = false;
  for (const auto& [moinsN, e] : r.tri) {
    const std::string v = Infinitif(e);
    if (v.empty() || !connu(Plier(v))) continue;
    const long n = -moinsN;
    const bool dicoE = s.dictionnaire && s.dictionnaire->count(e);
    // A feminine form (ARMEE, SORTIE, and the nouns in -té: FACILITE) is kept as a noun of a basic
    // dictionary or when at least half as frequent as its verb; a masculine one (CARRE) needs both,
    // since most are adjectives.
    const bool masculin = (e.ends_with("é") && !e.ends_with("té")) || e.ends_with("i") || e.ends_with("u");
    const bool garde = r.nom && (masculin ? dicoE && 2 * n >= Occurrences(s, v) : dicoE || 2 * n >= Occurrences(s, v));
    // Only a spelling that carries at least half of the word's uses decides (MARCHE stays for "marche").
    if (!garde && 2 * n >= r.occurrences) participe = true;
  }
  return participe;
}

// Whether the word is a function word or an inflected form of another word: no word to find.
bool Flechi(const std::string& mot, const Releve& r, const Connus& connu, const Signaux& s) {
  // Function words (pronouns, determiners) are no words to find, unless nouns too (PERSONNE).
  if (r.pronomOuDeterminant && !r.nom) return true;
  // Conjugated forms: tagged verb only and not an infinitive; past participles beside their verb.
  if (r.verbe && !r.nom && !r.adjectif && !r.infinitif) return true;
  if (r.verbe && !r.nom && !r.infinitif &&
      (connu(mot + "R") || (FinitPar(mot, "E") && connu(Sans(mot, 1) + "R")) ||
       (FinitPar(mot, "ES") && connu(Sans(mot, 2) + "R")) || (FinitPar(mot, "S") && connu(Sans(mot, 1) + "R"))))
    return true;
  if (ParticipeDeVerbe(r, connu, s)) return true;
  // Plurals beside their singular.
  if ((FinitPar(mot, "S") || FinitPar(mot, "X")) && connu(Sans(mot, 1))) return true;
  if (FinitPar(mot, "AUX") && (connu(Sans(mot, 3) + "AL") || connu(Sans(mot, 3) + "AIL"))) return true;
  // Feminine adjectives beside their masculine; as nouns only when a basic dictionary has them (ARMEE).
  for (const auto& m : Masculins(mot))
    if (connu(m) && (!r.nom || !r.dico)) return true;
  return false;
}

// A word the Littré knows only as a participle (ATTIRE, "part. passé") is an inflected form.
bool ParticipeSelonLittre(const std::vector<ArticleLittre>& articles) {
  return !articles.empty() && std::all_of(articles.begin(), articles.end(), [](const ArticleLittre& a) {
    return a.EstParticipe() || a.EstRenvoi();
  }) && std::any_of(articles.begin(), articles.end(), [](const ArticleLittre& a) { return a.EstParticipe(); });
}

// The candidate of a word with its definition and commonness score; false when no usable definition.
// Notes which of the editor's choices and of the team's texts were used.
bool Definir(const std::string& mot, const Releve& r, const std::vector<ArticleLittre>& articles, const Signaux& s,
             Candidat& c) {
  SourcesDefinition sources;
  sources.thesaurus = &r.sens;
  sources.littre = s.littre ? &articles : nullptr;
  sources.exclus = s.exclus;
  sources.francais = s.francais;
  sources.savoir = s.savoir;
  if (s.choix) {
    const auto it = s.choix->find(mot);
    if (it != s.choix->end()) sources.choix = &it->second;
    if (it != s.choix->end() && s.choixLus) s.choixLus->insert(mot);
  }
  // The team's own text, where there is one, replaces the sources' (the editor's file then chooses
  // no sense for the word: the build checked it).
  const TexteRedige* redige = nullptr;
  if (s.rediges) {
    const auto it = s.rediges->find(mot);
    if (it != s.rediges->end()) redige = &it->second;
    if (redige && s.redigesLus) s.redigesLus->insert(mot);
  }
  bool synonymesSeuls = false;
  std::string def = redige ? redige->texte : DefinirMot(mot, sources, &synonymesSeuls);
  if (def.empty()) return false;
  c.pasFacile = sources.choix && sources.choix->moyen;
  c.redige = redige != nullptr;
  c.listeSynonymes = synonymesSeuls || (!redige && sources.choix && sources.choix->thesaurus &&
                                        !sources.choix->sensDesRegles && !sources.choix->ecarte);
  c.sens = r.sens;
  c.mot = mot;
  c.definition = std::move(def);
  c.corpus = r.occurrences;
  c.citations = r.citations;
  c.dictionnaire = r.dico;
  c.synonymesSeuls = synonymesSeuls;
  c.score = std::log1p(static_cast<double>(r.occurrences)) + (r.dico ? 2.5 : 0.0) +
            0.6 * std::log1p(static_cast<double>(r.citations)) - ((r.nom || r.verbe || r.adjectif) ? 0.0 : 3.0);
  return true;
}

} // namespace

std::array<std::vector<Candidat>, 3> ClasserCandidats(const ParLongueur& lexique, const Signaux& s) {
  const Thesaurus& th = *s.thesaurus;
  std::map<std::string, std::vector<std::string>> graphies;
  std::set<std::string> autres;
  RelierGraphies(lexique, th, graphies, autres);
  std::set<std::string> marques;
  for (const auto& m : th.marques) marques.insert(Plier(m));
  const Connus connu{lexique, autres, s.formes};

  std::array<std::vector<Candidat>, 3> resultat;
  for (const auto& [mot, ecritures] : graphies) {
    if (!Contient(lexique, mot)) continue;
    if (s.exclus && s.exclus->count(mot)) continue;
    if (marques.count(mot) || (s.familiers && s.familiers->count(mot))) continue;
    const Releve r = Relever(ecritures, th, s);
    if (Flechi(mot, r, connu, s)) continue;
    std::vector<ArticleLittre> articles;
    if (s.littre) articles = s.littre->Articles(mot);
    if (ParticipeSelonLittre(articles)) continue;
    Candidat c;
    if (!Definir(mot, r, articles, s, c)) continue;
    resultat[mot.size() - kLongueurMin].push_back(std::move(c));
  }
  for (auto& v : resultat)
    std::sort(v.begin(), v.end(), [](const Candidat& a, const Candidat& b) {
      return a.score != b.score ? a.score > b.score : a.mot < b.mot;
    });
  return resultat;
}

std::array<std::vector<const Candidat*>, 2> Niveaux(const std::vector<Candidat>& candidats) {
  std::array<std::vector<const Candidat*>, 2> n;
  const size_t plein = kMotsParSection;
  for (const Candidat& c : candidats) {
    if (!c.pasFacile && n[0].size() < plein) n[0].push_back(&c);
    else if (!c.synonymesSeuls && n[1].size() < plein) n[1].push_back(&c);
    if (n[0].size() == plein && n[1].size() == plein) return n;
  }
  return {};
}

} // namespace varlo::data
