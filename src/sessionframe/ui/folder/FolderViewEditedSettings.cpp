// vdFolderView: a folder session whose settings the session properties stored takes them: a changed hide
// filter or root display shows at once; whatever changed, the rows on screen stand for the old settings, so
// the next compare scans again and the go tool asks for it.
#include "sessionframe/ui/folder/FolderView.h"

#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "folders/FolderResult.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/CompareSession.h"
#include "session/FolderSettingsChange.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

void vdFolderView::ApplyEditedSettings(const vd::FolderSettingsChange& change)
{
    // The view stays made when its session turns to another mode; it then takes no edit.
    if (!change.stored || !Record() || m_frame.m_bSessionClosed || !korta_util::IsDSModes(m_frame.GetCompareMode()))
        return;
    const int panes = m_frame.GetCompareMode() == VD_MODE_FOLDER_3WAY ? 3 : 2;
    for (int slot = 1; slot <= panes; ++slot)
        if (change.newInput[static_cast<size_t>(vd::ZeroBasedOf(slot))])
            m_frame.ShowEditedInput(slot);
    CDirModes* dm = Record()->GetDirModes();
    CDirResultNew* result = dm ? dm->GetDirResult() : nullptr;
    // A compare still running finishes under the settings it started with; its result is judged again next time.
    if (change.refill && dm && !dm->IsInProgress() && result && result->GetRootItem())
        UpdateTreeItems();
    if (result)
        result->SetReCompare(1);
    m_frame.SetGoBtnState(VD_GO_REFRESH, false);
}
