// The options dialog: one list book page per group of settings; OK and Apply write them and hand them on.
#pragma once

#include <functional>
#include <memory>

#include "widgets/ui/VdDialog.h"

class vdMDIChildFrame;
class wxButton;
class wxCheckBox;
class wxListbook;
class wxRadioBox;
class wxTextCtrl;
namespace korta_util {
class CVDOnActivateDisabler;
}

class Configuration : public vdDialog {
public:
    // The pages in the order of the list book; openers ask for one by this number.
    enum Page {
        kPageCompare, kPageIgnoreOptions, kPageSessions, kPageDisplay, kPageApplicationLayout, kPageDateTimeFormat,
        kPageFileHandling, kPageBackupSave, kPageToolbarsMenus, kPageKeyMapping, kPageFTP, kPageGitIntegration,
        kPageFindDuplicates, kPageCount
    };
    // What OK and Apply hand the settings on with: whether this dialog has written settings, and whether the
    // menus must be made again.
    using CommitHandler = std::function<void(bool bIsModified, bool bMenuModified)>;

    // The modeless dialog for pParentSession (may be null), showing page nPageIndex (-1: the page shown last).
    Configuration(wxWindow* parent, vdMDIChildFrame* pParentSession, int nPageIndex, wxWindowID id,
                  const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    ~Configuration() override;

    void SetCommitHandler(CommitHandler commit) { m_commit = std::move(commit); }
    // The kept dialog is shown again: the asked page (m_nPageIndex) comes up.
    void LoadConfig();
    // Every control takes the stored setting; nothing counts as changed afterwards.
    void LoadOnInit();
    // While the dialog is up, the main window's activation does not look for files changed on disk.
    void InitOnActivateDisabler();
    void DeleteOnActivateDisabler();
    // The list book's current page; -1 for none.
    int GetCurrentPage() const;
    bool IsApplyEnabled() const;

    vdMDIChildFrame* m_pParentSession = nullptr;
    int m_nPageIndex = -1;

    // Window id of the load-before-compare box, by which it is found among the dialog's windows.
    static constexpr int kLoadBeforeCompareId = 11180;
    // Application layout: application-wide behaviour; a commit also hands the application its copies.
    wxCheckBox* m_ChkMultipleInstance = nullptr;
    wxCheckBox* itemCheckShowProgress = nullptr;
    wxCheckBox* itemCheckMoveToFirstDiffAfterComp = nullptr;
    wxCheckBox* itemCheckMoveToNextDiffAfterMerge = nullptr;
    wxCheckBox* itemCheckScanOnRefresh = nullptr;
    wxCheckBox* itemCheckShowSessionTabsTop = nullptr;
    wxCheckBox* itemCheckAppendSummaryToOutWin = nullptr;
    wxCheckBox* m_chkMinimizeSysTray = nullptr;
    wxRadioBox* itemRadioBrowseSetting = nullptr;
    wxCheckBox* m_chkManualFileCompare = nullptr;
    wxCheckBox* m_chkManualFolderCompare = nullptr;

private:
    void CreateControls();
    wxWindow* CreateDisplayPage(wxWindow* parent);
    wxWindow* CreateApplicationLayoutPage(wxWindow* parent);
    // Each page's controls from the store, and back.
    void LoadDisplaySettings();
    void LoadAppLayoutSettings();
    void WriteDisplaySettings();
    void WriteAppLayoutSettings();
    void ShowPage();
    void RememberPage();
    // False (with the reason told) when a value may not be written.
    bool ValidateAllPages();
    void WriteSettings();
    void Commit();
    // Cancel and the close box: the page is remembered, nothing is written.
    void LeaveWithoutWriting();
    void OnUxidNotify(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnApplyClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    wxListbook* m_cNoteBook = nullptr;
    wxButton* m_bApply = nullptr;
    // Display, text, miscellaneous: the settings open text sessions take on a commit.
    wxCheckBox* itemCheckShowTabs = nullptr;
    wxTextCtrl* itemTextCtrlTabStopVal = nullptr;
    wxCheckBox* itemCheckShowLineTerminator = nullptr;
    wxCheckBox* itemCheckShowActiveLineWindow = nullptr;
    wxCheckBox* itemCheckDiffIndicator = nullptr;
    wxCheckBox* itemCheckMergeButton = nullptr;
    wxCheckBox* itemCheckShowLineNum = nullptr;
    wxRadioBox* itemRadioSSM = nullptr;
    // Control changes count once the dialog is built.
    bool m_bNotify = false;
    // Settings were written at least once by this dialog.
    bool m_modified = false;
    bool m_bIsMenuModified = false;
    std::unique_ptr<korta_util::CVDOnActivateDisabler> m_pOnActivateDisabler;
    CommitHandler m_commit;
};
