// Records of a Git version session: one version of a file as its commit combo lists it, and what the worker
// that writes two versions to temporary files is asked and answers. Plain data the Git core fills and the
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
