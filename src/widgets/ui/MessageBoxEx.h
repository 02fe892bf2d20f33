// The program's own modal message box: icon, message, one of five button sets, "do not show again" and an extra check box.
#pragma once

#include <vector>

#include <wx/dialog.h>

#include "foundation/services/MessageBoxButtons.h"

class wxStaticBitmap;
class wxStaticText;
class wxCheckBox;
class wxButton;

class CMessageBoxEx : public wxDialog {
public:
    CMessageBoxEx() = default;
    // pvBtnData and uiAuxCheckStringId may be null; an empty auxiliary label shows no auxiliary check box.
    CMessageBoxEx(const wchar_t* lpszMessage, int uiMessageType, int uiIconType, int iAbortCancelBtn,
                  const std::vector<stMessageBoxBtnData>* pvBtnData, const wchar_t* uiAuxCheckStringId, wxWindow* parent,
                  wxWindowID id = kMsgIdDialog, const wxString& caption = wxEmptyString,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(631, 233),
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // The message as given, before the box wraps it to its width.
    const wxString& Message() const { return m_sMessage; }

    bool m_bDoNotShowAgainValue = false;
    bool m_bAuxCheck = false;

private:
    void CreateControls();
    void ApplyMessageType();
    void ApplyButtonData();
    void WrapMessage();
    void UpdateWindowHeight();
    void EndWith(int resultCode) { EndModal(resultCode); }
    void OnAuxCheck(wxCommandEvent& event);
    void Onm_bDoNotShowAgainClick(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // Disables and hides (show false) or enables and shows a control.
    static void Show(wxWindow* control, bool show);

    wxStaticBitmap* m_ctrlMessageIcon = nullptr;
    wxStaticText* m_ctrlMessageStatic = nullptr;
    wxCheckBox* m_pAuxBtnCheck = nullptr;
    wxCheckBox* m_bDoNotShowAgain = nullptr;
    wxButton* m_btnOK = nullptr;
    wxButton* m_btnAbort = nullptr;
    wxButton* m_btnYesToAll = nullptr;
    wxButton* m_btnNotoAll = nullptr;
    wxButton* m_btnYNYANACCancel = nullptr;
    wxButton* m_btnYNYANACNo = nullptr;
    wxButton* m_btnYNYANANCYes = nullptr;
    wxButton* m_btnYNCYes = nullptr;
    wxButton* m_btnYNCNo = nullptr;
    wxButton* m_btnYNCCancel = nullptr;
    wxButton* m_btnYNYes = nullptr;
    wxButton* m_btnYESNONo = nullptr;
    wxString m_sMessage;
    int m_uiMessageType = kMsgTypeOK;
    int m_uiIconType = 0;
    int m_iAbortCancelBtn = 0;
    bool m_bAuxCheckEnabled = false;
    wxString m_sAuxCheckText;
    std::vector<stMessageBoxBtnData> m_vBtnData;

    wxDECLARE_DYNAMIC_CLASS(CMessageBoxEx);
    wxDECLARE_EVENT_TABLE();
};

// The message icon list's entry for an icon style: 0 error, 2 exclamation, 3 question, 5 information.
int MessageIconEntry(int iconType);
