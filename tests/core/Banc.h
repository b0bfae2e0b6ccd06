// Test bench of the engine: a fake host on a virtual clock (timers fire in due order, message boxes
// answered from a queue and recorded, sounds and the marking's steps recorded), and a game set up on
// word files written to a temporary folder.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Jeu.h"
#include "support/FichiersMots.h"
#include "words/Lexique.h"
#include "words/Tirage.h"

namespace varlo::test {

class HoteFactice : public Hote {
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

// Settings of most tests: one player, 6 letters, 4 points, 15 s per proposal, 10 minutes, sounds on,
// check on, correction on, scheme 1, player 1 starts, easy words.
Reglages ReglagesTest();
// The same for two players.
Reglages DeuxJoueurs();

// The lexicon of the tests, loaded once: the given words of 6, 7 and 8 letters (the blocks are
// padded by cycling them).
const Lexique& LexiqueTest();

struct Banc {
  // Every word drawn is `mot` (with its definition), for the length and vocabulary of `r`.
  explicit Banc(Reglages r = ReglagesTest(), std::string mot = "MAISON",
                std::string def = "Lieu d'habitation, demeure");
  // Several words cycled through the section.
  Banc(Reglages r, const SectionMots& mots);

  // Load, then TimDeb: the first game is under way.
  void Ouvrir();
  // Types each character (UTF-8 letters become their Windows-1252 code), then lets 350 ms pass.
  void Taper(const std::string& touches);
  void TaperSansJuger(const std::string& touches);
  std::string Ligne(int rangee) const; // the captions of row r of the grid joined ("" as " ")
  std::string Reponse() const;         // the answer row joined ("" as " ")
  const GrilleLettres& Grille() const { return *jeu->plateau.Grille(prog.reglages.NbLet); }

  DossierTemp dossier;
  Programme prog;
  Erreurs err;
  HoteFactice hote;
  Tirage hasard{7};
  std::unique_ptr<Jeu> jeu;

 private:
  void Construire(const SectionMots& mots);
};

} // namespace varlo::test
