// Sound playback: the game's paths become local paths, a missing file plays nothing, a new sound
// replaces the one playing, and the game window plays its marking sounds when "Son" is on.
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include "OutilsUi.h"

namespace varlo::test {
namespace {

// A short valid WAV file (8 kHz, 8 bits, mono, 20 ms of silence).
std::string Wav() {
  std::string d(160, '\x80');
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  return "RIFF" + u32(36 + d.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) + u16(1) +
         u16(8) + "data" + u32(d.size()) + d;
}

} // namespace

// Game paths (folder + "\WSonNN.wav", Windows-1252 names) are made local paths.
TEST(SonTest, LesCheminsDuJeuDeviennentLocaux) {
  struct Cas {
    std::string chemin;
    const char* attendu;
  };
  const Cas cas[] = {{"/jeu/\\WSon01.wav", "/jeu/WSon01.wav"},
                     {"/jeu//sons///WSon02.wav", "/jeu/sons/WSon02.wav"},
                     {"C:\\Jeux\\Varlo\\WSon03.wav", "C:/Jeux/Varlo/WSon03.wav"},
                     {Utf8VersCp1252("/jeu/\\été.wav"), "/jeu/été.wav"}};
  for (const Cas& k : cas) EXPECT_EQ(Son::CheminLocal(k.chemin), Q(k.attendu)) << k.chemin;
}

// A missing file plays nothing and leaves the current sound alone; an existing file, written the way
// the game writes its paths, starts and replaces the previous sound.
TEST(SonTest, UnFichierAbsentNeJoueRien) {
  DossierTemp d;
  EcrireOctets(d.Chemin(), "WSon01.wav", Wav());
  EcrireOctets(d.Chemin(), "WSon02.wav", Wav());
  Son son;
  son.Precharger(QString::fromStdString(d.Chemin().string()));
  EXPECT_FALSE(son.Jouer(d.AvecSeparateur() + "\\WSon09.wav"));
  EXPECT_TRUE(son.EnCours().isEmpty());
  EXPECT_TRUE(son.Jouer(d.AvecSeparateur() + "\\WSon01.wav"));
  EXPECT_EQ(son.EnCours(), QDir(QString::fromStdString(d.Chemin().string())).filePath("WSon01.wav"));
  EXPECT_FALSE(son.Jouer(d.AvecSeparateur() + "\\absent.wav"));
  EXPECT_TRUE(son.EnCours().endsWith(QStringLiteral("WSon01.wav")));
  EXPECT_TRUE(son.Jouer(d.AvecSeparateur() + "\\WSon02.wav"));
  EXPECT_TRUE(son.EnCours().endsWith(QStringLiteral("WSon02.wav")));
  // A folder is not a sound.
  EXPECT_FALSE(son.Jouer(d.AvecSeparateur()));
}

// The game window with "Son" on (the default) plays a sound for each marked letter of a judged row, in
// the order of the marks: WSon02 for a letter in its place, WSon01 for a letter elsewhere, none for an
// absent one. With "Son" off it plays nothing. The sounds started are read from the player while the
// marking's timer ticks in the event loop.
TEST(SonTest, LeMarquageJoueSesSonsQuandLeSonEstMis) {
  for (int16_t sonMis : {int16_t{1}, int16_t{0}}) {
    SCOPED_TRACE(sonMis == 1 ? "Son=1" : "Son=0");
    ContexteJeu c("MAISON", 6, 1);
    c.prog.reglages.Son = sonMis;
    c.prog.reglages.Verifier = 0;
    for (const char* nom : {"WSon01.wav", "WSon02.wav", "WSon03.wav", "WSon04.wav"})
      EcrireOctets(c.dossier.Chemin(), nom, Wav());
    auto f = c.Ouvrir();
    QStringList joues;
    QString vu;
    QTimer guet;
    guet.setInterval(5);
    QObject::connect(&guet, &QTimer::timeout, [&] {
      if (c.son.EnCours() != vu) joues << QFileInfo(vu = c.son.EnCours()).fileName();
    });
    guet.start();
    QTest::keyClicks(f.get(), "msizzz"); // M and I in their places, S elsewhere, Z absent
    Juger(*f);
    f->Redessiner();
    guet.stop();
    if (c.son.EnCours() != vu) joues << QFileInfo(c.son.EnCours()).fileName();
    if (sonMis == 1) {
      EXPECT_EQ(joues.join(QLatin1Char(' ')).toStdString(), "WSon02.wav WSon01.wav WSon02.wav");
      EXPECT_EQ(c.son.EnCours().toStdString(), (c.dossier.Chemin() / "WSon02.wav").string());
    } else {
      EXPECT_TRUE(joues.isEmpty()) << joues.join(QLatin1Char(' ')).toStdString();
      EXPECT_EQ(c.son.EnCours().toStdString(), "");
    }
  }
}

} // namespace varlo::test
