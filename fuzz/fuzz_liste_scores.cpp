// Fuzzes the best-scores window's model: any bytes as bestscor.ret (entry lines as they come, or, from a
// first byte of 0xFF, made of short records so that tables of more than 60 lines are within reach). The
// loading must list the 30 best in rank order and trim a table of more than 60 entries to its 60 best,
// each filter must list the best of its own lines and report those it cannot judge, and the clearing
// must leave the empty leading line alone. Each is held to a plain reference built from the file's lines.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FichierFuzz.h"
#include "support/FichiersMots.h"
#include "base/Fichiers.h"
#include "base/Erreurs.h"
#include "scores/FichierScores.h"
#include "scores/ListeScores.h"

namespace {

using namespace varlo;

// The rank order of a selection (indexes into the entry lines, whose scores as read back are given):
// scores of at least 1, highest first, ties in their order.
std::vector<size_t> Classer(const std::vector<ScoreLu>& scores, const std::vector<size_t>& selection) {
  std::vector<std::pair<int64_t, size_t>> cles;
  cles.reserve(selection.size());
  for (size_t i : selection)
    if (scores[i].etat == ScoreLu::Etat::Valeur && scores[i].valeur >= 1)
      cles.emplace_back(-int64_t{scores[i].valeur}, i);
  std::sort(cles.begin(), cles.end());
  std::vector<size_t> classees;
  for (const auto& c : cles) classees.push_back(c.second);
  return classees;
}

std::vector<std::string> Liste(const std::vector<std::string>& entrees, const std::vector<size_t>& classees) {
  std::vector<std::string> liste;
  for (size_t r = 0; r < classees.size() && r < kLignesListees; ++r)
    liste.push_back(LigneListe(static_cast<int>(r) + 1, entrees[classees[r]]));
  return liste;
}

// Short records: each byte b gives the line "<b % 97>" padded to the score field's seven characters, a space
// and (b & 1 ? "1" : "2"), or an empty line for 0.
std::string Records(std::string_view octets) {
  std::string t = "\r\n";
  for (unsigned char b : octets) {
    if (b != 0) {
      std::string score = std::to_string(b % 97);
      score.resize(kLargeurChampScore, ' ');
      t += score + " " + (b & 1 ? "1" : "2");
    }
    t += "\r\n";
  }
  return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view brut(reinterpret_cast<const char*>(data), size);
  const std::string contenu = !brut.empty() && data[0] == 0xFF ? Records(brut.substr(1)) : std::string(brut);
  const std::string chemin = fuzz::EcrireFichier(kNomFichierScores, contenu.data(), contenu.size());
  const std::vector<std::string> lignes = test::DecouperLignes(contenu);
  const std::vector<std::string> entrees(lignes.begin() + (lignes.empty() ? 0 : 1), lignes.end());

  ListeScores liste(chemin);
  VueScores v = liste.Charger();
  if (v.messageFichierAbsent || liste.Lignes() != entrees) std::abort();
  std::vector<ScoreLu> scores;
  std::vector<size_t> toutes;
  scores.reserve(entrees.size());
  toutes.reserve(entrees.size());
  for (const std::string& l : entrees) {
    toutes.push_back(scores.size());
    scores.push_back(LireScore(l));
  }
  std::vector<RapportScores> rapports;
  if (lignes.empty()) rapports.push_back({lieu::SCORES_CHARGEMENT, ERR_FIN_FICHIER});
  for (const ScoreLu& s : scores)
    if (s.etat == ScoreLu::Etat::Depassement) rapports.push_back({lieu::SCORES_CHARGEMENT, ERR_DEPASSEMENT});
  if (v.rapports != rapports) std::abort();
  const std::vector<size_t> classees = Classer(scores, toutes);
  if (entrees.empty()) {
    if (v.liste != ListeTableauVide() || v.optionsActives || v.effacerActif) std::abort();
  } else {
    const bool courte = std::any_of(classees.begin(), classees.end(), [&](size_t i) { return entrees[i].size() < 5; });
    if (v.liste != Liste(entrees, classees) || !v.optionsActives || v.effacerActif == courte) std::abort();
  }
  // Trimmed to the 60 best when there were more than 60 entry lines; otherwise untouched.
  std::string attendu = contenu;
  if (entrees.size() > static_cast<size_t>(kLignesGardees)) {
    attendu = "\r\n";
    for (size_t r = 0; r < classees.size() && r < static_cast<size_t>(kLignesGardees); ++r)
      attendu += entrees[classees[r]] + "\r\n";
  }
  if (test::LireOctets(chemin) != attendu) std::abort();

  // The filters work on the lines read, whatever the file now holds.
  for (const Filtre filtre : {Filtre::Facile, Filtre::Moyen, Filtre::Tout}) {
    const std::string_view code = filtre == Filtre::Facile  ? lieu::SCORES_FACILE
                                  : filtre == Filtre::Moyen ? lieu::SCORES_MOYEN
                                                            : lieu::SCORES_TOUT;
    std::vector<size_t> selection;
    selection.reserve(entrees.size());
    std::vector<RapportScores> attendus;
    for (size_t i = 0; i < entrees.size(); ++i) {
      const std::string& l = entrees[i];
      if (filtre != Filtre::Tout) {
        if (l.empty() || l.back() < '0' || l.back() > '9') {
          attendus.push_back({code, ERR_TYPE});
          continue;
        }
        if (l.back() != (filtre == Filtre::Facile ? '1' : '2')) continue;
      }
      if (scores[i].etat == ScoreLu::Etat::Depassement) attendus.push_back({code, ERR_DEPASSEMENT});
      else if (scores[i].etat == ScoreLu::Etat::Aucun && filtre != Filtre::Tout) attendus.push_back({code, ERR_TYPE});
      else if (scores[i].etat == ScoreLu::Etat::Valeur) selection.push_back(i);
    }
    v = liste.Filtrer(filtre);
    if (v.liste != Liste(entrees, Classer(scores, selection)) || v.rapports != attendus) std::abort();
  }

  v = liste.Effacer();
  if (!v.liste.empty() || !v.rapports.empty() || v.optionsActives || v.effacerActif || !liste.Lignes().empty())
    std::abort();
  if (test::LireOctets(chemin) != "\r\n") std::abort();
  return 0;
}
