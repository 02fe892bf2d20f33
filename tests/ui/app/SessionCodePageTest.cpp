// A pane's file read again in the encoding chosen on its code-page button: the pane shows the characters of
// that encoding, and merges of the pair are saved or given up first as the user answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <wx/button.h>

#include "SessionPageFixture.h"
#include "foundation/services/AppServices.h"
#include "session/ui/TextCompareFrm.h"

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
        const char* label; // what the code-page button starts with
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
        ASSERT_TRUE(session->ChangeCodePage(1, command)) << s.label;
        ASSERT_TRUE(WaitForCompare(page_)) << s.label;
        EXPECT_EQ(StoredLine(*tm, 0, 0), s.row0) << s.label;
        EXPECT_EQ(StoredLine(*tm, 0, 1), s.row1) << s.label;
        const korta_util::CVD_CPData& cp = session->GetSessionDetails()->m_cpData[0];
        EXPECT_EQ(cp.uiCodePage_, static_cast<unsigned>(s.encoding)) << s.label;
        EXPECT_EQ(cp.uiCommandId_, command) << s.label << ": the menu checks the chosen entry";
        const wxString shown = session->m_pTxtCompareFrm1->GetCodePageButton()->GetLabel();
        EXPECT_TRUE(shown.StartsWith(s.label)) << shown;
    }
    // Read as Windows Latin 1 the two files say the same.
    EXPECT_TRUE(session->GetSessionDetails()->m_bSame);
    EXPECT_EQ(Bytes(cp1252), "price \x80 5\r\nna\xEFve \x93quoted\x94\r\n") << "the file itself is only read";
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
        page_->GetSessionFrame()->ChangeCodePage(1, CommandOf(ENC_WIN_1252));
        ASSERT_TRUE(WaitForCompare(page_)) << c.name;
        EXPECT_EQ(prompt.asked, 1) << c.name;
        EXPECT_NE(prompt.message.find(L"If you answer 'NO', all merges will be lost!"), std::wstring::npos)
            << c.name;
        EXPECT_EQ(tm->GetLRUndo(1), c.mergesLeft) << c.name;
        EXPECT_EQ(StoredLine(*tm, 1, 0), c.right) << c.name << ": a merge given up is gone from the pane too";
        EXPECT_EQ(Bytes(right), "right\nsame\n") << c.name;
    }
}

} // namespace
} // namespace vdtest
