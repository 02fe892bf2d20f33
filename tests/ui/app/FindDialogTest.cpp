// The main frame's find dialog driven by its controls: Find Next walks whole words and case in the session on top
// and says when nothing is left, searches upwards, finds in a table session and does nothing in a folder session;
// the remembered text outlives the dialog and the run; every way of closing ends the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "EditCommandsFixture.h"
#include "app/ui/MainFrameEditCommands.h"
#include "app/StartupSettings.h"
#include "commands/CommandIds.h"
#include "model/WrappedBlocks.h"
#include "sessionframe/ui/FindDlg.h"
#include "support/ControlInput.h"
#include "ThemedScreenshots.h"
#include "table/TableMode.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class FindDialog : public MainFrameEditCommands {
protected:
    vdxFindDlg* OpenFind()
    {
        Command(ID_EDIT_FIND);
        return frame_->EditCommands().m_pFindDlg;
    }
    void FindNext() { ClickButton(frame_->EditCommands().m_pFindDlg, wxID_OK); }
    // Searches start from the first line of the left pane, which has the focus.
    static void StartAtTheFirstLine(vdMDIChildFrame* s)
    {
        s->TextView().m_pList1->SetFocus();
        s->TextView().m_pList1->SelectSingleLine(0, 0, false, false);
        s->GetTextModes()->SetActiveLine(0, 1);
    }
    bool Closed()
    {
        return PumpUntil([this] { return frame_->EditCommands().m_pFindDlg == nullptr; });
    }
};

TEST_F(FindDialog, FindNextWalksWholeWordsAndCaseAndSaysWhenNoneIsLeft)
{
    vdMDIChildFrame* s = Open({"alpha\ncounter = count + count;\nbeta\nCount\ncount\n",
                               "alpha\ncounter = count + count;\nbeta changed\nCount\ncount\n"});
    ASSERT_NE(s, nullptr);
    StartAtTheFirstLine(s);
    vdxFindDlg* dlg = OpenFind();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->IsShown());

    // Nothing remembered yet: Find Next waits for a character and is off again once the field is empty.
    EXPECT_EQ(dlg->m_textFind->GetValue(), "");
    EXPECT_FALSE(dlg->m_btnFindNext->IsEnabled());
    dlg->m_textFind->SetValue("c");
    EXPECT_TRUE(dlg->m_btnFindNext->IsEnabled());
    dlg->m_textFind->SetValue("");
    EXPECT_FALSE(dlg->m_btnFindNext->IsEnabled());

    dlg->m_textFind->SetValue("count");
    SetChecked(dlg->m_chkWholeWord, true);
    SetChecked(dlg->m_chkMatchCase, true);
    ThemedScreenshots(frame_, "find-dialog");
    // Both whole words of the second line (not the one inside "counter"), then the last line; "Count" differs in
    // case.
    struct Hit {
        int row, first, last;
    } hits[] = {{1, 10, 15}, {1, 18, 23}, {4, 0, 5}};
    const korta_util::CWordSelection& ws = s->TextState().m_stWordSelection;
    for (const Hit& h : hits) {
        FindNext();
        EXPECT_EQ(ws.nStartLine, h.row) << h.first;
        EXPECT_EQ(ws.nStartPos, h.first);
        EXPECT_EQ(ws.nEndPos, h.last);
        EXPECT_EQ(s->TextView().m_pList1->GetFirstSelectedItem(), h.row);
    }
    EXPECT_EQ(yes_.asked, 0);
    // Past the last one there is no wrap-around: the user is told and the dialog stays.
    FindNext();
    ASSERT_EQ(yes_.asked, 1);
    EXPECT_EQ(yes_.message, L"Cannot find string 'count'");
    EXPECT_EQ(yes_.caption, L"Veldane");
    EXPECT_EQ(frame_->EditCommands().m_pFindDlg, dlg);

    // Upwards and ignoring case from the start of the last line: "Count" on row 3, then the second line's last.
    s->TextView().m_pList1->SelectSingleLine(4, 0, false, false);
    s->GetTextModes()->SetActiveLine(4, 1);
    s->TextView().ResetWordSelection();
    SetChecked(dlg->m_chkMatchCase, false);
    dlg->m_radioUp->SetValue(true);
    FindNext();
    EXPECT_EQ(ws.nStartLine, 3);
    EXPECT_EQ(ws.nStartPos, 0);
    FindNext();
    EXPECT_EQ(ws.nStartLine, 1);
    EXPECT_EQ(ws.nStartPos, 18);
    EXPECT_EQ(yes_.asked, 1);
}

// Ignoring case, a capital sharp s and a Kelvin sign are found by their small letters though they take more bytes
// in the file: the selection covers the characters found, as the file has them.
TEST_F(FindDialog, IgnoringCaseSelectsFoldedCharactersAsTheFileHasThem)
{
    const std::string line = "5 \xE2\x84\xAA, STRA\xE1\xBA\x9E" "E ok\n";
    vdMDIChildFrame* s = Open({"top\n" + line, "top\n" + line});
    ASSERT_NE(s, nullptr);
    StartAtTheFirstLine(s);
    vdxFindDlg* dlg = OpenFind();
    ASSERT_NE(dlg, nullptr);
    SetChecked(dlg->m_chkMatchCase, false);
    const korta_util::CWordSelection& ws = s->TextState().m_stWordSelection;
    struct Hit {
        const char* text;
        int first, end;
        const char* selected;
    } hits[] = {{"k", 2, 3, "\xE2\x84\xAA"}, {"stra\xC3\x9F" "e", 5, 11, "STRA\xE1\xBA\x9E" "E"}, {"OK", 12, 14, "ok"}};
    for (const Hit& h : hits) {
        dlg->m_textFind->SetValue(wxString::FromUTF8(h.text));
        FindNext();
        EXPECT_EQ(ws.nStartLine, 1) << h.text;
        EXPECT_EQ(ws.nStartPos, h.first) << h.text;
        EXPECT_EQ(ws.nEndPos, h.end) << h.text;
        EXPECT_EQ(s->TextView().GetSelectedText(), wxString::FromUTF8(h.selected)) << h.text;
    }
    EXPECT_EQ(yes_.asked, 0);
}

// The rows of a wrapped line share its positions: matches far into the line are selected on the rows that show
// them, each once and in order, a match across a row break is not found again, a search from a later row starts
// at that row, and going to a column lands on the row that shows it.
TEST_F(FindDialog, InAWrappedLineFindAndGoToLandOnTheRowThatShowsTheColumn)
{
    std::string longLine;
    std::vector<int> needles;
    for (int i = 0; i < 60; ++i) {
        longLine += "word" + std::to_string(i) + " ";
        if (i == 2 || i == 30) {
            needles.push_back(static_cast<int>(longLine.size()));
            longLine += "needle ";
        }
    }
    const int at = static_cast<int>(longLine.size());
    needles.push_back(at);
    longLine += "needle";
    vdMDIChildFrame* s = Open({"first\n" + longLine + "\nneedle\n", "first\nshort\nneedle\n"});
    ASSERT_NE(s, nullptr);
    vdTextView& view = s->TextView();
    if (!view.WrapsLongLines())
        view.OnToggleWordWrap();
    ASSERT_TRUE(PumpUntil([&] { return view.WrapsLongLines() && view.LineOfRow(1, 2) == 1; }));
    const int lastLine = view.RowOfLine(1, 2);
    ASSERT_GT(lastLine, 3) << "the long line takes several rows";
    // The row of the long line that shows a column (the line is ASCII: columns are bytes).
    auto rowShowing = [&](int col) {
        for (int row = 1; row < lastLine; ++row) {
            vd::stWrappedBlock block;
            if (view.GetWrappedBlockBorder(row, 1, 0, &block) == 1 && block.nStartPos <= col && col < block.nEndPos)
                return row;
        }
        return -1;
    };
    ASSERT_LT(rowShowing(needles[0] + 5), rowShowing(needles[1])) << "the first two are shown on different rows";
    auto startAtRow = [&](int row) {
        view.m_pList1->SetFocus();
        view.m_pList1->SelectSingleLine(row, 0, false, false);
        s->GetTextModes()->SetActiveLine(row, 1);
        view.ResetWordSelection();
    };
    startAtRow(0);
    vdxFindDlg* dlg = OpenFind();
    ASSERT_NE(dlg, nullptr);
    dlg->m_textFind->SetValue("needle");

    // Each match of the long line once, in order, on its own row; then the next line; then nothing.
    const korta_util::CWordSelection& ws = s->TextState().m_stWordSelection;
    for (int col : needles) {
        FindNext();
        const int row = rowShowing(col);
        EXPECT_EQ(ws.nStartLine, row) << col;
        EXPECT_EQ(ws.nEndLine, rowShowing(col + 5)) << col;
        EXPECT_EQ(ws.nStartPos, col);
        EXPECT_EQ(ws.nEndPos, col + 6);
        EXPECT_EQ(view.m_pList1->GetFirstSelectedItem(), row) << col;
    }
    EXPECT_EQ(rowShowing(at), lastLine - 1) << "the long line's last row shows its last match";
    FindNext();
    EXPECT_EQ(ws.nStartLine, lastLine);
    EXPECT_EQ(ws.nStartPos, 0);
    EXPECT_EQ(yes_.asked, 0);
    FindNext();
    EXPECT_EQ(yes_.asked, 1) << "nothing is left after the last line";

    // Without a selection, from the row of the second match: down starts at that row's first character, up
    // takes the line's rows above it.
    startAtRow(rowShowing(needles[1]));
    FindNext();
    EXPECT_EQ(ws.nStartPos, needles[1]) << "not the first match, on a row above";
    startAtRow(rowShowing(needles[1]));
    dlg->m_radioUp->SetValue(true);
    FindNext();
    EXPECT_EQ(ws.nStartPos, needles[0]);
    EXPECT_EQ(yes_.asked, 1);
    dlg->m_radioDown->SetValue(true);

    // A match across the first row break is selected from its row to the next, and the next Find Next goes on
    // after it instead of finding it again.
    vd::stWrappedBlock firstRow;
    ASSERT_EQ(view.GetWrappedBlockBorder(1, 1, 0, &firstRow), 1);
    const int across = firstRow.nEndPos - 6;
    const std::string needle = longLine.substr(static_cast<std::size_t>(across), 12);
    ASSERT_EQ(longLine.rfind(needle), static_cast<std::size_t>(across)) << "the text across the break is unique";
    startAtRow(0);
    dlg->m_textFind->SetValue(wxString::FromUTF8(needle));
    const int asked = yes_.asked;
    FindNext();
    EXPECT_EQ(ws.nStartLine, 1);
    EXPECT_EQ(ws.nEndLine, 2);
    EXPECT_EQ(ws.nStartPos, across);
    EXPECT_EQ(ws.nEndPos, across + 12);
    FindNext();
    EXPECT_EQ(yes_.asked, asked + 1) << "the match is not found again";
    EXPECT_EQ(ws.nStartPos, -1);

    // Going to a column of the long line puts the caret on the row that shows that column.
    ASSERT_EQ(s->GetTextModes()->SetPosLineCol(2, at + 1, 1, 0), 1);
    EXPECT_EQ(ws.nCursorLine, lastLine - 1);
    EXPECT_EQ(ws.nCursorPos, at);
    ASSERT_EQ(s->GetTextModes()->SetPosLineCol(2, 1, 1, 0), 1);
    EXPECT_EQ(ws.nCursorLine, 1) << "its first column stays on its first row";
}

// Under Just Differences and Just Matching a wrapped pane shows only some rows of the "All" view: Find Next and
// going to a column land on the shown row that holds the column.
TEST_F(FindDialog, UnderAShowFilterWrappedFindAndGoToLandOnTheShownRowOfTheColumn)
{
    auto words = [](const std::string& tag) {
        std::string line;
        for (int i = 0; i < 60; ++i)
            line += tag + std::to_string(i) + " ";
        return line;
    };
    // A long matching line before the others moves every later line's rows far from the line's number.
    const std::string same = words("same"), changed = words("left") + "needle", tail = words("tail") + "needle";
    const int changedAt = static_cast<int>(changed.size()) - 6, tailAt = static_cast<int>(tail.size()) - 6;
    vdMDIChildFrame* s = Open({same + "\n" + changed + "\na needle\n" + tail + "\n",
                               same + "\nshort\na needle\n" + tail + "\n"});
    ASSERT_NE(s, nullptr);
    vdTextView& view = s->TextView();
    if (!view.WrapsLongLines())
        view.OnToggleWordWrap();
    ASSERT_TRUE(PumpUntil([&] { return view.WrapsLongLines() && view.RowOfLine(1, 1) > 2; }));
    // Whether shown row `row` of pane 1 is of 0-based line `line` and holds column `col` (the text is ASCII).
    auto holds = [&](int row, int line, int col) {
        const vd::stWrappedBlock* block = view.WrappedRow(1, row);
        return block && static_cast<int>(block->nLineNum) == line && block->nStartPos <= col && col < block->nEndPos;
    };
    vdxFindDlg* dlg = OpenFind();
    ASSERT_NE(dlg, nullptr);
    dlg->m_textFind->SetValue("needle");
    const korta_util::CWordSelection& ws = s->TextState().m_stWordSelection;
    struct Match {
        int line, col;
    };
    const struct {
        const char* name;
        int command, filter;
        std::vector<Match> finds; // in order from the first row
    } cases[] = {
        {"Just Differences", ID_VIEW_DIFFERENCES, 1, {{1, changedAt}}},
        {"Just Matching", ID_VIEW_MATCHING, 2, {{2, 2}, {3, tailAt}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Command(c.command);
        ASSERT_TRUE(PumpUntil([&] { return s->GetSessionDetails()->GetTextShowMode() == c.filter; }));
        view.m_pList1->SetFocus();
        view.m_pList1->SelectSingleLine(0, 0, false, false);
        s->GetTextModes()->SetActiveLine(0, 1);
        view.ResetWordSelection();
        for (const Match& m : c.finds) {
            FindNext();
            EXPECT_TRUE(holds(ws.nStartLine, m.line, m.col)) << "line " << m.line << ", row " << ws.nStartLine;
            EXPECT_EQ(ws.nStartPos, m.col);
            EXPECT_EQ(view.m_pList1->GetFirstSelectedItem(), ws.nStartLine);
        }
        const int asked = yes_.asked;
        FindNext();
        EXPECT_EQ(yes_.asked, asked + 1) << "nothing is left";

        // Going to the last match's column puts the caret on its row.
        const Match& last = c.finds.back();
        ASSERT_EQ(s->GetTextModes()->SetPosLineCol(static_cast<unsigned>(last.line + 1), last.col + 1, 1, 0), 1);
        EXPECT_TRUE(holds(ws.nCursorLine, last.line, last.col)) << "row " << ws.nCursorLine;
        EXPECT_EQ(ws.nCursorPos, last.col);
    }
}

TEST_F(FindDialog, EveryWayOfClosingEndsTheSameAndASecondFindOpensNoSecondDialog)
{
    ASSERT_NE(Open({"one\ntwo\n", "one\nthree\n"}), nullptr);
    vd::GetAppServices()->m_strFindHistory = L"two";
    enum class Way { CloseBox, Escape, Cancel };
    for (Way way : {Way::CloseBox, Way::Escape, Way::Cancel}) {
        SCOPED_TRACE(static_cast<int>(way));
        vdxFindDlg* dlg = OpenFind();
        ASSERT_NE(dlg, nullptr);
        // Each new dialog starts from the remembered text with both boxes clear and Down chosen.
        EXPECT_EQ(dlg->m_textFind->GetValue(), "two");
        EXPECT_TRUE(dlg->m_btnFindNext->IsEnabled());
        EXPECT_FALSE(dlg->m_chkWholeWord->GetValue());
        EXPECT_FALSE(dlg->m_chkMatchCase->GetValue());
        EXPECT_TRUE(dlg->m_radioDown->GetValue());
        EXPECT_FALSE(dlg->m_radioUp->GetValue());
        SetChecked(dlg->m_chkMatchCase, true);
        dlg->m_textFind->SetValue("changed meanwhile");

        // Find again while it is open: the same dialog, untouched.
        EXPECT_EQ(OpenFind(), dlg);
        EXPECT_TRUE(dlg->m_chkMatchCase->GetValue());
        EXPECT_EQ(dlg->m_textFind->GetValue(), "changed meanwhile");

        switch (way) {
        case Way::CloseBox: dlg->Close(); break;
        case Way::Escape: {
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(dlg);
            dlg->GetEventHandler()->ProcessEvent(escape);
            break;
        }
        case Way::Cancel: ClickButton(dlg, ID_VDX_FIND_CLOSE); break;
        }
        // The close request is queued: the window is still there until the main frame takes it.
        EXPECT_EQ(frame_->EditCommands().m_pFindDlg, dlg);
        ASSERT_TRUE(Closed());
        EXPECT_TRUE(Enabled(ID_EDIT_FIND));
    }
}

TEST_F(FindDialog, AnUnfoundTextOpensTheNextDialogAlsoAfterARestart)
{
    ASSERT_NE(Open({"one\ntwo\n", "one\nthree\n"}), nullptr);
    vdxFindDlg* dlg = OpenFind();
    ASSERT_NE(dlg, nullptr);
    dlg->m_textFind->SetValue("nowhere");
    FindNext();
    EXPECT_EQ(yes_.message, L"Cannot find string 'nowhere'");
    EXPECT_EQ(vd::GetAppServices()->m_strFindHistory, L"nowhere");
    ClickButton(dlg, ID_VDX_FIND_CLOSE);
    ASSERT_TRUE(Closed());
    dlg = OpenFind();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->m_textFind->GetValue(), "nowhere");
    ClickButton(dlg, ID_VDX_FIND_CLOSE);
    ASSERT_TRUE(Closed());

    // A restart: the settings are written and read back, and start-up takes the text from them.
    vd::GetAppServices()->m_strFindHistory.clear();
    vdConfig::Cleanup();
    vd::InitGlobalSettings(*vdConfig::Instance(), *vd::GetAppServices());
    EXPECT_EQ(vdConfig::Instance()->FindHistory(), "nowhere");
    dlg = OpenFind();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->m_textFind->GetValue(), "nowhere");
}

TEST_F(FindDialog, FindsInATableSessionAndDoesNothingInAFolderSession)
{
    const std::string a = Write("a.csv", "id,name\n1,apple\n2,pear\n3,fig\n");
    const std::string b = Write("b.csv", "id,name\n1,apple\n2,plum\n3,fig\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-tb", a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    vdMDIChildFrame* table = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    ASSERT_TRUE(PumpUntil([table] { return table->m_bComparisonCompleted && !table->IsCompareRunning(); }));
    CTableMode* tm = table->GetSessionDetails()->GetTableMode();
    ASSERT_NE(tm, nullptr);

    vdxFindDlg* dlg = OpenFind();
    ASSERT_NE(dlg, nullptr) << "tables take the find dialog";
    dlg->m_textFind->SetValue("fig");
    FindNext();
    EXPECT_EQ(yes_.asked, 0);
    CELLCOORD cell;
    unsigned char side = 9;
    ASSERT_TRUE(tm->GetEditCell(cell, side));
    EXPECT_EQ(cell.nRow, 4) << "the file's fourth line";
    EXPECT_EQ(cell.nCol, 1);

    // A folder session on top: Find Next leaves everything as it was and says nothing; Find is off.
    vdMDIChildFrame* folder = NewSession(ID_SESSION_NEW_SESSION_FOLDER);
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(folder, table);
    EXPECT_FALSE(Enabled(ID_EDIT_FIND));
    dlg->m_textFind->SetValue("apple");
    FindNext();
    EXPECT_EQ(yes_.asked, 0);
    ASSERT_TRUE(tm->GetEditCell(cell, side));
    EXPECT_EQ(cell.nRow, 4) << "the table's selection stays";
    ClickButton(dlg, ID_VDX_FIND_CLOSE);
    ASSERT_TRUE(Closed());
    EXPECT_EQ(OpenFind(), nullptr) << "no dialog for a folder session";
}

} // namespace
} // namespace vdtest
