// Windows-1256 (Arabic) code page: the encoding of every data file.
// DecodeCp1256("\xC7\xE1") == u"ال"; EncodeCp1256(u"ﻻ") == "?" (unmappable).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tervolan::dictionary {

// The character that byte b stands for; every byte maps to one character.
char16_t Cp1256ToUnicode(std::uint8_t b);

// The byte of c, or nothing when the code page cannot hold c.
std::optional<std::uint8_t> UnicodeToCp1256(char16_t c);

// The code a character has in the code page; unmappable characters count as "?" (63).
int Cp1256Code(char16_t c);

std::u16string DecodeCp1256(std::string_view bytes);
// Unmappable characters become "?".
std::string EncodeCp1256(std::u16string_view text);

}  // namespace tervolan::dictionary
