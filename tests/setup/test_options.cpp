// The options file: reading by position, checked conversions, error codes, file name case, atomic rewrite.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/FichiersMots.h"
#include "support/Fils.h"
#include "setup/Options.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemp;
using test::EcrireOctets;
using test::LireOctets;

// Settings that differ from every value of the files below, to see which fields a reading changed.
Reglages Avant() {
  Reglages r;
  r.NomJ1 = "avant1";
  r.NomJ2 = "avant2";
  r.MaxPoint = 111;
  r.NbLet = 112;
  r.TpsPartie = 113;
  r.Tps = 114;
  r.Corriger = 115;
  r.Verifier = 116;
  r.JeuA2 = 117;
  r.Son = 201;
  r.Ardu = 202;
  r.Couleur = 203;
  r.QuiDem = 204;
  return r;
}

// The 13 values of a file, joined with a line end; `remplace` changes line n (1-based) entirely.
std::string Fichier(std::vector<std::string> lignes, const std::string& fin = "\r\n") {
  std::string t;
  for (const auto& l : lignes) t += l + fin;
  return t;
}

std::vector<std::string> Normal() {
  return {"NomJ1=Zo\xE9",
          "NomJ2=Marc",
          "MaxPoint=7",
          "NbLet=6",
          "TpsPartie=20",
          "Tps=45",
          "Corriger=0",
          "Verifier=0",
          "Jeu\xE0"
          "2=0",
          "Son=0",
          "Ardu=1",
          "Couleur=3",
          "QuiDem=2"};
}

Reglages NormalLu() {
  Reglages r;
  r.NomJ1 = "Zo\xE9";
  r.NomJ2 = "Marc";
  r.MaxPoint = 7;
  r.NbLet = 6;
  r.TpsPartie = 20;
  r.Tps = 45;
  r.Corriger = 0;
  r.Verifier = 0;
  r.JeuA2 = 0;
  r.Son = 0;
  r.Ardu = 1;
  r.Couleur = 3;
  r.QuiDem = 2;
  return r;
}

// The first n fields of `neuf`, the rest of `ancien`.
Reglages Melange(const Reglages& neuf, const Reglages& ancien, int n) {
  Reglages r = ancien;
  if (n >= 1) r.NomJ1 = neuf.NomJ1;
  if (n >= 2) r.NomJ2 = neuf.NomJ2;
  if (n >= 3) r.MaxPoint = neuf.MaxPoint;
  if (n >= 4) r.NbLet = neuf.NbLet;
  if (n >= 5) r.TpsPartie = neuf.TpsPartie;
  if (n >= 6) r.Tps = neuf.Tps;
  if (n >= 7) r.Corriger = neuf.Corriger;
  if (n >= 8) r.Verifier = neuf.Verifier;
  if (n >= 9) r.JeuA2 = neuf.JeuA2;
  if (n >= 10) r.Son = neuf.Son;
  if (n >= 11) r.Ardu = neuf.Ardu;
  if (n >= 12) r.Couleur = neuf.Couleur;
  if (n >= 13) r.QuiDem = neuf.QuiDem;
  return r;
}

std::vector<std::string> Avec(int n, const std::string& ligne) {
  auto l = Normal();
  l[n - 1] = ligne;
  return l;
}

struct CasLecture {
  const char* nom;
  std::string contenu;
  int lignesLues;   // fields taken from the file
  int16_t numero;   // 0: no error reported
  Reglages attendu; // the settings after the reading
};

// Each file leaves exactly the expected fields changed and reports the expected code and number.
TEST(LireOptions, TableDeFichiers) {
  const Reglages lu = NormalLu();
  auto sauf = [&](auto f) {
    Reglages r = lu;
    f(r);
    return r;
  };
  auto l12 = Normal();
  l12.pop_back();
  auto plus = Normal();
  plus.push_back("Bonus=99");
  plus.push_back("n'importe quoi");
  auto echange = Normal();
  echange[2] = "NbLet=8";
  echange[3] = "MaxPoint=10";
  std::string sansFinale = Fichier(Normal());
  sansFinale.resize(sansFinale.size() - 2);
  const CasLecture cas[] = {
      {"normal", Fichier(Normal()), 13, 0, lu},
      {"lignes 3 et 4 echangees", Fichier(echange), 13, 0, sauf([](Reglages& r) {
         r.MaxPoint = 8;
         r.NbLet = 10;
       })},
      {"douze lignes", Fichier(l12), 12, ERR_FIN_FICHIER, Melange(lu, Avant(), 12)},
      {"fichier vide", "", 0, ERR_FIN_FICHIER, Avant()},
      {"lignes en trop", Fichier(plus), 13, 0, lu},
      {"derniere ligne sans fin de ligne", sansFinale, 13, 0, lu},
      {"fins de ligne LF", Fichier(Normal(), "\n"), 13, 0, lu},
      {"fins de ligne CR", Fichier(Normal(), "\r"), 13, 0, lu},
      {"son 300", Fichier(Avec(10, "Son=300")), 9, ERR_DEPASSEMENT, Melange(lu, Avant(), 9)},
      {"son 256", Fichier(Avec(10, "Son=256")), 9, ERR_DEPASSEMENT, Melange(lu, Avant(), 9)},
      {"couleur 255", Fichier(Avec(12, "Couleur=255")), 13, 0, sauf([](Reglages& r) { r.Couleur = 255; })},
      {"octet negatif", Fichier(Avec(13, "QuiDem=-1")), 12, ERR_DEPASSEMENT, Melange(lu, Avant(), 12)},
      {"16 bits au maximum", Fichier(Avec(3, "MaxPoint=32767")), 13, 0, sauf([](Reglages& r) { r.MaxPoint = 32767; })},
      {"16 bits au minimum", Fichier(Avec(4, "NbLet=-32768")), 13, 0, sauf([](Reglages& r) { r.NbLet = -32768; })},
      {"16 bits depasse", Fichier(Avec(5, "TpsPartie=32768")), 4, ERR_DEPASSEMENT, Melange(lu, Avant(), 4)},
      {"tres long nombre", Fichier(Avec(6, "Tps=99999999999999999999999")), 5, ERR_DEPASSEMENT,
       Melange(lu, Avant(), 5)},
      {"valeur numerique vide", Fichier(Avec(6, "Tps=")), 5, ERR_TYPE, Melange(lu, Avant(), 5)},
      {"blancs seuls", Fichier(Avec(7, "Corriger=   ")), 6, ERR_TYPE, Melange(lu, Avant(), 6)},
      {"pas un nombre", Fichier(Avec(8, "Verifier=oui")), 7, ERR_TYPE, Melange(lu, Avant(), 7)},
      {"nombre a virgule", Fichier(Avec(3, "MaxPoint=1.5")), 2, ERR_TYPE, Melange(lu, Avant(), 2)},
      {"chiffres puis lettre", Fichier(Avec(11, "Ardu=2x")), 10, ERR_TYPE, Melange(lu, Avant(), 10)},
      {"signe seul",
       Fichier(Avec(9,
                    "Jeu\xE0"
                    "2=-")),
       8, ERR_TYPE, Melange(lu, Avant(), 8)},
      {"blancs autour et signe plus", Fichier(Avec(6, "Tps= \t+60 ")), 13, 0, sauf([](Reglages& r) { r.Tps = 60; })},
      {"negatif sur 16 bits", Fichier(Avec(7, "Corriger=-1")), 13, 0, sauf([](Reglages& r) { r.Corriger = -1; })},
      {"nom vide", Fichier(Avec(2, "NomJ2=")), 13, 0, sauf([](Reglages& r) { r.NomJ2 = ""; })},
      {"nom avec egal et virgule", Fichier(Avec(1, "NomJ1=A=b,c, d")), 13, 0,
       sauf([](Reglages& r) { r.NomJ1 = "A=b,c, d"; })},
      {"ligne sans egal", Fichier(Avec(1, "Jean Paul")), 13, 0, sauf([](Reglages& r) { r.NomJ1 = "Jean Paul"; })},
      {"nombre sans cle", Fichier(Avec(4, " 7 ")), 13, 0, sauf([](Reglages& r) { r.NbLet = 7; })},
      {"cles fausses ignorees", Fichier(Avec(10, "Couleur=1")), 13, 0, sauf([](Reglages& r) { r.Son = 1; })},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    DossierTemp d;
    EcrireOctets(d.Chemin(), "options.ret", c.contenu);
    Reglages r = Avant();
    Erreurs err;
    LectureOptions res = LireOptions(d.AvecSeparateur(), r, err);
    EXPECT_EQ(res.lignesLues, c.lignesLues);
    EXPECT_EQ(r, c.attendu);
    if (c.numero == 0) {
      EXPECT_EQ(res.etat, LectureOptions::Etat::Lu);
      EXPECT_EQ(err.nombre, 0);
    } else {
      EXPECT_EQ(res.etat, LectureOptions::Etat::Echec);
      EXPECT_EQ(err.nombre, 1);
      EXPECT_EQ(err.ErrLieu, "106");
      EXPECT_EQ(err.ErrNumero, c.numero);
      EXPECT_EQ(err.ErrTexte, TexteErreur(c.numero));
    }
  }
}

// A missing file gives the missing-file defaults, names included, without any report.
TEST(LireOptions, FichierAbsent) {
  DossierTemp d;
  Reglages r = Avant();
  Erreurs err;
  int ouvertures = 0;
  err.ouvrirFenetre = [&] { ++ouvertures; };
  EXPECT_EQ(LireOptions(d.AvecSeparateur(), r, err).etat, LectureOptions::Etat::Absent);
  EXPECT_EQ(r, ReglagesFichierAbsent());
  EXPECT_EQ(r.Tps, 15);
  EXPECT_EQ(ouvertures, 0);
  // A folder that does not exist at all is no worse.
  r = Avant();
  EXPECT_EQ(LireOptions(d.Fichier("nulle-part") + "/", r, err).etat, LectureOptions::Etat::Absent);
  EXPECT_EQ(err.nombre, 0);
}

// An options "file" that cannot be read (here a folder of that name) is reported and changes nothing.
TEST(LireOptions, FichierIlisible) {
  DossierTemp d;
  fs::create_directory(d.Chemin() / "options.ret");
  Reglages r = Avant();
  Erreurs err;
  int ouvertures = 0;
  err.ouvrirFenetre = [&] { ++ouvertures; };
  LectureOptions res = LireOptions(d.AvecSeparateur(), r, err);
  EXPECT_EQ(res.etat, LectureOptions::Etat::Echec);
  EXPECT_EQ(res.lignesLues, 0);
  EXPECT_EQ(r, Avant());
  EXPECT_EQ(err.ErrLieu, "106");
  EXPECT_EQ(ouvertures, 1);
}

// The file is found whatever the case of its name, and rewriting replaces that file rather than adding one.
TEST(FichierOptions, NomSansEgardALaCasse) {
  for (const char* nom : {"Options.ret", "OPTIONS.RET", "options.RET", "options.ret"}) {
    SCOPED_TRACE(nom);
    DossierTemp d;
    EcrireOctets(d.Chemin(), nom, Fichier(Normal()));
    Reglages r = Avant();
    Erreurs err;
    EXPECT_EQ(LireOptions(d.AvecSeparateur(), r, err).etat, LectureOptions::Etat::Lu);
    EXPECT_EQ(r, NormalLu());
    r.NomJ1 = "Nouveau";
    EXPECT_TRUE(EcrireOptions(d.AvecSeparateur(), r).ok);
    int fichiers = 0;
    for (const auto& e : fs::directory_iterator(d.Chemin())) {
      ++fichiers;
      EXPECT_EQ(e.path().filename(), nom);
    }
    EXPECT_EQ(fichiers, 1);
    EXPECT_EQ(LireOctets(d.Fichier(nom)), TexteOptions(r));
  }
  // Two variants side by side: "options.ret" is the one read and written.
  DossierTemp d;
  EcrireOctets(d.Chemin(), "OPTIONS.RET", Fichier(Avec(1, "NomJ1=Majuscules")));
  EcrireOctets(d.Chemin(), "options.ret", Fichier(Avec(1, "NomJ1=Minuscules")));
  Reglages r;
  Erreurs err;
  LireOptions(d.AvecSeparateur(), r, err);
  EXPECT_EQ(r.NomJ1, "Minuscules");
  EXPECT_EQ(CheminFichierOptions(d.AvecSeparateur()), d.Fichier("options.ret"));
  // None at all: created in lower case.
  DossierTemp vide;
  EXPECT_TRUE(EcrireOptions(vide.AvecSeparateur(), ReglagesFichierAbsent()).ok);
  EXPECT_TRUE(fs::exists(vide.Chemin() / "options.ret"));
}

// The written text is the 13 lines in order, keys joined to their values, CR LF after each, key 9 with E0.
TEST(EcrireOptions, TexteExact) {
  DossierTemp d;
  ASSERT_TRUE(EcrireOptions(d.AvecSeparateur(), ReglagesFichierAbsent()).ok);
  EXPECT_EQ(LireOctets(d.Fichier("options.ret")),
            "NomJ1=Aurel\r\nNomJ2=Ninette\r\nMaxPoint=10\r\nNbLet=8\r\nTpsPartie=15\r\nTps=15\r\nCorriger=1\r\n"
            "Verifier=1\r\nJeu\xE0"
            "2=1\r\nSon=1\r\nArdu=2\r\nCouleur=1\r\nQuiDem=3\r\n");
}

// Every field survives a write and a read, odd values included; a line break typed into a name cannot shift
// the later lines.
TEST(EcrireOptions, AllerRetour) {
  Reglages r;
  r.NomJ1 = Utf8VersCp1252("Éloïse=1, l'aînée €");
  r.NomJ2 = "  ";
  r.MaxPoint = -32768;
  r.NbLet = 32767;
  r.TpsPartie = 0;
  r.Tps = -1;
  r.Corriger = 2;
  r.Verifier = -7;
  r.JeuA2 = 1;
  r.Son = 255;
  r.Ardu = 0;
  r.Couleur = 9;
  r.QuiDem = 3;
  DossierTemp d;
  ASSERT_TRUE(EcrireOptions(d.AvecSeparateur(), r).ok);
  Reglages relu = Avant();
  Erreurs err;
  EXPECT_EQ(LireOptions(d.AvecSeparateur(), relu, err).etat, LectureOptions::Etat::Lu);
  EXPECT_EQ(relu, r);

  r.NomJ2 = "deux\r\nlignes";
  ASSERT_TRUE(EcrireOptions(d.AvecSeparateur(), r).ok);
  relu = Avant();
  EXPECT_EQ(LireOptions(d.AvecSeparateur(), relu, err).lignesLues, 13);
  EXPECT_EQ(relu.NomJ2, "deux  lignes");
  EXPECT_EQ(relu.QuiDem, 3);
  EXPECT_EQ(err.nombre, 0);
}

// A folder that cannot be written leaves the old file whole, reports a permission failure, leaves no debris.
TEST(EcrireOptions, DossierEnLectureSeule) {
  DossierTemp d;
  const std::string ancien = Fichier(Normal());
  EcrireOctets(d.Chemin(), "options.ret", ancien);
  ::chmod(d.Chemin().c_str(), 0555);
  // The superuser writes anywhere: the attempt is made as an ordinary user in a child process.
  int statut = test::EnUtilisateurOrdinaire([&] {
    EcritureOptions e = EcrireOptions(d.AvecSeparateur(), ReglagesFichierAbsent());
    if (e.ok) return 1;
    return e.numero == ERR_PERMISSION ? 0 : 2;
  });
  ::chmod(d.Chemin().c_str(), 0755);
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(LireOctets(d.Fichier("options.ret")), ancien);
  EXPECT_EQ(std::distance(fs::directory_iterator(d.Chemin()), fs::directory_iterator()), 1);
}

// A write that fails halfway (the disk full, here a file size limit) keeps the old file whole.
TEST(EcrireOptions, EcritureInterrompue) {
  DossierTemp d;
  const std::string ancien = Fichier(Normal());
  EcrireOctets(d.Chemin(), "options.ret", ancien);
  int statut = test::DansUnFils([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{20, 20};
    if (setrlimit(RLIMIT_FSIZE, &lim) != 0) return 3;
    EcritureOptions e = EcrireOptions(d.AvecSeparateur(), ReglagesFichierAbsent());
    return e.ok ? 1 : 0;
  });
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(LireOctets(d.Fichier("options.ret")), ancien);
  EXPECT_EQ(std::distance(fs::directory_iterator(d.Chemin()), fs::directory_iterator()), 1);
}

// A file made read-only stays as it is: for the superuser (no write permission for anyone) and for an
// ordinary user in a folder anyone may write, where replacing it through the folder would succeed.
TEST(EcrireOptions, FichierEnLectureSeule) {
  DossierTemp d;
  const std::string ancien = Fichier(Normal());
  EcrireOctets(d.Chemin(), "options.ret", ancien);
  ::chmod(d.Fichier("options.ret").c_str(), 0444);
  ::chmod(d.Chemin().c_str(), 0777);
  auto essai = [&] {
    EcritureOptions e = EcrireOptions(d.AvecSeparateur(), ReglagesFichierAbsent());
    if (e.ok) return 1;
    if (!e.lectureSeule || e.chemin != d.Fichier("options.ret")) return 2;
    return e.numero == ERR_PERMISSION ? 0 : 3;
  };
  EXPECT_EQ(essai(), 0); // this process: the superuser when run as root
  EXPECT_EQ(test::EnUtilisateurOrdinaire(essai), 0);
  ::chmod(d.Chemin().c_str(), 0755);
  EXPECT_EQ(LireOctets(d.Fichier("options.ret")), ancien);
  EXPECT_EQ(std::distance(fs::directory_iterator(d.Chemin()), fs::directory_iterator()), 1);
  // Writable again, it is replaced as usual, its permissions kept.
  ::chmod(d.Fichier("options.ret").c_str(), 0640);
  EXPECT_TRUE(EcrireOptions(d.AvecSeparateur(), ReglagesFichierAbsent()).ok);
  EXPECT_EQ(LireOctets(d.Fichier("options.ret")), TexteOptions(ReglagesFichierAbsent()));
  EXPECT_EQ(fs::status(d.Chemin() / "options.ret").permissions(), fs::perms(0640));
}

// A linked options file (one file shared by several game folders), saved as an ordinary user owning the
// folders: the file the link leads to takes the new options in its own folder, keeps its permissions, and
// the link stays a link; nothing is left beside either.
TEST(EcrireOptions, FichierLieEcritAuBoutDuLien) {
  DossierTemp d;
  const fs::path jeu = d.Chemin() / "jeu", commun = d.Chemin() / "commun";
  fs::create_directories(jeu);
  fs::create_directories(commun);
  EcrireOctets(commun, "options-communes.ret", Fichier(Normal()));
  fs::create_symlink(commun / "options-communes.ret", jeu / "options.ret");
  for (const fs::path& p : {d.Chemin(), jeu, commun, commun / "options-communes.ret"}) {
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(p.c_str(), test::kUtilisateurOrdinaire, test::kGroupeOrdinaire), 0);
    }
  }
  ::chmod((commun / "options-communes.ret").c_str(), 0604);
  Reglages r = ReglagesFichierAbsent();
  r.NomJ1 = "Lien";
  const int statut = test::EnUtilisateurOrdinaire([&] { return EcrireOptions(jeu.string() + "/", r).ok ? 0 : 1; });
  EXPECT_EQ(statut, 0) << "125: the child stayed root";
  EXPECT_TRUE(fs::is_symlink(jeu / "options.ret"));
  EXPECT_EQ(LireOctets((commun / "options-communes.ret").string()), TexteOptions(r));
  EXPECT_EQ(fs::status(commun / "options-communes.ret").permissions(), fs::perms(0604));
  EXPECT_EQ(std::distance(fs::directory_iterator(jeu), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(commun), fs::directory_iterator()), 1);
}

// The message for options that could not be saved names the file as the system spells it (an accented
// folder name included) and the failure, in words true whether the program goes on or is ending.
TEST(EcrireOptions, MessageEchec) {
  Programme p;
  EcritureOptions e;
  e.chemin = "/jeux/\xC3\xA9t\xC3\xA9 \xE2\x82\xAC/options.ret"; // "/jeux/été €/options.ret" in UTF-8
  e.numero = ERR_PERMISSION;
  Message m = MessageOptionsNonEnregistrees(p, e);
  EXPECT_EQ(m.titre, "Micro Varlo");
  EXPECT_EQ(m.icone, Icone::Exclamation);
  EXPECT_EQ(m.boutons, Boutons::OK);
  EXPECT_EQ(Cp1252VersUtf8(m.texte),
            "Les options n'ont pas pu être enregistrées dans le fichier\r\n/jeux/été €/options.ret\r\n"
            "(Permission refusée).\r\n\r\nLes choix faits ne seront pas conservés pour la prochaine fois.");
  e.lectureSeule = true;
  m = MessageOptionsNonEnregistrees(p, e);
  EXPECT_EQ(Cp1252VersUtf8(m.texte),
            "Le fichier des options est en lecture seule :\r\n/jeux/été €/options.ret\r\n\r\n"
            "Il n'a pas été modifié : les choix faits ne seront pas conservés pour la prochaine fois.");
}

} // namespace
} // namespace varlo
