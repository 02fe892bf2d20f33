// Closing every input of a session while the session stays: text panes, table sides, and binary sessions that
// keep theirs.
#include <gtest/gtest.h>

#include "EditCommandsFixture.h"
#include "app/ui/VeldaneXApp.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "table/TableMode.h"

namespace vdtest {
namespace {

using SessionCloseAll = MainFrameEditCommands;

// The three-way mode must outlive its files: after CloseAll each of the three panes has an empty
// name and counts as not set, while the page count and the compare mode are as before.
TEST_F(SessionCloseAll, ATextSessionLetsGoOfEveryNamedPaneAndStaysOpen)
{
    vdMDIChildFrame* s = Open({"a\nb\n", "a\nc\n", "a\nd\n"});
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetCompareMode(), VD_MODE_TEXT_3WAY);
    s->CloseAll(true);
    Pump();
    const vdSessionDetails& d = *s->GetSessionDetails();
    for (int pane = 1; pane <= 3; ++pane) {
        SCOPED_TRACE(pane);
        EXPECT_TRUE(d.GetFileName(pane).empty());
        EXPECT_FALSE(d.IsFileNameSet(pane));
    }
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 1u) << "the session stays";
    EXPECT_EQ(s->GetCompareMode(), VD_MODE_TEXT_3WAY);
}

// The same CloseAll(true) call has opposite results by mode: the table's two names become empty,
// the binary session's stay. Both sessions read the same two CSV files and live in one frame.
TEST_F(SessionCloseAll, ATableSessionClosesBothSidesAndABinarySessionKeepsItsFiles)
{
    const std::string a = Write("a.csv", "id,name\n1,apple\n2,pear\n");
    const std::string b = Write("b.csv", "id,name\n1,apple\n2,plum\n");
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-tb", a, b}));
    VeldaneXApp::StartStartupSession(frame_);
    vdMDIChildFrame* table = Page(0)->GetSessionFrame();
    // Waits for the compare to be both completed and no longer running, so that closing does not
    // meet one still at work.
    ASSERT_TRUE(PumpUntil([table] { return table->m_bComparisonCompleted && !table->IsCompareRunning(); }));
    table->CloseAll(true);
    Pump();
    const CTableMode* tables = table->GetSessionDetails()->GetTableMode();
    ASSERT_NE(tables, nullptr);
    EXPECT_TRUE(tables->GetFileName(1).empty());
    EXPECT_TRUE(tables->GetFileName(2).empty());

    ASSERT_TRUE(RunCommandLine({"-p", a, b}));
    // The table session's page is still open, so the new session is taken from the last page, not
    // from page 0.
    vdMDIChildFrame* binary = Page(static_cast<int>(frame_->GetNotebook()->GetPageCount()) - 1)->GetSessionFrame();
    vdBinaryView* side = binary->GetView<vdBinaryView>();
    ASSERT_NE(side, nullptr);
    // Items in pane 1 show that the file was really loaded; otherwise the names kept below would
    // prove little.
    ASSERT_TRUE(PumpUntil([side] { return !side->IsRunning() && side->Pane(1)->m_lItemCount > 0; }));
    binary->CloseAll(true);
    Pump();
    EXPECT_EQ(side->Pane(1)->GetFileName(), wxString::FromUTF8(a));
    EXPECT_EQ(side->Pane(2)->GetFileName(), wxString::FromUTF8(b));
}

} // namespace
} // namespace vdtest
