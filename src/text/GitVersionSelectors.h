// The Git selectors of a version session as its text controller sees them: the repository bar's repository and
// file combos and each pane's branch and commit combos, named by their combo ids. The session frame answers.
#pragma once

#include <string>

#include "foundation/compare/GitVersionRecords.h"

namespace vd {

// Combo ids of the Git selectors.
enum : unsigned {
    kGitCommitCombo1 = 12016,
    kGitCommitCombo2 = 12017,
    kGitBranchCombo1 = 12020,
    kGitBranchCombo2 = 12021,
    kGitFileCombo = 26125,
    kGitRepositoryCombo = 26126,
};

class GitVersionSelectors {
public:
    virtual ~GitVersionSelectors() = default;
    // The text of a selector. Commit combos: field 1 the short hash, 2 the entry's text, any other the full hash
    // (the working tree's and the staged version's entry text); branch combos the branch; the file combo: field 2
    // the path inside the repository, else the full path; the repository combo its path. Empty without a selection.
    virtual std::wstring GetVersionComboText(unsigned uiComboId, int iField) = 0;
    // The selected commit of pane 1 or 2 with its branch; false without a branch.
    virtual bool GetSelectedBranchAndCommit(int pane, stCommitLogItem& selected) = 0;
    // The selected repository and file (full path); false without a file.
    virtual bool GetSelectedFile(std::wstring& repository, std::wstring& file) = 0;
    // Pane 1 or 2 selects the branch and the commit of that full hash (when the pane lists it), else its default;
    // with bKeep the commit it had selected. The pane reports the commit it ends with.
    virtual void UpdateBranchesAndCommits(int pane, bool bKeep, const std::wstring& branch,
                                          const std::wstring& fullHash) = 0;
    // The repository bar's Close tool.
    virtual void EnableRepositoryClose(bool bEnable) = 0;
    // The file combo selects the file of that path inside the repository, reported as the user's choice.
    virtual void SetVersionPath(const std::wstring& pathInside) = 0;
    // Selects the repository holding the file (full path), lists its files with the file chosen and shows the
    // file's versions. False, with the reason for the user, when the file is in no work tree.
    virtual bool Start(const std::wstring& file, std::wstring& reason) = 0;
};

} // namespace vd
