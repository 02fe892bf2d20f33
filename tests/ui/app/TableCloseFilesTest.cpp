// Closing the tables of a table session from the main frame's File menu: Close lets go of the active side,
// Close All Files of both after one round of save questions, and the session stays open either way.
#include <gtest/gtest.h>

#include "TableSessionFixture.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

class TableCloseFiles : public TableSessionFixture {
protected:
    static bool NameSet(vdMDIChildFrame* f, int side) { return f->GetSessionDetails()->IsFileNameSet(side); }
    static wxString PathBoxText(vdMDIChildFrame* f, int side)
    {
        vdTableView& view = f->View<vdTableView>();
        return (side == 1 ? view.GetTableFrm1() : view.GetTableFrm2())->GetFileCombo()->GetValue();
    }
};

TEST_F(TableCloseFiles, CloseLetsGoOfTheActiveSideOnly)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Enabled(ID_FILE_CLOSE_ALL_FILES));
    PickCell(f, 2, 2, 1);
    ASSERT_EQ(Mode(f).m_nActiveView, 2);
    ASSERT_TRUE(Enabled(ID_FILE_CLOSE_ACTIVE_FILE)) << "the context menu's Close This File follows this";
    const size_t pages = frame_->GetNotebook()->GetPageCount();

    Command(ID_FILE_CLOSE_ACTIVE_FILE);
    ASSERT_TRUE(PumpUntil([f] { return !f->IsCompareRunning() && !f->IsInProgress(); }));
    EXPECT_FALSE(NameSet(f, 2));
    EXPECT_TRUE(PathBoxText(f, 2).empty());
    EXPECT_TRUE(NameSet(f, 1)) << "the other side keeps its table";
    EXPECT_FALSE(PathBoxText(f, 1).empty());
    EXPECT_EQ(f->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(leftPath_).ToStdWstring());
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << "the session stays open";
    EXPECT_EQ(Bytes(rightPath_), kRight);
}

TEST_F(TableCloseFiles, CloseAllFilesAsksAboutAChangedSideBeforeClosingAny)
{
    vdMDIChildFrame* f = Tables(kLeft, kRight);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Mode(f).EditCell(2, 2, 1, "fig"));
    const size_t pages = frame_->GetNotebook()->GetPageCount();

    // Cancel keeps both sides and the edit.
    {
        RecordingPrompt cancel(wxID_CANCEL);
        Command(ID_FILE_CLOSE_ALL_FILES);
        EXPECT_EQ(cancel.asked, 1);
    }
    EXPECT_TRUE(NameSet(f, 1));
    EXPECT_TRUE(NameSet(f, 2));
    EXPECT_EQ(Cell(f, 2, 1, 1), "fig");

    // No drops the edit; both sides close, nothing is written, the session stays.
    {
        RecordingPrompt no(wxID_NO);
        Command(ID_FILE_CLOSE_ALL_FILES);
        EXPECT_EQ(no.asked, 1) << "a side asked about once is not asked again as it closes";
    }
    ASSERT_TRUE(PumpUntil([f] { return !f->IsCompareRunning() && !f->IsInProgress(); }));
    for (int side = 1; side <= 2; ++side) {
        EXPECT_FALSE(NameSet(f, side)) << side;
        EXPECT_TRUE(PathBoxText(f, side).empty()) << side;
        EXPECT_EQ(Grid(f, side).RowCount(), 0) << side << ": no rows of the tables gone";
    }
    EXPECT_EQ(Bytes(leftPath_), kLeft);
    EXPECT_EQ(Bytes(rightPath_), kRight);
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages);
    EXPECT_FALSE(Enabled(ID_FILE_CLOSE_ALL_FILES)) << "nothing is left to close";
    EXPECT_FALSE(Enabled(ID_FILE_CLOSE_ACTIVE_FILE));
}

} // namespace
} // namespace vdtest
