// The rows a layout shows, found by place and by row, against a walk of the open rows, as the tree changes:
// rows of one height (with the root hidden or shown) and rows of their own heights.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TreeListFixture.h"

namespace {

using vdtest::TreeListFixture;
using vd::treelist::kHideRoot;
using vd::treelist::kVariableRowHeight;

class TreeListShownRows : public TreeListFixture, public testing::WithParamInterface<long> {
protected:
    TreeListShownRows() : TreeListFixture(GetParam()) {}

    static kortaTreeListItem* Row(const wxTreeItemId& id) { return static_cast<kortaTreeListItem*>(id.GetID()); }

    // Every row in display order as the layout is to show it, and the rows under closed ones.
    void Walk(kortaTreeListItem* row, bool top, std::vector<kortaTreeListItem*>& shown,
              std::vector<kortaTreeListItem*>& hidden, bool under) const
    {
        const bool rootHidden = top && (style_ & kHideRoot);
        if (!rootHidden)
            (under ? hidden : shown).push_back(row);
        const bool open = rootHidden || row->IsExpanded(0);
        for (kortaTreeListItem* child : row->m_children)
            Walk(child, false, shown, hidden, under || !open);
    }

    // Settled first, or as a layout asked for at once left the rows.
    void ExpectShownAsWalked(const std::string& step, bool settle = true)
    {
        SCOPED_TRACE(step);
        if (settle) {
            ASSERT_TRUE(Settled());
        }
        std::vector<kortaTreeListItem*> shown, hidden;
        Walk(Row(root_), true, shown, hidden, false);
        const kortaTreeListShownRows& rows = Main()->ShownRows();
        ASSERT_EQ(rows.size(), shown.size());
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(rows.back(), shown.back());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(rows[i], shown[i]) << "at " << i;
            EXPECT_EQ(rows.IndexOf(shown[i]), i);
        }
        for (const kortaTreeListItem* row : hidden)
            EXPECT_EQ(rows.IndexOf(row), kortaTreeListShownRows::npos) << "a row under a closed one";
        // A press in the middle of a row hits that row, wherever the view is scrolled to.
        for (std::size_t i = 0; i < shown.size(); i += std::max<std::size_t>(shown.size() / 7, 1)) {
            tree_->ScrollTo(wxTreeItemId(shown[i]));
            int flags = 0, column = -1;
            const wxTreeItemId hit = tree_->HitTest(RowPoint(wxTreeItemId(shown[i]), 10), flags, column);
            EXPECT_EQ(Row(hit), shown[i]) << "hit at " << i;
        }
    }
};

TEST_P(TreeListShownRows, FoundByPlaceAndByRowAsTheTreeChanges)
{
    // A flat folder, its rows made in reverse order of their names so that a sort moves them all.
    const wxTreeItemId flat = tree_->AppendItem(root_, "Delta", 0);
    for (int i = 240; i > 0; --i)
        tree_->AppendItem(flat, wxString::Format("delta %03d", i), 1);
    const wxTreeItemId deep = tree_->AppendItem(b_, "Bravo deep", 0);
    tree_->AppendItem(tree_->AppendItem(deep, "deeper", 0), "deepest", 1);

    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"as built", [&] { tree_->Expand(root_); }},
        {"a flat folder opened", [&] { tree_->Expand(flat); }},
        {"a folder opened and closed again over its laid-out rows",
         [&] {
             tree_->Expand(a_);
             ASSERT_TRUE(Settled());
             tree_->Collapse(a_);
         }},
        {"rows opened under a closed folder", [&] { tree_->Expand(deep); }},
        {"the closed folder opened", [&] { tree_->Expand(b_); }},
        {"the flat folder sorted", [&] { tree_->SortChildren(flat); }},
        {"a row deleted",
         [&] {
             tree_->Expand(a_);
             ASSERT_TRUE(Settled());
             tree_->Delete(a2_);
             EXPECT_TRUE(Main()->ShownRows().empty()) << "no row shown until the next layout";
         }},
        {"a row's own font raises the rows' height",
         [&] {
             wxFont big = tree_->GetFont();
             big.SetPointSize(big.GetPointSize() * 2);
             tree_->SetItemFont(c_, big);
             // The row is measured on the layout's way, after rows placed at the old height.
             Main()->MarkDirty();
             Main()->EnsureLayout();
             ExpectShownAsWalked("before the idle", false);
         }},
        {"rows added at the end", [&] { tree_->AppendItem(root_, "Echo", 1); }},
        {"every row opened", [&] { tree_->ExpandAll(root_); }},
        {"the first folder closed", [&] { tree_->Collapse(a_); }},
        // Over rows already measured: those of one height kept no height of their own.
        {"rows of their own heights turned on or off",
         [&] { tree_->SetWindowStyleFlag(tree_->GetWindowStyleFlag() ^ kVariableRowHeight); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        ExpectShownAsWalked(name);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, TreeListShownRows,
                         testing::Values(vdtest::kFolderPaneStyle, vdtest::kFolderPaneStyle & ~kHideRoot,
                                         vdtest::kFolderPaneStyle | kVariableRowHeight),
                         [](const testing::TestParamInfo<long>& info) {
                             switch (info.index) {
                             case 0:
                                 return std::string("OneHeightRootHidden");
                             case 1:
                                 return std::string("OneHeightRootShown");
                             default:
                                 return std::string("OwnHeights");
                             }
                         });

} // namespace
