// The Windows-shaped records the owner-drawn lists, their painters and hit tests pass around.
#pragma once

#include <cstdint>

#include <wx/gdicmn.h>

// Vertical or horizontal scroll state. In a list's vertical record nMax is the range in rows, nPos the
// top row the toolkit bar shows, nTrackPos the top row the list last scrolled to itself.
struct tagSCROLLINFO {
    unsigned cbSize = 28;
    unsigned fMask = 0;
    int nMin = 0;
    int nMax = 0;
    unsigned nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using SCROLLINFO = tagSCROLLINFO;

// Masks callers pass; the list fills every field whatever the mask.
constexpr unsigned SIF_RANGE = 1;
constexpr unsigned SIF_TRACKPOS = 16;
constexpr unsigned SIF_ALL = 23;

// Row state bits.
constexpr unsigned LVIS_FOCUSED = 1;
constexpr unsigned LVIS_SELECTED = 2;
constexpr unsigned LVIS_DROPHILITED = 8;

// One focused or selected row; btFirstItem marks the anchor of the current selection.
struct stEditSelectedItems {
    std::int64_t nItemNum = 0;
    unsigned uiState = 0;
    unsigned char btFirstItem = 0;
};

struct vdxtagLVHITTESTINFO {
    wxPoint pt;
    unsigned flags = 0;
    int iItem = -1;
    int iSubItem = 0;
    int iGroup = 0;
};

struct vdxtagLVITEMW {
    unsigned mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    unsigned state = 0;
    unsigned stateMask = 0;
    wchar_t* pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    std::intptr_t lParam = 0;
};

struct vdxtagLVCOLUMNW {
    unsigned mask = 0;
    int fmt = 0;
    int cx = 0;
    wchar_t* pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};

// A key as the list's key handling sees it: the toolkit key code, the raw (character) code, the modifiers,
// and what the key does once classified.
struct ProcessKeyData {
    int m_keyCode = 0;
    int m_rawKeyCode = 0;
    bool m_ctrlPressed = false;
    bool m_cmdPressed = false;   // same as m_ctrlPressed
    bool m_altPressed = false;
    bool m_shiftPressed = false;
    bool m_vertical = false;     // moves the cursor up or down
    bool m_horizontal = false;   // moves the cursor left or right
    int m_scrollBarCode = -1;    // 0 up/left, 1 down/right, 2 page up, 3 page down, 6 top/home, 7 bottom/end
    bool m_updateLine = false;   // moves the selected row
    bool m_deletePressed = false;
    bool m_backSpacePressed = false;
};
