// A transcript depends on its script alone: the same script gives the same bytes run after run, in
// this process and in a process of its own (another real time, another address layout), while
// another seed draws other words.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Partie.h"

extern char** environ;

namespace varlo {
namespace {

using test::Transcript;

// Every section generated: many words to draw, so the transcript shows which ones the seed chose.
// Two players, proposals judged without the lexicon, short word clocks, a game across midnight that
// runs out of time and starts again.
const char kScript[] =
    "set NomJ1=Aurel\nset NomJ2=Zoé\nset JeuA2=1\nset NbLet=6\nset Ardu=1\nset Verifier=0\nset Son=1\n"
    "set Tps=10\nset TpsPartie=10\nset MaxPoint=4\nnow 31/12/26 23:58:00\n"
    "start\nwait 1000\nshow\ntype MAISON\nwait 3000\nshow\ntype PARTIR\nanswer OK after 4000\nwait 12000\nshow\n"
    "type BAL<BS>LLON\nwait 3000\nshow\nanswer Oui\nwait 600000\nshow\ntype SAISON\nwait 2000\nshow\n";

// The transcript of varlo-script run as its own process on `fichier`, and its exit status.
std::pair<int, std::string> Programme(const std::string& fichier, const std::string& sortie) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string programme = VARLO_SCRIPT_PROGRAMME;
  char* argv[] = {const_cast<char*>(programme.c_str()), const_cast<char*>(fichier.c_str()), nullptr};
  pid_t pid = 0;
  const int e = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (e != 0) return {-1, ""};
  int statut = 0;
  waitpid(pid, &statut, 0);
  return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, test::LireOctets(sortie)};
}

// "" when the two transcripts are the same bytes, else their first differing line.
std::string Difference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  size_t debut = 0;
  while (debut < a.size() && debut < b.size() && a[debut] == b[debut]) ++debut;
  debut = a.rfind('\n', debut) == std::string::npos ? 0 : a.rfind('\n', debut) + 1;
  const auto ligne = [debut](const std::string& t) { return t.substr(debut, t.find('\n', debut) - debut); };
  return "\"" + ligne(a) + "\" then \"" + ligne(b) + "\"";
}

// The hidden words the transcript shows: in the state lines and at the head of the messages that
// close a word.
std::set<std::string> MotsTires(const Transcript& t) {
  static const std::regex mot("MotATrouver=([A-Z]{6})|OK: ([A-Z]{6}):");
  std::set<std::string> mots;
  for (const std::string& l : t.lignes)
    for (std::sregex_iterator i(l.begin(), l.end(), mot), fin; i != fin; ++i)
      mots.insert((*i)[1].matched ? (*i)[1].str() : (*i)[2].str());
  return mots;
}

// Protects the replay of a script: twice in one process, then in another process, the transcripts
// are byte for byte the same; a different seed gives a different draw.
TEST(Script, MemeScriptMemeTranscript) {
  test::DossierPartie d;
  test::EcrireVarlodef(d.Chemin(), {});
  const Transcript premier = d.Jouer(kScript);
  ASSERT_EQ(premier.code, 0) << premier.erreurs;
  ASSERT_GE(premier.Compter("state:"), 6) << premier.texte;
  ASSERT_GE(premier.Trouver("Vous avez malheureusement dépassé le temps"), 0) << premier.texte;
  const std::set<std::string> mots = MotsTires(premier);
  ASSERT_GE(mots.size(), 10u) << premier.texte;

  const Transcript second = d.Jouer(kScript);
  EXPECT_EQ(second.code, 0);
  EXPECT_EQ(Difference(premier.texte, second.texte), "");

  const std::string fichier =
      test::EcrireOctets(d.Chemin(), "partie.vs", "dir " + d.Chemin().string() + "\n" + kScript);
  const auto [code, texte] = Programme(fichier, d.Fichier("transcript.txt"));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Difference(premier.texte, texte), "");

  const Transcript autreGraine = d.Jouer(std::string("seed 7\n") + kScript);
  EXPECT_EQ(autreGraine.code, 0);
  EXPECT_NE(MotsTires(autreGraine), mots);
}

} // namespace
} // namespace varlo
