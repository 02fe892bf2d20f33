// Drop-here pages of the empty panes, by compare mode and pane id.
#include "folders/DropHerePage.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/text/DatesAndLocales.h"
#include "model/CompareModes.h"

namespace korta_util {

namespace {

// The page of a pane by the kind and number its id gives; a mode without a page for that pane gives none.
const wchar_t* PageFor(int iMode, int nID)
{
    static const wchar_t* const kText[] = {L"vd_first.html", L"vd_second.html", L"vd_third.html"};
    static const wchar_t* const kFolder[] = {L"vd_f_first.html", L"vd_f_second.html", L"vd_f_third.html"};
    static const wchar_t* const kGit[] = {L"vd_g_first.html", L"vd_g_second.html", L"vd_g_third.html"};
    const int pane = GetFrameNumFromBrowserId(nID);
    // The pane number indexes the tables below once made zero-based, so an id that yields none
    // must leave here.
    if (pane < 1)
        return nullptr;
    const int slot = vd::ZeroBasedOf(pane);
    const bool folderSide = GetTargetTypeFromBrowserId(nID) == FOLDER_LIST;
    const bool textPane = GetTargetTypeFromBrowserId(nID) == TEXT_LIST;
    switch (iMode) {
    case VD_MODE_FOLDER:
    // Two-way modes stop at the second pane: pane 2 takes slot 1, vd_f_second.html, while pane 3
    // gets null though the table has a third page.
    case VD_MODE_FOLDER_SYNC: return folderSide && pane <= 2 ? kFolder[slot] : nullptr;
    case VD_MODE_FOLDER_3WAY: return folderSide ? kFolder[slot] : nullptr;
    case VD_MODE_TEXT_3WAY: return textPane ? kText[slot] : nullptr;
    case VD_MODE_GIT: return textPane ? kGit[slot] : nullptr;
    case VD_MODE_TEXT:
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART:
    // Any pane other than a folder list qualifies here, whereas the three-way text and git modes
    // insist on a text list.
    case VD_MODE_TABLE: return !folderSide && pane <= 2 ? kText[slot] : nullptr;
    default: return nullptr;
    }
}

} // namespace

// sURL is written only on success; after a 0 it still holds what the caller passed in.
int GetDropHerePath(wxString& sURL, int nID, int iStartUpMode, bool bAddFilePrefix, bool bCheckPath)
{
    const wchar_t* page = PageFor(iStartUpMode, nID);
    if (!page)
        return 0;
    const wxString file = vd::GetProgramPaths().SharePath(true) + "DropHere/" + page;
    // Tested on the bare path, since the prefix and language query added later are not part of the
    // file's name on disk.
    if (bCheckPath && !IsFileExistW(file.wc_str(), true))
        return 0;
    wxString language;
    GetAppLanguageString(1, language, nullptr, nullptr);
    // The language query is appended even without the prefix, so the result is not a plain file
    // path either way.
    sURL = (bAddFilePrefix ? "file://" : "") + file + language;
    return 1;
}

} // namespace korta_util
