// A table side's changes against what would drop or misname them: another file loaded into a changed side (typed,
// dropped or picked from the side's history) asks about the changes first, a gone file picked from the history is
// offered for removal from it, the session's own save is not taken for another program's change, a spreadsheet
// side is saved as a CSV file beside its workbook, a converted document's beside it under a name asked, and a name
// chosen at a question is the side's file from then on.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>

#include <wx/filedlg.h>
#include <wx/textctrl.h>

#include "TableSessionFixture.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/encoding/EncodingList.h"
#include "foundation/encoding/EncodingTable.h"
#include "support/DocumentFixtures.h"
#include "support/ControlInput.h"
#include "support/ModalAnswers.h"
#include "support/ModalClicks.h"
#include "support/ModalScript.h"
#include "support/PumpUntil.h"
#include "support/TypeIntoFileChooser.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "session/RemoteInputs.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/DetectFilesOnChage.h"
#include "sessionframe/ui/SaveMerge.h"
#include "sessionframe/ui/table/TableView.h"

namespace vdtest {
namespace {

class TableSideChanges : public TableSessionFixture {
protected:
    static vdxComboBox& Box(vdMDIChildFrame* f, int side)
    {
        return *f->View<vdTableView>().TablePane(side)->GetFileCombo();
    }
    // The path typed into the side's box and confirmed with Enter.
    static void Type(vdMDIChildFrame* f, int side, const std::string& path)
    {
        vdxComboBox& box = Box(f, side);
        box.ChangeValue(wxString::FromUTF8(path));
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box.GetId());
        enter.SetEventObject(&box);
        box.GetEventHandler()->ProcessEvent(enter);
        Pump();
    }
    // The path put into the side's history and picked from the box's list.
    static void Pick(vdMDIChildFrame* f, int side, const std::string& path)
    {
        f->InsertString(side, 0, wxString::FromUTF8(path).ToStdWstring());
        vdxComboBox& box = Box(f, side);
        int index = -1;
        for (unsigned i = 0; i < box.GetCount() && index < 0; ++i) {
            wxString entry;
            box.VDxGetLBtext(static_cast<int>(i), entry);
            if (entry == wxString::FromUTF8(path))
                index = static_cast<int>(i);
        }
        ASSERT_GE(index, 0) << "the history does not list " << path;
        box.SetSelection(index);
        wxCommandEvent picked(wxEVT_COMBOBOX, box.GetId());
        picked.SetInt(index);
        picked.SetEventObject(&box);
        box.GetEventHandler()->ProcessEvent(picked);
        Pump();
    }
    static bool InHistory(vdMDIChildFrame* f, int side, const std::string& path)
    {
        vdxComboBox& box = Box(f, side);
        for (unsigned i = 0; i < box.GetCount(); ++i) {
            wxString entry;
            box.VDxGetLBtext(static_cast<int>(i), entry);
            if (entry == wxString::FromUTF8(path))
                return true;
        }
        return false;
    }
    static bool Compared(vdMDIChildFrame* f)
    {
        return PumpUntil([f] { return f->m_bComparisonCompleted && !f->IsCompareRunning(); });
    }
    static std::wstring Name(vdMDIChildFrame* f, int side) { return f->GetSessionDetails()->GetFileName(side); }
    static std::wstring Wide(const std::string& path) { return wxString::FromUTF8(path).ToStdWstring(); }
    // Sets a file's time back, so that a write now shows as a change of time.
    static void Age(const std::string& path)
    {
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    }
};

TEST_F(TableSideChanges, AnotherFileForAChangedSideOffersItsChangesFirst)
{
    using Load = std::function<void(vdMDIChildFrame*, const std::string&)>;
    const Load typed = [](vdMDIChildFrame* f, const std::string& p) { Type(f, 2, p); };
    const Load dropped = [](vdMDIChildFrame* f, const std::string& p) {
        f->View<vdTableView>().LoadDroppedTable(2, wxString::FromUTF8(p));
    };
    const Load picked = [](vdMDIChildFrame* f, const std::string& p) { Pick(f, 2, p); };
    struct Case {
        const char* name;
        Load load;
        int answer;
    };
    const Case cases[] = {
        {"typed, Cancel", typed, wxID_CANCEL}, {"typed, No", typed, wxID_NO},     {"typed, Yes", typed, wxID_YES},
        {"dropped, Cancel", dropped, wxID_CANCEL}, {"dropped, No", dropped, wxID_NO},
        {"picked, Cancel", picked, wxID_CANCEL}, {"picked, Yes", picked, wxID_YES},
    };
    const std::string merged = "id,name,qty\n1,apple,3\n2,pear,5\n3,kiwi,9\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stem = std::to_string(&c - cases);
        vdMDIChildFrame* f = Tables(kLeft, kRight, "csv", stem);
        ASSERT_NE(f, nullptr);
        const std::string other = Write(stem + "other.csv", "id,name,qty\n1,fig,1\n");
        yes_.answer = wxID_YES; // the merge question
        PickCellOnBoth(f, 1, 2, 1);
        Command(ID_CELL_MERGE_LEFT_TO_RIGHT);
        ASSERT_EQ(Cell(f, 2, 2, 1), "pear");
        yes_.answer = c.answer;
        const std::size_t asked = yes_.messages.size();
        f->m_bComparisonCompleted = false;
        if (c.answer == wxID_YES) {
            // Merged changes are saved under the name the dialog gives, typed over the offered name's stem (which
            // keeps its extension). A stem no file in the folder starts with: on a busy machine the chooser's
            // inline completion would otherwise add the extension a second time.
            const std::filesystem::path own(rightPath_);
            TypeIntoFileChooser saveAs(wxString::FromUTF8((own.parent_path() / ("chosen" + stem)).string()));
            c.load(f, other);
            EXPECT_EQ(saveAs.shown, 1) << "no name was asked for the merged changes";
        } else {
            ModalAnswers saveAs(wxID_CANCEL); // no other dialog may come up
            c.load(f, other);
            EXPECT_EQ(saveAs.shown, 0);
        }
        ASSERT_EQ(yes_.messages.size(), asked + 1) << "the change was not offered for saving";
        EXPECT_NE(yes_.messages.back().find(L"has been changed"), std::wstring::npos) << yes_.messages.back();
        if (c.answer == wxID_CANCEL) {
            EXPECT_EQ(Name(f, 2), Wide(rightPath_));
            EXPECT_EQ(Box(f, 2).GetWindowText(), wxString::FromUTF8(rightPath_)) << "the box shows the kept file";
            EXPECT_EQ(Cell(f, 2, 2, 1), "pear") << "the change was dropped";
            EXPECT_EQ(Bytes(rightPath_), kRight);
            continue;
        }
        ASSERT_TRUE(Compared(f));
        EXPECT_EQ(Name(f, 2), Wide(other));
        EXPECT_EQ(Cell(f, 2, 1, 1), "fig") << "the other file is not shown";
        EXPECT_EQ(Bytes(rightPath_), kRight) << "the side's own file is written only under its own name";
        if (c.answer == wxID_YES) {
            const std::filesystem::path chosen =
                std::filesystem::path(rightPath_).parent_path() / ("chosen" + stem + ".csv");
            EXPECT_EQ(Bytes(chosen.string()), merged) << "the merged changes are not in the file named";
        }
        EXPECT_FALSE(Offered(ID_MERGE_UNDO)) << "the dropped table's change can still be undone";
    }
}

TEST_F(TableSideChanges, AGoneFilePickedFromTheHistoryIsOfferedForRemovalAndTheSideKeepsItsTable)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    const std::string gone = Write("gone.csv", "id\n1\n");
    f->InsertString(2, 0, Wide(gone));
    std::filesystem::remove(gone);
    vdConfig::Instance()->SetHistoryDoesNotContain(true);
    yes_.answer = wxID_YES;
    const std::size_t asked = yes_.messages.size();
    ModalAnswers notices(wxID_OK);
    Pick(f, 2, gone);
    EXPECT_EQ(notices.shown, 0) << "a notice in place of the question";
    ASSERT_EQ(yes_.messages.size(), asked + 1);
    EXPECT_NE(yes_.messages.back().find(L"remove this filepath from the history"), std::wstring::npos)
        << yes_.messages.back();
    EXPECT_FALSE(InHistory(f, 2, gone));
    EXPECT_EQ(Name(f, 2), Wide(rightPath_));
    EXPECT_TRUE(f->GetSessionDetails()->IsFileNameSet(2));
    EXPECT_EQ(Box(f, 2).GetWindowText(), wxString::FromUTF8(rightPath_));
    EXPECT_EQ(Cell(f, 2, 2, 1), "plum");
}

// Refresh reads both files again: an edit not yet saved is offered for saving first, as in a text session.
TEST_F(TableSideChanges, RefreshOffersAnEditNotYetSavedFirst)
{
    const std::string edited = "id,name,qty\n1,fig,3\n2,pear,5\n3,kiwi,7\n";
    for (const int answer : {wxID_CANCEL, wxID_NO, wxID_YES}) {
        SCOPED_TRACE(answer);
        const std::string stem = std::to_string(answer);
        vdMDIChildFrame* f = Tables(kLeft, kRight, "csv", stem);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(Mode(f).EditCell(1, 2, 1, "fig"));
        ASSERT_EQ(Cell(f, 1, 1, 1), "fig");
        yes_.answer = answer;
        const std::size_t asked = yes_.messages.size();
        f->m_bComparisonCompleted = false;
        {
            ModalAnswers saveAs(wxID_CANCEL); // no other dialog may come up
            Command(ID_VIEW_REFRESH);
            EXPECT_EQ(saveAs.shown, 0);
        }
        ASSERT_EQ(yes_.messages.size(), asked + 1) << "the edit was dropped without a question";
        EXPECT_NE(yes_.messages.back().find(Wide(leftPath_)), std::wstring::npos) << yes_.messages.back();
        if (answer == wxID_CANCEL) {
            Pump();
            EXPECT_FALSE(f->IsCompareRunning());
            EXPECT_EQ(Cell(f, 1, 1, 1), "fig") << "Cancel dropped the edit";
            EXPECT_TRUE(Offered(ID_MERGE_UNDO));
            EXPECT_EQ(Bytes(leftPath_), kLeft);
            continue;
        }
        ASSERT_TRUE(Compared(f));
        EXPECT_EQ(Bytes(leftPath_), answer == wxID_YES ? edited : kLeft);
        EXPECT_EQ(Cell(f, 1, 1, 1), answer == wxID_YES ? "fig" : "apple") << "the refresh did not read the file";
        EXPECT_FALSE(Offered(ID_MERGE_UNDO)) << "an edit of the table read again can still be undone";
    }
}

// Refresh settles a server's side as closing the session does, in one round with the local side: a Cancel to
// either question asks nothing more, compares nothing and keeps both edits, also those of a server's side
// answered No before it.
TEST_F(TableSideChanges, RefreshKeepsAServersSideEditsUntilEverySideIsAnswered)
{
    struct Case {
        const char* name;
        int server;
        std::deque<int> answers;
        std::size_t questions;
    };
    const Case cases[] = {
        {"server on the right, Cancel to the left", 2, {wxID_CANCEL}, 1},
        {"server on the left answered No, Cancel to the right", 1, {wxID_NO, wxID_CANCEL}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Tables(kLeft, kRight, "csv", std::to_string(c.server));
        ASSERT_NE(f, nullptr);
        const std::wstring address = L"ftp://127.0.0.1/far/side.csv";
        vdSessionDetails* d = f->GetSessionDetails();
        vd::SetRemoteFile(*d, c.server, address);
        d->m_stFTPData[c.server - 1]._sLocalFTPDir = Wide(c.server == 1 ? leftPath_ : rightPath_);
        ASSERT_TRUE(Mode(f).EditCell(1, 2, 1, "fig"));
        ASSERT_TRUE(Mode(f).EditCell(2, 3, 1, "lime"));
        yes_.queued = c.answers;
        yes_.answer = wxID_YES; // a question past the Cancel would save
        const std::size_t asked = yes_.messages.size();
        f->m_bComparisonCompleted = false;
        Command(ID_VIEW_REFRESH);
        Pump();
        ASSERT_EQ(yes_.messages.size(), asked + c.questions);
        EXPECT_NE(yes_.messages[asked].find(c.server == 1 ? address : Wide(leftPath_)), std::wstring::npos)
            << yes_.messages[asked];
        EXPECT_FALSE(f->IsCompareRunning());
        EXPECT_FALSE(f->m_bComparisonCompleted);
        EXPECT_EQ(Cell(f, 1, 1, 1), "fig");
        EXPECT_EQ(Cell(f, 2, 2, 1), "lime");
        EXPECT_EQ(Mode(f).NeedToSaveFTPMergedFiles(), c.server) << "the server's side no longer counts as changed";
        EXPECT_NE(Mode(f).GetUndoFrames() & (c.server == 1 ? 2 : 1), 0) << "the local side's edit is not unsaved";
        EXPECT_EQ(Bytes(leftPath_), kLeft);
        EXPECT_EQ(Bytes(rightPath_), kRight);
    }
}

// Yes (or All) to reloading one side's file changed by another program reads that side again, its own edits going
// with it; the other side's file did not change, so its edit not yet saved is offered for saving, not read away
// with it. A Cancel there reads nothing again and drops nothing, and that change is not asked about again: only
// a later change of the file is.
TEST_F(TableSideChanges, ReloadingOneChangedSideOffersTheOtherSidesEditFirst)
{
    services_.m_bDetectFileOnChange = 1;
    const int buttons[] = {wxID_OK, CCDetectFilesOnChage::kAllId};
    for (const int button : buttons) {
        SCOPED_TRACE(button == wxID_OK ? "Yes" : "All");
        const std::string stem = std::to_string(button);
        const std::string left = Write(stem + "changed-left.csv", kLeft);
        const std::string right = Write(stem + "changed-right.csv", kRight);
        Age(left);
        Age(right);
        vdMDIChildFrame* f = TablesAt(left, right);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(Mode(f).EditCell(2, 2, 1, "fig"));
        ASSERT_TRUE(Mode(f).EditCell(1, 3, 1, "lime")); // goes with the side read again, unasked
        WriteText(left, "id,name,qty\n1,date,3\n2,pear,5\n3,kiwi,7\n");
        // Cancel to the other side's edit the first time; Yes after the file changed once more.
        yes_.answer = wxID_CANCEL;
        const std::size_t asked = yes_.messages.size();
        f->m_bComparisonCompleted = false;
        const auto activate = [this] {
            wxActivateEvent active(wxEVT_ACTIVATE, true);
            frame_->GetEventHandler()->ProcessEvent(active);
        };
        const std::string onDisk = "id,name,qty\n1,quince,3\n2,pear,5\n3,kiwi,7\n";
        {
            ModalScript reload([&](wxDialog* d) { ClickButton(d, button); });
            activate();
            ASSERT_TRUE(PumpUntil([&] { return yes_.messages.size() > asked; })) << "nothing was asked";
            EXPECT_NE(yes_.messages[asked].find(Wide(right)), std::wstring::npos) << yes_.messages[asked];
            // The program coming to the front again (closing the question may have done so already) asks nothing.
            activate();
            EXPECT_FALSE(vdtest::PumpUntil([&] { return reload.shown > 1 || yes_.messages.size() > asked + 1; },
                                           std::chrono::seconds(2)))
                << "the change cancelled was asked about again";
            EXPECT_EQ(reload.shown, 1);
            EXPECT_EQ(yes_.messages.size(), asked + 1);
            EXPECT_FALSE(f->m_bComparisonCompleted) << "compared after a Cancel";
            EXPECT_EQ(Cell(f, 1, 1, 1), "apple");
            EXPECT_EQ(Cell(f, 1, 2, 1), "lime");
            EXPECT_NE(Mode(f).GetUndoFrames() & 1, 0) << "the kept side's edit no longer counts as unsaved";
            EXPECT_EQ(Cell(f, 2, 1, 1), "fig");
            EXPECT_EQ(Bytes(right), kRight);
            // A new change of the file is asked about.
            WriteText(left, onDisk);
            Age(left);
            yes_.answer = wxID_YES;
            activate();
            ASSERT_TRUE(PumpUntil([&] { return reload.shown == 2 && f->m_bComparisonCompleted; }))
                << "the new change was not asked about";
            ASSERT_TRUE(Compared(f));
            EXPECT_EQ(reload.shown, 2);
        }
        EXPECT_EQ(yes_.messages.size(), asked + 2);
        EXPECT_EQ(Cell(f, 1, 1, 1), "quince") << "the changed file was not read again";
        EXPECT_EQ(Cell(f, 1, 2, 1), "pear");
        EXPECT_EQ(Cell(f, 2, 1, 1), "fig");
        EXPECT_EQ(Bytes(right), "id,name,qty\n1,fig,3\n2,plum,5\n3,kiwi,9\n");
        EXPECT_EQ(Bytes(left), onDisk);
        // Both sides are what their files hold: a refresh has nothing to ask about.
        const std::size_t settled = yes_.messages.size();
        f->m_bComparisonCompleted = false;
        Command(ID_VIEW_REFRESH);
        ASSERT_TRUE(Compared(f));
        EXPECT_EQ(yes_.messages.size(), settled) << yes_.messages.back();
        EXPECT_EQ(Cell(f, 1, 1, 1), "quince");
    }
}

TEST_F(TableSideChanges, TheSessionsOwnSaveIsNotTakenForAChangeOnDisk)
{
    services_.m_bDetectFileOnChange = 1;
    const std::string left = Write("aged-left.csv", kLeft), right = Write("aged-right.csv", kRight);
    Age(left);
    Age(right);
    vdMDIChildFrame* f = TablesAt(left, right);
    ASSERT_NE(f, nullptr);
    PickCellOnBoth(f, 1, 2, 1);
    Command(ID_CELL_MERGE_LEFT_TO_RIGHT);
    EXPECT_EQ(Save(), 1);
    ASSERT_NE(Bytes(right), kRight) << "nothing was saved";
    ModalAnswers reload(wxID_CANCEL);
    wxActivateEvent active(wxEVT_ACTIVATE, true);
    frame_->GetEventHandler()->ProcessEvent(active);
    Pump();
    EXPECT_EQ(reload.shown, 0) << "the session asked to reload the file it wrote itself";
}

TEST_F(TableSideChanges, ASpreadsheetSideIsSavedAsACsvFileBesideItsWorkbook)
{
    const std::filesystem::path book = dir_.path() / "book.xlsx";
    ASSERT_TRUE(MakeXlsx(book, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}, {"2", "'pear'"}}}}));
    const std::string workbook = Bytes(book.string());
    // A CSV file of that name is there already: the save takes a free name beside it.
    const std::string taken = Write("book.xlsx.csv", "taken\n");
    const std::string right = Write("plain.csv", "id,name\n1,apple\n2,plum\n");
    vdMDIChildFrame* f = TablesAt(book.string(), right);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Cell(f, 1, 2, 1), "pear");
    PickCellOnBoth(f, 2, 2, 1);
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    ASSERT_EQ(Cell(f, 1, 2, 1), "plum");
    const std::size_t asked = yes_.messages.size();
    EXPECT_EQ(Save(), 1);
    ASSERT_GT(yes_.messages.size(), asked);
    EXPECT_NE(yes_.messages[asked].find(L"Microsoft Excel"), std::wstring::npos) << yes_.messages[asked];
    const std::string csv = (dir_.path() / "book.xlsx_0.csv").string();
    ASSERT_TRUE(std::filesystem::exists(csv)) << "no CSV file beside the workbook";
    EXPECT_EQ(Bytes(csv), "id\tname\n1\tapple\n2\tplum\n");
    EXPECT_EQ(Bytes(taken), "taken\n");
    EXPECT_EQ(Bytes(book.string()), workbook) << "the workbook was written";
    EXPECT_EQ(yes_.messages.size(), asked + 1) << "the save said: " << yes_.messages.back();
    EXPECT_EQ(Mode(f).OnUpdateMSave(), 0) << "the side still counts as changed";
    EXPECT_EQ(Cell(f, 1, 2, 1), "plum");
}

// After the save a spreadsheet side is the CSV file written: its box names it, and a refresh reads that file, not
// the workbook, which stays as it was.
TEST_F(TableSideChanges, ASavedSpreadsheetSideBecomesTheCsvFileWritten)
{
    const std::filesystem::path left = dir_.path() / "pair-left.xlsx", right = dir_.path() / "pair-right.xlsx";
    ASSERT_TRUE(MakeXlsx(left, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}, {"2", "'pear'"}}}}));
    ASSERT_TRUE(MakeXlsx(right, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}, {"2", "'plum'"}}}}));
    const std::string workbook = Bytes(left.string());
    vdMDIChildFrame* f = TablesAt(left.string(), right.string());
    ASSERT_NE(f, nullptr);
    PickCellOnBoth(f, 2, 2, 1);
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    ASSERT_EQ(Cell(f, 1, 2, 1), "plum");
    EXPECT_EQ(Save(), 1);
    const std::string csv = left.string() + ".csv";
    ASSERT_TRUE(std::filesystem::exists(csv)) << "no CSV file beside the workbook";
    EXPECT_EQ(Bytes(csv), "id\tname\n1\tapple\n2\tplum\n");
    EXPECT_EQ(Bytes(left.string()), workbook) << "the workbook was written";
    EXPECT_EQ(Box(f, 1).GetWindowText(), wxString::FromUTF8(csv)) << "the box does not name the file written";
    EXPECT_EQ(f->GetSessionDetails()->SelectFileName(1, 0), Wide(csv));
    EXPECT_EQ(Box(f, 2).GetWindowText(), wxString::FromUTF8(right.string())) << "the unsaved side changed its name";
    // Another program changes the CSV file: the refresh shows that change, so it read the file written.
    WriteText(csv, "id\tname\n1\tapple\n2\tquince\n");
    f->m_bComparisonCompleted = false;
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(Compared(f));
    EXPECT_EQ(Cell(f, 1, 2, 1), "quince") << "the refresh read the workbook";
    EXPECT_EQ(Cell(f, 2, 2, 1), "plum");
    EXPECT_EQ(Box(f, 1).GetWindowText(), wxString::FromUTF8(csv));
    // A second save of that side writes the CSV file itself; no other name is made up beside it.
    PickCellOnBoth(f, 2, 2, 1);
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(Bytes(csv), "id\tname\n1\tapple\n2\tplum\n");
    EXPECT_FALSE(std::filesystem::exists(left.string() + "_0.csv"));
    EXPECT_FALSE(std::filesystem::exists(csv + ".csv"));
    EXPECT_EQ(Bytes(left.string()), workbook);
}

// The CSV file a sheet is saved to is TAB-separated and unquoted: read again by a refresh, cells holding commas or
// colons stay whole, and the record keeps the separator for a reopened session.
TEST_F(TableSideChanges, ASavedSheetIsReadBackWithTheSeparatorItWasWrittenWith)
{
    // More colons than TABs in the file written: a separator guessed from it would be the colon.
    const auto people = [](const char* late) {
        return std::vector<std::pair<std::string, FixtureRows>>{
            {"People", {{"'who'", "'at'"}, {"'Smith, John'", "'12:30:00'"}, {"'Doe, Jane'", late}}}};
    };
    const std::filesystem::path left = dir_.path() / "people.xlsx", right = dir_.path() / "people-new.xlsx";
    ASSERT_TRUE(MakeXlsx(left, people("'09:15:00'")));
    ASSERT_TRUE(MakeXlsx(right, people("'10:00:00'")));
    vdMDIChildFrame* f = TablesAt(left.string(), right.string());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Cell(f, 1, 2, 1), "09:15:00");
    PickCellOnBoth(f, 2, 2, 1);
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    ASSERT_EQ(Cell(f, 1, 2, 1), "10:00:00");
    EXPECT_EQ(Save(), 1);
    const std::string csv = left.string() + ".csv";
    ASSERT_EQ(Bytes(csv), "who\tat\nSmith, John\t12:30:00\nDoe, Jane\t10:00:00\n");
    EXPECT_EQ(f->GetSessionDetails()->GetDelimiter(1), L'\t');
    f->m_bComparisonCompleted = false;
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(Compared(f));
    const char* const expected[3][2] = {{"who", "at"}, {"Smith, John", "12:30:00"}, {"Doe, Jane", "10:00:00"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(Cell(f, 1, row, column), expected[row][column]) << "row " << row << ", column " << column;
}

// Both sides read from one workbook, saved together, go to two CSV files: side 2's proposed name avoids side
// 1's, so neither file is written over by the other. Both sides named one file is refused and writes nothing.
TEST_F(TableSideChanges, BothSidesOfOneWorkbookAreNotSavedIntoOneFile)
{
    const std::filesystem::path book = dir_.path() / "two.xlsx";
    ASSERT_TRUE(MakeXlsx(book, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}, {"2", "'pear'"}}}}));
    const std::string csv = book.string() + ".csv", other = (dir_.path() / "two.xlsx_0.csv").string();
    for (const bool sameName : {true, false}) {
        SCOPED_TRACE(sameName ? "one name for both" : "as proposed");
        vdMDIChildFrame* f = TablesAt(book.string(), book.string());
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(Mode(f).EditCell(1, 2, 1, "fig"));
        ASSERT_TRUE(Mode(f).EditCell(2, 3, 1, "plum"));
        wxString proposed[2];
        const std::size_t asked = yes_.messages.size();
        {
            ModalScript ok([&](wxDialog* d) {
                auto* dlg = dynamic_cast<CSaveMerge*>(d);
                ASSERT_NE(dlg, nullptr);
                proposed[0] = dlg->m_txtSaveFirstFile->GetValue();
                proposed[1] = dlg->m_txtSaveSecondFile->GetValue();
                if (sameName)
                    dlg->m_txtSaveSecondFile->SetValue(proposed[0]);
                ClickButton(dlg, wxID_OK);
            });
            Command(ID_FILE_SAVE_CHANGES);
            EXPECT_EQ(ok.shown, 1);
        }
        EXPECT_EQ(proposed[0], wxString::FromUTF8(csv));
        EXPECT_EQ(proposed[1], wxString::FromUTF8(other)) << "side 2 is proposed side 1's file";
        if (sameName) {
            ASSERT_GT(yes_.messages.size(), asked + 1) << "one file for both sides was not refused";
            EXPECT_NE(yes_.messages.back().find(L"Both sides cannot be saved as one file"), std::wstring::npos)
                << yes_.messages.back();
            EXPECT_FALSE(std::filesystem::exists(csv)) << "written though refused";
            EXPECT_NE(Mode(f).OnUpdateMSave(), 0) << "the changes count as saved";
        } else {
            EXPECT_EQ(Bytes(csv), "id\tname\n1\tfig\n2\tpear\n");
            EXPECT_EQ(Bytes(other), "id\tname\n1\tapple\n2\tplum\n");
            EXPECT_EQ(Box(f, 1).GetWindowText(), wxString::FromUTF8(csv));
            EXPECT_EQ(Box(f, 2).GetWindowText(), wxString::FromUTF8(other));
        }
    }
}

// A side read again in another encoding: its merges are asked about first (Cancel changes nothing), its cells
// then read in the encoding chosen, which its save keeps.
TEST_F(TableSideChanges, AnEncodingChosenForASideReadsItAgainInThatEncoding)
{
    vdMDIChildFrame* f = Tables("k,v\n1,\xE4\n2,b\n", "k,v\n1,a\n2,c\n");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Cell(f, 1, 1, 1), "\xC3\xA4") << "read as Western text";
    unsigned cyrillic = 0;
    for (const stEncodingData& e : services_.GetEncodings())
        if (e.uiCodePage_ == ENC_WIN_1251)
            cyrillic = e.uiCmdId_;
    ASSERT_NE(cyrillic, 0u);
    PickCellOnBoth(f, 2, 2, 1);
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    ASSERT_EQ(Cell(f, 1, 2, 1), "c");
    struct Case {
        int answer;
        bool read; // read again in the new encoding
    } cases[] = {{wxID_CANCEL, false}, {wxID_NO, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        yes_.answer = c.answer;
        const std::size_t asked = yes_.messages.size();
        f->m_bComparisonCompleted = false;
        EXPECT_EQ(f->View<vdTableView>().ChangeTableCodePage(1, cyrillic), c.read);
        ASSERT_EQ(yes_.messages.size(), asked + 1) << "the merge was not asked about";
        EXPECT_NE(yes_.messages.back().find(L"all merges will be lost"), std::wstring::npos);
        if (!c.read) {
            EXPECT_EQ(Cell(f, 1, 2, 1), "c") << "Cancel dropped the merge";
            EXPECT_EQ(Cell(f, 1, 1, 1), "\xC3\xA4");
            continue;
        }
        ASSERT_TRUE(Compared(f));
        EXPECT_EQ(Cell(f, 1, 1, 1), "\xD0\xB4") << "not read as Cyrillic text";
        EXPECT_EQ(Cell(f, 1, 2, 1), "b") << "the merge answered No to was kept";
    }
    yes_.answer = wxID_YES;
    PickCellOnBoth(f, 2, 2, 1);
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    EXPECT_EQ(Save(), 1);
    EXPECT_EQ(Bytes(leftPath_), "k,v\n1,\xE4\n2,c\n") << "the save left the chosen encoding";
}

// A converted document's table is text in the session's temporary folder, which goes with the session: Yes to the
// question about its edits asks a name, offered beside the document, and names the document in the question.
// Saved, the side goes on as the text file written; the document is never written.
TEST_F(TableSideChanges, AConvertedDocumentsEditsAreSavedBesideItUnderANameAsked)
{
    const std::filesystem::path other = dir_.path() / "other.docx";
    ASSERT_TRUE(MakeDocx(other, WordBodyXml({WordRun("alpha"), WordRun("gamma")})));
    for (const char* name : {"memo.docx", "memo.pdf"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path document = dir_.path() / name;
        if (document.extension() == ".pdf")
            MakePdf(document, {"alpha", "beta"});
        else
            ASSERT_TRUE(MakeDocx(document, WordBodyXml({WordRun("alpha"), WordRun("beta")})));
        const std::string original = Bytes(document.string());
        vdMDIChildFrame* f = TablesAt(document.string(), other.string());
        ASSERT_NE(f, nullptr);
        const std::wstring working = Mode(f).GetFileName(1);
        ASSERT_TRUE(Mode(f).EditCell(1, 1, 0, "EDITED"));
        const std::size_t asked = yes_.messages.size();
        {
            ModalAnswers cancel(wxID_CANCEL);
            EXPECT_FALSE(Mode(f).TryToSaveTables(false)) << "a name not given still let the session go";
            EXPECT_EQ(cancel.shown, 1) << "no name was asked for the document's edits";
        }
        ASSERT_GT(yes_.messages.size(), asked);
        EXPECT_NE(yes_.messages[asked].find(document.wstring()), std::wstring::npos) << yes_.messages[asked];
        EXPECT_EQ(Cell(f, 1, 0, 0), "EDITED") << "Cancel at the name dropped the edit";
        // A name typed into the chooser: the edit goes there and the session
        // goes on with that file.
        {
            TypeIntoFileChooser saveAs(wxString((dir_.path() / "saved").wstring()));
            ASSERT_TRUE(Mode(f).TryToSaveTables(false));
            EXPECT_EQ(saveAs.shown, 1);
        }
        const std::wstring chosen = Name(f, 1);
        EXPECT_EQ(std::filesystem::path(chosen).parent_path(), dir_.path());
        EXPECT_NE(Bytes(wxString(chosen).ToStdString()).find("EDITED"), std::string::npos);
        EXPECT_EQ(Bytes(document.string()), original) << "the document was written";
        if (std::filesystem::exists(working))
            EXPECT_EQ(Bytes(wxString(working).ToStdString()).find("EDITED"), std::string::npos)
                << "the edit went into the session's temporary text";
        EXPECT_EQ(f->GetSessionDetails()->m_wNonTXT[0], 0) << "the text file written is still read as a document";
    }
}

// A name chosen at the question a refresh asks is the side's file from then on: the record, the box and the
// compare that follows all take it, so the merge saved is what the grid shows.
TEST_F(TableSideChanges, ANameChosenAtRefreshIsTheFileTheSessionComparesNext)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    PickCellOnBoth(f, 1, 2, 1);
    Command(ID_CELL_MERGE_LEFT_TO_RIGHT);
    ASSERT_EQ(Cell(f, 2, 2, 1), "pear") << "the merge did not take side 1's cell";
    const std::string chosen = (dir_.path() / "chosen.csv").string();
    Mode(f).m_chooseSaveNameHook = [&](int, std::wstring& name) {
        name = Wide(chosen);
        return true;
    };
    f->m_bComparisonCompleted = false;
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(Compared(f));
    EXPECT_EQ(Bytes(rightPath_), kRight) << "the side's old file was written";
    EXPECT_EQ(Name(f, 2), Wide(chosen));
    EXPECT_EQ(Mode(f).GetFileName(2), Wide(chosen));
    EXPECT_EQ(Box(f, 2).GetWindowText(), wxString::FromUTF8(chosen));
    EXPECT_EQ(Cell(f, 2, 2, 1), "pear") << "the refresh read the old file, without the merge";
}

} // namespace
} // namespace vdtest
