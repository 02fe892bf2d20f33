// The bits of the Git mode words: what a Git pane asks for, the special mode a new session's set-up takes (also
// its caption flags), and the creation flags the session record keeps.
#pragma once

// A Git pane's special compare mode (its file requests and the take-one-side worker).
enum GitPaneRequestBits : int {
    VD_GIT_PANE_KEEP_LOCAL = 0x1,
    VD_GIT_PANE_KEEP_REMOTE = 0x2,
    VD_GIT_PANE_KEEP_SIDE = VD_GIT_PANE_KEEP_LOCAL | VD_GIT_PANE_KEEP_REMOTE, // run through the take-one-side worker
    VD_GIT_PANE_DIFF = 0x4,
    VD_GIT_PANE_DIFF_VARIANT_A = 0x8, // the three diff variants drop the file name
    VD_GIT_PANE_DIFF_VARIANT_B = 0x10,
    VD_GIT_PANE_FROM_PANE = 0x20,
    VD_GIT_PANE_DIFF_VARIANT_C = 0x40,
};

// The special mode of a new session's set-up, which the session's caption flags share.
enum GitSpecialModeBits : int {
    VD_GIT_SPECIAL_SINGLE_FILE = 0x08,
    VD_GIT_SPECIAL_DIFF = 0x10,
    VD_GIT_SPECIAL_VERSIONS = 0x20,
    VD_GIT_SPECIAL_VERSIONS_ALT = 0x40, // versions too, as the second diff variant asks
    VD_GIT_SPECIAL_ANY_VERSIONS = VD_GIT_SPECIAL_VERSIONS | VD_GIT_SPECIAL_VERSIONS_ALT,
    VD_GIT_SPECIAL_FROM_PANE = 0x80,
    VD_GIT_SPECIAL_REVIEW = 0x100,
};

// The Git tool switch a command line names (the options' Git flag word): each sets one value.
enum GitToolSwitch : int {
    VD_GIT_TOOL_CONFLICT = 1,         // gitc
    VD_GIT_TOOL_MERGE = 2,            // gitm, git's merge tool
    VD_GIT_TOOL_CONFLICT_NO_GUI = 4,  // gitcng
    VD_GIT_TOOL_CONFLICT_DIFF = 8,    // gitdiff
    VD_GIT_TOOL_DIFF = 16,            // gitdt, git's diff tool
    VD_GIT_TOOL_DIFF_TEMP = 32,       // gitdttemp
};

// The Git creation flags of a session record (m_uiGitCreationFlags).
enum GitCreationFlagBits : unsigned {
    VD_GIT_CREATE_DIFF = 1,
    VD_GIT_CREATE_VERSIONS = 2,
    VD_GIT_CREATE_FROM_PANE = 4,
    VD_GIT_CREATE_REVIEW = 8,
    VD_GIT_CREATE_CONFLICTS = 16, // the conflicts layout: a Git session with neither diff nor versions
    VD_GIT_CREATE_LOADED_FROM_KORTA = 32,
};
