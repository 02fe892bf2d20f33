// The program's dialogs on a screen too small for them (a small screen, large text): shown, they fit the screen,
// and every control down to the last button can be scrolled into view; a dialog that fits is left as it is.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "foundation/ui/FittedDialog.h"

namespace {

void Pump()
{
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
    wxTheApp->Yield(true);
}

} // namespace

TEST(FittedDialog, ADialogLargerThanItsScreenFitsItAndKeepsItsButtonsInReach)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    struct Case {
        const char* name;
        wxSize contents;
        bool fits;
    };
    const Case cases[] = {
        {"fits", wxSize(area.width / 3, area.height / 3), true},
        {"taller than the screen", wxSize(area.width / 3, area.height + 200), false},
        {"wider than the screen", wxSize(area.width + 200, area.height / 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = new wxDialog;
        wxButton* ok = nullptr;
        vd::CreateFittedDialog(
            *dialog, nullptr, wxID_ANY, "Fitted", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
            [&] {
                auto* column = new wxBoxSizer(wxVERTICAL);
                auto* contents = new wxPanel(dialog);
                contents->SetMinSize(c.contents);
                column->Add(contents);
                // Not a standard button: it stays with the contents, as the program's own buttons do.
                ok = new wxButton(dialog, wxID_HIGHEST + 1, "OK");
                column->Add(ok, 0, wxALL, 5);
                dialog->SetSizer(column);
            },
            true);
        dialog->Show();
        Pump();
        const wxRect shown = dialog->GetScreenRect();
        EXPECT_LE(shown.width, area.width);
        EXPECT_LE(shown.height, area.height);
        auto* scrolled = dynamic_cast<wxScrolledWindow*>(ok->GetParent());
        EXPECT_EQ(scrolled == nullptr, c.fits) << "only a dialog too large for its screen scrolls";
        if (scrolled) {
            // The button sits at the contents' bottom left.
            scrolled->Scroll(0, scrolled->GetVirtualSize().y);
            Pump();
        }
        EXPECT_TRUE(shown.Contains(ok->GetScreenRect())) << "the button can be brought into view";
        EXPECT_TRUE(area.Contains(ok->GetScreenRect()));
        dialog->Destroy();
        Pump();
    }
}
