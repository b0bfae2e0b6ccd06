// File operations shared by the options file, the best-scores file and the word-file readers: the
// game's error number of a failed system call, the one way a file is opened for reading, a line reader
// bounded in memory and time, a complete write, and the atomic replacement of a file.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace varlo {

// The run-time error number (53, 61, 67, 70, 75...) of a failed system call's errno.
int16_t NumeroErreurSysteme(int e);

// Opens a file for reading as FichierLecture does, for a reader that keeps the descriptor itself (the
// word-file reader): 0 with `fd` (to close) and the file's size, or the error number.
int16_t OuvrirLecture(const std::string& chemin, int& fd, uint64_t& taille);

// A file opened for reading the way the game opens every file it reads: a regular file (or a link to
// one) only, and never blocking. A folder, a pipe or a device named like a game file is refused before
// it is opened, so that a pipe with no writer cannot freeze the game and a device (/dev/zero) cannot
// feed it without end. Closed on every path when the object goes away.
class FichierLecture {
 public:
  FichierLecture() = default;
  ~FichierLecture() { Fermer(); }
  FichierLecture(const FichierLecture&) = delete;
  FichierLecture& operator=(const FichierLecture&) = delete;

  // 0, or the game's error number: 53 no such file (an empty path too), 70 permission denied, 75 not a
  // regular file, or the number of another failure to open it.
  int16_t Ouvrir(const std::string& chemin);
  // Reads at most n bytes into tampon: their count, 0 at the end of the file, or -1 with `erreur` set
  // (57 a failed read). Retries an interrupted read.
  ssize_t Lire(char* tampon, size_t n, int16_t& erreur);
  void Fermer();

  int Descripteur() const { return fd_; }
  uint64_t Taille() const { return taille_; } // size when it was opened

 private:
  int fd_ = -1;
  uint64_t taille_ = 0;
};

// Reads a text file line by line, the way every text file of the game is read: CR LF, a lone CR or a lone
// LF ends a line; a last line without its line end counts; nothing follows a final line end. At most
// `limite` bytes of the file are ever read and held: a line that does not end within them is an error,
// so that neither a huge file nor one endless line can take the game's memory or time.
class LecteurLignes {
 public:
  explicit LecteurLignes(size_t limite);
  ~LecteurLignes();
  LecteurLignes(const LecteurLignes&) = delete;
  LecteurLignes& operator=(const LecteurLignes&) = delete;

  // As FichierLecture::Ouvrir.
  int16_t Ouvrir(const std::string& chemin);
  // The next line, without its line end: 0 and `ligne` (valid until the next call), 62 when the file
  // has no line left, 57 when reading fails, 7 when the line does not end within the first `limite`
  // bytes of the file. After an error every later call returns it again.
  int16_t Lire(std::string_view& ligne);

 private:
  int16_t Remplir(); // reads more bytes after the unread ones; 0 or the error number

  FichierLecture fichier_;
  size_t limite_;
  std::unique_ptr<char[]> tampon_;
  size_t capacite_ = 0;
  size_t debut_ = 0, fin_ = 0; // the unread bytes in tampon_
  uint64_t lus_ = 0;           // bytes of the file read so far
  bool finFichier_ = false;
  bool crEnAttente_ = false; // the last line ended with a CR as the last byte read: skip a LF after it
  int16_t erreur_ = 0;
};

// Writes all of texte at offset (retrying short writes); false with errno set on failure.
bool EcrireTout(int fd, std::string_view texte, off_t offset);

// The file a path leads to once every symbolic link is followed (the path itself when it is no link; a
// link to nothing leads to the file it names, which may not exist yet). 0, or the error number (a loop of
// links, an unreadable link).
int16_t CibleDuLien(const std::string& chemin, std::string& cible);

// An existing regular file this user may not write, or that has no write permission for anyone (the
// superuser may write anything, yet such a file was plainly made read-only).
bool FichierEnLectureSeule(const std::string& chemin);

// Writes contenu as the whole file through a new file in the same folder, flushed to disk and renamed
// over the old one, so that a crash, a kill or a full disk leaves either the old file or the new one,
// never half of either. A symbolic link is written through: the file it leads to is the one replaced,
// from its own folder, and the link stays. A read-only file (FichierEnLectureSeule) is left as it is,
// with 70. The new file keeps the old one's permissions (an ordinary new file's when there was none); on
// failure the temporary file is removed, and the temporary files an earlier write killed before its end
// left behind are removed first. Returns 0 or the error number.
int16_t RemplacerFichier(const std::string& chemin, std::string_view contenu);

// Creates the file with contenu, whole or not at all, in the same way, but only where no file has that
// name: 0 with `existait` false once created, 0 with `existait` true when a file was already there (left
// untouched), or the error number.
int16_t CreerFichier(const std::string& chemin, std::string_view contenu, bool& existait);

} // namespace varlo
