/*
 * Streams a gzip source through one reused buffer to a callback, so the pointer handed over holds
 * good only during that call.
 */
#include "Gz.h"

#include <zlib.h>

#include <vector>

namespace varlo::data {

LectureGz ParcourirGz(const std::string& chemin, size_t bloc,
                      const std::function<void(const unsigned char*, size_t)>& recevoir) {
  gzFile f = gzopen(chemin.c_str(), "rb");
  if (f == nullptr) return LectureGz::Absent;
  gzbuffer(f, 1 << 17);
  std::vector<unsigned char> tampon(bloc);
  LectureGz resultat = LectureGz::Lu;
  for (;;) {
    const int lu = gzread(f, tampon.data(), static_cast<unsigned>(tampon.size()));
    // A negative count is a read error; blocks already handed over are not taken back, so the
    // caller must check the result.
    if (lu < 0) {
      resultat = LectureGz::Illisible;
      break;
    }
    if (lu == 0) break;
    recevoir(tampon.data(), static_cast<size_t>(lu));
  }
  gzclose(f);
  return resultat;
}

} // namespace varlo::data
