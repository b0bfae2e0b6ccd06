// The word file's records are bounded: a record that runs on for megabytes (a damaged file, a file of
// zeros) stops the loading with "110" and 7 instead of taking the memory it asks for.
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/FichiersMots.h"
#include "words/Chiffre.h"
#include "words/Cle.h"
#include "words/LecteurChamps.h"
#include "words/MotsATrouver.h"

namespace varlo {
namespace {

// The third record of the first section runs on beyond the bound; the lists keep the two read before it.
TEST(ChoixDico, RecordSansFin) {
  test::DossierTemp d;
  const std::string mot = Chiffrer("MAISON", kCleChiffre) + " Lieu d'habitation.\r\n";
  const std::string chemin =
      test::EcrireOctets(d.Chemin(), "varlodef.ret",
                         mot + mot + Chiffrer("POISON", kCleChiffre) + " " + std::string(kTailleMaxChamp, 'x'));
  Erreurs err;
  Chiffre chiffre;
  ListeMots liste;
  EXPECT_EQ(ChoixDico(liste, chiffre, 6, 1, chemin, err), ResultatMots::Echec);
  EXPECT_EQ(err.ErrLieu, "110");
  EXPECT_EQ(err.ErrNumero, 7);
  EXPECT_EQ(liste.Mot(2), "MAISON");
  EXPECT_EQ(liste.Mot(3), "");
  EXPECT_EQ(liste.NbMots, 840);

  // The longest field taken: read whole.
  test::EcrireOctets(d.Chemin(), "champ", std::string(kTailleMaxChamp, 'y') + ",z");
  LecteurChamps l;
  ASSERT_EQ(l.Ouvrir(d.Fichier("champ")), 0);
  std::string_view champ;
  ASSERT_EQ(l.Lire(champ), 0);
  EXPECT_EQ(champ.size(), kTailleMaxChamp);
  ASSERT_EQ(l.Lire(champ), 0);
  EXPECT_EQ(champ, "z");
}

} // namespace
} // namespace varlo
