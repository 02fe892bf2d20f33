// Changes a control the way a user's click does: the value is set and the control's event is sent, so handlers
// that count changes see it.
#pragma once

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/window.h>

namespace vdtest {

inline void ClickButton(wxWindow* dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dialog->FindWindow(id));
    dialog->GetEventHandler()->ProcessEvent(click);
}

inline void SetChecked(wxCheckBox* box, bool value)
{
    box->SetValue(value);
    wxCommandEvent changed(wxEVT_CHECKBOX, box->GetId());
    changed.SetEventObject(box);
    changed.SetInt(value);
    box->GetEventHandler()->ProcessEvent(changed);
}

inline void Choose(wxRadioBox* radio, int item)
{
    radio->SetSelection(item);
    wxCommandEvent changed(wxEVT_RADIOBOX, radio->GetId());
    changed.SetEventObject(radio);
    changed.SetInt(item);
    radio->GetEventHandler()->ProcessEvent(changed);
}

} // namespace vdtest
