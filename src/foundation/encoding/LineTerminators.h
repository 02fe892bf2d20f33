// The line-terminator bits that line records and line-end detection share.
#pragma once

// Bits 6 and 7 of a line's data byte: the terminator the line ended with in its file.
enum LineTerminatorBits : unsigned char {
    kLineTermLF = 0x40,
    kLineTermCR = 0x80,
    kLineTermCRLF = 0xC0,
    kLineTermMask = 0xC0,
};

namespace korta_util {

// The line ended with a lone CR (old Mac style). Inline: the diff engine asks it per line.
inline bool IsCROnly(unsigned char btLineData) { return (btLineData & kLineTermMask) == kLineTermCR; }

} // namespace korta_util
