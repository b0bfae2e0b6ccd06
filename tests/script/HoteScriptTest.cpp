// The virtual clock of varlo-script: tick order, re-arming, nested waits, answers and the date.
#include "HoteScript.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace varlo::script {
namespace {

// Protects the order of ticks: by due time, ties in arming order, a one-shot timer ticking once,
// a timer re-armed inside its tick getting a fresh due time.
TEST(HoteScript, OrdreDesTicks) {
  std::ostringstream sortie;
  HoteScript h(sortie);
  std::vector<std::string> journal;
  int coups = 0;
  h.tick = [&](Minuterie t) {
    journal.push_back(std::string(NomMinuterie(t)) + "@" + std::to_string(h.Ms()));
    if (t == Minuterie::TimCoup) h.ArreterMinuterie(t); // one-shot
    if (t == Minuterie::TimCligno && ++coups == 2) h.ArmerMinuterie(Minuterie::TimCligno, 300);
  };
  h.ArmerMinuterie(Minuterie::tmrTemps1, 1000);
  h.ArmerMinuterie(Minuterie::tmrTemps, 1000);
  h.ArmerMinuterie(Minuterie::TimCoup, 350);
  h.ArmerMinuterie(Minuterie::TimCligno, 500);
  h.Avancer(2000);
  EXPECT_EQ(journal, (std::vector<std::string>{"TimCoup@350", "TimCligno@500", "tmrTemps1@1000", "tmrTemps@1000",
                                               "TimCligno@1000", "TimCligno@1300", "TimCligno@1600", "TimCligno@1900",
                                               "tmrTemps1@2000", "tmrTemps@2000"}));
  EXPECT_EQ(h.Ms(), 2000);
  EXPECT_FALSE(h.Arme(Minuterie::TimCoup));
  journal.clear();
  h.Avancer(99);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(h.Ms(), 2099);
}

// Protects re-entrant waits: a message box answered "after" inside a tick lets the other timers tick
// at their own times, and the outer wait resumes without replaying or losing ticks.
TEST(HoteScript, AttentesImbriquees) {
  std::ostringstream sortie;
  HoteScript h(sortie);
  std::vector<std::string> journal;
  h.tick = [&](Minuterie t) {
    journal.push_back(std::string(NomMinuterie(t)) + "@" + std::to_string(h.Ms()));
    if (t == Minuterie::TimRetourFen2) {
      h.ArreterMinuterie(t);
      Message m;
      m.titre = "T";
      m.texte = "a\r\nb";
      m.boutons = Boutons::OuiNon;
      m.parDefaut = BOUTON_NON;
      EXPECT_EQ(h.Afficher(m), BOUTON_OUI);
      journal.push_back("fin@" + std::to_string(h.Ms()));
    }
  };
  h.AjouterReponse({BOUTON_OUI, 2500});
  h.ArmerMinuterie(Minuterie::tmrTemps, 1000);
  h.ArmerMinuterie(Minuterie::TimRetourFen2, 200);
  h.Avancer(4000);
  EXPECT_EQ(journal, (std::vector<std::string>{"TimRetourFen2@200", "tmrTemps@1000", "tmrTemps@2000", "fin@2700",
                                               "tmrTemps@3000", "tmrTemps@4000"}));
  EXPECT_NE(sortie.str().find("[200] message \"T\" Oui/Non: a\\nb\n[2700] reply Oui\n"), std::string::npos)
      << sortie.str();
}

// Protects a timer armed at 0 ms inside a tick: it ticks at the same time, after the ticks already
// due then, and a one-shot one ticks once.
TEST(HoteScript, IntervalleNul) {
  std::ostringstream sortie;
  HoteScript h(sortie);
  std::vector<std::string> journal;
  h.tick = [&](Minuterie t) {
    journal.push_back(std::string(NomMinuterie(t)) + "@" + std::to_string(h.Ms()));
    if (t == Minuterie::TimCoup) {
      h.ArreterMinuterie(t);
      h.ArmerMinuterie(Minuterie::TimMarque, 0);
    }
    if (t == Minuterie::TimMarque) h.ArreterMinuterie(t);
  };
  h.ArmerMinuterie(Minuterie::TimCoup, 1000);
  h.ArmerMinuterie(Minuterie::tmrTemps, 1000);
  h.Avancer(1500);
  EXPECT_EQ(journal, (std::vector<std::string>{"TimCoup@1000", "tmrTemps@1000", "TimMarque@1000"}));
  EXPECT_FALSE(h.Arme(Minuterie::TimMarque));
}

// Protects the default button when no answer is queued, and an answer the box does not offer.
TEST(HoteScript, BoutonParDefaut) {
  std::ostringstream sortie;
  HoteScript h(sortie);
  Message m;
  m.boutons = Boutons::OuiNon;
  m.parDefaut = BOUTON_NON;
  EXPECT_EQ(h.Afficher(m), BOUTON_NON);
  h.AjouterReponse({BOUTON_OK, 0});
  EXPECT_EQ(h.Afficher(m), BOUTON_NON);
  h.AjouterReponse({BOUTON_OUI, 0});
  m.boutons = Boutons::OK;
  EXPECT_EQ(h.Afficher(m), BOUTON_OK);
}

// Protects the virtual date: it follows the clock across midnight, month and leap-year ends.
TEST(HoteScript, DateVirtuelle) {
  std::ostringstream sortie;
  HoteScript h(sortie);
  struct Cas {
    DateHeure depart;
    int64_t ms;
    DateHeure attendu;
  };
  const std::vector<Cas> cas = {
      {{2026, 12, 13, 21, 3, 0, 0}, 59000, {2026, 12, 13, 21, 3, 59, 0}},
      {{2026, 12, 31, 23, 59, 30, 0}, 31000, {2027, 1, 1, 0, 0, 1, 0}},
      {{2028, 2, 28, 23, 0, 0, 0}, 3600000, {2028, 2, 29, 0, 0, 0, 0}},
      {{2027, 2, 28, 23, 0, 0, 0}, 3600000, {2027, 3, 1, 0, 0, 0, 0}},
  };
  for (const Cas& c : cas) {
    h.Regler(c.depart);
    h.Avancer(c.ms);
    DateHeure d = h.Maintenant();
    EXPECT_EQ(std::vector<int>({d.annee, d.mois, d.jour, d.heure, d.minute, d.seconde}),
              std::vector<int>({c.attendu.annee, c.attendu.mois, c.attendu.jour, c.attendu.heure, c.attendu.minute,
                                c.attendu.seconde}));
  }
}

} // namespace
} // namespace varlo::script
