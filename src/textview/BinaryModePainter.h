// CBinaryModePainter: cuts one hex-view row into coloured paint sections (address, hexadecimal runs, the gap,
// character runs), one run per stretch of bytes in the same compare state; and where the navigated
// difference lies within a row.
#pragma once

#include <string>
#include <vector>

#include "foundation/display/RectVdx.h"
#include "themes/Color.h"

namespace kortaThemes {
class Theme;
}

namespace vd {

enum Column { LINE_HEXADDRESS = 0, TEXT_HEXCHARLINE = 1, ACTUAL_FILE_TEXT = 2, GAP = 3 };
enum BinaryCharDiffState { NEUTRAL = 0, DIFFERENT = 1, MATCHING = 2, DIFFBLOCKNAVIGATION = 3 };

struct PaintSection {
    std::wstring m_paintText;
    kortaThemes::Color m_foregroundColor;
    kortaThemes::Color m_backgroundColor;
    Column columnType = LINE_HEXADDRESS;
};

struct TextLineInfo {
    std::wstring currentFrameText;
    std::wstring hexString;
    // The row's bytes and the other pane's at the same place, by which a fast compare's bytes are told equal:
    // the character texts show 0x00 and 0x20 alike.
    std::string bytes;
    std::string otherBytes;
    std::wstring smartModeCompareString;
    Column columnType = LINE_HEXADDRESS;
    bool selectedLine = false;
    int diffBlockStart = -1;
    int diffBlockEnd = -1;
    bool bNoCompareLoad = false;
};

// How a byte's character is drawn in the character column: control characters have no glyph of their own
// (the toolkit would draw boxed codes, wider than a cell), so they show as a dot; the row texts keep the byte.
inline wchar_t ShownByteChar(wchar_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD ? L'.' : c;
}

class CBinaryModePainter {
public:
    // Characters the hexadecimal column takes before the gap, whatever the row holds.
    static constexpr std::size_t kHexColumnChars = 48;
    // Spaces between the hexadecimal column and the characters.
    static constexpr std::size_t kColumnGapChars = 3;

    CBinaryModePainter(int compareMode, bool filePreviewMode, const tagRECTVDX& lineRect);

    void AddText(const kortaThemes::Theme* curTheme, const TextLineInfo& textInfo);
    void SequenceTextIntoPaintSections(const kortaThemes::Theme* curTheme, TextLineInfo textInfo);
    static void GetColorsForDiffType(const kortaThemes::Theme* curTheme, BinaryCharDiffState diffTypeIn,
                                     kortaThemes::Color& foreGround, kortaThemes::Color& backGround);

    const std::vector<PaintSection>& Sections() const { return m_paintSections; }
    const tagRECTVDX& LineRect() const { return m_lineRect; }

    // The navigated difference [pos, end] (byte offsets, -1 none) within the row starting at rowStart and
    // holding `length` bytes: first and last index in the row, (-1, -1) when it does not touch the row.
    static void RowDiffBlock(long long pos, long long end, long long rowStart, long long length, int& first,
                             int& last);

private:
    void Append(const std::wstring& text, const kortaThemes::Color& fg, const kortaThemes::Color& bg, Column type);

    std::vector<PaintSection> m_paintSections;
    bool m_filePreviewMode = false;
    tagRECTVDX m_lineRect{};
    int m_compareMode = 0;
};

} // namespace vd
