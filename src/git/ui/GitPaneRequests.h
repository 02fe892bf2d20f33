// What the Git panes' controls ask of the panes and the main frame: records posted with the requests, freed
// by their receivers (or with the event when nobody takes it).
#pragma once

#include <string>
#include <vector>

// vdxWM_GIT_CFILE_SELECTED: a conflicted file to open, merged (0) or shown as a diff (4).
struct stCFileSelectedParams {
    int iSelectedItem_ = -1;
    int iCompareMode_ = 0;
    std::wstring wsSelectedPath_;
};

// vdxWM_GIT_EXPAND_BRANCH_TREE: the folder to expand or collapse and, with kNavigate, the rest of a path to
// walk down to once it is expanded.
struct stGitExpandRequest {
    static constexpr int kExpand = 0x1;
    static constexpr int kTempRepository = 0x2;
    static constexpr int kNavigate = 0x4;
    int iFlags = 0;
    std::vector<std::wstring> paths;
};
