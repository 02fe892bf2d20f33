// Archive extensions of names and the archive-or-folder classifier of paths; decided from the name alone.
#include "foundation/paths/ArchiveKind.h"

#include <sys/stat.h>
#include <wx/filename.h>
#include <wx/wxcrt.h>

#include "foundation/paths/NativePath.h"

namespace korta_util {

namespace {

wxString LastElement(const wxString& sPath)
{
    const int slash = sPath.Find('/', true);
    return slash == wxNOT_FOUND ? sPath : sPath.Mid(static_cast<std::size_t>(slash) + 1);
}

wxString LastExtension(const wxString& sElement)
{
    const int dot = sElement.Find('.', true);
    return dot == wxNOT_FOUND ? wxString() : sElement.Mid(static_cast<std::size_t>(dot) + 1);
}

// Every archive name holds one of these right after a dot, in any case; names without one, most names a folder
// walk meets, are files, told without building a string.
bool MayNameAnArchive(const wxString& sPath)
{
    // The marks are lower case because the loop lowers the path's side alone. A match need not end
    // the element: "a.zipped" passes here and is turned down later by the extension table.
    static const char* const kMarks[] = {"zip", "rar", "jar", "tar", "gz", "bz2", "tgz", "tbz", "tb2"};
    const std::size_t slash = sPath.rfind('/');
    const std::size_t start = slash == wxString::npos ? 0 : slash + 1;
    const std::size_t length = sPath.length();
    for (std::size_t dot = sPath.find('.', start); dot != wxString::npos; dot = sPath.find('.', dot + 1)) {
        for (const char* mark : kMarks) {
            std::size_t i = 0;
            while (mark[i] && dot + 1 + i < length &&
                   wxTolower(sPath[dot + 1 + i]) == mark[i])
                ++i;
            if (!mark[i])
                return true;
        }
    }
    return false;
}

// Follows links, so a link to a folder counts as one; a path that stat cannot reach counts as no
// folder.
bool FolderExists(const wxString& sPath)
{
    struct stat st {};
    return ::stat(PathToNative(sPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

// strExt is input as well as output: what the caller put there survives when no test matches, and
// ArchiveKindOfName relies on that for "tbz", "tb2" and upper-case names.
void GetArchiveExtension(const wxString& strFileName, wxString& strExt)
{
    const wxString element = LastElement(strFileName);
    const wxString last = LastExtension(element);
    // The first test whose text the name contains decides, even when it finds nothing.
    if (element.Contains(".gz")) {
        // "a.tar.gz" gives "tar.gz" and "a.gz" gives "gz", while "a.gz.txt" returns with strExt as
        // it came, because its last extension is "txt".
        if (element.Contains(".tar.gz"))
            strExt = "tar.gz";
        else if (last == "gz")
            strExt = "gz";
        return;
    }
    if (element.Contains(".bz2")) {
        if (element.Contains(".tar.bz2"))
            strExt = "tar.bz2";
        else if (last == "bz2")
            strExt = "bz2";
        return;
    }
    struct Test {
        const char* contained;
        const char* ext;
        bool anyCase;
    };
    static const Test kTests[] = {
        {".tar", "tar", false}, {".tgz", "tgz", false}, {".zip", "zip", false},
        {".rar", "rar", true},  {".jar", "jar", true},
    };
    for (const Test& t : kTests) {
        if (!element.Contains(t.contained))
            continue;
        // anyCase loosens this comparison alone; the Contains test above stays case-sensitive.
        if (last.IsSameAs(t.ext, !t.anyCase))
            strExt = t.ext;
        return;
    }
}

unsigned long ArchiveKindOfName(wxString sPath)
{
    if (sPath.empty())
        return VD_PATH_FILE;
    // Without this, "a.zip/" would have an empty last element and lose its extension.
    if (sPath.Last() == '/')
        sPath.RemoveLast();
    if (!MayNameAnArchive(sPath))
        return VD_PATH_FILE;
    wxString ext;
    wxFileName::SplitPath(sPath, nullptr, nullptr, nullptr, &ext);
    if (!ext.empty()) {
        const wxString element = LastElement(sPath);
        // Starts from the text after the first dot, so "A.TAR.GZ" goes on as "TAR.GZ", which the
        // table finds without regard to case. "v1.2.zip" yields "2.zip" here, and
        // GetArchiveExtension then replaces it with "zip".
        ext = element.Mid(static_cast<std::size_t>(element.Find('.')) + 1);
    }
    GetArchiveExtension(sPath, ext);
    struct Code {
        const char* ext;
        unsigned long code;
    };
    static const Code kCodes[] = {
        {"zip", VD_ARCHIVE_ZIP},     {"rar", VD_ARCHIVE_RAR},        {"JAR", VD_ARCHIVE_JAR},
        {"tar", VD_ARCHIVE_TAR},     {"gz", VD_ARCHIVE_TAR},         {"bz2", VD_ARCHIVE_TAR},
        {"tar.gz", VD_ARCHIVE_TAR},  {"tgz", VD_ARCHIVE_TAR},        {"tar.bz2", VD_ARCHIVE_TARBZ2},
        {"tbz", VD_ARCHIVE_TARBZ2},  {"tb2", VD_ARCHIVE_TARBZ2},
    };
    for (const Code& c : kCodes)
        if (ext.IsSameAs(c.ext, false))
            return c.code;
    return VD_PATH_FILE;
}

unsigned long IsArchiveOrFolderOrFile(wxString sPath, int /*bFile*/)
{
    if (sPath.empty())
        return VD_PATH_FILE;
    // Asked before the name, so a folder called "old.zip" is a folder; a path that does not exist
    // is still classified by its name.
    if (FolderExists(sPath))
        return VD_PATH_FOLDER;
    return ArchiveKindOfName(sPath);
}

int IsCompressed(const wxString& sPath, const wxString& sArchivePath)
{
    if (sArchivePath.empty())
        return 0;
    // Whole strings are compared, without case. sPath is not searched for the archive's path, so a
    // text that differs from it gives 1.
    return sPath.IsSameAs(sArchivePath, false) ? 0 : 1;
}

} // namespace korta_util
