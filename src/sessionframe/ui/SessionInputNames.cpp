// vdSessionInputs: the panes' names set from outside the load path: completed folder paths and names cleared from
// the path boxes.
#include "sessionframe/ui/SessionInputs.h"

#include <memory>

#include <wx/combobox.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "session/PathCompletion.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/ui/TableCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

int vdSessionInputs::CompleteFilename(wxString& sDirPathToComplete, wxString sFullPathCompleteFrom)
{
    std::wstring path = sDirPathToComplete.ToStdWstring();
    if (!vd::CompleteFilename(path, sFullPathCompleteFrom.ToStdWstring()))
        return 0;
    sDirPathToComplete = path;
    return 1;
}

void vdSessionInputs::ClearPaneName(int slot)
{
    const int mode = m_frame.GetCompareMode();
    if (korta_util::IsTSModes(mode, 0)) {
        CTextModes* tm = m_frame.GetTextModes();
        if (!tm || (slot == 3 && mode != VD_MODE_TEXT_3WAY))
            return;
        // The path box is the text pane's address bar.
        const auto pane = static_cast<unsigned char>(slot);
        tm->SetWindowTextC(pane, std::wstring());
        tm->SetCurSelC(pane, -1);
    } else if (korta_util::IsTableMode(mode)) {
        if (vdxTableCompareFrm* side = m_frame.View<vdTableView>().TablePane(slot)) {
            side->GetFileCombo()->SetSelection(wxNOT_FOUND);
            side->SetFileName(wxString(), false);
        }
    }
    // Binary panes have no path boxes in this window yet.
}
