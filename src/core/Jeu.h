// The engine of the game window: the state of a game, the key handler, the check and marking of a
// proposal, wrong and found words, the three clocks, the start and end of a game, the commands of the
// window and the pause. Plain C++: the host (Qt window, varlo-script, tests) forwards events to the
// methods below and draws `plateau`; every game rule lives here.
//
// The marking of a judged row runs on the engine's own timer TimMarque: one letter per tick, and
// what follows the marking (points, messages, the next word, the turn) runs when the last letter is
// shown. Other events run between the letters as they come.
//
// Re-entrancy: a message box (Dialogues::Afficher) lets timer ticks run before it returns. While a message
// box of the engine is open or a check is under way (from the judging of a full row to the end of what
// follows its marking) the word clocks hold still, a row is not judged (TimCoup is re-armed instead),
// the game clock does not reach its end and the best-scores question waits: each then runs afterwards.
// A letter falling due while a message box is open waits for the box to close.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/HoteJeu.h"
#include "core/Plateau.h"
#include "core/Schemas.h"
#include "base/Erreurs.h"
#include "base/Reglages.h"
#include "words/Chiffre.h"
#include "words/Hasard.h"
#include "words/MotsATrouver.h"

namespace varlo {

class Lexique;

// Timer intervals (ms).
inline constexpr int kMsTimDeb = 500;         // opening → first game
inline constexpr int kMsTimCoup = 350;        // last key → check of a full row
inline constexpr int kMsTimCligno = 500;      // blink step of a newly lit light
inline constexpr int kMsHorloge = 1000;       // tmrTemps, tmrTemps1, tmrTemps2
inline constexpr int kMsTimPause = 1000;      // hourglass blink, one-player time kept still
inline constexpr int kMsTimRetourAbout = 250; // second release after the about window
inline constexpr int kMsTimRetourFen2 = 200;  // best-scores question after the end-of-game dialog
inline constexpr int kMsTimMarque = 250;      // a marked letter → the next one

// Colours (red in the low byte); the schemes' and the marks' are in core/Schemas.h.
inline constexpr uint32_t kCoulRouge = 255;
inline constexpr uint32_t kCoulSablier1 = 0xC0C0C0u;
inline constexpr uint32_t kCoulSablier2 = 0xE0E0E0u;

// One second as a fraction of a day; the step of a two-player playing time.
inline constexpr float kUneSeconde = 1.15740740740741E-05f;
inline constexpr float kPasTempsJeu = 0.00001f;

// Width of the hourglass CmdFinPause (twips), which the pause centres in its cover.
inline constexpr int kLargeurSablier = 975;

// "mm:ss" of a number of seconds; minutes of 10 or more in full ("605" → "10:05"). Negative → "00:00".
std::string FormatMinSec(int secondes);
// The last five characters of a fraction of a day formatted "hh:mm:ss", to the nearest second.
std::string FormatDuree(float jours);
// Score shown for (points + 1) / e, rounded half to even in single precision; -1 when the label is
// to be left unchanged (above 100000, or e not a positive duration).
int32_t CalculScore(int16_t points, float e);
// The marks of a proposal against the hidden word (positions 1..n of the result; [0] unused): 1 well
// placed, 2 misplaced, 0 absent; each letter of the word used once, well-placed letters first.
std::array<int16_t, kNbLetMax + 1> Marquer(const std::string& mot, const std::string& proposition);

class Jeu {
 public:
  Jeu(Programme& prog, const Lexique& lexique, HoteJeu hote, Hasard& hasard, Erreurs& err, std::string cheminVarlodef);

  // ---- Events forwarded by the host ----
  void Load();                      // the window opens; arms TimDeb
  void Tick(Minuterie t);           // a timer's interval elapsed
  void KeyPress(int16_t& KeyAscii); // a key (character code; Backspace 8); upper-cased in place
  bool Actif(Minuterie t) const { return actif_[static_cast<int>(t)]; } // armed timers, mirrored

  // Commands of the window. Each one checks that its button is enabled and the window is not leaving.
  void CmdPause();
  void CmdFinPause();
  void CmdCouleur();
  bool CmdNouveau();                       // true: open the setup window (ModeRetour 1 set); false: the game goes on
  bool CmdOptions();                       // true: open the setup window (ModeRetour 2 set)
  void CmdQuitter();                       // ModeRetour 0; the host then closes the window (FermetureDemandee)
  bool FermetureDemandee();                // the closing question; true = close (after Yes: end the program at once)
  bool OuvertureScores();                  // "Scores": true when the host must open the best-scores window
  void FermetureScores();                  // the best-scores window closed (by any means)
  bool OuvertureAPropos();                 // "À propos": true when the host must open the about window
  void FermetureAPropos();                 // the about window closed (by any means)
  int ClicCouverture();                    // click on the cover: 1 close the scores window, 2 the about window, 0 none
  void FermetureFinDePartie(bool rejouer); // the end-of-game dialog closed with OUI (true) or Non

  // True while a procedure of the engine waits in a message box or a row is being marked; a host must
  // not destroy the engine then (close the window once it returns false).
  bool Occupe() const { return occupe_ > 0 || marquage_.enCours; }

  // ---- Procedures of the game window ----
  void SubCouleur();
  void SubCouleurBis();
  void AutrePartie();
  void Fini(const std::string& NomJoueur);
  void ChangeChrono(int16_t JouActif); // the two rows of the turn table (player 1 or 2)
  void TempsNul();
  void SiFaute();
  void AffTrouve();
  void Reinit();
  void NouveauMot();
  void CoulBruit(int16_t Rang); // starts the marking of the row from cell Rang; TimMarque goes on
  void SubScore();
  void Verification(); // tick of TimCoup: the check of a full answer row

  // ---- State ----
  Plateau plateau;
  std::string MotATrouver, DefMot;
  std::array<std::string, kNbLetMax + 1> LettresConnues{}; // [1..NbLet]
  std::string MotConnu;
  Flag ToutRevele = FAUX;
  std::string Proposition;
  std::array<int16_t, kNbLetMax + 1> Marques{}; // [1..NbLet]
  int16_t PosRep = 1;
  int16_t DebLigne = 1;
  int16_t JoueurActif = 1;
  Flag PretSaisie = FAUX;
  Flag StopAnim = FAUX;
  int16_t PartieGagnee = 0;
  Flag PartieFinie = FAUX;
  Flag ToucheFrappee = FAUX;
  int16_t NbClignos = 0;
  int16_t CompteMots = 0;
  varlo::ListeMots ListeMots;
  int16_t DureePartie = 0;
  float HeureDebut = 0, TpsJeuJ1 = 0, TpsJeuJ2 = 0;
  // The colours of the scheme in use (SubCouleur), the first one's until then.
  uint32_t CoulFond = kSchemas[0].fond, CoulTemps = kSchemas[0].temps, CoulCadre = kSchemas[0].cadre,
           CoulChiffres = kSchemas[0].chiffres, CoulGrille = kSchemas[0].grille, CoulNom = kSchemas[0].nom,
           CoulInactif = kSchemas[0].inactif;
  // How the scheme shows the marks: the colour of each, the letters' colours, and whether a misplaced
  // letter sits on a disc of its colour (the cell keeping CoulGrille around it) instead of filling it.
  uint32_t CoulBienPlace = kSchemas[0].bienPlace, CoulMalPlace = kSchemas[0].malPlace;
  uint32_t EncreGrille = kSchemas[0].encreGrille, EncreBienPlace = kSchemas[0].encreBienPlace,
           EncreMalPlace = kSchemas[0].encreMalPlace;
  bool DisqueMalPlace = kSchemas[0].disque;
  ImageVoyant ImageAllumee = kSchemas[0].allume, ImageEteinte = kSchemas[0].eteint;
  uint8_t FenOuverte = 0;
  Flag Clignote = FAUX;
  std::string LigneScore;
  Flag EntreScores = FAUX;
  Flag JeuSuspendu = FAUX; // pause, about, best scores, end of a won game
  Flag Rejouer = FAUX;     // answer of the end-of-game dialog

  // Counters the window shows in its labels ([1] player 1, [2] player 2); the captions are written
  // from them, and each tick decrements what the label shows.
  std::array<int16_t, 3> Points{};   // lblPoint1/2
  std::array<int16_t, 3> TempsMot{}; // lblTemps1/2
  std::array<int32_t, 3> Scores{};   // LblScoJ1/2 (a score label may show up to 100000)

  Programme& prog;
  Reglages& R; // prog.reglages
  Chiffre chiffre;

  // Whether the host should treat the window as leaving (a confirmed "Nouveau"/"Options"/quit).
  bool Quitte() const { return quitte_; }

 private:
  // Timers, mirrored.
  void Armer(Minuterie t, int ms);
  void Arreter(Minuterie t);
  // A message box with the title NomJeu (unless given); counts as busy.
  int16_t Message(const std::string& texte, Boutons b = Boutons::OK, Icone i = Icone::Aucune,
                  int16_t parDefaut = BOUTON_OK);
  int16_t Afficher(const varlo::Message& m);
  void Occuper() { ++occupe_; }
  void Desoccuper(); // the end of a message box: a letter that fell due meanwhile is marked next
  void JouerSon(const char* fichier);

  int L() const; // the word length in use: NbLet, kept within 6..8
  GrilleLettres& G();
  void EcrireCase(int n, const std::string& t);
  void MarquerCase(int n, int16_t marque); // a mark shown in the scheme's way (1, 2; 0 absent)
  void ViderMarques(GrilleLettres& g);     // every cell in CoulGrille, its letter in EncreGrille
  void EcrireReponse(int k, const std::string& t);
  std::string Lettre(int i) const; // letter i (1-based) of MotATrouver, "" beyond its end
  int DebutDerniereLigne() const { return (L() - 1) * L() + 1; }

  void AfficherPoints(int j);
  void AfficherTempsMot(int j);
  void AfficherScore(int j, int32_t q);
  void AfficherTempsRestant();
  void Voyants(int j, int k, bool allume);
  void FinirClignotement(); // the blinking light stays lit, the blink stops
  void PlacerCouverture(Rect& r) const;
  void LibererCommandes(bool libre); // the six buttons of a suspension
  void Alterner(Libelle& l);

  void TickDeb();
  void TickCligno();
  void TickTemps();
  void TickTempsMot(int j);
  void TickPause();
  void TickRetourAbout();
  void TickRetourFen2();
  void TickMarque();
  void MarquerSuite();    // marks letters up to the next one that takes a tick
  void FinMarquage();     // the row is marked, or its word was closed meanwhile
  void FinVerification(); // what follows the marking of a judged row
  bool FinDeTemps();      // the end-of-time question; false when the game is over
  int16_t JoueurGagnant() const;
  std::string NomJoueur(int j) const;
  float HeureDuJour();
  void Graine();

  const Lexique& lexique_;
  HoteJeu hote_;
  Hasard& hasard_;
  Erreurs& err_;
  std::string cheminVarlodef_;
  std::array<bool, kNombreMinuteries> actif_{};
  int occupe_ = 0;              // depth of message boxes under way
  bool enVerification_ = false; // from the judging of a full row to the end of what follows its marking
  // The row being marked: its first cell, the next letter, whether a check waits for its end (and
  // what the check decided before it), and a letter that fell due while a message box was open.
  struct Marquage {
    bool enCours = false;
    int16_t rang = 0;
    int lettre = 1;
    bool pourVerification = false;
    bool trouve = false;
    int n = 0;
    bool enAttente = false;
  } marquage_;
  bool enTempsNul_ = false;
  bool quitte_ = false;
  bool attenteRetour_ = false;  // from a win to the end of the best-scores offer
  bool dialogueOuvert_ = false; // the end-of-game dialog is open
  // The light that TimCligno blinks: the one the last found word lit (player, index; 0 when none).
  int16_t clignoJoueur_ = 0, clignoVoyant_ = 0;
  uint8_t fenetreAnnexe_ = 0; // window covered by Pic2 and still open: 1 scores, 2 about
};

} // namespace varlo
