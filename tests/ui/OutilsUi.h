// Helpers of the game-window tests (message boxes are answered by tests/support/Repondeur.h): a small
// game folder (word file with a known hidden word, lexicon) with the program-wide values around it.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "base/Reglages.h"
#include "core/Chargement.h"
#include "platform/qt/Son.h"
#include "setup/Depart.h"
#include "support/FichiersMots.h"
#include "support/Repondeur.h"
#include "ui/FrmJouer.h"
#include "ui/HoteQt.h"
#include "base/Cp1252.h"
#include "words/Lexique.h"

namespace varlo::test {

// A game folder with one hidden word known in advance for the chosen length and vocabulary, a
// lexicon holding `motsLexique`, and the values a game window needs around it.
struct ContexteJeu {
  DossierTemp dossier;
  Programme prog;
  Erreurs err;
  Lexique lexique;
  Son son;

  ContexteJeu(const std::string& mot, int nbLet, int jeuA2, std::vector<std::string> motsLexique = {}) {
    Reglages& r = prog.reglages;
    r = ReglagesFichierAbsent();
    r.NbLet = static_cast<int16_t>(nbLet);
    r.JeuA2 = static_cast<int16_t>(jeuA2);
    r.QuiDem = 1;
    r.Son = 0;
    r.Ardu = 1;
    r.Tps = 120;
    r.MaxPoint = 6;
    prog.CheminAppli = dossier.AvecSeparateur();
    prog.TpsRestant = static_cast<int16_t>(r.TpsPartie * 60);
    prog.ModeRetour = RETOUR_AUCUN;
    EcrireVarlodef(dossier.Chemin(), SectionUnique(SectionDe(nbLet, 1), mot, "Un mot pour les essais."));
    std::vector<std::string> l6, l7, l8;
    motsLexique.push_back(mot);
    for (const std::string& m : motsLexique) (m.size() == 6 ? l6 : m.size() == 7 ? l7 : l8).push_back(m);
    EcrireVarlodic(dossier.Chemin(), l6, l7, l8);
    HoteQt hote(nullptr);
    ChargerLexique(lexique, prog.CheminAppli + "varlodic.ret", hote, prog, err);
  }

  // A game window opened and started: the opening's half-second wait is run at once.
  std::unique_ptr<FrmJouer> Ouvrir(ServicesJeu services = {}) {
    auto f = std::make_unique<FrmJouer>(prog, lexique, err, son, std::move(services));
    f->Ouvrir();
    f->jeu().Tick(Minuterie::TimDeb);
    f->Redessiner();
    return f;
  }
};

// The check of a full answer row as TimCoup runs it, waited for as the window lives it: the event loop
// turns while TimMarque marks the letters, 250 ms each, until what follows the marking has run.
inline void Juger(FrmJouer& f) {
  f.jeu().Tick(Minuterie::TimCoup);
  QElapsedTimer t;
  t.start();
  while (f.jeu().Occupe() && t.elapsed() < 20000) QTest::qWait(5);
}

// The text of a label as the game writes it (Windows-1252 bytes in UTF-8 here).
inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace varlo::test
