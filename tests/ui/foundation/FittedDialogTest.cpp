// The program's dialogs on a screen too small for them (a small screen, large text): shown, they fit the screen,
// every control down to the last button can be scrolled into view, and the keyboard works as in a dialog that
// fits: focus starts on the first field, Tab goes through the contents before the buttons, Enter presses the
// default button. A dialog that fits is left as it is.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "foundation/ui/FittedDialog.h"
#include "support/PumpUntil.h"

namespace {

void Pump()
{
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
    wxTheApp->Yield(true);
}

} // namespace

TEST(FittedDialog, ADialogLargerThanItsScreenFitsItAndKeepsItsControlsAndKeysInReach)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    struct Case {
        const char* name;
        wxSize contents;
        bool fits;
        // Buttons of the toolkit's standard ids in a row stay on the dialog below the scrolled area; the
        // program's own ids go into the scrolled area with the contents.
        bool standardIds;
    };
    const Case cases[] = {
        {"fits", wxSize(area.width / 3, area.height / 3), true, true},
        {"taller, standard buttons", wxSize(area.width / 3, area.height + 200), false, true},
        {"taller, own buttons", wxSize(area.width / 3, area.height + 200), false, false},
        {"wider, standard buttons", wxSize(area.width + 200, area.height / 3), false, true},
        {"wider, own buttons", wxSize(area.width + 200, area.height / 3), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = new wxDialog;
        wxTextCtrl* field = nullptr;
        wxButton* ok = nullptr;
        vd::CreateFittedDialog(
            *dialog, nullptr, wxID_ANY, "Fitted", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
            [&] {
                auto* column = new wxBoxSizer(wxVERTICAL);
                field = new wxTextCtrl(dialog, wxID_ANY);
                column->Add(field, 0, wxALL, 5);
                auto* contents = new wxPanel(dialog);
                contents->SetMinSize(c.contents);
                column->Add(contents);
                auto* buttons = new wxBoxSizer(wxHORIZONTAL);
                ok = new wxButton(dialog, c.standardIds ? wxID_OK : wxID_HIGHEST + 1, "OK");
                ok->SetDefault();
                buttons->Add(ok, 0, wxALL, 5);
                buttons->Add(new wxButton(dialog, c.standardIds ? wxID_CANCEL : wxID_HIGHEST + 2, "Cancel"), 0,
                             wxALL, 5);
                column->Add(buttons);
                dialog->SetSizer(column);
            },
            true);
        dialog->Show();
        Pump();
        const wxRect shown = dialog->GetScreenRect();
        EXPECT_LE(shown.width, area.width);
        EXPECT_LE(shown.height, area.height);
        auto* scrolled = dynamic_cast<wxScrolledWindow*>(field->GetParent());
        EXPECT_EQ(scrolled == nullptr, c.fits) << "only a dialog too large for its screen scrolls";
        EXPECT_EQ(ok->GetParent() == dialog, c.fits || c.standardIds);

        EXPECT_TRUE(vdtest::PumpUntil([&] { return wxWindow::FindFocus() == field; }, std::chrono::seconds(5)))
            << "focus starts on the first field";
        EXPECT_EQ(dialog->GetDefaultItem(), ok);
        EXPECT_EQ(gtk_window_get_default_widget(GTK_WINDOW(dialog->GetHandle())), ok->GetHandle())
            << "Enter in a field presses the default button";
        if (scrolled) {
            EXPECT_EQ(dialog->GetChildren().front(), scrolled) << "Tab goes through the contents first";
        }

        if (ok->GetParent() == scrolled) {
            // The buttons sit at the contents' bottom left.
            scrolled->Scroll(0, scrolled->GetVirtualSize().y);
            Pump();
        }
        EXPECT_TRUE(shown.Contains(ok->GetScreenRect())) << "the button can be brought into view";
        EXPECT_TRUE(area.Contains(ok->GetScreenRect()));
        dialog->Destroy();
        Pump();
    }
}
