/*
 * Runs the data tool as a child process whose output streams go to two temporary files, read back
 * and deleted once it ends.
 */
#include "Outils.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/FichiersMots.h"

namespace varlo::test {

int LancerOutil(const std::vector<std::string>& arguments, std::string& sortie, std::string& erreurs) {
  const auto dossier = std::filesystem::temp_directory_path();
  // The process id keeps test programs running at once apart; calls within one process share the
  // names, so they must not overlap.
  const std::string base = (dossier / ("varlo-data-" + std::to_string(::getpid()))).string();
  const std::string fOut = base + ".out", fErr = base + ".err";
  std::vector<std::string> args = {VARLO_TEST_DATA_TOOL};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers reach into args, which must stay unchanged until execv.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int o = ::open(fOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(fErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit skips the exit handlers and stdio buffers inherited from the test process.
    if (o < 0 || e < 0) ::_exit(127);
    ::dup2(o, 1);
    ::dup2(e, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int statut = 0;
  if (::waitpid(pid, &statut, 0) < 0) return -1;
  sortie = LireOctets(fOut);
  erreurs = LireOctets(fErr);
  std::remove(fOut.c_str());
  std::remove(fErr.c_str());
  // A tool killed by a signal also gives -1.
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

} // namespace varlo::test
