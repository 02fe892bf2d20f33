// Drop-here pages of the empty panes, by compare mode and pane id.
#include "folders/DropHerePage.h"

#include "foundation/files/FileTests.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/text/DatesAndLocales.h"

namespace korta_util {

namespace {

// The panes' control ids: text 1415-1417, folder 1418-1420, table 1421-1422, binary 1423-1424.
const wchar_t* PageFor(int iMode, int nID)
{
    switch (iMode) {
    case 1:
    case 7:
        return nID == 1418 ? L"vd_f_first.html" : nID == 1419 ? L"vd_f_second.html" : nullptr;
    case 2:
        return nID == 1418 ? L"vd_f_first.html" : nID == 1419 ? L"vd_f_second.html" : nID == 1420 ? L"vd_f_third.html" : nullptr;
    case 4:
        return nID == 1415 ? L"vd_first.html" : nID == 1416 ? L"vd_second.html" : nID == 1417 ? L"vd_third.html" : nullptr;
    case 9:
        return nID == 1415 ? L"vd_g_first.html" : nID == 1416 ? L"vd_g_second.html" : nID == 1417 ? L"vd_g_third.html" : nullptr;
    case 3:
    case 5:
    case 6:
    case 8:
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
