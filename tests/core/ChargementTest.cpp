// Loading the word files: the player is told of a missing file before the error window opens, as the
// game window, the setup window and varlo-script do it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Chargement.h"
#include "support/FichiersMots.h"
#include "support/HoteFactice.h"

namespace varlo {
namespace {

// Protects the order and the texts of a missing file, for each word file: the message (title NomJeu,
// OK) comes first, then its report opens the error window once. A file that loads tells nothing and
// reports nothing.
TEST(Chargement, FichierAbsentDitPuisSignale) {
  struct Cas {
    const char* nom;
    // Loads the file `chemin` (written first when `ecrire`), true when it is missing.
    std::function<bool(const std::string& chemin, Dialogues&, const Programme&, Erreurs&)> charger;
    std::function<std::string(const test::DossierTemp&)> ecrire;
    const char* texte;
    const char* lieu;
  };
  Lexique lexique;
  ListeMots liste;
  Chiffre chiffre;
  const Cas cas[] = {
      {"varlodic.ret",
       [&](const std::string& c, Dialogues& d, const Programme& p, Erreurs& e) {
         return ChargerLexique(lexique, c, d, p, e) == ResultatLexique::Absent;
       },
       [](const test::DossierTemp& d) { return test::EcrireVarlodic(d.Chemin(), {"MAISON"}, {}, {}); },
       "Le fichier varlodic.ret est introuvable.", "109"},
      {"varlodef.ret",
       [&](const std::string& c, Dialogues& d, const Programme& p, Erreurs& e) {
         return ChargerMotsATrouver(liste, chiffre, 6, 1, c, d, p, e) == ResultatMots::Absent;
       },
       [](const test::DossierTemp& d) {
         return test::EcrireVarlodef(d.Chemin(), test::SectionUnique(1, "MAISON", "Lieu d'habitation."));
       },
       "Impossible de charger la liste des mots.\r\n"
       "V\xE9rifiez que le programme ''varlodef.ret'' est bien\r\n"
       "pr\xE9sent et valide puis relancer le programme.",
       "111"},
  };
  for (const Cas& c : cas) {
    test::DossierTemp dossier;
    test::HoteFactice hote;
    Programme prog;
    prog.NomJeu = "Micro Varlo";
    Erreurs err;
    int fenetres = 0;
    size_t messagesAvantFenetre = 0;
    err.ouvrirFenetre = [&] {
      ++fenetres;
      messagesAvantFenetre = hote.messages.size();
    };
    EXPECT_FALSE(c.charger(c.ecrire(dossier), hote, prog, err)) << c.nom;
    EXPECT_TRUE(hote.messages.empty()) << c.nom;
    EXPECT_EQ(fenetres, 0) << c.nom;

    EXPECT_TRUE(c.charger(dossier.Fichier("absent.ret"), hote, prog, err)) << c.nom;
    ASSERT_EQ(hote.messages.size(), 1u) << c.nom;
    EXPECT_EQ(hote.messages[0].texte, c.texte) << c.nom;
    EXPECT_EQ(hote.messages[0].titre, "Micro Varlo") << c.nom;
    EXPECT_EQ(hote.messages[0].boutons, Boutons::OK) << c.nom;
    EXPECT_EQ(fenetres, 1) << c.nom;
    EXPECT_EQ(messagesAvantFenetre, 1u) << c.nom;
    EXPECT_EQ(err.ErrLieu, c.lieu) << c.nom;
    EXPECT_EQ(err.ErrNumero, 53) << c.nom;
    EXPECT_EQ(err.ErrTexte, "Fichier introuvable") << c.nom;
  }
  // What the first loads brought stays.
  EXPECT_TRUE(lexique.MotExist("MAISON"));
  EXPECT_EQ(liste.NbMots, 840);
  EXPECT_EQ(liste.Mot(1), "MAISON");
}

} // namespace
} // namespace varlo
