// varlo-data: makes the game's data files from open French data.
//   varlo-data build --out DIR [--dict F] [--thesaurus F] [--corpus F] [--dictionary F]
//                    [--badwords F] [--french-words F] [--senses F]
//                    [--written F] [--excluded F] [--familiar F] [--help-page F] [--list F]
//   varlo-data review --out FILE [--extra N] [the sources' options of build]
//   varlo-data words --plain FILE [--out PATH]
//   varlo-data sample [--file varlodef.ret] [--seed N] [--count N]
//   varlo-data senses --word WORD [--corpus F]
#include <iostream>
#include <string>

#include "Construction.h"
#include "Definitions.h"
#include "FichiersJeu.h"
#include "Littre.h"
#include "Revue.h"
#include "Texte.h"
#include "words/Cle.h"

namespace {

int Usage() {
  std::cerr << "usage: varlo-data build --out DIR [--dict FILE] [--thesaurus FILE] [--corpus FILE]\n"
               "                        [--dictionary FILE] [--badwords FILE] [--french-words FILE]\n"
               "                        [--senses FILE] [--written FILE]\n"
               "                        [--excluded FILE] [--familiar FILE] [--help-page FILE]\n"
               "                        [--list FILE]\n"
               "       varlo-data review --out FILE [--extra N] [the sources' options of build]\n"
               "       varlo-data words --plain FILE [--out PATH]\n"
               "       varlo-data sample [--file varlodef.ret] [--seed N] [--count N]\n"
               "       varlo-data senses --word WORD [--corpus FILE]\n";
  return 2;
}

bool Nombre(const std::string& s, unsigned long long& v) {
  if (s.empty() || s.size() > 19 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  v = std::stoull(s);
  return true;
}

// Prints `count` records of a built word file drawn with the seed, as "WORD<TAB>definition" lines: the
// material of a blind reading of the definitions.
int Echantillonner(const std::string& fichier, unsigned long long graine, unsigned long long nombre) {
  std::string contenu, err;
  if (!varlo::data::LireFichier(fichier, contenu)) {
    std::cerr << "varlo-data: cannot read " << fichier << "\n";
    return 1;
  }
  varlo::data::Sections sections;
  if (!varlo::data::LireMotsATrouver(contenu, varlo::kCleChiffre, sections, err)) {
    std::cerr << "varlo-data: " << fichier << ": " << err << "\n";
    return 1;
  }
  for (const auto& e : varlo::data::Echantillon(sections, nombre, graine))
    std::cout << e.mot << "\t" << e.definition << "\n";
  return 0;
}

// Prints every sense the Littré has for a word, numbered as the editor's file names them, with the
// phrase each one yields or why it cannot define the word.
int Sens(const varlo::data::Options& o, const std::string& mot) {
  varlo::data::Littre littre;
  std::string idx = o.corpus, err;
  if (idx.ends_with(".dict.dz")) idx.replace(idx.size() - 8, 8, ".idx");
  if (!littre.Charger(idx, o.corpus, err)) {
    std::cerr << "varlo-data: " << err << "\n";
    return 1;
  }
  const std::string plie = varlo::data::Plier(mot);
  int a = 0;
  for (const auto& art : littre.Articles(plie)) {
    std::cout << "article " << ++a << ": " << art.vedette << " (" << art.grammaire << ")"
              << (art.EstRenvoi() ? " [sends elsewhere]" : "") << "\n";
    for (const auto& s : art.sens) {
      const auto p = varlo::data::PhraseDuSens(s, plie);
      const std::string defaut = varlo::data::DefautPhrase(plie, p.texte, {});
      std::cout << "  " << a << ":" << s.numero << (p.figure ? " [fig]" : "") << (p.vieilli ? " [old]" : "") << "  "
                << (defaut.empty() ? p.texte : "(" + defaut + ") " + p.texte) << "\n";
    }
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string commande = argv[1];
  varlo::data::Options o;
  std::string plain, out, fichier = "varlodef.ret";
  unsigned long long graine = 1, nombre = 100, extra = 150;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--out") out = v;
    else if (a == "--plain" || a == "--word") plain = v;
    else if (a == "--file") fichier = v;
    else if (a == "--seed") {
      if (!Nombre(v, graine)) return Usage();
    } else if (a == "--count") {
      if (!Nombre(v, nombre)) return Usage();
    } else if (a == "--extra") {
      if (!Nombre(v, extra) || extra > 100000) return Usage();
    } else if (a == "--dict") o.listeMots = v;
    else if (a == "--thesaurus") o.thesaurus = v;
    else if (a == "--corpus") o.corpus = v;
    else if (a == "--dictionary") o.dictionnaire = v;
    else if (a == "--badwords") o.grossiers = v;
    else if (a == "--french-words") o.motsFrancais = v;
    else if (a == "--senses") o.choixSens = v;
    else if (a == "--written") o.textesRediges = v;
    else if (a == "--excluded") o.exclus = v;
    else if (a == "--familiar") o.familiers = v;
    else if (a == "--help-page") o.aide = v;
    else if (a == "--list") o.listePlate = v;
    else return Usage();
  }
  if (commande == "build") {
    if (out.empty()) return Usage();
    o.sortie = out;
    return varlo::data::Construire(o, std::cout, std::cerr);
  }
  if (commande == "review") {
    if (out.empty()) return Usage();
    return varlo::data::Revue(o, out, static_cast<size_t>(extra), std::cout, std::cerr);
  }
  if (commande == "words") {
    if (plain.empty()) return Usage();
    return varlo::data::ConstruireDepuisListe(plain, out.empty() ? "varlodef.ret" : out, std::cout, std::cerr);
  }
  if (commande == "senses" && !plain.empty()) return Sens(o, plain);
  if (commande == "sample") return Echantillonner(fichier, graine, nombre);
  return Usage();
}
