// The game's saves, one after the other without a pause, for the kill test: wins appended to bestscor.ret,
// the best-scores window opened (which trims a table of more than 60 entries), the table cleared, and
// options.ret rewritten, each through the game's own functions. Every operation is announced on standard
// output before it starts ("B ...") and after it ends ("E"), each in one write, so that the test that
// kills this program knows which were done and which one was under way.
//   varlo_ecrivain FOLDER SEED FIRST      runs until killed; FIRST numbers the first win and options
//   varlo_ecrivain FOLDER SEED FIRST fin  one save of each kind, then ends
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "scores/FichierScores.h"
#include "scores/ListeScores.h"
#include "setup/Options.h"

namespace {

using namespace varlo;

void Annoncer(const std::string& texte) {
  const std::string ligne = texte + "\n";
  if (::write(STDOUT_FILENO, ligne.data(), ligne.size()) != static_cast<ssize_t>(ligne.size())) std::_Exit(3);
}

// Win number n: a line of its own, its score spread so that trimming reorders the table.
std::string Ligne(long n) {
  const int score = 1 + static_cast<int>((n * 7919) % 9999);
  return LigneEntree(score, {2026, 12, 13, static_cast<int>(n % 24), static_cast<int>(n % 60), 0, 0},
                     "J" + std::to_string(n), static_cast<uint8_t>(1 + n % 2));
}

void Ajouter(const std::string& dossier, long n) {
  const std::string ligne = Ligne(n);
  Annoncer("B A " + ligne);
  if (AjouterLigne(CheminScores(dossier), ligne) != 0) std::_Exit(4);
  Annoncer("E");
}

void Ouvrir(const std::string& dossier) {
  Annoncer("B F");
  ListeScores liste(CheminScores(dossier));
  liste.Charger();
  Annoncer("E");
}

void Effacer(const std::string& dossier) {
  Annoncer("B C");
  if (EffacerFichier(CheminScores(dossier)) != 0) std::_Exit(5);
  Annoncer("E");
}

void Options(const std::string& dossier, long n) {
  Reglages r = ReglagesFichierAbsent();
  r.NomJ1 = "gen" + std::to_string(n);
  Annoncer("B O " + r.NomJ1);
  if (!EcrireOptions(dossier, r).ok) std::_Exit(6);
  Annoncer("E");
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) return 2;
  const std::string dossier = std::string(argv[1]) + "/";
  std::mt19937 hasard(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
  long n = std::strtol(argv[3], nullptr, 10);
  if (argc == 5) {
    Ajouter(dossier, n);
    Ouvrir(dossier);
    Effacer(dossier);
    Options(dossier, n);
    return 0;
  }
  Annoncer("P");
  for (;; ++n) {
    const unsigned tirage = hasard() % 100;
    if (tirage < 60) Ajouter(dossier, n);
    else if (tirage < 78) Ouvrir(dossier);
    else if (tirage < 80) Effacer(dossier);
    else Options(dossier, n);
  }
}
