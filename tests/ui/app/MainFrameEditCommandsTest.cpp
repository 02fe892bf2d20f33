// Commands sent to the main frame reach the session of the selected tab: next and previous difference and
// changed characters (menu events and their shortcut keys), merging the current block both ways, undo, the view modes, their enabled
// states with no session and at the ends of the block list, and a three-way session merging into the middle.
#include <gtest/gtest.h>

#include <map>

#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include "EditCommandsFixture.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXApp.h"
#include "config/Config.h"
#include "commands/CommandIds.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "model/MainTextWrapper.h"
#include "text/TextModes.h"
#include "sessionframe/ui/FindDlg.h"
#include "support/ControlInput.h"
#include "textview/Navigation.h"
#include "textview/TextRow.h"
#include "textview/TextSelection.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

// Three blocks: line 2 changed, line 6 changed into two lines, a line added at the end.
const char* kLeft = "1\n2\n3\n4\n5\n6\n7\n8\n";
// Aligned, the two sides make ten rows: a filler on the left faces Z, and another faces the added
// line. The blocks therefore start at rows 2, 6 and 10, the numbers the tests below expect.
const char* kRight = "1\nX\n3\n4\n5\nY\nZ\n7\n8\nnew\n";

// Returns an empty string when the clipboard cannot be opened or holds no text. It is closed again
// after the reading, because an open clipboard blocks the next user.
wxString ClipboardText()
{
    wxString text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    return text;
}

const int kSessionCommands[] = {
    ID_EDIT_NEXT_DIFFERENCE,  ID_EDIT_PREVIOUS_DIFFERENCE, ID_EDIT_NEXT_DIFFERENCE_CHARACTERS,
    ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS, ID_MERGE_FIRST_TO_SECOND, ID_MERGE_SECOND_TO_FIRST,
    ID_MERGE_FIRST_TO_SECOND_BEFORE, ID_MERGE_SECOND_FIRST_TO_AFTER, ID_MERGE_UNDO, ID_MERGE_UNDO_TB,
    ID_MERGE_UNDO_ALL_CHANGES, ID_NOGRP_STOP_COMPARE, ID_EDIT_EDIT_IN_HARVIK,
};
// Commands of the pane lists, and Save As.
const int kPaneCommands[] = {
    ID_EDIT_FIND,         ID_EDIT_GO_TO_LINE_COLUMN, ID_EDIT_COPY,     ID_EDIT_ADD_BOOKMARK,
    ID_EDIT_DELETE_BOOKMARK, ID_NEXT_BOOKMARK,       ID_PREV_BOOKMARK, ID_FILE_SAVE_AS,
};

TEST_F(MainFrameEditCommands, WithoutASessionTheCommandsAreOffAndDoNothing)
{
    StartFrame();
    // Differs from the 9 typed into the dialog below, so an entry stored by mistake would be
    // noticed at the end.
    vdConfig::Instance()->SetGoToLineCol("7");
    // Only the go-to command opens its dialog without a session; the entry accepted there goes nowhere and is
    // not stored.
    std::vector<wxString> titles;
    // Answers dialogs with OK for as long as it lives. The titles are collected to show which
    // commands opened one.
    ModalAnswers dialogs(wxID_OK, [&titles](wxDialog* d) {
        titles.push_back(d->GetTitle());
        if (auto* entry = dynamic_cast<wxTextEntryDialog*>(d))
            entry->SetValue("9");
    });
    std::vector<int> ids(std::begin(kSessionCommands), std::end(kSessionCommands));
    ids.insert(ids.end(), std::begin(kPaneCommands), std::end(kPaneCommands));
    // Each command is sent even though it is off, since a handler has to cope with a missing
    // session by itself and not rely on the greyed item.
    for (int id : ids) {
        EXPECT_FALSE(Enabled(id)) << id;
        Command(id);
    }
    EXPECT_EQ(yes_.asked, 0);
    // Comparing the whole list proves that a single dialog came up over all the commands, and
    // which one it was.
    EXPECT_EQ(titles, std::vector<wxString>{"Go to"});
    EXPECT_EQ(vdConfig::Instance()->GoToLineCol(), "7");
    ASSERT_NE(frame_->Menus().MenuBarWithItems()->FindMenu("Edit"), wxNOT_FOUND);
    ASSERT_NE(frame_->Menus().MenuBarWithItems()->FindMenu("Merge"), wxNOT_FOUND);
    wxMenuItem* next = frame_->Menus().MenuBarWithItems()->FindItem(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_NE(next, nullptr);
    // The label carries the shortcut after the tab, so this also checks which key the item is
    // bound to.
    EXPECT_EQ(next->GetItemLabel(), "Go To &Next Difference\tF3");
    wxMenuItem* merge = frame_->Menus().MenuBarWithItems()->FindItem(ID_MERGE_FIRST_TO_SECOND);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->GetItemLabel(), "Merge First To Second\tAlt+Right");
}

TEST_F(MainFrameEditCommands, NextAndPreviousWalkTheBlocksAndStopAtTheEnds)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    struct Step {
        int command;
        // Rows count from 1 here.
        int left, right; // the current block's first row on each side, -1 where the side has no lines
        bool nextOn, prevOn;
    };
    // From the top the walk visits blocks 2, 6 and 10. The third is a line added on the right, so
    // the left side has no row for it and reads -1. Next stays on at the last block, because it is
    // switched off by a failed attempt and not by arriving there.
    const Step steps[] = {
        {ID_EDIT_NEXT_DIFFERENCE, 2, 2, true, false},
        {ID_EDIT_NEXT_DIFFERENCE, 6, 6, true, true},
        {ID_EDIT_NEXT_DIFFERENCE, -1, 10, true, true},
        {ID_EDIT_PREVIOUS_DIFFERENCE, 6, 6, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "command " << step.command << " to " << step.left << "/" << step.right);
        Command(step.command);
        EXPECT_EQ(Block(s, 1), step.left);
        EXPECT_EQ(Block(s, 2), step.right);
        // List items count from 0, so block row 6 is item 5. A side without lines has no row to
        // select and is passed over.
        if (step.left > 0) {
            EXPECT_EQ(s->TextView().m_pList1->GetFirstSelectedItem(), step.left - 1)
                << "pane 1 selects the block's first row";
        }
        EXPECT_EQ(Enabled(ID_EDIT_NEXT_DIFFERENCE), step.nextOn);
        EXPECT_EQ(Enabled(ID_EDIT_PREVIOUS_DIFFERENCE), step.prevOn);
    }
    EXPECT_EQ(yes_.asked, 0);

    // Past the last block the next command says so and is switched off.
    Command(ID_EDIT_NEXT_DIFFERENCE);
    // The table ended on block 6, so the command before this one moves to block 10, and this one
    // finds nothing after it.
    Command(ID_EDIT_NEXT_DIFFERENCE);
    EXPECT_EQ(yes_.message, L"No next difference");
    EXPECT_FALSE(Enabled(ID_EDIT_NEXT_DIFFERENCE));
    EXPECT_EQ(Block(s, 2), 10) << "the last block stays current";

    // The shortcut keys reach the same commands through the menu bar's accelerators.
    s->TextView().m_pList1->SetFocus();
    // Lets the focus arrive first, as simulated keys go to the focused window.
    Pump();
    wxUIActionSimulator keys;
    keys.Char(WXK_F4);
    // Key presses come in through the event queue, so the result is waited for and not read at
    // once.
    ASSERT_TRUE(PumpUntil([s] { return Block(s, 1) == 6; })) << "F4 goes to the previous difference";
    keys.Char(WXK_F3);
    ASSERT_TRUE(PumpUntil([s] { return Block(s, 2) == 10; })) << "F3 goes to the next difference";
}

TEST_F(MainFrameEditCommands, MergesTheCurrentBlockBothWaysAndUndoesIt)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    // With nothing to take back the item is off; it goes on after the merge and off again once
    // that merge is undone.
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO)) << "nothing merged yet";
    Command(ID_EDIT_NEXT_DIFFERENCE);
    // A merge works on the current block, so the walk has to have reached the first one.
    ASSERT_EQ(Block(s, 1), 2);
    EXPECT_TRUE(Enabled(ID_MERGE_FIRST_TO_SECOND));
    EXPECT_TRUE(Enabled(ID_MERGE_SECOND_TO_FIRST_TB));

    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_FIRST_TO_SECOND));
    // Held counts panes from 1 and rows from 0: pane 2, row 1 is the second line, which was X
    // before the merge.
    EXPECT_EQ(Held(s, 2, 1), "2") << "pane 2 took the left line";
    EXPECT_EQ(Held(s, 1, 1), "2");
    EXPECT_TRUE(Enabled(ID_MERGE_UNDO));

    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO_TB));
    EXPECT_EQ(Held(s, 2, 1), "X") << "undo gives pane 2 its line back";
    EXPECT_FALSE(Enabled(ID_MERGE_UNDO));

    // The undo's compare is no merge's: it clicks pane 1 on its top row, above the first block, and the walk
    // starts from there.
    EXPECT_FALSE(Enabled(ID_EDIT_PREVIOUS_DIFFERENCE));
    Command(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_EQ(Block(s, 1), 2);
    // The opposite direction starts from the same restored texts, so X on both sides can have come
    // from pane 2 alone.
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_SECOND_TO_FIRST));
    EXPECT_EQ(Held(s, 1, 1), "X") << "pane 1 took the right line";
    EXPECT_EQ(Held(s, 2, 1), "X");
}

TEST_F(MainFrameEditCommands, ViewModesShowAllDifferencesOrMatchingLines)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    struct Case {
        int command;
        int showMode;
    };
    // All lines come last, so the session is left unfiltered.
    const Case cases[] = {{ID_VIEW_DIFFERENCES, 1}, {ID_VIEW_MATCHING, 2}, {ID_VIEW_ALL, 0}};
    std::map<int, int> rows;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(Enabled(c.command));
        Command(c.command);
        EXPECT_EQ(s->GetShowMode(), c.showMode);
        // Kept by show mode, so the counts of the three views can be compared after the loop.
        rows[c.showMode] = s->TextView().m_pList2->GetItemCount(false);
        // The three items exclude each other: the one just chosen is checked and the other two are
        // not.
        for (int id : {ID_VIEW_ALL, ID_VIEW_DIFFERENCES, ID_VIEW_MATCHING})
            EXPECT_EQ(frame_->Menus().MenuBarWithItems()->FindItem(id)->IsChecked(), id == c.command) << id;
        // Stepping through differences is for the unfiltered view only.
        if (c.showMode != 0) {
            EXPECT_FALSE(Enabled(ID_EDIT_NEXT_DIFFERENCE));
        }
    }
    // X, Y, Z and the added line.
    EXPECT_EQ(rows[1], 4) << "the four changed rows of pane 2";
    // Pane 2 has ten lines, four changed and six matching, so the matching view lies between the
    // other two counts.
    EXPECT_LT(rows[2], rows[0]) << "matching lines are fewer than all lines";
    EXPECT_GT(rows[2], rows[1]);
}

TEST_F(MainFrameEditCommands, AThreeWaySessionMergesIntoTheMiddlePane)
{
    vdMDIChildFrame* s = Open({"a\nleft\nc\n", "a\nmiddle\nc\n", "a\nright\nc\n"});
    ASSERT_NE(s, nullptr);
    // A session of three files reports mode 4.
    ASSERT_EQ(s->GetCompareMode(), 4);
    CTextModes& tm = *s->GetTextModes();

    // Pair 1-2: the left pane's block merges left to right, into pane 2.
    Command(ID_EDIT_NEXT_DIFFERENCE);
    // View mode 1 stands for the pair of panes 1 and 2, and 2 for the pair of panes 2 and 3. It
    // decides which panes the merge commands work on.
    ASSERT_EQ(tm.m_nViewMode, 1);
    ASSERT_EQ(Block(s, 1), 2);
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_FIRST_TO_SECOND));
    EXPECT_EQ(Held(s, 2, 1), "left");
    // The right pane is outside the first pair and must keep its line.
    EXPECT_EQ(Held(s, 3, 1), "right");

    // Pair 2-3: the user clicks the first row of the right pane; its block merges right to left, into pane 2.
    tm.SwitchPanes(3);
    s->TextView().m_pList3->SelectSingleLine(0, 0, true, false);
    // The click is acted out in code: the pane is switched, its first row selected and this flag
    // set before the command looks for a block.
    tm.m_bClick23 = 1;
    Command(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_EQ(tm.m_nViewMode, 2);
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_SECOND_TO_FIRST));
    // The middle pane held "left" from the first merge, so "right" here shows that the second
    // merge replaced it.
    EXPECT_EQ(Held(s, 2, 1), "right");
    EXPECT_EQ(Held(s, 3, 1), "right");
    EXPECT_EQ(Held(s, 1, 1), "left") << "pane 1 is outside the pair";
}

TEST_F(MainFrameEditCommands, TheMergeItemsNameThePairTheUserWorksIn)
{
    vdMDIChildFrame* three = Open({"a\nleft\nc\n", "a\nmiddle\nc\n", "a\nright\nc\n"});
    ASSERT_NE(three, nullptr);
    // Reads the labels anew at each call. A missing item gives "none", so it shows up as a
    // difference in the comparison and is not dereferenced.
    auto labels = [this] {
        std::vector<std::string> out;
        for (int id : {ID_MERGE_FIRST_TO_SECOND, ID_MERGE_SECOND_TO_FIRST, ID_MERGE_FIRST_TO_SECOND_BEFORE,
                       ID_MERGE_SECOND_FIRST_TO_AFTER}) {
            wxMenuItem* item = frame_->Menus().MenuBarWithItems()->FindItem(id);
            out.push_back(item ? item->GetItemLabel().ToStdString() : "none");
        }
        return out;
    };
    // The key belongs to the command and not to the pane numbers: Alt+Right copies to the higher
    // pane of the pair in both lists.
    const std::vector<std::string> firstSecond = {"Merge First To Second\tAlt+Right", "Merge Second To First\tAlt+Left",
                                                  "Insert First Before Second\tCtrl+Right",
                                                  "Insert Second After First\tCtrl+Alt+Left"};
    const std::vector<std::string> secondThird = {"Merge Second To Third\tAlt+Right", "Merge Third To Second\tAlt+Left",
                                                  "Insert Second Before Third\tCtrl+Right",
                                                  "Insert Third After Second\tCtrl+Alt+Left"};
    EXPECT_EQ(labels(), firstSecond);
    PressFirstRow(three->TextView().m_pList3);
    EXPECT_EQ(labels(), secondThird) << "the third pane chose pair 2-3; each item keeps its key";
    PressFirstRow(three->TextView().m_pList2);
    // Pane 2 is part of both pairs, so a press there cannot choose one and the last choice holds.
    EXPECT_EQ(labels(), secondThird) << "the middle pane stays in the pair";
    PressFirstRow(three->TextView().m_pList1);
    EXPECT_EQ(labels(), firstSecond);
    // Puts the session back on pair 2-3 before it is covered. Left on pair 1-2, its labels would
    // equal the two-way session's and the return would prove nothing.
    PressFirstRow(three->TextView().m_pList3);

    // A two-way session on top names its only pair, and the three-way one its own again when it comes back.
    const std::string a = Write("two1.txt", "1\n2\n"), b = Write("two2.txt", "1\nX\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({a, b}, page), nullptr);
    EXPECT_EQ(labels(), firstSecond);
    // The three-way session was opened first, so its tab is number 0.
    frame_->GetNotebook()->SetSelection(0);
    Pump();
    EXPECT_EQ(labels(), secondThird);
}

TEST_F(MainFrameEditCommands, ChangedCharactersAreWalkedAndMarkedFromTheMainFrame)
{
    // Words of nine columns: the long line's words 10 and 500 differ, the second past column 4096.
    auto words = [](bool changed) {
        std::string line;
        // Four letters, four digits and a space make nine columns, so word 10 covers columns 90 to
        // 98 and word 500 covers 4500 to 4508, without the space.
        for (int i = 0; i < 600; ++i)
            line += (changed && (i == 10 || i == 500) ? "WORD" : "word") + std::to_string(1000 + i) + " ";
        return line;
    };
    // The first line has two changed words, the third the two from the long text, and the fourth
    // has "brave " inserted on the right. The second and last lines are equal and have to be
    // stepped over.
    vdMDIChildFrame* s = Open({"abc def ghi\nsame\n" + words(false) + "\nhello world\nend\n",
                               "abX def gYi\nsame\n" + words(true) + "\nhello brave world\nend\n"});
    ASSERT_NE(s, nullptr);
    const korta_util::CWordSelection& ws = s->TextState().m_stWordSelection;
    struct Step {
        int command;
        // Columns count from 0. A whole word is marked even when one character in it differs:
        // "abc" against "abX" gives 0 to 3.
        int row, start, end; // the marked run: its row and columns [start, end)
        bool nextOn, prevOn;
    };
    // The fifth step is the insertion: pane 1 has no characters for it, so start and end are both
    // 6, the place after "hello ". Next is off at this last run and previous is off at the first,
    // so these states change on arrival, unlike those of the block commands.
    const Step steps[] = {
        {ID_EDIT_NEXT_DIFFERENCE_CHARACTERS, 0, 0, 3, true, false},
        {ID_EDIT_NEXT_DIFFERENCE_CHARACTERS, 0, 8, 11, true, true},
        {ID_EDIT_NEXT_DIFFERENCE_CHARACTERS, 2, 90, 98, true, true},
        {ID_EDIT_NEXT_DIFFERENCE_CHARACTERS, 2, 4500, 4508, true, true},
        {ID_EDIT_NEXT_DIFFERENCE_CHARACTERS, 3, 6, 6, false, true}, // the insertion on the right: a caret
        {ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS, 2, 4500, 4508, true, true},
        {ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS, 2, 90, 98, true, true},
    };
    // The walk begins from the selected row, so the top row makes the first run the first result.
    s->TextView().m_pList1->SelectSingleLine(0, 0, false, false);
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "command " << step.command << " to " << step.row << ":" << step.start);
        Command(step.command);
        EXPECT_TRUE(ws.bOnActDeffChar);
        // The mark stays in the pane the walk started in, also for the insertion that has its text
        // in pane 2.
        EXPECT_EQ(ws.btCursorFrame, 1);
        EXPECT_EQ(ws.nStartLine, step.row);
        EXPECT_EQ(ws.nStartPos, step.start);
        EXPECT_EQ(ws.nEndPos, step.end);
        EXPECT_EQ(s->TextView().m_pList1->GetFirstSelectedItem(), step.row);
        EXPECT_EQ(s->TextView().m_pList2->GetFirstSelectedItem(), step.row) << "the aligned pane follows";
        EXPECT_EQ(Enabled(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS), step.nextOn);
        EXPECT_EQ(Enabled(ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS), step.prevOn);
        const int shown = s->TextView().GetScrollColumns(1);
        // The run must start within 200 columns of the first column shown. For column 4500 the
        // pane has to be scrolled to somewhere between 4301 and 4500.
        EXPECT_TRUE(step.start >= shown && step.start < shown + 200) << "the pane shows the run from column " << shown;
    }
    EXPECT_EQ(yes_.asked, 0);
    Pump();
    TakeScreenshot("changed-characters-marked");

    // The shortcut keys reach the same commands through the menu bar's accelerators.
    wxUIActionSimulator keys;
    keys.Char(WXK_F8, wxMOD_SHIFT);
    // The table ended at row 2, column 90. The run before it is the second word of the first line,
    // and F7 then returns to the long line.
    ASSERT_TRUE(PumpUntil([&ws] { return ws.nStartLine == 0 && ws.nStartPos == 8; })) << "Shift+F8 goes back";
    keys.Char(WXK_F7);
    ASSERT_TRUE(PumpUntil([&ws] { return ws.nStartLine == 2 && ws.nStartPos == 90; })) << "F7 goes on";
    wxMenuItem* next = frame_->Menus().MenuBarWithItems()->FindItem(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetItemLabel(), "Go To Next Difference Characters\tF7");
}

TEST_F(MainFrameEditCommands, ChangedCharactersAreOffWithoutCharacterMarks)
{
    vdMDIChildFrame* s = Open({"abc def\n", "abX def\n"});
    ASSERT_NE(s, nullptr);
    s->TextView().m_pList1->SelectSingleLine(0, 0, false, false);
    // Proves that the command is available for these texts, so the change below comes from the
    // highlighting mode.
    EXPECT_TRUE(Enabled(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS));
    s->GetSessionDetails()->m_iHighlightingMode = 2; // whole lines only
    // The setting is read when the state is asked for; no new compare is needed for the command to
    // go off.
    EXPECT_FALSE(Enabled(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS));
    // Sent while off, it must neither mark a run nor bring up a message.
    Command(ID_EDIT_NEXT_DIFFERENCE_CHARACTERS);
    EXPECT_FALSE(s->TextState().m_stWordSelection.bOnActDeffChar);
    EXPECT_EQ(yes_.asked, 0);
}

TEST_F(MainFrameEditCommands, FindGoToCopyBookmarksAndSaveAsReachTheSession)
{
    std::string left, right;
    for (int i = 1; i <= 60; ++i) {
        left += "entry " + std::to_string(i) + "\n";
        // One line differs, so the session has a difference while the other lines can be searched
        // for by number.
        right += (i == 30 ? "changed " : "entry ") + std::to_string(i) + "\n";
    }
    vdMDIChildFrame* s = Open({left, right});
    ASSERT_NE(s, nullptr);
    s->TextView().m_pList1->SetFocus();
    s->TextView().m_pList1->SelectSingleLine(4, 0, false, false);
    s->GetTextModes()->SetActiveLine(4, 1);
    Pump();
    for (int id : kPaneCommands) {
        // Copy is left out here and checked after the find, when the found text is there to copy.
        if (id != ID_EDIT_COPY) {
            EXPECT_TRUE(Enabled(id)) << id;
        }
    }

    // Ctrl+F opens the find dialog, which finds in the active pane.
    wxUIActionSimulator keys;
    keys.Char('F', wxMOD_CONTROL);
    // The dialog is made on demand, so the pointer is tested before it is used.
    ASSERT_TRUE(PumpUntil([this] { return frame_->EditCommands().m_pFindDlg && frame_->EditCommands().m_pFindDlg->IsShown(); }))
        << "Ctrl+F shows the find dialog";
    frame_->EditCommands().m_pFindDlg->m_textFind->SetValue("entry 42");
    ClickButton(frame_->EditCommands().m_pFindDlg, wxID_OK);
    EXPECT_EQ(s->TextView().m_pList1->GetFirstSelectedItem(), 41);
    ClickButton(frame_->EditCommands().m_pFindDlg, ID_VDX_FIND_CLOSE);
    // The pointer goes back to null some time after the close button, and the wait makes sure the
    // dialog is gone before the next step.
    ASSERT_TRUE(PumpUntil([this] { return frame_->EditCommands().m_pFindDlg == nullptr; }));

    // Copy puts the found text on the clipboard.
    ASSERT_TRUE(Enabled(ID_EDIT_COPY));
    Command(ID_EDIT_COPY);
    EXPECT_EQ(ClipboardText(), "entry 42");

    // Ctrl+G asks for a line; the answer shows and selects its row.
    s->TextView().m_pList1->SetFocus();
    Pump();
    {
        // Lives just for this block, so the answer given here does not reach the Save As dialog
        // later in the test.
        ModalAnswers goTo(wxID_OK, [](wxDialog* d) {
            auto* dlg = dynamic_cast<wxTextEntryDialog*>(d);
            // A failed assert inside the lambda leaves the lambda and not the test.
            ASSERT_NE(dlg, nullptr);
            dlg->SetValue("20");
        });
        keys.Char('G', wxMOD_CONTROL);
        ASSERT_TRUE(PumpUntil([&goTo] { return goTo.shown == 1; })) << "Ctrl+G shows the go-to dialog";
        Pump();
    }
    EXPECT_EQ(s->TextView().m_pList1->GetFirstSelectedItem(), 19);

    // A bookmark on line 20 is reached again from line 5, and removed.
    Command(ID_EDIT_ADD_BOOKMARK);
    EXPECT_EQ(s->m_BookmarksList.count(), 1);
    // Moves away first, so that finding item 19 selected again is the bookmark command's work.
    ASSERT_TRUE(s->GoToLine(5, 1));
    Command(ID_NEXT_BOOKMARK);
    EXPECT_EQ(s->TextView().m_pList1->GetFirstSelectedItem(), 19);
    Command(ID_EDIT_DELETE_BOOKMARK);
    EXPECT_EQ(s->m_BookmarksList.count(), 0);

    // Save As offers the active pane's file under its name; cancelled, nothing is written.
    const std::wstring name = wxFileName(s->GetSessionDetails()->GetFileName(1)).GetFullName().ToStdWstring();
    std::wstring offered;
    {
        // The answer is Cancel, so the name is read from the dialog and no file is saved.
        ModalAnswers saveAs(wxID_CANCEL, [&offered](wxDialog* d) {
            if (auto* files = wxDynamicCast(d, wxFileDialog))
                offered = files->GetFilename().ToStdWstring();
        });
        Command(ID_FILE_SAVE_AS);
        EXPECT_EQ(saveAs.shown, 1);
    }
    EXPECT_EQ(offered, name);
    EXPECT_EQ(yes_.asked, 0);
}

TEST_F(MainFrameEditCommands, TheGoToEntryIsOfferedAgainAndSurvivesARestart)
{
    std::string left, right;
    for (int i = 1; i <= 60; ++i) {
        left += "entry " + std::to_string(i) + "\n";
        right += (i == 30 ? "changed " : "entry ") + std::to_string(i) + "\n";
    }
    vdMDIChildFrame* s = Open({left, right});
    ASSERT_NE(s, nullptr);
    CListCtrlText3Ex* list = s->TextView().m_pList1;
    list->SetFocus();
    s->TextView().m_pList1->SelectSingleLine(4, 0, false, false);
    s->GetTextModes()->SetActiveLine(4, 1);
    Pump();
    const korta_util::CWordSelection& ws = s->TextState().m_stWordSelection;

    // Each go-to opens with the entry accepted last; Cancel moves nothing and keeps it; an entry without a line
    // moves nothing but is kept.
    struct GoTo {
        int answer;
        const char* offered;
        const char* typed;
        // Both count from 0, while the typed numbers count from 1: "12:3" leads to row 11, column
        // 2. In " 45 5 9" blanks separate the numbers and the third is ignored, giving row 44,
        // column 4. A column of -1 means the caret is not checked.
        int row, column;
        // The text is kept as typed, with its leading blank, and not rebuilt from the numbers read
        // out of it.
        const char* stored;
    } goTos[] = {
        {wxID_OK, "", "abc", 4, -1, "abc"},
        {wxID_OK, "abc", "12:3", 11, 2, "12:3"},
        {wxID_CANCEL, "12:3", "40", 11, 2, "12:3"},
        {wxID_OK, "12:3", " 45 5 9", 44, 4, " 45 5 9"},
    };
    for (const GoTo& g : goTos) {
        SCOPED_TRACE(g.typed);
        wxString offered, message;
        wxWindow* parent = nullptr;
        bool okAndCancel = false;
        // The dialog exists just while it is being answered, so what the checks need is copied out
        // of it here.
        ModalAnswers goTo(g.answer, [&](wxDialog* d) {
            auto* entry = dynamic_cast<wxTextEntryDialog*>(d);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->GetTitle(), "Go to");
            for (wxWindow* child : entry->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(child))
                    message += text->GetLabel();
            // FindWindow gives null for a missing button, so this is true when both are there.
            okAndCancel = entry->FindWindow(wxID_OK) && entry->FindWindow(wxID_CANCEL);
            parent = entry->GetParent();
            offered = entry->GetValue();
            entry->SetValue(g.typed);
        });
        Command(ID_EDIT_GO_TO_LINE_COLUMN);
        // If no dialog came up, the values collected above would still be empty and the checks
        // below would mislead.
        ASSERT_EQ(goTo.shown, 1);
        EXPECT_EQ(message, "Line / Column:");
        EXPECT_TRUE(okAndCancel);
        EXPECT_EQ(parent, frame_);
        EXPECT_EQ(offered, g.offered);
        // For the cancelled entry this is still row 11, where the accepted one before it led.
        EXPECT_EQ(list->GetFirstSelectedItem(), g.row);
        if (g.column >= 0) {
            EXPECT_EQ(ws.nCursorLine, g.row);
            EXPECT_EQ(ws.nCursorPos, g.column);
        }
        EXPECT_EQ(vdConfig::Instance()->GoToLineCol(), g.stored);
    }

    // The settings written and read again: the next program's go-to, with no session open, offers the entry.
    DestroyFrame();
    // Drops the settings object held in memory, so the entry offered below has to come from what
    // was stored.
    vdConfig::Cleanup();
    StartFrame();
    wxString offered;
    // Cancelled, because the offered text is what matters and there is no session to move in.
    ModalAnswers goTo(wxID_CANCEL, [&offered](wxDialog* d) {
        if (auto* entry = dynamic_cast<wxTextEntryDialog*>(d))
            offered = entry->GetValue();
    });
    Command(ID_EDIT_GO_TO_LINE_COLUMN);
    EXPECT_EQ(goTo.shown, 1);
    EXPECT_EQ(offered, " 45 5 9");
}

TEST_F(MainFrameEditCommands, CopyCutPasteAndSelectAllBelongToTheFocusedPathBox)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    const auto setClipboard = [](const wxString& text) {
        if (wxTheClipboard->Open()) {
            // The clipboard takes over the data object, so it is not deleted here.
            wxTheClipboard->SetData(new wxTextDataObject(text));
            wxTheClipboard->Close();
        }
    };

    // Without a focused path box select-all is off (cut and paste go to the pane then).
    s->TextView().m_pList1->SetFocus();
    Pump();
    // Checked with the focus in the pane, to show that the item goes on because of the path box.
    EXPECT_FALSE(Enabled(ID_EDIT_SELECTALL));

    vdxComboBox* box = s->TextView().m_pTxtCompareFrm2->GetFileCombo();
    box->SetFocus();
    // The focus change is handled through the event queue, and the commands choose between box and
    // pane by it.
    ASSERT_TRUE(PumpUntil([s] { return s->PathBoxes().IsComboFocused(nullptr); }));
    for (int id : {ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_SELECTALL})
        EXPECT_TRUE(Enabled(id)) << id;
    // Twenty characters, with the bare name at positions 12 to 16; the numbers below are taken
    // from this text. ChangeValue sets it without sending a text event.
    box->ChangeValue("/some/where/name.txt");
    // Starts with nothing selected, so the range read afterwards is the command's doing.
    box->SetSelection(0, 0);

    Command(ID_EDIT_SELECTALL);
    long from = -1, to = -1;
    box->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 20);

    box->SetSelection(12, 16);
    Command(ID_EDIT_COPY);
    EXPECT_EQ(ClipboardText(), "name") << "the box's selection, not the pane's";
    Command(ID_EDIT_CUT);
    EXPECT_EQ(box->GetValue(), "/some/where/.txt");
    EXPECT_EQ(ClipboardText(), "name");

    // A text other than the one just cut, so the paste is seen to take the clipboard's content and
    // not to put the cut text back.
    setClipboard("other");
    // The place where the name was cut out, right after the last slash.
    box->SetInsertionPoint(12);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(box->GetValue(), "/some/where/other.txt");
    EXPECT_EQ(yes_.asked, 0);
}

TEST_F(MainFrameEditCommands, CutAndPasteCommandsEditTheActivePaneButNotAReadOnlyOne)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    CTextModes* tm = s->GetTextModes();
    // Reads a line of the first file from the text model. The index counts from 1 here, so 4 gives
    // "4", and the line end is part of the result. A null pointer turns into a text no real line
    // has.
    const auto line = [tm](int index) {
        unsigned length = 0;
        const char* text = tm->GetMTW()->GetLine(0, index, 0, &length);
        return text ? std::string(text, length) : std::string("<none>");
    };
    // Cut and paste go to the active pane, so it is set explicitly along with the focus.
    s->TextView().SetActivePane(1);
    s->TextView().m_pList1->SetFocus();
    Pump();
    ASSERT_TRUE(Enabled(ID_EDIT_CUT));
    ASSERT_TRUE(Enabled(ID_EDIT_PASTE));

    // The found "4" is cut to the clipboard, then pasted back from it.
    Command(ID_EDIT_FIND);
    ASSERT_NE(frame_->EditCommands().m_pFindDlg, nullptr);
    // The find leaves the "4" selected, which gives Cut something to take.
    frame_->EditCommands().m_pFindDlg->m_textFind->SetValue("4");
    ClickButton(frame_->EditCommands().m_pFindDlg, wxID_OK);
    ClickButton(frame_->EditCommands().m_pFindDlg, ID_VDX_FIND_CLOSE);
    ASSERT_TRUE(PumpUntil([this] { return frame_->EditCommands().m_pFindDlg == nullptr; }));
    ASSERT_EQ(line(4), "4\n");
    Command(ID_EDIT_CUT);
    // The characters go but the line end stays, so the line is emptied and not removed.
    EXPECT_EQ(line(4), "\n");
    EXPECT_EQ(ClipboardText(), "4");
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(line(4), "4\n");
    EXPECT_EQ(line(3), "3\n");

    // The pane a read-only merge protects gives nothing to Cut; pasting is still offered.
    s->GetSessionDetails()->m_btReadOnlyMerge = 1;
    EXPECT_FALSE(Enabled(ID_EDIT_CUT));
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    EXPECT_EQ(yes_.asked, 0);
}

// Delete Selected Lines from the menu removes the clicked line of the active pane, from that pane's file only, and
// Undo brings it back; while only the differences are shown it leaves the files alone.
TEST_F(MainFrameEditCommands, DeleteSelectedLinesRemovesTheClickedLineOfTheActivePane)
{
    // The first row holds "1" on both sides, so deleting it brings up the second line, "2" on the
    // left and "X" on the right. Each pane can be told by what follows.
    struct Case {
        const char* name;
        int pane;
        const char* after; // the pane's first row once its "1" is deleted
    } cases[] = {
        {"left pane", 1, "2"},
        {"right pane", 2, "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* s = Open({kLeft, kRight});
        ASSERT_NE(s, nullptr);
        // Gives 2 for pane 1 and 1 for pane 2.
        const int other = 3 - c.pane;
        CListCtrlText3Ex* list = c.pane == 1 ? s->TextView().m_pList1 : s->TextView().m_pList2;
        s->TextView().SetActivePane(c.pane);
        list->SetFocus();
        PressFirstRow(list);
        ASSERT_TRUE(Enabled(ID_EDIT_DELETE_LINE_SELECTED));

        ASSERT_TRUE(CommandAndRecompare(s, ID_EDIT_DELETE_LINE_SELECTED));
        EXPECT_EQ(Held(s, c.pane, 0), c.after);
        // The stored text is checked as well as the list, since the list could show the change
        // before the file's text has it. StoredLine counts files from 0, so pane 1 is file 0.
        EXPECT_EQ(StoredLine(*s->GetTextModes(), static_cast<unsigned char>(c.pane - 1), 0), c.after);
        EXPECT_EQ(StoredLine(*s->GetTextModes(), static_cast<unsigned char>(other - 1), 0), "1");
        ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
        EXPECT_EQ(StoredLine(*s->GetTextModes(), static_cast<unsigned char>(c.pane - 1), 0), "1");

        // Only the differences shown: the command is off, and sent anyway it deletes nothing.
        Command(ID_VIEW_DIFFERENCES);
        // Waits for the filtered view before the state is asked, as the item's state depends on
        // the show mode.
        ASSERT_TRUE(PumpUntil([s] { return s->GetShowMode() == 1; }));
        EXPECT_FALSE(Enabled(ID_EDIT_DELETE_LINE_SELECTED));
        Command(ID_EDIT_DELETE_LINE_SELECTED);
        Pump();
        // The line is back from the undo above, so it would be missing here if the switched-off
        // command had still deleted it.
        EXPECT_EQ(StoredLine(*s->GetTextModes(), static_cast<unsigned char>(c.pane - 1), 0), "1");
        // The next case opens its session in a new frame, with neither the filtered view nor the
        // edits of this one.
        DestroyFrame();
    }
}

} // namespace
TEST_F(MainFrameEditCommands, TheStatusBarShowsTheCaretsPlaceAndTextSelectedWithinALine)
{
    // The right file's last line has a filler row opposite it in the left pane.
    vdMDIChildFrame* s = Open({"alpha one\nbravo two\ncharlie\n", "alpha one\nbravo TWO\ncharlie\nadded\n"});
    ASSERT_NE(s, nullptr);
    wxStatusBar* bar = frame_->GetStatusBar();
    // Has the status bar updated before the field is read, so the text belongs to the caret's
    // present place.
    auto shown = [this, bar](int field) {
        frame_->StatusBar().UpdateStatusBar(0, false);
        return bar->GetStatusText(field).ToStdString();
    };
    s->TextView().m_pList1->SetFocus();
    s->TextView().CalcSelection(1, 1, 6, 1, vd::SPAN_NONE);
    EXPECT_EQ(shown(1), "Ln 2, Col 7");
    EXPECT_EQ(shown(0), "") << "nothing selected";

    for (int i = 0; i < 3; ++i)
        s->TextView().CalcSelShift(1, true, 1);
    // Three steps to the right cover the three letters of "two" and bring the caret from column 7
    // to 10.
    EXPECT_EQ(shown(0), "two");
    EXPECT_EQ(shown(1), "Ln 2, Col 10");
    wxRect place;
    ASSERT_TRUE(bar->GetFieldRect(1, place));
    // The longer place text has to fit, or the field would cut off the end of the column number.
    EXPECT_GE(place.width, bar->GetTextExtent("Ln 2, Col 10").GetWidth()) << "the field has room for its text";
    TakeScreenshot("status-bar-selection");

    // Moves the selection's end down to "charlie". It has seven letters, so column 10 becomes 8,
    // the place after the last one.
    s->TextView().CalcSelShift(1, false, 1);
    EXPECT_EQ(shown(0), "") << "a selection over two lines shows no text";
    EXPECT_EQ(shown(1), "Ln 3, Col 8") << "the caret keeps its column, cut to the shorter line";

    // One more row down is the left pane's fourth row, which has no line in its file.
    s->TextView().CalcSetSameBoth(1, false, 1);
    ASSERT_EQ(s->TextState().m_stWordSelection.nCursorLine, 3);
    EXPECT_EQ(shown(1), "") << "a filler row is no line: the field does not keep the last place";
    // Back up by one row, which shows that the field fills again once the caret is on a real line.
    s->TextView().CalcSetSameBoth(1, false, 0);
    EXPECT_EQ(shown(1), "Ln 3, Col 8");
}

} // namespace vdtest
