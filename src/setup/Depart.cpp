#include "setup/Depart.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace varlo {

std::string AvecSeparateur(const std::string& dossier) {
  if (dossier.empty() || dossier.back() != '/') return dossier + '/';
  return dossier;
}

std::string DossierCourant() {
  std::vector<char> tampon(4096);
  for (int essai = 0; essai < 4; ++essai) {
    if (::getcwd(tampon.data(), tampon.size())) return AvecSeparateur(tampon.data());
    if (errno != ERANGE) break;
    tampon.resize(tampon.size() * 4);
  }
  return "./";
}

void InitialiserProgramme(Programme& p) {
  p.CheminAppli = DossierCourant();
  p.NomJeu = "Micro Varlo";
  p.SautLigne = "\r\n";
}

} // namespace varlo
