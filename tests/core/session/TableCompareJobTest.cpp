// A table session's compare on its worker: rows and columns compared into the controller's lists with the changed
// cells of paired rows, a load without compare, a spreadsheet by its selected sheet, and inputs that cannot be
// read ending with their error.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/files/TextFile.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "model/Result.h"
#include "session/CompareJob.h"
#include "session/CompareSession.h"
#include "session/EarlyTableCompare.h"
#include "support/ConfigHome.h"
#include "support/DocumentFixtures.h"
#include "support/NamedThreads.h"
#include "support/RecordingPrompt.h"
#include "session/DiffInfo.h"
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

// The summary's counts of a compared pair; "N/A" for each once a side's table is no longer loaded; and the
// tables' lengths where no row differs though one table is longer, which no count would show.
TEST_F(TableCompareJob, TheSummaryCountsWhatTheLoadedTablesGive)
{
    TableSession& s = *session_;
    SetInputs(File("a.csv", "id;name\n1;a\n2;b\n"), File("b.csv", "id;name\n1;a\n2;c\n"));
    ASSERT_TRUE(s.CompareAndWait());
    using Cells = std::vector<std::wstring>;
    Cells cells;
    ASSERT_TRUE(GetTableSummaryCells(s, cells));
    EXPECT_EQ(cells, (Cells{L"2 Row(s) match   1 Column(s) match   ", L"1 Row block(s) diff   1 Column block(s) diff   ",
                            L"1 : 1 Row(s) diff 1 : 1 Columns(s) diff"}));

    std::unique_ptr<CTextFile> second = std::move(s.Table().m_pF2);
    ASSERT_TRUE(GetTableSummaryCells(s, cells));
    EXPECT_EQ(cells, (Cells{L"N/A Row(s) match   N/A Column(s) match   ",
                            L"N/A Row block(s) diff   N/A Column block(s) diff   ",
                            L"N/A : N/A Row(s) diff N/A : N/A Columns(s) diff"}));
    s.Table().m_pF2 = std::move(second);

    SetInputs(File("c.csv", "id;name\n1;a\n"), File("d.csv", "id;name\n1;a\n"));
    ASSERT_TRUE(s.CompareAndWait());
    // The row counts the grid took of its two tables, as if the second had grown by a row since the compare.
    s.Table().m_LineCnt1 = 2;
    s.Table().m_LineCnt2 = 3;
    ASSERT_TRUE(GetTableSummaryCells(s, cells));
    EXPECT_EQ(cells, (Cells{L"Nothing to compare\n", L" Lines count in the first file  2\n",
                            L" Lines count in the second file  3\n"}));
    EXPECT_NE(GetDiffInfoString(s, false).find(L"Summary:\nNothing to compare\n Lines count in the first file  2\n"
                                               L" Lines count in the second file  3\n\n\n"),
              std::wstring::npos);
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

TEST_F(TableCompareJob, ARowTooLongToHoldIsToldAsSuchWithItsLine)
{
    TableSession& s = *session_;
    // A cell of 70,000 bytes: more than a row can hold, in a file that is there and readable.
    const std::string longRow = "2," + std::string(70000, 'x') + "\n";
    SetInputs(File("a.csv", "id,text\n1,short\n"), File("b.csv", "id,text\n1,short\n" + longRow));
    ASSERT_TRUE(s.CompareAndWait());
    EXPECT_TRUE(s.m_bCompareAborted);
    EXPECT_TRUE(s.Details()->m_bCannotOpen);
    const wxString error(s.m_sCompareError);
    EXPECT_TRUE(error.Contains("b.csv, line 3: A line of the file is longer than 65,535 bytes.")) << error;

    // Both sides at fault: each is named.
    session_ = std::make_unique<TableSession>();
    TableSession& both = *session_;
    SetInputs(File("c.csv", "id,text\n" + longRow), File("d.csv", "id,text\n1,short\n" + longRow));
    ASSERT_TRUE(both.CompareAndWait());
    const wxString errors(both.m_sCompareError);
    EXPECT_TRUE(errors.StartsWith("Cannot load the file for comparison.")) << errors;
    EXPECT_TRUE(errors.Contains("c.csv, line 2: ")) << errors;
    EXPECT_TRUE(errors.Contains("d.csv, line 3: ")) << errors;
}

TEST_F(TableCompareJob, ABinaryInputIsRefusedWithTheNullCharacterNoticeWhileUnicodeTextIsCompared)
{
    constexpr char kPngHead[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01,x,y\n";
    const std::string png(kPngHead, sizeof kPngHead - 1);
    // UTF-16 text is full of NULs too; its byte-order mark, or without one the text compare's detection, tells
    // it from a binary file.
    std::string utf16("\xFF\xFE", 2), utf16be;
    for (char c : std::string("id,name\n1,apple\n")) {
        utf16 += std::string{c, '\0'};
        utf16be += std::string{'\0', c};
    }
    // UTF-32 holds NULs as well, but only an encoding chosen for the side reads it: its mark alone reads as
    // UTF-16's, characters each followed by a NUL.
    std::string utf32("\xFF\xFE\0\0", 4);
    for (char c : std::string("id,name\n1,apple\n"))
        utf32 += std::string{c, '\0', '\0', '\0'};
    struct Case {
        const char* name;
        std::string first, second;
        bool refused;
        unsigned secondCodePage = 0; // chosen for the second side
    };
    for (const Case& c : {Case{"binary second", "id,name\n1,apple\n", png, true},
                          Case{"binary first", png, "id,name\n1,apple\n", true},
                          Case{"utf-16 text", "id,name\n1,apple\n", utf16, false},
                          Case{"utf-16 text without a mark", utf16be, "id,name\n1,apple\n", false},
                          Case{"utf-32 text after its mark", "id,name\n1,apple\n", utf32, true},
                          Case{"utf-32 text read as chosen", "id,name\n1,apple\n", utf32, false, ENC_UTF32LE}}) {
        session_ = std::make_unique<TableSession>();
        TableSession& s = *session_;
        SetInputs(File("first.csv", c.first), File("second.csv", c.second));
        if (c.secondCodePage != 0) {
            s.GetSessionDetails()->m_cpData[1].uiCodePage_ = c.secondCodePage;
            s.GetSessionDetails()->m_cpData[1].iAutodetectEnabled_ = 0;
        }
        ASSERT_TRUE(s.CompareAndWait()) << c.name;
        EXPECT_FALSE(s.in_progress) << c.name;
        if (c.refused) {
            EXPECT_TRUE(s.m_bCompareAborted) << c.name;
            EXPECT_EQ(wxString(s.m_sCompareError), "Null Character Found") << c.name;
            EXPECT_EQ(s.Table().m_pResultRow, nullptr) << c.name << ": no rows of garbage are shown";
            EXPECT_FALSE(s.Table().m_TableWrapper.IsInited()) << c.name;
        } else {
            EXPECT_FALSE(s.m_bCompareAborted) << c.name << ": " << wxString(s.m_sCompareError);
            EXPECT_TRUE(s.Details()->m_bSame) << c.name;
        }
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

// What a table compare left for the grids: lists, kinds and numbers of every aligned row and column, changed
// cells, the tables' texts and the record's counts.
std::vector<std::string> Outcome(TableSession& s)
{
    CTableMode& tm = s.Table();
    const CTableWrapper& w = tm.m_TableWrapper;
    std::vector<std::string> out = Blocks(tm.m_pResultRow.get());
    for (const std::string& b : Blocks(tm.m_pResultCol.get()))
        out.push_back("column " + b);
    for (int v = 1; v <= w.GetVirtualRowCount(); ++v)
        out.push_back("row " + std::to_string(w.GetDiff(0, v)) + "/" + std::to_string(w.GetDiff(1, v)) + " " +
                      std::to_string(w.GetRealRowNum(0, v)) + "/" + std::to_string(w.GetRealRowNum(1, v)));
    for (int v = 0; v < w.GetVirtualColumnCount(); ++v)
        out.push_back("col " + std::to_string(w.GetColumnDiff(0, v)) + "/" + std::to_string(w.GetColumnDiff(1, v)));
    for (const stTableCellDiff& c : w.GetChangedCells())
        out.push_back("cell " + std::to_string(c.row0) + "/" + std::to_string(c.row1) + ":" +
                      std::to_string(c.column) + "/" + std::to_string(c.column1));
    for (int side = 0; side < 2; ++side)
        for (const auto& row : w.GetTable(side)) {
            std::wstring line;
            for (const std::wstring& cell : row)
                line += cell + L"|";
            out.push_back(wxString(line).utf8_string());
        }
    const vdSessionDetails& d = *s.Details();
    out.push_back("blocks " + std::to_string(d.m_nNumBlocks) + " same " + std::to_string(d.m_bSame) + " lines " +
                  std::to_string(d.m_nNumLines1) + "/" + std::to_string(d.m_nNumLines2));
    for (const std::wstring& name : d.m_stTableIgnoreOptions.m_vwsColumnsNamesRight)
        out.push_back(wxString(name).utf8_string());
    return out;
}

bool WaitUntil(const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Many rows, so that a compare of them is still running when the test looks.
std::string LongTable(int rows, int changeEvery)
{
    std::string text = "id,name,qty,price,where\n";
    for (int i = 1; i <= rows; ++i)
        text += std::to_string(i) + ",item " + std::to_string(i * 7 % 1009) + "," +
                std::to_string(changeEvery && i % changeEvery == 0 ? i + 1 : i) + ",12.50,shelf " +
                std::to_string(i % 31) + "\n";
    return text;
}

class EarlyTableCompareJob : public TableCompareJob {
protected:
    // The inputs of the session's next compare, as its job reads them once its sides' files are set.
    vd::TableCompareInputs InputsOf(TableSession& s)
    {
        vdSessionDetails& d = *s.GetSessionDetails();
        for (int n = 1; n <= 2; ++n)
            s.Table().SetInputFile(n, d.GetFileName(n));
        const std::optional<vd::TableCompareInputs> in = vd::TableCompareInputsOf(s);
        EXPECT_TRUE(in.has_value());
        return in.value_or(vd::TableCompareInputs());
    }
};

TEST_F(EarlyTableCompareJob, ASessionTakesAnEarlyCompareOfItsOwnInputsAndShowsWhatItsOwnCompareShows)
{
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        int firstRowMode;
        const char* ignoreColumns;
        bool ignoreCase = false;
        const char* ignoreCells = "";
    };
    const Case cases[] = {
        {"changed cells, an inserted row and column", "id,name,qty\n1,apple,3\n2,pear,5\n3,plum,7\n",
         "id,name,qty,price\n1,apple,3\n2,pear,6\n3,plum,7\n4,fig,1\n", 0, ""},
        // The separator is found in the text by each load; the names come from the header row.
        {"semicolons found, a header row", "id;name\n1;\"a;b\"\n2;c\n", "id;name\n1;\"a;b\"\n2;d\n3;e\n", 1, ""},
        {"an ignored column", "a,b,c\n1,2,3\n4,5,6\n", "a,b,c\n1,9,3\n4,5,7\n", 0, "B"},
        {"the same tables", "x,y\n1,2\n", "x,y\n1,2\n", 0, ""},
        // Changed rows and columns whose cells differ only in case, or both hold the ignored text: the cells
        // are marked by the options the compare had.
        {"case ignored in the changed cells", "id,name,qty\n1,Apple,3\n2,pear,5\n",
         "id,name,qty\n1,apple,4\n2,plum,5\n", 0, "", true},
        {"cells holding a text ignored", "id,name,qty\n1,old tag,3\n2,pear,5\n",
         "id,name,qty\n1,new tag,4\n2,plum,5\n", 0, "", false, "tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring a = File("a.csv", c.first), b = File("b.csv", c.second);
        auto prepare = [&](TableSession& s) {
            s.GetSessionDetails()->SetFileName(1, a);
            s.GetSessionDetails()->SetFileName(2, b);
            for (unsigned char n = 1; n <= 2; ++n)
                s.GetSessionDetails()->SetFirstRowMode(n, c.firstRowMode);
            stTableIgnoreOptions& o = s.GetSessionDetails()->m_stTableIgnoreOptions;
            o.m_sIgnoreColumns = c.ignoreColumns;
            o.m_bIgnoreCase = c.ignoreCase;
            o.m_sIgnoreCellsContaining = c.ignoreCells;
        };
        session_ = std::make_unique<TableSession>();
        prepare(*session_);
        ASSERT_TRUE(session_->CompareAndWait());
        const std::vector<std::string> own = Outcome(*session_);

        session_ = std::make_unique<TableSession>();
        prepare(*session_);
        vd::OfferEarlyTableCompare(std::make_unique<vd::EarlyTableCompare>(InputsOf(*session_)));
        const int handedOver = vd::EarlyTableComparesHandedOver();
        ASSERT_TRUE(session_->CompareAndWait());
        EXPECT_EQ(vd::EarlyTableComparesHandedOver(), handedOver + 1) << "the early compare was not taken";
        EXPECT_FALSE(vd::IsEarlyTableCompareOffered());
        EXPECT_TRUE(session_->m_sCompareError.empty()) << wxString(session_->m_sCompareError);
        EXPECT_EQ(Outcome(*session_), own);
        EXPECT_EQ(session_->GoStates(), (std::vector<int>{VD_GO_ABORT, VD_GO_REFRESH}));
        // Merges and a later compare of the session go on from the tables it took.
        ASSERT_TRUE(session_->CompareAndWait());
        EXPECT_EQ(Outcome(*session_), own);
    }
}

TEST_F(EarlyTableCompareJob, AnEarlyCompareOfOtherInputsOrOfAFileChangedSinceIsDroppedForTheSessionsOwn)
{
    struct Case {
        const char* name;
        void (*change)(vd::TableCompareInputs&);
    };
    const Case cases[] = {
        {"another separator", [](vd::TableCompareInputs& in) { in.delimiters[1] = L';'; }},
        {"a header row", [](vd::TableCompareInputs& in) { in.firstRowModes[0] = 1; }},
        {"case ignored", [](vd::TableCompareInputs& in) { in.ignore.m_bIgnoreCase = true; }},
        {"a column ignored", [](vd::TableCompareInputs& in) { in.ignore.m_sIgnoreColumns = "B"; }},
        {"another block size", [](vd::TableCompareInputs& in) { in.blockSizeInFile += 1; }},
        {"another file", [](vd::TableCompareInputs& in) { in.paths[1] += L".old"; }},
    };
    const std::wstring a = File("a.csv", "id,name\n1,Apple\n2,pear\n");
    const std::wstring b = File("b.csv", "id,name\n1,apple\n2,plum\n");
    File("b.csv.old", "id,name\n1,apple\n2,pear\n");
    session_ = std::make_unique<TableSession>();
    SetInputs(a, b);
    ASSERT_TRUE(session_->CompareAndWait());
    const std::vector<std::string> own = Outcome(*session_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session_ = std::make_unique<TableSession>();
        SetInputs(a, b);
        vd::TableCompareInputs in = InputsOf(*session_);
        c.change(in);
        vd::OfferEarlyTableCompare(std::make_unique<vd::EarlyTableCompare>(in));
        const int handedOver = vd::EarlyTableComparesHandedOver();
        ASSERT_TRUE(session_->CompareAndWait());
        EXPECT_EQ(vd::EarlyTableComparesHandedOver(), handedOver);
        EXPECT_FALSE(vd::IsEarlyTableCompareOffered()) << "the other compare is dropped";
        EXPECT_EQ(Outcome(*session_), own);
    }

    // A file written again after the early compare read it: the session reads it afresh.
    session_ = std::make_unique<TableSession>();
    SetInputs(a, b);
    auto early = std::make_unique<vd::EarlyTableCompare>(InputsOf(*session_));
    ASSERT_TRUE(WaitUntil([&] { return early->Finished(); }));
    File("b.csv", "id,name\n1,apple\n2,plum\n3,fig and more\n");
    vd::OfferEarlyTableCompare(std::move(early));
    const int handedOver = vd::EarlyTableComparesHandedOver();
    ASSERT_TRUE(session_->CompareAndWait());
    EXPECT_EQ(vd::EarlyTableComparesHandedOver(), handedOver);
    EXPECT_EQ(session_->Details()->m_nNumLines2, 4) << "the rows of the file as it is now";
}

TEST_F(EarlyTableCompareJob, AFailedEarlyCompareLeavesTheSessionsOwnErrorAndAStoppedOneNoThread)
{
    // A file gone before the early compare read it, or after: the session tells what its own compare tells.
    const std::wstring a = File("a.csv", "id\n1\n");
    const std::wstring gone = (home_.path() / "gone.csv").wstring();
    session_ = std::make_unique<TableSession>();
    SetInputs(a, gone);
    ASSERT_TRUE(session_->CompareAndWait());
    const std::wstring ownError = session_->m_sCompareError;
    ASSERT_FALSE(ownError.empty());
    for (const bool goneLater : {false, true}) {
        SCOPED_TRACE(goneLater ? "gone after the early read" : "gone before");
        const std::wstring b = goneLater ? File("gone.csv", "id\n2\n") : gone;
        session_ = std::make_unique<TableSession>();
        SetInputs(a, b);
        auto early = std::make_unique<vd::EarlyTableCompare>(InputsOf(*session_));
        ASSERT_TRUE(WaitUntil([&] { return early->Finished(); }));
        std::filesystem::remove(std::filesystem::path(gone));
        vd::OfferEarlyTableCompare(std::move(early));
        ASSERT_TRUE(session_->CompareAndWait());
        EXPECT_TRUE(session_->m_bCompareAborted);
        EXPECT_EQ(session_->m_sCompareError, ownError);
        EXPECT_TRUE(session_->Details()->m_bCannotOpen);
        EXPECT_EQ(session_->Table().m_pResultRow, nullptr);
    }

    // A session stopped while it waits for the early compare, and the program's end while one is offered: each
    // stops it, and none of its threads is left.
    const std::wstring bigA = File("big-a.csv", LongTable(60000, 0));
    const std::wstring bigB = File("big-b.csv", LongTable(60000, 37));
    session_ = std::make_unique<TableSession>();
    SetInputs(bigA, bigB);
    vd::OfferEarlyTableCompare(std::make_unique<vd::EarlyTableCompare>(InputsOf(*session_)));
    ASSERT_TRUE(session_->StartCompare(0));
    session_->StopCompare();
    session_->JoinCompareThread();
    EXPECT_FALSE(vd::IsEarlyTableCompareOffered());
    EXPECT_EQ(session_->Table().m_pResultRow, nullptr) << "a stopped compare shows nothing";
    EXPECT_EQ(vdtest::ThreadsNamed(vd::kEarlyTableThreadName), 0);

    session_ = std::make_unique<TableSession>();
    SetInputs(bigA, bigB);
    auto early = std::make_unique<vd::EarlyTableCompare>(InputsOf(*session_));
    EXPECT_FALSE(early->Finished()) << "the pair is too small to show a stop";
    EXPECT_TRUE(WaitUntil([] { return vdtest::ThreadsNamed(vd::kEarlyTableThreadName) > 0; }));
    vd::OfferEarlyTableCompare(std::move(early));
    vd::DiscardEarlyTableCompare();
    EXPECT_FALSE(vd::IsEarlyTableCompareOffered());
    EXPECT_EQ(vdtest::ThreadsNamed(vd::kEarlyTableThreadName), 0);
}

} // namespace
