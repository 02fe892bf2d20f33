// vdMDIChildFrame: the next and previous changed-characters commands of a session and when they are offered,
// answered by the view of the session's mode.
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/event.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "foundation/services/Prompt.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableCharDiffs.h"
#include "table/TableMode.h"
#include "table/ui/TableCtrl.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "widgets/ui/AddressBarTools.h"

void vdMDIChildFrame::BindDiffCharCommands()
{
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnPGGoNextChar, this, kToolGoNextChars);
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnPGGoPrevChar, this, kToolGoPrevChars);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(GetGoNextCharEnabled()); }, kToolGoNextChars);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(GetGoPrevCharEnabled()); }, kToolGoPrevChars);
}

void vdMDIChildFrame::OnPGGoNextChar(wxCommandEvent& event)
{
    MarkDiffChar(1);
    event.Skip();
}

void vdMDIChildFrame::OnPGGoPrevChar(wxCommandEvent& event)
{
    MarkDiffChar(0);
    event.Skip();
}

int vdMDIChildFrame::MarkDiffChar(int bNext)
{
    vdSessionView* view = m_pSessionDetails ? CommandView() : nullptr;
    return view && view->MarkDiffChars(bNext != 0) ? 1 : 0;
}

bool vdMDIChildFrame::CharCommandEnabled(unsigned char btNext)
{
    vdSessionView* view = CommandView();
    return view && view->CanMarkDiffChars(btNext != 0);
}

bool vdMDIChildFrame::GetGoNextCharEnabled() { return CharCommandEnabled(1); }

bool vdMDIChildFrame::GetGoPrevCharEnabled() { return CharCommandEnabled(0); }
