// Grapheme starts of a run of code points, found by ICU's character break rules.
#include "foundation/text/Graphemes.h"

#include <algorithm>
#include <memory>

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

namespace vd {

std::vector<int> GraphemeStarts(std::u32string_view codePoints)
{
    const int count = static_cast<int>(codePoints.size());
    std::vector<int> starts;
    auto eachAlone = [&] {
        starts.clear();
        for (int i = 0; i <= count; ++i)
            starts.push_back(i);
        return starts;
    };
    // ICU reads UTF-16: the units, and the code point each unit belongs to, to map its breaks back.
    std::u16string units;
    std::vector<int> pointOfUnit;
    units.reserve(codePoints.size());
    pointOfUnit.reserve(codePoints.size() + 1);
    for (int i = 0; i < count; ++i) {
        UChar32 c = static_cast<UChar32>(codePoints[static_cast<std::size_t>(i)]);
        // A value no scalar can be (a lone surrogate, past the range) is read as the replacement character,
        // which stands alone as that value would.
        if (c < 0 || c > 0x10FFFF || U_IS_SURROGATE(c))
            c = 0xFFFD;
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
    if (count == 0)
        return {0};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> breaks(
        ubrk_open(UBRK_CHARACTER, "", units.data(), static_cast<int32_t>(units.size()), &status), &ubrk_close);
    if (U_FAILURE(status) || !breaks)
        return eachAlone();
    starts.push_back(0);
    for (int32_t at = ubrk_next(breaks.get()); at != UBRK_DONE; at = ubrk_next(breaks.get()))
        starts.push_back(pointOfUnit[static_cast<std::size_t>(at)]);
    if (starts.back() != count)
        starts.push_back(count);
    return starts;
}

int GraphemePos(std::u32string_view codePoints, int pos, int step)
{
    const int count = static_cast<int>(codePoints.size());
    pos = std::clamp(pos, 0, count);
    // Plain ASCII without a carriage return (which joins the line feed after it) has a grapheme per character.
    if (std::all_of(codePoints.begin(), codePoints.end(), [](char32_t c) { return c < 0x80 && c != U'\r'; }))
        return std::clamp(pos + step, 0, count);
    const std::vector<int> starts = GraphemeStarts(codePoints);
    // The grapheme that holds pos: the last start at or before it.
    const auto at = std::upper_bound(starts.begin(), starts.end(), pos) - 1;
    if (step < 0 && *at != pos)
        return *at;
    const auto index =
        std::clamp<std::ptrdiff_t>(at - starts.begin() + step, 0, static_cast<std::ptrdiff_t>(starts.size()) - 1);
    return starts[static_cast<std::size_t>(index)];
}

} // namespace vd
