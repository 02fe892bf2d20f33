// The main frame's merge and delete commands in folder sessions: selected rows copied from side to side after
// the merge question, whole trees taken by accept all, the pairs of three-way sessions, a copy the target cannot
// take told once, and rows deleted from disk after the delete prompt. The files on disk are checked byte for
// byte and the panes show the new state without a new compare.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>

#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include "DeletePromptAnswers.h"
#include "FolderSessionPageFixture.h"
#include "app/ui/MainFrameFolderCommands.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "folders/DirModes.h"
#include "folders/ui/FolderDeletePrompt.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageBoxButtons.h"
#include "support/HeldFolder.h"
#include "support/SmallDisk.h"
#include "themes/Compare.h"
#include "themes/CompareColours.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FolderMergeCommands : public FolderSessionPage {
protected:
    FolderMergeCommands() { vdConfig::Instance()->SetPromptOnMerge(1); }

    static const auto& Colours()
    {
        return kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false)).folderCompare;
    }
    // The text colour a pane shows the named row in (none when the row is not there).
    static std::optional<std::size_t> ShownColour(vdMDIChildFrame& f, int pane, const std::string& name)
    {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        const wxTreeItemId item = Row(tree, name);
        return item.IsOk() ? std::optional<std::size_t>(tree->GetItemTextColorIndex(item)) : std::nullopt;
    }
    static bool ShowsMatching(vdMDIChildFrame& f, int pane, const std::string& name)
    {
        return ShownColour(f, pane, name) == Colours().matchText.fg_.dataIndex_;
    }
    static std::size_t Asked(const RecordingPrompt& prompt, const std::wstring& text)
    {
        return static_cast<std::size_t>(std::count(prompt.messages.begin(), prompt.messages.end(), text));
    }
    // An older f.txt on the left and a newer one on the right (newer_), compared, the merge's own question
    // answered yes unasked so that only the newer-file question can be asked.
    vdMDIChildFrame* OpenOlderOverNewer()
    {
        vdConfig::Instance()->SetPromptOnMerge(4);
        const std::string older = Tree("a", {{"f.txt", "older"}});
        newer_ = Tree("b", {{"f.txt", "newer, longer"}});
        SameTimes(older, 1700000000);
        SameTimes(newer_, 1700009000);
        return Open({older, newer_});
    }
    std::string newer_;
};

TEST_F(FolderMergeCommands, SelectedRowsAreCopiedEitherWayAfterTheQuestionAndShownMatching)
{
    const std::string a = Tree("a", {{"changed.txt", "left bytes"}, {"only-left.txt", "L"}, {"sub/deep.txt", "deep left"},
                                     {"other.txt", "o"}});
    const std::string b = Tree("b", {{"changed.txt", "right"}, {"only-right.txt", "RR"}, {"other.txt", "o"}});
    vdMDIChildFrame* f = OpenTrees({"-r", a, b});
    ASSERT_NE(f, nullptr);

    // A row on both sides is overwritten: the question says so, and No copies nothing.
    Select(*f, {"changed.txt"});
    EXPECT_TRUE(Enabled(ID_MERGE_FIRST_TO_SECOND));
    {
        RecordingPrompt no(wxID_NO);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
        EXPECT_EQ(Asked(no, L"Do you really want to copy/overwrite marked files?"), 1u);
    }
    EXPECT_EQ(Bytes(fs::path(b) / "changed.txt"), "right");

    // A change on disk that only a new compare would show: the panes are brought up to date in place.
    Write("b/other.txt", "changed meanwhile");
    Select(*f, {"changed.txt", "only-left.txt", "sub"});
    {
        RecordingPrompt yes(wxID_YES);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
        EXPECT_EQ(yes.asked, 1) << "one question, no other message";
    }
    EXPECT_EQ(Bytes(fs::path(b) / "changed.txt"), "left bytes");
    EXPECT_EQ(Bytes(fs::path(b) / "only-left.txt"), "L");
    EXPECT_EQ(Bytes(fs::path(b) / "sub/deep.txt"), "deep left");
    for (const char* name : {"changed.txt", "only-left.txt", "deep.txt"})
        for (int pane : {1, 2})
            EXPECT_TRUE(ShowsMatching(*f, pane, name)) << name << " in pane " << pane;
    EXPECT_TRUE(ShowsMatching(*f, 1, "other.txt")) << "no compare ran: the change on disk is not shown yet";

    // A row on the right alone is asked about as a copy, and goes right to left only.
    Select(*f, {"only-right.txt"}, 2);
    EXPECT_FALSE(Enabled(ID_MERGE_FIRST_TO_SECOND)) << "nothing of it on the left";
    EXPECT_TRUE(Enabled(ID_MERGE_SECOND_TO_FIRST));
    {
        RecordingPrompt yes(wxID_YES);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_SECOND_TO_FIRST));
        EXPECT_EQ(Asked(yes, L"Do you really want to copy selected files?"), 1u);
    }
    EXPECT_EQ(Bytes(fs::path(a) / "only-right.txt"), "RR");
    EXPECT_EQ(Bytes(fs::path(b) / "only-right.txt"), "RR");

    // Without the question (Prompt on merge off) the copy runs at once.
    Command(ID_MERGE_PROMPT_ON_MERGE);
    Write("a/changed.txt", "left again, longer");
    SameTimes(a);
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(WaitShown(*f));
    Select(*f, {"changed.txt"});
    {
        RecordingPrompt none(wxID_NO);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
        EXPECT_EQ(none.asked, 0);
    }
    EXPECT_EQ(Bytes(fs::path(b) / "changed.txt"), "left again, longer");

    // "Do not show again" ticked with No: later copies are refused without a question, never made silently, and
    // the status bar says why and how to be asked again.
    Command(ID_MERGE_PROMPT_ON_MERGE);
    Write("a/changed.txt", "left a third time");
    SameTimes(a);
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(WaitShown(*f));
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "asked" : "remembered");
        Select(*f, {"changed.txt"});
        frame_->GetStatusBar()->SetStatusText(wxEmptyString, 0);
        RecordingPrompt no(first ? wxID_NO : wxID_YES);
        no.savedOut = kMsgResultNo << 1;
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
        EXPECT_EQ(no.asked, first ? 1 : 0);
        EXPECT_EQ(Bytes(fs::path(b) / "changed.txt"), "left again, longer");
        const wxString told = frame_->GetStatusBar()->GetStatusText(0);
        EXPECT_EQ(told.Contains("Nothing was copied") && told.Contains("\"Prompt On Merge\""), !first) << told;
    }
}

// Merge > Prompt Before Replacing Newer Files is the session's switch: on, a copy over a newer file asks first and
// No keeps it; off, the copy replaces it unasked.
TEST_F(FolderMergeCommands, PromptBeforeReplacingNewerFilesIsTheSwitchTheMergeFollows)
{
    vdMDIChildFrame* f = OpenOlderOverNewer();
    ASSERT_NE(f, nullptr);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Command(ID_MERGE_PROMPT_REPLACEMENT_NEWER_FILE, on ? 1 : 0);
        wxUpdateUIEvent state(ID_MERGE_PROMPT_REPLACEMENT_NEWER_FILE);
        frame_->GetEventHandler()->ProcessEvent(state);
        EXPECT_EQ(state.GetChecked(), on) << "the menu shows the switch as set";
        Select(*f, {"f.txt"});
        RecordingPrompt no(wxID_NO);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
        EXPECT_EQ(Asked(no, L"Merge older file/folder over newer one?"), on ? 1u : 0u);
        EXPECT_EQ(Bytes(fs::path(newer_) / "f.txt"), on ? "newer, longer" : "older");
    }
}

// A copy whose work throws on its worker (here its question about a newer target) says why once, and the panes are
// compared afresh: which rows the run brought up to date before it threw is not known, so none is shown from before.
TEST_F(FolderMergeCommands, ACopyThatThrowsSaysWhyAndComparesAfresh)
{
    vdMDIChildFrame* f = OpenOlderOverNewer();
    ASSERT_NE(f, nullptr);
    Command(ID_MERGE_PROMPT_REPLACEMENT_NEWER_FILE, 1);
    // A change on disk that only a new compare shows.
    Write("b/new.txt", "came meanwhile");
    ASSERT_FALSE(ShownColour(*f, 2, "new.txt"));

    struct ThrowingPrompt : RecordingPrompt {
        int MessageBoxRemembered(const std::wstring& message, const std::wstring& caption, long style,
                                 const std::vector<stMessageBoxBtnData>& shown, unsigned& saved,
                                 const std::wstring& label, bool& auxChecked) override
        {
            if (message == L"Merge older file/folder over newer one?")
                throw std::runtime_error("no room for the question");
            return RecordingPrompt::MessageBoxRemembered(message, caption, style, shown, saved, label, auxChecked);
        }
    } prompt;
    Select(*f, {"f.txt"});
    ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->IsInProgress(); }));
    EXPECT_EQ(prompt.messages, std::vector<std::wstring>{L"The operation stopped on an internal error: "
                                                         L"std::runtime_error: no room for the question"});
    EXPECT_EQ(Bytes(fs::path(newer_) / "f.txt"), "newer, longer");
    EXPECT_TRUE(PumpUntil([&] { return ShownColour(*f, 2, "new.txt").has_value(); }))
        << "the panes show the folders as they are now";
}

TEST_F(FolderMergeCommands, AcceptAllAndThreeWayPairsCopyFromTheirSourceToTheirTarget)
{
    const struct {
        int command;
        bool threeWay;
        bool wholeTree;
        int from, to;
    } cases[] = {
        {ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND, false, true, 1, 2},
        {ID_MERGE_FIRST_TO_THIRD, true, false, 1, 3},
        {ID_MERGE_THIRD_TO_FIRST, true, false, 3, 1},
        {ID_MERGE_SECOND_TO_THIRD, true, false, 2, 3},
        {ID_MERGE_THIRD_TO_SECOND, true, false, 3, 2},
        {ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST, true, true, 2, 1},
        {ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND, true, true, 3, 2},
        {ID_MERGE_ACCEPT_FROM_FIRST_TO_THIRD, true, true, 1, 3},
    };
    RecordingPrompt yes(wxID_YES);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        fs::remove_all(dir_.path() / "s1");
        fs::remove_all(dir_.path() / "s2");
        fs::remove_all(dir_.path() / "s3");
        std::vector<std::string> sides;
        for (int n = 1; n <= (c.threeWay ? 3 : 2); ++n) {
            const std::string tag = std::to_string(n);
            sides.push_back(Tree("s" + tag, {{"f.txt", "f from side " + tag + std::string(n, '+')},
                                             {"g.txt", "g from side " + tag + std::string(n, '+')}}));
        }
        vdMDIChildFrame* f = OpenTrees(sides);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->GetCompareMode(), c.threeWay ? VD_MODE_FOLDER_3WAY : VD_MODE_FOLDER);
        if (!c.wholeTree)
            Select(*f, {"f.txt"});
        ASSERT_TRUE(RunCommand(*f, c.command));
        const fs::path from = sides[c.from - 1], to = sides[c.to - 1];
        EXPECT_EQ(Bytes(to / "f.txt"), Bytes(from / "f.txt"));
        EXPECT_EQ(Bytes(to / "g.txt") == Bytes(from / "g.txt"), c.wholeTree) << "accept all takes every row";
        for (int n = 1; n <= static_cast<int>(sides.size()); ++n) {
            if (n != c.to) {
                EXPECT_EQ(Bytes(fs::path(sides[n - 1]) / "f.txt"),
                          "f from side " + std::to_string(n) + std::string(n, '+'))
                    << "side " << n << " is no target";
            }
        }
        DestroyFrame();
    }
}

// In a three-way session a file may match its neighbour on the other pair only: a merge of a pair whose two
// files differ copies, whatever the third side matches, and the target then holds the source's bytes. The third
// side shows as matching when its file now matches the one beside it, and as differing otherwise.
TEST_F(FolderMergeCommands, AThreeWayPairIsCopiedWhenOnlyTheOtherPairMatches)
{
    const struct {
        int command;
        const char* bytes[3]; // sides 1, 2 and 3
        int from, to;
        bool thirdMatches;
    } cases[] = {
        {ID_MERGE_FIRST_TO_SECOND, {"one", "two!", "two!"}, 1, 2, false},
        {ID_MERGE_SECOND_TO_FIRST, {"one", "two!", "two!"}, 2, 1, true},
        {ID_MERGE_SECOND_TO_THIRD, {"one", "one", "three!"}, 2, 3, true},
        {ID_MERGE_THIRD_TO_SECOND, {"one", "one", "three!"}, 3, 2, false},
        {ID_MERGE_FIRST_TO_THIRD, {"one", "one", "three!"}, 1, 3, true},
        {ID_MERGE_THIRD_TO_FIRST, {"one!!", "two", "two"}, 3, 1, true},
    };
    RecordingPrompt yes(wxID_YES);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        std::vector<std::string> sides;
        for (int n = 1; n <= 3; ++n) {
            fs::remove_all(dir_.path() / ("s" + std::to_string(n)));
            sides.push_back(Tree("s" + std::to_string(n), {{"f.txt", c.bytes[n - 1]}}));
        }
        vdMDIChildFrame* f = OpenTrees(sides);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_3WAY);
        Select(*f, {"f.txt"}, c.from);
        ASSERT_TRUE(Enabled(c.command));
        ASSERT_TRUE(RunCommand(*f, c.command));
        EXPECT_EQ(Bytes(fs::path(sides[c.to - 1]) / "f.txt"), c.bytes[c.from - 1]) << "the target was overwritten";
        const int third = 6 - c.from - c.to;
        EXPECT_EQ(ShownColour(*f, third, "f.txt"), c.thirdMatches ? Colours().matchText.fg_.dataIndex_
                                                                  : Colours().differenceText.dataIndex_)
            << "side " << third << " as shown";
        for (int n = 1; n <= 3; ++n) {
            if (n != c.to) {
                EXPECT_EQ(Bytes(fs::path(sides[n - 1]) / "f.txt"), c.bytes[n - 1]) << "side " << n << " is no target";
            }
        }
        DestroyFrame();
    }
}

// The merge question of a three-way pair tells an overwrite by the pair's own sides: a file the third side lacks
// is still overwritten, and one the target lacks is only copied.
TEST_F(FolderMergeCommands, AThreeWayQuestionTellsAnOverwriteByThePairsSides)
{
    const struct {
        const char* name;
        std::vector<std::string> holding; // the sides with f.txt
        const wchar_t* question;
    } cases[] = {
        {"the third side lacks it", {"s1", "s2"}, L"Do you really want to copy/overwrite marked files?"},
        {"the target lacks it", {"s1", "s3"}, L"Do you really want to copy selected files?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> sides;
        for (const char* side : {"s1", "s2", "s3"}) {
            fs::remove_all(dir_.path() / side);
            const bool holds = std::find(c.holding.begin(), c.holding.end(), side) != c.holding.end();
            sides.push_back(Tree(side, {{holds ? "f.txt" : "other.txt", std::string(side) + " bytes"}}));
        }
        vdMDIChildFrame* f = OpenTrees(sides);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_3WAY);
        Select(*f, {"f.txt"}, 1);
        {
            RecordingPrompt no(wxID_NO);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
            EXPECT_EQ(no.asked, 1);
            EXPECT_EQ(Asked(no, c.question), 1u);
        }
        EXPECT_EQ(Bytes(fs::path(sides[1]) / "f.txt"), c.holding[1] == "s2" ? "s2 bytes" : "") << "No copies nothing";
        DestroyFrame();
    }
}

TEST_F(FolderMergeCommands, ACopyTheTargetFolderRefusesIsToldOnceAndLeavesItAsItWas)
{
    SmallDisk disk(1 << 20);
    const fs::path right = disk.Mounted() ? disk.path() : dir_.path() / "right";
    fs::create_directories(right);
    std::ofstream(right / "one.txt", std::ios::binary) << "old one";
    std::ofstream(right / "two.txt", std::ios::binary) << "old two";
    const std::string left = Tree("left", {{"one.txt", "new one, longer"}, {"two.txt", "new two, longer"}});
    vdMDIChildFrame* f = OpenTrees({left, right.string()});
    ASSERT_NE(f, nullptr);
    // The target folder cannot be written: a file system mounted read-only, or a folder without write rights.
    if (disk.Mounted())
        ASSERT_EQ(::mount(nullptr, right.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    else if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder, and no file system can be mounted here";
    else
        fs::permissions(right, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);

    RecordingPrompt yes(wxID_YES);
    ASSERT_TRUE(RunCommand(*f, ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND));
    // Told once for both, with the system's reason on a line of its own under the fixed text.
    const std::wstring head = L"Unable to copy file; this file may already exist\n";
    const auto told = std::count_if(yes.messages.begin(), yes.messages.end(),
                                    [&](const std::wstring& m) { return m.rfind(head, 0) == 0; });
    EXPECT_EQ(told, 1) << "two failed copies, told once";
    const std::wstring reason = disk.Mounted() ? L"Read-only file system" : L"Permission denied";
    EXPECT_TRUE(std::any_of(yes.messages.begin(), yes.messages.end(), [&](const std::wstring& m) {
        return m.rfind(head, 0) == 0 && m.find(reason, head.size()) != std::wstring::npos;
    })) << "the reason is shown";
    EXPECT_EQ(Bytes(right / "one.txt"), "old one");
    EXPECT_EQ(Bytes(right / "two.txt"), "old two");
    EXPECT_EQ(Listing(right), (std::vector<std::string>{"one.txt", "two.txt"})) << "nothing left beside them";
    EXPECT_FALSE(ShowsMatching(*f, 2, "one.txt")) << "the row still shows the difference";
    if (!disk.Mounted())
        fs::permissions(right, fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(FolderMergeCommands, MergeAndDeleteFollowTheRowsSidesAndNeverWriteIntoARarArchive)
{
    // A side named as a RAR archive is one: its contents cannot be written, whatever the file holds.
    const struct {
        const char* name;
        std::vector<std::string> sides; // a trailing ".rar" makes that side an archive file
        bool firstToSecond, secondToFirst, remove;
    } cases[] = {
        {"two plain folders", {"p1", "p2"}, true, false, true},
        {"a RAR archive as the target", {"p1", "r2.rar"}, false, false, true},
        {"both two-way sides RAR archives", {"r1.rar", "r2.rar"}, false, false, false},
        {"three-way, a plain third side beside two RAR archives", {"r1.rar", "r2.rar", "p3"}, false, false, true},
        {"three-way, all three RAR archives", {"r1.rar", "r2.rar", "r3.rar"}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first side alone holds left.txt.
        std::vector<std::string> args;
        for (const std::string& side : c.sides) {
            if (side.size() > 4 && side.compare(side.size() - 4, 4, ".rar") == 0) {
                Write(side, "Rar! not readable here");
                args.push_back((dir_.path() / side).string());
            } else {
                args.push_back(Tree(side, {{args.empty() ? "left.txt" : "other.txt", side}}));
            }
        }
        StartFrame();
        ASSERT_TRUE(RunCommandLine(args));
        VeldaneXApp::StartStartupSession(frame_);
        vdMDIChildFrame* f = Page(0) ? Page(0)->GetSessionFrame() : nullptr;
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(PumpUntil([f] { return f->m_bComparisonCompleted.load(); }));
        if (CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1); tree && Row(tree, "left.txt").IsOk())
            Select(*f, {"left.txt"});
        EXPECT_EQ(Enabled(ID_MERGE_FIRST_TO_SECOND), c.firstToSecond);
        EXPECT_EQ(Enabled(ID_MERGE_SECOND_TO_FIRST), c.secondToFirst);
        EXPECT_EQ(Enabled(ID_EDIT_DELETE_FILE_FOLDER_SELECTED), c.remove);
        DestroyFrame();
        for (const std::string& side : c.sides)
            fs::remove_all(dir_.path() / side);
    }
}

TEST_F(FolderMergeCommands, WithNothingSelectedTheMergesAnswerForTheRowPickedLast)
{
    const std::string a = Tree("a", {{"both.txt", "left"}, {"only-left.txt", "L"}});
    const std::string b = Tree("b", {{"both.txt", "right"}, {"only-right.txt", "R"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    const struct {
        const char* row;
        int pane;
        bool firstToSecond, secondToFirst;
    } picks[] = {
        {"only-right.txt", 2, false, true},
        {"both.txt", 1, true, true},
        {"only-left.txt", 1, true, false},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.row);
        Select(*f, {p.row}, p.pane);
        EXPECT_EQ(Enabled(ID_MERGE_FIRST_TO_SECOND), p.firstToSecond);
        EXPECT_EQ(Enabled(ID_MERGE_SECOND_TO_FIRST), p.secondToFirst);
        // Resetting the marks fills the panes again and leaves nothing selected.
        Command(ID_OPTIONS_RESET_MARKED);
        ASSERT_EQ(f->View<vdFolderView>().GetLastSelectedItem(), nullptr);
        EXPECT_EQ(Enabled(ID_MERGE_FIRST_TO_SECOND), p.firstToSecond);
        EXPECT_EQ(Enabled(ID_MERGE_SECOND_TO_FIRST), p.secondToFirst);
    }
}

TEST_F(FolderMergeCommands, TheRightClickDirectionsNeedTheInputsAndNeverServeASynchronisation)
{
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool enabled;
    } cases[] = {
        {"synchronisation", {"-s", "s1", "s2"}, false},
        {"two-way", {"s1", "s2"}, true},
        {"three-way", {"s1", "s2", "s3"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args;
        for (const std::string& a : c.args)
            args.push_back(a.front() == '-' ? a : Tree(a, {{a + ".txt", a}}));
        vdMDIChildFrame* f = OpenTrees(args);
        ASSERT_NE(f, nullptr);
        CDirModes* dm = f->GetSessionDetails()->GetDirModes();
        ASSERT_NE(dm, nullptr);
        for (const bool leftToRight : {true, false}) {
            wxUpdateUIEvent update(ID_MERGE_FIRST_TO_SECOND);
            leftToRight ? frame_->FolderCommands().UpdateMergeLeftToRight(&update) : frame_->FolderCommands().UpdateMergeRightToLeft(&update);
            EXPECT_EQ(update.GetEnabled(), c.enabled) << leftToRight;
            EXPECT_EQ(leftToRight ? dm->m_bMergeLeftToRightEnabled : dm->m_bMergeRightToLeftEnabled, c.enabled);
        }
        DestroyFrame();
        for (const std::string& a : c.args)
            fs::remove_all(dir_.path() / a);
    }
}

TEST_F(FolderMergeCommands, ASelectionIsOfferedToTheSecureDeleteProductOnlyWhilePickedAndTheSessionReady)
{
    const std::string a = Tree("a", {{"f.txt", "left"}});
    const std::string b = Tree("b", {{"f.txt", "right"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(frame_->FolderCommands().SecureDeleteSelectionState()) << "nothing picked";
    Select(*f, {"f.txt"});
    EXPECT_TRUE(frame_->FolderCommands().SecureDeleteSelectionState());
    EXPECT_FALSE(frame_->FolderCommands().GetUpdateSecureDeleteFOFState(0)) << "the product is not installed here";
    f->DisEnToolBar(0);
    EXPECT_FALSE(frame_->FolderCommands().SecureDeleteSelectionState()) << "a session that takes no commands";
    f->DisEnToolBar(1);
    EXPECT_TRUE(frame_->FolderCommands().SecureDeleteSelectionState());
    Command(ID_OPTIONS_RESET_MARKED);
    EXPECT_FALSE(frame_->FolderCommands().SecureDeleteSelectionState()) << "the selection is gone";
}

TEST_F(FolderMergeCommands, DeleteAsksForEachRowAndRemovesOnlyWhatWasConfirmed)
{
    const std::string a = Tree("a", {{"gone.txt", "1"}, {"left-only.txt", "x"}, {"keep.txt", "2"}});
    const std::string b = Tree("b", {{"gone.txt", "11"}, {"keep.txt", "2"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    Select(*f, {"gone.txt", "keep.txt", "left-only.txt"});
    EXPECT_TRUE(Enabled(ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
    {
        // In display order: gone.txt on every side, keep.txt cancelled, left-only.txt on its one side.
        DeletePromptAnswers answers({{CPromptDeleteFileFolder::ID_DEL_ALL, kDeletePromptYes},
                                     {0, kDeletePromptCancel},
                                     {0, kDeletePromptYes}});
        ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        EXPECT_EQ(answers.shown, 3);
    }
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load(); })) << "the panes are compared again";
    EXPECT_FALSE(fs::exists(fs::path(a) / "gone.txt"));
    EXPECT_FALSE(fs::exists(fs::path(b) / "gone.txt"));
    EXPECT_FALSE(fs::exists(fs::path(a) / "left-only.txt"));
    EXPECT_EQ(Bytes(fs::path(a) / "keep.txt"), "2");
    EXPECT_EQ(Bytes(fs::path(b) / "keep.txt"), "2");
    for (int pane : {1, 2}) {
        EXPECT_FALSE(Row(f->View<vdFolderView>().FolderTree(pane), "gone.txt").IsOk()) << "pane " << pane;
        EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(pane), "keep.txt").IsOk()) << "pane " << pane;
    }
    EXPECT_FALSE(Row(f->View<vdFolderView>().FolderTree(1), "left-only.txt").IsOk());
}

// The Delete key in a pane asks as the delete command does and deletes what was confirmed.
TEST_F(FolderMergeCommands, TheDeleteKeyInAPaneDeletesTheSelectedRowsAfterThePrompt)
{
    const std::string a = Tree("a", {{"gone.txt", "1"}, {"keep.txt", "2"}});
    const std::string b = Tree("b", {{"gone.txt", "11"}, {"keep.txt", "2"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    frame_->Raise();
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(2);
    wxWindow* rows = tree->GetMainWindow();
    // The row clicked, as the user picks it: the pane's rows take the keys from then on.
    const wxTreeItemId gone = Row(tree, "gone.txt");
    wxRect bounds;
    ASSERT_TRUE(gone.IsOk() && tree->GetBoundingRect(gone, bounds));
    wxUIActionSimulator input;
    input.MouseMove(rows->ClientToScreen(wxPoint(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2)));
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return tree->IsSelected(gone) && wxWindow::FindFocus() == rows; }));
    {
        DeletePromptAnswers answers({{CPromptDeleteFileFolder::ID_DEL_ALL, kDeletePromptYes}});
        input.Char(WXK_DELETE);
        ASSERT_TRUE(PumpUntil([&] { return answers.shown == 1 && !f->View<vdFolderView>().FolderOpRunning(); }))
            << "the delete prompt came for the key";
    }
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted.load() && !Row(tree, "gone.txt").IsOk(); }));
    EXPECT_FALSE(fs::exists(fs::path(a) / "gone.txt"));
    EXPECT_FALSE(fs::exists(fs::path(b) / "gone.txt"));
    EXPECT_EQ(Bytes(fs::path(a) / "keep.txt"), "2");
    EXPECT_EQ(Bytes(fs::path(b) / "keep.txt"), "2");
}

// Alt+Left and Alt+Right typed in a pane merge the row picked there, as the menu items do: the pane leaves
// them to the menu and keeps its selection, so nothing but that row is copied.
TEST_F(FolderMergeCommands, TheMergeKeysTypedInAPaneCopyThePickedRow)
{
    const std::string a = Tree("a", {{"first.txt", "1"}, {"left-only.txt", "L"}, {"same.txt", "s"}});
    const std::string b = Tree("b", {{"first.txt", "11"}, {"right-only.txt", "R"}, {"same.txt", "s"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    frame_->Raise();
    struct Case {
        int pane, key;
        const char* row;
        fs::path copy;
    };
    const Case cases[] = {
        {2, WXK_LEFT, "right-only.txt", fs::path(a) / "right-only.txt"},
        {1, WXK_RIGHT, "left-only.txt", fs::path(b) / "left-only.txt"},
    };
    wxUIActionSimulator input;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(c.pane);
        wxWindow* rows = tree->GetMainWindow();
        const wxTreeItemId item = Row(tree, c.row);
        wxRect bounds;
        ASSERT_TRUE(item.IsOk() && tree->GetBoundingRect(item, bounds));
        input.MouseMove(rows->ClientToScreen(wxPoint(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2)));
        input.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return tree->IsSelected(item) && wxWindow::FindFocus() == rows; }));
        RecordingPrompt yes(wxID_YES);
        input.Char(c.key, wxMOD_ALT);
        ASSERT_TRUE(PumpUntil([&] { return fs::exists(c.copy) && !f->View<vdFolderView>().FolderOpRunning(); }))
            << "the key copied nothing";
        EXPECT_EQ(Asked(yes, L"Do you really want to copy selected files?"), 1u);
        EXPECT_TRUE(tree->IsSelected(item)) << "the key moved the selection";
    }
    EXPECT_EQ(Bytes(fs::path(a) / "right-only.txt"), "R");
    EXPECT_EQ(Bytes(fs::path(b) / "left-only.txt"), "L");
    EXPECT_EQ(Bytes(fs::path(a) / "first.txt"), "1") << "a row next to the picked one was copied";
    EXPECT_EQ(Bytes(fs::path(b) / "first.txt"), "11");
}

// A delete inside folders opened one by one (each compared as it opens, the compare not being recursive): the
// panes are compared again, and the folders the user had opened (the one the file was in, one beside it, one
// deeper) are open again afterwards in both panes, their rows shown; one left closed stays so.
TEST_F(FolderMergeCommands, FoldersOpenBeforeADeleteAreOpenAfterIt)
{
    const std::string a = Tree("a", {{"top/gone.txt", "1"}, {"top/kept.txt", "k"}, {"top/deep/x.txt", "x"},
                                     {"side/y.txt", "y"}, {"shut/z.txt", "z"}});
    const std::string b = Tree("b", {{"top/gone.txt", "11"}, {"top/kept.txt", "k"}, {"top/deep/x.txt", "xx"},
                                     {"side/y.txt", "yy"}, {"shut/z.txt", "zz"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    CVDTreeCtrlEx* trees[2] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
    const auto open = [&](int pane, const std::string& name) {
        const wxTreeItemId row = Row(trees[pane - 1], name);
        return row.IsOk() && trees[pane - 1]->IsExpanded(row);
    };
    for (const char* name : {"top", "deep", "side"}) {
        ASSERT_TRUE(Row(trees[0], name).IsOk()) << name;
        trees[0]->Expand(Row(trees[0], name));
        ASSERT_TRUE(PumpUntil([&] { return open(2, name) && !f->IsInProgress(); })) << name;
    }
    ASSERT_FALSE(open(1, "shut"));
    Select(*f, {"gone.txt"});
    {
        DeletePromptAnswers answers({{CPromptDeleteFileFolder::ID_DEL_ALL, kDeletePromptYes}});
        ASSERT_TRUE(RunCommand(*f, ID_EDIT_DELETE_FILE_FOLDER_SELECTED));
        EXPECT_EQ(answers.shown, 1);
    }
    // The folders reopen through compares of their own after the outcome is shown: the session is idle once they
    // are in.
    ASSERT_TRUE(PumpUntil([&] {
        return f->m_bComparisonCompleted.load() && !f->IsInProgress() && !Row(trees[0], "gone.txt").IsOk();
    }));
    EXPECT_FALSE(fs::exists(fs::path(a) / "top" / "gone.txt"));
    for (int pane : {1, 2}) {
        for (const char* name : {"top", "deep", "side"})
            EXPECT_TRUE(open(pane, name)) << "pane " << pane << ": " << name;
        EXPECT_FALSE(open(pane, "shut")) << "pane " << pane;
        EXPECT_TRUE(Row(trees[pane - 1], "kept.txt").IsOk()) << "pane " << pane;
        EXPECT_TRUE(Row(trees[pane - 1], "x.txt").IsOk()) << "pane " << pane;
    }
}

// A folder opened while a delete runs is not compared beside it: that compare read rows the delete changes, and
// its end told the session it was idle while the delete still ran. Once the delete is over, the folder compares.
TEST_F(FolderMergeCommands, AFolderOpenedWhileADeleteRunsIsComparedOnlyAfterIt)
{
    const std::string a = Tree("a", {{"gone/x.txt", "1"}, {"sub/s.txt", "1"}});
    const std::string b = Tree("b", {{"sub/s.txt", "22"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    vdFolderView& view = f->View<vdFolderView>();
    CVDTreeCtrlEx* tree = view.FolderTree(1);
    Select(*f, {"gone"});
    {
        HeldFolder held(fs::path(a) / "gone");
        DeletePromptAnswers answers({{0, kDeletePromptYes}});
        Command(ID_EDIT_DELETE_FILE_FOLDER_SELECTED);
        // The worker asks on the window thread before it lists anything: the question must be answered before
        // the window thread waits for the listing, or each would wait for the other.
        ASSERT_TRUE(PumpUntil([&] { return answers.shown == 1; })) << "the delete asks first";
        ASSERT_TRUE(held.WaitReached()) << "the delete lists the folder";
        ASSERT_TRUE(view.FolderOpRunning());
        tree->Expand(Row(tree, "sub"));
        ASSERT_TRUE(PumpUntil([&] { return !dm->IsInProgress(); }));
        Pump();
        EXPECT_FALSE(Row(tree, "s.txt").IsOk()) << "nothing compared beside the delete";
        EXPECT_TRUE(f->IsInProgress()) << "the delete still runs";
        held.Release();
        ASSERT_TRUE(PumpUntil([&] { return !view.FolderOpRunning() && !f->IsInProgress() && !dm->IsInProgress(); }));
    }
    EXPECT_FALSE(fs::exists(fs::path(a) / "gone"));
    const wxTreeItemId sub = Row(tree, "sub");
    ASSERT_TRUE(sub.IsOk());
    tree->Collapse(sub);
    tree->Expand(sub);
    EXPECT_TRUE(PumpUntil([&] { return !dm->IsInProgress() && !f->IsInProgress() && Row(tree, "s.txt").IsOk(); }));
}

// A folder on both sides that a compare which is not recursive never opened has nothing listed under it: the
// merge compares it first (as opening it does), then asks and copies its files, overwriting what differs, as for
// any listed row. Two such folders selected together are compared one after the other, and asked about once.
TEST_F(FolderMergeCommands, FoldersOnBothSidesNeverOpenedAreComparedThenMerged)
{
    const std::string a = Tree("a", {{"both/changed.txt", "left bytes"},
                                     {"both/only-left.txt", "L"},
                                     {"both/same.txt", "s"},
                                     {"more/m.txt", "more left"}});
    const std::string b = Tree("b", {{"both/changed.txt", "right"},
                                     {"both/same.txt", "s"},
                                     {"both/only-right.txt", "R"},
                                     {"more/m.txt", "m"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    vdFolderView& view = f->View<vdFolderView>();
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    ASSERT_FALSE(Row(view.FolderTree(1), "changed.txt").IsOk()) << "the folder was not opened";
    Select(*f, {"both", "more"});
    RecordingPrompt yes(wxID_YES);
    Command(ID_MERGE_FIRST_TO_SECOND);
    ASSERT_TRUE(PumpUntil([&] {
        return yes.asked == 1 && !view.FolderOpRunning() && !dm->IsInProgress() && !f->IsInProgress();
    }));
    EXPECT_EQ(Asked(yes, L"Do you really want to copy/overwrite marked files?"), 1u) << "asked once, after the compares";
    EXPECT_EQ(Bytes(fs::path(b) / "both/changed.txt"), "left bytes");
    EXPECT_EQ(Bytes(fs::path(b) / "both/only-left.txt"), "L");
    EXPECT_EQ(Bytes(fs::path(b) / "more/m.txt"), "more left");
    EXPECT_EQ(Bytes(fs::path(b) / "both/only-right.txt"), "R") << "a merge deletes nothing";
    EXPECT_EQ(Bytes(fs::path(a) / "both/changed.txt"), "left bytes") << "the source stays";
    EXPECT_TRUE(Row(view.FolderTree(2), "changed.txt").IsOk()) << "the compared rows are shown";
}

} // namespace
} // namespace vdtest
