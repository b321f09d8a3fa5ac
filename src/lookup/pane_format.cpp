/*
 * Turns the text of a result pane into styled runs. PaneModel holds the text, one attribute record
 * per character, a clamped selection and the two configured styles, and each pass edits attributes
 * through that selection. ComputePaneRuns runs the passes in a fixed order: Arabic sides, then the
 * "=" signs and spaced marks, then Latin sides, so a later pass overwrites colour and size where
 * selections overlap. InStr positions are 1-based with 0 for a miss, while Find is 0-based with -1
 * for a miss.
 */
#include "pane_format.h"

#include <algorithm>

namespace tervolan::lookup {

// Each mark is matched together with its surrounding spaces, so only a mark standing as its own
// word is styled. The number is the size ColorMarks gives it.
const std::array<Mark, 13> MarkList{{
    {u" \u0640\u0650\u0640 ", 20},
    {u" \u0640\u064E\u0640 ", 20},
    {u" \u0640\u064F\u0640 ", 20},
    {u" \u062A\u0652 ", 20},
    {u" \u0648 ", 20},
    {u" \u0623\u0648 ", 20},
    {u" : ", 25},
    {u" \u062C ", 20},
    {u" \u0647 ", 20},
    {u" \u0647\u064F ", 20},
    {u" - ", 20},
    {u" \u0645 ", 20},
    {u" \u0640\u064E\u0650\u0640 ", 20},
}};

namespace {
constexpr std::u16string_view kSpacedEquals = u" = ";
constexpr std::u16string_view kCrLf = u"\r\n";
}  // namespace

// start must lie in 1..size, else the result is 0. InStr(1, u"ab = c", u" = ") is 3, the 1-based
// position of the space before the "=".
std::int32_t InStr(std::int32_t start, std::u16string_view s, std::u16string_view what) {
    if (start < 1 || static_cast<size_t>(start) > s.size()) return 0;
    size_t p = s.find(what, static_cast<size_t>(start) - 1);
    return p == std::u16string_view::npos ? 0 : static_cast<std::int32_t>(p) + 1;
}

// Every character starts with the Arabic size and no colour set, so text that no pass selects
// keeps that size.
PaneModel::PaneModel(std::u16string text, PaneStyles styles)
    : text_(std::move(text)), styles_(std::move(styles)) {
    Attr base;
    base.Size = styles_.Arabic.Size;
    attrs_.assign(text_.size(), base);
}

// Clamping keeps every selection inside attrs_: with 10 characters, Select(8, 5) selects 2, and
// Select(-3, 4) starts at 0 and selects 4.
void PaneModel::Select(std::int32_t start, std::int32_t length) {
    const auto n = static_cast<std::int32_t>(text_.size());
    selStart_ = std::clamp(start, 0, n);
    selLength_ = std::clamp(length, 0, n - selStart_);
}

// Unlike InStr, from and the result are 0-based and a miss gives -1. A hit also becomes the
// selection, which ColorMarks then styles.
std::int32_t PaneModel::Find(std::u16string_view what, std::int32_t from) {
    if (from < 0 || static_cast<size_t>(from) > text_.size()) return -1;
    size_t p = std::u16string_view(text_).find(what, static_cast<size_t>(from));
    if (p == std::u16string_view::npos) return -1;
    Select(static_cast<std::int32_t>(p), static_cast<std::int32_t>(what.size()));
    return static_cast<std::int32_t>(p);
}

template <class F>
void PaneModel::ForSelection(F f) {
    for (std::int32_t i = selStart_; i < selStart_ + selLength_; ++i) f(attrs_[i]);
}

void PaneModel::SetSelColor(std::uint32_t color) {
    ForSelection([&](Attr& a) {
        a.Color = color;
        a.HasColor = true;
    });
}

void PaneModel::SetSelSize(std::int16_t size) {
    ForSelection([&](Attr& a) { a.Size = size; });
}

void PaneModel::SetSelMark() {
    ForSelection([](Attr& a) { a.Mark = true; });
}

void PaneModel::ApplyStyle(const TextStyle& style, Face face) {
    ForSelection([&](Attr& a) {
        a.Color = style.Color;
        a.HasColor = true;
        a.Size = style.Size;
        a.FaceRef = face;
    });
}

void PaneModel::ApplyArabicStyle() {
    ApplyStyle(styles_.Arabic, kArabicFace);
}
void PaneModel::ApplyLatinStyle() {
    ApplyStyle(styles_.Latin, kLatinFace);
}

// HasColor tells an unset colour from a real one, so Color keeps CharStyle's default until a pass
// sets it.
CharStyle PaneModel::Resolve(const Attr& a) const {
    CharStyle s;
    if (a.HasColor) s.Color = a.Color;
    s.Size = a.Size;
    s.Face = a.FaceRef == kArabicFace  ? styles_.Arabic.Face
             : a.FaceRef == kLatinFace ? styles_.Latin.Face
                                       : std::u16string(kPaneFontName);
    s.Mark = a.Mark;
    return s;
}

// Spans of identical attributes are gathered first, then joined to the previous run when they
// resolve to the same style. For attributes A A B, where B differs from A only in a face reference
// naming the same font, one run of length 3 results.
std::vector<StyleRun> PaneModel::Runs() const {
    std::vector<StyleRun> runs;
    const auto n = static_cast<std::int32_t>(text_.size());
    for (std::int32_t i = 0; i < n;) {
        std::int32_t j = i + 1;
        while (j < n && attrs_[j] == attrs_[i]) ++j;
        CharStyle style = Resolve(attrs_[i]);
        if (!runs.empty() && runs.back().Style == style) {
            runs.back().Length += j - i;  // different faces that name the same font
        } else {
            runs.push_back(StyleRun{i, j - i, std::move(style)});
        }
        i = j;
    }
    return runs;
}

// Lines read meaning, " = ", Arabic, CR LF. Each selection runs from the space before "=" through
// the line's CR, so the "=" and the Arabic side take the Arabic style. The first line is styled
// whole, its meaning included, and a " = " with no CR LF after it is left unstyled.
void ColorTagsArabic(PaneModel& rch) {
    rch.SetCaret(0);
    const std::u16string s = rch.Text();
    std::int32_t start = 1;
    while (true) {
        std::int32_t pos = InStr(start, s, kSpacedEquals);
        if (pos == 0) break;
        if (start == 1) {
            // The whole first line, through its CR.
            rch.Select(0, InStr(1, s, kCrLf));
            rch.ApplyArabicStyle();
        }
        start = InStr(pos, s, kCrLf);
        rch.SetCaret(pos - 1);
        if (start == 0) break;
        // pos is 1-based, so pos - 1 is the space's 0-based index. A length of start - pos + 1
        // ends on 0-based index start - 1, which is the CR.
        rch.Select(pos - 1, start - pos + 1);
        rch.ApplyArabicStyle();
    }
    rch.SetCaret(0);
}

void ColorMarks(PaneModel& rch) {
    for (std::int32_t a = 0;;) {
        std::int32_t found = rch.Find(u"=", a);
        if (found < 0) break;
        rch.SetSelColor(kMarkColor);
        rch.SetSelSize(kEqualsSize);
        // Stepping past the hit by its one-character length finds each "=" once.
        a = found + rch.SelLength();
    }
    rch.SetCaret(0);
    for (const Mark& mark : MarkList) {
        for (std::int32_t c = 0;;) {
            // From the second character on: a mark at the very start is never found.
            c = InStr(c + 2, rch.Text(), mark.Text);
            if (c == 0) break;
            // c is 1-based, and the next search starts at c + 2, one character past this hit's
            // start, so overlapping occurrences are still found. The face is left as it was, and
            // the Mark flag set here survives the later Latin pass, which changes only colour,
            // size and face.
            rch.Select(c - 1, static_cast<std::int32_t>(mark.Text.size()));
            rch.SetSelSize(mark.Size);
            rch.SetSelMark();
            rch.SetSelColor(kMarkColor);
        }
    }
}

// Works like ColorTagsArabic in the other direction. Each selection runs from a line's CR through
// the first space of the next " = ", so the line break and the following meaning take the Latin
// style, while the "=" keeps the colour ColorMarks gave it.
void ColorTags(PaneModel& rch) {
    rch.SetCaret(0);
    const std::u16string s = rch.Text();
    std::int32_t start = 1;
    while (true) {
        std::int32_t pos = InStr(start, s, kCrLf);
        if (pos == 0) break;
        if (start == 1) {
            // The first line's meaning and the spaces before its "=".
            rch.Select(0, InStr(1, s, kSpacedEquals));
            rch.ApplyLatinStyle();
        }
        start = InStr(pos, s, kSpacedEquals);
        rch.SetCaret(pos - 1);
        if (start == 0) break;
        rch.Select(pos - 1, start - pos + 1);
        rch.ApplyLatinStyle();
    }
    rch.SetCaret(0);
}

// ColorTags must follow ColorMarks so a mark found inside a meaning ends in the Latin colour and
// size. ColorMarks must follow ColorTagsArabic so the "=" signs keep the mark colour and size.
std::vector<StyleRun> ComputePaneRuns(std::u16string_view txt, const PaneStyles& styles) {
    PaneModel model{std::u16string(txt), styles};
    ColorTagsArabic(model);
    ColorMarks(model);
    ColorTags(model);
    return model.Runs();
}

}  // namespace tervolan::lookup
