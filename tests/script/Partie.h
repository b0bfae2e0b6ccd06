// Whole games through varlo-script: a game folder with a word file whose section holds one word (the
// hidden word is then known), a small lexicon, and a runner that returns the transcript lines.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Script.h"
#include "support/FichiersMots.h"
#include "support/LimiteTaille.h"

namespace varlo::test {

struct Transcript {
  int code = 0;
  std::string texte, erreurs;
  std::vector<std::string> lignes;

  // Index of the first line at or after `depuis` containing `morceau`, or -1.
  int Trouver(const std::string& morceau, int depuis = 0) const {
    for (int i = std::max(depuis, 0); i < static_cast<int>(lignes.size()); ++i)
      if (lignes[i].find(morceau) != std::string::npos) return i;
    return -1;
  }
  int Compter(const std::string& morceau) const {
    int n = 0;
    for (const auto& l : lignes) n += l.find(morceau) != std::string::npos ? 1 : 0;
    return n;
  }
};

// A game folder: every section of the 6-letter "Facile" words holds `mot`; the lexicon knows `mot`
// and `autres` (6 letters).
class DossierPartie {
 public:
  explicit DossierPartie(const std::string& mot = "MAISON",
                         const std::vector<std::string>& autres = {"POISON", "RAISON"}) {
    EcrireVarlodef(dossier_.Chemin(), SectionUnique(SectionDe(6, 1), mot, "Lieu d'habitation."));
    std::vector<std::string> six = autres;
    six.push_back(mot);
    EcrireVarlodic(dossier_.Chemin(), six, {}, {});
  }
  std::filesystem::path Chemin() const { return dossier_.Chemin(); }
  std::string Fichier(const std::string& nom) const { return dossier_.Fichier(nom); }

  // Runs `script` with "dir" to this folder first.
  Transcript Jouer(const std::string& script) const {
    std::istringstream in("dir " + Chemin().string() + "\n" + script);
    std::ostringstream out, err;
    Transcript t;
    t.code = script::ExecuterScript(in, out, err);
    t.texte = out.str();
    t.erreurs = err.str();
    std::istringstream lignes(t.texte);
    for (std::string l; std::getline(lignes, l);) t.lignes.push_back(l);
    return t;
  }

 private:
  DossierTemp dossier_;
};

} // namespace varlo::test
