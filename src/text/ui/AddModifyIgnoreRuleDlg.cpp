// CAddModifyIgnoreRuleDlg: kind, From and To of one ignore rule, and when its OK button may take it.
#include "text/ui/AddModifyIgnoreRuleDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/text/SubstringHelpers.h"
#include "foundation/ui/FittedDialog.h"

namespace {

constexpr int kBorder = 5;
// Index of the "all text between" entry in the kind list, the one kind that needs both texts.
// Kinds 0 to 2 need only From.
constexpr int kBetweenKind = 3;

} // namespace

CAddModifyIgnoreRuleDlg::CAddModifyIgnoreRuleDlg(stTxtIgnoreRule* pIgnoreRule, wxWindow* parent, int id,
                                                 const wxString& caption, const wxPoint& pos, const wxSize& size,
                                                 long style)
{
    // A null pointer skips this block. Otherwise the dialog works on its own copy and turns modify
    // mode on.
    if (pIgnoreRule) {
        m_IgnoreRule = *pIgnoreRule;
        m_bModifyMode = true;
    }
    // CreateControls is handed over as a callback and must have run by the time this returns,
    // since the next lines use the controls it makes.
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    m_IgnoreRulesCmbbx->SetSelection(0);
    m_AndSttc->Disable();
    m_IgnoreToEdit->Disable();
    m_sttcSpecialHint->Disable();
    if (m_bModifyMode) {
        // SetValue raises the text event, so the OK state follows the texts from the start.
        m_IgnoreFromEdit->SetValue(m_IgnoreRule.wsFrom);
        // Any type outside 0 to 2 is shown as the between kind: a rule with type 7 selects entry
        // 3, and OK would then store 3.
        if (m_IgnoreRule.iType >= 0 && m_IgnoreRule.iType < kBetweenKind) {
            m_IgnoreRulesCmbbx->SetSelection(m_IgnoreRule.iType);
        } else {
            m_IgnoreToEdit->SetValue(m_IgnoreRule.wsTo);
            m_AndSttc->Enable();
            // SetSelection raises no choice event in wxWidgets, so the second text and its label
            // are enabled by hand here.
            m_IgnoreToEdit->Enable();
            m_IgnoreRulesCmbbx->SetSelection(kBetweenKind);
        }
        // The Bind calls come further down, so this explicit call is what sets the button from the
        // loaded texts.
        UpdateOKBtn();
    }
    m_IgnoreFromEdit->SetFocus();

    m_IgnoreRulesCmbbx->Bind(wxEVT_CHOICE, &CAddModifyIgnoreRuleDlg::OnCbnSelchangeIgnoreRulesCmbbx, this);
    m_IgnoreFromEdit->Bind(wxEVT_TEXT, &CAddModifyIgnoreRuleDlg::OnEnChangeIgnoreText, this);
    m_IgnoreToEdit->Bind(wxEVT_TEXT, &CAddModifyIgnoreRuleDlg::OnEnChangeIgnoreText, this);
    m_OKBtn->Bind(wxEVT_BUTTON, &CAddModifyIgnoreRuleDlg::OnCOkBtnWinGtkClick, this);
    // The Cancel button is kept in no member and is found by its id. CreateControls must go on
    // using kIdCancel, or FindWindow returns null here.
    FindWindow(kIdCancel)->Bind(wxEVT_BUTTON, &CAddModifyIgnoreRuleDlg::OnCCancelBtnWinGtkClick, this);
}

void CAddModifyIgnoreRuleDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Ignore")), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    // The order is part of the rule data: the selected index is stored as iType, so type 1 means
    // "lines that contain". Reordering the entries would change what existing rules mean.
    const wxString kinds[] = {_("lines that start with"), _("lines that contain"), _("lines that end with"),
                              _("all text between")};
    m_IgnoreRulesCmbbx = new wxChoice(this, kIdKind, wxDefaultPosition, wxDefaultSize, 4, kinds);
    row->Add(m_IgnoreRulesCmbbx, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_IgnoreFromEdit = new wxTextCtrl(this, kIdFrom);
    row->Add(m_IgnoreFromEdit, 0, wxGROW | wxALL, kBorder);
    m_AndSttc = new wxStaticText(this, kIdAnd, _("and"));
    row->Add(m_AndSttc, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    m_IgnoreToEdit = new wxTextCtrl(this, kIdTo);
    row->Add(m_IgnoreToEdit, 0, wxGROW | wxALL, kBorder);
    column->Add(row, 0, wxALIGN_CENTER_HORIZONTAL);

    auto* note = new wxBoxSizer(wxHORIZONTAL);
    note->AddStretchSpacer();
    m_sttcSpecialHint = new wxStaticText(this, kIdNote,
                                         _("Note: Use \"$\" to represent end-of-line. Use \"$$\" to represent literal \"$\"."));
    note->Add(m_sttcSpecialHint, 0, wxALIGN_CENTER_VERTICAL);
    note->AddStretchSpacer();
    column->Add(note, 0, wxEXPAND);
    column->Add(kBorder, kBorder, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    m_OKBtn = new wxButton(this, kIdOk, _("&OK"));
    m_OKBtn->SetDefault();
    buttons->Add(m_OKBtn, 0, wxALL, kBorder);
    buttons->Add(new wxButton(this, kIdCancel, _("&Cancel")), 0, wxALL, kBorder);
    column->Add(buttons, 0, wxEXPAND);
    SetSizer(column);
}

void CAddModifyIgnoreRuleDlg::UpdateOKBtn()
{
    // With nothing selected this is -1, which matches neither branch, so the texts count as
    // incomplete.
    const int kind = m_IgnoreRulesCmbbx->GetSelection();
    bool complete = false;
    if (kind >= 0 && kind < kBetweenKind)
        complete = !m_IgnoreFromEdit->GetValue().empty();
    else if (kind == kBetweenKind)
        complete = !m_IgnoreFromEdit->GetValue().empty() && !m_IgnoreToEdit->GetValue().empty();
    // Once the flag is set, the button stays enabled whatever the texts hold, and GetIgnoreRule
    // makes the final check on OK.
    m_OKBtn->Enable(complete || m_bEnableOKOnSelChange);
}

// Fills the rule from the controls and returns whether it is complete. The fields are written
// before the texts are checked, so the rule counts only on true: kind 3 with From "a" and an empty
// To stores both and returns false.
bool CAddModifyIgnoreRuleDlg::GetIgnoreRule(stTxtIgnoreRule& rule)
{
    // Every OK makes a new identity, also for a rule whose texts did not change.
    rule.wsGUID = korta_util::VD_CreateId();
    const int kind = m_IgnoreRulesCmbbx->GetSelection();
    if (kind < 0 || kind > kBetweenKind)
        return false;
    rule.iType = kind;
    rule.wsFrom = m_IgnoreFromEdit->GetValue().ToStdWstring();
    // A disabled To box keeps its text, so for the other kinds that text is dropped here.
    rule.wsTo = kind == kBetweenKind ? m_IgnoreToEdit->GetValue().ToStdWstring() : std::wstring();
    return !rule.wsFrom.empty() && (kind != kBetweenKind || !rule.wsTo.empty());
}

void CAddModifyIgnoreRuleDlg::OnCbnSelchangeIgnoreRulesCmbbx(wxCommandEvent& event)
{
    event.Skip();
    const bool between = m_IgnoreRulesCmbbx->GetSelection() == kBetweenKind;
    m_AndSttc->Enable(between);
    m_IgnoreToEdit->Enable(between);
    // A change of kind alone is a valid modification, so it enables OK without any edit of the
    // texts.
    if (m_bModifyMode) {
        m_bEnableOKOnSelChange = true;
        UpdateOKBtn();
    }
}

void CAddModifyIgnoreRuleDlg::OnEnChangeIgnoreText(wxCommandEvent& event)
{
    event.Skip();
    UpdateOKBtn();
}

void CAddModifyIgnoreRuleDlg::OnCOkBtnWinGtkClick(wxCommandEvent& event)
{
    // The unskipped click stops here and does not travel up to the button handling of wxDialog.
    event.Skip(false);
    // The dialog closes either way; only a complete rule gives kRuleTaken, and m_IgnoreRule then
    // holds the result.
    EndModal(GetIgnoreRule(m_IgnoreRule) ? kRuleTaken : kNoRule);
}

void CAddModifyIgnoreRuleDlg::OnCCancelBtnWinGtkClick(wxCommandEvent& event)
{
    event.Skip(false);
    EndModal(kNoRule);
}
