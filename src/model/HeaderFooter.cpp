// The header and footer line of text reports.
#include "model/HeaderFooter.h"

#include <cwchar>
#include <string>

namespace korta_util {

namespace {

int TextLength(const wchar_t* text) { return static_cast<int>(wcsnlen(text, stHeaderFooter::kTextSize)); }

} // namespace

wxString GetAlignedString(int nWidth, const stHeaderFooter* pstHeaderFooter)
{
    if (!pstHeaderFooter || nWidth <= 0)
        return wxString();
    const wchar_t* left = pstHeaderFooter->wcszStringLeft;
    const wchar_t* centre = pstHeaderFooter->wcszStringCenter;
    const wchar_t* right = pstHeaderFooter->wcszStringRight;
    const int W = nWidth;
    const int L = TextLength(left);
    const int C = TextLength(centre);
    const int R = TextLength(right);
    // A start cell of 0 or less means the text does not fit beside the others: it is not placed.
    const int centreStart = C > 0 ? (W - C) / 2 : 0;
    const int rightStart = R > 0 ? W - R : 0;
    const bool placeCentre = centreStart > 0;
    const bool placeRight = rightStart > 0;

    std::wstring line(static_cast<std::size_t>(W), L' ');
    int li = 0, ci = 0, ri = 0;
    for (int k = 0; k < W; ++k) {
        wchar_t& cell = line[static_cast<std::size_t>(k)];
        if (placeRight && k >= rightStart)
            cell = right[ri++];
        else if (placeCentre && k >= centreStart && k < centreStart + C)
            cell = centre[ci++];
        else if (k < L)
            cell = left[li++];
    }
    return wxString(line);
}

} // namespace korta_util
