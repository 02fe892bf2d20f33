// Section boundaries and row placement of a wrapping label.
#include "foundation/display/WrappedSections.h"

#include <cwctype>

namespace {

// provisional until the compare-domain helpers land: letters, digits, "$" and "_" are word characters,
// and so is any character past ASCII that is neither blank nor punctuation.
bool IsWordChar(wxUniChar ch)
{
    wchar_t c = static_cast<wchar_t>(ch.GetValue());
    if (c == L'$' || c == L'_')
        return true;
    if (c < 128)
        return std::iswalnum(static_cast<wint_t>(c)) != 0;
    return !std::iswspace(static_cast<wint_t>(c)) && !std::iswpunct(static_cast<wint_t>(c)) &&
           !std::iswcntrl(static_cast<wint_t>(c));
}

} // namespace

namespace vd {

int WrapLabelSections(const wxString& text, int lineWidth, const TextMeasure& measure,
                      std::vector<stWrappedLabelItem>& sections)
{
    if (text.empty())
        return 0;
    const std::size_t length = text.length();
    int lineHeight = -1;
    int row = 0;
    bool moved = false;
    bool previousMoved = false;
    int previousWidth = 0;
    std::size_t start = 0;
    for (std::size_t i = 1; i < length; ++i) {
        const bool last = i + 1 == length;
        if (!last && IsWordChar(text[i]))
            continue;
        const std::size_t end = last ? length : i;
        TextExtent extent = measure(text.Left(end));
        if (lineHeight < 0)
            lineHeight = extent.height;
        const bool down = lineWidth * (row + 1) < extent.width;
        if (down) {
            ++row;
            moved = true;
        }
        stWrappedLabelItem item;
        item.iRow_ = row;
        item.iCharLength_ = static_cast<int>(end - start);
        item.iPixLength_ = extent.width - previousWidth;
        item.iStartPos_ = (start == 0 || previousMoved) ? 0 : static_cast<int>(start);
        item.iItemHeight_ = lineHeight;
        item.wsText_ = text.Mid(start, end - start);
        sections.push_back(item);
        previousWidth = extent.width;
        previousMoved = down;
        start = end;
    }
    return moved ? lineHeight * (row + 2) : lineHeight;
}

} // namespace vd
