#include "setup/Dossiers.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/Fichiers.h"
#include "base/NomSansCasse.h"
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
constexpr std::string_view kNomOptions = "options.ret";
constexpr std::string_view kNomScores = "bestscor.ret";
// The player's files are small (the options a few hundred bytes, the table trimmed to 60 lines); a file
// beyond this is no game file and is not copied.
constexpr uint64_t kTailleMaxCopie = uint64_t{16} << 20;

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
    // A game folder keeps its files beside its program, wherever the game is started from.
    if (::access(dossier.c_str(), W_OK) == 0) {
      const std::string ici = AvecSeparateur(dossier.string());
      return {ModeJeu::Portable, ici, ici, ici};
    }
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

int CopierFichiersDuJeu(const DossiersJeu& d) {
  if (d.mode != ModeJeu::Installe || d.joueur.empty() || d.appli.empty()) return 0;
  std::error_code ec;
  if (fs::equivalent(d.appli, d.joueur, ec)) return 0;
  int copies = 0;
  for (const std::string_view nom : {kNomOptions, kNomScores}) {
    const std::string source = CheminSansCasse(AvecSeparateur(d.appli), nom);
    const std::string copie = CheminSansCasse(AvecSeparateur(d.joueur), nom);
    // The player's own file, when he has one, is never touched (any letter case counts).
    struct stat st {};
    if (::lstat(copie.c_str(), &st) == 0) continue;
    FichierLecture f;
    if (f.Ouvrir(source) != 0 || f.Taille() > kTailleMaxCopie) continue;
    std::string contenu(static_cast<size_t>(f.Taille()), '\0');
    size_t lus = 0;
    int16_t erreur = 0;
    while (lus < contenu.size()) {
      const ssize_t n = f.Lire(contenu.data() + lus, contenu.size() - lus, erreur);
      if (n <= 0) break;
      lus += static_cast<size_t>(n);
    }
    if (erreur != 0 || lus != contenu.size()) continue;
    bool existait = false;
    if (CreerFichier(copie, contenu, existait) == 0 && !existait) ++copies;
  }
  return copies;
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
