// Drop-here pages of the empty panes, by compare mode and pane id.
#include "folders/DropHerePage.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/text/DatesAndLocales.h"

namespace korta_util {

namespace {

// The panes' control ids: text 1415-1417, folder 1418-1420, table 1421-1422, binary 1423-1424.
const wchar_t* PageFor(int iMode, int nID)
{
    switch (iMode) {
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_SYNC:
        return nID == 1418 ? L"vd_f_first.html" : nID == 1419 ? L"vd_f_second.html" : nullptr;
    case VD_MODE_FOLDER_3WAY:
        return nID == 1418 ? L"vd_f_first.html" : nID == 1419 ? L"vd_f_second.html" : nID == 1420 ? L"vd_f_third.html" : nullptr;
    case VD_MODE_TEXT_3WAY:
        return nID == 1415 ? L"vd_first.html" : nID == 1416 ? L"vd_second.html" : nID == 1417 ? L"vd_third.html" : nullptr;
    case VD_MODE_GIT:
        return nID == 1415 ? L"vd_g_first.html" : nID == 1416 ? L"vd_g_second.html" : nID == 1417 ? L"vd_g_third.html" : nullptr;
    case VD_MODE_TEXT:
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART:
    case VD_MODE_TABLE:
        if (nID == 1415 || nID == 1421 || nID == 1423)
            return L"vd_first.html";
        if (nID == 1416 || nID == 1422 || nID == 1424)
            return L"vd_second.html";
        return nullptr;
    default: return nullptr;
    }
}

} // namespace

int GetDropHerePath(wxString& sURL, int nID, int iStartUpMode, bool bAddFilePrefix, bool bCheckPath)
{
    const wchar_t* page = PageFor(iStartUpMode, nID);
    if (!page)
        return 0;
    const wxString file = vd::GetProgramPaths().SharePath(true) + "DropHere/" + page;
    if (bCheckPath && !IsFileExistW(file.wc_str(), true))
        return 0;
    wxString language;
    GetAppLanguageString(1, language, nullptr, nullptr);
    sURL = (bAddFilePrefix ? "file://" : "") + file + language;
    return 1;
}

} // namespace korta_util
