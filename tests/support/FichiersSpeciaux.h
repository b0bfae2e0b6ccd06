// What may stand where the game expects one of its files without being a file: a pipe with no writer
// (opening it to read waits for ever), links to /dev/zero (endless) and /dev/null, a folder. Every reader
// must refuse each one at once, with the error of an unreadable file.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace varlo::test {

struct FichierSpecial {
  const char* quoi;
  // Makes it at `chemin`, where nothing stands yet; false when it could not be made.
  bool (*creer)(const std::string& chemin);
};

namespace detail {
inline bool Lien(const char* cible, const std::string& chemin) {
  std::error_code e;
  std::filesystem::create_symlink(cible, chemin, e);
  return !e;
}
} // namespace detail

inline constexpr FichierSpecial kFichiersSpeciaux[] = {
    {"tube sans ecrivain", [](const std::string& c) { return ::mkfifo(c.c_str(), 0644) == 0; }},
    {"lien vers /dev/zero", [](const std::string& c) { return detail::Lien("/dev/zero", c); }},
    {"lien vers /dev/null", [](const std::string& c) { return detail::Lien("/dev/null", c); }},
    {"dossier",
     [](const std::string& c) {
       std::error_code e;
       return std::filesystem::create_directory(c, e) && !e;
     }},
};

} // namespace varlo::test
