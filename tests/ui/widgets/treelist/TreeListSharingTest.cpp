// Two tree lists side by side showing one set of rows: each keeps its own look, opening and selection of them,
// and either may be cleared or go while the other still shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "TreeListFixture.h"
#include "support/PumpUntil.h"
#include "config/Config.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/TreeListCtrl.h"
#include "widgets/ui/TreeListItem.h"
#include "widgets/ui/TreeListMainWindow.h"
#include "support/DefaultThemes.h"

namespace {

using vdtest::PumpUntil;
using vdtest::SourceRowsTreeList;

class TreeListSharing : public testing::Test {
protected:
    void SetUp() override
    {
        vdConfig::SetupPaths("", "");
        vdtest::StartDefaultThemes();
        frame_ = new wxFrame(nullptr, wxID_ANY, "shared rows", wxPoint(0, 0), wxSize(800, 420));
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (SourceRowsTreeList** made : {&left_, &right_}) {
            SourceRowsTreeList*& tree = *made;
            tree = new SourceRowsTreeList(4, frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          vdtest::kFolderPaneStyle);
            tree->AddColumn("Name", 200, 0, -1, true, true);
            tree->AddRoot("root");
            // Each pane names a row after its own side.
            const std::string side = tree == left_ ? "left " : "right ";
            tree->cells = [side](const void* source, int column) {
                return column == 0 ? wxString(side + static_cast<const char*>(source)) : wxString();
            };
            sizer->Add(tree, 1, wxEXPAND);
        }
        frame_->SetSizer(sizer);
        frame_->Show();
        frame_->Layout();
        kortaTreeListMainWindow::ShareRows({left_->GetMainWindow(), right_->GetMainWindow()});
        // A (a1, a2), B; the left pane makes each row and the right one shows it with a picture of its own.
        a_ = Append(left_->GetRootItem(), "A", 0, 2);
        a1_ = Append(a_, "a1", 1, 3);
        a2_ = Append(a_, "a2", 1, 3);
        b_ = Append(left_->GetRootItem(), "B", 1, 3);
        ASSERT_TRUE(Settled());
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        kortaThemes::ThemeLibrary::Done();
    }

    wxTreeItemId Append(const wxTreeItemId& parent, const char* source, int leftImage, int rightImage)
    {
        const wxTreeItemId item = left_->AppendSourceItem(parent, source, -1, leftImage);
        right_->GetMainWindow()->ShowAppendedRow(item, -1, rightImage);
        return item;
    }
    bool Settled()
    {
        return PumpUntil([this] {
            for (SourceRowsTreeList* tree : {left_, right_})
                if (tree && (!tree->GetMainWindow()->IsShownOnScreen() || tree->GetMainWindow()->IsDirty()))
                    return false;
            return true;
        });
    }
    // The rows the pane's last layout shows, by their cell texts.
    static std::vector<wxString> Shown(SourceRowsTreeList* tree)
    {
        std::vector<wxString> names;
        const kortaTreeListShownRows& rows = tree->GetMainWindow()->ShownRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            names.push_back(tree->GetItemText(wxTreeItemId(rows[i])));
        return names;
    }

    wxFrame* frame_ = nullptr;
    SourceRowsTreeList* left_ = nullptr;
    SourceRowsTreeList* right_ = nullptr;
    wxTreeItemId a_, a1_, a2_, b_;
};

TEST_F(TreeListSharing, EachPaneKeepsItsOwnLookOpeningAndSelectionOfTheRows)
{
    // One set of rows: the same ids under both roots, each made once with a face for each pane.
    wxTreeItemIdValue cookie;
    EXPECT_EQ(right_->GetFirstChild(right_->GetRootItem(), cookie), a_);
    EXPECT_EQ(right_->GetCount(), 4u);
    EXPECT_EQ(static_cast<const kortaTreeListItem*>(a1_.GetID())->FaceCount(), 2u);
    EXPECT_EQ(right_->GetItemParent(a1_), a_);

    EXPECT_EQ(left_->GetItemImage(a_), 0);
    EXPECT_EQ(right_->GetItemImage(a_), 2);
    EXPECT_EQ(left_->GetItemText(b_), "left B");
    EXPECT_EQ(right_->GetItemText(b_), "right B");
    left_->SetItemTextColorIndex(b_, 3);
    right_->SetItemTextColorIndex(b_, 5);
    EXPECT_EQ(left_->GetItemTextColorIndex(b_), 3u);
    EXPECT_EQ(right_->GetItemTextColorIndex(b_), 5u);

    // Opened in one pane only: the other keeps it closed and lays out its own rows.
    left_->Expand(a_);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(left_->IsExpanded(a_));
    EXPECT_FALSE(right_->IsExpanded(a_));
    EXPECT_EQ(Shown(left_), (std::vector<wxString>{"left A", "left a1", "left a2", "left B"}));
    EXPECT_EQ(Shown(right_), (std::vector<wxString>{"right A", "right B"}));
    right_->Expand(a_);
    left_->Collapse(a_);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Shown(left_), (std::vector<wxString>{"left A", "left B"}));
    EXPECT_EQ(Shown(right_), (std::vector<wxString>{"right A", "right a1", "right a2", "right B"}));

    right_->SelectItem(a2_);
    EXPECT_TRUE(right_->IsSelected(a2_));
    EXPECT_FALSE(left_->IsSelected(a2_));
    EXPECT_FALSE(left_->GetSelection().IsOk());

    // The pane that shows another's rows makes none of its own, and frees the data such a row would have owned.
    struct Recorded : wxTreeItemData {
        explicit Recorded(bool& gone) : gone(gone) {}
        ~Recorded() override { gone = true; }
        bool& gone;
    };
    bool dataGone = false;
    EXPECT_FALSE(right_->AppendSourceItem(right_->GetRootItem(), "C", -1, 0).IsOk());
    EXPECT_FALSE(right_->AppendItem(a_, "c", -1, -1, -1, new Recorded(dataGone)).IsOk());
    EXPECT_TRUE(dataGone) << "the refused row's data was kept by nobody";
    EXPECT_EQ(left_->GetCount(), 4u);
}

// Either pane cleared, or gone, while the other one still shows: the pane that stays paints what it holds and
// none of the rows freed (the address checker of the dev build sees any read of them).
TEST_F(TreeListSharing, APaneClearedOrGoneLeavesTheOtherWhole)
{
    enum class Step { ClearShower, ClearMaker, DestroyShower, DestroyMaker };
    for (const Step step : {Step::ClearShower, Step::ClearMaker, Step::DestroyShower, Step::DestroyMaker}) {
        SCOPED_TRACE(int(step));
        TearDown();
        SetUp();
        right_->Expand(a_);
        right_->SelectItem(a1_);
        left_->SelectItem(b_);
        ASSERT_TRUE(Settled());
        SourceRowsTreeList* stays = nullptr;
        switch (step) {
        case Step::ClearShower:
            right_->DeleteChildren(right_->GetRootItem());
            stays = left_;
            break;
        case Step::ClearMaker:
            left_->DeleteChildren(left_->GetRootItem());
            stays = right_;
            break;
        case Step::DestroyShower:
            right_->Destroy();
            right_ = nullptr;
            stays = left_;
            break;
        case Step::DestroyMaker:
            left_->Destroy();
            left_ = nullptr;
            stays = right_;
            break;
        }
        wxTheApp->ProcessIdle();
        stays->Refresh();
        stays->Update();
        ASSERT_TRUE(Settled());
        if (stays == left_) {
            // The maker keeps its rows and its selection, and ends the sharing with its rows' going: it makes
            // rows of one face again.
            EXPECT_EQ(left_->GetCount(), 4u);
            EXPECT_EQ(Shown(left_), (std::vector<wxString>{"left A", "left B"}));
            EXPECT_TRUE(left_->IsSelected(b_));
            left_->DeleteChildren(left_->GetRootItem());
            const wxTreeItemId alone = left_->AppendSourceItem(left_->GetRootItem(), "C", -1, 0);
            EXPECT_EQ(static_cast<const kortaTreeListItem*>(alone.GetID())->FaceCount(), 1u);
        } else {
            // The other pane let go of every row it showed: none is shown, selected or current.
            EXPECT_EQ(right_->GetCount(), 0u);
            EXPECT_TRUE(Shown(right_).empty());
            EXPECT_FALSE(right_->GetSelection().IsOk());
            EXPECT_FALSE(right_->GetMainWindow()->GetCurrentItem().IsOk());
            EXPECT_EQ(right_->GetMainWindow()->RowMaker(), nullptr);
            // Its rows are its own again.
            const wxTreeItemId own = right_->AppendSourceItem(right_->GetRootItem(), "C", -1, 0);
            ASSERT_TRUE(own.IsOk());
            EXPECT_EQ(right_->GetItemText(own), "right C");
            ASSERT_TRUE(Settled());
            EXPECT_EQ(Shown(right_), (std::vector<wxString>{"right C"}));
        }
    }
}

} // namespace
