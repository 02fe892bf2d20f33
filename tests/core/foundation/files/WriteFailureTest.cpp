// Replacing and copying files when the disk is full or the folder is read-only: the original stays whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/FileOps.h"
#include "foundation/files/WholeFile.h"
#include "support/ChildWork.h"
#include "support/TempDir.h"

using namespace korta_util;
namespace fs = std::filesystem;

namespace {

// What a child reports back in its exit status.
enum ChildResult : int {
    kAllHeld = 0,
    kWriteReportedSuccess = 1,
    kOriginalChanged = 2,
    kScratchLeft = 4,
    kCopyReportedSuccess = 8,
    kTargetChanged = 16,
    kNoIsolation = 77, // the system gives no namespace or mount to test with
};

bool WriteFile(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

std::size_t Entries(const fs::path& folder)
{
    std::size_t n = 0;
    for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it)
        ++n;
    return n;
}

// Replaces one file and copies over another inside `folder`, where writing fails, and reports what held.
int TryWritesIn(const fs::path& folder, const std::string& original, const std::string& replacement,
                const fs::path& copySource)
{
    int result = kAllHeld;
    const fs::path file = folder / "document";
    const fs::path target = folder / "copy-target";
    const std::size_t before = Entries(folder);
    if (SetFileContent(file.string(), replacement, nullptr, 1) != 0)
        result |= kWriteReportedSuccess;
    if (vdtest::readBytes(file) != original)
        result |= kOriginalChanged;
    if (CopyFileTo(copySource.wstring().c_str(), target.wstring().c_str(), false) != 0)
        result |= kCopyReportedSuccess;
    if (vdtest::readBytes(target) != original)
        result |= kTargetChanged;
    if (Entries(folder) != before)
        result |= kScratchLeft;
    return result;
}

bool WriteProc(const char* file, const std::string& text)
{
    const int fd = ::open(file, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// In a private user and mount namespace of its own (no privileges needed, nothing left mounted after
// the child ends), a tmpfs of `bytes` is mounted on the folder.
bool MountTinyTmpfs(const fs::path& folder, std::size_t bytes)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    if (!WriteProc("/proc/self/setgroups", "deny") ||
        !WriteProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return false;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

const std::string kFullDiskOriginal(40 * 1024, 'o');
const std::string kFullDiskReplacement(40 * 1024, 'r');

// The writes in "small" below a folder (args: the folder, holding the replacement's "source"), a file system
// mounted there with no room for them.
VD_CHILD_WORK(WriteOnFullDisk)
{
    const fs::path t = args.at(0);
    // Room for the two originals, not for a new copy of either beside them.
    if (!MountTinyTmpfs(t / "small", 96 * 1024))
        return kNoIsolation;
    if (!WriteFile(t / "small/document", kFullDiskOriginal) || !WriteFile(t / "small/copy-target", kFullDiskOriginal))
        return kNoIsolation;
    return TryWritesIn(t / "small", kFullDiskOriginal, kFullDiskReplacement, t / "source");
}

const std::string kReadOnlyOriginal = "the user's text";

// The writes in "ro" below a folder (args: the folder, holding the replacement's "source").
VD_CHILD_WORK(WriteInReadOnlyFolder)
{
    const fs::path t = args.at(0);
    return TryWritesIn(t / "ro", kReadOnlyOriginal, "new contents", t / "source");
}

} // namespace

TEST(WriteFailure, FullDiskKeepsTheOriginal)
{
    vdtest::TempDir t;
    fs::create_directory(t / "small");
    t.write("source", kFullDiskReplacement);
    const int result = vdtest::ExitCodeInChild(WriteOnFullDisk, {t.path().string()});
    if (result == kNoIsolation)
        GTEST_SKIP() << "no user namespaces here to mount a small file system in";
    EXPECT_EQ(result, kAllHeld) << "bits: 1 write claimed success, 2 original changed, 4 scratch file left, "
                                   "8 copy claimed success, 16 copy target changed";
}

TEST(WriteFailure, ReadOnlyFolderKeepsTheOriginal)
{
    vdtest::TempDir t;
    const std::string& original = kReadOnlyOriginal;
    const fs::path ro = t / "ro";
    fs::create_directory(ro);
    WriteFile(ro / "document", original);
    WriteFile(ro / "copy-target", original);
    const fs::path source = t.write("source", "new contents");
    // The files themselves stay writable: only the folder refuses new entries.
    ::chmod((ro / "document").c_str(), 0666);
    ::chmod((ro / "copy-target").c_str(), 0666);
    ::chmod(source.c_str(), 0644);
    ::chmod(t.path().c_str(), 0755);
    ::chmod(ro.c_str(), 0555);
    // As nobody, so that the folder's rights bind even a test run by root.
    const int result = vdtest::ExitCodeAsNobody(WriteInReadOnlyFolder, {t.path().string()});
    ::chmod(ro.c_str(), 0755);
    ASSERT_NE(result, vdtest::kNotNobody);
    EXPECT_EQ(result, kAllHeld) << "bits: 1 write claimed success, 2 original changed, 4 scratch file left, "
                                   "8 copy claimed success, 16 copy target changed";
    EXPECT_EQ(vdtest::readBytes(ro / "document"), original);
}
