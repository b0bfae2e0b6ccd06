// Helpers of the window tests: a host that records message boxes and answers them from a queue, and the
// error reports collected from the error hook.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/Erreurs.h"
#include "base/Hote.h"

namespace varlo::test {

class HoteFactice : public Hote {
 public:
  std::vector<Message> messages;
  std::deque<int16_t> reponses; // answers of the next Oui/Non boxes (Non when empty)

  int16_t Afficher(const Message& m) override {
    messages.push_back(m);
    if (m.boutons == Boutons::OK) return BOUTON_OK;
    if (reponses.empty()) return BOUTON_NON;
    const int16_t r = reponses.front();
    reponses.pop_front();
    return r;
  }
  void JouerSon(const std::string&) override {}
  void OuvrirFinDePartie(const std::string&) override {}
  void ArmerMinuterie(Minuterie, int) override {}
  void ArreterMinuterie(Minuterie) override {}
  DateHeure Maintenant() override { return {2026, 12, 13, 21, 3, 0, 0}; }
};

// The error reports (location code, number) made through err, in order.
struct Rapports {
  explicit Rapports(Erreurs& err) {
    err.ouvrirFenetre = [this, &err] { liste.emplace_back(err.ErrLieu, err.ErrNumero); };
  }
  std::vector<std::pair<std::string, int16_t>> liste;
};

} // namespace varlo::test
