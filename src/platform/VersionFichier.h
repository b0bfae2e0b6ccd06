// The file version of a program. Our program carries a version block (a marker, four 16-bit numbers
// and their complements) in a section of its own; VersionFichier finds it in any file by scanning.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Our program's own version block (32 bytes), in its section ".varlo_version".
extern "C" const unsigned char varlo_bloc_version[32];

namespace varlo {

// "2.2.0.0" for a file that holds a version block, "Version non récupérable" (Windows-1252) for a
// missing or unreadable file or one without a block. Each part is written from 0 to 65535.
std::string VersionFichier(const std::string& Chemin);

// The high and the low 16 bits of Valeur, as numbers from 0 to 65535.
int32_t MotFort(int32_t Valeur);
int32_t MotFaible(int32_t Valeur);

// The four numbers of the first valid version block of a file, if it has one.
std::optional<std::array<uint16_t, 4>> LireBlocVersion(const std::string& chemin);

// The version this program was built with (the numbers of its own block).
std::array<uint16_t, 4> VersionDuProgramme();

} // namespace varlo
