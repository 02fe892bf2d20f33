// The compare modes (the numbers the command line, stored sessions and the code share) and their predicates.
#pragma once

// Unscoped on purpose: sessions store and pass the plain number, and every predicate takes an int.
enum CompareMode : int {
    VD_MODE_NONE = 0, // no mode given (a command line without a mode switch, a new session record)
    VD_MODE_FOLDER = 1,
    VD_MODE_FOLDER_3WAY = 2,
    VD_MODE_TEXT = 3,
    VD_MODE_TEXT_3WAY = 4,
    VD_MODE_BINARY_FAST = 5,
    VD_MODE_BINARY_SMART = 6,
    VD_MODE_FOLDER_SYNC = 7,
    VD_MODE_TABLE = 8,
    VD_MODE_GIT = 9,
};

namespace korta_util {

// One of the nine modes, as a stored or typed number may not be.
inline bool IsCompareMode(int iMode) { return iMode >= VD_MODE_FOLDER && iMode <= VD_MODE_GIT; }

// Folder compares: plain, three-way and synchronisation.
inline bool IsDSModes(int iMode)
{
    return iMode == VD_MODE_FOLDER || iMode == VD_MODE_FOLDER_3WAY || iMode == VD_MODE_FOLDER_SYNC;
}

// Text compares; iT2T3Mode 1 asks for two-way only, 2 for three-way only, anything else for both.
inline bool IsTSModes(int iMode, int iT2T3Mode)
{
    if (iT2T3Mode == 1)
        return iMode == VD_MODE_TEXT;
    if (iT2T3Mode == 2)
        return iMode == VD_MODE_TEXT_3WAY;
    return iMode == VD_MODE_TEXT || iMode == VD_MODE_TEXT_3WAY;
}

inline bool IsBSModes(int iMode) { return iMode == VD_MODE_BINARY_FAST || iMode == VD_MODE_BINARY_SMART; }
inline bool IsTableMode(int iMode) { return iMode == VD_MODE_TABLE; }
inline bool IsGitMode(int iMode) { return iMode == VD_MODE_GIT; }
// A Git session's windows are the text layout's.
inline bool IsTextOrGitMode(int iMode) { return IsTSModes(iMode, 0) || IsGitMode(iMode); }
inline bool Is3WayMode(int iMode) { return iMode == VD_MODE_FOLDER_3WAY || iMode == VD_MODE_TEXT_3WAY; }

} // namespace korta_util
