// CSaveMerge: the "Save files" dialog of a text session: a box per pane to save it and the name to save it
// under, with a button to choose another name.
#pragma once

#include <wx/dialog.h>

#include "text/SaveFilesChoice.h"

class wxCheckBox;
class wxTextCtrl;

class CSaveMerge : public wxDialog {
public:
    // Shows the choice's panes, ticks and names; OK writes the user's ticks and names back into it.
    CSaveMerge(wxWindow* parent, vd::stSaveFilesChoice& choice);

    bool TransferDataFromWindow() override;

    wxCheckBox* m_chkSaveFirstFile = nullptr;
    wxCheckBox* m_chkSaveSecondFile = nullptr;
    wxCheckBox* m_chkSaveThirdFile = nullptr;

private:
    void InitControls();
    void OnTick(int slot);
    void OnBrowse(int slot);

    vd::stSaveFilesChoice& m_choice;
    wxCheckBox* m_checks[3] = {};
    wxTextCtrl* m_names[3] = {};
};
