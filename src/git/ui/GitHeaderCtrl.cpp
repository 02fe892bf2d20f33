// The Git lists' header: the end of a column drag is told to the pane.
#include "git/ui/GitHeaderCtrl.h"

#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessages.h"
#include "git/ui/GitListColours.h"

namespace {

constexpr int kHeaderThemeIndex = 0;
constexpr long kHeaderStyle = 1;

} // namespace

CVDGitHeaderCtrl::CVDGitHeaderCtrl(wxWindow* parent, int id)
    : CHeaderCtrlEx(kHeaderThemeIndex, parent, static_cast<unsigned>(id), wxDefaultPosition, wxDefaultSize,
                    kHeaderStyle),
      m_hWndParent(parent)
{
    Bind(wxEVT_HEADER_END_RESIZE, &CVDGitHeaderCtrl::OnEndTrack, this);
    ApplyTheme();
}

void CVDGitHeaderCtrl::ApplyTheme()
{
    CHeaderCtrlEx::ApplyTheme();
    SetBackgroundColour(stGitListColours::Current().panel);
}

void CVDGitHeaderCtrl::OnEndTrack(wxHeaderCtrlEvent& event)
{
    event.Skip();
    // No column is named: the pane only has its list follow the header's widths.
    if (m_hWndParent)
        korta_util::PostMessage(m_hWndParent, vdxWM_GIT_CFILE_SET_COLUMN_WIDTH, static_cast<unsigned long long>(-1),
                                static_cast<unsigned long long>(-1));
}
