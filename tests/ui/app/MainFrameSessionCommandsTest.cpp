// The quick ignore switches and the session-tab commands sent to the main frame.
#include <gtest/gtest.h>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "foundation/services/AppServices.h"
#include "reports/ReportProgress.h"
#include "reports/TextReport.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/text/TextView.h"
#include "support/HoldingSink.h"
#include "support/TempDir.h"
#include "support/TypeIntoFileChooser.h"
#include "widgets/ui/AddressBarTools.h"

#include <wx/aui/auibar.h>
#include <wx/uiaction.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <thread>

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
    const std::filesystem::path folder = std::filesystem::path(Write("reports", "")).replace_filename("reports");
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    const std::string report = (folder / "report.txt").string();
    {
        // The chooser offers "result.txt" with its name selected: what is typed takes the name's place, and the
        // extension stays.
        TypeIntoFileChooser chooser(wxString::FromUTF8(report.substr(0, report.size() - 4)));
        Command(ID_FILE_SAVE_RESULT);
        ASSERT_EQ(chooser.shown, 1);
        EXPECT_EQ(chooser.title, "Save plain text result");
    }
    ASSERT_TRUE(WaitForReport());
    ASSERT_TRUE(yes_.messages.empty()) << wxString(yes_.messages.front()).ToStdString();
    ASSERT_TRUE(std::filesystem::exists(report)) << report;
    const std::string text = readBytes(report);
    EXPECT_NE(text.find("left only"), std::string::npos) << text;
    EXPECT_NE(text.find("right only"), std::string::npos) << text;

    // The folder chosen is where the next save of a result starts, in this session and after a restart.
    EXPECT_EQ(vdConfig::Instance()->SavePath(), wxString(folder.string()));
    {
        const std::string page = (folder / "report.html").string();
        TypeIntoFileChooser chooser(wxString::FromUTF8(page.substr(0, page.size() - 5)));
        Command(ID_FILE_SAVE_HTML_RESULT);
        ASSERT_EQ(chooser.shown, 1);
        EXPECT_EQ(chooser.directory, wxString(folder.string()));
    }
    ASSERT_TRUE(WaitForReport());
}

// The numbers 1 to one past the rows from which a report shows its progress, a line each: a pair of them makes a
// report long enough to be stopped.
std::string LinesPastTheProgressBound()
{
    std::string lines;
    for (std::uint64_t i = 1; i <= kReportProgressRows + 1; ++i)
        lines += std::to_string(i) + "\n";
    return lines;
}

// A long report, a page or plain text, is written on the session's worker while the window goes on: the
// session's stop tool, clicked, ends it after the rows written so far, closed as a whole report, and the session
// is idle again.
TEST_F(MainFrameSessionCommands, TheStopToolEndsALongReportAfterTheRowsWrittenSoFar)
{
    const std::string lines = LinesPastTheProgressBound();
    vdMDIChildFrame* s = Open({lines, lines});
    ASSERT_NE(s, nullptr);
    const std::string quarter = std::to_string(kReportProgressRows / 2);
    struct Case {
        int command;
        const char* extension;
        const wchar_t* progress;
        std::string early, late, end;
    };
    const Case cases[] = {
        {ID_FILE_SAVE_HTML_RESULT, ".html", L"Save HTML result 25%", "<td class=\"data\">1000</td>",
         "<td class=\"data\">" + quarter + "</td>", "      </tr>\r\n    </table>\r\n  </body>\r\n</html>"},
        // Classic lines are "number, marker, text"; the report ends with the summary under a rule.
        {ID_FILE_SAVE_RESULT, ".txt", L"Save plain text result 25%", "\n1000\t  \t1000\n",
         "\n" + quarter + "\t  \t" + quarter + "\n", "\n" + std::string(kReportLineWidth, '-') + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        const std::string report = Write(std::string("long") + c.extension, "");
        std::filesystem::remove(report);
        {
            // The worker waits at a quarter of its rows until the stop is in.
            HoldingSink sink(c.progress);
            TypeIntoFileChooser chooser(
                wxString::FromUTF8(report.substr(0, report.size() - std::strlen(c.extension))));
            Command(c.command);
            ASSERT_TRUE(PumpUntil([&] { return sink.Held(); }));
            ASSERT_TRUE(s->IsReportRunning());
            ASSERT_TRUE(PumpUntil([&] { return (s->m_iGoButtonState & VD_GO_ABORT) != 0; }))
                << "the go tool offers a stop";
            wxAuiToolBar* go = s->TextView().m_toolbarGoButtonTMS1;
            ASSERT_NE(go, nullptr);
            const wxRect tool = go->GetToolRect(kGoToolId);
            wxUIActionSimulator mouse;
            mouse.MouseMove(go->ClientToScreen(tool.GetPosition() + wxPoint(tool.width / 2, tool.height / 2)));
            Pump();
            mouse.MouseClick();
            ASSERT_TRUE(PumpUntil([&] { return s->GetSessionDetails()->m_bSessionProgressAborted; }))
                << "the click stops";
            sink.Release();
            ASSERT_TRUE(WaitForReport());
        }
        EXPECT_TRUE(yes_.messages.empty());
        EXPECT_FALSE(s->IsInProgress());
        EXPECT_TRUE(PumpUntil([&] { return (s->m_iGoButtonState & VD_GO_ABORT) == 0; }));
        const std::string text = readBytes(report);
        ASSERT_GT(text.size(), c.end.size());
        EXPECT_EQ(text.substr(text.size() - c.end.size()), c.end);
        // Rows up to the quarter are in, and none of the later ones.
        EXPECT_NE(text.find(c.early), std::string::npos);
        EXPECT_EQ(text.find(c.late), std::string::npos);
    }
}

// Passes every message on to the windows, but throws on the worker that posts the first progress text beginning with
// a caption, as a report whose memory runs out midway does.
class ThrowingSink : public vd::MessageSink {
public:
    explicit ThrowingSink(std::wstring caption) : caption_(std::move(caption)) { vd::InstallMessageSink(this); }
    ~ThrowingSink() override { vd::InstallMessageSink(&vd::TheWindowMessageSink()); }
    bool Post(vd::PostedMessage message) override
    {
        if (message.type == vdxEVT_WM_STATUS_BAR_WRITE && std::this_thread::get_id() != main_ && !thrown_.load() &&
            static_cast<STATUSINFO*>(message.record.GetObject())->text_.rfind(caption_, 0) == 0) {
            thrown_ = true;
            throw std::bad_alloc();
        }
        return vd::TheWindowMessageSink().Post(std::move(message));
    }
    std::atomic<bool> thrown_{false};

private:
    const std::wstring caption_;
    const std::thread::id main_ = std::this_thread::get_id();
};

// A report whose writing throws on the worker ends as a failed save, telling why once, and leaves the session idle.
TEST_F(MainFrameSessionCommands, AReportThatThrowsOnItsWorkerIsToldAsNotSavedAndTheSessionIsIdle)
{
    const std::string lines = LinesPastTheProgressBound();
    vdMDIChildFrame* s = Open({lines, lines});
    ASSERT_NE(s, nullptr);
    const std::string report = Write("thrown.txt", "");
    std::filesystem::remove(report);
    {
        ThrowingSink sink(L"Save plain text result 25%");
        TypeIntoFileChooser chooser(wxString::FromUTF8(report.substr(0, report.size() - 4)));
        Command(ID_FILE_SAVE_RESULT);
        ASSERT_TRUE(WaitForReport());
        ASSERT_TRUE(sink.thrown_) << "the report never reached the step";
    }
    ASSERT_TRUE(PumpUntil([&] { return !s->IsInProgress(); }));
    ASSERT_EQ(yes_.messages.size(), 1u);
    EXPECT_EQ(yes_.messages[0], L"The result could not be saved.\nstd::bad_alloc: std::bad_alloc");
    EXPECT_TRUE(PumpUntil([&] { return (s->m_iGoButtonState & VD_GO_ABORT) == 0; }));
}

// The panes paint no rows while a report is written; what was uncovered meanwhile (the file chooser's place, a
// menu's) paints its rows again once the report is done, not only at the next compare.
TEST_F(MainFrameSessionCommands, PanesUncoveredWhileAReportIsWrittenPaintTheirRowsAfterIt)
{
    const std::string lines = LinesPastTheProgressBound();
    vdMDIChildFrame* s = Open({lines, lines});
    ASSERT_NE(s, nullptr);
    CListCtrlText3Ex* list = s->TextView().GetPaneList(1);
    ASSERT_NE(list, nullptr);
    list->Update();
    // Held by the handler too: the list goes on painting while the frame is torn down after the test.
    const auto painted = std::make_shared<wxRegion>();
    list->Bind(wxEVT_PAINT, [painted, list](wxPaintEvent& event) {
        painted->Union(list->GetUpdateRegion());
        event.Skip();
    });
    const std::string report = Write("uncovered.txt", "");
    std::filesystem::remove(report);
    {
        HoldingSink sink(L"Save plain text result 25%");
        TypeIntoFileChooser chooser(wxString::FromUTF8(report.substr(0, report.size() - 4)));
        Command(ID_FILE_SAVE_RESULT);
        ASSERT_TRUE(PumpUntil([&] { return sink.Held(); }));
        ASSERT_TRUE(s->IsInProgress());
        list->Refresh(false);
        list->Update();
        ASSERT_FALSE(painted->IsEmpty()) << "the list paints while the report is written";
        painted->Clear();
        sink.Release();
        ASSERT_TRUE(WaitForReport());
    }
    ASSERT_TRUE(PumpUntil([&] { return !s->IsInProgress(); }));
    Pump();
    list->Update();
    EXPECT_EQ(painted->Contains(list->GetClientRect()), wxInRegion) << "the whole list paints its rows again";
    EXPECT_TRUE(yes_.messages.empty());
}

// Closing a session while its long plain-text report is written ends the report after the lines so far instead
// of waiting for the rest: the file is whole, closed by its summary, and the session goes.
TEST_F(MainFrameSessionCommands, ClosingTheSessionEndsItsLongTextReport)
{
    const std::string lines = LinesPastTheProgressBound();
    vdMDIChildFrame* s = Open({lines, lines});
    ASSERT_NE(s, nullptr);
    const int id = s->GetSessionId();
    const std::string report = Write("closed.txt", "");
    std::filesystem::remove(report);
    {
        HoldingSink sink(L"Save plain text result 25%");
        TypeIntoFileChooser chooser(wxString::FromUTF8(report.substr(0, report.size() - 4)));
        Command(ID_FILE_SAVE_RESULT);
        ASSERT_TRUE(PumpUntil([&] { return sink.Held(); }));
        // The close waits for the worker, so the worker is let go once the close has stopped the session.
        std::thread release([&sink, id] {
            for (int i = 0; i < 3000; ++i) {
                int stopped = 0;
                vd::GetAppServices()->GetStoppedCounterData(id, &stopped, nullptr, nullptr);
                if (stopped)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            sink.Release();
        });
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        // The closed session was left marked busy once, and its window then waited for good.
        const bool gone = PumpUntil([&] { return frame_->GetSessionsCount() == 0; });
        release.join();
        ASSERT_TRUE(gone);
    }
    EXPECT_TRUE(yes_.messages.empty());
    const std::string text = readBytes(report);
    const std::string end = "\n" + std::string(kReportLineWidth, '-') + "\n";
    ASSERT_GT(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    EXPECT_NE(text.find("\n1000\t  \t1000\n"), std::string::npos);
    const std::string half = std::to_string(kReportProgressRows / 2);
    EXPECT_EQ(text.find("\n" + half + "\t  \t" + half + "\n"), std::string::npos);
}

// Files a later invocation hands over compare in a tab of their own, with nothing else to start them, and the
// session open before keeps its files.
TEST_F(MainFrameSessionCommands, FilesHandedOverCompareInTheirOwnTab)
{
    const std::string a = Write("a.txt", "one\n"), b = Write("b.txt", "one\n");
    const std::string c = Write("c.txt", "x\ny\n"), d = Write("d.txt", "x\nY\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_TRUE(Page(0) && WaitForCompare(Page(0)));
    ASSERT_TRUE(RunCommandLine({c, d}));
    ASSERT_EQ(frame_->GetSessionsCount(), 2);
    vdMDIChildFrame* handed = Page(1)->GetSessionFrame();
    ASSERT_TRUE(WaitForCompare(handed)) << "the handed-over files were not compared";
    EXPECT_EQ(Held(handed, 2, 1), "Y");
    EXPECT_EQ(Page(0)->GetSessionFrame()->GetSessionDetails()->GetFileName(2), wxString(b).ToStdWstring());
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
        EXPECT_TRUE(Enabled(save.command)) << "offered in the menu after the compare";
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
        EXPECT_TRUE(Enabled(save.command)) << "offered in the menu after the compare";
        const std::string text = SaveThroughChooser(save.command, "report", save.extension);
        ASSERT_TRUE(yes_.messages.empty()) << wxString(yes_.messages.front()).ToStdString();
        for (const std::string& part : save.parts)
            EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
}

} // namespace
} // namespace vdtest
