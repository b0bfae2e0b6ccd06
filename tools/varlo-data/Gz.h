// Reading a gzip-compressed source of the data tool block by block.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace varlo::data {

// How a reading ended: read to its end, no such file (or not gzip-readable at open), or an error mid-stream.
enum class LectureGz { Lu, Absent, Illisible };

// Reads a gzip file to its end in blocks of `bloc` bytes (the last one may be shorter), each handed to
// `recevoir` in order.
LectureGz ParcourirGz(const std::string& chemin, size_t bloc,
                      const std::function<void(const unsigned char*, size_t)>& recevoir);

} // namespace varlo::data
