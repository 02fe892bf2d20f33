// Folder pane address texts: the combo's normalised path and the parent folder.
#include "folders/FolderAddressText.h"

#include <unistd.h>

#include <wx/filefn.h>

#include "folders/FolderPathCheck.h"
#include "folders/NameFilters.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/NativePath.h"

namespace vd {

namespace {

// Collapses runs of "/" into one, keeping a remote scheme's "//" after its ":".
wxString CollapseSlashes(const wxString& sPath)
{
    wxString out;
    out.reserve(sPath.length());
    for (std::size_t i = 0; i < sPath.length(); ++i) {
        const wxUniChar c = sPath[i];
        if (c == '/' && !out.empty() && out.Last() == '/' && !(out.length() >= 2 && out[out.length() - 2] == ':'))
            continue;
        out += c;
    }
    return out;
}

bool IsListedArchive(const wxString& sPath)
{
    // The extension list knows lower-case names only; the combo takes any case, lowered as filters are.
    wxString ext;
    korta_util::GetArchiveExtension(korta_util::LowerForFilters(sPath), ext);
    for (const char* known : {"zip", "tar.gz", "tgz", "tar", "gz", "bz2", "rar", "jar"})
        if (ext == known)
            return true;
    return false;
}

bool IsReadableFolder(const wxString& sPath)
{
    return wxDirExists(sPath) && ::access(korta_util::PathToNative(sPath).c_str(), R_OK | X_OK) == 0;
}

} // namespace

wxString FolderComboText(const wxString& sPath)
{
    if (sPath.empty())
        return sPath;
    if (IsRemoteFolderPath(sPath) || wxDirExists(sPath))
        return CollapseSlashes(sPath);
    if (wxFileExists(sPath))
        return IsListedArchive(sPath) ? CollapseSlashes(sPath) : sPath;
    wxString text = sPath;
    if (text.EndsWith("/"))
        text.RemoveLast();
    return text;
}

bool IsSameFolderText(const wxString& sFirst, const wxString& sSecond)
{
    const auto bare = [](const wxString& sPath) {
        wxString text = FolderComboText(sPath);
        while (text.length() > 1 && text.EndsWith("/"))
            text.RemoveLast();
        return text;
    };
    return bare(sFirst) == bare(sSecond);
}

wxString ParentFolderText(const wxString& sPath)
{
    wxString text = sPath;
    // The last element goes, with its "/" when the text names a folder.
    if (text.EndsWith("/"))
        text.RemoveLast();
    const int slash = text.Find('/', true);
    if (slash == wxNOT_FOUND)
        return wxString();
    text.Truncate(static_cast<std::size_t>(slash));
    if (IsRemoteFolderPath(sPath)) {
        // "ftp://host" has no parent left once the host goes.
        if (!IsRemoteFolderPath(text + "/") || text.EndsWith(":/"))
            return wxString();
        return text + "/";
    }
    if (text.empty() || !IsReadableFolder(text))
        return wxString();
    return text + "/";
}

} // namespace vd
