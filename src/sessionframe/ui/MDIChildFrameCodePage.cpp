// vdMDIChildFrame: the code-page combo of a text pane, which offers the encodings and reads the pane's file
// again in the one chosen; and the question a file's mixed line terminators raise while it is read.
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/menu.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/ui/EncodingMenus.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

void vdMDIChildFrame::ShowEncodingsMenu(int pane)
{
    vdxTextCompareFrm* frm = TextPane(pane);
    const vdxComboBox* combo = frm ? frm->GetCodePageCombo() : nullptr;
    if (!combo || !m_pSessionDetails || !GetTextModes())
        return;
    const wxPoint below = ScreenToClient(combo->ClientToScreen(wxPoint(0, combo->GetSize().GetHeight())));
    const int chosen = PickEncodingCommand(this, below, combo->GetCodePage());
    if (chosen != wxID_NONE)
        ChangeCodePage(pane, static_cast<unsigned>(chosen));
}

bool vdMDIChildFrame::ChangeCodePage(int pane, unsigned uiEncodingCommand)
{
    CTextModes* tm = GetTextModes();
    if (!tm || !m_pSessionDetails || m_bSessionClosed || pane < 1 || pane > 3)
        return false;
    const int mode = GetCompareMode();
    if (!korta_util::IsTSModes(mode, 0) && !korta_util::IsGitMode(mode))
        return false;
    vd::AppServices fallback;
    vd::AppServices* app = vd::GetAppServices() ? vd::GetAppServices() : &fallback;
    korta_util::CVD_CPData chosen = m_pSessionDetails->m_cpData[vd::ZeroBasedOf(pane)];
    if (!app->EncodingOfCommand(uiEncodingCommand, chosen))
        return false;
    tm->ChangeCodePage(pane, chosen, 0);
    return true;
}

bool vdMDIChildFrame::ShowInconsistentLineEndingsDialog(const std::wstring& name, int& mode, std::uint64_t crlf,
                                                         std::uint64_t cr, std::uint64_t lf)
{
    vdSessionHost* host = GetSessionHost();
    return host && host->ShowInconsistentLineEndingsDialog(name, mode, crlf, cr, lf);
}
