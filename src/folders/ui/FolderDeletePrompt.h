// The delete prompt: on which side, or on all, one compared item is to be deleted, with its paths shortened
// to fit and listed whole on request.
#pragma once

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "folders/FolderOpHost.h"
#include "widgets/ui/VdDialog.h"

// Its answers (the modal result): Yes, Yes to All, Abort, Cancel or the close box.
inline constexpr int kDeletePromptYes = 1;
inline constexpr int kDeletePromptYesToAll = 2;
inline constexpr int kDeletePromptAbort = 3;
inline constexpr int kDeletePromptCancel = 4;

class CPromptDeleteFileFolder : public vdDialog {
public:
    // Window ids of its controls.
    enum {
        ID_DIALOG = 10067,
        ID_DEL_FIRST = 10068,
        ID_LBL_FIRST = 10069,
        ID_DEL_SECOND = 10070,
        ID_LBL_SECOND = 10071,
        ID_DEL_THIRD = 10072,
        ID_DEL_ALL = 10073,
        ID_YES = 10074,
        ID_YES_TO_ALL = 10075,
        ID_VIEW_ALL = 10076,
        ID_ABORT = 10077,
        ID_CANCEL = 10078,
        ID_NOTICE = 10417,
    };

    CPromptDeleteFileFolder();
    // iCompareMode: the session's compare mode (1, 2, 7), 0 without a session; rar: the side is a RAR archive,
    // which cannot be changed.
    CPromptDeleteFileFolder(int iCompareMode, const bool rar[3], const ConfirmDialogStruct* pConfirmStruct,
                            bool bSecureDelete, wxWindow* parent, wxWindowID id = ID_DIALOG,
                            const wxString& caption = wxGetTranslation("Prompt on delete file/folder"),
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CPromptDeleteFileFolder() override = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    void InItVariables();
    void UpdateDelType();
    static bool ShowToolTips() { return true; }

    int m_iDelType = 0;
    wxString m_sPathFirst, m_sPathSecond, m_sPathThird;
    wxString m_sFullPathName1, m_sFullPathName2, m_sFullPathName3;

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnDeleteFirst(wxCommandEvent& event);
    void OnDeleteSecond(wxCommandEvent& event);
    void OnDeleteThird(wxCommandEvent& event);
    void OnDeleteAll(wxCommandEvent& event);
    void OnYes(wxCommandEvent& event);
    void OnYesToAll(wxCommandEvent& event);
    void OnViewAll(wxCommandEvent& event);
    void OnAbort(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void Choose(wxRadioButton* chosen);
    void EndWith(int code);

    wxStaticText* m_pSttcMGxPrompt = nullptr;
    wxRadioButton* m_rbtnDelFirst = nullptr;
    wxStaticText* m_lblDeleteFirst = nullptr;
    wxRadioButton* m_rbtnDelSecond = nullptr;
    wxStaticText* m_lblDelSecond = nullptr;
    wxRadioButton* m_rbtnDelThird = nullptr;
    wxStaticText* m_lblDelThird = nullptr;
    wxRadioButton* m_rbtnAll = nullptr;
    wxButton* m_btnYes = nullptr;
    wxButton* m_btnYesToAll = nullptr;
    wxButton* m_btnViewFullPath = nullptr;
    wxButton* m_btnAbort = nullptr;
    wxButton* m_btnCancel = nullptr;
    wxString m_sFirst, m_sSecond, m_sThird;
    int m_b1 = 0, m_b2 = 0, m_b3 = 0;
    int m_iCompareMode = 0;
    bool m_bRar[3] = {false, false, false};
    bool m_bSecureDelete = false;

    wxDECLARE_DYNAMIC_CLASS(CPromptDeleteFileFolder);
    wxDECLARE_EVENT_TABLE();
};
