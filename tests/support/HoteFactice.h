// The tests' fake of the engine's host, all four jobs in one (HoteJeu::De): a virtual clock whose
// timers fire in due order, message boxes answered from a queue (or a function) and recorded, sounds,
// end-of-game dialogs and the marking's steps recorded. Nothing waits for real time.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/HoteJeu.h"

namespace varlo::test {

class HoteFactice : public Dialogues, public Sons, public Minuteries, public Horloge {
 public:
  std::function<void(Minuterie)> tick; // the engine's tick handler

  // Scripted answers: the next box takes the front of the queue; an empty queue answers OK to an OK
  // box and Non to a Oui/Non box.
  std::deque<int16_t> reponses;
  // Virtual milliseconds that pass while each message box is open (ticks fire inside the box).
  int64_t msDansMessage = 0;
  // Runs inside each message box, after the clock moved, and at each tick of TimMarque before the
  // engine marks the next letter (events of the user between two letters).
  std::function<void()> pendantMessage, pendantPause;
  // When set, answers every message box in place of the queue (it may move the clock itself).
  std::function<int16_t(const Message&)> repondre;

  std::vector<Message> messages;
  std::vector<std::string> sons;
  std::vector<std::string> finsDePartie;
  int pauses = 0;                // ticks of TimMarque: the waits between marked letters
  std::vector<int> dureesPauses; // the interval of each arming of TimMarque, in ms
  // When true (the default), a wait that is not inside a message box goes on until the row being
  // marked is done, as a player watching the marking sees it; false stops it where it was asked.
  bool marquageEntier = true;

  int16_t Afficher(const Message& m) override;
  void JouerSon(const std::string& chemin) override;
  void OuvrirFinDePartie(const std::string& nom) override { finsDePartie.push_back(nom); }
  void ArmerMinuterie(Minuterie t, int ms) override;
  void ArreterMinuterie(Minuterie t) override;
  DateHeure Maintenant() override;

  // Moves the clock by ms, running every tick that falls due (ticks may nest; see marquageEntier).
  void Avancer(int64_t ms);
  // Sets the time of day the clock shows now (the date stays 13/12/2026).
  void Regler(int heure, int minute, int seconde);
  bool Arme(Minuterie t) const { return m_[static_cast<int>(t)].arme; }
  int64_t Ms() const { return ms_; }
  // Texts of the messages shown, in UTF-8.
  std::vector<std::string> Textes() const;
  std::string DernierTexte() const;
  int NombreSons(const std::string& fichier) const;

 private:
  struct Etat {
    bool arme = false;
    int intervalle = 0;
    int64_t echeance = 0;
    uint64_t ordre = 0;
  };
  std::array<Etat, kNombreMinuteries> m_{};
  int64_t ms_ = 0;
  int64_t origine_ = 21 * 3600 * 1000LL; // 21:00:00
  uint64_t ordre_ = 0;
  int profondeur_ = 0;
};

} // namespace varlo::test
