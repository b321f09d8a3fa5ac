/*
 * FieldReader walks a decoded text once with a single cursor. Each ReadField call returns one
 * field ended by a comma or a line end, and it records the line on which that field began. A comma
 * at the very end of the text sets a flag, so the next call returns one empty field before the
 * stream reports its end. The free functions split lines and parts, drop trailing blank lines, and
 * read leading numbers through one overflow-checked digit reader.
 */
#include "field_reader.h"

#include <limits>

namespace tervolan::dictionary {

bool FieldReader::AtLineEnd() const {
    return pos_ < text_.size() && (text_[pos_] == u'\r' || text_[pos_] == u'\n');
}

// Callers reach this only with pos_ on a CR or LF. CR LF counts as one line end, and a lone CR or
// a lone LF counts as one too.
void FieldReader::ConsumeLineEnd() {
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
    ++pos_;
    ++line_;
}

std::optional<std::u16string> FieldReader::ReadField() {
    unclosed_ = false;
    // Once the text is used up, only the flag set by a final comma yields a field: "a," gives a,
    // then an empty field, then nothing.
    if (pos_ >= text_.size()) {
        if (!pendingEmptyField_) return std::nullopt;
        pendingEmptyField_ = false;
        fieldLine_ = line_;
        return std::u16string();
    }
    pendingEmptyField_ = false;
    while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
    fieldLine_ = line_;
    std::u16string value;
    if (pos_ < text_.size() && text_[pos_] == u'"') {
        // A quoted value runs to the next quote character and keeps the spaces inside it. With no
        // closing quote, the rest of the text becomes the value and the stream ends.
        size_t close = text_.find(u'"', pos_ + 1);
        size_t end = close == std::u16string_view::npos ? text_.size() : close;
        value.assign(text_.substr(pos_ + 1, end - pos_ - 1));
        for (char16_t c : value) {
            // Line ends inside quotes belong to the value but still count as lines.
            if (c == u'\n') ++line_;
        }
        if (close == std::u16string_view::npos) {
            unclosed_ = true;
            pos_ = text_.size();
            return value;
        }
        pos_ = close + 1;
        // Whatever follows the closing quote up to the delimiter is ignored.
        while (pos_ < text_.size() && text_[pos_] != u',' && !AtLineEnd()) ++pos_;
    } else {
        // Unquoted values lose the spaces on both sides, so " 12 ,x" reads 12 and then x.
        size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != u',' && !AtLineEnd()) ++pos_;
        size_t end = pos_;
        while (end > start && text_[end - 1] == u' ') --end;
        value.assign(text_.substr(start, end - start));
    }
    // Exactly one delimiter is consumed, either a comma or a line end. So a, comma, CR LF, b gives
    // a, then an empty field, then b.
    if (pos_ < text_.size()) {
        if (text_[pos_] == u',') {
            ++pos_;
            if (pos_ >= text_.size()) pendingEmptyField_ = true;
        } else {
            ConsumeLineEnd();
        }
    }
    return value;
}

std::vector<std::u16string_view> Split(std::u16string_view s, char16_t separator) {
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        // A trailing separator leaves a last empty part: "a," gives a and an empty part.
        parts.push_back(s.substr(start, at == s.npos ? s.npos : at - start));
        if (at == s.npos) break;
        start = at + 1;
    }
    return parts;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = pos;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        lines.emplace_back(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size()) {
            if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n') ++pos;
            ++pos;
        }
    }
    return lines;
}

std::u16string_view WithoutTrailingBlankLines(std::u16string_view text) {
    // The cut falls after the line break that follows the last non-blank character. Spaces or TABs
    // before that break stay, and so do those at a text's end with no break: "a \t" is returned
    // whole.
    size_t last = text.find_last_not_of(u" \t\r\n");
    if (last == std::u16string_view::npos) return text.substr(0, 0);
    size_t end = text.find_first_of(u"\r\n", last);
    if (end == std::u16string_view::npos) return text;
    // Keep the last line's own break.
    if (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
    return text.substr(0, end + 1);
}

namespace {
template <class Str>
size_t SkipSpaces(const Str& s, size_t i) {
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

// An optionally signed run of decimal digits after leading spaces. `ceiling` bounds the
// magnitude so that long digit runs cannot overflow; nothing when it is exceeded.
struct Leading {
    long long value = 0;  // signed
    bool digits = false;
    size_t end = 0;  // index after the digits
};
template <class Str>
std::optional<Leading> ReadLeading(const Str& s, long long ceiling) {
    Leading r;
    size_t i = SkipSpaces(s, 0);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        r.digits = true;
        const int digit = s[i++] - '0';
        // Tested before multiplying: a ceiling near the type's limit must not overflow.
        if (r.value > (ceiling - digit) / 10) return std::nullopt;
        r.value = r.value * 10 + digit;
    }
    if (negative) r.value = -r.value;
    r.end = i;
    return r;
}
}  // namespace

std::optional<int> ParseKind(std::u16string_view field) {
    // Negative kinds are refused, but "-0" reads as 0. A field with no digits, such as "x" or a
    // lone "+", is kind 0.
    auto r = ReadLeading(field, 255);
    if (!r || r->value < 0) return std::nullopt;
    return r->digits ? static_cast<int>(r->value) : 0;
}

std::optional<std::int32_t> ParseRow(std::u16string_view field) {
    // The ceiling is one past the int32 maximum, so "-2147483648" gets through while "2147483648"
    // is refused by the check below. Trailing spaces are allowed; anything else after the digits
    // is not.
    auto r = ReadLeading(field, 2147483648LL);
    if (!r || !r->digits || SkipSpaces(field, r->end) != field.size()) return std::nullopt;
    if (r->value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(r->value);
}

long long LeadingNumber(std::string_view text) {
    // A number whose magnitude exceeds 2^60 reads as 0, the same as a missing number.
    auto r = ReadLeading(text, 1LL << 60);
    return r ? r->value : 0;
}

}  // namespace tervolan::dictionary
