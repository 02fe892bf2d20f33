// vd::GitPathKind: which of a Git session's file paths the session record is asked for.
#pragma once

namespace vd {

// The numbers are those the session settings and the Git tool's requests carry.
enum class GitPathKind : int {
    A = 1,                 // side A
    B = 2,                 // side B
    Base = 3,              // merge base
    Result = 4,            // merge result
    BaseCommandLine = 5,   // base as named on the command line
    ResultCommandLine = 6, // result as named on the command line
    ADiff = 7,             // side A of a diff
    BDiff = 8,             // side B of a diff
    BaseDiff = 9,          // base of a diff
    ResultDiff = 10,       // result of a diff
    Review = 11,           // the reviewed file
    Version = 12,          // the file whose versions are compared
};

} // namespace vd
