#include "platform/qt/Son.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "base/Cp1252.h"

namespace varlo {

Son::Son() : audio_(AudioDisponible()) {}

Son::~Son() {
  for (QSoundEffect* e : effets_) delete e;
}

bool Son::AudioDisponible() { return !QMediaDevices::audioOutputs().isEmpty(); }

QString Son::CheminLocal(const std::string& chemin) {
  QString p = QString::fromStdString(Cp1252VersUtf8(chemin));
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (p.contains(QLatin1String("//"))) p.replace(QLatin1String("//"), QLatin1String("/"));
  return p;
}

QSoundEffect* Son::Effet(const QString& fichier) {
  auto it = effets_.constFind(fichier);
  if (it != effets_.constEnd()) return it.value();
  auto* e = new QSoundEffect;
  e->setSource(QUrl::fromLocalFile(fichier));
  effets_.insert(fichier, e);
  return e;
}

void Son::Precharger(const QString& dossier) {
  // Without an audio output the effects would only warn: nothing to load then.
  if (!audio_) return;
  for (const char* nom : {"WSon01.wav", "WSon02.wav", "WSon03.wav", "WSon04.wav"}) {
    const QString f = QFileInfo(dossier + QLatin1Char('/') + QLatin1String(nom)).absoluteFilePath();
    if (QFileInfo::exists(f)) Effet(f);
  }
}

bool Son::Jouer(const std::string& chemin) {
  const QFileInfo info(CheminLocal(chemin));
  if (!info.isFile()) return false;
  const QString fichier = info.absoluteFilePath();
  // A new sound cuts the previous one, as the game expects of its sounds.
  if (dernier_ != nullptr) dernier_->stop();
  enCours_ = fichier;
  if (!audio_) {
    dernier_ = nullptr;
    return true; // started on a machine without audio: silence, as wanted
  }
  dernier_ = Effet(fichier);
  dernier_->play();
  return true;
}

} // namespace varlo
