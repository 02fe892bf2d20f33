// The options dialog: application-wide behaviour, loaded from the settings store; the caller writes it back on OK.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxRadioBox;

class Configuration : public wxDialog {
public:
    explicit Configuration(wxWindow* parent);

    // Sets the controls from the store.
    void LoadAppLayoutSettings();
    // Stores the controls, and hands the values the application keeps copies of to it.
    void WriteSettings();

    // Window id of the load-before-compare box, by which it is found among the dialog's windows.
    static constexpr int kLoadBeforeCompareId = 11180;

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
};
