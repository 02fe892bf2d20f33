// vdMDIChildFrame: the panes' names set from outside the load path: completed folder paths, whole names copied
// into slots, names cleared from the path boxes, and a worker's name for a binary pane.
#include "sessionframe/ui/MDIChildFrame.h"

#include <memory>

#include <wx/combobox.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "session/PathCompletion.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/ui/TableCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

int vdMDIChildFrame::CompleteFilename(wxString& sDirPathToComplete, wxString sFullPathCompleteFrom)
{
    std::wstring path = sDirPathToComplete.ToStdWstring();
    if (!vd::CompleteFilename(path, sFullPathCompleteFrom.ToStdWstring()))
        return 0;
    sDirPathToComplete = path;
    return 1;
}

int vdMDIChildFrame::CopyBufferToFileName(unsigned char btFrame, const wchar_t* pwsBuffer)
{
    return m_pSessionDetails ? m_pSessionDetails->CopyBufferToFileName(btFrame, pwsBuffer) : 0;
}

void vdMDIChildFrame::ClearPaneName(int slot)
{
    const int mode = GetCompareMode();
    if (korta_util::IsTSModes(mode, 0)) {
        CTextModes* tm = GetTextModes();
        if (!tm || (slot == 3 && mode != VD_MODE_TEXT_3WAY))
            return;
        // The path box is the text pane's address bar.
        const auto pane = static_cast<unsigned char>(slot);
        tm->SetWindowTextC(pane, std::wstring());
        tm->SetCurSelC(pane, -1);
    } else if (korta_util::IsTableMode(mode)) {
        if (vdxTableCompareFrm* side = View<vdTableView>().TablePane(slot)) {
            side->GetFileCombo()->SetSelection(wxNOT_FOUND);
            side->SetFileName(wxString(), false);
        }
    }
    // Binary panes have no path boxes in this window yet.
}
