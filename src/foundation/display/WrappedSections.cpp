// Section boundaries and row placement of a wrapping label.
#include "foundation/display/WrappedSections.h"

#include <algorithm>
#include <climits>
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

namespace {

int WidestRow(const std::vector<stWrappedLabelItem>& sections, const vd::TextMeasure& measure)
{
    int widest = 0;
    wxString row;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        row += sections[i].wsText_;
        if (i + 1 == sections.size() || sections[i + 1].iRow_ != sections[i].iRow_) {
            widest = std::max(widest, measure(row).width);
            row.clear();
        }
    }
    return widest;
}

} // namespace

namespace vd {

int WrapLabelSectionsWithin(const wxString& text, int lineWidth, int roomWidth, const TextMeasure& measure,
                            std::vector<stWrappedLabelItem>& sections)
{
    // Each try narrows the line by what the widest row overhung the room; a few tries settle it. A row can
    // overhang by more than the line is wide (a long name crossed its end), so the line stops at one pixel,
    // tried once, rather than giving up on the first cut.
    constexpr int kTries = 16;
    std::vector<stWrappedLabelItem> best;
    int bestHeight = 0;
    int bestWidest = INT_MAX;
    for (int line = lineWidth, tries = 0; line > 0 && tries < kTries; ++tries) {
        std::vector<stWrappedLabelItem> cut;
        const int height = WrapLabelSections(text, line, measure, cut);
        const int widest = WidestRow(cut, measure);
        if (widest < bestWidest) {
            best = std::move(cut);
            bestHeight = height;
            bestWidest = widest;
        }
        if (widest <= roomWidth || line == 1)
            break;
        line = std::max(1, line - std::max(1, widest - roomWidth));
    }
    sections.insert(sections.end(), best.begin(), best.end());
    return bestHeight;
}

} // namespace vd
