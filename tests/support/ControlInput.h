// Changes a control the way a user's click does: the value is set and the control's event is sent, so handlers
// that count changes see it.
#pragma once

#include <type_traits>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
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

inline void Choose(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, radio->GetId());
    chosen.SetEventObject(radio);
    chosen.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(chosen);
}

// An entry picked from the list of a combo box or a choice.
template <class List>
inline void Pick(List* list, int entry)
{
    list->SetSelection(entry);
    wxCommandEvent picked(std::is_base_of_v<wxComboBox, List> ? wxEVT_COMBOBOX : wxEVT_CHOICE, list->GetId());
    picked.SetEventObject(list);
    picked.SetInt(entry);
    list->GetEventHandler()->ProcessEvent(picked);
}

} // namespace vdtest
