// vdxBMS_ShowConfirmDlg: asks before a smart binary compare of a large file whether to go on, and whether to ask
// again in this session.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxStaticText;
class vdBinaryRunFrame;

class vdxBMS_ShowConfirmDlg : public wxDialog {
public:
    static constexpr int kId = 10039;
    static constexpr int kDoNotShowId = 10040;
    static constexpr int kYesId = 5100;
    static constexpr int kNoId = 5101;
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    vdxBMS_ShowConfirmDlg() { Init(); }
    vdxBMS_ShowConfirmDlg(vdBinaryRunFrame* pParentSession, wxWindow* parent, int id, const wxString& caption,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                          long style = kStyle);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = kStyle);
    void Init();
    void CreateControls();
    static bool ShowToolTips() { return true; }

    wxStaticText* m_sStaticText = nullptr;
    wxCheckBox* m_chkDoNotShow = nullptr;
    wxButton* m_btnYes = nullptr;
    wxButton* m_btnNo = nullptr;
    vdBinaryRunFrame* m_pParentSession = nullptr;

private:
    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);
    // The close box answers No, asking again next time: the worker waits for an answer.
    void OnClose(wxCloseEvent& event);
    void Answer(bool bYes);

    wxDECLARE_DYNAMIC_CLASS(vdxBMS_ShowConfirmDlg);
    wxDECLARE_EVENT_TABLE();
};
