// CCTextCompIgnoreDlg: the column ranges of a text session.
#include "sessionframe/ui/ColumnRangesDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/compare/CompareIgnoreRanges.h"
#include "foundation/ui/FittedDialog.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

wxIMPLEMENT_DYNAMIC_CLASS(CCTextCompIgnoreDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CCTextCompIgnoreDlg, wxDialog)
    EVT_BUTTON(wxID_OK, CCTextCompIgnoreDlg::OnOkClick)
wxEND_EVENT_TABLE()

CCTextCompIgnoreDlg::CCTextCompIgnoreDlg(vdMDIChildFrame* pSession, wxWindow* parent, int id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    Init(pSession);
    Create(parent, id, caption, pos, size, style);
}

void CCTextCompIgnoreDlg::Init(vdMDIChildFrame* pSession)
{
    m_pParentSession = pSession;
    m_compIgnoreRangesText_ = nullptr;
    m_sEditVol = nullptr;
    m_tt = nullptr;
    bCompare = 0;
}

bool CCTextCompIgnoreDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    return true;
}

void CCTextCompIgnoreDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_compIgnoreRangesText_ = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    top->Add(m_compIgnoreRangesText_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_sEditVol = new wxTextCtrl(this, ID_COLUMN_RANGES_TEXT, wxEmptyString, wxDefaultPosition, wxSize(220, -1));
    top->Add(m_sEditVol, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_tt = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    m_tt->SetForegroundColour(wxColour(168, 166, 166));
    top->Add(m_tt, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SetSizer(top);
}

void CCTextCompIgnoreDlg::InitDialog()
{
    wxDialog::InitDialog();
    wxString title, prompt, ranges;
    if (vdSessionDetails* d = m_pParentSession ? m_pParentSession->GetSessionDetails() : nullptr) {
        title = bCompare ? _("Compare Column Ranges") : _("Ignore Column Ranges");
        prompt = bCompare ? _("Enter up to four ranges to compare:") : _("Enter up to four ranges to ignore:");
        ranges = d->GetCompareIgnoreString(bCompare ? 1 : 0);
    }
    SetTitle(title);
    m_compIgnoreRangesText_->SetLabel(prompt);
    // The record separates ranges with colons; the user reads and types semicolons.
    ranges.Replace(":", ";");
    m_sEditVol->ChangeValue(ranges);
    m_sEditVol->SelectAll();
    m_tt->SetLabel(_("Ranges are represented as #-# and must be separated by semicolons"));
    GetSizer()->SetSizeHints(this);
    m_sEditVol->SetFocus();
}

bool CCTextCompIgnoreDlg::SetStructurDataFromTextCompIgnor(const wxString& text, int nType, bool bSet)
{
    vdSessionDetails* d = m_pParentSession ? m_pParentSession->GetSessionDetails() : nullptr;
    if (!d)
        return false;
    if (!bSet)
        return text.empty();
    // The record clears the kind before it checks the text: a refused text gets the former ranges back, so that
    // ranges in force never go missing behind a switch that still says they count.
    const std::wstring before = d->GetCompareIgnoreString(nType ? 1 : 0);
    if (d->SetStructurDataFromTextCompIgnor(text.ToStdWstring(), nType ? 1 : 0, 1, true))
        return true;
    d->SetStructurDataFromTextCompIgnor(before, nType ? 1 : 0, 1, false);
    return false;
}

void CCTextCompIgnoreDlg::Clear()
{
    if (vdSessionDetails* d = m_pParentSession ? m_pParentSession->GetSessionDetails() : nullptr)
        d->m_CompareIgnoreData.nSwitchTextCompareIgnore = 0;
}

void CCTextCompIgnoreDlg::OnOkClick(wxCommandEvent&)
{
    const wxString text = m_sEditVol->GetValue();
    vdSessionDetails* d = m_pParentSession ? m_pParentSession->GetSessionDetails() : nullptr;
    if (!d || !SetStructurDataFromTextCompIgnor(text, bCompare, true))
        return;
    const stCompareIgnoreRanges& r = d->m_CompareIgnoreData;
    const bool any = bCompare ? (r.nC_From1 || r.nC_To1 || r.nC_From2 || r.nC_To2 || r.nC_From3 || r.nC_To3 ||
                                 r.nC_From4 || r.nC_To4)
                              : (r.nI_From1 || r.nI_To1 || r.nI_From2 || r.nI_To2 || r.nI_From3 || r.nI_To3 ||
                                 r.nI_From4 || r.nI_To4);
    d->m_CompareIgnoreData.nSwitchTextCompareIgnore =
        any ? (bCompare ? kCompareOnlyListedColumns : kIgnoreListedColumns) : 0;
    EndModal(wxID_OK);
}
