// Writing the merged file of a Git session from its two versions (tables 0 and 1) and the blocks
// between them.
#pragma once

#include <string>

#include "model/TextCompareRequest.h"

class CResult;

// Flag bits of a block's Git record read by the writers.
enum : unsigned int {
    VD_GIT_TAKEN_A = 1,          // the block is resolved to side A (table 0)
    VD_GIT_TAKEN_B = 2,          // resolved to side B (table 1)
    VD_GIT_AFTER_CONFLICT = 128, // a one-line block right after a conflict: the run before it takes one line more
    VD_GIT_MOVED_DOWN = 512,     // an insertion after a conflict moved one line down on both sides
};

// After a two-way compare of two Git versions: the lines outside the blocks, every block left out,
// become the merged file at outputPath, and table 3 is reloaded from it. 0 on success; -1 on a
// missing argument, a failed write or a stop, which leave the file and table 3 as they were.
int CreateGitResultFile(vd::SessionContext* session, const vd::stTextCompareRequest& request, CResult* pResultGit,
                        const std::string& outputPath);

// The same after the compare against the base version, also writing the lines of every block resolved
// to one side. Only the working copy is written: the file the user merges into changes when the user
// saves, so conflicts left open at compare time never lose their lines there.
int CreateGitBaseResultFile(vd::SessionContext* session, const vd::stTextCompareRequest& request,
                            CResult* pResultGit, const std::string& outputPath);
