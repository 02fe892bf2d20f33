// vdSessionDiffChars: the next and previous changed-characters commands of a session and when they are offered,
// answered by the view of the session's mode.
#include "sessionframe/ui/SessionDiffChars.h"

#include <wx/event.h>

#include "sessionframe/ui/MDIChildFrame.h"
#include "widgets/ui/AddressBarTools.h"

void vdSessionDiffChars::BindCommands()
{
    m_frame.Bind(wxEVT_MENU, &vdSessionDiffChars::OnPGGoNextChar, this, kToolGoNextChars);
    m_frame.Bind(wxEVT_MENU, &vdSessionDiffChars::OnPGGoPrevChar, this, kToolGoPrevChars);
    m_frame.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(GetGoNextCharEnabled()); }, kToolGoNextChars);
    m_frame.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(GetGoPrevCharEnabled()); }, kToolGoPrevChars);
}

void vdSessionDiffChars::OnPGGoNextChar(wxCommandEvent& event)
{
    MarkDiffChar(1);
    event.Skip();
}

void vdSessionDiffChars::OnPGGoPrevChar(wxCommandEvent& event)
{
    MarkDiffChar(0);
    event.Skip();
}

int vdSessionDiffChars::MarkDiffChar(int bNext)
{
    vdSessionView* view = m_frame.GetSessionDetails() ? m_frame.CommandView() : nullptr;
    return view && view->MarkDiffChars(bNext != 0) ? 1 : 0;
}

bool vdSessionDiffChars::CharCommandEnabled(unsigned char btNext)
{
    vdSessionView* view = m_frame.CommandView();
    return view && view->CanMarkDiffChars(btNext != 0);
}

bool vdSessionDiffChars::GetGoNextCharEnabled() { return CharCommandEnabled(1); }

bool vdSessionDiffChars::GetGoPrevCharEnabled() { return CharCommandEnabled(0); }
