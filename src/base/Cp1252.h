// Windows-1252 text: game texts live in memory as Windows-1252 bytes, exactly as in the game's files;
// these two conversions are used wherever text crosses into UTF-8 (windows, transcripts, tools).
#pragma once

#include <string>
#include <string_view>

namespace varlo {

// Next code point of UTF-8 text s from position i, i advanced past it. A malformed sequence gives
// U+FFFD and advances past its longest well-formed start (at least one byte); overlong forms,
// surrogates and code points beyond U+10FFFF are malformed.
char32_t LireCodePoint(std::string_view s, size_t& i);

// Appends the UTF-8 form of a code point.
void AjouterUtf8(std::string& out, char32_t cp);

// Every byte has a character: 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the C1 controls of the same value.
std::string Cp1252VersUtf8(std::string_view octets);

// A character with no Windows-1252 byte becomes "?"; a malformed UTF-8 sequence becomes "?" too.
std::string Utf8VersCp1252(std::string_view utf8);

} // namespace varlo
