#include <gtest/gtest.h>

#include "words/Chiffre.h"
#include "base/Cp1252.h"

namespace varlo {
namespace {

// A fresh cipher holds the installation key; deciphering undoes enciphering for every byte value;
// bytes below the key byte wrap around: one below deciphers to 255, the key byte itself to 0.
TEST(Chiffre, AllerRetourEtRetenue) {
  Chiffre c;
  EXPECT_EQ(c.Cle(), kCleChiffre);
  std::string tous;
  for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
  EXPECT_EQ(c.SubDeCrypte(Chiffrer(tous, c.Cle())), tous);

  const uint8_t k = static_cast<uint8_t>(kCleChiffre[0]);
  ASSERT_GT(k, 0); // the key is ASCII letters
  EXPECT_EQ(static_cast<uint8_t>(c.SubDeCrypte(std::string(1, static_cast<char>(k - 1)))[0]), 255);
  EXPECT_EQ(static_cast<uint8_t>(c.SubDeCrypte(std::string(1, static_cast<char>(k)))[0]), 0);
  // 'A' (65) enciphered with 'G' (71) is 136.
  EXPECT_EQ(static_cast<uint8_t>(Chiffrer("A", "G")[0]), 136);
}

// Empty input gives empty output, and input longer than the key uses the key cyclically.
TEST(Chiffre, VideEtCleRepetee) {
  Chiffre c;
  EXPECT_EQ(c.SubDeCrypte(""), "");
  c.Preparer("AB");
  // Plain "AAAAA" under key "AB" repeated: bytes 65+65, 65+66, 65+65, ...
  const std::string code = {'\x82', '\x83', '\x82', '\x83', '\x82'};
  EXPECT_EQ(c.SubDeCrypte(code), "AAAAA");
  EXPECT_EQ(Chiffrer("AAAAA", "AB"), code);
  Chiffre d;
  const size_t n = std::string_view(kCleChiffre).size();
  std::string longue; // two and a half times the installation key
  for (size_t i = 0; i < 2 * n + n / 2; ++i) longue += static_cast<char>('A' + i % 26);
  EXPECT_EQ(d.SubDeCrypte(Chiffrer(longue, kCleChiffre)), longue);
}

// A key byte of 255 (row never filled) still deciphers, and an empty key leaves the bytes as they are
// instead of lengthening an empty key forever.
TEST(Chiffre, ClesInhabituelles) {
  Chiffre c;
  c.Preparer(std::string(1, '\xFF'));
  EXPECT_EQ(c.SubDeCrypte(Chiffrer("MOT", std::string(1, '\xFF'))), "MOT");
  c.Preparer("");
  EXPECT_EQ(c.SubDeCrypte("\x90\x91"), "\x90\x91");
}

// Every documented case of the replacement helper.
TEST(Chiffre, ChangeCaractere) {
  struct Cas {
    std::string chaine, ancien, nouveau, attendu;
  };
  const Cas cas[] = {
      {"un@deux", "@", ",", "un,deux"},
      {"a@@b", "@", ",", "a,,b"},
      {"   ", "@", ",", "   "}, // only blanks: unchanged
      {"   ", " ", "x", "   "}, // even when blanks are what is replaced
      {"", "@", ",", ""},
      {"abc", "", "x", "abc"},          // empty old text: unchanged
      {"aaaa", "aa", "a", "aa"},        // no overlap, replaced text not rescanned
      {"aaa", "a", "aa", "aaaaaa"},     // growing replacement terminates
      {"Abc abc", "a", "X", "Abc Xbc"}, // case-sensitive
      {"x@y", "@", "", "xy"},
      {" @ ", "@", ",", " , "}, // blanks around other text do not count as only blanks
  };
  for (const Cas& k : cas) EXPECT_EQ(sChangeCaractere(k.chaine, k.ancien, k.nouveau), k.attendu) << k.chaine;
}

// Windows-1252 conversion: accented letters and the euro survive the round trip both ways, every
// byte has a character, and characters outside the code page become "?".
TEST(Cp1252, AllerRetourEtInconnus) {
  const std::string francais = "Vérifiez présent àâçèéêëîïôùûüÿ œŒ € « »";
  EXPECT_EQ(Cp1252VersUtf8(Utf8VersCp1252(francais)), francais);
  EXPECT_EQ(Utf8VersCp1252("é"), "\xE9");
  EXPECT_EQ(Utf8VersCp1252("€"), "\x80");
  std::string tous;
  for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
  EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
  EXPECT_EQ(Utf8VersCp1252("a\xE4\xB8\xAD"
                           "b"),
            "a?b");                                     // a CJK character
  EXPECT_EQ(Utf8VersCp1252("x\xF0\x9F\x98\x80"), "x?"); // an emoji
  EXPECT_EQ(Utf8VersCp1252("\xC3"), "?");               // truncated sequence
}

} // namespace
} // namespace varlo
