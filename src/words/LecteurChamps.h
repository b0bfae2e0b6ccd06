// Reads a text file as a sequence of unquoted comma-separated fields, the way the game's word files
// are read: a field ends at a comma, CR, LF, CR LF or the end of the file; leading blanks (space,
// tab) are skipped; quotes are ordinary bytes. The file is read in blocks, never all at once, and is
// closed when the reader goes away, whatever happened.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varlo {

class LecteurChamps {
 public:
  explicit LecteurChamps(size_t tailleBloc = size_t{1} << 16);
  ~LecteurChamps();
  LecteurChamps(const LecteurChamps&) = delete;
  LecteurChamps& operator=(const LecteurChamps&) = delete;

  // 0, or the game's error number: 53 no such file, 70 permission denied, 75 not a readable file.
  int Ouvrir(const std::string& chemin);

  // Reads the next field: 0 and `champ` (valid until the next call), 62 when the file has no field
  // left, 57 when reading fails.
  int Lire(std::string_view& champ);

  // Size of the open file in bytes (0 when unknown), to size buffers ahead.
  size_t TailleFichier() const { return tailleFichier_; }

 private:
  bool Remplir(int& erreur); // false at the end of the file or on a failure (erreur set)

  int fd_ = -1;
  std::vector<char> tampon_;
  size_t pos_ = 0, fin_ = 0;
  bool finFichier_ = false;
  bool crEnAttente_ = false; // the last field ended at CR: a LF right after it belongs to it
  size_t tailleFichier_ = 0;
  std::string assemble_;     // a field that spans two blocks
};

} // namespace varlo
