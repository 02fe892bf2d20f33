// Editing a line in place on a real session of two files: the editor opens over the active row, Enter writes
// what was typed into the pane's table (changed or unchanged line, emptied line), Escape drops it, undo takes
// an edit back, a save writes the edited line in the file's own encoding, a wrapped line is edited whole, and a
// double click on a row of the line-detail pane edits the line it shows.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "text/TextModes.h"
#include "textview/ui/InPlaceEdit.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

std::string Bytes(const std::wstring& path)
{
    std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class InPlaceEditing : public SessionFrame {
protected:
    InPlaceEditing() { vd::InstallAppServices(&services_); }
    ~InPlaceEditing() override { vd::InstallAppServices(nullptr); }

    vdMDIChildFrame* Compared(const std::string& left, const std::string& right)
    {
        return SessionFrame::Compared(VD_MODE_TEXT, {left, right});
    }
    // Makes a row of a pane the active line and opens the editor on it, as the list's F2 does.
    CInPlaceEdit* OpenEditor(vdMDIChildFrame& f, int pane, int row)
    {
        CListCtrlText3Ex* list = f.TextView().GetPaneList(pane);
        f.TextView().SetActivePane(pane);
        list->SelectSingleLine(static_cast<unsigned>(row), 0, false, false);
        if (!f.TextView().OnEditString(1))
            return nullptr;
        Pump(std::chrono::milliseconds(50));
        return f.TextView().GetInPlaceEdit();
    }
    static void Key(CInPlaceEdit* edit, int code, bool ctrl = false)
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = code;
        down.SetControlDown(ctrl);
        edit->GetEventHandler()->ProcessEvent(down);
    }
    static void Type(CInPlaceEdit* edit, const std::wstring& text)
    {
        for (wchar_t c : text) {
            wxKeyEvent ch(wxEVT_CHAR);
            ch.m_keyCode = static_cast<int>(c);
            ch.m_uniChar = c;
            edit->GetEventHandler()->ProcessEvent(ch);
        }
    }
    // Ends the edit with a key and waits for the compare the write starts.
    void Finish(vdMDIChildFrame& f, CInPlaceEdit* edit, int key)
    {
        Key(edit, key);
        Pump(std::chrono::milliseconds(50));
        EXPECT_TRUE(WaitForResult(f));
        Pump(std::chrono::milliseconds(50));
    }
    // The line a file's table holds now, terminator included.
    static std::string TableLine(vdMDIChildFrame& f, unsigned char file, int line)
    {
        unsigned length = 0;
        const char* p = f.GetTextModes()->GetMTW()->GetLine(file, line, 1, &length);
        return p ? std::string(p, length) : "<none>";
    }
    vd::AppServices services_;
};

const char* kLeft = "alpha\nbeta\ngamma\n";
const char* kRight = "alpha\nBETA\ngamma\n";

TEST_F(InPlaceEditing, EditorOverTheRowWritesTypedTextOnEnter)
{
    vdMDIChildFrame* f = Compared(kLeft, kRight);
    CInPlaceEdit* edit = OpenEditor(*f, 1, 1);
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->IsShown());
    EXPECT_EQ(edit->GetEditWindowText(), L"beta");
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    wxRect row;
    list->GetItemRect(1, &row, 0);
    EXPECT_EQ(edit->GetPosition().y, row.y) << "the editor lies over the row";
    EXPECT_GE(edit->GetSize().GetHeight(), row.height);
    int start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 4) << "the caret waits at the end of the line";
    EXPECT_TRUE(edit->CaretShown());

    Type(edit, L" two");
    Screenshot("in-place-editor");
    Finish(*f, edit, WXK_RETURN);
    EXPECT_FALSE(edit->IsShown());
    EXPECT_EQ(TableLine(*f, 0, 2), "beta two\n");
    EXPECT_EQ(RowText(*f, 1, 1), "beta two") << "the pane shows the edited line";
    Screenshot("in-place-edit-written");
    EXPECT_EQ(TableLine(*f, 1, 2), "BETA\n") << "the other pane keeps its line";
}

TEST_F(InPlaceEditing, ACaretInTheOtherPaneLeavesTheEditorsCaretAtTheEnd)
{
    vdMDIChildFrame* f = Compared(kLeft, kRight);
    // A click at the start of pane 1's first row leaves the caret there, at position 0.
    f->TextView().GetPaneList(1)->SetFocus();
    f->PaneJump().JumpToFrame(-1, true, false, false);
    Pump();
    ASSERT_EQ(f->GetActiveFrame(), 1);
    CInPlaceEdit* edit = OpenEditor(*f, 2, 0);
    ASSERT_TRUE(edit);
    int start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, static_cast<int>(edit->GetEditWindowText().size())) << "not at the other pane's caret";
}

TEST_F(InPlaceEditing, UnchangedAndEmptiedLinesAreWrittenToo)
{
    struct Case {
        const char* name;
        int pane, row;
        bool selectAllAndDelete;
        std::wstring typed;
        unsigned char file;
        std::string expected;
    } cases[] = {
        {"unchanged line of pane 2", 2, 0, false, L"!", 1, "alpha!\n"},
        {"unchanged line of pane 1", 1, 2, false, L"s", 0, "gammas\n"},
        {"emptied line", 2, 1, true, L"", 1, "\n"},
    };
    for (const Case& c : cases) {
        vdMDIChildFrame* f = Compared(kLeft, kRight);
        const int lines = f->GetTextModes()->GetMTW()->GetRealCount(c.file, false);
        CInPlaceEdit* edit = OpenEditor(*f, c.pane, c.row);
        ASSERT_TRUE(edit) << c.name;
        if (c.selectAllAndDelete) {
            Key(edit, 'A', true);
            Key(edit, WXK_DELETE);
        }
        Type(edit, c.typed);
        Finish(*f, edit, WXK_RETURN);
        EXPECT_EQ(TableLine(*f, c.file, c.row + 1), c.expected) << c.name;
        std::string shown = c.expected;
        shown.pop_back();
        EXPECT_EQ(RowText(*f, c.pane, c.row), shown) << c.name;
        EXPECT_EQ(f->GetTextModes()->GetMTW()->GetRealCount(c.file, false), lines) << c.name << ": no line lost";
        EXPECT_TRUE(f->IsEditUndoEnabled()) << c.name;
    }
}

TEST_F(InPlaceEditing, EscapeLeavesTheLineAndUndoTakesAnEditBack)
{
    vdMDIChildFrame* f = Compared(kLeft, kRight);
    CInPlaceEdit* edit = OpenEditor(*f, 2, 1);
    ASSERT_TRUE(edit);
    Type(edit, L"xyz");
    Key(edit, WXK_ESCAPE);
    Pump(std::chrono::milliseconds(100));
    EXPECT_FALSE(edit->IsShown());
    EXPECT_EQ(TableLine(*f, 1, 2), "BETA\n");
    EXPECT_FALSE(f->IsEditUndoEnabled()) << "nothing was written";

    edit = OpenEditor(*f, 2, 1);
    ASSERT_TRUE(edit);
    Type(edit, L"!");
    Finish(*f, edit, WXK_RETURN);
    ASSERT_EQ(TableLine(*f, 1, 2), "BETA!\n");
    f->GetTextModes()->MergeUndo().EditMergeUndoRedo(0, true, false);
    f->GetTextModes()->CompareAll(); // as the undo command ends
    EXPECT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(TableLine(*f, 1, 2), "BETA\n");
    EXPECT_EQ(RowText(*f, 2, 1), "BETA");
}

// The session's undo takes edits and merge steps back newest first: a merge made after an edit of the line
// editor goes first, the edit next, each step once.
TEST_F(InPlaceEditing, UndoTakesMergesAndEditsBackNewestFirst)
{
    vdtest::RecordingPrompt yes(wxID_YES); // the merge is confirmed
    vdMDIChildFrame* f = Compared("alpha\nbeta\ngamma\n", "ALPHA\nbeta\nGAMMA\n");
    CTextModes& tm = *f->GetTextModes();
    // Line 2 of pane 1 already carries an edited text beside its file (as a line of the large-file tables does once
    // it was written), so the line editor keeps the text it replaces in the session's edit list.
    char* earlier = new char[8];
    std::memcpy(earlier, "beta 1\n", 8);
    tm.GetMTW()->SetEditedLine(0, 2, 1, 1, earlier, 7);
    CInPlaceEdit* edit = OpenEditor(*f, 1, 1);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetEditWindowText(), L"beta 1");
    Type(edit, L"2");
    Finish(*f, edit, WXK_RETURN);
    ASSERT_EQ(TableLine(*f, 0, 2), "beta 12\n");
    ASSERT_TRUE(tm.Editing().NextUndoIsEdit());

    // Then a merge of the last block into pane 1.
    tm.SwitchPanes(2);
    f->TextView().GetPaneList(2)->SelectSingleLine(2, 0, false, false);
    tm.SetActiveLine(2, 1);
    tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    ASSERT_EQ(TableLine(*f, 0, 3), "GAMMA\n");
    EXPECT_TRUE(f->IsEditUndoEnabled());

    auto undo = [&] {
        f->EditMergeUndo();
        if (!f->IsCompareRunning())
            tm.CompareAll();
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
    };
    undo();
    EXPECT_EQ(TableLine(*f, 0, 3), "gamma\n") << "the merge, newest, goes first";
    EXPECT_EQ(TableLine(*f, 0, 2), "beta 12\n") << "the edit stays for the next undo";
    undo();
    EXPECT_EQ(TableLine(*f, 0, 2), "beta 1\n") << "then the edit";
    EXPECT_EQ(TableLine(*f, 0, 3), "gamma\n");
    EXPECT_FALSE(f->IsEditUndoEnabled()) << "nothing is left to undo";
}

TEST_F(InPlaceEditing, ASavedEditKeepsTheFilesEncoding)
{
    struct Case {
        const char* name;
        std::string left, right;
        std::wstring typed;
        std::string expected; // pane 1's file after the save
    } cases[] = {
        {"UTF-8", "caf\xC3\xA9\nna\xC3\xAFve\nend\n", "caf\xC3\xA9\nnaive\nend\n", L" \u20AC",
         "caf\xC3\xA9\nna\xC3\xAFve \xE2\x82\xAC\nend\n"},
        {"CP1252", "\x93quoted\x94 caf\xE9\nna\xEFve\nend\n", "\x93quoted\x94 caf\xE9\nnaive\nend\n", L" \u20AC",
         "\x93quoted\x94 caf\xE9\nna\xEFve \x80\nend\n"},
    };
    for (const Case& c : cases) {
        vdMDIChildFrame* f = Compared(c.left, c.right);
        CInPlaceEdit* edit = OpenEditor(*f, 1, 1);
        ASSERT_TRUE(edit) << c.name;
        Type(edit, c.typed);
        Finish(*f, edit, WXK_RETURN);
        std::wstring name = (dir_ / "input1.txt").wstring();
        int answer = 0, result = 0;
        ASSERT_EQ(f->GetTextModes()->Saving().SaveFileAs(name, name, 1, answer, &result, true, false, false), 1)
            << c.name;
        EXPECT_EQ(Bytes(name), c.expected) << c.name;
    }
}

TEST_F(InPlaceEditing, AWrappedLineIsEditedWholeFromAnyOfItsRows)
{
    std::string longLine;
    for (int i = 0; i < 40; ++i)
        longLine += "word" + std::to_string(i) + " ";
    vdMDIChildFrame* f = Compared("first\n" + longLine + "\nlast\n", "first\nshort\nlast\n");
    if (!f->TextView().WrapsLongLines())
        f->TextView().OnToggleWordWrap();
    ASSERT_TRUE(
        vdtest::PumpUntil([&] { return f->TextView().WrapsLongLines() && f->TextView().LineOfRow(1, 2) == 1; }));
    const int lastRow = f->TextView().RowOfLine(1, 2);
    ASSERT_GT(lastRow, 3) << "the long line takes several rows";

    // Opened from the line's second row, the editor holds the whole line and lies over its first row.
    CInPlaceEdit* edit = OpenEditor(*f, 1, 2);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetEditWindowText(), wxString::FromUTF8(longLine));
    wxRect first;
    f->TextView().GetPaneList(1)->GetItemRect(1, &first, 0);
    EXPECT_EQ(edit->GetPosition().y, first.y);
    Key(edit, WXK_END);
    Type(edit, L"!");
    Finish(*f, edit, WXK_RETURN);
    EXPECT_EQ(TableLine(*f, 0, 2), longLine + "!\n");
    EXPECT_EQ(TableLine(*f, 0, 3), "last\n") << "the line after it is untouched";
    EXPECT_EQ(TableLine(*f, 1, 2), "short\n");
}

TEST_F(InPlaceEditing, ADoubleClickOnALineDetailRowEditsTheLineItShows)
{
    services_.m_textView.m_bShowAdditionalFrame = true;
    vdMDIChildFrame* f = Compared(kLeft, kRight);
    f->GetTextModes()->OnGoNext(false, false, false);
    Pump(std::chrono::milliseconds(50));
    struct Case {
        bool top;
        unsigned char file;
        const wchar_t* shown;
        std::string written; // line 2 of the file afterwards
    } cases[] = {{true, 0, L"beta", "beta!\n"}, {false, 1, L"BETA", "BETA!\n"}};
    for (const Case& c : cases) {
        CListCtrlText3Ex* detail = c.top ? f->TextView().m_pList_BT : f->TextView().m_pList_BB;
        ASSERT_TRUE(detail && detail->IsShown());
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.m_x = detail->GetClientSize().GetWidth() / 2;
        click.m_y = detail->GetItemHeight() / 2;
        click.SetEventObject(detail);
        detail->ProcessWindowEvent(click);
        Pump(std::chrono::milliseconds(50));
        CInPlaceEdit* edit = f->TextView().GetInPlaceEdit();
        ASSERT_TRUE(edit && edit->IsShown()) << "file " << int(c.file);
        EXPECT_EQ(edit->GetEditWindowText(), c.shown);
        EXPECT_EQ(edit->GetParent(), detail) << "the editor lies over the line-detail row";
        Key(edit, WXK_END);
        Type(edit, L"!");
        Finish(*f, edit, WXK_RETURN);
        EXPECT_EQ(TableLine(*f, c.file, 2), c.written);
        EXPECT_EQ(TableLine(*f, 1 - c.file, 2), c.file == 0 ? "BETA\n" : "beta!\n") << "the other file";
        // The compare after the write leaves the difference current again.
        f->GetTextModes()->SwitchPanes(1);
        f->GetTextModes()->OnGoNext(false, false, false);
        Pump(std::chrono::milliseconds(50));
    }
    // With a show filter other than all lines no line opens.
    f->GetSessionDetails()->SetTextShowMode(1);
    EXPECT_EQ(f->TextView().EditLineDetail(true, f->TextView().m_pList_BT), 0);
}

TEST_F(InPlaceEditing, TheActiveLineWindowEditsTheMarkedLineAndAClickThereSetsTheCaret)
{
    services_.m_textView.m_bShowAdditionalFrame = true;
    vdMDIChildFrame* f = Compared(kLeft, kRight);
    f->GetTextModes()->OnGoNext(false, false, false);
    Pump(std::chrono::milliseconds(50));
    // A step to the changed characters edits their line in the active-line window, the characters marked, and the
    // next step on the same line marks them in the same editor.
    ASSERT_TRUE(f->TextView().MarkDiffChars(true));
    Pump(std::chrono::milliseconds(50));
    const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
    CInPlaceEdit* edit = f->TextView().GetInPlaceEdit();
    ASSERT_TRUE(edit && edit->IsShown());
    EXPECT_EQ(edit->GetParent(), ws.btFrameNum == 2 ? f->TextView().m_pList_BB : f->TextView().m_pList_BT);
    EXPECT_EQ(edit->GetEditWindowText(), ws.btFrameNum == 2 ? L"BETA" : L"beta");
    int start = -1, end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, ws.nStartPos);
    EXPECT_EQ(end, ws.nEndPos);
    Key(edit, WXK_ESCAPE);
    Pump(std::chrono::milliseconds(50));
    // A double click on the upper row starts the caret before the character under the pointer.
    CListCtrlText3Ex* detail = f->TextView().m_pList_BT;
    const int text = detail->GetColumnWidth(0);
    const auto width = [detail](const wxString& s) { return detail->GetTextExtent(s).GetWidth(); };
    struct Click {
        const char* name;
        int x;
        int caret;
    } clicks[] = {{"on the third character", text + width("be") + width("t") / 2, 2},
                  {"on the first character", text + width("b") / 2, 0},
                  {"past the end", text + width("beta") + 4 * width("m"), 4}};
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.name);
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.m_x = c.x;
        click.m_y = detail->GetItemHeight() / 2;
        click.SetEventObject(detail);
        detail->ProcessWindowEvent(click);
        Pump(std::chrono::milliseconds(50));
        edit = f->TextView().GetInPlaceEdit();
        ASSERT_TRUE(edit && edit->IsShown());
        edit->GetSel(start, end);
        EXPECT_EQ(start, c.caret);
        EXPECT_EQ(end, c.caret);
        Key(edit, WXK_ESCAPE);
        Pump(std::chrono::milliseconds(50));
    }
}

} // namespace
