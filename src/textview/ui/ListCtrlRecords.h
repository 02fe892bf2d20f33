// The records of the owner-drawn lists that carry drawing objects: the draw record and the column ruler.
#pragma once

#include <cstdint>

#include <wx/dc.h>
#include <wx/font.h>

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
};
