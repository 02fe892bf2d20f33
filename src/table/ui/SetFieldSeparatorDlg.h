// CSetFieldSeparatorDlg: asks for the field separator of a delimited file in which none could be found, and the
// main frame's answer to a loader's request for it.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;
struct stSendMessageParams;

class CSetFieldSeparatorDlg : public wxDialog {
public:
    static constexpr int kId = 10113;
    static constexpr int kFieldId = 10114;
    static constexpr int kOkId = 10115;
    static constexpr int kCancelId = 10116;
    // End codes: the toolkit's OK and Cancel style values.
    static constexpr int kEndOk = wxOK;
    static constexpr int kEndCancel = wxCANCEL;
    static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    CSetFieldSeparatorDlg() { Init(); }
    CSetFieldSeparatorDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = kStyle);
    ~CSetFieldSeparatorDlg() override = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = kStyle);
    void Init();
    void CreateControls();
    void SetModified();
    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);

    wxStaticText* m_pSttcDesc = nullptr;
    wxTextCtrl* m_psFieldSeparator = nullptr;
    wxButton* m_pBtnOK = nullptr;
    wxString m_sFieldSeparator;
    wxString m_sFilePath;
    bool m_bModified = false;

private:
    void OnEnChangeFieldSeparatorEdit(wxCommandEvent& event);
    void OnFieldSeparatorTextctrlEnter(wxCommandEvent& event);
    void OnBnClickedOkBtn(wxCommandEvent& event);
    void OnBnClickedBtnCancel(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CSetFieldSeparatorDlg);
    wxDECLARE_EVENT_TABLE();
};

namespace vd {
// The main frame's handling of vdxWM_GET_FIELD_SEPARATOR: shows the question for the file in sMessageData as a
// child of parent, stores the end code in iDlgRet and a confirmed, non-empty separator in sMessageOutData.
void AnswerFieldSeparatorRequest(wxWindow* parent, stSendMessageParams& request);
} // namespace vd
