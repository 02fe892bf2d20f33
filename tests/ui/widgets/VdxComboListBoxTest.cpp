// The themed drop-down list of a combo control: the pointer selects the item it moves over, a click makes that
// item the combo's value and closes the list, and the list wears the theme.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/combo.h>
#include <wx/frame.h>

#include "support/PumpUntil.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/VdxComboListBox.h"

namespace {

class ComboListBox : public testing::Test {
protected:
    ComboListBox()
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "combo list", wxPoint(20, 20), wxSize(400, 300));
        combo_ = new wxComboCtrl(frame_, wxID_ANY, wxString(), wxPoint(10, 10), wxSize(200, -1), wxCB_READONLY);
        list_ = new vdxComboListBox;
        combo_->SetPopupControl(list_);
        frame_->Show();
        vdtest::PumpUntil([this] { return frame_->IsShownOnScreen(); });
        for (const char* entry : {"alpha", "beta", "gamma", "delta"})
            list_->Append(entry);
    }
    ~ComboListBox() override
    {
        frame_->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    // Sends the list a mouse event a little inside an item's row, found by the list's own hit test.
    void Mouse(wxEventType type, int item)
    {
        int y = 0;
        while (y < list_->GetClientSize().GetHeight() && list_->HitTest(wxPoint(20, y)) != item)
            ++y;
        ASSERT_LT(y, list_->GetClientSize().GetHeight()) << "row " << item << " is on screen";
        wxMouseEvent event(type);
        event.SetEventObject(list_);
        event.SetPosition(wxPoint(20, y + 2));
        list_->GetEventHandler()->ProcessEvent(event);
    }
    void Open()
    {
        combo_->Popup();
        ASSERT_TRUE(vdtest::PumpUntil([this] { return list_->IsShownOnScreen(); }));
    }

    wxFrame* frame_ = nullptr;
    wxComboCtrl* combo_ = nullptr;
    vdxComboListBox* list_ = nullptr;
};

TEST_F(ComboListBox, ThePointerSelectsAndAClickTakesTheValueAndCloses)
{
    Open();
    Mouse(wxEVT_MOTION, 2);
    EXPECT_EQ(list_->GetSelection(), 2);
    EXPECT_EQ(list_->GetRememberedItem(), 2);
    EXPECT_EQ(combo_->GetValue(), "") << "moving alone takes nothing";
    Mouse(wxEVT_LEFT_DOWN, 2);
    vdtest::PumpUntil([this] { return !combo_->IsPopupShown(); });
    EXPECT_FALSE(combo_->IsPopupShown());
    EXPECT_EQ(combo_->GetValue(), "gamma");

    // Opened again, the value is the selected row; a pointer below the rows changes nothing.
    Open();
    EXPECT_EQ(list_->GetSelection(), 2);
    wxMouseEvent below(wxEVT_MOTION);
    below.SetPosition(wxPoint(20, list_->GetClientSize().GetHeight() + 50));
    list_->GetEventHandler()->ProcessEvent(below);
    EXPECT_EQ(list_->GetRememberedItem(), 2);
    Mouse(wxEVT_MOTION, 0);
    Mouse(wxEVT_LEFT_DOWN, 0);
    vdtest::PumpUntil([this] { return !combo_->IsPopupShown(); });
    EXPECT_EQ(combo_->GetValue(), "alpha");
}

TEST_F(ComboListBox, TheListWearsTheTheme)
{
    const kortaThemes::ThemePropertylListBox theme(0);
    EXPECT_EQ(kortaThemes::FromWxCol(list_->GetBackgroundColour()), theme.color.background);
    EXPECT_EQ(kortaThemes::FromWxCol(list_->GetForegroundColour()), theme.color.text);
}

} // namespace
