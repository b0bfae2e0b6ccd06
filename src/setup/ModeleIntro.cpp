#include "setup/ModeleIntro.h"

#include "base/Cp1252.h"

namespace varlo {

namespace {

// Run-time error numbers of a value that no control can show.
constexpr int16_t kErrElementAbsent = 340;   // no option button of that index
constexpr int16_t kErrValeurPropriete = 380; // a bar position outside its range

bool DansBarre(const Barre& b, int v) { return v >= b.min && v <= b.max; }

std::string SansSautDeLigne(std::string s) {
  std::erase_if(s, [](char c) { return c == '\r' || c == '\n'; });
  return s;
}

} // namespace

ModeleIntro::ModeleIntro(Programme& p, Erreurs& err) : prog_(p), err_(err) {}

LectureOptions ModeleIntro::Ouvrir(bool premiereOuverture) {
  IntroPrete = 0;
  visible = false;
  // Nothing is in force yet on the first opening of a run: a field that a damaged file cannot give takes its
  // missing-file default rather than zero, so that what the window shows, what the game uses and what the
  // closing writes are the same values. Later openings keep the values in force, as they stand.
  if (premiereOuverture) prog_.reglages = ReglagesFichierAbsent();
  LectureOptions lu = LireOptions(prog_, err_);
  const Reglages& r = prog_.reglages;
  // A name box takes its name only when that name was read; otherwise it keeps its starting text.
  bool absent = lu.etat == LectureOptions::Etat::Absent;
  if (absent || lu.lignesLues >= 1) SaisirNomJ1(r.NomJ1);
  if (absent || lu.lignesLues >= 2) SaisirNomJ2(r.NomJ2);
  ChoisirNJoueurs(r.JeuA2 == 1 ? 1 : 0);
  DispositionJoueurs(true);
  ChoisirSon(r.Son == 1 ? 1 : 0);
  if (r.QuiDem >= 1 && r.QuiDem <= 3) ChoisirQuiDem(r.QuiDem);
  return lu;
}

bool ModeleIntro::PoserControles() {
  const Reglages& r = prog_.reglages;
  auto echec = [&](int16_t numero) {
    err_.Signaler(lieu::INTRO_CONTROLES, numero);
    return false;
  };
  ChoisirVoca(r.Ardu == 1 ? 1 : 2);
  if (r.Verifier != 0 && r.Verifier != 1) return echec(kErrElementAbsent);
  ChoisirVerif(r.Verifier);
  if (r.NbLet < 6 || r.NbLet > 8) return echec(kErrElementAbsent);
  ChoisirNbLettre(r.NbLet);
  if (r.Couleur < 1 || r.Couleur > kSchemasCouleur) return echec(kErrElementAbsent);
  ChoisirCouleur(r.Couleur);
  if (!DansBarre(hsTemps, r.Tps)) return echec(kErrValeurPropriete);
  BougerTemps(r.Tps);
  if (!DansBarre(hsMaxPoints, r.MaxPoint)) return echec(kErrValeurPropriete);
  BougerMaxPoints(r.MaxPoint);
  if (r.Corriger != 0 && r.Corriger != 1) return echec(kErrElementAbsent);
  ChoisirCorrect(r.Corriger);
  if (!DansBarre(hsTempsJ1, r.TpsPartie)) return echec(kErrValeurPropriete);
  BougerTempsJ1(r.TpsPartie);
  return true;
}

void ModeleIntro::Disposer() {
  using namespace intro;
  largeur = kFra1Largeur + kMargeLargeur;
  switch (prog_.ModeRetour) {
    case RETOUR_DEMARRAGE:
      fra1Visible = true;
      cmdRetourVisible = false;
      OptionsSousJoueurs();
      break;
    case RETOUR_NOUVEAU:
      fra1Visible = true;
      fra2Visible = false;
      cmdQuitter = "Quitter";
      hauteur = kFra1Hauteur + 390;
      break;
    case RETOUR_OPTIONS:
      // The options frame alone, at the top, over the players' frame.
      fra1Visible = false;
      fra2Visible = true;
      fra2Haut = kFra2HautSeul;
      cmdFermerVisible = true;
      hauteur = kFra2Hauteur + 330;
      break;
    default:
      fra1Visible = true;
      fra2Visible = false;
      hauteur = kFra1Hauteur + 420;
      break;
  }
}

void ModeleIntro::Prete(bool lexiqueAbsent) {
  // A bar that step 3 did not reach (a "107" before it) would show an empty label while the game ran on a
  // value the window does not show. It is set to the value in force when the bar can show it, else where
  // its thumb stands; either way as a move by the player would, label and value together.
  const Reglages& r = prog_.reglages;
  if (lblTemps.empty()) BougerTemps(DansBarre(hsTemps, r.Tps) ? r.Tps : hsTemps.position);
  if (lblMaxP.empty()) BougerMaxPoints(DansBarre(hsMaxPoints, r.MaxPoint) ? r.MaxPoint : hsMaxPoints.position);
  if (lblTpsJ1.empty()) BougerTempsJ1(DansBarre(hsTempsJ1, r.TpsPartie) ? r.TpsPartie : hsTempsJ1.position);
  if (lexiqueAbsent) {
    ChoisirVerif(0);
    verifActif = false;
  }
  IntroPrete = 1;
  visible = true;
}

void ModeleIntro::OptionsSousJoueurs() {
  using namespace intro;
  fra2Visible = true;
  fra2Haut = kFra2HautSous;
  cmdFermerVisible = false;
  fraIHauteur = kFraIHauteurHaute;
  cmdDefHaut = kCmdDefHautRemonte;
  hauteur = kFra1Hauteur + kFra2Hauteur + 150;
}

void ModeleIntro::DispositionJoueurs(bool ouverture) {
  using namespace intro;
  if (optNJoueurs == 0) {
    nom2Visible = false;
    txtNomJ1Gauche = kTxtNomJ1Un;
    lblN1Gauche = kLblN1Un;
    lblN1 = "Quel est votre nom ?";
    quiDemActif = false;
    couleurLblJC = kGris;
    return;
  }
  lblN1 = "Nom du 1er joueur";
  if (ouverture) return; // the name box and its label keep their starting places
  nom2Visible = true;
  txtNomJ1Gauche = kTxtNomJ1Deux;
  lblN1Gauche = kLblN1Deux;
  quiDemActif = true;
  couleurLblJC = kNoir;
}

void ModeleIntro::ChoisirNJoueurs(int index) {
  optNJoueurs = index == 0 ? 0 : 1;
  prog_.reglages.JeuA2 = static_cast<int16_t>(optNJoueurs);
  if (IntroPrete == 1) DispositionJoueurs(false);
}

void ModeleIntro::SaisirNomJ1(const std::string& texte) {
  txtNomJ1 = SansSautDeLigne(texte);
  prog_.reglages.NomJ1 = txtNomJ1;
}

void ModeleIntro::SaisirNomJ2(const std::string& texte) {
  txtNomJ2 = SansSautDeLigne(texte);
  prog_.reglages.NomJ2 = txtNomJ2;
}

void ModeleIntro::ChoisirQuiDem(int q) {
  optQuiDem = q;
  prog_.reglages.QuiDem = static_cast<uint8_t>(q);
}

void ModeleIntro::ChoisirNbLettre(int n) {
  optNbLettre = n;
  prog_.reglages.NbLet = static_cast<int16_t>(n);
}

void ModeleIntro::ChoisirVerif(int v) {
  optVerif = v;
  prog_.reglages.Verifier = static_cast<int16_t>(v);
}

void ModeleIntro::ChoisirVoca(int a) {
  optVoca = a;
  prog_.reglages.Ardu = static_cast<uint8_t>(a);
}

void ModeleIntro::ChoisirCorrect(int c) {
  optCorrect = c;
  prog_.reglages.Corriger = static_cast<int16_t>(c);
}

void ModeleIntro::ChoisirSon(int s) {
  optSon = s;
  prog_.reglages.Son = static_cast<uint8_t>(s);
}

void ModeleIntro::ChoisirCouleur(int c) {
  optCoul = c;
  prog_.reglages.Couleur = static_cast<uint8_t>(c);
}

void ModeleIntro::BougerTemps(int position) {
  hsTemps.position = position;
  prog_.reglages.Tps = static_cast<int16_t>(position);
  lblTemps = std::to_string(position) + " sec";
}

void ModeleIntro::BougerMaxPoints(int position) {
  hsMaxPoints.position = position;
  prog_.reglages.MaxPoint = static_cast<int16_t>(position);
  lblMaxP = std::to_string(position);
}

void ModeleIntro::BougerTempsJ1(int position) {
  hsTempsJ1.position = position;
  prog_.reglages.TpsPartie = static_cast<int16_t>(position);
  prog_.TpsRestant = static_cast<int16_t>(position * 60);
  lblTpsJ1 = std::to_string(position) + " min";
}

void ModeleIntro::CmdRetour() { OptionsSousJoueurs(); }

void ModeleIntro::CmdDef() {
  Reglages& r = prog_.reglages;
  // The bars keep their thumbs: only the values and the labels change.
  r.MaxPoint = 10;
  lblMaxP = "10";
  ChoisirNbLettre(8);
  r.TpsPartie = 15;
  lblTpsJ1 = "15 min";
  prog_.TpsRestant = 900;
  r.Tps = 30;
  lblTemps = "30 sec";
  ChoisirCorrect(1);
  // Without a lexicon every proposal would be refused: the existence check stays off.
  if (verifActif) ChoisirVerif(1);
  ChoisirNJoueurs(1);
  ChoisirSon(1);
  ChoisirVoca(2);
  ChoisirCouleur(1);
  ChoisirQuiDem(3);
}

ModeleIntro::Jouer ModeleIntro::SubJouer() {
  auto refus = [&](Jouer quoi) {
    message = Message{};
    message.titre = prog_.NomJeu;
    message.texte = "Vous devez saisir un nom de joueur.     ";
    // The name boxes may lie under the options frame ("Options" of the game window): uncover them so that
    // the name can be typed.
    if (!fra1Visible) {
      fra1Visible = true;
      OptionsSousJoueurs();
    }
    return quoi;
  };
  if (txtNomJ1.empty()) return refus(Jouer::NomJ1Vide);
  if (prog_.reglages.JeuA2 == 1 && txtNomJ2.empty()) return refus(Jouer::NomJ2Vide);
  prog_.reglages.NomJ1 = txtNomJ1;
  prog_.reglages.NomJ2 = txtNomJ2;
  return Jouer::Ouvrir;
}

Message ModeleIntro::Aide(int icone) const {
  const std::string douze(12, ' ');
  const std::string& s = prog_.SautLigne;
  std::string t;
  switch (icone) {
    case 0: t = "Contrôle si le mot existe dans le dictionnaire." + douze; break;
    case 1:
      t = "Les mots à trouver sont divisés en deux listes." + douze + s +
          "Une liste de mots faciles et une autre liste dont" + s + "les mots sont moins couramment utilisés.";
      break;
    case 2:
      t = "Si la case est cochée, vous pouvez corriger un" + douze + s +
          "mot en utilisant la touche \"Retour chariot\".";
      break;
    case 3: t = "Temps donné au joueur pour trouver un mot." + douze + s + "Paramétrable de 8 à 60 secondes."; break;
    case 4:
      t = "Le nombre de points à réaliser (nombre de bonnes réponses données)" + douze + s +
          "dans une partie, peut-être paramétré de quatre à dix points.";
      break;
    case 5: t = "La durée totale d'une partie peut-être paramétrée de 10 à 30 minutes." + douze; break;
    default: break;
  }
  Message m;
  m.titre = prog_.NomJeu;
  m.texte = Utf8VersCp1252(t);
  return m;
}

} // namespace varlo
