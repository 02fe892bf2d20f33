// One printed line of a binary session: the file marker, the hex field padded to 48 characters, the text
// field, and the colour of every character (the printout compares the bytes itself).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vd {

// How a printed character is coloured: the match pair, the difference pair, or as the character before it.
enum class PrintColour { Match, Difference, KeepPrevious };

struct stBinaryPrintInput {
    int compareMode = 5;
    int side = 0;                       // 0 the first file, 1 the second
    std::wstring hex;                   // the row's hex text, 3 characters a byte
    std::wstring text;                  // the row's character text
    std::wstring marks;                 // smart compare: "!" or "=" per byte of this side
    const unsigned char* bytes0 = nullptr; // the row's bytes of each file (null when unreadable)
    const unsigned char* bytes1 = nullptr;
    std::size_t count0 = 0, count1 = 0; // how many bytes each file has in this row
    std::size_t fit = 0;                // characters the printable width holds after the marker
};

struct stBinaryPrintRow {
    std::wstring marker;  // " [ 1 ] " or " [ 2 ] ", then "* " for a row that differs, else two blanks
    std::wstring hexField;
    std::vector<PrintColour> hexColours;
    std::vector<PrintColour> textColours;
};

stBinaryPrintRow BuildBinaryPrintRow(const stBinaryPrintInput& in);

} // namespace vd
