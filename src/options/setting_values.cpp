/*
 * Converts the settings store's text values to numbers and back. Every parser goes through
 * ParseSettingNumber, which accepts only plain decimal text; the whole-number parsers round half
 * to even and reject values outside their type's range. The Read functions pass the default,
 * formatted as text, as the store's fallback and also return the default when the stored text does
 * not parse.
 */
#include "setting_values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "dictionary/settings_store.h"

namespace tervolan::options {
namespace {

// Only ASCII space, TAB, CR and LF count as white space.
std::string_view Trim(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The range is checked after rounding, e.g. for int16 "32767.4" -> 32767 is accepted but "32767.6"
// -> 32768 is rejected.
template <class T>
std::optional<T> RoundedInRange(std::string_view text, double lo, double hi) {
    auto v = ParseSettingNumber(text);
    if (!v) return std::nullopt;
    double r = std::nearbyint(*v);  // the default rounding mode rounds half to even
    if (r < lo || r > hi) return std::nullopt;
    return static_cast<T>(static_cast<std::int64_t>(r));
}

}  // namespace

std::optional<double> ParseSettingNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Only plain decimals: no hex, exponents, "inf" or "nan".
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-')) return std::nullopt;
    }
    double value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The whole text must be consumed, so "1.2.3" or "5-" is rejected rather than read as a
    // prefix.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> ParseInt16(std::string_view text) {
    return RoundedInRange<std::int16_t>(text, -32768.0, 32767.0);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return RoundedInRange<std::int32_t>(text, -2147483648.0, 2147483647.0);
}

std::optional<std::uint32_t> ParseColorValue(std::string_view text) {
    // Accepts both forms of a colour: "-2147483624" and "2147483672" both become 0x80000018 after
    // the cast to uint32.
    auto v = RoundedInRange<std::int64_t>(text, -2147483648.0, 4294967295.0);
    if (!v) return std::nullopt;
    return static_cast<std::uint32_t>(*v);
}

std::optional<float> ParseSingle(std::string_view text) {
    auto v = ParseSettingNumber(text);
    // Values beyond float's largest finite value are rejected instead of becoming infinity.
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

std::string FormatSingle(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::string FormatColorValue(std::uint32_t value) {
    // Writes the signed form, e.g. 0x80000018 -> "-2147483624", which ParseColorValue reads back.
    return std::to_string(static_cast<std::int32_t>(value));
}

std::int16_t ReadInt16(const SettingsStore& store, std::string_view app, std::string_view section,
                       std::string_view key, std::int16_t def) {
    // A missing key yields the formatted default; unparsable or out-of-range text falls back to
    // def through value_or.
    return ParseInt16(store.GetSetting(app, section, key, std::to_string(def))).value_or(def);
}

std::int32_t ReadInt32(const SettingsStore& store, std::string_view app, std::string_view section,
                       std::string_view key, std::int32_t def) {
    return ParseInt32(store.GetSetting(app, section, key, std::to_string(def))).value_or(def);
}

std::uint32_t ReadColor(const SettingsStore& store, std::string_view app, std::string_view section,
                        std::string_view key, std::uint32_t def) {
    return ParseColorValue(store.GetSetting(app, section, key, FormatColorValue(def)))
        .value_or(def);
}

float ReadSingle(const SettingsStore& store, std::string_view app, std::string_view section,
                 std::string_view key, float def) {
    return ParseSingle(store.GetSetting(app, section, key, FormatSingle(def))).value_or(def);
}

}  // namespace tervolan::options
