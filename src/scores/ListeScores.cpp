// The best-scores window's model: loading, filters, clearing.
#include "scores/ListeScores.h"

#include <cctype>
#include <cstdio>
#include <iterator>
#include <numeric>

#include "base/Erreurs.h"
#include "scores/FichierScores.h"
#include "base/Cp1252.h"

namespace varlo {

std::string LigneListe(int rang, std::string_view entree) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%03d", rang);
  std::string ligne = tampon;
  ligne += "  ";
  const std::size_t debut = ligne.size();
  ligne += entree.size() >= 5 ? entree.substr(5) : entree;
  // What is left of the score field (its sixth and seventh characters, digits of a score of six or seven
  // digits) is blanked: the list keeps its columns and shows no stray digits before the date; the score
  // itself stands whole in its own column.
  for (std::size_t i = 5; i < kLargeurChampScore && i < entree.size(); ++i) ligne[debut + i - 5] = ' ';
  return ligne;
}

ListeScores::ListeScores(std::string chemin) : chemin_(std::move(chemin)) {}

std::vector<std::size_t> ListeScores::Classer(const std::vector<std::size_t>& selection, bool& ligneCourte) const {
  std::vector<ScoreLu> scores;
  scores.reserve(selection.size());
  for (std::size_t i : selection) scores.push_back(scores_[i]);
  std::vector<std::size_t> classees;
  classees.reserve(selection.size());
  for (std::size_t k : OrdreDeRang(scores)) {
    const std::size_t i = selection[k];
    if (lignes_[i].size() < 5) ligneCourte = true;
    classees.push_back(i);
  }
  return classees;
}

namespace {

void Lister(VueScores& vue, const std::vector<std::string>& lignes, const std::vector<std::size_t>& classees) {
  vue.liste.clear();
  for (std::size_t r = 0; r < classees.size() && r < static_cast<std::size_t>(kLignesListees); ++r)
    vue.liste.push_back(LigneListe(static_cast<int>(r) + 1, lignes[classees[r]]));
}

} // namespace

VueScores ListeScores::Charger() {
  vue_ = VueScores{};
  lignes_.clear();
  scores_.clear();
  LignesFichier f = LireLignes(chemin_);
  if (f.erreur == ERR_INTROUVABLE) {
    vue_.messageFichierAbsent = true;
    vue_.effacerActif = false;
    return vue_;
  }
  // A table too large to read whole is reported and listed from the lines read; it is not trimmed, which
  // would drop the lines beyond them.
  const bool entier = f.erreur == 0;
  if (f.erreur != 0) {
    vue_.rapports.push_back({lieu::SCORES_CHARGEMENT, f.erreur});
    if (f.erreur != ERR_MEMOIRE) return vue_;
  }
  if (f.lignes.empty() && entier) // a file of zero bytes: reading line 1 goes past its end
    vue_.rapports.push_back({lieu::SCORES_CHARGEMENT, ERR_FIN_FICHIER});
  if (f.lignes.size() <= 1) {
    vue_.liste = ListeTableauVide();
    vue_.optionsActives = false;
    vue_.effacerActif = !entier; // a table too large to read can still be cleared
    return vue_;
  }
  lignes_.assign(std::make_move_iterator(f.lignes.begin() + 1), std::make_move_iterator(f.lignes.end()));
  scores_.reserve(lignes_.size());
  for (const std::string& l : lignes_) {
    scores_.push_back(LireScore(l));
    if (scores_.back().etat == ScoreLu::Etat::Depassement)
      vue_.rapports.push_back({lieu::SCORES_CHARGEMENT, ERR_DEPASSEMENT});
  }
  std::vector<std::size_t> toutes(lignes_.size());
  std::iota(toutes.begin(), toutes.end(), std::size_t{0});
  bool ligneCourte = false;
  const std::vector<std::size_t> classees = Classer(toutes, ligneCourte);
  Lister(vue_, lignes_, classees);
  if (entier && lignes_.size() > static_cast<std::size_t>(kLignesGardees)) {
    std::vector<std::string> gardees;
    for (std::size_t r = 0; r < classees.size() && r < static_cast<std::size_t>(kLignesGardees); ++r)
      gardees.push_back(lignes_[classees[r]]);
    if (int16_t e = TaillerFichier(chemin_, gardees); e != 0) vue_.rapports.push_back({lieu::SCORES_CHARGEMENT, e});
  }
  if (ligneCourte) vue_.effacerActif = false;
  return vue_;
}

VueScores ListeScores::Filtrer(Filtre filtre) {
  vue_.liste.clear();
  vue_.rapports.clear();
  vue_.messageFichierAbsent = false;
  std::string_view code = filtre == Filtre::Facile  ? lieu::SCORES_FACILE
                          : filtre == Filtre::Moyen ? lieu::SCORES_MOYEN
                                                    : lieu::SCORES_TOUT;
  char voulu = filtre == Filtre::Facile ? '1' : '2';
  std::vector<std::size_t> selection;
  selection.reserve(lignes_.size());
  for (std::size_t i = 0; i < lignes_.size(); ++i) {
    const std::string& l = lignes_[i];
    if (filtre != Filtre::Tout) {
      if (l.empty() || !std::isdigit(static_cast<unsigned char>(l.back()))) {
        vue_.rapports.push_back({code, ERR_TYPE});
        continue;
      }
      if (l.back() != voulu) continue;
    }
    const ScoreLu& s = scores_[i];
    if (s.etat == ScoreLu::Etat::Depassement) {
      vue_.rapports.push_back({code, ERR_DEPASSEMENT});
      continue;
    }
    if (s.etat == ScoreLu::Etat::Aucun) {
      if (filtre != Filtre::Tout) vue_.rapports.push_back({code, ERR_TYPE});
      continue;
    }
    selection.push_back(i);
  }
  bool ligneCourte = false;
  Lister(vue_, lignes_, Classer(selection, ligneCourte));
  return vue_;
}

VueScores ListeScores::Effacer() {
  const VueScores avant = vue_;
  vue_.liste.clear();
  vue_.rapports.clear();
  vue_.messageFichierAbsent = false;
  vue_.optionsActives = false;
  vue_.effacerActif = false;
  if (int16_t e = EffacerFichier(chemin_); e != 0) {
    // The table is still there (a read-only file, a full disk): the list keeps showing it, as it stands,
    // and the failure is told once.
    vue_ = avant;
    vue_.messageFichierAbsent = false;
    vue_.rapports = {{lieu::SCORES_EFFACEMENT, e}};
    return vue_;
  }
  lignes_.clear();
  scores_.clear();
  return vue_;
}

std::vector<std::string> ListeTableauVide() {
  return {" ", " ", " ", std::string(13, ' ') + "Aucun score n'est",
          std::string(10, ' ') + Utf8VersCp1252("actuellement enregistré.")};
}

Message MessageFichierAbsent(std::string_view nomJeu) {
  Message m;
  m.titre = std::string(nomJeu);
  m.texte = Utf8VersCp1252("Aucun score n'est actuellement enregistré.");
  m.boutons = Boutons::OK;
  m.icone = Icone::Information;
  return m;
}

Message QuestionEffacer(std::string_view nomJeu) {
  Message m;
  m.titre = std::string(nomJeu);
  m.texte = "Voulez-vous vraiment effacer le tableau des scores ?" + std::string(12, ' ');
  m.boutons = Boutons::OuiNon;
  m.icone = Icone::Question;
  m.parDefaut = BOUTON_NON;
  return m;
}

Message MessageAideScores(std::string_view nomJeu) {
  const std::string saut = "\r\n";
  Message m;
  m.titre = "Aide de " + std::string(nomJeu);
  m.texte = Utf8VersCp1252("Cette fenêtre regroupe les 30 meilleurs scores réalisés.") + std::string(12, ' ') + saut +
            saut + Utf8VersCp1252("Un tri peut-être effectué afin d'afficher les scores réalisés") + saut +
            "avec les mots du vocabulaire facile ou ceux du vocabulaire" + saut +
            Utf8VersCp1252("un peu plus \"ardu\"  (voir \"Préférences\" en début de partie).");
  m.boutons = Boutons::OK;
  m.icone = Icone::Aucune;
  return m;
}

} // namespace varlo
