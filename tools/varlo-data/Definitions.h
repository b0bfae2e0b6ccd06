// Definitions of the words to find: the defining phrase of the Littré sense in everyday use, cleaned as
// an editor would ("JARDIN — Espace clos d'ordinaire, planté de végétaux utiles ou d'agrément"); the
// synonyms of one thesaurus sense for the words the Littré cannot define.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Littre.h"
#include "Sources.h"

namespace varlo::data {

inline constexpr size_t kLongueurDefinition = 120; // characters, at most

// True for a word (UTF-8, one run of letters) of the French word lists.
using EstMotFrancais = std::function<bool(const std::string& mot)>;

// The editor's choice for a word whose first usable sense is not the one in everyday use: a Littré
// sense (article number among the word's articles, from 1, and sense number as printed, 0 for an
// article without numbers), or a thesaurus sense (from 1, across the word's spellings); or that no
// sense will do and the word is left out of the words to find. Besides, a word known to too few
// players to be "Facile" is kept for "Moyen", with the chosen sense or the rules' own.
struct ChoixSens {
  bool ecarte = false; // no source defines the word well: it is no word to find
  bool thesaurus = false;
  int article = 1;
  int sens = 0;
  bool moyen = false;         // never a Facile word
  bool sensDesRegles = false; // no sense chosen: the rules choose it
};
using ChoixEditoriaux = std::map<std::string, ChoixSens>; // by folded word

// Reads the editor's file, a line a word: "WORD N", "WORD A:N", "WORD thesaurus N", each optionally
// followed by "moyen", or "WORD moyen", or "WORD -" (left out); "#" comments. On a bad line returns
// false with a message naming its number.
bool LireChoixSens(const std::string& chemin, ChoixEditoriaux& choix, std::string& erreur);

// The editor's-file token of a choice, as LireChoixSens reads it: "2:1", "3", "thesaurus 2", "-",
// "moyen", "3 moyen" (without the word).
std::string JetonDuChoix(const ChoixSens& c);

// What a Littré sense yields once cleaned.
struct Phrase {
  std::string texte;    // the definition as shown, "" when the sense has no defining phrase
  bool figure = false;  // a figurative, familiar or extended use ("Fig.", "Par extension")
  bool vieilli = false; // an old use ("Anciennement", "Vieux")
  bool domaine = false; // the use of a field ("Terme de marine")
  // The locution of the word the phrase defines when it opens with one ("Toilette de propreté, soins
  // que l'on prend pour se laver"): the phrase is that of the locution, which only the editor may
  // choose for the word.
  std::string locution;
  // The phrase of a verb opened with an object pronoun whose referent the dictionary gave before it,
  // and no locution to give it back ("Lui faire quitter sa place"): the pronoun is gone, the phrase
  // still leans on it; only the editor may choose it.
  bool pronom = false;
};

// The defining phrase of a sense: its first sentence after the labels, a field label turned into a
// prefix ("Terme de marine." -> "Marine : "), parentheses and Latin names dropped, cut at a clause
// boundary to fit kLongueurDefinition, without its final period. Given `mot`, the cut is the longest
// that DefautPhrase accepts. "" when nothing is left or when the sense only sends to another article.
Phrase PhraseDuSens(const SensLittre& s, const std::string& mot = "", const EstMotFrancais& francais = {});

// Why a phrase cannot define `mot`, or "" when it can: a word giving the word away, a word outside
// the French word lists, a digit.
std::string DefautPhrase(const std::string& mot, const std::string& phrase, const EstMotFrancais& francais);

// What the whole thesaurus tells about a synonym, beyond the word's own senses.
struct SavoirSynonymes {
  const std::map<std::string, std::vector<Sens>>* thesaurus = nullptr; // every entry, by headword
};

struct SourcesDefinition {
  const std::vector<const std::vector<Sens>*>* thesaurus = nullptr; // senses of the word's spellings
  const std::vector<ArticleLittre>* littre = nullptr;
  const ChoixSens* choix = nullptr;
  const std::set<std::string>* exclus = nullptr;
  EstMotFrancais francais;                 // unset: every word is taken as French
  const SavoirSynonymes* savoir = nullptr; // unset: synonyms are kept in the thesaurus order, unchecked
};

// The definition of `mot` (A-Z), UTF-8, at most kLongueurDefinition characters; "" when no source
// defines it or the editor left the word out. Throws std::runtime_error when the editor's choice names a sense that does not exist or
// cannot define the word.
// *synonymesSeuls tells whether the definition is the thesaurus one alone (no Littré phrase).
std::string DefinirMot(const std::string& mot, const SourcesDefinition& s, bool* synonymesSeuls = nullptr);

// The thesaurus definition alone: the first sense left with a synonym, as "Nature : syn, syn", five
// synonyms at most. Left out: synonyms that give the word away (containing it, or a word sharing its stem: all
// but its last two letters, four at least), excluded words, words outside the French lists, and
// synonyms with characters that the game's code page or its file format cannot carry; verb senses of a
// word that is no infinitive (a conjugated homograph). "" when no synonym is left.
// Given `savoir`, the lists drift less: three synonyms at most, from the first four of the sense, each
// one whose own entry lists the word back (ENDUIRE's "fermer", PRIEUR's "croyant" go); when fewer than
// two are left so, the first three of the sense.
// The label shows only the parts of speech of the sense that are true of the word and of its list:
// given `natures` (NaturesDuLittre; empty for a word the dictionary lacks), those the dictionary gives
// the word (PRIEUR, a noun, is no "Adjectif, nom"); given `savoir`, those most synonyms shown have in
// their own entries (FRISON's "accroche-cœur, boucle" are no "Adjectif"). None left: no label rather than
// a false one.
std::string Definir(const std::string& mot, const std::vector<const std::vector<Sens>*>& sens,
                    const std::set<std::string>* exclus, const EstMotFrancais& francais = {},
                    const SavoirSynonymes* savoir = nullptr, const std::set<std::string>* natures = nullptr);

// The parts of speech the Littré gives a word in its articles' grammar lines, named as the thesaurus
// names them: "s. m." -> "Nom", "adj." and participles -> "Adjectif", "v. a." -> "Verbe", "adv." ->
// "Adverbe"... Articles that only send elsewhere say nothing.
std::set<std::string> NaturesDuLittre(const std::vector<ArticleLittre>& articles);

// True when the thesaurus entry of `syn` lists `mot` (A-Z, any spelling) among its synonyms, in any sense.
bool Reciproque(const std::string& mot, const std::string& syn, const SavoirSynonymes& savoir);

// The part of speech as shown: "Adjectif Nom" -> "Adjectif, nom"; "?" -> "" (no label).
std::string LibelleNature(const std::string& nature);

// True when the text (UTF-8) would give `mot` away: one of its words, folded, contains the word or
// begins with its stem.
bool TrahitLeMot(const std::string& mot, const std::string& texte);

} // namespace varlo::data
