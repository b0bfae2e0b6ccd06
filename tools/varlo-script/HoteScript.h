// The host of varlo-script: a virtual clock in milliseconds with the engine's named timers, message
// boxes answered from a queue, sounds and the end-of-game dialog written to the transcript. Nothing
// waits for real time: `Avancer` moves the clock and runs every tick that falls due, in order.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>

#include "core/HoteJeu.h"

namespace varlo::script {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t JoursDepuisEpoque(int annee, int mois, int jour);
void DateDepuisJours(int64_t jours, int& annee, int& mois, int& jour);

// A queued answer to the next message box; `apresMs` > 0 keeps the box open while the clock moves.
struct ReponseAttendue {
  int16_t bouton = BOUTON_OK;
  int64_t apresMs = 0;
};

class HoteScript : public Dialogues, public Sons, public Minuteries, public Horloge {
 public:
  explicit HoteScript(std::ostream& sortie);

  // The engine's tick handler, called for each timer that falls due.
  std::function<void(Minuterie)> tick;

  // ---- The engine's four jobs (HoteJeu::De) ----
  int16_t Afficher(const Message& m) override;
  void JouerSon(const std::string& chemin) override;
  void OuvrirFinDePartie(const std::string& nomJoueur) override;
  void ArmerMinuterie(Minuterie t, int ms) override;
  void ArreterMinuterie(Minuterie t) override;
  DateHeure Maintenant() override;

  // ---- Script side ----
  // Moves the clock by ms, running every tick that falls due, in due order (ties: earlier armed
  // first). A timer re-armed in its tick gets the new due time; an interval of 0 falls due at once,
  // after the ticks already due; ticks may nest (a message box answered "after" moves the clock further).
  // A wait of the script never ends in the middle of a row's marking: it goes on to the last letter,
  // so the script's next line comes after the marking and what follows it.
  void Avancer(int64_t ms);
  // Sets the date and time of day the clock shows now.
  void Regler(const DateHeure& quand);
  void AjouterReponse(ReponseAttendue r) { reponses_.push_back(r); }
  bool DialogueOuvert() const { return dialogueOuvert_; }
  void FermerDialogue() { dialogueOuvert_ = false; }
  int64_t Ms() const { return ms_; }
  bool Arme(Minuterie t) const { return minuteries_[static_cast<int>(t)].arme; }
  // Writes one transcript line "[ms] texte" (texte is UTF-8).
  void Ecrire(const std::string& texte);

 private:
  struct EtatMinuterie {
    bool arme = false;
    int intervalle = 0;
    int64_t echeance = 0;
    uint64_t ordre = 0; // when it was armed, for ties
  };

  std::ostream& sortie_;
  int64_t ms_ = 0;
  std::array<EtatMinuterie, kNombreMinuteries> minuteries_{};
  uint64_t prochainOrdre_ = 0;
  int profondeur_ = 0; // waits under way: the script's own, and those of boxes answered "after"
  std::deque<ReponseAttendue> reponses_;
  bool dialogueOuvert_ = false;
  int64_t baseMs_ = 0;       // clock value at which the date below was set
  int64_t baseSecondes_ = 0; // seconds since 1970-01-01 00:00:00, local, at baseMs_
};

const char* NomMinuterie(Minuterie t);

} // namespace varlo::script
