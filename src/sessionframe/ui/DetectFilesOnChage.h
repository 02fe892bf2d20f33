// CCDetectFilesOnChage: the question asked when a compared file was changed by another program.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class vdMDIChildFrame;

class CCDetectFilesOnChage : public wxDialog {
public:
    CCDetectFilesOnChage();
    CCDetectFilesOnChage(wxWindow* parent, vdMDIChildFrame* pSession, int id, const wxString& caption,
                         const wxPoint& pos, const wxSize& size, long style);
    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void Init();
    void CreateControls();
    // The file the check asks about; the message names it.
    void SetChangedFile(const wxString& path) { m_sChangedFile = path; }
    // Fills the message; the check calls it before showing the dialog.
    void OnInitDialog();

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

    wxStaticText* m_lblMessage;
    wxButton* m_pBtnYes;
    wxButton* m_pBtnNo;
    wxButton* m_pBtnAll;
    wxButton* m_pBtnNone;
    vdMDIChildFrame* m_pSession;

    static constexpr int kMessageId = 15006;
    static constexpr int kAllId = 15007;
    static constexpr int kNoneId = 10450;

private:
    void OnYesClick(wxCommandEvent& event);
    void OnNoClick(wxCommandEvent& event);
    void OnAllClick(wxCommandEvent& event);
    void OnNoneClick(wxCommandEvent& event);

    wxString m_sChangedFile;

    wxDECLARE_DYNAMIC_CLASS(CCDetectFilesOnChage);
    wxDECLARE_EVENT_TABLE();
};
