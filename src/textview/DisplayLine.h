// A line as the text panes show it: tabs expanded to tab stops, whitespace and terminator marks, and where
// each source character starts among the shown characters.
#pragma once

#include <string>
#include <vector>

namespace vd {

// Marks the panes show for whitespace and terminators.
constexpr wchar_t kTabMark = 0x00BB;
constexpr wchar_t kSpaceMark = 0x00B7;
constexpr wchar_t kNulMark = 0x00A4;
constexpr wchar_t kCrLfMark = 0x00B6;
constexpr wchar_t kCrOnlyMark = 0x00B1;
constexpr wchar_t kLfOnlyMark = 0x00AC;

struct stDisplayOptions {
    int tabLength = 4;
    bool showTabs = false; // whitespace marks
    bool showLT = false;   // line terminator marks
    int endLineType = 0;   // 1: the line ends in a lone carriage return
};

// Buffers are kept between lines, so formatting the rows of a page allocates only while lines grow.
class CDisplayLine {
public:
    // Formats the UTF-8 bytes; stops once maxDisplay shown characters are made (negative: no limit).
    // A source character is one code point; a byte that starts no valid sequence counts as one character.
    void Format(const char* utf8, int length, const stDisplayOptions& options, int maxDisplay = -1);

    const std::wstring& Text() const { return m_text; }
    // Source characters formatted (the terminator counts when it was seen).
    int SourceCount() const { return static_cast<int>(m_start.size()) - 1; }
    // The shown index where a source character starts; the shown length for an index at or past the end.
    int DisplayStart(int sourceIndex) const;
    // The source character that a shown index belongs to; SourceCount() past the end.
    int SourceAt(int displayIndex) const;
    // Spaces that tab expansion added before a source character.
    int AddedTabSpaces(int sourceIndex) const { return DisplayStart(sourceIndex) - sourceIndex; }

private:
    std::wstring m_text;
    std::vector<int> m_start; // one per source character, plus the end
};

} // namespace vd
