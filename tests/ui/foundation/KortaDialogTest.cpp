// Enter and Escape on the dialog base, typed through the X server, and buttons made equal in size.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "foundation/ui/KortaDialog.h"

namespace {

// A shown dialog with a multi-line text control in focus and whichever buttons a case asks for;
// records the buttons clicked and the close requests.
struct Probe {
    // The handlers are bound before the dialog is shown and focused, and the constructor returns
    // only after the events have settled, so a test can type at once. The handlers hold this
    // object's address, so a Probe must stay where it was made.
    Probe(bool withCancel, int escapeId)
    {
        dialog = new kortaDialog(nullptr, wxID_ANY, "probe", wxPoint(50, 50), wxSize(320, 200));
        text = new wxTextCtrl(dialog, wxID_ANY, "", wxPoint(10, 10), wxSize(200, 80), wxTE_MULTILINE);
        new wxButton(dialog, wxID_OK, "OK", wxPoint(10, 120));
        if (withCancel)
            new wxButton(dialog, wxID_CANCEL, "Cancel", wxPoint(110, 120));
        dialog->SetEscapeId(escapeId);
        // Neither this handler nor the next one skips its event, so a click or a close request is
        // only recorded and the dialog stays up for the checks.
        dialog->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { clicked.push_back(e.GetId()); });
        dialog->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { ++closeRequests; });
        // Shows whether the dialog let a key through to its focused child. Skipping the event
        // leaves the control's own handling of the key in place.
        text->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
            keysAtText.push_back(e.GetKeyCode());
            e.Skip();
        });
        dialog->Show();
        dialog->Raise();
        text->SetFocus();
        Settle();
    }
    ~Probe() { dialog->Destroy(); }

    // Lets the X server and the toolkit deliver what is pending (focus, simulated keys).
    static void Settle()
    {
        // Focus changes and simulated keys travel through the X server and come back later, so one
        // pass over the queue could be too early. The pauses add up to about 100 ms, and the last
        // yield takes in what arrived during the final one.
        for (int i = 0; i < 5; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(20);
        }
        wxTheApp->Yield(true);
    }

    // The key goes to whichever window has the keyboard, not to this dialog by name, so focus has
    // to be checked before typing.
    void Type(int key, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator sim;
        sim.Char(key, modifiers);
        Settle();
    }

    kortaDialog* dialog = nullptr;
    wxTextCtrl* text = nullptr;
    std::vector<int> clicked;
    int closeRequests = 0;
    std::vector<int> keysAtText;

    bool TextGot(int key) const { return std::find(keysAtText.begin(), keysAtText.end(), key) != keysAtText.end(); }
};

TEST(KortaDialog, EnterAndEscapeTypedIntoTheDialog)
{
    struct Case {
        const char* name;
        bool withCancel;
        int escapeId;
        int key;
        int modifiers;
        std::vector<int> clicked;
        int closeRequests;
        bool keyReachesText;
    };
    // With wxID_ANY, Escape clicks Cancel if there is one and otherwise asks the dialog to close.
    // With wxID_OK it asks to close and clicks neither button, and with wxID_NONE the dialog
    // leaves the key alone. Enter is taken only without a modifier.
    const Case cases[] = {
        {"Enter clicks the affirmative button", true, wxID_ANY, WXK_RETURN, wxMOD_NONE, {wxID_OK}, 0, false},
        {"Ctrl+Enter goes on to the text control", true, wxID_ANY, WXK_RETURN, wxMOD_CONTROL, {}, 0, true},
        {"Shift+Enter goes on to the text control", true, wxID_ANY, WXK_RETURN, wxMOD_SHIFT, {}, 0, true},
        {"Escape clicks Cancel", true, wxID_ANY, WXK_ESCAPE, wxMOD_NONE, {wxID_CANCEL}, 0, false},
        {"Escape without Cancel closes", false, wxID_ANY, WXK_ESCAPE, wxMOD_NONE, {}, 1, false},
        {"Escape with another escape id closes", true, wxID_OK, WXK_ESCAPE, wxMOD_NONE, {}, 1, false},
        {"Escape with no escape id goes on", true, wxID_NONE, WXK_ESCAPE, wxMOD_NONE, {}, 0, true},
        {"Other keys go on", true, wxID_ANY, 'q', wxMOD_NONE, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe(c.withCancel, c.escapeId);
        // Stops the test here, since keys typed without the focus would land in another window and
        // the later failures would mislead.
        ASSERT_EQ(wxWindow::FindFocus(), probe.text) << "the X server must give the dialog the keyboard";
        probe.Type(c.key, c.modifiers);
        EXPECT_EQ(probe.clicked, c.clicked);
        EXPECT_EQ(probe.closeRequests, c.closeRequests);
        // A key-down event carries the capital letter's code whatever the shift state, so a typed
        // 'q' is recorded as 'Q'.
        EXPECT_EQ(probe.TextGot(c.key == 'q' ? 'Q' : c.key), c.keyReachesText);
    }
}

TEST(KortaDialog, CreatedByNameWithEmptyButtonList)
{
    // Goes through the toolkit's class registry and the default constructor, so it fails if the
    // class is not registered under this name.
    wxObject* made = wxCreateDynamicObject("kortaDialog");
    ASSERT_NE(made, nullptr);
    auto* dialog = wxDynamicCast(made, kortaDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsKindOf(wxCLASSINFO(wxDialog)));
    dialog->AutoSizeButtons(); // nothing listed: nothing to do, and no window needed
    // Deleted directly because no window was ever created for it. The dialogs that are shown or
    // built in full are ended with Destroy.
    delete dialog;
}

class SizedDialog : public kortaDialog {
public:
    // The three buttons differ in width and top, so equal results can only come from
    // AutoSizeButtons, which the test calls itself.
    SizedDialog() : kortaDialog(nullptr, wxID_ANY, "sizes", wxDefaultPosition, wxSize(400, 200))
    {
        a = new wxButton(this, 101, "a", wxPoint(10, 40), wxSize(60, 25));
        b = new wxButton(this, 102, "b", wxPoint(90, 70), wxSize(75, 25));
        c = new wxButton(this, 103, "c", wxPoint(180, 55), wxSize(80, 28));
        AddAutoSizedButton(101, false);
        AddAutoSizedButton(999, false); // names no window
        AddAutoSizedButton(102, true);  // the key: everyone takes its top
        AddAutoSizedButton(103, false);
    }
    wxButton* a;
    wxButton* b;
    wxButton* c;
};

TEST(KortaDialog, AutoSizeButtonsGivesTheLargestSizeAtTheKeysTop)
{
    auto* dialog = new SizedDialog;
    // Taken from the live buttons, not from the constructor's numbers, because the toolkit may
    // grant a size other than the one requested.
    const wxSize before[] = {dialog->a->GetSize(), dialog->b->GetSize(), dialog->c->GetSize()};
    int width = 0;
    int height = 0;
    // Width and height are maximised separately and may come from different buttons.
    for (const wxSize& s : before) {
        width = std::max(width, s.x);
        height = std::max(height, s.y);
    }
    const int keyTop = dialog->b->GetPosition().y;
    dialog->AutoSizeButtons();
    const wxButton* buttons[] = {dialog->a, dialog->b, dialog->c};
    const int lefts[] = {10, 90, 180};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Only the left edge stays a button's own. With the requested sizes granted, the first
        // button goes from 60 by 25 at (10, 40) to 80 by 28 at (10, 70).
        EXPECT_EQ(buttons[i]->GetRect(), wxRect(lefts[i], keyTop, width, height));
        // The minimum stays at the button's earlier size and does not grow with the common one.
        EXPECT_EQ(buttons[i]->GetMinSize(), before[i]);
    }
    // Confirms that the third button set the common width, so the key button gives the top without
    // also dictating the size.
    EXPECT_EQ(width, before[2].x);
    dialog->Destroy();
}

} // namespace
