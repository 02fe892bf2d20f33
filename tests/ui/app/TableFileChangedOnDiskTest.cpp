// A table session's save over a CSV file another program changed since the session read it: the save asks
// first, and writing one side leaves a change to the other side's file to be asked about.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ChangedFileAnswers.h"
#include "TableSessionFixture.h"
#include "commands/CommandIds.h"
#include "support/DocumentFixtures.h"
#include "support/ModalClicks.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "support/TypeIntoFileChooser.h"

namespace vdtest {
namespace {

// Side 1 and 2 as the session reads them, side 1's cell of "pear" merged from side 2, and what another program
// writes into either file meanwhile.
const char* const kMergedLeft = "id,name,qty\n1,apple,3\n2,plum,5\n3,kiwi,7\n";
const char* const kLeftOnDisk = "id,name,qty\n1,apple,3\n2,pear,5\n3,fig,7\n";
const char* const kRightOnDisk = "id,name,qty\n1,apple,3\n2,plum,5\n3,lime,9\n";

class TableFileChangedOnDisk : public TableSessionFixture {
protected:
    TableFileChangedOnDisk() { services_.m_bDetectFileOnChange = 1; }

    // The two tables compared, side 1 holding side 2's name of row 2 and not yet saved.
    vdMDIChildFrame* TablesWithMerge()
    {
        vdMDIChildFrame* f = Tables(kLeft, kRight);
        if (!f)
            return nullptr;
        PickCellOnBoth(f, 2, 2, 1);
        Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
        return Cell(f, 1, 2, 1) == "plum" ? f : nullptr;
    }
    // The same with side 2 holding side 1's amount of row 3 too, and both files then changed by another program.
    vdMDIChildFrame* BothMergedBothChanged()
    {
        vdMDIChildFrame* f = TablesWithMerge();
        if (!f)
            return nullptr;
        PickCellOnBoth(f, 1, 3, 2);
        Command(ID_CELL_MERGE_LEFT_TO_RIGHT);
        if (Cell(f, 2, 3, 2) != "7")
            return nullptr;
        RewriteElsewhere(leftPath_, kLeftOnDisk);
        RewriteElsewhere(rightPath_, kRightOnDisk);
        return f;
    }
    // The save command with the changed-file question answered as told; the number of times it was asked.
    int SaveAnswering(vdMDIChildFrame* f, int answer)
    {
        SaveScript script(answer);
        Command(ID_FILE_SAVE_CHANGES);
        EXPECT_TRUE(PumpUntil([f] { return !f->IsInProgress(); }));
        EXPECT_TRUE(WaitForCompare(f));
        return script.asked;
    }
    // The program comes back to the front, the changed-file question answered as told; the times it was asked.
    int Activate(vdMDIChildFrame* f, int answer)
    {
        ModalClicks clicks(answer);
        wxActivateEvent active(wxEVT_ACTIVATE, true);
        frame_->GetEventHandler()->ProcessEvent(active);
        Pump();
        EXPECT_TRUE(WaitForCompare(f));
        return clicks.shown;
    }
};

// Yes and All read the file again and write nothing, No and None write over it, a question closed unanswered
// writes nothing, keeps the merge and asks again at the next save.
TEST_F(TableFileChangedOnDisk, ASaveOverAFileChangedOnDiskAsksFirst)
{
    struct Case {
        const char* name;
        int answer;
        const char* leftAfter; // the left file afterwards
        const char* row3After; // what side 1's third row names afterwards
        bool mergeKept;
    };
    const Case cases[] = {
        {"Yes reads the file again", wxID_OK, kLeftOnDisk, "fig", false},
        {"All reads it again too", CCDetectFilesOnChage::kAllId, kLeftOnDisk, "fig", false},
        {"No writes over it", wxID_NO, kMergedLeft, "kiwi", false},
        {"None writes over it", CCDetectFilesOnChage::kNoneId, kMergedLeft, "kiwi", false},
        {"closing the question writes nothing", kClosed, kLeftOnDisk, "kiwi", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = TablesWithMerge();
        ASSERT_NE(f, nullptr);
        RewriteElsewhere(leftPath_, kLeftOnDisk);
        EXPECT_EQ(SaveAnswering(f, c.answer), 1);
        EXPECT_EQ(Bytes(leftPath_), c.leftAfter);
        EXPECT_EQ(Bytes(rightPath_), kRight) << "the side without changes is not written";
        EXPECT_TRUE(PumpUntil([&] { return Cell(f, 1, 3, 1) == c.row3After; })) << Cell(f, 1, 3, 1);
        EXPECT_EQ(Mode(f).OnUpdateMSave() != 0, c.mergeKept) << "the merge is still there to save";
        if (c.mergeKept) {
            EXPECT_EQ(Cell(f, 1, 2, 1), "plum");
            // Not answered, the change is asked about at the next save.
            EXPECT_EQ(SaveAnswering(f, wxID_NO), 1);
            EXPECT_EQ(Bytes(leftPath_), kMergedLeft);
        }
        // The session's own save is no change of another program's: coming back asks nothing.
        EXPECT_EQ(Activate(f, wxID_OK), 0);
        DestroyFrame();
    }
}

// A save writes side 1 alone: side 2's file, changed on disk meanwhile, is still asked about as the session comes
// back to the front (the save's own dialog going is one such return), and Yes shows what that file now holds.
TEST_F(TableFileChangedOnDisk, ASaveOfOneSideLeavesAChangeToTheOtherFileToBeAskedAbout)
{
    vdMDIChildFrame* f = TablesWithMerge();
    ASSERT_NE(f, nullptr);
    RewriteElsewhere(rightPath_, kRightOnDisk);
    int asked = 0;
    {
        SaveScript script(wxID_OK);
        Command(ID_FILE_SAVE_CHANGES);
        ASSERT_TRUE(PumpUntil([f] { return !f->IsInProgress(); }));
        ASSERT_TRUE(WaitForCompare(f));
        for (const std::wstring& message : script.named)
            EXPECT_NE(message.find(wxString::FromUTF8(rightPath_).ToStdWstring()), std::wstring::npos)
                << "the left file was not changed by another program";
        asked = script.asked;
    }
    ASSERT_EQ(Bytes(leftPath_), kMergedLeft);
    EXPECT_EQ(asked + Activate(f, wxID_OK), 1) << "the right file's change is asked about once";
    EXPECT_TRUE(PumpUntil([&] { return Cell(f, 2, 3, 1) == "lime"; })) << Cell(f, 2, 3, 1);
    EXPECT_EQ(Cell(f, 1, 2, 1), "plum");
    EXPECT_EQ(Bytes(rightPath_), kRightOnDisk);
}

// Saving both sides asks about each changed file by itself: the side whose question was closed keeps its merge
// and its file, the other is written; the next save asks about the first again.
TEST_F(TableFileChangedOnDisk, SavingBothSidesAsksAboutEachChangedFile)
{
    vdMDIChildFrame* f = BothMergedBothChanged();
    ASSERT_NE(f, nullptr);
    int asked = 0;
    {
        SaveScript script({kClosed, wxID_NO});
        Command(ID_FILE_SAVE_CHANGES);
        ASSERT_TRUE(PumpUntil([f] { return !f->IsInProgress(); }));
        ASSERT_TRUE(WaitForCompare(f));
        asked = script.asked;
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Bytes(leftPath_), kLeftOnDisk);
    EXPECT_EQ(Bytes(rightPath_), "id,name,qty\n1,apple,3\n2,plum,5\n3,kiwi,7\n");
    EXPECT_NE(Mode(f).OnUpdateMSave(), 0) << "side 1's merge waits to be saved";
    EXPECT_EQ(SaveAnswering(f, kClosed), 1) << "side 2's write settles side 2's file alone";
    EXPECT_EQ(Bytes(leftPath_), kLeftOnDisk);
}

// Closing the session saves on Yes: a changed file's question closed unanswered keeps the session open with its
// merge, and the file as the other program left it; answered No, the file is written and the session goes.
TEST_F(TableFileChangedOnDisk, ASaveOnCloseOverAChangedFileThatIsNotWrittenKeepsTheSession)
{
    vdMDIChildFrame* f = TablesWithMerge();
    ASSERT_NE(f, nullptr);
    RewriteElsewhere(leftPath_, kLeftOnDisk);
    const int sessions = frame_->GetSessionsCount();
    {
        RecordingPrompt save(wxID_YES);
        SaveScript script(kClosed);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        Pump();
        EXPECT_EQ(save.asked, 1);
        EXPECT_EQ(script.asked, 1);
    }
    ASSERT_EQ(frame_->GetSessionsCount(), sessions) << "the close did not go on";
    EXPECT_EQ(Bytes(leftPath_), kLeftOnDisk);
    EXPECT_EQ(Cell(f, 1, 2, 1), "plum");
    EXPECT_NE(Mode(f).OnUpdateMSave(), 0);
    {
        RecordingPrompt save(wxID_YES);
        SaveScript script(wxID_NO);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == sessions - 1; }));
        EXPECT_EQ(script.asked, 1);
    }
    EXPECT_EQ(Bytes(leftPath_), kMergedLeft);
}

// Counts the changed-file questions, and those open at once: one asked inside another's wait is a second
// command run before the first has ended. Alone, it answers each No (the view is kept) before it is shown.
class OpenQuestions : public wxModalDialogHook {
public:
    explicit OpenQuestions(bool answered = true) : answered_(answered) { Register(); }
    ~OpenQuestions() override { Unregister(); }
    int asked = 0;
    int most = 0;

protected:
    int Enter(wxDialog* d) override
    {
        if (!dynamic_cast<CCDetectFilesOnChage*>(d))
            return wxID_NONE;
        ++asked;
        if (answered_)
            return wxID_CANCEL;
        most = std::max(most, ++open_);
        return wxID_NONE;
    }
    void Exit(wxDialog* d) override
    {
        if (!answered_ && dynamic_cast<CCDetectFilesOnChage*>(d))
            --open_;
    }

private:
    bool answered_;
    int open_ = 0;
};

// Both sides merged and both files changed by another program, both saved: a side read again by one answer is
// never written by the same save, and the compare after it waits until the save's last question is answered.
TEST_F(TableFileChangedOnDisk, SavingBothChangedSidesNeverWritesASideReadAgain)
{
    const char* const mergedRight = "id,name,qty\n1,apple,3\n2,plum,5\n3,kiwi,7\n";
    struct Case {
        const char* name;
        std::vector<int> answers; // to the changed-file questions, in turn
        const char* rightAfter;
        const char* rightQtyAfter; // side 2's amount of row 3 afterwards
    };
    const Case cases[] = {
        {"All reads both again", {CCDetectFilesOnChage::kAllId}, kRightOnDisk, "9"},
        {"Yes reads the left again, No writes the right", {wxID_OK, wxID_NO}, mergedRight, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = BothMergedBothChanged();
        ASSERT_NE(f, nullptr);
        OpenQuestions open(false);
        {
            SaveScript script(c.answers);
            Command(ID_FILE_SAVE_CHANGES);
            ASSERT_TRUE(PumpUntil([f] { return !f->IsInProgress(); }));
            ASSERT_TRUE(WaitForCompare(f));
            Pump();
            ASSERT_TRUE(WaitForCompare(f));
        }
        EXPECT_EQ(open.asked, static_cast<int>(c.answers.size()));
        EXPECT_EQ(open.most, 1) << "a question was asked inside another";
        EXPECT_EQ(Bytes(leftPath_), kLeftOnDisk);
        EXPECT_EQ(Bytes(rightPath_), c.rightAfter);
        EXPECT_TRUE(PumpUntil([&] { return Cell(f, 1, 3, 1) == "fig"; })) << Cell(f, 1, 3, 1);
        EXPECT_EQ(Cell(f, 2, 3, 2), c.rightQtyAfter);
        EXPECT_EQ(Mode(f).OnUpdateMSave(), 0) << "nothing is left to save";
        DestroyFrame();
    }
}

// A sheet is written out as a CSV file beside its workbook: the workbook, changed on disk meanwhile, is never
// asked about (a save into it is refused before any question) nor written, and the CSV file is the side's file
// watched from then on.
TEST_F(TableFileChangedOnDisk, ASheetSavedAsCsvLeavesItsWorkbookAloneAndWatchesTheCsv)
{
    const std::filesystem::path book = dir_.path() / "book.xlsx";
    ASSERT_TRUE(MakeXlsx(book, {{"Fruit", {{"'id'", "'name'"}, {"1", "'apple'"}, {"2", "'pear'"}}}}));
    const std::string right = Write("plain.csv", "id,name\n1,apple\n2,plum\n");
    vdMDIChildFrame* f = TablesAt(book.string(), right);
    ASSERT_NE(f, nullptr);
    PickCellOnBoth(f, 2, 2, 1);
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    ASSERT_EQ(Cell(f, 1, 2, 1), "plum");
    RewriteElsewhere(book.string(), Bytes(book.string()));
    const std::string workbook = Bytes(book.string());
    RewriteElsewhere(right, "id,name\n1,apple\n2,plum\n3,fig\n");
    {
        SaveScript script(wxID_NO);
        std::wstring name = Mode(f).GetFileName(1);
        int answer = 0, result = 0;
        const std::size_t told = yes_.messages.size();
        EXPECT_FALSE(Mode(f).SaveFileAs(name, name, 1, answer, &result, true));
        Pump();
        EXPECT_EQ(script.asked, 0) << "a write refused anyway was asked about";
        ASSERT_EQ(yes_.messages.size(), told + 1);
        EXPECT_NE(yes_.messages.back().find(L"cannot be saved into its workbook"), std::wstring::npos);
    }
    int asked = 0;
    {
        SaveScript script(wxID_NO);
        Command(ID_FILE_SAVE_CHANGES);
        ASSERT_TRUE(PumpUntil([f] { return !f->IsInProgress(); }));
        for (const std::wstring& message : script.named)
            EXPECT_EQ(message.find(L"book.xlsx"), std::wstring::npos) << "the workbook is not written";
        asked = script.asked;
    }
    EXPECT_EQ(Bytes(book.string()), workbook);
    const std::string csv = book.string() + ".csv";
    ASSERT_TRUE(std::filesystem::exists(csv));
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(csv).ToStdWstring());
    EXPECT_EQ(asked + Activate(f, wxID_CANCEL), 1) << "the plain side's change is asked about once, the workbook's not";
    // Another program writes the CSV file: the next save over it asks.
    const std::string elsewhere = "id\tname\n1\tapple\n2\tquince\n";
    RewriteElsewhere(csv, elsewhere);
    PickCellOnBoth(f, 2, 1, 1);
    Command(ID_CELL_MERGE_RIGHT_TO_LEFT);
    EXPECT_EQ(SaveAnswering(f, kClosed), 1);
    EXPECT_EQ(Bytes(csv), elsewhere);
}

// Save As of side 1 to a new file: side 2's change on disk is still asked about once, the file side 1 was read
// from is no input any more, and the new file is watched.
TEST_F(TableFileChangedOnDisk, SaveAsToANewFileWatchesTheNewFileAndStillAsksAboutTheOther)
{
    vdMDIChildFrame* f = TablesWithMerge();
    ASSERT_NE(f, nullptr);
    RewriteElsewhere(rightPath_, kRightOnDisk);
    const std::string oldLeft = leftPath_;
    const std::string stem = (std::filesystem::path(rightPath_).parent_path() / "savedas").string();
    PickRow(f, 1, 3);
    int asked = 0;
    {
        TypeIntoFileChooser chooser(wxString::FromUTF8(stem));
        OpenQuestions questions;
        Command(ID_FILE_SAVE_AS);
        ASSERT_EQ(chooser.shown, 1);
        Pump();
        asked = questions.asked;
    }
    ASSERT_EQ(Bytes(stem + ".csv"), kMergedLeft);
    EXPECT_EQ(Bytes(oldLeft), kLeft);
    EXPECT_EQ(Bytes(rightPath_), kRightOnDisk);
    EXPECT_EQ(asked + Activate(f, wxID_CANCEL), 1) << "the right file's change is asked about once";
    RewriteElsewhere(oldLeft, kLeftOnDisk);
    EXPECT_EQ(Activate(f, wxID_CANCEL), 0) << "the old left file is no input";
    RewriteElsewhere(stem + ".csv", kLeftOnDisk);
    EXPECT_EQ(Activate(f, wxID_CANCEL), 1) << "the new left file is watched";
}

// A file deleted on disk meanwhile has nothing to lose: the save writes it again without the question.
TEST_F(TableFileChangedOnDisk, ASaveOverAFileDeletedOnDiskWritesItWithoutAsking)
{
    vdMDIChildFrame* f = TablesWithMerge();
    ASSERT_NE(f, nullptr);
    std::filesystem::remove(leftPath_);
    EXPECT_EQ(SaveAnswering(f, wxID_OK), 0);
    EXPECT_EQ(Bytes(leftPath_), kMergedLeft);
    EXPECT_EQ(Mode(f).OnUpdateMSave(), 0) << "the merge counts as saved";
}

} // namespace
} // namespace vdtest
