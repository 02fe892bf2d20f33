// vdTextPaneSizes: the sizes of the text panes, which the text view owns: one pane given the larger share and
// back, the split between two panes moved by dragging the relation pane between them, and what becomes of those
// fixed sizes when the frame is resized.
#pragma once

#include <wx/gdicmn.h>

class CRelPane;
class vdMDIChildFrame;
class vdTextView;
class wxCommandEvent;
class wxSizeEvent;

class vdTextPaneSizes {
public:
    vdTextPaneSizes(vdMDIChildFrame& frame, vdTextView& view) : m_frame(frame), m_view(view) {}
    vdTextPaneSizes(const vdTextPaneSizes&) = delete;
    vdTextPaneSizes& operator=(const vdTextPaneSizes&) = delete;

    // The split moved by a relation pane, and fixed pane sizes re-applied or let go when the frame is resized:
    // bound on the frame, which both events reach.
    void BindPaneGeometry();
    // Gives pane iFrameNum (1 to 3) the larger share of the frame, or with bRestore every pane the same share.
    void MaximizeFrame(int iFrameNum, bool bRestore);
    // Fixes the thickness of the text relation panes for the layout.
    void SetTextRelPanesSizes(bool bVertical);
    // Lets the panes and bars follow the grids again after a maximise, restore or drag fixed their sizes.
    void ReleasePaneSizes();
    // Every text pane and its address bar keep a small share of the frame's width (panes of its height too), so
    // that no pane vanishes and none pushes another out of the frame; bWithMost caps them at most of it.
    void LimitPaneSizes(bool b3Mode, bool bWithMost);
    // A relation pane's drag ended: the split moves once the frame takes the queued request.
    void MoveRelPane(CRelPane* pane, bool bGitPane);

private:
    void OnMoveRelPaneEvent(wxCommandEvent& event);
    void OnPaneFrameSize(wxSizeEvent& event);
    void RefitPaneSizes();
    // The room of the pane grid, which the shares of a maximised pane divide.
    wxSize PaneGridRoom() const;

    // The view owns the component and the frame the view, so both outlive it.
    vdMDIChildFrame& m_frame;
    vdTextView& m_view;
    bool m_bPaneSizesFixed = false;
    bool m_bRefitPending = false;
};
