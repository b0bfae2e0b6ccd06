#include "setup/Dossiers.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "setup/Depart.h"

// The install layout comes from packaging/CMakeLists.txt; these are its defaults.
#ifndef VARLO_DOSSIER_PROGRAMME_INSTALLE
#define VARLO_DOSSIER_PROGRAMME_INSTALLE "lib/micro-varlo"
#endif
#ifndef VARLO_DONNEES_DEPUIS_PROGRAMME
#define VARLO_DONNEES_DEPUIS_PROGRAMME "../../share/games/micro-varlo"
#endif

namespace varlo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNomDossierJoueur = "micro-varlo";

bool Absolu(const char* chemin) { return chemin != nullptr && chemin[0] == '/'; }

bool EstFichier(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool EstDossier(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// The folder ends with the given relative path, compared component by component.
bool FinitPar(const fs::path& dossier, const fs::path& fin) {
  auto d = dossier.end();
  auto f = fin.end();
  while (f != fin.begin()) {
    --f;
    if (f->empty()) continue; // a trailing "/" in the layout
    if (d == dossier.begin()) return false;
    --d;
    while (d->empty() && d != dossier.begin()) --d;
    if (*d != *f) return false;
  }
  return true;
}

} // namespace

PlanInstallation PlanDeCetteInstallation() {
  return {VARLO_DOSSIER_PROGRAMME_INSTALLE, VARLO_DONNEES_DEPUIS_PROGRAMME};
}

std::string DossierDonneesJoueur(const LireEnv& env) {
  // The XDG rules: a relative XDG_DATA_HOME is ignored, and so is an empty one.
  if (const char* xdg = env("XDG_DATA_HOME"); Absolu(xdg))
    return AvecSeparateur(AvecSeparateur(xdg) + kNomDossierJoueur);
  std::string maison;
  if (const char* home = env("HOME"); Absolu(home)) {
    maison = home;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && Absolu(pw->pw_dir)) {
    maison = pw->pw_dir;
  }
  if (maison.empty()) return {};
  return AvecSeparateur(AvecSeparateur(maison) + ".local/share/" + kNomDossierJoueur);
}

DossiersJeu ChoisirDossiers(const std::string& fichierProgramme, const std::string& dossierCourant,
                            const PlanInstallation& plan, const LireEnv& env) {
  DossiersJeu portable{ModeJeu::Portable, dossierCourant, dossierCourant, dossierCourant};
  if (fichierProgramme.empty()) return portable;
  const fs::path dossier = fs::path(fichierProgramme).parent_path();
  if (dossier.empty()) return portable;

  std::string appli;
  if (EstFichier(dossier / "varlodef.ret")) {
    if (::access(dossier.c_str(), W_OK) == 0) return portable;
    appli = AvecSeparateur(dossier.string());
  } else if (!plan.dossierProgramme.empty() && FinitPar(dossier, plan.dossierProgramme) &&
             EstDossier(dossier / plan.versDonnees)) {
    appli = AvecSeparateur((dossier / plan.versDonnees).lexically_normal().string());
  } else {
    return portable;
  }
  std::string joueur = DossierDonneesJoueur(env);
  if (joueur.empty()) joueur = dossierCourant;
  return {ModeJeu::Installe, appli, joueur, AvecSeparateur(dossier.string())};
}

std::string FichierDuProgramme() {
  std::error_code ec;
  const fs::path p = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return p.string();
}

bool CreerDossier(const std::string& dossier) {
  if (dossier.empty()) return false;
  std::string chemin;
  size_t debut = 0;
  while (debut <= dossier.size()) {
    size_t fin = dossier.find('/', debut);
    if (fin == std::string::npos) fin = dossier.size();
    chemin = dossier.substr(0, fin);
    if (!chemin.empty() && ::mkdir(chemin.c_str(), 0700) != 0 && errno != EEXIST) return false;
    debut = fin + 1;
  }
  return EstDossier(dossier);
}

} // namespace varlo
