// varlo-data: makes the game's data files from open French data.
//   varlo-data build --out DIR [--dict F] [--thesaurus F] [--corpus F] [--dictionary F]
//                    [--badwords F] [--excluded F] [--help-page F] [--list F]
//   varlo-data words --plain FILE [--out PATH]
#include <iostream>
#include <string>

#include "Construction.h"

namespace {

int Usage() {
  std::cerr << "usage: varlo-data build --out DIR [--dict FILE] [--thesaurus FILE] [--corpus FILE]\n"
               "                        [--dictionary FILE] [--badwords FILE] [--excluded FILE]\n"
               "                        [--help-page FILE] [--list FILE]\n"
               "       varlo-data words --plain FILE [--out PATH]\n";
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string commande = argv[1];
  varlo::data::Options o;
  std::string plain, out;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--out") out = v;
    else if (a == "--plain") plain = v;
    else if (a == "--dict") o.listeMots = v;
    else if (a == "--thesaurus") o.thesaurus = v;
    else if (a == "--corpus") o.corpus = v;
    else if (a == "--dictionary") o.dictionnaire = v;
    else if (a == "--badwords") o.grossiers = v;
    else if (a == "--excluded") o.exclus = v;
    else if (a == "--help-page") o.aide = v;
    else if (a == "--list") o.listePlate = v;
    else return Usage();
  }
  if (commande == "build") {
    if (out.empty()) return Usage();
    o.sortie = out;
    return varlo::data::Construire(o, std::cout, std::cerr);
  }
  if (commande == "words") {
    if (plain.empty()) return Usage();
    return varlo::data::ConstruireDepuisListe(plain, out.empty() ? "varlodef.ret" : out, std::cout,
                                              std::cerr);
  }
  return Usage();
}
