// The docked pane that makes its contents when first shown.
#include "widgets/ui/DeferredPane.h"

#include <utility>

#include <wx/sizer.h>

vdDeferredPane::vdDeferredPane(wxWindow* parent, int id, Maker maker) : m_maker(std::move(maker))
{
    Hide();
    // No tab traversal of its own: keys reach the contents as they did when the contents were docked alone.
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    SetSizer(new wxBoxSizer(wxVERTICAL));
    Bind(wxEVT_SHOW, &vdDeferredPane::OnShow, this);
}

wxWindow* vdDeferredPane::GetContents()
{
    if (!m_contents && m_maker) {
        // Taken first: whatever the maker calls finds the pane still empty and asks for nothing twice.
        const Maker maker = std::move(m_maker);
        m_maker = nullptr;
        m_contents = maker(this);
        // Made while the pane is hidden (asked for, or made with another pane), they are hidden with it, as the
        // docking manager would have hidden them.
        if (!IsShown())
            m_contents->Hide();
        GetSizer()->Add(m_contents, 1, wxEXPAND);
        Layout();
    }
    return m_contents;
}

void vdDeferredPane::Release()
{
    m_held = false;
    if (IsShown() && (!m_contents || !m_contents->IsShown()))
        Shown(true);
}

void vdDeferredPane::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == this && !m_held)
        Shown(event.IsShown());
}

void vdDeferredPane::Shown(bool bShown)
{
    if (bShown)
        GetContents();
    if (!m_contents)
        return;
    // The contents are shown and hidden with the pane, which tells them as their own showing...
    if (m_contents->IsShown() != bShown) {
        m_contents->Show(bShown);
        Layout();
        return;
    }
    // ...or, made as it shows, they see its showing as their own: the docking manager would have shown them.
    wxShowEvent shown(m_contents->GetId(), bShown);
    shown.SetEventObject(m_contents);
    m_contents->HandleWindowEvent(shown);
}
