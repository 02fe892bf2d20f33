// vdxDropTarget: the file drop target of a pane window. A drop hands its first path to the host, which loads it
// into that pane of the session on top, in the pane family the window's kind asks for.
#pragma once

#include <wx/dnd.h>

#include "model/CompareModes.h"

class vdxDropTarget : public wxFileDropTarget {
public:
    // iFrameNum: pane 1..3, 0 for a window of no pane.
    explicit vdxDropTarget(int iFrameNum, korta_util::TARGET_TYPE type) : m_tType(type), m_nFrameNum(iFrameNum) {}

    void SetTargetType(korta_util::TARGET_TYPE type) { m_tType = type; }
    korta_util::TARGET_TYPE GetTargetType() const { return m_tType; }
    int GetFrameNum() const { return m_nFrameNum; }

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult suggested) override;
    // No drop while the host takes none (the session on top compares Git versions).
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    // Only the first name is taken: a pane holds one file. False for an empty list and whenever no pane of the
    // session on top took the path.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& filenames) override;

private:
    korta_util::TARGET_TYPE m_tType;
    int m_nFrameNum;
};
