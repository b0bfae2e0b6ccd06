// The cipher of the word file: a byte-wise tabula recta over the 256 byte values with a fixed key.
// Enciphered byte = (plain byte + key byte) mod 256, the key used cyclically from its first byte.
#pragma once

#include <string>
#include <string_view>

#include "words/Cle.h"

namespace varlo {

class Chiffre {
 public:
  // Ready to use with the installation key: a cipher is never left without a table or key.
  Chiffre() { Preparer(); }

  // Sets the key. An empty key is kept empty and deciphers nothing (each byte
  // is returned unchanged) instead of looping forever while lengthening it.
  void Preparer(std::string cle = kCleChiffre);

  // The plain word of an enciphered one: byte p = (d - k) mod 256, k the key byte at p (the key
  // repeated as often as the input needs). Empty input gives an empty result.
  std::string SubDeCrypte(std::string_view MotCrypte) const;

  const std::string& Cle() const { return cle_; }

 private:
  std::string cle_;
};

// The enciphering side, for the data tool and the test fixtures: (plain + key) mod 256 per byte, key
// cyclic. An empty key returns the text unchanged.
std::string Chiffrer(std::string_view clair, std::string_view cle);

// laChaine with every occurrence of old_car replaced by new_car, scanning left to right without
// overlap and never rescanning replaced text. Unchanged when old_car is empty or laChaine is empty or
// only blanks.
std::string sChangeCaractere(std::string laChaine, std::string_view old_car, std::string_view new_car);

} // namespace varlo
