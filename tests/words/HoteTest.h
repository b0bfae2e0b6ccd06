// A host for the word tests: message boxes are recorded and answered OK at once.
#pragma once

#include <vector>

#include "core/base/Erreurs.h"
#include "core/base/Hote.h"

namespace varlo::test {

class HoteTest : public Hote {
 public:
  std::vector<Message> messages;
  int16_t Afficher(const Message& m) override {
    messages.push_back(m);
    return BOUTON_OK;
  }
  void JouerSon(const std::string&) override {}
  void Pause(int) override {}
  void OuvrirFinDePartie(const std::string&) override {}
  void ArmerMinuterie(Minuterie, int) override {}
  void ArreterMinuterie(Minuterie) override {}
  DateHeure Maintenant() override { return {}; }
};

// Error values whose window "opens" by counting; the message count at that moment is kept so a test
// can check the message box came first.
struct ErreursTest {
  Erreurs err;
  int fenetres = 0;
  size_t messagesAvantFenetre = 0;
  explicit ErreursTest(const HoteTest& hote) {
    err.ouvrirFenetre = [this, &hote] {
      ++fenetres;
      messagesAvantFenetre = hote.messages.size();
    };
  }
};

} // namespace varlo::test
