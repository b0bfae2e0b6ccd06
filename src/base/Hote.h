// The engine reaches the outside world only through these small interfaces: message boxes, sounds,
// the end-of-game dialog, named timers that the host runs, the clock and the random generator. The Qt windows, varlo-script and the tests each
// provide their own.
#pragma once

#include <cstdint>
#include <string>

namespace varlo {

// Button codes returned by a message box (stored in Reponse).
enum : int16_t { BOUTON_OK = 1, BOUTON_OUI = 6, BOUTON_NON = 7 };

enum class Boutons { OK, OuiNon };
enum class Icone { Aucune, Information, Question, Avertissement, Exclamation };

// A modal message box. Texts are Windows-1252 bytes with CR LF line breaks.
struct Message {
  std::string titre;
  std::string texte;
  Boutons boutons = Boutons::OK;
  Icone icone = Icone::Aucune;
  int16_t parDefaut = BOUTON_OK; // BOUTON_OK, BOUTON_OUI or BOUTON_NON
};

// Named timers of the game window. The host owns the real timers: the engine arms and stops them
// through Hote, and the host calls the engine's tick handler for a timer when its interval elapses.
// A timer keeps ticking every interval until it is stopped (one-shot timers stop themselves in their
// own tick handler, as the game rules say).
enum class Minuterie : uint8_t {
  TimDeb,         // 500 ms once: finishes the opening and starts the first game
  TimCoup,        // 350 ms once per arming: judges a full answer row
  TimCligno,      // 500 ms: blinks the light just lit
  tmrTemps,       // 1000 ms: game clock
  tmrTemps1,      // 1000 ms: player 1's word clock
  tmrTemps2,      // 1000 ms: player 2's word clock
  TimPause,       // 1000 ms: hourglass blink, one-player time kept still
  TimRetourAbout, // 250 ms once: second release after the about window
  TimRetourFen2,  // 200 ms once: best-scores question, then next game
  TimMarque,      // 250 ms once per arming: marks the next letter of a judged row
  Nombre
};

inline constexpr int kNombreMinuteries = static_cast<int>(Minuterie::Nombre);

// Local date and time of day.
struct DateHeure {
  int annee = 2000, mois = 1, jour = 1;
  int heure = 0, minute = 0, seconde = 0, milli = 0;
};

class Hote {
 public:
  virtual ~Hote() = default;

  // Shows a modal message box and returns the button pressed (BOUTON_OK, BOUTON_OUI, BOUTON_NON).
  // Timers keep ticking while it is open, so the engine must be ready for re-entrant ticks.
  virtual int16_t Afficher(const Message& m) = 0;

  // Starts playing a WAV file without waiting; a new sound cuts the previous one; a missing file or a
  // machine without audio plays nothing and says nothing.
  virtual void JouerSon(const std::string& chemin) = 0;

  // Opens the end-of-game dialog without waiting for it, showing the winner's name.
  virtual void OuvrirFinDePartie(const std::string& nomJoueur) = 0;

  // Arms (or re-arms, restarting its count) a named timer; stops it. An interval of 0 falls due as
  // soon as the events already under way have run.
  virtual void ArmerMinuterie(Minuterie t, int ms) = 0;
  virtual void ArreterMinuterie(Minuterie t) = 0;

  // The current local date and time.
  virtual DateHeure Maintenant() = 0;
};

// A uniform pseudo-random generator in single precision, seeded from the clock by the game; tests and
// varlo-script seed it with a fixed value so that a game can be replayed.
class Hasard {
 public:
  virtual ~Hasard() = default;
  virtual void Graine(uint32_t graine) = 0;
  virtual float Suivant() = 0; // uniform in [0, 1), never 1.0
};

} // namespace varlo
