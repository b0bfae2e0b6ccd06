/*
 * Starts programs without a shell, reaps them, and counts background tasks so that a caller can
 * wait for them. A pid from DemarrerProgramme has to reach Recolter once, or the ended child stays
 * a zombie; ExecuterProgramme chains the two. EnFond and AttendreProgrammes share one
 * mutex-guarded counter of tasks, not of processes.
 */
#include "platform/Processus.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

extern char** environ;

namespace varlo {

namespace {

struct Suivi {
  std::mutex verrou;
  std::condition_variable fini;
  int enCours = 0;
};

Suivi& LeSuivi() {
  static Suivi* s = new Suivi; // never destroyed: background tasks may still use it while the program ends
  return *s;
}

} // namespace

int Recolter(int pid) {
  int statut = 0;
  while (::waitpid(pid, &statut, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // An exit code of 3 comes back as 3; a program killed by a signal has no exit code and gives -1.
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

int DemarrerProgramme(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments[0].empty()) return -1;
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributs;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (posix_spawnattr_init(&attributs) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Blocked and ignored signals survive exec, so the child gets an empty mask and the default
  // action for these three, whatever the game has set.
  sigset_t vide, defauts;
  sigemptyset(&vide);
  sigemptyset(&defauts);
  sigaddset(&defauts, SIGPIPE);
  sigaddset(&defauts, SIGCHLD);
  sigaddset(&defauts, SIGINT);
  short drapeaux = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
  // In its own session, the child does not receive the Ctrl+C typed in the game's terminal.
  drapeaux |= POSIX_SPAWN_SETSID;
#endif
  posix_spawnattr_setflags(&attributs, drapeaux);
  posix_spawnattr_setsigmask(&attributs, &vide);
  posix_spawnattr_setsigdefault(&attributs, &defauts);

  pid_t pid = -1;
  // glibc reports a program that cannot be executed as a failure of the call itself.
  const int rc = ::posix_spawnp(&pid, argv[0], &actions, &attributs, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributs);
  return rc == 0 && pid > 0 ? pid : -1;
}

int ExecuterProgramme(const std::vector<std::string>& arguments) {
  const pid_t pid = DemarrerProgramme(arguments);
  return pid > 0 ? Recolter(pid) : -1;
}

void EnFond(std::function<void()> tache) {
  Suivi& s = LeSuivi();
  {
    // Counted before the thread starts, so that a wait begun right after EnFond returns already
    // sees this task.
    std::lock_guard<std::mutex> l(s.verrou);
    ++s.enCours;
  }
  auto tout = [tache = std::move(tache)] {
    tache();
    Suivi& suivi = LeSuivi();
    std::lock_guard<std::mutex> l(suivi.verrou);
    --suivi.enCours;
    suivi.fini.notify_all();
  };
  try {
    std::thread(tout).detach();
  } catch (...) {
    tout(); // no thread to spare: the task runs here, which waits for its programs
  }
}

bool AttendreProgrammes(int delaiMs) {
  Suivi& s = LeSuivi();
  std::unique_lock<std::mutex> l(s.verrou);
  // The condition is tested first, so with no task under way this returns true at once, even with
  // a delay of 0.
  return s.fini.wait_for(l, std::chrono::milliseconds(delaiMs), [&] { return s.enCours == 0; });
}

} // namespace varlo
