// The printed form of a binary row.
#include "textview/BinaryPrintRow.h"
#include "foundation/compare/CompareMode.h"

#include <algorithm>

namespace vd {
namespace {

constexpr std::size_t kHexField = 48;
constexpr std::size_t kHexCharsPerByte = 3;

// The colour of byte b of the row on this side.
PrintColour ByteColour(const stBinaryPrintInput& in, std::size_t b)
{
    // A byte past the end of the marks counts as a match, so its index is tested before the marks
    // are read.
    if (in.compareMode == VD_MODE_BINARY_SMART)
        return b < in.marks.size() && in.marks[b] == L'!' ? PrintColour::Difference : PrintColour::Match;
    if (in.compareMode != VD_MODE_BINARY_FAST)
        return PrintColour::KeepPrevious;
    if (b >= in.count0 && b >= in.count1)
        return PrintColour::Match; // the padding of a last row: neither file has this byte
    if (b >= in.count0 || b >= in.count1)
        return PrintColour::Difference; // only one file has this byte
    // Asked only after the counts, so a byte that one file lacks is a difference even when the
    // bytes are null.
    if (!in.bytes0 || !in.bytes1)
        return PrintColour::KeepPrevious;
    return in.bytes0[b] == in.bytes1[b] ? PrintColour::Match : PrintColour::Difference;
}

} // namespace

stBinaryPrintRow BuildBinaryPrintRow(const stBinaryPrintInput& in)
{
    stBinaryPrintRow row;
    const std::size_t bytes = std::max(in.text.size(), in.hex.size() / kHexCharsPerByte);
    bool differs = false;
    // Running to the longer file's count flags the shorter side too: in a fast compare with 3
    // bytes in one file and 5 in the other, bytes 3 and 4 set the marker on both printed rows.
    for (std::size_t b = 0; b < std::max({bytes, in.count0, in.count1}); ++b)
        differs = differs || ByteColour(in, b) == PrintColour::Difference;
    row.marker = std::wstring(in.side == 0 ? L" [ 1 ] " : L" [ 2 ] ") + (differs ? L"* " : L"  ");
    // The test also keeps the unsigned subtraction in the other branch from wrapping.
    if (in.hex.size() >= kHexField) {
        row.hexField = in.hex;
    } else {
        row.hexField = in.hex.substr(0, std::min(in.fit, in.hex.size()));
        row.hexField.append(kHexField - in.hex.size(), L' ');
    }
    for (std::size_t i = 0; i < row.hexField.size(); ++i) {
        // Character 7 is the second digit of byte 2 (7 / 3 = 2, 7 % 3 = 1) and character 8 the
        // blank after it.
        const bool blank = i % kHexCharsPerByte == 2;
        const std::size_t b = i / kHexCharsPerByte;
        if (in.compareMode == VD_MODE_BINARY_SMART)
            row.hexColours.push_back(blank ? PrintColour::Match : ByteColour(in, b));
        else
            row.hexColours.push_back(blank ? PrintColour::KeepPrevious : ByteColour(in, b));
    }
    for (std::size_t i = 0; i < in.text.size(); ++i)
        row.textColours.push_back(ByteColour(in, i));
    return row;
}

} // namespace vd
