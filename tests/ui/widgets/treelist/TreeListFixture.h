// A shown frame holding a themed tree list of three columns over a small tree, with the theme library
// loaded, and helpers that wait for the list's idle layout and drive it by mouse and keys.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "support/PumpUntil.h"
#include "config/Config.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/TreeListCtrl.h"

namespace vdtest {

// The tree list with the cells of rows made from a source given by the test; without them the base answers.
class SourceRowsTreeList : public kortaTreeListCtrl {
public:
    using kortaTreeListCtrl::kortaTreeListCtrl;
    wxString OnGetSourceText(const kortaTreeListItem& item, int column) const override
    {
        return cells ? cells(item.Source(), column) : kortaTreeListCtrl::OnGetSourceText(item, column);
    }
    std::function<wxString(const void* source, int column)> cells;
};

// The style the folder panes give the control: buttons, lines at root, multiple selection, row lines,
// hidden root, full-row highlight, no border.
constexpr long kFolderPaneStyle = 0x202C29;

class TreeListFixture : public testing::Test {
protected:
    explicit TreeListFixture(long style = kFolderPaneStyle, const char* theme = kortaThemes::ThemeLibrary::MIDNIGHT)
        : style_(style), theme_(theme)
    {
    }
    void SetUp() override
    {
        vdConfig::SetupPaths("", "");
        kortaThemes::ThemeLibrary::Done();
        kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
        kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(theme_);
        frame_ = new wxFrame(nullptr, wxID_ANY, "tree list", wxPoint(0, 0), wxSize(640, 420));
        tree_ = new SourceRowsTreeList(4, frame_, 7001, wxDefaultPosition, wxDefaultSize, style_);
        tree_->AddColumn("Name", 200, 0, -1, true, true);
        tree_->AddColumn("Size", 100, 0x0900); // centred: right-aligned texts of rows with a type are shifted out
        tree_->AddColumn("Date", 150);
        frame_->Show();
        root_ = tree_->AddRoot("root");
        // A (A1, A2, A3), B (B1), C
        a_ = tree_->AppendItem(root_, "Alpha", 0);
        a1_ = tree_->AppendItem(a_, "alpha one.txt", 1);
        a2_ = tree_->AppendItem(a_, "alpha two.cpp", 1);
        a3_ = tree_->AppendItem(a_, "alpha three", 1);
        b_ = tree_->AppendItem(root_, "Bravo", 0);
        b1_ = tree_->AppendItem(b_, "bravo one", 1);
        c_ = tree_->AppendItem(root_, "Charlie", 1);
        for (const wxTreeItemId& id : {a_, a1_, a2_, a3_, b_, b1_, c_}) {
            tree_->SetItemText(id, 1, "12");
            tree_->SetItemText(id, 2, "2026-12-28");
        }
        ASSERT_TRUE(Settled());
    }
    void TearDown() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        kortaThemes::ThemeLibrary::Done();
    }

    kortaTreeListMainWindow* Main() const { return tree_->GetMainWindow(); }
    // Waits until the idle handler laid the rows out and the window is on screen.
    bool Settled()
    {
        return PumpUntil([this] { return Main()->IsShownOnScreen() && !Main()->IsDirty(); });
    }
    // The middle of the item's row at x (window coordinates of the item area).
    wxPoint RowPoint(const wxTreeItemId& item, int x)
    {
        wxRect rect;
        Main()->GetBoundingRect(item, rect);
        return wxPoint(x, rect.y + rect.height / 2);
    }
    void Click(const wxPoint& inMain, int button = wxMOUSE_BTN_LEFT)
    {
        input_.MouseMove(Main()->ClientToScreen(inMain));
        input_.MouseClick(button);
    }
    // Focus in the item area first, as a click gives it.
    void Key(int code, int modifiers = wxMOD_NONE)
    {
        input_.Char(code, modifiers);
    }
    std::vector<wxString> Selected() const
    {
        wxArrayTreeItemIds ids;
        tree_->GetSelections(ids);
        std::vector<wxString> names;
        for (wxTreeItemId id : ids)
            names.push_back(tree_->GetItemText(id));
        return names;
    }

    long style_;
    const char* theme_;
    wxFrame* frame_ = nullptr;
    SourceRowsTreeList* tree_ = nullptr;
    wxTreeItemId root_, a_, a1_, a2_, a3_, b_, b1_, c_;
    wxUIActionSimulator input_;
};

} // namespace vdtest

// Colours print as their values when a comparison fails.
inline void PrintTo(const wxColour& colour, std::ostream* os)
{
    *os << colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
}
