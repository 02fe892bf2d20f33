// CCTextCompIgnoreDlg: up to four column ranges of a text session, typed as "1-10; 20-30", either the only
// columns compared or columns left out of the compare.
#pragma once

#include <wx/dialog.h>

class vdMDIChildFrame;
class wxStaticText;
class wxTextCtrl;

enum { ID_CCTEXTCOMPIGNOREDLG = 16008, ID_COLUMN_RANGES_TEXT = 16009 };

class CCTextCompIgnoreDlg : public wxDialog {
public:
    CCTextCompIgnoreDlg() { Init(nullptr); }
    CCTextCompIgnoreDlg(vdMDIChildFrame* pSession, wxWindow* parent, int id = ID_CCTEXTCOMPIGNOREDLG,
                        const wxString& caption = wxGetTranslation("Dialog"), const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxSize(400, 300),
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    // Title, prompt and the kind's ranges; on every show.
    void InitDialog() override;
    // Takes the typed ranges into the session's record; false (with the message shown) when they are refused,
    // and the kind then keeps the ranges it had.
    bool SetStructurDataFromTextCompIgnor(const wxString& text, int nType, bool bSet);
    // Column ranges no longer in force; both kinds' ranges stay for the next opening.
    void Clear();

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    int bCompare = 0; // non-zero: the ranges compared; 0: the ranges ignored
    wxStaticText* m_compIgnoreRangesText_ = nullptr;
    wxTextCtrl* m_sEditVol = nullptr;
    wxStaticText* m_tt = nullptr;

private:
    void Init(vdMDIChildFrame* pSession);
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);

    vdMDIChildFrame* m_pParentSession = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CCTextCompIgnoreDlg);
    wxDECLARE_EVENT_TABLE();
};
