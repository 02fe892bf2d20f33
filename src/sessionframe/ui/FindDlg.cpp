// vdxFindDlg: the find dialog of text, Git and table sessions.
#include "sessionframe/ui/FindDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/FittedDialog.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(vdxFindDlg, vdDialog);

wxBEGIN_EVENT_TABLE(vdxFindDlg, vdDialog)
    EVT_CLOSE(vdxFindDlg::OnCloseWindow)
    EVT_TEXT(ID_VDX_FIND_TEXT, vdxFindDlg::OnEnChangeEdit1)
    EVT_CHECKBOX(ID_VDX_FIND_WHOLE_WORD, vdxFindDlg::OnWholeWordCheck)
    EVT_CHECKBOX(ID_VDX_FIND_MATCH_CASE, vdxFindDlg::OnMatchCaseCheck)
    EVT_BUTTON(wxID_OK, vdxFindDlg::OnFindNextClick)
    EVT_BUTTON(ID_VDX_FIND_CLOSE, vdxFindDlg::OnFindCloseClick)
wxEND_EVENT_TABLE()

vdxFindDlg::vdxFindDlg(wxWindow* parent, const wxString& strFind, int id, const wxString& caption,
                       const wxPoint& pos, const wxSize& size, long style)
    : m_strFind(strFind)
{
    Init();
    Create(parent, id, caption, pos, size, style);
    m_textFind->ChangeValue(m_strFind);
    m_btnFindNext->Enable(!m_strFind.empty());
}

void vdxFindDlg::Init()
{
    m_lblFindWhat = nullptr;
    m_textFind = nullptr;
    m_chkWholeWord = m_chkMatchCase = nullptr;
    m_radioUp = m_radioDown = nullptr;
    m_btnFindNext = m_btnFindCancel = nullptr;
}

bool vdxFindDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                        long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    return true;
}

void vdxFindDlg::CreateControls()
{
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* findRow = new wxBoxSizer(wxHORIZONTAL);
    m_lblFindWhat = new wxStaticText(this, wxID_STATIC, _("Find what:"));
    findRow->Add(m_lblFindWhat, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_textFind = new wxTextCtrl(this, ID_VDX_FIND_TEXT, wxEmptyString, wxDefaultPosition, wxSize(220, -1));
    findRow->Add(m_textFind, 1, wxALIGN_CENTER_VERTICAL);
    left->Add(findRow, 0, wxEXPAND | wxALL, 6);

    auto* optionsRow = new wxBoxSizer(wxHORIZONTAL);
    auto* checks = new wxBoxSizer(wxVERTICAL);
    m_chkWholeWord = new wxCheckBox(this, ID_VDX_FIND_WHOLE_WORD, _("Match &Whole Word Only"));
    m_chkMatchCase = new wxCheckBox(this, ID_VDX_FIND_MATCH_CASE, _("Match &Case"));
    checks->Add(m_chkWholeWord, 0, wxBOTTOM, 6);
    checks->Add(m_chkMatchCase);
    optionsRow->Add(checks, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    auto* direction = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Direction"));
    m_radioUp = new wxRadioButton(direction->GetStaticBox(), ID_VDX_FIND_UP, _("&Up"), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
    m_radioDown = new wxRadioButton(direction->GetStaticBox(), ID_VDX_FIND_DOWN, _("&Down"));
    m_radioDown->SetValue(true);
    direction->Add(m_radioUp, 0, wxALL, 4);
    direction->Add(m_radioDown, 0, wxALL, 4);
    optionsRow->Add(direction, 0, wxALIGN_CENTER_VERTICAL);
    left->Add(optionsRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    columns->Add(left, 1, wxEXPAND);

    auto* right = new wxBoxSizer(wxVERTICAL);
    m_btnFindNext = new wxButton(this, wxID_OK, _("&Find Next"));
    m_btnFindNext->SetDefault();
    m_btnFindCancel = new wxButton(this, ID_VDX_FIND_CLOSE, _("Cancel"));
    right->Add(m_btnFindNext, 0, wxEXPAND | wxBOTTOM, 6);
    right->Add(m_btnFindCancel, 0, wxEXPAND);
    columns->Add(right, 0, wxALL, 6);
    SetSizer(columns);
}

void vdxFindDlg::OnEnChangeEdit1(wxCommandEvent&)
{
    m_btnFindNext->Enable(!m_textFind->GetValue().empty());
}

void vdxFindDlg::OnFindNextClick(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_sessionSource ? m_sessionSource() : nullptr;
    if (!session || !session->GetSessionDetails())
        return;
    const int mode = session->GetCompareMode();
    const bool text = session->IsTSOrGitMode(0);
    if (!text && !korta_util::IsTableMode(mode))
        return;
    const wxString what = m_textFind->GetValue();
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_strFindHistory = what.ToStdWstring();
    vdConfig::Instance()->SetFindHistory(what);
    const bool matchCase = m_chkMatchCase->GetValue();
    const bool wholeWord = m_chkWholeWord->GetValue();
    const bool down = m_radioDown->GetValue();
    // A table session's grids then show the cell found as the active one.
    vdSessionView* view = session->CommandView();
    const bool found = view && view->FindNext(what.ToStdWstring(), matchCase, wholeWord, down);
    if (!found)
        vd::GetPrompt().MessageBox((wxGetTranslation("Cannot find string ") + "'" + what + "'").ToStdWstring(),
                                   wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxCENTRE);
    SetFocus();
}

void vdxFindDlg::PostCloseRequest()
{
    if (wxWindow* frame = GetParent()) {
        auto* request = new wxCommandEvent(vdxEVT_FIND_CLOSE_EVENT, ID_VDX_FIND_CLOSE);
        request->SetEventObject(this);
        frame->GetEventHandler()->QueueEvent(request);
    }
}

void vdxFindDlg::OnFindCloseClick(wxCommandEvent&) { PostCloseRequest(); }

void vdxFindDlg::OnCloseWindow(wxCloseEvent& event)
{
    // The window stays until the main frame destroys it.
    if (event.CanVeto())
        event.Veto();
    PostCloseRequest();
}
