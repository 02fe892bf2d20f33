// vdxBinModeFindDlg: the find dialog of a binary session: the bytes as hexadecimal values or as text, the case,
// the direction; each Find Next searches the session's pane from the last match on.
#pragma once

#include "widgets/ui/VdDialog.h"

class CBinModes;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class vdxBinModeFindDlg : public vdDialog {
public:
    static constexpr int kId = 10041;
    static constexpr int kTextId = 10042;
    static constexpr int kAsciiId = 10043;
    static constexpr int kMatchCaseId = 10044;
    static constexpr int kUpId = 10045;
    static constexpr int kDownId = 10046;
    static constexpr int kFindNextId = 10047;
    static constexpr int kLabelId = 5105;
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    // The controller whose search state the dialog fills; the dialog starts empty every time.
    vdxBinModeFindDlg(CBinModes* pModes, wxWindow* parent, int id = kId, const wxString& caption = _("Find"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = kStyle);

    wxStaticText* m_lblFindWhat = nullptr;
    wxTextCtrl* m_textFind = nullptr;
    wxCheckBox* m_chkFindAscii = nullptr;
    wxCheckBox* m_chkMatchCase = nullptr;
    wxRadioButton* m_radioUp = nullptr;
    wxRadioButton* m_radioDown = nullptr;
    wxButton* m_btnFindNext = nullptr;
    wxButton* m_btnFindClose = nullptr;

private:
    void CreateControls();
    void OnFindAscii(wxCommandEvent& event);
    void OnFindNext(wxCommandEvent& event);

    CBinModes* m_pModes = nullptr;
};
