// The tree list's in-place cell editor and the one-shot timer that opens it.
#pragma once

#include <wx/textctrl.h>
#include <wx/timer.h>

class kortaTreeListMainWindow;

class kortaTreeListRenameTimer : public wxTimer {
public:
    explicit kortaTreeListRenameTimer(kortaTreeListMainWindow* owner) : m_owner(owner) {}
    void Notify() override;

private:
    kortaTreeListMainWindow* m_owner;
};

class kortaEditTextCtrl : public wxTextCtrl {
public:
    kortaEditTextCtrl(wxWindow* parent, wxWindowID id, bool* accept, wxString* res, kortaTreeListMainWindow* owner,
                      const wxString& value, const wxPoint& pos, const wxSize& size, long style);
    ~kortaEditTextCtrl() override;
    // Ends the edit once: accepted unless cancelled, an unchanged text reported as cancelled.
    void EndEdit(bool isCancelled);
    bool Destroy() override;
    bool IsFinished() const { return m_finished; }

private:
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    kortaTreeListMainWindow* m_owner;
    bool* m_accept;
    wxString* m_res;
    wxString m_startValue;
    bool m_finished = false;

    wxDECLARE_EVENT_TABLE();
};
