// Kill-safe saves: the program that saves as the game does (varlo_ecrivain: wins appended, the best-scores
// window opened and trimming, the table cleared, the options rewritten) is killed with SIGKILL at random
// moments, a few hundred times. After each kill, every file must read without error and hold exactly what
// the saves completed before the kill left in it, plus, for the save under way, either nothing or all of
// it: an appended line cut short is a failure, as every save is whole or not done. Each save is also killed
// after every one of its system calls in turn (traced with ptrace), which no random moment can promise.
// The kills' moments come from one seed, printed at the start; VARLO_GRAINE_TUEUR=<seed> replays a run.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/Fichiers.h"
#include "scores/FichierScores.h"
#include "scores/ListeScores.h"
#include "setup/Options.h"
#include "support/FichiersMots.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;

constexpr int kTueries = 300;

struct Etat {
  bool existe = false;
  std::string contenu;
  bool operator==(const Etat&) const = default;
};

Etat LireEtat(const std::string& chemin) {
  Etat e;
  FichierLecture f;
  if (f.Ouvrir(chemin) != 0) return e;
  e.existe = true;
  e.contenu.resize(f.Taille());
  int16_t erreur = 0;
  if (!e.contenu.empty() &&
      f.Lire(e.contenu.data(), e.contenu.size(), erreur) != static_cast<ssize_t>(e.contenu.size()))
    ADD_FAILURE() << "lecture de " << chemin;
  return e;
}

// What an append writes after the bytes already there.
std::string TexteAjoute(const Etat& e, const std::string& ligne) {
  if (!e.existe || e.contenu.empty()) return "\r\n" + ligne + "\r\n";
  const char dernier = e.contenu.back();
  return std::string(dernier == '\r' ? "\n" : dernier == '\n' ? "" : "\r\n") + ligne + "\r\n";
}

// The table once the best-scores window has opened: trimmed to its 60 best when it holds more entries.
Etat Taillee(const Etat& e) {
  if (!e.existe) return e;
  const std::vector<std::string> lignes = test::DecouperLignes(e.contenu);
  if (lignes.size() <= static_cast<size_t>(kLignesGardees) + 1) return e;
  const std::vector<std::string> entrees(lignes.begin() + 1, lignes.end());
  Etat t{true, "\r\n"};
  const std::vector<size_t> ordre = OrdreDeRang(entrees);
  for (size_t i = 0; i < ordre.size() && i < static_cast<size_t>(kLignesGardees); ++i)
    t.contenu += entrees[ordre[i]] + "\r\n";
  return t;
}

struct Operation {
  char genre = 0; // 'A' append, 'F' window opened, 'C' cleared, 'O' options
  std::string argument;
  bool finie = false;
};

// The announcements of one run of the writer.
std::vector<Operation> Analyser(const std::string& journal) {
  std::vector<Operation> ops;
  std::istringstream in(journal);
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("B ", 0) == 0 && l.size() >= 3) ops.push_back({l[2], l.size() > 4 ? l.substr(4) : "", false});
    else if (l == "E" && !ops.empty()) ops.back().finie = true;
  }
  return ops;
}

// Starts the writer with its standard output on a pipe; returns its process and the pipe's reading end.
pid_t Lancer(const std::vector<std::string>& arguments, int& lecture) {
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(tube[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(tube[1]);
  lecture = tube[0];
  return pid;
}

// Reads what the pipe holds: until `attendu` has come (false after 20 s without it), or to its end.
bool LireTube(int fd, std::string& journal, const std::string& attendu = "") {
  char tampon[4096];
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (attendu.empty() || journal.find(attendu) == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
    if (reste.count() <= 0 || ::poll(&p, 1, static_cast<int>(reste.count())) <= 0) return false;
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n <= 0) return attendu.empty();
    journal.append(tampon, static_cast<size_t>(n));
  }
  return true;
}

// Leftovers of an interrupted replacement in the folder.
int Restes(const fs::path& dossier) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dossier)) {
    const std::string nom = e.path().filename();
    n += nom.rfind(".bestscor.ret.", 0) == 0 || nom.rfind(".options.ret.", 0) == 0;
  }
  return n;
}

// Every file reads as the game reads it, without a report.
void VerifierLectures(const test::DossierTemp& d, const test::DossierTemp& copie) {
  const std::string scores = CheminScores(d.AvecSeparateur());
  if (fs::exists(scores)) {
    EXPECT_EQ(LireLignes(scores).erreur, 0);
    EXPECT_EQ(TesterQualification(scores, 1).erreur, 0);
    // The window's loading, on a copy (it would trim the table).
    fs::copy_file(scores, copie.Fichier("bestscor.ret"), fs::copy_options::overwrite_existing);
    ListeScores liste(copie.Fichier("bestscor.ret"));
    EXPECT_TRUE(liste.Charger().rapports.empty());
  }
  Reglages r;
  Erreurs err;
  const LectureOptions l = LireOptions(d.AvecSeparateur(), r, err);
  EXPECT_NE(l.etat, LectureOptions::Etat::Echec);
  EXPECT_EQ(err.nombre, 0);
}

// Runs `sauvegarde` in a child process stopped at each of its system calls in turn (entry and exit) and
// killed there with SIGKILL, the first run at its first call, the next one a call later, until a run ends by
// itself; `verifier` looks at the files after each kill, with the number of the stop. Returns the number
// of kills, or -1 when the child could not be traced.
int TuerAChaqueAppel(const std::function<void()>& preparer, const std::function<void()>& sauvegarde,
                     const std::function<void(int)>& verifier) {
  for (int arret = 1;; ++arret) {
    preparer();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
      if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(100);
      ::raise(SIGSTOP);
      sauvegarde();
      ::_exit(0);
    }
    int statut = 0;
    if (::waitpid(pid, &statut, 0) != pid || !WIFSTOPPED(statut)) return -1;
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int arrets = 0;
    bool finie = false;
    while (arrets < arret) {
      if (::ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr) != 0) return -1;
      if (::waitpid(pid, &statut, 0) != pid) return -1;
      if (WIFEXITED(statut) || WIFSIGNALED(statut)) {
        finie = true;
        break;
      }
      if (WIFSTOPPED(statut) && WSTOPSIG(statut) == (SIGTRAP | 0x80)) ++arrets;
    }
    if (finie) {
      if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return -1;
      return arret - 1;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &statut, 0);
    verifier(arret);
    if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return arret;
  }
}

// Every save killed after each of its system calls in turn: the table (an append to a table, the first
// win creating it, the window's trimming, the clearing) and the options are each found as before the save
// or as after it, never in between. A save split in two writes shows here as a line cut short.
TEST(SauvegardesTuees, ApresChaqueAppelSysteme) {
  test::DossierTemp d;
  const std::string scores = CheminScores(d.AvecSeparateur());
  Etat table{true, "\r\n"};
  for (int i = 1; i <= 64; ++i)
    table.contenu += LigneEntree(i * 37 % 500, {2026, 1, 1, 10, 0, 0, 0}, "Depart" + std::to_string(i), 1) + "\r\n";
  const std::string ligne = LigneEntree(4321, {2026, 12, 13, 21, 3, 0, 0}, "Gagnant", 2);
  auto ecrire = [&](const Etat& e) {
    std::filesystem::remove(scores);
    if (e.existe) test::EcrireOctets(d.Chemin(), "bestscor.ret", e.contenu);
  };
  auto avantOuApres = [&](const Etat& avant, const Etat& apres, const char* sauvegarde) {
    return [&, avant, apres, sauvegarde](int arret) {
      const Etat reel = LireEtat(scores);
      EXPECT_TRUE(reel == avant || reel == apres)
          << sauvegarde << " killed at its system call stop " << arret << ": " << reel.contenu.size()
          << " bytes, before " << avant.contenu.size() << ", after " << apres.contenu.size()
          << (reel.existe && apres.contenu.compare(0, reel.contenu.size(), reel.contenu) == 0 ? " (cut short)" : "");
    };
  };
  const Etat sansFichier{};
  Etat ajoutee = table;
  ajoutee.contenu += TexteAjoute(table, ligne);
  Etat longue = ajoutee; // 65 entries: opening the window trims it
  struct Cas {
    const char* nom;
    Etat avant, apres;
    std::function<void()> sauvegarde;
  };
  const Cas cas[] = {
      {"append", table, ajoutee, [&] { AjouterLigne(scores, ligne); }},
      {"first win", sansFichier, Etat{true, "\r\n" + ligne + "\r\n"}, [&] { AjouterLigne(scores, ligne); }},
      {"window trimming", longue, Taillee(longue), [&] { ListeScores(scores).Charger(); }},
      {"clearing", table, Etat{true, "\r\n"}, [&] { EffacerFichier(scores); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Etat avant = c.avant;
    const int tues = TuerAChaqueAppel([&] { ecrire(avant); }, c.sauvegarde, avantOuApres(c.avant, c.apres, c.nom));
    ASSERT_GT(tues, 0) << "the save could not be traced";
    if (HasFailure()) return;
  }

  // The options: the old name or the new one, never a file that fails to read.
  Reglages ancien = ReglagesFichierAbsent(), nouveau = ancien;
  ancien.NomJ1 = "Ancien";
  nouveau.NomJ1 = "Nouveau";
  const int tues = TuerAChaqueAppel([&] { ASSERT_TRUE(EcrireOptions(d.AvecSeparateur(), ancien).ok); },
                                    [&] { EcrireOptions(d.AvecSeparateur(), nouveau); },
                                    [&](int arret) {
                                      Reglages r;
                                      Erreurs err;
                                      const bool lu =
                                          LireOptions(d.AvecSeparateur(), r, err).etat == LectureOptions::Etat::Lu;
                                      EXPECT_TRUE(lu && (r.NomJ1 == "Ancien" || r.NomJ1 == "Nouveau"))
                                          << "options killed at their system call stop " << arret << ": " << r.NomJ1;
                                    });
  EXPECT_GT(tues, 0) << "the options' save could not be traced";
}

TEST(SauvegardesTuees, RienDePerduRienDAbime) {
  test::DossierTemp d, copie;
  const std::string scores = CheminScores(d.AvecSeparateur());
  // A table of 65 wins to start with, so that opening the window trims it from the first kills on.
  Etat table{true, "\r\n"}; // bestscor.ret as the completed saves left it
  for (int i = 1; i <= 65; ++i)
    table.contenu += LigneEntree(i * 37 % 500, {2026, 1, 1, 10, 0, 0, 0}, "Depart" + std::to_string(i), 1) + "\r\n";
  test::EcrireOctets(d.Chemin(), "bestscor.ret", table.contenu);
  std::string options; // the name of the last options written ("" while there is no file)
  const char* graineDonnee = std::getenv("VARLO_GRAINE_TUEUR");
  const unsigned graine = graineDonnee && *graineDonnee ? static_cast<unsigned>(std::strtoul(graineDonnee, nullptr, 10))
                                                        : std::random_device{}();
  std::cout << "seed " << graine << " (VARLO_GRAINE_TUEUR=" << graine << " replays this run)" << std::endl;
  RecordProperty("graine", std::to_string(graine));
  SCOPED_TRACE("VARLO_GRAINE_TUEUR=" + std::to_string(graine));
  std::mt19937 hasard(graine);
  // What the kills found, by save under way: not done / done.
  struct Compte {
    int avant = 0, apres = 0;
  };
  std::map<char, Compte> comptes;
  int sansOperation = 0, avecRestes = 0, operations = 0;

  for (int k = 0; k < kTueries; ++k) {
    SCOPED_TRACE("tuerie " + std::to_string(k));
    int tube = -1;
    const pid_t pid =
        Lancer({VARLO_ECRIVAIN, d.Chemin().string(), std::to_string(hasard()), std::to_string(k * 100000L)}, tube);
    ASSERT_GT(pid, 0);
    std::string journal;
    const bool pret = LireTube(tube, journal, "P\n");
    std::this_thread::sleep_for(std::chrono::microseconds(hasard() % 15000));
    ::kill(pid, SIGKILL);
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    LireTube(tube, journal);
    ::close(tube);
    ASSERT_TRUE(pret) << journal;
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "the writer stopped by itself: " << statut;

    // The completed saves, played on the model.
    const std::vector<Operation> ops = Analyser(journal);
    Etat avant = table;
    std::string optionsAvant = options;
    for (const Operation& op : ops) {
      if (!op.finie) break;
      ++operations;
      if (op.genre == 'A') {
        avant.contenu += TexteAjoute(avant, op.argument);
        avant.existe = true;
      } else if (op.genre == 'F') {
        avant = Taillee(avant);
      } else if (op.genre == 'C') {
        avant = {true, "\r\n"};
      } else if (op.genre == 'O') {
        optionsAvant = op.argument;
      }
    }
    const Operation* enCours = !ops.empty() && !ops.back().finie ? &ops.back() : nullptr;

    const Etat reel = LireEtat(scores);
    Reglages r;
    Erreurs err;
    const bool optionsLues = LireOptions(d.AvecSeparateur(), r, err).etat == LectureOptions::Etat::Lu;
    const std::string optionsReelles = optionsLues ? r.NomJ1 : "";
    if (!enCours) {
      ++sansOperation;
      EXPECT_EQ(reel, avant);
      EXPECT_EQ(optionsReelles, optionsAvant);
    } else {
      Compte& c = comptes[enCours->genre];
      const bool optionsInchangees = optionsReelles == optionsAvant;
      if (enCours->genre == 'O') {
        EXPECT_EQ(reel, avant);
        EXPECT_TRUE(optionsInchangees || optionsReelles == enCours->argument) << optionsReelles;
        ++(optionsInchangees ? c.avant : c.apres);
      } else {
        EXPECT_TRUE(optionsInchangees) << optionsReelles << " / " << optionsAvant;
        Etat apres = avant;
        if (enCours->genre == 'A') {
          apres.contenu += TexteAjoute(avant, enCours->argument);
          apres.existe = true;
        } else if (enCours->genre == 'F') {
          apres = Taillee(avant);
        } else {
          apres = {true, "\r\n"};
        }
        if (reel == avant) {
          ++c.avant;
        } else if (reel == apres) {
          ++c.apres;
        } else if (enCours->genre == 'A' && avant.existe && reel.existe &&
                   reel.contenu.compare(0, avant.contenu.size(), avant.contenu) == 0 &&
                   apres.contenu.compare(0, reel.contenu.size(), reel.contenu) == 0) {
          ADD_FAILURE() << "append under way: the line was cut short, " << reel.contenu.size() - avant.contenu.size()
                        << " of its " << apres.contenu.size() - avant.contenu.size() << " bytes written";
        } else {
          ADD_FAILURE() << "save '" << enCours->genre
                        << "' under way: the table holds neither the before nor the after\n"
                        << "before: " << avant.contenu.size() << " bytes, found: " << reel.contenu.size() << " bytes";
        }
      }
    }
    VerifierLectures(d, copie);
    if (::testing::Test::HasFailure()) return;
    const int restes = Restes(d.Chemin());
    avecRestes += restes > 0;
    table = reel;
    options = optionsReelles;
  }

  // One save of each kind to the end: the leftovers of the killed replacements go with the next ones.
  int tube = -1;
  const pid_t pid = Lancer({VARLO_ECRIVAIN, d.Chemin().string(), "1", std::to_string(kTueries * 100000L), "fin"}, tube);
  ASSERT_GT(pid, 0);
  std::string journal;
  LireTube(tube, journal);
  ::close(tube);
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << journal;
  EXPECT_EQ(LireEtat(scores), (Etat{true, "\r\n"}));
  const int restesFin = Restes(d.Chemin());
  EXPECT_EQ(restesFin, 0);

  std::ostringstream bilan;
  bilan << kTueries << " kills, " << operations << " saves completed before them, " << sansOperation
        << " between two saves;";
  for (const auto& [genre, c] : comptes)
    bilan << " "
          << (genre == 'A'   ? "append"
              : genre == 'F' ? "window"
              : genre == 'C' ? "clear"
                             : "options")
          << " under way " << c.avant + c.apres << " (not done " << c.avant << ", done " << c.apres << ");";
  bilan << " leftovers of a replacement seen after " << avecRestes << " kills, " << restesFin << " at the end";
  std::cout << bilan.str() << std::endl;
  RecordProperty("bilan", bilan.str());
}

} // namespace
} // namespace varlo
