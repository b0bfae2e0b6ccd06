// Sound playback for the game: WAV files of the game folder played without waiting, a new sound
// cutting the one still playing. A missing file, an unreadable one or a machine without audio plays
// nothing and says nothing: the game goes on silently.
#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <string>

class QSoundEffect;

namespace varlo {

class Son {
 public:
  Son();
  ~Son();
  Son(const Son&) = delete;
  Son& operator=(const Son&) = delete;

  // Loads the game's sound files (WSon01.wav .. WSon04.wav) of a folder ahead of their first use,
  // so the first mark of a letter is not delayed by the decoding of its sound.
  void Precharger(const QString& dossier);

  // Starts a file given as the game writes it (Windows-1252 bytes; "\" or "/" separators, doubled
  // separators allowed). Returns true when a sound was started, false when the file is missing.
  bool Jouer(const std::string& chemin);

  // The file of the last sound started (empty when none): the sound that is playing, if any.
  const QString& EnCours() const { return enCours_; }

  // Whether an audio output exists on this machine (without one, play() is a silent no-op).
  static bool AudioDisponible();

  // The path of a game path on this system: separators made "/", doubled ones merged.
  static QString CheminLocal(const std::string& chemin);

 private:
  QSoundEffect* Effet(const QString& fichier);

  QHash<QString, QSoundEffect*> effets_;
  QSoundEffect* dernier_ = nullptr;
  QString enCours_;
  bool audio_ = false; // looked up once: the device list costs a query of the sound server
};

} // namespace varlo
