// Replays a fuzz target's inputs through its entry point with the ordinary compiler and no fuzzing engine,
// so the properties the target checks (it aborts when one breaks) run with every test run, sanitized builds
// included. Each argument is a file or a folder whose regular files are replayed in name order; a replay
// that found no input fails, so an emptied or misplaced corpus cannot pass unnoticed.
//   <target>_rejeu FOLDER|FILE...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> entrees;
  for (int i = 1; i < argc; ++i) {
    const fs::path p = argv[i];
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      std::vector<fs::path> fichiers;
      for (const fs::directory_entry& e : fs::directory_iterator(p, ec))
        if (e.is_regular_file()) fichiers.push_back(e.path());
      std::sort(fichiers.begin(), fichiers.end());
      entrees.insert(entrees.end(), fichiers.begin(), fichiers.end());
    } else if (fs::is_regular_file(p, ec)) {
      entrees.push_back(p);
    } else {
      std::fprintf(stderr, "%s: neither a file nor a folder\n", argv[i]);
      return 2;
    }
  }
  if (entrees.empty()) {
    std::fprintf(stderr, "no input to replay\n");
    return 1;
  }
  for (const fs::path& p : entrees) {
    std::ifstream f(p, std::ios::binary);
    const std::vector<char> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (f.bad()) {
      std::fprintf(stderr, "%s: unreadable\n", p.c_str());
      return 2;
    }
    std::printf("%s (%zu bytes)\n", p.c_str(), octets.size());
    std::fflush(stdout); // the input under way is named before a broken property aborts the process
    // A copy of exactly the file's size: a read past its end is caught by the sanitizers as under the fuzzer.
    const std::vector<uint8_t> donnees(octets.begin(), octets.end());
    LLVMFuzzerTestOneInput(donnees.empty() ? nullptr : donnees.data(), donnees.size());
  }
  std::printf("%zu inputs replayed\n", entrees.size());
  return 0;
}
