// The splitter of the places panel: a repaint of it after its sash moved, it was resized or split asks for the tree
// and the file list to be refreshed too.
#pragma once

#include "themes/ui/KortaSplitterWindow.h"

class vdSplitterWindow : public kortaThemes::kortaSplitterWindow {
public:
    vdSplitterWindow();
    vdSplitterWindow(int theme_index, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);

private:
    struct Layout {
        int sash = -1;
        wxSize size;
        bool operator==(const Layout& o) const { return sash == o.sash && size == o.size; }
    };

    void OnPaint(wxPaintEvent& event);

    bool m_handedOff = false;
    Layout m_lastLayout;

    wxDECLARE_DYNAMIC_CLASS(vdSplitterWindow);
};
