// The dialog that shows the blame of one file as a table of lines, hashes, authors and texts.
#pragma once

#include <wx/dialog.h>

#include "foundation/text/StringList.h"

class wxButton;
class wxListCtrl;

class CVDGitBlameLogDlg : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(CVDGitBlameLogDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int kDialogId = 10000;
    static constexpr int kListId = 10001;
    static constexpr int kOkId = 10002;
    static constexpr int kResultOk = 4; // the program's answer code for OK

    CVDGitBlameLogDlg() { Init(); }
    CVDGitBlameLogDlg(const CStringListW* pvwsBlameLog, const wxString* psFile, wxWindow* parent, wxWindowID id,
                      const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxSize(400, 300),
                      long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void Init();
    void CreateControls();
    // Fills the table again from blame lines; lines that are no blame lines give no row.
    void LoadBlameLog(const CStringListW* pvwsBlameLog);

    static bool ShowToolTips() { return true; }
    wxListCtrl* GetList() const { return m_pGitBlameList; }

private:
    void OnSize(wxSizeEvent& event);
    void OnOkBtnClick(wxCommandEvent& event);

    wxListCtrl* m_pGitBlameList = nullptr;
    wxButton* m_pOkBtn = nullptr;
    CStringListW m_vwsBlameLog;
    wxString m_sBlameFile;
};
