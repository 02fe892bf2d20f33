// The quick ignore switches and the session-tab commands sent to the main frame.
#include <gtest/gtest.h>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "session/SessionDetails.h"
#include "support/TypeIntoFileChooser.h"

#include <fstream>
#include <iterator>

namespace vdtest {
namespace {

using MainFrameSessionCommands = MainFrameEditCommands;

TEST_F(MainFrameSessionCommands, IgnoreSwitchesSetTheSessionsOptionAndTheNextCompareUsesIt)
{
    vdMDIChildFrame* s = Open({"Alpha\n  beta\n\ngamma\n", "alpha\nbeta\ngamma\n"});
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->GetTextModes()->m_bSame12);
    struct Case {
        int command;
        int stTMSIgnoreOptions::*option;
    };
    const Case cases[] = {
        {ID_OPTIONS_FILE_IGNORE_CASE, &stTMSIgnoreOptions::m_bIgnoreCase},
        {ID_OPTIONS_FILE_IGNORE_WHITESPACE, &stTMSIgnoreOptions::m_bIgnoreWSpace},
        {ID_OPTIONS_FILE_IGNORE_BLANK_LINES, &stTMSIgnoreOptions::m_bIgnoreBlankLines},
        {ID_OPTIONS_IGNORE_LINE_TERMINATORS, &stTMSIgnoreOptions::m_bIgnoreLineTermDiffs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Command(c.command, 1);
        EXPECT_EQ(s->GetSessionDetails()->m_stTMSIgnoreOptions.*c.option, 1);
    }
    // With every difference ignored the files compare equal once the user starts the compare.
    ASSERT_TRUE(CommandAndRecompare(s, ID_VIEW_GO));
    EXPECT_TRUE(s->GetTextModes()->m_bSame12);

    Command(ID_OPTIONS_FILE_IGNORE_CASE, 0);
    EXPECT_EQ(s->GetSessionDetails()->m_stTMSIgnoreOptions.m_bIgnoreCase, 0);
    ASSERT_TRUE(CommandAndRecompare(s, ID_VIEW_GO));
    EXPECT_FALSE(s->GetTextModes()->m_bSame12);
}

TEST_F(MainFrameSessionCommands, NextAndPreviousSessionTabStepThroughTheTabsAndWrap)
{
    ASSERT_NE(Open({"a\n", "b\n"}), nullptr);
    ASSERT_NE(NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE), nullptr);
    ASSERT_NE(NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE), nullptr);
    wxAuiNotebook* tabs = frame_->GetNotebook();
    ASSERT_EQ(tabs->GetPageCount(), 3u);
    tabs->SetSelection(0);
    Command(ID_WINDOW_NEXT_SESSION_TAB);
    EXPECT_EQ(tabs->GetSelection(), 1);
    Command(ID_WINDOW_PREVIOUS_SESSION_TAB);
    Command(ID_WINDOW_PREVIOUS_SESSION_TAB);
    EXPECT_EQ(tabs->GetSelection(), 2) << "before the first tab comes the last";
}

TEST_F(MainFrameSessionCommands, SaveResultWritesThePlainTextReportToTheFileChosen)
{
    vdMDIChildFrame* s = Open({"same\nleft only\nend\n", "same\nright only\nend\n"});
    ASSERT_NE(s, nullptr);
    const std::string report = Write("report.txt", "");
    std::filesystem::remove(report);
    {
        // The chooser offers "result.txt" with its name selected: what is typed takes the name's place, and the
        // extension stays.
        TypeIntoFileChooser chooser(wxString::FromUTF8(report.substr(0, report.size() - 4)));
        Command(ID_FILE_SAVE_RESULT);
        ASSERT_EQ(chooser.shown, 1);
        EXPECT_EQ(chooser.title, "Save plain text result");
    }
    ASSERT_TRUE(yes_.messages.empty()) << wxString(yes_.messages.front()).ToStdString();
    ASSERT_TRUE(std::filesystem::exists(report)) << report;
    std::ifstream in(report, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("left only"), std::string::npos) << text;
    EXPECT_NE(text.find("right only"), std::string::npos) << text;
}

// A table session's save commands write its report, in text and as a page.
TEST_F(MainFrameSessionCommands, ATableSessionSavesItsReports)
{
    const std::string a = Write("a.csv", "id,name\n1,ab\n2,cd\n"), b = Write("b.csv", "id,name\n1,ab\n2,XY\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-tb", a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_TRUE(Page(0) && WaitForCompare(Page(0)));
    Pump();
    struct Save {
        int command;
        const char* extension;
        std::vector<std::string> parts;
    };
    const Save saves[] = {
        {ID_FILE_SAVE_RESULT, ".txt", {"\t* \t|2 |cd  |\n", "\t* \t|2 |XY  |\n"}},
        {ID_FILE_SAVE_HTML_RESULT, ".html", {"<td class=\"data diff\"><span class=\"text_diff\">cd</span></td>"}},
    };
    for (const Save& save : saves) {
        const std::string text = SaveThroughChooser(save.command, "report", save.extension);
        ASSERT_TRUE(yes_.messages.empty()) << wxString(yes_.messages.front()).ToStdString();
        for (const std::string& part : save.parts)
            EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
}

TEST_F(MainFrameSessionCommands, ABinarySessionSavesItsSummaryAndItsPage)
{
    const std::string a = Write("a.bin", std::string("ab\0d", 4)), b = Write("b.bin", std::string("aX\0d!", 5));
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-p", a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_TRUE(Page(0) && WaitForCompare(Page(0)));
    ASSERT_TRUE(PumpUntil([this] {
        return Page(0)->GetSessionFrame()->GetSessionDetails()->GetBinaryResultWrapper() != nullptr;
    }));
    Pump();
    struct Save {
        int command;
        const char* extension;
        std::vector<std::string> parts;
    };
    const Save saves[] = {
        {ID_FILE_SAVE_RESULT, ".txt", {"\n1 : 2 Byte(s) diff   \n3 Byte(s) match   \n4 : 5 Byte(s) total   \n"}},
        {ID_FILE_SAVE_HTML_RESULT, ".html",
         {"<td class=\"summary_label\">Binary <strong>fast</strong></td>",
          "<span class=\"text_diff diff_bin\">58</span>"}},
    };
    for (const Save& save : saves) {
        const std::string text = SaveThroughChooser(save.command, "report", save.extension);
        ASSERT_TRUE(yes_.messages.empty()) << wxString(yes_.messages.front()).ToStdString();
        for (const std::string& part : save.parts)
            EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
}

} // namespace
} // namespace vdtest
