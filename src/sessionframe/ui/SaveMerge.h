// CSaveMerge: the "Save files" dialog of a text session: per side whether its file is saved and the name it is
// saved under, a browse button for another name, and which files to show after the save.
#pragma once

#include "text/SaveFilesChoice.h"
#include "widgets/ui/VdDialog.h"

class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CSaveMerge : public vdDialog {
public:
    enum {
        ID_SAVE_MERGE = 17010,
        ID_SAVE_FIRST_LABEL = 17011,
        ID_SAVE_FIRST_CHECK = 17012,
        ID_SAVE_FIRST_NAME = 17013,
        ID_SAVE_FIRST_BROWSE = 17014,
        ID_SAVE_SECOND_LABEL = 17015,
        ID_SAVE_SECOND_CHECK = 17016,
        ID_SAVE_SECOND_NAME = 17017,
        ID_SAVE_SECOND_BROWSE = 10018,
        ID_SAVE_THIRD_LABEL = 17025,
        ID_SAVE_THIRD_CHECK = 10019,
        ID_SAVE_THIRD_NAME = 10020,
        ID_SAVE_THIRD_BROWSE = 10021,
        ID_SAVE_SHOW_GROUP = 17022,
        ID_SAVE_SHOW_OLD = 17023,
        ID_SAVE_SHOW_NEW = 17024,
    };

    // Shows the choice's sides, ticks and names; OK writes the ticks and the names back into it. A remote side
    // keeps the name of its local copy; its remote name is shown and cannot be edited.
    CSaveMerge(wxWindow* parent, vd::stSaveFilesChoice& choice);

    bool TransferDataFromWindow() override;

    wxStaticText* m_lblSaveFirstFile = nullptr;
    wxCheckBox* m_chkSaveFirstFile = nullptr;
    wxTextCtrl* m_txtSaveFirstFile = nullptr;
    wxButton* m_btnSaveFirstFileBrowse = nullptr;
    wxStaticText* m_lblSaveSecondFile = nullptr;
    wxCheckBox* m_chkSaveSecondFile = nullptr;
    wxTextCtrl* m_txtSaveSecondFile = nullptr;
    wxButton* m_btnSaveSecondFileBrowse = nullptr;
    wxStaticText* m_lblSaveThirdFile = nullptr;
    wxCheckBox* m_chkSaveThirdFile = nullptr;
    wxTextCtrl* m_txtSaveThirdFile = nullptr;
    wxButton* m_btnSaveThirdFileBrowse = nullptr;
    wxRadioButton* m_radioOld = nullptr;
    wxRadioButton* m_radioNew = nullptr;
    wxButton* m_btnSaveFileOK = nullptr;
    wxButton* m_btnSaveFileCancel = nullptr;

private:
    struct Side {
        wxStaticText* label;
        wxCheckBox* check;
        wxTextCtrl* name;
        wxButton* browse;
    };
    void CreateControls();
    void InitControls();
    void OnTick(int slot);
    void OnBrowse(int slot);
    Side SideOf(int slot) const;

    vd::stSaveFilesChoice& m_choice;
};
