// A pane's code-page combo shows the encoding of its file, and a click on it offers the encodings; the file read
// again in the encoding chosen: the pane shows the characters of that encoding, and merges of the pair are saved
// or given up first as the user answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "foundation/services/AppServices.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "support/Screenshot.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The encodings-menu command of an encoding.
unsigned CommandOf(vdFileEncoding encoding)
{
    vd::AppServices services;
    for (const stEncodingData& e : services.GetEncodings())
        if (e.uiCodePage_ == encoding)
            return e.uiCmdId_;
    return 0;
}

// The stored (UTF-8) text of a row of a line table, without its terminator.
class SessionCodePage : public SessionPageTest {
protected:
    vdSessionPage* page_ = nullptr;
};

TEST_F(SessionCodePage, ThePaneIsReadAgainInTheChosenEncoding)
{
    const std::string cp1252 = Write("cp1252.txt", "price \x80 5\r\nna\xEFve \x93quoted\x94\r\n");
    const std::string utf8 = Write("utf8.txt", "price \xE2\x82\xAC 5\r\nna\xC3\xAFve \xE2\x80\x9Cquoted\xE2\x80\x9D\r\n");
    CTextModes* tm = OpenCompared({cp1252, utf8}, page_);
    ASSERT_NE(tm, nullptr);
    vdMDIChildFrame* session = page_->GetSessionFrame();

    struct Step {
        vdFileEncoding encoding;
        const char* row0;
        const char* row1;
        const char* label; // what the code-page combo starts with
    };
    const Step steps[] = {
        // Latin-1 has control characters where CP1252 has the euro sign and the quotes.
        {ENC_ISO_8859_1, "price \xC2\x80 5", "na\xC3\xAFve \xC2\x93quoted\xC2\x94", "ISO-8859-1"},
        // Windows Latin 1 with the euro sign: the code page such files are written in today.
        {ENC_CP5348, "price \xE2\x82\xAC 5", "na\xC3\xAFve \xE2\x80\x9Cquoted\xE2\x80\x9D", "CP5348"},
    };
    for (const Step& s : steps) {
        const unsigned command = CommandOf(s.encoding);
        ASSERT_NE(command, 0u) << s.label;
        ASSERT_TRUE(session->CodePages().ChangeCodePage(1, command)) << s.label;
        ASSERT_TRUE(WaitForCompare(page_)) << s.label;
        EXPECT_EQ(StoredLine(*tm, 0, 0), s.row0) << s.label;
        EXPECT_EQ(StoredLine(*tm, 0, 1), s.row1) << s.label;
        const korta_util::CVD_CPData& cp = session->GetSessionDetails()->m_cpData[0];
        EXPECT_EQ(cp.uiCodePage_, static_cast<unsigned>(s.encoding)) << s.label;
        EXPECT_EQ(cp.uiCommandId_, command) << s.label << ": the menu checks the chosen entry";
        const wxString shown = session->TextView().m_pTxtCompareFrm1->GetCodePageCombo()->GetValue();
        EXPECT_TRUE(shown.StartsWith(s.label)) << shown;
    }
    // Read as Windows Latin 1 the two files say the same.
    EXPECT_TRUE(session->GetSessionDetails()->m_bSame);
    EXPECT_EQ(Bytes(cp1252), "price \x80 5\r\nna\xEFve \x93quoted\x94\r\n") << "the file itself is only read";
}

TEST_F(SessionCodePage, TheComboShowsThePanesEncodingAndAClickOffersTheEncodings)
{
    const std::string latin = Write("latin.txt", "caf\xE9\n");
    const std::string utf8 = Write("utf8.txt", "caf\xC3\xA9\n");
    ASSERT_NE(OpenCompared({latin, utf8}, page_), nullptr);
    vdMDIChildFrame* session = page_->GetSessionFrame();
    for (int pane = 1; pane <= 2; ++pane) {
        SCOPED_TRACE(pane);
        vdxComboBox* combo = (pane == 1 ? session->TextView().m_pTxtCompareFrm1 : session->TextView().m_pTxtCompareFrm2)
                                 ->GetCodePageCombo();
        const korta_util::CVD_CPData& cp = session->GetSessionDetails()->m_cpData[pane - 1];
        ASSERT_FALSE(wxString(cp.wsCodePageName_).empty());
        EXPECT_EQ(combo->GetCount(), 1u);
        EXPECT_EQ(combo->GetString(0), wxString(cp.wsCodePageName_));
        EXPECT_EQ(combo->GetSelection(), 0);
        EXPECT_TRUE(combo->IsEnabled());
        EXPECT_EQ(combo->GetToolTipText(), wxString(cp.wsCodePageName_));
        EXPECT_EQ(combo->GetCodePage().uiCodePage_, cp.uiCodePage_);
    }
    EXPECT_NE(session->GetSessionDetails()->m_cpData[0].uiCodePage_,
              session->GetSessionDetails()->m_cpData[1].uiCodePage_)
        << "each pane shows its own file's encoding";

    // A click on the combo opens the encodings menu with the pane's encoding checked; Escape closes it and the
    // pane keeps its encoding.
    vdxComboBox* combo = session->TextView().m_pTxtCompareFrm1->GetCodePageCombo();
    const unsigned before = session->GetSessionDetails()->m_cpData[0].uiCodePage_;
    const unsigned command = CommandOf(static_cast<vdFileEncoding>(before));
    ASSERT_NE(command, 0u);
    int opened = 0;
    bool checked = false;
    wxTimer escape;
    escape.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
    session->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        event.Skip();
        if (!event.GetMenu() || event.GetMenu()->GetParent())
            return;
        ++opened;
        const wxMenuItem* item = event.GetMenu()->FindItem(static_cast<int>(command));
        checked = item && item->IsChecked();
        escape.StartOnce(300);
    });
    wxUIActionSimulator mouse;
    mouse.MouseMove(combo->ClientToScreen(wxPoint(combo->GetSize().x / 2, combo->GetSize().y / 2)));
    Pump();
    mouse.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return opened > 0 && !escape.IsRunning(); }));
    Pump();
    EXPECT_EQ(opened, 1) << "the menu, not the combo's own list";
    EXPECT_TRUE(checked);
    EXPECT_EQ(session->GetSessionDetails()->m_cpData[0].uiCodePage_, before);
    // So does the combo's arrow, whose list the toolkit opens itself; and with the menu gone, the very next click
    // is the user's again, not one that only closes that list.
    mouse.MouseMove(combo->ClientToScreen(wxPoint(combo->GetSize().x - 6, combo->GetSize().y / 2)));
    Pump();
    for (int click = 2; click <= 3; ++click) {
        mouse.MouseClick();
        EXPECT_TRUE(PumpUntil([&] { return opened == click && !escape.IsRunning(); })) << "click " << click;
        Pump();
    }
    EXPECT_EQ(opened, 3);

    // A pane without a file has no encoding to show.
    vdMDIChildFrame* empty = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(empty, nullptr);
    Pump();
    for (vdxTextCompareFrm* pane : {empty->TextView().m_pTxtCompareFrm1, empty->TextView().m_pTxtCompareFrm2}) {
        EXPECT_EQ(pane->GetCodePageCombo()->GetCount(), 0u);
        EXPECT_FALSE(pane->GetCodePageCombo()->IsEnabled());
    }
    TakeScreenshot("text-session-code-page-combos");
}

TEST_F(SessionCodePage, MergesOfThePairAreSavedOrGivenUpFirst)
{
    struct Case {
        const char* name;
        int answer;
        int mergesLeft;
        const char* right; // the right pane's first line afterwards
    };
    const Case cases[] = {
        {"cancel", wxID_CANCEL, 1, "left"},
        {"no", wxID_NO, 0, "right"},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        const std::string left = Write("l" + std::to_string(n) + ".txt", "left\nsame\n");
        const std::string right = Write("r" + std::to_string(n) + ".txt", "right\nsame\n");
        CTextModes* tm = OpenCompared({left, right}, page_);
        ASSERT_NE(tm, nullptr) << c.name;
        MergeFirst(*tm, 1, true);
        ASSERT_TRUE(WaitForCompare(page_)) << c.name;
        ASSERT_EQ(StoredLine(*tm, 1, 0), "left") << c.name;

        RecordingPrompt prompt(c.answer);
        page_->GetSessionFrame()->CodePages().ChangeCodePage(1, CommandOf(ENC_WIN_1252));
        ASSERT_TRUE(WaitForCompare(page_)) << c.name;
        EXPECT_EQ(prompt.asked, 1) << c.name;
        EXPECT_NE(prompt.message.find(L"If you answer 'NO', all merges will be lost!"), std::wstring::npos)
            << c.name;
        EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), c.mergesLeft) << c.name;
        EXPECT_EQ(StoredLine(*tm, 1, 0), c.right) << c.name << ": a merge given up is gone from the pane too";
        EXPECT_EQ(Bytes(right), "right\nsame\n") << c.name;
    }
}

// A file that cannot be read in the encoding chosen (UTF-16 of an odd length) leaves no result, and the status
// bar then shows nothing of the compare before: no block counts, no "Different". Only the pairs holding that file
// read as not opened, each pair has nothing compared (so no map of it is offered), and the file read again in an
// encoding it fits leaves no "Cannot Open" behind.
TEST_F(SessionCodePage, AnEncodingTheFileCannotBeReadInLeavesNoOldFiguresOnTheStatusBar)
{
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        int pane; // the pane read as UTF-16
        const char* state; // what the bar tells of the failed compare
        unsigned set;
    };
    const Case cases[] = {
        {"two-way", {"one\nsame\nthree\n", "1\nsame\n3\n"}, 1, "Cannot Open", 1},
        {"three-way, third file", {"1\nsame\n3\n", "1\nsame\nx\n", "one\nsame\nthree\n"}, 3,
         "Nothing / Cannot Open", 2 | 16},
    };
    int made = 0;
    for (const Case& c : cases) {
        std::vector<std::string> files;
        for (const std::string& text : c.texts)
            files.push_back(Write("f" + std::to_string(++made) + ".txt", text));
        CTextModes* tm = OpenCompared(files, page_);
        ASSERT_NE(tm, nullptr) << c.name;
        vdMDIChildFrame* session = page_->GetSessionFrame();
        wxStatusBar* bar = frame_->GetStatusBar();
        const auto shown = [bar] {
            wxString all;
            for (int field = 0; field < bar->GetFieldsCount(); ++field)
                all += bar->GetStatusText(field) + "|";
            return all.utf8_string();
        };
        Settle();
        ASSERT_NE(shown().find("Block(s) diff"), std::string::npos) << c.name << ": " << shown();
        ASSERT_NE(shown().find("Different"), std::string::npos) << c.name << ": " << shown();

        ASSERT_TRUE(session->CodePages().ChangeCodePage(c.pane, CommandOf(ENC_UTF16LE))) << c.name;
        ASSERT_TRUE(PumpUntil([session] { return !session->IsInProgress() && !session->IsCompareRunning(); }));
        Settle();
        ASSERT_EQ(session->GetErrorNotice(),
                  _("Cannot load the file for comparison. It might be locked or unavailable."))
            << c.name;
        EXPECT_EQ(shown().find("Block(s)"), std::string::npos) << c.name << ": " << shown();
        EXPECT_EQ(shown().find("Different"), std::string::npos) << c.name << ": " << shown();
        EXPECT_NE(shown().find(c.state), std::string::npos) << c.name << ": " << shown();
        unsigned set = 0;
        ASSERT_TRUE(page_->GetStatusBarSet(set)) << c.name;
        EXPECT_EQ(set, c.set) << c.name;
        EXPECT_TRUE(tm->m_bCompareNothing12) << c.name << ": the map of pair 1-2 stands for no compare";
        EXPECT_TRUE(tm->m_bCompareNothing23) << c.name;

        ASSERT_TRUE(session->CodePages().ChangeCodePage(c.pane, CommandOf(ENC_UTF8))) << c.name;
        ASSERT_TRUE(WaitForCompare(session)) << c.name;
        EXPECT_EQ(shown().find("Cannot Open"), std::string::npos) << c.name << ": " << shown();
        EXPECT_NE(shown().find("Different"), std::string::npos) << c.name << ": " << shown();
    }
}

} // namespace
} // namespace vdtest
