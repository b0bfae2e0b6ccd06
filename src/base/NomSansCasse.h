// Files of the game folder found whatever the letter case of their names: a folder copied from a system that
// ignores case may hold "OPTIONS.RET" or "Bestscor.ret", which the game must read and rewrite in place rather
// than start a second file beside.
#pragma once

#include <string>
#include <string_view>

namespace varlo {

// The path of the file `nom` in `dossier` (which ends with a separator, or is empty for the working
// directory): the existing entry whose name equals `nom` without regard to the case of ASCII letters, or,
// when there is none, dossier + nom. With several such entries side by side, the one spelt exactly `nom`
// wins, then the first in byte order of the names, so that reading and writing always pick the same one.
std::string CheminSansCasse(const std::string& dossier, std::string_view nom);

} // namespace varlo
