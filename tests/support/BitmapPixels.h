// A bitmap's pixels as bytes, colour then transparency, for pictures to be compared pixel for pixel.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>

namespace vdtest {

inline std::vector<unsigned char> RawPixels(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage();
    const std::size_t n = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    std::vector<unsigned char> bytes(image.GetData(), image.GetData() + 3 * n);
    if (image.HasAlpha())
        bytes.insert(bytes.end(), image.GetAlpha(), image.GetAlpha() + n);
    return bytes;
}

} // namespace vdtest
