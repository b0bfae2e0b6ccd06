// Runs a piece of a test in a forked child: to let a reader that would block (a pipe with no writer)
// fail the test instead of hanging it, and to drop the superuser's rights where permission bits must
// apply (the tests run as root in CI).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace varlo::test {

// Runs f() (which returns an exit status) in a child that an alarm kills after `secondes`; returns its
// exit status, or -1 when it was killed or did not end by itself.
template <class F>
int DansUnFils(F f, unsigned secondes = 20) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(secondes);
    ::_exit(f());
  }
  if (pid < 0) return -1;
  int statut = 0;
  if (::waitpid(pid, &statut, 0) != pid) return -1;
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// In a child: the superuser becomes the ordinary user "nobody", so that permission bits apply. False
// when that failed.
inline bool SansDroitsDeRoot() {
  if (::geteuid() != 0) return true;
  return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

} // namespace varlo::test
