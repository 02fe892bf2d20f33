// A folder pane's widest type and status texts, raised row by row as a fill notes its rows: whatever the order
// in which rows say the same or something else, the widest is that of every row noted since the panes were
// emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FolderPaneFrame.h"
#include "folders/FolderRowSides.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"

namespace {

struct NotedRow {
    int type;   // index into the type texts, -1 for none
    int status; // index into the status sets, -1 for none
};

TEST(FolderTextWidths, TheWidestIsThatOfEveryRowNoted)
{
    wxFrame* frame = FolderPaneFrame("text widths");
    auto* left = new CVDTreeCtrlEx(0, frame, nullptr, VD_MODE_FOLDER_3WAY, 7211, 1);
    auto* middle = new CVDTreeCtrlEx(0, frame, nullptr, VD_MODE_FOLDER_3WAY, 7212, 2);
    auto* right = new CVDTreeCtrlEx(0, frame, nullptr, VD_MODE_FOLDER_3WAY, 7213, 3);
    auto width = [left](const std::wstring& text) {
        int w = 0, h = 0;
        left->GetTextExtent(wxString(text), &w, &h);
        return w;
    };
    // The texts live as the kept ones do, for as long as any row points at them.
    const std::vector<std::wstring> types = {L"Text", L"Binary", L"A type of a good many more letters"};
    struct Pairs {
        std::wstring p12, p23;
    };
    const std::vector<Pairs> pairs = {
        {L"First - Same, Second - Same", L"Second - Same, Third - Same"},
        {L"First - Same, Second - Same", L"Second - Same, Third - A far longer third side's text"},
        {L"First - A far longer first side's text, Second - Same", L"Second - Same, Third - Same"},
    };
    std::vector<std::uint32_t> sets;
    for (const Pairs& p : pairs)
        sets.push_back(vd::folderrow::KeepStatusTexts(p.p12, p.p23, std::wstring()));
    ASSERT_LT(width(types[0]), width(types[2]));
    ASSERT_LT(width(pairs[0].p23), width(pairs[1].p23));
    ASSERT_LT(width(pairs[0].p12), width(pairs[2].p12));

    // Long runs of one row kind, the wider texts once each: right after a run of rows that share the type (a
    // status set that differs only in the middle pane's text), and in a row that shares the status set.
    const struct {
        const char* what;
        std::vector<NotedRow> rows;
    } kFills[] = {
        {"one kind", {{0, 0}, {0, 0}, {0, 0}}},
        {"a wider middle status after a run", {{0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}}},
        {"a wider first status after a run", {{1, 0}, {1, 0}, {1, 2}, {1, 0}}},
        {"a wider type in a run of one status", {{0, 0}, {0, 0}, {2, 0}, {0, 0}}},
        {"rows with no texts between", {{-1, -1}, {0, 0}, {-1, -1}, {1, 1}, {-1, -1}}},
        {"everything at the end", {{0, 0}, {0, 0}, {0, 0}, {2, 2}, {2, 1}}},
    };
    for (const auto& fill : kFills) {
        SCOPED_TRACE(fill.what);
        for (CVDTreeCtrlEx* tree : {left, middle, right}) {
            tree->DeleteChildrenItem();
            tree->m_nMaxTypeColWidth = tree->m_nMaxStatusColWidth = 0;
        }
        int type = 0, status12 = 0, status23 = 0;
        std::vector<directory_result_file_data> rows(fill.rows.size());
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const NotedRow& noted = fill.rows[n];
            if (noted.type >= 0) {
                vd::folderrow::TypeTextSlot(&rows[n]) = types[noted.type].c_str();
                type = std::max(type, width(types[noted.type]));
            }
            if (noted.status >= 0) {
                rows[n].nStatusTexts = sets[noted.status];
                status12 = std::max(status12, width(pairs[noted.status].p12));
                status23 = std::max(status23, width(pairs[noted.status].p23));
            }
            for (CVDTreeCtrlEx* tree : {left, middle, right})
                tree->NoteRowTexts(&rows[n]);
        }
        for (CVDTreeCtrlEx* tree : {left, middle, right})
            EXPECT_EQ(tree->m_nMaxTypeColWidth, type);
        EXPECT_EQ(left->m_nMaxStatusColWidth, status12);
        EXPECT_EQ(middle->m_nMaxStatusColWidth, status23);
        EXPECT_EQ(right->m_nMaxStatusColWidth, 0) << "the third pane shows no status";
    }
    frame->Destroy();
}

} // namespace
