// vdGitView: a Git session's layout handed to the text view, and the version session's repository bar above the
// pane bars, whose pane bars show the branch and commit combos; the session starts on the file it was opened for.
#include "sessionframe/ui/git/GitView.h"

#include <wx/gbsizer.h>
#include <wx/intl.h>

#include "binary/BinModes.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"
#include "session/TabCaption.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/git/GitRepositoryBar.h"
#include "sessionframe/ui/git/GitVersionSession.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/text/TextView.h"
#include "foundation/services/GitReview.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

vdGitView::vdGitView(vdMDIChildFrame& frame) : m_frame(frame) { BindConflictCommands(); }

vdGitView::~vdGitView() = default;

// A Git session has no layout of its own: the layout, path and navigation calls below all go to
// the frame's text view, so a change there reaches Git sessions too.
vdTextView& vdGitView::Text() const { return m_frame.TextView(); }

bool vdGitView::ServesMode(int iMode) const { return iMode == VD_MODE_GIT; }
void vdGitView::ShowLayout() { Text().ShowLayout(); }
wxSizer* vdGitView::Sizer() const { return Text().Sizer(); }
std::vector<wxAuiToolBar*> vdGitView::GoToolBars() const { return Text().GoToolBars(); }
vdxComboBox* vdGitView::PathBox(int pane) const { return Text().PathBox(pane); }
int vdGitView::OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent)
{
    return Text().OnEnterPath(pane, bIgnoreExisting, bCombo, bIgnoreAbsent);
}
void vdGitView::TabInPathCombo(int pane) { Text().TabInPathCombo(pane); }
bool vdGitView::SetAddressText(int pane, const std::wstring& text) { return Text().SetAddressText(pane, text); }
void vdGitView::GoNext() { Text().GoNext(); }
void vdGitView::GoPrev() { Text().GoPrev(); }
bool vdGitView::CanGoNext() const { return Text().CanGoNext(); }
bool vdGitView::CanGoPrev() const { return Text().CanGoPrev(); }

void vdGitView::MarkConflictFileOpened(bool bOpened)
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    vd::AppServices* services = vd::GetAppServices();
    // Only a session in single file mode with a result path from the command line is marked, and
    // that path is the key the service gets. In other sessions the call does nothing.
    if (d && services && d->Git().GetGitSingleFileMode() && !d->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine).empty())
        services->SetGitConflictItemMergeOpened(d->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), bOpened);
}

vd::GitVersionSelectors* vdGitView::GetGitSelectors()
{
    // Can be null in a version session as well, until MakeGitVersionSession has built the
    // selectors, so callers have to check.
    return m_frame.IsGitVersionMode() ? m_pGitVersions.get() : nullptr;
}

void vdGitView::SetGitSessionIcon(int iIcon, bool bUpdateHere)
{
    // Stored before the early return, so the icon is kept even when no bar is to be updated now.
    m_iGitSessionIcon = iIcon;
    vdSessionDetails* d = m_frame.GetSessionDetails();
    if (!bUpdateHere || !d)
        return;
    // Only the controller of the mode shown: another mode's bar is hidden with its layout.
    const int mode = m_frame.GetCompareMode();
    if (CBinModes* binary = korta_util::IsBSModes(mode) ? d->GetBinModes() : nullptr)
        binary->UpdateGitStatic();
    if (CTableMode* table = korta_util::IsTableMode(mode) ? d->GetTableMode() : nullptr)
        table->UpdateGitStatic();
    if (CTextModes* text = m_frame.GetTextModes())
        text->Git().UpdateGitStatic();
}

void vdGitView::ShowReviewFileStatus(int iStatusIcon)
{
    m_frame.m_iGitStatusIcon = iStatusIcon;
    // The binary and table views are added only where the frame has them, and a view may have no
    // review bar, hence the null check in the loop. The bars get the plain status and each picks
    // its own picture: 8 becomes 30869 in vdGitReviewBar.
    std::vector<vd::GitReviewBar*> bars = {Text().GetReviewBar()};
    if (vdBinaryView* binary = m_frame.GetView<vdBinaryView>())
        bars.push_back(binary->GetReviewBar());
    if (vdTableView* table = m_frame.GetView<vdTableView>())
        bars.push_back(table->GetReviewBar());
    for (vd::GitReviewBar* bar : bars)
        if (bar)
            bar->SetGitStatus(iStatusIcon);
}

bool vdGitView::GitVersionSelection(std::wstring& file, std::wstring& repository) const
{
    const vdGitRepositoryBar* bar =
        m_frame.IsGitVersionMode() && m_pGitVersions ? m_pGitVersions->RepositoryBar() : nullptr;
    if (!bar)
        return false;
    // True means only that there is a repository bar. With no file chosen both strings come back
    // empty, and on false neither is written.
    file = bar->GetVersionComboText(vd::kGitFileCombo, 2);
    repository = file.empty() ? std::wstring() : GetTabName(bar->GetVersionComboText(vd::kGitRepositoryCombo, -1));
    return true;
}

vdGitVersionSession* vdGitView::MakeGitVersionSession()
{
    vdTextView& text = Text();
    // The session's constructor takes the address bars of panes 1 and 2, and its repository bar
    // goes into the main sizer, so all three must exist before it is built.
    if (!m_frame.IsGitVersionMode() || !text.m_pTMSViewSizerMain || !text.m_pTxtCompareFrm1 ||
        !text.m_pTxtCompareFrm2)
        return nullptr;
    // Built once and then reused: a second Add at the same grid position would collide with the
    // bar already there.
    if (!m_pGitVersions) {
        m_pGitVersions = std::make_unique<vdGitVersionSession>(&m_frame);
        // The row above the panes' bars, which no other session uses.
        text.m_pTMSViewSizerMain->Add(m_pGitVersions->RepositoryBar(), wxGBPosition(1, 0), wxDefaultSpan, wxEXPAND);
        // Adding to a sizer does not place the window by itself; the layout has to be run for the
        // new row to show.
        m_frame.Layout();
    }
    return m_pGitVersions.get();
}

bool vdGitView::Refused(const std::wstring& reason)
{
    vd::GetPrompt().MessageBox(reason, wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
    // Always false, so that callers can write the attempt, then || Refused(reason), and show the
    // message only when the attempt failed.
    return false;
}

bool vdGitView::InitGitVersionSession(const std::wstring& file)
{
    vdGitVersionSession* versions = MakeGitVersionSession();
    if (!versions)
        return false;
    // Without a file the selectors are in place with nothing chosen, which counts as success.
    if (file.empty())
        return true;
    std::wstring reason;
    return versions->Start(file, reason) || Refused(reason);
}

bool vdGitView::ResumeGitVersionSession()
{
    const vdSessionDetails* d = m_frame.GetSessionDetails();
    // The details are checked first, so no selectors are built for a session that has nothing to
    // read the kept versions from.
    vdGitVersionSession* versions = d ? MakeGitVersionSession() : nullptr;
    if (!versions)
        return false;
    const vdGitSessionDetails& git = d->Git();
    // The values are matched to the struct's members by position: repository, file, branches,
    // commits. All are strings, so a swapped pair would still compile. Pane 1 lands at index 0 of
    // each array. The struct holds copies, which matters because Open writes the repository and
    // file into the session details before it reads the kept branches and commits.
    const stGitKeptVersions kept{git.GetVCRepositoryPath(),
                                 git.GetVCFileName(),
                                 {git.GetVCBranch(1), git.GetVCBranch(2)},
                                 {git.GetVCCommit(1), git.GetVCCommit(2)}};
    // A repository alone is enough to go on, as Resume then opens the repository's folder; only
    // with both empty is there nothing to restore, and the empty selectors stay.
    if (kept.wsRepository.empty() && kept.wsFile.empty())
        return true;
    std::wstring reason;
    return versions->Resume(kept, reason) || Refused(reason);
}
