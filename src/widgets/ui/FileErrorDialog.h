// The notice that a file or folder named for a compare cannot be opened, with "Do not show this message again".
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

class wxStaticText;
class wxCheckBox;
class wxButton;

// Error types: what cannot be opened, (3) a message of the find-duplicates removal with its own setting, or (4) a
// file given beyond a session's panes, which is not opened at all.
enum FileErrorType { kFileErrorFile = 1, kFileErrorFolder = 2, kFileErrorRemoveFiles = 3, kFileErrorLeftOut = 4 };

class vdxFileErrorDialog : public wxDialog {
public:
    vdxFileErrorDialog() { Init(); }
    vdxFileErrorDialog(wxWindow* parent, wxWindowID id, const int& nErrType, const wxString& caption = _("Veldane Error!"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(500, 300),
                       long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    vdxFileErrorDialog(wxWindow* parent, const wxString& strFileName, wxWindowID id, const int& nErrType,
                       const wxString& caption = _("Veldane Error!"), const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxSize(500, 300),
                       long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    vdxFileErrorDialog(wxWindow* parent, wxWindowID id, const int& nErrType, wxString& sErrorMsg,
                       const wxString& caption = _("Veldane Error!"), const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxSize(500, 300),
                       long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    void Init();
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    // Shows the path and widens the notice to at least the path's width plus 100 pixels.
    void SetFileName(const wxString& strFile);
    // The system's reason the file cannot be opened takes the place of the hint that guesses at it; an empty
    // reason keeps the hint.
    void SetReason(const wxString& sReason);

    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    // The first line as built from the error type ("Cannot open file:"...).
    wxString FirstLine() const;

private:
    void CreateControls();
    // Stores "show again" (the check box not ticked) in the setting this error type belongs to.
    void StoreShowAgain();

    wxStaticText* m_lblFileName = nullptr;
    wxStaticText* m_lblHint = nullptr;
    wxCheckBox* m_chkDoNotShow = nullptr;
    wxButton* m_btnOK = nullptr;
    wxButton* m_btnCancel = nullptr;
    int m_nErrorType = kFileErrorFile;
    wxString m_sErrorMsg;
    wxString m_strFileName;

    wxDECLARE_DYNAMIC_CLASS(vdxFileErrorDialog);
    wxDECLARE_EVENT_TABLE();
};
