// Opening a file for reading (regular files only, never blocking) and the bounded line reader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "support/FichiersMots.h"
#include "support/Fils.h"

namespace varlo {
namespace {

namespace fs = std::filesystem;
using test::DansUnFils;
using test::DossierTemp;

// What a LecteurLignes gives for a file: its lines, then the code that ended the reading.
struct Lecture {
  std::vector<std::string> lignes;
  int16_t fin = 0;
};

Lecture LireTout(const std::string& chemin, size_t limite) {
  Lecture l;
  LecteurLignes lecteur(limite);
  if ((l.fin = lecteur.Ouvrir(chemin)) != 0) return l;
  std::string_view ligne;
  while ((l.fin = lecteur.Lire(ligne)) == 0) l.lignes.emplace_back(ligne);
  // Once ended, the reader stays ended.
  EXPECT_EQ(lecteur.Lire(ligne), l.fin);
  return l;
}

// Line ends of every kind, a last line with or without its end, lines across the reads of the system
// (64 KiB), and the byte limit: a line must end within it, the LF of a CR LF on its edge included.
TEST(LecteurLignes, LignesEtLimite) {
  const std::string longue(65535, 'x'); // its CR is the last byte of the first read, its LF the next
  struct Cas {
    const char* quoi;
    std::string contenu;
    size_t limite;
    std::vector<std::string> lignes;
    int16_t fin;
  };
  const Cas cas[] = {
      {"vide", "", 100, {}, ERR_FIN_FICHIER},
      {"une ligne sans fin", "abc", 100, {"abc"}, ERR_FIN_FICHIER},
      {"CR LF, CR, LF", "a\r\nb\rc\nd", 100, {"a", "b", "c", "d"}, ERR_FIN_FICHIER},
      {"lignes vides", "\r\n\r\n\n\r", 100, {"", "", "", ""}, ERR_FIN_FICHIER},
      {"LF CR: deux fins", "a\n\rb", 100, {"a", "", "b"}, ERR_FIN_FICHIER},
      {"octets quelconques", std::string("\0\xff,\"", 4) + "\r\n", 100, {std::string("\0\xff,\"", 4)}, ERR_FIN_FICHIER},
      {"CR LF entre deux lectures", longue + "\r\nfin", 1 << 20, {longue, "fin"}, ERR_FIN_FICHIER},
      {"CR seul entre deux lectures", longue + "\rfin", 1 << 20, {longue, "fin"}, ERR_FIN_FICHIER},
      {"ligne sur plusieurs lectures",
       std::string(200000, 'y') + "\n",
       1 << 20,
       {std::string(200000, 'y')},
       ERR_FIN_FICHIER},
      {"juste dans la limite", "abc\r\n", 5, {"abc"}, ERR_FIN_FICHIER},
      {"LF au-dela de la limite", "abc\r\n", 4, {"abc"}, ERR_FIN_FICHIER},
      {"fin de ligne au-dela", "abc\r\n", 3, {}, ERR_MEMOIRE},
      {"fin du fichier a la limite", "ab\r\ncd", 6, {"ab", "cd"}, ERR_FIN_FICHIER},
      {"deuxieme ligne trop longue", "ab\r\ncdefgh\r\n", 8, {"ab"}, ERR_MEMOIRE},
      {"lignes apres la limite", "ab\r\ncd\r\nef\r\n", 8, {"ab", "cd"}, ERR_MEMOIRE},
      {"limite nulle", "a", 0, {}, ERR_MEMOIRE},
      {"limite nulle, fichier vide", "", 0, {}, ERR_FIN_FICHIER},
  };
  DossierTemp d;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const std::string f = test::EcrireOctets(d.Chemin(), "texte", c.contenu);
    const Lecture l = LireTout(f, c.limite);
    EXPECT_EQ(l.lignes, c.lignes);
    EXPECT_EQ(l.fin, c.fin);
  }
}

// Only regular files are opened, and nothing blocks: a pipe with no writer, a device, a folder are
// refused with 75 (in a child with an alarm, so that a reader that blocks fails instead of hanging).
TEST(FichierLecture, FichiersReguliersSeulement) {
  DossierTemp d;
  const std::string fichier = test::EcrireOctets(d.Chemin(), "fichier", "x\r\n");
  ASSERT_EQ(::mkfifo(d.Fichier("tube").c_str(), 0644), 0);
  fs::create_directory(d.Chemin() / "dossier");
  fs::create_symlink(fichier, d.Chemin() / "lien");
  fs::create_symlink("/dev/zero", d.Chemin() / "zero");
  fs::create_symlink(d.Fichier("absent"), d.Chemin() / "lien-mort");
  struct Cas {
    std::string chemin;
    int16_t attendu;
  };
  const Cas cas[] = {
      {fichier, 0},
      {d.Fichier("lien"), 0},
      {d.Fichier("tube"), ERR_ACCES},
      {d.Fichier("zero"), ERR_ACCES},
      {"/dev/null", ERR_ACCES},
      {d.Fichier("dossier"), ERR_ACCES},
      {d.Fichier("absent"), ERR_INTROUVABLE},
      {d.Fichier("lien-mort"), ERR_INTROUVABLE},
      {fichier + "/sous", ERR_INTROUVABLE},
      {"", ERR_INTROUVABLE},
      {std::string("fich\0ier", 8), ERR_INTROUVABLE},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin);
    const int statut = DansUnFils([&] {
      FichierLecture f;
      const int16_t e = f.Ouvrir(c.chemin);
      if (e != c.attendu) return 1;
      if (e == 0 && (f.Descripteur() < 0 || f.Taille() != 3)) return 2;
      if (e != 0 && f.Descripteur() >= 0) return 3;
      LecteurLignes l(100);
      return l.Ouvrir(c.chemin) == c.attendu ? 0 : 4;
    });
    EXPECT_EQ(statut, 0);
  }
}

// A file its reader may not read gives 70, for an ordinary user (the superuser reads anything).
TEST(FichierLecture, PermissionRefusee) {
  DossierTemp d;
  const std::string f = test::EcrireOctets(d.Chemin(), "secret", "x\r\n");
  ASSERT_EQ(::chmod(f.c_str(), 0), 0);
  ::chmod(d.Chemin().c_str(), 0755);
  const int statut = DansUnFils([&] {
    if (!test::SansDroitsDeRoot()) return 9;
    FichierLecture l;
    return l.Ouvrir(f) == ERR_PERMISSION ? 0 : 1;
  });
  EXPECT_EQ(statut, 0);
}

std::string Contenu(const std::string& chemin) {
  std::string s;
  FichierLecture f;
  if (f.Ouvrir(chemin) != 0) return "<absent>";
  s.resize(f.Taille());
  int16_t e = 0;
  if (!s.empty() && f.Lire(s.data(), s.size(), e) != static_cast<ssize_t>(s.size())) return "<illisible>";
  return s;
}

// A file is created whole or not at all, and never over one that is there.
TEST(CreerFichier, EntierEtJamaisParDessus) {
  DossierTemp d;
  const std::string f = d.Fichier("bestscor.ret");
  bool existait = true;
  ASSERT_EQ(CreerFichier(f, "\r\nun\r\n", existait), 0);
  EXPECT_FALSE(existait);
  EXPECT_EQ(Contenu(f), "\r\nun\r\n");
  ASSERT_EQ(CreerFichier(f, "autre", existait), 0);
  EXPECT_TRUE(existait);
  EXPECT_EQ(Contenu(f), "\r\nun\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(d.Chemin()), fs::directory_iterator()), 1);
  // A dangling link holds the name too.
  fs::create_symlink(d.Fichier("nulle-part"), d.Chemin() / "lien");
  ASSERT_EQ(CreerFichier(d.Fichier("lien"), "x", existait), 0);
  EXPECT_TRUE(existait);
  EXPECT_FALSE(fs::exists(d.Fichier("nulle-part")));
}

// What a write killed before its end leaves (its temporary file) goes at the next write of the same
// file, and nothing else does.
TEST(RemplacerFichier, RestesDUneEcritureInterrompue) {
  DossierTemp d;
  const std::string f = test::EcrireOctets(d.Chemin(), "options.ret", "ancien");
  for (const char* reste : {".options.ret.a1B2c3", ".options.ret.ZZZZZZ"})
    test::EcrireOctets(d.Chemin(), reste, "reste");
  const std::vector<std::string> gardes = {".options.ret.abc",   ".options.ret.abcdefg", ".options.ret.ab-def",
                                           "options.ret.abcdef", ".autre.ret.abcdef",    ".bestscor.ret.abcdef"};
  for (const std::string& g : gardes) test::EcrireOctets(d.Chemin(), g, "garde");
  fs::create_directory(d.Chemin() / ".options.ret.dossie");
  ASSERT_EQ(RemplacerFichier(f, "nouveau"), 0);
  EXPECT_EQ(Contenu(f), "nouveau");
  std::vector<std::string> restants;
  for (const auto& e : fs::directory_iterator(d.Chemin())) restants.push_back(e.path().filename());
  std::sort(restants.begin(), restants.end());
  std::vector<std::string> attendus = gardes;
  attendus.push_back("options.ret");
  attendus.push_back(".options.ret.dossie");
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(restants, attendus);

  // Creating a table sweeps its own leftovers as well.
  test::EcrireOctets(d.Chemin(), ".bestscor.ret.Q1w2E3", "reste");
  bool existait = true;
  ASSERT_EQ(CreerFichier(d.Fichier("bestscor.ret"), "\r\n", existait), 0);
  EXPECT_FALSE(fs::exists(d.Chemin() / ".bestscor.ret.Q1w2E3"));
  EXPECT_FALSE(fs::exists(d.Chemin() / ".bestscor.ret.abcdef"));
  EXPECT_TRUE(fs::exists(d.Chemin() / ".autre.ret.abcdef"));
}

} // namespace
} // namespace varlo
