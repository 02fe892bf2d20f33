// Whole-word highlighting: per-character marks of one line, spread over whole words.
#pragma once

#include <cstdint>
#include <vector>

// One character of a line: bit 0 it is a word letter, bit 1 a range covers it; the marking range's
// number and symbol as a range keeps them.
struct stWordHLData {
    unsigned char ucResData = 0;
    std::uint32_t chrResNumber = 0;
};
using PVD_WORD_HL_DATA = stWordHLData*;

// The characters of one line, from 0 (positions of ranges count from 1).
struct stWordHLArray {
    std::vector<stWordHLData> pHLArray_;
    int iSize_ = 0;
};
using VD_WORD_HL_ARRAY = stWordHLArray;
