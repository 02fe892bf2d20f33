// vdMDIChildFrame: closing the file of the focused pane, or every file, of a text session; the session itself
// stays open with empty panes.
#include "session/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"

namespace {

bool HasAnyFile(const vdSessionDetails& d)
{
    return d.IsFileNameSet(1) || d.IsFileNameSet(2) || d.IsFileNameSet(3);
}

} // namespace

// The order of the tests matters: HasAnyFile dereferences the record, so the pointer is tested
// before it. Both close methods rely on this check for a non-null controller as well.
bool vdMDIChildFrame::CanCloseFiles()
{
    const int mode = GetCompareMode();
    return GetTextModes() && m_pSessionDetails && !m_bSessionClosed && !IsInProgress() &&
           (korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode)) && HasAnyFile(*m_pSessionDetails);
}

void vdMDIChildFrame::CloseActiveFile()
{
    CTextModes* tm = GetTextModes();
    // A Git session passes CanCloseFiles but stops here, so its files are closed only together,
    // through CloseAllFiles.
    if (!CanCloseFiles() || !korta_util::IsTSModes(GetCompareMode(), 0))
        return;
    const int pane = tm->m_nActiveView;
    if (pane < 1 || pane > 3)
        return;
    tm->CloseFile(static_cast<unsigned char>(pane), 1, 1, 0, 0, 1);
    Layout();
    RefreshPaneLists(true);
}

bool vdMDIChildFrame::CloseAllFiles()
{
    CTextModes* tm = GetTextModes();
    if (!CanCloseFiles())
        return false;
    // When the controller reports false, the caption, layout and pane lists are left as they were.
    if (!tm->CloseFiles(0, 0, 0, 1, false))
        return false;
    UpdateTabCaption(false);
    Layout();
    RefreshPaneLists(true);
    return true;
}
