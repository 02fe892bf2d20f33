// vdxComboListBox: a themed list as the drop-down of a combo control. The item under the pointer is selected as
// the pointer moves; a click makes it the combo's value and closes the list.
#pragma once

#include <wx/combo.h>

#include "themes/ui/KortaListCtrl.h"

class vdxComboListBox : public kortaThemes::kortaListBox, public wxComboPopup {
public:
    vdxComboListBox() = default;

    // wxComboPopup: the list is made as a child of the combo's popup window.
    bool Create(wxWindow* parent) override;
    wxWindow* GetControl() override { return this; }
    void SetStringValue(const wxString& s) override;
    wxString GetStringValue() const override;

    // The item the pointer rests on (wxNOT_FOUND before it moved over one).
    int GetRememberedItem() const { return m_nItem; }

private:
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseClick(wxMouseEvent& event);

    int m_nItem = wxNOT_FOUND;
    int m_nValue = wxNOT_FOUND;
};
