// The field separator question: the file named in the message, the separator typed ("^t" for a tab), OK or Cancel.
#include "table/ui/SetFieldSeparatorDlg.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/icon.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/services/MessageParams.h"
#include "foundation/ui/FittedDialog.h"

// Asks the user for a field separator in a modal dialog and passes the answer back through the
// request. AnswerFieldSeparatorRequest constructs the dialog empty, sets the file path, and only
// then calls Create, which builds the controls and the message. Each edit stores the separator and
// enables OK; the buttons and Enter end the dialog with its own codes, by which the caller decides
// whether to take the separator over.
wxIMPLEMENT_DYNAMIC_CLASS(CSetFieldSeparatorDlg, wxDialog);

// The buttons carry the dialog's own ids instead of wxID_OK and wxID_CANCEL, so these handlers
// have to end the dialog themselves.
wxBEGIN_EVENT_TABLE(CSetFieldSeparatorDlg, wxDialog)
    EVT_TEXT(CSetFieldSeparatorDlg::kFieldId, CSetFieldSeparatorDlg::OnEnChangeFieldSeparatorEdit)
    EVT_TEXT_ENTER(CSetFieldSeparatorDlg::kFieldId, CSetFieldSeparatorDlg::OnFieldSeparatorTextctrlEnter)
    EVT_BUTTON(CSetFieldSeparatorDlg::kOkId, CSetFieldSeparatorDlg::OnBnClickedOkBtn)
    EVT_BUTTON(CSetFieldSeparatorDlg::kCancelId, CSetFieldSeparatorDlg::OnBnClickedBtnCancel)
wxEND_EVENT_TABLE()

namespace {
constexpr int kBorder = 5;
}

CSetFieldSeparatorDlg::CSetFieldSeparatorDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

// Has to run before Create: it clears the control pointers and the path, so a later call would
// lose the built controls.
void CSetFieldSeparatorDlg::Init()
{
    m_pSttcDesc = nullptr;
    m_psFieldSeparator = nullptr;
    m_pBtnOK = nullptr;
    m_sFieldSeparator.clear();
    m_sFilePath.clear();
    m_bModified = false;
}

bool CSetFieldSeparatorDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    return vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
}

// The dialog owns the controls and its sizer, which owns the nested ones, so nothing made here is
// deleted by hand.
void CSetFieldSeparatorDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    m_pSttcDesc = new wxStaticText(this, wxID_STATIC, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxALIGN_CENTRE_HORIZONTAL);
    column->Add(m_pSttcDesc, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);

    auto* fieldRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(fieldRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    fieldRow->Add(new wxStaticText(this, wxID_STATIC, _("&Separator character (enter ^t for tab):   ")), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    // Without wxTE_PROCESS_ENTER the box would not send the event that
    // OnFieldSeparatorTextctrlEnter handles.
    m_psFieldSeparator = new wxTextCtrl(this, kFieldId, wxString(), wxDefaultPosition, wxDefaultSize,
                                        wxTE_PROCESS_ENTER);
    fieldRow->Add(m_psFieldSeparator, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    m_pBtnOK = new wxButton(this, kOkId, _("&OK"));
    buttons->Add(m_pBtnOK, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    buttons->Add(new wxButton(this, kCancelId, _("&Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    wxString message = _("Veldane could not detect the field separator character in file %FILEPATH%.\nPlease specify "
                         "the separator character (usaully a tab, comma or pipe).");
    // Replaced after the translation, so a translated message has to keep %FILEPATH% as it is.
    message.Replace("%FILEPATH%", m_sFilePath);
    // A label treats "&" as a shortcut mark; escaping turns "R&D.csv" into "R&&D.csv", which shows
    // as the real name.
    m_pSttcDesc->SetLabel(wxControl::EscapeMnemonics(message));
    // OK stays disabled until the first edit calls SetModified.
    m_pBtnOK->Enable(false);
}

void CSetFieldSeparatorDlg::SetModified()
{
    if (m_pBtnOK)
        m_pBtnOK->Enable(true);
    // Stays set once raised, even when the user empties the box again.
    m_bModified = true;
}

wxBitmap CSetFieldSeparatorDlg::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon CSetFieldSeparatorDlg::GetIconResource(const wxString&) { return wxNullIcon; }

void CSetFieldSeparatorDlg::OnEnChangeFieldSeparatorEdit(wxCommandEvent&)
{
    // The pointer is null until CreateControls has stored the new box, and a text event could
    // arrive earlier.
    if (!m_psFieldSeparator)
        return;
    m_sFieldSeparator = m_psFieldSeparator->GetValue();
    // Only the whole text "^t" stands for a tab; "a^t" or "^T" is kept as typed.
    if (m_sFieldSeparator == "^t")
        m_sFieldSeparator = "\t";
    SetModified();
}

void CSetFieldSeparatorDlg::OnFieldSeparatorTextctrlEnter(wxCommandEvent&)
{
    // Enter in an untouched box counts as Cancel, in line with the disabled OK button.
    EndModal(m_bModified ? kEndOk : kEndCancel);
}

void CSetFieldSeparatorDlg::OnBnClickedOkBtn(wxCommandEvent&) { EndModal(kEndOk); }

void CSetFieldSeparatorDlg::OnBnClickedBtnCancel(wxCommandEvent&) { EndModal(kEndCancel); }

namespace vd {

void AnswerFieldSeparatorRequest(wxWindow* parent, stSendMessageParams& request)
{
    CSetFieldSeparatorDlg dialog;
    // The path goes in before the controls are built, so that the message names the file.
    dialog.m_sFilePath = request.sMessageData;
    dialog.Create(parent, CSetFieldSeparatorDlg::kId, _("Set field separator"));
    request.iDlgRet = dialog.ShowModal();
    // With another end code, or an emptied box, sMessageOutData keeps what the caller put there,
    // while iDlgRet is set in either case.
    if (request.iDlgRet == CSetFieldSeparatorDlg::kEndOk && !dialog.m_sFieldSeparator.empty())
        request.sMessageOutData = dialog.m_sFieldSeparator;
}

} // namespace vd
