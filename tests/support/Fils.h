// Work done in a forked child process: limits and privileges changed there leave the test process as
// it was, and a reader that would block (a pipe with no writer) fails the test instead of hanging it.
// Permission tests drop the superuser's rights in the child, so that they mean the same as root (CI runs
// the tests as root, and the superuser reads and writes through any permission bits).
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace varlo::test {

// The user and group the child becomes (nobody, nogroup): owns nothing the tests make.
inline constexpr uid_t kUtilisateurOrdinaire = 65534;
inline constexpr gid_t kGroupeOrdinaire = 65534;
// The child's exit status when it could not become that user.
inline constexpr int kUtilisateurInchangeable = 125;

// Runs `f` (returning an exit status below 125) in a child process that an alarm kills after `secondes`,
// and returns that status, or -1 when the child died or was killed. The child ends with _exit: nothing of
// the test process runs twice.
template <class F>
int DansUnFils(F f, unsigned secondes = 20) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::alarm(secondes);
    ::_exit(f());
  }
  int statut = 0;
  while (::waitpid(pid, &statut, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// In a child: the superuser becomes an ordinary user for good (supplementary groups dropped, then the
// group, then the user), so that permission bits apply. False when that failed.
inline bool SansDroitsDeRoot() {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kGroupeOrdinaire) == 0 && ::setuid(kUtilisateurOrdinaire) == 0 &&
         ::setuid(0) != 0;
}

// DansUnFils, the child first becoming an ordinary user when the test runs as root: 125 when that fails.
// Files and folders the child must reach need permission bits for others.
template <class F>
int EnUtilisateurOrdinaire(F f) {
  return DansUnFils([&f] { return SansDroitsDeRoot() ? f() : kUtilisateurInchangeable; });
}

} // namespace varlo::test
