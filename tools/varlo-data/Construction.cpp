#include "Construction.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "Definitions.h"
#include "FichiersJeu.h"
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

} // namespace

int Construire(const Options& o, std::ostream& journal, std::ostream& erreurs) {
  const auto debut = std::chrono::steady_clock::now();
  std::string err;
  // Required sources: the build cannot make real French data without them.
  if (!Existe(o.listeMots)) {
    erreurs << "varlo-data: the French word list " << o.listeMots
            << " is missing; install the Debian package wfrench (scripts/lib.sh does)\n";
    return 1;
  }
  if (!Existe(o.thesaurus)) {
    erreurs << "varlo-data: the French thesaurus " << o.thesaurus
            << " is missing; install the Debian package mythes-fr (scripts/lib.sh does)\n";
    return 1;
  }
  std::vector<std::string> entrees;
  Thesaurus th;
  if (!LireListeMots(o.listeMots, entrees, err) || !LireThesaurus(o.thesaurus, th, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return 1;
  }

  // Commonness signals: the ranking is poorer without them, so say so, but go on.
  auto corpus = ClesCorpus(th);
  if (!Existe(o.corpus) || !CompterCorpus(o.corpus, corpus, err))
    erreurs << "varlo-data: warning: no corpus (" << o.corpus
            << "; Debian package stardict-xmlittre): words ranked without word counts\n";
  std::set<std::string> dictionnaire;
  if (!Existe(o.dictionnaire) || !LireIndexDictionnaire(o.dictionnaire, dictionnaire, err))
    erreurs << "varlo-data: warning: no basic dictionary (" << o.dictionnaire
            << "; Debian package dict-freedict-fra-eng): words ranked without it\n";
  std::set<std::string> exclus;
  if (!Existe(o.grossiers) || !LireMotsExclus(o.grossiers, exclus, err))
    erreurs << "varlo-data: warning: french-badwords-list not found (" << o.grossiers
            << "; scripts/lib.sh varlo_install_badwords): only our own list of excluded words is used\n";
  const size_t nbGrossiers = exclus.size();
  if (!o.exclus.empty() && !LireMotsExclus(o.exclus, exclus, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return 1;
  }

  const std::set<std::string> formes = FormesConnues(entrees);
  const ParLongueur lexique = LexiqueDepuisFormes(formes);
  Signaux sig;
  sig.thesaurus = &th;
  sig.corpus = &corpus;
  sig.dictionnaire = &dictionnaire;
  sig.exclus = &exclus;
  sig.formes = &formes;
  const auto candidats = ClasserCandidats(lexique, sig);

  Sections sections;
  std::set<std::string> aTrouver;
  for (int k = 0; k < 3; ++k) {
    const auto& c = candidats[k];
    if (c.size() < 2 * static_cast<size_t>(kMotsParSection)) {
      erreurs << "varlo-data: only " << c.size() << " words of " << k + 6
              << " letters can be words to find, 1680 are needed\n";
      return 1;
    }
    for (size_t i = 0; i < 2 * static_cast<size_t>(kMotsParSection); ++i) {
      sections[2 * k + i / kMotsParSection].push_back({c[i].mot, c[i].definition});
      aTrouver.insert(c[i].mot);
    }
    journal << "words of " << k + 6 << " letters: " << c.size() << " candidates, 840 Facile + 840 Moyen\n";
  }

  std::map<std::string, size_t> rang;
  for (const auto& c : candidats)
    for (size_t i = 0; i < c.size(); ++i) rang.emplace(c[i].mot, i);
  std::array<std::vector<std::string>, 3> blocs;
  for (int k = 0; k < 3; ++k) {
    size_t completes = 0, ecartes = 0;
    blocs[k] = RemplirBloc(lexique[k], static_cast<size_t>(kTailleBloc[k]), aTrouver, rang, completes,
                           ecartes);
    journal << "lexicon, " << k + 6 << " letters: " << lexique[k].size() << " words, block of "
            << kTailleBloc[k] << ": " << completes << " padded by repetition, " << ecartes << " dropped\n";
  }
  journal << "excluded words: " << nbGrossiers << " from french-badwords-list, " << exclus.size()
          << " in all\n";

  std::string motsATrouver;
  try {
    motsATrouver = ContenuMotsATrouver(sections, kCleChiffre);
  } catch (const std::exception& e) {
    erreurs << "varlo-data: " << e.what() << "\n";
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(o.sortie, ec);
  std::string aide;
  if (!o.aide.empty() && !LireFichier(o.aide, aide)) {
    erreurs << "varlo-data: cannot read the help page " << o.aide << "\n";
    return 1;
  }
  const std::pair<const char*, std::string> fichiers[] = {
      {"varlodic.ret", ContenuLexique(blocs)},
      {"varlodef.ret", motsATrouver},
      {"WSon01.wav", EnWav(SonLettreAilleurs())},
      {"WSon02.wav", EnWav(SonLettreBienPlacee())},
      {"WSon03.wav", EnWav(SonTempsEcoule())},
      {"WSon04.wav", EnWav(SonPartieGagnee())},
  };
  for (const auto& [nom, contenu] : fichiers)
    if (!EcrireFichier(Chemin(o.sortie, nom), contenu, err)) {
      erreurs << "varlo-data: " << err << "\n";
      return 1;
    }
  if (!o.aide.empty() && !EcrireFichier(Chemin(o.sortie, "aide.htm"), aide, err)) {
    erreurs << "varlo-data: " << err << "\n";
    return 1;
  }
  if (!o.listePlate.empty()) {
    std::string plate;
    for (const auto& s : sections)
      for (const auto& e : s) plate += e.mot + "\t" + e.definition + "\n";
    if (!EcrireFichier(o.listePlate, plate, err)) {
      erreurs << "varlo-data: " << err << "\n";
      return 1;
    }
  }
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
