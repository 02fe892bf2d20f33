// The last set-up of a session the main frame opened at program start, or for a drop or a Git request: the Git kind
// asked for, the set-up stages after the chain, the controller's first update, whether the compare starts now,
// and the Git panes' delayed set-up a session may owe.
#include <wx/app.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessages.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "binary/BinModes.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

namespace {

bool HasText(const wchar_t* text) { return text && *text; }

} // namespace

void vdMDIChildFrame::InitSession(bool bResolveGitConflictMode, int iSpecialMode,
                                  const wchar_t* pwcszVersionCompareFile, bool bOnStartUp, bool bNonGitReviewDiffMode)
{
    if (!GetSessionHost() || !m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    for (int pane = 1; pane <= 3; ++pane)
        UnloadDropHere(pane);
    // The kinds asked for are added to those the session was made with, never taken away.
    if (iSpecialMode & VD_GIT_SPECIAL_REVIEW)
        d.Git().SetGitReviewMode(true);
    if (iSpecialMode & VD_GIT_SPECIAL_ANY_VERSIONS)
        d.Git().SetGitVersionMode(true);
    if (iSpecialMode & VD_GIT_SPECIAL_DIFF)
        d.Git().SetGitDiffMode(true);
    if (d.Git().GetGitReviewMode() && HasText(pwcszVersionCompareFile))
        d.Git().SetGitFilePath(vd::GitPathKind::Review, pwcszVersionCompareFile);
    if (IsGitMode(0))
        SetGoBtnState(VD_GO_NOT_USABLE, false);
    if (d.Git().GetGitVersionMode() && HasText(pwcszVersionCompareFile))
        d.Git().SetGitFilePath(vd::GitPathKind::Version, pwcszVersionCompareFile);

    InitInstance(0, 0, 1, 0, false, false);
    bool anyNamed = false;
    for (int n = 1; n <= 3; ++n)
        anyNamed = anyNamed || (d.IsFileNameSet(n) && !d.GetFileName(n).empty());
    for (unsigned char stage = 1; stage <= 5; ++stage)
        InitInstance(stage, 0, 1, 1, false, false);
    // Git version, review and diff sessions get their inputs from Git, never from a drop.
    if (IsGitVersionMode() || d.Git().GetGitReviewMode() || IsGitDiffMode())
        TextView().DropHere().m_bDropHereEnabled = false;
    if (CTextModes* tm = GetTextModes(); tm && IsTSOrGitMode(0))
        tm->OnInitialUpdateTM(true, anyNamed, false, bOnStartUp);
    // A table or binary review names its file on the review bar from the start.
    if (d.Git().GetGitReviewMode() && HasText(pwcszVersionCompareFile)) {
        if (CTableMode* table = korta_util::IsTableMode(GetCompareMode()) ? d.GetTableMode() : nullptr)
            table->SetGitStatic(pwcszVersionCompareFile, false);
        if (CBinModes* binary = korta_util::IsBSModes(GetCompareMode()) ? d.GetBinModes() : nullptr)
            binary->SetGitStatic(pwcszVersionCompareFile, false);
        if (korta_util::IsTableMode(GetCompareMode()) || korta_util::IsBSModes(GetCompareMode()))
            d.Git().SetGitFilePath(vd::GitPathKind::Result, pwcszVersionCompareFile);
    }
    InitInstance(6, 0, 1, 1, bOnStartUp, bNonGitReviewDiffMode);

    const bool version = d.Git().GetGitVersionMode();
    if (bOnStartUp && IsGitConflictMode())
        d.SetLoadedFromKorta(true);
    // A Git version session opened at program start waits for its versions; other sessions opened then wait for
    // the go tool, or compare at once when their caller resolves them and nothing else is to be fetched first.
    const bool startup = bOnStartUp && version;
    const bool compareNow = bResolveGitConflictMode && !IsGitReviewMode() && !version && !bNonGitReviewDiffMode;
    InitInstance(7, 0, compareNow ? 1 : 0, 1, startup, false);
    // A version session's selectors start on the file it was opened for, and its tab shows the file's state.
    if (version) {
        m_pGitView->InitGitVersionSession(d.Git().GetGitFilePath(vd::GitPathKind::Version));
        if (vdSessionHost* host = GetSessionHost())
            host->SetGitSessionIcon(GetSessionId(), d.Git().GetGitFilePath(vd::GitPathKind::Version));
    }
}

void vdMDIChildFrame::SetAllCtrlsInited(bool /*bSet*/, bool bTestDelayedInit)
{
    if (!wxTheApp || !NeedsGitDelayedInitialization(bTestDelayedInit))
        return;
    // The application sets the main frame's Git panes up once the event reaches it.
    if (wxWindow* top = wxTheApp->GetTopWindow())
        korta_util::PostMessage(top, vdxEVT_GIT_DELAYED_INIT, 0, 0);
}
