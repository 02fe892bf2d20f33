// Embedded PNG data and the bitmap decoded from a normal/double-size pair by the UI scale factor.
#pragma once

#include <wx/bitmap.h>

// Names one embedded PNG image by its bytes and length.
struct IMAGELIST_DATA {
    IMAGELIST_DATA(const void* data = nullptr, unsigned long size = 0) : pData(data), ulSize(size) {}
    const void* pData;
    unsigned long ulSize;
};

class wxResImgLists {
public:
    // Scale factors from this one up get the double-size picture.
    static constexpr unsigned int kDoubleSizeFactor = 150;

    // Decodes the double-size PNG when the scale factor is 150 or more, the normal one otherwise, at
    // its stored size; an undecodable image gives an invalid bitmap. The size hints are kept for the
    // callers' sake: this platform draws every picture at the size it is stored in.
    static wxBitmap CreateBitmap(const IMAGELIST_DATA& normal, const IMAGELIST_DATA& twice, unsigned int widthHint,
                                 unsigned int heightHint, unsigned int scaleFactor);
};
