// The Qt host of the engine: message boxes in French with their answer codes, named timers calling
// the engine's tick, the marking pause that lets events run, and the clock.
#include <QDateTime>
#include <QElapsedTimer>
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

// Armed timers call the tick with their name at their interval; re-arming restarts the count and
// stopping silences them.
TEST(HoteQtTest, LesMinuteriesAppellentLeTicDeLeurNom) {
  HoteQt hote(nullptr);
  std::vector<Minuterie> tics;
  hote.surTic = [&](Minuterie t) {
    tics.push_back(t);
    if (t == Minuterie::TimCoup) hote.ArreterMinuterie(t); // a one-shot timer stops itself
  };
  hote.ArmerMinuterie(Minuterie::TimCoup, 40);
  hote.ArmerMinuterie(Minuterie::tmrTemps, 15);
  EXPECT_EQ(hote.Intervalle(Minuterie::TimCoup), 40);
  QTest::qWait(25);
  hote.ArmerMinuterie(Minuterie::TimCoup, 40); // restarts: not due before 65 ms from the start
  QTest::qWait(30);
  EXPECT_EQ(std::count(tics.begin(), tics.end(), Minuterie::TimCoup), 0);
  EXPECT_GE(std::count(tics.begin(), tics.end(), Minuterie::tmrTemps), 2);
  hote.ArreterMinuterie(Minuterie::tmrTemps);
  QTest::qWait(60);
  EXPECT_EQ(std::count(tics.begin(), tics.end(), Minuterie::TimCoup), 1);
  EXPECT_FALSE(hote.MinuterieActive(Minuterie::TimCoup));
  EXPECT_FALSE(hote.MinuterieActive(Minuterie::tmrTemps));
  const auto avant = tics.size();
  QTest::qWait(40);
  EXPECT_EQ(tics.size(), avant);
}

// The marking pause waits its time while timer ticks keep running.
TEST(HoteQtTest, LaPauseLaisseTournerLesMinuteries) {
  HoteQt hote(nullptr);
  int tics = 0;
  hote.surTic = [&](Minuterie) { ++tics; };
  hote.ArmerMinuterie(Minuterie::tmrTemps1, 10);
  QElapsedTimer t;
  t.start();
  hote.Pause(80);
  EXPECT_GE(t.elapsed(), 75);
  EXPECT_GE(tics, 3);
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
