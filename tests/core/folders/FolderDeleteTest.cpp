// The delete run: which side of each row goes by presence, prompt answer and sync action; links removed as
// links; nothing outside the compared folders touched; failures reported, not counted.
#include "folders/FolderOpExecutor.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "FolderOpHostStub.h"
#include "FolderTrees.h"
#include "folders/FolderOpModesHost.h"
#include "folders/FolderOpRun.h"
#include "folders/FolderResult.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/WidePath.h"

namespace {

using vdtest::TreeState;

using vdtest::W;

// A row of a file (or folder) named on the sides whose bits are set, under a parent row.
struct Row {
    directory_result_file_data parent;
    directory_result_file_data row;
    std::wstring name;
    Row(const std::wstring& n, std::uint64_t present, bool folder = false) : name(n)
    {
        row.pParent = &parent;
        row.dwStatus = present | (folder ? vd::folderstatus::kFolder : 0);
        if (present & 1)
            row.ptsFileName1 = name.data();
        if (present & 2)
            row.ptsFileName2 = name.data();
        if (present & 4)
            row.ptsFileName3 = name.data();
    }
    ~Row() { row.ptsFileName1 = row.ptsFileName2 = row.ptsFileName3 = nullptr; }
};

struct DeleteFixture {
    vdtest::TempDir dir;
    vdtest::FolderOpHostStub host;
    CDirMergeD3M del;
    DeleteFixture(int bSync = 0) : del(&host, 1, bSync, -1, -1)
    {
        vdtest::WriteTree(dir / "a", {{"both.txt", "a"}, {"left.txt", "l"}, {"s/in.txt", "x"}});
        vdtest::WriteTree(dir / "b", {{"both.txt", "b"}, {"right.txt", "r"}});
        vdtest::WriteTree(dir / "outside", {{"keep.txt", "k"}, {"tree/t.txt", "t"}});
        del.SetRoots(W(dir / "a") + "/", W(dir / "b") + "/", "");
    }
    void Queue(Row& r) { del.AddDataToDeleteList(W(dir / "a"), W(dir / "b"), nullptr, -1, -1, -1, &r.row, nullptr, 0); }
    int Run()
    {
        int updated = 0, updateResult = -7;
        return del.delete_files_or_folders(updated, 0, updateResult, 0, nullptr);
    }
};

TEST(FolderDelete, PromptAnswersChooseTheSideAndYesToAllStopsAsking)
{
    DeleteFixture f;
    Row left(L"left.txt", 1), both(L"both.txt", 3), right(L"right.txt", 2);
    f.Queue(left);
    f.Queue(both);
    f.Queue(right);
    // Yes for the one-sided row; Cancel for the row on both sides; then Yes to All.
    f.host.deleteAnswers = {{1, -1}, {4, -1}, {2, -1}};
    EXPECT_EQ(f.Run(), 1);
    ASSERT_EQ(f.host.deleteAsked.size(), 3u);
    EXPECT_EQ(f.host.deleteAsked[0][0], W(f.dir / "a/left.txt"));
    EXPECT_TRUE(f.host.deleteAsked[0][1].empty()); // a side that cannot be chosen is not offered
    EXPECT_EQ(f.host.deleteAsked[1][1], W(f.dir / "b/both.txt"));
    EXPECT_FALSE(std::filesystem::exists(f.dir / "a/left.txt"));
    EXPECT_TRUE(std::filesystem::exists(f.dir / "a/both.txt"));
    EXPECT_TRUE(std::filesystem::exists(f.dir / "b/both.txt"));
    EXPECT_FALSE(std::filesystem::exists(f.dir / "b/right.txt"));
    EXPECT_EQ(f.del.m_stMergeStatInfo.uiFilesDeleted, 2u);
    EXPECT_EQ(f.host.changed.size(), 2u);
    EXPECT_EQ(f.host.refreshes, 1);

    // Yes to All with "all sides" holds for the rest of the run without asking again.
    DeleteFixture g;
    Row b1(L"both.txt", 3), s(L"s", 1, true);
    g.Queue(b1);
    g.Queue(s);
    g.host.deleteAnswers = {{2, 3}};
    EXPECT_EQ(g.Run(), 1);
    EXPECT_EQ(g.host.deleteAsked.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(g.dir / "a/both.txt"));
    EXPECT_FALSE(std::filesystem::exists(g.dir / "b/both.txt"));
    EXPECT_FALSE(std::filesystem::exists(g.dir / "a/s"));
    EXPECT_EQ(g.del.m_stMergeStatInfo.uiFilesDeleted, 2u);
    EXPECT_EQ(g.del.m_stMergeStatInfo.uiFoldersDeleted, 1u);

    // Abort ends the run at once: later rows stay.
    DeleteFixture h;
    Row l2(L"left.txt", 1), r2(L"right.txt", 2);
    h.Queue(l2);
    h.Queue(r2);
    h.host.deleteAnswers = {{3, -1}};
    h.Run();
    EXPECT_TRUE(std::filesystem::exists(h.dir / "a/left.txt"));
    EXPECT_TRUE(std::filesystem::exists(h.dir / "b/right.txt"));
    EXPECT_EQ(h.host.deleteAsked.size(), 1u);
}

TEST(FolderDelete, LinksGoAsLinksAndNothingOutsideTheRootsIsTouched)
{
    DeleteFixture f;
    std::filesystem::create_directory_symlink(f.dir / "outside/tree", f.dir / "a/linkdir");
    std::filesystem::create_symlink(f.dir / "outside/keep.txt", f.dir / "a/linkfile");
    const auto outside = TreeState(f.dir / "outside");
    Row linkdir(L"linkdir", 1, true), linkfile(L"linkfile", 1);
    // Hostile names a damaged row could carry: out of the root by "..", and a path inside a linked folder.
    Row up(L"../outside/keep.txt", 1), through(L"linkdir/t.txt", 1), dotdot(L"..", 1, true);
    for (Row* r : {&through, &up, &dotdot, &linkdir, &linkfile})
        f.Queue(*r);
    f.host.deleteAnswers = {{2, 0}};
    f.Run();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(f.dir / "a/linkdir")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(f.dir / "a/linkfile")));
    EXPECT_EQ(TreeState(f.dir / "outside"), outside);
    EXPECT_TRUE(std::filesystem::exists(f.dir / "a/both.txt"));
    EXPECT_EQ(f.del.m_stMergeStatInfo.uiFilesDeleted, 1u);
    EXPECT_EQ(f.del.m_stMergeStatInfo.uiFoldersDeleted, 1u);
    EXPECT_NE(f.del.m_sMergeStatErrors.Find("outside the compared folders"), wxNOT_FOUND);

    // A remote side whose item cannot be listed for its server (no session record): refused with a clear error,
    // nothing local touched.
    DeleteFixture r;
    r.host.remote[1] = true;
    Row onRemote(L"right.txt", 2);
    r.del.AddDataToDeleteList(W(r.dir / "a"), W(r.dir / "b"), nullptr, -1, 2, -1, &onRemote.row, nullptr, 0);
    r.host.deleteAnswers = {{1, -1}};
    r.Run();
    EXPECT_TRUE(std::filesystem::exists(r.dir / "b/right.txt"));
    EXPECT_EQ(r.del.m_stMergeStatInfo.uiFilesDeleted, 0u);
    EXPECT_NE(r.del.m_sMergeStatErrors.Find("cannot be listed for its server"), wxNOT_FOUND);

    // Without compared folders nothing at all is deleted.
    DeleteFixture g;
    g.del.SetRoots("", "", "");
    Row l(L"left.txt", 1);
    g.Queue(l);
    g.host.deleteAnswers = {{1, -1}};
    g.Run();
    EXPECT_TRUE(std::filesystem::exists(g.dir / "a/left.txt"));
}

TEST(FolderDelete, SyncDeletesBySyncActionsWithoutAsking)
{
    const struct {
        const char* name;
        std::uint64_t present;
        unsigned char left, right;
        bool goneA, goneB;
    } cases[] = {
        {"left action deletes the left side", 3, 3, 0, true, false},
        {"right action deletes the right side", 3, 0, 3, false, true},
        {"both actions delete both", 3, 3, 3, true, true},
        {"a copy action deletes nothing", 3, 1, 2, false, false},
        {"a delete on an absent side deletes nothing", 2, 3, 0, false, false},
    };
    for (const auto& c : cases) {
        DeleteFixture f(1);
        vdtest::RecordingPrompt prompt(wxID_NO);
        Row r(L"both.txt", c.present);
        r.row.btActionLeft = c.left;
        r.row.btActionRight = c.right;
        f.del.AddDataToDeleteList(W(f.dir / "a"), W(f.dir / "b"), nullptr, -1, -1, -1, &r.row, nullptr, 1);
        f.Run();
        EXPECT_EQ(!std::filesystem::exists(f.dir / "a/both.txt"), c.goneA) << c.name;
        EXPECT_EQ(!std::filesystem::exists(f.dir / "b/both.txt"), c.goneB) << c.name;
        EXPECT_TRUE(f.host.deleteAsked.empty()) << c.name;
        EXPECT_EQ(prompt.asked, 0) << c.name;
    }
}

TEST(FolderDelete, AFailedDeleteAsksToRetryWithPathAndReasonAndIsNotCounted)
{
    // A folder in a file's place fails without the folder going; a folder that takes no changes keeps its file,
    // and a folder row whose own contents cannot go stays with them: the reason is the file's, which kept the
    // folder, not the folder's own "not empty".
    const struct {
        const char* name;
        const char* row;
        bool folderRow;
        const char* locked; // made read-only, below a
        int error;
        const char* kept; // the entry below the row that could not go, named in the reason
    } cases[] = {
        {"a folder in a file's place", "dir.txt", false, nullptr, EISDIR, nullptr},
        {"a file in a read-only folder", "left.txt", false, "", ::geteuid() == 0 ? EPERM : EACCES, nullptr},
        {"a folder whose file cannot go", "s", true, "s", ::geteuid() == 0 ? EPERM : EACCES, "in.txt"},
    };
    for (const auto& c : cases) {
        DeleteFixture f;
        const std::filesystem::path item = f.dir / "a" / c.row;
        if (c.error == EISDIR)
            std::filesystem::create_directories(item);
        vdtest::ReadOnlyFolders locked(c.locked ? std::vector<std::filesystem::path>{f.dir / "a" / c.locked}
                                                : std::vector<std::filesystem::path>{});
        ASSERT_TRUE(locked.Made()) << c.name;
        Row r(W(item.filename()).ToStdWstring(), 1, c.folderRow);
        f.Queue(r);
        f.host.deleteAnswers = {{1, -1}};
        vdtest::RecordingPrompt prompt({wxID_YES}, wxID_NO);
        f.Run();
        const wxString reason = c.kept ? "cannot remove " + W(item / c.kept) + ": " + std::strerror(c.error)
                                       : wxString(std::strerror(c.error));
        const wxString what = c.folderRow ? "folder" : "file";
        EXPECT_EQ(prompt.asked, 2) << c.name; // asked, tried again, asked, given up
        EXPECT_EQ(prompt.message, "Cannot delete " + what + (c.folderRow ? ". Try again ?" : "") + "\n" + W(item) +
                                      ": " + reason)
            << c.name;
        EXPECT_EQ(f.del.m_sMergeStatErrors, "Cannot delete " + what + " " + W(item) + ": " + reason) << c.name;
        EXPECT_TRUE(std::filesystem::exists(item)) << c.name;
        if (c.folderRow) {
            EXPECT_TRUE(std::filesystem::exists(item / "in.txt")) << c.name;
        }
        EXPECT_EQ(f.del.m_stMergeStatInfo.uiFilesDeleted + f.del.m_stMergeStatInfo.uiFoldersDeleted, 0u) << c.name;
        EXPECT_TRUE(f.host.changed.empty()) << c.name;
    }
}

TEST(FolderDelete, TheSelectedRowsOfACompareAreQueuedAndDeleted)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"s/both.txt", "a"}, {"t/left.txt", "l"}});
    vdtest::WriteTree(dir / "b", {{"s/both.txt", "b"}, {"s/right.txt", "r"}, {"t/", ""}});
    CDirModes modes(nullptr, 0, 0);
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    directory_result_file_data* root = modes.GetDirResult()->GetRootItem();
    auto find = [](directory_result_file_data* folder, const wchar_t* name) -> directory_result_file_data* {
        for (auto* chain : {folder->pFirstFolder, folder->pFirstFile})
            for (auto* r = chain; r; r = r->pNextItem)
                if ((r->ptsFileName1 && std::wstring(r->ptsFileName1) == name) ||
                    (r->ptsFileName2 && std::wstring(r->ptsFileName2) == name))
                    return r;
        return nullptr;
    };
    directory_result_file_data* right = find(find(root, L"s"), L"right.txt");
    directory_result_file_data* left = find(find(root, L"t"), L"left.txt");
    ASSERT_TRUE(right && left);
    vdDirModesOpHost host(modes);
    // The root row alone queues nothing; the others in selection order with their own folders.
    auto del = modes.PrepareDelete(&host, {root, right, left}, 0);
    ASSERT_NE(del->m_pDeleteList, nullptr);
    const DeleteData* first = del->m_pDeleteList;
    EXPECT_EQ(first->sSecondPath, modes.GetSidePath(2) + "s/");
    EXPECT_EQ(first->sFileName2, "right.txt");
    EXPECT_EQ(first->dwType & 7, 2u);
    ASSERT_NE(first->pNext, nullptr);
    EXPECT_EQ(first->pNext->sFirstPath, modes.GetSidePath(1) + "t/");
    EXPECT_EQ(first->pNext->pNext, nullptr);
    // Without a window to ask, the prompt answers Cancel and nothing goes.
    int updated = 0, updateResult = -1;
    del->delete_files_or_folders(updated, 0, updateResult, 0, nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir / "b/s/right.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "a/t/left.txt"));
    // Answered Yes to All, both go, and the common folder of what went is the compared folders' own.
    struct Yes : vdDirModesOpHost {
        using vdDirModesOpHost::vdDirModesOpHost;
        int AskToDelete(const wxString[3], const int[3], int&, bool) override { return 2; }
    } yes(modes);
    auto again = modes.PrepareDelete(&yes, {right, left}, 0);
    again->delete_files_or_folders(updated, 0, updateResult, 0, nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir / "b/s/right.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "a/t/left.txt"));
    EXPECT_EQ(again->m_stMergeStatInfo.uiFilesDeleted, 2u);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(yes.m_sShortest[0], modes.GetSidePath(1));
    EXPECT_EQ(yes.m_pShortestItem, root);
}

// A run whose work throws on its worker (here the delete question) ends as failed with what it threw, for the
// window to tell; nothing was deleted, and it never reads as a run that did its work.
TEST(FolderDelete, ARunThatThrowsEndsAsFailedNamingWhy)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"gone.txt", "a"}});
    vdtest::WriteTree(dir / "b", {{"gone.txt", "b"}});
    CDirModes modes(nullptr, 0, 0);
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    directory_result_file_data* root = modes.GetDirResult()->GetRootItem();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->pFirstFile, nullptr);
    struct Throws : vdDirModesOpHost {
        using vdDirModesOpHost::vdDirModesOpHost;
        int AskToDelete(const wxString[3], const int[3], int&, bool) override { throw std::length_error("no room"); }
    } host(modes);
    auto del = modes.PrepareDelete(&host, {root->pFirstFile}, 0);
    ASSERT_NE(del, nullptr);
    wxString summary;
    const vd::FolderOpOutcome outcome = vd::RunFolderOp(*del, vd::FolderOpKind::Delete, summary);
    EXPECT_EQ(outcome.failure, L"std::length_error: no room");
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.bUpdated, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "a/gone.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "b/gone.txt"));
}

} // namespace
