// A dialog's plain toolkit windows coloured as one tree: panels, labels and buttons in the dialog's colours, plain
// entry fields and lists in the input-field colours, each dimmed while disabled, inside themed group boxes too and
// when added after the dialog was themed, and all of it again on a theme change.
#include <chrono>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "TestThemeFrame.h"
#include "support/EventWait.h"
#include "themes/ui/KortaPanel.h"
#include "themes/ui/KortaStaticText.h"
#include "themes/ui/ThemedWindowTree.h"
#include "themes/ui/ToolkitThemeValues.h"

using namespace kortaThemes;

namespace {

std::string Html(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

// A dark and a light dialog look, with a control's label as it shows enabled and disabled in each.
struct Look {
    const char* name;
    Color background, text;
    const char *enabled, *disabled;
};
// (200 x 63 + 40 x 192) / 255 = 79; (30 x 63 + 245 x 192) / 255 = 191.
const Look kLooks[] = {{"dark", Color(40, 40, 40), Color(200, 200, 200), "#C8C8C8", "#4F4F4F"},
                       {"light", Color(245, 245, 245), Color(30, 30, 30), "#1E1E1E", "#BFBFBF"}};

// Each window is told made once the toolkit has it on screen: a test binds this to a shown dialog, adds its
// windows and waits for them, then for what their making set going.
class MadeWindows {
public:
    explicit MadeWindows(wxWindow* top)
    {
        top->Bind(wxEVT_CREATE, [this](wxWindowCreateEvent& event) {
            event.Skip();
            made_.insert(event.GetEventObject());
        });
    }
    bool WaitFor(const std::vector<wxWindow*>& windows)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        const auto allMade = [&] {
            for (wxWindow* w : windows)
                if (!made_.count(w))
                    return false;
            return true;
        };
        while (!allMade() && std::chrono::steady_clock::now() < deadline) {
            vdtest::WaitForEvent();
            wxTheApp->Yield(true);
        }
        wxTheApp->Yield(true);
        return allMade();
    }

private:
    std::set<wxObject*> made_;
};

class ThemedWindowTreeColours : public vdtest::TestThemeFrame {
protected:
    ThemedWindowTreeColours() : TestThemeFrame(true) {}
    void SetUp() override
    {
        TestThemeFrame::SetUp();
        WindowLayout& w = theme_->windowLayout_;
        w.dialogBackground.color_ = Color(40, 40, 40);
        w.dialogText.color_ = Color(200, 200, 200);
        w.inputFieldBackground.color_ = Color(0, 0, 0);
        w.inputFieldText.color_ = Color(255, 255, 255);
    }
    void UseLook(const Look& look)
    {
        theme_->windowLayout_.dialogBackground.color_ = look.background;
        theme_->windowLayout_.dialogText.color_ = look.text;
    }
};

TEST_F(ThemedWindowTreeColours, EntryFieldsAndListsTakeTheInputColoursAndDimWhileDisabled)
{
    auto* dialog = new wxDialog(frame_, wxID_ANY, "dialog");
    auto* page = new wxPanel(dialog);
    auto* label = new wxStaticText(page, wxID_ANY, "Folders to Search");
    auto* field = new wxTextCtrl(page, wxID_ANY, "");
    auto* list = new wxListBox(page, wxID_ANY);
    auto* off = new wxTextCtrl(page, wxID_ANY, "");
    off->Disable();
    ThemedWindowTree::Attach(dialog);

    for (wxWindow* w : {static_cast<wxWindow*>(page), static_cast<wxWindow*>(label)}) {
        EXPECT_EQ(Html(w->GetBackgroundColour()), "#282828");
        EXPECT_EQ(Html(w->GetForegroundColour()), "#C8C8C8");
    }
    for (wxWindow* w : {static_cast<wxWindow*>(field), static_cast<wxWindow*>(list)}) {
        EXPECT_EQ(Html(w->GetBackgroundColour()), "#000000") << "not the panel's colour: a field must show";
        EXPECT_EQ(Html(w->GetForegroundColour()), "#FFFFFF");
    }
    // (0 x 63 + 40 x 192) / 255 = 30, (255 x 63 + 40 x 192) / 255 = 93.
    EXPECT_EQ(Html(off->GetBackgroundColour()), "#1E1E1E");
    EXPECT_EQ(Html(off->GetForegroundColour()), "#5D5D5D");
    off->Enable();
    EXPECT_EQ(Html(off->GetBackgroundColour()), "#000000") << "enabled later, it brightens at once";
    page->Disable();
    EXPECT_EQ(Html(field->GetForegroundColour()), "#5D5D5D") << "and a disabled page dims it";
    page->Enable();

    theme_->windowLayout_.inputFieldBackground.color_ = Color(250, 250, 250);
    ThemableControl::ApplyThemes();
    EXPECT_EQ(Html(field->GetBackgroundColour()), "#FAFAFA") << "a theme change recolours the fields";
    dialog->Destroy();
}

// A plain push button, check box or label shows the theme's dialog text while enabled; disabled, in a dark theme
// as in a light one, its label moves toward the dialog's ground as the toolkit's own disabled look does, since the
// colour set on it would otherwise stand for every state.
TEST_F(ThemedWindowTreeColours, PlainControlsDimTheirLabelsWhileDisabledInDarkAndLightThemes)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        UseLook(look);
        auto* dialog = new wxDialog(frame_, wxID_ANY, "dialog");
        auto* page = new wxPanel(dialog);
        auto* on = new wxButton(page, wxID_ANY, "Close");
        auto* button = new wxButton(page, wxID_ANY, "Cancel Search");
        auto* check = new wxCheckBox(page, wxID_ANY, "Ignore Case");
        auto* label = new wxStaticText(page, wxID_ANY, "Minimum size");
        const std::vector<wxWindow*> off = {button, check, label};
        for (wxWindow* w : off)
            w->Disable();
        ThemedWindowTree::Attach(dialog);

        EXPECT_EQ(Html(on->GetForegroundColour()), look.enabled);
        for (wxWindow* w : off)
            EXPECT_EQ(Html(w->GetForegroundColour()), look.disabled) << w->GetLabel() << " looks enabled";
        button->Enable();
        EXPECT_EQ(Html(button->GetForegroundColour()), look.enabled) << "enabled later, it brightens at once";
        page->Disable();
        EXPECT_EQ(Html(on->GetForegroundColour()), look.disabled) << "a disabled page dims its buttons";
        page->Enable();
        EXPECT_EQ(Html(on->GetForegroundColour()), look.enabled);
        EXPECT_EQ(Html(check->GetForegroundColour()), look.disabled) << "still disabled itself";
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// A group box made by the themed box sizer colours itself but holds the dialog's own controls: a plain radio box
// or button in it is coloured, and dimmed while disabled, as one on the page is.
TEST_F(ThemedWindowTreeColours, PlainControlsInAThemedGroupBoxDimWhileDisabled)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        UseLook(look);
        auto* dialog = new wxDialog(frame_, wxID_ANY, "dialog");
        auto* page = new wxPanel(dialog);
        wxStaticBoxSizer* group = NewThemedBoxSizer(wxVERTICAL, page, "Compare options");
        page->SetSizer(group); // the page owns the sizer
        wxStaticBox* box = group->GetStaticBox();
        const wxString modes[] = {"Text mode", "Binary mode"};
        auto* radio = new wxRadioBox(box, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 2, modes, 1,
                                     wxRA_SPECIFY_ROWS);
        auto* on = new wxButton(box, wxID_ANY, "Browse");
        radio->Disable();
        ThemedWindowTree::Attach(dialog);

        EXPECT_EQ(Html(radio->GetForegroundColour()), look.disabled) << "the radio box looks enabled";
        EXPECT_EQ(Html(on->GetForegroundColour()), look.enabled);
        EXPECT_EQ(Html(on->GetBackgroundColour()), Html(wxCol(look.background)));
        radio->Enable();
        EXPECT_EQ(Html(radio->GetForegroundColour()), look.enabled) << "enabled later, it brightens at once";
        page->Disable();
        EXPECT_EQ(Html(on->GetForegroundColour()), look.disabled) << "a disabled page dims what its boxes hold";
        page->Enable();
        EXPECT_EQ(Html(on->GetForegroundColour()), look.enabled);
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// A theme switch recolours a themed page after the tree that colours the plain controls on it: a disabled control
// there dims toward the page's new colour, not the old one, going to the light look and back to the dark.
TEST_F(ThemedWindowTreeColours, ASwitchDimsDisabledControlsTowardTheirThemedPagesNewColour)
{
    UseLook(kLooks[0]);
    auto* dialog = new wxDialog(frame_, wxID_ANY, "dialog");
    auto* page = new kortaPanel(ThemePropertyPanel::PF_NONDOCKABLE, dialog);
    wxStaticBoxSizer* group = NewThemedBoxSizer(wxVERTICAL, page, "Compare options");
    page->SetSizer(group);
    const wxString modes[] = {"Text mode", "Binary mode"};
    auto* radio = new wxRadioBox(group->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 2, modes, 1, wxRA_SPECIFY_ROWS);
    auto* button = new wxButton(page, wxID_ANY, "Remove Rule");
    radio->Disable();
    button->Disable();
    ThemedWindowTree::Attach(dialog);
    for (const Look& look : {kLooks[1], kLooks[0]}) {
        SCOPED_TRACE(look.name);
        UseLook(look);
        ThemableControl::ApplyThemes();
        ASSERT_EQ(Html(page->GetBackgroundColour()), Html(wxCol(look.background)));
        EXPECT_EQ(Html(radio->GetForegroundColour()), look.disabled) << "dimmed toward the page's old colour";
        EXPECT_EQ(Html(button->GetForegroundColour()), look.disabled);
    }
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}

// Windows added to a dialog already themed and shown (a row added, a page built when first shown) are coloured
// and watched as those there from the start, and a theme change reaches them; a themed control's own inner
// windows stay its own.
TEST_F(ThemedWindowTreeColours, ControlsAddedLaterAreColouredAndDimWhileDisabled)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        UseLook(look);
        auto* dialog = new wxDialog(frame_, wxID_ANY, "dialog", wxDefaultPosition, wxSize(300, 300));
        auto* page = new wxPanel(dialog);
        ThemedWindowTree::Attach(dialog);
        dialog->Show();
        MadeWindows made(dialog);

        auto* row = new wxButton(page, wxID_ANY, "Remove Rule", wxPoint(0, 0));
        row->Disable();
        auto* later = new wxPanel(page, wxID_ANY, wxPoint(0, 40), wxSize(300, 200));
        auto* check = new wxCheckBox(later, wxID_ANY, "Recursive compare", wxPoint(0, 0));
        check->Disable();
        auto* on = new wxButton(later, wxID_ANY, "Close", wxPoint(0, 40));
        auto* field = new wxTextCtrl(later, wxID_ANY, "", wxPoint(0, 80));
        ASSERT_TRUE(made.WaitFor({row, later, check, on, field})) << "the toolkit never realised the windows added";

        EXPECT_EQ(Html(later->GetBackgroundColour()), Html(wxCol(look.background)));
        EXPECT_EQ(Html(row->GetForegroundColour()), look.disabled) << "a row added disabled looks enabled";
        EXPECT_EQ(Html(check->GetForegroundColour()), look.disabled) << "a page built later shows enabled";
        EXPECT_EQ(Html(on->GetForegroundColour()), look.enabled);
        EXPECT_EQ(Html(field->GetBackgroundColour()), "#000000") << "a field added later takes the input colours";
        check->Enable();
        EXPECT_EQ(Html(check->GetForegroundColour()), look.enabled) << "watched: enabled, it brightens at once";
        later->Disable();
        EXPECT_EQ(Html(on->GetForegroundColour()), look.disabled) << "watched: a disabled page dims it";
        later->Enable();
        EXPECT_EQ(Html(on->GetForegroundColour()), look.enabled);

        theme_->windowLayout_.dialogText.color_ = Color(90, 160, 220);
        ThemableControl::ApplyThemes();
        EXPECT_EQ(Html(on->GetForegroundColour()), "#5AA0DC") << "a theme change reaches the windows added";
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// A plain list is a field, and what the toolkit builds inside it (the rows' window, the column header) is the
// list's own: realised when the dialog is first shown, or when the list is added to a dialog on screen, those
// windows keep the list's field colours, not the dialog's.
TEST_F(ThemedWindowTreeColours, AListsInnerWindowsKeepTheFieldColoursOnceShown)
{
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "added to a shown dialog" : "there when first shown");
        auto* dialog = new wxDialog(frame_, wxID_ANY, "dialog", wxDefaultPosition, wxSize(300, 300));
        auto* page = new wxPanel(dialog);
        MadeWindows made(dialog);
        const auto addList = [page] {
            auto* list = new wxListCtrl(page, wxID_ANY, wxPoint(0, 0), wxSize(280, 200), wxLC_REPORT);
            list->AppendColumn("Command");
            list->AppendColumn("Shortcut");
            list->InsertItem(0, "Next Difference");
            return list;
        };
        wxListCtrl* list = later ? nullptr : addList();
        ThemedWindowTree::Attach(dialog);
        dialog->Show();
        if (later)
            list = addList();
        std::vector<wxWindow*> inner(list->GetChildren().begin(), list->GetChildren().end());
        ASSERT_FALSE(inner.empty()) << "a report list with no inner windows shows nothing of the fault";
        inner.push_back(list);
        ASSERT_TRUE(made.WaitFor(inner)) << "the toolkit never realised the list";

        EXPECT_EQ(Html(list->GetBackgroundColour()), "#000000");
        int rows = 0;
        for (wxWindow* w : list->GetChildren()) {
            EXPECT_NE(Html(w->GetBackgroundColour()), "#282828") << w->GetClassInfo()->GetClassName();
            EXPECT_NE(Html(w->GetForegroundColour()), "#C8C8C8") << w->GetClassInfo()->GetClassName();
            rows += Html(w->GetBackgroundColour()) == "#000000";
        }
        EXPECT_EQ(rows, 1) << "the rows' window shows the list's field colour";
        dialog->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// A themed control made in a dialog already on screen is realised while still being built, before it can be
// told apart from a plain one: it keeps its own colours, and no watch of the dialog dims it.
TEST_F(ThemedWindowTreeColours, AThemedControlAddedToAShownDialogKeepsItsOwnColours)
{
    theme_->windowLayout_.dockablePanelText.color_ = Color(90, 160, 220);
    auto* dialog = new wxDialog(frame_, wxID_ANY, "dialog", wxDefaultPosition, wxSize(300, 300));
    auto* page = new wxPanel(dialog);
    ThemedWindowTree::Attach(dialog);
    dialog->Show();
    MadeWindows made(dialog);
    auto* label = new kortaStaticText(page, wxID_ANY, "Minimum size", wxPoint(0, 0));
    ASSERT_TRUE(made.WaitFor({label})) << "the toolkit never realised the label";

    EXPECT_EQ(Html(label->GetForegroundColour()), "#5AA0DC") << "taken for a plain label";
    page->Disable();
    EXPECT_NE(Html(label->GetForegroundColour()), "#4F4F4F") << "dimmed by a plain label's watch";
    page->Enable();
    EXPECT_EQ(Html(label->GetForegroundColour()), "#5AA0DC");
    dialog->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace
