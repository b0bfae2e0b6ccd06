// Choosing the text that defines a word to find: the editor's choice, a Littré sense by the rules,
// or the thesaurus synonyms.
#include <stdexcept>

#include "Definitions.h"
#include "ListesDeMots.h"
#include "MotsDesDefinitions.h"
#include "Texte.h"

namespace varlo::data {

namespace {

// The last sense number the rules take a definition from.
constexpr int kDernierSensUsuel = 3;

// Words too general to tell two senses of the thesaurus apart.
bool EstMotVague(const std::string& plie) {
  static const ListeDeMots& kVagues = Liste("choix-du-texte", "mots-vagues");
  return kVagues.Contient(plie);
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
            if (def.empty())
              throw std::runtime_error(ou + "thesaurus sense " + std::to_string(c.sens) + " leaves no synonym");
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

// True for a definition prefixed with a science or a general field ("Anatomie : ..."), whose use of
// a word is the thing itself; false for trades, games, hunting, old institutions and the like.
bool DomaineSavant(const std::string& definition) {
  static const ListeDeMots& kSavants = Liste("choix-du-texte", "domaines-savants");
  for (const std::string& d : kSavants.entrees) {
    const std::string prefixe = d + " ";
    if (definition.starts_with(prefixe) && definition.compare(prefixe.size(), 2, ": ") == 0) return true;
    if (definition.starts_with(d + " et ") || definition.starts_with(d + ", ")) return true;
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

// A sense the rules found, with how many telling words of its line the thesaurus echoes (-1: none
// found yet).
struct Trouve {
  std::string texte;
  int echo = -1;
  const ArticleLittre* article = nullptr;
  int numero = 0;
};

// The first sense of the first article, when it is the use of a science (MEMBRANE in anatomy, VARIOLE
// in medicine, COMMANDE in commerce): it names the thing itself, and beats the later plain senses of
// its article (trades' uses) and the articles of a participle ("COMMANDÉ, ordonné") that the
// thesaurus does not echo. No text when the first sense is no such use.
Trouve PremierSensSavant(const std::string& mot, const SourcesDefinition& s) {
  for (const ArticleLittre& a : *s.littre) {
    if (a.EstRenvoi() || a.EstParticipe()) continue;
    for (const SensLittre& sens : a.sens) {
      if (sens.numero > 1) break;
      const Phrase p = PhraseDuSens(sens, mot, s.francais);
      if (p.domaine && !p.vieilli && p.locution.empty() && !p.pronom && DomaineSavant(p.texte) &&
          DefautPhrase(mot, p.texte, s.francais).empty())
        return {p.texte, 0, &a, sens.numero};
    }
    break;
  }
  return {};
}

// One pass of the rules over the word's articles (see SensDesRegles): the first sense it takes, and
// another one the thesaurus echoes when the first is not echoed. `simpleTrahit` is set when a plain
// sense cannot be shown without giving the word away.
void LirePasse(int passe, const std::string& mot, const SourcesDefinition& s, const std::set<std::string>& synonymes,
               bool& simpleTrahit, Trouve& premier, Trouve& autre) {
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
        if (!brute.vieilli && !brute.figure && !brute.domaine && TrahitLeMot(mot, brute.texte)) simpleTrahit = true;
      }
      if (p.vieilli || (p.figure && passe < 4) || (p.domaine && passe < 2) || !p.locution.empty() || p.pronom) continue;
      // Besides, a science names the thing itself (COLONNE in architecture, MUSCLE in anatomy); a
      // trade, a game or hunting names a use of it that would mislead.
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
      const bool autreArticle =
          &a != premier.article && !vus.count(&a) && (!a.EstParticipe() || premier.article->EstParticipe());
      // A later sense of the same article replaces the first only when it is a phrase of its own, not
      // a string of synonyms ("Incliner, pencher"), that the thesaurus echoes; or when both are the
      // uses of fields (CANCER: the disease rather than the constellation).
      const bool phrase = Mots(p.texte).size() >= 4 && p.texte.find(", ") == std::string::npos;
      if (premier.echo >= 0 && autre.echo < 0 && echo >= 1 && (autreArticle || phrase || passe >= 2))
        autre = {p.texte, echo, &a};
      vus.insert(&a);
    }
    if (premier.echo > 0) break;
  }
}

// The Littré sense the rules choose, or "" when none will do. Passes: a plain sense; then the use of a
// field when it is the first sense (APOGEE, astronomy); then a figurative or familiar one. Old uses
// and articles that only send elsewhere never define; the articles of a participle ("PARFAIT, part.
// passé de parfaire") are read after the others ("PARFAIT, adj.") at each step. The first sense found
// defines the word, unless the thesaurus, of today's French, does not echo it and echoes the first
// sense of another article: a homograph (COMITE the committee rather than the galley officer, BUREAU
// the desk rather than the cloth). Within an article the order holds: its later senses are derived
// uses, which a thesaurus lists as readily.
std::string SensDesRegles(const std::string& mot, const SourcesDefinition& s) {
  std::set<std::string> synonymes;
  if (s.thesaurus)
    for (const auto* liste : *s.thesaurus)
      for (const Sens& t : *liste)
        for (const auto& syn : t.synonymes) synonymes.insert(Plier(syn));
  const Trouve savant = PremierSensSavant(mot, s);
  // A plain sense that cannot be shown without giving the word away (BROSSER, "Nettoyer avec une
  // brosse") is its usual sense: the use of a trade, a game or hunting would then mislead (hunting,
  // for BROSSER), and the thesaurus tells the word better.
  bool simpleTrahit = false;
  for (int passe = 0; passe < 6; ++passe) {
    Trouve premier, autre;
    LirePasse(passe, mot, s, synonymes, simpleTrahit, premier, autre);
    if (premier.echo < 0) continue;
    if (!savant.texte.empty() && passe < 2 && premier.echo == 0 &&
        ((premier.article == savant.article && premier.numero > 1) || premier.article->EstParticipe()))
      return savant.texte;
    return premier.echo == 0 && autre.echo > 0 ? autre.texte : premier.texte;
  }
  return "";
}

} // namespace

std::string DefinirMot(const std::string& mot, const SourcesDefinition& s, bool* synonymesSeuls) {
  if (synonymesSeuls) *synonymesSeuls = false;
  if (s.choix && !s.choix->sensDesRegles) return DefinirParChoix(mot, s);
  if (s.littre)
    if (std::string texte = SensDesRegles(mot, s); !texte.empty()) return texte;
  if (synonymesSeuls) *synonymesSeuls = true;
  if (s.thesaurus) {
    const std::set<std::string> natures = s.littre ? NaturesDuLittre(*s.littre) : std::set<std::string>{};
    return Definir(mot, *s.thesaurus, s.exclus, s.francais, s.savoir, s.littre ? &natures : nullptr);
  }
  return "";
}

} // namespace varlo::data
