// A host for tests and benchmarks that only need message boxes: each box is recorded and answered OK at
// once; sounds, pauses, timers and the end-of-game dialog do nothing.
#pragma once

#include <vector>

#include "base/Hote.h"

namespace varlo::test {

class HoteMuet : public Hote {
 public:
  std::vector<Message> messages;
  int16_t Afficher(const Message& m) override {
    messages.push_back(m);
    return BOUTON_OK;
  }
  void JouerSon(const std::string&) override {}
  void OuvrirFinDePartie(const std::string&) override {}
  void ArmerMinuterie(Minuterie, int) override {}
  void ArreterMinuterie(Minuterie) override {}
  DateHeure Maintenant() override { return {}; }
};

} // namespace varlo::test
