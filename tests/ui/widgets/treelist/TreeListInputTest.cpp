// The tree list driven by the mouse and the keys: expanders, selection with Shift and Control, label
// editing with Enter and Escape, the header's clicks and border drags, and horizontal scrolling.
#include <gtest/gtest.h>

#include <functional>

#include <wx/listctrl.h>

#include "TreeListFixture.h"
#include "widgets/ui/TreeListEditText.h"

namespace {

using vdtest::PumpUntil;
using vdtest::TreeListFixture;

class TreeListInput : public TreeListFixture {
protected:
    // The expander of a row sits at the row's x, mid-height.
    wxPoint Expander(const wxTreeItemId& item)
    {
        wxRect rect;
        Main()->GetBoundingRect(item, rect);
        return wxPoint(rect.x, rect.y + rect.height / 2);
    }
    bool ClickRow(const wxTreeItemId& item, int modifiers = wxMOD_NONE)
    {
        if (modifiers & wxMOD_SHIFT)
            input_.KeyDown(WXK_SHIFT);
        if (modifiers & wxMOD_CONTROL)
            input_.KeyDown(WXK_CONTROL);
        Click(RowPoint(item, 250));
        if (modifiers & wxMOD_CONTROL)
            input_.KeyUp(WXK_CONTROL);
        if (modifiers & wxMOD_SHIFT)
            input_.KeyUp(WXK_SHIFT);
        return PumpUntil([&] { return tree_->GetCurrentItem() == item && !Main()->IsDirty(); });
    }
    // Label edits ended: the new label and whether the edit counts as cancelled. A member: an editor still
    // open when the frame goes ends its edit then.
    std::vector<std::pair<wxString, bool>> ends_;
};

TEST_F(TreeListInput, ExpandersAndKeysOpenAndCloseRows)
{
    int selections = 0;
    tree_->Bind(wxEVT_TREE_SEL_CHANGED, [&](wxTreeEvent& e) {
        ++selections;
        e.Skip();
    });
    Click(Expander(a_));
    ASSERT_TRUE(PumpUntil([&] { return tree_->IsExpanded(a_) && !Main()->IsDirty(); }));
    EXPECT_EQ(Main()->ShownRows().size(), 6u);
    EXPECT_EQ(selections, 0) << "the expander toggles without selecting";
    Click(Expander(a_));
    ASSERT_TRUE(PumpUntil([&] { return !tree_->IsExpanded(a_) && !Main()->IsDirty(); }));

    ASSERT_TRUE(ClickRow(b_));
    Key(WXK_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return tree_->IsExpanded(b_); }));
    Key(WXK_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == b1_; })) << "Right on an open row goes in";
    Key(WXK_LEFT);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == b_; })) << "Left on a leaf goes to its parent";
    Key(WXK_LEFT);
    ASSERT_TRUE(PumpUntil([&] { return !tree_->IsExpanded(b_); }));
    Key('8', wxMOD_SHIFT); // "*" on the test display's keyboard
    ASSERT_TRUE(PumpUntil([&] { return tree_->IsExpanded(b_); }));
    Key('-');
    ASSERT_TRUE(PumpUntil([&] { return !tree_->IsExpanded(b_); }));
    Key(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return tree_->IsExpanded(b_); })) << "Return toggles when nobody activates";

    Key(WXK_END);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == c_; }));
    Key(WXK_HOME);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == a_; }));
    Key(WXK_DOWN);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == b_; }));
    Key(WXK_DOWN);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == b1_; }));
    Key(WXK_UP);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == b_; })) << "up within the top-level row";
    EXPECT_EQ(Selected(), std::vector<wxString>{"Bravo"});
}

TEST_F(TreeListInput, ShiftTakesARangeAndControlAddsRows)
{
    tree_->Expand(a_);
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(ClickRow(a1_));
    ASSERT_TRUE(ClickRow(b_, wxMOD_SHIFT));
    EXPECT_EQ(Selected(), (std::vector<wxString>{"alpha one.txt", "alpha two.cpp", "alpha three", "Bravo"}));
    ASSERT_TRUE(ClickRow(a_, wxMOD_CONTROL));
    EXPECT_EQ(Selected().size(), 5u) << "Control adds a row";
    ASSERT_TRUE(ClickRow(c_));
    EXPECT_EQ(Selected(), std::vector<wxString>{"Charlie"}) << "a plain click selects one row";

    // Control with a moving key moves the current row and leaves the selection.
    ASSERT_TRUE(ClickRow(a1_));
    input_.Char(WXK_DOWN, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == a2_; }));
    EXPECT_EQ(Selected(), std::vector<wxString>{"alpha one.txt"});
    Key(WXK_SPACE);
    ASSERT_TRUE(PumpUntil([&] { return Selected().size() == 2; })) << "Space toggles the current row";

    // Moving down keeps within the rows of the top-level row, and moving up stays on a top-level row.
    Key(WXK_DOWN);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == a3_; }));
    Key(WXK_DOWN);
    Key(WXK_UP);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == a2_; })) << "Down from alpha three stayed there";
    Key(WXK_END);
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == c_; }));
    Key(WXK_UP);
    Key(WXK_BACK); // from Charlie to the row before it; from Bravo it would go on to Alpha
    ASSERT_TRUE(PumpUntil([&] { return tree_->GetCurrentItem() == b_; })) << "Up from Charlie stayed there";
}

TEST_F(TreeListInput, ASecondClickEditsTheCellAndEnterOrEscapeEndIt)
{
    auto& ends = ends_;
    tree_->Bind(wxEVT_TREE_END_LABEL_EDIT, [this](wxTreeEvent& e) {
        ends_.emplace_back(e.GetLabel(), e.IsEditCancelled());
        e.Skip();
    });
    ASSERT_TRUE(ClickRow(c_));
    wxRect rect;
    Main()->GetBoundingRect(c_, rect);
    // On the current row's text, far enough from the first click not to make a double click: the rename
    // timer starts.
    Click(RowPoint(c_, rect.x + 20));
    ASSERT_TRUE(PumpUntil([&] { return Main()->GetEditControl() != nullptr; }));
    kortaEditTextCtrl* editor = Main()->GetEditControl();
    ASSERT_TRUE(PumpUntil([&] { return editor->HasFocus(); }));
    editor->SelectAll();
    for (char ch : std::string("delta"))
        input_.Char(ch);
    ASSERT_TRUE(PumpUntil([&] { return editor->GetValue() == "delta"; })) << editor->GetValue();
    input_.Char(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(tree_->GetItemText(c_), "delta");
    EXPECT_FALSE(ends.back().second);
    EXPECT_EQ(Main()->GetEditControl(), nullptr);

    tree_->EditLabel(c_);
    editor = Main()->GetEditControl();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return editor->HasFocus(); }));
    input_.Char('x');
    ASSERT_TRUE(PumpUntil([&] { return editor->GetValue().EndsWith("x"); }));
    input_.Char(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return ends.size() == 2; }));
    EXPECT_TRUE(ends.back().second);
    EXPECT_EQ(tree_->GetItemText(c_), "delta") << "Escape keeps the old text";

    // An accepted edit of an unchanged text is reported as cancelled and stores nothing.
    tree_->EditLabel(c_, 2);
    Main()->GetEditControl()->EndEdit(false);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_TRUE(ends.back().second);
}

// The editor over a row's name is as wide as the name is now, measured in the row's font: a name that grew or
// turned bold since it was first shown gets a wider editor.
TEST_F(TreeListInput, TheEditorOfANameCoversTheWholeNameAsItIsNow)
{
    const auto editorWidth = [this] {
        tree_->EditLabel(c_);
        kortaEditTextCtrl* editor = Main()->GetEditControl();
        EXPECT_NE(editor, nullptr);
        const int width = editor ? editor->GetSize().x : 0;
        if (editor)
            editor->EndEdit(true);
        return width;
    };
    const auto nameWidth = [this] {
        wxClientDC dc(Main());
        dc.SetFont(Main()->GetItemFont(static_cast<const kortaTreeListItem*>(c_.GetID())));
        return dc.GetTextExtent(tree_->GetItemText(c_)).x;
    };
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a longer name", [this] { tree_->SetItemText(c_, 0, "Charlie, with a name a good deal longer"); }},
        {"the name in bold", [this] { tree_->SetItemBold(c_, true); }},
    };
    int before = editorWidth();
    EXPECT_GE(before, nameWidth()) << "as filled";
    for (const Case& c : cases) {
        c.change();
        ASSERT_TRUE(Settled());
        const int after = editorWidth();
        EXPECT_GE(after, nameWidth()) << c.name;
        EXPECT_GT(after, before) << c.name;
        before = after;
    }
}

TEST_F(TreeListInput, HeaderClicksAndBorderDragsReportColumnsAndSetWidths)
{
    std::vector<std::pair<std::string, int>> events;
    auto record = [&](const char* name) {
        return [&events, name](wxListEvent& e) { events.emplace_back(name, e.GetColumn()); };
    };
    tree_->Bind(wxEVT_LIST_COL_CLICK, record("click"));
    tree_->Bind(wxEVT_LIST_COL_BEGIN_DRAG, record("begin"));
    tree_->Bind(wxEVT_LIST_COL_END_DRAG, record("end"));
    kortaTreeListHeaderWindow* header = tree_->GetHeaderWindow();
    const int y = header->GetClientSize().y / 2;

    input_.MouseMove(header->ClientToScreen(wxPoint(250, y)));
    input_.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events.front(), std::make_pair(std::string("click"), 1));

    // Drag the border between Name and Size 60 pixels right, then one far left of Name's left edge.
    events.clear();
    input_.MouseMove(header->ClientToScreen(wxPoint(200, y)));
    input_.MouseDown();
    input_.MouseMove(header->ClientToScreen(wxPoint(230, y)));
    input_.MouseMove(header->ClientToScreen(wxPoint(260, y)));
    input_.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return events.size() >= 2 && events.back().first == "end"; }));
    EXPECT_EQ(events.front(), std::make_pair(std::string("begin"), 0));
    EXPECT_EQ(tree_->GetColumnWidth(0), 260);
    EXPECT_EQ(header->GetWidth(), 510);

    events.clear();
    input_.MouseMove(header->ClientToScreen(wxPoint(360, y)));
    input_.MouseDown();
    input_.MouseMove(header->ClientToScreen(wxPoint(300, y)));
    input_.MouseMove(header->ClientToScreen(wxPoint(100, y)));
    input_.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return !events.empty() && events.back().first == "end"; }));
    EXPECT_EQ(tree_->GetColumnWidth(1), 7) << "a column is never dragged narrower than 7 pixels";
}

TEST_F(TreeListInput, ScrollingSidewaysMovesTheTitlesWithTheRows)
{
    tree_->SetColumnWidth(2, 900);
    tree_->GetMainWindow()->AdjustMyScrollbars();
    ASSERT_TRUE(Settled());
    int xUnit = 0;
    Main()->GetScrollPixelsPerUnit(&xUnit, nullptr);
    ASSERT_GT(xUnit, 0);
    wxScrollWinEvent scroll(wxEVT_SCROLLWIN_THUMBTRACK, 12, wxHORIZONTAL);
    scroll.SetEventObject(Main());
    int seen = 0;
    tree_->Bind(wxEVT_SCROLLWIN_THUMBTRACK, [&](wxScrollWinEvent&) { ++seen; });
    Main()->GetEventHandler()->ProcessEvent(scroll);
    int x = 0;
    Main()->GetViewStart(&x, nullptr);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(seen, 1) << "the control sees the scroll, for panes kept in step";
    EXPECT_EQ(tree_->GetHeaderWindow()->GetScrollOffsetData().x, 12);
    EXPECT_EQ(tree_->GetHScrollBarPosition(), 12);

    // A row's rectangle moves left with the view; a later layout keeps the place.
    wxRect rect;
    tree_->GetBoundingRect(a_, rect);
    tree_->Expand(b_);
    ASSERT_TRUE(Settled());
    Main()->GetViewStart(&x, nullptr);
    EXPECT_EQ(x, 12);
    wxRect after;
    tree_->GetBoundingRect(a_, after);
    EXPECT_EQ(after.x, rect.x);
    EXPECT_LT(rect.x, 0);
}

} // namespace
