// The combined list of a Git merge: the local-against-base and remote-against-base lists joined into one
// list of blocks between the local and the remote file, each saying which side changed.
#pragma once

#include <functional>

#include <wx/defs.h>

class CResult;

// Merge kinds of a combined block (its Git record's flags).
enum : unsigned int {
    VD_GIT_LOCAL_CHANGE = 1,     // the local side changed lines; the merged file takes them
    VD_GIT_REMOTE_CHANGE = 2,    // the remote side changed lines; the merged file takes them
    VD_GIT_LOCAL_DELETION = 16,  // the local side removed lines the remote side keeps
    VD_GIT_REMOTE_DELETION = 32, // the remote side removed lines the local side keeps
    VD_GIT_CONFLICT = 64,        // both sides changed the same base lines
};

// What the combination reads of the files themselves, where it has them.
struct GitMergeTexts {
    // Whether local lines [local0, local1) and remote lines [remote0, remote1) (0-based) hold the same bytes;
    // without it only the same lines removed on both sides count as the same change.
    std::function<bool(wxInt64 local0, wxInt64 local1, wxInt64 remote0, wxInt64 remote1)> sameLines;
    // How many base lines hold text; -1 when not known. The lists count the empty rest after a last line feed
    // as a line of its own: lines put in its place (a side's added last line without a line feed) stand after
    // the last line, where the other side's added lines stand too.
    wxInt64 baseLines = -1;
};

// local: side 0 the local file, side 1 the base. remote: side 0 the base, side 1 the remote file. Appends to
// out the blocks between the local file (side 0) and the remote file (side 1) in base order: a change of one
// side whose base lines the other side left alone is that side's block; changes of both sides whose base
// lines overlap or touch (two insertions at the same base line, a range ending on the line where the other
// starts) become one conflict block, however many changes it takes in, unless both sides made the same
// change there: then the files agree and the merged file takes those lines once. Changes with no unchanged
// base line between them merge apart, except where one of them is such a conflict: then the conflict takes
// them all in, so that no line stands both beside a conflict and inside it. Each block's Git record
// gives the line of the merged file (changes of one side taken, conflicts left out) at which its lines stand.
void CombineGitMergeLists(CResult& local, CResult& remote, CResult& out, const GitMergeTexts& texts = {});
