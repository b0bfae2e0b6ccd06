// The command column of the game window: pause, colour scheme, going back to the setup window,
// quitting, and the covers of the best-scores and about windows.
#include "core/Jeu.h"
#include "core/Textes.h"

namespace varlo {

// The cover is a square: both corner coordinates take the same inset, and both sides are the
// frame's side less one reduction.
void Jeu::PlacerCouverture(Rect& r) const {
  // Over the grid frame of the word length, inside its border.
  const CadreGrille& c = CadrePour(L());
  r = Rect{c.gauche + c.retraitCache, c.haut + c.retraitCache, c.cote - c.reductionCache, c.cote - c.reductionCache};
}

// CmdQuit is not in this group, so a pause or an open about window leaves quitting as it was.
void Jeu::LibererCommandes(bool libre) {
  Commandes& c = plateau.commandes;
  c.CmdRetour1 = c.CmdRetour2 = c.CmdPause = c.CmdCoul = c.CmdAp = c.CmdScores = libre;
}

// Suspending the game is what stops the clocks, since their ticks return early while JeuSuspendu
// is set. A second call while the pause cover is up does nothing.
void Jeu::CmdPause() {
  if (quitte_ || !plateau.commandes.CmdPause || plateau.Pic1Visible) return;
  JeuSuspendu = VRAI;
  LibererCommandes(false);
  PlacerCouverture(plateau.Pic1);
  plateau.LblSab.texte = "Pour reprendre la partie," + prog.SautLigne + "cliquez sur le sablier.";
  // Centres the hourglass across the cover, so Pic1 must have been placed first. A cover 300 wide
  // and an hourglass 40 wide would give 130.
  plateau.CmdFinPauseGauche = (plateau.Pic1.largeur - kLargeurSablier) / 2;
  Armer(Minuterie::TimPause, kMsTimPause);
  plateau.Pic1Visible = true;
  plateau.Modifie();
}

void Jeu::CmdFinPause() {
  if (!plateau.Pic1Visible) return;
  // A game won while paused stays suspended until its end-of-game dialog has been dealt with.
  if (!attenteRetour_) JeuSuspendu = FAUX;
  LibererCommandes(true);
  Arreter(Minuterie::TimPause);
  plateau.Pic1Visible = false;
  plateau.Modifie();
}

// Runs under the pause cover and also under the scores and about covers, which arm the same timer.
void Jeu::TickPause() {
  // With one player, elapsed time is the time of day minus HeureDebut, so moving the start forward
  // one second per tick cancels the time spent suspended. With two players, play time is added up
  // in TickTempsMot, which already stands still.
  if (R.JeuA2 == 0) HeureDebut += kUneSeconde;
  if (Clignote != VRAI) {
    Clignote = VRAI;
    plateau.CmdFinPauseFond = kCoulSablier1;
  } else {
    Clignote = FAUX;
    plateau.CmdFinPauseFond = kCoulSablier2;
  }
}

void Jeu::CmdCouleur() {
  if (quitte_ || !plateau.commandes.CmdCoul) return;
  // The next scheme of kSchemas, the first again after the last; any other value stays.
  if (R.Couleur >= 1 && R.Couleur <= kSchemasCouleur) R.Couleur = static_cast<uint8_t>(R.Couleur % kSchemasCouleur + 1);
  SubCouleur();
  plateau.Modifie();
}

// Returns true when the window may be left. The question is asked only if a key was struck in an
// unfinished game; any answer but yes changes nothing.
bool Jeu::CmdNouveau() {
  if (quitte_ || !plateau.commandes.CmdRetour1) return false;
  if (PartieFinie != VRAI && ToucheFrappee == VRAI) {
    if (Message(T("Voulez-vous abandonner la partie en cours ?      "), Boutons::OuiNon, Icone::Aucune, BOUTON_OUI) !=
        BOUTON_OUI)
      return false;
  }
  // ModeRetour tells FermetureDemandee that leaving is already agreed, so it does not ask again;
  // quitte_ makes the other commands refuse from here on.
  prog.ModeRetour = RETOUR_NOUVEAU;
  quitte_ = true;
  return true;
}

bool Jeu::CmdOptions() {
  if (quitte_ || !plateau.commandes.CmdRetour2) return false;
  if (PartieFinie != VRAI && ToucheFrappee == VRAI) {
    if (Message(T("ATTENTION ! Voulez-vous abandonner la partie      ") + prog.SautLigne +
                    T("en cours et accéder aux options du jeu ?"),
                Boutons::OuiNon, Icone::Aucune, BOUTON_OUI) != BOUTON_OUI)
      return false;
  }
  prog.ModeRetour = RETOUR_OPTIONS;
  quitte_ = true;
  return true;
}

// Only records that no other window is to follow. The confirmation, and the setting of quitte_,
// belong to FermetureDemandee, so a player who answers no can go on playing.
void Jeu::CmdQuitter() {
  if (!plateau.commandes.CmdQuit) return;
  prog.ModeRetour = RETOUR_AUCUN;
}

bool Jeu::FermetureDemandee() {
  if (prog.ModeRetour == RETOUR_NOUVEAU || prog.ModeRetour == RETOUR_OPTIONS) return true;
  if (Message(T("Voulez-vous vraiment quitter le jeu ?      ") + prog.SautLigne, Boutons::OuiNon, Icone::Aucune,
              BOUTON_OUI) != BOUTON_OUI)
    return false;
  quitte_ = true;
  return true;
}

bool Jeu::OuvertureScores() {
  // fenetreAnnexe_ holds 0 for none, 1 for scores and 2 for about, so one of them cannot open over
  // the other.
  if (quitte_ || !plateau.commandes.CmdScores || fenetreAnnexe_ != 0) return false;
  Armer(Minuterie::TimPause, kMsTimPause);
  FenOuverte = 1;
  fenetreAnnexe_ = 1;
  PlacerCouverture(plateau.Pic2);
  plateau.Pic2Visible = true;
  JeuSuspendu = VRAI;
  plateau.Modifie();
  return true;
}

bool Jeu::OuvertureAPropos() {
  if (quitte_ || !plateau.commandes.CmdAp || fenetreAnnexe_ != 0) return false;
  Armer(Minuterie::TimPause, kMsTimPause);
  FenOuverte = 2;
  fenetreAnnexe_ = 2;
  PlacerCouverture(plateau.Pic2);
  plateau.Pic2Visible = true;
  JeuSuspendu = VRAI;
  LibererCommandes(false);
  plateau.Modifie();
  return true;
}

void Jeu::FermetureScores() {
  // A close that does not match the window recorded as open is ignored, so it cannot lift a
  // suspension it did not set.
  if (fenetreAnnexe_ != 1) return;
  fenetreAnnexe_ = 0;
  // The game resumes only if nothing else holds it: a won game awaiting its follow-up, or a pause
  // cover still up, keeps it suspended.
  if (!attenteRetour_ && !plateau.Pic1Visible) JeuSuspendu = FAUX;
  LibererCommandes(true);
  plateau.Pic2Visible = false;
  Arreter(Minuterie::TimPause);
  plateau.Modifie();
}

void Jeu::FermetureAPropos() {
  if (fenetreAnnexe_ != 2) return;
  fenetreAnnexe_ = 0;
  if (!attenteRetour_ && !plateau.Pic1Visible) JeuSuspendu = FAUX;
  LibererCommandes(true);
  plateau.Pic2Visible = false;
  Arreter(Minuterie::TimPause);
  // A second release follows after a delay, in TickRetourAbout, which checks again what may have
  // begun meanwhile.
  Armer(Minuterie::TimRetourAbout, kMsTimRetourAbout);
  plateau.Modifie();
}

void Jeu::TickRetourAbout() {
  Arreter(Minuterie::TimRetourAbout);
  // The first release already did this; a pause, a cover or a finished game begun since stays.
  if (plateau.Pic1Visible || plateau.Pic2Visible || attenteRetour_ || !plateau.fenetreActive) return;
  JeuSuspendu = FAUX;
  Commandes& c = plateau.commandes;
  c.CmdRetour1 = c.CmdRetour2 = c.CmdPause = c.CmdCoul = c.CmdAp = true;
}

// Reads the window number and clears it, so a click on the cover reports it once: after the scores
// window opened, the first call gives 1 and the next gives 0. fenetreAnnexe_ is untouched and
// still waits for the closing method.
int Jeu::ClicCouverture() {
  const int r = FenOuverte;
  FenOuverte = 0;
  return r == 1 || r == 2 ? r : 0;
}

} // namespace varlo
