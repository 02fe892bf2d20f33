// bench-archive list ARCHIVE: the members a folder compare lists for the archive, "size<TAB>path" a line.
// bench-archive extract ARCHIVE FOLDER: every member of a tar-family or zip archive into the folder.
// bench-archive compare FOLDER ARCHIVE: a headless folder compare of the folder with the archive, one line per
// file row as bench-folder prints them, then a summary.
// bench-archive delete ARCHIVE MEMBER: writes a tar-family or zip archive anew without the member, as a session
// does after a deletion. Time and peak memory go to standard error. Exit 0 on
// success (compare: all the same), 1 something differs, 2 an error.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <wx/init.h>

#include "archives/ArchiveMembers.h"
#include "archives/MergeOperations.h"
#include "archives/TarUntar.h"
#include "archives/UnzipZip.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowListing.h"
#include "folders/FolderSession.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/system/HeapThresholds.h"

namespace {

// Runs one archive command per process and turns its outcome into the exit code. main picks the
// command by its name and exact argument count, and what doesn't fit ends in the usage text and
// code 2. Extract and Delete choose the zip or the tar class from the kind ArchiveKindOfName
// gives, while List hands that kind on and Compare gives the archive to the folder compare as its
// second side. Results go to standard output, and errors, time and memory to standard error, so
// the results can be piped or compared on their own.
int Usage()
{
    std::fprintf(stderr, "usage: bench-archive list ARCHIVE | extract ARCHIVE FOLDER | compare FOLDER ARCHIVE | "
                         "delete ARCHIVE MEMBER\n");
    return 2;
}

// The peak is the whole process's, start-up included, while the time runs only from start.
void Tell(const char* what, std::chrono::steady_clock::time_point start)
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "bench-archive: %s %.3f s, peak %ld KiB\n", what,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), usage.ru_maxrss);
}

int List(const wxString& archive)
{
    stArchiveListing listing;
    wxString password;
    ListArchiveMembers(archive, korta_util::ArchiveKindOfName(archive), listing, password, nullptr);
    std::string out;
    // Folder entries are left out, so an archive holding only folders prints nothing and still
    // gives 0.
    for (const stArchiveMember& m : listing.members)
        if (!m.bFolder)
            out += std::to_string(m.nSize) + "\t" + std::string(m.sPath.utf8_str()) + "\n";
    // Written before the error is looked at: members found before a failure are still printed, and
    // the code is then 2.
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!listing.sError.empty()) {
        // The cast is needed because a variadic call can't take the buffer object utf8_str()
        // returns; the buffer lives until the call ends.
        std::fprintf(stderr, "bench-archive: %s\n", static_cast<const char*>(listing.sError.utf8_str()));
        return 2;
    }
    return 0;
}

int Extract(const wxString& archive, const wxString& folder)
{
    const unsigned long kind = korta_util::ArchiveKindOfName(archive);
    // A copy, since UnPack and Unzip take the folder by non-const pointer.
    wxString into = folder;
    // Stays 0 for a kind neither branch takes, so that the message set in the last branch is
    // printed and 2 returned.
    int ok = 0;
    wxString error;
    if (kind == korta_util::VD_ARCHIVE_ZIP || kind == korta_util::VD_ARCHIVE_JAR) {
        CUnzipZip zip(0, false);
        ok = zip.Unzip(wxString(), archive.wc_str(), &into, 0, wxString());
        error = zip.LastError();
    } else if (kind == korta_util::VD_ARCHIVE_TAR || kind == korta_util::VD_ARCHIVE_TARGZ ||
               kind == korta_util::VD_ARCHIVE_TARBZ2) {
        vdxTarUntar tar(0, false);
        ok = tar.UnPack(archive.wc_str(), wxString(), &into, 0, wxString());
        error = tar.LastError();
    } else {
        error = "only tar-family and zip archives are extracted whole";
    }
    if (!ok)
        std::fprintf(stderr, "bench-archive: %s\n", static_cast<const char*>(error.utf8_str()));
    return ok ? 0 : 2;
}

int Delete(const wxString& archive, const wxString& member)
{
    // One operation describes the whole change: the archive, the member's name in it and the
    // delete mode. The updaters take a list, here of this single entry.
    stMergeOperations op;
    op.sPathFrom = archive;
    op.sFileName = member;
    op.btMode = kMergeOpDelete;
    const unsigned long kind = korta_util::ArchiveKindOfName(archive);
    wxString error;
    int ok = 0;
    if (kind == korta_util::VD_ARCHIVE_ZIP || kind == korta_util::VD_ARCHIVE_JAR) {
        CUnzipZip zip(0, false);
        ok = zip.UpdateZip(wxString(), archive, wxString(), {op});
        error = zip.LastError();
    } else {
        vdxTarUntar tar(0, false);
        ok = tar.UpdateTarArchive(wxString(), archive, {op});
        error = tar.LastError();
    }
    if (!ok)
        std::fprintf(stderr, "bench-archive: %s\n", static_cast<const char*>(error.utf8_str()));
    return ok ? 0 : 2;
}

int Compare(std::string folder, const wxString& archive)
{
    // "a/b" becomes "a/b/". The empty test comes first because back() on an empty string is
    // undefined.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    // Declared before the builder, which keeps to this session by pointer, so it is destroyed
    // after it.
    vdFolderSession session(1);
    session.SetFileNameSet(1, true);
    session.SetFileNameSet(2, true);
    session.View().SetRecursy(1);
    CDirResultNew builder(&session);
    bool started = false;
    builder.GetDirResult({.paths = {wxString::FromUTF8(folder), archive}}, started);
    // Waits only for a compare that started; otherwise the 0 leads to the error return below, with
    // no rows or summary printed.
    const int result = started ? builder.WaitForCompare() : 0;
    const directory_result_file_data* root = builder.GetRootItem();
    if (result != 1 || !root)
        return 2;
    vd::stRowCounts c;
    std::string out;
    // The callback writes the text it is handed and empties it, so long listings needn't be held
    // whole. Without the clear, rows would be printed again by the write after the call, which
    // puts out the remainder.
    vd::AppendFileRowLines(root, false, c, out, [](std::string& text) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        text.clear();
    });
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::printf("%llu same, %llu different, %llu only in first, %llu only in second, %llu errors\n",
                static_cast<unsigned long long>(c.same), static_cast<unsigned long long>(c.different),
                static_cast<unsigned long long>(c.first), static_cast<unsigned long long>(c.second),
                static_cast<unsigned long long>(c.errors));
    // Errors outrank differences: 3 different and 1 error give 2, a single file only in second
    // gives 1, and same rows alone give 0.
    return c.errors ? 2 : (c.different || c.first || c.second) ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes first, ahead of the wx start-up and the command's own allocations.
    vd::FixHeapThresholds();
    wxInitializer init;
    if (argc < 3)
        return Usage();
    // Taken after the wx start-up, which the reported time therefore leaves out.
    const auto start = std::chrono::steady_clock::now();
    int rc;
    if (!std::strcmp(argv[1], "list") && argc == 3)
        rc = List(wxString::FromUTF8(argv[2]));
    else if (!std::strcmp(argv[1], "extract") && argc == 4)
        rc = Extract(wxString::FromUTF8(argv[2]), wxString::FromUTF8(argv[3]));
    else if (!std::strcmp(argv[1], "delete") && argc == 4)
        rc = Delete(wxString::FromUTF8(argv[2]), wxString::FromUTF8(argv[3]));
    else if (!std::strcmp(argv[1], "compare") && argc == 4)
        rc = Compare(argv[2], wxString::FromUTF8(argv[3]));
    else
        return Usage();
    // Reached by failed commands too, so a time is reported even when rc is 2.
    Tell(argv[1], start);
    return rc;
}
