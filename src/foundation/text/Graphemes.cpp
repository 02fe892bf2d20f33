// Grapheme starts of a run of code points, found by ICU's character break rules.
#include "foundation/text/Graphemes.h"

#include <algorithm>
#include <memory>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace vd {

namespace {

// A value no scalar can be (a lone surrogate, past the range) is read as the replacement character, which
// stands alone as that value would.
UChar32 Scalar(char32_t c)
{
    const auto v = static_cast<UChar32>(c);
    return v < 0 || v > 0x10FFFF || U_IS_SURROGATE(v) ? 0xFFFD : v;
}

// Whether the rules break between `a` and `b` whatever comes before `a`: after a control or line feed, before
// one (bar a line feed after a carriage return), or between a plain character and one that joins nothing to
// what precedes it. Every rule that joins across a pair needs a prepend, joiner, extender, regional indicator,
// Hangul jamo or carriage return on the left, or an extender, joiner or spacing mark on the right.
bool AlwaysBreaksBetween(char32_t a, char32_t b)
{
    const auto left = u_getIntPropertyValue(Scalar(a), UCHAR_GRAPHEME_CLUSTER_BREAK);
    const auto right = u_getIntPropertyValue(Scalar(b), UCHAR_GRAPHEME_CLUSTER_BREAK);
    if (left == U_GCB_CR)
        return right != U_GCB_LF;
    if (left == U_GCB_CONTROL || left == U_GCB_LF)
        return true;
    if (right == U_GCB_CONTROL || right == U_GCB_CR || right == U_GCB_LF)
        return true;
    return left == U_GCB_OTHER && right != U_GCB_EXTEND && right != U_GCB_ZWJ && right != U_GCB_SPACING_MARK;
}

using BreakIterator = std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>;

// Opening the rules costs more than running them over a grapheme or two: each thread keeps one iterator.
UBreakIterator* CharacterBreaks()
{
    thread_local BreakIterator breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        BreakIterator it(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status), &ubrk_close);
        return U_FAILURE(status) ? BreakIterator(nullptr, &ubrk_close) : std::move(it);
    }();
    return breaks.get();
}

} // namespace

std::vector<int> GraphemeStarts(std::u32string_view codePoints)
{
    const int count = static_cast<int>(codePoints.size());
    if (count == 0)
        return {0};
    // ICU reads UTF-16: the units, and the code point each unit belongs to, to map its breaks back.
    std::u16string units;
    std::vector<int> pointOfUnit;
    units.reserve(codePoints.size());
    pointOfUnit.reserve(codePoints.size() + 1);
    for (int i = 0; i < count; ++i) {
        const UChar32 c = Scalar(codePoints[static_cast<std::size_t>(i)]);
        if (U_IS_BMP(c)) {
            units.push_back(static_cast<char16_t>(c));
            pointOfUnit.push_back(i);
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(c)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
            pointOfUnit.insert(pointOfUnit.end(), 2, i);
        }
    }
    pointOfUnit.push_back(count);
    std::vector<int> starts;
    UBreakIterator* breaks = CharacterBreaks();
    UErrorCode status = U_ZERO_ERROR;
    if (breaks)
        ubrk_setText(breaks, units.data(), static_cast<int32_t>(units.size()), &status);
    if (!breaks || U_FAILURE(status)) {
        for (int i = 0; i <= count; ++i)
            starts.push_back(i);
        return starts;
    }
    starts.push_back(0);
    for (int32_t at = ubrk_next(breaks); at != UBRK_DONE; at = ubrk_next(breaks))
        starts.push_back(pointOfUnit[static_cast<std::size_t>(at)]);
    // The iterator keeps no pointer into this call's units.
    ubrk_setText(breaks, nullptr, 0, &status);
    if (starts.back() != count)
        starts.push_back(count);
    return starts;
}

std::optional<int> GraphemePosInWindow(std::u32string_view window, int pos, int step, bool startsLine,
                                       bool endsLine)
{
    const int count = static_cast<int>(window.size());
    auto breaksAt = [&](int i) {
        return AlwaysBreaksBetween(window[static_cast<std::size_t>(i - 1)], window[static_cast<std::size_t>(i)]);
    };
    // The rules run from a certain break before the grapheme ahead of pos to one after the grapheme past it;
    // within those, they find what they would find over the whole line.
    int lo = std::max(pos - 1, 0);
    while (lo > 0 && !breaksAt(lo))
        --lo;
    int hi = std::min(pos + 1, count);
    while (hi < count && !breaksAt(hi))
        ++hi;
    if ((lo == 0 && !startsLine) || (hi == count && !endsLine))
        return std::nullopt;
    std::vector<int> starts = GraphemeStarts(window.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo)));
    for (int& s : starts)
        s += lo;
    // The grapheme that holds pos: the last start at or before it.
    const auto at = std::upper_bound(starts.begin(), starts.end(), pos) - 1;
    if (step < 0 && *at != pos)
        return *at;
    const auto index =
        std::clamp<std::ptrdiff_t>(at - starts.begin() + step, 0, static_cast<std::ptrdiff_t>(starts.size()) - 1);
    return starts[static_cast<std::size_t>(index)];
}

int GraphemePos(std::u32string_view codePoints, int pos, int step)
{
    const int count = static_cast<int>(codePoints.size());
    pos = std::clamp(pos, 0, count);
    const int from = std::max(pos - kGraphemeReach, 0);
    const int to = count - pos > kGraphemeReach ? pos + kGraphemeReach : count;
    const auto near = GraphemePosInWindow(
        codePoints.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)), pos - from, step,
        from == 0, to == count);
    // A grapheme longer than the reach (marks stacked by the hundred): the whole line decides.
    return near ? from + *near : *GraphemePosInWindow(codePoints, pos, step, true, true);
}

} // namespace vd
