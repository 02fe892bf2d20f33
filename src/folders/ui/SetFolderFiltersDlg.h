// The show-only filter of a folder session: the names a folder compare shows, edited in one field.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class CSetFolderFiltersDlg : public wxDialog {
public:
    enum { ID_FILTER_LABEL = 10342, ID_FILTER_TEXT = 10333, ID_FILE_FILTER_DIALOG = 10322 };

    CSetFolderFiltersDlg() = default;
    CSetFolderFiltersDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style);
    CSetFolderFiltersDlg(wxWindow* parent, const wxString& currentFilterValueIn, wxWindowID id,
                         const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    static bool ShowToolTips() { return true; }
    // The field's text when OK was pressed; empty before.
    const wxString& GetNewFilterValue() const { return m_newFilterValue; }
    wxTextCtrl* FilterField() const { return m_filterTextCtrl; }

private:
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);

    wxTextCtrl* m_filterTextCtrl = nullptr;
    wxString m_newFilterValue;

    wxDECLARE_DYNAMIC_CLASS(CSetFolderFiltersDlg);
    wxDECLARE_EVENT_TABLE();
};
