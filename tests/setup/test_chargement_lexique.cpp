// Loading the lexicon at start-up: the player is told of a missing file before the error window
// opens, as the setup window and varlo-script do it.
#include <gtest/gtest.h>

#include "setup/Depart.h"
#include "support/FichiersMots.h"
#include "support/HoteMuet.h"

namespace varlo {
namespace {

// Protects the order and the texts of a missing lexicon: the message (title NomJeu, OK) comes first,
// then "109"/53 opens the error window once; the lists keep what they held. A lexicon that loads
// tells nothing and reports nothing.
TEST(ChargementLexique, FichierAbsentDitPuisSignale) {
  test::DossierTemp dossier;
  test::HoteMuet hote;
  Programme prog;
  prog.NomJeu = "Micro Varlo";
  Erreurs err;
  int fenetres = 0;
  size_t messagesAvantFenetre = 0;
  err.ouvrirFenetre = [&] {
    ++fenetres;
    messagesAvantFenetre = hote.messages.size();
  };
  Lexique lexique;
  const std::string chemin = test::EcrireVarlodic(dossier.Chemin(), {"MAISON"}, {}, {});
  ASSERT_EQ(ChargerLexique(lexique, chemin, hote, prog, err), ResultatLexique::Ok);
  EXPECT_TRUE(hote.messages.empty());
  EXPECT_EQ(fenetres, 0);

  EXPECT_EQ(ChargerLexique(lexique, dossier.Fichier("absent.ret"), hote, prog, err), ResultatLexique::Absent);
  ASSERT_EQ(hote.messages.size(), 1u);
  EXPECT_EQ(hote.messages[0].texte, "Le fichier varlodic.ret est introuvable.");
  EXPECT_EQ(hote.messages[0].titre, "Micro Varlo");
  EXPECT_EQ(fenetres, 1);
  EXPECT_EQ(messagesAvantFenetre, 1u);
  EXPECT_EQ(err.ErrLieu, "109");
  EXPECT_EQ(err.ErrNumero, 53);
  EXPECT_TRUE(lexique.MotExist("MAISON"));
}

} // namespace
} // namespace varlo
