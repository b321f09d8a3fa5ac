// Reading and writing the numbers kept as text in the settings store. A stored value that
// is not a number in the field's range reads as the default: " 20 " -> 20, "abc" -> default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tervolan::dictionary {
class SettingsStore;
}

namespace tervolan::options {

// A decimal number with optional sign, fraction and surrounding spaces; nullopt otherwise.
std::optional<double> ParseSettingNumber(std::string_view text);

// Whole numbers round half to even, as the stored forms were always converted.
std::optional<std::int16_t> ParseInt16(std::string_view text);
std::optional<std::int32_t> ParseInt32(std::string_view text);
// A 32-bit colour: signed decimal of the 32-bit value (also its unsigned form).
std::optional<std::uint32_t> ParseColorValue(std::string_view text);
std::optional<float> ParseSingle(std::string_view text);

// "8700", "8701.5", "-2147483624": plain decimal, shortest form.
std::string FormatSingle(float value);
std::string FormatColorValue(std::uint32_t value);

using dictionary::SettingsStore;

std::int16_t ReadInt16(const SettingsStore& store, std::string_view app, std::string_view section,
                       std::string_view key, std::int16_t def);
std::int32_t ReadInt32(const SettingsStore& store, std::string_view app, std::string_view section,
                       std::string_view key, std::int32_t def);
std::uint32_t ReadColor(const SettingsStore& store, std::string_view app, std::string_view section,
                        std::string_view key, std::uint32_t def);
float ReadSingle(const SettingsStore& store, std::string_view app, std::string_view section,
                 std::string_view key, float def);

}  // namespace tervolan::options
