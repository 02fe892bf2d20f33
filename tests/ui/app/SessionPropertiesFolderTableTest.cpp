// The properties of open folder and table sessions: what the dialog stores reaches the compare on screen (path
// boxes, hide filters, separators, sheets), what needs the files read again asks for a compare, and the sheet
// lists of a table session's workbooks.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "FolderSessionPageFixture.h"
#include "PropertiesDriver.h"
#include "TableSessionFixture.h"
#include "ThemedScreenshots.h"
#include "commands/CommandIds.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"
#include "support/ControlInput.h"
#include "support/DocumentFixtures.h"
#include "support/PumpUntil.h"
#include "table/TableMode.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {
namespace {

// The open session's properties edited by a script, then ended with a button; over a fixture of the mode.
template <class SessionFixture>
class EditedProperties : public SessionFixture {
protected:
    void Edit(const std::function<void(Props&)>& script, int button = Props::kIdOk)
    {
        PropertiesDriver driver([&](Props& dlg) {
            script(dlg);
            PropertiesDriver::Click(dlg, button);
        });
        this->Command(ID_SESSION_PROPERTIES);
        ASSERT_EQ(driver.dialogs, 1);
        EXPECT_TRUE(driver.messages.empty()) << driver.messages.front();
        this->Pump();
    }
};

class SessionPropertiesFolders : public EditedProperties<FolderSessionPage> {
protected:
    // The rows a pane shows, by name, in order.
    static std::vector<std::string> Shown(vdMDIChildFrame& f, int pane = 1)
    {
        std::vector<std::string> rows;
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            rows.push_back(tree->GetItemText(item).utf8_string());
        return rows;
    }
};

TEST_F(SessionPropertiesFolders, StoredEditsReachTheOpenCompareAndAskForANewScan)
{
    // diff.txt differs in size, so that even the basic method tells it from same.txt.
    const std::string a = Tree("a", {{"same.txt", "1"}, {"diff.txt", "one"}, {"only-a.txt", "x"}});
    const std::string b = Tree("b", {{"same.txt", "1"}, {"diff.txt", "three"}});
    const std::string c = Tree("c", {{"same.txt", "1"}, {"new-in-c.txt", "y"}});
    SameTimes(c);
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    const std::vector<std::string> before = Shown(*f);
    ASSERT_NE(std::find(before.begin(), before.end(), "same.txt"), before.end());
    CDirResultNew* result = f->GetSessionDetails()->GetDirModes()->GetDirResult();

    // Nothing edited: still a stored page, so the rows on screen are scanned again next time. The page shows
    // the folders compared, and storing it keeps them.
    result->SetReCompare(0);
    f->SetGoBtnState(VD_GO_READY, false);
    std::array<wxString, 2> shownFolders;
    int thirdRowEnabled = 0, thirdRowWindows = 0;
    Edit([&](Props& dlg) {
        ThemedScreenshots(frame_, "session-properties-folder");
        shownFolders = {dlg.m_txtFolderFMode[0]->GetValue(), dlg.m_txtFolderFMode[1]->GetValue()};
        for (wxSizerItem* item : dlg.m_txtFolderFMode[2]->GetContainingSizer()->GetChildren())
            if (wxWindow* w = item->GetWindow()) {
                ++thirdRowWindows;
                thirdRowEnabled += w->IsEnabled() ? 1 : 0;
            }
    });
    EXPECT_EQ(thirdRowWindows, 4) << "label, field, browse and remote-open button";
    EXPECT_EQ(thirdRowEnabled, 0) << "a two-way session has no third folder";
    EXPECT_EQ(shownFolders[0], wxString::FromUTF8(a));
    EXPECT_EQ(shownFolders[1], wxString::FromUTF8(b));
    EXPECT_EQ(f->GetSessionDetails()->GetFirstObject(), wxString::FromUTF8(a).ToStdWstring());
    EXPECT_EQ(result->GetReCompare(), 1);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);
    EXPECT_EQ(Shown(*f), before);

    // Cancel stores nothing and touches nothing.
    result->SetReCompare(0);
    f->SetGoBtnState(VD_GO_READY, false);
    Edit([](Props& dlg) { SetChecked(dlg.m_chkHide[0], true); }, Props::kIdCancel);
    EXPECT_EQ(result->GetReCompare(), 0);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);
    EXPECT_EQ(Shown(*f), before);

    // "Hide same files" shows at once, without a compare.
    Edit([](Props& dlg) { SetChecked(dlg.m_chkHide[0], true); });
    EXPECT_EQ(f->GetSessionDetails()->GetFilterDirHide(-1) & 1, 1);
    std::vector<std::string> hidden = Shown(*f);
    EXPECT_EQ(std::find(hidden.begin(), hidden.end(), "same.txt"), hidden.end());
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), "diff.txt"), hidden.end());

    // Another second folder goes to its path box and its history; the go tool then compares it.
    Edit([&c](Props& dlg) {
        SetChecked(dlg.m_chkHide[0], false);
        dlg.m_txtFolderFMode[1]->SetValue(wxString::FromUTF8(c));
    });
    vdxComboBox* box = f->View<vdFolderView>().PathBox(2);
    EXPECT_EQ(box->GetWindowText(), wxString::FromUTF8(c));
    wxString first;
    ASSERT_GT(box->GetCount(), 0u);
    box->VDxGetLBtext(0, first);
    EXPECT_TRUE(first.StartsWith(wxString::FromUTF8(c))) << first;
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);
    hidden = Shown(*f);
    EXPECT_NE(std::find(hidden.begin(), hidden.end(), "same.txt"), hidden.end()) << "the hide filter is off again";
    f->Compare(0);
    ASSERT_TRUE(PumpUntil([f] { return !f->IsCompareRunning() && f->m_bComparisonCompleted; }));
    ASSERT_TRUE(WaitShown(*f));
    const std::vector<std::string> after = Shown(*f, 2);
    EXPECT_NE(std::find(after.begin(), after.end(), "new-in-c.txt"), after.end());
    EXPECT_EQ(wxString(f->GetSessionDetails()->GetFileName(2)).BeforeLast('/'),
              wxString::FromUTF8(c).BeforeLast('/'));
}

// "Text mode in result" and the text ignore options belong to the smart method: only it enables them, and the
// box keeps its state while another method is chosen.
TEST_F(SessionPropertiesFolders, TheSmartMethodsControlsFollowTheMethodAndTheirStateIsStored)
{
    const std::string a = Tree("a", {{"x.txt", "1"}});
    const std::string b = Tree("b", {{"x.txt", "2"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    vdSessionDetails& d = *f->GetSessionDetails();
    d.SetFMSCompareMethod(0);
    d.SetTextModeCompareResultInDirMode(0, -1);

    struct Shown {
        bool box = false, boxEnabled = true, ignoreEnabled = true;
    } basic, smart, full;
    const auto look = [](Props& dlg, Shown& s) {
        s.box = dlg.m_chkTextModeInResult->GetValue();
        s.boxEnabled = dlg.m_chkTextModeInResult->IsEnabled();
        s.ignoreEnabled = dlg.m_btnTextIgnoreOptions->IsEnabled();
    };
    Edit([&](Props& dlg) {
        look(dlg, basic);
        Choose(dlg.m_radioSmart);
        SetChecked(dlg.m_chkTextModeInResult, true);
        look(dlg, smart);
    });
    EXPECT_FALSE(basic.box);
    EXPECT_FALSE(basic.boxEnabled);
    EXPECT_FALSE(basic.ignoreEnabled);
    EXPECT_TRUE(smart.boxEnabled);
    EXPECT_TRUE(smart.ignoreEnabled);
    EXPECT_EQ(d.GetFMSCompareMethod(), 2);
    EXPECT_EQ(d.GetTextModeCompareResultInDirMode(-1), 1);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);

    Shown loaded;
    Edit([&](Props& dlg) {
        look(dlg, loaded);
        Choose(dlg.m_radioFull);
        look(dlg, full);
    });
    EXPECT_TRUE(loaded.box);
    EXPECT_TRUE(loaded.boxEnabled);
    EXPECT_TRUE(full.box) << "disabled, the box keeps its state";
    EXPECT_FALSE(full.boxEnabled);
    EXPECT_FALSE(full.ignoreEnabled);
    EXPECT_EQ(d.GetFMSCompareMethod(), 1);
    EXPECT_EQ(d.GetTextModeCompareResultInDirMode(-1), 1);
}

class SessionPropertiesTables : public EditedProperties<TableSessionFixture> {
protected:
    static int Columns(vdMDIChildFrame* f, int side)
    {
        return f->GetSessionDetails()->GetTableMode()->m_TableWrapper.GetRealColumnCount(side - 1);
    }
    bool CompareAgain(vdMDIChildFrame* f)
    {
        f->Compare(0);
        return PumpUntil([f] { return !f->IsCompareRunning() && f->m_bComparisonCompleted; });
    }
};

TEST_F(SessionPropertiesTables, ASeparatorOrHeaderRowEditedIsReadOnTheNextCompareAndAFilterShowsAtOnce)
{
    const std::string left = Write("left.csv", "k,v\n1,2\n3,4\n");
    const std::string right = Write("right.csv", "k|v\n1|2\n3|5\n");
    vdMDIChildFrame* f = TablesAt(left, right);
    ASSERT_NE(f, nullptr);
    vdSessionDetails& d = *f->GetSessionDetails();
    d.m_wcTableDelimiterSymbol2 = L",";
    ASSERT_TRUE(CompareAgain(f));
    ASSERT_EQ(Columns(f, 2), 1) << "read with the wrong separator, the right file is one column";

    struct Step {
        const char* name;
        std::function<void(Props&)> edit;
        bool asksForCompare;
        int columnsAfterCompare; // of side 2
    } steps[] = {
        {"nothing edited", [](Props&) {}, false, 1},
        {"separator 2 becomes |", [](Props& dlg) { dlg.m_pDelimiterTxt[1]->SetValue("|"); }, true, 2},
        {"only a hide box", [](Props& dlg) { SetChecked(dlg.m_pHideSameRowsCheck, true); }, false, 2},
        {"header row of side 2", [](Props& dlg) { SetChecked(dlg.m_pUseRow1AsHeaderCheck[1], true); }, true, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        f->SetGoBtnState(VD_GO_READY, false);
        Edit(step.edit);
        EXPECT_EQ(f->m_iGoButtonState, step.asksForCompare ? VD_GO_REFRESH : VD_GO_READY);
        ASSERT_TRUE(CompareAgain(f));
        EXPECT_EQ(Columns(f, 2), step.columnsAfterCompare);
    }
    EXPECT_EQ(d.GetDelimiter(2), L'|');
    EXPECT_TRUE(d.TestTableShowMode(1));
    EXPECT_NE(d.GetFirstRowMode(2) & 1, 0);
    EXPECT_EQ(f->GetSessionDetails()->GetTableMode()->m_TableWrapper.GetRealRowCount(1), 2u)
        << "the header row is no data row";
}

// The hide-same boxes say what the table hides once the dialog is stored: a show-only-matching filter of the
// toolbar, which the boxes do not show, goes; else hiding the same columns would hide every difference.
TEST_F(SessionPropertiesTables, StoredHideBoxesReplaceAShowOnlyMatchingFilter)
{
    const std::string left = Write("left.csv", "id,name,qty\n1,apple,5\n2,pear,7\n3,plum,9\n");
    const std::string right = Write("right.csv", "id,name,qty\n1,apple,5\n2,pear,8\n3,plum,9\n");
    vdMDIChildFrame* f = TablesAt(left, right);
    ASSERT_NE(f, nullptr);
    vdSessionDetails& d = *f->GetSessionDetails();
    const struct {
        int toolbar; // the filter chosen before the dialog
        bool columns, rows;
        int filter, shownRows;
    } cases[] = {
        {ID_SHOW_MATCH_ROW, true, false, vd::kTableShowDiffColumns, 4},
        {ID_SHOW_MATCH_ROW, false, true, vd::kTableShowDiffRows, 1},
        {ID_SHOW_MATCH_COLUMN, false, true, vd::kTableShowDiffRows, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toolbar << " then columns " << c.columns << ", rows " << c.rows);
        Command(ID_VIEW_ALL);
        Command(c.toolbar);
        ASSERT_NE(d.GetTableShowMode(-1) & (vd::kTableShowMatchRows | vd::kTableShowMatchColumns), 0);
        Edit([&c](Props& dlg) {
            // A box clicked on and off again still counts as clicked.
            SetChecked(dlg.m_pHideSameColumnsCheck, !c.columns);
            SetChecked(dlg.m_pHideSameColumnsCheck, c.columns);
            SetChecked(dlg.m_pHideSameRowsCheck, c.rows);
        });
        EXPECT_EQ(d.GetTableShowMode(-1), c.filter);
        EXPECT_EQ(f->View<vdTableView>().m_pTable1->RowCount(), c.shownRows);
        EXPECT_EQ(f->View<vdTableView>().m_pTable2->RowCount(), c.shownRows);
    }
}

// A separator is one character; a TAB is shown and typed as "^t", and a longer one a hand-edited session holds
// is shown and stored as its first character.
TEST_F(SessionPropertiesTables, SeparatorsAreOneCharacterAndATabIsCaretT)
{
    const std::string left = Write("left.csv", "k\tv\n1\t2\n");
    const std::string right = Write("right.csv", "k;v\n1;2\n");
    vdMDIChildFrame* f = TablesAt(left, right);
    ASSERT_NE(f, nullptr);
    vdSessionDetails& d = *f->GetSessionDetails();
    d.m_wcTableDelimiterSymbol1 = L"\t";
    d.m_wcTableDelimiterSymbol2 = L";;";
    wxString shown1, shown2;
    Edit([&](Props& dlg) {
        shown1 = dlg.m_pDelimiterTxt[0]->GetValue();
        shown2 = dlg.m_pDelimiterTxt[1]->GetValue();
    });
    EXPECT_EQ(shown1, "^t");
    EXPECT_EQ(shown2, ";");
    EXPECT_EQ(d.m_wcTableDelimiterSymbol1, L"\t");
    EXPECT_EQ(d.m_wcTableDelimiterSymbol2, L";");

    Edit([&](Props& dlg) {
        dlg.m_pDelimiterTxt[0]->SetValue("|");
        dlg.m_pDelimiterTxt[1]->SetValue("^t");
    });
    EXPECT_EQ(d.m_wcTableDelimiterSymbol1, L"|");
    EXPECT_EQ(d.m_wcTableDelimiterSymbol2, L"\t");
}

// The field shows the separator the open compare read each side with, and OK stores it, when the session holds
// another one or none; an edit of the field still wins.
TEST_F(SessionPropertiesTables, TheSeparatorTheCompareReadIsShownAndStored)
{
    const std::string left = Write("left.csv", "k;v\n1;2\n");
    const std::string right = Write("right.csv", "k|v\n1|2\n");
    vdMDIChildFrame* f = TablesAt(left, right);
    ASSERT_NE(f, nullptr);
    vdSessionDetails& d = *f->GetSessionDetails();
    ASSERT_EQ(Columns(f, 1), 2);
    ASSERT_EQ(Columns(f, 2), 2);
    d.m_wcTableDelimiterSymbol1 = L",";
    d.m_wcTableDelimiterSymbol2.clear();
    wxString shown1, shown2;
    Edit([&](Props& dlg) {
        shown1 = dlg.m_pDelimiterTxt[0]->GetValue();
        shown2 = dlg.m_pDelimiterTxt[1]->GetValue();
    });
    EXPECT_EQ(shown1, ";");
    EXPECT_EQ(shown2, "|");
    EXPECT_EQ(d.m_wcTableDelimiterSymbol1, L";");
    EXPECT_EQ(d.m_wcTableDelimiterSymbol2, L"|");
    Edit([&](Props& dlg) { dlg.m_pDelimiterTxt[0]->SetValue(","); });
    EXPECT_EQ(d.m_wcTableDelimiterSymbol1, L",");
    EXPECT_EQ(d.m_wcTableDelimiterSymbol2, L"|");
}

TEST_F(SessionPropertiesTables, SheetListsHoldTheWorkbooksSheetsAndAPickedSheetIsTheOneCompared)
{
    const std::string left = (dir_.path() / "left.xlsx").string();
    const std::string right = (dir_.path() / "right.xlsx").string();
    ASSERT_TRUE(MakeXlsx(left, {{"First", {{"'k'", "'v'"}, {"1", "2"}}}, {"Wide", {{"'a'", "'b'", "'c'"}}}}));
    ASSERT_TRUE(MakeXlsx(right, {{"First", {{"'k'", "'v'"}, {"1", "3"}}}, {"Wide", {{"'a'", "'b'", "'c'"}}}}));
    vdMDIChildFrame* f = TablesAt(left, right);
    ASSERT_NE(f, nullptr);
    vdSessionDetails& d = *f->GetSessionDetails();
    ASSERT_EQ(Columns(f, 2), 2);

    std::vector<wxString> entries;
    bool enabled = false;
    wxString shownFile;
    f->SetGoBtnState(VD_GO_READY, false);
    Edit([&](Props& dlg) {
        shownFile = dlg.m_txtFileTableMode[1]->GetValue();
        for (unsigned i = 0; i < dlg.m_cmbSheet[1]->GetCount(); ++i)
            entries.push_back(dlg.m_cmbSheet[1]->GetString(i));
        enabled = dlg.m_cmbSheet[1]->IsEnabled();
        Pick(dlg.m_cmbSheet[1], 1);
        ThemedScreenshots(frame_, "session-properties-table");
    });
    EXPECT_EQ(shownFile, wxString::FromUTF8(right)) << "the workbook, not the copy its sheet was read into";
    EXPECT_EQ(entries, (std::vector<wxString>{"First", "Wide"}));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(std::wstring(d.GetSheetName(2)), L"Wide");
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);
    ASSERT_TRUE(CompareAgain(f));
    EXPECT_EQ(Columns(f, 2), 3) << "the picked sheet is the one read";
    EXPECT_EQ(Columns(f, 1), 2);

    // A name stored in other letter case selects its sheet; not picking keeps the stored name.
    d.SetSheetName(1, L"wIDE");
    int selected = -1;
    Edit([&](Props& dlg) { selected = dlg.m_cmbSheet[0]->GetSelection(); });
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(std::wstring(d.GetSheetName(1)), L"wIDE");

    // The sheets the session knew from an older workbook give way to the workbook's own list; a stored sheet the
    // workbook lacks gives way to the first sheet, which the list shows and the compare reads.
    d.m_mXlsSheets1.clear();
    d.m_mXlsSheets1[L"Old"] = {L"/nowhere/Old", false};
    d.SetSheetName(1, L"Gone");
    entries.clear();
    Edit([&](Props& dlg) {
        for (unsigned i = 0; i < dlg.m_cmbSheet[0]->GetCount(); ++i)
            entries.push_back(dlg.m_cmbSheet[0]->GetString(i));
        selected = dlg.m_cmbSheet[0]->GetSelection();
    });
    EXPECT_EQ(entries, (std::vector<wxString>{"First", "Wide"}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(std::wstring(d.GetSheetName(1)), L"First");
}

TEST_F(SessionPropertiesTables, ATextTableHasNoSheetList)
{
    const std::string left = Write("left.csv", "k,v\n");
    const std::string right = Write("right.csv", "k,v\n");
    vdMDIChildFrame* f = TablesAt(left, right);
    ASSERT_NE(f, nullptr);
    bool enabled = true;
    unsigned count = 1;
    Edit([&](Props& dlg) {
        enabled = dlg.m_cmbSheet[0]->IsEnabled();
        count = dlg.m_cmbSheet[0]->GetCount();
    });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(count, 0u);
}

} // namespace
} // namespace vdtest
