#include "Construction.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unordered_set>

#include "Definitions.h"
#include "FichiersJeu.h"
#include "Littre.h"
#include "Sons.h"
#include "Texte.h"
#include "Vocabulaire.h"
#include "words/Cle.h"

namespace varlo::data {

namespace {

bool Existe(const std::string& chemin) {
  std::error_code ec;
  return !chemin.empty() && std::filesystem::is_regular_file(chemin, ec);
}

std::string Chemin(const std::string& dossier, const char* nom) {
  return (std::filesystem::path(dossier) / nom).string();
}

// Every run of letters of a word-list entry, folded: "porte-clé" gives PORTE and CLE, "aujourd'hui"
// AUJOURD and HUI.
void AjouterMotsFrancais(const std::string& entree, std::unordered_set<std::string>& mots) {
  std::string courant;
  for (size_t i = 0; i <= entree.size();) {
    const size_t avant = i;
    const char32_t c = i < entree.size() ? LireCodePoint(entree, i) : U' ';
    if (i == avant) ++i;
    if (EstLettre(c)) {
      courant.append(entree, avant, i - avant);
    } else if (!courant.empty()) {
      std::string p = Plier(courant);
      if (!p.empty()) mots.insert(std::move(p));
      courant.clear();
    }
  }
}

// The editor's files first: a bad line is a slip to fix at once, before any long reading. The team's own
// texts: a text that gives its word away, or a word the editor's file also chooses a sense for, stops the
// build here too.
bool LireFichiersEquipe(const Options& o, Lecture& l, std::string& err, std::ostream& erreurs) {
  if (!o.choixSens.empty() && !LireChoixSens(o.choixSens, l.choix, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return false;
  }
  if (!o.textesRediges.empty()) {
    if (!LireTextesRediges(o.textesRediges, l.rediges, err)) {
      erreurs << "varlo-data: " << err << "\n";
      return false;
    }
    if (const std::string d = DefautTextesRediges(o.textesRediges, l.rediges, l.choix, {}); !d.empty()) {
      erreurs << "varlo-data: " << d << "\n";
      return false;
    }
  }
  return true;
}

// Required sources: the build cannot make real French data without them.
bool LireSourcesRequises(const Options& o, Lecture& l, std::string& err, std::ostream& erreurs) {
  if (!Existe(o.listeMots)) {
    erreurs << "varlo-data: the French word list " << o.listeMots
            << " is missing; install the Debian package wfrench (scripts/lib.sh does)\n";
    return false;
  }
  if (!Existe(o.thesaurus)) {
    erreurs << "varlo-data: the French thesaurus " << o.thesaurus
            << " is missing; install the Debian package mythes-fr (scripts/lib.sh does)\n";
    return false;
  }
  if (!LireListeMots(o.listeMots, l.entrees, err) || !LireThesaurus(o.thesaurus, l.th, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return false;
  }
  return true;
}

// Commonness signals: the ranking is poorer without them, so say so, but go on. Our own lists of excluded
// and familiar words are required when given. The Littré gives the definitions; without it they come from
// the thesaurus alone.
bool LireSignaux(const Options& o, Lecture& l, std::string& err, std::ostream& erreurs) {
  l.corpus = ClesCorpus(l.th);
  if (!Existe(o.corpus) || !CompterCorpus(o.corpus, l.corpus, err))
    erreurs << "varlo-data: warning: no corpus (" << o.corpus
            << "; Debian package stardict-xmlittre): words ranked without word counts\n";
  if (!Existe(o.dictionnaire) || !LireIndexDictionnaire(o.dictionnaire, l.dictionnaire, err))
    erreurs << "varlo-data: warning: no basic dictionary (" << o.dictionnaire
            << "; Debian package dict-freedict-fra-eng): words ranked without it\n";
  if (!Existe(o.grossiers) || !LireMotsExclus(o.grossiers, l.exclus, err))
    erreurs << "varlo-data: warning: the offensive words of french-badwords-list not found (" << o.grossiers
            << "; data/npm/mots-grossiers.txt): only our own list of excluded words is used\n";
  l.nbGrossiers = l.exclus.size();
  if (!o.exclus.empty() && !LireMotsExclus(o.exclus, l.exclus, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return false;
  }
  if (!o.familiers.empty() && !LireMotsExclus(o.familiers, l.familiers, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return false;
  }
  if (!Existe(o.motsFrancais) || !LireListeMots(o.motsFrancais, l.motsNpm, err))
    erreurs << "varlo-data: warning: the words of an-array-of-french-words not found (" << o.motsFrancais
            << "; data/npm/mots-francais.txt): the lexicon holds the words of " << o.listeMots << " alone\n";

  std::string idx = o.corpus;
  if (idx.ends_with(".dict.dz")) idx.replace(idx.size() - 8, 8, ".idx");
  if (!Existe(idx) || !l.littre.Charger(idx, o.corpus, err))
    erreurs << "varlo-data: warning: no Littré (" << idx
            << "; Debian package stardict-xmlittre): definitions made from the thesaurus alone\n";
  return true;
}

// The lexicon: every word of either list. The forms of the npm list also tell the ranking which words are
// inflections of others. Then the words a definition may use: every run of letters of either list, folded.
void FaireLexique(Lecture& l) {
  l.formes = FormesConnues(l.entrees);
  l.formesNpm = FormesConnues(l.motsNpm);
  l.formes.insert(l.formesNpm.begin(), l.formesNpm.end());
  l.lexique = LexiqueDepuisFormes(l.formes);
  for (const auto* liste : {&l.entrees, &l.motsNpm})
    for (const auto& e : *liste) AjouterMotsFrancais(e, l.francais);
}

// Points the ranking at everything read.
void BrancherSignaux(Lecture& l) {
  Signaux& sig = l.signaux;
  sig.thesaurus = &l.th;
  sig.corpus = &l.corpus;
  sig.dictionnaire = &l.dictionnaire;
  sig.exclus = &l.exclus;
  sig.familiers = &l.familiers;
  sig.formes = &l.formes;
  sig.littre = l.littre.Vide() ? nullptr : &l.littre;
  sig.choix = &l.choix;
  sig.francais = [&f = l.francais](const std::string& mot) { return f.count(Plier(mot)) != 0; };
}

// Ranks the candidates, noting which of the team's texts and of the editor's choices they used. A text of
// ours for a word that is no candidate (a slip, an excluded or familiar word) would be lost without a word:
// the build refuses it. A choice for a word that is no candidate (a slip of the pen, a word the filters
// leave out) does nothing: say which.
bool ClasserEtVerifier(const Options& o, Lecture& l, std::ostream& erreurs) {
  Signaux& sig = l.signaux;
  std::set<std::string> choixLus, redigesLus;
  sig.choixLus = &choixLus;
  sig.redigesLus = &redigesLus;
  try {
    l.candidats = ClasserCandidats(l.lexique, sig);
  } catch (const std::exception& e) {
    erreurs << "varlo-data: " << e.what() << "\n";
    return false;
  }
  sig.choixLus = nullptr;
  sig.redigesLus = nullptr;
  size_t nbInconnus = 0;
  const std::string inconnus = MotsRedigesInconnus(l.rediges, redigesLus, nbInconnus);
  if (nbInconnus) {
    erreurs << "varlo-data: the team's texts " << o.textesRediges << " name " << nbInconnus
            << " word(s) that are no candidates: " << inconnus << "\n";
    return false;
  }
  std::string inutiles;
  size_t nbInutiles = 0;
  for (const auto& [mot, c] : l.choix)
    if (!choixLus.count(mot)) inutiles += (nbInutiles++ ? ", " : "") + mot;
  if (nbInutiles)
    erreurs << "varlo-data: warning: the editor's file " << o.choixSens << " chooses for " << nbInutiles
            << " word(s) that are no candidates: " << inutiles << "\n";
  return true;
}

} // namespace

bool Lire(const Options& o, Lecture& l, std::ostream& journal, std::ostream& erreurs) {
  std::string err;
  if (!LireFichiersEquipe(o, l, err, erreurs) || !LireSourcesRequises(o, l, err, erreurs) ||
      !LireSignaux(o, l, err, erreurs))
    return false;
  journal << "word lists: " << l.entrees.size() << " entries of " << o.listeMots << ", " << l.motsNpm.size()
          << " of an-array-of-french-words\n";
  FaireLexique(l);
  BrancherSignaux(l);
  // The team's texts checked again, now against the words a definition may use.
  if (const std::string d = DefautTextesRediges(o.textesRediges, l.rediges, l.choix, l.signaux.francais); !d.empty()) {
    erreurs << "varlo-data: " << d << "\n";
    return false;
  }
  l.signaux.rediges = &l.rediges;
  // The whole thesaurus, to check that a synonym's own entry names the word back.
  l.savoir.thesaurus = &l.th.entrees;
  l.signaux.savoir = &l.savoir;
  return ClasserEtVerifier(o, l, erreurs);
}

namespace {

// The words to find of each length, 840 Facile and 840 Moyen from the ranked candidates, into their
// sections; false, with the reason, when a length has too few candidates.
bool ChoisirMotsATrouver(const std::array<std::vector<Candidat>, 3>& candidats, Sections& sections,
                         std::set<std::string>& aTrouver, std::ostream& journal, std::ostream& erreurs) {
  for (int k = 0; k < 3; ++k) {
    const auto niveaux = Niveaux(candidats[k]);
    if (niveaux[0].empty()) {
      erreurs << "varlo-data: only " << candidats[k].size() << " words of " << k + 6
              << " letters can be words to find, 1680 are needed\n";
      return false;
    }
    for (int n = 0; n < 2; ++n)
      for (const Candidat* c : niveaux[n]) {
        sections[2 * k + n].push_back({c->mot, c->definition});
        aTrouver.insert(c->mot);
      }
    size_t synonymes = 0, listes = 0, rediges = 0;
    for (int n = 0; n < 2; ++n)
      for (const Candidat* c : niveaux[n]) {
        synonymes += c->synonymesSeuls;
        listes += c->listeSynonymes;
        rediges += c->redige;
      }
    journal << "words of " << k + 6 << " letters: " << candidats[k].size() << " candidates, 840 Facile + 840 Moyen, "
            << synonymes << " defined by synonyms alone, " << listes << " given a list of synonyms in all, " << rediges
            << " in the team's own words\n";
  }
  return true;
}

// The lexicon's blocks of each length, the words to find first, then by rank.
std::array<std::vector<std::string>, 3> FaireBlocs(const Lecture& l, const std::set<std::string>& aTrouver,
                                                   std::ostream& journal) {
  std::map<std::string, size_t> rang;
  for (const auto& c : l.candidats)
    for (size_t i = 0; i < c.size(); ++i) rang.emplace(c[i].mot, i);
  std::array<std::vector<std::string>, 3> blocs;
  for (int k = 0; k < 3; ++k) {
    size_t completes = 0, ecartes = 0;
    blocs[k] = RemplirBloc(l.lexique[k], static_cast<size_t>(kTailleBloc[k]), aTrouver, rang, completes, ecartes);
    journal << "lexicon, " << k + 6 << " letters: " << l.lexique[k].size() << " words, block of " << kTailleBloc[k]
            << ": " << completes << " padded by repetition, " << ecartes << " dropped";
    if (!l.motsNpm.empty()) {
      const std::set<std::string> dansLeBloc(blocs[k].begin(), blocs[k].end());
      size_t total = 0, acceptes = 0;
      for (const auto& m : l.formesNpm)
        if (m.size() == static_cast<size_t>(k + 6)) {
          ++total;
          acceptes += dansLeBloc.count(m);
        }
      journal << "; accepts " << acceptes << " of the " << total << " words of an-array-of-french-words";
    }
    journal << "\n";
  }
  journal << "excluded words: " << l.nbGrossiers << " from french-badwords-list, " << l.exclus.size() << " in all\n";
  return blocs;
}

// Writes the game's files into o.sortie (and the plain list when asked); false, with the reason, at the
// first that cannot be made.
bool EcrireFichiersJeu(const Options& o, const Sections& sections, const std::array<std::vector<std::string>, 3>& blocs,
                       std::ostream& erreurs) {
  std::string err;
  std::string motsATrouver;
  try {
    motsATrouver = ContenuMotsATrouver(sections, kCleChiffre);
  } catch (const std::exception& e) {
    erreurs << "varlo-data: " << e.what() << "\n";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(o.sortie, ec);
  std::string aide;
  if (!o.aide.empty() && !LireFichier(o.aide, aide)) {
    erreurs << "varlo-data: cannot read the help page " << o.aide << "\n";
    return false;
  }
  const std::pair<const char*, std::string> fichiers[] = {
      {"varlodic.ret", ContenuLexique(blocs)},    {"varlodef.ret", motsATrouver},
      {"WSon01.wav", EnWav(SonLettreAilleurs())}, {"WSon02.wav", EnWav(SonLettreBienPlacee())},
      {"WSon03.wav", EnWav(SonTempsEcoule())},    {"WSon04.wav", EnWav(SonPartieGagnee())},
  };
  for (const auto& [nom, contenu] : fichiers)
    if (!EcrireFichier(Chemin(o.sortie, nom), contenu, err)) {
      erreurs << "varlo-data: " << err << "\n";
      return false;
    }
  if (!o.aide.empty() && !EcrireFichier(Chemin(o.sortie, "aide.htm"), aide, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return false;
  }
  if (!o.listePlate.empty()) {
    std::string plate;
    for (const auto& s : sections)
      for (const auto& e : s) plate += e.mot + "\t" + e.definition + "\n";
    if (!EcrireFichier(o.listePlate, plate, err)) {
      erreurs << "varlo-data: " << err << "\n";
      return false;
    }
  }
  return true;
}

} // namespace

int Construire(const Options& o, std::ostream& journal, std::ostream& erreurs) {
  const auto debut = std::chrono::steady_clock::now();
  Lecture l;
  if (!Lire(o, l, journal, erreurs)) return 1;
  Sections sections;
  std::set<std::string> aTrouver;
  if (!ChoisirMotsATrouver(l.candidats, sections, aTrouver, journal, erreurs)) return 1;
  const auto blocs = FaireBlocs(l, aTrouver, journal);
  if (!EcrireFichiersJeu(o, sections, blocs, erreurs)) return 1;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count();
  journal << "game data written to " << o.sortie << " in " << ms << " ms\n";
  return 0;
}

int ConstruireDepuisListe(const std::string& liste, const std::string& sortie, std::ostream& journal,
                          std::ostream& erreurs) {
  std::string texte, err;
  if (!LireFichier(liste, texte)) {
    erreurs << "varlo-data: cannot read " << liste << "\n";
    return 1;
  }
  Sections sections;
  if (!LireListePlate(texte, sections, err)) {
    erreurs << "varlo-data: " << liste << ": " << err << "\n";
    return 1;
  }
  std::string contenu;
  try {
    contenu = ContenuMotsATrouver(sections, kCleChiffre);
  } catch (const std::exception& e) {
    erreurs << "varlo-data: " << liste << ": " << e.what() << "\n";
    return 1;
  }
  if (!EcrireFichier(sortie, contenu, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return 1;
  }
  journal << "5040 records written to " << sortie << "\n";
  return 0;
}

} // namespace varlo::data
