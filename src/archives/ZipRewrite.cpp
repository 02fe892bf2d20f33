// CUnzipZip: writing a zip or jar archive anew after deletions and merges.
#include <unistd.h>

#include <unzip.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <wx/log.h>

#include "archives/MemberFiles.h"
#include "archives/MergeOperations.h"
#include "archives/ReplacementFile.h"
#include "archives/UnzipZip.h"
#include "archives/ZipWriter.h"

namespace {

// A member name is read through this many bytes, as the reader reads it.
constexpr uLong kStoredNameBytes = 4096;

struct ArchiveReader {
    unzFile zip = nullptr;
    explicit ArchiveReader(const wxString& path) : zip(unzOpen64(static_cast<const char*>(path.fn_str()))) {}
    ~ArchiveReader()
    {
        if (zip)
            unzClose(zip);
    }
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;
};

std::string NameBytes(const wxString& name) { return std::string(name.mb_str(vd_archive::MemberNameBytes())); }

} // namespace

int CUnzipZip::UpdateZip(const wxString& szUnzipFolder, const wxString& szZipPath, const wxString& sPassword,
                         const std::vector<stMergeOperations>& listMergeOperations)
{
    m_sLastError.clear();
    m_listToRemove.Clear();
    m_sPassword = sPassword;
    wxLogNull quiet;
    for (const stMergeOperations& op : listMergeOperations)
        if (op.btMode == kMergeOpDelete && op.sPathFrom == szZipPath)
            if (const std::optional<wxString> path = vd_archive::SafeMemberPath(op.sFileName))
                m_listToRemove.Add(*path);
    const std::string folder = std::string(szUnzipFolder.fn_str());
    std::vector<std::string> added, addedFolders;
    if (!folder.empty())
        vd_archive::FolderFiles(folder, std::string(), added, &addedFolders);
    if (m_listToRemove.IsEmpty() && added.empty())
        return 1;
    const bool jar = szZipPath.AfterLast('/').Lower().EndsWith(".jar");

    ArchiveReader reader(szZipPath);
    if (!reader.zip)
        return Fail(szZipPath + ": the archive cannot be opened");
    vd_archive::ReplacementFile replacement(std::string(szZipPath.fn_str()));
    if (!replacement.IsOk())
        return Fail(szZipPath + ": no file can be made beside the archive");
    vd_archive::ZipWriter writer(replacement.Fd());
    const auto failed = [&](const std::string& why) {
        return Fail(szZipPath + ": " + wxString(why.c_str(), wxConvUTF8) + "; the archive is as it was");
    };

    // Members are matched by the path extraction gives them, which is the path the folder result shows.
    const auto removed = [this](const wxString& bare) {
        for (const wxString& r : m_listToRemove)
            if (bare == r || bare.StartsWith(r + "/"))
                return true;
        return false;
    };
    const std::set<std::string> addedSet(added.begin(), added.end());
    std::set<std::string> keptFolders;
    int rc = unzGoToFirstFile(reader.zip);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(reader.zip)) {
        unz_file_info64 info{};
        char name[kStoredNameBytes + 1] = {};
        if (unzGetCurrentFileInfo64(reader.zip, &info, name, kStoredNameBytes, nullptr, 0, nullptr, 0) != UNZ_OK)
            return failed("a member's record cannot be read");
        const std::string stored(name, std::min<uLong>(info.size_filename, kStoredNameBytes));
        const wxString member(stored.c_str(), vd_archive::MemberNameBytes());
        const bool isFolder = member.EndsWith("/");
        const wxString bare = vd_archive::SafeMemberPath(member).value_or(member);
        const std::string bareBytes = NameBytes(bare);
        if (removed(bare) || (!isFolder && addedSet.count(bareBytes)))
            continue;
        if (isFolder)
            keptFolders.insert(bareBytes);
        if (unzOpenCurrentFile2(reader.zip, nullptr, nullptr, 1) != UNZ_OK)
            return failed("the member \"" + stored + "\" cannot be read");
        vd_archive::ZipEntryRecord e;
        e.name = stored;
        e.versionMadeBy = static_cast<std::uint16_t>(info.version);
        e.versionNeeded = static_cast<std::uint16_t>(info.version_needed);
        e.flags = static_cast<std::uint16_t>(info.flag);
        e.method = static_cast<std::uint16_t>(info.compression_method);
        e.dosDateTime = static_cast<std::uint32_t>(info.dosDate);
        e.crc = static_cast<std::uint32_t>(info.crc);
        e.compressedSize = info.compressed_size;
        e.uncompressedSize = info.uncompressed_size;
        e.internalAttrib = static_cast<std::uint16_t>(info.internal_fa);
        e.externalAttrib = static_cast<std::uint32_t>(info.external_fa);
        const bool copied = writer.CopyStored(e, [&](char* buffer, std::size_t size) -> long {
            return unzReadCurrentFile(reader.zip, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
        });
        unzCloseCurrentFile(reader.zip);
        if (!copied)
            return failed(writer.Error());
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        return failed("the archive is damaged");
    // A new folder gets an entry of its own before what it holds; a jar's folders come only from its files.
    if (!jar)
        for (const std::string& f : addedFolders)
            if (!keptFolders.count(f) && !writer.AddFolder(f + "/", folder + "/" + f))
                return failed(writer.Error());
    const std::string password(m_sPassword.utf8_str());
    for (const std::string& rel : added)
        if (!writer.AddFile(rel, folder + "/" + rel, password))
            return failed(writer.Error());
    if (!writer.Finish())
        return failed(writer.Error());
    if (!replacement.Commit())
        return Fail(szZipPath + ": the new archive could not take the archive's place; the archive is as it was");
    // What is in the archive now leaves the folder, deepest folders first.
    for (const std::string& rel : added)
        ::unlink((folder + "/" + rel).c_str());
    for (auto f = addedFolders.rbegin(); f != addedFolders.rend(); ++f)
        ::rmdir((folder + "/" + *f).c_str());
    return 1;
}
