// Full paths of outside programs through `which`, and whether the sibling products are installed.
#include "foundation/system/SiblingPrograms.h"

#include <wx/utils.h>

#include "foundation/services/AppServices.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/services/Prompt.h"
#include "foundation/system/SystemLookup.h"

namespace korta_util {

namespace {

// The program's own launcher inside the shared data folder.
const wchar_t* const kOwnLauncher = L"vdxl/bin/vdxl";

bool DebugWhich()
{
    const vd::AppServices* app = vd::GetAppServices();
    return app && (app->m_iCmdDebugFlag & 1);
}

void AddExisting(const wxArrayString& lines, CStringListW& list)
{
    for (const wxString& line : lines) {
        const bool found = IsFileExistW(line.wc_str(), true);
        if (found)
            AddUniquePatlsthToList(list, line, true);
        if (DebugWhich())
            vd::GetPrompt().MessageBox((line + (found ? " FOUND" : " NOT FOUND")).ToStdWstring(), L"Message", wxOK);
    }
}

} // namespace

wxString VD_Which(const wxString& file, CStringListW* pFoundPathsList)
{
    wxArrayString lines = korta::RunWhich("which", file);
    if (!lines.empty()) {
        if (!pFoundPathsList)
            return lines[0];
        AddExisting(lines, *pFoundPathsList);
    }
    const wxString which = VD_GetWhich();
    // When the run above was of this very program, running it again by its full path prints the same lines (each
    // start asks for two programs that are not installed, which cost four runs for two answers); only the debug
    // flag's message boxes want them shown again.
    const bool ranAlready = !DebugWhich() && korta::IsSameFile(korta::ProgramOnPath("which"), which);
    if (!which.empty() && !ranAlready) {
        lines = korta::RunWhich(which, file);
        if (!lines.empty()) {
            if (!pFoundPathsList)
                return lines[0];
            AddExisting(lines, *pFoundPathsList);
        }
    }
    if (pFoundPathsList && !pFoundPathsList->empty())
        return pFoundPathsList->front();
    return wxString();
}

wxString VD_GetWhich() { return korta::GetWhich(); }

wxString VD_FindFileInArray(const wxArrayString& files) { return korta::FindFileInArray(files); }

wxString FindExePath(const wxString& /*sExeName*/, int /*bPathOnly*/, wxArrayString* pFoundPathsList)
{
    CStringListW found;
    VD_Which("git", &found);
    auto folderOf = [](wxString path) {
        if (path.EndsWith("/"))
            path.RemoveLast();
        RemoveNameFromPath(path);
        return path;
    };
    if (pFoundPathsList) {
        pFoundPathsList->clear();
        for (const std::wstring& path : found)
            pFoundPathsList->Add(folderOf(path));
    }
    return found.empty() ? wxString() : folderOf(found.front());
}

wxString GetAppPath(bool withSep, bool /*bRemoveName*/)
{
    wxString path = VD_Which("vdx", nullptr);
    if (path.empty())
        return path;
    if (withSep)
        path += "/";
    else if (path.EndsWith("/"))
        path.RemoveLast();
    return path;
}

wxString GetThrdPartyAppPath(wxString wsAppName, bool /*bRar*/) { return VD_Which(wsAppName, nullptr); }

bool IsHarvikAvaliable(wxString& exePathOut)
{
    exePathOut = VD_Which("hvx", nullptr);
    return !exePathOut.empty();
}

bool IsVeldaneAvaliable(wxString& exePathOut) { return IsVeldaneAvaliable(exePathOut, VD_Which("vdx", nullptr)); }

bool IsVeldaneAvaliable(wxString& exePathOut, const wxString& onSearchPath)
{
    exePathOut = onSearchPath;
    if (!exePathOut.empty())
        return true;
    const wxString share = vd::GetProgramPaths().SharePath(true);
    exePathOut = share + kOwnLauncher;
    if (!share.empty() && IsFileExistW(exePathOut.wc_str(), true))
        return true;
    exePathOut.clear();
    return false;
}

bool IsCorvathAvaliable(wxString&) { return false; }

bool IsMossgardAvaliable(wxString&) { return false; }

} // namespace korta_util
