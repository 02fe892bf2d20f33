// The folder executor's pairs and queues, and its copies of one file or folder: replacing through a staged
// file, keeping the compared time, staying inside the compared folders, copying only what is missing.
#include "folders/FolderOpExecutor.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <map>
#include <optional>
#include <cstring>

#include "FolderOpHostStub.h"
#include "FolderTrees.h"
#include "folders/FolderOpRights.h"
#include "folders/FolderOpStage.h"
#include "folders/FolderScan.h"
#include "foundation/paths/ArchiveKind.h"
#include "support/ChildWork.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/SmallDisk.h"
#include "support/UsualUmask.h"
#include "support/WidePath.h"

namespace {

using vdtest::FileState;
using vdtest::TreeState;

using vdtest::W;

bool AnyStageFile(const std::filesystem::path& root)
{
    for (auto& e : std::filesystem::recursive_directory_iterator(root))
        if (vd::folderop::IsStageName(e.path().filename().string()))
            return true;
    return false;
}

// What a folder copy of `dir`/a/s into `dir`/b by an executor of its own gave: its answer, whether a file stayed
// behind, and the run's errors.
struct FolderCopied {
    int copied = 0;
    bool notCopied = false;
    wxString errors;
};
FolderCopied CopyFolderS(const std::filesystem::path& dir)
{
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
    wxString from = W(dir / "a/s"), to = W(dir / "b"), undo = W(dir / "b/s");
    FolderCopied out;
    out.copied = m.merge_copy_dir(from, to, "", "", undo, "", 1, nullptr, -1, "", "", out.notCopied);
    out.errors = m.m_sMergeStatErrors;
    return out;
}

TEST(FolderOpExecutor, PanePairsAndQueues)
{
    const struct {
        int pair, left, right, d1, d2, d3;
    } cases[] = {{1, 0, 1, 1, 1, 0}, {2, 1, 2, 0, 1, 1}, {3, 0, 2, 1, 0, 1}};
    vdtest::FolderOpHostStub host;
    for (const auto& c : cases) {
        CDirMergeD3M m(&host, c.pair, 0, -1, -1);
        EXPECT_EQ(m.m_nLeft, c.left) << c.pair;
        EXPECT_EQ(m.m_nRight, c.right) << c.pair;
        EXPECT_EQ(m.m_bDir1, c.d1) << c.pair;
        EXPECT_EQ(m.m_bDir2, c.d2) << c.pair;
        EXPECT_EQ(m.m_bDir3, c.d3) << c.pair;
    }

    // Names fall back to the row's side names and to each other; the cursor keeps the queue's order.
    directory_result_file_data a, b, parent;
    wchar_t n1[] = L"one", n2[] = L"two";
    a.ptsFileName1 = n1;
    a.pParent = &parent;
    b.ptsFileName2 = n2;
    b.pParent = &parent;
    b.dwStatus = 2;
    {
        CDirMergeD3M m(&host, 1, 0, -1, -1);
        MergeData* last = nullptr;
        m.AddDataToMergeList("/l/", "/r/", "", "", &a, 1, 1, &last, 0);
        m.AddDataToMergeList("/l/", "/r/", "", "", &b, 0, 2, &last, 0);
        m.AddDataToMergeList("/l/", "/r/", "", "", nullptr, 0, 2, &last, 0);
        ASSERT_NE(m.m_pMergeList, nullptr);
        EXPECT_EQ(m.m_pMergeList->sLeftName_, "one");
        EXPECT_EQ(m.m_pMergeList->sRightName_, "one");
        ASSERT_EQ(m.m_pMergeList->pNext_, last);
        EXPECT_EQ(last->sLeftName_, "two");
        EXPECT_EQ(last->iUpdateResult_, 2);
        EXPECT_EQ(last->pNext_, nullptr);
        EXPECT_EQ(m.m_bLeftToRight, 0);

        DeleteData* dlast = nullptr;
        m.AddDataToDeleteList("/l/", "/r/", nullptr, -1, -1, -1, &b, &dlast, 1);
        ASSERT_EQ(m.m_pDeleteList, dlast);
        EXPECT_EQ(dlast->sFileName2, "two");
        EXPECT_TRUE(dlast->sThirdPath.empty());
        EXPECT_EQ(dlast->pParent, &parent);
        m.m_stMergeStatInfo.uiFilesCopied = 3;
        m.m_sMergeStatErrors = "x";
        m.ResetStatInfo();
        EXPECT_EQ(m.m_stMergeStatInfo.uiFilesCopied, 0u);
        EXPECT_TRUE(m.m_sMergeStatErrors.empty());
    }
    // The executor freed its queues; the rows are the caller's and keep their names.
    EXPECT_STREQ(a.ptsFileName1, L"one");
    a.ptsFileName1 = b.ptsFileName2 = nullptr;
}

TEST(FolderOpCopy, FileReplacesTheTargetWithTheComparedTimeAndLeavesNoTemporary)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f.txt", "new bytes", 5}});
    vdtest::WriteTree(dir / "b", {{"f.txt", "old", 1}});
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
    wxString from = W(dir / "a/f.txt"), to = W(dir / "b/f.txt"), undo = to;
    const wxDateTime compared(static_cast<time_t>(vdtest::kTreeTimeBase + 77));
    ASSERT_EQ(m.merge_copy(from, to, "", "", undo, "", 1, nullptr, -1, compared, "", ""), 1);
    struct stat st {};
    ::stat((dir / "b/f.txt").c_str(), &st); // before reading, which would touch the access time
    EXPECT_EQ(vdtest::readBytes(dir / "b/f.txt"), "new bytes");
    EXPECT_EQ(st.st_mtim.tv_sec, vdtest::kTreeTimeBase + 77);
    EXPECT_EQ(st.st_atim.tv_sec, vdtest::kTreeTimeBase + 77);
    EXPECT_EQ(m.m_stMergeStatInfo.uiFilesCopied, 1u);
    EXPECT_FALSE(AnyStageFile(dir.path()));

    // Into a folder still missing: made with its parents.
    wxString deep = W(dir / "b/x/y/f.txt");
    ASSERT_EQ(m.merge_copy(from, deep, "", "", deep, "", 1, nullptr, -1, compared, "", ""), 1);
    EXPECT_EQ(vdtest::readBytes(dir / "b/x/y/f.txt"), "new bytes");
}

// What a copy keeps of its source beside the bytes: the time (before 1970 too) to its fraction of a second when the
// compared time is the source's, the rights with the sticky bit, and the set-user-ID and set-group-ID bits only for
// a copy of the same owner and group.
TEST(FolderOpCopy, ACopyKeepsTheSourcesRightsAndTimeButNoOthersSetId)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"tool", "#!/bin/sh\n", 5}, {"own", "mine", 6}, {"old", "1969", 7}});
    std::filesystem::create_directories(dir / "b");
    const timespec fine[2] = {{vdtest::kTreeTimeBase + 5, 250000000}, {vdtest::kTreeTimeBase + 5, 250000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "a/tool").c_str(), fine, 0), 0);
    // Before 1970, between two seconds: the scan's time is the second below.
    const timespec early[2] = {{-100001, 750000000}, {-100001, 750000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / "a/old").c_str(), early, 0), 0);
    ASSERT_EQ(::chmod((dir / "a/old").c_str(), 0644), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((dir / "a/tool").c_str(), vdtest::kNobodyId, vdtest::kNobodyId), 0);
    }
    ASSERT_EQ(::chmod((dir / "a/tool").c_str(), 06755), 0);
    ASSERT_EQ(::chmod((dir / "a/own").c_str(), 07750), 0);
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
    const struct {
        const char* name;
        time_t compared;
        unsigned mode;
        long nanoseconds;
        bool otherOwner; // the source is nobody's: its copy for another owner only root can make
    } cases[] = {
        // Root's copy of nobody's file is root's: no set-ID bit may go with it.
        {"tool", vdtest::kTreeTimeBase + 5, 0755u, 250000000, true},
        {"own", vdtest::kTreeTimeBase + 6, 07750u, 0, false},
        // A compared time other than the source's own is the copy's, to the second.
        {"tool", vdtest::kTreeTimeBase + 9, 0755u, 0, true},
        {"old", -100001, 0644u, 750000000, false},
        {"old", -200000, 0644u, 0, false},
    };
    for (const auto& c : cases) {
        wxString from = W(dir / "a" / c.name), to = W(dir / "b" / c.name), undo = to;
        ASSERT_EQ(m.merge_copy(from, to, "", "", undo, "", 1, nullptr, -1, wxDateTime(c.compared), "", ""), 1);
        struct stat st {};
        ASSERT_EQ(::stat((dir / "b" / c.name).c_str(), &st), 0);
        if (root || !c.otherOwner) {
            EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
        }
        EXPECT_EQ(st.st_mtim.tv_sec, c.compared) << c.name;
        EXPECT_EQ(st.st_mtim.tv_nsec, c.nanoseconds) << c.name;
    }
    if (!root)
        GTEST_SKIP() << "the set-ID bits of a copy for another owner need root to check";
}

// A row's name reaches the copy as the scan decoded it: a name of the longest length a folder takes, and one whose
// bytes are no UTF-8, are copied under their own bytes, new or over an older target, with nothing left beside them.
TEST(FolderOpCopy, LongestNamesAndNamesThatAreNoUtf8KeepTheirBytes)
{
    for (const std::string& name : {std::string(251, 'x') + ".txt", std::string("bad\xFF\xFE.txt"),
                                    std::string("caf\xC3\xA9 \xE9t\xE9.txt")}) {
        SCOPED_TRACE(name.size());
        for (bool replacing : {false, true}) {
            vdtest::TempDir dir;
            vdtest::WriteTree(dir / "a", {{name, "new bytes", 5}});
            vdtest::WriteTree(dir / "b", {});
            if (replacing)
                vdtest::WriteTree(dir / "b", {{name, "old", 1}});
            vdtest::FolderOpHostStub host;
            CDirMergeD3M m(&host, 1, 0, -1, -1);
            m.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
            bool bad = false;
            const wxString row(NameFromBytes(name.c_str(), bad));
            wxString from = W(dir / "a") + "/" + row, to = W(dir / "b") + "/" + row, undo = to;
            const wxDateTime compared(static_cast<time_t>(vdtest::kTreeTimeBase + 5));
            EXPECT_EQ(m.merge_copy(from, to, "", "", undo, "", 1, nullptr, -1, compared, "", ""), 1);
            EXPECT_EQ(vdtest::readBytes(dir / "b" / name), "new bytes");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "b"), {}), 1);
        }
    }
}

// A link is copied as a link through a name of its own beside the target: a link whose name is as long as a folder
// takes must still be copied, new or over an older link, with nothing left beside it.
TEST(FolderOpCopy, LinksWithTheLongestNamesAreCopiedAsLinks)
{
    for (std::size_t length : {241u, 255u}) {
        const std::string name(length, 'l');
        for (bool replacing : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (replacing ? " over an older link" : " new"));
            vdtest::TempDir dir;
            std::filesystem::create_directories(dir / "a");
            std::filesystem::create_directories(dir / "b");
            std::filesystem::create_symlink("../target.txt", dir / "a" / name);
            if (replacing)
                std::filesystem::create_symlink("old.txt", dir / "b" / name);
            wxString why;
            EXPECT_TRUE(vd::folderop::CopyOneFile((dir / "a" / name).string(), (dir / "b" / name).string(), 0, &why))
                << why;
            ASSERT_TRUE(std::filesystem::is_symlink(dir / "b" / name));
            EXPECT_EQ(std::filesystem::read_symlink(dir / "b" / name), "../target.txt");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "b"), {}), 1);
        }
    }
}

TEST(FolderOpCopy, RefusalsLeaveEveryTargetAsItWas)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f.txt", "new", 5}});
    vdtest::WriteTree(dir / "b", {{"keep.txt", "b's own", 1}});
    vdtest::WriteTree(dir / "outside", {{"victim.txt", "not in the compare", 1}});
    std::filesystem::create_symlink(dir / "outside/victim.txt", dir / "b/f.txt");
    std::filesystem::create_symlink(dir / "outside", dir / "b/escape");
    const auto before = TreeState(dir.path());
    vdtest::RecordingPrompt prompt(wxID_OK);
    vdtest::FolderOpHostStub host;
    host.remote[2] = false;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
    wxString from = W(dir / "a/f.txt");
    const struct {
        const char* name;
        std::filesystem::path to;
    } cases[] = {
        {"a link in the target's place is not written through", dir / "b/f.txt"},
        {"a path outside the compared folders", dir / "outside/victim.txt"},
        {"a folder reached through a link to outside", dir / "b/escape/victim.txt"},
        {"dot-dot out of the compared folder", dir / "b/../outside/victim.txt"},
    };
    for (const auto& c : cases) {
        wxString to = W(c.to), undo = to;
        EXPECT_EQ(m.merge_copy(from, to, "", "", undo, "", 1, nullptr, -1, wxDateTime(), "", ""), 0) << c.name;
    }
    EXPECT_EQ(TreeState(dir.path()), before);
    EXPECT_EQ(prompt.asked, 4);
    // Each box says why on a line of its own under the fixed text: the reason the run's errors record.
    ASSERT_EQ(prompt.messages.size(), 4u);
    for (const std::wstring& message : prompt.messages) {
        const std::wstring head = L"Unable to copy file; this file may already exist\n";
        ASSERT_EQ(message.substr(0, head.size()), head);
        const wxString reason(message.substr(head.size()));
        EXPECT_TRUE(reason.StartsWith("Cannot copy ")) << reason;
        EXPECT_NE(m.m_sMergeStatErrors.Find(reason), wxNOT_FOUND) << reason;
    }
    EXPECT_NE(prompt.messages[0].find(L"the target is not a file"), std::wstring::npos);
    EXPECT_NE(prompt.messages[1].find(L"lies outside the compared folders"), std::wstring::npos);
    EXPECT_EQ(m.m_stMergeStatInfo.uiFilesCopied, 0u);

    // In a synchronisation the failure is not asked about and not counted, but the run is told.
    m.m_bSyncMode = 1;
    wxString to = W(dir / "b/f.txt"), undo = to;
    EXPECT_EQ(m.merge_copy(from, to, "", "", undo, "", 1, nullptr, -1, wxDateTime(), "", ""), 1);
    EXPECT_EQ(prompt.asked, 4);
    EXPECT_EQ(m.m_stMergeStatInfo.uiFilesCopied, 0u);
    EXPECT_NE(m.m_sMergeStatErrors.Find("f.txt"), wxNOT_FOUND);

    // A copy into a remote pane that cannot be listed for its server is refused, not copied to a local stand-in.
    host.remote[1] = true;
    m.m_bSyncMode = 0;
    wxString okTo = W(dir / "b/new.txt"), okUndo = okTo;
    EXPECT_EQ(m.merge_copy(from, okTo, "", "", okUndo, "", 1, nullptr, 2, wxDateTime(), "", ""), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "b/new.txt"));
    EXPECT_NE(m.m_sMergeStatErrors.Find("cannot be listed for the remote server"), wxNOT_FOUND);
}

// A named pipe as the source has no bytes to copy and must not be opened: the open would wait for a writer for
// good. The copy is refused with the target left as it was.
TEST(FolderOpCopy, APipeIsRefusedWithoutWaitingForAWriter)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {});
    vdtest::WriteTree(dir / "b", {{"pipe", "b's own", 1}});
    ASSERT_EQ(::mkfifo((dir / "a/pipe").c_str(), 0644), 0);
    const auto before = TreeState(dir / "b");
    vdtest::RecordingPrompt prompt(wxID_OK);
    vdtest::FolderOpHostStub host;
    host.remote[2] = false;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
    int copied = -1;
    const bool waited = vdtest::WaitedOnPipes(
        [&] {
            wxString from = W(dir / "a/pipe"), to = W(dir / "b/pipe"), undo = to;
            copied = m.merge_copy(from, to, "", "", undo, "", 1, nullptr, -1, wxDateTime(), "", "");
        },
        {dir / "a/pipe"});
    EXPECT_FALSE(waited) << "the copy waited on the pipe";
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(TreeState(dir / "b"), before);
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(m.m_stMergeStatInfo.uiFilesCopied, 0u);
    EXPECT_FALSE(AnyStageFile(dir.path()));
}

// A pipe inside a copied folder is left out without waiting for a writer, and the files beside it are copied; the
// run names the pipe and counts the copy as one that left something behind.
TEST(FolderOpCopy, AFolderCopyLeavesOutAPipeWithoutWaitingOnIt)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"s/fine.txt", "ok", 1}});
    vdtest::WriteTree(dir / "b", {});
    ASSERT_EQ(::mkfifo((dir / "a/s/pipe").c_str(), 0644), 0);
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
    bool notCopied = false;
    const bool waited = vdtest::WaitedOnPipes(
        [&] {
            wxString from = W(dir / "a/s"), to = W(dir / "b"), undo = W(dir / "b/s");
            m.merge_copy_dir(from, to, "", "", undo, "", 1, nullptr, -1, "", "", notCopied);
        },
        {dir / "a/s/pipe"});
    EXPECT_FALSE(waited) << "the copy waited on the pipe";
    EXPECT_EQ(vdtest::readBytes(dir / "b/s/fine.txt"), "ok");
    EXPECT_FALSE(std::filesystem::exists(dir / "b/s/pipe"));
    EXPECT_FALSE(AnyStageFile(dir.path()));
    EXPECT_TRUE(notCopied);
    EXPECT_EQ(m.m_sMergeStatErrors, "Cannot copy file " + W(dir / "a/s/pipe") + ": not a regular file");
}

// A target folder that refuses writes: the box gives the system's reason, not only the fixed text.
TEST(FolderOpCopy, ARefusedWriteTellsTheSystemsReason)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"f.txt", "new", 5}});
    vdtest::SmallDisk disk(1 << 20, dir / "b");
    vdtest::WriteTree(dir / "b", {{"f.txt", "old", 1}});
    const char* expected = "Permission denied";
    std::optional<vdtest::ReadOnlyFolders> locked;
    if (disk.Mounted()) {
        ASSERT_EQ(::mount(nullptr, (dir / "b").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        expected = "Read-only file system";
    } else if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder, and no file system can be mounted here";
    } else {
        locked.emplace(std::vector<std::filesystem::path>{dir / "b"});
        ASSERT_TRUE(locked->Made());
    }
    vdtest::RecordingPrompt prompt(wxID_OK);
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
    wxString from = W(dir / "a/f.txt"), to = W(dir / "b/f.txt"), undo = to;
    EXPECT_EQ(m.merge_copy(from, to, "", "", undo, "", 1, nullptr, -1, wxDateTime(), "", ""), 0);
    locked.reset();
    EXPECT_EQ(vdtest::readBytes(dir / "b/f.txt"), "old");
    ASSERT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message.substr(0, prompt.message.find(L'\n')), L"Unable to copy file; this file may already exist");
    EXPECT_NE(prompt.message.find(wxString(expected).ToStdWstring()), std::wstring::npos) << prompt.message;
    EXPECT_NE(m.m_sMergeStatErrors.Find(expected), wxNOT_FOUND);
}

TEST(FolderOpCopy, FolderCopiesOnlyWhatIsMissingAndKeepsLinksAsLinks)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"s/same.txt", "left", 3}, {"s/new.txt", "fresh", 4}, {"s/sub/deep.txt", "d", 2},
                                  {"s/empty/", ""}});
    vdtest::WriteTree(dir / "b", {{"s/same.txt", "right differs", 9}});
    std::filesystem::create_symlink("../../elsewhere", dir / "a/s/link");
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
    wxString from = W(dir / "a/s"), to = W(dir / "b"), undo = W(dir / "b/s");
    bool notCopied = false;
    ASSERT_EQ(m.merge_copy_dir(from, to, "", "", undo, "", 1, nullptr, -1, "", "", notCopied), 1);
    EXPECT_FALSE(notCopied);
    auto state = TreeState(dir / "b/s");
    EXPECT_EQ(state["same.txt"].bytes, "right differs");
    EXPECT_EQ(state["new.txt"], (FileState{"fresh", vdtest::kTreeTimeBase + 4}));
    EXPECT_EQ(state["sub/deep.txt"], (FileState{"d", vdtest::kTreeTimeBase + 2}));
    EXPECT_EQ(state["link"].bytes, "-> ../../elsewhere");
    EXPECT_TRUE(state.count("empty/"));
    EXPECT_EQ(m.m_stMergeStatInfo.uiFoldersCopied, 1u);
    EXPECT_FALSE(AnyStageFile(dir.path()));

    // A source folder that is not there: the folders above the target are made, and nothing is copied.
    wxString missing = W(dir / "a/none"), into = W(dir / "b/p/q"), missingUndo = W(dir / "b/p/q/none");
    EXPECT_EQ(m.merge_copy_dir(missing, into, "", "", missingUndo, "", 1, nullptr, -1, "", "", notCopied), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "b/p/q"));
    EXPECT_FALSE(std::filesystem::exists(dir / "b/p/q/none"));
}

// The copy of "a/s" into "b" below a folder (args: the folder), its journal in "home" there.
VD_CHILD_WORK(CopyFolderWithoutWriteRights)
{
    const std::filesystem::path dir = args.at(0);
    ::setenv("HOME", (dir / "home").c_str(), 1); // the run's journal goes there
    const FolderCopied done = CopyFolderS(dir);
    if (done.copied != 1 || !done.notCopied)
        return 11;
    return done.errors.Contains(W(dir / "a/s/locked")) ? 0 : 12;
}

// An ordinary user's copy of a folder without write rights: its files still arrive, and the copied folders end
// with the source's rights. A folder that cannot be read is named in the run's errors. Root writes and reads
// anywhere, so the copy runs in a child as nobody.
TEST(FolderOpCopy, FoldersWithoutWriteRightsAreCopiedWholeByAnOrdinaryUser)
{
    const vdtest::UsualUmask umask; // the fixture readable for nobody, the modes as expected
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"s/f.txt", "top", 1}, {"s/sub/g.txt", "deep", 2}, {"s/locked/h.txt", "h", 3}});
    std::filesystem::create_directories(dir / "b");
    std::filesystem::create_directories(dir / "home");
    ::chmod(dir.path().c_str(), 0755);
    if (::geteuid() == 0) {
        for (const char* own : {"b", "home"})
            ASSERT_EQ(::chown((dir / own).c_str(), vdtest::kNobodyId, vdtest::kNobodyId), 0);
    }
    ASSERT_EQ(::chmod((dir / "a/s/sub").c_str(), 0555), 0);
    ASSERT_EQ(::chmod((dir / "a/s/locked").c_str(), 0), 0);
    ASSERT_EQ(::chmod((dir / "a/s").c_str(), 0555), 0);
    const int code = vdtest::ExitCodeAsNobody(CopyFolderWithoutWriteRights, {dir.path().string()});
    ::chmod((dir / "a/s/locked").c_str(), 0755);
    EXPECT_EQ(code, 0) << "11: the copy's outcome, 12: the unreadable folder not named";
    EXPECT_EQ(vdtest::readBytes(dir / "b/s/f.txt"), "top");
    EXPECT_EQ(vdtest::readBytes(dir / "b/s/sub/g.txt"), "deep");
    EXPECT_EQ(vdtest::ModeOf(dir / "b/s"), 0555u);
    EXPECT_EQ(vdtest::ModeOf(dir / "b/s/sub"), 0555u);
    for (const char* writable : {"b/s", "b/s/sub", "b/s/locked"})
        ::chmod((dir / writable).c_str(), 0755); // for the folder's removal
}

// A folder copy gives its rights only to the folders it made: one that a link or another folder took the place of
// by the end keeps its own, and the run says so. A set-group-ID bit a made folder took from its parent stays.
TEST(FolderOpCopy, TheRightsOfACopyGoOnlyToTheFoldersItMade)
{
    const vdtest::UsualUmask umask;
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"s/f.txt", "f", 1}, {"s/sub/g.txt", "g", 2}});
    std::filesystem::create_directories(dir / "b");
    ASSERT_EQ(::chmod((dir / "b").c_str(), 02755), 0);
    ASSERT_EQ(::chmod((dir / "a/s/sub").c_str(), 0550), 0);
    ASSERT_EQ(::chmod((dir / "a/s").c_str(), 0555), 0);
    const FolderCopied done = CopyFolderS(dir.path());
    ASSERT_EQ(done.copied, 1);
    EXPECT_FALSE(done.notCopied) << done.errors;
    EXPECT_EQ(vdtest::ModeOf(dir / "b/s"), 02555u);
    EXPECT_EQ(vdtest::ModeOf(dir / "b/s/sub"), 02550u);
    EXPECT_EQ(vdtest::readBytes(dir / "b/s/sub/g.txt"), "g");
    for (const char* folder : {"a/s", "a/s/sub", "b/s", "b/s/sub"})
        ::chmod((dir / folder).c_str(), 0755);

    // What stands at the made folder's path when its rights are given.
    enum class Place { Kept, Link, OtherFolder };
    const struct {
        Place place;
        bool given;
        const char* reason;
    } cases[] = {{Place::Kept, true, ""}, {Place::Link, false, "link"}, {Place::OtherFolder, false, "another"}};
    for (const auto& c : cases) {
        vdtest::TempDir t;
        std::filesystem::create_directories(t / "made");
        std::filesystem::create_directories(t / "elsewhere");
        ASSERT_EQ(::chmod((t / "elsewhere").c_str(), 0755), 0);
        vd::folderop::vdMadeFolder made;
        ASSERT_TRUE(vd::folderop::NoteMadeFolder((t / "made").string(), 0500, made));
        if (c.place == Place::Link) {
            std::filesystem::rename(t / "made", t / "moved");
            std::filesystem::create_directory_symlink(t / "elsewhere", t / "made");
        } else if (c.place == Place::OtherFolder) {
            std::filesystem::rename(t / "made", t / "moved");
            std::filesystem::rename(t / "elsewhere", t / "made");
        }
        wxString reason;
        EXPECT_EQ(vd::folderop::GiveMadeFolderRights(made, reason), c.given) << c.reason;
        EXPECT_TRUE(reason.Contains(c.reason)) << reason;
        const std::filesystem::path other = c.place == Place::Link ? t / "elsewhere" : t / "made";
        EXPECT_EQ(vdtest::ModeOf(c.place == Place::Kept ? t / "made" : other), c.given ? 0500u : 0755u) << c.reason;
        ::chmod((t / "made").c_str(), 0755);
    }
    // A folder that needs no change, and a link, are not noted.
    vd::folderop::vdMadeFolder made;
    ASSERT_EQ(::chmod((dir / "a").c_str(), 0755), 0);
    EXPECT_FALSE(vd::folderop::NoteMadeFolder((dir / "a").string(), 0755, made));
    std::filesystem::create_directory_symlink(dir / "a", dir / "link");
    EXPECT_FALSE(vd::folderop::NoteMadeFolder((dir / "link").string(), 0500, made));
}

// Two files of one folder copy fail for different reasons: each error names its own, not the last one's.
TEST(FolderOpCopy, EachFileAFolderCopyCouldNotCopyKeepsItsOwnReason)
{
    vdtest::TempDir dir;
    // A name that fits its source folder, but not the deep target folder: the target's path passes the longest
    // path the system takes.
    const std::string longName(250, 'n');
    vdtest::WriteTree(dir / "a", {{"s/" + longName, "x", 1}, {"s/big.bin", std::string(64 << 10, 'b'), 2},
                                  {"s/fine.txt", "ok", 3}});
    std::filesystem::path deep = dir / "b";
    while ((deep / "s" / longName).string().size() <= PATH_MAX)
        deep /= std::string(200, 'd');
    std::filesystem::create_directories(deep);
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(deep) + "/", "");
    wxString from = W(dir / "a/s"), to = W(deep), undo = W(deep / "s");
    bool notCopied = false;
    {
        // A file size limit makes the large copy fail however privileged the test is.
        struct rlimit was {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = was;
        small.rlim_cur = 16 << 10;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        m.merge_copy_dir(from, to, "", "", undo, "", 1, nullptr, -1, "", "", notCopied);
        ::setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(vdtest::readBytes(deep / "s/fine.txt"), "ok");
    EXPECT_FALSE(std::filesystem::exists(deep / "s/big.bin"));
    EXPECT_FALSE(AnyStageFile(dir.path()));
    wxString errors = m.m_sMergeStatErrors;
    const wxArrayString lines = wxSplit(errors, '\n', '\0');
    ASSERT_EQ(lines.size(), 2u) << errors;
    const wxString tooLarge = wxString::FromUTF8(std::strerror(EFBIG));
    const wxString tooLong = wxString::FromUTF8(std::strerror(ENAMETOOLONG));
    for (const wxString& line : lines) {
        const bool big = line.Contains("big.bin");
        EXPECT_NE(big, line.Contains(wxString(longName))) << line;
        EXPECT_TRUE(line.Contains(big ? tooLarge : tooLong)) << line;
        EXPECT_FALSE(line.Contains(big ? tooLong : tooLarge)) << line;
    }
}

// Entries of a copied folder that cannot be looked at once listed (as a file removed meanwhile, here two whose
// paths pass the longest the system takes) are each named and left out; the files beside them are copied.
TEST(FolderOpCopy, AFolderCopyGoesOnPastEntriesItCannotLookAt)
{
    vdtest::TempDir dir;
    const std::string longName(250, 'n');
    std::filesystem::path deep = dir / "a";
    while ((deep / "s" / longName).string().size() < PATH_MAX)
        deep /= std::string(200, 'd');
    const std::vector<std::string> fine = {"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt"};
    for (const std::string& name : fine)
        dir.write((deep / "s" / name).lexically_relative(dir.path()).string(), name);
    {
        const int folder = ::open((deep / "s").c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(folder, 0);
        for (const std::string& name : {longName, std::string(251, 'm')}) {
            const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT, 0644);
            ASSERT_GE(fd, 0) << name;
            ::close(fd);
        }
        ::close(folder);
    }
    std::filesystem::create_directories(dir / "b");
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(deep) + "/", W(dir / "b") + "/", "");
    wxString from = W(deep / "s"), to = W(dir / "b"), undo = W(dir / "b/s");
    bool notCopied = false;
    m.merge_copy_dir(from, to, "", "", undo, "", 1, nullptr, -1, "", "", notCopied);
    for (const std::string& name : fine)
        EXPECT_EQ(vdtest::readBytes(dir / "b/s" / name), name);
    EXPECT_TRUE(notCopied);
    const wxArrayString lines = wxSplit(m.m_sMergeStatErrors, '\n', '\0');
    ASSERT_EQ(lines.size(), 2u) << m.m_sMergeStatErrors;
    for (const std::string& name : {longName, std::string(251, 'm')}) {
        EXPECT_FALSE(std::filesystem::exists(dir / "b/s" / name)) << name;
        const wxString named = "Cannot copy file " + W(deep / "s" / name) + ": ";
        EXPECT_TRUE(lines[0].StartsWith(named) || lines[1].StartsWith(named)) << m.m_sMergeStatErrors;
    }
}

// A link that cannot be made (its name does not fit the deep target folder), a folder whose place a file holds and
// a file whose place a folder holds are each named and left out; every entry beside them is still copied,
// whatever the listing's order.
TEST(FolderOpCopy, AFolderCopyGoesOnPastALinkItCannotMakeAndAFolderItCannotPlace)
{
    vdtest::TempDir dir;
    const std::string longName(250, 'n');
    const std::vector<std::string> fine = {"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt", "sub/x.txt"};
    std::vector<vdtest::TreeEntry> source = {{"s/clash/y.txt", "y", 1}, {"s/held.txt", "h", 1}};
    for (const std::string& name : fine)
        source.push_back({"s/" + name, name, 2});
    vdtest::WriteTree(dir / "a", source);
    std::filesystem::create_symlink("f1.txt", dir / "a/s" / longName);
    std::filesystem::path deep = dir / "b";
    while ((deep / "s" / longName).string().size() <= PATH_MAX)
        deep /= std::string(200, 'd');
    std::filesystem::create_directories(deep / "s");
    dir.write((deep / "s/clash").lexically_relative(dir.path()).string(), "a file");
    std::filesystem::create_directories(deep / "s/held.txt");
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    m.SetRoots(W(dir / "a") + "/", W(deep) + "/", "");
    wxString from = W(dir / "a/s"), to = W(deep), undo = W(deep / "s");
    bool notCopied = false;
    m.merge_copy_dir(from, to, "", "", undo, "", 1, nullptr, -1, "", "", notCopied);
    for (const std::string& name : fine)
        EXPECT_EQ(vdtest::readBytes(deep / "s" / name), name);
    EXPECT_EQ(vdtest::readBytes(deep / "s/clash"), "a file");
    EXPECT_TRUE(std::filesystem::is_directory(deep / "s/held.txt"));
    EXPECT_TRUE(notCopied);
    const wxArrayString lines = wxSplit(m.m_sMergeStatErrors, '\n', '\0');
    ASSERT_EQ(lines.size(), 3u) << m.m_sMergeStatErrors;
    const wxString link = "Cannot copy file " + W(deep / "s" / longName) + ": ";
    const wxString clash = "Cannot copy " + W(dir / "a/s/clash") + " to " + W(deep / "s/clash") +
                           ": a file is in the folder's place";
    const wxString held = "Cannot copy " + W(dir / "a/s/held.txt") + " to " + W(deep / "s/held.txt") +
                          ": a folder is in the file's place";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const wxString& l) { return l.StartsWith(link); }), 1)
        << m.m_sMergeStatErrors;
    for (const wxString& line : {clash, held})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line << "\n" << m.m_sMergeStatErrors;
    EXPECT_TRUE(m.m_sMergeStatErrors.Contains(wxString::FromUTF8(std::strerror(ENAMETOOLONG))));
}

TEST(FolderOpCopy, ArchiveKindsAndArchivesThatRefuseDeletion)
{
    vdtest::FolderOpHostStub host;
    CDirMergeD3M m(&host, 1, 0, -1, -1);
    const struct {
        unsigned long left, right;
        unsigned char ltr, rtl;
    } kinds[] = {{0, 0, 0, 0},
                 {korta_util::VD_ARCHIVE_ZIP, 0, 1, 3},
                 {0, korta_util::VD_ARCHIVE_TAR, 3, 1},
                 {korta_util::VD_ARCHIVE_RAR, korta_util::VD_ARCHIVE_ZIP, 2, 2},
                 {korta_util::VD_PATH_FOLDER, 0, 0, 0}};
    for (const auto& k : kinds) {
        host.archive[0] = k.left;
        host.archive[1] = k.right;
        EXPECT_EQ(m.IsDirectMergeWithArchive(1), k.ltr) << k.left << " " << k.right;
        EXPECT_EQ(m.IsDirectMergeWithArchive(0), k.rtl) << k.left << " " << k.right;
    }
    vdtest::RecordingPrompt prompt(wxID_OK);
    const struct {
        const char* name;
        bool allowed;
    } archives[] = {{"/x/a.tar.bz2/", false}, {"/x/a.TBZ", false}, {"/x/a.tb2", false}, {"/x/a.GZ", false},
                    {"/x/a.bz2", false},      {"/x/a.tar.gz", true}, {"/x/a.zip", true},  {"/x/plain", true}};
    int refused = 0;
    for (const auto& a : archives) {
        EXPECT_EQ(m.IsModificationPossibleInArchive(a.name), a.allowed) << a.name;
        refused += a.allowed ? 0 : 1;
    }
    EXPECT_EQ(prompt.asked, refused);
    EXPECT_EQ(prompt.message, L"File can't be deleted, selected archive does not allow deletion.");
}

TEST(FolderOpStage, SweepRemovesOnlyStagingLeftovers)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir.path(), {{".f.txt.vdpart-Ab12Cd", "half"},
                                   {"sub/.g.vdpart-zzzzzz", "half"},
                                   {".profile", "user's"},
                                   {".f.txt.vdpart-short", "user's: not six letters"},
                                   {".vdpart-abcdef", "user's: no target name"},
                                   {"f.txt", "whole"}});
    std::filesystem::create_directories(dir / "linked");
    vdtest::WriteTree(dir / "linked", {{".h.vdpart-qqqqqq", "behind a link"}});
    std::filesystem::create_directory_symlink(dir / "linked", dir / "sub/via");
    // A link copied as a link, caught before its rename: it goes, what it points at stays.
    std::filesystem::create_symlink(dir / "f.txt", dir / "sub/.l.vdpart-Lk12Mn");
    EXPECT_EQ(vd::folderop::SweepStageFiles(W(dir / "sub") + "/"), 2);
    EXPECT_EQ(vd::folderop::SweepStageFiles(W(dir.path())), 2); // the folder itself and "linked", never via the link
    const auto left = TreeState(dir.path());
    EXPECT_TRUE(left.count(".profile"));
    EXPECT_TRUE(left.count(".f.txt.vdpart-short"));
    EXPECT_TRUE(left.count(".vdpart-abcdef"));
    EXPECT_EQ(left.at("f.txt").bytes, "whole");
    EXPECT_FALSE(left.count("sub/.l.vdpart-Lk12Mn"));
    EXPECT_FALSE(AnyStageFile(dir / "linked"));
}

// A killed run's journal names the folders it wrote into: the next start removes the stage files and stage links
// left there, and the journal.
TEST(FolderOpStage, TheNextStartSweepsWhatAKilledRunNoted)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "t", {{".f.txt.vdpart-Ab12Cd", "half"}, {"f.txt", "whole"}});
    std::filesystem::create_symlink("f.txt", dir / "t/.l.vdpart-Lk12Mn");
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::filesystem::path journal = dir / "journal";
    std::filesystem::create_directories(journal);
    ASSERT_EQ(::chmod(journal.c_str(), 0700), 0); // the user's own, whatever the umask
    const std::string folder = (dir / "t").string();
    vdtest::WriteTree(journal, {{"stage-" + std::to_string(gone) + "-0.list", folder + std::string(1, '\0')}});
    vd::folderop::SetStageJournalFolder(journal.string());
    EXPECT_EQ(vd::folderop::SweepAfterKilledRuns(), 2);
    vd::folderop::SetStageJournalFolder("");
    EXPECT_EQ(TreeState(dir / "t").size(), 1u);
    EXPECT_EQ(TreeState(dir / "t").at("f.txt").bytes, "whole");
    EXPECT_TRUE(std::filesystem::is_empty(journal));
}

// The journal is a new file of the run's own in a folder of the user's own: a link planted at its name is never
// written through, and a folder others may write to is neither written to nor swept from.
TEST(FolderOpStage, AJournalIsNeverWrittenThroughAPlantedLinkNorKeptWhereOthersWrite)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir.path(), {{"victim", "precious"}, {"a/f.txt", "new"}, {"t/.g.txt.vdpart-Ab12Cd", "half"}});
    const std::filesystem::path journal = dir / "journal";
    std::filesystem::create_directories(journal);
    ASSERT_EQ(::chmod(journal.c_str(), 0700), 0);
    const std::string own = "stage-" + std::to_string(::getpid()) + "-";
    for (int n = 0; n < 400; ++n)
        std::filesystem::create_symlink(dir / "victim", journal / (own + std::to_string(n) + ".list"));
    vd::folderop::SetStageJournalFolder(journal.string());
    wxString why;
    EXPECT_TRUE(vd::folderop::CopyOneFile((dir / "a/f.txt").string(), (dir / "b.txt").string(), 0, &why)) << why;
    EXPECT_EQ(vdtest::readBytes(dir / "b.txt"), "new");
    EXPECT_EQ(vdtest::readBytes(dir / "victim"), "precious");

    // A journal of a run that is gone, in a folder everyone may write to, names nothing to sweep.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::filesystem::path shared = dir / "shared";
    std::filesystem::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    const std::string named = (dir / "t").string() + std::string(1, '\0');
    vdtest::WriteTree(shared, {{"stage-" + std::to_string(gone) + "-0.list", named}});
    vd::folderop::SetStageJournalFolder(shared.string());
    EXPECT_EQ(vd::folderop::SweepAfterKilledRuns(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "t/.g.txt.vdpart-Ab12Cd"));

    // Nor is a folder reached through a link at the journals' name, though the folder it leads to is private.
    vdtest::WriteTree(journal, {{"stage-" + std::to_string(gone) + "-0.list", named}});
    std::filesystem::create_directory_symlink(journal, dir / "through");
    vd::folderop::SetStageJournalFolder((dir / "through").string());
    EXPECT_EQ(vd::folderop::SweepAfterKilledRuns(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "t/.g.txt.vdpart-Ab12Cd"));
    vd::folderop::SetStageJournalFolder("");
}

// The journal is removed from the folder it was made in, even where that folder was moved meanwhile and another
// put at its name: a file of that name in the other folder is not the run's to remove.
TEST(FolderOpStage, AJournalIsRemovedFromTheFolderItWasMadeIn)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir.path(), {{"a/f.txt", "new"}});
    const std::filesystem::path journal = dir / "journal", moved = dir / "moved";
    std::filesystem::create_directories(journal);
    ASSERT_EQ(::chmod(journal.c_str(), 0700), 0);
    vd::folderop::SetStageJournalFolder(journal.string());
    std::string name;
    {
        vd::folderop::vdStagedCopies stage;
        ASSERT_TRUE(stage.Add((dir / "a/f.txt").string(), (dir / "b.txt").string(), 0, false));
        const auto made = TreeState(journal);
        ASSERT_EQ(made.size(), 1u) << "the copy is journalled";
        name = made.begin()->first;
        std::filesystem::rename(journal, moved);
        std::filesystem::create_directory(journal);
        ASSERT_EQ(::chmod(journal.c_str(), 0700), 0);
        vdtest::WriteTree(journal, {{name, "planted"}});
        EXPECT_TRUE(stage.Flush());
    }
    vd::folderop::SetStageJournalFolder("");
    EXPECT_EQ(vdtest::readBytes(dir / "b.txt"), "new");
    EXPECT_FALSE(std::filesystem::exists(moved / name));
    EXPECT_EQ(vdtest::readBytes(journal / name), "planted");
}

// Copies written by workers: each told once, in the order added, with its own reason; nothing visible under
// a target's name before the flush; a later copy to the same target wins; a discard leaves every target old.
TEST(FolderOpStage, WorkersStageEveryCopyAndTellEachOutcome)
{
    vdtest::TempDir dir;
    std::vector<vdtest::TreeEntry> src, dst;
    constexpr int kFiles = 64; // enough for the renames to be shared out
    for (int i = 0; i < kFiles; ++i) {
        // Empty, small and larger than one read of the fallback copy.
        const std::size_t size = i % 3 == 0 ? 0 : i % 3 == 1 ? 10 + i : (300 << 10) + i;
        std::string bytes(size, static_cast<char>('a' + i % 26));
        src.push_back({"s" + std::to_string(i), bytes + std::to_string(i), i});
        if (i % 2 == 0)
            dst.push_back({"t" + std::to_string(i), "old " + std::to_string(i), 1});
    }
    src.push_back({"late", "the later copy", 60});
    vdtest::WriteTree(dir / "a", src);
    vdtest::WriteTree(dir / "b", dst);
    std::filesystem::create_directories(dir / "b/folder-in-the-way");
    const std::string a = (dir / "a").string(), b = (dir / "b").string();

    struct Told {
        int times = 0;
        bool arrived = false;
        vd::folderop::StageError why = vd::folderop::StageError::None;
    };
    std::vector<Told> told(kFiles + 3);
    vd::folderop::vdStagedCopies stage(vd::folderop::vdStagedCopies::kWorkers);
    stage.OnDone = [&](std::size_t tag, bool arrived) {
        ++told[tag].times;
        told[tag].arrived = arrived;
        told[tag].why = arrived ? vd::folderop::StageError::None : stage.LastError();
    };
    for (int i = 0; i < kFiles; ++i)
        ASSERT_TRUE(stage.Add(a + "/s" + std::to_string(i), b + "/t" + std::to_string(i), 0, false, i));
    ASSERT_TRUE(stage.Add(a + "/missing", b + "/from-missing", 0, false, kFiles));
    ASSERT_TRUE(stage.Add(a + "/s1", b + "/folder-in-the-way", 0, false, kFiles + 1));
    ASSERT_TRUE(stage.Add(a + "/late", b + "/t0", 0, false, kFiles + 2)); // after t0's first copy
    for (int i = 0; i < kFiles; i += 2)
        EXPECT_EQ(vdtest::readBytes(dir / "b" / ("t" + std::to_string(i))), "old " + std::to_string(i));
    EXPECT_FALSE(std::filesystem::exists(dir / "b/t1"));

    EXPECT_FALSE(stage.Flush()); // two copies could not be staged
    for (std::size_t i = 0; i < told.size(); ++i)
        EXPECT_EQ(told[i].times, 1) << i;
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_TRUE(told[i].arrived) << i;
        if (i == 0)
            continue;
        const auto state = TreeState(dir / "b")["t" + std::to_string(i)];
        EXPECT_EQ(state, (FileState{src[i].bytes, vdtest::kTreeTimeBase + i})) << i;
    }
    EXPECT_EQ(told[kFiles].why, vd::folderop::StageError::SourceUnreadable);
    EXPECT_EQ(told[kFiles + 1].why, vd::folderop::StageError::TargetNotFile);
    EXPECT_TRUE(told[kFiles + 2].arrived);
    EXPECT_EQ(vdtest::readBytes(dir / "b/t0"), "the later copy");
    ASSERT_EQ(stage.Failed().size(), 2u);
    EXPECT_EQ(stage.Failed()[0].target, b + "/from-missing");
    EXPECT_EQ(stage.Failed()[0].error, vd::folderop::StageError::SourceUnreadable);
    EXPECT_EQ(stage.Failed()[1].target, b + "/folder-in-the-way");
    EXPECT_EQ(stage.Failed()[1].error, vd::folderop::StageError::TargetNotFile);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "b/folder-in-the-way"));
    EXPECT_FALSE(AnyStageFile(dir.path()));

    // Dropped while the workers write: more copies than may be queued, so some never start.
    const auto before = TreeState(dir / "b");
    std::vector<int> discarded(2 * vd::folderop::vdStagedCopies::kAheadFiles, 0);
    vd::folderop::vdStagedCopies dropped(vd::folderop::vdStagedCopies::kWorkers);
    dropped.OnDone = [&](std::size_t tag, bool arrived) { discarded[tag] += arrived ? 100 : 1; };
    for (std::size_t i = 0; i < discarded.size(); ++i) {
        const std::string small = a + "/s" + std::to_string(1 + 3 * (i % 20)); // the small sources
        ASSERT_TRUE(dropped.Add(small, b + "/t" + std::to_string(i % kFiles), 0, false, i));
    }
    dropped.Discard();
    EXPECT_EQ(std::count(discarded.begin(), discarded.end(), 1), static_cast<long>(discarded.size()));
    EXPECT_EQ(TreeState(dir / "b"), before);
    EXPECT_FALSE(AnyStageFile(dir.path()));
}

// Renames that fail in one flush are told one by one after it: each copy is told its own reason.
TEST(FolderOpStage, AFlushTellsEachFailedRenameItsOwnReason)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"x", "x", 1}, {"y", "y", 2}});
    const std::string a = (dir / "a").string(), b = (dir / "b").string();
    std::filesystem::create_directories(dir / "b");
    vd::folderop::vdStagedCopies stage; // no workers: each copy is staged at once, before its target changes
    std::map<std::size_t, wxString> told;
    stage.OnDone = [&](std::size_t tag, bool arrived) {
        told[tag] = arrived ? wxString("arrived") : stage.LastErrorText();
    };
    ASSERT_TRUE(stage.Add(a + "/x", b + "/kept", 0, true, 1));
    vdtest::WriteTree(dir / "b", {{"kept", "came first", 1}});
    ASSERT_TRUE(stage.Add(a + "/y", b + "/now-a-folder", 0, false, 2));
    vdtest::WriteTree(dir / "b", {{"now-a-folder/inside", "i", 1}});
    EXPECT_FALSE(stage.Flush());
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].ToStdString(),
              vd::folderop::StageErrorText(vd::folderop::StageError::TargetExists).ToStdString());
    EXPECT_TRUE(told[2].StartsWith(vd::folderop::StageErrorText(vd::folderop::StageError::WriteFailed))) << told[2];
    EXPECT_EQ(vdtest::readBytes(dir / "b/kept"), "came first");
    EXPECT_FALSE(AnyStageFile(dir.path()));
}

} // namespace
