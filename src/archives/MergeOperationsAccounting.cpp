// Classifying pending archive changes and measuring what they concern.
#include "archives/MergeOperationsAccounting.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "archives/MergeOperations.h"

namespace vd_archive {

namespace {

// Member paths longer than this are cut, as the places that hold them during classification are.
constexpr std::size_t kMaxMemberPath = 4095;

wxString SingleSlashes(const wxString& path)
{
    wxString out = "/";
    for (const wxString& part : wxSplit(path, '/', '\0'))
        if (!part.empty())
            out += part + "/";
    return out;
}

// Whether the path names the archive or something inside it: a sibling archive whose name only begins with the
// same letters does not count.
bool LiesIn(const wxString& path, const wxString& archive)
{
    return path.StartsWith(archive) && (path.size() == archive.size() || path[archive.size()] == '/');
}

wxString MemberAfter(const wxString& folder, const wxString& name, std::size_t archiveLength)
{
    const wxString full = (folder.EndsWith("/") ? folder : folder + "/") + name;
    wxString member = full.Mid(archiveLength, kMaxMemberPath);
    while (member.StartsWith("/"))
        member.Remove(0, 1);
    return member;
}

} // namespace

int ClassifyMergeOperation(const std::array<wxString, 3>& archives, const wxString& sZipName, wxString& sPathFrom,
                           wxString& sPathTo, wxString& sFileName, wxString& sFileNameShort, unsigned char& btMode)
{
    const wxString name = sFileName;
    sPathFrom = SingleSlashes(sPathFrom);
    bool fromArchive = false, intoArchive = false;
    for (const wxString& archive : archives) {
        if (archive.empty())
            continue;
        // Each side takes the first archive it lies in: two panes showing the same archive must not make the
        // second match read the first one's result as a folder.
        if (!fromArchive && LiesIn(sPathFrom, archive)) {
            sFileName = MemberAfter(sPathFrom, name, archive.size());
            sPathFrom = archive;
            fromArchive = true;
        }
        if (!intoArchive && !sPathTo.empty() && LiesIn(sPathTo, archive)) {
            sFileName = MemberAfter(sPathTo, name, archive.size());
            sPathTo = archive;
            intoArchive = true;
        }
    }
    if (sFileNameShort.empty())
        sFileNameShort = name.AfterLast('/');
    if (fromArchive && sPathTo.empty())
        btMode = kMergeOpDelete;
    else if (fromArchive && !intoArchive)
        btMode = kMergeOpFromArchive;
    else if (fromArchive)
        btMode = !sZipName.empty() && sPathFrom == sZipName ? kMergeOpOutOfRewritten : kMergeOpBetweenArchives;
    else if (intoArchive)
        btMode = kMergeOpIntoArchive;
    else
        return 0;
    return 1;
}

std::uint64_t GetDirDetails(const wxString& sDirPath, bool* pbFileSizeZero, const wxString& szFile)
{
    if (sDirPath.empty())
        return 0;
    const wxString folder = sDirPath.EndsWith("/") ? sDirPath : sDirPath + "/";
    DIR* dir = ::opendir(static_cast<const char*>(folder.fn_str()));
    if (!dir)
        return 0;
    std::uint64_t total = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (entryName.empty() || entryName == "." || entryName == "..")
            continue;
        const wxString path = folder + wxString(entryName.c_str(), wxConvFile);
        struct stat st {};
        if (::lstat(static_cast<const char*>(path.fn_str()), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            total += GetDirDetails(path + "/", pbFileSizeZero, szFile);
            continue;
        }
        if (!szFile.empty() && !path.Contains(szFile))
            continue;
        if (S_ISLNK(st.st_mode) && (::stat(static_cast<const char*>(path.fn_str()), &st) != 0 || S_ISDIR(st.st_mode)))
            continue;
        total += static_cast<std::uint64_t>(st.st_size);
        if (st.st_size == 0 && pbFileSizeZero)
            *pbFileSizeZero = true;
    }
    ::closedir(dir);
    return total;
}

} // namespace vd_archive
