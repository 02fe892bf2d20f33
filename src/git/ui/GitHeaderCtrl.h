// The column header above the Git panes' lists: a themed header that tells its pane when a column drag ended,
// so the list below follows the new widths.
#pragma once

#include <wx/colour.h>

#include "textview/ui/HeaderCtrlEx.h"

class CVDGitHeaderCtrl : public CHeaderCtrlEx {
public:
    CVDGitHeaderCtrl(wxWindow* parent, int id);

    // Past its last column the header shows the pane's background, as the list below it does.
    void ApplyTheme() override;

    void SetOwnTextColor(const wxColour& colour)
    {
        m_clrOwnTextColor = colour;
        m_bUseOwnTextColor = true;
    }
    void SetParentWnd(wxWindow* pane) { m_hWndParent = pane; }

private:
    void OnEndTrack(wxHeaderCtrlEvent& event);

    wxWindow* m_hWndParent = nullptr;
    bool m_bUseOwnTextColor = false;
    wxColour m_clrOwnTextColor;
};
