// File operations shared by the options file, the best-scores file and the word-file readers: the
// game's error number of a failed system call, a complete write, and the atomic replacement of a file.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace varlo {

// The run-time error number (53, 61, 67, 70, 75...) of a failed system call's errno.
int16_t NumeroErreurSysteme(int e);

// Writes all of texte at offset (retrying short writes); false with errno set on failure.
bool EcrireTout(int fd, std::string_view texte, off_t offset);

// Writes contenu as the whole file through a new file in the same folder, flushed to disk and renamed
// over the old one, so that a crash or a full disk leaves either the old file or the new one, never
// half of either. The new file keeps the old one's permissions (an ordinary new file's when there was
// none); on failure the temporary file is removed. Returns 0 or the error number.
int16_t RemplacerFichier(const std::string& chemin, std::string_view contenu);

} // namespace varlo
