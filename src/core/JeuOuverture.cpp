// Opening of the game window (Load, then the TimDeb tick) and the colour scheme put on the board.
#include "core/Jeu.h"
#include "core/Textes.h"

namespace varlo {

// Sets the starting state, settles who begins, then leaves the rest to TickDeb through a timer.
// The fallback for the game time accepts at most 546 minutes because the seconds must fit an
// int16_t: 546 * 60 is 32760, while 547 * 60 would be 32820, above 32767.
void Jeu::Load() {
  PartieFinie = FAUX;
  JeuSuspendu = FAUX;
  CompteMots = 0;
  LigneScore.clear();
  prog.ModeRetour = RETOUR_AUCUN;
  FenOuverte = 0;
  // Until a key is struck, CmdNouveau and CmdOptions leave without asking.
  ToucheFrappee = FAUX;
  // The setup window computes the game time; a host that did not keeps the game playable.
  if (prog.TpsRestant <= 0 && R.TpsPartie > 0 && R.TpsPartie <= 546)
    prog.TpsRestant = static_cast<int16_t>(R.TpsPartie * 60);
  const std::string& sl = prog.SautLigne;
  plateau.LblInf.texte = sl + sl + sl + "Cliquez ici" + sl + "pour reprendre" + sl + "la partie...";
  for (int k = 1; k <= kVoyants; ++k) {
    for (auto* rampe : {&plateau.rampe1, &plateau.rampe2}) {
      (*rampe)[static_cast<size_t>(k)].imageAllume = kSchemas[0].allume;
      (*rampe)[static_cast<size_t>(k)].imageBack = kSchemas[0].eteint;
    }
  }
  // The value 3 asks for a random first player and is replaced here by 1 or 2, which AutrePartie
  // then alternates from game to game.
  if (R.QuiDem == 3) {
    Graine();
    // The cast drops the fraction: a draw of 0.3 gives 1.6, hence 1, and a draw of 0.7 gives 2.4,
    // hence 2. The next line turns anything else into 1.
    R.QuiDem = static_cast<uint8_t>(static_cast<int>(hasard_.Suivant() * 2.0f + 1.0f));
    if (R.QuiDem != 1 && R.QuiDem != 2) R.QuiDem = 1;
    if (R.JeuA2 == 1) {
      varlo::Message m;
      m.titre = "";
      m.icone = Icone::Information;
      m.texte = sl + T("    Après tirage aléatoire par l'ordinateur,      ") + sl + sl + "    " + NomJoueur(R.QuiDem) +
                T(" commence la partie.");
      Afficher(m);
    }
  }
  chiffre.Preparer();
  // Armed last, so the message about the draw has been answered before the game can start.
  Armer(Minuterie::TimDeb, kMsTimDeb);
  plateau.Modifie();
}

void Jeu::TickDeb() {
  Arreter(Minuterie::TimDeb);
  Graine();
  plateau.lblNom1.texte = R.NomJ1;
  plateau.lblNom2.texte = R.NomJ2;
  PretSaisie = VRAI;
  // Keeps the full game time before the clock counts TpsRestant down; AutrePartie restores it from
  // here for every new game.
  DureePartie = prog.TpsRestant;
  for (int k = 1; k <= kVoyants; ++k) {
    // Lights beyond the winning score are hidden: with MaxPoint at 5, lights 6 and up disappear
    // from both ramps.
    if (k > R.MaxPoint) {
      for (auto* rampe : {&plateau.rampe1, &plateau.rampe2}) {
        (*rampe)[static_cast<size_t>(k)].backVisible = false;
        (*rampe)[static_cast<size_t>(k)].allume = false;
      }
    }
  }
  if (R.JeuA2 == 0) {
    for (int k = 1; k <= kVoyants; ++k) plateau.rampe2[static_cast<size_t>(k)].backVisible = false;
    plateau.LblTJ1.visible = false;
    plateau.LblTJ1seul.visible = true;
    plateau.unJoueur = true;
    plateau.largeur = kLargeurUnJoueur;
    plateau.Img1Gauche = kLogoUnJoueurGauche;
    plateau.Img1Haut = kLogoUnJoueurHaut;
    plateau.lblTemps2.visible = false;
    plateau.imgOk2 = plateau.imgNok2 = false;
    plateau.lblPoint2.visible = false;
    plateau.lblNom2.visible = false;
    Arreter(Minuterie::tmrTemps2);
  }
  // The colours must be loaded before AutrePartie, whose ChangeChrono dims the waiting player with
  // them; SubCouleur run afterwards would paint that player as active again.
  SubCouleur();
  AutrePartie();
  plateau.hauteur = kHauteurFenetre;
  plateau.largeur = R.JeuA2 == 0 ? kLargeurUnJoueur : kLargeurDeuxJoueurs;
  plateau.fenetreVisible = true;
}

// Copies the chosen scheme into the current colours, then repaints. A number without a scheme
// keeps the colours already loaded, but the marks are still cleared and the board repainted.
void Jeu::SubCouleur() {
  if (const Schema* schema = SchemaDe(R.Couleur)) {
    const Schema& s = *schema;
    CoulFond = s.fond;
    CoulTemps = s.temps;
    CoulCadre = s.cadre;
    CoulChiffres = s.chiffres;
    CoulGrille = s.grille;
    CoulNom = s.nom;
    CoulInactif = s.inactif;
    ImageAllumee = s.allume;
    ImageEteinte = s.eteint;
    CoulBienPlace = s.bienPlace;
    CoulMalPlace = s.malPlace;
    EncreGrille = s.encreGrille;
    EncreBienPlace = s.encreBienPlace;
    EncreMalPlace = s.encreMalPlace;
    DisqueMalPlace = s.disque;
    // Only the pictures of the lights change; which ones are lit stays as it was, so points
    // survive a change of scheme.
    for (int k = 1; k <= kVoyants; ++k) {
      for (auto* rampe : {&plateau.rampe1, &plateau.rampe2}) {
        (*rampe)[static_cast<size_t>(k)].imageAllume = s.allume;
        (*rampe)[static_cast<size_t>(k)].imageBack = s.eteint;
      }
    }
  }
  // Every cell takes the grid colour: the marks of the current word are gone from the board.
  for (auto& g : plateau.grilles) ViderMarques(g);
  SubCouleurBis();
}

// Paints both players' sides in the active colours; ChangeChrono dims one of them afterwards.
void Jeu::SubCouleurBis() {
  Plateau& p = plateau;
  p.lblNom1.encre = p.lblNom2.encre = CoulNom;
  for (Libelle* l : {&p.lblTemps1, &p.lblTemps2, &p.lblTempsRestJ1, &p.LblNdeMots}) l->encre = CoulTemps;
  for (Libelle* l : {&p.lblPoint1, &p.LblScoJ1, &p.LblTJ1, &p.LblTJ1seul, &p.lblPoint2, &p.LblScoJ2, &p.LblTJ2})
    l->encre = CoulChiffres;
  for (auto& l : p.LblJ1) l.fond = CoulCadre;
  for (auto& l : p.LblJ2) l.fond = CoulCadre;
  for (auto& l : p.LblJs) l.fond = CoulCadre;
  p.ShaJ1.fill(CoulCadre);
  p.ShaJ2.fill(CoulCadre);
  p.ShaJs.fill(CoulCadre);
  p.LinJ1.fill(CoulCadre);
  p.LinJ2.fill(CoulCadre);
  p.LinJs.fill(CoulCadre);
  p.fondFenetre = p.fondPic1 = p.fondFra1 = p.fondPic2 = p.fondRampe1 = p.fondRampe2 = CoulFond;
}

// Hands the turn to a player with a full word time. Anything but 1 or 2 is ignored, which keeps
// the index into TempsMot and the subtraction below valid: 3 - 1 is 2 and 3 - 2 is 1.
void Jeu::ChangeChrono(int16_t JouActif) {
  if (JouActif != 1 && JouActif != 2) return;
  const int autre = 3 - JouActif;
  TempsMot[JouActif] = R.Tps;
  AfficherTempsMot(JouActif);
  // The other clock stops before this one starts, so only the player on turn loses time.
  Arreter(autre == 1 ? Minuterie::tmrTemps1 : Minuterie::tmrTemps2);
  Armer(JouActif == 1 ? Minuterie::tmrTemps1 : Minuterie::tmrTemps2, kMsHorloge);
  // Turn markers: the OK image of the player on turn, the "not OK" image of the other.
  plateau.imgOk1 = JouActif == 1;
  plateau.imgNok1 = JouActif == 2;
  plateau.imgOk2 = JouActif == 2;
  plateau.imgNok2 = JouActif == 1;
  JoueurActif = JouActif;
  // Restores both sides first; otherwise the player coming on turn would keep the inactive colours
  // of the previous turn.
  SubCouleurBis();
  Plateau& p = plateau;
  if (JouActif == 1) {
    for (Libelle* l : {&p.lblNom2, &p.lblPoint2, &p.lblTemps2, &p.LblScoJ2, &p.LblTJ2}) l->encre = CoulInactif;
    p.ShaJ2.fill(CoulInactif);
    p.LinJ2.fill(CoulInactif);
    for (auto& l : p.LblJ2) l.fond = CoulInactif;
  } else {
    for (Libelle* l : {&p.lblNom1, &p.lblPoint1, &p.lblTemps1, &p.LblScoJ1, &p.LblTJ1, &p.LblTJ1seul})
      l->encre = CoulInactif;
    p.ShaJ1.fill(CoulInactif);
    p.LinJ1.fill(CoulInactif);
    for (auto& l : p.LblJ1) l.fond = CoulInactif;
  }
}

} // namespace varlo
