// The file extension lists window: the extensions always opened as text or as binary, edited on a working copy
// that goes back to the application when the window closes; and the small window that adds or edits one entry.
#pragma once

#include "app/FileExtensions.h"
#include "widgets/ui/VdDialog.h"

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxRadioButton;
class wxTextCtrl;

// One entry typed in or changed: its kind, pattern and description.
class dlgAddFileExtension : public vdDialog {
public:
    dlgAddFileExtension(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style);

    void SetFileTypeExtension(bool text);
    void SetExtension(const wxString& extension);
    void SetDescription(const wxString& description);
    // The kind, pattern and description as they stand into entry; its other fields are left alone.
    bool GetChangedData(stFilesExtensions& entry) const;
    wxTextCtrl* GetAddFileExtensionTextCtrl() const { return m_pExtensionTextCtrl; }

    wxRadioButton* m_pRadioTextFile = nullptr;
    wxRadioButton* m_pRadioBinaryFile = nullptr;
    wxTextCtrl* m_pExtensionTextCtrl = nullptr;
    wxTextCtrl* m_pDecsriptionTextCtrl = nullptr;

private:
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);
};

class dlgFileExtensions : public vdDialog {
public:
    // The working copy and the active session's pattern (activePattern, "" for none) are taken here, once.
    dlgFileExtensions(wxWindow* parent, CFileExtensions* extensions, const wxString& activePattern);
    ~dlgFileExtensions() override;

    // Shows the entries of one kind: 1 text, 2 binary.
    void LoadExtensionsInList(unsigned short kind);
    // Merges one entry into the working copy and shows the list again; false for an empty pattern.
    bool AddExtension(const stFilesExtensions& entry);
    wxString GetCellContentString(long row, int column) const;
    bool ListChanged() const { return m_bListChanged; }

    wxRadioButton* m_pTextFileRadio = nullptr;
    wxRadioButton* m_pBinaryFileRadio = nullptr;
    wxTextCtrl* m_pActiveFrameExtTextCtrl = nullptr;
    wxListCtrl* m_pListCtrl = nullptr;
    wxButton* m_pBtnAdd = nullptr;
    wxButton* m_pAddFromFrameBtn = nullptr;
    wxButton* m_pBtnRemove = nullptr;
    wxButton* m_pBtnEdit = nullptr;

private:
    void CreateControls();
    long SelectedRow() const;
    // Runs the add and edit window; on OK its entry is merged.
    void RunAddWindow(bool text, const wxString& extension, const wxString& description, bool extensionFixed);
    void OnListCtrlItemSelected(wxListEvent& event);
    void OnAddClick(wxCommandEvent& event);
    void OnAddFromFrameClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);

    CFileExtensions* m_pExtensions = nullptr;
    vdxList<stFilesExtensions> m_listExtensionsDlg;
    bool m_bListChanged = false;
    unsigned short m_shAutodetectMode = 1;
    wxString m_strExt;
};
