#include "Definitions.h"

#include <algorithm>
#include <stdexcept>

#include "Texte.h"

namespace varlo::data {

// ---------------------------------------------------------------------------------------------------
// Words of a text

namespace {

// The runs of letters of a UTF-8 text, in order.
std::vector<std::string> Mots(const std::string& texte) {
  std::vector<std::string> mots;
  std::string courant;
  for (size_t i = 0; i < texte.size();) {
    const size_t avant = i;
    const char32_t c = LireCodePoint(texte, i);
    if (EstLettre(c)) {
      courant.append(texte, avant, i - avant);
    } else if (!courant.empty()) {
      mots.push_back(std::move(courant));
      courant.clear();
    }
  }
  if (!courant.empty()) mots.push_back(std::move(courant));
  return mots;
}

bool EstMajusculeUtf8(const std::string& s, size_t i) {
  if (i >= s.size()) return false;
  return EstMajuscule(LireCodePoint(s, i));
}

std::string PremiereLettre(std::string s, bool majuscule) {
  if (s.empty()) return s;
  size_t i = 0;
  const char32_t c = LireCodePoint(s, i);
  char32_t d = c;
  if (majuscule) {
    if (c >= 'a' && c <= 'z') d = c - 0x20;
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) d = c - 0x20;
    else if (c == 0x153) d = 0x152;
  } else {
    // Lower-cased only when the next letter is small too: "ADN" and the like stay.
    size_t j = i;
    if (j < s.size() && EstMajuscule(LireCodePoint(s, j))) return s;
    d = EnMinuscule(c);
  }
  std::string out;
  AjouterUtf8(out, d);
  return out + s.substr(i);
}

std::string Rogner(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == ',' || s.back() == ';' || s.back() == ':' ||
                        s.back() == '.'))
    s.pop_back();
  const size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a);
}

} // namespace

bool TrahitLeMot(const std::string& mot, const std::string& texte) {
  const size_t lgRacine = mot.size() >= 6 ? mot.size() - 2 : 4;
  const std::string racine = mot.substr(0, std::min(lgRacine, mot.size()));
  for (const std::string& m : Mots(texte)) {
    const std::string p = Plier(m);
    if (p.find(mot) != std::string::npos || p.starts_with(racine)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------
// The editor's choices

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
      const size_t deuxPoints = champs[1].find(':');
      ok = champs.size() == 2 &&
           (deuxPoints == std::string::npos
                ? nombre(champs[1], c.sens)
                : nombre(champs[1].substr(0, deuxPoints), c.article) &&
                      nombre(champs[1].substr(deuxPoints + 1), c.sens) && c.article >= 1);
    }
    if (!ok) {
      erreur = ou + "expected \"WORD N\", \"WORD A:N\", \"WORD thesaurus N\" (each may end with \"moyen\"), "
                    "\"WORD moyen\" or \"WORD -\"";
      return false;
    }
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
  if (c.moyen) j += j.empty() ? "moyen" : " moyen";
  return j;
}

// ---------------------------------------------------------------------------------------------------
// The defining phrase of a Littré sense

namespace {

// Abbreviations after which a period ends no sentence.
bool EstAbreviation(const std::string& mot) {
  static const std::set<std::string> kAbr = {
      "etc", "v", "n", "s", "adj", "adv", "cf", "p", "t", "MM", "Mme", "St", "ex", "lat",
      "gr", "sq", "éd", "liv", "ch", "vol", "env", "Voy", "voy", "prép", "conj", "interj", "subst",
      "masc", "fém", "plur", "sing", "part", "ind", "prés", "réfl", "loc", "abrév", "fr", "franç", "angl",
      "all", "ital", "esp", "ang", "anc", "mod", "dimin", "augm", "sqq", "chap", "fam", "pop"};
  if (kAbr.count(mot)) return true;
  // A lone capital: an initial ("L." for Linnaeus, "S. m.").
  size_t i = 0;
  return !mot.empty() && EstMajuscule(LireCodePoint(mot, i)) && i == mot.size();
}

// The sentences of a line, without their final period.
std::vector<std::string> Phrases(const std::string& l) {
  std::vector<std::string> out;
  size_t debut = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i] != '.') continue;
    const bool fin = i + 1 == l.size();
    const bool suite = !fin && l[i + 1] == ' ' && (EstMajusculeUtf8(l, i + 2) || l.compare(i + 2, 1, "(") == 0 || l.compare(i + 2, 1, "[") == 0);
    if (!fin && !suite) continue;
    size_t a = i;
    while (a > debut && l[a - 1] != ' ' && l[a - 1] != '(' && l[a - 1] != '\'') --a;
    // "part" is "part. passé", but "en mauvaise part." ends a label.
    const bool finDeLocution = l.compare(a, 4, "part") == 0 && i == a + 4 &&
                               (l.substr(0, a).ends_with("mauvaise ") || l.substr(0, a).ends_with("bonne "));
    if (!fin && !finDeLocution && EstAbreviation(l.substr(a, i - a))) continue;
    out.push_back(Rogner(l.substr(debut, i - debut)));
    debut = i + 1;
  }
  if (debut < l.size()) {
    std::string reste = Rogner(l.substr(debut));
    if (!reste.empty()) out.push_back(std::move(reste));
  }
  return out;
}

enum class Etiquette { Aucune, Neutre, Figuree, Vieillie, Domaine };

// The names of fields a sense may be set in, as the dictionary writes them after "En" ("En botanique,
// nom d'un genre"): sciences, arts and trades.
bool EstNomDeDomaine(const std::string& s) {
  static const std::set<std::string> kDomaines = {
      "anatomie", "botanique", "zoologie", "chimie", "médecine", "géométrie", "mathématiques", "physique",
      "astronomie", "architecture", "droit", "jurisprudence", "grammaire", "musique", "peinture",
      "géologie", "minéralogie", "histoire naturelle", "physiologie", "chirurgie", "pharmacie", "finance",
      "commerce", "philosophie", "logique", "rhétorique", "littérature", "théâtre", "géographie",
      "arithmétique", "algèbre", "pathologie", "mécanique", "optique", "biologie", "économie politique",
      "politique", "sculpture", "danse", "poésie", "versification", "théologie", "administration",
      "marine", "horlogerie", "teinture", "serrurerie", "reliure", "métallurgie", "menuiserie",
      "librairie", "imprimerie", "vénerie", "fauconnerie", "blason", "liturgie", "agriculture",
      "jardinage", "fortification", "artillerie", "manége", "chasse", "pêche", "cuisine", "typographie",
      "photographie", "gravure", "orfèvrerie", "maçonnerie", "charpenterie", "tannerie", "mégisserie"};
  return kDomaines.count(s) != 0;
}

bool Parmi(const std::string& s, std::initializer_list<const char*> liste) {
  for (const char* x : liste)
    if (s == x) return true;
  return false;
}

// What a leading sentence (or a leading "Label," of one) says about the sense, and for "Terme de
// marine" the field, "marine".
Etiquette LireUneEtiquette(const std::string& s, std::string& domaine);

// A sentence made of labels only, "Fig. et particulièrement, au pluriel": the strongest of them.
Etiquette LireEtiquette(const std::string& phrase, std::string& domaine) {
  const std::string s = PremiereLettre(phrase, true);
  const Etiquette e = LireUneEtiquette(s, domaine);
  if (e != Etiquette::Aucune) return e;
  std::vector<std::string> parties;
  size_t debut = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    const bool virgule = s.compare(i, 2, ", ") == 0, et = s.compare(i, 4, " et ") == 0;
    if (i < s.size() && !virgule && !et) continue;
    parties.push_back(PremiereLettre(Rogner(s.substr(debut, i - debut)), true));
    debut = i + (virgule ? 2 : 4);
    i = debut - 1;
  }
  if (parties.size() < 2) return Etiquette::Aucune;
  Etiquette pire = Etiquette::Neutre;
  for (const auto& p : parties) {
    std::string d;
    const Etiquette x = LireUneEtiquette(p, d);
    if (x == Etiquette::Aucune || x == Etiquette::Domaine) return Etiquette::Aucune;
    if (x == Etiquette::Vieillie || (x == Etiquette::Figuree && pire == Etiquette::Neutre)) pire = x;
  }
  return pire;
}

Etiquette LireUneEtiquette(const std::string& s, std::string& domaine) {
  if (Parmi(s, {"Fig", "Figurément", "Au figuré", "Par extension", "Par analogie", "Poétiquement",
                "Familièrement", "Populairement", "Fam", "Ironiquement", "Proverbialement",
                "Par plaisanterie", "Abusivement", "Par exagération", "Terme familier", "Terme populaire",
                "Terme de mépris", "Terme de dénigrement", "Dans le style familier", "Par ironie",
                "En mauvaise part", "Terme d'injure", "Injurieusement", "Trivialement", "Bassement",
                "Terme bas", "Burlesquement", "Dans le langage familier", "Dans le langage populaire", "Fig. et familièrement",
                "Fig. et populairement", "Fig. et fam", "Fig. et familièrement", "Figuré", "Très bas",
                "Dans le style élevé", "Dans le style soutenu", "Par dénigrement", "En mauvaise part",
                "Par moquerie", "Par mépris", "De moquerie", "De mépris", "De dénigrement", "Trivial",
                "Bas", "Trivialement"}))
    return Etiquette::Figuree;
  if (Parmi(s, {"Vieux", "Vieilli", "Vieux mot", "Vieux langage", "Anciennement", "Autrefois",
                "Terme vieilli", "Inusité", "Il a vieilli", "Il vieillit", "Vieux et inusité", "Peu usité",
                "Archaïsme", "Vieux en ce sens", "Ce sens a vieilli", "Dans l'ancienne langue",
                "Vieux style", "Mot vieilli", "Ancien terme", "Terme ancien", "Dans l'ancien langage",
                "Mot ancien", "Terme féodal", "Mot vieux", "Terme de féodalité"}) ||
      s.starts_with("Ancien terme") || s.starts_with("Anciennement"))
    return Etiquette::Vieillie;
  if (Parmi(s, {"S. m", "S. f", "S. m. et f", "Adj", "Adv", "V. a", "V. n", "V. réfl", "Substantivement",
                "Adjectivement", "Au plur", "Au pluriel", "Au sing", "Au singulier", "Absolument",
                "Particulièrement", "Spécialement", "En général", "Dans le langage ordinaire",
                "Néologisme", "Technologie", "Terme didactique", "Terme général", "Terme militaire",
                "Terme rural", "Terme technique", "Terme d'art", "Terme de métier", "Terme de pratique",
                "Généralement", "Proprement", "Au propre", "Dans le sens propre", "Neutralement",
                "Activement", "Terme collectif", "Se dit absolument", "En particulier", "Collectivement",
                "En un sens général", "Dans un sens général", "Par excellence", "Terme de palais",
                "Part. passé", "Part. prés", "Au plur", "Au pl", "Pronominalement", "Réciproquement",
                "Elliptiquement", "Étymologiquement", "Dans le langage général", "Abusivement", "Plus particulièrement", "Plus ordinairement",
                "Ordinairement", "Le plus souvent", "Souvent", "Quelquefois", "Parfois", "Surtout",
                "En un sens plus restreint", "Dans un sens plus restreint", "En un sens plus étendu",
                "Dans un sens plus étendu", "Au pl", "Par abus", "S. m. pl", "S. f. pl", "Et f", "M", "F",
                "Invariable", "Adj. invariable", "Adverbialement", "Intransitivement", "Transitivement",
                "En bonne part", "Dans une acception plus étendue", "Dans une acception générale"}))
    return Etiquette::Neutre;
  // A remark on the use before the phrase: "En parlant des eaux, sortir de terre".
  if (s.starts_with("En parlant d") && s.find(", ") == std::string::npos) return Etiquette::Neutre;
  // "En botanique": the field's use, as "Terme de botanique".
  if (s.starts_with("En ") && EstNomDeDomaine(s.substr(3))) {
    domaine = s.substr(3);
    return Etiquette::Domaine;
  }
  // "Terme scientifique", "Terme de science": no field to name.
  if ((s.starts_with("Terme ") || s.starts_with("Mot ")) && std::count(s.begin(), s.end(), ' ') <= 2 &&
      s.find(" de ") == std::string::npos && s.find(" d'") == std::string::npos)
    return Etiquette::Neutre;
  for (const char* debut : {"Terme de la ", "Terme de l'", "Terme de ", "Terme d'", "Terme du ", "Terme des ",
                            "T. de ", "T. d'", "En termes d'",
                            "En termes de ", "En terme de ", "Termes de "}) {
    if (!s.starts_with(debut)) continue;
    domaine = s.substr(std::char_traits<char>::length(debut));
    // "marine et de pêche" -> "marine et pêche"; "peinture, de sculpture, d'architecture" ->
    // "peinture, sculpture, architecture".
    for (const auto& [de, par] : {std::pair<const char*, const char*>{" et de ", " et "}, {" et d'", " et "},
                                  {", de la ", ", "}, {", de l'", ", "}, {", de ", ", "}, {", d'", ", "},
                                  {", du ", ", "}, {", des ", ", "}})
      for (size_t p = 0; (p = domaine.find(de, p)) != std::string::npos;)
        domaine.replace(p, std::char_traits<char>::length(de), par);
    size_t mots = 1;
    for (char c : domaine) mots += c == ' ';
    // A field of a few words ("religion des Grecs et des Romains", "graveur sur métaux ou pierres
    // fines"); a longer sentence is a phrase ("Terme de mépris qu'on inflige à une coterie").
    if ((mots > 4 && LongueurUtf8(domaine) > 40) || domaine.empty() || domaine.find(" qu") != std::string::npos)
      return Etiquette::Aucune;
    if (domaine.find("ancien") != std::string::npos) return Etiquette::Vieillie; // "ancienne chancellerie"
    return Etiquette::Domaine;
  }
  return Etiquette::Aucune;
}

// Parenthesised and bracketed asides go, with the blank before them.
std::string SansApartes(const std::string& s) {
  std::string out;
  int prof = 0;
  for (char c : s) {
    if (c == '(' || c == '[') {
      if (prof++ == 0)
        while (!out.empty() && out.back() == ' ') out.pop_back();
      continue;
    }
    if ((c == ')' || c == ']') && prof > 0) {
      --prof;
      continue;
    }
    if (prof == 0) out += c;
  }
  return out;
}

// A Latin binomial after the French name, ", populus tremula, L" or "(genre parus de Linné)": goes.
std::string SansNomLatin(std::string s) {
  if (s.ends_with(", L") || s.ends_with(" L")) {
    s.resize(s.size() - 3);
    const size_t v = s.rfind(", ");
    if (v != std::string::npos) {
      const std::string latin = s.substr(v + 2);
      bool minuscules = !latin.empty();
      for (char c : latin) minuscules &= (c >= 'a' && c <= 'z') || c == ' ' || c == '-';
      if (minuscules) s.resize(v);
    }
  }
  return s;
}

// How many words of a text carry meaning: neither grammar words (articles, prepositions, pronouns,
// auxiliaries), nor words too general to define alone ("chose", "endroit", "sorte"), nor grammatical
// labels ("invariable"). "Endroit dans une chambre" has one; "Qui dort" one; "Invariable" none.
size_t MotsPleins(const std::string& texte) {
  static const std::set<std::string> kVides = {
      "le", "la", "les", "l", "un", "une", "des", "de", "du", "d", "à", "au", "aux", "et", "ou", "en",
      "qui", "que", "qu", "quoi", "dont", "où", "par", "pour", "avec", "sans", "sur", "sous", "dans", "se",
      "s", "ce", "c", "cet", "cette", "ces", "son", "sa", "ses", "leur", "leurs", "il", "elle", "ils",
      "elles", "on", "ne", "n", "pas", "point", "plus", "est", "sont", "être", "a", "ont", "avoir", "fait",
      "faire", "celui", "celle", "ceux", "celles", "quelque", "quelqu", "chose", "choses", "sorte",
      "espèce", "genre", "nom", "terme", "manière", "endroit", "lieu", "partie", "y", "lui", "adj", "adv",
      "v", "m", "f", "invariable", "adverbialement", "substantivement", "adjectivement", "absolument",
      "pluriel", "singulier", "masculin", "féminin", "intransitivement", "transitivement"};
  size_t n = 0;
  for (const std::string& m : Mots(texte)) {
    std::string bas;
    for (size_t i = 0; i < m.size();) AjouterUtf8(bas, EnMinuscule(LireCodePoint(m, i)));
    n += kVides.count(bas) == 0;
  }
  return n;
}

bool FinitParMotOutil(const std::string& s) {
  for (const char* m : {" et", " ou", " de", " des", " du", " à", " le", " la", " les", " un", " une",
                        " qui", " que", " dont", " en", " par", " pour", " avec", " sur", " dans", " d'", " l'"})
    if (s.ends_with(m)) return true;
  return false;
}

// True when the text ends inside an aside opened by a comma after a relative word ("qui, commençant
// avec la féodalité"): a cut there would leave it open. An aside closed by a later comma ("ou, plus
// généralement, comme chez les Romains, nom qui précède") is whole.
bool OuvreUneIncise(const std::string& s) {
  for (const char* o : {"qui, ", "que, ", "dont, ", "où, ", "et, ", "mais, ", "ou, "}) {
    const size_t p = s.rfind(o);
    if (p != std::string::npos && (p == 0 || s[p - 1] == ' ') &&
        s.find(", ", p + std::char_traits<char>::length(o)) == std::string::npos)
      return true;
  }
  return false;
}

// True when the words after a coordination open a clause of their own ("et communiquant avec le
// dehors", "et qui...") rather than the second half of a pair ("entre l'adolescence et la vieillesse").
bool OuvreUneProposition(const std::string& suite) {
  for (const char* relatif : {"qui ", "que ", "qu'", "dont ", "où ", "dans lequel", "dans laquelle"})
    if (suite.starts_with(relatif)) return true;
  const size_t blanc = suite.find(' ');
  const std::string mot = suite.substr(0, blanc);
  return mot.size() > 5 && mot.ends_with("ant"); // a present participle: "et communiquant"
}

bool OuvreParUnDeterminant(const std::string& t) {
  for (const char* d : {"un ", "une ", "des ", "le ", "la ", "les ", "l'", "du ", "son ", "sa ", "ses ", "leur ",
                        "leurs ", "ce ", "cet ", "cette ", "ces "})
    if (t.starts_with(d)) return true;
  return false;
}

// True when a cut at the ", " at `virgule` would fall inside an enumeration of names: the list goes on
// after the comma and what comes before it is its first item, set apart from what it enumerates ("trois
// cavités splanchniques, la tête", then "le thorax et l'abdomen"), or the subject of a relative clause
// whose verb comes after the list ("pendant laquelle une assemblée, un corps politique, ... est réuni").
bool CoupeUneEnumeration(const std::string& s, size_t virgule) {
  if (!OuvreParUnDeterminant(s.substr(virgule + 2))) return false;
  const size_t v = s.rfind(", ", virgule == 0 ? 0 : virgule - 1);
  const std::string dernier = v == std::string::npos ? s.substr(0, virgule) : s.substr(v + 2, virgule - v - 2);
  // An item cut off from its list: "cavités splanchniques, la tête" (the list goes on), but not "la
  // police des rues, des chemins", whose list opened before the comma.
  if (v != std::string::npos && OuvreParUnDeterminant(dernier) && Mots(dernier).size() <= 4) {
    const std::string avant = s.substr(0, v);
    size_t tete = std::string::npos;
    for (size_t i = avant.find(' '); i != std::string::npos; i = avant.find(' ', i + 1))
      if (OuvreParUnDeterminant(avant.substr(i + 1))) tete = i + 1;
    if (OuvreParUnDeterminant(avant) && tete == std::string::npos) tete = 0;
    if (tete == std::string::npos || Mots(avant.substr(tete)).size() > 3) return true;
  }
  // The segment the list hangs on: back over the items.
  std::string tete = dernier;
  for (size_t w = v; w != std::string::npos && OuvreParUnDeterminant(tete) && Mots(tete).size() <= 4;) {
    const size_t u = w == 0 ? std::string::npos : s.rfind(", ", w - 1);
    tete = u == std::string::npos ? s.substr(0, w) : s.substr(u + 2, w - u - 2);
    w = u;
  }
  for (const char* relatif : {" laquelle ", " lequel ", " lesquels ", " lesquelles ", " où ", " dont ", " que "}) {
    const size_t r = tete.rfind(relatif);
    if (r == std::string::npos) continue;
    // "tels que la grosse caisse": a comparison, not a relative pronoun.
    const size_t m = tete.rfind(' ', r == 0 ? 0 : r - 1);
    const std::string avantQue = tete.substr(m == std::string::npos ? 0 : m + 1, r - (m == std::string::npos ? 0 : m + 1));
    if (Parmi(avantQue, {"tel", "tels", "telle", "telles", "ainsi", "autant", "plus", "moins", "même", "de même"}))
      continue;
    const std::string suite = tete.substr(r + std::char_traits<char>::length(relatif));
    if (OuvreParUnDeterminant(suite) && Mots(suite).size() <= 4) return true;
  }
  return false;
}

// The phrase cut to at most `limite` characters at a clause boundary: its first " ; " when the part
// before it stands alone, then the longest part that fits before a ", " or before an " et " or " ou "
// that opens a clause, never inside an enumeration, holds a word with a meaning and that `recevable`
// takes. The longest: "Endroit
// dans une chambre, disposé pour servir de foyer" rather than "Endroit dans une chambre". "" when no
// cut fits.
std::string Couper(std::string s, size_t limite, const std::function<bool(const std::string&)>& recevable) {
  const size_t pv = s.find(" ; ");
  if (pv != std::string::npos && LongueurUtf8(s.substr(0, pv)) >= 12) s.resize(pv);
  const size_t dp = s.find(" : ");
  if (dp != std::string::npos && LongueurUtf8(s.substr(0, dp)) >= 12) {
    // The short clause that announces a list goes with it: "Genre de rosacées, dans lequel on
    // distingue : ...", but not a clause of the phrase ("Celui qui, sous les empereurs, faisait
    // métier de dénoncer... : métier qui...").
    s.resize(dp);
    const size_t v = s.rfind(", ");
    if (v != std::string::npos && LongueurUtf8(s.substr(0, v)) >= 12 && Mots(s.substr(v)).size() <= 6 &&
        !OuvreUneIncise(s.substr(0, v)))
      s.resize(v);
  }
  if (LongueurUtf8(s) <= limite && (!recevable || recevable(s))) return s;
  // Clause boundaries first (", "), then coordinations (" et ", " ou "), the longest part that fits
  // and still carries the defining words.
  std::vector<size_t> places;
  for (size_t p = s.find(", "); p != std::string::npos; p = s.find(", ", p + 1))
    if (!CoupeUneEnumeration(s, p)) places.push_back(p);
  for (const char* b : {" et ", " ou "})
    for (size_t p = s.find(b); p != std::string::npos; p = s.find(b, p + 1))
      if (OuvreUneProposition(s.substr(p + 4))) places.push_back(p);
  std::sort(places.rbegin(), places.rend());
  for (size_t p : places) {
    const std::string avant = Rogner(s.substr(0, p));
    if (LongueurUtf8(avant) <= limite && LongueurUtf8(avant) >= 20 && !FinitParMotOutil(avant) &&
        !OuvreUneIncise(avant) && MotsPleins(avant) >= 1 && (!recevable || recevable(avant)))
      return avant;
  }
  return "";
}

// A setting with nothing defined after it: a few words ("À la Cour de cassation", "Dans le régime
// féodal"), a setting of any length without a comma ("Dans les fonderies de plomb pour les armes à
// feu", "Chez les cordonniers", "En quelques provinces", "Dans une acception plus étendue"), or a
// field alone ("En anatomie comparée").
bool EstUnCadreSeul(const std::string& p) {
  const std::vector<std::string> mots = Mots(p);
  if (mots.size() <= 5)
    for (const char* cadre : {"À la ", "À l'", "Au ", "Aux ", "Dans le ", "Dans la ", "Dans les ", "Dans l'", "Chez "})
      if (p.starts_with(cadre)) return true;
  if (p.find(", ") != std::string::npos) return false;
  for (const char* cadre : {"Dans le ", "Dans la ", "Dans les ", "Dans l'", "Chez ", "En quelques ",
                            "Dans une acception", "Dans un sens", "En un sens"})
    if (p.starts_with(cadre)) return true;
  if (p.starts_with("En ") && mots.size() >= 2 && mots.size() <= 4)
    return EstNomDeDomaine(mots[1]) || (mots.size() >= 3 && EstNomDeDomaine(mots[1] + " " + mots[2]));
  return false;
}

// A word to find shaped as an infinitive (DERANGER, POCHER, ENDUIRE, RECEVOIR).
bool FormeInfinitive(const std::string& mot) {
  for (const char* fin : {"ER", "IR", "RE", "OIR"})
    if (mot.size() > 3 && mot.ends_with(fin)) return true;
  return false;
}

// True when the phrase opens with an object pronoun before a verb ("L'interrompre", "Les casser",
// "Lui faire quitter"), not with an article ("La portion", "Le repas"); `longueur` is that of the
// pronoun with its blank or apostrophe.
bool PronomEnTete(const std::string& p, size_t& longueur) {
  for (const char* pronom : {"L'", "Le ", "La ", "Les ", "Lui ", "Leur ", "L’"}) {
    if (!p.starts_with(pronom)) continue;
    longueur = std::char_traits<char>::length(pronom);
    const std::vector<std::string> mots = Mots(p.substr(longueur));
    if (mots.empty()) return false;
    std::string verbe;
    for (size_t i = 0; i < mots[0].size();) AjouterUtf8(verbe, EnMinuscule(LireCodePoint(mots[0], i)));
    if (Parmi(verbe, {"y", "en"}) && mots.size() > 1) verbe = mots[1]; // "les y laisser"
    // A pronoun that belongs to the locution: "L'emporter sur", "Le disputer à".
    if (Parmi(verbe, {"emporter", "disputer"})) return false;
    for (const char* fin : {"er", "ir", "re", "oir"})
      if (verbe.size() > 3 && verbe.ends_with(fin)) return true;
    return false;
  }
  return false;
}

} // namespace

Phrase PhraseDuSens(const SensLittre& sens, const std::string& mot, const EstMotFrancais& francais) {
  Phrase r;
  if (sens.lignes.empty()) return r;
  std::string ligne = sens.lignes[0];
  // A slip of the dictionary's text, "Ter me de mer": the label reads as written.
  for (size_t t = 0; (t = ligne.find("Ter me ", t)) != std::string::npos;) ligne.replace(t, 7, "Terme ");
  // Another: a label without its period before the phrase, "Terme familier Qui tient du paysan".
  for (const char* etiquette : {"Terme familier ", "Terme populaire "})
    if (ligne.starts_with(etiquette) && EstMajusculeUtf8(ligne, std::char_traits<char>::length(etiquette)))
      ligne.insert(std::char_traits<char>::length(etiquette) - 1, ".");
  std::vector<std::string> ph = Phrases(ligne);
  std::string domaine;
  size_t k = 0;
  for (; k < ph.size(); ++k) {
    std::string d;
    Etiquette e = LireEtiquette(ph[k], d);
    if (e == Etiquette::Aucune) {
      // "Par extension, marcher dans une boue épaisse": the label before a comma.
      const size_t v = ph[k].find(", ");
      if (v != std::string::npos) e = LireEtiquette(ph[k].substr(0, v), d);
      if (e != Etiquette::Aucune) {
        ph[k] = PremiereLettre(ph[k].substr(v + 2), true);
      } else if (ph[k].starts_with("Fig. ")) {
        // "Fig. en parlant des ouvrages de l'esprit": the label before a sentence that goes on.
        e = Etiquette::Figuree;
        ph[k] = PremiereLettre(ph[k].substr(5), true);
      } else {
        break;
      }
      --k; // read the rest of the sentence again
    }
    if (e == Etiquette::Figuree) r.figure = true;
    if (e == Etiquette::Vieillie) r.vieilli = true;
    if (e == Etiquette::Domaine && domaine.empty()) domaine = d;
  }
  if (k >= ph.size() && sens.lignes.size() > 1 && ph.size() <= 2) {
    // "S. f." alone on its line: the phrase is on the next one.
    SensLittre suite;
    suite.lignes.assign(sens.lignes.begin() + 1, sens.lignes.end());
    Phrase r2 = PhraseDuSens(suite, mot, francais);
    r2.figure |= r.figure;
    r2.vieilli |= r.vieilli;
    return r2;
  }
  if (k >= ph.size()) return r;
  std::string p = ph[k];
  if (p.starts_with("Voy") || p.starts_with("V. ") || p.starts_with("Voyez")) return r;
  r.domaine = !domaine.empty();
  // A sense set in a past world is an old use ("Dans l'ancienne Église"); one set in antiquity is
  // taken as the use of a field, which defines only when nothing plainer does (SIBYLLE, LEGION).
  for (const char* passe : {"Dans l'ancienne", "Dans l'ancien", "Dans les premiers temps", "Au moyen âge",
                            "Dans le moyen âge", "Sous l'ancienne monarchie", "Dans la féodalité"})
    if (p.starts_with(passe)) r.vieilli = true;
  for (const char* antique : {"Chez les Romains", "Chez les anciens", "Chez les Grecs", "Dans l'antiquité",
                              "Dans l'Antiquité"})
    if (p.starts_with(antique)) r.domaine = true;
  for (const char* vieux : {"n'a plus guère d'emploi", "peu usité", "vieilli", "inusité", "hors d'usage", "ne se dit plus",
                            "ne s'emploie plus", "Vieux", "autrefois", "anciennement", "Autrefois", "Anciennement",
                            "Jadis", "jadis", "ne subsiste plus", "l'ancienne physique", "l'ancienne chimie", "l'ancienne médecine"})
    if (p.find(vieux) != std::string::npos) r.vieilli = true;
  p = Rogner(SansNomLatin(Rogner(SansApartes(p))));
  // A leading label without its period ("Proprement espace resserré", "Dans le langage général, qui
  // excite") and a trailing remark on the use ("..., en parlant des choses", "..., au sens actif") go.
  for (bool encore = true; encore;) {
    encore = false;
    for (const char* tete :
         {"Plus particulièrement encore, ", "Plus particulièrement, ", "Proprement et étymologiquement, ",
          "Absolument et abusivement ", "Proprement ", "Proprement, ", "Généralement, ", "Particulièrement, ",
          "Absolument, ", "Ordinairement, ", "Dans le langage général, ", "En général, ", "Au propre, ",
          "Dans un sens général, ", "Dans un sens très général, ", "Dans le langage ordinaire, ",
          "Dans l'usage ordinaire, ", "En style de ", "Aujourd'hui, ", "Au propre ", "Plus souvent, ",
          "Simplement, ", "Sans complément, "}) {
      if (!p.starts_with(tete)) continue;
      std::string reste = p.substr(std::char_traits<char>::length(tete));
      if (std::string_view(tete) == "En style de ") {
        const size_t v = reste.find(", ");
        if (v == std::string::npos) break;
        reste = reste.substr(v + 2);
      }
      p = PremiereLettre(reste, true);
      encore = true; // "Aujourd'hui, particulièrement, musicien": both go
      break;
    }
  }
  // "Aujourd'hui soldat appartenant à un corps...": the time of the sense, without its comma.
  if (p.starts_with("Aujourd'hui ") && !p.starts_with("Aujourd'hui et ")) p = PremiereLettre(p.substr(12), true);
  // A phrase opening with the word itself or a locution of it ("Pénitent, pénitente, celui, celle
  // qui se repent"; "Toilette de propreté, soins que l'on prend pour se laver"): the definition
  // follows that head. It is kept apart: it may define the locution rather than the word, which
  // the editor tells.
  if (!mot.empty()) {
    size_t debut = 0;
    const std::vector<std::string> mots = Mots(p);
    const bool ouvre = !mots.empty() && (TrahitLeMot(mot, mots[0]) ||
                                         (mots.size() > 1 && Parmi(mots[0], {"Le", "La", "Les", "L", "Un", "Une"}) &&
                                          TrahitLeMot(mot, mots[1])));
    // The head is made of short names ("Maison de ville, maison commune"), not of a clause that
    // defines ("maison qui appartient au roi").
    auto nom = [&](const std::string& tete) {
      const std::vector<std::string> m = Mots(tete);
      if (m.size() > 5 || !TrahitLeMot(mot, tete) || tete.find(" ; ") != std::string::npos) return false;
      for (const std::string& x : m)
        if (Parmi(x, {"qui", "que", "qu", "où", "dont", "lequel", "laquelle", "lesquels", "lesquelles"})) return false;
      return true;
    };
    for (size_t v; ouvre && (v = p.find(", ", debut)) != std::string::npos; debut = v + 2)
      if (!nom(p.substr(debut, v - debut))) break;
    if (debut > 0 && Mots(p.substr(debut)).size() >= 3) {
      r.locution = p.substr(0, debut - 2);
      p = PremiereLettre(p.substr(debut), true);
    }
  }
  // A verb's phrase opening with an object pronoun ("L'interrompre dans ses occupations") leans on a
  // referent the dictionary gave before it: the object of its locution ("Déranger quelqu'un,
  // l'interrompre...") takes the pronoun's place after the verb, "Interrompre quelqu'un dans ses
  // occupations"; with no locution to give it ("Lui faire quitter sa place"), the pronoun goes and
  // the phrase is marked, for the rules to prefer another sense.
  if (size_t lg = 0; FormeInfinitive(mot) && PronomEnTete(p, lg)) {
    const std::string reste = p.substr(lg);
    // The object of the locution: "Déranger quelqu'un" gives "quelqu'un"; an indirect pronoun ("Lui
    // dissiper son bien") takes it after "à".
    const size_t espace = r.locution.find(' ');
    const bool indirect = p.starts_with("Lui ") || p.starts_with("Leur ");
    std::string objet = espace == std::string::npos || r.locution.find(", ") != std::string::npos ||
                                !TrahitLeMot(mot, r.locution.substr(0, espace))
                            ? ""
                            : r.locution.substr(espace + 1);
    if (indirect && !objet.empty()) {
      if (objet.starts_with("le ")) objet = "au " + objet.substr(3);
      else if (objet.starts_with("les ")) objet = "aux " + objet.substr(4);
      else objet = "à " + objet;
    }
    if (!objet.empty()) {
      const size_t finVerbe = Mots(reste).front().size(); // "Battre, le malmener": before the comma
      p = PremiereLettre(reste.substr(0, finVerbe) + " " + objet + reste.substr(finVerbe), true);
    } else {
      // A direct pronoun goes ("Le faire passer du beau au mauvais"); an indirect one stays, its
      // loss would turn the sense round ("Lui dissiper son bien").
      if (!indirect) p = PremiereLettre(reste, true);
      r.pronom = true;
    }
  }
  // A leading remark on the sense before a comma: "Par passage du sens abstrait au sens concret, celui
  // qui a vu", "En général et dans le style relevé, pris, détenu".
  if (const size_t v = p.find(", "); v != std::string::npos && v < 60) {
    const std::string tete = p.substr(0, v);
    bool remarque = false;
    for (const char* debut : {"Par ", "Dans ", "En ", "Au ", "Chez les modernes", "D'une manière", "Aujourd'hui"})
      if (tete.starts_with(debut)) remarque = true;
    bool surLeSens = false;
    for (const char* m : {"sens", "style", "langage", "général", "propre", "figuré", "particulier", "modernes",
                          "extension", "assimilation", "analogie", "idée", "passage", "métonymie"})
      if (tete.find(m) != std::string::npos) surLeSens = true;
    if (remarque && surLeSens) {
      // "Par une autre extension, ...", "Par assimilation, ...": a derived use.
      for (const char* m : {"extension", "assimilation", "analogie", "péjorati"})
        if (tete.find(m) != std::string::npos) r.figure = true;
      p = PremiereLettre(p.substr(v + 2), true);
      if (p.find("sens") != std::string::npos) return r;
    }
  }
  // The origin before the sense: "Mot anglais qui signifie gaieté d'imagination" is "Gaieté
  // d'imagination".
  for (const char* mot : {"Mot ", "Terme "}) {
    if (!p.starts_with(mot)) continue;
    for (const char* sens : {" qui signifie ", " employé pour signifier ", " employé pour désigner ",
                             " employé familièrement pour désigner ", " qui veut dire "}) {
      const size_t q = p.find(sens);
      if (q == std::string::npos || Mots(p.substr(0, q)).size() != 2) continue;
      p = PremiereLettre(p.substr(q + std::char_traits<char>::length(sens)), true);
      break;
    }
  }
  // The place in a classification says nothing to a player: "Oiseau de l'ordre des passereaux" is
  // "Oiseau", and "Genre de la famille des tiliacées" nothing at all.
  for (const char* classe : {" de la famille des ", " de l'ordre des ", " de la classe des ", " de la tribu des "}) {
    const size_t c = p.find(classe);
    if (c == std::string::npos) continue;
    const size_t fin = p.find_first_of(",;", c + std::char_traits<char>::length(classe));
    std::string avant = p.substr(0, c), apres = fin == std::string::npos ? "" : p.substr(fin);
    if (apres.starts_with(";")) apres.clear();
    while (!avant.empty() && avant.back() == ',') avant.pop_back();
    std::string reste = avant + apres;
    while (FinitParMotOutil(reste) || reste.ends_with(",")) {
      reste = Rogner(reste);
      const size_t blanc = reste.rfind(' ');
      if (FinitParMotOutil(reste) && blanc != std::string::npos) reste.resize(blanc);
    }
    if (Mots(reste).size() >= 2) p = Rogner(reste);
    else if (avant == "Genre" || avant == "Espèce" || avant == "Famille") return r;
  }
  if (p.starts_with("Genre") && Mots(p).size() <= 3) return r;
  if (p.ends_with("nom d'un genre") || p.ends_with("Nom d'un genre")) return r;
  // Notes on usage, not definitions: "Il se dit aussi de la race", "On dit aussi".
  for (const char* note : {"Il se dit", "Se dit aussi", "Il s'emploie", "S'emploie", "On dit", "On le dit",
                           "Il se prend", "Se prend", "Il signifie", "Dans ce sens", "En ce sens", "Ce mot",
                           "Cette locution", "Cette expression", "Il est aussi", "Il s'est dit", "Se disait",
                           "Il se disait", "On disait", "On l'emploie", "Même sens", "Le même que",
                           "Même signification", "On appelle aussi", "On a dit", "Il a été", "Il se construit",
                           "Se construit", "Il prend", "En parlant", "Il est pris", "Est pris", "Pris ", "Se conjugue", "Il se conjugue", "Avec un nom", "Avec le",
                           "N'est", "Il ne s'emploie", "Ne s'emploie", "Au sens latin", "Impersonnellement",
                           "Se dit,", "Synonyme de", "Usité", "Par passage", "Par suite", "Par extension du", "Avec l'", "Par métonymie", "Nom donné à différents", "Comparatif", "Superlatif"})
    if (p.starts_with(note)) return r;
  for (const char* note : {"usité", "s'emploie", "locution", "se dit aussi"})
    if (p.find(note) != std::string::npos) return r;
  if (EstUnCadreSeul(p)) return r;
  if (p.ends_with(", etc")) p.resize(p.size() - 5);
  for (const char* queue : {", en parlant d", ", au sens ", ", dans le sens ", ", en termes de ", ", en style de "}) {
    const size_t q = p.rfind(queue);
    if (q != std::string::npos && q > 10 && p.find(", ", q + 2) == std::string::npos) p.resize(q);
  }
  if (p.empty()) return r;
  const std::string prefixe = domaine.empty() ? "" : PremiereLettre(domaine, true) + " : ";
  std::function<bool(const std::string&)> recevable;
  if (!mot.empty())
    recevable = [&](const std::string& t) { return DefautPhrase(mot, prefixe + t, francais).empty(); };
  p = Couper(p, kLongueurDefinition - LongueurUtf8(prefixe), recevable);
  // Nothing but labels ("Invariable", "N" of "v. n."), a place in a classification ("Genre de
  // rosacées" once cut) or a setting defines nothing.
  if (p.empty() || MotsPleins(p) == 0 || (p.starts_with("Genre") && Mots(p).size() <= 3) || EstUnCadreSeul(p))
    return r;
  r.texte = prefixe.empty() ? PremiereLettre(p, true) : prefixe + PremiereLettre(p, false);
  return r;
}

std::string DefautPhrase(const std::string& mot, const std::string& phrase, const EstMotFrancais& francais) {
  if (phrase.empty()) return "no defining phrase";
  if (TrahitLeMot(mot, phrase)) return "a word gives " + mot + " away";
  if (phrase.find_first_of("0123456789") != std::string::npos) return "holds a digit";
  if (LongueurUtf8(phrase) > kLongueurDefinition) return "too long";
  for (const std::string& m : Mots(phrase))
    if (francais && !francais(m)) return "\"" + m + "\" is not in the French word lists";
  return "";
}

// ---------------------------------------------------------------------------------------------------
// The thesaurus

std::string LibelleNature(const std::string& nature) {
  static const std::pair<const char*, const char*> kNoms[] = {
      {"Nom", "nom"},           {"Verbe", "verbe"},         {"Adjectif", "adjectif"},
      {"Adverbe", "adverbe"},   {"Preposition", "préposition"}, {"Determinant", "déterminant"},
      {"Pronom", "pronom"},     {"Conjonction", "conjonction"}, {"Interjection", "interjection"},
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
    if (c < 0x20 || c == '@' || c == '"' || c == ',' || c == ';' || c == ':' || c == '(' || c == ')' ||
        c == 0xFFFD)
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
  static const std::pair<const char*, const char*> kAbreviations[] = {
      {"s", "Nom"},          {"subst", "Nom"},         {"adj", "Adjectif"},        {"part", "Adjectif"},
      {"v", "Verbe"},        {"verbe", "Verbe"},       {"adv", "Adverbe"},         {"prép", "Preposition"},
      {"conj", "Conjonction"}, {"interj", "Interjection"}, {"pron", "Pronom"}};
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
        bool a = false, dit = false; // an entry of unknown nature ("?") says nothing either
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
                    const std::set<std::string>* exclus, const EstMotFrancais& francais,
                    const SavoirSynonymes* savoir, const std::set<std::string>* natures) {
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

// ---------------------------------------------------------------------------------------------------
// The definition of a word to find

namespace {

// The last sense number the rules take a definition from.
constexpr int kDernierSensUsuel = 3;

// Words too general to tell two senses of the thesaurus apart.
bool EstMotVague(const std::string& plie) {
  static const std::set<std::string> kVagues = {
      "PERSONNE", "CHOSE", "PARTIE", "ACTION", "MANIERE", "ESPECE", "SORTE", "GENRE", "CELUI", "CELLE",
      "FAIRE", "ETRE", "AVOIR", "ETAT", "QUALITE", "CARACTERE", "RAPPORT", "TERME", "PETIT", "GRAND",
      "MOYEN", "FORME", "LIEU", "TEMPS", "ORDRE", "AUTRE", "MEME", "TOUT", "TOUTE", "CERTAIN", "CORPS"};
  return kVagues.count(plie) != 0;
}

std::string DefinirParChoix(const std::string& mot, const SourcesDefinition& s) {
  const ChoixSens& c = *s.choix;
  if (c.ecarte) return "";
  const std::string ou = "the editor's choice for " + mot + ": ";
  if (c.thesaurus) {
    int n = 0;
    if (s.thesaurus)
      for (const auto* liste : *s.thesaurus)
        for (const Sens& sens : *liste)
          if (++n == c.sens) {
            const std::vector<Sens> un = {sens};
            const std::set<std::string> natures = s.littre ? NaturesDuLittre(*s.littre) : std::set<std::string>{};
            const std::string def = Definir(mot, {&un}, s.exclus, s.francais, s.savoir, s.littre ? &natures : nullptr);
            if (def.empty()) throw std::runtime_error(ou + "thesaurus sense " + std::to_string(c.sens) + " leaves no synonym");
            return def;
          }
    throw std::runtime_error(ou + "no thesaurus sense " + std::to_string(c.sens));
  }
  if (s.littre == nullptr || c.article > static_cast<int>(s.littre->size()))
    throw std::runtime_error(ou + "no Littré article " + std::to_string(c.article));
  for (const SensLittre& sens : (*s.littre)[static_cast<size_t>(c.article - 1)].sens) {
    if (sens.numero != c.sens) continue;
    const Phrase p = PhraseDuSens(sens, mot, s.francais);
    const std::string defaut = DefautPhrase(mot, p.texte, s.francais);
    if (!defaut.empty()) throw std::runtime_error(ou + "Littré sense " + std::to_string(c.sens) + ": " + defaut);
    return p.texte;
  }
  throw std::runtime_error(ou + "no Littré sense " + std::to_string(c.sens) + " in article " +
                           std::to_string(c.article));
}

} // namespace

namespace {

// True for a definition prefixed with a science or a general field ("Anatomie : ..."), whose use of
// a word is the thing itself; false for trades, games, hunting, old institutions and the like.
bool DomaineSavant(const std::string& definition) {
  static const char* const kSavants[] = {
      "Anatomie", "Botanique", "Zoologie", "Chimie", "Médecine", "Géométrie", "Mathématique", "Physique",
      "Astronomie", "Architecture", "Droit", "Jurisprudence", "Grammaire", "Musique", "Peinture",
      "Géologie", "Minéralogie", "Histoire naturelle", "Physiologie", "Chirurgie", "Pharmacie",
      "Finance", "Commerce", "Philosophie", "Logique", "Rhétorique", "Littérature", "Théâtre",
      "Géographie", "Arithmétique", "Algèbre", "Pathologie", "Mécanique", "Optique", "Entomologie",
      "Ornithologie", "Ichthyologie", "Biologie", "Économie politique", "Politique", "Beaux-arts",
      "Sculpture", "Danse", "Poésie", "Versification", "Métrique", "Théologie", "Administration"};
  for (const char* d : kSavants) {
    const std::string prefixe = std::string(d) + " ";
    if (definition.starts_with(prefixe) && definition.compare(prefixe.size(), 2, ": ") == 0) return true;
    if (definition.starts_with(std::string(d) + " et ") || definition.starts_with(std::string(d) + ", "))
      return true;
  }
  return false;
}

// How many telling words of a sense's first line the thesaurus gives as synonyms of the word.
int Echo(const SensLittre& sens, const std::set<std::string>& synonymes) {
  std::set<std::string> vus;
  for (const std::string& m : Mots(sens.lignes.empty() ? "" : sens.lignes[0])) {
    const std::string p = Plier(m);
    if (p.size() >= 4 && !EstMotVague(p) && synonymes.count(p)) vus.insert(p);
  }
  return static_cast<int>(vus.size());
}

} // namespace

std::string DefinirMot(const std::string& mot, const SourcesDefinition& s, bool* synonymesSeuls) {
  if (synonymesSeuls) *synonymesSeuls = false;
  if (s.choix && !s.choix->sensDesRegles) return DefinirParChoix(mot, s);
  if (s.littre) {
    std::set<std::string> synonymes;
    if (s.thesaurus)
      for (const auto* liste : *s.thesaurus)
        for (const Sens& t : *liste)
          for (const auto& syn : t.synonymes) synonymes.insert(Plier(syn));
    // Passes: a plain sense; then the use of a field when it is the first sense (APOGEE, astronomy);
    // then a figurative or familiar one. Old uses and articles that only send elsewhere never define;
    // the articles of a participle ("PARFAIT, part. passé de parfaire") are read after the others
    // ("PARFAIT, adj.") at each step. The first sense found defines the word, unless the thesaurus, of
    // today's French, does not echo it and echoes the first sense of another article: a homograph (COMITE the committee
    // rather than the galley officer, BUREAU the desk rather than the cloth). Within an article the
    // order holds: its later senses are derived uses, which a thesaurus lists as readily.
    struct Trouve {
      std::string texte;
      int echo = -1;
      const ArticleLittre* article = nullptr;
      int numero = 0;
    };
    // The first sense of the first article, when it is the use of a science (MEMBRANE in anatomy,
    // VARIOLE in medicine, COMMANDE in commerce): it names the thing itself, and beats the later plain
    // senses of its article (trades' uses) and the articles of a participle ("COMMANDÉ, ordonné") that
    // the thesaurus does not echo.
    std::string savantUn;
    const ArticleLittre* articleSavant = nullptr;
    for (const ArticleLittre& a : *s.littre) {
      if (a.EstRenvoi() || a.EstParticipe()) continue;
      for (const SensLittre& sens : a.sens) {
        if (sens.numero > 1) break;
        const Phrase p = PhraseDuSens(sens, mot, s.francais);
        if (p.domaine && !p.vieilli && p.locution.empty() && !p.pronom && DomaineSavant(p.texte) &&
            DefautPhrase(mot, p.texte, s.francais).empty()) {
          savantUn = p.texte;
          articleSavant = &a;
          break;
        }
      }
      break;
    }
    // A plain sense that cannot be shown without giving the word away (BROSSER, "Nettoyer avec une
    // brosse") is its usual sense: the use of a trade, a game or hunting would then mislead (hunting,
    // for BROSSER), and the thesaurus tells the word better.
    bool simpleTrahit = false;
    for (int passe = 0; passe < 6; ++passe) {
      Trouve premier, autre;
      std::set<const ArticleLittre*> vus;
      for (const ArticleLittre& a : *s.littre) {
        if (a.EstRenvoi() || a.EstParticipe() != (passe % 2 == 1)) continue;
        for (const SensLittre& sens : a.sens) {
          // The usual sense comes early: a later one is a derived use, and a field of its own
          // ("Boulangerie : ...") past the first sense is a trade's use of the word.
          if (sens.numero > kDernierSensUsuel) continue;
          const Phrase p = PhraseDuSens(sens, mot, s.francais);
          if (passe < 2 && p.texte.empty()) {
            const Phrase brute = PhraseDuSens(sens);
            if (!brute.vieilli && !brute.figure && !brute.domaine && TrahitLeMot(mot, brute.texte))
              simpleTrahit = true;
          }
          if (p.vieilli || (p.figure && passe < 4) || (p.domaine && passe < 2) || !p.locution.empty() || p.pronom)
            continue;
          // Besides, a science names the thing itself (COLONNE in architecture, MUSCLE in anatomy);
          // a trade, a game or hunting names a use of it that would mislead.
          if (simpleTrahit && p.domaine && !DomaineSavant(p.texte)) continue;
          if (!DefautPhrase(mot, p.texte, s.francais).empty()) continue;
          const int echo = Echo(sens, synonymes);
          // A field's use past the first sense defines only as the one the thesaurus echoes.
          const bool secondaire = p.domaine && sens.numero > 1;
          if (premier.echo < 0 && !secondaire) {
            premier = {p.texte, echo, &a, sens.numero};
            if (echo > 0) break;
            continue;
          }
          // (An article of a participle never replaces another: the thesaurus lists the participle's
          // synonyms beside the noun's, GROUPE "rassemblé" beside "réunion".)
          const bool autreArticle = &a != premier.article && !vus.count(&a) &&
                                    (!a.EstParticipe() || premier.article->EstParticipe());
          // A later sense of the same article replaces the first only when it is a phrase of its own,
          // not a string of synonyms ("Incliner, pencher"), that the thesaurus echoes; or when both
          // are the uses of fields (CANCER: the disease rather than the constellation).
          const bool phrase = Mots(p.texte).size() >= 4 && p.texte.find(", ") == std::string::npos;
          if (premier.echo >= 0 && autre.echo < 0 && echo >= 1 && (autreArticle || phrase || passe >= 2))
            autre = {p.texte, echo, &a};
          vus.insert(&a);
        }
        if (premier.echo > 0) break;
      }
      if (premier.echo < 0) continue;
      if (!savantUn.empty() && passe < 2 && premier.echo == 0 &&
          ((premier.article == articleSavant && premier.numero > 1) || premier.article->EstParticipe()))
        return savantUn;
      const std::string& texte = premier.echo == 0 && autre.echo > 0 ? autre.texte : premier.texte;
      return texte;
    }
  }
  if (synonymesSeuls) *synonymesSeuls = true;
  if (s.thesaurus) {
    const std::set<std::string> natures = s.littre ? NaturesDuLittre(*s.littre) : std::set<std::string>{};
    return Definir(mot, *s.thesaurus, s.exclus, s.francais, s.savoir, s.littre ? &natures : nullptr);
  }
  return "";
}

} // namespace varlo::data
