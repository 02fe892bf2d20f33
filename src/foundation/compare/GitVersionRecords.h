// Records of a Git version session: one row of the Git lists (a repository or file of the repository bar's
// combos), one version of a file as its commit combo lists it, and what the worker that writes two versions to
// temporary files is asked and answers. Plain data the Git core fills and the
// text sessions and their pane bars read.
#pragma once

#include <string>

// One commit of a file's log, or the working tree or the staged version standing in for one.
struct stCommitLogItem {
    std::wstring wsFullHash_; // the full hash; the entry's text for the working tree, staged and separator entries
    std::wstring wsHash_;
    std::wstring wsCommitter_;
    std::wstring wsDate_;   // committer time, seconds since 1970 as text
    std::wstring wsCommit_; // the subject line
    std::wstring wsBranchName_;
    bool bWorkingTree_ = false; // the working tree or the staged version, not a commit
};

// A version worker's request and answer: the two revisions of one file of a repository, written to two
// temporary files that belong to the session. The worker owns it until it hands it back.
struct stGitVersionsRequest {
    int iSessionId = -1;
    unsigned uiComboId = 0; // the commit combo whose change asked for the versions
    std::wstring wsRepository;
    std::wstring wsFile; // full path
    std::wstring wsCommits[2];
    // The answer: 0 when both versions were written, and their paths.
    int iResult = -1;
    std::wstring wsPaths[2];
};

// One row of the Git lists and trees.
struct stGitListItem {
    std::wstring wsName_;         // display name, the sort key of the trees
    std::wstring wsRelativePath_;
    std::wstring wsFullPath_;     // the parent search key and the sort key of the flat lists
    std::wstring wsFileToCompareVersions_; // the file whose versions are compared, on its own item
    std::wstring wsSelectedActiveBranch_;  // the branch an address bar shows for the repository
    bool bSelectedActiveLocal_ = false;    // that branch is a local one
    std::wstring wsIconExt_;               // the extension a file's picture is chosen by
    int iSelectThisPath_ = 0;              // 1: the repository's row is to be selected
    int iIconType_ = 0;           // Git status image number
    int iRepositoryIconNum_ = 0;  // repository state
    int iItemState_ = 0;          // a Git list's row: 1 its merge session is open
    bool bUpdated_ = false;
    int iDrawingState_ = 0;       // bits of vd::gitdraw
    int iParentNumber_ = -1;
    int iParentsCount_ = 0;
    int iPreviousNumber_ = -1;
    int iItemNum_ = 0;
    bool bSuper_ = false;         // the first folder child of its node; never a sort position
};

// One request of the repository and branch searches and the address-bar workers.
struct stGitSearchData {
    std::wstring wsRepostiory_; // the folder to scan, or with the restore flag paths one a line
    std::wstring wsFilePath_;
    std::wstring wsBranch1_;
    std::wstring wsBranch2_;
    std::wstring wsCommit1_;    // a path to navigate to once a tree is built; a review's first version
    std::wstring wsCommit2_;    // a review's second version (wsCommit1_ its first): local files
    int iStatusIcon_ = -1;
    int iSessionIdToUse_ = -1;
    bool bRefreshMode_ = false;
};
