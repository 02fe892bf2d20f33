// The program's dialog base: created by name, buttons sized alike and the focus taken when its window is created.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>

#include "widgets/ui/VdDialog.h"

namespace {

class ThreeButtons : public vdDialog {
public:
    explicit ThreeButtons(int key)
    {
        Create(nullptr, wxID_ANY, "probe", wxPoint(40, 40), wxSize(400, 200));
        new wxButton(this, 101, "A", wxPoint(10, 20), wxSize(60, 25));
        new wxButton(this, 102, "B", wxPoint(100, 40), wxSize(75, 25));
        new wxButton(this, 103, "C", wxPoint(200, 60), wxSize(90, 28));
        AddAutoSizedButton(101, false);
        AddAutoSizedButton(102, key == 102);
        AddAutoSizedButton(103, false);
        AddAutoSizedButton(999, key == 999); // no such window: skipped
    }
};

} // namespace

TEST(VdDialog, CreatedByName)
{
    wxObject* made = wxCreateDynamicObject("vdDialog");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(wxDialog)));
    delete made;
}

TEST(VdDialog, ButtonsTakeTheLargestSizeAndTheKeyButtonsTop)
{
    for (int key : {102, 999}) {
        ThreeButtons dialog(key);
        wxWindowCreateEvent created(&dialog);
        dialog.GetEventHandler()->ProcessEvent(created);
        const int top = key == 102 ? 40 : 0;
        const int xs[] = {10, 100, 200};
        const wxSize before[] = {{60, 25}, {75, 25}, {90, 28}};
        for (int i = 0; i < 3; ++i) {
            wxWindow* button = dialog.FindWindow(101 + i);
            EXPECT_EQ(button->GetRect(), wxRect(xs[i], top, 90, 28)) << key << " " << i;
            EXPECT_EQ(button->GetMinSize(), before[i]);
        }
    }
}

TEST(VdDialog, EscapeAndReturnPressOnlyUsableButtons)
{
    struct Case {
        const char* name;
        bool cancelEnabled, cancelShown, okEnabled;
        int key;
        int clicked; // 0 for none
        int closeRequests;
    } cases[] = {
        {"Escape presses an enabled, shown Cancel", true, true, true, WXK_ESCAPE, wxID_CANCEL, 0},
        {"Escape with a disabled Cancel closes", false, true, true, WXK_ESCAPE, 0, 1},
        {"Escape with a hidden Cancel closes", true, false, true, WXK_ESCAPE, 0, 1},
        {"Return presses an enabled OK", true, true, true, WXK_RETURN, wxID_OK, 0},
        {"Return with a disabled OK presses nothing", true, true, false, WXK_RETURN, 0, 0},
    };
    for (const Case& c : cases) {
        vdDialog dialog(nullptr, wxID_ANY, "probe");
        auto* ok = new wxButton(&dialog, wxID_OK, "OK");
        auto* cancel = new wxButton(&dialog, wxID_CANCEL, "Cancel");
        ok->Enable(c.okEnabled);
        cancel->Enable(c.cancelEnabled);
        cancel->Show(c.cancelShown);
        int clicked = 0, closeRequests = 0;
        dialog.Bind(wxEVT_BUTTON, [&clicked](wxCommandEvent& e) { clicked = e.GetId(); });
        dialog.Bind(wxEVT_CLOSE_WINDOW, [&closeRequests](wxCloseEvent&) { ++closeRequests; });
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = c.key;
        key.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(key);
        EXPECT_EQ(clicked, c.clicked) << c.name;
        EXPECT_EQ(closeRequests, c.closeRequests) << c.name;
    }
}
