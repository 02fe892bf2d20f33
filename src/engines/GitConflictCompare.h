// Splitting a file with Git conflict markers into its two versions, one difference block per conflict.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/ChangeInfo.h"
#include "model/TextCompareRequest.h"
class CResult;
class CTextResultWrapper;

// Marker kinds, in the order the markers are tested.
enum : int {
    VD_GIT_MARKER_REMOTE = 1,  // ">>>>>>> " ends a conflict
    VD_GIT_MARKER_LOCAL = 2,   // "<<<<<<< " starts one
    VD_GIT_MARKER_DIVIDER = 3, // "=======" divides its two parts
};

// What the split of a conflicted file gives.
struct stGitConflictSplit {
    std::string head;       // the first part of every conflict and every line outside them
    std::string remote;     // the second part of every conflict and every line outside them
    std::string common;     // the lines outside the conflicts: the merged file before any side is taken
    std::string markers[4]; // the first marker line of each kind, terminator included; empty when none
    std::vector<stChangeInfoTemp> blocks; // one per conflict, in file order
    // The base part of each conflict written in the three-part style, its "|||||||" line first, by the
    // block's Git time id: it belongs to neither version, yet a conflict left open is saved back with it.
    std::map<unsigned long long, std::string> bases;
    bool stopped = false;
};

// The marker kind a line starts with, 0 for none.
int GitMarkerKind(const char* line, std::size_t length);

// Splits table 3 (the conflicted file) into its versions and one block per conflict, each with its Git
// record saying where the block's lines go in the merged file. Nothing of the session is changed.
void SplitGitConflicts(vd::SessionContext* session, CTextResultWrapper& w, stGitConflictSplit& out);

// Adds the blocks of a split to resultGit once tables 0 and 1 hold the two versions: the lines of a
// conflict with more than one line on a side are paired, the block itself stays whole.
void AddGitConflictBlocks(vd::SessionContext* session, const vd::stTextCompareRequest& request,
                          CTextResultWrapper& w, CResult& resultGit, std::vector<stChangeInfoTemp>& blocks);

// The whole Git conflict compare: splits table 3, writes the two versions and the merged file to the
// given paths, and only once all three are written refills tables 0 and 1 with the versions and table 3
// with the merged file. 0 on success (also for an empty file), -1 on a failed write or a stop, which
// leave every table as it was. The conflicted file on disk is never written.
int CompareGit(vd::SessionContext* session, const vd::stTextCompareRequest& request, CResult* pResultGit,
               const std::string& headPath,
               const std::string& remotePath, const std::string& resultPath, stGitConflictSplit* pSplit = nullptr);
