// A table session in its window: both sides named in their path boxes, the compare on its worker, the grids
// showing the tables with changed rows and cells marked, the summary in the Output pane, and an error shown for an
// input that cannot be read.
#include "SessionFrameFixture.h"

#include <chrono>
#include <thread>

#include <wx/aui/auibar.h>
#include <wx/filedlg.h>
#include <wx/uiaction.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/CPData.h"
#include "session/SessionDetails.h"
#include "support/ModalAnswers.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "table/TableMode.h"
#include "table/TableCellLook.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableHeaderCtrl.h"
#include "table/TableShownItems.h"
#include "table/ui/TableMapCtrl.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/table/TableView.h"

namespace {

class TableSession : public SessionFrame {
protected:
    // A side's tool as the bar shows it once its enable state was asked for.
    static bool ToolEnabled(vdxTableCompareFrm* side, int tool)
    {
        wxAuiToolBar* strip = side->GetAddressBar()->FindToolStrip(tool);
        strip->UpdateWindowUI();
        return strip->GetToolEnabled(tool);
    }
    // A click of the mouse on a side's tool, where it shows.
    static void ClickSideTool(vdxTableCompareFrm* side, int tool)
    {
        wxAuiToolBar* strip = side->GetAddressBar()->FindToolStrip(tool);
        ASSERT_NE(strip, nullptr);
        ASSERT_TRUE(strip->IsShownOnScreen());
        const wxRect rect = strip->GetToolRect(tool);
        wxUIActionSimulator mouse;
        mouse.MouseMove(strip->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        Pump(std::chrono::milliseconds(30));
        mouse.MouseClick();
        Pump(std::chrono::milliseconds(30));
    }
};

TEST_F(TableSession, ComparesOnItsWorkerAndShowsBothTablesWithTheirChanges)
{
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {File("a.csv", "id,name\n1,apple\n2,pear\n"),
                                              File("b.csv", "id,name\n1,apple\n2,plum\n3,fig\n")});
    ASSERT_NE(f->View<vdTableView>().GetTableFrm1(), nullptr);
    EXPECT_EQ(f->View<vdTableView>().GetTableFile1(), wxString(f->m_strFile1));
    EXPECT_EQ(f->View<vdTableView>().GetTableFile2(), wxString(f->m_strFile2));
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);

    f->Compare(0);
    EXPECT_TRUE(f->IsCompareRunning());
    EXPECT_FALSE(f->View<vdTableView>().GetTableFrm1()->GetFileCombo()->IsEnabled())
        << "no typing while the compare runs";
    ASSERT_TRUE(WaitForResult(*f));
    Screenshot("table-session");
    EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);
    EXPECT_TRUE(f->View<vdTableView>().GetTableFrm1()->GetFileCombo()->IsEnabled());
    CTableCtrl& left = *f->View<vdTableView>().m_pTable1;
    CTableCtrl& right = *f->View<vdTableView>().m_pTable2;
    // Both sides show the four aligned rows: the fig row is held open on the left.
    ASSERT_EQ(left.RowCount(), 4);
    ASSERT_EQ(right.RowCount(), 4);
    const CTableWrapper* w = left.Wrapper();
    ASSERT_NE(w, nullptr);
    vd::CChangedCellIndex changed;
    changed.Build(w->GetChangedCells(), 0);
    EXPECT_EQ(vd::ChooseTableCellShade(vd::CellKindsAt(*w, changed, 0, 2, 1)), vd::CELL_MATCH);
    EXPECT_EQ(vd::ChooseTableCellShade(vd::CellKindsAt(*w, changed, 0, 3, 1)), vd::CELL_CHANGED);
    EXPECT_EQ(vd::ChooseTableCellShade(vd::CellKindsAt(*w, changed, 0, 3, 0)), vd::CELL_ROW_CHANGED)
        << "the id is the same";
    EXPECT_EQ(vd::ChooseTableCellShade(vd::CellKindsAt(*w, changed, 0, 4, 0)), vd::CELL_PLACEHOLDER);
    ASSERT_EQ(host_.lines.size(), 1u);
    EXPECT_NE(host_.lines[0].find(L"First file name: " + f->m_strFile1), std::wstring::npos);
    // One row block: the pear row changed and the fig row came after it; the fig row's cells make both columns
    // differ.
    EXPECT_NE(host_.lines[0].find(L"2 Row(s) match   0 Column(s) match   1 Row block(s) diff   1 Column block(s) diff   "
                                  L"1 : 2 Row(s) diff 2 : 2 Columns(s) diff"),
              std::wstring::npos)
        << host_.lines[0];
    EXPECT_EQ(host_.lines[0].find(L"identical"), std::wstring::npos);
}

TEST_F(TableSession, AnInputThatCannotBeReadShowsItsErrorAndTypedNamesAreTheInputs)
{
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {File("a.csv", "id\n1\n"), (dir_ / "gone.csv").wstring()});
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_FALSE(f->GetErrorNotice().empty());
    ASSERT_EQ(host_.lines.size(), 1u);
    EXPECT_EQ(host_.lines[0].find(L"identical"), std::wstring::npos) << host_.lines[0];
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 0) << "nothing of a failed compare is shown";

    // The name typed into the box is compared next.
    f->View<vdTableView>().GetTableFrm2()->GetFileCombo()->SetValue(File("b.csv", "id\n1\n"));
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
    ASSERT_EQ(host_.lines.size(), 2u);
    EXPECT_NE(host_.lines[1].find(L"identical"), std::wstring::npos) << host_.lines[1];
    EXPECT_EQ(f->View<vdTableView>().m_pTable2->RowCount(), 2);
}

// One file given alone is read and is nothing to compare yet: it is not said to be unreadable, and its rows
// show on its side, as a text session shows its one file's lines; the other side shows none. The same holds for
// a side left alone when its box is emptied after a compare, with none of the other file's old rows left. No
// merge goes into the side without a file.
TEST_F(TableSession, AFileGivenAloneIsNotToldUnreadableAndShowsItsRows)
{
    const std::wstring a = File("a.csv", "id,name\n1,apple\n2,pear\n");
    const std::wstring b = File("b.csv", "id,name\n1,apple\n2,plum\n3,fig\n4,kiwi\n");
    struct Case {
        const char* name;
        int alone;      // the side that keeps its file
        bool firstBoth; // compared with both files before the other box is emptied
    };
    for (const Case c : {Case{"first alone", 1, false}, Case{"second alone", 2, false},
                         Case{"first left alone", 1, true}}) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Open(VD_MODE_TABLE, {c.alone == 1 ? a : L"", c.alone == 2 ? a : c.firstBoth ? b : L""});
        vdTableView& view = f->View<vdTableView>();
        // A row of the shown side picked to be merged to the other side, as a click on its number picks it.
        CTableMode& tm = *f->GetSessionDetails()->GetTableMode();
        const auto rowMergeOffered = [&] {
            tm.m_nActiveView = c.alone;
            tm.m_selection.kind = tm.m_selection.kindOfSide[c.alone - 1] = kTableSelectRow;
            tm.m_selection.rows[c.alone - 1] = {2};
            tm.m_selection.activeLine = 2;
            return tm.GetUpdateMergeRowEnabled(c.alone == 1);
        };
        if (c.firstBoth) {
            f->Compare(0);
            ASSERT_TRUE(WaitForResult(*f));
            ASSERT_EQ(view.m_pTable2->RowCount(), 5);
            EXPECT_TRUE(rowMergeOffered()) << "the changed row, with both files";
            view.GetTableFrm2()->GetFileCombo()->SetValue(wxString());
            f->m_bComparisonCompleted = false;
        }
        f->Compare(0);
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
        EXPECT_FALSE(f->GetSessionDetails()->m_bCannotOpen);
        EXPECT_TRUE(f->GetSessionDetails()->m_bCompareNothing);
        CTableCtrl* shown = c.alone == 1 ? view.m_pTable1 : view.m_pTable2;
        EXPECT_EQ(shown->RowCount(), 3) << "the file's rows, header first";
        std::string cell;
        ASSERT_TRUE(tm.m_TableWrapper.GetTableData(c.alone - 1)->GetCellTextA(3, 1, cell));
        EXPECT_EQ(cell, "pear");
        EXPECT_FALSE(tm.m_TableWrapper.GetTableData(2 - c.alone)->GetCellTextA(1, 1, cell))
            << "nothing of another file on the empty side";
        EXPECT_FALSE(rowMergeOffered()) << "no merge into a side without a file";
        // The status bar counts nothing of the side without a file.
        EXPECT_EQ(f->TextState().m_sStatistics,
                  c.alone == 1 ? L"Pair [ 1 - 2 ] - N/A Row block(s) diff   N/A Column block(s) diff   0 : N/A Row(s) "
                                 L"diff 0 : N/A Columns(s) diff"
                               : L"Pair [ 1 - 2 ] - 0 Row block(s) diff   0 Column block(s) diff   N/A : 0 Row(s) "
                                 L"diff N/A : 0 Columns(s) diff");
        Screenshot(std::string("table-alone-") + (c.alone == 1 ? "1" : "2"));
        f->Close(true);
        Pump();
    }
}

// A finished compare moves the focus to the side to load.
TEST_F(TableSession, AFinishedCompareMovesToTheSideToLoad)
{
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {File("a.csv", "id\n1\n"), File("b.csv", "id\n2\n")});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    f->View<vdTableView>().m_pTable1->SetFocus();
    Pump();
    ASSERT_TRUE(f->View<vdTableView>().m_pTable1->IsDescendant(wxWindow::FindFocus()))
        << "the first side has the focus before";
    f->m_nFrameToLoad = 2;
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == f->View<vdTableView>().m_pTable2 || f->View<vdTableView>().m_pTable2->IsDescendant(focus));
}

// The code page found for a side shows in its pane's box, also when the reader tells it from its worker; a number
// that is no table pane shows nowhere.
TEST_F(TableSession, ASidesCodePageShowsInItsPaneOnlyAndAlsoWhenToldFromAWorker)
{
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {File("a.csv", "id\n1\n"), File("b.csv", "id\n2\n")});
    korta_util::CVD_CPData latin;
    latin.wsCodePageName_ = L"Western European (ISO-8859-1)";
    korta_util::CVD_CPData utf16;
    utf16.wsCodePageName_ = L"Unicode (UTF-16LE)";
    f->SetCodePage(1, latin, false);
    std::thread([&] { f->SetCodePage(2, utf16, true); }).join();
    Pump(std::chrono::milliseconds(50));
    korta_util::CVD_CPData other;
    other.wsCodePageName_ = L"Cyrillic (KOI8-R)";
    for (int pane : {0, 3})
        f->SetCodePage(pane, other, false);
    Pump(std::chrono::milliseconds(50));
    Screenshot("table-code-pages");
    EXPECT_EQ(f->View<vdTableView>().GetTableFrm1()->GetCodePage(), wxString(latin.wsCodePageName_));
    EXPECT_EQ(f->View<vdTableView>().GetTableFrm2()->GetCodePage(), wxString(utf16.wsCodePageName_));
}

// The side's Open and Close tools, clicked: Close empties the side and shows the other alone without the map,
// Open takes the chosen file and compares; the encoding tool tells the side's encoding and offers the others.
TEST_F(TableSession, TheSidesToolsCloseAndOpenItsFile)
{
    using namespace vd::addressbar;
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {File("a.csv", "id,name\n1,apple\n2,pear\n"),
                                              File("b.csv", "id,name\n1,apple\n2,plum\n3,fig\n")});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    vdxTableCompareFrm* side = f->View<vdTableView>().GetTableFrm2();
    EXPECT_TRUE(ToolEnabled(side, kOpenTool));
    EXPECT_TRUE(ToolEnabled(side, kCloseTool));
    EXPECT_TRUE(ToolEnabled(side, kEncodingTool)) << "a side with a file may be read in another encoding";
    EXPECT_FALSE(ToolEnabled(side, kBrowserTool)) << "a table is not shown as a page";
    const wxString tip = side->GetAddressBar()->GetTools()->FindTool(kEncodingTool)->GetShortHelp();
    EXPECT_TRUE(tip.Contains(side->GetCodePage())) << tip;
    Screenshot("table-side-tools");

    {
        vdtest::RecordingPrompt prompt(wxID_NO);
        f->m_bComparisonCompleted = false;
        ClickSideTool(side, kCloseTool);
        EXPECT_EQ(prompt.asked, 0) << "nothing changed to save";
    }
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(side->GetFileName().empty());
    EXPECT_TRUE(side->GetFileCombo()->GetValue().empty());
    EXPECT_FALSE(f->GetSessionDetails()->IsFileNameSet(2));
    EXPECT_FALSE(side->m_bFileLoaded);
    EXPECT_FALSE(ToolEnabled(side, kCloseTool)) << "nothing left to close";
    EXPECT_TRUE(ToolEnabled(f->View<vdTableView>().GetTableFrm1(), kCloseTool));
    EXPECT_EQ(f->View<vdTableView>().GetTableFile1(), wxString(f->m_strFile1)) << "side 1 stays";
    EXPECT_FALSE(f->View<vdTableView>().TableMap()->IsShownOnScreen()) << "one table alone has no difference to map";
    std::string cell;
    CTableMode& tm = *f->GetSessionDetails()->GetTableMode();
    EXPECT_FALSE(tm.m_TableWrapper.GetTableData(1)->GetCellTextA(2, 1, cell)) << "the rows went with the file";

    // Open: the chosen file becomes the side's and the sides are compared.
    const std::wstring chosen = File("c.csv", "id,name\n1,apple\n2,pear\n");
    {
        vdtest::ModalAnswers choose(wxID_OK, [&](wxDialog* dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            // The toolkit's chooser takes a name once its folder is read.
            files->SetPath(wxString(chosen));
            EXPECT_TRUE(vdtest::PumpUntil([&] { return files->GetPath() == wxString(chosen); }));
        });
        f->m_bComparisonCompleted = false;
        ClickSideTool(side, kOpenTool);
        EXPECT_EQ(choose.shown, 1);
    }
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(side->GetFileName(), wxString(chosen));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), chosen);
    EXPECT_TRUE(ToolEnabled(side, kCloseTool));
    ASSERT_EQ(f->View<vdTableView>().m_pTable2->RowCount(), 3);
    EXPECT_TRUE(f->View<vdTableView>().TableMap()->IsShownOnScreen()) << "the map is back with both tables";
    ASSERT_TRUE(tm.m_TableWrapper.GetTableData(1)->GetCellTextA(3, 1, cell));
    EXPECT_EQ(cell, "pear");

    // A cancelled dialog leaves the side as it was.
    {
        vdtest::ModalAnswers cancel(wxID_CANCEL);
        ClickSideTool(side, kOpenTool);
        EXPECT_EQ(cancel.shown, 1);
    }
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), chosen);

    // Both sides closed one after the other: the grids show nothing of the files gone.
    f->m_bComparisonCompleted = false;
    ClickSideTool(f->View<vdTableView>().GetTableFrm2(), kCloseTool);
    ASSERT_TRUE(WaitForResult(*f));
    ClickSideTool(f->View<vdTableView>().GetTableFrm1(), kCloseTool);
    Pump(std::chrono::milliseconds(50));
    EXPECT_FALSE(f->GetSessionDetails()->IsFileNameSet(1));
    EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), 0);
    EXPECT_EQ(f->View<vdTableView>().m_pTable2->RowCount(), 0);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_NOT_USABLE);
}

// A header shows only while it holds a column: none before the first compare, none over a filter that leaves
// no column, none once both files are closed; the number header stays while the grids count rows.
TEST_F(TableSession, AHeaderWithoutColumnsIsHidden)
{
    using namespace vd::addressbar;
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {File("a.csv", "id,name\n1,apple\n"), File("b.csv", "id,name\n1,apple\n")});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    Pump(std::chrono::milliseconds(50));
    vdTableView& view = f->View<vdTableView>();
    CTableCtrl* grids[2] = {view.m_pTable1, view.m_pTable2};
    for (CTableCtrl* g : grids) {
        EXPECT_FALSE(g->GetHeaderT()->IsShown()) << "no table read yet";
        EXPECT_FALSE(g->GetHeaderND()->IsShown()) << "no table read yet";
    }
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    for (CTableCtrl* g : grids) {
        EXPECT_TRUE(g->GetHeaderT()->IsShownOnScreen());
        EXPECT_TRUE(g->GetHeaderND()->IsShownOnScreen());
    }
    // The tables match: showing only the columns that differ leaves none.
    view.ShowTableItems(vd::kTableShowDiffColumns);
    Pump(std::chrono::milliseconds(50));
    Screenshot("table-headers-no-columns");
    for (CTableCtrl* g : grids) {
        ASSERT_EQ(g->GetHeaderT()->GetColumnCount(), 0u);
        EXPECT_FALSE(g->GetHeaderT()->IsShown());
        EXPECT_TRUE(g->GetHeaderND()->IsShown());
    }
    view.ShowTableItems(0);
    Pump(std::chrono::milliseconds(50));
    for (CTableCtrl* g : grids)
        EXPECT_TRUE(g->GetHeaderT()->IsShownOnScreen()) << "the columns are back";

    f->m_bComparisonCompleted = false;
    ClickSideTool(view.GetTableFrm2(), kCloseTool);
    ASSERT_TRUE(WaitForResult(*f));
    ClickSideTool(view.GetTableFrm1(), kCloseTool);
    Pump(std::chrono::milliseconds(50));
    for (CTableCtrl* g : grids)
        EXPECT_FALSE(g->GetHeaderT()->IsShown()) << "both files closed";
}

// An entry picked from a side's path history becomes the side's file, and the sides are compared with it.
TEST_F(TableSession, AHistoryEntryPickedInASidesBoxBecomesItsFile)
{
    vdMDIChildFrame* f = Open(VD_MODE_TABLE, {File("a.csv", "id,name\n1,apple\n"), File("b.csv", "id,name\n1,pear\n")});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    const std::wstring earlier = File("earlier.csv", "id,name\n1,apple\n2,fig\n");
    ASSERT_GE(f->InsertString(2, 0, earlier), 0);
    vdxComboBox* box = f->View<vdTableView>().GetTableFrm2()->GetFileCombo();
    // The entry's label may be shortened to the box; it keeps the whole path.
    int entry = wxNOT_FOUND;
    for (unsigned i = 0; i < box->GetCount(); ++i) {
        wxString kept;
        box->VDxGetLBtext(static_cast<int>(i), kept);
        if (kept == wxString(earlier))
            entry = static_cast<int>(i);
    }
    ASSERT_NE(entry, wxNOT_FOUND);
    // What the toolkit sends when the user picks the entry from the list.
    box->SetSelection(entry);
    wxCommandEvent picked(wxEVT_COMBOBOX, box->GetId());
    picked.SetEventObject(box);
    picked.SetInt(entry);
    f->m_bComparisonCompleted = false;
    box->GetEventHandler()->ProcessEvent(picked);
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), earlier);
    EXPECT_EQ(f->View<vdTableView>().GetTableFile2(), wxString(earlier));
    std::string cell;
    ASSERT_TRUE(f->GetSessionDetails()->GetTableMode()->m_TableWrapper.GetTableData(1)->GetCellTextA(3, 1, cell));
    EXPECT_EQ(cell, "fig");
}

} // namespace
