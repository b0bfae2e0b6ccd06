// The help page of the game folder: declared encoding, and every command and option explained.
#include <gtest/gtest.h>

#include "Outils.h"
#include "Texte.h"

namespace varlo::test {
namespace {

// Protects the help page against a wrong encoding and against commands or options left unexplained.
TEST(PageAide, EncodageEtContenu) {
  const std::string page = LireOctets(DossierJeu() + "/aide.htm");
  ASSERT_FALSE(page.empty());
  EXPECT_TRUE(data::EstUtf8Valide(page));
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("lang=\"fr\""), std::string::npos);
  const char* const attendus[] = {
      // commands of the game window
      "« Nouveau »", "« Pause »", "« Couleur »", "« Scores »", "« Options »", "« Aide »", "« À propos »",
      "Quitte le jeu",
      // options of the setup window
      "« Longueur des mots »", "« Contrôler l'existence des mots »", "« Difficulté du vocabulaire »",
      "« Autoriser correction des mots »", "« Sons en service »", "« Temps imparti pour trouver un mot »",
      "« Maximum de points à réaliser pour gagner »", "« Durée de la partie »", "« Joueur qui commence: »",
      "« Options par défaut »", "« Un joueur. »", "« Deux joueurs. »",
      // marks, clocks, scores
      "rouge", "jaune foncé", "Temps restant", "432", "30 meilleurs", "« Effacer les scores »"};
  for (const char* texte : attendus) EXPECT_NE(page.find(texte), std::string::npos) << texte;
}

// Protects the credits: every source whose words or texts the game's files hold is named on the help
// page with its licence, and the texts the game's authors wrote are said to be theirs.
TEST(PageAide, CreditsDesSources) {
  const std::string page = LireOctets(DossierJeu() + "/aide.htm");
  const size_t mots = page.find("<h2 id=\"mots\">Les mots du jeu</h2>");
  ASSERT_NE(mots, std::string::npos);
  const std::string section = page.substr(mots);
  for (const char* texte :
       {"Dictionnaire de la langue française</em>\nd'Émile Littré", "XMLittré", "François Gannaz", "Paul Leyland",
        "an-array-of-french-words", "Kevin Hendricks", "FreeDict", "french-badwords-list",
        "écrites par les auteurs du jeu", "domaine public", "licence MIT", "licence GNU LGPL", "GNU GPL, version 2"})
    EXPECT_NE(section.find(texte), std::string::npos) << texte;
  // The paragraph on definitions says where they come from, not only what they look like: the authors'
  // own texts for most words, the Littré for the others.
  EXPECT_NE(page.find("<strong>sa définition</strong> s'affiche. C'est le plus souvent une\ndéfinition écrite "
                      "par les auteurs du jeu"),
            std::string::npos);
  EXPECT_NE(page.find("pour les autres mots, c'est un sens du mot tiré du\n<em>Dictionnaire de la langue"),
            std::string::npos);
}

} // namespace
} // namespace varlo::test
