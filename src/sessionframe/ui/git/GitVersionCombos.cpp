/*
 * Keeps one pane's branch and commit combos filled from Git and in step with each other. Filling
 * for a branch clears the commit list, asks for the file's commits there and appends an entry for
 * each version; m_commits grows alongside, so a combo index is also an index into it. Choices
 * leave through the report callback as bare combo ids, whose texts can then be asked for.
 * GetGitBranches has to run before commits can be listed, since it supplies the branches to select
 * and the active branch that the entries depend on.
 */
#include "sessionframe/ui/git/GitVersionCombos.h"

#include <algorithm>


#include "foundation/services/GitVersionQueries.h"
#include "text/GitCommitEntries.h"
#include "text/GitVersionSelectors.h"
#include "themes/ui/KortaComboBox.h"
#include "widgets/ui/AddressToolBar.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// The file's path inside the repository.
std::wstring InsideRepository(const std::wstring& repository, const std::wstring& file)
{
    std::wstring root = repository;
    while (!root.empty() && root.back() == L'/')
        root.pop_back();
    // The slash after the root is checked too, so that /work/repo does not claim
    // /work/repo2/a.txt; /work/repo/src/a.txt gives src/a.txt. A file outside the repository, or
    // the root itself, gives an empty string.
    if (file.size() > root.size() + 1 && file.compare(0, root.size(), root) == 0 && file[root.size()] == L'/')
        return file.substr(root.size() + 1);
    return {};
}

} // namespace

vdGitVersionCombos::vdGitVersionCombos(vdxAddressToolBar& bar, int pane, SelectedFile selectedFile, Report report)
    : m_iPane(pane),
      m_selectedFile(std::move(selectedFile)),
      m_report(std::move(report)),
      m_pBranch(bar.GetGitComboBranch()),
      m_pCommit(bar.GetGitComboCommit())
{
    // Both handlers capture this, so the object must stay at its address as long as the combos can
    // send events. Skip lets other handlers see the event as well.
    m_pBranch->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        event.Skip();
        OnSelchangeGitBranch();
    });
    m_pCommit->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        event.Skip();
        OnSelchangeGitCommit();
    });
}

unsigned vdGitVersionCombos::CommitId() const { return m_iPane == 1 ? vd::kGitCommitCombo1 : vd::kGitCommitCombo2; }

unsigned vdGitVersionCombos::BranchId() const { return m_iPane == 1 ? vd::kGitBranchCombo1 : vd::kGitBranchCombo2; }

wxString vdGitVersionCombos::GetGitBranches(const wxString& sRepository, bool bKeepSelection)
{
    // Read before Clear, which drops the selection along with the entries. Without a query service
    // the list stays empty and the old name is still returned.
    wxString previous;
    if (bKeepSelection && m_pBranch->GetSelection() >= 0)
        previous = m_pBranch->GetStringSelection();
    m_pBranch->Clear();
    vd::GitVersionQueries* git = vd::GetGitVersionQueries();
    if (!git)
        return previous;
    // BranchNames takes the active branch by this variable, which is stored back afterwards for
    // the comparison made when commits are listed.
    std::wstring active = m_sActiveBranch.ToStdWstring();
    const std::vector<std::wstring> names = vd::BranchNames(git->BranchLines(sRepository.ToStdWstring()), active);
    m_sActiveBranch = active;
    int keep = -1;
    for (const std::wstring& name : names) {
        const int index = static_cast<int>(m_pBranch->Append(name));
        // Names are compared without regard to case, and the first match wins.
        if (keep < 0 && !previous.empty() && previous.IsSameAs(name, false))
            keep = index;
    }
    if (keep >= 0)
        m_pBranch->SetSelection(keep);
    return previous;
}

int vdGitVersionCombos::SeparatorWidth() const
{
    const wxSize client = m_pCommit->GetClientSize();
    // At least 1, because the width is divided by it. With a client area of 201 by 21 and a dash 5
    // wide, (200 - 10) / 5 + 2 gives 40 dashes; a combo too narrow for any gives 2.
    const int dash = std::max(m_pCommit->GetTextExtent("-").x, 1);
    return std::max(((client.x - 1) - (client.y - 1) / 2) / dash, 0) + 2;
}

void vdGitVersionCombos::ClearCommits()
{
    m_pCommit->Clear();
    m_commits.clear();
    // Both indexes refer to the list just emptied; a stale separator index would make an ordinary
    // entry of the next list impossible to choose.
    m_iSeparator = m_iCommitShown = -1;
}

wxString vdGitVersionCombos::OnSelChangeGitBranchCombo(const wxString& wsBranch, wxString* psSelectedCommit,
                                                       bool bUpdateCommitComboHere, bool bCallSelChange,
                                                       bool bKeepPreviousCommit)
{
    wxString result;
    // Must come before ClearCommits, which loses the selection. With bKeepPreviousCommit the
    // string is input instead and is left as the caller set it.
    if (psSelectedCommit && !bKeepPreviousCommit && m_pCommit->GetSelection() >= 0)
        *psSelectedCommit = m_pCommit->GetStringSelection();
    ClearCommits();
    if (!wsBranch.empty()) {
        // A name that is not listed leaves the current selection in place, and the commits are
        // then listed for that branch.
        const int found = m_pBranch->FindString(wsBranch, false);
        if (found >= 0) {
            m_pBranch->SetSelection(found);
            m_report(BranchId());
        }
    }
    wxString branch;
    std::wstring repository, file;
    vd::GitVersionQueries* git = vd::GetGitVersionQueries();
    if (m_pBranch->GetSelection() >= 0)
        branch = m_pBranch->GetStringSelection();
    if (git && !branch.empty() && m_selectedFile && m_selectedFile(repository, file) &&
        !repository.empty() && !file.empty()) {
        const std::wstring inside = InsideRepository(repository, file);
        const std::vector<stCommitLogItem> commits = git->Commits(repository, inside, branch.ToStdWstring());
        // Only the active branch is checked for a staged version of the file; for other branches
        // the staged files are not even asked for.
        const bool current = branch.IsSameAs(m_sActiveBranch, false);
        bool staged = false;
        if (current && !commits.empty())
            for (const std::wstring& name : git->StagedFiles(repository))
                staged = staged || vd::SameRepositoryPath(name, inside);
        const vd::GitCommitEntries entries =
            vd::MakeCommitEntries(commits, current, staged, m_iPane, SeparatorWidth());
        for (const vd::GitCommitEntry& entry : entries.entries) {
            const int index = static_cast<int>(m_pCommit->Append(entry.text));
            stCommitLogItem record = entry.record;
            // Has to be pushed for the separator too, or the records after it would no longer line
            // up with their combo entries.
            m_commits.push_back(record);
            if (entry.separator)
                m_iSeparator = index;
        }
        result = entries.preferred;
    }
    if (bUpdateCommitComboHere) {
        if (psSelectedCommit && bKeepPreviousCommit)
            result = *psSelectedCommit;
        if (m_pCommit->GetCount() == 0)
            return result;
        // An empty text selects the first entry. A text that is not in the list gives a negative
        // index, and nothing is selected or reported.
        const int index = result.empty() ? 0 : m_pCommit->FindString(result, false);
        if (index >= 0)
            SelectCommit(index, bCallSelChange);
    }
    return result;
}

void vdGitVersionCombos::SelectCommit(int index, bool bReport)
{
    // Refusing the separator here keeps m_iCommitShown on a real entry, which the commit handler
    // relies on when it goes back.
    if (index < 0 || index >= static_cast<int>(m_pCommit->GetCount()) || index == m_iSeparator)
        return;
    m_pCommit->SetSelection(index);
    m_iCommitShown = index;
    if (bReport)
        m_report(CommitId());
}

void vdGitVersionCombos::OnSelchangeGitBranch()
{
    // The empty name means the branch the user has just picked, so the call does not report the
    // branch itself. The commit is reported first, then the branch.
    OnSelChangeGitBranchCombo(wxString(), nullptr, true, true, false);
    m_report(BranchId());
}

void vdGitVersionCombos::OnSelchangeGitCommit()
{
    // The separator only divides the list: picking it takes the pane back to what it showed.
    const int picked = m_pCommit->GetSelection();
    if (picked == m_iSeparator) {
        m_pCommit->SetSelection(m_iCommitShown);
        return;
    }
    m_iCommitShown = picked;
    m_report(CommitId());
}

void vdGitVersionCombos::OnUpdateBranchesAndCommits(bool bKeep, const wxString& sBranch, const wxString& sFullHash)
{
    wxString previous;
    // Selecting is switched off here, because the full hash has to be tried before any text. The
    // old commit's text is stored in previous before the list is refilled.
    const wxString preferred = OnSelChangeGitBranchCombo(sBranch, bKeep ? &previous : nullptr, false, true, false);
    const wxString text = bKeep ? previous : preferred;
    // An empty hash is not searched for, as it would match the first record that has no hash.
    if (!sFullHash.empty())
        for (std::size_t i = 0; i < m_commits.size(); ++i)
            if (sFullHash.IsSameAs(m_commits[i].wsFullHash_, false)) {
                SelectCommit(static_cast<int>(i), true);
                return;
            }
    // A commit the branch does not list (gone, or of a stored session's other history) leaves the pane on its
    // default rather than on nothing to load.
    const int index = text.empty() ? (m_pCommit->GetCount() > 0 ? 0 : -1) : m_pCommit->FindString(text, false);
    if (index >= 0)
        SelectCommit(index, true);
}

std::wstring vdGitVersionCombos::GetVersionComboText(unsigned uiComboId, int iField) const
{
    if (uiComboId == vd::kGitCommitCombo1 || uiComboId == vd::kGitCommitCombo2) {
        const int sel = m_pCommit->GetSelection();
        // Checked against m_commits rather than the combo, since the record is read from there.
        if (sel < 0 || sel >= static_cast<int>(m_commits.size()))
            return {};
        const stCommitLogItem& c = m_commits[static_cast<std::size_t>(sel)];
        return iField == 1 ? c.wsHash_ : iField == 2 ? m_pCommit->GetString(sel).ToStdWstring() : c.wsFullHash_;
    }
    if (uiComboId == vd::kGitBranchCombo1 || uiComboId == vd::kGitBranchCombo2) {
        return m_pBranch->GetSelection() >= 0 ? m_pBranch->GetStringSelection().ToStdWstring() : std::wstring();
    }
    return {};
}

bool vdGitVersionCombos::GetGitSelectedBranchAndCommit(stCommitLogItem& selected) const
{
    const wxString branch = m_pBranch->GetSelection() >= 0 ? m_pBranch->GetStringSelection() : wxString();
    if (branch.empty())
        return false;
    const int sel = m_pCommit->GetSelection();
    // Without a valid commit selection the result is still true and selected is left untouched, so
    // the caller should pass in a record whose contents it knows.
    if (sel >= 0 && sel < static_cast<int>(m_commits.size())) {
        selected = m_commits[static_cast<std::size_t>(sel)];
        selected.wsBranchName_ = branch.ToStdWstring();
    }
    return true;
}
