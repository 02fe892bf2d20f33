// The Windows-style rectangle and size records that the owner-drawn views work in.
#pragma once

#include <cstdint>

// `right` and `bottom` are read as the last pixel inside when converting from a toolkit rectangle,
// while the drawing helpers take right - left and bottom - top as width and height.
struct tagRECTVDX {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};
using RECT_VDX = tagRECTVDX;
using LPRECT_VDX = tagRECTVDX*;

struct tagSIZEVDX {
    std::int64_t x = 0;
    std::int64_t y = 0;
};
using SIZE_VDX = tagSIZEVDX;
