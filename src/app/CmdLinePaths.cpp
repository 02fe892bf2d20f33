// Command-line paths: absolute form and the text test.
#include "app/CmdLinePaths.h"

#include <cstring>
#include <vector>

#include <wx/file.h>
#include <wx/filename.h>

#include "app/FileExtensions.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/paths/InputPaths.h"

namespace {

// Enough of a file's head to tell text from binary without reading large files whole.
constexpr std::size_t kTextProbeBytes = 64 * 1024;

bool HasUnicodeMark(const unsigned char* p, std::size_t n)
{
    return (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) ||
           (n >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF)));
}

} // namespace

wxString MakeAbsoluteCmdPath(const wxString& sArg, const wxString& sWorkingFolder)
{
    if (sArg.empty() || sArg == korta_util::kEmptyFilePlaceholder || sArg.Contains("://"))
        return sArg;
    const wxString base = sWorkingFolder.empty() ? wxFileName::GetCwd() : sWorkingFolder;
    wxFileName name(sArg);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, base);
    return name.GetFullPath();
}

bool IsTextFileForCmdLine(const wxString& sPath)
{
    wxFile file;
    if (!wxFileName::FileExists(sPath) || !file.Open(sPath))
        return false;
    std::vector<unsigned char> head(kTextProbeBytes);
    const ssize_t got = file.Read(head.data(), head.size());
    if (got < 0)
        return false;
    const auto n = static_cast<std::size_t>(got);
    if (HasUnicodeMark(head.data(), n))
        return true;
    return std::memchr(head.data(), 0, n) == nullptr;
}

bool IsTextInput(const wxString& sPath, CFileExtensions* pExtensions)
{
    if (!wxFileName::Exists(sPath) || (wxFileName::FileExists(sPath) && !korta_util::WhyUnreadable(sPath).empty()))
        return true;
    unsigned char type = 1;
    if (pExtensions && pExtensions->DetectFileType(0, nullptr, sPath, type, 0, 0, 0, nullptr, 0))
        return type == 1;
    return IsTextFileForCmdLine(sPath);
}
