// The dialog in which the user edits the folders the repository search never enters.
#pragma once

#include <wx/dialog.h>

#include "foundation/text/StringList.h"

class CGitWrapper;
class wxButton;
class wxListBox;

class CVDGitExcludeFoldersDlg : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(CVDGitExcludeFoldersDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int kListId = 10001;
    static constexpr int kAddFolderId = 10002;
    static constexpr int kRemoveFolderId = 10003;
    static constexpr int kAddDefaultId = 10004;
    static constexpr int kOkId = 10005;
    static constexpr int kCancelId = 10006;
    static constexpr int kResultOk = 4;      // the program's answer codes
    static constexpr int kResultCancel = 16;

    CVDGitExcludeFoldersDlg() { Init(); }
    // `pGit` is the Git core OK applies the edited list to (none: nothing is applied).
    CVDGitExcludeFoldersDlg(const vdxStringList* pvwsExcludedFolders, CGitWrapper* pGit, wxWindow* parent,
                            wxWindowID id = wxID_ANY, const wxString& caption = _("Excluded Folders"),
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void Init();
    void CreateControls();
    void LoadExcludedFolders(const CStringListW& vwsExcludedFolders);
    void GetExcludedFolders(vdxStringList* pList) const;
    // Adds a folder unless one equal to it ignoring case is listed (refused, with a message when asked).
    bool AddExcludedPath(const wchar_t* pwcszPath, bool bShowDuplicateMessage);
    void DeleteSelectedPath();
    static void EnableBtn(wxButton* pBtn, bool bEnable);
    void SetChanged(bool bSet);
    static bool ShowToolTips() { return true; }

    const wxString& GetInitDir() const { return m_sInitDir; }
    wxListBox* GetList() const { return m_pExcludedFoldersList; }
    // The list was changed since it was loaded.
    bool m_bChanged = false;

private:
    void OnLbnSelChange(wxCommandEvent& event);
    void OnGitAddFolderBtnClicked(wxCommandEvent& event);
    void OnGitRemoveFolderBtnClicked(wxCommandEvent& event);
    void OnGitEFDAddDefaultlBtnClicked(wxCommandEvent& event);
    void OnGitEFDOkBtnClicked(wxCommandEvent& event);
    void OnGitEFDCancelBtnClicked(wxCommandEvent& event);
    bool HasSelection() const;

    wxListBox* m_pExcludedFoldersList = nullptr;
    wxButton* m_pAddFolderBtn = nullptr;
    wxButton* m_pRemoveFolderBtn = nullptr;
    wxButton* m_pAddDefaultBtn = nullptr;
    wxButton* m_pOkBtn = nullptr;
    CStringListW m_vwsExcludedFolders;
    wxString m_sInitDir;
    CGitWrapper* m_pGit = nullptr;
};
