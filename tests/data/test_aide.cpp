// The help page of the game folder: declared encoding, and every command and option explained.
#include <gtest/gtest.h>

#include "Outils.h"
#include "Texte.h"

namespace varlo::test {
namespace {

// Protects the help page against a wrong encoding and against commands or options left unexplained.
TEST(PageAide, EncodageEtContenu) {
  const std::string page = Lire(DossierJeu() + "/aide.htm");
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

} // namespace
} // namespace varlo::test
