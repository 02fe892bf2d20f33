// The one-line editor of a tree list cell and the timer that opens it on the current cell.
#include "widgets/ui/TreeListEditText.h"

#include "widgets/ui/TreeListMainWindow.h"

// clang-format off
wxBEGIN_EVENT_TABLE(kortaEditTextCtrl, wxTextCtrl)
    EVT_CHAR(kortaEditTextCtrl::OnChar)
    EVT_KEY_UP(kortaEditTextCtrl::OnKeyUp)
    EVT_KILL_FOCUS(kortaEditTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()
// clang-format on

void kortaTreeListRenameTimer::Notify()
{
    m_owner->OnRenameTimer();
}

kortaEditTextCtrl::kortaEditTextCtrl(wxWindow* parent, wxWindowID id, bool* accept, wxString* res,
                                     kortaTreeListMainWindow* owner, const wxString& value, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxTextCtrl(parent, id, value, pos, size, style | wxBORDER_SIMPLE | wxTE_PROCESS_ENTER, wxDefaultValidator,
                 "text"),
      m_owner(owner), m_accept(accept), m_res(res), m_startValue(value)
{
    m_res->clear();
    *m_accept = false;
}

kortaEditTextCtrl::~kortaEditTextCtrl()
{
    EndEdit(true);
}

void kortaEditTextCtrl::EndEdit(bool isCancelled)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_owner) {
        *m_accept = !isCancelled;
        *m_res = isCancelled ? m_startValue : GetValue();
        kortaTreeListMainWindow* owner = m_owner;
        m_owner = nullptr;
        owner->OnRenameAccept(*m_res == m_startValue);
        owner->m_editControl = nullptr;
        owner->m_editItem = nullptr;
        owner->SetFocus();
    }
    Destroy();
}

bool kortaEditTextCtrl::Destroy()
{
    // Hidden only: the edit may end inside this window's own handlers; the tree window deletes it later.
    Hide();
    return true;
}

void kortaEditTextCtrl::OnChar(wxKeyEvent& event)
{
    if (!m_finished && event.GetKeyCode() == WXK_RETURN) {
        EndEdit(false);
        return;
    }
    if (!m_finished && event.GetKeyCode() == WXK_ESCAPE) {
        EndEdit(true);
        return;
    }
    event.Skip();
}

void kortaEditTextCtrl::OnKeyUp(wxKeyEvent& event)
{
    if (!m_finished && m_owner) {
        int width = GetTextExtent(GetValue() + "M").x;
        const int x = GetPosition().x;
        const int limit = m_owner->GetClientSize().x;
        if (x + width > limit)
            width = limit - x;
        const wxSize size = GetSize();
        SetSize(std::max(width, size.x), size.y);
    }
    event.Skip();
}

void kortaEditTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    if (!m_finished) {
        EndEdit(false);
        return;
    }
    event.Skip();
}
