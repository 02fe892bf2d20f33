// The path boxes of a table session, driven by keys through the display: Enter takes the typed file as the
// side's input and compares once both sides have one, a name that is no file is refused, the box shows the
// side's file again and the kept tables are compared; Tab goes from the first box to the second and on to the go
// tool; a table pair named on the command line opens compared, also when the program compared it while its
// windows were built, or from its main beside the toolkit's start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/strconv.h>
#include <wx/uiaction.h>

#include "app/ui/MainFrameSettings.h"
#include "DefaultsOnlyAnswer.h"
#include "SessionPageFixture.h"
#include "app/EarlyTableStart.h"
#include "app/LineBeforeWindows.h"
#include "folders/EarlyFolderCompare.h"
#include "config/Config.h"
#include "dialogs/ui/Configuration.h"
#include "foundation/paths/NativePath.h"
#include "support/ControlInput.h"
#include "commands/CommandIds.h"
#include "session/EarlyTableCompare.h"
#include "sessionframe/ui/GoButton.h"
#include "support/ModalAnswers.h"
#include "support/NamedThreads.h"
#include "support/Screenshot.h"
#include "table/ui/TableCompareFrm.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableHeaderCtrl.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {
namespace {

class TableSessionPath : public SessionPageTest {
protected:
    static vdxComboBox* Box(vdMDIChildFrame* f, int side)
    {
        const vdTableView& tables = f->View<vdTableView>();
        return (side == 1 ? tables.GetTableFrm1() : tables.GetTableFrm2())->GetFileCombo();
    }
    static bool HasFocus(const wxWindow* w)
    {
        const wxWindow* focus = wxWindow::FindFocus();
        return focus && (focus == w || focus->GetParent() == w);
    }
    static bool Focus(wxWindow* w)
    {
        w->SetFocus();
        return PumpUntil([w] { return HasFocus(w); });
    }
    // The text typed into the side's box (the box reports the edit), then Enter pressed on the keyboard.
    static void TypeAndEnter(vdMDIChildFrame* f, int side, const std::string& text)
    {
        vdxComboBox* box = Box(f, side);
        ASSERT_TRUE(Focus(box));
        box->SetValue(wxString::FromUTF8(text));
        Pump();
        wxUIActionSimulator().Char(WXK_RETURN);
        Pump();
    }
    // Waits until `done` holds (a minute at most) without running the event loop, which would move the session on.
    static bool AwaitWithoutEvents(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        return done();
    }
    static bool WaitForTables(vdMDIChildFrame* f)
    {
        return PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); });
    }
    // As the program starts: the command line parsed, its table compare begun before the windows are made (the
    // main window here only when there is none yet), then the session it asks for, compared as at start-up.
    vdMDIChildFrame* StartAsTheProgramDoes(const std::vector<std::string>& args)
    {
        if (!ParseCommandLineAfresh(args))
            return nullptr;
        // The program's main may have begun it already.
        if (!vd::IsEarlyTableCompareOffered())
            StartEarlyTableCompare(*processor_, *vdConfig::Instance());
        if (!vd::IsEarlyTableCompareOffered())
            return nullptr;
        if (!frame_)
            StartFrame();
        if (!InitStartupSession(*processor_, *frame_, true) || !VeldaneXApp::StartStartupSession(frame_))
            return nullptr;
        return Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    }
    // What a session shows of its compare: the kinds and numbers of its aligned rows and columns, the changed
    // cells, every cell's text, the headers' titles, and each grid's painted page.
    static std::vector<std::string> Shows(vdMDIChildFrame* f)
    {
        const CTableWrapper& w = f->GetSessionDetails()->GetTableMode()->m_TableWrapper;
        std::vector<std::string> out;
        for (int v = 1; v <= w.GetVirtualRowCount(); ++v)
            out.push_back(wxString::Format("row %d/%d %d/%d", w.GetDiff(0, v), w.GetDiff(1, v), w.GetRealRowNum(0, v),
                                           w.GetRealRowNum(1, v))
                              .utf8_string());
        for (int v = 0; v < w.GetVirtualColumnCount(); ++v)
            out.push_back(wxString::Format("column %d/%d", w.GetColumnDiff(0, v), w.GetColumnDiff(1, v)).utf8_string());
        for (const stTableCellDiff& c : w.GetChangedCells())
            out.push_back(wxString::Format("cell %u/%u:%u/%u", c.row0, c.row1, c.column, c.column1).utf8_string());
        for (int side = 0; side < 2; ++side)
            for (const auto& row : w.GetTable(side))
                for (const std::wstring& cell : row)
                    out.push_back(wxString(cell).utf8_string());
        for (CTableCtrl* grid : {f->View<vdTableView>().m_pTable1, f->View<vdTableView>().m_pTable2}) {
            for (const std::wstring& title : grid->GetHeaderT()->Titles())
                out.push_back(wxString(title).utf8_string());
            const wxSize size = grid->GetClientSize();
            out.push_back(wxString::Format("grid %d rows %dx%d", grid->RowCount(), size.x, size.y).utf8_string());
            wxBitmap page(size, 24);
            {
                wxMemoryDC dc(page);
                grid->PaintGrid(dc);
            }
            const wxImage pixels = page.ConvertToImage();
            out.emplace_back(reinterpret_cast<const char*>(pixels.GetData()),
                             static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 3);
        }
        return out;
    }
};

TEST_F(TableSessionPath, EnterTakesTheTypedFileAndComparesOnceBothSidesHaveOne)
{
    const std::string a = Write("a.csv", "id,name\n1,apple\n2,pear\n");
    const std::string b = Write("b.csv", "id,name\n1,apple\n2,plum\n3,fig\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TABLE);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->View<vdTableView>().GetTableFrm1(), nullptr);
    EXPECT_EQ(Box(f, 1)->GetTargetType(), korta_util::TABLE_COMBO);

    TypeAndEnter(f, 1, a);
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(a).ToStdWstring());
    EXPECT_FALSE(f->IsCompareRunning()) << "one side alone is not compared";
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 0);

    TypeAndEnter(f, 2, b);
    ASSERT_TRUE(WaitForTables(f));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
    EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 4) << "the added row is held open on the left";
    ASSERT_EQ(f->View<vdTableView>().m_pTable2->RowCount(), 4);
    TakeScreenshot("table-session-path-boxes");
}

TEST_F(TableSessionPath, ANameThatIsNoFileIsRefusedAndTheBoxShowsTheSidesFileAgain)
{
    const std::string a = Write("a.csv", "id\n1\n");
    const std::string b = Write("b.csv", "id\n2\n");
    wxFileName::Mkdir(wxString::FromUTF8((dir_.path() / "folder").string()));
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TABLE);
    ASSERT_NE(f, nullptr);
    TypeAndEnter(f, 1, a);
    TypeAndEnter(f, 2, b);
    ASSERT_TRUE(WaitForTables(f));

    struct Case {
        const char* name;
        std::string typed;
        int notices;  // file error notices shown
        int warnings; // folder warnings asked
    } cases[] = {
        {"a path that names nothing", (dir_.path() / "missing.csv").string(), 1, 0},
        {"a folder", (dir_.path() / "folder").string(), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->m_bComparisonCompleted = false;
        RecordingPrompt prompt(wxID_OK);
        ModalAnswers notices(wxID_OK);
        TypeAndEnter(f, 2, c.typed);
        EXPECT_EQ(notices.shown, c.notices);
        EXPECT_EQ(prompt.asked, c.warnings);
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
        EXPECT_EQ(Box(f, 2)->GetWindowText(), wxString::FromUTF8(b));
        // The side keeps its table, so Enter goes on as the go tool does: the kept tables are compared.
        ASSERT_TRUE(WaitForTables(f));
        EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
        EXPECT_EQ(f->View<vdTableView>().m_pTable2->RowCount(), 2) << "the kept table, not the refused name";
    }
}

TEST_F(TableSessionPath, TabGoesFromTheFirstBoxToTheSecondAndOnToTheGoTool)
{
    const std::string a = Write("a.csv", "id\n1\n");
    const std::string b = Write("b.csv", "id\n2\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TABLE);
    ASSERT_NE(f, nullptr);
    TypeAndEnter(f, 1, a);
    TypeAndEnter(f, 2, b);
    ASSERT_TRUE(WaitForTables(f));

    ASSERT_TRUE(Focus(Box(f, 1)));
    wxUIActionSimulator keys;
    keys.Char(WXK_TAB);
    ASSERT_TRUE(PumpUntil([&] { return HasFocus(Box(f, 2)); }));
    EXPECT_EQ(Box(f, 2)->GetValue(), wxString::FromUTF8(b)) << "the box shows its whole path for editing";
    keys.Char(WXK_TAB);
    wxAuiToolBar* go = f->View<vdTableView>().m_toolbarGoButtonTable;
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return HasFocus(go); })) << "the last box hands on to the go tool";
    ASSERT_NE(go->FindTool(kGoToolId), nullptr);
    EXPECT_NE(go->FindTool(kGoToolId)->GetState() & wxAUI_BUTTON_STATE_HOVER, 0) << "the tool shows it is next";
}

TEST_F(TableSessionPath, ATablePairNamedOnTheCommandLineOpensCompared)
{
    const std::string a = Write("a.csv", "id,name\n1,apple\n2,pear\n");
    const std::string b = Write("b.csv", "id,name\n1,apple\n2,plum\n3,fig\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-tb", a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_GT(frame_->GetNotebook()->GetPageCount(), 0u);
    vdMDIChildFrame* f = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    ASSERT_NE(f->View<vdTableView>().GetTableFrm1(), nullptr) << "the session is a table session";
    ASSERT_TRUE(WaitForTables(f));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(a).ToStdWstring());
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
    EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 4);
    EXPECT_EQ(f->View<vdTableView>().m_pTable2->RowCount(), 4);
    EXPECT_EQ(Box(f, 1)->GetWindowText(), wxString::FromUTF8(a)) << "the path boxes show the files";
    EXPECT_EQ(Box(f, 2)->GetWindowText(), wxString::FromUTF8(b));
    // The status bar's state comes from the table compare: the tables differ.
    unsigned set = 99;
    ASSERT_TRUE(Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetStatusBarSet(set));
    EXPECT_EQ(set, 0u) << "different: neither equal nor nothing to compare";
}

TEST_F(TableSessionPath, TheTableIgnoreDefaultsOfTheOptionsReachANewTableSession)
{
    // The files differ only in their second column.
    const std::string a = Write("a.csv", "k,v\n1,apple\n2,pear\n");
    const std::string b = Write("b.csv", "k,v\n1,plum\n2,fig\n");
    vdConfig::Instance()->SetIgnoreColumns("");
    StartFrame();
    Command(ID_EDIT_PREFERENCES);
    Configuration* options = frame_->Settings().GetPreferencesDialog();
    ASSERT_NE(options, nullptr);
    options->m_sIgnoreColumnsTxt->SetValue("B");
    // A changed table default asks whether open sessions take it: none is open yet.
    DefaultsOnlyAnswer defaultsOnly;
    ClickButton(options, wxID_OK);
    Pump();
    EXPECT_EQ(vdConfig::Instance()->IgnoreColumns(), "B");

    ASSERT_TRUE(RunCommandLine({"-tb", a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_GT(frame_->GetNotebook()->GetPageCount(), 0u);
    vdSessionPage* page = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1);
    vdMDIChildFrame* f = page->GetSessionFrame();
    ASSERT_TRUE(WaitForTables(f));
    EXPECT_EQ(f->GetSessionDetails()->m_stTableIgnoreOptions.m_sIgnoreColumns, "B");
    constexpr unsigned kTablesSame = 4;
    unsigned set = 0;
    ASSERT_TRUE(page->GetStatusBarSet(set));
    EXPECT_EQ(set, kTablesSame) << "the ignored column leaves the tables the same";
}

// Options > Table Ignore Options > Ignore Case In Tables: the menu's switch is the session's, and the next compare
// (Go) follows it either way.
TEST_F(TableSessionPath, IgnoreCaseInTablesRulesTheNextCompare)
{
    const std::string a = Write("a.csv", "k,v\n1,Apple\n2,PEAR\n");
    const std::string b = Write("b.csv", "k,v\n1,apple\n2,pear\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-tb", a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    vdSessionPage* page = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1);
    vdMDIChildFrame* f = page->GetSessionFrame();
    ASSERT_TRUE(WaitForTables(f));
    constexpr unsigned kTablesDiffer = 0;
    constexpr unsigned kTablesSame = 4;
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        ASSERT_TRUE(Enabled(ID_OPTIONS_TABLE_IGNORE_CASE));
        Command(ID_OPTIONS_TABLE_IGNORE_CASE, on ? 1 : 0);
        wxUpdateUIEvent state(ID_OPTIONS_TABLE_IGNORE_CASE);
        frame_->GetEventHandler()->ProcessEvent(state);
        EXPECT_EQ(state.GetChecked(), on) << "the menu shows the switch as set";
        EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH) << "Go offers the compare again";
        f->m_bComparisonCompleted = false;
        Command(ID_VIEW_GO);
        ASSERT_TRUE(WaitForTables(f));
        unsigned set = 99;
        ASSERT_TRUE(page->GetStatusBarSet(set));
        EXPECT_EQ(set, on ? kTablesSame : kTablesDiffer);
    }
}

TEST_F(TableSessionPath, APairComparedWhileTheWindowsAreBuiltShowsWhatASessionOpenedLaterShows)
{
    // A changed cell, an inserted row and an inserted column.
    const std::string a = Write("a.csv", "id,name,qty\n1,apple,3\n2,pear,5\n3,kiwi,7\n");
    const std::string b = Write("b.csv", "id,name,qty,price\n1,apple,3\n2,plum,5\n9,fig,1,2\n3,kiwi,7,4\n");
    const int handedOver = vd::EarlyTableComparesHandedOver();
    vdMDIChildFrame* early = StartAsTheProgramDoes({"-tb", a, b});
    ASSERT_NE(early, nullptr);
    ASSERT_TRUE(WaitForTables(early));
    EXPECT_EQ(vd::EarlyTableComparesHandedOver(), handedOver + 1) << "the session compared the files itself";
    EXPECT_FALSE(vd::IsEarlyTableCompareOffered());
    EXPECT_TRUE(early->GetErrorNotice().empty()) << early->GetErrorNotice();
    const std::vector<std::string> shown = Shows(early);

    // The same pair opened once the program runs compares in its session, as every later one does.
    ASSERT_TRUE(RunCommandLine({"-tb", a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    vdMDIChildFrame* later = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    ASSERT_NE(later, early);
    ASSERT_TRUE(WaitForTables(later));
    EXPECT_EQ(vd::EarlyTableComparesHandedOver(), handedOver + 1);
    frame_->GetNotebook()->SetSelection(0);
    Pump();
    const std::vector<std::string> again = Shows(early);
    frame_->GetNotebook()->SetSelection(1);
    Pump();
    const std::vector<std::string> opened = Shows(later);
    EXPECT_EQ(again, shown) << "the first session changed when it was shown again";
    ASSERT_EQ(opened.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(opened[i] == shown[i]) << "item " << i << ": " << (opened[i].size() < 200 ? opened[i] : "pixels");
}

// Begun in the program's main, the compare reads its files while the toolkit's start installs a file-name converter
// of its own (here one of an 8-bit encoding, which spells the names' letters in other bytes): the session takes
// it all the same and shows what a session opened later shows.
TEST_F(TableSessionPath, APairComparedFromTheProgramsMainShowsWhatASessionOpenedLaterShows)
{
    const std::string a = Write("t\xc3\xa2" "ble-\xc3\xa9t\xc3\xa9.csv", "id,name,qty\n1,apple,3\n2,pear,5\n3,kiwi,7\n");
    const std::string b = Write("\xe5\x90\x8d.csv", "id,name,qty,price\n1,apple,3\n2,plum,5\n9,fig,1,2\n3,kiwi,7,4\n");
    const std::vector<std::string> args = {"-tb", a, b};
    std::vector<wxString> line;
    for (const std::string& arg : args)
        line.push_back(wxString::FromUTF8(arg));
    const int handedOver = vd::EarlyTableComparesHandedOver();
    wxMBConv* const installed = wxConvFileName;
    ASSERT_NE(BeginComparesBeforeWindows(line, *vdConfig::Instance(), nullptr), nullptr);
    EXPECT_TRUE(vd::IsEarlyTableCompareOffered());
    bool endedUnderTheToolkits = false;
    {
        wxConvBrokenFileNames toolkits("ISO-8859-1");
        wxConvFileName = &toolkits;
        // The worker's whole run, from its start on: a worker that has not yet taken its name carries none.
        endedUnderTheToolkits = AwaitWithoutEvents([] { return vd::HasOfferedEarlyTableCompareEnded(); });
        korta_util::UseBytewiseFileNames();
    }
    ASSERT_EQ(wxConvFileName, installed);
    ASSERT_TRUE(endedUnderTheToolkits) << "the compare ran on after the toolkit's converter went";
    vdMDIChildFrame* early = StartAsTheProgramDoes(args);
    ASSERT_NE(early, nullptr);
    ASSERT_TRUE(WaitForTables(early));
    EXPECT_EQ(vd::EarlyTableComparesHandedOver(), handedOver + 1) << "the session compared the files itself";
    EXPECT_TRUE(early->GetErrorNotice().empty()) << early->GetErrorNotice();
    const std::vector<std::string> shown = Shows(early);

    ASSERT_TRUE(RunCommandLine(args));
    VeldaneXApp::StartStartupSession(frame_);
    vdMDIChildFrame* later = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    ASSERT_NE(later, early);
    ASSERT_TRUE(WaitForTables(later));
    frame_->GetNotebook()->SetSelection(0);
    Pump();
    EXPECT_EQ(Shows(early), shown) << "the first session changed when it was shown again";
    frame_->GetNotebook()->SetSelection(1);
    Pump();
    const std::vector<std::string> opened = Shows(later);
    ASSERT_EQ(opened.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(opened[i] == shown[i]) << "item " << i << ": " << (opened[i].size() < 200 ? opened[i] : "pixels");
}

// Only a table line of two readable delimited texts is compared from main; a compare begun there that no session
// takes is stopped and joined when the start ends.
TEST_F(TableSessionPath, OnlyATablePairIsComparedFromTheProgramsMainAndOneNoSessionTakesEnds)
{
    const std::string a = Write("a.csv", "id,name\n1,apple\n");
    const std::string b = Write("b.csv", "id,name\n1,pear\n");
    const std::string sheet = Write("c.xlsx", "not a workbook");
    const std::string missing = (std::filesystem::path(a).parent_path() / "missing.csv").string();
    const std::string folder = std::filesystem::path(a).parent_path().string();
    const struct {
        std::vector<std::string> args;
        bool begun;
    } lines[] = {
        {{"-tb", a, b}, true},
        {{"-tb", a}, false},           // one side alone is nothing to compare yet
        {{"-tb", a, sheet}, false},    // a document is converted by its session first
        {{"-tb", a, missing}, false},  // the session tells why it cannot read it
        {{a, b}, false},               // a text line
        {{"-d", folder, folder}, false},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.args.size() > 1 ? l.args[0] + " " + l.args[l.args.size() - 1] : l.args[0]);
        std::vector<wxString> line;
        for (const std::string& arg : l.args)
            line.push_back(wxString::FromUTF8(arg));
        EXPECT_NE(BeginComparesBeforeWindows(line, *vdConfig::Instance(), nullptr), nullptr);
        EXPECT_EQ(vd::IsEarlyTableCompareOffered(), l.begun);
        vd::DiscardEarlyTableCompare();
        // The folder line's compare, begun instead.
        vd::DiscardEarlyFolderCompare();
        EXPECT_FALSE(vd::IsEarlyTableCompareOffered());
        EXPECT_EQ(ThreadsNamed(vd::kEarlyTableThreadName), 0) << "stopped and joined";
    }
}

TEST_F(TableSessionPath, QuittingWhileTheStartUpPairIsComparedLeavesNoThreadBehind)
{
    std::string left = "id,name,qty,price,where\n", right = left;
    for (int i = 1; i <= 150000; ++i) {
        const std::string row = std::to_string(i) + ",item " + std::to_string(i * 7 % 1009) + ",";
        left += row + std::to_string(i) + ",12.50,shelf " + std::to_string(i % 31) + "\n";
        right += row + std::to_string(i % 37 ? i : i + 1) + ",12.50,shelf " + std::to_string(i % 31) + "\n";
    }
    const std::string a = Write("big-a.csv", left), b = Write("big-b.csv", right);
    const int handedOver = vd::EarlyTableComparesHandedOver();
    // The main window first, so that the compare is still running when the window closes.
    StartFrame();
    vdMDIChildFrame* f = StartAsTheProgramDoes({"-tb", a, b});
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IsCompareRunning());
    // Its worker may not have taken its name yet.
    EXPECT_TRUE(AwaitWithoutEvents([] { return ThreadsNamed(vd::kEarlyTableThreadName) > 0; }))
        << "the pair is too small to show the quit";
    frame_->Close(false);
    EXPECT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    if (!VeldaneXFrame::Existing())
        frame_ = nullptr;
    EXPECT_EQ(ThreadsNamed(vd::kEarlyTableThreadName), 0);
    EXPECT_FALSE(vd::IsEarlyTableCompareOffered());
    EXPECT_EQ(vd::EarlyTableComparesHandedOver(), handedOver) << "a stopped compare is handed over to nobody";
}

TEST_F(TableSessionPath, TheMainFramesShowFiltersReachTheGrids)
{
    const std::string a = Write("a.csv", "id,name\n1,apple\n2,pear\n3,fig\n");
    const std::string b = Write("b.csv", "id,name\n1,apple\n2,plum\n3,fig\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-tb", a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    vdMDIChildFrame* f = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    ASSERT_TRUE(WaitForTables(f));
    ASSERT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 4);
    struct Case {
        int command;
        int filter;
        int rows;
    } cases[] = {
        {ID_SHOW_DIFF_ROW, 1, 1},    // the changed row alone
        {ID_SHOW_MATCH_ROW, 4, 3},   // the header row and the two equal rows
        {ID_VIEW_ALL, 0, 4},
        {ID_VIEW_DIFFERENCES, 0, 4}, // tables take the row and column variants only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Command(c.command);
        EXPECT_EQ(f->GetSessionDetails()->GetTableShowMode(-1), c.filter);
        EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), c.rows);
        EXPECT_EQ(f->View<vdTableView>().m_pTable2->RowCount(), c.rows);
    }
}

} // namespace
} // namespace vdtest
