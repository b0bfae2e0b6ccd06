// The best-scores window on Qt's offscreen platform: loading after its timer, ranks and layout, the
// vocabulary filters, empty, missing and zero-byte files, clearing, trimming, help and closing.
#include "support/NomsAccessibles.h"
#include "scores/FichierScores.h" // before Qt: it has a member named "slots"

#include "ui/FrmScore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "support/FichiersMots.h"
#include "OutilsQt.h"
#include "support/Repondeur.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireFichier;
using test::HoteFactice;
using test::LireOctets;
using test::Rapports;

const DateHeure kQuand{2026, 12, 13, 21, 3, 0, 0};

struct Entree {
  int score;
  std::string nom;
  int ardu;
};

class FenetreScores : public ::testing::Test {
 protected:
  void SetUp() override { prog.CheminAppli = d.AvecSeparateur(); }

  std::string Fichier() const { return d.Fichier("bestscor.ret"); }

  void EcrireScores(const std::vector<Entree>& entrees) {
    std::string s = "\r\n";
    for (const auto& e : entrees) s += LigneEntree(e.score, kQuand, e.nom, static_cast<uint8_t>(e.ardu)) + "\r\n";
    EcrireFichier(Fichier(), s);
  }

  // Opens the window and waits for its loading timer (at most 2 s).
  std::unique_ptr<FrmScore> Ouvrir() {
    auto f = std::make_unique<FrmScore>(prog, hote, err);
    f->show();
    const bool fait = QTest::qWaitFor([&] { return !f->TimDeb()->isActive(); }, 2000);
    EXPECT_TRUE(fait) << "the loading timer never fired";
    return f;
  }

  static std::vector<std::string> Liste(const FrmScore& f) {
    std::vector<std::string> l;
    for (int i = 0; i < f.LST()->count(); ++i) l.push_back(f.LST()->item(i)->text().toStdString());
    return l;
  }

  static std::string Rang(int r) {
    char t[16];
    std::snprintf(t, sizeof t, "%03d", r);
    return t;
  }

  DossierTemp d;
  Programme prog;
  HoteFactice hote;
  Erreurs err;
  Rapports rapports{err};
};

// Forty wins: three with the easy vocabulary (J5, J17, J33), two equal scores of 777 (Premier then
// Second), a score of 0 and a line without a number that must never be listed.
std::vector<Entree> Quarante() {
  std::vector<Entree> e;
  for (int i = 1; i <= 40; ++i) {
    if (i == 20) e.push_back({777, "Premier", 2});
    else if (i == 21) e.push_back({777, "Second", 2});
    else e.push_back({10 * i, "J" + std::to_string(i), (i == 5 || i == 17 || i == 33) ? 1 : 2});
  }
  e.push_back({0, "Zero", 2});
  return e;
}

TEST_F(FenetreScores, ChargeApresSonMinuteurEtListeLesTrenteMeilleursEnOrdre) {
  // Protects the loading 200 ms after opening, the rank order (equal scores oldest first, 0 and
  // unreadable lines left out), the three-digit ranks and the layout of a list line.
  EcrireScores(Quarante());
  EcrireFichier(Fichier(), LireOctets(Fichier()) + "abc\r\n");
  FrmScore f(prog, hote, err);
  EXPECT_EQ(f.windowTitle(), "LES 30 MEILLEURS SCORES");
  EXPECT_TRUE(f.isModal());
  EXPECT_TRUE(f.TimDeb()->isActive());
  EXPECT_TRUE(f.TimDeb()->isSingleShot());
  EXPECT_EQ(f.TimDeb()->interval(), 200);
  f.show();
  EXPECT_EQ(f.LST()->count(), 0) << "the list stays empty until the timer fires";
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.LST()->count() > 0; }, 2000));

  const auto l = Liste(f);
  ASSERT_EQ(l.size(), 30u);
  EXPECT_EQ(l[0], "001    13/12/26  21:03  Premier      777     2");
  EXPECT_EQ(l[1], "002    13/12/26  21:03  Second       777     2");
  EXPECT_EQ(l[2], "003    13/12/26  21:03  J40          400     2");
  for (size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].substr(0, 3), Rang(static_cast<int>(i) + 1));
    EXPECT_EQ(l[i].size(), 46u) << l[i];
    EXPECT_EQ(l[i].find("Zero"), std::string::npos);
  }
  EXPECT_TRUE(f.Opt4()->isChecked());
  EXPECT_TRUE(f.Opt1()->isEnabled() && f.Opt2()->isEnabled() && f.Opt4()->isEnabled());
  EXPECT_TRUE(f.CmdEffacer()->isEnabled());
  EXPECT_TRUE(hote.messages.empty());
  EXPECT_TRUE(rapports.liste.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is put back to the arrow";
  // A screen reader names every control in words, the hidden button that holds the focus included.
  EXPECT_EQ(test::ControlesSansNom(&f).join(QLatin1Char(',')).toStdString(), "");
  EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("Foc"))->accessibleName(), QStringLiteral("Les 30 meilleurs scores"));
}

TEST_F(FenetreScores, LesEntetesSontAuDessusDeLeursColonnesEnPoliceFixe) {
  // Protects the look: a fixed-pitch font, dark red list text, and headings over the right characters.
  EcrireScores({{864, "Aurel", 2}});
  auto f = Ouvrir();
  EXPECT_TRUE(QFontInfo(f->LST()->font()).fixedPitch());
  EXPECT_EQ(f->LST()->palette().color(QPalette::Text), QColor(128, 0, 0));

  const QFontMetricsF fm(f->LST()->font());
  const double car = fm.horizontalAdvance(QLatin1Char('M'));
  // Left edge of the list text, in window coordinates.
  const QRect rect = f->LST()->visualItemRect(f->LST()->item(0));
  const int x0 = f->LST()->viewport()->mapTo(f.get(), rect.topLeft()).x() +
                 f->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  struct Cas {
    const char* nom;
    const char* texte;
    int premier, dernier;
    bool centre;
  };
  const Cas cas[] = {{"Lbl3", "Rang", 1, 3, false},
                     {"Lbl2", "Date / heure", 8, 22, true},
                     {"Lbl1", "Joueurs", 25, 37, true},
                     {"Lbl0", "Scores", 38, 43, false}};
  for (const auto& c : cas) {
    auto* lbl = f->findChild<QLabel*>(c.nom);
    ASSERT_NE(lbl, nullptr) << c.nom;
    EXPECT_EQ(lbl->text(), c.texte);
    EXPECT_TRUE(QFontInfo(lbl->font()).fixedPitch());
    const int gauche = lbl->mapTo(f.get(), QPoint(0, 0)).x();
    const double milieuColonne = x0 + ((c.premier - 1) * car + c.dernier * car) / 2;
    const double attendu = c.centre ? milieuColonne - fm.horizontalAdvance(c.texte) / 2 : x0 + (c.premier - 1) * car;
    EXPECT_NEAR(gauche, attendu, 2.0) << c.nom << " (a character is " << car << " pixels)";
    EXPECT_LT(lbl->geometry().bottom(), f->LST()->geometry().top()) << c.nom << " stands above the list";
  }
  // A whole list line fits in the list without a horizontal scroll bar.
  EXPECT_LE(fm.horizontalAdvance(f->LST()->item(0)->text()) + car,
            f->LST()->viewport()->width() + f->LST()->verticalScrollBar()->sizeHint().width());
}

TEST_F(FenetreScores, LesFiltresClassentLeurSelectionSansToucherAuFichier) {
  // Protects the three filters: ranks renumbered within the selection, "Tout" back to the full
  // list, and the file left byte for byte as it was.
  EcrireScores(Quarante());
  auto f = Ouvrir();
  const std::string avant = LireOctets(Fichier());

  f->Opt1()->click();
  auto l = Liste(*f);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(0, 27), "001    13/12/26  21:03  J33");
  EXPECT_EQ(l[1].substr(0, 27), "002    13/12/26  21:03  J17");
  EXPECT_EQ(l[2].substr(0, 26), "003    13/12/26  21:03  J5");

  f->Opt2()->click();
  l = Liste(*f);
  ASSERT_EQ(l.size(), 30u);
  for (const auto& ligne : l) EXPECT_EQ(ligne.back(), '2') << ligne;

  f->Opt4()->click();
  EXPECT_EQ(Liste(*f).size(), 30u);
  EXPECT_EQ(Liste(*f)[0].substr(24, 7), "Premier");
  EXPECT_EQ(LireOctets(Fichier()), avant);
  EXPECT_TRUE(rapports.liste.empty());
}

TEST_F(FenetreScores, UneLigneSansChiffreFinalEstSignaleeParLesFiltresDeVocabulaire) {
  // Protects the reports of "Facile" (104) and "Moyen" (105) for a line they cannot judge, and the
  // silence of "Tout" (101); the window goes on listing the other lines.
  EcrireFichier(Fichier(),
                "\r\n" + LigneEntree(50, kQuand, "Aurel", 1) + "\r\n" + LigneEntree(60, kQuand, "Bea", 2) + "X\r\n");
  auto f = Ouvrir();
  ASSERT_EQ(f->LST()->count(), 2);
  f->Opt1()->click();
  EXPECT_EQ(f->LST()->count(), 1);
  f->Opt2()->click();
  EXPECT_EQ(f->LST()->count(), 0);
  f->Opt4()->click();
  EXPECT_EQ(f->LST()->count(), 2);
  using R = std::pair<std::string, int16_t>;
  EXPECT_EQ(rapports.liste, (std::vector<R>{{"104", ERR_TYPE}, {"105", ERR_TYPE}}));
}

TEST_F(FenetreScores, FichiersVideAbsentOuDeZeroOctet) {
  // Protects the three ways a table can be empty: what the list shows, which controls stay usable,
  // which message or error report comes.
  const std::vector<std::string> cinqLignes = {" ", " ", " ", "             Aucun score n'est",
                                               "          actuellement enregistré."};
  struct Cas {
    const char* nom;
    const char* contenu; // nullptr: no file
    std::vector<std::string> liste;
    bool options, effacer, message;
    std::vector<std::pair<std::string, int16_t>> rapports;
  };
  const Cas cas[] = {
      {"leading line only", "\r\n", cinqLignes, false, false, false, {}},
      {"no file", nullptr, {}, true, false, true, {}},
      {"zero bytes", "", cinqLignes, false, false, false, {{"102", ERR_FIN_FICHIER}}},
  };
  for (const auto& c : cas) {
    std::filesystem::remove(Fichier());
    if (c.contenu) EcrireFichier(Fichier(), c.contenu);
    hote.messages.clear();
    rapports.liste.clear();
    auto f = Ouvrir();
    EXPECT_EQ(Liste(*f), c.liste) << c.nom;
    EXPECT_EQ(f->Opt1()->isEnabled(), c.options) << c.nom;
    EXPECT_EQ(f->Opt2()->isEnabled(), c.options) << c.nom;
    EXPECT_EQ(f->Opt4()->isEnabled(), c.options) << c.nom;
    EXPECT_EQ(f->CmdEffacer()->isEnabled(), c.effacer) << c.nom;
    EXPECT_EQ(rapports.liste, c.rapports) << c.nom;
    ASSERT_EQ(hote.messages.size(), c.message ? 1u : 0u) << c.nom;
    if (c.message) {
      EXPECT_EQ(hote.messages[0].texte, "Aucun score n'est actuellement enregistr\xE9.");
      EXPECT_EQ(hote.messages[0].titre, "Micro Varlo");
      EXPECT_EQ(hote.messages[0].icone, Icone::Information);
      EXPECT_EQ(hote.messages[0].boutons, Boutons::OK);
      // A filter on a missing table gives an empty list and nothing else.
      f->Opt1()->click();
      EXPECT_EQ(f->LST()->count(), 0);
      EXPECT_TRUE(rapports.liste.empty());
    }
    EXPECT_TRUE(f->isVisible()) << c.nom << ": the window opens normally";
  }
}

TEST_F(FenetreScores, EffacerDemandeConfirmationPuisRameneLeFichierALaLigneDeTete) {
  // Protects the clearing: "Non" (the default) changes nothing; "Oui" empties the list, disables the
  // filters and the button, and leaves exactly CR LF in the file, which the next opening shows empty.
  EcrireScores({{864, "Aurel", 2}, {500, "Bea", 1}});
  auto f = Ouvrir();
  const std::string avant = LireOctets(Fichier());

  f->CmdEffacer()->click();
  ASSERT_EQ(hote.messages.size(), 1u);
  const Message& q = hote.messages[0];
  EXPECT_EQ(q.texte, "Voulez-vous vraiment effacer le tableau des scores ?            ");
  EXPECT_EQ(q.titre, "Micro Varlo");
  EXPECT_EQ(q.boutons, Boutons::OuiNon);
  EXPECT_EQ(q.parDefaut, BOUTON_NON);
  EXPECT_EQ(q.icone, Icone::Question);
  EXPECT_EQ(LireOctets(Fichier()), avant);
  EXPECT_EQ(f->LST()->count(), 2);
  EXPECT_EQ(f->focusWidget(), f->Foc());

  hote.reponses.push_back(BOUTON_OUI);
  f->CmdEffacer()->click();
  EXPECT_EQ(f->LST()->count(), 0);
  EXPECT_FALSE(f->Opt1()->isEnabled() || f->Opt2()->isEnabled() || f->Opt4()->isEnabled());
  EXPECT_FALSE(f->CmdEffacer()->isEnabled());
  EXPECT_EQ(LireOctets(Fichier()), "\r\n");
  EXPECT_EQ(f->focusWidget(), f->Foc());
  f->close();

  auto g = Ouvrir();
  EXPECT_EQ(g->LST()->count(), 5);
  EXPECT_FALSE(g->CmdEffacer()->isEnabled());
}

TEST_F(FenetreScores, UnTableauEnLectureSeuleResteTelQuelEtLeDitUneFois) {
  // Protects a read-only table of 61 entries (no write permission for anyone, so it holds for the
  // superuser too): opening lists it with its six- and five-digit scores first and leaves it untrimmed,
  // "Effacer les scores" then "Oui" leaves it and its list as they are; each says so once.
  std::vector<Entree> e;
  for (int i = 1; i <= 59; ++i) e.push_back({9000, "J" + std::to_string(i), 2});
  e.push_back({21589, "Rapide", 2});
  e.push_back({100000, "Eclair", 1});
  EcrireScores(e);
  const std::string avant = LireOctets(Fichier());
  std::filesystem::permissions(Fichier(), std::filesystem::perms(0444));
  auto f = Ouvrir();
  using R = std::pair<std::string, int16_t>;
  EXPECT_EQ(rapports.liste, (std::vector<R>{{"102", ERR_PERMISSION}}));
  EXPECT_EQ(LireOctets(Fichier()), avant);
  const auto liste = Liste(*f);
  ASSERT_EQ(liste.size(), 30u);
  EXPECT_EQ(liste[0], "001    13/12/26  21:03  Eclair       100000  1");
  EXPECT_EQ(liste[1], "002    13/12/26  21:03  Rapide       21589   2");

  rapports.liste.clear();
  hote.reponses.push_back(BOUTON_OUI);
  f->CmdEffacer()->click();
  EXPECT_EQ(rapports.liste, (std::vector<R>{{"103", ERR_PERMISSION}}));
  EXPECT_EQ(LireOctets(Fichier()), avant);
  EXPECT_EQ(Liste(*f), liste);
  EXPECT_TRUE(f->CmdEffacer()->isEnabled() && f->Opt1()->isEnabled() && f->Opt2()->isEnabled() &&
              f->Opt4()->isEnabled());
  std::filesystem::permissions(Fichier(), std::filesystem::perms(0644));
}

TEST_F(FenetreScores, LOuvertureTailleLeFichierAuxSoixanteMeilleursMaisLesFiltresGardentTout) {
  // Protects the trimming done by opening the window, and the filters of that opening working on
  // every line read (the easy line dropped from the file is still found by "Facile").
  std::vector<Entree> e;
  for (int i = 1; i <= 70; ++i) e.push_back({10 * i, "J" + std::to_string(i), i == 1 ? 1 : 2});
  EcrireScores(e);
  auto f = Ouvrir();

  std::string attendu = "\r\n";
  for (int i = 70; i >= 11; --i) attendu += LigneEntree(10 * i, kQuand, "J" + std::to_string(i), 2) + "\r\n";
  EXPECT_EQ(LireOctets(Fichier()), attendu);
  EXPECT_EQ(f->LST()->count(), 30);

  f->Opt1()->click();
  const auto l = Liste(*f);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0], "001    13/12/26  21:03  J1           10      1");
}

TEST_F(FenetreScores, LesLignesHorsDuCommunNArretentRien) {
  // Protects the cases the window decides with its model: a file of more than 1000 entries (the best
  // one standing last), a short line that spells a score, and a line of spaces, all listed or left out
  // without stopping the window; the short line disables the erase button.
  std::string s = "\r\n";
  for (int i = 1; i <= 1100; ++i) s += LigneEntree(i % 500 + 1, kQuand, "J" + std::to_string(i), 2) + "\r\n";
  s += "99\r\n";      // shorter than five characters, score 99
  s += "       \r\n"; // blanks only: no score
  s += LigneEntree(9999, kQuand, "Dernier", 1) + "\r\n";
  EcrireFichier(Fichier(), s);
  auto f = Ouvrir();
  const auto l = Liste(*f);
  ASSERT_EQ(l.size(), 30u);
  EXPECT_EQ(l[0].substr(0, 31), "001    13/12/26  21:03  Dernier");
  EXPECT_FALSE(f->CmdEffacer()->isEnabled());
  EXPECT_TRUE(f->Opt1()->isEnabled());
  EXPECT_TRUE(rapports.liste.empty());

  f->Opt1()->click();
  ASSERT_EQ(f->LST()->count(), 1);
  EXPECT_EQ(Liste(*f)[0].substr(0, 31), "001    13/12/26  21:03  Dernier");
  // The line of blanks has no vocabulary digit: "Facile" reports it and leaves it out.
  using R = std::pair<std::string, int16_t>;
  EXPECT_EQ(rapports.liste, (std::vector<R>{{"104", ERR_TYPE}}));
  // The file now holds the leading line and the 60 best, the last line read first among them.
  const std::string apres = LireOctets(Fichier());
  EXPECT_EQ(apres.substr(0, 2 + 46), "\r\n" + LigneEntree(9999, kQuand, "Dernier", 1));
  EXPECT_EQ(std::count(apres.begin(), apres.end(), '\n'), 61);
}

TEST_F(FenetreScores, LeBoutonDInformationMontreLAide) {
  // Protects the help message: its title "Aide de " + NomJeu, OK alone, no icon, and its exact text,
  // with quotation marks where the player reads a quotation.
  auto f = Ouvrir();
  hote.messages.clear();
  EXPECT_EQ(f->ImgInfos()->toolTip(), "Plus d'infos");
  f->ImgInfos()->click();
  ASSERT_EQ(hote.messages.size(), 1u);
  const Message& m = hote.messages[0];
  EXPECT_EQ(m.titre, "Aide de Micro Varlo");
  EXPECT_EQ(m.boutons, Boutons::OK);
  EXPECT_EQ(m.icone, Icone::Aucune);
  EXPECT_EQ(Cp1252VersUtf8(m.texte),
            "Cette fenêtre regroupe les 30 meilleurs scores réalisés.            \r\n\r\n"
            "Un tri peut-être effectué afin d'afficher les scores réalisés\r\n"
            "avec les mots du vocabulaire facile ou ceux du vocabulaire\r\n"
            "un peu plus \"ardu\"  (voir \"Préférences\" en début de partie).");
}

TEST_F(FenetreScores, ApresLaQuestionDEffacementEchapEtEntreeFermentToujours) {
  // Protects the keyboard after "Effacer les scores": the question stands over the scores window, and
  // whatever the answer the scores window is active again with the focus on its hidden button, so Escape
  // and Enter (that button) close it, not the game window behind.
  struct Cas {
    const char* reponse;
    Qt::Key touche;
  };
  const Cas cas[] = {
      {"Non", Qt::Key_Escape}, {"Non", Qt::Key_Return}, {"Oui", Qt::Key_Escape}, {"Oui", Qt::Key_Return}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.reponse) + (c.touche == Qt::Key_Escape ? " Escape" : " Enter"));
    EcrireScores({{864, "Aurel", 2}});
    QWidget jeu; // the game window behind
    jeu.resize(400, 300);
    jeu.show();
    jeu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&jeu));
    QPointer<FrmScore> f = new FrmScore(prog, err, &jeu);
    f->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->TimDeb()->isActive(); }, 2000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    int fermetures = 0;
    f->apresFermeture = [&] { ++fermetures; };
    test::Repondeur r(c.reponse);
    f->CmdEffacer()->click();
    ASSERT_EQ(r.textes.size(), 1);
    EXPECT_EQ(r.reponses[0], c.reponse);
    EXPECT_EQ(r.parents[0], f.data()) << "the question stands over the scores window";
    EXPECT_EQ(LireOctets(Fichier()) == "\r\n", std::string(c.reponse) == "Oui");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f; }, 10000))
        << "active: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    EXPECT_EQ(f->focusWidget(), f->Foc());
    QTest::keyClick(QApplication::activeWindow(), c.touche);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f->isVisible(); }, 10000));
    EXPECT_EQ(fermetures, 1);
    delete f.data();
  }
}

TEST_F(FenetreScores, ChaqueFermetureEstAnnonceeUneFois) {
  // Protects the one closing notice the game window relies on, whichever of the ways is used
  // (Fermer, the close box, the hidden Foc by a click or by the keyboard, Escape).
  EcrireScores({{864, "Aurel", 2}});
  struct Cas {
    const char* nom;
    void (*fermer)(FrmScore&);
  };
  const Cas cas[] = {
      {"Fermer", [](FrmScore& f) { f.CmdFerme()->click(); }},
      {"close box", [](FrmScore& f) { f.close(); }},
      {"Foc", [](FrmScore& f) { f.Foc()->click(); }},
      {"Space on Foc", [](FrmScore& f) { QTest::keyClick(f.Foc(), Qt::Key_Space); }},
      {"Escape", [](FrmScore& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
      {"Enter, the hidden button being the default", [](FrmScore& f) { QTest::keyClick(&f, Qt::Key_Return); }},
  };
  for (const auto& c : cas) {
    auto f = Ouvrir();
    int fermetures = 0;
    f->apresFermeture = [&] { ++fermetures; };
    c.fermer(*f);
    EXPECT_FALSE(f->isVisible()) << c.nom;
    EXPECT_EQ(fermetures, 1) << c.nom;
    f->close();
    EXPECT_EQ(fermetures, 1) << c.nom << ": a second close says nothing more";
  }
}

} // namespace
} // namespace varlo
