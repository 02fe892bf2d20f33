// The path boxes of a table session, driven by keys through the display: Enter takes the typed file as the
// side's input and compares once both sides have one, a name that is no file is refused, the box shows the
// side's file again and the kept tables are compared; Tab goes from the first box to the second and on to the go
// tool; a table pair named on the command line opens compared.
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include "SessionPageFixture.h"
#include "commands/CommandIds.h"
#include "sessionframe/ui/GoButton.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class TableSessionPath : public SessionPageTest {
protected:
    static vdxComboBox* Box(vdMDIChildFrame* f, int side)
    {
        return (side == 1 ? f->GetTableFrm1() : f->GetTableFrm2())->GetFileCombo();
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
    static bool WaitForTables(vdMDIChildFrame* f)
    {
        return PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); });
    }
};

TEST_F(TableSessionPath, EnterTakesTheTypedFileAndComparesOnceBothSidesHaveOne)
{
    const std::string a = Write("a.csv", "id,name\n1,apple\n2,pear\n");
    const std::string b = Write("b.csv", "id,name\n1,apple\n2,plum\n3,fig\n");
    vdMDIChildFrame* f = NewSession(ID_SESSION_NEW_SESSION_TABLE);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->GetTableFrm1(), nullptr);
    EXPECT_EQ(Box(f, 1)->GetTargetType(), korta_util::TABLE_COMBO);

    TypeAndEnter(f, 1, a);
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(a).ToStdWstring());
    EXPECT_FALSE(f->IsCompareRunning()) << "one side alone is not compared";
    EXPECT_EQ(f->m_pTable1->RowCount(), 0);

    TypeAndEnter(f, 2, b);
    ASSERT_TRUE(WaitForTables(f));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
    EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
    EXPECT_EQ(f->m_pTable1->RowCount(), 4) << "the added row is held open on the left";
    ASSERT_EQ(f->m_pTable2->RowCount(), 4);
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
        EXPECT_EQ(f->m_pTable2->RowCount(), 2) << "the kept table, not the refused name";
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
    wxAuiToolBar* go = f->m_toolbarGoButtonTable;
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
    ASSERT_NE(f->GetTableFrm1(), nullptr) << "the session is a table session";
    ASSERT_TRUE(WaitForTables(f));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(a).ToStdWstring());
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
    EXPECT_TRUE(f->GetErrorNotice().empty()) << f->GetErrorNotice();
    EXPECT_EQ(f->m_pTable1->RowCount(), 4);
    EXPECT_EQ(f->m_pTable2->RowCount(), 4);
    EXPECT_EQ(Box(f, 1)->GetWindowText(), wxString::FromUTF8(a)) << "the path boxes show the files";
    EXPECT_EQ(Box(f, 2)->GetWindowText(), wxString::FromUTF8(b));
    // The status bar's state comes from the table compare: the tables differ.
    unsigned set = 99;
    ASSERT_TRUE(Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetStatusBarSet(set));
    EXPECT_EQ(set, 0u) << "different: neither equal nor nothing to compare";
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
    ASSERT_EQ(f->m_pTable1->RowCount(), 4);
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
        EXPECT_EQ(f->m_pTable1->RowCount(), c.rows);
        EXPECT_EQ(f->m_pTable2->RowCount(), c.rows);
    }
}

} // namespace
} // namespace vdtest
