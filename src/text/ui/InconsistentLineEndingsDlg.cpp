// The mixed line terminators question: the file, the kind that dominates, the kind to normalise to, Yes or No.
#include "text/ui/InconsistentLineEndingsDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "foundation/ui/FittedDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(CInconsistentLineEndingsDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CInconsistentLineEndingsDlg, wxDialog)
    EVT_COMBOBOX(CInconsistentLineEndingsDlg::kLineEndingComboId,
                 CInconsistentLineEndingsDlg::OnCbnSelchangeLineEndingCombo)
    EVT_CHECKBOX(CInconsistentLineEndingsDlg::kAlwaysShowCheckId,
                 CInconsistentLineEndingsDlg::OnBnClickedAlwaysShowCheck)
    EVT_BUTTON(CInconsistentLineEndingsDlg::kYesId, CInconsistentLineEndingsDlg::OnBnClickedYesBtn)
    EVT_BUTTON(CInconsistentLineEndingsDlg::kNoId, CInconsistentLineEndingsDlg::OnBnClickedNoBtn)
wxEND_EVENT_TABLE()

namespace {

// In the order of the normalisation modes: 0 CR LF, 1 CR, 2 LF.
wxString KindName(int kind)
{
    switch (kind) {
    case 0: return _("Windows (CR LF)");
    case 1: return _("Macintosh (CR)");
    default: return _("Linux (LF)");
    }
}

constexpr int kBorder = 5;

} // namespace

CInconsistentLineEndingsDlg::CInconsistentLineEndingsDlg(const wxString& sFilePath, int iCRLF, int iCR, int iLF,
                                                         wxWindow* parent, int id, const wxString& caption,
                                                         const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    m_sFilePath = sFilePath;
    m_iCRLF = iCRLF;
    m_iCR = iCR;
    m_iLF = iLF;
    Create(parent, id, caption, pos, size, style);
}

void CInconsistentLineEndingsDlg::Init()
{
    m_pInconsistentSttc = nullptr;
    m_pFilePathSttc = nullptr;
    m_pLineEndingCmbbx = nullptr;
    m_pAlwaysShowCheck = nullptr;
    m_iSelection = 0;
    m_bShowAlways = true;
    m_sFilePath.clear();
    m_iCRLF = m_iCR = m_iLF = 0;
}

bool CInconsistentLineEndingsDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    return true;
}

wxString CInconsistentLineEndingsDlg::DominantKindText(int iCRLF, int iCR, int iLF)
{
    const int counts[3] = {iCRLF, iCR, iLF};
    for (int kind = 0; kind < 3; ++kind)
        if (counts[kind] > counts[(kind + 1) % 3] && counts[kind] > counts[(kind + 2) % 3])
            return KindName(kind);
    // No kind dominates: every kind found is named.
    wxString text;
    for (int kind = 0; kind < 3; ++kind)
        if (counts[kind] > 0)
            text << (text.empty() ? ": " : ", ") << KindName(kind);
    return text;
}

void CInconsistentLineEndingsDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxString question = _("The line endings in the following file appear to be primarily %LETYPE%, but are not "
                          "consistent.\nDo you want to normalize the line endings?");
    question.Replace("%LETYPE%", DominantKindText(m_iCRLF, m_iCR, m_iLF));
    m_pInconsistentSttc = new wxStaticText(this, kQuestionId, question);
    top->Add(m_pInconsistentSttc, 0, wxEXPAND | wxALL, kBorder);
    m_pFilePathSttc = new wxStaticText(this, kPathId, "File path\n\n\n");
    // A path is no label: its ampersands are shown, not taken as mnemonics.
    m_pFilePathSttc->SetLabel(wxControl::EscapeMnemonics(m_sFilePath));
    top->Add(m_pFilePathSttc, 0, wxEXPAND | wxALL, kBorder);
    top->Add(new wxStaticText(this, wxID_STATIC, _("&Line ending:")), 0, wxEXPAND | wxALL, kBorder);
    const wxString kinds[] = {KindName(0), KindName(1), KindName(2)};
    m_pLineEndingCmbbx = new wxComboBox(this, kLineEndingComboId, kinds[0], wxDefaultPosition, wxDefaultSize, 3,
                                        kinds, wxCB_READONLY);
    m_pLineEndingCmbbx->SetSelection(m_iSelection);
    top->Add(m_pLineEndingCmbbx, 0, wxEXPAND | wxALL, kBorder);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_pAlwaysShowCheck = new wxCheckBox(this, kAlwaysShowCheckId, _("&Always show this dialog"));
    m_pAlwaysShowCheck->SetValue(m_bShowAlways);
    row->Add(m_pAlwaysShowCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    row->AddStretchSpacer();
    row->Add(new wxButton(this, kYesId, _("&Yes")), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    row->Add(new wxButton(this, kNoId, _("&No")), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    top->Add(row, 0, wxEXPAND);
}

void CInconsistentLineEndingsDlg::UpdateControlsData()
{
    if (!m_pLineEndingCmbbx || !m_pAlwaysShowCheck)
        return;
    const int chosen = m_pLineEndingCmbbx->GetSelection();
    m_iSelection = chosen == 1 || chosen == 2 ? chosen : 0;
    m_bShowAlways = m_pAlwaysShowCheck->GetValue();
}

void CInconsistentLineEndingsDlg::GetControlsData(int& iSelection, bool& bShowAlways) const
{
    iSelection = m_iSelection;
    bShowAlways = m_bShowAlways;
}

void CInconsistentLineEndingsDlg::OnCbnSelchangeLineEndingCombo(wxCommandEvent&) { UpdateControlsData(); }

void CInconsistentLineEndingsDlg::OnBnClickedAlwaysShowCheck(wxCommandEvent&) { UpdateControlsData(); }

void CInconsistentLineEndingsDlg::OnBnClickedYesBtn(wxCommandEvent&)
{
    UpdateControlsData();
    EndModal(wxID_YES);
}

void CInconsistentLineEndingsDlg::OnBnClickedNoBtn(wxCommandEvent&)
{
    UpdateControlsData();
    EndModal(wxID_NO);
}
