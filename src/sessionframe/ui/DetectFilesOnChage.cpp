// The changed-file question: Yes reloads the file, No keeps it, All reloads every input, None keeps them all.
#include "sessionframe/ui/DetectFilesOnChage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "session/ChangeDetect.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "foundation/ui/FittedDialog.h"

using Answer = vdCompareSession::ChangedFileAnswer;

wxIMPLEMENT_DYNAMIC_CLASS(CCDetectFilesOnChage, wxDialog);

wxBEGIN_EVENT_TABLE(CCDetectFilesOnChage, wxDialog)
    EVT_BUTTON(wxID_OK, CCDetectFilesOnChage::OnYesClick)
    EVT_BUTTON(wxID_NO, CCDetectFilesOnChage::OnNoClick)
    EVT_BUTTON(CCDetectFilesOnChage::kAllId, CCDetectFilesOnChage::OnAllClick)
    EVT_BUTTON(CCDetectFilesOnChage::kNoneId, CCDetectFilesOnChage::OnNoneClick)
wxEND_EVENT_TABLE()

CCDetectFilesOnChage::CCDetectFilesOnChage() { Init(); }

CCDetectFilesOnChage::CCDetectFilesOnChage(wxWindow* parent, vdMDIChildFrame* pSession, int id,
                                           const wxString& caption, const wxPoint& pos, const wxSize& size,
                                           long style)
{
    Init();
    m_pSession = pSession;
    Create(parent, id, caption, pos, size, style);
}

void CCDetectFilesOnChage::Init()
{
    m_lblMessage = nullptr;
    m_pBtnYes = nullptr;
    m_pBtnNo = nullptr;
    m_pBtnAll = nullptr;
    m_pBtnNone = nullptr;
    m_pSession = nullptr;
}

bool CCDetectFilesOnChage::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    return true;
}

void CCDetectFilesOnChage::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    m_lblMessage = new wxStaticText(this, kMessageId, wxEmptyString, wxDefaultPosition, wxSize(300, 200),
                                    wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    column->Add(m_lblMessage, 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_pBtnYes = new wxButton(this, wxID_OK, _("&Yes"));
    m_pBtnNo = new wxButton(this, wxID_NO, _("&No"));
    m_pBtnAll = new wxButton(this, kAllId, _("&All"));
    m_pBtnNone = new wxButton(this, kNoneId, _("None"));
    for (wxButton* b : {m_pBtnYes, m_pBtnNo, m_pBtnAll, m_pBtnNone})
        buttons->Add(b, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void CCDetectFilesOnChage::OnInitDialog()
{
    if (!m_pSession || !m_lblMessage || m_sChangedFile.empty())
        return;
    m_lblMessage->SetLabel(vd::ChangedFileMessage(m_sChangedFile.ToStdWstring()));
}

void CCDetectFilesOnChage::OnYesClick(wxCommandEvent&)
{
    EndModal(m_pSession ? m_pSession->AnswerChangedFilePrompt(Answer::Yes) : wxID_OK);
}

void CCDetectFilesOnChage::OnNoClick(wxCommandEvent&)
{
    EndModal(m_pSession ? m_pSession->AnswerChangedFilePrompt(Answer::No) : wxID_CANCEL);
}

void CCDetectFilesOnChage::OnAllClick(wxCommandEvent&)
{
    EndModal(m_pSession ? m_pSession->AnswerChangedFilePrompt(Answer::All) : wxID_OK);
}

void CCDetectFilesOnChage::OnNoneClick(wxCommandEvent&)
{
    EndModal(m_pSession ? m_pSession->AnswerChangedFilePrompt(Answer::None) : wxID_CANCEL);
}
