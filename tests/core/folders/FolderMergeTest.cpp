// Merges of a compared tree from side to side: what the controller queues from the rows, and what the merge
// run leaves on disk (bytes and times), with the older-over-newer question, stops and sync actions.
#include "folders/FolderOpExecutor.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "FolderOpHostStub.h"
#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FolderOpModesHost.h"
#include "folders/FolderOpStage.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowListing.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderSettings.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/services/MessageBoxButtons.h"
#include "support/ChildWork.h"
#include "support/RecordingPrompt.h"
#include "support/UsualUmask.h"
#include "support/WidePath.h"

namespace {

using vdtest::FileState;
using vdtest::TreeState;

// The row of a chain (a folder row's files or folders) whose first side is named `name`; null when none.
directory_result_file_data* RowNamed(directory_result_file_data* first, const wchar_t* name)
{
    for (auto* r = first; r; r = r->pNextItem)
        if (r->ptsFileName1 && std::wstring(r->ptsFileName1) == name)
            return r;
    return nullptr;
}

// A merge of the rows from the first side to the second, the newer-over-older question off and every other
// question answered OK; `result` is the run's answer. Null when there is nothing to merge.
std::unique_ptr<CDirMergeD3M> MergeLeftToRight(CDirModes& modes, vdFolderOpHost& host,
                                               const std::vector<directory_result_file_data*>& rows, int& result)
{
    auto m = modes.PrepareMerge(&host, 1, true, rows);
    if (!m)
        return m;
    m->prompt_newer = 0;
    vdtest::RecordingPrompt prompt(wxID_OK);
    int updated = 0;
    result = m->merge(m->m_ullTotalSize, updated, nullptr);
    return m;
}

// Two trees compared by a controller, with a host over its session.
struct Compared {
    vdtest::TempDir dir;
    CDirModes modes{nullptr, 0, 0};
    vdtest::FolderOpHostStub host;
    // `pipes`: paths below the folder made named pipes before the compare; `links`: path and what it leads to.
    Compared(const std::vector<vdtest::TreeEntry>& a, const std::vector<vdtest::TreeEntry>& b,
             const std::vector<std::string>& pipes = {},
             const std::vector<std::pair<std::string, std::string>>& links = {})
    {
        vdtest::WriteTree(dir / "a", a);
        vdtest::WriteTree(dir / "b", b);
        for (const std::string& p : pipes)
            EXPECT_EQ(::mkfifo((dir / p).c_str(), 0644), 0) << p;
        for (const auto& [path, to] : links)
            std::filesystem::create_symlink(to, dir / path);
        vdtest::CompareInModes(modes, dir / "a", dir / "b");
        host.pSession = &modes.Session();
    }
    directory_result_file_data* Root() { return modes.GetDirResult()->GetRootItem(); }
    directory_result_file_data* Find(directory_result_file_data* folder, const std::wstring& name)
    {
        for (auto* chain : {folder->pFirstFile, folder->pFirstFolder})
            for (auto* r = chain; r; r = r->pNextItem) {
                const wchar_t* n = r->ptsFileName1 ? r->ptsFileName1 : r->ptsFileName2;
                if (n && name == n)
                    return r;
            }
        return nullptr;
    }
    std::vector<std::string> Queue(CDirMergeD3M& m)
    {
        std::vector<std::string> out;
        for (MergeData* d = m.m_pMergeList; d; d = d->pNext_)
            out.push_back((d->sLeftPath_ + d->sLeftName_).Mid(dir.path().string().size()).utf8_string() + " " +
                          std::to_string(d->iUpdateResult_));
        return out;
    }
    int Run(CDirMergeD3M& m, int* aborted = nullptr)
    {
        int updated = 0;
        return m.merge(m.m_ullTotalSize, updated, aborted);
    }
};

TEST(FolderMerge, WholeTreeLeftToRightLeavesTheRightTreeAsTheLeftWhereTheyDiffered)
{
    // A file from before 1970 keeps its time too.
    const int before1970 = -static_cast<int>(vdtest::kTreeTimeBase) - 100000;
    Compared c({{"same.txt", "same", 1}, {"changed.txt", "left version", 5}, {"only.txt", "left only", 2},
                {"s/deep.txt", "deep", 3}, {"s/empty/", ""}, {"t/x.txt", "x", 4}, {"old.txt", "old", before1970}},
               {{"same.txt", "same", 1}, {"changed.txt", "right", 2}, {"right.txt", "stays", 7}, {"t/x.txt", "x", 4}});
    std::unique_ptr<CDirMergeD3M> m = c.modes.PrepareMerge(&c.host, 1, true, {c.Root()});
    ASSERT_NE(m, nullptr);
    // One entry per file or empty folder on the left; the last of each expanded folder refreshes it.
    const std::vector<std::string> expected = {"/a/s/empty 0", "/a/s/deep.txt 2", "/a/t/x.txt 2",
                                               "/a/changed.txt 0",  "/a/old.txt 0", "/a/only.txt 0",
                                               "/a/same.txt 2"};
    EXPECT_EQ(c.Queue(*m), expected);
    vdtest::RecordingPrompt prompt(wxID_NO);
    EXPECT_EQ(c.Run(*m), 1);
    EXPECT_EQ(prompt.asked, 0);
    const auto b = TreeState(c.dir / "b");
    const auto a = TreeState(c.dir / "a");
    for (const char* same : {"changed.txt", "only.txt", "s/deep.txt", "s/empty/", "t/x.txt", "same.txt", "old.txt"})
        EXPECT_EQ(b.at(same), a.at(same)) << same;
    EXPECT_EQ(b.at("old.txt").mtime, -100000);
    EXPECT_EQ(b.at("right.txt"), (FileState{"stays", vdtest::kTreeTimeBase + 7}));
    EXPECT_EQ(b.size(), a.size() + 1);
    // The identical rows were not copied: four files and one folder were.
    EXPECT_EQ(m->m_stMergeStatInfo.uiFilesCopied, 4u);
    EXPECT_EQ(m->m_stMergeStatInfo.uiFoldersCopied, 1u);
    EXPECT_EQ(c.host.lastDone, m->m_ullTotalSize);
}

// A compare by size and time calls two files of other bytes identical. One file the user picked alone (and was
// asked to overwrite) is still copied; in a wider selection, or inside a picked folder, such a pair is passed over
// as every identical row, and a byte-by-byte compare's identical file (here a hard link) is never rewritten.
TEST(FolderMerge, OnlyAFilePickedAloneIsCopiedThoughTheCompareCalledItIdentical)
{
    const struct {
        const char* name;
        int method;
        std::vector<std::wstring> picked; // "s/" names a row inside folder s
        const char* fAfter;
        const char* gAfter;
        unsigned copied;
        bool checksums = false;
    } cases[] = {
        {"one file by size and time", kFMSBasic, {L"f.txt"}, "left", "here", 1},
        {"a file and a folder", kFMSBasic, {L"f.txt", L"s"}, "rite", "here", 0},
        {"a folder and a file in it", kFMSBasic, {L"s", L"s/g.txt"}, "rite", "here", 0},
        {"one file compared byte by byte", kFMSFull, {L"f.txt"}, "left", "here", 0},
        {"one file compared by checksums", kFMSBasic, {L"f.txt"}, "left", "here", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TempDir dir;
        const bool byBytes = c.method == kFMSFull || c.checksums;
        vdtest::WriteTree(dir / "a", {{"f.txt", "left", 1}, {"s/g.txt", byBytes ? "here" : "gone", 1}});
        vdtest::WriteTree(dir / "b", {{"s/g.txt", "here", 1}});
        if (byBytes)
            std::filesystem::create_hard_link(dir / "a/f.txt", dir / "b/f.txt");
        else
            vdtest::WriteTree(dir / "b", {{"f.txt", "rite", 1}});
        CDirModes modes{nullptr, 0, 0};
        vdtest::FolderOpHostStub host;
        modes.Session().Settings().m_bUseCRC = c.checksums ? 1 : 0;
        modes.Session().Settings().m_iCRCMethodOnly = c.checksums ? 2 : 0; // MD5
        vdtest::CompareInModes(modes, dir / "a", dir / "b", c.method);
        host.pSession = &modes.Session();
        directory_result_file_data* root = modes.GetDirResult()->GetRootItem();
        if (c.checksums) {
            const directory_result_file_data* f = RowNamed(root->pFirstFile, L"f.txt");
            ASSERT_TRUE(f && vd::folderrow::Crc(f, 1) && vd::folderrow::Crc(f, 2)) << "the compare took checksums";
        }
        directory_result_file_data* s = RowNamed(root->pFirstFolder, L"s");
        ASSERT_NE(s, nullptr);
        std::vector<directory_result_file_data*> rows;
        for (const std::wstring& name : c.picked) {
            directory_result_file_data* row = name.starts_with(L"s/") ? RowNamed(s->pFirstFile, name.c_str() + 2)
                                              : name == L"s"          ? s
                                                                      : RowNamed(root->pFirstFile, name.c_str());
            ASSERT_NE(row, nullptr);
            const std::uint64_t identical = std::uint64_t(3) << vd::folderstatus::kIdentical;
            EXPECT_TRUE(row == s || (row->dwStatus & identical) == identical) << "called identical";
            rows.push_back(row);
        }
        int result = 0;
        std::unique_ptr<CDirMergeD3M> m = MergeLeftToRight(modes, host, rows, result);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(vdtest::readBytes(dir / "b/f.txt"), c.fAfter);
        EXPECT_EQ(vdtest::readBytes(dir / "b/s/g.txt"), c.gAfter);
        EXPECT_EQ(m->m_stMergeStatInfo.uiFilesCopied, c.copied);
        EXPECT_TRUE(m->m_sMergeStatErrors.empty()) << m->m_sMergeStatErrors;
        if (byBytes) {
            EXPECT_TRUE(std::filesystem::equivalent(dir / "a/f.txt", dir / "b/f.txt")) << "the hard link is kept";
        }
    }
}

// The folders a file's copy needs take the rights of the folders it came from: a private folder's files do not
// land in a folder everyone may read. A folder that was there keeps its own.
TEST(FolderMerge, FoldersMadeForACopyTakeTheRightsOfTheirSourceFolders)
{
    const vdtest::UsualUmask umask;
    Compared c({{"priv/sub/f.txt", "secret"}, {"open/g.txt", "g"}, {"kept/h.txt", "h"}}, {{"kept/other.txt", "o"}});
    ASSERT_EQ(::chmod((c.dir / "a/priv").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((c.dir / "a/priv/sub").c_str(), 0750), 0);
    ASSERT_EQ(::chmod((c.dir / "a/kept").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((c.dir / "b/kept").c_str(), 0755), 0);
    vdtest::CompareInModes(c.modes, c.dir / "a", c.dir / "b");
    int result = 0;
    ASSERT_NE(MergeLeftToRight(c.modes, c.host, {c.Root()}, result), nullptr);
    EXPECT_EQ(result, 1);
    const auto rights = [&c](const char* folder) {
        struct stat st {};
        return ::stat((c.dir / "b" / folder).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    };
    EXPECT_EQ(rights("priv"), 0700u);
    EXPECT_EQ(rights("priv/sub"), 0750u);
    EXPECT_EQ(rights("open"), 0755u);
    EXPECT_EQ(rights("kept"), 0755u);
    EXPECT_EQ(vdtest::TreeState(c.dir / "b").at("priv/sub/f.txt").bytes, "secret");
}

// The same holds for the folders above a link or an empty folder copied as a row of its own, and a shared
// folder's sticky bit goes along, so that those who may write there still may not remove others' files.
TEST(FolderMerge, FoldersMadeAboveARowCopiedAloneTakeTheRightsOfTheirSourceFolders)
{
    const vdtest::UsualUmask umask;
    Compared c({{"priv/keep.txt", "k"}, {"priv2/empty/", ""}, {"shared/f.txt", "f"}}, {{"other.txt", "o"}}, {},
               {{"a/priv/l", "/nowhere/at/all"}});
    ASSERT_EQ(::chmod((c.dir / "a/priv").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((c.dir / "a/priv2").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((c.dir / "a/shared").c_str(), 01777), 0);
    directory_result_file_data* priv = c.Find(c.Root(), L"priv");
    directory_result_file_data* priv2 = c.Find(c.Root(), L"priv2");
    directory_result_file_data* shared = c.Find(c.Root(), L"shared");
    ASSERT_TRUE(priv && priv2 && shared);
    directory_result_file_data* link = c.Find(priv, L"l");
    directory_result_file_data* empty = c.Find(priv2, L"empty");
    directory_result_file_data* file = c.Find(shared, L"f.txt");
    ASSERT_TRUE(link && empty && file);
    int result = 0;
    const auto m = MergeLeftToRight(c.modes, c.host, {link, empty, file}, result);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(m->m_sMergeStatErrors.empty()) << m->m_sMergeStatErrors;
    const auto rights = [&c](const char* folder) {
        struct stat st {};
        return ::lstat((c.dir / "b" / folder).c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    };
    EXPECT_EQ(rights("priv"), 0700u) << "above a link";
    EXPECT_EQ(rights("priv2"), 0700u) << "above an empty folder";
    EXPECT_NE(rights("priv2/empty"), 0u);
    EXPECT_EQ(rights("shared") & 01000, 01000u) << "the sticky bit";
    EXPECT_EQ(std::filesystem::read_symlink(c.dir / "b/priv/l"), "/nowhere/at/all");
}

TEST(FolderMerge, RightToLeftOfARightOnlyRowAndANonRecursiveFolder)
{
    Compared c({{"s/l.txt", "l", 1}}, {{"s/r.txt", "r", 2}, {"s/sub/r2.txt", "r2", 3}, {"top.txt", "t", 4}});
    c.modes.Session().View().SetRecursy(0);
    directory_result_file_data* s = c.Find(c.Root(), L"s");
    ASSERT_NE(s, nullptr);
    auto ltrOfRight = c.modes.PrepareMerge(&c.host, 1, true, {c.Find(c.Root(), L"top.txt")});
    EXPECT_EQ(ltrOfRight->m_pMergeList, nullptr); // not on the left: nothing to copy from there
    auto m = c.modes.PrepareMerge(&c.host, 1, false, {c.Find(c.Root(), L"top.txt"), s});
    // The sub-folder is not queued in a session that is not recursive.
    EXPECT_EQ(c.Queue(*m), (std::vector<std::string>{"/a/top.txt 1", "/a/s/r.txt 2"}));
    EXPECT_EQ(c.Run(*m), 1);
    EXPECT_EQ(vdtest::readBytes(c.dir / "a/top.txt"), "t");
    EXPECT_EQ(vdtest::readBytes(c.dir / "a/s/r.txt"), "r");
    EXPECT_FALSE(std::filesystem::exists(c.dir / "a/s/sub"));
    EXPECT_EQ(m->m_stMergeStatInfo.uiFilesCopied, 2u);
}

// A session that is not recursive merges a folder's files, not its sub-folders: after the run the folder and
// its files show as on both sides, while a sub-folder left behind still shows as on the source only, and one on
// both sides that differed still differs, as the disk has them.
TEST(FolderMerge, ANonRecursiveMergeShowsOnlyWhatItCopied)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"s/f.txt", "f", 1}, {"s/sub/g.txt", "g", 2}, {"s/both/h.txt", "left", 3}});
    vdtest::WriteTree(dir / "b", {{"s/keep.txt", "k", 4}, {"s/both/h.txt", "right", 5}});
    CDirModes modes{nullptr, 0, 0};
    vdDirModesOpHost host(modes);
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    modes.Session().View().SetRecursy(0);
    const auto child = [](directory_result_file_data* folder, const std::wstring& name) {
        for (auto* chain : {folder->pFirstFile, folder->pFirstFolder})
            for (auto* r = chain; r; r = r->pNextItem)
                if (const wchar_t* n = r->ptsFileName1 ? r->ptsFileName1 : r->ptsFileName2; n && name == n)
                    return r;
        return static_cast<directory_result_file_data*>(nullptr);
    };
    directory_result_file_data* s = child(modes.GetDirResult()->GetRootItem(), L"s");
    ASSERT_NE(s, nullptr);
    directory_result_file_data* f = child(s, L"f.txt");
    directory_result_file_data* sub = child(s, L"sub");
    directory_result_file_data* both = child(s, L"both");
    ASSERT_TRUE(f && sub && both);
    directory_result_file_data* g = child(sub, L"g.txt");
    directory_result_file_data* h = child(both, L"h.txt");
    ASSERT_TRUE(g && h);
    const std::uint64_t bothBefore = both->dwStatus, hBefore = h->dwStatus;
    const std::uint64_t identical = std::uint64_t(3) << vd::folderstatus::kIdentical; // sides 1 and 2
    ASSERT_NE(hBefore & identical, identical);

    auto m = modes.PrepareMerge(&host, 1, true, {s});
    int updated = 0;
    ASSERT_EQ(m->merge(m->m_ullTotalSize, updated, nullptr), 1);
    ASSERT_EQ(vdtest::readBytes(dir / "b/s/f.txt"), "f");
    ASSERT_FALSE(std::filesystem::exists(dir / "b/s/sub"));
    ASSERT_EQ(vdtest::readBytes(dir / "b/s/both/h.txt"), "right");

    EXPECT_TRUE(vd::folderrow::Exists(s, 2)) << "the merged folder is on both sides";
    EXPECT_TRUE(vd::folderrow::Exists(f, 2));
    EXPECT_EQ(f->dwStatus & identical, identical) << "a copied file is identical";
    EXPECT_FALSE(vd::folderrow::Exists(sub, 2)) << "a sub-folder not copied is not shown on the target";
    EXPECT_FALSE(vd::folderrow::Exists(g, 2));
    EXPECT_EQ(both->dwStatus, bothBefore) << "a sub-folder on both sides keeps its outcome";
    EXPECT_EQ(h->dwStatus, hBefore);
}

TEST(FolderMerge, AFolderNotListedYetIsCopiedWholeWhereItIsMissing)
{
    // A compare that is not recursive lists only the top level: the folders under it wait for their own compare.
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"new/f.txt", "f", 1}, {"new/deep/g.txt", "g", 2}, {"new/none/", ""}});
    vdtest::WriteTree(dir / "b", {{"keep.txt", "k", 3}});
    CDirModes modes{nullptr, 0, 0};
    vdDirModesOpHost host(modes);
    modes.Session().View().SetRecursy(0);
    modes.SetSidePath(1, (dir / "a").string() + "/");
    modes.SetSidePath(2, (dir / "b").string() + "/");
    ASSERT_TRUE(modes.Compare(0, 0, false));
    ASSERT_EQ(modes.WaitForCompare(), 1);
    directory_result_file_data* folder = nullptr;
    for (auto* r = modes.GetDirResult()->GetRootItem()->pFirstFolder; r; r = r->pNextItem)
        if (r->ptsFileName1 && std::wstring(r->ptsFileName1) == L"new")
            folder = r;
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->pFirstFile, nullptr);
    auto m = modes.PrepareMerge(&host, 1, true, {folder});
    ASSERT_NE(m->m_pMergeList, nullptr);
    EXPECT_EQ(m->m_pMergeList->pNext_, nullptr); // the folder as one entry
    int updated = 0;
    EXPECT_EQ(m->merge(m->m_ullTotalSize, updated, nullptr), 1);
    EXPECT_EQ(TreeState(dir / "b/new"), TreeState(dir / "a/new"));
    EXPECT_EQ(TreeState(dir / "b").at("keep.txt").bytes, "k");
    EXPECT_TRUE(vd::folderrow::Exists(folder, 2));
}

TEST(FolderMerge, OlderOverNewerIsAskedAndNoEndsTheRun)
{
    const std::vector<vdtest::TreeEntry> a = {{"1.txt", "old left", 1}, {"2.txt", "left", 1}};
    const std::vector<vdtest::TreeEntry> b = {{"1.txt", "newer right", 9}, {"2.txt", "newer right too", 9}};
    {
        Compared c(a, b);
        auto m = c.modes.PrepareMerge(&c.host, 1, true, {c.Root()});
        vdtest::RecordingPrompt prompt(wxID_NO);
        EXPECT_EQ(c.Run(*m), 0);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.message, L"Merge older file/folder over newer one?");
        EXPECT_EQ(TreeState(c.dir / "b").at("2.txt").bytes, "newer right too");
        EXPECT_EQ(TreeState(c.dir / "b").at("1.txt").bytes, "newer right");
    }
    {
        // Yes with "do not show again" ticked: the rest of the run copies without asking.
        Compared c(a, b);
        auto m = c.modes.PrepareMerge(&c.host, 1, true, {c.Root()});
        vdtest::RecordingPrompt prompt(wxID_YES);
        prompt.savedOut = kMsgResultYes << 1; // the box ticked: Yes from now on
        EXPECT_EQ(c.Run(*m), 1);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(vdtest::readBytes(c.dir / "b/1.txt"), "old left");
        EXPECT_EQ(vdtest::readBytes(c.dir / "b/2.txt"), "left");
    }
    {
        // Without the setting nothing is asked; right to left the newer side is the source and nothing is asked.
        Compared c(a, b);
        vdtest::RecordingPrompt prompt(wxID_NO);
        auto rtl = c.modes.PrepareMerge(&c.host, 1, false, {c.Root()});
        EXPECT_EQ(c.Run(*rtl), 1);
        EXPECT_EQ(vdtest::readBytes(c.dir / "a/1.txt"), "newer right");
        EXPECT_EQ(prompt.asked, 0);
    }
}

TEST(FolderMerge, AStopDropsTheWaitingCopiesAndTheTargetsKeepTheirBytes)
{
    std::vector<vdtest::TreeEntry> a, b;
    for (int i = 0; i < 6; ++i) {
        a.push_back({"f" + std::to_string(i), "new " + std::to_string(i), 9});
        b.push_back({"f" + std::to_string(i), "old " + std::to_string(i), 1});
    }
    Compared c(a, b);
    auto m = c.modes.PrepareMerge(&c.host, 1, true, {c.Root()});
    m->prompt_newer = 0;
    c.host.stopAfterProgress = 3; // the start's call, then two records
    int aborted = 0;
    EXPECT_EQ(c.Run(*m, &aborted), 0);
    EXPECT_EQ(aborted, 1);
    for (const auto& [name, state] : TreeState(c.dir / "b"))
        EXPECT_EQ(state.bytes.substr(0, 3), "old") << name;
    EXPECT_EQ(TreeState(c.dir / "b").size(), 6u); // no temporary left beside them
    EXPECT_EQ(m->m_stMergeStatInfo.uiFilesCopied, 0u);
}

// A copy that is refused names the file at fault: a pipe as the source is named itself, not the file it would
// have replaced; a folder in the target's place is named as the target.
TEST(FolderMerge, ARefusedCopyNamesTheFileAtFault)
{
    Compared c({{"p", "left", 9}, {"q", "left only", 9}}, {{"p", "right's own", 1}});
    std::filesystem::remove(c.dir / "a/p");
    ASSERT_EQ(::mkfifo((c.dir / "a/p").c_str(), 0644), 0);
    std::filesystem::create_directory(c.dir / "b/q");
    auto m = c.modes.PrepareMerge(&c.host, 1, true, {c.Root()});
    ASSERT_NE(m, nullptr);
    m->prompt_newer = 0;
    vdtest::RecordingPrompt prompt(wxID_OK);
    c.Run(*m);
    const wxString pipe = wxString((c.dir / "a/p").string()), replaced = wxString((c.dir / "b/p").string());
    const wxString inTheWay = wxString((c.dir / "b/q").string());
    const wxString& errors = m->m_sMergeStatErrors;
    EXPECT_NE(errors.Find("Cannot copy file " + pipe + ": the source cannot be read"), wxNOT_FOUND)
        << errors.utf8_string();
    EXPECT_EQ(errors.Find(replaced), wxNOT_FOUND) << errors.utf8_string();
    EXPECT_NE(errors.Find("Cannot copy file " + inTheWay + ": the target is not a file"), wxNOT_FOUND)
        << errors.utf8_string();
    ASSERT_EQ(prompt.asked, 1) << "once per run";
    EXPECT_NE(prompt.message.find(pipe.ToStdWstring()), std::wstring::npos);
    EXPECT_EQ(vdtest::readBytes(c.dir / "b/p"), "right's own");
    EXPECT_TRUE(std::filesystem::is_directory(c.dir / "b/q"));
    EXPECT_EQ(m->m_stMergeStatInfo.uiFilesCopied, 0u);
}

// Target files nobody may write are asked for, in a merge and in a sync alike, with an answer the box may keep
// for the rest of the run: Yes replaces, No leaves the file with its bytes and mode and names it in the errors,
// Cancel stops the run there. The writable files beside them are copied unless the run stopped before them.
TEST(FolderMerge, AReadOnlyTargetIsReplacedOnlyOnceTheUserAgrees)
{
    const unsigned ask = 1;
    const struct {
        const char* what;
        std::deque<int> answers;
        unsigned saved; // what the box keeps after its answer
        int asked;
        const char* replaced; // of ro1, ro2, ro3: '1' replaced
        bool lastCopied;      // the writable file after them
    } cases[] = {
        {"yes to all", {wxID_YES}, kMsgResultYes << 1, 1, "111", true},
        {"no to all", {wxID_NO}, kMsgResultNo << 1, 1, "000", true},
        {"asked each time", {wxID_YES, wxID_NO, wxID_YES}, ask, 3, "101", true},
        {"cancel", {wxID_CANCEL}, ask, 1, "000", false},
    };
    const std::filesystem::perms readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    const wchar_t* const order[] = {L"a.txt", L"ro1.txt", L"ro2.txt", L"ro3.txt", L"z.txt"};
    for (const bool sync : {false, true})
        for (const auto& k : cases) {
            const std::string what = std::string(sync ? "sync, " : "merge, ") + k.what;
            Compared c({{"a.txt", "left a", 9}, {"ro1.txt", "left 1", 9}, {"ro2.txt", "left 2", 9},
                        {"ro3.txt", "left 3", 9}, {"z.txt", "left z", 9}},
                       {{"a.txt", "right a", 1}, {"ro1.txt", "right 1", 1}, {"ro2.txt", "right 2", 1},
                        {"ro3.txt", "right 3", 1}, {"z.txt", "right z", 1}});
            for (const char* ro : {"ro1.txt", "ro2.txt", "ro3.txt"})
                std::filesystem::permissions(c.dir / "b" / ro, readOnly);
            CDirMergeD3M m(&c.host, 1, sync ? 1 : 0, -1, -1);
            m.SetRoots(c.modes.GetSidePath(1), c.modes.GetSidePath(2), "");
            m.prompt_newer = 0;
            MergeData* last = nullptr;
            for (const wchar_t* name : order) {
                directory_result_file_data* row = c.Find(c.Root(), name);
                ASSERT_NE(row, nullptr) << what;
                row->btActionLeft = 1;
                m.AddDataToMergeList(c.modes.GetSidePath(1), c.modes.GetSidePath(2), "", "", row, 1, 1, &last,
                                     sync ? 1 : 0);
            }
            vdtest::RecordingPrompt prompt(k.answers, wxID_NO);
            prompt.savedOut = k.saved;
            wxString summary;
            int aborted = 0;
            if (sync)
                CDirModes::RunSynchronization(m, summary);
            else
                c.Run(m, &aborted);
            EXPECT_EQ(prompt.asked, k.asked) << what;
            EXPECT_EQ(prompt.messages.front(), L"Overwrite the file:\n" + vdtest::W(c.dir / "b/ro1.txt").ToStdWstring())
                << what;
            EXPECT_NE(prompt.style & wxCANCEL, 0) << what;
            EXPECT_EQ(vdtest::readBytes(c.dir / "b/a.txt"), "left a") << what;
            EXPECT_EQ(vdtest::readBytes(c.dir / "b/z.txt"), k.lastCopied ? "left z" : "right z") << what;
            unsigned replaced = 0;
            const wxString errors = m.m_sMergeStatErrors;
            for (int i = 0; i < 3; ++i) {
                const std::string name = "ro" + std::to_string(i + 1) + ".txt";
                const std::filesystem::path target = c.dir / "b" / name;
                const wxString left = "Cannot copy file " + vdtest::W(target) + ": it is read-only and was left as it is";
                const bool stopped = !k.lastCopied && i > 0; // never reached
                if (k.replaced[i] == '1') {
                    ++replaced;
                    EXPECT_EQ(vdtest::readBytes(target), "left " + std::to_string(i + 1)) << what << " " << name;
                    EXPECT_EQ(errors.Find(left), wxNOT_FOUND) << what << " " << name;
                } else {
                    EXPECT_EQ(vdtest::readBytes(target), "right " + std::to_string(i + 1)) << what << " " << name;
                    EXPECT_EQ(std::filesystem::status(target).permissions(), readOnly) << what << " " << name;
                    EXPECT_EQ(errors.Find(left) != wxNOT_FOUND, !stopped) << what << " " << name << ": " << errors;
                }
            }
            const unsigned copied = replaced + (k.lastCopied ? 2u : 1u);
            EXPECT_EQ(m.m_stMergeStatInfo.uiFilesCopied, copied) << what;
            // A cancelled run says so, with what it did before the stop.
            if (sync) {
                EXPECT_TRUE(summary.Contains(wxString::Format("Files Copied: %u\n", copied))) << what << summary;
                EXPECT_EQ(summary.Contains("Folder Synchronization was canceled."), !k.lastCopied) << what << summary;
                EXPECT_EQ(summary.Contains("Synchronization completed."), k.lastCopied) << what << summary;
            } else {
                EXPECT_EQ(aborted, k.lastCopied ? 0 : 1) << what;
            }
        }
}

// A link in the target tree to a read-only file elsewhere is replaced by the copy, not written through: nobody
// is asked about a file the run leaves alone.
TEST(FolderMerge, ALinkToAReadOnlyFileIsReplacedWithoutAQuestion)
{
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"l.txt", "left", 9}});
    vdtest::WriteTree(dir / "b", {});
    const std::filesystem::path outside = dir.write("outside.txt", "outside");
    std::filesystem::permissions(outside, std::filesystem::perms::owner_read);
    std::filesystem::create_symlink(outside, dir / "b/l.txt");
    CDirModes modes{nullptr, 0, 0};
    vdtest::FolderOpHostStub host;
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    host.pSession = &modes.Session();
    auto m = modes.PrepareMerge(&host, 1, true, {modes.GetDirResult()->GetRootItem()});
    ASSERT_NE(m, nullptr);
    m->prompt_newer = 0;
    vdtest::RecordingPrompt prompt(wxID_NO);
    int updated = 0;
    m->merge(m->m_ullTotalSize, updated, nullptr);
    EXPECT_EQ(prompt.asked, 0) << prompt.message;
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "b/l.txt"));
    EXPECT_EQ(vdtest::readBytes(dir / "b/l.txt"), "left");
    EXPECT_EQ(vdtest::readBytes(outside), "outside");
    EXPECT_EQ(m->m_sMergeStatErrors, "");
}

TEST(FolderMerge, SyncRecordsTakeTheirDirectionFromTheirActions)
{
    Compared c({{"l.txt", "from left", 1}, {"r.txt", "left r", 1}, {"n.txt", "left n", 1}},
               {{"l.txt", "right l", 2}, {"r.txt", "from right", 2}, {"n.txt", "right n", 2}});
    CDirMergeD3M m(&c.host, 1, 1, -1, -1);
    m.SetRoots(c.modes.GetSidePath(1), c.modes.GetSidePath(2), "");
    m.prompt_newer = 0;
    const struct {
        const wchar_t* name;
        unsigned char left, right;
    } actions[] = {{L"l.txt", 1, 0}, {L"r.txt", 3, 2}, {L"n.txt", 1, 2}};
    MergeData* last = nullptr;
    for (const auto& act : actions) {
        directory_result_file_data* row = c.Find(c.Root(), act.name);
        ASSERT_NE(row, nullptr);
        row->btActionLeft = act.left;
        row->btActionRight = act.right;
        m.AddDataToMergeList(c.modes.GetSidePath(1), c.modes.GetSidePath(2), "", "", row, 1, 1, &last, 1);
    }
    EXPECT_EQ(c.Run(m), 1);
    EXPECT_EQ(vdtest::readBytes(c.dir / "b/l.txt"), "from left");
    EXPECT_EQ(vdtest::readBytes(c.dir / "a/r.txt"), "from right");
    EXPECT_EQ(vdtest::readBytes(c.dir / "a/n.txt"), "left n");
    EXPECT_EQ(vdtest::readBytes(c.dir / "b/n.txt"), "right n");
    EXPECT_EQ(m.m_stMergeStatInfo.uiFilesCopied, 2u);
}

TEST(FolderMerge, TheRowsShowTheCopiesWithoutANewCompare)
{
    Compared c({{"changed.txt", "left version", 5}, {"n/deep/only.txt", "left only", 2}, {"same.txt", "s", 1}},
               {{"changed.txt", "right", 2}, {"same.txt", "s", 1}, {"r.txt", "right only", 3}});
    vdDirModesOpHost host(c.modes);
    auto m = c.modes.PrepareMerge(&host, 1, true, {c.Root()});
    m->prompt_newer = 0;
    int updated = 0;
    ASSERT_EQ(m->merge(m->m_ullTotalSize, updated, nullptr), 1);
    EXPECT_EQ(updated, 1);
    vd::stRowCounts counts;
    std::vector<std::string> rows;
    for (const vd::stFileRowLine& line : vd::ListFileRows(c.Root(), false, counts))
        rows.push_back(line.sState + " " + line.sPath);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"= changed.txt", "= n/deep/only.txt", "= same.txt", "> r.txt"}));
    // The copied row took the left side's name, folder, size and date on the right.
    directory_result_file_data* deep = c.Find(c.Find(c.Root(), L"n"), L"deep");
    ASSERT_NE(deep, nullptr);
    directory_result_file_data* only = c.Find(deep, L"only.txt");
    ASSERT_NE(only, nullptr);
    EXPECT_STREQ(only->ptsFileName2, L"only.txt");
    EXPECT_EQ(wxString(vd::folderrow::Dir(only, 2)), c.modes.GetSidePath(2) + "n/deep/");
    EXPECT_EQ(only->file2_filesize, only->file1_filesize);
    EXPECT_EQ(only->file2_modified, only->file1_modified);
    EXPECT_EQ(only->btSt1, 1);
    EXPECT_EQ(only->btSt2, 1);
    // Its folders exist on the right now, in the rows as on disk.
    for (directory_result_file_data* up = deep; up; up = up->pParent)
        EXPECT_TRUE(vd::folderrow::Exists(up, 2));
    EXPECT_TRUE(std::filesystem::is_regular_file(c.dir / "b/n/deep/only.txt"));
}

// Links that lead out of both trees are entries of their own: compared by their target texts, copied as links,
// and what they point at is never read into the trees, written or removed. A link within its tree is followed by
// the scan and compared by what it points at, so it matches a plain file of those bytes, and a merge copies those
// bytes.
TEST(FolderMerge, LinksOutOfTheTreesAreComparedAndCopiedAsLinks)
{
    namespace fsys = std::filesystem;
    vdtest::TempDir dir;
    const fsys::path out = dir / "outside";
    vdtest::WriteTree(out, {{"v1.txt", "outside one", 1}, {"v2.txt", "outside two", 1}, {"far/x.txt", "x", 1}});
    vdtest::WriteTree(dir / "a", {{"keep.txt", "k", 1}, {"v1.txt", "inside one", 1}});
    vdtest::WriteTree(dir / "b", {{"keep.txt", "k", 1},
                                  {"file", "outside one", 1},
                                  {"v1.txt", "inside one", 1},
                                  {"cur", "inside one", 1},    // the bytes the left link points at
                                  {"cur2", "inside two", 1}}); // other bytes of that length and time
    const struct {
        const char* side;
        const char* name;
        fsys::path target;
    } links[] = {
        {"a", "same", out / "v1.txt"},    {"b", "same", out / "v1.txt"},
        {"a", "differs", out / "v1.txt"}, {"b", "differs", out / "v2.txt"}, // texts of one length
        {"a", "alone", out / "far"},                                        // a folder out of the trees
        {"a", "file", out / "v1.txt"}, // the right side has a file of the bytes it points at
        {"a", "cur", "v1.txt"},         {"a", "cur2", "v1.txt"}, // links within the left tree
    };
    for (const auto& l : links) {
        const fsys::path at = dir / l.side / l.name;
        fsys::create_symlink(l.target, at);
        if (l.target.is_relative())
            continue; // followed: its time is its target's
        const timespec times[2] = {{vdtest::kTreeTimeBase + 3, 600000000}, {vdtest::kTreeTimeBase + 3, 600000000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, at.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    }
    const auto outsideBefore = TreeState(out);
    CDirModes modes{nullptr, 0, 0};
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    directory_result_file_data* root = modes.GetDirResult()->GetRootItem();
    const auto rows = [&] {
        vd::stRowCounts counts;
        std::vector<std::string> shown;
        for (const vd::stFileRowLine& line : vd::ListFileRows(root, false, counts))
            shown.push_back(line.sState + " " + line.sPath);
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    EXPECT_EQ(rows(), (std::vector<std::string>{"! cur2", "! differs", "! file", "< alone", "= cur", "= keep.txt",
                                                "= same", "= v1.txt"}));

    vdDirModesOpHost host(modes);
    auto m = modes.PrepareMerge(&host, 1, true, {root});
    ASSERT_NE(m, nullptr);
    m->prompt_newer = 0;
    vdtest::RecordingPrompt prompt(wxID_OK);
    int updated = 0;
    EXPECT_EQ(m->merge(m->m_ullTotalSize, updated, nullptr), 1);
    EXPECT_EQ(prompt.asked, 0) << wxString(prompt.message).utf8_string();
    EXPECT_TRUE(m->m_sMergeStatErrors.empty()) << m->m_sMergeStatErrors.utf8_string();
    const auto b = TreeState(dir / "b");
    for (const char* name : {"same", "differs", "file"})
        EXPECT_EQ(b.at(name).bytes, "-> " + (out / "v1.txt").string()) << name;
    EXPECT_EQ(b.at("alone").bytes, "-> " + (out / "far").string());
    struct stat copied {};
    ASSERT_EQ(::lstat((dir / "b/differs").c_str(), &copied), 0);
    EXPECT_EQ(copied.st_mtim.tv_sec, vdtest::kTreeTimeBase + 3);
    EXPECT_EQ(copied.st_mtim.tv_nsec, 600000000) << "a copied link keeps its time's part of a second";
    EXPECT_EQ(b.at("cur").bytes, "inside one") << "a match is left alone";
    EXPECT_EQ(b.at("cur2").bytes, "inside one");
    EXPECT_EQ(b.size(), 8u) << "nothing of the folder out of the trees came in";
    EXPECT_EQ(TreeState(out), outsideBefore);
    EXPECT_EQ(rows(), (std::vector<std::string>{"= alone", "= cur", "= cur2", "= differs", "= file", "= keep.txt",
                                                "= same", "= v1.txt"}));
}

// A link out of the right tree where the left has a real folder: merging the folder or a file in it must not
// write through the link into the folder it points at. The row is refused with an error of its own.
TEST(FolderMerge, AFolderLinkOutOfTheTargetTreeIsNeverWrittenThrough)
{
    namespace fsys = std::filesystem;
    const struct {
        const char* name;
        bool wholeFolder;
        int recursive;
    } cases[] = {{"the folder row", true, 1}, {"a file row in it", false, 1}, {"the folder not listed yet", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TempDir dir;
        vdtest::WriteTree(dir / "elsewhere", {{"own.txt", "own", 1}});
        vdtest::WriteTree(dir / "a", {{"sub/x.txt", "x", 2}, {"sub/y/z.txt", "z", 2}});
        vdtest::WriteTree(dir / "b", {{"keep.txt", "k", 1}});
        fsys::create_symlink(dir / "elsewhere", dir / "b/sub");
        const auto outsideBefore = TreeState(dir / "elsewhere");
        CDirModes modes{nullptr, 0, 0};
        modes.Session().View().SetRecursy(c.recursive);
        modes.SetSidePath(1, (dir / "a").string() + "/");
        modes.SetSidePath(2, (dir / "b").string() + "/");
        ASSERT_TRUE(modes.Compare(0, 0, false));
        ASSERT_EQ(modes.WaitForCompare(), 1);
        directory_result_file_data* sub = RowNamed(modes.GetDirResult()->GetRootItem()->pFirstFolder, L"sub");
        ASSERT_NE(sub, nullptr);
        directory_result_file_data* row = sub;
        if (!c.wholeFolder) {
            row = sub->pFirstFile;
            ASSERT_NE(row, nullptr);
        }
        vdDirModesOpHost host(modes);
        int result = 0;
        auto m = MergeLeftToRight(modes, host, {row}, result);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(TreeState(dir / "elsewhere"), outsideBefore);
        EXPECT_TRUE(fsys::is_symlink(dir / "b/sub"));
        EXPECT_FALSE(m->m_sMergeStatErrors.empty());
        EXPECT_FALSE(vd::folderrow::Exists(row, 2));
    }
}

// A file copied over or from a link: a link the scan followed goes as the bytes it points at, and a plain file
// replaces a link out of the tree without following it. Either way the row is "=" because the sides are.
TEST(FolderMerge, AFileMergedOverOrFromALinkLeavesBothSidesTheSame)
{
    namespace fsys = std::filesystem;
    const struct {
        const char* name;
        const char* leftLink;  // the left cur as a link to this, else a file "one"
        const char* rightLink; // the right cur as a link to this, else a file "xyz"
        const char* expected;  // what the right cur holds after
    } cases[] = {
        {"a link within the left tree", "v1.txt", nullptr, "one"},
        {"a file over a link out of the right tree", nullptr, "OUT", "one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TempDir dir;
        vdtest::WriteTree(dir / "outside", {{"t.txt", "out", 1}});
        vdtest::WriteTree(dir / "a", {{"v1.txt", "one", 1}});
        vdtest::WriteTree(dir / "b", {{"v1.txt", "two", 1}});
        if (c.leftLink)
            fsys::create_symlink(c.leftLink, dir / "a/cur");
        else
            vdtest::WriteTree(dir / "a", {{"cur", "one", 2}});
        if (c.rightLink)
            fsys::create_symlink(dir / "outside/t.txt", dir / "b/cur");
        else
            vdtest::WriteTree(dir / "b", {{"cur", "xyz", 2}});
        const auto outsideBefore = TreeState(dir / "outside");
        CDirModes modes{nullptr, 0, 0};
        vdtest::CompareInModes(modes, dir / "a", dir / "b");
        directory_result_file_data* cur = RowNamed(modes.GetDirResult()->GetRootItem()->pFirstFile, L"cur");
        ASSERT_NE(cur, nullptr);
        vdDirModesOpHost host(modes);
        int result = 0;
        auto m = MergeLeftToRight(modes, host, {cur}, result);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(m->m_sMergeStatErrors.empty()) << m->m_sMergeStatErrors.utf8_string();
        EXPECT_FALSE(fsys::is_symlink(dir / "b/cur"));
        EXPECT_EQ(vdtest::readBytes(dir / "b/cur"), c.expected);
        EXPECT_EQ(vdtest::readBytes(dir / "b/v1.txt"), "two");
        EXPECT_EQ(TreeState(dir / "outside"), outsideBefore);
        vd::stRowCounts counts;
        bool listed = false;
        for (const vd::stFileRowLine& line : vd::ListFileRows(modes.GetDirResult()->GetRootItem(), false, counts))
            if (line.sPath == "cur") {
                listed = true;
                EXPECT_EQ(line.sState, "=");
            }
        EXPECT_TRUE(listed) << "the merged row is still listed";
    }
}

// A link leading nowhere has no bytes to copy: merged, it goes as the link it is, as a folder copy takes it.
TEST(FolderMerge, ADanglingLinkIsMergedAsALink)
{
    namespace fsys = std::filesystem;
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"keep.txt", "k", 1}});
    vdtest::WriteTree(dir / "b", {{"keep.txt", "k", 1}});
    fsys::create_symlink("gone.txt", dir / "a/dead");
    CDirModes modes{nullptr, 0, 0};
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    directory_result_file_data* dead = RowNamed(modes.GetDirResult()->GetRootItem()->pFirstFile, L"dead");
    ASSERT_NE(dead, nullptr);
    vdDirModesOpHost host(modes);
    int result = 0;
    auto m = MergeLeftToRight(modes, host, {dead}, result);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(m->m_sMergeStatErrors.empty()) << m->m_sMergeStatErrors.utf8_string();
    ASSERT_TRUE(fsys::is_symlink(dir / "b/dead"));
    EXPECT_EQ(fsys::read_symlink(dir / "b/dead"), "gone.txt");
}

// A link back to a folder it lies in has a folder row that is never listed: merged, it goes as the link it is, not
// as a copy of the tree it leads back to, at the top of the tree or below.
TEST(FolderMerge, ALinkThatLoopsIsMergedAsALink)
{
    namespace fsys = std::filesystem;
    Compared c({{"real/f.txt", "f", 1}, {"whole/g.txt", "g", 2}}, {});
    fsys::create_directory_symlink(".", c.dir / "a/self");
    fsys::create_directory_symlink("..", c.dir / "a/real/back");
    fsys::create_directory_symlink("..", c.dir / "a/whole/up");
    vdtest::CompareInModes(c.modes, c.dir / "a", c.dir / "b");
    c.host.pSession = &c.modes.Session();
    std::unique_ptr<CDirMergeD3M> m = c.modes.PrepareMerge(&c.host, 1, true, {c.Root()});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(c.Run(*m), 1);
    EXPECT_TRUE(m->m_sMergeStatErrors.empty()) << m->m_sMergeStatErrors.utf8_string();
    const auto b = TreeState(c.dir / "b");
    EXPECT_EQ(b, TreeState(c.dir / "a"));
    EXPECT_EQ(b.at("self").bytes, "-> .");
    EXPECT_EQ(b.at("real/back").bytes, "-> ..");
    EXPECT_EQ(b.at("whole/up").bytes, "-> ..");
}

// The merge of the whole tree "a" and "b" below a folder (args: the folder), its journal in "home" there.
VD_CHILD_WORK(MergeIntoFolderTargetCannotRead)
{
    const std::filesystem::path dir = args.at(0);
    ::setenv("HOME", (dir / "home").c_str(), 1);
    CDirModes modes{nullptr, 0, 0};
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    vdtest::FolderOpHostStub host;
    host.pSession = &modes.Session();
    std::unique_ptr<CDirMergeD3M> m =
        modes.PrepareMerge(&host, 1, false, {modes.GetDirResult()->GetRootItem()});
    if (!m)
        return 11;
    m->prompt_newer = 0;
    vdtest::RecordingPrompt prompt(wxID_OK);
    int updated = 0;
    m->merge(m->m_ullTotalSize, updated, nullptr);
    const wxString& said = m->m_sMergeStatErrors;
    if (!said.Contains(vdtest::W(dir / "b/shut/kept.txt")) || !said.Contains(vdtest::W(dir / "b/shut/deep")))
        return 12;
    return 0;
}

// A folder the target side cannot read tells nothing of what it holds: a merge of the whole tree copies nothing
// into it, for what looks like the source's alone may be there, and names what it left; the rest of the tree is
// merged. As nobody, in a child: root reads any folder.
TEST(FolderMerge, NothingIsCopiedIntoAFolderTheTargetCannotRead)
{
    const vdtest::UsualUmask umask;
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"shut/kept.txt", "LEFT", 1}});
    vdtest::WriteTree(dir / "b", {{"shut/kept.txt", "RIGHT", 2}, {"shut/deep/d.txt", "D", 3}, {"new.txt", "N", 4}});
    std::filesystem::create_directories(dir / "home");
    ::chmod(dir.path().c_str(), 0755);
    if (::geteuid() == 0) {
        for (const char* own : {"a", "a/shut", "home"})
            ASSERT_EQ(::chown((dir / own).c_str(), vdtest::kNobodyId, vdtest::kNobodyId), 0);
    }
    ASSERT_EQ(::chmod((dir / "a/shut").c_str(), 0300), 0); // may be written and entered, not read
    const int code = vdtest::ExitCodeAsNobody(MergeIntoFolderTargetCannotRead, {dir.path().string()});
    ::chmod((dir / "a/shut").c_str(), 0755);
    EXPECT_EQ(code, 0) << "11: nothing to merge, 12: what was left not named";
    EXPECT_EQ(vdtest::readBytes(dir / "a/shut/kept.txt"), "LEFT");
    EXPECT_FALSE(std::filesystem::exists(dir / "a/shut/deep"));
    EXPECT_EQ(vdtest::readBytes(dir / "a/new.txt"), "N");
}

// A copy that cannot keep its journal (its folder others may write to) still copies; the run's notices say so,
// apart from its errors, and only the first run tells it.
TEST(FolderMerge, ACopyWithoutAJournalGoesOnAndTellsItOnce)
{
    vdtest::TempDir journals;
    const std::filesystem::path shared = journals / "shared";
    std::filesystem::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    vd::folderop::SetStageJournalFolder(shared.string());
    struct Reset {
        ~Reset() { vd::folderop::SetStageJournalFolder(""); }
    } reset;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Compared c({{"f.txt", "left", 2}, {"sub/g.txt", "deep", 2}}, {{"f.txt", "right", 1}});
        std::unique_ptr<CDirMergeD3M> m = c.modes.PrepareMerge(&c.host, 1, true, {c.Root()});
        ASSERT_NE(m, nullptr);
        m->prompt_newer = 0;
        vdtest::RecordingPrompt prompt(wxID_OK);
        c.Run(*m);
        EXPECT_EQ(vdtest::readBytes(c.dir / "b/f.txt"), "left");
        EXPECT_EQ(vdtest::readBytes(c.dir / "b/sub/g.txt"), "deep");
        EXPECT_EQ(m->m_uiErrors, 0u);
        EXPECT_TRUE(m->m_sMergeStatErrors.empty()) << "a notice is no error: " << m->m_sMergeStatErrors;
        const wxString& said = m->m_sNotices;
        const wxString notice = "Folder copies keep no journal in " + vdtest::W(shared);
        EXPECT_EQ(said.Find(notice) != wxNOT_FOUND, run == 0) << said;
        EXPECT_EQ(said.Find(notice), said.rfind(notice)) << "told once: " << said;
        EXPECT_TRUE(std::filesystem::is_empty(shared)) << "nothing is written where others may write";
    }
}

// A pipe has no bytes to copy, nor is it replaced: merged alone, over a file, or as the target of a file or of a
// link, it is not queued, the error names it, and the target keeps what it had while the files beside it are
// copied.
TEST(FolderMerge, APipeIsNotQueuedAndTheErrorNamesIt)
{
    vdtest::TempDir outside;
    const std::filesystem::path away = outside.write("away.txt", "away");
    Compared c({{"f.txt", "left", 2}, {"filepipe", "left file", 2}}, {{"f.txt", "right", 1}, {"pair", "file", 3}},
               {"a/lonepipe", "a/pair", "b/filepipe", "b/linkpipe"}, {{"a/linkpipe", away.string()}});
    std::unique_ptr<CDirMergeD3M> m = c.modes.PrepareMerge(&c.host, 1, true, {c.Root()});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(c.Queue(*m), (std::vector<std::string>{"/a/f.txt 2"}));
    vdtest::RecordingPrompt prompt(wxID_OK);
    c.Run(*m);
    EXPECT_EQ(vdtest::readBytes(c.dir / "b/f.txt"), "left");
    EXPECT_EQ(vdtest::readBytes(c.dir / "b/pair"), "file");
    EXPECT_FALSE(std::filesystem::exists(c.dir / "b/lonepipe"));
    for (const char* kept : {"b/filepipe", "b/linkpipe"})
        EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(c.dir / kept))) << kept;
    const wxString& said = m->m_sMergeStatErrors;
    for (const char* pipe : {"a/lonepipe", "a/pair", "b/filepipe", "b/linkpipe"})
        EXPECT_TRUE(said.Contains(vdtest::W(c.dir / pipe) + ": it is a pipe")) << pipe << " in\n" << said;
}

// An archive holds no links: merged into an archive pane a link is refused with an error of its own, whether it is
// a row or lies in a folder row's folder, leads out of the trees or within them, while plain files beside it go
// into the archive's merge folder.
TEST(FolderMerge, LinksAreNotMergedIntoAnArchive)
{
    struct ArchiveHost : vdtest::FolderOpHostStub {
        wxString mergeFolder;
        bool PrepareArchiveItem(int, const wxString&, const wxString& sName, bool bForMerge, wxString& sPath,
                                wxString& sError) override
        {
            if (!bForMerge) {
                sError = "nothing to extract here";
                return false;
            }
            sPath = mergeFolder + "/" + sName;
            return true;
        }
        wxString ArchiveMergeFolder(int) const override { return mergeFolder; }
    };
    const struct {
        const char* name;
        bool folderRow;                   // the folder row "sub", else the file rows of the top level
        std::vector<std::string> plain;   // what the merge folder holds after
        std::vector<std::string> refused; // the links named in the errors
    } cases[] = {
        {"the file rows", false, {"plain.txt"}, {"/a/link"}},
        // Not listed below, the folder is copied whole.
        {"the folder row", true, {"sub/x.txt"}, {"/a/sub/in", "/a/sub/out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TempDir dir;
        vdtest::WriteTree(dir / "outside", {{"t.txt", "out", 1}});
        vdtest::WriteTree(dir / "a", {{"plain.txt", "p", 1}, {"sub/x.txt", "x", 1}});
        vdtest::WriteTree(dir / "b", {{"keep.txt", "k", 1}});
        vdtest::WriteTree(dir / "merged", {});
        std::filesystem::create_symlink(dir / "outside/t.txt", dir / "a/link");
        std::filesystem::create_symlink("x.txt", dir / "a/sub/in");
        std::filesystem::create_symlink(dir / "outside/t.txt", dir / "a/sub/out");
        CDirModes modes{nullptr, 0, 0};
        modes.Session().View().SetRecursy(c.folderRow ? 0 : 1);
        modes.SetSidePath(1, (dir / "a").string() + "/");
        modes.SetSidePath(2, (dir / "b").string() + "/");
        ASSERT_TRUE(modes.Compare(0, 0, false));
        ASSERT_EQ(modes.WaitForCompare(), 1);
        ArchiveHost host;
        host.pSession = &modes.Session();
        host.archive[1] = korta_util::VD_ARCHIVE_ZIP;
        host.mergeFolder = wxString::FromUTF8((dir / "merged").string());
        directory_result_file_data* root = modes.GetDirResult()->GetRootItem();
        std::vector<directory_result_file_data*> picked;
        for (auto* r = c.folderRow ? root->pFirstFolder : root->pFirstFile; r; r = r->pNextItem)
            if (r->ptsFileName1)
                picked.push_back(r);
        ASSERT_EQ(picked.size(), c.folderRow ? 1u : 2u);
        int result = 0;
        auto m = MergeLeftToRight(modes, host, picked, result);
        ASSERT_NE(m, nullptr);
        const auto merged = TreeState(dir / "merged");
        for (const auto& [path, state] : merged)
            EXPECT_NE(state.bytes.rfind("-> ", 0), 0u) << path;
        for (const std::string& path : c.plain) {
            ASSERT_EQ(merged.count(path), 1u) << path;
            EXPECT_EQ(merged.at(path).bytes, path == "plain.txt" ? "p" : "x");
        }
        const std::string errors = m->m_sMergeStatErrors.utf8_string();
        for (const std::string& link : c.refused)
            EXPECT_NE(errors.find((dir.path().string() + link)), std::string::npos) << link << "\n" << errors;
    }
}

// A copy into one side of a three-way row settles the third side against the copied pair: its match or its
// difference shown (content differing when the times agree), also when the copy made the target's folder; a Stop
// before that compare leaves the third side without a verdict rather than differing. A link copied as a link is
// compared as one.
TEST(FolderMerge, AThreeWayCopyShowsTheThirdSideAgainstTheCopiedPair)
{
    struct Case {
        const char* name;
        std::vector<vdtest::TreeEntry> second; // side 1 holds n/f.txt "abc"
        const char* third;                     // side 3's n/f.txt
        bool stopped;
        unsigned char code3;
        bool linksOut = false; // sides 1 and 3 hold links to one file out of the trees in place of their n/f.txt
    };
    const Case cases[] = {
        {"the third side now the same", {{"n/f.txt", "xyz", 1}}, "abc", false, 1},
        {"the third side other bytes", {{"n/f.txt", "xyz", 1}}, "abd", false, 20},
        {"the target's folder made by the copy, the same", {{"other.txt", "o", 1}}, "abc", false, 1},
        {"the target's folder made by the copy, other bytes", {{"other.txt", "o", 1}}, "abd", false, 20},
        {"stopped before the third side was read", {{"n/f.txt", "xyz", 1}}, "abc", true, 14},
        {"a link copied over a file, the third side the same link", {{"n/f.txt", "xyz", 1}}, "", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TempDir dir;
        vdtest::WriteTree(dir / "a", {{"n/f.txt", "abc", 1}});
        vdtest::WriteTree(dir / "b", c.second);
        vdtest::WriteTree(dir / "c", {{"n/f.txt", c.third, 1}});
        if (c.linksOut) {
            vdtest::WriteTree(dir / "outside", {{"f.txt", "abc", 1}});
            for (const char* side : {"a", "c"}) {
                std::filesystem::remove(dir / side / "n/f.txt");
                std::filesystem::create_symlink(dir / "outside/f.txt", dir / side / "n/f.txt");
            }
        }
        CDirModes modes{nullptr, 1, 0};
        vdDirModesOpHost host(modes);
        modes.Session().View().SetRecursy(1);
        modes.Session().View().SetFMSCompareMode(kFMSFull);
        for (int side = 1; side <= 3; ++side)
            modes.SetSidePath(side, (dir / std::string(1, static_cast<char>('a' + side - 1))).string() + "/");
        ASSERT_TRUE(modes.Compare(0, 0, false));
        ASSERT_EQ(modes.WaitForCompare(), 1);
        directory_result_file_data* n = nullptr;
        for (auto* r = modes.GetDirResult()->GetRootItem()->pFirstFolder; r; r = r->pNextItem)
            if (r->ptsFileName1 && std::wstring(r->ptsFileName1) == L"n")
                n = r;
        ASSERT_NE(n, nullptr);
        directory_result_file_data* f = n->pFirstFile;
        ASSERT_NE(f, nullptr);
        int updated = 0;
        if (c.stopped) {
            // The run stopped after this row's copy: the rows are settled without reading anything more.
            std::filesystem::copy_file(dir / "a/n/f.txt", dir / "b/n/f.txt",
                                       std::filesystem::copy_options::overwrite_existing);
            modes.Session().RequestStop();
            ASSERT_EQ(modes.MakeItemsTheSame(1, 1, f, updated, 1, 2), 1);
        } else {
            vdtest::RecordingPrompt prompt(wxID_YES);
            auto m = modes.PrepareMerge(&host, 1, true, {f});
            ASSERT_NE(m, nullptr);
            ASSERT_EQ(m->merge(m->m_ullTotalSize, updated, nullptr), 1);
        }
        ASSERT_EQ(vdtest::readBytes(dir / "b/n/f.txt"), "abc");
        EXPECT_EQ(wxString(vd::folderrow::Dir(n, 2)), modes.GetSidePath(2) + "n/");
        EXPECT_EQ(f->btSt1, 1);
        EXPECT_EQ(f->btSt2, 1);
        EXPECT_EQ(f->btSt3, c.code3);
    }
}

} // namespace
