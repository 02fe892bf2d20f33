// Compare mode titles and tab images; archive codes; file, pane and browser numbers.
#pragma once

#include <wx/string.h>

#include "foundation/compare/CompareMode.h"

namespace korta_util {

// Kinds of the windows that take dropped files and of the panes' path boxes; a drop asks for the compare mode
// its kind belongs to.
enum TARGET_TYPE {
    BINARY = 0,
    TEXT = 1,
    FOLDER = 2,
    TABLE = 3,
    TEXT_LIST = 4,
    TEXT_COMBO = 5,
    BINARY_LIST = 6,
    BINARY_COMBO = 7,
    FOLDER_LIST = 8,
    FOLDER_COMBO = 9,
    FOLDER_FD = 10,
    TABLE_CTRL = 11,
    TABLE_COMBO = 12,
    GIT_COMBO = 13,
};

// The compare mode a drop on a window of this kind asks for, on pane 1..3; -1 for a kind that loads nothing.
// syncOrSmart picks smart binary over fast and folder synchronisation over the plain folder compare.
int GetModeFromTargetType(int iPane, int iType, bool bSyncOrSmart);

bool IsArchive(unsigned long long ulType);
bool IsZipArchive(unsigned long long ulType);
bool IsRarArchive(unsigned long long ulType);
bool IsJarArchive(unsigned long long ulType);
bool IsTarArchive(unsigned long long ulType);
bool IsTarGZArchive(unsigned long long ulType);
bool IsTarBZArchive(unsigned long long ulType);

// The translated title of a mode for a tab or caption; with ppwszTitle, also a new heap copy
// (new[]; the old one is released with delete[]).
wxString GetActiveModeTitle(int nMode, wchar_t** ppwszTitle, int iSpecialMode);
// The translated title of a new session of the mode and its tab image id.
wxString GetSessionModeTitleAndBitmap(int iMode, int* piBitmapId);
// The translated caption of a Git session a Git tool's command line opens, by its Git flag word.
wxString GetGitToolSessionTitle(int iGitCompareMode);
void GetSFAction(wxString& sAction, unsigned char btAction);

int GetFrameFromNum(unsigned char btFileNum, bool bZeroBased, bool bGitBaseFile);
int GetFrameFromActiveView(unsigned char btActiveView, bool bZeroBased);
unsigned char GetWrapFileNum(unsigned char btFileNum);
unsigned char GetPairFileNum(unsigned char btFileNum);
// The panes' web views take window ids kFirstBrowserId (text pane 1) to kLastBrowserId: three text panes, three
// folder sides, two table sides, two binary sides, in that order.
inline constexpr int kFirstBrowserId = 1415;
inline constexpr int kFirstFolderBrowserId = 1418;
inline constexpr int kFirstTableBrowserId = 1421;
inline constexpr int kFirstBinaryBrowserId = 1423;
inline constexpr int kLastBrowserId = 1424;
int GetFrameNumFromBrowserId(int iId);
int GetTargetTypeFromBrowserId(int iId);
int GetTopIdFromBrowserId(int iId);

int GetGoButtonStateOnLoadResult(int iLoadResult, bool bForceToReturnRefresh);
wxString CreateProgresDlgArchiveCaption(const wxString& sName);

} // namespace korta_util
