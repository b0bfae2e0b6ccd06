/*
 * Enciphers and deciphers text byte by byte with a cyclic key, and replaces substrings; Chiffrer
 * and SubDeCrypte undo each other only under the same key.
 */
#include "words/Chiffre.h"

namespace varlo {

void Chiffre::Preparer(std::string cle) { cle_ = std::move(cle); }

std::string Chiffre::SubDeCrypte(std::string_view MotCrypte) const {
  if (cle_.empty()) return std::string(MotCrypte);
  std::string clair(MotCrypte.size(), '\0');
  // The table lookup (row k, column holding d, read back in row 0) comes to (d - k) mod 256, which
  // also holds for key bytes of row 255.
  const size_t n = cle_.size();
  // k stays equal to p mod n; the cast to char wraps the difference, so 44 with key byte 100 gives
  // -56, stored as 200.
  for (size_t p = 0, k = 0; p < MotCrypte.size(); ++p, k = (k + 1 == n ? 0 : k + 1))
    clair[p] = static_cast<char>(static_cast<uint8_t>(MotCrypte[p]) - static_cast<uint8_t>(cle_[k]));
  return clair;
}

std::string Chiffrer(std::string_view clair, std::string_view cle) {
  // With an empty key the modulo below would divide by zero.
  if (cle.empty()) return std::string(clair);
  std::string code(clair.size(), '\0');
  for (size_t p = 0; p < clair.size(); ++p)
    code[p] = static_cast<char>(static_cast<uint8_t>(clair[p]) + static_cast<uint8_t>(cle[p % cle.size()]));
  return code;
}

std::string sChangeCaractere(std::string laChaine, std::string_view old_car, std::string_view new_car) {
  // An empty old_car would match at depuis without advancing it, and the loop would never end.
  if (old_car.empty() || laChaine.find_first_not_of(' ') == std::string::npos) return laChaine;
  size_t p = laChaine.find(old_car);
  if (p == std::string::npos) return laChaine;
  std::string resultat;
  resultat.reserve(laChaine.size());
  size_t depuis = 0;
  while (p != std::string::npos) {
    resultat.append(laChaine, depuis, p - depuis);
    resultat.append(new_car);
    // The search resumes in laChaine just past the match: "aaa" with "aa" replaced by "b" gives
    // "ba".
    depuis = p + old_car.size();
    p = laChaine.find(old_car, depuis);
  }
  resultat.append(laChaine, depuis, std::string::npos);
  return resultat;
}

} // namespace varlo
