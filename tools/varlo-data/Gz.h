// Reading a gzip-compressed source of the data tool block by block.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace varlo::data {

// Reads a gzip file to its end in blocks of `bloc` bytes (the last one may be shorter), each handed to
// `recevoir` in order.
enum class LectureGz { Lu, Absent, Illisible };
LectureGz ParcourirGz(const std::string& chemin, size_t bloc,
                      const std::function<void(const unsigned char*, size_t)>& recevoir);

} // namespace varlo::data
