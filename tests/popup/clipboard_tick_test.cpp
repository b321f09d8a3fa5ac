/*
 * Tests ClipboardTick, the step that decides whether the clipboard text is looked up. The text
 * must be plain, be shorter than 30 characters once white space is trimmed from both ends, start
 * with a right-to-left character, and differ from the last text taken. On success it returns the
 * trimmed text and stores it in last. FakeClipboard fails chosen reads in call order, which shows
 * how the tick reacts when each of its reads fails.
 */
#include "popup/clipboard_tick.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/temp_data_dir.h"

using namespace tervolan::popup;
using tervolan::testing::U;

namespace {
// A clipboard whose reads can fail one by one, in the order the tick makes them.
class FakeClipboard : public ClipboardSource {
  public:
    // What HasPlainText reports when its read does not fail.
    bool plain = true;
    std::u16string text;
    std::deque<bool> failures;  // front: does the next call fail?
    // Counts Text() calls, including the ones made to fail.
    int reads = 0;

    // The format check uses up a failure slot as well, so it is always the first entry in a case's
    // failure list.
    std::optional<bool> HasPlainText() override {
        if (Fail()) return std::nullopt;
        return plain;
    }
    std::optional<std::u16string> Text() override {
        ++reads;
        if (Fail()) return std::nullopt;
        return text;
    }

  private:
    // Each read consumes one entry; once the queue is empty, every read succeeds.
    bool Fail() {
        if (failures.empty()) return false;
        bool f = failures.front();
        failures.pop_front();
        return f;
    }
};
}  // namespace

TEST(ClipboardTick, AcceptsOnlyShortNewTextBeginningInArabic) {
    // 4 + 25 = 29 characters, the longest text that is still accepted.
    std::u16string arabic29 = U("كتاب") + std::u16string(25, u'\u0628');
    struct Case {
        bool plain;
        std::u16string text;
        std::u16string last;
        std::optional<std::u16string> taken;  // what is looked up, trimmed; none: ignored
        const char* why;
    } cases[] = {
        {true, U("كتاب"), u"", U("كتاب"), "plain Arabic"},
        {false, U("كتاب"), u"", {}, "no plain-text format (a picture)"},
        {true, arabic29, u"", arabic29, "29 characters"},
        {true, arabic29 + u"x", u"", {}, "30 characters"},
        {true, arabic29 + u"\r\n\r\n", u"", arabic29, "the limit counts the trimmed text"},
        {true, U("   كتاب"), u"", U("كتاب"), "leading spaces"},
        {true, U("\tكتاب"), u"", U("كتاب"), "a leading tab"},
        {true, U("مسجد\n"), u"", U("مسجد"), "a trailing line break (copied from a line)"},
        {true, U("\r\n مسجد \r\n"), u"", U("مسجد"), "breaks and spaces on both ends"},
        {true, U("Aكتاب"), u"", {}, "ASCII first"},
        {true, U("5كتاب"), u"", {}, "digit first"},
        {true, u"", u"", {}, "empty (the owner exited)"},
        {true, u"    ", u"", {}, "spaces only"},
        {true, u" \t\r\n ", u"", {}, "white space only"},
        {true, U("كتاب"), U("كتاب"), {}, "same text again"},
        {true, U("كتاب\n"), U("كتاب"), {}, "same text once trimmed"},
        {true, U("\u200fكتاب"), u"", U("\u200fكتاب"), "right-to-left mark first"},
    };
    for (const auto& c : cases) {
        FakeClipboard cb;
        cb.plain = c.plain;
        cb.text = c.text;
        std::u16string last = c.last;
        auto r = ClipboardTick(cb, last);
        EXPECT_EQ(r, c.taken) << c.why;
        // An accepted text replaces last; a rejected one leaves last exactly as it was.
        EXPECT_EQ(last, c.taken.value_or(c.last)) << c.why;
    }
}

TEST(ClipboardTick, ASequenceOfCopies) {
    FakeClipboard cb;
    std::u16string last;
    const char* steps[][2] = {
        {"كتاب", "yes"}, {"كتاب", "no"}, {"English", "no"}, {"كتاب", "no"}, {"قلم", "yes"},
    };
    for (const auto& s : steps) {
        cb.text = U(s[0]);
        // "English" is rejected without touching last, so the following repeat of the first word
        // still equals last and is skipped; only a different Arabic word is taken.
        EXPECT_EQ(ClipboardTick(cb, last).has_value(), std::string(s[1]) == "yes") << s[0];
    }
}

// Each case fails exactly one read, at a later step each time. Whatever fails, the clipboard text
// itself is never changed.
TEST(ClipboardTick, FailedReadsSkipStepsWithoutTouchingTheClipboard) {
    struct Case {
        std::deque<bool> failures;  // format, length, first char, compare, take
        std::u16string last;
        bool accepted;
        std::u16string lastAfter;
    } cases[] = {
        {{true}, u"", true, U("قلم")},                            // format test fails: go on
        {{false, true}, u"", true, U("قلم")},                     // length read fails: go on
        {{false, false, true}, u"", false, u""},                  // first-char read fails: end
        {{false, false, false, true}, U("قلم"), true, U("قلم")},  // compare fails: counts as new
        {{false, false, false, false, true}, U("old"), true, U("old")},  // take fails: keeps old
    };
    for (const auto& c : cases) {
        FakeClipboard cb;
        cb.text = U("قلم");
        cb.failures = c.failures;
        std::u16string last = c.last;
        auto r = ClipboardTick(cb, last);
        // In the last case the take fails, yet the tick still reports acceptance, with last and
        // the returned text both left at the old value.
        EXPECT_EQ(r.has_value(), c.accepted);
        EXPECT_EQ(last, c.lastAfter);
        if (r) {
            EXPECT_EQ(*r, c.lastAfter);
        }
        EXPECT_EQ(cb.text, U("قلم"));  // never emptied
    }
}
