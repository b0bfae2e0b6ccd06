// While alive, any file write beyond `octets` bytes fails (EFBIG), as on a full disk; works for root too,
// where permission bits do not stop writes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace varlo::test {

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
  LimiteTaille(const LimiteTaille&) = delete;
  LimiteTaille& operator=(const LimiteTaille&) = delete;

 private:
  rlimit ancienne_{};
  void (*ancienSignal_)(int) = nullptr;
};

} // namespace varlo::test
