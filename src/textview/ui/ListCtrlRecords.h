// The records of the owner-drawn lists that carry drawing objects: the draw record and the column ruler.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/geometry.h>

#include "foundation/display/RectVdx.h"

struct vdxtagDRAWITEMSTRUCT {
    unsigned CtlType = 0;
    unsigned CtlID = 0;
    unsigned itemID = 0; // the row
    unsigned itemAction = 0;
    unsigned itemState = 0;
    void* hwndItem = nullptr;
    wxDC* hDC = nullptr;
    tagRECTVDX rcItem; // inclusive right and bottom
    std::uintptr_t itemData = 0;
};

struct stColumnRulerDrawData {
    bool bDisplayColumnRuler = false;
    int iRulerHeight = 0;
    wxFont lfRulerFont;
    tagRECTVDX rctRuler;
    // The column numbers' sizes (index: column / 10) in labelFont, measured once per ruler font; the copy of
    // the font keeps its identity while the sizes are in use.
    std::vector<wxSize> labelSizes;
    wxFont labelFont;
    // The notches between two numbers, stroked together (kept to paint without allocating).
    std::vector<wxPoint2DDouble> notchTops, notchBottoms;
};
