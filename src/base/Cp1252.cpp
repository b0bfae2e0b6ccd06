/*
 * Converts text between Windows-1252 bytes and UTF-8, one code point at a time. Toward UTF-8, a
 * byte gets its code point from itself or from kHaut, and AjouterUtf8 encodes it. The way back
 * decodes with LireCodePoint and searches the same table in OctetPour, so both directions agree.
 * Nothing is kept between calls.
 */
#include "base/Cp1252.h"

#include <array>
#include <cstdint>

namespace varlo {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHaut = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A C1 control has a byte only if kHaut lists it: U+0081 gives 0x81, but U+0085 gives "?", since
// byte 0x85 is U+2026.
char OctetPour(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (size_t i = 0; i < kHaut.size(); ++i)
    if (kHaut[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

} // namespace

// The caller must ensure i < s.size(): the first byte is read unchecked.
char32_t LireCodePoint(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int suite = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    suite = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    suite = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    suite = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  size_t j = i + 1;
  for (int k = 0; k < suite; ++k, ++j) {
    if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
      // The offending byte stays unread and starts the next call: E2 82 41 gives U+FFFD, then "A".
      i = j;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
  }
  i = j;
  // Smallest code point allowed for each count of continuation bytes; C0 80 decodes to 0, below
  // 0x80, and is refused.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[suite] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

void AjouterUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Cp1252VersUtf8(std::string_view octets) {
  std::string out;
  // Only an estimate: accented letters take two bytes, the euro sign three, and the string grows
  // if needed.
  out.reserve(octets.size() + octets.size() / 8);
  for (unsigned char b : octets) {
    if (b < 0x80) out.push_back(static_cast<char>(b));
    else if (b < 0xA0) AjouterUtf8(out, kHaut[b - 0x80]);
    else AjouterUtf8(out, b);
  }
  return out;
}

std::string Utf8VersCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) out.push_back(OctetPour(LireCodePoint(utf8, i))); // U+FFFD -> "?"
  return out;
}

} // namespace varlo
