// A text session whose inputs do not fit the memory figure compares in large-file mode and shows the same rows,
// states and marks as the session that holds its tables in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/MainTextWrapper.h"
#include "textview/TextRow.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

// A memory figure too small for the in-memory tables of the pair below, large enough for the large-file ones.
constexpr std::uint64_t kLargeModeMemory = 400000;

// 1300 lines across three windows of the large-file tables, with changed, inserted and deleted lines in each.
std::string Text(bool second)
{
    std::string text;
    for (int i = 1; i <= 1300; ++i) {
        if (second && i % 97 == 0)
            continue;
        if (second && i % 211 == 0)
            text += "inserted before " + std::to_string(i) + "\n";
        text += "line " + std::to_string(i);
        if (second && i % 53 == 0)
            text += " changed here";
        text += i % 7 == 0 ? "\tafter a tab\n" : "\n";
    }
    return text;
}

class LargeFileSession : public SessionFrame {
protected:
    LargeFileSession() { vd::InstallAppServices(&services_); }
    ~LargeFileSession() override { vd::InstallAppServices(nullptr); }

    vdMDIChildFrame* ComparedWithMemory(std::uint64_t memory)
    {
        const std::wstring a = File(memory ? "large1.txt" : "memory1.txt", Text(false));
        const std::wstring b = File(memory ? "large2.txt" : "memory2.txt", Text(true));
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {a, b});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->GetSessionDetails()->m_bRelationLinesMode = false;
        f->m_ui64DecisionMemory = memory;
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(100));
        return f;
    }

    // Everything a pane row shows: its line, text, states and edit marks.
    static std::string Row(vdMDIChildFrame& f, int pane, int row)
    {
        vd::stTextRowData data;
        if (!vd::ReadTextRow(*f.GetPaneState(), pane, row, data))
            return "<no record>";
        return std::to_string(data.realLine) + " [" +
               (data.text ? std::string(data.text, static_cast<std::size_t>(data.length)) : "") + "] " +
               std::to_string(data.nDiff11) + "/" + std::to_string(data.nDiff21) + (data.edited ? " edited" : "") +
               (data.inserted ? " inserted" : "");
    }

    vd::AppServices services_;
};

TEST_F(LargeFileSession, ShowsTheRowsStatesAndMarksOfTheInMemorySession)
{
    vdMDIChildFrame* memory = ComparedWithMemory(0);
    vdMDIChildFrame* large = ComparedWithMemory(kLargeModeMemory);
    ASSERT_TRUE(memory->m_sCompareError.empty()) << wxString(memory->m_sCompareError);
    ASSERT_TRUE(large->m_sCompareError.empty()) << wxString(large->m_sCompareError);
    ASSERT_FALSE(memory->GetTextMode()->GetMTW()->IsLargeFile());
    ASSERT_TRUE(large->GetTextMode()->GetMTW()->IsLargeFile());
    EXPECT_EQ(large->GetSessionDetails()->m_nNumBlocks, memory->GetSessionDetails()->m_nNumBlocks);
    EXPECT_GT(memory->GetSessionDetails()->m_nNumBlocks, 30);

    for (int pane = 1; pane <= 2; ++pane) {
        const int rows = memory->GetPaneList(pane)->GetItemCount(false);
        ASSERT_EQ(large->GetPaneList(pane)->GetItemCount(false), rows) << "pane " << pane;
        ASSERT_GT(rows, 1300);
        // The last rows first, then from the top: the windows move both ways.
        for (int row = rows - 1; row >= rows - 40; --row)
            ASSERT_EQ(Row(*large, pane, row), Row(*memory, pane, row)) << "pane " << pane << ", row " << row;
        for (int row = 0; row < rows; ++row)
            ASSERT_EQ(Row(*large, pane, row), Row(*memory, pane, row)) << "pane " << pane << ", row " << row;
    }

    // On the screen: the same page at the top and at a line in the third window, changed characters included.
    // Each session is painted as the shown and focused page.
    auto page = [this](vdMDIChildFrame* f, unsigned line, int& top) {
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        EXPECT_TRUE(f->GoToLine(line, 0));
        Pump(std::chrono::milliseconds(50));
        top = f->GetPaneList(1)->GetTopIndex();
        return std::vector<wxImage>{painted::Paint(f->GetPaneList(1)), painted::Paint(f->GetPaneList(2))};
    };
    for (unsigned line : {1u, 1100u}) {
        int topMemory = 0, topLarge = 0;
        const std::vector<wxImage> a = page(memory, line, topMemory);
        const std::vector<wxImage> b = page(large, line, topLarge);
        Screenshot("large-file-session-" + std::to_string(line));
        ASSERT_EQ(topLarge, topMemory) << "line " << line;
        for (std::size_t pane = 0; pane < 2; ++pane) {
            ASSERT_EQ(a[pane].GetSize(), b[pane].GetSize());
            int differing = 0;
            for (int y = 0; y < a[pane].GetHeight(); ++y)
                for (int x = 0; x < a[pane].GetWidth(); ++x)
                    differing += painted::Pixel(a[pane], x, y) != painted::Pixel(b[pane], x, y) ? 1 : 0;
            EXPECT_EQ(differing, 0) << "pane " << pane + 1 << " at line " << line;
        }
    }
}

} // namespace
