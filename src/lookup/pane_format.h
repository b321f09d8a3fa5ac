// The look of one result pane, computed in plain code: the formatter's three passes
// (ColorTagsArabic, ColorMarks, ColorTags) run over an in-memory model of the pane and give
// the final style runs, which the window then applies in one go.
// "makan  =  أَكَلَ\r\n" -> Latin "makan  ", red 13 "=", Arabic "  أَكَلَ\r", base "\n".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervolan::lookup {

// The face both panes are created with; the base look of any text no pass styles.
inline constexpr std::u16string_view kPaneFontName = u"Traditional Arabic";
inline constexpr std::uint32_t kMarkColor = 255;  // pure red, 0x00BBGGRR
inline constexpr std::int16_t kEqualsSize = 13;

struct TextStyle {
    std::uint32_t Color = 0;  // 0x00BBGGRR or a system-colour reference
    std::int16_t Size = 0;
    std::u16string Face;
};

// Arabic.Size is also the pane's base size.
struct PaneStyles {
    TextStyle Arabic;
    TextStyle Latin;
};

struct Mark {
    std::u16string_view Text;
    std::int16_t Size;
};
// The annotation marks, in the order the mark pass handles them.
extern const std::array<Mark, 13> MarkList;

struct CharStyle {
    std::optional<std::uint32_t> Color;  // nullopt: the pane's own text colour
    std::int16_t Size = 0;
    std::u16string Face;
    bool Mark = false;  // the on/off attribute of the mark pass
    bool operator==(const CharStyle&) const = default;
};

// Start and Length count UTF-16 units of the pane text, CR and LF one each.
struct StyleRun {
    std::int32_t Start = 0;
    std::int32_t Length = 0;
    CharStyle Style;
    bool operator==(const StyleRun&) const = default;
};

// The rich-text operations the passes use, over memory: selection, find, and setting the
// colour, size, face and mark attribute of the selection.
class PaneModel {
  public:
    PaneModel(std::u16string text, PaneStyles styles);

    const std::u16string& Text() const { return text_; }
    // The selection is clamped to the text, as the pane clamps it.
    void Select(std::int32_t start, std::int32_t length);
    void SetCaret(std::int32_t pos) { Select(pos, 0); }
    std::int32_t SelStart() const { return selStart_; }
    std::int32_t SelLength() const { return selLength_; }
    // Finds `what` from 0-based `from` on, selects it and returns its index, or -1.
    std::int32_t Find(std::u16string_view what, std::int32_t from);

    void SetSelColor(std::uint32_t color);
    void SetSelSize(std::int16_t size);
    void SetSelMark();
    void ApplyArabicStyle();
    void ApplyLatinStyle();

    // Neighbouring characters of equal look joined into one run; empty for an empty text.
    std::vector<StyleRun> Runs() const;

  private:
    enum Face : std::uint8_t { kBaseFace, kArabicFace, kLatinFace };
    struct Attr {
        std::uint32_t Color = 0;
        bool HasColor = false;
        std::int16_t Size = 0;
        Face FaceRef = kBaseFace;
        bool Mark = false;
        bool operator==(const Attr&) const = default;
    };
    template <class F>
    void ForSelection(F f);
    void ApplyStyle(const TextStyle& style, Face face);
    CharStyle Resolve(const Attr& a) const;

    std::u16string text_;
    PaneStyles styles_;
    std::vector<Attr> attrs_;
    std::int32_t selStart_ = 0;
    std::int32_t selLength_ = 0;
};

// 1-based position of `what` in `s` at or after 1-based `start`; 0 when there is none.
std::int32_t InStr(std::int32_t start, std::u16string_view s, std::u16string_view what);

void ColorTagsArabic(PaneModel& rch);
void ColorMarks(PaneModel& rch);
void ColorTags(PaneModel& rch);

// ModifHurufArab's styling: the three passes in their order over `txt`.
std::vector<StyleRun> ComputePaneRuns(std::u16string_view txt, const PaneStyles& styles);

}  // namespace tervolan::lookup
