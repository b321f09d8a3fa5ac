// The Indonesian search pattern: "*" any run, "?" any one character, "#" one digit,
// "[list]" / "[!list]" one character in / not in the list (ranges as a-z); all else
// literal and case-sensitive. Compiled once, matched in time linear in the text for
// ordinary patterns (no backtracking blow-up on repeated "*").
// WildcardPattern(u"*a?i*").Matches(u"0\tapi\t...") == true.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tervolan::lookup {

class WildcardPattern {
  public:
    explicit WildcardPattern(std::u16string_view pattern);

    // False for a pattern that cannot be read: an unclosed "[" or a reversed range.
    bool IsValid() const { return valid_; }
    // Whether the whole text matches. An invalid pattern matches every text.
    bool Matches(std::u16string_view text) const;

  private:
    struct Token {
        enum Kind { Literal, Any, Digit, Set } kind;
        char16_t ch = 0;        // Literal
        bool negated = false;   // Set
        size_t rangeBegin = 0;  // Set: ranges_[rangeBegin, rangeEnd)
        size_t rangeEnd = 0;
    };
    // A run of tokens between stars. A segment of literals only is searched with find().
    struct Segment {
        std::vector<Token> tokens;
        std::u16string literal;  // set when every token is a literal
        bool allLiteral = true;
    };

    bool TokenMatches(const Token& t, char16_t c) const;
    bool SegmentMatchesAt(const Segment& s, std::u16string_view text, size_t pos) const;
    size_t FindSegment(const Segment& s, std::u16string_view text, size_t from) const;

    bool valid_ = true;
    bool leadingStar_ = false;
    bool trailingStar_ = false;
    std::vector<Segment> segments_;
    std::vector<std::pair<char16_t, char16_t>> ranges_;
};

}  // namespace tervolan::lookup
