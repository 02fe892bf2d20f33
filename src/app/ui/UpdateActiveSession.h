// The question after the options changed session defaults: apply them to the active session, to every open one,
// or to the defaults only.
#pragma once

#include <wx/dialog.h>

#include <vector>

class wxRadioButton;
class vdMDIChildFrame;

class vdxUpdateActiveSession : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(vdxUpdateActiveSession);
    wxDECLARE_EVENT_TABLE();

public:
    vdxUpdateActiveSession() { Init(); }
    vdxUpdateActiveSession(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style);
    ~vdxUpdateActiveSession() override = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void Init();
    void CreateControls();

    // Copies the defaults into one open session as its mode takes them; starts no compare.
    static void ApplyChanges(vdMDIChildFrame* frame);

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxRadioButton* m_rdbYesActiveSession = nullptr;
    wxRadioButton* m_rdbYesAllActiveSession = nullptr;
    wxRadioButton* m_rdbNoSession = nullptr;

private:
    void OnOkClick(wxCommandEvent& event);
    // The compare sessions of the main frame's tabs, the last tab first.
    static std::vector<vdMDIChildFrame*> OpenSessions();
};
