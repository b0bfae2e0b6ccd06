// A player's name is kept in Windows-1252: the name box refuses what that code lacks as it is typed, so it
// never shows a name other than the one saved (an emoji used to show in the box and be saved as "?").
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "Outils.h"
#include "base/Cp1252.h"
#include "ui/Demarrage.h"
#include "ui/FrmIntro.h"

namespace varlo {
namespace {

struct BancNoms {
  test::DossierTemp dossier;
  Contexte ctx;
  QPointer<FrmIntro> f;
  BancNoms() {
    ctx.prog.CheminAppli = test::PreparerJeu(dossier, false);
    ctx.prog.ModeRetour = RETOUR_DEMARRAGE;
    ctx.err.ouvrirFenetre = [] {};
  }
  ~BancNoms() { delete f.data(); }
  QLineEdit* Ouvrir() {
    test::Repondeur r("OK"); // the missing lexicon's message
    f = new FrmIntro(ctx);
    f->Ouvrir();
    EXPECT_TRUE(test::Attendre([&] { return f->isVisible(); }));
    auto* nom = static_cast<QLineEdit*>(f->controle("TxtNomJ1"));
    nom->setFocus();
    nom->clear();
    return nom;
  }
};

// Sends each character as a keyboard does (one key event for an emoji's two UTF-16 units).
void Taper(QLineEdit* e, const QString& texte) {
  for (int i = 0; i < texte.size();) {
    const int n = texte.at(i).isHighSurrogate() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, texte.mid(i, n), Qt::NoModifier);
    i += n;
  }
}

TEST(FrmIntroNoms, LaBoiteMontreLeNomEnregistre) {
  struct Cas {
    const char* tape;
    const char* montre; // UTF-8; also what is kept, in Windows-1252
  };
  const Cas cas[] = {
      {"Aurel\xF0\x9F\x98\x80", "Aurel"},           // an emoji at the end
      {"\xF0\x9F\x98\x80Zo\xC3\xAB", "Zo\xC3\xAB"}, // an emoji first; "ë" is kept
      {"\xE2\x82\xAC"
       "uro?",
       "\xE2\x82\xAC"
       "uro?"},                                           // "€" is in the code, and so is a typed "?"
      {"\xCE\xA9mega \xC5\x92uvre", "mega \xC5\x92uvre"}, // Greek omega refused, "Œ" kept
      {"A\xE4\xB8\xADn\xE2\x80\x94", "An\xE2\x80\x94"},   // a Chinese character refused, the dash "—" kept
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    BancNoms b;
    QLineEdit* nom = b.Ouvrir();
    Taper(nom, QString::fromUtf8(c.tape));
    EXPECT_EQ(nom->text(), QString::fromUtf8(c.montre));
    EXPECT_EQ(b.ctx.prog.reglages.NomJ1, Utf8VersCp1252(c.montre));
    EXPECT_EQ(Cp1252VersUtf8(b.ctx.prog.reglages.NomJ1), c.montre);
  }
}

// A refused character typed in the middle leaves the cursor where it was: the next letter goes there.
TEST(FrmIntroNoms, LeCurseurResteEnPlace) {
  BancNoms b;
  QLineEdit* nom = b.Ouvrir();
  Taper(nom, QStringLiteral("Aul"));
  nom->setCursorPosition(2);
  Taper(nom, QString::fromUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(nom->text(), QStringLiteral("Aul"));
  EXPECT_EQ(nom->cursorPosition(), 2);
  Taper(nom, QStringLiteral("re"));
  EXPECT_EQ(nom->text(), QStringLiteral("Aurel"));
  EXPECT_EQ(b.ctx.prog.reglages.NomJ1, "Aurel");
}

} // namespace
} // namespace varlo
