// The check of the folder panes' paths before a folder compare.
#include "folders/FolderPathCheck.h"
#include "foundation/compare/CompareMode.h"

#include <wx/filefn.h>

namespace vd {

namespace {

wxString WithoutTrailingSlash(const wxString& path)
{
    // The size test keeps the root "/" whole. One slash at most is removed, so "/a/b.zip/" becomes
    // "/a/b.zip" and can match in the file test.
    wxString p = path;
    if (p.size() > 1 && p.EndsWith("/"))
        p.RemoveLast();
    return p;
}

int SidesOf(int mode) { return mode == VD_MODE_FOLDER_3WAY ? 3 : 2; }

} // namespace

bool IsRemoteFolderPath(const wxString& sPath)
{
    const wxString lower = sPath.Lower();
    return lower.StartsWith("ftp://") || lower.StartsWith("ftps://") || lower.StartsWith("sftp://");
}

int CheckValidDirectory(wxString texts[3], int iCompareMode, bool usable[3])
{
    bool any = false;
    for (int side = 0; side < 3; ++side) {
        usable[side] = false;
        // The flag is already false here, so in a two-side mode side 3 reads as unusable while its
        // text is neither trimmed nor cleared.
        if (side >= SidesOf(iCompareMode))
            continue;
        wxString& text = texts[side];
        text.Trim(true).Trim(false);
        usable[side] = !text.empty() && (IsRemoteFolderPath(text) || wxDirExists(text) ||
                                         wxFileExists(WithoutTrailingSlash(text)));
        if (!usable[side])
            text.clear();
        any |= usable[side];
    }
    return any ? 0 : -1;
}

std::vector<wxString> MissingFolders(const wxString paths[3], int iCompareMode, const bool noDownload[3])
{
    std::vector<wxString> missing;
    for (int side = 0; side < SidesOf(iCompareMode); ++side) {
        const wxString& path = paths[side];
        // The same tests as in CheckValidDirectory, but on the text as it stands, with no trimming
        // and no clearing.
        if (path.empty() || noDownload[side] || IsRemoteFolderPath(path) || wxDirExists(path) ||
            wxFileExists(WithoutTrailingSlash(path)))
            continue;
        missing.push_back(path);
    }
    return missing;
}

} // namespace vd
