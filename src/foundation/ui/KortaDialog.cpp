// Key handling and button sizing of the remote-file dialogs' base.
#include "foundation/ui/KortaDialog.h"

#include <algorithm>
#include <vector>
#include <wx/button.h>

// Gives the dialogs built on it keyboard handling and equal-sized buttons. The char hook sees a
// key before the focused control does: Escape and Enter become clicks sent through ClickButton,
// and a key not used is skipped so that it travels on. Sizing has two phases: ids are registered
// first, then looked up among the windows that exist when the sizes are set.
wxIMPLEMENT_DYNAMIC_CLASS(kortaDialog, wxDialog);

wxBEGIN_EVENT_TABLE(kortaDialog, wxDialog)
    EVT_INIT_DIALOG(kortaDialog::OnInitDialog)
    EVT_WINDOW_CREATE(kortaDialog::OnCreate)
    EVT_CHAR_HOOK(kortaDialog::OnCharHook)
wxEND_EVENT_TABLE()

kortaDialog::kortaDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
}

kortaDialog::~kortaDialog() = default;

void kortaDialog::OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }

void kortaDialog::OnCreate(wxWindowCreateEvent& event) { event.Skip(); }

bool kortaDialog::ClickButton(int id)
{
    // A disabled or hidden button cannot be pressed by the mouse either.
    auto* button = wxDynamicCast(FindWindow(id), wxButton);
    if (!button || !button->IsEnabled() || !button->IsShown())
        return false;
    // A command event propagates from the button up to the dialog, so handlers in either one run
    // as for a mouse click. True means that the click was sent, not that a handler took it.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return true;
}

void kortaDialog::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE: {
        const int escapeId = GetEscapeId();
        if (escapeId == wxID_NONE) {
            event.Skip();
            return;
        }
        // wxID_ANY, the toolkit's default, tries Cancel first. Without a usable Cancel button the
        // dialog is asked to close, which a close handler may veto.
        if (escapeId == wxID_ANY && ClickButton(wxID_CANCEL))
            return;
        Close(false);
        return;
    }
    case WXK_RETURN:
        if (event.HasAnyModifiers() || event.ShiftDown() || !ClickButton(GetAffirmativeId()))
            event.Skip();
        return;
    default:
        event.Skip();
    }
}

void kortaDialog::AddAutoSizedButton(int id, bool isKey)
{
    autoSizedButtons_.Add(id);
    if (isKey)
        autoSizeKey_ = id;
}

void kortaDialog::AutoSizeButtons()
{
    if (autoSizedButtons_.IsEmpty())
        return;
    std::vector<wxButton*> buttons;
    int width = 0;
    int height = 0;
    int top = 0;
    // All buttons are measured before one is changed: 80x30 and 100x28 both become 100x30.
    for (int id : autoSizedButtons_) {
        auto* button = wxDynamicCast(FindWindow(id), wxButton);
        if (!button)
            continue;
        buttons.push_back(button);
        const wxRect rect = button->GetRect();
        width = std::max(width, rect.width);
        height = std::max(height, rect.height);
        if (id == autoSizeKey_)
            top = rect.y;
    }
    for (wxButton* button : buttons) {
        const wxSize before = button->GetSize();
        button->SetSize(button->GetPosition().x, top, width, height, wxSIZE_FORCE);
        // The earlier size becomes the minimum, so the stretched size does not bind later layouts.
        button->SetMinSize(before);
    }
}
