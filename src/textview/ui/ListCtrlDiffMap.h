// The scrollable difference map: a narrow owner-drawn list beside the panes with one row per pane row, each
// showing the row's state in the two files of the map's pair.
#pragma once

#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/UniDraw.h"

class TextSideViewSession;

class CListCtrlDiffMap : public CListCtrlWnd {
public:
    // `id` is kLeftMapId (pair 1-2, frame id 3) or kRightMapId (pair 2-3, frame id 4).
    CListCtrlDiffMap(TextSideViewSession* session, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize);

    int DrawItemNew(vdxtagDRAWITEMSTRUCT* dis) override;
    void InvalidateItem(int row) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnResize(wxSizeEvent& event);

    TextSideViewSession* m_pSession = nullptr;
    stRowPaintBuffers m_paintBuffers;
};
