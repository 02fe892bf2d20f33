// The drop-down over a folder row's action cell: the choices it opens with for each side and current action,
// where it lies, what a choice writes into the row and when the tree hears of it, and which clicks in a folder
// pane bring it up.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <tuple>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "config/Config.h"
#include "folders/FolderColumns.h"
#include "folders/FolderRecords.h"
#include "folders/FolderRowSides.h"
#include "folders/ui/FolderViewHost.h"
#include "folders/ui/VDTreeCombo.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "support/PumpUntil.h"
#include "support/ScreenPixels.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "support/DefaultThemes.h"

namespace vdtest {
namespace {

void Pump(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

std::vector<std::string> Labels(const wxChoice& c)
{
    std::vector<std::string> labels;
    for (unsigned i = 0; i < c.GetCount(); ++i)
        labels.push_back(c.GetString(i).ToStdString());
    return labels;
}

// Picks item `index` as a user would: the selection, then the choice event of the combo's id.
void Pick(CVD_TreeCombo& combo, int index)
{
    combo.SetSelection(index);
    wxCommandEvent pick(wxEVT_CHOICE, combo.GetId());
    pick.SetEventObject(&combo);
    pick.SetInt(index);
    combo.GetEventHandler()->ProcessEvent(pick);
}

class ThemedFrame : public testing::Test {
protected:
    void SetUp() override
    {
        vdConfig::SetupPaths("", "");
        vdtest::StartDefaultThemes();
        frame_ = new wxFrame(nullptr, wxID_ANY, "action combo", wxPoint(0, 0), wxSize(1200, 400));
    }
    void TearDown() override
    {
        frame_->Destroy();
        Pump();
    }
    wxFrame* frame_ = nullptr;
};

// The combo alone over a panel that counts the update events it is sent.
class RowActionCombo : public ThemedFrame {
protected:
    void SetUp() override
    {
        ThemedFrame::SetUp();
        parent_ = new wxWindow(frame_, wxID_ANY);
        parent_->Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_UPDATE_AFTER_COMBO), [this](wxCommandEvent& e) {
            EXPECT_EQ(e.GetId(), -1);
            updates_.push_back(combo_->TakeChangedRow());
        });
        combo_ = new CVD_TreeCombo(parent_, CVD_TreeCombo::kWindowId);
        combo_->Hide();
        frame_->Show();
        Pump();
    }
    wxWindow* parent_ = nullptr;
    CVD_TreeCombo* combo_ = nullptr;
    std::vector<directory_result_file_data*> updates_;
};

TEST_F(RowActionCombo, OpensWithTheSidesChoicesAndTheCurrentActionSelected)
{
    const std::vector<std::string> left{"Copy->", "Delete", "None"}, right{"<-Copy", "Delete", "None"};
    const struct {
        int bLeft;
        unsigned char current;
        int selected;
    } kCases[] = {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 1}, {1, 4, 2}, {1, 9, 0},
                  {0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 1}, {0, 4, 2}};
    for (const auto& c : kCases) {
        directory_result_file_data row;
        (c.bLeft ? row.btActionLeft : row.btActionRight) = c.current;
        // The other side's byte must not be the one read.
        (c.bLeft ? row.btActionRight : row.btActionLeft) = 3;
        EXPECT_EQ(combo_->ShowComboControl(wxRect(10, 20, 90, 24), wxRect(10, 20, 90, 24), &row, c.bLeft), 1);
        const std::string label = "side " + std::to_string(c.bLeft) + ", action " + std::to_string(c.current);
        EXPECT_EQ(Labels(*combo_), c.bLeft ? left : right) << label;
        EXPECT_EQ(combo_->GetSelection(), c.selected) << label;
        for (unsigned i = 0; i < 3; ++i) {
            const auto code = reinterpret_cast<std::uintptr_t>(combo_->GetClientData(i));
            EXPECT_EQ(code, i == 0 ? (c.bLeft ? 1u : 2u) : i + 2) << label << ", item " << i;
        }
        EXPECT_TRUE(combo_->IsShown());
    }
}

TEST_F(RowActionCombo, LiesOneCellLowerAndANullRowLeavesItAsItWas)
{
    directory_result_file_data row;
    row.btActionRight = 4;
    const wxRect cell(30, 40, 120, 26);
    combo_->ShowComboControl(cell, cell, &row, 0);
    Pump();
    EXPECT_EQ(combo_->GetPosition(), wxPoint(30, 66)) << "the top edge one rectangle height below the cell's top";
    EXPECT_EQ(combo_->GetSize(), wxSize(120, 26));
    EXPECT_EQ(combo_->GetMinSize(), wxSize(120, 26));
    EXPECT_EQ(combo_->GetMaxSize(), wxSize(120, 26));
    TakeScreenshot("row-action-combo");

    combo_->Hide();
    EXPECT_EQ(combo_->ShowComboControl(wxRect(300, 200, 50, 20), wxRect(300, 200, 50, 20), nullptr, 1), 1);
    EXPECT_FALSE(combo_->IsShown()) << "a null row shows nothing";
    EXPECT_EQ(combo_->GetPosition(), wxPoint(30, 66));
    EXPECT_EQ(Labels(*combo_), (std::vector<std::string>{"<-Copy", "Delete", "None"})) << "the old items stay";
    EXPECT_EQ(combo_->EditedRow(), nullptr);
    EXPECT_TRUE(combo_->EditsLeft()) << "the side is still taken";
}

TEST_F(RowActionCombo, AChoiceWritesTheRowAndTheForcedOtherSideThenTellsTheTreeLater)
{
    // Per-side status codes of a row in the sync state named.
    const std::map<int, std::pair<unsigned char, unsigned char>> kState{
        {0, {11, 11}}, {1, {7, 8}}, {2, {6, 5}}, {3, {12, 12}}, {4, {15, 4}}, {5, {4, 15}}, {6, {9, 9}}, {7, {1, 1}}};
    const struct {
        int state, bLeft, pick;
        unsigned char left, right;       // before
        unsigned char wantLeft, wantRight;
        bool told;
    } kCases[] = {
        {5, 0, 0, 1, 1, 4, 2, true},  // "<-Copy" onto a one-sided pair: nothing left to do on the left
        {1, 0, 0, 1, 1, 3, 2, true},  // "<-Copy" over a pair on both sides deletes the left's own
        {4, 1, 0, 2, 2, 1, 4, true},  // "Copy->" in state 4 stops the right
        {4, 0, 0, 1, 1, 1, 2, true},  // "<-Copy" in state 4 forces nothing
        {2, 1, 1, 1, 2, 3, 2, true},  // "Delete" changes only its side
        {6, 0, 2, 1, 2, 1, 4, true},  // "None" changes only its side
        {0, 1, 0, 4, 4, 1, 4, true},  // no sync state: nothing forced
        {3, 1, 2, 4, 1, 4, 1, false}, // "None" where it already was: no update
        {1, 1, 0, 1, 3, 1, 3, false}, // a copy whose forced counterpart is already there
    };
    for (const auto& c : kCases) {
        directory_result_file_data row;
        std::tie(row.btSt1, row.btSt2) = kState.at(c.state);
        row.btActionLeft = c.left;
        row.btActionRight = c.right;
        updates_.clear();
        combo_->ShowComboControl(wxRect(0, 0, 80, 22), wxRect(0, 0, 80, 22), &row, c.bLeft);
        Pick(*combo_, c.pick);
        const std::string label = "state " + std::to_string(c.state) + ", side " + std::to_string(c.bLeft) +
                                  ", item " + std::to_string(c.pick);
        EXPECT_EQ(row.btActionLeft, c.wantLeft) << label;
        EXPECT_EQ(row.btActionRight, c.wantRight) << label;
        EXPECT_FALSE(combo_->IsShown()) << label << ": a choice always hides the combo";
        EXPECT_TRUE(updates_.empty()) << label << ": the update is queued, not sent at once";
        Pump();
        EXPECT_EQ(updates_, c.told ? std::vector<directory_result_file_data*>{&row}
                                   : std::vector<directory_result_file_data*>{})
            << label;
    }
}

// Stands in for the session window: hands out the rows and records the changed ones.
class RowsHost : public vdFolderViewHost {
public:
    std::map<wxTreeItemId, directory_result_file_data*> rows;
    std::vector<std::pair<int, directory_result_file_data*>> changed;

    directory_result_file_data* GetFolderRow(int, const wxTreeItemId& item) const override
    {
        const auto it = rows.find(item);
        return it == rows.end() ? nullptr : it->second;
    }
    void FolderRowExpanded(int, const wxTreeItemId&, bool) override {}
    void FolderRowSelected(int, const wxTreeItemId&) override {}
    bool OpenFolderRow(int, const wxTreeItemId&, bool) override { return false; }
    void FolderPaneScrolled(int, int) override {}
    void SortFolderRows(int, unsigned int) override {}
    void FolderRowActionChanged(int pane, directory_result_file_data* row) override { changed.emplace_back(pane, row); }
};

// Two panes of a synchronising compare over the same rows.
class ActionCellClicks : public ThemedFrame {
protected:
    void SetUp() override
    {
        ThemedFrame::SetUp();
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (int pane = 1; pane <= 2; ++pane) {
            trees_[pane - 1] = new CVDTreeCtrlEx(0, frame_, &host_, 1, 7100 + pane, pane);
            sizer->Add(trees_[pane - 1], 1, wxEXPAND);
        }
        frame_->SetSizer(sizer);
        const struct {
            const char* name;
            std::uint64_t sides;
            unsigned char aux;
        } kRows[] = {{"both.txt", 3, 0}, {"left-only.txt", 1, 0}, {"excluded.txt", 3, 0x10}, {"root", 3, 0x04}};
        for (const auto& r : kRows) {
            auto& row = rows_.emplace_back();
            vd::folderrow::SetStatusTexts(&row, L"different", L"");
            row.dwStatus = r.sides;
            row.btAuxFlags = r.aux;
            row.btSt1 = 7;
            row.btSt2 = 8;
            row.btActionLeft = 1;
            row.btActionRight = 3;
        }
        const kortaThemes::Theme* theme = kortaThemes::ThemeLibrary::Get().GetCurrent(false);
        for (int pane = 0; pane < 2; ++pane)
            for (std::size_t i = 0; i < rows_.size(); ++i) {
                const wxTreeItemId item =
                    trees_[pane]->AppendTreeListItem(theme, wxTreeItemId(), &rows_[i], wxString(kRows[i].name).wc_str(), 0, 0);
                host_.rows[item] = &rows_[i];
                items_[pane].push_back(item);
            }
        frame_->Show();
        frame_->Layout();
        Pump(10);
    }

    // A left press in the middle of a row's cell in the column of that id, as the mouse gives it.
    void Click(int pane, std::size_t row, std::uint32_t columnId)
    {
        CVDTreeCtrlEx* tree = trees_[pane - 1];
        wxRect cell;
        ASSERT_TRUE(tree->GetCellRect(items_[pane - 1][row], tree->Columns().Find(columnId)->iNum, cell));
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2));
        press.SetEventObject(tree->GetMainWindow());
        tree->GetMainWindow()->GetEventHandler()->ProcessEvent(press);
        Pump();
    }

    RowsHost host_;
    std::deque<directory_result_file_data> rows_;
    CVDTreeCtrlEx* trees_[2] = {};
    std::vector<wxTreeItemId> items_[2];
};

TEST_F(ActionCellClicks, AClickOnAnActionCellOpensTheComboForThatRowAndSide)
{
    CVD_TreeCombo* combo = trees_[0]->ActionCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->IsShown()) << "hidden until a cell is clicked";
    EXPECT_EQ(combo->GetId(), CVD_TreeCombo::kWindowId);

    Click(1, 0, kColAction);
    ASSERT_TRUE(combo->IsShown());
    EXPECT_EQ(combo->EditedRow(), &rows_[0]);
    EXPECT_TRUE(combo->EditsLeft());
    EXPECT_EQ(combo->GetStringSelection(), "Copy->");
    wxRect cell;
    trees_[0]->GetCellRect(items_[0][0], trees_[0]->Columns().Find(kColAction)->iNum, cell);
    EXPECT_EQ(combo->GetParent(), trees_[0]->GetMainWindow()) << "it shares the rows' window with the cell";
    EXPECT_EQ(combo->GetPosition(), cell.GetPosition());
    EXPECT_EQ(combo->GetSize().x, cell.width);
    Pump(20);
    TakeScreenshot("row-action-combo-in-pane");

    // The right pane's combo edits the right side.
    Click(2, 0, kColAction);
    CVD_TreeCombo* right = trees_[1]->ActionCombo();
    ASSERT_TRUE(right->IsShown());
    EXPECT_FALSE(right->EditsLeft());
    EXPECT_EQ(right->GetStringSelection(), "Delete");

    // Picking in it writes the row and the tree hands it on to the session once the event comes round.
    Pick(*right, 0);
    EXPECT_EQ(rows_[0].btActionRight, 2);
    EXPECT_EQ(rows_[0].btActionLeft, 3) << "a copy over a pair on both sides";
    Pump();
    EXPECT_EQ(host_.changed, (std::vector<std::pair<int, directory_result_file_data*>>{{2, &rows_[0]}}));
}

TEST_F(ActionCellClicks, OtherCellsAndRowsKeepItHidden)
{
    CVD_TreeCombo* left = trees_[0]->ActionCombo();
    CVD_TreeCombo* right = trees_[1]->ActionCombo();
    Click(1, 0, kColAction);
    ASSERT_TRUE(left->IsShown());
    Click(1, 0, kColName);
    EXPECT_FALSE(left->IsShown()) << "the next click hides it, and a name cell does not bring it back";

    Click(2, 1, kColAction);
    EXPECT_FALSE(right->IsShown()) << "the row has nothing on the right";
    Click(1, 1, kColAction);
    EXPECT_TRUE(left->IsShown()) << "but it has on the left";
    Click(1, 2, kColAction);
    EXPECT_FALSE(left->IsShown()) << "a row kept out of synchronising";
    Click(1, 3, kColAction);
    EXPECT_FALSE(left->IsShown()) << "a root row";

    vd::folderrow::ClearStatusTexts(&rows_[0]);
    Click(1, 0, kColAction);
    EXPECT_FALSE(left->IsShown()) << "a row not yet compared";
    vd::folderrow::SetStatusTexts(&rows_[0], L"different", L"");
    Click(1, 0, kColAction);
    ASSERT_TRUE(left->IsShown());
    trees_[0]->ShowHideColumn(kColAction, false);
    EXPECT_FALSE(left->IsShown()) << "hiding the action column hides the combo";
    EXPECT_TRUE(host_.changed.empty());
}

// Rows deleted from the pane (every fill deletes them first) leave the combo nothing to edit, and rows about
// to be freed (a compare that makes them anew) also drop a change whose event has not come round yet.
TEST_F(ActionCellClicks, RowsLetGoOfLeaveTheComboNothingToChange)
{
    CVD_TreeCombo* left = trees_[0]->ActionCombo();
    const unsigned char leftAction = rows_[0].btActionLeft;
    Click(1, 0, kColAction);
    ASSERT_TRUE(left->IsShown());
    trees_[0]->DeleteChildrenItem();
    EXPECT_FALSE(left->IsShown());
    EXPECT_EQ(left->EditedRow(), nullptr);
    Pick(*left, 2);
    EXPECT_EQ(rows_[0].btActionLeft, leftAction) << "a choice in a combo whose row is gone writes nothing";

    CVD_TreeCombo* right = trees_[1]->ActionCombo();
    Click(2, 0, kColAction);
    ASSERT_TRUE(right->IsShown());
    Pick(*right, 0);
    right->LetGoOfRows();
    Pump();
    EXPECT_TRUE(host_.changed.empty()) << "no row is handed on once the rows were let go of";
    EXPECT_EQ(right->TakeChangedRow(), nullptr);
}

// Placed is not seen: the rows' window has a native window of its own and paints over whatever lies beneath it,
// so the combo must be drawn where the screen shows it and answer the mouse there.
TEST_F(ActionCellClicks, TheComboIsDrawnOverTheRowsAndAnswersTheMouse)
{
    CVDTreeCtrlEx* tree = trees_[0];
    CVD_TreeCombo* combo = tree->ActionCombo();
    wxRect cell;
    ASSERT_TRUE(tree->GetCellRect(items_[0][0], tree->Columns().Find(kColAction)->iNum, cell));
    wxUIActionSimulator sim;
    sim.MouseMove(tree->GetMainWindow()->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2)));
    Pump();
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([combo] { return combo->IsShownOnScreen(); }, std::chrono::seconds(10)));
    EXPECT_EQ(combo->GetScreenRect(), wxRect(tree->GetMainWindow()->ClientToScreen(cell.GetPosition()), cell.GetSize()))
        << "the combo lies over the clicked cell";
    Pump(20);
    // The next row's action cell shows the same action on the plain row background: what the cell would show
    // if the rows were painted over the combo.
    const wxRect area = combo->GetScreenRect();
    const wxImage shown = GrabScreen(area);
    const wxImage nextRow = GrabScreen(wxRect(area.GetPosition() + wxPoint(0, cell.height), area.GetSize()));
    TakeScreenshot("row-action-combo-over-rows");
    EXPECT_GT(DifferingShare(shown, nextRow), 0.3) << "the screen shows the row, not the combo";

    // Open it with the mouse and take the item below the current one with the mouse too.
    sim.MouseClick();
    Pump(40);
    const wxPoint pointer = wxGetMousePosition();
    // The open list puts the current item under the pointer; the next one lies about an item's height lower.
    constexpr int kMenuItemHeight = 28;
    sim.MouseMove(pointer + wxPoint(0, kMenuItemHeight));
    Pump(20);
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([combo] { return !combo->IsShown(); }, std::chrono::seconds(10))) << "a choice hides the combo";
    EXPECT_EQ(rows_[0].btActionLeft, 3) << "\"Delete\" was picked on the left";
    Pump();
    EXPECT_EQ(host_.changed, (std::vector<std::pair<int, directory_result_file_data*>>{{1, &rows_[0]}}));
}

} // namespace
} // namespace vdtest
