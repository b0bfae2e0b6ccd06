// A long random run of one- and two-player games with fixed seeds: any keys, waits, commands and
// answers, with and without delay, including events that arrive inside message boxes and marking
// pauses. After every event the board must be coherent and nothing may have crashed.
#include <gtest/gtest.h>

#include <random>

#include "Banc.h"

namespace varlo::test {
namespace {

struct Config {
  uint32_t graine;
  int16_t jeuA2, nbLet;
  int evenements;
};

class Endurance {
 public:
  Endurance(const Config& c) : c_(c), gen_(c.graine) {
    Reglages r = ReglagesTest();
    r.JeuA2 = c.jeuA2;
    r.NbLet = c.nbLet;
    r.Tps = 10;
    r.MaxPoint = 2;
    r.Corriger = static_cast<int16_t>(c.graine % 2);
    SectionMots mots;
    if (c.nbLet == 6)
      mots = {{"MAISON", "Demeure"},    {"MARRON", "Châtaigne"}, {"BALLON", "Sphère"},
              {"PARTIR", "S'en aller"}, {"SAISON", "Période"},   {"RAISON", "Faculté"}};
    else if (c.nbLet == 7) mots = {{"BATEAUX", "Navires"}, {"CHEMINS", "Voies"}};
    else mots = {{"CARTABLE", "Sac"}, {"CARACARA", "Rapace"}};
    b_ = std::make_unique<Banc>(r, mots);
    b_->prog.TpsRestant = 240; // short games: the end of time comes often
    b_->hote.repondre = [this](const Message& m) { return Repondre(m); };
    b_->hote.pendantPause = [this] { PendantPause(); };
    b_->Ouvrir();
  }

  void Executer() {
    for (int i = 0; i < c_.evenements; ++i) {
      Evenement();
      Verifier("après l'événement " + std::to_string(i));
      if (::testing::Test::HasFatalFailure()) return;
      if (b_->jeu->Quitte() && !b_->jeu->Occupe()) Rouvrir();
    }
  }

  int parties = 0, victoires = 0, messages = 0;
  int correctionsEnCoursDeRangee = 0; // a letter erased with letters before it and free cells after it

 private:
  Jeu& J() { return *b_->jeu; }
  int Tirer(int n) { return static_cast<int>(gen_() % static_cast<uint32_t>(n)); }

  void Rouvrir() {
    // The setup window closes the game window and opens a fresh one.
    b_->prog.TpsRestant = 240;
    b_->prog.ModeRetour = RETOUR_NOUVEAU;
    b_->jeu = std::make_unique<Jeu>(b_->prog, LexiqueTest(), HoteJeu::De(b_->hote), b_->hasard, b_->err,
                                    b_->dossier.Fichier("varlodef.ret"));
    for (int t = 0; t < kNombreMinuteries; ++t) b_->hote.ArreterMinuterie(static_cast<Minuterie>(t));
    b_->jeu->Load();
    b_->hote.Avancer(kMsTimDeb);
    ++parties;
  }

  int16_t Repondre(const Message&) {
    ++messages;
    Verifier("dans un message");
    if (Tirer(3) == 0) b_->hote.Avancer(Tirer(20000)); // the player takes their time
    Verifier("dans un message, après l'attente");
    const int r = Tirer(3);
    return r == 0 ? BOUTON_OK : r == 1 ? BOUTON_OUI : BOUTON_NON;
  }

  // What a user may do between two letters of the marking.
  void PendantPause() {
    Verifier("dans une pause");
    switch (Tirer(12)) {
      case 0: J().CmdPause(); break;
      case 1: J().CmdFinPause(); break;
      case 2: J().CmdCouleur(); break;
      case 3: Touche(); break;
      case 4:
        if (J().OuvertureAPropos() && Tirer(2) == 0) J().FermetureAPropos();
        break;
      case 5: J().FermetureAPropos(); break;
      case 6:
        if (J().OuvertureScores()) J().FermetureScores(); // modal: closed before the pause goes on
        break;
      default: break;
    }
    Verifier("dans une pause, après l'action");
  }

  void Touche() {
    int16_t k;
    const int choix = Tirer(10);
    const std::string& mot = J().MotATrouver;
    const int pos = J().PosRep;
    if (choix == 0) k = 8; // Backspace, wherever the row stands
    else if (choix < 7 && pos >= 1 && static_cast<size_t>(pos) <= mot.size())
      k = static_cast<unsigned char>(mot[static_cast<size_t>(pos - 1)]); // heading for the word
    else if (choix == 7) k = static_cast<int16_t>('a' + Tirer(26));
    else if (choix == 8) k = static_cast<int16_t>(Tirer(256));
    else k = static_cast<int16_t>('A' + Tirer(26));
    if (k == 8) {
      Correction();
      return;
    }
    J().KeyPress(k);
  }

  // Backspace erases the last letter typed and nothing else, or changes nothing at all (correction
  // off, or the key refused).
  void Correction() {
    const GrilleLettres& g = *J().plateau.Grille(c_.nbLet);
    const int avant = J().PosRep;
    std::vector<std::string> rangee;
    for (int i = 1; i <= g.nbLet; ++i) rangee.push_back(g.Reponse(i));
    int16_t k = 8;
    J().KeyPress(k);
    const int apres = J().PosRep;
    if (apres == avant - 1) {
      ASSERT_EQ(J().R.Corriger, 1);
      rangee[static_cast<size_t>(apres - 1)].clear();
      if (apres > 1 && apres < g.nbLet) ++correctionsEnCoursDeRangee;
    } else {
      ASSERT_EQ(apres, avant) << "Backspace moved the answer position by more than one";
    }
    for (int i = 1; i <= g.nbLet; ++i) ASSERT_EQ(g.Reponse(i), rangee[static_cast<size_t>(i - 1)]) << "cellule " << i;
  }

  void Evenement() {
    const int r = Tirer(100);
    const size_t finsAvant = b_->hote.finsDePartie.size();
    if (r < 45) {
      // Often a whole burst of keys, as a player types a word.
      for (int k = Tirer(2) == 0 ? 1 + Tirer(8) : 1; k > 0; --k) Touche();
    } else if (r < 70) {
      b_->hote.Avancer(1 + Tirer(1500));
    } else if (r < 76) {
      b_->hote.Avancer(3000 + Tirer(15000));
    } else if (r < 79) {
      J().CmdPause();
    } else if (r < 83) {
      J().CmdFinPause();
    } else if (r < 85) {
      J().CmdCouleur();
    } else if (r < 87) {
      if (J().OuvertureAPropos()) b_->hote.Avancer(Tirer(3000));
    } else if (r < 89) {
      const int f = J().ClicCouverture();
      if (f == 1) J().FermetureScores();
      if (f == 2) J().FermetureAPropos();
      J().FermetureAPropos();
    } else if (r < 91) {
      if (J().OuvertureScores()) {
        b_->hote.Avancer(Tirer(3000));
        J().FermetureScores();
      }
    } else if (r < 92) {
      J().CmdNouveau();
    } else if (r < 93) {
      J().CmdOptions();
    } else if (r < 94) {
      J().CmdQuitter();
      J().FermetureDemandee();
    } else if (!J().plateau.fenetreActive) {
      J().FermetureFinDePartie(Tirer(3) != 0);
    }
    victoires += static_cast<int>(b_->hote.finsDePartie.size() - finsAvant);
  }

  void Verifier(const std::string& ou) {
    const Jeu& j = *b_->jeu;
    const int n = j.plateau.Grille(c_.nbLet)->nbLet;
    ASSERT_GE(j.PosRep, 1) << ou;
    ASSERT_LE(j.PosRep, n + 1) << ou;
    ASSERT_GE(j.DebLigne, 1) << ou;
    ASSERT_LE(j.DebLigne, n * n + 1) << ou;
    ASSERT_FALSE(b_->hote.Arme(Minuterie::tmrTemps1) && b_->hote.Arme(Minuterie::tmrTemps2)) << ou;
    for (int t = 0; t < kNombreMinuteries; ++t)
      ASSERT_EQ(j.Actif(static_cast<Minuterie>(t)), b_->hote.Arme(static_cast<Minuterie>(t)))
          << ou << " minuterie " << t;
    for (int p = 1; p <= 2; ++p) {
      ASSERT_GE(j.Points[static_cast<size_t>(p)], 0) << ou;
      ASSERT_LE(j.Points[static_cast<size_t>(p)], j.R.MaxPoint) << ou;
    }
    ASSERT_GE(b_->prog.TpsRestant, 0) << ou;
    if (j.plateau.Pic1Visible || j.plateau.Pic2Visible) {
      ASSERT_EQ(b_->jeu->JeuSuspendu, VRAI) << ou;
    }
    const GrilleLettres& g = *j.plateau.Grille(c_.nbLet);
    for (int c = 1; c <= n * n; ++c) {
      const std::string& t = g.Case(c);
      ASSERT_TRUE(t.empty() || (t.size() == 1 && ((t[0] >= 'A' && t[0] <= 'Z') || t[0] == '.')))
          << ou << " cellule " << c << " '" << t << "'";
    }
    for (int k = 1; k <= n; ++k) {
      const std::string& t = g.Reponse(k);
      ASSERT_TRUE(t.empty() || (t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z')) << ou << " réponse " << k;
    }
    // No report at all: even the quickest win's score fits the table.
    ASSERT_EQ(b_->err.nombre, 0) << ou << " " << b_->err.ErrLieu << " " << b_->err.ErrNumero;
  }

  Config c_;
  std::mt19937 gen_;
  std::unique_ptr<Banc> b_;
};

// Protects the coherence of the board and the clocks through long random runs of every kind of game.
TEST(Endurance, PartiesAleatoires) {
  const Config configs[] = {{11, 0, 6, 30000}, {22, 1, 6, 30000}, {33, 1, 7, 25000}, {44, 0, 8, 20000}};
  for (const Config& c : configs) {
    Endurance e(c);
    e.Executer();
    if (HasFatalFailure()) return;
    RecordProperty("graine" + std::to_string(c.graine),
                   std::to_string(e.victoires) + " victoires, " + std::to_string(e.parties) + " parties rouvertes, " +
                       std::to_string(e.messages) + " messages, " + std::to_string(e.correctionsEnCoursDeRangee) +
                       " corrections");
    // The run must have gone through the interesting paths, not idled.
    EXPECT_GT(e.victoires, 0) << "graine " << c.graine;
    EXPECT_GT(e.messages, 100) << "graine " << c.graine;
    if (c.graine % 2 == 1) { // Corriger = 1
      EXPECT_GT(e.correctionsEnCoursDeRangee, 20) << "graine " << c.graine;
    }
  }
}

} // namespace
} // namespace varlo::test
