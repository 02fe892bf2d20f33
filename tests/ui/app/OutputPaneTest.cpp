// The output pane: how messages become rows (appended below a separator or replacing the list, breaks never a
// row), its context menu (hide, clear, copy, scroll), the context menu of a session tab and the about box.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <wx/clipbrd.h>
#include <wx/collpane.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "net/ui/NetQueueControl.h"
#include "app/ui/MainFrameMenus.h"
#include "app/CommandLineRun.h"
#include "app/ui/AboutBox.h"
#include "app/ui/OutputPane.h"
#include "commands/CommandIds.h"
#include "foundation/ui/Clipboard.h"
#include "panes/ui/LegendAndFiltersNB.h"
#include "support/ModalAnswers.h"
#include "support/TempDir.h"
#include "widgets/ui/DeferredPane.h"
#include "widgets/ui/OutputPosting.h"

namespace vdtest {
namespace {

// The two leading blanks belong to the row itself: it looks the same when a test writes straight
// to the list, without the frame's own indent.
const char* const kSeparatorRow = "  =============================";

// Docking the side panes in the constructor matters: the output pane has no notebook and no lists
// until it is first shown, and List() goes straight through the pane to its list.
class OutputPane : public MainFrameTest {
protected:
    OutputPane()
    {
        StartFrame();
        DockSidePanes();
    }
    vdxListBox* List() const { return frame_->DockedPanes().GetOutputPane()->GetOutputList(); }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (long i = 0; i < List()->GetItemCount(); ++i)
            rows.push_back(List()->GetLine(i).utf8_string());
        return rows;
    }
    // Puts rows in place without Write, so neither the append setting nor the separator plays a
    // part in a test's starting state. An empty list of rows just clears.
    void Fill(std::initializer_list<const char*> rows)
    {
        List()->DeleteAllItems();
        for (const char* row : rows)
            List()->InsertItem(List()->GetItemCount(), row);
    }
    // Reads the pane's flag in the layout manager, found by the pane's name, and not whether the
    // window is visible on the screen.
    bool OutputShown() const { return frame_->GetAuiManager()->GetPane("Output Window").IsShown(); }
};

// Write's result is the index of the last row in the list afterwards: "x" appended to "old" gives
// old, separator, x and so 2. It is 0 both for a list left empty and for one left with a single
// row, so it can't tell the two apart.
TEST_F(OutputPane, MessagesAreAppendedBelowASeparatorOrReplaceTheListAndBreaksMakeNoRow)
{
    struct Case {
        const char* name;
        // append is the stored setting, justAdd the argument of Write that leaves out the
        // separator. The separator depends on these two and not on the text: a message of nothing
        // but breaks still adds it when append is on and justAdd is off.
        bool append, justAdd;
        const char* text;
        std::vector<std::string> expected;
        int result;
    } cases[] = {
        {"replacing", false, false, "a\r\nb", {"a", "b"}, 1},
        {"replacing, nothing but breaks", false, false, "\n\r\n", {}, 0},
        {"appending", true, false, "x", {"old", kSeparatorRow, "x"}, 2},
        {"appending, runs of breaks", true, false, "x\r\n\r\ny\n", {"old", kSeparatorRow, "x", "y"}, 3},
        {"appending without separator", true, true, "x\ry", {"old", "x", "y"}, 2},
        {"appending nothing but breaks", true, true, "\n\r\n", {"old"}, 0},
        {"the separator alone", true, false, "\r\n", {"old", kSeparatorRow}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdConfig::Instance()->SetAppendSummaryToOutputWindow(c.append);
        // The old row shows which way a case went: it stays on top when appending and is gone when
        // replacing, even if the new text yields no row at all.
        Fill({"old"});
        EXPECT_EQ(List()->Write(c.text, nullptr, c.justAdd), c.result);
        EXPECT_EQ(Rows(), c.expected);
    }
}

TEST_F(OutputPane, ARecordRidesWithTheRowsOnlyWhenItsFlagAsksAndTheColumnSpansTheList)
{
    vdConfig::Instance()->SetAppendSummaryToOutputWindow(false);
    OUTWINSTRUCT plain, linked;
    // Both records carry the 1, so the attach flag is the only difference between them that the
    // test sets.
    linked.flags = vdxListBox::kAttachRecord | 1;
    plain.flags = 1;
    List()->Write("a\nb", &linked, false);
    // Each row of a message holds the address of the caller's record, not a copy, so a record has
    // to live as long as the rows that point to it.
    for (long row = 0; row < 2; ++row)
        EXPECT_EQ(List()->GetItemData(row), reinterpret_cast<wxUIntPtr>(&linked)) << row;
    // With appending off this replaces both linked rows, so row 0 below is a new row and its data
    // of 0 isn't left over from an earlier one.
    List()->Write("c", &plain, false);
    EXPECT_EQ(List()->GetItemData(0), 0u);

    // The column follows the list's size event, which a loaded machine may deliver late.
    List()->SetSize(wxSize(300, 100));
    // The column is kept 25 pixels narrower than the list: 300 - 25 = 275.
    EXPECT_TRUE(PumpUntil([this] { return List()->GetColumnWidth(0) == 275; }))
        << List()->GetColumnWidth(0);
}

TEST_F(OutputPane, TheFrameLeadsEachLineWithTwoBlanksAndBringsTheHiddenPaneBackWhenAlwaysShown)
{
    vdConfig* config = vdConfig::Instance();
    config->SetAppendSummaryToOutputWindow(false);
    // One text with all three kinds of break: "\r\n" counts as one break, a lone "\r" splits as
    // well, and the "\n" at the end adds no blank row with an indent.
    frame_->DockedPanes().WriteToOutput("a\r\nb\rc\n", nullptr, false);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"  a", "  b", "  c"}));
    frame_->DockedPanes().WriteToOutput("one line", nullptr, false);
    EXPECT_EQ(Rows(), std::vector<std::string>{"  one line"});

    for (const bool always : {false, true}) {
        SCOPED_TRACE(always);
        config->SetAlwaysDisplayOutputWindow(always);
        // Hide only changes the manager's record of the pane; Update applies it to the window.
        // Each pass hides the pane again, so the second doesn't depend on what the first left
        // behind.
        frame_->GetAuiManager()->GetPane("Output Window").Hide();
        frame_->GetAuiManager()->Update();
        frame_->DockedPanes().WriteToOutput("news", nullptr, false);
        EXPECT_EQ(OutputShown(), always);
        EXPECT_EQ(Rows(), std::vector<std::string>{"  news"}) << "the list is filled either way";
    }
}

TEST_F(OutputPane, TheContextMenuHidesClearsCopiesAndStopsScrolling)
{
    vdConfig* config = vdConfig::Instance();
    // A menu that is attached to no menu bar belongs to whoever asked for it, hence the
    // unique_ptr.
    std::unique_ptr<wxMenu> menu(frame_->DockedPanes().CreateOutputMenu());
    // The items are checked by position, so adding, removing or reordering one in the menu means
    // changing this list too.
    const int ids[] = {1000, 1001, 1002, 1003, 1004};
    ASSERT_EQ(menu->GetMenuItemCount(), std::size(ids));
    for (size_t i = 0; i < std::size(ids); ++i)
        EXPECT_EQ(menu->FindItemByPosition(i)->GetId(), ids[i]);
    EXPECT_EQ(menu->FindItem(1000)->GetItemLabelText(), "Hide Output Window");
    EXPECT_TRUE(menu->IsChecked(1004)) << "the newest row is kept in view from the start";

    // "Hide Output Window" twice gives back the pane and the setting it started from.
    config->SetAlwaysDisplayOutputWindow(true);
    // The command toggles, so the two steps below only mean something when the pane starts out
    // shown.
    ASSERT_TRUE(OutputShown());
    Command(1000);
    EXPECT_FALSE(OutputShown());
    EXPECT_FALSE(config->AlwaysDisplayOutputWindow());
    Command(1000);
    EXPECT_TRUE(OutputShown());
    EXPECT_TRUE(config->AlwaysDisplayOutputWindow());

    // Copy puts every row on the clipboard, each ending its line.
    Fill({"  x", "  y"});
    Command(1003);
    wxString copied;
    ASSERT_TRUE(wxTheClipboard->Open());
    ASSERT_TRUE(korta_util::GetClipboardData(copied));
    EXPECT_EQ(copied, "  x\r\n  y\r\n");

    // Without scrolling, later output leaves the first row in view.
    config->SetAppendSummaryToOutputWindow(true);
    // Starts from an empty list so that the row numbers below count only the rows written here.
    Fill({});
    // justAdd keeps separators out, which makes exactly 40 rows. They must be more than the pane
    // can show at once, or the top row would stay 0 whether the list scrolls or not.
    for (int i = 0; i < 40; ++i)
        frame_->DockedPanes().WriteToOutput(wxString::Format("row %d", i), nullptr, true);
    Pump();
    EXPECT_GT(List()->GetTopItem(), 0);
    Command(1004);
    // A new menu is made because the check mark is expected to come from the pane's state at the
    // time the menu is created.
    std::unique_ptr<wxMenu> again(frame_->DockedPanes().CreateOutputMenu());
    EXPECT_FALSE(again->IsChecked(1004));
    frame_->DockedPanes().WriteToOutput("one more", nullptr, true);
    Pump();
    // The view stood further down before this write, so 0 also shows that the list went back to
    // its first row and didn't just stay where it was.
    EXPECT_EQ(List()->GetTopItem(), 0);

    // Clearing empties the list even though appending is still on.
    Command(1001);
    EXPECT_EQ(List()->GetItemCount(), 0);
}

TEST_F(OutputPane, ATabsMenuActsOnTheClickedSessionThroughTheSessionCommands)
{
    TestSessionFrame* first = Open(3);
    ASSERT_NE(first, nullptr);
    // Whether "close all except this" is enabled is settled when the menu is made, from the
    // sessions open then; the test makes a second menu after opening another session.
    std::unique_ptr<wxMenu> single(frame_->CreateTabMenu());
    EXPECT_FALSE(single->IsEnabled(ID_SESSION_CLOSE_ALL_EXCEPT_THIS)) << "one session: nothing else to close";
    for (int id : {ID_SESSION_RENAME_SESSION, ID_SESSION_SAVE_ACTIVE_SESSION, ID_SESSION_CLOSE_ACTIVE_SESSION,
                   ID_SESSION_CLOSE_ALL_SESSIONS, ID_SESSION_PROPERTIES, ID_SESSION_NEW_SESSION_FOLDER,
                   KORTA_NEW_GITMODE_V})
        EXPECT_NE(single->FindItem(id), nullptr) << id;

    TestSessionFrame* second = Open(3);
    ASSERT_NE(second, nullptr);
    // The session opened last is on top, so picking tab 0 below really has to change the active
    // session.
    ASSERT_EQ(frame_->GetActiveSession(), second);
    std::unique_ptr<wxMenu> two(frame_->CreateTabMenu());
    EXPECT_TRUE(two->IsEnabled(ID_SESSION_CLOSE_ALL_EXCEPT_THIS));

    // The menu of the first tab closes the first session, asking as the Session menu does.
    frame_->SelectTabForMenu(0);
    Pump();
    EXPECT_EQ(frame_->GetActiveSession(), first);
    // A refused save prompt cancels the close: the prompt is counted once and both sessions stay.
    first->m_saveAnswer = false; // the user keeps it at the save prompt
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    EXPECT_EQ(frame_->GetSessionsCount(), 2);
    EXPECT_EQ(first->m_savePrompts, 1);
    first->m_saveAnswer = true;
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 1; }));
    EXPECT_EQ(frame_->GetActiveSession(), second);
}

TEST_F(OutputPane, ABusySessionClosedFromItsTabsMenuAsksToSaveAndGoesOnceItsWorkStopped)
{
    for (int closeId : {int(ID_SESSION_CLOSE_ACTIVE_SESSION), int(ID_SESSION_CLOSE_ALL_SESSIONS)}) {
        SCOPED_TRACE(closeId);
        TestSessionFrame* busy = Open(3);
        TestSessionFrame* idle = Open(3);
        ASSERT_NE(busy, nullptr);
        ASSERT_NE(idle, nullptr);
        // Turns null when the window is destroyed, which tells the test that the session is gone
        // without touching the raw pointer.
        wxWeakRef<wxWindow> busyWindow(busy);
        // Set before the worker starts, so that the worker can't be done before the close is asked
        // for. Clearing it further down lets the session go.
        busy->m_holdReport = true;
        busy->StartWorker();
        // The busy tab is not the one on top: its menu picks it.
        frame_->SelectTabForMenu(0);
        Pump();
        std::unique_ptr<wxMenu> menu(frame_->CreateTabMenu());
        ASSERT_NE(menu->FindItem(closeId), nullptr);
        wxCommandEvent chosen(wxEVT_MENU, closeId);
        frame_->GetEventHandler()->ProcessEvent(chosen);
        // Gives a session that fails to wait for its worker the time to disappear, so that the
        // checks below would notice.
        wxMilliSleep(50);
        Pump();
        EXPECT_EQ(busy->m_savePrompts, 1);
        EXPECT_TRUE(busy->m_stop.load()) << "its work is asked to stop";
        ASSERT_TRUE(busyWindow) << "it waits for its worker";
        // The data has to outlast the worker, so it may not be deleted while the worker has yet to
        // report.
        EXPECT_FALSE(busy->m_dataDeleted);
        busy->m_holdReport = false;
        ASSERT_TRUE(PumpUntil([&] { return !busyWindow; }));
        if (closeId == ID_SESSION_CLOSE_ACTIVE_SESSION) {
            EXPECT_EQ(frame_->GetSessionsCount(), 1);
            EXPECT_EQ(frame_->GetActiveSession(), idle);
            EXPECT_EQ(idle->m_savePrompts, 0);
        } else {
            // The idle one was asked and closed first, from the last tab.
            EXPECT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 0; }));
        }
        // The next pass takes tab 0 for its busy session, which holds only if no session of this
        // pass is left.
        while (frame_->GetSessionsCount() > 0)
            Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    }
}

// The desktop's browser is a stand-in that notes the address it is given: no handler is registered where the
// toolkit looks first, and the opener it falls back to comes first on the path.
TEST_F(OutputPane, OnlineHelpOpensTheHelpAddressInTheDesktopsBrowser)
{
    TempDir bin;
    const std::string noted = (bin.path() / "noted").string();
    // The script writes its first argument to the file and nothing else, not even a line end. The
    // quotes around the path keep the shell from splitting it.
    const std::string opener = bin.write("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted + "'\n").string();
    ::chmod(opener.c_str(), 0755);
    TempDir noHandlers;
    // Copied into strings before the first change, as the pointers wxGetenv returns need not
    // survive a later wxSetEnv.
    const wxString saved[] = {wxGetenv("PATH"), wxGetenv("XDG_DATA_DIRS"), wxGetenv("XDG_DATA_HOME")};
    // The old path stays behind the new folder, so other programs are still found.
    wxSetEnv("PATH", wxString::FromUTF8(bin.path().string()) + ":" + saved[0]);
    wxSetEnv("XDG_DATA_DIRS", wxString::FromUTF8(noHandlers.path().string()));
    wxSetEnv("XDG_DATA_HOME", wxString::FromUTF8(noHandlers.path().string()));
    Command(ID_HELP_ONLINE);
    // The outcome is kept and asserted only after the environment is restored: a failing ASSERT
    // leaves the test at once and would hand the changed variables to the tests that follow.
    const bool opened = PumpUntil([&] { return wxFileExists(wxString::FromUTF8(noted)); });
    wxSetEnv("PATH", saved[0]);
    wxSetEnv("XDG_DATA_DIRS", saved[1]);
    wxSetEnv("XDG_DATA_HOME", saved[2]);
    ASSERT_TRUE(opened) << "no browser was asked";
    // The shell creates the file before printf writes to it, so a file that exists may still be
    // empty.
    PumpUntil([&] { return std::filesystem::file_size(noted) > 0; });
    std::ifstream in(noted);
    std::string address;
    std::getline(in, address);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the address begins with the prefix.
    EXPECT_TRUE(address.rfind("https://", 0) == 0) << address;
    EXPECT_NE(address.find("help"), std::string::npos) << address;
}

TEST_F(OutputPane, HelpAboutShowsTheVersionAndBuildTimeWithTheUsedProjectsFolded)
{
    ASSERT_NE(frame_->Menus().MenuBarWithItems()->FindItem(ID_HELP_ABOUT), nullptr);
    int shown = 0;
    // Set up before the command, because a modal dialog holds the command until it is answered;
    // the checks run while it is open. The ASSERT leaves only this function, so a dialog of
    // another type isn't counted and the check of shown after the command fails.
    ModalAnswers answers(wxID_OK, [&shown](wxDialog* d) {
        auto* about = dynamic_cast<dlgAbout*>(d);
        ASSERT_NE(about, nullptr);
        ++shown;
        EXPECT_EQ(about->GetId(), dlgAbout::kId);
        EXPECT_EQ(about->GetTitle(), "About...");
        EXPECT_EQ(about->GetParent(), nullptr);
        EXPECT_EQ(about->GetVersionText()->GetLabel(), wxString("Version: ") + kVdxVersion);
        EXPECT_EQ(about->GetCreatedText()->GetLabel(), "Created: " + GetBuildTime());
        EXPECT_TRUE(about->GetLicensedSoftware()->IsCollapsed());
        // FindWindow finds hidden children too, so a link counts as present even where it sits in
        // a folded part.
        for (int link : {12150, 12148, 12152, 12153, 10437, 10445, 10000, 10001})
            EXPECT_NE(about->FindWindow(link), nullptr) << link;
    });
    Command(ID_HELP_ABOUT);
    EXPECT_EQ(shown, 1);
    // "Mmm dd yyyy, hh:mm:ss"
    EXPECT_TRUE(GetBuildTime().Matches("??? ?? ????, ??:??:??")) << GetBuildTime();
}

// The pane as a first start leaves it: in its side bar, with no notebook yet.
class HiddenOutputPane : public MainFrameTest {
protected:
    // Unlike the fixture above, this one doesn't dock the side panes, so the output pane stays
    // unmade until a test shows it.
    HiddenOutputPane() { StartFrame(); }
    // Takes the list as an argument because the pane has none to offer before it is made.
    static std::vector<std::string> Rows(vdxListBox& list)
    {
        std::vector<std::string> rows;
        for (long i = 0; i < list.GetItemCount(); ++i)
            rows.push_back(list.GetLine(i).utf8_string());
        return rows;
    }
};

TEST_F(HiddenOutputPane, WritesMadeBeforeThePaneFirstShowsAreItsRowsInOrderUnderTheSettingsOfTheirTime)
{
    vdxOutputPane* pane = frame_->DockedPanes().GetOutputPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->IsMade());
    EXPECT_TRUE(pane->GetChildren().empty()) << "a pane in its side bar waits with its notebook";
    int menus = 0;
    // Set while neither list exists yet; the pane has to hand it on when it makes them.
    pane->SetListMenu([&menus] { ++menus; });

    vdConfig* config = vdConfig::Instance();
    config->SetAppendSummaryToOutputWindow(true);
    frame_->DockedPanes().WriteToOutput("dropped", nullptr, false);
    // The clear has to keep its place among the waiting writes: it removes "dropped", which came
    // before it, and nothing that follows.
    frame_->DockedPanes().ClearOutputWindow(false);
    config->SetAppendSummaryToOutputWindow(false);
    frame_->DockedPanes().WriteToOutput("replaced", nullptr, false);
    // Made with appending off, so it replaces "replaced" and leaves two rows. "third" then comes
    // below a separator, and "fourth" without one because of justAdd.
    frame_->DockedPanes().WriteToOutput("first\r\nsecond", nullptr, false);
    config->SetAppendSummaryToOutputWindow(true);
    frame_->DockedPanes().WriteToOutput("third", nullptr, false);
    frame_->DockedPanes().WriteToOutput("fourth", nullptr, true);
    // Shown under another setting: the writes keep the one they were made under.
    config->SetAppendSummaryToOutputWindow(false);
    // Handling the waiting events alone must not make the pane; only showing it does.
    Pump();
    EXPECT_FALSE(pane->IsMade());

    Command(ID_VIEW_OUTPUT_WINDOW, 1);
    // Checked without pumping first: the pane is made within the command itself, while its
    // appearance on the screen may take longer.
    ASSERT_TRUE(pane->IsMade());
    vdxListBox* list = pane->GetOutputList();
    ASSERT_TRUE(PumpUntil([&] { return list->IsShownOnScreen(); }));
    // Had the writes used the setting in force at the showing, "third" would have replaced the two
    // rows above it.
    EXPECT_EQ(Rows(*list), (std::vector<std::string>{"  first", "  second", kSeparatorRow, "  third", "  fourth"}));
    EXPECT_EQ(pane->GetBook()->GetSize(), pane->GetClientSize()) << "the notebook fills its pane";
    ASSERT_EQ(pane->GetBook()->GetPageCount(), 3u);
    EXPECT_EQ(pane->GetBook()->GetPageText(2), "Remote Transfers");
    EXPECT_NE(dynamic_cast<NetQueueControl*>(pane->GetBook()->GetPage(2)), nullptr);

    // Written once made, straight to the list; the menu set before reaches both lists.
    frame_->DockedPanes().WriteToOutput("fifth", nullptr, false);
    // Appending is still off, so this one row replaces all five.
    EXPECT_EQ(Rows(*list), std::vector<std::string>{"  fifth"});
    for (vdxListBox* each : {pane->GetOutputList(), pane->GetSecondList()}) {
        wxContextMenuEvent ask(wxEVT_CONTEXT_MENU, each->GetId());
        ask.SetEventObject(each);
        each->GetEventHandler()->ProcessEvent(ask);
    }
    EXPECT_EQ(menus, 2);
}

TEST_F(HiddenOutputPane, ALayoutThatShowsTheSidePanesAtStartHasThemMadeForTheFirstPaint)
{
    DockSidePanes();
    const wxString layout = frame_->GetAuiManager()->SavePerspective();
    DestroyFrame();
    // Stored once the old frame is gone and before the next one starts, since the new frame takes
    // its layout from the settings at start-up.
    vdConfig::Instance()->SetframesPerNew(layout);

    StartFrame();
    vdxOutputPane* pane = frame_->DockedPanes().GetOutputPane();
    EXPECT_TRUE(pane->IsMade());
    EXPECT_TRUE(pane->IsShownOnScreen());
    EXPECT_EQ(pane->GetBook()->GetSize(), pane->GetClientSize());
    // The layout manager holds a wrapper window, and the legend's notebook is made inside it. That
    // is why the wrapper and its contents are checked one after the other.
    auto* legend = dynamic_cast<vdDeferredPane*>(frame_->GetAuiManager()->GetPane("Legend & Filters").window);
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->HasContents());
    ASSERT_NE(frame_->DockedPanes().GetLegendPane(), nullptr);
    EXPECT_TRUE(frame_->DockedPanes().GetLegendPane()->IsShownOnScreen());
    EXPECT_EQ(frame_->DockedPanes().GetLegendPane()->GetSize(), legend->GetClientSize());
    LegendAndFiltersNB* contents = frame_->DockedPanes().GetLegendPane();
    // A notebook that exists may still have unfilled pages; the selected one has to be filled,
    // since it is the one in view.
    EXPECT_TRUE(contents->IsPageFilled(contents->GetSelection()));
}

} // namespace
} // namespace vdtest
