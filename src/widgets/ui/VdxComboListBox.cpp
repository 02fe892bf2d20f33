// vdxComboListBox: hover selection and the click that takes the value.
#include "widgets/ui/VdxComboListBox.h"

// Hovering moves the list's selection and m_nItem together, but only a click copies m_nItem into
// m_nValue, which GetStringValue reads; a list closed without a click therefore leaves the combo's
// value as it was. SetStringValue sets both.
bool vdxComboListBox::Create(wxWindow* parent)
{
    if (!kortaThemes::kortaListBox::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                           wxLB_SINGLE | wxBORDER_NONE))
        return false;
    FinishCreation();
    Bind(wxEVT_MOTION, &vdxComboListBox::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &vdxComboListBox::OnMouseClick, this);
    return true;
}

void vdxComboListBox::SetStringValue(const wxString& s)
{
    const int item = FindString(s);
    m_nValue = item;
    m_nItem = item;
    if (item != wxNOT_FOUND)
        SetSelection(item);
}

wxString vdxComboListBox::GetStringValue() const
{
    return m_nValue == wxNOT_FOUND ? wxString() : GetString(static_cast<unsigned>(m_nValue));
}

void vdxComboListBox::OnMouseMove(wxMouseEvent& event)
{
    const int item = HitTest(event.GetPosition());
    // Where no item lies under the pointer the last hovered one stays remembered, so a click there
    // takes that one.
    if (item == wxNOT_FOUND)
        return;
    SetSelection(item);
    m_nItem = item;
}

void vdxComboListBox::OnMouseClick(wxMouseEvent&)
{
    m_nValue = m_nItem;
    Dismiss();
}
