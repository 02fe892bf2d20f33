// The status bar's words for the binary difference walked to: where it starts in each file and its length there.
#pragma once

#include <string>

// Offsets are 0-based byte positions, end inclusive; a side the block has no bytes on (or no block at all) gives
// a start of -1 and is told "NA". The offsets are hexadecimal, the lengths decimal, side 1 before side 2.
std::wstring BinaryDifferenceText(long long pos1, long long end1, long long pos2, long long end2);
