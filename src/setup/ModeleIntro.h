// The setup window's rules without any window system: what each control shows, the layouts by ModeRetour
// and by number of players, the bars and their labels, "Options par défaut", the name checks of "Jouer...",
// and the delayed steps of its opening. The Qt window draws this model and forwards its events.
#pragma once

#include <cstdint>
#include <string>

#include "base/Erreurs.h"
#include "base/Message.h"
#include "base/Reglages.h"
#include "setup/Options.h"

namespace varlo {

// Places and sizes that the rules move, in twips (15 to a pixel).
namespace intro {
inline constexpr int kFra1Largeur = 6720; // players' frame
inline constexpr int kFra1Hauteur = 3120;
inline constexpr int kFra2Hauteur = 4980;  // options frame (same width)
inline constexpr int kFra1Haut = 30;       // top of the players' frame in the window
inline constexpr int kFra2HautSous = 3180; // top of the options frame below the players' frame
inline constexpr int kFra2HautSeul = 30;   // top of the options frame alone ("Options" of the game window)
inline constexpr int kMargeLargeur = 300;  // window width = players' frame + 300
inline constexpr int kTxtNomJ1Depart = 540, kLblN1Depart = 600; // starting places
inline constexpr int kTxtNomJ1Deux = 480, kLblN1Deux = 540;     // two-player layout
inline constexpr int kTxtNomJ1Un = 1860, kLblN1Un = 1920;       // one-player layout: the name centred
inline constexpr int kFraIHauteurDepart = 1035, kFraIHauteurHaute = 1515;
inline constexpr int kCmdDefHautDepart = 4440, kCmdDefHautRemonte = 3900;
inline constexpr std::size_t kLongueurNom = 12; // characters a player may type in a name box
inline constexpr int kDelaiControles = 50;      // ms after the opening: the controls are set
inline constexpr int kDelaiDisposition = 250;   // ms after that: layout, lexicon, shown
} // namespace intro

// A horizontal scroll bar: its range, its steps and where its thumb is.
struct Barre {
  int min, max, petitPas, grandPas, position;
};

// Colours of the "Joueur qui commence:" label.
inline constexpr uint32_t kNoir = 0x000000, kGris = 0x808080; // 0xBBGGRR

class ModeleIntro {
 public:
  ModeleIntro(Programme& p, Erreurs& err);

  // --- Players' frame Fra1 ---
  int optNJoueurs = 1;            // 0 "Un joueur.", 1 "Deux joueurs."
  std::string txtNomJ1 = "Aurel"; // Windows-1252
  std::string txtNomJ2 = "Ninette";
  std::string lblN1 = "Nom du 1er joueur";
  int txtNomJ1Gauche = intro::kTxtNomJ1Depart;
  int lblN1Gauche = intro::kLblN1Depart;
  bool nom2Visible = true; // TxtNomJ2 and LblN2
  int optQuiDem = 3;       // 1 "Joueur 1", 2 "Joueur 2", 3 "Au hasard"
  bool quiDemActif = true;
  uint32_t couleurLblJC = kNoir;
  bool cmdRetourVisible = true;       // "Options"
  std::string cmdQuitter = "Annuler"; // "Quitter" after "Nouveau"

  // --- Options frame Fra2 ---
  int optNbLettre = 8;                     // 6, 7, 8
  int optVerif = 1;                        // 0 "Non", 1 "Oui"
  bool verifActif = true;                  // both options disabled when the lexicon is missing
  int optVoca = 2;                         // 1 "Facile", 2 "Moyen"
  int optCorrect = 1;                      // 0 "Non", 1 "Oui"
  int optSon = 1;                          // 1 "Oui", 0 "Non"
  int optCoul = 1;                         // 1..kSchemasCouleur: the colour scheme
  Barre hsTemps{10, 120, 1, 10, 15};       // seconds per word
  Barre hsMaxPoints{4, 10, 1, 1, 10};      // points to win
  Barre hsTempsJ1{10, 30, 1, 10, 15};      // minutes per game
  std::string lblTemps, lblMaxP, lblTpsJ1; // the bars' labels
  bool cmdFermerVisible = false;
  int fraIHauteur = intro::kFraIHauteurDepart;
  int cmdDefHaut = intro::kCmdDefHautDepart;

  // --- Window ---
  bool fra1Visible = true, fra2Visible = true;
  int fra2Haut = intro::kFra2HautSous;
  int largeur = intro::kFra1Largeur + intro::kMargeLargeur; // client area, twips
  int hauteur = intro::kFra1Hauteur + intro::kFra2Hauteur + 150;
  uint8_t IntroPrete = 0;
  bool visible = false;

  // --- The opening, in its steps ---
  // Step 1 and 2: IntroPrete 0, the options file read (reports "106" itself), the names, the number of
  // players, the sounds and the starting player shown. On the run's first opening the fields a damaged file
  // cannot give take their missing-file defaults; on later ones they keep the values in force.
  LectureOptions Ouvrir(bool premiereOuverture);
  // Step 3 (50 ms later): the other controls from the settings, in order; a value that no control can show
  // reports "107" and leaves the later controls as they were. Returns false when it stopped.
  bool PoserControles();
  // Step 4 (250 ms later), before the lexicon loads: the layout for ModeRetour and the window's size.
  void Disposer();
  // Step 5, once the lexicon load is over: a bar whose label step 3 did not write is set to the value in
  // force when it can show it, else to its thumb's; a missing lexicon disables the existence check with "Non".
  void Prete(bool lexiqueAbsent);

  // --- Events of the controls (from the user or from the program: the same handling) ---
  void ChoisirNJoueurs(int index);
  void SaisirNomJ1(const std::string& texte);
  void SaisirNomJ2(const std::string& texte);
  void ChoisirQuiDem(int q);
  void ChoisirNbLettre(int n);
  void ChoisirVerif(int v);
  void ChoisirVoca(int a);
  void ChoisirCorrect(int c);
  void ChoisirSon(int s);
  void ChoisirCouleur(int c);
  void BougerTemps(int position);
  void BougerMaxPoints(int position);
  void BougerTempsJ1(int position);
  void CmdRetour(); // "Options": the options frame below the players' frame
  void CmdDef();    // "Options par défaut"

  // "Jouer..." and "Fermer". Ouvrir: the names are copied, open the game window. NomJ1Vide/NomJ2Vide: put
  // the focus in that box and show `message`; nothing else happens.
  enum class Jouer { Ouvrir, NomJ1Vide, NomJ2Vide };
  Jouer SubJouer();
  Message message; // the message of the last refusal

  // The message of help icon 0..5.
  Message Aide(int icone) const;

  // A user's edit of a name box is taken when the name stays within 12 characters or gets shorter (a longer
  // name read from the file can still be shortened); otherwise the box keeps its text.
  static bool SaisieAcceptee(std::size_t ancienne, std::size_t nouvelle) {
    return nouvelle <= intro::kLongueurNom || nouvelle < ancienne;
  }

 private:
  void DispositionJoueurs(bool ouverture);
  void OptionsSousJoueurs();
  Programme& prog_;
  Erreurs& err_;
};

} // namespace varlo
