// Synchronisation by rule sets over small trees: the actions each built-in set plans, and the trees after the
// run, file by file with bytes and dates; path entries, the room check and the summary.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "FolderOpHostStub.h"
#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FolderOpExecutor.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "folders/SyncRowLayout.h"
#include "support/ChildWork.h"
#include "support/UsualUmask.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/SmallDisk.h"

namespace {

using vdtest::FileState;
using vdtest::TreeState;
using Tree = std::map<std::string, FileState>;

// One file of every sync state, a folder on each side only, and a nested pair. Equal times with other bytes
// count as different contents, which no built-in set acts on.
const std::vector<vdtest::TreeEntry> kLeft = {
    {"newer.txt", "left newer", 9}, {"older.txt", "left older", 1}, {"lonly.txt", "left only", 3},
    {"stcd.txt", "left stcd", 5},   {"same.txt", "same", 4},         {"ldir/x.txt", "left folder", 6},
    {"both/n.txt", "left n", 8}};
const std::vector<vdtest::TreeEntry> kRight = {
    {"newer.txt", "right older", 1}, {"older.txt", "right newer", 9}, {"ronly.txt", "right only", 2},
    {"stcd.txt", "right stcd", 5},   {"same.txt", "same", 4},          {"rdir/y.txt", "right folder", 7},
    {"both/n.txt", "right n", 2}};

struct SyncSession {
    vdtest::TempDir dir;
    std::unique_ptr<vdtest::SmallDisk> diskB; // the right side on a file system of its own, when asked
    CDirModes modes{nullptr, 0, 1};
    vdtest::FolderOpHostStub host;
    Tree a0, b0;
    explicit SyncSession(bool rightOnItsOwnDisk = false) : SyncSession(kLeft, kRight, {}, rightOnItsOwnDisk) {}
    // `pipes` (paths below the session's folder) are made after the trees' states are taken: reading one waits.
    SyncSession(const std::vector<vdtest::TreeEntry>& left, const std::vector<vdtest::TreeEntry>& right,
                const std::vector<std::string>& pipes, bool rightOnItsOwnDisk = false)
    {
        if (rightOnItsOwnDisk)
            diskB = std::make_unique<vdtest::SmallDisk>(1 << 20, dir / "b");
        vdtest::WriteTree(dir / "a", left);
        vdtest::WriteTree(dir / "b", right);
        a0 = TreeState(dir / "a");
        b0 = TreeState(dir / "b");
        for (const std::string& p : pipes)
            EXPECT_EQ(::mkfifo((dir / p).c_str(), 0644), 0) << p;
        vdtest::CompareInModes(modes, dir / "a", dir / "b");
        host.pSession = &modes.Session();
        CVD_RulesList::ResetRulesToDefault(modes.m_lstRules, 0);
    }
    directory_result_file_data* Root() { return modes.GetDirResult()->GetRootItem(); }
    void Choose(const wxString& name)
    {
        modes.m_sCurrentRule = name;
        const stRules* found = nullptr;
        modes.SetActions(1, Root(), found);
    }
    // Chooses the rule set and runs its work once its plan is checked; null when no work could be prepared.
    std::unique_ptr<CDirMergeD3M> RunPlanned(const char* rules, const std::vector<std::string>& plan,
                                             wxString& summary)
    {
        Choose(rules);
        std::unique_ptr<CDirMergeD3M> m = modes.PrepareSynchronization(&host);
        if (!m)
            return m;
        EXPECT_EQ(Plan(*m), plan) << rules;
        CDirModes::RunSynchronization(*m, summary);
        return m;
    }
    // Settles which rows are shown, as the window does once the view's filters change.
    void Renumber()
    {
        CDirResultNewList* list = modes.GetDirResult()->GetList();
        directory_result_file_data* root = list->GetFirstFolderItem();
        std::uint32_t counter = 1;
        bool hidden = false;
        list->ReNumber(root, counter, hidden, false, root, 0);
    }
    // The row of a file directly below the root, by its name on either side.
    directory_result_file_data* File(const wchar_t* name)
    {
        for (directory_result_file_data* r = Root()->pFirstFile; r; r = r->pNextItem)
            for (int side = 1; side <= 2; ++side)
                if (const wchar_t* n = vd::folderrow::Name(r, side); n && wxString(n) == name)
                    return r;
        return nullptr;
    }
    std::string Rel(const wxString& folder, const wxString& name) const
    {
        wxString full = folder + (folder.EndsWith("/") ? "" : "/") + name;
        for (const std::string side : {"/a/", "/b/"}) {
            const wxString root = wxString::FromUTF8(dir.path().string() + side);
            if (full.StartsWith(root))
                return full.Mid(root.length()).utf8_string();
        }
        return full.utf8_string();
    }
    // The planned work: "del L x", "del R x", "copy> x", "<copy x", in queue order.
    std::vector<std::string> Plan(CDirMergeD3M& m) const
    {
        std::vector<std::string> out;
        for (DeleteData* d = m.m_pDeleteList; d; d = d->pNext) {
            if (d->btActionLeft == 3 && (d->dwType & 1))
                out.push_back("del L " + Rel(d->sFirstPath, d->sFileName1));
            if (d->btActionRight == 3 && (d->dwType & 2))
                out.push_back("del R " + Rel(d->sSecondPath, d->sFileName2));
        }
        for (MergeData* c = m.m_pMergeList; c; c = c->pNext_) {
            const bool ltr = c->btActionLeft_ == 1;
            out.push_back((ltr ? "copy> " : "<copy ") +
                          (ltr ? Rel(c->sLeftPath_, c->sLeftName_) : Rel(c->sRightPath_, c->sRightName_)));
        }
        return out;
    }
};

// A tree from the original sides: each path takes the bytes and date the named side had.
Tree Expect(const Tree& a0, const Tree& b0, const std::vector<std::pair<std::string, char>>& from)
{
    Tree t;
    for (const auto& [path, side] : from)
        t[path] = (side == 'A' ? a0 : b0).at(path);
    return t;
}

TEST(FolderSync, EachBuiltInRuleSetPlansItsActionsAndLeavesTheExpectedTrees)
{
    using P = std::vector<std::pair<std::string, char>>;
    const P keepA = {{"newer.txt", 'A'}, {"older.txt", 'A'}, {"lonly.txt", 'A'}, {"stcd.txt", 'A'},
                     {"same.txt", 'A'},  {"ldir/", 'A'},     {"ldir/x.txt", 'A'}, {"both/", 'A'},
                     {"both/n.txt", 'A'}};
    const P keepB = {{"newer.txt", 'B'}, {"older.txt", 'B'}, {"ronly.txt", 'B'}, {"stcd.txt", 'B'},
                     {"same.txt", 'B'},  {"rdir/", 'B'},     {"rdir/y.txt", 'B'}, {"both/", 'B'},
                     {"both/n.txt", 'B'}};
    const struct {
        const char* rules;
        std::vector<std::string> plan;
        P a, b;
    } cases[] = {
        {"Update Left To Right",
         {"del R rdir", "del R ronly.txt", "copy> both/n.txt", "copy> ldir/x.txt", "copy> lonly.txt",
          "copy> newer.txt"},
         keepA,
         {{"newer.txt", 'A'}, {"older.txt", 'B'}, {"lonly.txt", 'A'}, {"stcd.txt", 'B'}, {"same.txt", 'B'},
          {"ldir/", 'A'}, {"ldir/x.txt", 'A'}, {"both/", 'B'}, {"both/n.txt", 'A'}}},
        {"Update Right To Left",
         {"del L ldir", "del L lonly.txt", "<copy rdir/y.txt", "<copy older.txt", "<copy ronly.txt"},
         {{"newer.txt", 'A'}, {"older.txt", 'B'}, {"ronly.txt", 'B'}, {"stcd.txt", 'A'}, {"same.txt", 'A'},
          {"rdir/", 'B'}, {"rdir/y.txt", 'B'}, {"both/", 'A'}, {"both/n.txt", 'A'}},
         keepB},
        {"Bidirectional update",
         {"copy> both/n.txt", "copy> ldir/x.txt", "copy> lonly.txt", "copy> newer.txt", "<copy rdir/y.txt",
          "<copy older.txt", "<copy ronly.txt"},
         {{"newer.txt", 'A'}, {"older.txt", 'B'}, {"lonly.txt", 'A'}, {"ronly.txt", 'B'}, {"stcd.txt", 'A'},
          {"same.txt", 'A'}, {"ldir/", 'A'}, {"ldir/x.txt", 'A'}, {"rdir/", 'B'}, {"rdir/y.txt", 'B'},
          {"both/", 'A'}, {"both/n.txt", 'A'}},
         {{"newer.txt", 'A'}, {"older.txt", 'B'}, {"lonly.txt", 'A'}, {"ronly.txt", 'B'}, {"stcd.txt", 'B'},
          {"same.txt", 'B'}, {"ldir/", 'A'}, {"ldir/x.txt", 'A'}, {"rdir/", 'B'}, {"rdir/y.txt", 'B'},
          {"both/", 'B'}, {"both/n.txt", 'A'}}},
        {"Newer Left To Right",
         {"copy> both/n.txt", "copy> newer.txt"},
         keepA,
         {{"newer.txt", 'A'}, {"older.txt", 'B'}, {"ronly.txt", 'B'}, {"stcd.txt", 'B'}, {"same.txt", 'B'},
          {"rdir/", 'B'}, {"rdir/y.txt", 'B'}, {"both/", 'B'}, {"both/n.txt", 'A'}}},
        {"Newer Right To Left",
         {"<copy older.txt"},
         {{"newer.txt", 'A'}, {"older.txt", 'B'}, {"lonly.txt", 'A'}, {"stcd.txt", 'A'}, {"same.txt", 'A'},
          {"ldir/", 'A'}, {"ldir/x.txt", 'A'}, {"both/", 'A'}, {"both/n.txt", 'A'}},
         keepB},
    };
    for (const auto& c : cases) {
        SyncSession s;
        wxString summary;
        const std::unique_ptr<CDirMergeD3M> m = s.RunPlanned(c.rules, c.plan, summary);
        ASSERT_NE(m, nullptr) << c.rules;
        EXPECT_EQ(TreeState(s.dir / "a"), Expect(s.a0, s.b0, c.a)) << c.rules;
        EXPECT_EQ(TreeState(s.dir / "b"), Expect(s.a0, s.b0, c.b)) << c.rules;
        EXPECT_TRUE(summary.Contains("Synchronization completed.")) << c.rules;
        EXPECT_FALSE(summary.Contains("Errors:")) << c.rules << summary;
    }
}

// The run acts on every row, the preview shows only what the view's filters let through: work on hidden rows is
// told (how much, copied and deleted) and done only on Yes; No leaves both trees as they were.
TEST(FolderSync, WorkOnRowsTheFiltersHideIsAskedAboutFirst)
{
    const std::vector<std::string> fullPlan = {"del L ldir", "del L lonly.txt", "<copy rdir/y.txt",
                                               "<copy older.txt", "<copy ronly.txt"};
    const struct {
        const char* name;
        int hide;   // the view's filter bits
        int answer; // to the question, when it is asked
        bool asked, runs;
    } cases[] = {
        {"hide unique files, No", 16, wxID_NO, true, false},
        {"hide unique files, Cancel", 16, wxID_CANCEL, true, false},
        {"hide unique files, Yes", 16, wxID_YES, true, true},
        {"hide unique folders, No", 256, wxID_NO, true, false},
        {"hide same files: nothing hidden has work", 1, wxID_NO, false, true},
        {"no filter", 0, wxID_NO, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncSession s;
        s.Choose("Update Right To Left");
        s.modes.Session().Settings().m_nFilterDirHide = c.hide;
        vdtest::RecordingPrompt prompt(c.answer);
        std::unique_ptr<CDirMergeD3M> m = s.modes.PrepareSynchronization(&s.host);
        EXPECT_EQ(prompt.asked, c.asked ? 1 : 0);
        if (c.asked && c.hide == 16) { // lonly.txt, ldir/x.txt deleted; ronly.txt, rdir/y.txt copied
            EXPECT_EQ(prompt.message, L"4 items not shown in the view will be synchronized too: 2 copied, "
                                      L"2 deleted.\nSynchronize them as well?");
        }
        if (!c.runs) {
            EXPECT_EQ(m, nullptr);
            EXPECT_EQ(TreeState(s.dir / "a"), s.a0);
            EXPECT_EQ(TreeState(s.dir / "b"), s.b0);
            continue;
        }
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(s.Plan(*m), fullPlan) << "the run keeps every row's work";
        wxString summary;
        CDirModes::RunSynchronization(*m, summary);
        EXPECT_FALSE(TreeState(s.dir / "a").count("lonly.txt"));
        EXPECT_EQ(TreeState(s.dir / "a").at("ronly.txt"), s.b0.at("ronly.txt"));
    }
}

// Rows hidden by hand and files the match filter leaves out are missing from the preview too: they are asked
// about like the filtered ones, each row once as what the run does there (a delete under a copy is the copy).
TEST(FolderSync, RowsHiddenByHandOrByTheMatchFilterAreAskedAboutOnceEach)
{
    const struct {
        const char* name;
        bool byHand;       // older.txt hidden by the user
        const char* match; // the view's match filter
        const wchar_t* message;
    } cases[] = {
        {"hidden by hand, deleted and copied over", true, "",
         L"1 item not shown in the view will be synchronized too: 1 copied, 0 deleted.\n"
         L"Synchronize it as well?"},
        // only newer.txt and both/n.txt are shown: every other file's work is hidden
        {"left out by the match filter", false, "n*.txt",
         L"5 items not shown in the view will be synchronized too: 3 copied, 2 deleted.\n"
         L"Synchronize them as well?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncSession s;
        s.Choose("Update Right To Left");
        directory_result_file_data* older = s.File(L"older.txt");
        ASSERT_NE(older, nullptr);
        older->btActionLeft = 3; // deleted on the left and copied over from the right: the run only copies
        older->btActionRight = 2;
        if (c.byHand) {
            s.modes.AddPathsToHideListStep2(3, 1, older);
            s.modes.HideFiles();
            s.modes.GetDirResult()->GetList()->SetShouldSearchForHidden(s.modes.AreMarkedHiddenFiles(0));
        }
        s.modes.Session().View().SetDirCompMatchFilter(c.match);
        vdtest::RecordingPrompt prompt(wxID_NO);
        EXPECT_EQ(s.modes.PrepareSynchronization(&s.host), nullptr);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.message, c.message);
        EXPECT_EQ(TreeState(s.dir / "a"), s.a0);
        EXPECT_EQ(TreeState(s.dir / "b"), s.b0);
    }
}

// After Yes the hidden rows' copies are done too, so the room they need is counted before anything runs.
TEST(FolderSync, TheFreeRoomCheckCountsTheHiddenWorkTheUserAgreedTo)
{
    SyncSession s(true);
    if (!s.diskB->Mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    s.Choose("Update Left To Right");
    s.modes.Session().Settings().m_nFilterDirHide = 16; // unique files hidden
    directory_result_file_data* lonly = s.File(L"lonly.txt");
    ASSERT_NE(lonly, nullptr);
    ASSERT_EQ(lonly->btActionLeft, 1) << "the left-only file is copied to the right";
    lonly->file1_filesize = 8u << 20; // more than the right side's disk holds
    s.Renumber();
    ASSERT_FALSE(lonly->btItemState & vd::folderstatus::kRowVisible) << "the filter hides it";
    vdtest::RecordingPrompt prompt(wxID_YES);
    EXPECT_EQ(s.modes.PrepareSynchronization(&s.host), nullptr);
    ASSERT_EQ(prompt.asked, 2);
    EXPECT_EQ(prompt.message, L"There is not enough memory on disk to execute Folder Synchronization.");
    EXPECT_EQ(TreeState(s.dir / "b"), s.b0);
}

// A side that refuses every write: each copy and delete fails, the tree stays, and the end says how many
// items failed and why, whether or not the summary is shown.
TEST(FolderSync, ARunWhoseWorkFailsSaysHowManyItemsFailedAndWhy)
{
    SyncSession s(true);
    const char* reason = "Read-only file system";
    std::optional<vdtest::ReadOnlyFolders> locked;
    if (s.diskB->Mounted()) {
        ASSERT_EQ(::mount(nullptr, (s.dir / "b").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    } else if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder, and no file system can be mounted here";
    } else {
        reason = "Permission denied";
        locked.emplace(std::vector<std::filesystem::path>{s.dir / "b", s.dir / "b/rdir", s.dir / "b/both"});
        ASSERT_TRUE(locked->Made());
    }
    s.Choose("Update Left To Right");
    std::unique_ptr<CDirMergeD3M> m = s.modes.PrepareSynchronization(&s.host);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(s.Plan(*m).size(), 6u);
    wxString summary;
    CDirModes::RunSynchronization(*m, summary);
    EXPECT_EQ(TreeState(s.dir / "b"), s.b0);
    EXPECT_EQ(m->m_stMergeStatInfo.uiFilesCopied + m->m_stMergeStatInfo.uiFilesDeleted +
                  m->m_stMergeStatInfo.uiFoldersDeleted,
              0u);
    EXPECT_TRUE(summary.Contains("Errors:")) << summary;
    const wxString count = "Folder Synchronization: 6 items could not be copied or deleted.\n";
    EXPECT_EQ(CDirModes::SyncFailureNote(*m, false), count);
    const wxString full = CDirModes::SyncFailureNote(*m, true);
    EXPECT_TRUE(full.StartsWith(count)) << full;
    for (const char* name : {"ronly.txt", "rdir", "both/n.txt", "ldir/x.txt", "lonly.txt", "newer.txt"})
        EXPECT_TRUE(full.Contains(name)) << name << " in\n" << full;
    EXPECT_TRUE(full.Contains(reason)) << full;
    locked.reset();

    // A run that did all its work has nothing to add.
    SyncSession ok;
    ok.Choose("Update Left To Right");
    auto done = ok.modes.PrepareSynchronization(&ok.host);
    ASSERT_NE(done, nullptr);
    CDirModes::RunSynchronization(*done, summary);
    EXPECT_TRUE(CDirModes::SyncFailureNote(*done, true).empty());
}

// The sync "Update Left To Right" of "a" and "b" below a folder (args: the folder), its journal in "home" there.
VD_CHILD_WORK(SyncBesideFolderOtherSideCannotRead)
{
    const std::filesystem::path dir = args.at(0);
    ::setenv("HOME", (dir / "home").c_str(), 1);
    CDirModes modes{nullptr, 0, 1};
    vdtest::CompareInModes(modes, dir / "a", dir / "b");
    vdtest::FolderOpHostStub host;
    host.pSession = &modes.Session();
    CVD_RulesList::ResetRulesToDefault(modes.m_lstRules, 0);
    modes.m_sCurrentRule = "Update Left To Right";
    const stRules* found = nullptr;
    modes.SetActions(1, modes.GetDirResult()->GetRootItem(), found);
    std::unique_ptr<CDirMergeD3M> m = modes.PrepareSynchronization(&host);
    if (!m)
        return 11;
    wxString summary;
    CDirModes::RunSynchronization(*m, summary);
    return 0;
}

// A folder one side cannot read tells nothing of what it holds: the other side's files in it are no orphans, and a
// rule set that deletes orphans leaves them, while the rest of the tree is synchronised. Unreadable for nobody, in
// a child: root reads any folder.
TEST(FolderSync, FilesBesideAFolderTheOtherSideCannotReadAreNoOrphans)
{
    const vdtest::UsualUmask umask; // the fixture readable for nobody, the modes as expected
    vdtest::TempDir dir;
    vdtest::WriteTree(dir / "a", {{"shut/mine.txt", "m", 1}, {"entered/kept.txt", "e", 4}, {"lonely.txt", "l", 2}});
    vdtest::WriteTree(dir / "b", {{"shut/kept.txt", "k", 3}, {"entered/kept.txt", "e", 4}, {"orphan.txt", "o", 5},
                                  {"lonely.txt", "old", 1}, {"entered/d/x.txt", "x", 6}});
    // A link the left cannot look at is listed as a file: the right's folder of its name is no orphan either.
    std::filesystem::create_symlink("../real", dir / "a/entered/d");
    std::filesystem::create_directories(dir / "home");
    ::chmod(dir.path().c_str(), 0755);
    if (::geteuid() == 0) {
        for (const char* own : {"a", "b", "b/shut", "b/entered", "b/entered/d", "home"})
            ASSERT_EQ(::chown((dir / own).c_str(), vdtest::kNobodyId, vdtest::kNobodyId), 0);
    }
    ASSERT_EQ(::chmod((dir / "a/shut").c_str(), 0311), 0);    // may be entered, not read
    ASSERT_EQ(::chmod((dir / "a/entered").c_str(), 0644), 0); // may be read, not entered
    const int code = vdtest::ExitCodeAsNobody(SyncBesideFolderOtherSideCannotRead, {dir.path().string()});
    ::chmod((dir / "a/shut").c_str(), 0755);
    ::chmod((dir / "a/entered").c_str(), 0755);
    ASSERT_EQ(code, 0);
    const Tree b = TreeState(dir / "b");
    EXPECT_TRUE(b.count("shut/kept.txt"));
    EXPECT_TRUE(b.count("entered/kept.txt"));
    EXPECT_TRUE(b.count("entered/d/x.txt"));
    EXPECT_FALSE(b.count("orphan.txt"));
    EXPECT_EQ(b.at("lonely.txt").bytes, "l");
}

// A pipe, socket or device has no bytes to copy and no verdict: a rule set leaves it be wherever it is, alone on
// either side or beside a file, while the files around it are synchronised. Copied as an orphan it failed at
// every run.
TEST(FolderSync, PipesGetNoActionAloneOrBesideAFile)
{
    const std::vector<std::string> pipes = {"a/lonepipe", "b/rpipe", "a/pair", "b/pair", "a/mixed"};
    const struct {
        const char* rules;
        std::vector<std::string> plan;
    } cases[] = {
        {"Update Left To Right", {"del R ronly.txt", "copy> lonly.txt"}},
        {"Update Right To Left", {"del L lonly.txt", "<copy ronly.txt"}},
        {"Bidirectional update", {"copy> lonly.txt", "<copy ronly.txt"}},
    };
    for (const auto& c : cases) {
        SyncSession s({{"lonly.txt", "left only", 3}}, {{"ronly.txt", "right only", 2}, {"mixed", "file", 4}},
                      pipes);
        wxString summary;
        const std::unique_ptr<CDirMergeD3M> m = s.RunPlanned(c.rules, c.plan, summary);
        ASSERT_NE(m, nullptr) << c.rules;
        EXPECT_EQ(CDirModes::SyncFailureNote(*m, true).utf8_string(), "") << c.rules;
        for (const std::string& p : pipes) {
            struct stat st {};
            EXPECT_EQ(::lstat((s.dir / p).c_str(), &st), 0) << c.rules << ": " << p;
            EXPECT_TRUE(S_ISFIFO(st.st_mode)) << c.rules << ": " << p;
        }
        EXPECT_FALSE(std::filesystem::exists(s.dir / "b/lonepipe")) << c.rules;
        EXPECT_FALSE(std::filesystem::exists(s.dir / "a/rpipe")) << c.rules;
        EXPECT_EQ(vdtest::readBytes(s.dir / "b/mixed"), "file") << c.rules;
    }
}

TEST(FolderSync, PathEntriesAndStatesWithoutAnEntry)
{
    SyncSession s;
    stRules set;
    set.wsRulesName = L"Mine";
    // Newer left: copy, but one path pair, its name in other letter case, is left alone. Two general entries
    // for the orphans: a keyed row would take the last, a one-sided row takes the first.
    const std::wstring root = s.dir.path().wstring();
    set.actions = {{1, 1, 1, 3, {}, {}},
                   {0, 1, 4, 4, root + L"/a/NEWER.TXT", root + L"/b/newer.txt"},
                   {1, 4, 1, 4, {}, {}},
                   {0, 4, 3, 4, {}, {}}};
    s.modes.m_lstRules.push_back(set);
    s.Choose("mine");
    auto row = [&](const wchar_t* name) -> directory_result_file_data* {
        for (auto* r = s.Root()->pFirstFile; r; r = r->pNextItem)
            if ((r->ptsFileName1 && std::wstring(r->ptsFileName1) == name) ||
                (r->ptsFileName2 && std::wstring(r->ptsFileName2) == name))
                return r;
        return nullptr;
    };
    ASSERT_NE(row(L"newer.txt"), nullptr);
    EXPECT_EQ(row(L"newer.txt")->btActionLeft, 4);
    EXPECT_EQ(row(L"newer.txt")->btActionRight, 4);
    EXPECT_EQ(row(L"newer.txt")->btActionsFlag & 1, 0); // a path entry is not a default pair
    EXPECT_EQ(row(L"lonly.txt")->btActionLeft, 1); // one-sided: the first general entry
    // No entry for the older state: no action at all.
    EXPECT_EQ(row(L"older.txt")->btActionLeft, 0);
    EXPECT_EQ(row(L"older.txt")->btActionRight, 0);
}

TEST(FolderSync, AStopInTheDeletionsSkipsTheCopiesAndTheSummarySaysSo)
{
    SyncSession s;
    s.Choose("Update Left To Right");
    auto m = s.modes.PrepareSynchronization(&s.host);
    ASSERT_NE(m, nullptr);
    s.host.stopAfterProgress = 1; // after the first deletion
    wxString summary;
    CDirModes::RunSynchronization(*m, summary);
    // The folder deleted before the stop is told.
    EXPECT_EQ(summary.utf8_string(), "Files Copied: 0\nFiles Deleted: 0\nFolders Copied: 0\nFolders Deleted: 1\n"
                                     "Folder Synchronization was canceled.\n");
    EXPECT_EQ(TreeState(s.dir / "a"), s.a0);
    EXPECT_EQ(TreeState(s.dir / "b").at("newer.txt"), s.b0.at("newer.txt"));
    EXPECT_EQ(m->m_stMergeStatInfo.uiFilesCopied, 0u);
}

// Rule sets another session saved reach a sync session: merged by their ids, the chosen set followed through a
// rename, the rows' actions from the merged set at the next assignment. A folder compare takes nothing.
TEST(FolderSync, TheProgramsRuleSetsReachASessionWhoseChosenSetFollowsARename)
{
    SyncSession s;
    s.Choose("Update Left To Right");
    vSyncRules program = s.modes.m_lstRules;
    stRules* edited = CVD_RulesList::FindRulesByName(program, L"Update Left To Right");
    ASSERT_NE(edited, nullptr);
    edited->wsRulesName = L"Keep Right Orphans";
    // Orphans on the right (state 5) are left alone.
    std::erase_if(edited->actions, [](const stAction& a) { return a.btState == 5 && a.wsPath1.empty() && a.wsPath2.empty(); });
    edited->actions.push_back({1, 5, 4, 4, L"", L""});
    vd::SetDefaultRuleSetsSource([&program] { return program; });
    struct Reset {
        ~Reset() { vd::SetDefaultRuleSetsSource({}); }
    } reset;

    CDirModes folder{nullptr, 0, 0};
    EXPECT_FALSE(folder.UpdateSFRulesWithGlobalRules());
    EXPECT_TRUE(folder.m_lstRules.empty());

    ASSERT_TRUE(s.modes.UpdateSFRulesWithGlobalRules());
    EXPECT_EQ(s.modes.m_sCurrentRule, "Keep Right Orphans");
    EXPECT_EQ(CVD_RulesList::FindRulesByName(s.modes.m_lstRules, L"Update Left To Right"), nullptr);
    EXPECT_EQ(s.modes.m_lstRules.size(), program.size()) << "merged by id, not added";
    EXPECT_FALSE(s.modes.TestSyncUpdate()) << "nothing was put off";
    s.Choose(s.modes.m_sCurrentRule);
    const directory_result_file_data* orphan = nullptr;
    for (const directory_result_file_data* r = s.Root()->pFirstFile; r; r = r->pNextItem)
        if (r->ptsFileName2 && std::wstring(r->ptsFileName2) == L"ronly.txt")
            orphan = r;
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->btActionLeft, 4);
    EXPECT_EQ(orphan->btActionRight, 4);
}

// A damaged rules file leaves the program's list empty: a sync session taking the program's sets again keeps the
// built-in ones and its choice, rather than seeing every set it has as deleted.
TEST(FolderSync, AnEmptyProgramListLeavesASessionTheBuiltInRuleSets)
{
    struct Reset {
        ~Reset() { vd::SetDefaultRuleSetsSource({}); }
    } reset;
    vd::SetDefaultRuleSetsSource([] { return vSyncRules{}; });
    vSyncRules builtIn;
    CVD_RulesList::ResetRulesToDefault(builtIn, 0);
    SyncSession s;
    // As the session's window takes them when it opens.
    s.modes.m_lstRules = vd::DefaultRuleSets();
    ASSERT_EQ(s.modes.m_lstRules.size(), builtIn.size());
    for (std::size_t n = 0; n < builtIn.size(); ++n)
        EXPECT_EQ(s.modes.m_lstRules[n].wsRulesName, builtIn[n].wsRulesName) << n;
    s.Choose("Newer Left To Right");
    ASSERT_TRUE(s.modes.UpdateSFRulesWithGlobalRules());
    EXPECT_EQ(s.modes.m_sCurrentRule, "Newer Left To Right");
    EXPECT_EQ(s.modes.m_lstRules.size(), builtIn.size()) << "no second set of each";
    for (const stRules& set : s.modes.m_lstRules)
        EXPECT_FALSE(set.btFlags & kRulesDeleted) << set.wsRulesName;
}

// The chosen set's rules changed in another session: the rows take the new actions unscanned, so the next run
// is preceded by the re-sync warning, once, unless the user asked not to see it; a change to another set, or
// to the set's own row exceptions, warns of nothing.
TEST(FolderSync, AChangeOfTheChosenSetElsewhereWarnsOnceBeforeTheNextRun)
{
    struct Reset {
        ~Reset() { vd::SetDefaultRuleSetsSource({}); }
    } reset;
    const std::wstring warning = L"The currently selected Synchronization rule has been changed. You must re-run "
                                 L"the Synchronization scan in order to continue.";
    struct Case {
        const char* name;
        const wchar_t* editedSet;
        bool pathEntryOnly;
        unsigned saved;
        bool flagged;
        int asked;
    };
    const Case cases[] = {
        {"the chosen set's orphans now deleted", L"Newer Left To Right", false, 1, true, 1},
        {"the same, the warning turned off", L"Newer Left To Right", false, 0, true, 0},
        {"another set changed", L"Bidirectional update", false, 1, false, 0},
        {"only a path entry added", L"Newer Left To Right", true, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncSession s;
        s.Choose("Newer Left To Right");
        vSyncRules program = s.modes.m_lstRules;
        stRules* edited = CVD_RulesList::FindRulesByName(program, c.editedSet);
        ASSERT_NE(edited, nullptr);
        if (c.pathEntryOnly) {
            edited->actions.push_back({0, 5, 4, 4, L"/x/a", L"/y/a"});
        } else {
            std::erase_if(edited->actions,
                          [](const stAction& a) { return a.btState == 5 && a.wsPath1.empty() && a.wsPath2.empty(); });
            edited->actions.push_back({1, 5, 4, 3, L"", L""});
        }
        vd::SetDefaultRuleSetsSource([&program] { return program; });
        ASSERT_TRUE(s.modes.UpdateSFRulesWithGlobalRules());
        EXPECT_EQ(s.modes.m_bReSyncRequired, c.flagged);
        unsigned saved = c.saved;
        s.modes.m_pSyncReSyncPrompt = &saved;
        vdtest::RecordingPrompt prompt;
        s.modes.TestReSyncFlag();
        s.modes.TestReSyncFlag();
        EXPECT_EQ(prompt.asked, c.asked) << "told once";
        if (c.asked) {
            EXPECT_EQ(prompt.message, warning);
        }
        EXPECT_FALSE(s.modes.m_bReSyncRequired);
    }
}

// The sync state and the two button flags it drives: toggles, resets, the running and idle buttons, and the
// modes and frames that have no sync row.
TEST(FolderSyncState, TheStateDrivesTheStartAndCancelFlags)
{
    struct Step {
        const char* what;
        std::function<void(CDirModes&)> act;
        unsigned char state;
        bool start, cancel;
    };
    auto toggle = [](CDirModes& m) { m.ChangeSyncState(0, true); };
    auto reset = [](CDirModes& m) { m.ChangeSyncState(1, true); };
    auto running = [](bool setState) { return [setState](CDirModes& m) { m.EnableCancelBtn(1, setState); }; };
    auto idle = [](bool setState) { return [setState](CDirModes& m) { m.EnableCancelBtn(0, setState); }; };
    const std::vector<Step> steps = {
        {"toggled from 0", toggle, 1, true, true},
        {"toggled again", toggle, 0, false, false},
        {"toggled back to 1", toggle, 1, true, true},
        {"reset from 1", reset, 0, false, false},
        {"reset from 0", reset, 0, false, false},
        {"running, state 0, set-state off", running(false), 0, false, false},
        {"running, set-state on", running(true), 0, false, true},
        {"idle, set-state on", idle(true), 0, true, false},
        {"idle, state 0, set-state off", idle(false), 0, false, false},
        {"ready by hand", [](CDirModes& m) { m.SetSyncState(1); }, 1, false, false},
        {"running in state 1", running(false), 1, false, true},
        {"idle in state 1", idle(false), 1, true, false},
    };
    CDirModes m{nullptr, 0, 1};
    bool start = false, cancel = false;
    m.SetSyncButtonFlags(&start, &cancel);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(m);
        EXPECT_EQ(m.GetSyncState(), step.state);
        EXPECT_EQ(start, step.start);
        EXPECT_EQ(cancel, step.cancel);
    }

    // A folder compare has the row too; a three-way one and a frame without buttons do not.
    CDirModes folder{nullptr, 0, 0};
    folder.SetSyncButtonFlags(&start, &cancel);
    folder.ChangeSyncState(0, true);
    EXPECT_EQ(folder.GetSyncState(), 1);
    CDirModes threeWay{nullptr, 1, 0};
    start = cancel = false;
    threeWay.SetSyncButtonFlags(&start, &cancel);
    threeWay.ChangeSyncState(0, true);
    threeWay.EnableCancelBtn(1, true);
    EXPECT_EQ(threeWay.GetSyncState(), 0);
    EXPECT_FALSE(start || cancel);
    CDirModes noButtons{nullptr, 0, 1};
    noButtons.ChangeSyncState(0, true);
    EXPECT_EQ(noButtons.GetSyncState(), 0);
}

// Start prepares a run only while the state says the result may be synchronised, whatever the buttons show;
// Cancel asks only a synchronisation session's running work to stop.
TEST(FolderSyncState, StartNeedsTheReadyStateAndCancelStopsOnlyARunningSync)
{
    SyncSession s;
    s.Choose("Update Left To Right");
    bool start = false, cancel = false;
    s.modes.SetSyncButtonFlags(&start, &cancel);
    s.modes.EnableCancelBtn(0, true);
    ASSERT_TRUE(start);
    EXPECT_EQ(s.modes.OnSFStartBtn(&s.host), nullptr) << "state 0";
    EXPECT_EQ(TreeState(s.dir / "b"), s.b0);
    s.modes.SetSyncState(1);
    std::unique_ptr<CDirMergeD3M> run = s.modes.OnSFStartBtn(&s.host);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->GetSyncMode());

    EXPECT_FALSE(s.modes.OnSFCancelBtn(false, false)) << "nothing runs";
    EXPECT_FALSE(s.modes.OnSFCancelBtn(true, true)) << "the session is closing";
    EXPECT_FALSE(s.modes.Session().IsStopped());
    CDirModes folder{nullptr, 0, 0};
    EXPECT_FALSE(folder.OnSFCancelBtn(false, true)) << "a folder compare has no sync to stop";
    EXPECT_FALSE(folder.Session().IsStopped());
    EXPECT_TRUE(s.modes.OnSFCancelBtn(false, true));
    EXPECT_TRUE(s.modes.Session().IsStopped());
    s.modes.Session().ClearStop();
    s.modes.Session().m_nFMSThreadsCounter = 1; // a folder worker of the session still runs
    EXPECT_TRUE(s.modes.OnSFCancelBtn(false, false));
    EXPECT_TRUE(s.modes.Session().IsStopped());
    s.modes.Session().m_nFMSThreadsCounter = 0;
}

// What one progress step shows in the sync row.
TEST(FolderSyncState, AProgressStepShowsOnlyWithATextForNoParticularPane)
{
    struct Case {
        const char* what;
        unsigned char state;
        const wchar_t* text;
        bool completed;
        int pane;
        bool forceHide;
        bool show, goReady;
        const char* shown;
    };
    const Case cases[] = {
        {"a step", 1, L"Copying a.txt", false, -1, false, true, false, "Copying a.txt"},
        {"an empty text hides", 1, L"", false, -1, false, false, false, ""},
        {"no text hides", 0, nullptr, false, -1, false, false, false, ""},
        {"a pane's step", 1, L"Copying a.txt", false, 0, false, false, false, "Copying a.txt"},
        {"a forced hide", 1, L"Copying a.txt", false, -1, true, false, false, "Copying a.txt"},
        {"completed while ready", 1, L"Copying z.txt", true, -1, false, true, true, "Progress"},
        {"completed with no text", 1, L"", true, -1, false, true, true, "Progress"},
        {"completed in state 0", 0, L"Copying z.txt", true, -1, false, true, false, "Copying z.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDirModes m{nullptr, 0, 1};
        m.SetSyncState(c.state);
        const CDirModes::SyncProgressStep step = m.OnDMSSFProgressUpdate(c.text, c.completed, c.pane, c.forceHide, 42);
        EXPECT_EQ(step.bShow, c.show);
        EXPECT_EQ(step.bGoReady, c.goReady);
        EXPECT_EQ(step.sText, c.shown);
        EXPECT_EQ(step.pos, 42u);
    }
}

// The sync row's controls at shrinking session widths: Start with the gauge and its text go before Cancel.
TEST(FolderSyncRow, StartGoesBeforeCancelAsTheSessionNarrows)
{
    // Kept: combo 120, Customize 100, Start 80, switch 90 = 390; Cancel 85 more = 475. The frame keeps 40.
    const vd::SyncRowWidths w{120, 100, 60, 150, 80, 85, 90};
    struct Case {
        int width;
        bool changes, start, cancel;
    };
    const Case cases[] = {
        {2000, true, true, true},
        {476 + 40, true, true, true},
        {475 + 40, true, false, true},  // one pixel short of room for Cancel beside the rest
        {391 + 40, true, false, true},  // one pixel above the kept controls: Cancel alone
        {390 + 40, true, false, false},
        {60, true, false, false},
        {59, false, false, false},      // too narrow to judge: left as it was
        {0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const vd::SyncRowVisibility v = vd::PlanSyncRowVisibility(c.width, w);
        EXPECT_EQ(v.changes, c.changes);
        EXPECT_EQ(v.showStart, c.start);
        EXPECT_EQ(v.showCancel, c.cancel);
    }
}

} // namespace
