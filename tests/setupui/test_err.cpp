// The error window: its texts and buttons, a second report, the code "111", the mail and its fallback.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Outils.h"
#include "support/EvenementsQt.h"
#include "support/NomsAccessibles.h"
#include "platform/Liens.h"
#include "platform/Processus.h"
#include "setup/Installation.h"
#include "ui/FrmErr.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

using test::Attendre;
using test::DossierTemp;
using test::Repondeur;

// Program-wide values and hooks that record instead of acting; the window is removed at the end.
struct Banc {
  Programme prog;
  Erreurs err;
  int fermetures = 0, fins = 0;
  std::vector<std::string> ouverts;
  ServicesErreur services; // given to the window when the first report opens it
  Banc() {
    err.ouvrirFenetre = [this] { FrmErr::Signaler(prog, err, services); };
    services.fermetureJeu = [this] { ++fermetures; };
    services.finProgramme = [this] { ++fins; };
    services.ouvreur = [this](const std::string& s) {
      ouverts.push_back(s);
      return true;
    };
  }
  ~Banc() { delete FrmErr::Courante(); }
};

// The window shows where and what failed, with its caption and buttons; Enter is "Continuer".
TEST(FrmErr, TextesEtBoutons) {
  Banc b;
  b.err.Signaler(lieu::OPTIONS_LECTURE, ERR_FIN_FICHIER);
  FrmErr* f = FrmErr::Courante();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "ERROR");
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(f->isModal());
  EXPECT_EQ(f->txtE()->toPlainText(), QString::fromUtf8("Erreur n° 106 - 62\n\nL'entrée dépasse la fin de fichier"));
  EXPECT_EQ(f->cmdMail()->text(), "Envoyer un email pour signaler l'erreur");
  EXPECT_EQ(f->cmdEnd()->text(), QString::fromUtf8("Arrêt définitif du programme"));
  EXPECT_EQ(f->cmdFerme()->text(), "Continuer");
  EXPECT_TRUE(f->cmdFerme()->isDefault());
  // A screen reader names every control in words, the hidden box that holds the focus included.
  EXPECT_EQ(test::ControlesSansNom(f).join(QLatin1Char(',')).toStdString(), "");
  // The check of the code "111" runs on a single-shot timer of the window: once it has run, the window stays.
  ASSERT_TRUE(Attendre([&] {
    for (const QTimer* t : f->findChildren<QTimer*>())
      if (t->isActive()) return false;
    return true;
  }));
  EXPECT_TRUE(f->cmdFerme()->isEnabled()); // not "111"
  EXPECT_EQ(b.fermetures, 0);
  QPointer<FrmErr> garde = f;
  QTest::keyClick(f, Qt::Key_Return);
  EXPECT_TRUE(Attendre([&] { return garde.isNull(); }));
}

// A second report brings the open window back without changing its text; "Arrêt définitif" ends the program.
TEST(FrmErr, SecondRapport) {
  Banc b;
  b.err.Signaler(lieu::OPTIONS_LECTURE, ERR_TYPE);
  FrmErr* f = FrmErr::Courante();
  const QString texte = f->txtE()->toPlainText();
  b.err.Signaler(lieu::LEXIQUE_LECTURE, ERR_FIN_FICHIER);
  EXPECT_EQ(FrmErr::Courante(), f);
  EXPECT_EQ(f->txtE()->toPlainText(), texte);
  QTest::mouseClick(f->cmdEnd(), Qt::LeftButton);
  EXPECT_EQ(b.fins, 1);
}

// The word file missing ("111"): 100 ms later "Continuer" is disabled and the game window is closed.
TEST(FrmErr, Code111) {
  Banc b;
  b.err.Signaler(lieu::MOTS_ABSENT, ERR_INTROUVABLE);
  FrmErr* f = FrmErr::Courante();
  EXPECT_TRUE(f->cmdFerme()->isEnabled());
  EXPECT_TRUE(Attendre([&] { return b.fermetures == 1; }));
  EXPECT_FALSE(f->cmdFerme()->isEnabled());
  QTest::keyClick(f, Qt::Key_Return); // Enter does nothing now
  EXPECT_EQ(FrmErr::Courante(), f);
  // Reported while another report's window is open, it closes the game window too.
  delete f;
  b.err.Signaler(lieu::LEXIQUE_ABSENT, ERR_INTROUVABLE);
  b.err.Signaler(lieu::MOTS_ABSENT, ERR_INTROUVABLE);
  EXPECT_TRUE(Attendre([&] { return b.fermetures == 2; }));
}

// The mail goes to a program as an argument list, subject "Micro_Varlo", body with the latest values.
TEST(FrmErr, MailEnvoye) {
  Banc b;
  DossierTemp d;
  const std::string sortie = d.Fichier("argv"), script = d.Fichier("mail.sh");
  std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" << sortie << "'\n";
  ::chmod(script.c_str(), 0755);
  b.services.messagerie = Messagerie{script, ""};
  b.err.Signaler(lieu::OPTIONS_LECTURE, ERR_TYPE);
  b.err.Signaler(lieu::LEXIQUE_LECTURE, ERR_FIN_FICHIER); // the mail takes these
  Repondeur r;
  QTest::mouseClick(FrmErr::Courante()->cmdMail(), Qt::LeftButton);
  ASSERT_TRUE(AttendreProgrammes(5000));
  std::ifstream in(sortie, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string attendu = std::string("--subject") + '\0' + "Micro_Varlo" + '\0' + "--body" + '\0' +
                              Cp1252VersUtf8(" Erreur n\xB0 108 - 62\r\n\r\n" + TexteErreur(62)) + '\0' +
                              kAdresseContact + '\0';
  EXPECT_EQ(s.str(), attendu);
  EXPECT_TRUE(r.textes.isEmpty()); // no fallback message
}

// A mail program that makes `<script>.lance` as it starts, writes its arguments and exits with `code`; with
// `attente`, it first waits for that file.
std::string Script(const DossierTemp& d, const std::string& nom, int code, const std::string& attente = "") {
  const std::string chemin = d.Fichier(nom);
  std::ofstream f(chemin);
  f << "#!/bin/sh\n: > '" << chemin << ".lance'\n";
  if (!attente.empty())
    f << "i=0; while [ ! -e '" << attente << "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n";
  f << "printf '%s' \"$*\" > '" << chemin << ".args'\nexit " << code << "\n";
  f.close();
  ::chmod(chemin.c_str(), 0755);
  return chemin;
}

// No mail program could carry the report (none starts, or each ends in failure, as xdg-email does where no
// mail program is set up): the fallback message with the contact address; "Oui" opens the web site, "Non"
// nothing. The window is never held while the programs run.
TEST(FrmErr, SansMessagerie) {
  struct Cas {
    const char* nom;
    int messagerie, ouvreur; // exit codes; -1: not installed
    const char* reponse;
  };
  const Cas cas[] = {
      {"aucun programme, Oui", -1, -1, "Oui"},
      {"aucun programme, Non", -1, -1, "Non"},
      {"xdg-email sans compte, ouvreur en echec", 3, 4, "Oui"},
      {"xdg-email sans compte, pas d'ouvreur", 3, -1, "Non"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Banc b;
    DossierTemp d;
    const std::string go = d.Fichier("go");
    b.services.messagerie = Messagerie{c.messagerie < 0 ? d.Fichier("absent") : Script(d, "m.sh", c.messagerie, go),
                                       c.ouvreur < 0 ? d.Fichier("absent2") : Script(d, "o.sh", c.ouvreur)};
    b.err.Signaler(lieu::OPTIONS_LECTURE, ERR_TYPE);
    Repondeur r(c.reponse);
    QTest::mouseClick(FrmErr::Courante()->cmdMail(), Qt::LeftButton);
    if (c.messagerie >= 0) {
      // The mail program waits for its go: the window goes on meanwhile, with nothing to say yet.
      ASSERT_TRUE(Attendre([&] { return std::filesystem::exists(d.Fichier("m.sh.lance")); }));
      ASSERT_TRUE(test::ApresLesEvenementsEnAttente());
      EXPECT_TRUE(r.textes.isEmpty());
      EXPECT_TRUE(FrmErr::Courante()->isVisible());
      std::ofstream(go) << "";
    }
    ASSERT_TRUE(AttendreProgrammes(15000));
    ASSERT_TRUE(Attendre([&] { return !r.textes.isEmpty(); }));
    ASSERT_EQ(r.textes.size(), 1);
    EXPECT_TRUE(r.textes[0].startsWith("Impossible de trouver votre programme de messagerie.            \n\n"));
    EXPECT_TRUE(r.textes[0].contains(QString("utiliser l'adresse \"") + kAdresseContact + "\" ou l'envoyer"));
    EXPECT_EQ(r.titres[0], "Micro Varlo");
    if (std::string(c.reponse) == "Oui") {
      EXPECT_EQ(b.ouverts, std::vector<std::string>{kSiteInternet});
    } else {
      EXPECT_TRUE(b.ouverts.empty());
    }
  }
}

// A mail program that fails hands the report to the mailto opener; when that one succeeds nothing is shown.
TEST(FrmErr, OuvreurApresUneMessagerieEnEchec) {
  Banc b;
  DossierTemp d;
  const std::string ouvreur = Script(d, "o.sh", 0);
  b.services.messagerie = Messagerie{Script(d, "m.sh", 3), ouvreur};
  b.err.Signaler(lieu::OPTIONS_LECTURE, ERR_TYPE);
  Repondeur r;
  QTest::mouseClick(FrmErr::Courante()->cmdMail(), Qt::LeftButton);
  ASSERT_TRUE(AttendreProgrammes(15000));
  // The programs' outcome reaches the window through a posted call, delivered by now.
  ASSERT_TRUE(test::ApresLesEvenementsEnAttente());
  EXPECT_TRUE(r.textes.isEmpty());
  std::ifstream in(ouvreur + ".args");
  std::string adresse;
  std::getline(in, adresse);
  EXPECT_EQ(adresse.rfind(std::string("mailto:") + kAdresseContact + "?subject=Micro_Varlo&body=", 0), 0u) << adresse;
}

} // namespace
} // namespace varlo
