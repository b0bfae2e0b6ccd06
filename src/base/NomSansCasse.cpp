/*
 * Looks a file name up by scanning its folder and comparing entries with ASCII letters folded,
 * then returns the folder text joined to the spelling found on disk.
 */
#include "base/NomSansCasse.h"

#include <dirent.h>

namespace varlo {

namespace {

bool EgalSansCasse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

} // namespace

std::string CheminSansCasse(const std::string& dossier, std::string_view nom) {
  std::string trouve;
  // An empty dossier is opened as "." but stays empty in the result; a folder that cannot be
  // opened ends like one without a match.
  if (DIR* d = ::opendir(dossier.empty() ? "." : dossier.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string_view entree = e->d_name;
      if (!EgalSansCasse(entree, nom)) continue;
      if (entree == nom) {
        trouve = entree;
        break;
      }
      // readdir promises no order, so the smallest name is kept: "OPTIONS.RET" beats
      // "Options.ret", as 'P' sorts before 'p'.
      if (trouve.empty() || entree < trouve) trouve = entree;
    }
    ::closedir(d);
  }
  return dossier + (trouve.empty() ? std::string(nom) : trouve);
}

} // namespace varlo
