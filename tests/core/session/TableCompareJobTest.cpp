// A table session's compare on its worker: rows and columns compared into the controller's lists with the changed
// cells of paired rows, a load without compare, a spreadsheet by its selected sheet, and inputs that cannot be
// read ending with their error.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "model/Result.h"
#include "session/CompareJob.h"
#include "session/CompareSession.h"
#include "support/ConfigHome.h"
#include "support/DocumentFixtures.h"
#include "support/RecordingPrompt.h"
#include "table/TableMode.h"

namespace {

// A table session whose window is the test: each event is handled at once where it arrives.
class TableSession : public vdCompareSession {
public:
    TableSession()
    {
        m_pSessionDetails = std::make_unique<vdSessionDetails>(VD_MODE_TABLE, this);
        SetSessionEventHandler(&handler_);
        InitModes();
    }
    ~TableSession() override
    {
        m_bSessionClosed = 1;
        JoinCompareThread();
    }

    void Deliver(const vd::PostedMessage& m)
    {
        if (m.type == vdxEVT_INIT_ALL) {
            std::lock_guard<std::mutex> lock(lock_);
            initAllThread = std::this_thread::get_id();
        } else if (m.type == vdxEVT_THREAD_COMPLETED_EVENT) {
            completed = true;
        } else if (m.type == vdxEVT_ENABLE_GO_BUTTON && m.record.GetData()) {
            std::lock_guard<std::mutex> lock(lock_);
            goStates.push_back(static_cast<stKORTASendMessageParams*>(m.record.GetData())->iAux1);
        }
    }
    // Starts the compare and waits for the worker's completion report.
    bool CompareAndWait(int bNoCompareOnLoad = 0)
    {
        if (!StartCompare(bNoCompareOnLoad))
            return false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!completed && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        JoinCompareThread();
        return completed.exchange(false);
    }
    std::thread::id InitAllThread()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return initAllThread;
    }
    std::vector<int> GoStates()
    {
        std::lock_guard<std::mutex> lock(lock_);
        return goStates;
    }
    CTableMode& Table() { return *GetSessionDetails()->GetTableMode(); }

    std::atomic<bool> completed{false};

private:
    wxEvtHandler handler_;
    std::mutex lock_;
    std::thread::id initAllThread;
    std::vector<int> goStates;
};

// Blocks of a list as "kind from0-to0 from1-to1".
std::vector<std::string> Blocks(CResult* list)
{
    std::vector<std::string> out;
    if (!list)
        return out;
    list->Reset();
    stChangeInfoTemp b;
    while (list->GetNextResult(b, nullptr))
        out.push_back(std::string(1, b.chr) + " " + std::to_string(b.From0) + "-" + std::to_string(b.To0) + " " +
                      std::to_string(b.From1) + "-" + std::to_string(b.To1));
    return out;
}

class TableCompareJob : public vdtest::ConfigHome {
protected:
    TableCompareJob()
    {
        vd::SetHeadlessReceiver([this](vd::PostedMessage&& m) {
            if (session_)
                session_->Deliver(m);
        });
        session_ = std::make_unique<TableSession>();
    }
    ~TableCompareJob() override
    {
        session_.reset();
        vd::SetHeadlessReceiver(nullptr);
    }
    std::wstring File(const char* name, const std::string& text) { return home_.write(name, text).wstring(); }
    void SetInputs(const std::wstring& first, const std::wstring& second)
    {
        session_->GetSessionDetails()->SetFileName(1, first);
        session_->GetSessionDetails()->SetFileName(2, second);
    }

    std::unique_ptr<TableSession> session_;
};

} // namespace

TEST_F(TableCompareJob, RowsAndColumnsAreComparedOnTheWorkerIntoTheControllersLists)
{
    TableSession& s = *session_;
    SetInputs(File("a.csv", "id,name,qty\n1,apple,3\n2,pear,5\n3,plum,7\n"),
              File("b.csv", "id,name,qty,price\n1,apple,3\n2,pear,6\n3,plum,7\n4,fig,1\n"));
    ASSERT_TRUE(s.CompareAndWait());
    EXPECT_NE(s.InitAllThread(), std::thread::id());
    EXPECT_NE(s.InitAllThread(), std::this_thread::get_id()) << "the compare ran on the window thread";
    EXPECT_TRUE(s.m_sCompareError.empty()) << wxString(s.m_sCompareError);
    EXPECT_FALSE(s.m_bCompareAborted);
    EXPECT_FALSE(s.in_progress);
    CTableMode& tm = s.Table();
    // Rows compare on the columns both sides have: the pear row differs by its quantity and the fig row is new.
    EXPECT_EQ(Blocks(tm.m_pResultRow.get()), (std::vector<std::string>{"c 3-3 3-3", "a 4-4 5-5"}));
    // Every column's cells changed from top to bottom (the new row adds to each), the price column is new.
    EXPECT_EQ(Blocks(tm.m_pResultCol.get()), (std::vector<std::string>{"c 0-2 0-3"}));
    const vdSessionDetails& d = *s.Details();
    EXPECT_FALSE(d.m_bSame);
    EXPECT_EQ(d.m_nNumBlocks, 3);
    EXPECT_EQ(d.m_nNumLines1, 4);
    EXPECT_EQ(d.m_nNumLines2, 5);
    // Without a header row the columns are named by their letters.
    EXPECT_EQ(d.m_stTableIgnoreOptions.m_vwsColumnsNamesRight, (CStringListW{L"A", L"B", L"C", L"D"}));
    // Changed cells: the pear row's quantity; the header's fourth cell stands in a column of its own.
    std::vector<std::string> cells;
    for (const stTableCellDiff& c : tm.m_TableWrapper.GetChangedCells())
        cells.push_back(std::to_string(c.row0) + "/" + std::to_string(c.row1) + ":" + std::to_string(c.column));
    EXPECT_EQ(cells, (std::vector<std::string>{"3/3:3"}));
    EXPECT_EQ(s.GoStates(), (std::vector<int>{VD_GO_ABORT, VD_GO_REFRESH}));
}

TEST_F(TableCompareJob, EqualTablesAreTheSameAndALoadWithoutCompareLeavesTheListsEmpty)
{
    struct Case {
        const char* name;
        const char* second;
        int loadOnly;
        bool same;
        bool nothing;
    };
    const Case cases[] = {
        // A session reads quoted cells: the separator inside quotes stays in its cell, quotes and all.
        {"the same cells, semicolons and quotes", "id;name\n1;\"a;b\"\n", 0, true, false},
        {"different cells, loaded only", "id;name\n1;c\n", 1, false, true},
    };
    for (const Case& c : cases) {
        session_ = std::make_unique<TableSession>();
        TableSession& s = *session_;
        SetInputs(File("a.csv", "id;name\n1;\"a;b\"\n"), File("b.csv", c.second));
        ASSERT_TRUE(s.CompareAndWait(c.loadOnly)) << c.name;
        EXPECT_TRUE(s.m_sCompareError.empty()) << c.name;
        EXPECT_EQ(s.Details()->m_bSame, c.same) << c.name;
        EXPECT_EQ(s.Details()->m_bCompareNothing, c.nothing) << c.name;
        EXPECT_TRUE(Blocks(s.Table().m_pResultRow.get()).empty()) << c.name;
        EXPECT_TRUE(s.Table().m_TableWrapper.IsInited()) << c.name << ": the grid's tables are set up";
        EXPECT_EQ(s.Table().m_TableWrapper.GetTable(1).at(1).at(1), c.loadOnly ? L"c" : L"\"a;b\"") << c.name;
    }
}

TEST_F(TableCompareJob, AnInputThatCannotBeReadEndsWithItsErrorNotWithEqualTables)
{
    struct Case {
        const char* name;
        bool folder; // the second input names a folder, else a file that is not there
    };
    for (const Case& c : {Case{"missing file", false}, Case{"a folder", true}}) {
        session_ = std::make_unique<TableSession>();
        TableSession& s = *session_;
        const std::filesystem::path second = home_.path() / (c.folder ? "folder" : "gone.csv");
        if (c.folder)
            std::filesystem::create_directories(second);
        SetInputs(File("a.csv", "id\n1\n"), second.wstring());
        ASSERT_TRUE(s.CompareAndWait()) << c.name;
        EXPECT_TRUE(s.m_bCompareAborted) << c.name;
        EXPECT_FALSE(s.m_sCompareError.empty()) << c.name;
        EXPECT_TRUE(s.Details()->m_bCannotOpen) << c.name;
        EXPECT_FALSE(s.in_progress) << c.name;
        EXPECT_EQ(s.Table().m_pResultRow, nullptr) << c.name << ": no list is shown";
        EXPECT_FALSE(s.Table().m_TableWrapper.IsInited()) << c.name;
    }
}

TEST_F(TableCompareJob, ARefillSetsTheGridUpAgainWithoutComparing)
{
    TableSession& s = *session_;
    SetInputs(File("a.csv", "x\n1\n"), File("b.csv", "x\n2\n"));
    ASSERT_TRUE(s.CompareAndWait());
    CResult* rows = s.Table().m_pResultRow.get();
    ASSERT_EQ(Blocks(rows), (std::vector<std::string>{"c 2-2 2-2"}));
    // The file changes, but a refill shows the tables as they were compared.
    File("b.csv", "x\n1\n");
    s.Table().m_bJustReFill = true;
    ASSERT_TRUE(s.CompareAndWait());
    EXPECT_EQ(s.Table().m_pResultRow.get(), rows);
    EXPECT_FALSE(s.Table().m_bJustReFill);
    EXPECT_EQ(s.Table().m_TableWrapper.GetChangedCells().size(), 1u);
    // The next compare reads the file again.
    ASSERT_TRUE(s.CompareAndWait());
    EXPECT_TRUE(s.Details()->m_bSame);
}

TEST_F(TableCompareJob, ASpreadsheetIsComparedByItsSelectedSheetAndOpenedOnce)
{
    vdtest::RecordingPrompt prompt;
    const std::filesystem::path book = home_.path() / "book.xlsx";
    // The sheets come by name: "A", the workbook's second, is the first.
    ASSERT_TRUE(vdtest::MakeXlsx(book, {{"B", {{"'bee'"}}}, {"A", {{"'id'", "'ay'"}}}}));
    TableSession& s = *session_;
    SetInputs(book.wstring(), File("b.csv", "id,ay\n"));
    ASSERT_TRUE(s.CompareAndWait());
    EXPECT_TRUE(s.m_sCompareError.empty()) << wxString(s.m_sCompareError);
    EXPECT_TRUE(s.Details()->m_bSame);
    EXPECT_EQ(s.Table().GetSheetNames(1), (CStringListW{L"A", L"B"}));
    EXPECT_EQ(s.Table().GetSelectedSheet(1), L"A");
    EXPECT_EQ(s.Table().m_TableWrapper.GetTable(0), (CTableWrapper::Table{{L"id", L"ay"}}));
    EXPECT_EQ(s.Details()->GetNonTXTName(1), book.wstring()) << "the session keeps the workbook's name";

    // Its sheets are known now: the next compare reads the selected sheet again without the workbook.
    std::filesystem::remove(book);
    File("b.csv", "id,bee\n");
    ASSERT_TRUE(s.CompareAndWait());
    EXPECT_TRUE(s.m_sCompareError.empty()) << wxString(s.m_sCompareError);
    EXPECT_FALSE(s.Details()->m_bSame);
    EXPECT_EQ(prompt.asked, 0);
}
