// vdSessionCodePages: the code-page combo of a text pane, which offers the encodings and reads the pane's file
// again in the one chosen.
#include "sessionframe/ui/SessionCodePages.h"

#include <wx/menu.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/AppServices.h"
#include "foundation/ui/EncodingMenus.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

void vdSessionCodePages::ShowEncodingsMenu(int pane)
{
    vdxTextCompareFrm* frm = m_frame.TextPane(pane);
    const vdxComboBox* combo = frm ? frm->GetCodePageCombo() : nullptr;
    if (!combo || !m_frame.GetSessionDetails() || !m_frame.GetTextModes())
        return;
    const wxPoint below = m_frame.ScreenToClient(combo->ClientToScreen(wxPoint(0, combo->GetSize().GetHeight())));
    const int chosen = PickEncodingCommand(&m_frame, below, combo->GetCodePage());
    if (chosen != wxID_NONE)
        ChangeCodePage(pane, static_cast<unsigned>(chosen));
}

bool vdSessionCodePages::ChangeCodePage(int pane, unsigned uiEncodingCommand)
{
    CTextModes* tm = m_frame.GetTextModes();
    vdSessionDetails* details = m_frame.GetSessionDetails();
    if (!tm || !details || m_frame.m_bSessionClosed || pane < 1 || pane > 3)
        return false;
    const int mode = m_frame.GetCompareMode();
    if (!korta_util::IsTSModes(mode, 0) && !korta_util::IsGitMode(mode))
        return false;
    vd::AppServices fallback;
    vd::AppServices* app = vd::GetAppServices() ? vd::GetAppServices() : &fallback;
    korta_util::CVD_CPData chosen = details->m_cpData[vd::ZeroBasedOf(pane)];
    if (!app->EncodingOfCommand(uiEncodingCommand, chosen))
        return false;
    tm->Saving().ChangeCodePage(pane, chosen, 0);
    return true;
}
