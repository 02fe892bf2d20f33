// Compare mode titles and tab images; archive codes; file, pane and browser numbers.
#include "model/CompareModes.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cwchar>

#include "foundation/compare/GitModeBits.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/SessionContext.h"

namespace korta_util {

bool IsArchive(unsigned long long t)
{
    return IsZipArchive(t) || IsRarArchive(t) || IsJarArchive(t) || IsTarArchive(t) || IsTarGZArchive(t) ||
           IsTarBZArchive(t);
}
bool IsZipArchive(unsigned long long t) { return t == VD_ARCHIVE_ZIP; }
bool IsRarArchive(unsigned long long t) { return t == VD_ARCHIVE_RAR; }
bool IsJarArchive(unsigned long long t) { return t == VD_ARCHIVE_JAR; }
bool IsTarArchive(unsigned long long t) { return t == VD_ARCHIVE_TAR; }
bool IsTarGZArchive(unsigned long long t) { return t == VD_ARCHIVE_TARGZ; }
bool IsTarBZArchive(unsigned long long t) { return t == VD_ARCHIVE_TARBZ2; }

namespace {

// Without caption flags the session on top tells which Git compare it is.
wxString ActiveGitSessionTitle()
{
    wxString title = _("Git resolve conflicts");
    const vd::AppServices* app = vd::GetAppServices();
    if (!app)
        return title;
    app->WithActiveSession([&title](vd::SessionContext* session) {
        if (!session || !session->IsGitMode(0))
            return;
        if (session->IsGitVersionMode())
            title = _("Git diff versions");
        else if (!session->IsSingleFileGitMode())
            title = _("Git Mergetool");
    });
    return title;
}

wxString GitTitle(int iSpecialMode)
{
    if (iSpecialMode <= 0)
        return ActiveGitSessionTitle();
    if (iSpecialMode & VD_GIT_SPECIAL_SINGLE_FILE)
        return _("Git resolve conflicts");
    if (iSpecialMode & VD_GIT_SPECIAL_ANY_VERSIONS)
        return _("Git diff versions");
    if (iSpecialMode & VD_GIT_SPECIAL_DIFF)
        return (iSpecialMode & VD_GIT_SPECIAL_REVIEW) ? _("Git review") : _("Git diff Compare");
    return _("Git resolve conflicts");
}

} // namespace

wxString GetActiveModeTitle(int nMode, wchar_t** ppwszTitle, int iSpecialMode)
{
    wxString title;
    switch (nMode) {
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_SYNC: title = iSpecialMode == 4 ? _("Zip/Rar/Jar Compare") : _("Folder Compare"); break;
    case VD_MODE_FOLDER_3WAY: title = _("3-way Folder Compare"); break;
    case VD_MODE_TEXT_3WAY: title = _("3-way Text Compare"); break;
    case VD_MODE_BINARY_FAST: title = _("Binary(fast) Compare"); break;
    case VD_MODE_BINARY_SMART: title = _("Binary(smart) Compare"); break;
    case VD_MODE_TABLE: title = _("Table Compare"); break;
    case VD_MODE_GIT: title = GitTitle(iSpecialMode); break;
    default:
        if (iSpecialMode == 1)
            title = _("PDF Compare");
        else if (iSpecialMode == 2)
            title = _("Doc Compare");
        else
            title = _("Text Compare");
    }
    if (ppwszTitle) {
        delete[] *ppwszTitle;
        const std::wstring w = title.ToStdWstring();
        *ppwszTitle = new wchar_t[w.size() + 1];
        std::wmemcpy(*ppwszTitle, w.c_str(), w.size() + 1);
    }
    return title;
}

wxString GetSessionModeTitleAndBitmap(int iMode, int* piBitmapId)
{
    struct Entry { const char* title; int image; };
    Entry e{"Text Compare", 30075};
    switch (iMode) {
    case VD_MODE_FOLDER: e = {"Folder Compare", 30079}; break;
    case VD_MODE_FOLDER_3WAY: e = {"3Way Folder Compare", 30080}; break;
    case VD_MODE_TEXT_3WAY: e = {"3Way Text Compare", 30076}; break;
    case VD_MODE_BINARY_FAST: e = {"Binary Fast Compare", 30077}; break;
    case VD_MODE_BINARY_SMART: e = {"Binary Smart Compare", 30078}; break;
    case VD_MODE_FOLDER_SYNC: e = {"Sync Folder Compare", 30079}; break;
    case VD_MODE_TABLE: e = {"Table Compare", 30081}; break;
    case VD_MODE_GIT: e = {"Git Compare", 30848}; break;
    default: break;
    }
    if (piBitmapId)
        *piBitmapId = e.image;
    return wxGetTranslation(e.title);
}

wxString GetGitToolSessionTitle(int iGitCompareMode)
{
    switch (iGitCompareMode) {
    case VD_GIT_TOOL_MERGE: return _("Git Mergetool");
    case VD_GIT_TOOL_CONFLICT_DIFF:
    case VD_GIT_TOOL_DIFF: return _("Git diff Compare");
    case 64: return _("Git review");
    case 128:
    case 256: return _("Git diff versions");
    default: return _("Git resolve conflicts");
    }
}

void GetSFAction(wxString& sAction, unsigned char btAction)
{
    switch (btAction) {
    case 1: sAction = _("Copy->"); break;
    case 2: sAction = _("<-Copy"); break;
    case 3: sAction = _("Delete"); break;
    case 4: sAction = _("None"); break;
    default: sAction.clear();
    }
}

int GetFrameFromNum(unsigned char btFileNum, bool bZeroBased, bool bGitBaseFile)
{
    int pane;
    switch (btFileNum) {
    case 0: pane = 0; break;
    case 1:
    case 2: pane = 1; break;
    case 3: pane = 2; break;
    default: pane = bGitBaseFile ? -1 : 0;
    }
    return bZeroBased ? pane : vd::OneBasedOf(pane);
}

int GetFrameFromActiveView(unsigned char btActiveView, bool bZeroBased)
{
    int pane = 0;
    if (btActiveView == 2)
        pane = 1;
    else if (btActiveView == 3)
        pane = 2;
    return bZeroBased ? pane : vd::OneBasedOf(pane);
}

unsigned char GetWrapFileNum(unsigned char n)
{
    static const unsigned char map[] = {1, 2, 2, 3};
    return n <= 3 ? map[n] : 0;
}

unsigned char GetPairFileNum(unsigned char n)
{
    static const unsigned char map[] = {1, 0, 3, 2};
    return n <= 3 ? map[n] : 0;
}

int GetFrameNumFromBrowserId(int iId)
{
    static const int panes[] = {1, 2, 3, 1, 2, 3, 1, 2, 1, 2};
    if (iId < kFirstBrowserId || iId > kLastBrowserId)
        return -1;
    return panes[iId - kFirstBrowserId];
}

int GetTargetTypeFromBrowserId(int iId)
{
    if (iId >= kFirstFolderBrowserId && iId < kFirstTableBrowserId)
        return FOLDER_LIST;
    if (iId >= kFirstTableBrowserId && iId < kFirstBinaryBrowserId)
        return TABLE_CTRL;
    if (iId >= kFirstBinaryBrowserId && iId <= kLastBrowserId)
        return BINARY_LIST;
    return TEXT_LIST;
}

int GetModeFromTargetType(int iPane, int iType, bool bSyncOrSmart)
{
    switch (iType) {
    case BINARY:
    case BINARY_LIST:
    case BINARY_COMBO: return bSyncOrSmart ? VD_MODE_BINARY_SMART : VD_MODE_BINARY_FAST;
    case TEXT:
    case TEXT_LIST:
    case TEXT_COMBO: return iPane == 3 ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT;
    case FOLDER:
    case FOLDER_LIST:
    case FOLDER_COMBO: return iPane == 3 ? VD_MODE_FOLDER_3WAY : bSyncOrSmart ? VD_MODE_FOLDER_SYNC : VD_MODE_FOLDER;
    case TABLE:
    case TABLE_CTRL:
    case TABLE_COMBO: return VD_MODE_TABLE;
    case GIT_COMBO: return VD_MODE_GIT;
    default: return -1;
    }
}

int GetTopIdFromBrowserId(int iId)
{
    if (iId < kFirstBrowserId || iId > kLastBrowserId)
        return 0;
    return iId + 10;
}

int GetGoButtonStateOnLoadResult(int iLoadResult, bool bForceToReturnRefresh)
{
    if (iLoadResult == 0)
        return 2;
    if (iLoadResult == 2)
        return 4;
    return bForceToReturnRefresh ? 4 : 2;
}

wxString CreateProgresDlgArchiveCaption(const wxString& sName)
{
    const wxFileName fn(sName);
    const wxString ext = fn.GetExt();
    return ext.empty() ? fn.GetName() : fn.GetName() + wxS(".") + ext;
}

} // namespace korta_util
