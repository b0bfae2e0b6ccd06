// The Qt host of the engine: message boxes in French with their answer codes, named timers calling
// the engine's tick, and the clock.
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "OutilsUi.h"

namespace varlo::test {

// Buttons, default button, icon, answer code and the text conversion (Windows-1252, CR LF).
TEST(HoteQtTest, LesBoitesRendentLeCodeDuBoutonPresse) {
  struct Cas {
    Boutons boutons;
    int16_t parDefaut;
    Icone icone;
    const char* clic; // caption clicked by the answerer
    int16_t attendu;
    const char* legendes;
    const char* defaut;
    QMessageBox::Icon iconeQt;
  };
  const Cas cas[] = {
      {Boutons::OK, BOUTON_OK, Icone::Information, "OK", BOUTON_OK, "OK", "OK", QMessageBox::Information},
      {Boutons::OuiNon, BOUTON_OUI, Icone::Question, "Oui", BOUTON_OUI, "Oui|Non", "Oui", QMessageBox::Question},
      {Boutons::OuiNon, BOUTON_OUI, Icone::Aucune, "Non", BOUTON_NON, "Oui|Non", "Oui", QMessageBox::NoIcon},
      {Boutons::OuiNon, BOUTON_NON, Icone::Exclamation, "Oui", BOUTON_OUI, "Oui|Non", "Non", QMessageBox::Warning},
  };
  for (const Cas& k : cas) {
    HoteQt hote(nullptr);
    Message m;
    m.titre = "Micro Varlo";
    m.texte = Utf8VersCp1252("Première ligne\r\n  Prêt ?      ");
    m.boutons = k.boutons;
    m.icone = k.icone;
    m.parDefaut = k.parDefaut;
    QString defaut;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // Looks at the box before the answerer clicks (the answerer polls every 10 ms, this every 2 ms).
    QTimer espion;
    QObject::connect(&espion, &QTimer::timeout, [&] {
      if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (b->defaultButton() != nullptr) defaut = b->defaultButton()->text();
        icone = b->icon();
      }
    });
    espion.start(2);
    Repondeur r({QString::fromUtf8(k.clic)});
    EXPECT_EQ(hote.Afficher(m), k.attendu) << k.clic;
    ASSERT_EQ(r.textes.size(), 1u);
    EXPECT_EQ(r.textes[0], Q("Première ligne\n  Prêt ?      "));
    EXPECT_EQ(r.titres[0], Q("Micro Varlo"));
    EXPECT_EQ(r.boutons[0], QString::fromUtf8(k.legendes));
    EXPECT_EQ(defaut, QString::fromUtf8(k.defaut));
    EXPECT_EQ(icone, k.iconeQt);
  }
}

// A Oui/Non box closed without a button (Escape) answers "Non", never "Oui".
TEST(HoteQtTest, UneBoiteOuiNonFermeeParEchapRepondNon) {
  HoteQt hote(nullptr);
  Message m;
  m.texte = "Quitter ?";
  m.boutons = Boutons::OuiNon;
  QTimer::singleShot(20, [] {
    if (QWidget* b = QApplication::activeModalWidget()) QTest::keyClick(b, Qt::Key_Escape);
  });
  Repondeur secours({QStringLiteral("aucun bouton de ce nom")}); // rejects after 2 s should Escape fail
  EXPECT_EQ(hote.Afficher(m), BOUTON_NON);
  EXPECT_FALSE(secours.expire);
}

// Timers are checked by the order of their ticks, never by wall-clock margins: a loaded machine only
// delays ticks, and the ticks that fall due together come in the order of their due times.

// Armed timers call the tick with their own name, in the order they fall due.
TEST(HoteQtTest, LesMinuteriesAppellentLeTicDeLeurNomDansLOrdre) {
  HoteQt hote(nullptr);
  std::vector<Minuterie> tics;
  hote.surTic = [&](Minuterie t) {
    tics.push_back(t);
    hote.ArreterMinuterie(t); // one-shot, as the engine's own are
  };
  hote.ArmerMinuterie(Minuterie::TimRetourFen2, 80);
  hote.ArmerMinuterie(Minuterie::TimCoup, 40);
  hote.ArmerMinuterie(Minuterie::TimDeb, 1);
  EXPECT_EQ(hote.Intervalle(Minuterie::TimCoup), 40);
  EXPECT_TRUE(hote.MinuterieActive(Minuterie::TimRetourFen2));
  QTRY_COMPARE_WITH_TIMEOUT(tics.size(), size_t{3}, 20000);
  EXPECT_EQ(tics, (std::vector<Minuterie>{Minuterie::TimDeb, Minuterie::TimCoup, Minuterie::TimRetourFen2}));
  EXPECT_FALSE(hote.MinuterieActive(Minuterie::TimCoup));
}

// Arming a running timer again restarts its count: a check timer re-armed by every tick of a faster
// clock (20 ticks of 5 ms, longer than its 40 ms) ticks once, after the last re-arming only.
TEST(HoteQtTest, ReArmerRecommenceLeCompte) {
  HoteQt hote(nullptr);
  std::vector<Minuterie> tics;
  int rearmements = 0;
  hote.surTic = [&](Minuterie t) {
    tics.push_back(t);
    if (t == Minuterie::tmrTemps && ++rearmements <= 20) hote.ArmerMinuterie(Minuterie::TimCoup, 40);
    if (t == Minuterie::tmrTemps && rearmements == 20) hote.ArreterMinuterie(Minuterie::tmrTemps);
    if (t == Minuterie::TimCoup) hote.ArreterMinuterie(t);
  };
  hote.ArmerMinuterie(Minuterie::TimCoup, 40);
  hote.ArmerMinuterie(Minuterie::tmrTemps, 5);
  QTRY_VERIFY_WITH_TIMEOUT(!hote.MinuterieActive(Minuterie::TimCoup) && !hote.MinuterieActive(Minuterie::tmrTemps),
                           20000);
  const std::vector<Minuterie> attendus(20, Minuterie::tmrTemps);
  ASSERT_EQ(tics.size(), 21u);
  EXPECT_EQ(std::vector<Minuterie>(tics.begin(), tics.begin() + 20), attendus);
  EXPECT_EQ(tics.back(), Minuterie::TimCoup);
}

// A stopped timer ticks no more, even while others go on.
TEST(HoteQtTest, UneMinuterieArreteeSeTait) {
  HoteQt hote(nullptr);
  std::vector<Minuterie> tics;
  hote.surTic = [&](Minuterie t) {
    tics.push_back(t);
    if (t == Minuterie::TimPause) {
      hote.ArreterMinuterie(Minuterie::tmrTemps1);
      hote.ArreterMinuterie(t);
    }
    if (t == Minuterie::TimRetourAbout) hote.ArreterMinuterie(t);
  };
  hote.ArmerMinuterie(Minuterie::tmrTemps1, 5);
  hote.ArmerMinuterie(Minuterie::TimPause, 30);
  hote.ArmerMinuterie(Minuterie::TimRetourAbout, 90);
  QTRY_VERIFY_WITH_TIMEOUT(!tics.empty() && tics.back() == Minuterie::TimRetourAbout, 20000);
  const auto arret = std::find(tics.begin(), tics.end(), Minuterie::TimPause);
  ASSERT_NE(arret, tics.end());
  EXPECT_GE(std::count(tics.begin(), arret, Minuterie::tmrTemps1), 1);
  EXPECT_EQ(std::count(arret, tics.end(), Minuterie::tmrTemps1), 0);
  EXPECT_FALSE(hote.MinuterieActive(Minuterie::tmrTemps1));
  hote.ToutArreter();
}

// Now is the local date and time.
TEST(HoteQtTest, MaintenantDonneLHeureLocale) {
  HoteQt hote(nullptr);
  const QDateTime q = QDateTime::currentDateTime();
  const DateHeure d = hote.Maintenant();
  const QDateTime h(QDate(d.annee, d.mois, d.jour), QTime(d.heure, d.minute, d.seconde, d.milli));
  EXPECT_LE(std::llabs(h.msecsTo(q)), 2000);
}

} // namespace varlo::test
