// The setup window drawn offscreen: opening steps, layouts, bars, names, defaults, lexicon, closing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "Outils.h"
#include "support/EvenementsQt.h"
#include "setup/Options.h"
#include "ui/Demarrage.h"
#include "ui/FrmErr.h"
#include "ui/FrmIntro.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

using test::Attendre;
using test::DossierTemp;
using test::Repondeur;

int Px(int twips) { return (twips + 7) / 15; }

// A game folder, the program-wide values and a setup window on them.
struct Banc {
  DossierTemp dossier;
  Contexte ctx;
  QPointer<FrmIntro> f;
  int jouer = 0;
  QStringList rapports;
  explicit Banc(bool lexique = true, uint8_t mode = RETOUR_DEMARRAGE) {
    ctx.prog.CheminAppli = test::PreparerJeu(dossier, lexique);
    ctx.prog.ModeRetour = mode;
    ctx.err.ouvrirFenetre = [this] {
      rapports << QString::fromStdString(ctx.err.ErrLieu) + " " + QString::number(ctx.err.ErrNumero);
    };
  }
  ~Banc() { delete f.data(); }
  void Options(const Reglages& r) { test::EcrireOctets(dossier.Chemin(), "options.ret", TexteOptions(r)); }
  FrmIntro& Ouvrir() {
    f = new FrmIntro(ctx);
    f->surJouer = [this] { ++jouer; };
    f->Ouvrir();
    EXPECT_FALSE(f->isVisible()); // hidden while it opens
    EXPECT_TRUE(Attendre([&] { return f->isVisible(); }));
    return *f;
  }
  QString Texte(const char* nom) {
    QWidget* w = f->controle(nom);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
    return {};
  }
};

// The first start shows the missing-file defaults, the bars with their ranges, steps and labels.
TEST(FrmIntro, PremierDemarrage) {
  Banc b;
  FrmIntro& f = b.Ouvrir();
  EXPECT_EQ(f.windowTitle(), "  Micro VARLO");
  EXPECT_EQ(b.Texte("TxtNomJ1"), "Aurel");
  EXPECT_EQ(b.Texte("TxtNomJ2"), "Ninette");
  EXPECT_EQ(b.Texte("lblTemps"), "15 sec");
  EXPECT_EQ(b.Texte("LblMaxP"), "10");
  EXPECT_EQ(b.Texte("LblTpsJ1"), "15 min");
  EXPECT_EQ(b.ctx.prog.TpsRestant, 900);
  struct {
    const char* nom;
    int min, max, petit, grand, position;
  } barres[] = {{"HSTemps", 10, 120, 1, 10, 15}, {"HSMaxPoints", 4, 10, 1, 1, 10}, {"HSTempsJ1", 10, 30, 1, 10, 15}};
  for (auto c : barres) {
    QScrollBar* hs = f.barre(c.nom);
    ASSERT_NE(hs, nullptr) << c.nom;
    EXPECT_EQ(hs->orientation(), Qt::Horizontal);
    EXPECT_EQ(hs->minimum(), c.min) << c.nom;
    EXPECT_EQ(hs->maximum(), c.max) << c.nom;
    EXPECT_EQ(hs->singleStep(), c.petit) << c.nom;
    EXPECT_EQ(hs->pageStep(), c.grand) << c.nom;
    EXPECT_EQ(hs->value(), c.position) << c.nom;
  }
  struct {
    const char* groupe;
    int index;
  } coches[] = {{"OptNJoueurs", 1}, {"optNbLettre", 8}, {"optVerif", 1}, {"OptVoca", 2},
                {"optCorrect", 1},  {"optSon", 1},      {"OptCoul", 1},  {"OptQuiDem", 3}};
  for (auto c : coches) EXPECT_TRUE(f.option(c.groupe, c.index)->isChecked()) << c.groupe;
  EXPECT_EQ(f.option("optSon", 1)->text(), "Oui");
  EXPECT_EQ(f.size(), QSize(Px(intro::kFra1Largeur + 300), Px(intro::kFra1Hauteur + intro::kFra2Hauteur + 150)));
  EXPECT_FALSE(f.controle("CmdRetour")->isVisible());
  EXPECT_FALSE(f.controle("CmdFermer")->isVisible());
  EXPECT_TRUE(f.controle("Fra2")->isVisible());
  EXPECT_TRUE(b.rapports.isEmpty());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.aide(i)->toolTip(), "Plus d'infos");
}

// Each reason for opening shows its frames and buttons at their places.
TEST(FrmIntro, DispositionParModeRetour) {
  struct {
    uint8_t mode;
    bool fra1, fra2, options, fermer;
    const char* quitter;
    int hauteur;
  } cas[] = {
      {RETOUR_NOUVEAU, true, false, true, false, "Quitter", intro::kFra1Hauteur + 390},
      {RETOUR_OPTIONS, false, true, true, true, "Annuler", intro::kFra2Hauteur + 330},
      {RETOUR_AUCUN, true, false, true, false, "Annuler", intro::kFra1Hauteur + 420},
  };
  for (auto c : cas) {
    SCOPED_TRACE(int(c.mode));
    Banc b(true, c.mode);
    FrmIntro& f = b.Ouvrir();
    EXPECT_EQ(f.controle("Fra1")->isVisible(), c.fra1);
    EXPECT_EQ(f.controle("Fra2")->isVisible(), c.fra2);
    EXPECT_EQ(f.controle("CmdRetour")->isVisibleTo(f.controle("Fra1")), c.options);
    EXPECT_EQ(f.controle("CmdFermer")->isVisibleTo(f.controle("Fra2")), c.fermer);
    EXPECT_EQ(b.Texte("CmdQuitter"), c.quitter);
    EXPECT_EQ(f.height(), Px(c.hauteur));
    if (c.mode == RETOUR_OPTIONS) {
      EXPECT_EQ(f.controle("Fra2")->y(), Px(intro::kFra2HautSeul));
    }
  }
  // "Options" after "Nouveau": the options frame below the players, "Fermer" hidden, the window taller.
  Banc b(true, RETOUR_NOUVEAU);
  FrmIntro& f = b.Ouvrir();
  QTest::mouseClick(f.controle("CmdRetour"), Qt::LeftButton);
  EXPECT_TRUE(f.controle("Fra2")->isVisible());
  EXPECT_EQ(f.controle("Fra2")->y(), Px(intro::kFra2HautSous));
  EXPECT_FALSE(f.controle("CmdFermer")->isVisible());
  EXPECT_EQ(f.controle("FraI")->height(), Px(1515));
  EXPECT_EQ(f.controle("CmdDef")->y(), Px(3900));
  EXPECT_EQ(f.height(), Px(intro::kFra1Hauteur + intro::kFra2Hauteur + 150));
}

// What a control shows, in its parent: the whole widget, or for a radio button or a label the part its text
// takes (a radio's text starts at its left edge; a label's text sits as it is aligned).
QRect Contenu(const QWidget* w) {
  QRect r = w->geometry();
  if (qobject_cast<const QRadioButton*>(w)) r.setWidth(std::min(r.width(), w->sizeHint().width()));
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    const int largeur = std::min(r.width(), l->sizeHint().width());
    if (l->alignment() & Qt::AlignHCenter) r.moveLeft(r.x() + (r.width() - largeur) / 2);
    r.setWidth(largeur);
  }
  return r;
}

// Every visible control of the window lies inside its frame's content area (below a frame's caption, inside
// its border), has the room its text asks for, and stands clear of its neighbours: 6 pixels across on a row,
// no overlap up and down.
void VerifierLisible(QWidget* fenetre, const char* cas) {
  SCOPED_TRACE(cas);
  const auto enfants = fenetre->findChildren<QWidget*>();
  for (QWidget* w : enfants) {
    if (!w->isVisibleTo(fenetre) || w->objectName() == "Foc") continue;
    QWidget* parent = w->parentWidget();
    const QRect zone = parent == fenetre ? fenetre->rect() : parent->contentsRect();
    EXPECT_TRUE(zone.contains(w->geometry()))
        << w->objectName().toStdString() << " at " << w->geometry().x() << "," << w->geometry().y() << " " << w->width()
        << "x" << w->height() << " outside " << parent->objectName().toStdString() << "'s " << zone.x() << ","
        << zone.y() << " " << zone.width() << "x" << zone.height();
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w) ||
        qobject_cast<QScrollBar*>(w) || qobject_cast<QLineEdit*>(w)) {
      if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QScrollBar*>(w)) {
        EXPECT_LE(w->sizeHint().width(), w->width()) << w->objectName().toStdString() << " cuts its text";
      }
      EXPECT_LE(w->sizeHint().height(), w->height()) << w->objectName().toStdString() << " is crushed";
    }
    for (QWidget* v : enfants) {
      if (v == w || v->parentWidget() != parent || !v->isVisibleTo(fenetre) || v->objectName() == "Foc") continue;
      const QRect a = Contenu(w), b = Contenu(v);
      const bool memeLigne = a.top() <= b.bottom() && b.top() <= a.bottom();
      if (memeLigne && a.x() <= b.x()) {
        EXPECT_GE(b.left() - a.right() - 1, 6)
            << w->objectName().toStdString() << " runs into " << v->objectName().toStdString();
      }
    }
  }
}

// Each of the window's layouts is readable: the opening with one and with two players, the options alone
// ("Options" of the game window, the colour frame at its lower height), the players alone ("Nouveau"), then
// the options below them, and the two-player layout set again after one player.
TEST(FrmIntro, ChaqueDispositionEstLisible) {
  {
    Banc b;
    VerifierLisible(&b.Ouvrir(), "ouverture, deux joueurs");
  }
  {
    Banc b;
    Reglages r = ReglagesFichierAbsent();
    r.JeuA2 = 0;
    b.Options(r);
    VerifierLisible(&b.Ouvrir(), "ouverture, un joueur");
  }
  {
    Banc b(true, RETOUR_OPTIONS);
    FrmIntro& f = b.Ouvrir();
    EXPECT_EQ(f.controle("FraI")->height(), Px(intro::kFraIHauteurDepart));
    VerifierLisible(&f, "options seules");
  }
  Banc b(true, RETOUR_NOUVEAU);
  FrmIntro& f = b.Ouvrir();
  VerifierLisible(&f, "joueurs seuls");
  QTest::mouseClick(f.controle("CmdRetour"), Qt::LeftButton);
  VerifierLisible(&f, "options sous les joueurs");
  test::Cliquer(f.option("OptNJoueurs", 0));
  test::Cliquer(f.option("OptNJoueurs", 1));
  EXPECT_EQ(f.controle("TxtNomJ1")->x(), Px(intro::kTxtNomJ1Deux));
  VerifierLisible(&f, "deux joueurs de nouveau");
}

// A screen reader hears each control by its caption, or by a name in words for those without one (the name
// boxes, the bars, the help icons, the hidden box that holds the focus), never by the game's internal names.
TEST(FrmIntro, NomsAccessibles) {
  Banc b;
  FrmIntro& f = b.Ouvrir();
  for (QWidget* w : f.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&f) || w->objectName().isEmpty()) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    const QString nom = a->text(QAccessible::Name);
    EXPECT_FALSE(nom.isEmpty()) << w->objectName().toStdString();
    EXPECT_NE(nom, w->objectName()) << "said by its internal name";
  }
  auto nom = [&](const char* controle) {
    return QAccessible::queryAccessibleInterface(f.controle(controle))->text(QAccessible::Name);
  };
  EXPECT_EQ(nom("optNbLettre6"), "6 lettres");
  EXPECT_EQ(nom("OptCoul4"), "Contraste");
  EXPECT_EQ(nom("Foc"), QString::fromUtf8("Réglages de la partie"));
  EXPECT_EQ(nom("TxtNomJ2"), QString::fromUtf8("Nom du 2ème joueur"));
  EXPECT_EQ(nom("HSTemps"), "Temps imparti pour trouver un mot");
  EXPECT_EQ(nom("ImgInfos4"), QString::fromUtf8("Plus d'infos : Maximum de points à réaliser pour gagner"));
}

// "Options" in the players' frame makes the window taller and leaves it where it stands.
TEST(FrmIntro, OptionsNeDeplacePasLaFenetre) {
  Banc b(true, RETOUR_NOUVEAU);
  FrmIntro& f = b.Ouvrir();
  const QPoint avant = f.pos();
  const int hauteur = f.height();
  QTest::mouseClick(f.controle("CmdRetour"), Qt::LeftButton);
  EXPECT_GT(f.height(), hauteur);
  EXPECT_EQ(f.pos(), avant);
}

// Clicking the number of players rearranges the players' frame.
TEST(FrmIntro, NombreDeJoueurs) {
  Banc b;
  FrmIntro& f = b.Ouvrir();
  test::Cliquer(f.option("OptNJoueurs", 0));
  EXPECT_EQ(b.ctx.prog.reglages.JeuA2, 0);
  EXPECT_FALSE(f.controle("TxtNomJ2")->isVisible());
  EXPECT_FALSE(f.controle("LblN2")->isVisible());
  EXPECT_EQ(f.controle("TxtNomJ1")->x(), Px(1860));
  EXPECT_EQ(f.controle("LblN1")->x(), Px(1920));
  EXPECT_EQ(b.Texte("LblN1"), "Quel est votre nom ?");
  EXPECT_FALSE(f.option("OptQuiDem", 1)->isEnabled());
  EXPECT_EQ(f.controle("LblJC")->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(f.focusWidget(), f.controle("Foc"));
  test::Cliquer(f.option("OptNJoueurs", 1));
  EXPECT_TRUE(f.controle("TxtNomJ2")->isVisible());
  EXPECT_EQ(f.controle("TxtNomJ1")->x(), Px(480));
  EXPECT_EQ(f.controle("LblN1")->x(), Px(540));
  EXPECT_EQ(b.Texte("LblN1"), "Nom du 1er joueur");
  EXPECT_TRUE(f.option("OptQuiDem", 3)->isEnabled());
  EXPECT_EQ(f.controle("LblJC")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

// A bar moved by the user sets its value and label; "Options par défaut" changes labels, not thumbs.
TEST(FrmIntro, BarresEtOptionsParDefaut) {
  Banc b;
  FrmIntro& f = b.Ouvrir();
  QScrollBar* duree = f.barre("HSTempsJ1");
  for (int i = 0; i < 10; ++i) duree->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(b.Texte("LblTpsJ1"), "25 min");
  EXPECT_EQ(b.ctx.prog.TpsRestant, 1500);
  f.barre("HSTemps")->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(b.Texte("lblTemps"), "25 sec");
  EXPECT_EQ(b.ctx.prog.reglages.Tps, 25);
  test::Cliquer(f.option("OptCoul", 3));
  EXPECT_EQ(b.ctx.prog.reglages.Couleur, 3);
  QTest::mouseClick(f.controle("CmdDef"), Qt::LeftButton);
  EXPECT_EQ(b.Texte("LblTpsJ1"), "15 min");
  EXPECT_EQ(b.Texte("lblTemps"), "30 sec");
  EXPECT_EQ(duree->value(), 25);
  EXPECT_EQ(b.ctx.prog.TpsRestant, 900);
  EXPECT_TRUE(f.option("OptCoul", 1)->isChecked());
  EXPECT_EQ(b.ctx.prog.reglages.Tps, 30);
  duree->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(b.Texte("LblTpsJ1"), "24 min");
}

// An empty required name is refused with its message and the focus in its box; one player then plays.
TEST(FrmIntro, NomsRequis) {
  Banc b;
  FrmIntro& f = b.Ouvrir();
  auto* nom2 = static_cast<QLineEdit*>(f.controle("TxtNomJ2"));
  nom2->selectAll();
  QTest::keyClick(nom2, Qt::Key_Delete);
  EXPECT_EQ(b.ctx.prog.reglages.NomJ2, "");
  {
    Repondeur r("OK");
    QTest::mouseClick(f.controle("CmdJouer"), Qt::LeftButton);
    ASSERT_EQ(r.textes.size(), 1);
    EXPECT_EQ(r.textes[0], "Vous devez saisir un nom de joueur.     ");
    EXPECT_EQ(r.titres[0], "Micro Varlo");
  }
  EXPECT_EQ(b.jouer, 0);
  EXPECT_EQ(f.focusWidget(), nom2);
  test::Cliquer(f.option("OptNJoueurs", 0));
  QTest::mouseClick(f.controle("CmdJouer"), Qt::LeftButton);
  EXPECT_EQ(b.jouer, 1);
  EXPECT_EQ(b.ctx.prog.reglages.NomJ2, "");
  // Typing stops at 12 characters; accents are kept as Windows-1252.
  auto* nom1 = static_cast<QLineEdit*>(f.controle("TxtNomJ1"));
  nom1->clear();
  for (QChar c : QString::fromUtf8("Éloïse-Marie-Anne")) // accented letters as a keyboard sends them
    QTest::sendKeyEvent(QTest::Click, nom1, Qt::Key_unknown, QString(c), Qt::NoModifier);
  EXPECT_EQ(nom1->text(), QString::fromUtf8("Éloïse-Marie"));
  EXPECT_EQ(b.ctx.prog.reglages.NomJ1, Utf8VersCp1252("Éloïse-Marie"));
}

// A missing lexicon: its message, code "109", and the existence check off and disabled; the window shows.
TEST(FrmIntro, LexiqueAbsent) {
  Banc b(false);
  Repondeur r("OK");
  FrmIntro& f = b.Ouvrir();
  ASSERT_GE(r.textes.size(), 1);
  EXPECT_TRUE(r.textes[0].contains("varlodic.ret"));
  EXPECT_TRUE(b.rapports.contains("109 53"));
  EXPECT_TRUE(f.option("optVerif", 0)->isChecked());
  EXPECT_FALSE(f.option("optVerif", 0)->isEnabled());
  EXPECT_FALSE(f.option("optVerif", 1)->isEnabled());
  EXPECT_EQ(b.ctx.prog.reglages.Verifier, 0);
}

// A value the controls cannot show opens the error window with "107"; the setup window opens all the same.
TEST(FrmIntro, Code107DansLaFenetreDErreur) {
  Banc b;
  Reglages r = ReglagesFichierAbsent();
  r.NbLet = 10;
  b.Options(r);
  b.ctx.err.ouvrirFenetre = [&] { FrmErr::Signaler(b.ctx.prog, b.ctx.err); };
  FrmIntro& f = b.Ouvrir();
  ASSERT_NE(FrmErr::Courante(), nullptr);
  EXPECT_TRUE(FrmErr::Courante()->txtE()->toPlainText().startsWith(QString::fromUtf8("Erreur n° 107 - 340")));
  EXPECT_TRUE(f.isVisible());
  // The bars after the word length still show their values.
  EXPECT_EQ(b.Texte("lblTemps"), "15 sec");
  EXPECT_EQ(b.Texte("LblMaxP"), "10");
  EXPECT_EQ(b.Texte("LblTpsJ1"), "15 min");
  delete FrmErr::Courante();
}

// Closing writes the options; a folder that cannot be written says so once per run, and the game goes on.
TEST(FrmIntro, FermetureEcritLesOptions) {
  Banc b;
  FrmIntro& f = b.Ouvrir();
  test::Cliquer(f.option("optNbLettre", 6));
  QTest::mouseClick(f.controle("CmdQuitter"), Qt::LeftButton);
  EXPECT_TRUE(Attendre([&] { return b.f.isNull(); }));
  Reglages relu;
  Erreurs e;
  EXPECT_EQ(LireOptions(b.ctx.prog.CheminAppli, relu, e).etat, LectureOptions::Etat::Lu);
  EXPECT_EQ(relu.NbLet, 6);

  Banc ailleurs;
  FrmIntro& g = ailleurs.Ouvrir();
  QPointer<FrmIntro> g2 = new FrmIntro(ailleurs.ctx);
  g2->Ouvrir();
  ASSERT_TRUE(Attendre([&] { return g2->isVisible(); }));
  ailleurs.ctx.prog.CheminAppli = ailleurs.dossier.Fichier("disparu") + "/";
  {
    Repondeur r("OK");
    g.close();
    ASSERT_TRUE(Attendre([&] { return !r.textes.isEmpty(); }));
    ASSERT_TRUE(test::ApresLesEvenementsEnAttente());
    ASSERT_EQ(r.textes.size(), 1);
    EXPECT_TRUE(r.textes[0].contains("disparu/options.ret"));
  }
  {
    Repondeur r("OK");
    g2->close();
    ASSERT_TRUE(Attendre([&] { return g2.isNull() || !g2->isVisible(); })); // closed: its options written
    ASSERT_TRUE(test::ApresLesEvenementsEnAttente());
    EXPECT_TRUE(r.textes.isEmpty());
  }
}

} // namespace
} // namespace varlo
