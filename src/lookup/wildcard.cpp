/*
 * Compiles a wildcard pattern into segments of single-character tokens split at stars, with the
 * character ranges of every set kept in one shared list, and then matches whole texts against
 * them. The constructor also records whether the token sequence starts or ends with a star, and it
 * marks the pattern invalid on an unclosed "[" or a reversed range. Matches pins the first segment
 * to the start of the text and the last segment to its end unless a star frees them. It then finds
 * each inner segment at its leftmost place, left to right. Segments made only of literals are
 * searched with find; the others are tried at each position.
 */
#include "wildcard.h"

namespace tervolan::lookup {

WildcardPattern::WildcardPattern(std::u16string_view p) {
    // The pattern starts with one empty segment so that tokens before any star have a home. A star
    // opens a new segment only when the current one has tokens, so "**" makes no empty segment.
    std::vector<Segment> segments(1);
    // Stars are leading or trailing by their place among the tokens, not among the
    // characters: "[]" stands for nothing, so "[]*a" starts with a star.
    bool anyToken = false;
    for (size_t i = 0; i < p.size(); ++i) {
        char16_t c = p[i];
        if (c == u'*') {
            if (!anyToken) leadingStar_ = true;
            trailingStar_ = true;
            if (!segments.back().tokens.empty()) segments.emplace_back();
            continue;
        }
        Token t{Token::Literal};
        if (c == u'?') {
            t.kind = Token::Any;
        } else if (c == u'#') {
            t.kind = Token::Digit;
        } else if (c == u'[') {
            size_t close = p.find(u']', i + 1);
            if (close == std::u16string_view::npos) {
                valid_ = false;
                return;
            }
            std::u16string_view list = p.substr(i + 1, close - i - 1);
            // Jumping to the "]" lets the loop's ++i resume after the whole bracket.
            i = close;
            if (list.empty()) continue;  // "[]" stands for nothing at all
            t.kind = Token::Set;
            size_t k = 0;
            if (list[0] == u'!') {
                t.negated = true;
                k = 1;
            }
            t.rangeBegin = ranges_.size();
            for (; k < list.size(); ++k) {
                char16_t from = list[k];
                // A "-" makes a range only between two characters. "[a-z]" gives a..z, while in
                // "[a-]" both 'a' and '-' stand alone.
                if (k + 2 < list.size() && list[k + 1] == u'-') {
                    char16_t to = list[k + 2];
                    if (to < from) {
                        valid_ = false;
                        return;
                    }
                    ranges_.emplace_back(from, to);
                    k += 2;
                } else {
                    ranges_.emplace_back(from, from);
                }
            }
            t.rangeEnd = ranges_.size();
        } else {
            t.ch = c;
        }
        anyToken = true;
        trailingStar_ = false;
        Segment& s = segments.back();
        if (t.kind == Token::Literal)
            s.literal.push_back(t.ch);
        else
            s.allLiteral = false;
        s.tokens.push_back(t);
    }
    // A final star leaves an empty segment behind, so it is dropped. "a*" keeps the single segment
    // "a", and "*" keeps none.
    if (segments.back().tokens.empty()) segments.pop_back();
    segments_ = std::move(segments);
}

bool WildcardPattern::TokenMatches(const Token& t, char16_t c) const {
    switch (t.kind) {
        case Token::Literal:
            return c == t.ch;
        case Token::Any:
            return true;
        case Token::Digit:
            return c >= u'0' && c <= u'9';
        case Token::Set: {
            bool in = false;
            for (size_t r = t.rangeBegin; r < t.rangeEnd && !in; ++r)
                in = c >= ranges_[r].first && c <= ranges_[r].second;
            // For "[!...]", a character in no range matches and one in any range fails.
            return in != t.negated;
        }
    }
    return false;
}

bool WildcardPattern::SegmentMatchesAt(const Segment& s, std::u16string_view text,
                                       size_t pos) const {
    // This bounds check keeps text[pos + k] inside the text.
    if (pos + s.tokens.size() > text.size()) return false;
    for (size_t k = 0; k < s.tokens.size(); ++k)
        if (!TokenMatches(s.tokens[k], text[pos + k])) return false;
    return true;
}

size_t WildcardPattern::FindSegment(const Segment& s, std::u16string_view text, size_t from) const {
    if (s.allLiteral) return text.find(s.literal, from);
    if (s.tokens.size() > text.size()) return std::u16string_view::npos;
    for (size_t pos = from; pos + s.tokens.size() <= text.size(); ++pos)
        if (SegmentMatchesAt(s, text, pos)) return pos;
    return std::u16string_view::npos;
}

bool WildcardPattern::Matches(std::u16string_view text) const {
    if (!valid_) return true;
    const bool anyStar = leadingStar_ || trailingStar_ || segments_.size() > 1;
    if (segments_.empty()) return anyStar || text.empty();
    if (!anyStar) {
        const Segment& s = segments_.front();
        return s.tokens.size() == text.size() && SegmentMatchesAt(s, text, 0);
    }
    // Segments are runs of single-character matchers, so taking each inner segment at its
    // leftmost place is never worse than a later one: one pass, no backtracking.
    size_t first = 0, last = segments_.size();
    size_t pos = 0, end = text.size();
    if (!leadingStar_) {
        if (!SegmentMatchesAt(segments_.front(), text, 0)) return false;
        pos = segments_.front().tokens.size();
        first = 1;
    }
    if (!trailingStar_ && last > first) {
        const Segment& s = segments_.back();
        // This check keeps the pinned first and last segments from overlapping. For "ab*cd" on
        // "abd", pos is 2 and only 1 character remains for "cd", so it fails.
        if (s.tokens.size() > end - pos) return false;
        end -= s.tokens.size();
        if (!SegmentMatchesAt(s, text, end)) return false;
        --last;
    }
    // Searching only up to the pinned last segment keeps the inner segments from reaching into it.
    std::u16string_view inner = text.substr(0, end);
    for (size_t i = first; i < last; ++i) {
        size_t hit = FindSegment(segments_[i], inner, pos);
        if (hit == std::u16string_view::npos) return false;
        // The next segment is searched after this hit, so two segments never share characters.
        pos = hit + segments_[i].tokens.size();
    }
    return true;
}

}  // namespace tervolan::lookup
