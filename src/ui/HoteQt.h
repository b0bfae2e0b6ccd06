// The engine's host on Qt, all four of its jobs (HoteJeu::De): each named engine timer is a QTimer calling back the engine's tick, message
// boxes are French QMessageBoxes, sounds go to Son. The host
// knows nothing of the game: the window connects the callbacks below to its engine.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "core/HoteJeu.h"

class QTimer;
class QWidget;

namespace varlo {

class Son;

class HoteQt : public QObject, public Dialogues, public Sons, public Minuteries, public Horloge {
  Q_OBJECT
 public:
  explicit HoteQt(Son* son, QObject* parent = nullptr);
  ~HoteQt() override;

  // Called when an engine timer elapses (the engine stops one-shot timers in their own tick).
  std::function<void(Minuterie)> surTic;
  // Called to open the end-of-game dialog with the winner's name (Windows-1252).
  std::function<void(const std::string&)> surFinDePartie;
  // Called after every timer tick so the window can repaint from the model.
  std::function<void()> apresEvenement;

  // The window message boxes are centred on.
  void DefinirFenetre(QWidget* w) { fenetre_ = w; }

  int16_t Afficher(const Message& m) override;
  void JouerSon(const std::string& chemin) override;
  void OuvrirFinDePartie(const std::string& nomJoueur) override;
  void ArmerMinuterie(Minuterie t, int ms) override;
  void ArreterMinuterie(Minuterie t) override;
  DateHeure Maintenant() override;

  bool MinuterieActive(Minuterie t) const;
  int Intervalle(Minuterie t) const;
  // Stops every timer (the window is closing: no tick may reach an engine being destroyed).
  void ToutArreter();

  // Game text (Windows-1252, CR LF) to a Qt string with plain newlines.
  static QString Texte(const std::string& cp1252);

 private:
  QTimer* Timer(Minuterie t) const { return timers_[static_cast<size_t>(t)]; }

  Son* son_;
  QPointer<QWidget> fenetre_;
  std::array<QTimer*, kNombreMinuteries> timers_{};
};

} // namespace varlo
