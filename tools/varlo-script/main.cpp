// varlo-script: plays the game without a window from a script, with a virtual clock, and prints the
// transcript. Usage: varlo-script [SCRIPT] (standard input when no file is named).
#include <fstream>
#include <iostream>

#include "Script.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: varlo-script [SCRIPT]\n";
    return 2;
  }
  if (argc == 2) {
    std::ifstream fichier(argv[1], std::ios::binary);
    if (!fichier) {
      std::cerr << "varlo-script: cannot read " << argv[1] << '\n';
      return 2;
    }
    return varlo::script::ExecuterScript(fichier, std::cout, std::cerr);
  }
  return varlo::script::ExecuterScript(std::cin, std::cout, std::cerr);
}
