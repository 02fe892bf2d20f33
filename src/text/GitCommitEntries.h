// The branch and commit lists of a Git version session's pane bar, built from what git lists: the branch names
// (the current one found by its mark), and the versions of the file on a branch in the order the commit combo
// shows them, with the entry a pane selects when it has no selection of its own to keep.
#pragma once

#include <string>
#include <vector>

#include "foundation/compare/GitVersionRecords.h"

namespace vd {

// One entry of a commit combo: its text and the version behind it. The separator cannot be chosen.
struct GitCommitEntry {
    std::wstring text;
    stCommitLogItem record;
    bool separator = false;
};

struct GitCommitEntries {
    std::vector<GitCommitEntry> entries;
    // The text of the entry to select when no earlier choice is kept (empty: the first entry).
    std::wstring preferred;
};

// Branch names from git's branch lines, in git's order; the line marked "* " names the current branch, which
// goes to `active` (left as it was when no line is marked). A detached HEAD or a rebase under way is "HEAD", a
// symbolic reference its own name without its target; empty lines and text that is no branch name are left out.
std::vector<std::wstring> BranchNames(const std::vector<std::wstring>& lines, std::wstring& active);

// The revision git is given for a branch shown as BranchNames gives it, or as git describes the checked-out state
// that is no branch (then HEAD); empty for an empty name.
std::wstring RevisionOfCheckedOutBranch(const std::wstring& shown);

// The entries of a commit combo for the file's commits on a branch (newest first). On the current branch the
// working tree comes first, then the staged version when the file is staged; then the branch tip, a separator of
// `separatorWidth` dashes (only when older commits follow) and the older commits. Pane 1 prefers the branch tip,
// pane 2 the working tree of the current branch; nothing at all without commits.
GitCommitEntries MakeCommitEntries(const std::vector<stCommitLogItem>& commits, bool bCurrentBranch, bool bStaged,
                                   int pane, int separatorWidth);

// Whether two paths inside a repository name one file: '/' and '\' alike, no leading "./".
bool SameRepositoryPath(const std::wstring& a, const std::wstring& b);

} // namespace vd
