// A fresh temporary folder per test, removed with everything in it at the end; small file helpers.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace varlo::test {

class DossierTemp {
 public:
  DossierTemp() {
    std::string modele = (std::filesystem::temp_directory_path() / "varlo-scores-XXXXXX").string();
    if (!::mkdtemp(modele.data())) ADD_FAILURE() << "mkdtemp";
    chemin_ = modele;
  }
  ~DossierTemp() {
    std::error_code ec;
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(chemin_, ec);
  }
  const std::filesystem::path& Chemin() const { return chemin_; }
  std::string Fichier(const std::string& nom = "bestscor.ret") const { return (chemin_ / nom).string(); }

 private:
  std::filesystem::path chemin_;
};

inline std::string Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void Ecrire(const std::string& chemin, const std::string& contenu) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f << contenu;
}

// While alive, any file write beyond `octets` bytes fails (EFBIG), as on a full disk; works for root too.
class LimiteTaille {
 public:
  explicit LimiteTaille(rlim_t octets) {
    ancienSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &ancienne_);
    rlimit r = ancienne_;
    r.rlim_cur = octets;
    ::setrlimit(RLIMIT_FSIZE, &r);
  }
  ~LimiteTaille() {
    ::setrlimit(RLIMIT_FSIZE, &ancienne_);
    std::signal(SIGXFSZ, ancienSignal_);
  }

 private:
  rlimit ancienne_{};
  void (*ancienSignal_)(int) = nullptr;
};

// True when running as root, where permission bits do not stop writes.
inline bool EstRoot() { return ::geteuid() == 0; }

} // namespace varlo::test
