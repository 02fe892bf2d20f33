// Creating folders, copying, moving and removing files and trees, and the advisory lock file.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <vector>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <atomic>
#include <algorithm>
#include <unistd.h>

#include "foundation/files/FileOps.h"
#include "foundation/files/LockFile.h"
#include "support/ChildWork.h"
#include "support/TempDir.h"

using namespace korta_util;
using vdtest::ModeOf;
namespace fs = std::filesystem;

namespace {

// Runs the copy, create, move and remove calls and the lock file against real files, with a fresh
// temporary folder for each test. Checks pair the returned value with what is on disk afterwards,
// and comparing the exact list from vdtest::Tree catches leftovers as well as losses. Mounts,
// resource limits and modes set up failures that ordinary files would not give. Work that needs
// another user or a second lock owner runs in a child process, which answers by exit code or by
// single bytes. W supplies the wide strings that some of the calls take.
std::wstring W(const fs::path& p) { return p.wstring(); }

} // namespace

TEST(FileOps, CopyFileToCopiesBytesAndPermissions)
{
    vdtest::TempDir t;
    std::string big(200000, '\0');
    // As 31 is odd, the pattern runs through all 256 byte values before it repeats: index 0 gives
    // 7, index 1 gives 38, index 231 gives 0. A copy that stopped at a zero byte or lost a few
    // bytes would not compare equal.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 31 + 7);
    const fs::path src = t.write("src", big);
    ::chmod(src.c_str(), 0600);
    ASSERT_EQ(CopyFileTo(W(src).c_str(), W(t / "dst").c_str(), false), 1);
    EXPECT_EQ(vdtest::readBytes(t / "dst"), big);
    EXPECT_EQ(ModeOf(t / "dst"), 0600u) << "a private file's copy is not readable by others";

    const fs::path empty = t.write("empty", "");
    ASSERT_EQ(CopyFileTo(W(empty).c_str(), W(t / "empty-copy").c_str(), true), 1);
    EXPECT_TRUE(fs::exists(t / "empty-copy"));
    EXPECT_EQ(fs::file_size(t / "empty-copy"), 0u);

    t.write("existing", "keep me");
    // With true as the last argument CopyFileTo refuses a target that exists: it returns 0 and the
    // old bytes stay. The empty copy above passed the same true and worked because its target was
    // new.
    EXPECT_EQ(CopyFileTo(W(src).c_str(), W(t / "existing").c_str(), true), 0);
    EXPECT_EQ(vdtest::readBytes(t / "existing"), "keep me");

    // The same true does not protect the target here, so the two copy functions cannot be swapped
    // for each other.
    EXPECT_EQ(VD_CopyFile(W(src).c_str(), W(t / "existing").c_str(), true, nullptr), 1) << "always overwrites";
    EXPECT_EQ(vdtest::readBytes(t / "existing"), big);
    // A copy whose source is missing must not leave an empty target behind.
    EXPECT_EQ(VD_CopyFile(W(t / "missing").c_str(), W(t / "x").c_str(), false, nullptr), 0);
    EXPECT_FALSE(fs::exists(t / "x"));
    EXPECT_EQ(CopyFileTo(nullptr, W(t / "x").c_str(), false), 0);
    EXPECT_EQ(CopyFileTo(W(t.path()).c_str(), W(t / "x").c_str(), false), 0) << "a folder is not copied";
}

TEST(FileOps, FailedCopyLeavesTheTargetWhole)
{
    vdtest::TempDir t;
    const fs::path src = t.write("src", std::string(100000, 'n'));
    const fs::path dst = t.write("dst", "previous target");
    {
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error that the copy can report.
        void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit saved {};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        struct rlimit limit = saved;
        // Only the soft limit drops, so it can be raised again without privilege. The source has
        // 100000 bytes, so the copy fails after it has begun to write, not when it opens its
        // files. The limit covers the whole process, which is why it is restored before any check
        // prints.
        limit.rlim_cur = 8192;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int result = CopyFileTo(W(src).c_str(), W(dst).c_str(), false);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(vdtest::readBytes(dst), "previous target");
    // The exact list also shows that no partly written file stays beside the target.
    EXPECT_EQ(vdtest::Tree(t.path()), (std::vector<std::string>{"dst", "src"}));
}

TEST(FileOps, CreatingFolders)
{
    vdtest::TempDir t;
    const std::wstring start = W(t.path()) + L"/";
    EXPECT_TRUE(AddIntermediateFolders(start, L"a/b/c"));
    EXPECT_TRUE(fs::is_directory(t / "a/b/c"));
    // The empty name between the slashes must not make the walk start over: x is made, and y does
    // not land beside it.
    EXPECT_TRUE(AddIntermediateFolders(start, L"x//y"));
    EXPECT_TRUE(fs::is_directory(t / "x"));
    EXPECT_FALSE(fs::exists(t / "y"));

    // The last part counts as a file name, so only the folders n and n/m are made.
    AddIntermediateFoldersNew((t / "n/m/y.txt").string());
    EXPECT_TRUE(fs::is_directory(t / "n/m"));
    EXPECT_FALSE(fs::exists(t / "n/m/y.txt"));

    // The result says nothing about success here; only the folder on disk does.
    EXPECT_FALSE(VD_CreateDirectory(W(t / "one").c_str())) << "reports false even when made";
    EXPECT_TRUE(fs::is_directory(t / "one"));
}

TEST(FileOps, OutsideNamesCannotCreateFoldersOutsideTheStart)
{
    vdtest::TempDir t;
    fs::create_directories(t / "extract");
    fs::create_directories(t / "outside");
    fs::create_directory_symlink(t / "outside", t / "extract/planted");
    const std::wstring start = W(t / "extract") + L"/";
    // The names climb at once, climb after first going down, start with a dot, are absolute, or
    // pass through a link that leads out. Even ./a, which would stay inside, is refused.
    for (const wchar_t* hostile : {L"../../x", L"../escaped", L"a/../../escaped", L"./a", L"/tmp/abs-vd-test",
                                   L"planted/inner"}) {
        EXPECT_FALSE(AddIntermediateFolders(start, hostile)) << hostile;
    }
    // The list has no extract/a, so a/../../escaped was refused before its harmless first part was
    // made. An empty outside shows that nothing was created through the planted link.
    EXPECT_EQ(vdtest::Tree(t.path()), (std::vector<std::string>{"extract", "extract/planted", "outside"}));
    EXPECT_FALSE(fs::exists("/tmp/abs-vd-test"));
}

TEST(FileOps, RemoveDirectoryKeepsListedFilesAndTheirFolders)
{
    vdtest::TempDir t;
    t.write("top/a/b/keep.txt", "k");
    t.write("top/a/b/drop.txt", "d");
    t.write("top/a/.hidden", "h");
    t.write("top/other/x", "x");
    // The kept path is given in capitals while the file on disk is in small letters, so the match
    // has to ignore case.
    CStringListW keep{W(t / "TOP/A/B/KEEP.TXT")};
    bool keptParent = false;
    // The call returns true although top is still there; the last argument is what tells the
    // caller that folders stayed for the sake of a kept file.
    EXPECT_TRUE(VD_RemoveDirectory((t / "top").string(), true, &keep, &keptParent));
    EXPECT_TRUE(keptParent);
    EXPECT_EQ(vdtest::Tree(t.path()), (std::vector<std::string>{"top", "top/a", "top/a/b", "top/a/b/keep.txt"}));

    EXPECT_TRUE(VD_RemoveDirectory((t / "top").string(), true, nullptr, nullptr));
    EXPECT_FALSE(fs::exists(t / "top"));

    t.write("full/f", "f");
    // With false as the second argument a folder that still has content is left alone and the call
    // reports false.
    EXPECT_FALSE(VD_RemoveDirectory((t / "full").string(), false, nullptr, nullptr));
    EXPECT_TRUE(fs::exists(t / "full/f"));
}

TEST(FileOps, RemovingATreeNeverFollowsLinksOut)
{
    vdtest::TempDir t;
    t.write("outside/precious.txt", "p");
    t.write("outside/sub/deep.txt", "d");
    // Both removal functions get the same tree, with one link to a folder and one to a file, so
    // neither can differ from the other unnoticed.
    for (const char* tree : {"viaRemoveDirectory", "viaDeleteDir"}) {
        t.write(std::string(tree) + "/own.txt", "o");
        fs::create_directory_symlink(t / "outside", t / tree / "link-to-folder");
        fs::create_symlink(t / "outside/precious.txt", t / tree / "link-to-file");
    }
    EXPECT_TRUE(VD_RemoveDirectory((t / "viaRemoveDirectory").string(), true, nullptr, nullptr));
    EXPECT_EQ(vdw_delete_dir(W(t / "viaDeleteDir").c_str()), 0);
    EXPECT_EQ(vdtest::Tree(t.path()), (std::vector<std::string>{"outside", "outside/precious.txt", "outside/sub",
                                                        "outside/sub/deep.txt"}));
    // A link passed as the folder itself goes; its target stays.
    fs::create_directory_symlink(t / "outside", t / "toplink");
    EXPECT_TRUE(VD_RemoveDirectory((t / "toplink").string(), true, nullptr, nullptr));
    EXPECT_TRUE(fs::exists(t / "outside/sub/deep.txt"));
    EXPECT_EQ(vdw_delete_dir(L""), -1);

    t.write("lone", "x");
    EXPECT_TRUE(VD_RemoveFile(W(t / "lone").c_str()));
    EXPECT_FALSE(VD_RemoveFile(W(t / "outside").c_str())) << "never a folder";
}

// A tree removal goes no further than the tree: a link in it, or a link named with a trailing slash, goes as the
// link, and the folder it leads to stays whole.
TEST(FileOps, RemoveFolderTreeRemovesLinksNotWhatTheyLeadTo)
{
    vdtest::TempDir t;
    t.write("outside/keep.txt", "k");
    t.write("a/own.txt", "o");
    fs::create_directory_symlink(t / "outside", t / "a/link");
    fs::create_directories(t / "b");
    RemoveFailure failure;
    EXPECT_TRUE(RemoveFolderTree((t / "a").string(), failure));
    EXPECT_EQ(failure.error, 0) << failure.path;
    // With a trailing slash the system resolves a link to the folder behind it, so b/link/ would
    // name outside itself unless the slashes are dropped first.
    for (const char* slashes : {"/", "//"}) {
        // The link is made anew in each round, as the round before has removed it.
        fs::create_directory_symlink(t / "outside", t / "b/link");
        EXPECT_TRUE(RemoveFolderTree((t / "b/link").string() + slashes, failure)) << slashes;
        EXPECT_FALSE(fs::is_symlink(t / "b/link")) << slashes;
        EXPECT_EQ(vdtest::Tree(t.path()), (std::vector<std::string>{"b", "outside", "outside/keep.txt"}))
            << slashes;
    }
    // A trailing slash on a real folder still removes it.
    t.write("c/sub/x", "x");
    EXPECT_TRUE(RemoveFolderTree((t / "c").string() + "/", failure));
    EXPECT_FALSE(fs::exists(t / "c"));
}

// Another filesystem mounted inside the tree is not emptied: the folder it is mounted on is named as what kept
// the tree, and the rest of the tree goes. A bind mount keeps the device of the folder it shows, so it is the
// hard case.
TEST(FileOps, RemoveFolderTreeLeavesAMountedFilesystemAlone)
{
    vdtest::TempDir t;
    t.write("other/data.txt", "d");
    t.write("a/own.txt", "o");
    // This file is covered while the mount is up and shows again after it is detached, so the
    // final list can tell that the folder under the mount was left alone too.
    t.write("a/deep/mnt/hidden.txt", "under the mount");
    if (::mount((t / "other").c_str(), (t / "a/deep/mnt").c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "mount refused: " << std::strerror(errno);
    RemoveFailure failure;
    // Both results are taken while the mount is up. It is detached before the checks, so that the
    // list shows the folder's own content and the temporary folder can be cleared.
    const bool removed = RemoveFolderTree((t / "a").string(), failure);
    const bool dataKept = fs::exists(t / "other/data.txt");
    ::umount2((t / "a/deep/mnt").c_str(), MNT_DETACH);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(dataKept);
    EXPECT_EQ(failure.path, (t / "a/deep/mnt").string());
    EXPECT_EQ(failure.error, EBUSY);
    EXPECT_EQ(vdtest::Tree(t.path()), (std::vector<std::string>{"a", "a/deep", "a/deep/mnt", "a/deep/mnt/hidden.txt",
                                                        "other", "other/data.txt"}));
}

// A folder that is itself a mount point, named to be removed, is left whole: emptying it would empty the other
// filesystem. A tree deeper than the walk goes is left whole below its depth, and said so.
TEST(FileOps, RemoveFolderTreeLeavesAMountPointAndATooDeepTreeWhole)
{
    vdtest::TempDir t;
    t.write("other/data.txt", "d");
    t.write("other/sub/x.txt", "x");
    fs::create_directories(t / "b");
    if (::mount((t / "other").c_str(), (t / "b").c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "mount refused: " << std::strerror(errno);
    RemoveFailure failure;
    const bool removed = RemoveFolderTree((t / "b").string(), failure);
    // Looking at the source of the bind mount shows whether the removal reached through it, since
    // both names lead to the same files.
    const bool dataKept = fs::exists(t / "other/data.txt") && fs::exists(t / "other/sub/x.txt");
    ::umount2((t / "b").c_str(), MNT_DETACH);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(dataKept);
    EXPECT_EQ(failure.error, EBUSY);

    // 600 levels of one-letter folders, made by descriptor, one held at a time.
    constexpr int kLevels = 600;
    int fd = ::open(t.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int level = 0; level < kLevels; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0) << level;
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
        ASSERT_GE(fd, 0) << level;
    }
    ::close(fd);
    RemoveFailure deep;
    EXPECT_FALSE(RemoveFolderTree((t / "d").string(), deep));
    // The depth limit has an error of its own, so a caller can tell it from the EBUSY of a mount.
    EXPECT_EQ(deep.error, ENAMETOOLONG);
    EXPECT_TRUE(fs::is_directory(t / "d/d/d"));
    // Taken down from the bottom, as no path reaches there.
    std::vector<int> levels{::open(t.path().c_str(), O_RDONLY | O_DIRECTORY)};
    // Entry 0 is the temporary folder and entry n is the nth d below it, so a full run stops at
    // 601 descriptors. A failed open ends the loop with a negative entry, which is dropped next.
    while (levels.back() >= 0 && levels.size() <= kLevels)
        levels.push_back(::openat(levels.back(), "d", O_RDONLY | O_DIRECTORY));
    if (levels.back() < 0)
        levels.pop_back();
    // Each step removes the d inside levels[i], deepest first, because AT_REMOVEDIR takes only
    // empty folders. The deepest folder holds no d, so the first call does nothing.
    for (std::size_t i = levels.size(); i-- > 0;) {
        ::unlinkat(levels[i], "d", AT_REMOVEDIR);
        ::close(levels[i]);
    }
    EXPECT_FALSE(fs::exists(t / "d"));
}

// The removal of a tree (args: its folder) holding an empty folder that cannot be read.
VD_CHILD_WORK(RemoveTreeWithClosedFolder)
{
    RemoveFailure failure;
    if (!RemoveFolderTree(args.at(0), failure))
        return 11;
    // A failure recorded for a removal that succeeded gets its own code, apart from a tree that
    // stayed.
    return failure.error == 0 ? 0 : 12;
}

// A folder that cannot be read but is empty goes; nothing is told as failed when the whole tree went.
TEST(FileOps, RemoveFolderTreeTakesAnEmptyUnreadableFolderWithoutAFailure)
{
    vdtest::TempDir t;
    fs::create_directories(t / "a/closed");
    ::chmod(t.path().c_str(), 0755);
    if (::geteuid() == 0) {
        // Removing an entry needs write permission on its parent, and mode 0755 gives that to the
        // owner alone. So the temporary folder is handed over too, not just the tree.
        for (const fs::path& own : {t.path(), t / "a", t / "a/closed"})
            ASSERT_EQ(::chown(own.c_str(), vdtest::kNobodyId, vdtest::kNobodyId), 0);
    }
    // Mode 0 keeps even the owner from listing the folder, yet removing an empty one depends on
    // the rights of its parent.
    ASSERT_EQ(::chmod((t / "a/closed").c_str(), 0), 0);
    const int code = vdtest::ExitCodeAsNobody(RemoveTreeWithClosedFolder, {(t / "a").string()});
    EXPECT_EQ(code, 0) << "11: the tree stayed, 12: a failure was told for a tree that went";
    EXPECT_FALSE(fs::exists(t / "a"));
}

TEST(FileOps, MoveDirMovesContentsUnderTheNewRoot)
{
    vdtest::TempDir t;
    t.write("old/rel/a.txt", "a");
    t.write("old/rel/sub/b.txt", "b");
    t.write("new/rel/a.txt", "replaced");
    t.write("outside/o.txt", "o");
    fs::create_directory_symlink(t / "outside", t / "old/rel/link");
    const wxString rel = "rel/";
    // Roots and relative part all end in a slash, so that joined they name old/rel/ and new/rel/.
    VD_MoveDir((t / "old").string() + "/", (t / "new").string() + "/", &rel);
    EXPECT_EQ(vdtest::readBytes(t / "new/rel/a.txt"), "a");
    EXPECT_EQ(vdtest::readBytes(t / "new/rel/sub/b.txt"), "b");
    EXPECT_TRUE(fs::is_symlink(t / "new/rel/link"));
    EXPECT_TRUE(fs::exists(t / "outside/o.txt"));
    // Only the contents move: the source folder stays behind, empty.
    EXPECT_TRUE(fs::is_directory(t / "old/rel"));
    EXPECT_TRUE(fs::is_empty(t / "old/rel"));
}

// The other process of a lock (args: the lock file): takes the lock, says so, holds it until told to let go.
VD_CHILD_WORK(HoldLockUntilTold)
{
    try {
        kortaLockFile lock(wxString(args.at(0)), false);
        char c = 'L';
        // The byte goes out only once the lock is held, so the parent never has to guess by
        // waiting.
        if (::write(STDOUT_FILENO, &c, 1) != 1)
            return 3;
        // The lock lives as long as this block, so the blocking read is what keeps it. If the
        // parent goes away the read returns 0 and the child ends instead of hanging.
        if (::read(STDIN_FILENO, &c, 1) != 1)
            return 4;
    } catch (const char*) {
        return 2;
    }
    return 0;
}

TEST(FileOps, LockFileExcludesASecondProcess)
{
    vdtest::TempDir t;
    const wxString lockPath = (t / "lock").string();
    vdtest::RunningChild holder(HoldLockUntilTold, {(t / "lock").string()});
    char c = 0;
    ASSERT_TRUE(holder.ReadByte(c));
    ASSERT_EQ(c, 'L');

    bool threw = false;
    try {
        kortaLockFile busy(lockPath, false);
    } catch (const char* what) {
        threw = std::string(what) == "NoLock";
    }
    EXPECT_TRUE(threw) << "a non-waiting lock on a file another process holds throws NoLock";

    std::atomic<bool> granted{false};
    std::thread waiter([&] {
        kortaLockFile waiting(lockPath, true);
        granted = waiting.IsLocked();
    });
    // This holds whether or not the thread has reached its wait, because the holder lets go only
    // on the byte sent next.
    EXPECT_FALSE(granted.load());
    ASSERT_TRUE(holder.WriteByte('R'));
    waiter.join();
    EXPECT_TRUE(granted.load()) << "the waiting lock is granted once the other process lets go";
    EXPECT_EQ(holder.Wait(), 0);
    EXPECT_TRUE(fs::exists(t / "lock")) << "the lock file stays on disk";

    bool threwForMissingFolder = false;
    try {
        kortaLockFile nowhere((t / "no/such/lock").string(), false);
    } catch (const char*) {
        threwForMissingFolder = true;
    }
    EXPECT_TRUE(threwForMissingFolder);
    // Where the non-waiting form throws, the waiting form returns an object without a lock, so its
    // callers have to ask IsLocked.
    kortaLockFile waitingNowhere((t / "no/such/lock").string(), true);
    EXPECT_FALSE(waitingNowhere.IsLocked());
}
