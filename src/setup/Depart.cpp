/*
 * Fills Programme at start-up from the folders that ChoisirDossiers picks, handing it the working
 * directory as fallback.
 */
#include "setup/Depart.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "setup/Dossiers.h"

namespace varlo {

std::string AvecSeparateur(const std::string& dossier) {
  // An empty name becomes "/", the root folder.
  if (dossier.empty() || dossier.back() != '/') return dossier + '/';
  return dossier;
}

std::string DossierCourant() {
  std::vector<char> tampon(4096);
  for (int essai = 0; essai < 4; ++essai) {
    if (::getcwd(tampon.data(), tampon.size())) return AvecSeparateur(tampon.data());
    // ERANGE means the path did not fit, so the four tries use 4096, 16384, 65536 and 262144
    // bytes; another error ends the loop.
    if (errno != ERANGE) break;
    tampon.resize(tampon.size() * 4);
  }
  return "./";
}

void InitialiserProgramme(Programme& p) {
  const DossiersJeu d = ChoisirDossiers(FichierDuProgramme(), DossierCourant(), PlanDeCetteInstallation(),
                                        [](const char* nom) { return std::getenv(nom); });
  p.CheminAppli = d.appli;
  if (d.mode == ModeJeu::Installe) {
    // The player's folder comes into being on the first start; when it cannot, saving the options says so.
    CreerDossier(d.joueur);
    // Comes after CreerDossier because files cannot be created in a missing folder.
    CopierFichiersDuJeu(d);
    p.CheminJoueur = d.joueur;
    p.CheminProgramme = d.programme;
  }
  p.NomJeu = "Micro Varlo";
  p.SautLigne = "\r\n";
}

} // namespace varlo
