// The game's folders: a portable game folder keeps everything beside its program wherever it is started from,
// an installed game reads the install's data folder and writes the player's files in his data folder.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "setup/Depart.h"
#include "setup/Dossiers.h"
#include "support/FichiersMots.h"
#include "support/Fils.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemp;

const PlanInstallation kPlan{"lib/micro-varlo", "../../share/micro-varlo"};

void Toucher(const fs::path& p) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << "x";
}

// An environment made of the given variables only.
LireEnv Env(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* nom) -> const char* {
    auto it = vars.find(nom);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

// Where the program lies decides the mode and the folders, whatever the working directory: a game folder
// keeps its files beside its program when started from elsewhere.
TEST(Dossiers, ModeSelonLeProgramme) {
  DossierTemp d;
  const fs::path r = d.Chemin();
  // An install under a prefix, a portable game folder, a lone program, a broken install, look-alikes.
  Toucher(r / "usr/lib/micro-varlo/pgvarlo");
  fs::create_directories(r / "usr/share/micro-varlo");
  Toucher(r / "portable/pgvarlo");
  Toucher(r / "portable/varlodef.ret");
  Toucher(r / "seul/pgvarlo");
  Toucher(r / "casse/lib/micro-varlo/pgvarlo"); // no share/micro-varlo beside it
  Toucher(r / "x/glib/micro-varlo/pgvarlo");    // "glib" is not "lib"
  fs::create_directories(r / "x/share/micro-varlo");
  Toucher(r / "double/lib/micro-varlo/pgvarlo"); // a game folder that happens to bear the install's name
  Toucher(r / "double/lib/micro-varlo/varlodef.ret");
  fs::create_directories(r / "double/share/micro-varlo");
  Toucher(r / "opt/libexec/jeux/varlo/pgvarlo"); // another layout
  fs::create_directories(r / "opt/share/jeux/varlo");

  const std::string courant = "/ailleurs/";
  const auto env = Env({{"XDG_DATA_HOME", "/maison/donnees"}, {"HOME", "/maison"}});
  const std::string joueur = "/maison/donnees/micro-varlo/";
  const std::string p = r.string();
  struct Cas {
    std::string programme;
    PlanInstallation plan;
    ModeJeu mode;
    std::string appli, programmeDossier;
  };
  const Cas cas[] = {
      {p + "/usr/lib/micro-varlo/pgvarlo", kPlan, ModeJeu::Installe, p + "/usr/share/micro-varlo/",
       p + "/usr/lib/micro-varlo/"},
      {p + "/portable/pgvarlo", kPlan, ModeJeu::Portable, p + "/portable/", p + "/portable/"},
      {p + "/seul/pgvarlo", kPlan, ModeJeu::Portable, courant, courant},
      {p + "/casse/lib/micro-varlo/pgvarlo", kPlan, ModeJeu::Portable, courant, courant},
      {p + "/x/glib/micro-varlo/pgvarlo", kPlan, ModeJeu::Portable, courant, courant},
      {p + "/double/lib/micro-varlo/pgvarlo", kPlan, ModeJeu::Portable, p + "/double/lib/micro-varlo/",
       p + "/double/lib/micro-varlo/"},
      {p + "/opt/libexec/jeux/varlo/pgvarlo",
       {"libexec/jeux/varlo", "../../../share/jeux/varlo"},
       ModeJeu::Installe,
       p + "/opt/share/jeux/varlo/",
       p + "/opt/libexec/jeux/varlo/"},
      {p + "/opt/libexec/jeux/varlo/pgvarlo", kPlan, ModeJeu::Portable, courant, courant},
      {"", kPlan, ModeJeu::Portable, courant, courant},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.programme);
    const DossiersJeu dj = ChoisirDossiers(c.programme, courant, c.plan, env);
    EXPECT_EQ(dj.mode, c.mode);
    EXPECT_EQ(dj.appli, c.appli);
    EXPECT_EQ(dj.programme, c.programmeDossier);
    EXPECT_EQ(dj.joueur, c.mode == ModeJeu::Installe ? joueur : c.appli);
  }
}

// The player's data folder follows the XDG rules: XDG_DATA_HOME when absolute, else the home's
// .local/share; no home at all leaves the player's files in the working directory.
TEST(Dossiers, DossierDuJoueur) {
  const passwd* pw = ::getpwuid(::getuid());
  ASSERT_NE(pw, nullptr);
  const std::string maisonSysteme = AvecSeparateur(pw->pw_dir) + ".local/share/micro-varlo/";
  struct Cas {
    std::map<std::string, std::string> env;
    std::string attendu;
  };
  const Cas cas[] = {
      {{{"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}}, "/d/micro-varlo/"},
      {{{"XDG_DATA_HOME", "/d/"}, {"HOME", "/h"}}, "/d/micro-varlo/"},
      {{{"XDG_DATA_HOME", "relatif/d"}, {"HOME", "/h"}}, "/h/.local/share/micro-varlo/"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/h/"}}, "/h/.local/share/micro-varlo/"},
      {{{"HOME", "/h é,=x"}}, "/h é,=x/.local/share/micro-varlo/"},
      {{{"HOME", ""}}, maisonSysteme},
      {{{"HOME", "h"}}, maisonSysteme},
      {{}, maisonSysteme},
  };
  for (const Cas& c : cas) EXPECT_EQ(DossierDonneesJoueur(Env(c.env)), c.attendu);
}

// A game folder the player cannot write (put in place by the administrator) is read as an install:
// its files from that folder, the player's files in his data folder. The superuser writes anywhere, so
// the decision is made as an ordinary user in a child process.
TEST(Dossiers, DossierDeJeuEnLectureSeule) {
  DossierTemp d;
  const fs::path jeu = d.Chemin() / "jeu";
  Toucher(jeu / "pgvarlo");
  Toucher(jeu / "varlodef.ret");
  ::chmod(d.Chemin().c_str(), 0755);
  ::chmod(jeu.c_str(), 0555);
  const auto env = Env({{"XDG_DATA_HOME", "/maison/donnees"}});
  const int statut = test::EnUtilisateurOrdinaire([&] {
    const DossiersJeu dj = ChoisirDossiers((jeu / "pgvarlo").string(), "/ailleurs/", kPlan, env);
    return dj.mode == ModeJeu::Installe && dj.appli == jeu.string() + "/" &&
                   dj.joueur == "/maison/donnees/micro-varlo/" && dj.programme == jeu.string() + "/"
               ? 0
               : 1;
  });
  ::chmod(jeu.c_str(), 0755);
  EXPECT_EQ(statut, 0);
  // Writable, the same folder is a portable game folder.
  EXPECT_EQ(ChoisirDossiers((jeu / "pgvarlo").string(), "/ailleurs/", kPlan, env).mode, ModeJeu::Portable);
}

// A read-only game folder holding the player's options and scores: as an ordinary user, the first start
// copies both into his new data folder (so his options and scores carry on), whatever the letter case of
// their names; a later start leaves the copies he has, changed since, as they are.
TEST(Dossiers, DossierDeJeuEnLectureSeuleDonneSesFichiers) {
  DossierTemp d;
  const fs::path jeu = d.Chemin() / "jeu", maison = d.Chemin() / "maison";
  Toucher(jeu / "pgvarlo");
  Toucher(jeu / "varlodef.ret");
  const std::string options = "NomJ1=Zo\xE9\r\nNomJ2=Luc\r\n";
  const std::string scores = "\r\n21589  13/12/26  21:03  Zo\xE9          21589   2\r\n";
  std::ofstream(jeu / "Options.RET", std::ios::binary) << options;
  std::ofstream(jeu / "bestscor.ret", std::ios::binary) << scores;
  fs::create_directories(maison);
  ::chmod(d.Chemin().c_str(), 0755);
  ::chmod(jeu.c_str(), 0555);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(maison.c_str(), test::kUtilisateurOrdinaire, test::kGroupeOrdinaire), 0);
  }
  const auto env = Env({{"HOME", maison.string()}});
  const auto demarrer = [&] {
    return test::EnUtilisateurOrdinaire([&] {
      const DossiersJeu dj = ChoisirDossiers((jeu / "pgvarlo").string(), "/ailleurs/", kPlan, env);
      if (dj.mode != ModeJeu::Installe || !CreerDossier(dj.joueur)) return 100;
      return CopierFichiersDuJeu(dj);
    });
  };
  EXPECT_EQ(demarrer(), 2) << "125: the child stayed root; 100: not read as an install";
  const fs::path donnees = maison / ".local/share/micro-varlo";
  const auto lire = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  EXPECT_EQ(lire(donnees / "options.ret"), options);
  EXPECT_EQ(lire(donnees / "bestscor.ret"), scores);
  // The player's own copies, changed since, are kept at the next start.
  std::ofstream(donnees / "options.ret", std::ios::binary | std::ios::trunc) << "NomJ1=Autre\r\n";
  fs::remove(donnees / "bestscor.ret");
  std::ofstream(donnees / "BESTSCOR.RET", std::ios::binary) << "\r\n";
  EXPECT_EQ(demarrer(), 0);
  EXPECT_EQ(lire(donnees / "options.ret"), "NomJ1=Autre\r\n");
  EXPECT_EQ(lire(donnees / "BESTSCOR.RET"), "\r\n");
  EXPECT_FALSE(fs::exists(donnees / "bestscor.ret"));
  ::chmod(jeu.c_str(), 0755);
  // A portable game folder copies nothing: its files are already where the game reads them.
  EXPECT_EQ(CopierFichiersDuJeu(ChoisirDossiers((jeu / "pgvarlo").string(), "/ailleurs/", kPlan, env)), 0);
}

// The player's folder is made with its missing parents, private to him; an existing folder is kept as it is.
TEST(Dossiers, CreationDuDossierDuJoueur) {
  DossierTemp d;
  const fs::path dossier = d.Chemin() / "maison/.local/share/micro-varlo";
  ASSERT_TRUE(CreerDossier(dossier.string() + "/"));
  ASSERT_TRUE(fs::is_directory(dossier));
  for (const fs::path& p : {d.Chemin() / "maison", d.Chemin() / "maison/.local", dossier}) {
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
  }
  ::chmod(dossier.c_str(), 0750);
  EXPECT_TRUE(CreerDossier(dossier.string()));
  struct stat st {};
  ::stat(dossier.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0750u);
  // A file where the folder should be: no folder, and the file is left alone.
  Toucher(d.Chemin() / "fichier");
  EXPECT_FALSE(CreerDossier((d.Chemin() / "fichier/micro-varlo").string()));
  EXPECT_TRUE(fs::is_regular_file(d.Chemin() / "fichier"));
  EXPECT_FALSE(CreerDossier(""));
}

// A program outside any install (the tests' own) runs as a portable game folder: all in the working
// directory, the player's folder and the program's folder being that same folder.
TEST(Dossiers, ProgrammeDeTestPortable) {
  EXPECT_FALSE(FichierDuProgramme().empty());
  Programme p;
  InitialiserProgramme(p);
  EXPECT_EQ(p.CheminAppli, AvecSeparateur(fs::current_path().string()));
  EXPECT_TRUE(p.CheminJoueur.empty());
  EXPECT_EQ(p.DossierJoueur(), p.CheminAppli);
  EXPECT_EQ(p.DossierProgramme(), p.CheminAppli);
}

} // namespace
} // namespace varlo
