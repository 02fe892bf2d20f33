// The branch and commit combos a text pane's address bar shows in a Git version session: the branches of the
// session's repository, and the versions of the session's file on the chosen branch (working tree, staged
// version, branch tip, older commits). A choice the user makes is reported by its combo id.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "foundation/compare/GitVersionRecords.h"

namespace kortaThemes {
class kortaComboBox;
}
class vdxAddressToolBar;

class vdGitVersionCombos {
public:
    // The repository and the file (full path) the session compares versions of; false while none is chosen.
    using SelectedFile = std::function<bool(std::wstring& repository, std::wstring& file)>;
    // A selector's change, by its combo id; reported once the events in hand are through.
    using Report = std::function<void(unsigned comboId)>;

    // Works the branch and commit combos of pane 1's or 2's address bar, which holds them.
    vdGitVersionCombos(vdxAddressToolBar& bar, int pane, SelectedFile selectedFile, Report report);

    kortaThemes::kortaComboBox* BranchCombo() const { return m_pBranch; }
    kortaThemes::kortaComboBox* CommitCombo() const { return m_pCommit; }
    const wxString& ActiveBranch() const { return m_sActiveBranch; }

    // Fills the branch combo with the repository's branches; with bKeepSelection the branch selected before stays
    // selected where it is still listed. The branch selected before (empty when none was kept).
    wxString GetGitBranches(const wxString& sRepository, bool bKeepSelection);
    // Selects the branch (when listed) and fills the commit combo with the file's versions on the selected branch.
    // With psSelectedCommit and not bKeepPreviousCommit the commit selected before is stored there. With
    // bUpdateCommitComboHere an entry is selected: the one psSelectedCommit names when bKeepPreviousCommit, else
    // the pane's preferred one; with bCallSelChange that choice is reported. The text of the preferred entry.
    wxString OnSelChangeGitBranchCombo(const wxString& wsBranch, wxString* psSelectedCommit,
                                       bool bUpdateCommitComboHere, bool bCallSelChange, bool bKeepPreviousCommit);
    // The branch and commit asked for: the commit of that full hash, else (with bKeep) the one selected before,
    // else the pane's preferred one; the choice is reported.
    void OnUpdateBranchesAndCommits(bool bKeep, const wxString& sBranch, const wxString& sFullHash);
    // Field 1 the short hash, 2 the entry's text, any other the full hash, for the commit combo (either pane's
    // id); the branch for the branch combo; empty otherwise or without a selection.
    std::wstring GetVersionComboText(unsigned uiComboId, int iField) const;
    // The selected commit with its branch; false without a branch.
    bool GetGitSelectedBranchAndCommit(stCommitLogItem& selected) const;

private:
    void OnSelchangeGitBranch();
    void OnSelchangeGitCommit();
    void ClearCommits();
    void SelectCommit(int index, bool bReport);
    unsigned CommitId() const;
    unsigned BranchId() const;
    // The width of the separator line in dashes, from the commit combo's width.
    int SeparatorWidth() const;

    int m_iPane;
    SelectedFile m_selectedFile;
    Report m_report;
    kortaThemes::kortaComboBox* m_pBranch = nullptr;
    kortaThemes::kortaComboBox* m_pCommit = nullptr;
    std::vector<stCommitLogItem> m_commits; // the versions by commit combo entry
    int m_iSeparator = -1;      // the commit entry that cannot be chosen
    int m_iCommitShown = -1;    // the commit entry selected last, taken back to when the separator is picked
    wxString m_sActiveBranch;
};
