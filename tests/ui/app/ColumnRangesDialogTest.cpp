// The column-range commands of a text session through their dialog: ranges typed and accepted change what the
// next compare sees, a refused text keeps the ranges in force, the command of the kind in force switches it off
// without asking, and the other kind takes over while both stay stored.
#include <gtest/gtest.h>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareIgnoreRanges.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/ColumnRangesDlg.h"
#include "support/ControlInput.h"
#include "support/ModalScript.h"
#include "ThemedScreenshots.h"

namespace vdtest {
namespace {

// Line 2 differs in columns 5 to 8 only, line 4 in columns 1 to 3 only.
const char* kLeft = "id1 aaaa end\nid2 bbbb end\nid3 cccc end\nabc dddd end\n";
const char* kRight = "id1 aaaa end\nid2 XXXX end\nid3 cccc end\nXYZ dddd end\n";

class ColumnRangesDialog : public MainFrameEditCommands {
protected:
    // The command; `type` goes into the dialog once it is up, then OK is pressed. What the dialog showed is kept.
    // A dialog the script leaves open (a refused text) is cancelled.
    int RunCommand(int id, const wxString& type, bool pressOk = true)
    {
        ModalScript script([&](wxDialog* d) {
            auto* dlg = dynamic_cast<CCTextCompIgnoreDlg*>(d);
            ASSERT_NE(dlg, nullptr);
            shownTitle = dlg->GetTitle();
            shownPrompt = dlg->m_compIgnoreRangesText_->GetLabel();
            shownText = dlg->m_sEditVol->GetValue();
            shownHint = dlg->m_tt->GetLabel();
            dlg->m_sEditVol->SetValue(type);
            ThemedScreenshots(frame_, "column-ranges-dialog");
            if (pressOk)
                ClickButton(dlg, wxID_OK);
            stayedOpen = dlg->IsModal();
        });
        Command(id);
        return script.shown;
    }
    bool Recompare(vdMDIChildFrame* s)
    {
        s->m_bComparisonCompleted = false;
        s->GetTextModes()->CompareAll();
        return PumpUntil([s] { return s->m_bComparisonCompleted && !s->IsCompareRunning(); });
    }
    static std::vector<int> Ignored(const stCompareIgnoreRanges& r)
    {
        return {r.nI_From1, r.nI_To1, r.nI_From2, r.nI_To2, r.nI_From3, r.nI_To3, r.nI_From4, r.nI_To4};
    }
    static std::vector<int> Compared(const stCompareIgnoreRanges& r)
    {
        return {r.nC_From1, r.nC_To1, r.nC_From2, r.nC_To2, r.nC_From3, r.nC_To3, r.nC_From4, r.nC_To4};
    }

    wxString shownTitle, shownPrompt, shownText, shownHint;
    bool stayedOpen = false;
};

TEST_F(ColumnRangesDialog, IgnoredColumnsLeaveTheCompareAndTheCommandSwitchesThemOffAgain)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    vdSessionDetails& d = *s->GetSessionDetails();
    ASSERT_EQ(d.m_nNumBlocks, 2);
    const stCompareIgnoreRanges& r = d.m_CompareIgnoreData;

    // Columns 5 to 8, typed backwards and with blanks: stored from the smaller; the next compare finds one block.
    ASSERT_EQ(RunCommand(ID_OPTIONS_IGNORE_COLUMN_RANGES, " 8 - 5 "), 1);
    EXPECT_EQ(shownTitle, "Ignore Column Ranges");
    EXPECT_EQ(shownPrompt, "Enter up to four ranges to ignore:");
    EXPECT_EQ(shownText, "#-#;#-#;#-#;#-#;") << "the unused ranges as the record shows them";
    EXPECT_EQ(shownHint, "Ranges are represented as #-# and must be separated by semicolons");
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(Ignored(r), (std::vector<int>{5, 8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.nSwitchTextCompareIgnore, kIgnoreListedColumns);
    ASSERT_TRUE(Recompare(s));
    EXPECT_EQ(d.m_nNumBlocks, 1) << "line 2 now matches";

    // The ignore command while ignoring: no dialog, the switch goes off, the ranges stay for the next opening.
    EXPECT_EQ(RunCommand(ID_OPTIONS_IGNORE_COLUMN_RANGES, ""), 0);
    EXPECT_EQ(r.nSwitchTextCompareIgnore, 0);
    EXPECT_EQ(Ignored(r), (std::vector<int>{5, 8, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(Recompare(s));
    EXPECT_EQ(d.m_nNumBlocks, 2);

    // A refused text: the message and the dialog stays; cancelled, the stored ranges are those of before.
    ASSERT_EQ(RunCommand(ID_OPTIONS_IGNORE_COLUMN_RANGES, "0-5"), 1);
    EXPECT_EQ(shownText, "5-8;#-#;#-#;#-#;");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(yes_.message, L"0 - inadmissible value. Please enter a different value for the range");
    EXPECT_EQ(r.nSwitchTextCompareIgnore, 0);
    EXPECT_EQ(Ignored(r), (std::vector<int>{5, 8, 0, 0, 0, 0, 0, 0}));
    RunCommand(ID_OPTIONS_IGNORE_COLUMN_RANGES, "", false);
    EXPECT_EQ(shownText, "5-8;#-#;#-#;#-#;");
    EXPECT_EQ(r.nSwitchTextCompareIgnore, 0) << "cancelled";
}

TEST_F(ColumnRangesDialog, ComparedColumnsTakeOverFromIgnoredOnesAndAnEmptyTextSwitchesOff)
{
    vdMDIChildFrame* s = Open({kLeft, kRight});
    ASSERT_NE(s, nullptr);
    vdSessionDetails& d = *s->GetSessionDetails();
    const stCompareIgnoreRanges& r = d.m_CompareIgnoreData;
    ASSERT_EQ(RunCommand(ID_OPTIONS_IGNORE_COLUMN_RANGES, "5-8"), 1);
    ASSERT_EQ(r.nSwitchTextCompareIgnore, kIgnoreListedColumns);

    // Only columns 5 to 12 compared: line 4's change in columns 1 to 3 no longer counts, line 2's does.
    ASSERT_EQ(RunCommand(ID_OPTIONS_COMPARE_COLUMN_RANGES, "5-8; 9-12"), 1);
    EXPECT_EQ(shownTitle, "Compare Column Ranges");
    EXPECT_EQ(shownPrompt, "Enter up to four ranges to compare:");
    EXPECT_EQ(Compared(r), (std::vector<int>{5, 8, 9, 12, 0, 0, 0, 0}));
    EXPECT_EQ(r.nSwitchTextCompareIgnore, kCompareOnlyListedColumns);
    EXPECT_EQ(Ignored(r), (std::vector<int>{5, 8, 0, 0, 0, 0, 0, 0})) << "the other kind stays stored";
    ASSERT_TRUE(Recompare(s));
    EXPECT_EQ(d.m_nNumBlocks, 1);
    EXPECT_EQ(s->GetTextModes()->GetMTW()->GetDiff(0, 4, 0, 0), 0) << "line 4 matches";

    // The ignore kind again, emptied: it holds no ranges, so no column ranges are in force.
    ASSERT_EQ(RunCommand(ID_OPTIONS_IGNORE_COLUMN_RANGES, ""), 1);
    EXPECT_EQ(shownText, "5-8;#-#;#-#;#-#;");
    EXPECT_EQ(Ignored(r), (std::vector<int>(8, 0)));
    EXPECT_EQ(r.nSwitchTextCompareIgnore, 0);
    ASSERT_TRUE(Recompare(s));
    EXPECT_EQ(d.m_nNumBlocks, 2);
}

} // namespace
} // namespace vdtest
