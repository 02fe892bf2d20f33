// vdxFindDlg: the modeless find dialog of text, Git and table sessions. The main frame owns it; each Find Next
// searches whichever session is active at that moment, and the text searched for is remembered for the run and
// across runs.
#pragma once

#include <functional>

#include "widgets/ui/VdDialog.h"

class vdMDIChildFrame;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// Control ids of the dialog; Find Next carries the toolkit's OK id so that Enter presses it.
enum {
    ID_VDX_FIND_DLG = 10055,
    ID_VDX_FIND_TEXT = 10056,
    ID_VDX_FIND_WHOLE_WORD = 10057,
    ID_VDX_FIND_MATCH_CASE = 10058,
    ID_VDX_FIND_UP = 10059,
    ID_VDX_FIND_DOWN = 10060,
    ID_VDX_FIND_CLOSE = 20062,
};

class vdxFindDlg : public vdDialog {
public:
    // The session Find Next searches: the one active in the main frame, or null.
    using SessionSource = std::function<vdMDIChildFrame*()>;

    vdxFindDlg() { Init(); }
    vdxFindDlg(wxWindow* parent, const wxString& strFind, int id = ID_VDX_FIND_DLG,
               const wxString& caption = wxGetTranslation("Find"), const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxSize(400, 300),
               long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id = ID_VDX_FIND_DLG, const wxString& caption = wxGetTranslation("Find"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void SetSessionSource(SessionSource source) { m_sessionSource = std::move(source); }

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxStaticText* m_lblFindWhat = nullptr;
    wxTextCtrl* m_textFind = nullptr;
    wxCheckBox* m_chkWholeWord = nullptr;
    wxCheckBox* m_chkMatchCase = nullptr;
    wxRadioButton* m_radioUp = nullptr;
    wxRadioButton* m_radioDown = nullptr;
    wxButton* m_btnFindNext = nullptr;
    wxButton* m_btnFindCancel = nullptr;
    wxString m_strFind;

private:
    void Init();
    void CreateControls();
    void OnCloseWindow(wxCloseEvent& event);
    void OnEnChangeEdit1(wxCommandEvent& event);
    void OnWholeWordCheck(wxCommandEvent& event) { event.Skip(); }
    void OnMatchCaseCheck(wxCommandEvent& event) { event.Skip(); }
    void OnFindNextClick(wxCommandEvent& event);
    void OnFindCloseClick(wxCommandEvent& event);
    // Asks the main frame (the parent) to close the dialog; queued, so that the dialog is never destroyed in
    // one of its own handlers.
    void PostCloseRequest();

    SessionSource m_sessionSource;

    wxDECLARE_DYNAMIC_CLASS(vdxFindDlg);
    wxDECLARE_EVENT_TABLE();
};
