// The splitter of the places panel: every repaint of it (sash moved, resized, uncovered) asks for the tree and the
// file list to be refreshed too.
#pragma once

#include <wx/splitter.h>

class vdSplitterWindow : public wxSplitterWindow {
public:
    vdSplitterWindow() = default;
    vdSplitterWindow(int theme_index, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(vdSplitterWindow);
};
