// vdMDIChildFrame: the keyboard's way through the path boxes. Tab goes from one pane's path box to the next and
// then to the go tool; typing takes the typed text as the pane's path and readies the go tool; leaving a box (or
// clicking the go tool while in it) marks a changed path to be read before the next compare.
#include <wx/aui/auibar.h>

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "session/ui/GoButton.h"
#include "session/ui/MDIChildFrame.h"
#include "session/ui/TextCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"

vdxComboBox* vdMDIChildFrame::PathBox(int pane) const
{
    vdxTextCompareFrm* frm = TextPane(pane);
    return frm ? frm->GetFileCombo() : nullptr;
}

void vdMDIChildFrame::SetTextFocus(int pane)
{
    const int mode = GetCompareMode();
    if (!korta_util::IsTSModes(mode, 0))
        return;
    const auto focusBox = [this](int next) {
        vdxComboBox* box = PathBox(next);
        if (!box || !box->IsShownOnScreen())
            return false;
        // Gaining the focus, the box shows its full path ready for editing.
        box->SetFocus();
        return true;
    };
    if (pane == 1)
        focusBox(2);
    else if (pane == 2 && !(mode == VD_MODE_TEXT_3WAY && focusBox(3)))
        FocusGoTool();
    else if (pane == 3)
        FocusGoTool();
}

void vdMDIChildFrame::FocusGoTool()
{
    for (wxAuiToolBar* bar : {m_toolbarGoButtonTMS1, m_toolbarGoButtonTMS2})
        if (bar && bar->IsShownOnScreen()) {
            bar->SetFocus();
            return;
        }
}

void vdMDIChildFrame::OnGoToolKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_SPACE) {
        PlayToolBar(true);
        return;
    }
    event.Skip();
}

void vdMDIChildFrame::ChangeTextWrapper()
{
    if (!m_pSessionDetails)
        return;
    bool changed = false;
    for (int pane = 1; pane <= PathBoxPanes(GetCompareMode()); ++pane) {
        vdxComboBox* box = PathBox(pane);
        if (!box || !box->IsTextTyped())
            continue;
        const wxString typed = box->GetValue();
        if (typed.empty())
            continue;
        // What was typed is the pane's path from now on (a text holding the shortening marker never is).
        box->SetWindowText(typed, typed, false);
        changed = true;
    }
    if (changed && !m_btDownloadingState && !IsInProgress() && m_nFMSThreadsCounter < 1)
        SetGoBtnState(VD_GO_READY, false);
}

void vdMDIChildFrame::KillFocusWrapper(int pane, bool bForce)
{
    vdxComboBox* box = PathBox(pane);
    if (!box || !m_pSessionDetails)
        return;
    const wxString text = box->GetWindowText();
    const wxString current = m_pSessionDetails->SelectFileName(static_cast<unsigned char>(pane), 0);
    if (bForce || text != current) {
        m_btComboFocus = 0;
        if (!text.empty() && !m_pSessionDetails->m_bFTPFile[static_cast<std::size_t>(pane - 1)])
            m_bGetFilePaths = 1;
    }
}
