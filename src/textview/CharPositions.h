// Pixel positions of the characters of a shown line, measured glyph by glyph, and the character nearest to
// a pixel: the one arithmetic that painting, hit tests and selection share.
#pragma once

#include <functional>
#include <vector>

#include "textview/DisplayLine.h"

namespace vd {

// The width in pixels of one shown character in the pane's font.
using GlyphWidthFn = std::function<double(wchar_t)>;

// The sample whose width / 84 is a font's average character width.
inline constexpr const wchar_t* kAverageWidthSample =
    L"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789~!@#$%^&*()_+|/<>{}[] ";
inline constexpr int kAverageWidthSampleLength = 84;

class CCharPositions {
public:
    // Left edges of every shown character of the line, plus its right end; the buffer is kept between lines.
    void Measure(const CDisplayLine& line, const GlyphWidthFn& width);
    // Left edge of a shown index (the right end past the last one), relative to the line's start.
    double PixelOfDisplay(int displayIndex) const;
    // Left edge of a source character.
    double PixelOfSource(const CDisplayLine& line, int sourceIndex) const { return PixelOfDisplay(line.DisplayStart(sourceIndex)); }
    // The source character whose left half or any earlier part lies under the pixel: 0 left of the text,
    // the source count past its end.
    int NearestSource(const CDisplayLine& line, double pixel) const;
    double Width() const { return m_x.empty() ? 0 : m_x.back(); }

private:
    std::vector<double> m_x;
};

} // namespace vd
