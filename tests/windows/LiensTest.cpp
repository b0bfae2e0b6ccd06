// The links to the desktop: URL encoding, mailto addresses, the size text, the contact mail and the
// way documents are handed to the system's opener.
#include "platform/Liens.h"

#include "platform/VersionFichier.h"

#include "support/FichiersMots.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace varlo {
namespace {

using test::DossierTemp;
using test::EcrireFichier;
using test::LireOctets;

// Records every address handed to OuvrirDocument instead of starting a browser.
class OuvreurEnregistreur : public ::testing::Test {
 protected:
  std::vector<std::string> ouverts;
  const Ouvreur ouvreur = [this](const std::string& s) {
    ouverts.push_back(s);
    return true;
  };
};

TEST(EncodeUrl, GardeLettresEtChiffresEtEcritLeResteEnHexadecimalMajuscule) {
  // Protects the mailto body: only 0-9 A-Z a-z pass, everything else is %XX in capitals.
  struct Cas {
    std::string texte, attendu;
  };
  const Cas cas[] = {
      {"abc", "abc"},
      {"a b", "a%20b"},
      {"\xE0", "%E0"}, // à in Windows-1252
      {"\xE9t\xE9", "%E9t%E9"},
      {"\t", "%09"},
      {"\r\n", "%0D%0A"},
      {"", ""},
      {"Zz09-_.~", "Zz09%2D%5F%2E%7E"},
      {std::string("a\0b", 3), "a%00b"},
      {"\xFF&=%", "%FF%26%3D%25"},
  };
  for (const auto& c : cas) EXPECT_EQ(EncodeUrl(c.texte), c.attendu) << c.texte;
}

TEST_F(OuvreurEnregistreur, EnvoiMailConstruitLAdresseEtLOuvre) {
  // Protects the order and form of the mailto fields, the skipped empty parts and the encodings.
  struct Cas {
    std::string dest, cc, bcc, sujet, corps, attendu;
  };
  const Cas cas[] = {
      {"x;;y", "", "", "", "", "mailto:?to=x&to=y"},
      {"a@b.fr", "c@d;e@f", "g@h", "Sujet", "x y", "mailto:?to=a@b.fr&cc=c@d&cc=e@f&bcc=g@h&Subject=Sujet&Body=x%20y"},
      {";a;", ";", ";;", "", " ", "mailto:?to=a&Body=%20"},
      {"a", "", "", "Micro Varlo - 2.2.0.0 - 1,177 Mo", " ",
       "mailto:?to=a&Subject=Micro Varlo - 2.2.0.0 - 1,177 Mo&Body=%20"},
      // What would cut the address or corrupt it is escaped in the subject; blanks stay.
      {"a", "", "", "R&D #1 100%", "", "mailto:?to=a&Subject=R%26D %231 100%25"},
      {"a", "", "", "ligne\r\n\xE9t\xE9", "", "mailto:?to=a&Subject=ligne%0D%0A%E9t%E9"},
  };
  for (const auto& c : cas) {
    ouverts.clear();
    EXPECT_EQ(EnvoiMail(c.dest, c.cc, c.bcc, c.sujet, c.corps, nullptr, ouvreur), c.attendu);
    ASSERT_EQ(ouverts.size(), 1u) << c.attendu;
    EXPECT_EQ(ouverts[0], c.attendu);
  }
}

TEST_F(OuvreurEnregistreur, EnvoiMailSansDestinataireNOuvreRien) {
  // Protects the rule that a mail without a recipient opens nothing, whatever else it holds.
  EXPECT_EQ(EnvoiMail("", "c@d", "e@f", "Sujet", "Corps", nullptr, ouvreur), "");
  EXPECT_EQ(EnvoiMail(";;", "c@d", "", "Sujet", "Corps", nullptr, ouvreur), "");
  EXPECT_TRUE(ouverts.empty());
}

TEST(TexteTaille, EcritLaTailleEnOctetsKoMoGoAvecLaVirguleEtLaCoupe) {
  // Protects the thresholds, the decimal comma and the cut of each quotient (4, 5 and 4 characters).
  struct Cas {
    uint64_t octets;
    std::string attendu;
  };
  const Cas cas[] = {
      {0, "0 octets"},
      {999, "999 octets"},
      {1000, "0,97 Ko"},
      {2048, "2 Ko"},
      {250000, "244, Ko"},
      {1023999, "999, Ko"},
      {1024000, "0,976 Mo"},
      {1234567, "1,177 Mo"},
      {1048576000, "0,97 Go"},
      {5000000000ULL, "4,65 Go"},
      {1073741824000ULL, "1073741824000 "},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteTaille(c.octets), c.attendu) << c.octets;
}

// A program file of the given size holding a copy of our version block, as the game folder has it.
void EcrireProgramme(const std::string& chemin, size_t taille) {
  std::string octets(taille, '\0');
  std::copy(varlo_bloc_version, varlo_bloc_version + 32, octets.begin() + 1000);
  EcrireFichier(chemin, octets);
}

TEST_F(OuvreurEnregistreur, MailContactPorteLeTitreLaVersionEtLaTailleDuProgramme) {
  // Protects the contact mail's subject, from the program file's version block and size.
  DossierTemp d;
  const std::string dossier = d.AvecSeparateur();
  EcrireProgramme(d.Fichier(kFichierProgramme), 1234567);
  const std::string attendu =
      "mailto:?to=contact@exemple.fr&Subject=Micro Varlo - " VARLO_VERSION_ATTENDUE " - 1,177 Mo&Body=%20";
  EXPECT_EQ(MailContact(dossier, "Micro Varlo", "contact@exemple.fr", nullptr, ouvreur), attendu);
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], attendu);
}

TEST_F(OuvreurEnregistreur, MailContactSansProgrammeOuSansVersionEcritQuandMemeLeMail) {
  // Protects the mail written without the program file (empty parts) or without a version block.
  DossierTemp d;
  const std::string dossier = d.AvecSeparateur();
  EXPECT_EQ(MailContact(dossier, "Micro Varlo", "c@d", nullptr, ouvreur),
            "mailto:?to=c@d&Subject=Micro Varlo -  - &Body=%20");
  EcrireFichier(d.Fichier(kFichierProgramme), "rien");
  EXPECT_EQ(MailContact(dossier, "Micro Varlo", "c@d", nullptr, ouvreur),
            "mailto:?to=c@d&Subject=Micro Varlo - Version non r%E9cup%E9rable - 4 octets&Body=%20");
  EXPECT_EQ(ouverts.size(), 2u);
}

// Puts fake openers first on PATH. Each one writes its own name and its arguments, separated by NUL
// bytes, into <name>.log in the journal folder, then ends with the exit code it was given.
class FauxOuvreurs : public ::testing::Test {
 protected:
  void SetUp() override {
    ancienPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", d_.Chemin().c_str(), 1);
    setenv("VARLO_JOURNAL", d_.Chemin().c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", ancienPath_.c_str(), 1);
    unsetenv("VARLO_JOURNAL");
  }
  void Faux(const std::string& nom, int code) {
    EcrireFichier(d_.Fichier(nom),
                  "#!/bin/sh\n"
                  "{ printf '%s\\0' \"${0##*/}\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; }"
                  " > \"$VARLO_JOURNAL/${0##*/}.log\"\n"
                  "exit " +
                      std::to_string(code) + "\n");
    chmod(d_.Fichier(nom).c_str(), 0755);
  }
  // The arguments recorded by a fake opener (its own name first); empty when it never ran.
  std::vector<std::string> Journal(const std::string& nom) {
    std::vector<std::string> args;
    const std::string s = LireOctets(d_.Fichier(nom + ".log"));
    size_t debut = 0;
    for (size_t fin; (fin = s.find('\0', debut)) != std::string::npos; debut = fin + 1)
      args.push_back(s.substr(debut, fin - debut));
    return args;
  }
  DossierTemp d_;

 private:
  std::string ancienPath_;
};

TEST_F(FauxOuvreurs, LeCheminArriveEnUnSeulArgumentSansPasserParUnShell) {
  // Protects against any shell reading the path: blanks, quotes and substitutions reach the opener
  // as one argument, untouched, and run nothing.
  Faux("xdg-open", 0);
  const std::string piege = d_.Fichier("pirate");
  const std::string chemins[] = {
      "/tmp/mon dossier/aide.htm",
      "/tmp/l'aide \"du\" jeu.htm",
      "$(/usr/bin/touch " + piege + ")`/usr/bin/touch " + piege + "`; /usr/bin/touch " + piege,
      "mailto:?to=a@b&Subject=Micro Varlo - 2.2.0.0&Body=%20",
      "ligne\nsuivante *",
  };
  for (const auto& chemin : chemins) {
    ASSERT_TRUE(OuvrirDocument(chemin));
    ASSERT_TRUE(AttendreOuvertures(5000));
    EXPECT_EQ(Journal("xdg-open"), (std::vector<std::string>{"xdg-open", chemin}));
  }
  EXPECT_FALSE(std::filesystem::exists(piege));
}

TEST_F(FauxOuvreurs, UnCheminQuiCommenceParUnTiretResteUnChemin) {
  // Protects against a file name being read as an option of the opener.
  Faux("xdg-open", 0);
  ASSERT_TRUE(OuvrirDocument("--help"));
  ASSERT_TRUE(AttendreOuvertures(5000));
  EXPECT_EQ(Journal("xdg-open"), (std::vector<std::string>{"xdg-open", "./--help"}));
}

TEST_F(FauxOuvreurs, UnEchecDuPremierOuvreurPasseLaMainAuSecond) {
  // Protects the fallback when nothing is associated: xdg-open fails, gio open gets the same path.
  Faux("xdg-open", 3);
  Faux("gio", 0);
  ASSERT_TRUE(OuvrirDocument("/tmp/a b.htm"));
  ASSERT_TRUE(AttendreOuvertures(5000));
  EXPECT_EQ(Journal("gio"), (std::vector<std::string>{"gio", "open", "/tmp/a b.htm"}));

  // A successful xdg-open does not start the second one.
  std::filesystem::remove(d_.Fichier("gio.log"));
  Faux("xdg-open", 0);
  ASSERT_TRUE(OuvrirDocument("/tmp/c.htm"));
  ASSERT_TRUE(AttendreOuvertures(5000));
  EXPECT_TRUE(Journal("gio").empty());
}

TEST_F(FauxOuvreurs, SansXdgOpenLeSecondOuvreurEstLanceDirectement) {
  // Protects the desktop without xdg-open: gio open is started at once.
  Faux("gio", 0);
  ASSERT_TRUE(OuvrirDocument("/tmp/x"));
  ASSERT_TRUE(AttendreOuvertures(5000));
  EXPECT_EQ(Journal("gio"), (std::vector<std::string>{"gio", "open", "/tmp/x"}));
}

TEST_F(FauxOuvreurs, SansAucunOuvreurLEchecEstRenduEtRienNeReste) {
  // Protects the report of a system without any opener, and the reaping of every opener started.
  EXPECT_FALSE(OuvrirDocument("/tmp/x"));
  Faux("xdg-open", 4);
  Faux("gio", 2);
  EXPECT_TRUE(OuvrirDocument("/tmp/y"));
  ASSERT_TRUE(AttendreOuvertures(5000));
  // No child left, not even a zombie: every opener was waited for.
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

} // namespace
} // namespace varlo
