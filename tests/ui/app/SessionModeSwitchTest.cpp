// The Mode menu's commands on an open session: the session keeps its tab, its files and its options, the third
// pane comes asking for its file or goes, unsaved merges are asked about first, and the files compare again in the
// new form; every mode is offered to every session but a Git one.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

#include <wx/menu.h>

#include "SessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "support/TempDir.h"
#include "commands/CommandIds.h"
#include "sessionframe/ui/SessionView.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "textview/ui/RelPane.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class SessionModeSwitch : public SessionPageTest {
protected:
    vdMDIChildFrame* Frame() const { return page_->GetSessionFrame(); }
    const vdSessionDetails& Record() const { return *Frame()->GetSessionDetails(); }
    vdxTextCompareFrm* Pane(int pane) const
    {
        return pane == 1   ? Frame()->TextView().m_pTxtCompareFrm1
               : pane == 2 ? Frame()->TextView().m_pTxtCompareFrm2
                           : Frame()->TextView().m_pTxtCompareFrm3;
    }
    wxString PathBox(int pane) const { return Pane(pane)->GetFileCombo()->GetWindowText(); }
    void TypeAndEnter(int pane, const std::string& path)
    {
        vdxComboBox* box = Pane(pane)->GetFileCombo();
        box->SetValue(wxString::FromUTF8(path));
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
        enter.SetEventObject(box);
        enter.SetString(box->GetValue());
        box->GetEventHandler()->ProcessEvent(enter);
        Pump();
    }
    // The Go command, as the View menu gives it, and the compare it starts.
    bool Go()
    {
        Command(ID_VIEW_GO);
        return WaitForCompare(page_);
    }
    bool Same() const
    {
        bool cannotOpen = false, nothing = false, same = false;
        page_->GetCompareOutcome(cannotOpen, nothing, same);
        return same && !nothing && !cannotOpen;
    }
    // The menu state of a Mode command for the active session.
    struct ItemState {
        bool enabled, checked;
    };
    ItemState ModeItem(int id)
    {
        wxUpdateUIEvent update(id);
        frame_->GetEventHandler()->ProcessEvent(update);
        return {update.GetEnabled(), update.GetChecked()};
    }
    // One of the pane's first rows shows the line.
    bool PaneShows(int pane, const std::string& line) const
    {
        for (int row = 0; row < 8; ++row)
            if (Held(Frame(), pane, row) == line)
                return true;
        return false;
    }
    static wxString U(const std::string& s) { return wxString::FromUTF8(s); }
    static std::wstring W(const std::string& s) { return U(s).ToStdWstring(); }

    vdSessionPage* page_ = nullptr;
};

TEST_F(SessionModeSwitch, ATwoWaySessionTurnsThreeWayKeepingItsFilesAndAsksForTheThird)
{
    const std::string first = Write("first.txt", "a\nb\nc\n");
    const std::string middle = Write("middle.txt", "a\nB\nc\n");
    const std::string third = Write("third.txt", "a\nB\nC\n");
    CTextModes* tm = OpenCompared({first, middle}, page_);
    ASSERT_NE(tm, nullptr);
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    EXPECT_TRUE(ModeItem(ID_MODE_TEXT_MODE).checked);
    EXPECT_FALSE(ModeItem(ID_MODE_TEXT_MODE_THREE_WAY).checked);
    EXPECT_TRUE(ModeItem(ID_MODE_TEXT_MODE_THREE_WAY).enabled);

    Command(ID_MODE_TEXT_MODE_THREE_WAY);

    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << "the session keeps its tab";
    EXPECT_EQ(Frame()->GetCompareMode(), 4);
    EXPECT_EQ(Record().GetCompareObjectCount(), 3);
    // The record's three-way controller serves the session now; the two-way one waits for a switch back.
    CTextModes* const three = Frame()->GetTextModes();
    ASSERT_NE(three, nullptr);
    EXPECT_NE(three, tm);
    EXPECT_TRUE(three->Is3Way());
    EXPECT_FALSE(tm->Is3Way());
    EXPECT_FALSE(ModeItem(ID_MODE_TEXT_MODE).checked);
    EXPECT_TRUE(ModeItem(ID_MODE_TEXT_MODE_THREE_WAY).checked);
    // Both files are loaded again into their panes; the third pane is on screen inviting its file.
    EXPECT_EQ(Record().GetFileName(1), W(first));
    EXPECT_EQ(Record().GetFileName(2), W(middle));
    EXPECT_TRUE(Record().IsFileNameSet(1) && Record().IsFileNameSet(2));
    EXPECT_FALSE(Record().IsFileNameSet(3));
    EXPECT_EQ(PathBox(1), U(first));
    EXPECT_EQ(PathBox(2), U(middle));
    EXPECT_EQ(PathBox(3), wxString());
    EXPECT_TRUE(Pane(3)->IsShown());
    EXPECT_TRUE(Frame()->TextView().m_pRelPane23->IsShown());
    EXPECT_EQ(Frame()->TextView().DropHere().GetBrowserMode(3), 4) << "the third pane shows its drop-here panel";
    EXPECT_EQ(Frame()->TextView().DropHere().GetBrowserMode(1), -1);
    EXPECT_EQ(Frame()->TextView().DropHere().GetBrowserMode(2), -1);
    EXPECT_EQ(Frame()->m_iGoButtonState, VD_GO_REFRESH);

    // The third file typed into its path box completes the inputs: the three files compare.
    TypeAndEnter(3, third);
    ASSERT_TRUE(WaitForCompare(page_));
    EXPECT_EQ(Frame()->TextView().DropHere().GetBrowserMode(3), -1);
    EXPECT_EQ(Held(Frame(), 1, 1), "b");
    EXPECT_EQ(Held(Frame(), 2, 1), "B");
    EXPECT_EQ(Held(Frame(), 3, 2), "C");
    EXPECT_FALSE(Same());
}

// The mode pop-up menu's text items switch as the Mode menu's do; being plain items, they are enabled but never
// given a check mark.
TEST_F(SessionModeSwitch, TheModePopUpsTextItemsSwitchAsTheModeMenusDo)
{
    const std::string one = Write("one.txt", "a\nb\n");
    const std::string two = Write("two.txt", "a\nB\n");
    CTextModes* tm = OpenCompared({one, two}, page_);
    ASSERT_NE(tm, nullptr);
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    struct Step {
        int command;
        int mode;
    };
    for (const Step& step : {Step{ID_MODE_TEXT_MODE_THREE_WAY_POP, 4}, Step{ID_MODE_TEXT_MODE_POP, 3}}) {
        SCOPED_TRACE(step.command);
        wxUpdateUIEvent update(step.command);
        frame_->GetEventHandler()->ProcessEvent(update);
        EXPECT_TRUE(update.GetEnabled());
        EXPECT_FALSE(update.GetSetChecked());
        Command(step.command);
        EXPECT_EQ(Frame()->GetCompareMode(), step.mode);
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << "the session keeps its tab";
        EXPECT_EQ(Record().GetFileName(1), W(one));
        EXPECT_EQ(Record().GetFileName(2), W(two));
    }
}

TEST_F(SessionModeSwitch, AThreeWaySessionTurnsTwoWayWithItsOptionsAndGetsItsThirdFileBack)
{
    const std::string first = Write("first.txt", "a\nb\nc\n");
    const std::string middle = Write("middle.txt", "A\nB\nc\n");
    const std::string third = Write("third.txt", "x\n");
    CTextModes* tm = OpenCompared({first, middle, third}, page_);
    ASSERT_NE(tm, nullptr);
    // An option of the session: the first two files differ only in letter case.
    Frame()->GetSessionDetails()->m_stTMSIgnoreOptions.m_bIgnoreCase = 1;

    Command(ID_MODE_TEXT_MODE);
    EXPECT_EQ(Frame()->GetCompareMode(), 3);
    EXPECT_EQ(Record().GetCompareObjectCount(), 2);
    CTextModes* const two = Frame()->GetTextModes();
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two, tm);
    EXPECT_FALSE(two->Is3Way());
    EXPECT_FALSE(Pane(3)->IsShown());
    EXPECT_FALSE(Frame()->TextView().m_pRelPane23->IsShown());
    EXPECT_EQ(Frame()->TextView().DropHere().GetBrowserMode(3), -1) << "no panel is left over the gone pane";
    EXPECT_EQ(PathBox(1), U(first));
    EXPECT_EQ(PathBox(2), U(middle));
    EXPECT_FALSE(Record().IsFileNameSet(3));
    EXPECT_EQ(page_->GetTitle().Find("third.txt"), wxNOT_FOUND) << "the tab names the two files compared";

    ASSERT_TRUE(Go());
    EXPECT_TRUE(Same()) << "the first two files compare, with the session's ignore-case option";
    EXPECT_EQ(Held(Frame(), 2, 0), "A");

    // Back to three-way: the third file the session had comes back with the others.
    Command(ID_MODE_TEXT_MODE_THREE_WAY);
    EXPECT_EQ(Frame()->GetCompareMode(), 4);
    EXPECT_EQ(PathBox(3), U(third));
    EXPECT_TRUE(Record().IsFileNameSet(3));
    EXPECT_EQ(Frame()->TextView().DropHere().GetBrowserMode(3), -1);
    ASSERT_TRUE(Go());
    EXPECT_FALSE(Same());
    EXPECT_TRUE(PaneShows(3, "x"));
}

TEST_F(SessionModeSwitch, UnsavedMergesAreAskedAboutBeforeTheSwitch)
{
    struct Case {
        const char* name;
        int answer;
        bool switched;
    };
    const Case cases[] = {
        {"cancel", wxID_CANCEL, false},
        {"no", wxID_NO, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        const std::string left = Write("l" + std::to_string(n) + ".txt", "1\n2\n");
        const std::string right = Write("r" + std::to_string(n) + ".txt", "1\nX\n");
        CTextModes* tm = OpenCompared({left, right}, page_);
        ASSERT_NE(tm, nullptr);
        MergeFirst(*tm, 1, true);
        ASSERT_TRUE(WaitForCompare(page_));
        ASSERT_EQ(tm->MergeUndo().GetLRUndo(1), 1);

        RecordingPrompt prompt(c.answer);
        Command(ID_MODE_TEXT_MODE_THREE_WAY);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.message, L"File '" + W(right) + L"' has been changed. Do you want to save these changes?");
        EXPECT_EQ(readBytes(right), "1\nX\n") << "nothing is written without a Yes";
        EXPECT_EQ(Frame()->GetCompareMode(), c.switched ? 4 : 3);
        EXPECT_EQ(Pane(3)->IsShown(), c.switched);
        if (c.switched) {
            EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 0) << "the merge is dropped";
            EXPECT_EQ(Record().GetFileName(2), W(right));
        } else {
            EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << "the merge is kept";
            EXPECT_EQ(Held(Frame(), 2, 1), "2");
        }
    }
}

TEST_F(SessionModeSwitch, EveryModeIsOfferedToEverySessionButGit)
{
    StartFrame();
    wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
    const int mode = bar->FindMenu(_("&Mode"));
    ASSERT_NE(mode, wxNOT_FOUND);
    const int commands[] = {ID_MODE_TEXT_MODE,   ID_MODE_TEXT_MODE_THREE_WAY, ID_MODE_BINARY_FAST,
                            ID_MODE_BINARY_SMART, ID_MODE_FOLDER,              ID_MODE_FOLDER_THREE_WAY,
                            ID_MODE_TABLE};
    for (int id : commands)
        EXPECT_NE(bar->GetMenu(static_cast<size_t>(mode))->FindItem(id), nullptr) << id;

    struct Case {
        const char* name;
        int sessionMode; // 0: no session open
        int checked;     // the command of the session's own mode
    };
    const Case cases[] = {{"no session", 0, 0},
                          {"folder", 1, ID_MODE_FOLDER},
                          {"table", 8, ID_MODE_TABLE},
                          {"binary", 6, ID_MODE_BINARY_SMART},
                          {"text", 4, ID_MODE_TEXT_MODE_THREE_WAY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sessionMode) {
            ASSERT_NE(frame_->NewSessionMode(c.sessionMode, -1, 0, nullptr, -1), 0);
        }
        Pump();
        for (int id : commands) {
            SCOPED_TRACE(id);
            EXPECT_EQ(ModeItem(id).enabled, c.sessionMode != 0);
            EXPECT_EQ(ModeItem(id).checked, id == c.checked);
        }
    }
}

// The files of a text, table or binary session go with it into another of these modes and compare there on Go;
// a folder session takes no file names, and leaves none behind.
TEST_F(SessionModeSwitch, FilesGoAlongIntoTableBinaryAndTextButNotIntoFolders)
{
    const std::string left = Write("left.csv", "id,name\n1,ab\n2,cd\n");
    const std::string right = Write("right.csv", "id,name\n1,ab\n2,XY\n");
    CTextModes* tm = OpenCompared({left, right}, page_);
    ASSERT_NE(tm, nullptr);
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    struct Step {
        int command;
        int mode;
        bool files; // the two files are the session's inputs afterwards
    };
    const Step steps[] = {{ID_MODE_TABLE, 8, true},         {ID_MODE_BINARY_FAST, 5, true},
                          {ID_MODE_TABLE, 8, true},         {ID_MODE_TEXT_MODE, 3, true},
                          {ID_MODE_FOLDER, 1, false},       {ID_MODE_TABLE, 8, false},
                          {ID_MODE_FOLDER_THREE_WAY, 2, false}, {ID_MODE_TEXT_MODE_THREE_WAY, 4, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        EXPECT_TRUE(ModeItem(step.command).enabled);
        Command(step.command);
        Pump();
        ASSERT_EQ(Frame()->GetCompareMode(), step.mode);
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << "the session keeps its tab";
        EXPECT_TRUE(ModeItem(step.command).checked);
        vdxComboBox* box = Frame()->ActiveView() ? Frame()->ActiveView()->PathBox(1) : nullptr;
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsShownOnScreen()) << "the new mode's panes are the ones on screen";
        if (!step.files) {
            for (int side = 1; side <= 3; ++side) {
                EXPECT_FALSE(Record().IsFileNameSet(side)) << side;
                EXPECT_TRUE(Record().GetFileName(side).empty()) << side;
            }
            EXPECT_EQ(box->GetValue(), wxString());
            EXPECT_EQ(Frame()->ActiveView()->PathBox(2)->GetValue(), wxString());
            continue;
        }
        EXPECT_EQ(Record().GetFileName(1), W(left));
        EXPECT_EQ(Record().GetFileName(2), W(right));
        // The boxes may show a long path shortened.
        EXPECT_TRUE(box->GetValue().EndsWith("left.csv")) << box->GetValue();
        EXPECT_TRUE(Frame()->ActiveView()->PathBox(2)->GetValue().EndsWith("right.csv"));
        EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(3), wxString())
            << "the last mode's counts are shown before the new mode compared anything";
        ASSERT_TRUE(Go());
        EXPECT_NE(frame_->GetStatusBar()->GetStatusText(3), wxString()) << "the new compare's counts";
        EXPECT_FALSE(Same()) << "the files compare in the new mode";
        if (step.mode == 3) {
            EXPECT_EQ(Held(Frame(), 2, 2), "2,XY");
        }
    }
}

// A title stands for its pane's input: a switch between files and folders lets go of the inputs, and the titles
// go with them, whichever kind of session gave them.
TEST_F(SessionModeSwitch, TitlesGoWithTheInputsBetweenFilesAndFolders)
{
    const std::string left = Write("left.csv", "id\n1\n");
    const std::string right = Write("right.csv", "id\n2\n");
    const std::string folder = (dir_.path() / "folder").string();
    std::filesystem::create_directories(folder);
    ASSERT_NE(OpenCompared({left, right, "-title1", "Mine", "-title2", "Theirs"}, page_), nullptr);
    ASSERT_TRUE(Record().IsAliasSet(1) && Record().IsAliasSet(2));
    vdSessionDetails& d = *Frame()->GetSessionDetails();
    // The pane takes the input as the user types it, then a title as git's tools give one.
    const auto titled = [&](int pane, const std::string& path, const std::wstring& title) {
        vdSessionView* view = Frame()->ActiveView();
        ASSERT_NE(view, nullptr);
        view->PathBox(pane)->ChangeValue(U(path));
        ASSERT_EQ(view->OnEnterPath(pane, false, true, true), 1) << path;
        ASSERT_EQ(d.GetFileName(pane), W(path));
        d.SetAlias(pane, title);
        view->SetAddressText(pane, title);
        ASSERT_EQ(view->PathBox(pane)->GetValue(), wxString(title));
    };
    struct Step {
        int command, mode;
        const char* input; // what the new mode's pane 1 is then given, under a title
    };
    const Step steps[] = {{ID_MODE_FOLDER, 1, "folder"},     {ID_MODE_BINARY_FAST, 5, "file"},
                          {ID_MODE_FOLDER, 1, "folder"},     {ID_MODE_TABLE, 8, "file"},
                          {ID_MODE_FOLDER_THREE_WAY, 2, ""}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        Command(step.command);
        Pump();
        ASSERT_EQ(Frame()->GetCompareMode(), step.mode);
        for (int side = 1; side <= 3; ++side) {
            EXPECT_FALSE(Record().IsAliasSet(side)) << side;
            EXPECT_TRUE(Record().GetAlias(side).empty()) << side;
        }
        for (int pane = 1; pane <= 2; ++pane)
            EXPECT_EQ(Frame()->ActiveView()->PathBox(pane)->GetValue(), wxString()) << pane;
        if (std::string(step.input) == "folder")
            titled(1, folder, L"Mine");
        else if (std::string(step.input) == "file")
            titled(1, left, L"Mine");
    }
}

// A closed session lets go of the layout of every mode it showed, not only the one it showed last.
TEST_F(SessionModeSwitch, ClosingASessionDeletesTheLayoutsOfTheModesItLeft)
{
    // Deleted with the layout it sits in.
    struct Marker : wxObject {
        explicit Marker(std::shared_ptr<bool> gone) : gone_(std::move(gone)) {}
        ~Marker() override { *gone_ = true; }
        std::shared_ptr<bool> gone_;
    };
    const auto mark = [this] {
        auto gone = std::make_shared<bool>(false);
        wxSizer* layout = Frame()->ActiveView() ? Frame()->ActiveView()->Sizer() : nullptr;
        EXPECT_NE(layout, nullptr);
        if (layout)
            layout->Add(0, 0, 0, 0, 0, new Marker(gone));
        return gone;
    };
    const std::string left = Write("left.txt", "a\nb\n"), right = Write("right.txt", "a\nB\n");
    ASSERT_NE(OpenCompared({left, right}, page_), nullptr);
    const size_t pages = frame_->GetNotebook()->GetPageCount();
    const auto text = mark();
    Command(ID_MODE_BINARY_FAST);
    Pump();
    ASSERT_EQ(Frame()->GetCompareMode(), 5);
    const auto binary = mark();
    Command(ID_MODE_TABLE);
    Pump();
    ASSERT_EQ(Frame()->GetCompareMode(), 8);
    EXPECT_FALSE(*text || *binary) << "a layout went while its session was open";
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() < pages; }));
    Pump();
    EXPECT_TRUE(*text) << "the text layout, left first";
    EXPECT_TRUE(*binary) << "the binary layout, left last";
}

} // namespace
} // namespace vdtest
