// Reads a text file as a sequence of unquoted comma-separated fields, the way the game's word files
// are read: a field ends at a comma, CR, LF, CR LF or the end of the file; leading blanks (space,
// tab) are skipped; quotes are ordinary bytes. The file is read in blocks, never all at once, and is
// closed when the reader goes away, whatever happened.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace varlo {

// First comma, CR or LF in [p, fin), or fin: where a field that starts at p ends.
inline const char* FinDeChamp(const char* p, const char* fin) {
  while (p < fin && *p != ',' && *p != '\r' && *p != '\n') ++p;
  return p;
}

// A byte buffer that grows without writing zeros first: a whole file is read into it in one call,
// and its old memory is reused by the next file.
class Octets {
 public:
  char* data() { return d_.get(); }
  const char* data() const { return d_.get(); }
  size_t size() const { return taille_; }
  size_t capacity() const { return capacite_; }
  std::string_view vue() const { return std::string_view(d_.get(), taille_); }
  void clear() { taille_ = 0; }
  // Size n; the bytes beyond the old size are unspecified.
  void resize(size_t n);
  void append(std::string_view s);
  void swap(Octets& autre) noexcept;

 private:
  std::unique_ptr<char[]> d_;
  size_t taille_ = 0, capacite_ = 0;
};

// The longest field read: a record of a word file holds a word and its definition, and a longer field
// would only take memory.
inline constexpr size_t kTailleMaxChamp = size_t{1} << 20;

class LecteurChamps {
 public:
  explicit LecteurChamps(size_t tailleBloc = size_t{1} << 16);
  ~LecteurChamps();
  LecteurChamps(const LecteurChamps&) = delete;
  LecteurChamps& operator=(const LecteurChamps&) = delete;

  // 0, or the game's error number: 53 no such file, 70 permission denied, 75 not a regular file
  // (a folder, a pipe, a device) or not readable.
  int Ouvrir(const std::string& chemin);

  // Reads the next field: 0 and `champ` (valid until the next call), 62 when the file has no field
  // left, 57 when reading fails, 7 when the field runs beyond kTailleMaxChamp bytes.
  int Lire(std::string_view& champ);

  // Skips `nombre` fields: the same as that many calls of Lire, the fields left unread. 0, or the
  // code the first failing Lire would have returned (62, 57). The ends of fields are counted, the
  // fields never assembled.
  int Sauter(int nombre);

  // Reads the whole rest of a file just opened into `octets` (a regular file in one call): 0, 57 when
  // reading fails, 7 when the file is larger than `limite` bytes.
  int LireTout(Octets& octets, size_t limite);

  // Size of the open file in bytes (0 when unknown), to size buffers ahead.
  size_t TailleFichier() const { return tailleFichier_; }

 private:
  bool Remplir(int& erreur); // false at the end of the file or on a failure (erreur set)

  int fd_ = -1;
  std::unique_ptr<char[]> tampon_; // allocated at the first read, left uninitialised
  size_t tailleBloc_;
  size_t pos_ = 0, fin_ = 0;
  bool finFichier_ = false;
  bool crEnAttente_ = false; // the last field ended at CR: a LF right after it belongs to it
  size_t tailleFichier_ = 0;
  std::string assemble_; // a field that spans two blocks
};

} // namespace varlo
