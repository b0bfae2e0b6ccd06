// Game texts are written in UTF-8 in the sources and kept as Windows-1252 bytes in memory.
#pragma once

#include <string>
#include <string_view>

#include "base/Cp1252.h"

namespace varlo {
inline std::string T(std::string_view utf8) { return Utf8VersCp1252(utf8); }
} // namespace varlo
