// Long reports, pages and plain text, show their row progress on the status bar and a stop ends them after the
// rows written so far, the report still closed; shorter ones neither show progress nor stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ComparedFiles.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/SessionContext.h"
#include "foundation/services/StatusInfo.h"
#include "reports/HtmlReport.h"
#include "reports/ReportProgress.h"
#include "reports/TextReport.h"
#include "session/DiffInfo.h"

namespace vdtest {
namespace {

// A session whose stop the test sets by hand.
class StoppableContext : public vd::SessionContext {
public:
    int GetCompareMode() const override { return VD_MODE_TEXT; }
    int GetSessionId() const override { return 7; }
    int SessionAbortState() const override { return abort; }
    void RegisterTempFile(const std::wstring&) override {}
    int abort = 0;
};

class ReportProgress : public ComparedFiles {
protected:
    void SetUp() override
    {
        ComparedFiles::SetUp();
        vd::InstallAppServices(&app_);
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            if (m.type != vdxEVT_WM_STATUS_BAR_WRITE)
                return;
            const auto* info = static_cast<STATUSINFO*>(m.record.GetObject());
            said_.push_back(info->text_);
            if (onStatus_)
                onStatus_(*info);
        });
    }
    void TearDown() override
    {
        vd::SetHeadlessReceiver(nullptr);
        vd::InstallAppServices(nullptr);
        ComparedFiles::TearDown();
    }
    bool Said(const std::wstring& start) const
    {
        return std::any_of(said_.begin(), said_.end(), [&](const std::wstring& s) { return s.rfind(start, 0) == 0; });
    }

    vd::AppServices app_;
    std::vector<std::wstring> said_;
    std::function<void(const STATUSINFO&)> onStatus_;
};

// What a stop request does to a walk of each length, at the bound and just past it.
TEST_F(ReportProgress, OnlyWalksOfMoreThanTheBoundShowProgressAndStop)
{
    struct Case {
        std::uint64_t rows;
        bool stops;
    } cases[] = {{1000, false}, {kReportProgressRows, false}, {kReportProgressRows + 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        StoppableContext session;
        app_.SetActiveSession(&session);
        said_.clear();
        std::uint64_t written = 0;
        {
            vdReportProgress progress(&session, c.rows);
            for (; written < 10 && progress.Next(); ++written) {
            }
            // The user stops the session: its abort state turns and its stop mark is set.
            session.abort = 1;
            app_.SetProgressStopData(session.GetSessionId(), 1);
            while (written < c.rows && progress.Next())
                ++written;
            EXPECT_EQ(progress.Stopped(), c.stops);
        }
        EXPECT_EQ(written, c.stops ? 10u : c.rows);
        EXPECT_EQ(Said(L"Save HTML result"), c.stops);
        EXPECT_EQ(Said(L"Aborted"), c.stops);
        app_.SetActiveSession(nullptr);
        app_.RemoveProgressBySession(session.GetSessionId());
    }
}

// The rows of the page's result table: each "<tr>" after the table's opening.
std::size_t TableRows(const std::string& page, const std::string& table)
{
    std::size_t rows = 0;
    for (std::size_t at = page.find("<tr>", page.find(table)); at != std::string::npos; at = page.find("<tr>", at + 1))
        ++rows;
    return rows;
}

// A stop while a long page is written ends its table after the rows written so far; the page is whole and
// told as stopped, and without a stop every row is written.
TEST_F(ReportProgress, AStopEndsALongPageAfterTheRowsWrittenSoFar)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
        int mode;
        const char* table;
    };
    std::string lines, bytes;
    for (std::uint64_t i = 0; i <= kReportProgressRows; ++i)
        lines += std::to_string(i + 1) + "\n";
    bytes.assign(kReportProgressRows * 16 + 5, 'b');
    const Case cases[] = {
        {"text", {lines, lines}, VD_MODE_TEXT, "<table class=\"vd\""},
        {"binary", {bytes, bytes}, VD_MODE_BINARY_FAST, "<table class=\"vd table\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Compare(c.files, {"one", "two"}, c.mode));
        app_.SetActiveSession(session_.get());
        bool stopped = false;
        onStatus_ = [&](const STATUSINFO& info) {
            // A stop once some rows are out, as the user's stop command makes it.
            if (!stopped && info.text_.rfind(L"Save HTML result", 0) == 0 && info.pos_ > 0) {
                stopped = true;
                session_->StopCompare();
            }
        };
        CHTMLSaver saver(*session_);
        std::wstring error;
        ASSERT_TRUE(saver.SaveResToFile(wxString::FromUTF8(Path("stopped.html")), true, 0, &error));
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(saver.Stopped());
        EXPECT_TRUE(Said(L"Aborted"));
        const std::string page = readBytes(home_ / "stopped.html");
        const std::size_t rows = TableRows(page, c.table);
        EXPECT_GT(rows, 2u);
        EXPECT_LT(rows, kReportProgressRows / 2);
        const std::string end = "      </tr>\r\n    </table>\r\n  </body>\r\n</html>";
        EXPECT_EQ(page.substr(page.size() - std::min(page.size(), end.size())), end);
        if (c.mode == VD_MODE_TEXT) {
            // The rows written are the first ones, in order: the last row shown holds its own line.
            const std::string last = std::to_string(rows - 1);
            EXPECT_NE(page.find("<td class=\"data\">" + last + "</td>\r\n      </tr>\r\n    </table>"), std::string::npos)
                << last;
        }
        onStatus_ = nullptr;
        app_.SetActiveSession(nullptr);
        app_.RemoveProgressBySession(session_->GetSessionId());
        session_.reset();
    }
}

// A plain-text report of every layout, stopped once its first lines are out, keeps those lines and none of the
// last ones, and still ends with its footer and summary; the status bar names the save.
TEST_F(ReportProgress, AStopEndsALongTextReportOfEachLayoutAfterTheLinesWrittenSoFar)
{
    // Every eighth line differs, so each layout, differences in context too, writes lines all through.
    std::string left, right;
    char line[32];
    for (std::uint64_t i = 1; i <= kReportProgressRows + 8; ++i) {
        std::snprintf(line, sizeof line, "line %06llu\n", static_cast<unsigned long long>(i));
        left += line;
        right += i % 8 == 0 ? std::string("CHANGED\n") : std::string(line);
    }
    ASSERT_TRUE(Compare({left, right}));
    app_.SetActiveSession(session_.get());
    struct Case {
        const char* name;
        int vd::AppServices::*option;
    } cases[] = {{"classic", nullptr},
                 {"side by side", &vd::AppServices::m_bSBSResult},
                 {"in context", &vd::AppServices::m_bDICResult},
                 {"one side", &vd::AppServices::m_bOFOResult}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.m_bSBSResult = app_.m_bDICResult = app_.m_bOFOResult = 0;
        if (c.option)
            app_.*c.option = 1;
        said_.clear();
        bool stopped = false;
        onStatus_ = [&](const STATUSINFO& info) {
            if (!stopped && info.text_.rfind(L"Save plain text result", 0) == 0 && info.pos_ > 0) {
                stopped = true;
                session_->StopCompare();
            }
        };
        std::wstring error;
        ASSERT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(Path("stopped.txt")), -1, 0, &error)) << error;
        onStatus_ = nullptr;
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(Said(L"Aborted"));
        const std::string report = readBytes(home_ / "stopped.txt");
        EXPECT_NE(report.find("line 000010"), std::string::npos);
        EXPECT_EQ(report.find("line 500001"), std::string::npos);
        const std::string summary = wxString(GetDiffInfoString(*session_, false)).ToStdString();
        ASSERT_FALSE(summary.empty());
        const std::size_t at = report.rfind(summary);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(report.substr(at + summary.size()).find_first_not_of("-\n"), std::string::npos)
            << report.substr(at);
        app_.RemoveProgressBySession(session_->GetSessionId());
        // The next report starts from a session that is no longer stopped, as the save worker starts it.
        session_->PrepareNewCompare();
    }
    app_.SetActiveSession(nullptr);
}

} // namespace
} // namespace vdtest
