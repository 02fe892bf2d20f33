// A small dialog for picking the first folder or archive of a duplicate search: a folder tree, a path field and
// OK and Cancel. Created by its class name; in find-duplicates mode it fills its parent's folder field.
#pragma once

#include <wx/dialog.h>

class vdxBrowseFolderCtrl;
class wxTextCtrl;

class BrowseFolder : public wxDialog {
public:
    enum { ID_TREE = 10049, ID_PATH = 10050, ID_CANCEL = 10051, ID_OK = 10052 };

    BrowseFolder() { Init(); }
    BrowseFolder(wxWindow* parent, bool bFDMode, const wxString& sDefaultPath, wxWindowID id = wxID_ANY,
                 const wxString& caption = _("Browse"), const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    int GetDlgResult() const { return m_iDlgResult; }
    const wxString& GetFileFolderPath() const { return m_strFileFolderPath; }

    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

private:
    void Init();
    void CreateControls();
    void OnCloseWindow(wxCloseEvent& event);
    // Ends the dialog: a modeless one serving the find-duplicates window gives its parent back and goes.
    void Finish(int result);

    vdxBrowseFolderCtrl* m_pDirCtrl = nullptr;
    wxTextCtrl* itemTextCtrl9_FolderPath = nullptr;
    wxString m_strFileFolderPath;
    bool m_bIsFDMode = false;
    wxString m_sDefaultPath;
    int m_iDlgResult = wxID_CANCEL;

    wxDECLARE_DYNAMIC_CLASS(BrowseFolder);
};
