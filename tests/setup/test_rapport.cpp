// The error report by mail, starting programs with an argument list, and the single-copy lock.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Instance.h"
#include "platform/Processus.h"
#include "setup/Installation.h"
#include "setup/RapportErreur.h"
#include "support/FichiersMots.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

using test::DossierTemp;

// A script that writes each of its arguments followed by a NUL byte into `sortie`, then exits with `code`.
// With `attente`, it first waits (at most 10 s) until that file exists.
std::string ScriptEnregistreur(const DossierTemp& d, const std::string& sortie, int code = 0,
                               const std::string& nom = "messagerie.sh", const std::string& attente = "") {
  std::string chemin = d.Fichier(nom);
  std::ofstream f(chemin);
  f << "#!/bin/sh\n";
  if (!attente.empty())
    f << "i=0; while [ ! -e '" << attente << "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n";
  f << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << sortie << ".part'\nmv '" << sortie << ".part' '"
    << sortie << "'\nexit " << code << "\n";
  f.close();
  ::chmod(chemin.c_str(), 0755);
  return chemin;
}

std::vector<std::string> ArgumentsEnregistres(const std::string& sortie) {
  std::ifstream f(sortie, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  std::vector<std::string> args;
  std::string t = s.str(), a;
  for (char c : t) {
    if (c == '\0') {
      args.push_back(a);
      a.clear();
    } else {
      a += c;
    }
  }
  return args;
}

Erreurs ErreurPiegee(const std::string& texteUtf8) {
  Erreurs e;
  e.ErrLieu = "106";
  e.ErrNumero = 13;
  e.ErrTexte = Utf8VersCp1252(texteUtf8);
  return e;
}

// The error window's text and the mail body are built exactly; the body starts with a blank.
TEST(RapportErreur, Textes) {
  Erreurs e;
  e.Signaler(lieu::OPTIONS_LECTURE, ERR_FIN_FICHIER);
  EXPECT_EQ(Cp1252VersUtf8(TexteFenetreErreur(e)), "Erreur n° 106 - 62\r\n\r\nL'entrée dépasse la fin de fichier");
  EXPECT_EQ(Cp1252VersUtf8(CorpsRapport(e)), " Erreur n° 106 - 62\r\n\r\nL'entrée dépasse la fin de fichier");
  Programme p;
  Message m = MessageSansMessagerie(p, "a@b.example");
  EXPECT_EQ(Cp1252VersUtf8(m.texte),
            "Impossible de trouver votre programme de messagerie.            \r\n\r\n"
            "Si vous voulez envoyer un message, vous pouvez\r\nutiliser l'adresse \"a@b.example\" ou l'envoyer\r\n"
            "à partir du formulaire disponible sur le site Internet.\r\n\r\nVoulez-vous vous connecter à Internet ?");
  EXPECT_EQ(m.boutons, Boutons::OuiNon);
  EXPECT_EQ(m.icone, Icone::Information);
  EXPECT_EQ(m.titre, "Micro Varlo");
}

// No text of an error can change the command: shell syntax in the body arrives as one literal argument.
TEST(RapportErreur, CorpsEnUnSeulArgumentLitteral) {
  DossierTemp d;
  const std::string sortie = d.Fichier("argv");
  const std::string piege = "x'; rm -rf " + d.Fichier("temoin") + "; $(touch " + d.Fichier("pirate") + ") `touch " +
                            d.Fichier("pirate2") + "` \"q\" & | > < \\ é\nsuite";
  std::ofstream(d.Fichier("temoin")) << "intact";
  Erreurs e = ErreurPiegee(piege);
  Messagerie m{ScriptEnregistreur(d, sortie), ""};
  ASSERT_TRUE(EnvoyerRapport(e, kAdresseContact, m));
  ASSERT_TRUE(AttendreProgrammes(5000));
  std::vector<std::string> attendus = {"--subject", "Micro_Varlo", "--body", " Erreur n° 106 - 13\r\n\r\n" + piege,
                                       kAdresseContact};
  EXPECT_EQ(ArgumentsEnregistres(sortie), attendus);
  EXPECT_FALSE(std::filesystem::exists(d.Fichier("pirate")));
  EXPECT_FALSE(std::filesystem::exists(d.Fichier("pirate2")));
  EXPECT_TRUE(std::filesystem::exists(d.Fichier("temoin")));
}

// The mail program and then the mailto opener are each waited for: the report is carried by the first that
// ends in success. A mail program that starts but fails (xdg-email exits 3 with no mail program set up) hands
// over to the opener; when neither succeeds the report fails, and the error window says so.
TEST(RapportErreur, ChaqueProgrammeAttenduJusquAuSucces) {
  const std::string mailto =
      "mailto:x@y.example?subject=Micro_Varlo&body=%20Erreur%20n%C2%B0%20106%20-%2013"
      "%0D%0A%0D%0Aa%26b%3Dc%3Fd";
  struct Cas {
    const char* nom;
    int messagerie, ouvreur; // exit codes; -1: the program does not exist
    bool envoye;
    bool messagerieLancee, ouvreurLance;
  };
  const Cas cas[] = {
      {"messagerie reussie", 0, 0, true, true, false},
      {"messagerie sans compte puis ouvreur", 3, 0, true, true, true},
      {"messagerie absente puis ouvreur", -1, 0, true, false, true},
      {"les deux echouent", 3, 4, false, true, true},
      {"messagerie qui echoue, ouvreur absent", 1, -1, false, true, false},
      {"aucun des deux", -1, -1, false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    DossierTemp d;
    const std::string sortieM = d.Fichier("argv-m"), sortieO = d.Fichier("argv-o");
    Messagerie m{c.messagerie < 0 ? d.Fichier("absent") : ScriptEnregistreur(d, sortieM, c.messagerie, "m.sh"),
                 c.ouvreur < 0 ? d.Fichier("absent2") : ScriptEnregistreur(d, sortieO, c.ouvreur, "o.sh")};
    EXPECT_EQ(EnvoyerRapport(ErreurPiegee("a&b=c?d"), "x@y.example", m), c.envoye);
    EXPECT_EQ(std::filesystem::exists(sortieM), c.messagerieLancee);
    EXPECT_EQ(std::filesystem::exists(sortieO), c.ouvreurLance);
    if (c.ouvreurLance) {
      EXPECT_EQ(ArgumentsEnregistres(sortieO), std::vector<std::string>{mailto});
    }
  }
  // A file that is not executable cannot be started at all.
  DossierTemp d;
  std::ofstream(d.Fichier("texte")) << "pas un programme";
  EXPECT_EQ(ExecuterProgramme({d.Fichier("texte")}), -1);
  EXPECT_EQ(ExecuterProgramme({}), -1);
}

// In the background the call returns while the mail program still runs; the result arrives once it ends.
TEST(RapportErreur, EnFondSansAttendre) {
  DossierTemp d;
  const std::string go = d.Fichier("go");
  Messagerie m{ScriptEnregistreur(d, d.Fichier("argv-m"), 3, "m.sh", go),
               ScriptEnregistreur(d, d.Fichier("argv-o"), 0, "o.sh")};
  std::atomic<int> resultat{-1};
  EnvoyerRapportEnFond(ErreurPiegee("x"), "x@y.example", m, [&](bool envoye) { resultat = envoye ? 1 : 0; });
  EXPECT_EQ(resultat.load(), -1); // the mail program is still waiting for its go
  EXPECT_FALSE(AttendreProgrammes(0));
  std::ofstream(go) << "";
  ASSERT_TRUE(AttendreProgrammes(15000));
  EXPECT_EQ(resultat.load(), 1);
}

// One copy holds the lock; a second is refused; the lock is free again once the first ends, even by a crash.
TEST(VerrouInstance, UneSeuleCopie) {
  using R = VerrouInstance::Resultat;
  DossierTemp d;
  const std::string chemin = d.Fichier("verrou");
  {
    VerrouInstance premier, second;
    EXPECT_EQ(premier.Prendre(chemin), R::Pris);
    EXPECT_EQ(second.Prendre(chemin), R::DejaLance);
  }
  VerrouInstance apres;
  EXPECT_EQ(apres.Prendre(chemin), R::Pris);
  // Held by another process that is then killed: free at once.
  DossierTemp d2;
  const std::string chemin2 = d2.Fichier("verrou");
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  pid_t pid = fork();
  if (pid == 0) {
    VerrouInstance v;
    char c = v.Prendre(chemin2) == R::Pris ? 'o' : 'n';
    if (write(tube[1], &c, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(tube[0], &c, 1), 1);
  EXPECT_EQ(c, 'o');
  VerrouInstance pendant;
  EXPECT_EQ(pendant.Prendre(chemin2), R::DejaLance);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(tube[0]);
  close(tube[1]);
  EXPECT_EQ(pendant.Prendre(chemin2), R::Pris);
  // No place for the lock file: the game cannot tell, and says so.
  VerrouInstance nulle;
  EXPECT_EQ(nulle.Prendre(d.Fichier("pas/de/dossier")), R::Impossible);
}

// Sets an environment variable (nullptr: removes it) for the life of the object.
class Environnement {
 public:
  Environnement(const char* nom, const char* valeur) : nom_(nom) {
    if (const char* v = getenv(nom)) avant_ = v, avait_ = true;
    if (valeur) setenv(nom, valeur, 1);
    else unsetenv(nom);
  }
  ~Environnement() {
    if (avait_) setenv(nom_, avant_.c_str(), 1);
    else unsetenv(nom_);
  }

 private:
  const char* nom_;
  std::string avant_;
  bool avait_ = false;
};

// The lock's places in order: ~/.cache, then the temporary folder; the runtime folder plays no part, and a
// home that is unset, empty or relative is the one of the password database.
TEST(VerrouInstance, DossiersDuVerrou) {
  const std::string tmp = "/tmp/micro-varlo-" + std::to_string(getuid()) + ".lock";
  const passwd* pw = ::getpwuid(::getuid());
  ASSERT_NE(pw, nullptr);
  const std::string systeme =
      std::string(pw->pw_dir) + (std::string(pw->pw_dir).ends_with('/') ? "" : "/") + ".cache/micro-varlo.lock";
  struct Cas {
    const char *xdg, *home;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {"/run/user/4242", "/home/zoe", {"/home/zoe/.cache/micro-varlo.lock", tmp}},
      {nullptr, "/home/zoe", {"/home/zoe/.cache/micro-varlo.lock", tmp}},
      {"", "/home/zoe/", {"/home/zoe/.cache/micro-varlo.lock", tmp}},
      {"", "", {systeme, tmp}},
      {"/run/user/4242", nullptr, {systeme, tmp}},
      {nullptr, "relatif", {systeme, tmp}},
  };
  for (const auto& c : cas) {
    Environnement xdg("XDG_RUNTIME_DIR", c.xdg), home("HOME", c.home);
    EXPECT_EQ(CheminsVerrou(), c.attendus) << (c.xdg ? c.xdg : "(none)") << " " << (c.home ? c.home : "(none)");
  }
}

// One player, one lock: a copy started with a runtime folder and one started without it (or with another)
// meet at the same lock, so the second is refused; ~/.cache is made for the player alone when missing.
TEST(VerrouInstance, UnVerrouQuelQueSoitLeDossierDExecution) {
  using R = VerrouInstance::Resultat;
  DossierTemp d;
  std::filesystem::create_directories(d.Chemin() / "run1");
  std::filesystem::create_directories(d.Chemin() / "run2");
  Environnement home("HOME", d.Chemin().c_str());
  VerrouInstance premier, sans, autre;
  {
    Environnement xdg("XDG_RUNTIME_DIR", d.Fichier("run1").c_str());
    EXPECT_EQ(premier.Prendre(), R::Pris);
  }
  {
    Environnement xdg("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(sans.Prendre(), R::DejaLance);
  }
  {
    Environnement xdg("XDG_RUNTIME_DIR", d.Fichier("run2").c_str());
    EXPECT_EQ(autre.Prendre(), R::DejaLance);
  }
  EXPECT_TRUE(std::filesystem::exists(d.Fichier(".cache/micro-varlo.lock")));
  EXPECT_EQ(std::filesystem::status(d.Fichier(".cache")).permissions(), std::filesystem::perms::owner_all);
}

} // namespace
} // namespace varlo
