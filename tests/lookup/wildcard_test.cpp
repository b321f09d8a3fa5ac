#include "lookup/wildcard.h"

#include <gtest/gtest.h>

#include "support/temp_data_dir.h"

using tervolan::lookup::WildcardPattern;
using tervolan::testing::U;

TEST(WildcardPattern, MatchesLikeTheSearchPatternRules) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"*makan*", "1\tmakan\tx", true},
        {"*Makan*", "1\tmakan\tx", false},  // case matters
        {"*a?i*", "0\tapi\tx", true},
        {"*a?i*", "0\tasi\tx", true},
        {"*a?i*", "0\tai\tx", false},
        {"*#*", "0\tabc 5", true},
        {"*#*", "0\tabc", true},  // the kind digit is part of the text
        {"a#", "a5", true},
        {"a#", "ab", false},
        {"[a-c]x", "bx", true},
        {"[a-c]x", "dx", false},
        {"[!a-c]x", "dx", true},
        {"[!a-c]x", "bx", false},
        {"[abc]", "c", true},
        {"[*]", "*", true},  // brackets make specials literal
        {"[?]", "a", false},
        {"[[]", "[", true},
        {"[-a]", "-", true},  // a hyphen at either end is itself
        {"[a-]", "-", true},
        {"a[]b", "ab", true},     // an empty list stands for nothing
        {"[a-]*[]", "-a", true},  // ... so the star before it is still the last element
        {"[]*a", "ba", true},     // ... and the star after it the first
        {"[]*[]", "xyz", true},
        {"!a]", "!a]", true},  // ! and ] outside a list are literal
        {"*", "", true},
        {"**", "anything", true},
        {"", "", true},
        {"", "a", false},
        {"abc", "abc", true},
        {"abc", "abcd", false},
        {"a*c", "abbbc", true},
        {"a*c", "ac", true},
        {"a*c", "a", false},
        {"*a*a*a*b", "aaab", true},
        {"*a*a*a*b", "aab", false},
        {"*كتب*", "1\tmenulis\tكتب", true},
        {"?", "", false},
        {"*ab*ab*", "abab", true},
        {"*ab*ab*", "aba", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WildcardPattern(U(c.pattern)).Matches(U(c.text)), c.match)
            << c.pattern << " ~ " << c.text;
}

TEST(WildcardPattern, AnUnreadablePatternMatchesEverything) {
    for (const char* p : {"*[abc*", "*[z-a]*", "["}) {
        WildcardPattern w(U(p));
        EXPECT_FALSE(w.IsValid()) << p;
        EXPECT_TRUE(w.Matches(u"")) << p;
        EXPECT_TRUE(w.Matches(u"anything")) << p;
    }
}

TEST(WildcardPattern, ManyStarsStayFast) {
    // Would take exponential time with naive recursion on "*".
    std::u16string pattern;
    for (int i = 0; i < 40; ++i) pattern += u"*a";
    pattern += u"*b";
    std::u16string text(5000, u'a');
    EXPECT_FALSE(WildcardPattern(pattern).Matches(text));
    text += u'b';
    EXPECT_TRUE(WildcardPattern(pattern).Matches(text));
}
