// One user's session on two files from start to save, driven through the main frame's commands, its dialogs and
// key events: next and previous difference, go to a line, find a whole word by case, merges both ways, undo, a
// line edited in place and the save; the files written are compared byte for byte, in each file's own encoding
// and line ends.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textdlg.h>
#include <wx/strconv.h>

#include "EditCommandsFixture.h"
#include "app/ui/MainFrameEditCommands.h"
#include "commands/CommandIds.h"
#include "support/ModalAnswers.h"
#include "sessionframe/ui/FindDlg.h"
#include "support/ControlInput.h"
#include "textview/ui/InPlaceEdit.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

// The texts of the walk, one line per element, in UTF-8; each fixture writes them in its own form.
const std::vector<std::string> kLeftLines = {"caf\xC3\xA9 \xE2\x82\xAC 1", "two", "three", "Word sword word",
                                             "five", "six", "seven"};
const std::vector<std::string> kRightLines = {"caf\xC3\xA9 \xE2\x82\xAC 1", "TWO", "three", "Word sword word",
                                              "five", "SIX", "seven", "extra"};
// After the walk: the left file took the right's second line and an edit of its last; the right file took the
// left's sixth line, and the undone merge left its extra line.
const std::vector<std::string> kLeftSaved = {"caf\xC3\xA9 \xE2\x82\xAC 1", "TWO", "three", "Word sword word",
                                             "five", "six", "seven!"};
const std::vector<std::string> kRightSaved = {"caf\xC3\xA9 \xE2\x82\xAC 1", "TWO", "three", "Word sword word",
                                              "five", "six", "seven", "extra"};

struct Fixture {
    const char* name;
    const char* lineEnd;
    enum Encoding { UTF8, UTF16_BOM, CP1252 } encoding;
};

std::string Encoded(const std::vector<std::string>& lines, const Fixture& f)
{
    std::string utf8;
    for (const std::string& line : lines)
        utf8 += line + f.lineEnd;
    const wxString text = wxString::FromUTF8(utf8);
    if (f.encoding == Fixture::UTF8)
        return utf8;
    if (f.encoding == Fixture::CP1252) {
        const wxCharBuffer bytes = text.mb_str(wxCSConv(wxFONTENCODING_CP1252));
        return std::string(bytes.data(), bytes.length());
    }
    const wxCharBuffer bytes = text.mb_str(wxMBConvUTF16LE());
    return "\xFF\xFE" + std::string(bytes.data(), bytes.length());
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SessionWalk : public MainFrameEditCommands {
protected:
    void Key(wxWindow* w, wxEventType type, int code, wxChar typed = 0)
    {
        wxKeyEvent key(type);
        key.m_keyCode = code;
        key.m_uniChar = typed;
        key.SetEventObject(w);
        w->GetEventHandler()->ProcessEvent(key);
        Pump();
    }
    void Click(CListCtrlText3Ex* list, int row)
    {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent press(type);
            press.m_x = list->TextLeft() + 4;
            press.m_y = list->GetRulerHeight() + (row - list->GetTopIndex()) * list->GetItemHeight() + 2;
            press.m_leftDown = type == wxEVT_LEFT_DOWN;
            press.SetEventObject(list);
            list->ProcessWindowEvent(press);
            Pump();
        }
    }
};

TEST_F(SessionWalk, StepFindMergeUndoEditAndSaveKeepEachFilesEncoding)
{
    const Fixture fixtures[] = {
        {"UTF-8", "\n", Fixture::UTF8},
        {"UTF-16 with BOM", "\n", Fixture::UTF16_BOM},
        {"CP1252", "\n", Fixture::CP1252},
        {"CR LF", "\r\n", Fixture::UTF8},
    };
    for (const Fixture& fx : fixtures) {
        SCOPED_TRACE(fx.name);
        const std::string left = Write(std::string("left-") + fx.name + ".txt", Encoded(kLeftLines, fx));
        const std::string right = Write(std::string("right-") + fx.name + ".txt", Encoded(kRightLines, fx));
        vdSessionPage* page = nullptr;
        CTextModes* tm = OpenCompared({left, right}, page);
        ASSERT_NE(tm, nullptr);
        vdMDIChildFrame* s = page->GetSessionFrame();
        CListCtrlText3Ex* list = s->TextView().m_pList1;

        // Next and previous difference walk the three blocks: line 2, line 6, the right's extra line.
        struct Step {
            int command, left, right;
        } steps[] = {{ID_EDIT_NEXT_DIFFERENCE, 2, 2},
                     {ID_EDIT_NEXT_DIFFERENCE, 6, 6},
                     {ID_EDIT_NEXT_DIFFERENCE, -1, 8},
                     {ID_EDIT_PREVIOUS_DIFFERENCE, 6, 6}};
        for (const Step& step : steps) {
            Command(step.command);
            EXPECT_EQ(Block(s, 1), step.left) << step.command;
            EXPECT_EQ(Block(s, 2), step.right) << step.command;
        }

        // Go to line 4 through the dialog.
        Click(list, 0);
        {
            ModalAnswers goTo(wxID_OK, [](wxDialog* d) {
                auto* dlg = dynamic_cast<wxTextEntryDialog*>(d);
                ASSERT_NE(dlg, nullptr);
                dlg->SetValue("4");
            });
            Command(ID_EDIT_GO_TO_LINE_COLUMN);
            EXPECT_EQ(goTo.shown, 1);
        }
        EXPECT_EQ(list->GetFirstSelectedItem(), 3);

        // "word" as a whole word and by case: not "Word", not inside "sword", but the last word of the line.
        Command(ID_EDIT_FIND);
        vdxFindDlg* find = frame_->EditCommands().m_pFindDlg;
        ASSERT_TRUE(find);
        find->m_textFind->SetValue("word");
        SetChecked(find->m_chkWholeWord, true);
        SetChecked(find->m_chkMatchCase, true);
        ClickButton(find, wxID_OK);
        const korta_util::CWordSelection& ws = s->TextState().m_stWordSelection;
        EXPECT_EQ(std::make_tuple(ws.nStartLine, ws.nStartPos, ws.nEndPos), std::make_tuple(3, 11, 15));
        ClickButton(find, ID_VDX_FIND_CLOSE);
        ASSERT_TRUE(PumpUntil([this] { return frame_->EditCommands().m_pFindDlg == nullptr; }));

        // Merges from the block last visited: the second line right to left, the sixth left to right, the extra
        // line left to right (which takes it out of the right file); undo brings the extra line back.
        struct Merge {
            int walk, block, merge; // the block's first line on the right
        } merges[] = {{ID_EDIT_PREVIOUS_DIFFERENCE, 2, ID_MERGE_SECOND_TO_FIRST},
                      {ID_EDIT_NEXT_DIFFERENCE, 6, ID_MERGE_FIRST_TO_SECOND},
                      {ID_EDIT_NEXT_DIFFERENCE, 8, ID_MERGE_FIRST_TO_SECOND}};
        for (const Merge& m : merges) {
            Command(m.walk);
            ASSERT_EQ(Block(s, 2), m.block);
            ASSERT_TRUE(CommandAndRecompare(s, m.merge)) << m.merge;
        }
        EXPECT_EQ(Held(s, 2, 5), "six");
        EXPECT_EQ(Held(s, 1, 1), "TWO");
        EXPECT_NE(Held(s, 2, 7), "extra") << "the extra line was merged away";
        ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_UNDO));
        EXPECT_EQ(Held(s, 2, 7), "extra");
        EXPECT_EQ(Held(s, 2, 5), "six") << "only the last merge was undone";

        // The last line of the left pane edited in place: F2, End, a character, Enter.
        Click(list, 6);
        Key(list, wxEVT_KEY_DOWN, WXK_F2);
        CInPlaceEdit* edit = s->TextView().GetInPlaceEdit();
        ASSERT_TRUE(edit && edit->IsShown());
        Key(edit, wxEVT_KEY_DOWN, WXK_END);
        Key(edit, wxEVT_CHAR, '!', L'!');
        // The edit goes into the line tables as it is made; nothing is compared again.
        Key(edit, wxEVT_KEY_DOWN, WXK_RETURN);
        ASSERT_TRUE(PumpUntil([s] { return Held(s, 1, 6) == "seven!"; }));
        EXPECT_FALSE(s->IsCompareRunning());

        // Saved through the "Save files" dialog as it comes: both files, each as it was written.
        {
            ModalAnswers ok(wxID_OK);
            Command(ID_FILE_SAVE_CHANGES);
            EXPECT_EQ(ok.shown, 1);
            EXPECT_TRUE(WaitForCompare(page));
        }
        EXPECT_EQ(Bytes(left), Encoded(kLeftSaved, fx));
        EXPECT_EQ(Bytes(right), Encoded(kRightSaved, fx));
        EXPECT_EQ(yes_.message.find(L"Cannot"), std::wstring::npos) << yes_.message;
    }
}

} // namespace
} // namespace vdtest
