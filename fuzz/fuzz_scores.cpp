// Fuzzes the best-scores file: the first two bytes are the score of a win, the rest is bestscor.ret. The
// lines read must be the file's lines, the qualifying test must fill its 30 slots from them as the rules
// say, the rank order must be descending and stable, and appending the win must keep every byte of the
// file before it and add exactly one line that reads back whole.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FichierFuzz.h"
#include "support/FichiersMots.h"
#include "base/Fichiers.h"
#include "scores/FichierScores.h"

namespace {

using namespace varlo;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int16_t score = static_cast<int16_t>(data[0] | data[1] << 8);
  const std::string_view contenu(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string chemin = fuzz::EcrireFichier(kNomFichierScores, contenu.data(), contenu.size());
  const std::vector<std::string> attendues = test::DecouperLignes(contenu);

  const LignesFichier f = LireLignes(chemin);
  if (f.erreur != 0 || f.lignes != attendues) std::abort();

  // The qualifying test: the first 30 lines whose score is not too large, 100 for a line without
  // a score, 0 where the file ends; the first slot not above |score| lets the result in.
  const Qualification q = TesterQualification(chemin, score);
  if (q.erreur != 0) std::abort();
  std::array<int32_t, kSlotsQualification> places{};
  size_t n = 0;
  for (const std::string& l : attendues) {
    if (n == places.size()) break;
    const ScoreLu s = LireScore(l);
    if (s.etat == ScoreLu::Etat::Depassement) continue;
    if (s.etat == ScoreLu::Etat::Valeur && s.valeur < 0) std::abort();
    places[n++] = s.etat == ScoreLu::Etat::Valeur ? s.valeur : kScoreSansNombre;
  }
  const int32_t absolu = score < 0 ? -static_cast<int32_t>(score) : score;
  if (q.places != places ||
      q.qualifie != std::any_of(places.begin(), places.end(), [&](int32_t s) { return s <= absolu; }))
    std::abort();

  // A score of digits alone in the seven characters of the score field reads as that number when it ends
  // there (a blank last, the end of the line, or no digit after it); one that runs on into the eighth
  // character, without the date after a full field, is too large.
  for (const std::string& l : attendues) {
    std::string chiffres;
    bool seulement = true;
    for (char c : std::string_view(l).substr(0, kLargeurChampScore)) {
      if (c == ' ' || c == '\t') continue;
      if (c < '0' || c > '9') seulement = false;
      chiffres += c;
    }
    if (!seulement || chiffres.empty()) continue;
    const bool finit = l.size() <= kLargeurChampScore || l[kLargeurChampScore - 1] == ' ' ||
                       l[kLargeurChampScore - 1] == '\t' || l[kLargeurChampScore] < '0' || l[kLargeurChampScore] > '9';
    if (finit && LireScore(l) != ScoreLu{ScoreLu::Etat::Valeur, std::stoi(chiffres)}) std::abort();
    if (!finit && LireScore(l).etat == ScoreLu::Etat::Valeur && LireScore(l).valeur != std::stoi(chiffres))
      std::abort();
  }

  // The rank order: every line scoring at least 1, once, by descending score, ties in file order.
  const std::vector<std::size_t> ordre = OrdreDeRang(attendues);
  size_t classables = 0;
  for (const std::string& l : attendues) {
    const ScoreLu s = LireScore(l);
    classables += s.etat == ScoreLu::Etat::Valeur && s.valeur >= 1;
  }
  if (ordre.size() != classables) std::abort();
  for (size_t i = 0; i < ordre.size(); ++i) {
    if (ordre[i] >= attendues.size() || LireScore(attendues[ordre[i]]).valeur < 1) std::abort();
    if (i > 0) {
      const int32_t a = LireScore(attendues[ordre[i - 1]]).valeur, b = LireScore(attendues[ordre[i]]).valeur;
      if (a < b || (a == b && ordre[i - 1] >= ordre[i])) std::abort();
    }
  }

  // Appending the win: the bytes before stay, the new line stands alone after them.
  const std::string ligne = LigneEntree(score, {2026, 12, 13, 21, 3, 0, 0}, "Aurel", data[0] & 1 ? 1 : 2);
  if (AjouterLigne(chemin, ligne) != 0) std::abort();
  std::string avant(contenu);
  if (avant.empty()) avant = "\r\n";
  else if (avant.back() == '\r') avant += '\n';
  else if (avant.back() != '\n') avant += "\r\n";
  if (test::LireOctets(chemin) != avant + ligne + "\r\n") std::abort();
  std::vector<std::string> apres = test::DecouperLignes(avant);
  apres.push_back(ligne);
  if (LireLignes(chemin).lignes != apres) std::abort();
  return 0;
}
