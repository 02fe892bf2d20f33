// The line-terminator bits that line records and line-end detection share, and the line-ending kinds that
// terminators are found as and asked for.
#pragma once

// Bits 6 and 7 of a line's data byte: the terminator the line ended with in its file.
enum LineTerminatorBits : unsigned char {
    kLineTermLF = 0x40,
    kLineTermCR = 0x80,
    kLineTermCRLF = 0xC0,
    kLineTermMask = 0xC0,
};

// The kinds in the order the mixed-terminator question offers them; as a request, any other number takes the
// terminator away.
enum LineEndingKind : int {
    VD_LINE_ENDING_NONE = -1, // found: the line has no terminator; asked: leave the terminators as they are
    VD_LINE_ENDING_CRLF = 0,
    VD_LINE_ENDING_CR = 1,
    VD_LINE_ENDING_LF = 2,
};

namespace korta_util {

// The kind a line's data byte names; CR LF when it names none.
inline int LineEndingKindOf(unsigned char btLineData)
{
    const unsigned char term = btLineData & kLineTermMask;
    return term == kLineTermLF ? VD_LINE_ENDING_LF : term == kLineTermCR ? VD_LINE_ENDING_CR : VD_LINE_ENDING_CRLF;
}

// The line ended with a lone CR (old Mac style). Inline: the diff engine asks it per line.
inline bool IsCROnly(unsigned char btLineData) { return (btLineData & kLineTermMask) == kLineTermCR; }

} // namespace korta_util
