// The compare-state pictures of the status bar, drawn as coloured marks.
#include "widgets/ui/BmpProvider.h"

#include <utility>

#include <wx/image.h>

namespace {

constexpr int kWidth = 24;
constexpr int kHeight = 16;

enum Mark { kNone, kCannotOpen, kDifferent, kMatch, kNothing, kProgress };

wxColour MarkColour(Mark mark)
{
    switch (mark) {
    case kCannotOpen: return wxColour(200, 30, 30);
    case kDifferent: return wxColour(230, 140, 0);
    case kMatch: return wxColour(20, 150, 40);
    case kNothing: return wxColour(140, 140, 140);
    case kProgress: return wxColour(40, 100, 210);
    // Covers kNone, for which PaintMark returns before asking for a colour.
    default: return wxColour();
    }
}

// The two parts a three-way picture shows, in the order of the indices 7 to 22.
std::pair<Mark, Mark> ThreeWayMarks(int index)
{
    static const Mark order[] = {kCannotOpen, kDifferent, kMatch, kNothing};
    // Valid only for 7 to 22, giving 0 to 15: the quotient by 4 picks the first mark and the
    // remainder the second. Index 14 gives 7, so 7 / 4 = 1 is different and 7 % 4 = 3 is nothing.
    const int n = index - 7;
    return {order[n / 4], order[n % 4]};
}

void PaintMark(wxImage& image, Mark mark, int x0, int width)
{
    if (mark == kNone)
        return;
    const wxColour c = MarkColour(mark);
    // Leaves three rows free above and below and one column on each side. Two halves of 12 fill
    // columns 1 to 10 and 13 to 22, so a gap separates them.
    for (int y = 3; y < kHeight - 3; ++y)
        for (int x = x0 + 1; x < x0 + width - 1; ++x) {
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
            image.SetAlpha(x, y, 255);
        }
}

} // namespace

wxBitmap vdBmpProvider::GetCompareStatusBmp(int index)
{
    wxImage image(kWidth, kHeight);
    image.InitAlpha();
    // InitAlpha starts the image opaque, so every pixel is made transparent before the marks are
    // painted.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.SetAlpha(x, y, 0);
    if (index >= 7 && index <= 22) {
        const auto [first, second] = ThreeWayMarks(index);
        PaintMark(image, first, 0, kWidth / 2);
        PaintMark(image, second, kWidth / 2, kWidth / 2);
    } else {
        Mark mark = kNone;
        switch (index) {
        case 1: mark = kCannotOpen; break;
        case 2: mark = kDifferent; break;
        case 3: mark = kMatch; break;
        case 4: mark = kNothing; break;
        case 5:
        case 23: mark = kProgress; break;
        default: break;
        }
        // A single mark sits in the middle, on columns 5 to 18 of 24.
        PaintMark(image, mark, 4, kWidth - 8);
    }
    return wxBitmap(image);
}
