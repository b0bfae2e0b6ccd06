// The game window against its engine: keys, the judged row, message boxes, schemes, layouts, the pause
// cover, the quit question, caption and figure fonts and the keyboard commands, as the player sees them in
// the widgets and on the window's pixels.
#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "OutilsUi.h"
#include "platform/Liens.h"
#include "ui/Disposition.h"

namespace varlo::test {
namespace {

QString TexteReponse(FrmJouer& f, int nbLet) {
  QString s;
  for (int k = 1; k <= nbLet; ++k) {
    const QString t = f.vue().CelluleReponse(nbLet, k)->text();
    s += t.isEmpty() ? QStringLiteral("_") : t;
  }
  return s;
}

QString Ligne(FrmJouer& f, int nbLet, int ligne) {
  QString s;
  for (int c = 1; c <= nbLet; ++c) {
    const QString t = f.vue().CelluleGrille(nbLet, (ligne - 1) * nbLet + c)->text();
    s += t.isEmpty() ? QStringLiteral("_") : t;
  }
  return s;
}

// The colour the player sees at the centre of a widget of the window.
QColor Pixel(FrmJouer& f, QWidget* w) {
  const QImage img = f.grab().toImage();
  return img.pixelColor(w->mapTo(&f, w->rect().center() + QPoint(0, w->height() / 3)));
}

// The bounding box of the ink in a rectangle of a picture: the pixels that differ from its back colour.
QRect Encre(const QImage& img, const QRect& r, const QColor& fond) {
  QRect boite;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (img.pixelColor(x, y) != fond) boite |= QRect(x, y, 1, 1);
  return boite;
}

// A rectangle of the board model (twips) in the view's pixels.
QRect Pixels(const Rect& r) {
  return QRect(dispo::Px(r.gauche), dispo::Px(r.haut), dispo::Px(r.largeur), dispo::Px(r.hauteur));
}

void Taper(QWidget* w, const QString& texte, Qt::Key cle = Qt::Key_unknown) {
  QTest::sendKeyEvent(QTest::Press, w, cle, texte, Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, w, cle, texte, Qt::NoModifier);
}

} // namespace

// Typed keys reach the answer row as capitals wherever the focus is; accented letters and digits are
// refused; Backspace erases the last letter when correction is on.
TEST(FrmJouerTest, LesTouchesTapeesArriventDansLaRangeeReponse) {
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  ASSERT_TRUE(f->isVisible());
  QTest::keyClicks(f.get(), "ma");
  Taper(f.get(), Q("é"));
  QTest::keyClicks(f.get(), "3 ");
  EXPECT_EQ(TexteReponse(*f, 6), QStringLiteral("MA____"));
  QTest::keyClick(f.get(), Qt::Key_Backspace);
  EXPECT_EQ(TexteReponse(*f, 6), QStringLiteral("M_____"));
  // A command button clicked with the mouse does not keep the keys from the board.
  QTest::mouseClick(f->vue().Bouton(Commande::Couleur), Qt::LeftButton);
  QTest::keyClicks(f->vue().Bouton(Commande::Couleur), "aiso");
  EXPECT_EQ(TexteReponse(*f, 6), QStringLiteral("MAISO_"));
  EXPECT_EQ(f->vue().CelluleReponse(6, 1)->accessibleName(), Q("réponse, case 1 : M"));
}

// A full row is judged after the check timer: well-placed letters turn red, misplaced ones dark yellow,
// absent ones keep the grid colour, and the next row shows the known letters. The letters are marked
// one by one while the window's event loop runs: the first shows at once, the next 250 ms later.
TEST(FrmJouerTest, UneRangeePleineEstJugeeEtColoree) {
  ContexteJeu c("MAISON", 6, 1);
  c.prog.reglages.Verifier = 0;
  auto f = c.Ouvrir();
  QTest::keyClicks(f.get(), "mszzzz");
  f->jeu().Tick(Minuterie::TimCoup);
  f->Redessiner();
  EXPECT_EQ(Pixel(*f, f->vue().CelluleGrille(6, 1)), dispo::Couleur(kCoulBienPlace));
  EXPECT_EQ(Pixel(*f, f->vue().CelluleGrille(6, 2)), dispo::Couleur(f->jeu().CoulGrille));
  EXPECT_TRUE(f->hote().MinuterieActive(Minuterie::TimMarque));
  EXPECT_EQ(f->hote().Intervalle(Minuterie::TimMarque), kMsTimMarque);
  QTRY_VERIFY_WITH_TIMEOUT(!f->jeu().Occupe(), 5000);
  f->Redessiner();
  EXPECT_EQ(Ligne(*f, 6, 1), QStringLiteral("MSZZZZ"));
  const uint32_t grille = f->jeu().CoulGrille;
  const uint32_t attendues[] = {kCoulBienPlace, kCoulMalPlace, grille, grille, grille, grille};
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(Pixel(*f, f->vue().CelluleGrille(6, k)), dispo::Couleur(attendues[k - 1])) << "cell " << k;
  EXPECT_EQ(Ligne(*f, 6, 2), QStringLiteral("M....."));
  EXPECT_EQ(TexteReponse(*f, 6), QStringLiteral("______"));
}

// A refused proposal shows its message box (answered here automatically) and gives one more letter.
TEST(FrmJouerTest, UnMotRefuseOuvreUneBoiteEtDonneUneLettre) {
  ContexteJeu c("MAISON", 6, 1, {"MOUTON"});
  auto f = c.Ouvrir();
  Repondeur r;
  QTest::keyClicks(f.get(), "mzzzzz");
  f->jeu().Tick(Minuterie::TimCoup);
  f->Redessiner();
  ASSERT_EQ(r.textes.size(), 1u);
  EXPECT_FALSE(r.expire);
  EXPECT_EQ(r.textes[0], Q("Le mot MZZZZZ n'existe pas dans le dictionnaire.      "));
  EXPECT_EQ(r.titres[0], Q("Micro Varlo"));
  EXPECT_EQ(r.boutons[0], Q("OK"));
  EXPECT_EQ(Ligne(*f, 6, 1), QStringLiteral("MA...."));
}

// "Couleur" walks the four schemes and back: window, ramps and grid cells take the colours of the
// scheme the engine chose, four different pictures, the first one again at the end.
TEST(FrmJouerTest, LesSchemasDeCouleurRepeignentLePlateau) {
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  QWidget* rampe = f->vue().findChild<QWidget*>(QStringLiteral("Rampe1"));
  ASSERT_NE(rampe, nullptr);
  std::vector<QColor> grilles;
  for (int clic = 0; clic <= kSchemasCouleur; ++clic) {
    if (clic > 0) QTest::mouseClick(f->vue().Bouton(Commande::Couleur), Qt::LeftButton);
    const Jeu& j = f->jeu();
    const QImage img = f->grab().toImage();
    EXPECT_EQ(img.pixelColor(f->width() - 2, f->height() - 2), dispo::Couleur(j.CoulFond)) << clic;
    EXPECT_EQ(img.pixelColor(rampe->geometry().topLeft() + QPoint(2, 2)), dispo::Couleur(j.CoulFond)) << clic;
    EXPECT_EQ(Pixel(*f, f->vue().CelluleGrille(6, 36)), dispo::Couleur(j.CoulGrille)) << clic;
    grilles.push_back(Pixel(*f, f->vue().CelluleGrille(6, 36)));
  }
  for (size_t a = 0; a < kSchemasCouleur; ++a)
    for (size_t b = a + 1; b < kSchemasCouleur; ++b) EXPECT_NE(grilles[a], grilles[b]) << a << " " << b;
  EXPECT_EQ(grilles[kSchemasCouleur], grilles[0]);
}

// One- and two-player layouts: window size, the right-hand panel, the playing-time label and the logo.
TEST(FrmJouerTest, LesDispositionsAUnEtADeuxJoueurs) {
  struct Cas {
    int jeuA2;
    bool tempsSeul, nom2;
  };
  const Cas cas[] = {{0, true, false}, {1, false, true}};
  for (const Cas& k : cas) {
    ContexteJeu c(k.jeuA2 == 0 ? "FROMAGE" : "CHAPEAUX", 7 + k.jeuA2, k.jeuA2);
    auto f = c.Ouvrir();
    // The window takes the size and the logo place the engine gave (no frame offscreen).
    const Plateau& p = f->jeu().plateau;
    EXPECT_EQ(f->size(), QSize(dispo::Px(p.largeur), dispo::Px(p.hauteur))) << k.jeuA2;
    auto* seul = f->vue().findChild<QLabel*>(QStringLiteral("LblTJ1seul"));
    auto* tj1 = f->vue().findChild<QLabel*>(QStringLiteral("LblTJ1"));
    auto* nom2 = f->vue().findChild<QLabel*>(QStringLiteral("lblNom2"));
    auto* logo = f->vue().findChild<QLabel*>(QStringLiteral("Img1"));
    EXPECT_EQ(seul->isVisible(), k.tempsSeul);
    EXPECT_EQ(tj1->isVisible(), !k.tempsSeul);
    EXPECT_EQ(seul->geometry(), tj1->geometry());
    EXPECT_EQ(nom2->isVisible(), k.nom2);
    EXPECT_EQ(logo->pos(), QPoint(dispo::Px(p.Img1Gauche), dispo::Px(p.Img1Haut)));
    // Only the grid of the word length shows; lights beyond MaxPoint (6) never do.
    const int n = 7 + k.jeuA2;
    for (int l = 6; l <= 8; ++l) EXPECT_EQ(f->vue().CelluleGrille(l, 1)->isVisible(), l == n) << l;
    EXPECT_TRUE(f->vue().VoyantEteint(1, 6)->isVisible());
    EXPECT_FALSE(f->vue().VoyantEteint(1, 7)->isVisible());
    EXPECT_EQ(f->vue().VoyantEteint(2, 1)->isVisible(), k.jeuA2 == 1);
  }
}

// The pause covers the grid inside its frame, disables the six commands and shows the instruction;
// the hourglass ends it and gives the commands back.
TEST(FrmJouerTest, LaPauseCouvreLaGrilleEtLeSablierLaTermine) {
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  QTest::mouseClick(f->vue().Bouton(Commande::Pause), Qt::LeftButton);
  QWidget* pic1 = f->vue().Pause();
  ASSERT_TRUE(pic1->isVisible());
  const QRect cadre = f->vue().findChild<QWidget*>(QStringLiteral("Fra6Lettre"))->geometry();
  EXPECT_EQ(pic1->geometry(), Pixels(f->jeu().plateau.Pic1));
  EXPECT_TRUE(cadre.contains(pic1->geometry()));
  auto* sab = pic1->findChild<QLabel*>(QStringLiteral("LblSab"));
  EXPECT_EQ(sab->text(), Q("Pour reprendre la partie,\ncliquez sur le sablier."));
  EXPECT_EQ(sab->width(), pic1->width());
  QAbstractButton* sablier = f->vue().BoutonSablier();
  EXPECT_NEAR(sablier->x() + sablier->width() / 2, pic1->width() / 2, 1);
  for (Commande cmd :
       {Commande::Nouveau, Commande::Options, Commande::Pause, Commande::Couleur, Commande::APropos, Commande::Scores})
    EXPECT_FALSE(f->vue().Bouton(cmd)->isEnabled()) << static_cast<int>(cmd);
  EXPECT_TRUE(f->vue().Bouton(Commande::Aide)->isEnabled());
  EXPECT_TRUE(f->vue().Bouton(Commande::Quitter)->isEnabled());
  // Keys still reach the answer row during the pause.
  QTest::keyClicks(f.get(), "ab");
  EXPECT_EQ(TexteReponse(*f, 6), QStringLiteral("AB____"));

  // The hourglass face blinks between two flat colours, &H00C0C0C0& and &H00E0E0E0&, every second:
  // every pixel between its edge and its picture has exactly that colour.
  ASSERT_FALSE(sablier->hasFocus()); // no focus frame over the face
  for (uint32_t voulu : {kCoulSablier1, kCoulSablier2, kCoulSablier1}) {
    f->jeu().Tick(Minuterie::TimPause);
    f->Redessiner();
    ASSERT_EQ(f->jeu().plateau.CmdFinPauseFond, voulu);
    const QImage img = f->grab().toImage();
    const QRect b(sablier->mapTo(f.get(), QPoint(0, 0)), sablier->size());
    const QRect image(b.center() - QPoint(sablier->iconSize().width() / 2, sablier->iconSize().height() / 2),
                      sablier->iconSize());
    int face = 0, autres = 0;
    for (int y = b.top() + 2; y <= b.bottom() - 2; ++y)
      for (int x = b.left() + 2; x <= b.right() - 2; ++x) {
        if (image.adjusted(-2, -2, 2, 2).contains(x, y)) continue;
        (img.pixelColor(x, y) == dispo::Couleur(voulu) ? face : autres) += 1;
      }
    EXPECT_GT(face, 100) << voulu;
    EXPECT_EQ(autres, 0) << voulu;
  }

  QTest::mouseClick(sablier, Qt::LeftButton);
  EXPECT_FALSE(pic1->isVisible());
  EXPECT_TRUE(f->vue().Bouton(Commande::Pause)->isEnabled());
}

// Closing asks the quit question: "Non" keeps the window and its game, "Oui" ends the program.
TEST(FrmJouerTest, FermerDemandeConfirmation) {
  ContexteJeu c("MAISON", 6, 1);
  bool fini = false;
  ServicesJeu services;
  services.finProgramme = [&fini] { fini = true; };
  auto f = c.Ouvrir(services);
  {
    Repondeur r({QStringLiteral("Non")});
    f->close();
    ASSERT_EQ(r.textes.size(), 1u);
    EXPECT_EQ(r.textes[0], Q("Voulez-vous vraiment quitter le jeu ?      \n"));
    EXPECT_EQ(r.boutons[0], Q("Oui|Non"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(fini);
  }
  {
    Repondeur r({QStringLiteral("Oui")});
    QTest::mouseClick(f->vue().Bouton(Commande::Quitter), Qt::LeftButton);
    EXPECT_EQ(r.textes.size(), 1u);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(fini);
  }
}

// "Aide" opens aide.htm of the game folder through the desktop and leaves the game running; "À propos"
// opens the window its factory makes, covers the grid, and a click on the cover closes that window
// and gives the game back.
TEST(FrmJouerTest, AideEtAProposOuvrentLeursFenetres) {
  ContexteJeu c("MAISON", 6, 1);
  std::vector<std::string> ouverts;
  QPointer<QWidget> apropos;
  ServicesJeu services;
  services.ouvreur = [&ouverts](const std::string& chemin) {
    ouverts.push_back(chemin);
    return true;
  };
  services.aPropos = [&apropos](FrmJouer&) {
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    apropos = w;
    return w;
  };
  auto f = c.Ouvrir(services);
  QTest::mouseClick(f->vue().Bouton(Commande::Aide), Qt::LeftButton);
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], c.prog.CheminAppli + "aide.htm");
  EXPECT_EQ(f->jeu().JeuSuspendu, FAUX);

  QTest::mouseClick(f->vue().Bouton(Commande::APropos), Qt::LeftButton);
  ASSERT_FALSE(apropos.isNull());
  EXPECT_TRUE(f->vue().Couverture()->isVisible());
  EXPECT_EQ(f->vue().Couverture()->geometry(), Pixels(f->jeu().plateau.Pic2));
  EXPECT_TRUE(f->vue()
                  .findChild<QWidget*>(QStringLiteral("Fra6Lettre"))
                  ->geometry()
                  .contains(f->vue().Couverture()->geometry()));
  EXPECT_EQ(f->jeu().JeuSuspendu, VRAI);
  EXPECT_FALSE(f->vue().Bouton(Commande::APropos)->isEnabled());
  auto* inf = f->vue().Couverture()->findChild<QLabel*>(QStringLiteral("LblInf"));
  EXPECT_EQ(inf->text(), Q("\n\n\nCliquez ici\npour reprendre\nla partie..."));
  QTest::mouseClick(inf, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(apropos.isNull());
  EXPECT_FALSE(f->vue().Couverture()->isVisible());
  EXPECT_EQ(f->jeu().JeuSuspendu, FAUX);
  EXPECT_TRUE(f->vue().Bouton(Commande::Scores)->isEnabled());
}

// Every caption of the panels is drawn in its own font ("MS Sans Serif" 12), whole and inside its box:
// player 1's "Temps de jeu  " and "Temps restant  " as large as "Points  " and as player 2's captions.
// Checked on the window's pixels against the same words drawn apart in that font.
TEST(FrmJouerTest, LesLegendesGardentLeurPolice) {
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  const QImage img = f->grab().toImage();
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(12);
  const char* noms[] = {"LblJ1_0", "LblJ1_1", "LblJ1_2", "LblJ2_0", "LblJ2_1", "LblJ2_2", "LblJs0", "LblJs1"};
  for (const char* nom : noms) {
    auto* l = f->vue().findChild<QLabel*>(QString::fromLatin1(nom));
    ASSERT_NE(l, nullptr) << nom;
    const QRect boite(l->mapTo(f.get(), QPoint(0, 0)), l->size());
    const QColor fond = l->palette().color(QPalette::Window); // CoulCadre, or CoulInactif off turn
    const QRect encre = Encre(img, boite, fond);
    // The same words alone, in the caption's font, on a picture of their own.
    QImage seul(400, 60, QImage::Format_RGB32);
    seul.fill(fond);
    {
      QPainter g(&seul);
      g.setFont(police);
      g.setPen(Qt::white);
      g.drawText(QRect(0, 0, 400, 60), Qt::AlignCenter, l->text().trimmed());
    }
    const QRect attendue = Encre(seul, seul.rect(), fond);
    EXPECT_NEAR(encre.width(), attendue.width(), 1)
        << nom << " \"" << l->text().toStdString() << "\" " << encre.width() << " in " << boite.width();
    EXPECT_NEAR(encre.height(), attendue.height(), 1) << nom;
    EXPECT_TRUE(boite.contains(encre)) << nom; // whole (same width as alone) and inside its box
  }
}

// The captions stand off their figure boxes as their blanks intend: the gap between a caption's letters and
// its box is two blanks of the caption's font, the same for every caption of a column ("Temps restant  " and
// player 2's " Temps de jeu", the longest, included). Measured on the window's pixels.
TEST(FrmJouerTest, LesLegendesSEcartentDeLeurCaseCommeLeursBlancs) {
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  const QImage img = f->grab().toImage();
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(12);
  const int deuxBlancs = QFontMetrics(police).horizontalAdvance(QStringLiteral("  "));
  struct Paire {
    const char* legende;
    const char* chiffre;
  };
  const Paire colonnes[2][5] = {{{"LblJ1_0", "lblPoint1"},
                                 {"LblJ1_1", "LblScoJ1"},
                                 {"LblJ1_2", "LblTJ1"},
                                 {"LblJs0", "lblTempsRestJ1"},
                                 {"LblJs1", "LblNdeMots"}},
                                {{"LblJ2_0", "lblPoint2"}, {"LblJ2_1", "LblScoJ2"}, {"LblJ2_2", "LblTJ2"}}};
  for (int j = 0; j < 2; ++j) {
    std::vector<int> ecarts;
    for (const Paire& k : colonnes[j]) {
      if (k.legende == nullptr) continue;
      auto* l = f->vue().findChild<QLabel*>(QString::fromLatin1(k.legende));
      auto* v = f->vue().findChild<QLabel*>(QString::fromLatin1(k.chiffre));
      ASSERT_NE(l, nullptr) << k.legende;
      ASSERT_NE(v, nullptr) << k.chiffre;
      const QRect boite(l->mapTo(f.get(), QPoint(0, 0)), l->size());
      const QRect chiffre(v->mapTo(f.get(), QPoint(0, 0)), v->size());
      const QRect encre = Encre(img, boite, l->palette().color(QPalette::Window));
      ASSERT_FALSE(encre.isEmpty()) << k.legende;
      const int ecart = j == 0 ? chiffre.left() - encre.right() - 1 : encre.left() - chiffre.right() - 1;
      EXPECT_GE(ecart, deuxBlancs - 1) << k.legende << " \"" << l->text().toStdString() << "\" " << ecart;
      ecarts.push_back(ecart);
    }
    const auto [bas, haut] = std::minmax_element(ecarts.begin(), ecarts.end());
    EXPECT_LE(*haut - *bas, 1) << "player " << j + 1 << "'s captions stand " << *bas << " to " << *haut
                               << " pixels off their boxes";
  }
}

// A figure shrinks only when it must: a score of 100000 is drawn smaller to fit its box, and the
// figure's own font comes back with a score that fits.
TEST(FrmJouerTest, UnChiffreNeRetrecitQueSIlDeborde) {
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  auto* l = f->vue().findChild<QLabel*>(QStringLiteral("LblScoJ1"));
  ASSERT_NE(l, nullptr);
  const QFont dessin = l->font();
  // Which figures overflow the score box in the figure's own font is known from the layout: six and seven
  // digits do, one and two do not.
  const struct {
    const char* texte;
    bool retrecit;
  } cas[] = {{"100000", true}, {"42", false}, {"8888888", true}, {"0", false}};
  for (const auto& k : cas) {
    f->jeu().plateau.LblScoJ1.texte = k.texte;
    f->jeu().plateau.Modifie();
    f->Redessiner();
    EXPECT_EQ(l->text(), QString::fromLatin1(k.texte));
    if (k.retrecit) {
      EXPECT_LT(l->font().pointSizeF(), dessin.pointSizeF()) << k.texte;
    } else {
      EXPECT_EQ(l->font().pointSizeF(), dessin.pointSizeF()) << k.texte;
    }
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << k.texte;
  }
}

// Every command of the column from the keyboard, through the window system as a player's keys come:
// Alt+N, Alt+P, Alt+C, Alt+S, Alt+O, F1, Alt+A and Alt+Q, and Tab then Space on the column's buttons.
// Each runs its command, and the keys then go to the board again.
TEST(FrmJouerTest, LesCommandesAuClavier) {
  struct Cas {
    const char* geste;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> touches;
    const char* attendu; // what the command did, as recorded below
  };
  const Qt::KeyboardModifiers alt = Qt::AltModifier, rien = Qt::NoModifier;
  const Cas cas[] = {
      {"Alt+N", {{Qt::Key_N, alt}}, "reglages 1"},
      {"Alt+P", {{Qt::Key_P, alt}}, "pause"},
      {"Alt+C", {{Qt::Key_C, alt}}, "couleur 2"},
      {"Alt+S", {{Qt::Key_S, alt}}, "scores"},
      {"Alt+O", {{Qt::Key_O, alt}}, "reglages 2"},
      {"F1", {{Qt::Key_F1, rien}}, "aide"},
      {"Alt+A", {{Qt::Key_A, alt}}, "apropos"},
      {"Alt+Q", {{Qt::Key_Q, alt}}, "question quitter"},
      {"Tab Espace", {{Qt::Key_Tab, rien}, {Qt::Key_Space, rien}}, "reglages 1"},
      {"Tab Tab Espace", {{Qt::Key_Tab, rien}, {Qt::Key_Tab, rien}, {Qt::Key_Space, rien}}, "pause"},
      {"Tab Tab Tab Espace",
       {{Qt::Key_Tab, rien}, {Qt::Key_Tab, rien}, {Qt::Key_Tab, rien}, {Qt::Key_Space, rien}},
       "couleur 2"},
  };
  for (const Cas& k : cas) {
    ContexteJeu c("MAISON", 6, 1);
    std::string fait;
    ServicesJeu services;
    services.ouvertureReglages = [&](FrmJouer&) { fait = "reglages " + std::to_string(c.prog.ModeRetour); };
    services.scores = [&](FrmJouer&) -> QWidget* {
      fait = "scores";
      return nullptr;
    };
    services.aPropos = [&](FrmJouer&) -> QWidget* {
      fait = "apropos";
      return nullptr;
    };
    services.ouvreur = [&](const std::string& chemin) {
      if (chemin == c.prog.CheminAppli + "aide.htm") fait = "aide";
      return true;
    };
    auto f = c.Ouvrir(services);
    f->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(f->isActiveWindow(), 2000);
    Repondeur r({QStringLiteral("Non")});
    for (const auto& [touche, modificateurs] : k.touches) QTest::keyClick(f->windowHandle(), touche, modificateurs);
    f->Redessiner();
    if (f->vue().Pause()->isVisible()) fait = "pause";
    if (c.prog.reglages.Couleur != 1) fait = "couleur " + std::to_string(c.prog.reglages.Couleur);
    if (!r.textes.empty() && r.textes[0].startsWith(Q("Voulez-vous vraiment quitter"))) fait = "question quitter";
    EXPECT_EQ(fait, k.attendu) << k.geste;
    f->activateWindow(); // as the desktop does once a message box has closed
    QTRY_VERIFY_WITH_TIMEOUT(f->isActiveWindow(), 2000);
    EXPECT_EQ(QApplication::focusWidget(), f->findChild<QWidget*>(QStringLiteral("CmdFoc"))) << k.geste;
  }
}

} // namespace varlo::test
