// A dialog's plain toolkit windows coloured as one tree: panels, labels and buttons in the dialog's colours, plain
// entry fields and lists in the input-field colours, each dimmed while disabled, and all of it again on a theme
// change.
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "TestThemeFrame.h"
#include "themes/ui/ThemedWindowTree.h"

using namespace kortaThemes;

namespace {

std::string Html(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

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
    struct Look {
        const char* name;
        Color background, text;
        const char *enabled, *disabled;
    };
    // (200 x 63 + 40 x 192) / 255 = 79; (30 x 63 + 245 x 192) / 255 = 191.
    const Look looks[] = {{"dark", Color(40, 40, 40), Color(200, 200, 200), "#C8C8C8", "#4F4F4F"},
                          {"light", Color(245, 245, 245), Color(30, 30, 30), "#1E1E1E", "#BFBFBF"}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        theme_->windowLayout_.dialogBackground.color_ = look.background;
        theme_->windowLayout_.dialogText.color_ = look.text;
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

} // namespace
