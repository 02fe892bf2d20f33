// vdMDIChildFrame: an edited session runs again: the files its panes name become its inputs and the compare
// starts afresh, its summary going to the Output pane.
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/compare/CompareMode.h"
#include "session/SessionHost.h"
#include "text/TextModes.h"

void vdMDIChildFrame::RunEditedSession()
{
    if (!m_pSessionDetails)
        return;
    const int mode = GetCompareMode();
    if (korta_util::IsTextOrGitMode(mode)) {
        const auto shown = [this](int pane) {
            std::wstring name;
            if (CTextModes* tm = GetTextModes(); tm && TextPane(pane))
                tm->GetWindowTextC(static_cast<unsigned char>(pane), name);
            return wxString(name);
        };
        SetFileNames(shown(1), shown(2), mode == VD_MODE_TEXT ? wxString() : shown(3));
        ResetResultOutput();
    }
    GoTool().OnRefresh();
    // A compare still running writes its summary when it ends; the summary of the last result would be stale.
    vdSessionHost* host = GetSessionHost();
    if (host && !IsCompareRunning())
        if (const wxString summary = UpdateOutputWindow(0); !summary.empty())
            host->WriteToOutput(summary.ToStdWstring());
}
