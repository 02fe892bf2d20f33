// The dialog base of the remote-file dialogs: Enter and Escape handling and equal-size buttons.
#pragma once

#include <wx/dialog.h>
#include <wx/dynarray.h>

class kortaDialog : public wxDialog {
public:
    kortaDialog() = default;
    kortaDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                const wxString& name = wxASCII_STR(wxDialogNameStr));
    ~kortaDialog() override;

    // Escape clicks Cancel (or closes the dialog) and Enter without modifiers clicks the affirmative
    // button; everything else goes on to the focused control.
    void OnCharHook(wxKeyEvent& event);
    // Adds a button to make equal in size; with isKey set its vertical position becomes everyone's.
    void AddAutoSizedButton(int id, bool isKey);
    // Gives every listed push button the largest width and height among them and the key button's
    // top, keeping each one's horizontal position.
    void AutoSizeButtons();

protected:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCreate(wxWindowCreateEvent& event);

    wxArrayInt autoSizedButtons_;
    int autoSizeKey_ = 0;

private:
    // Clicks the button with the id when the dialog has one that is enabled and shown; false otherwise.
    bool ClickButton(int id);

    wxDECLARE_DYNAMIC_CLASS(kortaDialog);
    wxDECLARE_EVENT_TABLE();
};
