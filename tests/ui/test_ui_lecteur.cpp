// The game window and the end-of-game dialog as a screen reader hears them, through Qt's accessibility on the
// real widgets (what AT-SPI passes on to Orca): every cell, the answer row, the panels' figures with their
// captions and players, the lights, the commands and the covers, their names following the board, and the
// one announcement of a judged row once its marking has ended.
#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "OutilsUi.h"
#include "ui/FrmDial1.h"

namespace varlo::test {
namespace {

QString Nom(QObject* o) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
  return i != nullptr ? i->text(QAccessible::Name) : QString();
}
QString Description(QObject* o) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
  return i != nullptr ? i->text(QAccessible::Description) : QString();
}
QWidget* Enfant(QWidget* w, const char* nom) { return w->findChild<QWidget*>(QString::fromLatin1(nom)); }

// The accessibility events of the program, as a platform bridge would receive them, while it lives.
class Ecoute {
 public:
  std::function<void(QAccessibleEvent*)> surEvenement;
  Ecoute() {
    actuelle_ = this;
    QAccessible::setActive(true);
    precedent_ = QAccessible::installUpdateHandler(&Ecoute::Recevoir);
  }
  ~Ecoute() {
    QAccessible::installUpdateHandler(precedent_);
    QAccessible::setActive(false);
    actuelle_ = nullptr;
  }

 private:
  static void Recevoir(QAccessibleEvent* e) {
    if (actuelle_ != nullptr && actuelle_->surEvenement) actuelle_->surEvenement(e);
  }
  static inline Ecoute* actuelle_ = nullptr;
  QAccessible::UpdateHandler precedent_ = nullptr;
};

} // namespace

// Cells, answer row and panels say what they show, and follow the board: the first letter and the dots of
// an unknown word, the letters typed, the marks of a judged row, the turn passing, a found word's point and
// light.
TEST(LecteurEcranTest, LePlateauSeLitEtSuitLaPartie) {
  ContexteJeu c("MAISON", 6, 1);
  c.prog.reglages.Verifier = 0;
  auto f = c.Ouvrir();
  f->hote().ToutArreter();
  VuePlateau& v = f->vue();
  EXPECT_EQ(Nom(v.CelluleGrille(6, 1)), Q("ligne 1, case 1 : M"));
  EXPECT_EQ(Nom(v.CelluleGrille(6, 2)), Q("ligne 1, case 2 : à trouver"));
  EXPECT_EQ(Nom(v.CelluleGrille(6, 7)), Q("ligne 2, case 1 : vide"));
  EXPECT_EQ(Nom(Enfant(&v, "Fra6Lettre")), Q("Grille"));
  EXPECT_EQ(Description(Enfant(&v, "Fra6Lettre")), Q("6 lignes de 6 cases"));
  EXPECT_EQ(Nom(Enfant(&v, "lblNom1")), Q("Joueur 1 : Aurel, à son tour"));
  EXPECT_EQ(Nom(Enfant(&v, "lblNom2")), Q("Joueur 2 : Ninette"));

  QTest::keyClicks(f.get(), "ma");
  f->hote().ToutArreter();
  EXPECT_EQ(Nom(v.CelluleReponse(6, 1)), Q("réponse, case 1 : M"));
  EXPECT_EQ(Nom(v.CelluleReponse(6, 3)), Q("réponse, case 3 : vide"));
  EXPECT_EQ(Nom(Enfant(&v, "Fra6Rep")), Q("Réponse : M A"));
  EXPECT_EQ(Description(Enfant(&v, "Fra6Rep")), Q("2 lettres sur 6"));

  QTest::keyClick(f.get(), Qt::Key_Backspace);
  QTest::keyClicks(f.get(), "szzzz");
  f->hote().ToutArreter();
  Juger(*f);
  f->Redessiner();
  const char* attendus[] = {"ligne 1, case 1 : M, bien placée",
                            "ligne 1, case 2 : S, mal placée",
                            "ligne 1, case 3 : Z, absente",
                            "ligne 1, case 6 : Z, absente",
                            "ligne 2, case 1 : M",
                            "ligne 2, case 2 : à trouver"};
  const int cases[] = {1, 2, 3, 6, 7, 8};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Nom(v.CelluleGrille(6, cases[i])), Q(attendus[i]));
  EXPECT_EQ(Nom(Enfant(&v, "Fra6Rep")), Q("Réponse : vide"));
  EXPECT_EQ(Description(Enfant(&v, "Fra6Rep")), Q("0 lettre sur 6"));
  // The turn passed to Ninette, whose word clock runs full.
  EXPECT_EQ(Nom(Enfant(&v, "lblNom1")), Q("Joueur 1 : Aurel"));
  EXPECT_EQ(Nom(Enfant(&v, "lblNom2")), Q("Joueur 2 : Ninette, à son tour"));
  EXPECT_EQ(Nom(Enfant(&v, "lblTemps2")), Q("Temps pour le mot de Ninette : 120 secondes"));
  EXPECT_EQ(Nom(Enfant(&v, "lblPoint1")), Q("Points de Aurel : 0"));
  EXPECT_EQ(Nom(Enfant(&v, "LblScoJ2")), Q("Score de Ninette : 0"));
  EXPECT_EQ(Nom(Enfant(&v, "LblTJ1")), Q("Temps de jeu de Aurel : 00:00"));
  EXPECT_EQ(Nom(Enfant(&v, "lblTempsRestJ1")), Q("Temps restant : 15:00"));
  EXPECT_EQ(Nom(Enfant(&v, "LblJ1_2")), Q("Temps de jeu"));
  EXPECT_EQ(Nom(Enfant(&v, "Rampe1")), Q("Voyants de Aurel : 0 point sur 6"));

  // Ninette finds the word: her point, her first light lit.
  Repondeur r;
  QTest::keyClicks(f.get(), "maison");
  f->hote().ToutArreter();
  Juger(*f);
  f->hote().ToutArreter();
  f->Redessiner();
  ASSERT_FALSE(r.textes.empty());
  EXPECT_EQ(Nom(Enfant(&v, "lblPoint2")), Q("Points de Ninette : 1"));
  EXPECT_EQ(Nom(Enfant(&v, "Rampe2")), Q("Voyants de Ninette : 1 point sur 6"));
  EXPECT_EQ(Nom(v.Voyant(2, 1)), Q("voyant 1 de Ninette, allumé"));
  EXPECT_EQ(Nom(v.VoyantEteint(2, 2)), Q("voyant 2 de Ninette, éteint"));
  EXPECT_EQ(Nom(Enfant(&v, "LblNdeMots")), Q("Mots : 2"));
}

// Every command says what it does; the focus button the keys go through says where they go; the pause cover
// and its hourglass, and the cover of the other windows, say what they ask.
TEST(LecteurEcranTest, LesCommandesEtLesCouverturesSeNomment) {
  ContexteJeu c("MAISON", 6, 0);
  auto f = c.Ouvrir();
  f->hote().ToutArreter();
  VuePlateau& v = f->vue();
  const std::pair<Commande, const char*> noms[] = {
      {Commande::Nouveau, "Nouveau"},  {Commande::Pause, "Pause"},           {Commande::Couleur, "Couleur"},
      {Commande::Scores, "Scores"},    {Commande::Options, "Options"},       {Commande::Aide, "Aide"},
      {Commande::APropos, "À propos"}, {Commande::Quitter, "Quitter le jeu"}};
  for (const auto& [commande, nom] : noms) EXPECT_EQ(Nom(v.Bouton(commande)), Q(nom));
  EXPECT_EQ(Description(v.Bouton(Commande::Couleur)), Q("Couleur du plateau (Alt+C)"));
  EXPECT_EQ(Description(v.Bouton(Commande::Aide)), Q("Aide du jeu (F1)"));
  EXPECT_EQ(Nom(f->findChild<QWidget*>(QStringLiteral("CmdFoc"))), Q("Plateau de jeu, tapez votre mot"));
  EXPECT_EQ(Nom(Enfant(&v, "Img1")), Q("Micro Varlo"));
  // One player: the name alone, no turn to tell.
  EXPECT_EQ(Nom(Enfant(&v, "lblNom1")), Q("Joueur 1 : Aurel"));
  EXPECT_EQ(Nom(Enfant(&v, "LblTJ1seul")), Q("Temps de jeu de Aurel : 00:00"));

  QTest::mouseClick(v.Bouton(Commande::Pause), Qt::LeftButton);
  EXPECT_EQ(Nom(v.Pause()), Q("Pause"));
  EXPECT_EQ(Description(v.Pause()), Q("Pour reprendre la partie, cliquez sur le sablier."));
  EXPECT_EQ(Nom(v.BoutonSablier()), Q("Reprendre la partie"));
  QTest::mouseClick(v.BoutonSablier(), Qt::LeftButton);
  EXPECT_EQ(Nom(v.Couverture()), Q("Revenir à la partie"));
  EXPECT_EQ(Description(v.Couverture()), Q("Cliquez ici pour reprendre la partie..."));
}

// A judged row is announced once, when its marking has ended: one event on the focus button the keys go
// through, its description the whole row, sent when every cell already says its mark (not while the letters
// are still being marked one by one). A refused word judges no row and announces nothing.
TEST(LecteurEcranTest, UneRangeeJugeeEstAnnonceeUneFoisSonMarquageFini) {
  ContexteJeu c("MAISON", 6, 1, {"MOUTON"});
  auto f = c.Ouvrir();
  f->hote().ToutArreter();
  QWidget* foc = f->findChild<QWidget*>(QStringLiteral("CmdFoc"));
  VuePlateau& v = f->vue();
  Ecoute ecoute;
  // Events reach a bridge only where the platform has one, connected to a screen reader's bus (xcb on a
  // desktop; Qt's offscreen platform has none): ctest runs this test again on a private X server with its
  // own accessibility bus (ui_lecteur_xcb), where the bridge must come up.
  if (QGuiApplication::platformName() == QStringLiteral("xcb")) QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 5000);
  if (!QAccessible::isActive()) {
    ASSERT_FALSE(qEnvironmentVariableIsSet("VARLO_EXIGER_ACCESSIBILITE")) << "no accessibility bridge on this platform";
    GTEST_SKIP() << "no accessibility bridge on the " << QGuiApplication::platformName().toStdString()
                 << " platform: ctest runs this test on X (ui_lecteur_xcb)";
  }
  std::vector<QString> annonces;
  std::vector<bool> marquesVues;
  ecoute.surEvenement = [&](QAccessibleEvent* e) {
    if (e->object() != foc || e->type() != QAccessible::DescriptionChanged) return;
    annonces.push_back(Description(foc));
    bool toutes = true;
    for (int k = 1; k <= 6; ++k) toutes = toutes && Nom(v.CelluleGrille(6, k)).contains(QLatin1Char(','));
    marquesVues.push_back(toutes);
  };
  {
    Repondeur r; // "MZZZZZ" is no word: refused, no row judged
    QTest::keyClicks(f.get(), "mzzzzz");
    f->hote().ToutArreter();
    f->jeu().Tick(Minuterie::TimCoup);
    f->Redessiner();
    ASSERT_EQ(r.textes.size(), 1u);
  }
  EXPECT_TRUE(annonces.empty());
  QTest::keyClicks(f.get(), "mouton");
  f->hote().ToutArreter();
  Juger(*f);
  f->Redessiner();
  QCoreApplication::processEvents();
  ASSERT_EQ(annonces.size(), 1u);
  EXPECT_EQ(annonces[0], Q("Ligne 1 : M bien placée, O absente, U absente, T absente, O bien placée, N bien placée."));
  EXPECT_TRUE(marquesVues[0]);
  // Later drawings of the board announce nothing more.
  f->jeu().plateau.Modifie();
  f->Redessiner();
  QCoreApplication::processEvents();
  EXPECT_EQ(annonces.size(), 1u);
}

// The end-of-game dialog: its texts, the winner and both answers are named.
TEST(LecteurEcranTest, LeDialogueDeFinSeLit) {
  ContexteJeu c("MAISON", 6, 1);
  auto f = c.Ouvrir();
  f->hote().ToutArreter();
  FrmDial1 d("Aurel", f.get());
  QStringList noms;
  for (QWidget* w : d.findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(w) == nullptr && qobject_cast<QPushButton*>(w) == nullptr) continue;
    const QString n = Nom(w);
    EXPECT_FALSE(n.trimmed().isEmpty()) << w->objectName().toStdString();
    noms << n;
  }
  EXPECT_TRUE(noms.contains(Q("Gagnant : Aurel"))) << noms.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(noms.contains(Q("Oui, rejouer")));
  EXPECT_TRUE(noms.contains(Q("Non, ne pas rejouer")));
}

} // namespace varlo::test
