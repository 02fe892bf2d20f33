// Answers the theme manager's modal windows in place of a user.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "themes/ui/NewThemeDialog.h"

namespace vdtest {

// Answers every modal window: message boxes with a preset answer (their texts kept), colour dialogs with a
// preset colour, the new theme dialog by typing names and clicking OK; anything else but a file chooser ends
// with Cancel.
class ThemeDialogAnswers : public wxModalDialogHook {
public:
    ThemeDialogAnswers() { Register(); }
    ~ThemeDialogAnswers() override { Unregister(); }

    int messageAnswer = wxID_OK;
    std::vector<wxString> messages;
    std::optional<wxColour> colour; // none: the colour dialog is cancelled
    int colourDialogs = 0;
    // Typed into the new theme dialog one per click of OK; with none left the dialog is cancelled.
    std::vector<std::string> newThemeNames;
    std::function<void(dlgNewTheme*)> inspectNewTheme;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialog)) {
            messages.push_back(message->GetMessage());
            return messageAnswer;
        }
        if (auto* chooser = dynamic_cast<wxColourDialog*>(dialog)) {
            ++colourDialogs;
            if (!colour)
                return wxID_CANCEL;
            // The chooser's data and its widget both: the toolkit reads the colour back from the widget.
            chooser->GetColourData().SetColour(*colour);
            if (GtkWidget* widget = chooser->GetHandle()) {
                const GdkRGBA rgba{colour->Red() / 255.0, colour->Green() / 255.0, colour->Blue() / 255.0, 1.0};
                if (GTK_IS_COLOR_CHOOSER(widget))
                    gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(widget), &rgba);
                G_GNUC_BEGIN_IGNORE_DEPRECATIONS
                if (GTK_IS_COLOR_SELECTION_DIALOG(widget))
                    gtk_color_selection_set_current_rgba(
                        GTK_COLOR_SELECTION(gtk_color_selection_dialog_get_color_selection(
                            GTK_COLOR_SELECTION_DIALOG(widget))),
                        &rgba);
                G_GNUC_END_IGNORE_DEPRECATIONS
            }
            return wxID_OK;
        }
        // File choosers are left to a hook registered before this one.
        if (dynamic_cast<wxFileDialog*>(dialog))
            return wxID_NONE;
        if (auto* newTheme = dynamic_cast<dlgNewTheme*>(dialog)) {
            if (inspectNewTheme)
                inspectNewTheme(newTheme);
            newTheme->CallAfter([this, newTheme] { TypeNextName(newTheme); });
            return wxID_NONE;
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    // Types the next name and clicks OK; while the dialog stays open (a refused name) the next name follows,
    // and with none left the dialog is cancelled.
    void TypeNextName(dlgNewTheme* dialog)
    {
        if (newThemeNames.empty()) {
            dialog->EndModal(wxID_CANCEL);
            return;
        }
        const wxString name = wxString::FromUTF8(newThemeNames.front());
        newThemeNames.erase(newThemeNames.begin());
        dialog->GetNameEdit()->ChangeValue(name);
        wxCommandEvent typed(wxEVT_TEXT, dialog->GetNameEdit()->GetId());
        typed.SetString(name);
        dialog->GetEventHandler()->ProcessEvent(typed);
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dialog->GetOkButton());
        dialog->GetEventHandler()->ProcessEvent(click);
        if (dialog->IsModal())
            dialog->CallAfter([this, dialog] { TypeNextName(dialog); });
    }
};

} // namespace vdtest
