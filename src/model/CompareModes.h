// Compare mode titles and tab images; archive codes; file, pane and browser numbers.
#pragma once

#include <wx/string.h>

#include "foundation/compare/CompareMode.h"

namespace korta_util {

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
void GetSFAction(wxString& sAction, unsigned char btAction);

int GetFrameFromNum(unsigned char btFileNum, bool bZeroBased, bool bGitBaseFile);
int GetFrameFromActiveView(unsigned char btActiveView, bool bZeroBased);
unsigned char GetWrapFileNum(unsigned char btFileNum);
unsigned char GetPairFileNum(unsigned char btFileNum);
int GetFrameNumFromBrowserId(int iId);
int GetTargetTypeFromBrowserId(int iId);
int GetTopIdFromBrowserId(int iId);

int GetGoButtonStateOnLoadResult(int iLoadResult, bool bForceToReturnRefresh);
wxString CreateProgresDlgArchiveCaption(const wxString& sName);

} // namespace korta_util
