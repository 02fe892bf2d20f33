// Glyph-by-glyph pixel positions of a shown line.
#include "textview/CharPositions.h"

#include <algorithm>

namespace vd {

void CCharPositions::Measure(const CDisplayLine& line, const GlyphWidthFn& width)
{
    const std::wstring& text = line.Text();
    // One slot more than there are characters, so the last one holds the right end that Width
    // reads; an empty line still gets a single 0.
    m_x.resize(text.size() + 1);
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        m_x[i] = x;
        x += width(text[i]);
    }
    m_x[text.size()] = x;
}

double CCharPositions::PixelOfDisplay(int displayIndex) const
{
    if (m_x.empty() || displayIndex <= 0)
        return 0;
    return m_x[std::min<std::size_t>(static_cast<std::size_t>(displayIndex), m_x.size() - 1)];
}

int CCharPositions::NearestSource(const CDisplayLine& line, double pixel) const
{
    int count = line.SourceCount();
    for (int s = 0; s < count; ++s) {
        double left = PixelOfSource(line, s);
        double right = PixelOfSource(line, s + 1);
        // The midpoint decides: for a character spanning 10 to 20, pixel 14 gives that character
        // and pixel 15 the next one.
        if (pixel < left + (right - left) / 2)
            return s;
    }
    return count;
}

} // namespace vd
