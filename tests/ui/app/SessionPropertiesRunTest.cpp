// OK and Run in the properties of an open text session: the panes take the files named in the dialog, the
// session compares them, and the Output pane and the status bar show the new summary.
#include <algorithm>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "PropertiesDriver.h"
#include "SessionPageFixture.h"
#include "app/ui/OutputPane.h"
#include "commands/CommandIds.h"
#include "sessionframe/ui/SessionProperties.h"
#include "sessionframe/ui/SessionTreeCtrl.h"

namespace vdtest {
namespace {

class SessionPropertiesRun : public SessionPageTest {
protected:
    std::vector<std::string> OutputRows() const
    {
        vdxListBox* list = frame_->DockedPanes().GetOutputPane()->GetOutputList();
        std::vector<std::string> rows;
        for (long i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetLine(i).Trim(false).utf8_string());
        return rows;
    }
    static bool HasRow(const std::vector<std::string>& rows, const std::string& row)
    {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    static std::wstring Shown(CTextModes& tm, int pane)
    {
        std::wstring text;
        tm.GetWindowTextC(static_cast<unsigned char>(pane), text);
        return text;
    }
};

TEST_F(SessionPropertiesRun, OkAndRunComparesTheFilesNamedInTheDialogAndWritesTheirSummary)
{
    const std::string a = Write("a.txt", "one\ntwo\nthree\n");
    const std::string b = Write("b.txt", "one\ntwo\nthree\n");
    const std::string c = Write("c.txt", "one\nTWO\nthree\nfour\n");
    vdSessionPage* page = nullptr;
    CTextModes* tm = OpenCompared({a, b}, page);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    const wxSize sizeBefore = page->GetSize();

    struct Case {
        const char* name;
        int button;
        std::string second; // the file the dialog names for the second pane
        std::string summary; // the summary row the Output pane then shows; empty: not looked at
        std::string pair;    // the status bar's summary of the pair
    } cases[] = {
        // OK alone stores the name, shows it in the pane's box and leaves the compare as it was.
        {"OK", Props::kIdOk, c, "", ""},
        {"OK and Run", Props::kIdOkAndRun, c, "3 Line(s) match   2 Block(s) diff   1 : 2 Line(s) diff",
         "Pair [ 1 - 2 ] - 2 Block(s) diff   1 : 2 Line(s) diff"},
        {"OK and Run back", Props::kIdOkAndRun, b, "4 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff",
         "Pair [ 1 - 2 ] - 0 Block(s) diff   0 : 0 Line(s) diff"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        frame_->DockedPanes().GetOutputPane()->Clear(false);
        {
            PropertiesDriver script([&k](Props& dlg) {
                dlg.m_txtFileTMode[1]->SetValue(wxString::FromUTF8(k.second));
                PropertiesDriver::Click(dlg, k.button);
            });
            Command(ID_SESSION_PROPERTIES);
            EXPECT_TRUE(script.messages.empty()) << script.messages.front();
        }
        Pump();
        ASSERT_TRUE(WaitForCompare(page));
        Pump();
        const std::wstring second = wxString::FromUTF8(k.second).ToStdWstring();
        EXPECT_EQ(Shown(*tm, 2), second);
        EXPECT_EQ(Shown(*tm, 1), wxString::FromUTF8(a).ToStdWstring());
        EXPECT_EQ(s->GetSessionDetails()->GetFileName(2), second);
        if (k.button == Props::kIdOk) {
            EXPECT_EQ(Held(s, 2, 1), "two"); // the pane still holds the old compare
            continue;
        }
        EXPECT_EQ(Held(s, 2, 1), k.second == c ? "TWO" : "two");
        const std::vector<std::string> rows = OutputRows();
        EXPECT_TRUE(HasRow(rows, "Second file name: " + k.second));
        EXPECT_TRUE(HasRow(rows, k.summary)) << ::testing::PrintToString(rows);
        // The status bar shows the pair's summary whole: its field was last sized while the compare ran.
        wxStatusBar* bar = frame_->GetStatusBar();
        EXPECT_EQ(bar->GetStatusText(3).utf8_string(), k.pair);
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(3, field));
        EXPECT_GE(field.width, bar->GetTextExtent(bar->GetStatusText(3)).x);
        // The relayout leaves the session at the size it had.
        EXPECT_EQ(page->GetSize(), sizeBefore);
    }
}

// OK and Run with an input that is not there stores the edit as OK does, names what is missing and compares
// nothing: the panes keep the last compare.
TEST_F(SessionPropertiesRun, OkAndRunWithAMissingInputStoresItNamesItAndDoesNotRun)
{
    const std::string a = Write("a.txt", "one\n");
    const std::string b = Write("b.txt", "two\n");
    const std::string gone = (dir_.path() / "gone.txt").string();
    vdSessionPage* page = nullptr;
    CTextModes* tm = OpenCompared({a, b}, page);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    frame_->DockedPanes().GetOutputPane()->Clear(false);
    std::vector<wxString> messages;
    {
        PropertiesDriver script([&](Props& dlg) {
            dlg.m_txtFileTMode[1]->SetValue(wxString::FromUTF8(gone));
            PropertiesDriver::Click(dlg, Props::kIdOkAndRun);
        });
        Command(ID_SESSION_PROPERTIES);
        EXPECT_EQ(script.dialogs, 1);
        messages = script.messages;
    }
    Pump();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), "The session was saved but not run: these inputs cannot be found.\n\nFile 2: " +
                                    wxString::FromUTF8(gone));
    ASSERT_TRUE(WaitForCompare(page));
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(gone).ToStdWstring());
    EXPECT_EQ(Shown(*tm, 2), wxString::FromUTF8(gone).ToStdWstring());
    EXPECT_EQ(Held(s, 2, 0), "two") << "the pane still holds the last compare";
    EXPECT_TRUE(OutputRows().empty()) << ::testing::PrintToString(OutputRows());
}

// Edits made after an Apply reach the session when OK closes the dialog.
TEST_F(SessionPropertiesRun, OkAfterAnApplyStoresTheLaterEdits)
{
    const std::string a = Write("a.txt", "one\n");
    const std::string b = Write("b.txt", "one\n");
    const std::string c = Write("c.txt", "two\n");
    const std::string d = Write("d.txt", "three\n");
    vdSessionPage* page = nullptr;
    CTextModes* tm = OpenCompared({a, b}, page);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    {
        PropertiesDriver script([&](Props& dlg) {
            dlg.m_txtFileTMode[1]->SetValue(wxString::FromUTF8(c));
            PropertiesDriver::Click(dlg, Props::kIdApply);
            dlg.m_txtFileTMode[1]->SetValue(wxString::FromUTF8(d));
            PropertiesDriver::Click(dlg, Props::kIdOk);
        });
        Command(ID_SESSION_PROPERTIES);
        EXPECT_EQ(script.dialogs, 1);
        EXPECT_TRUE(script.messages.empty()) << script.messages.front();
    }
    Pump();
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(d).ToStdWstring());
    EXPECT_EQ(Shown(*tm, 2), wxString::FromUTF8(d).ToStdWstring());
}

} // namespace
} // namespace vdtest
