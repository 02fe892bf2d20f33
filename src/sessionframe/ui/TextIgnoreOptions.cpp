// TextIgnoreOptions: its controls, which field of the working copy each edits, adding rules and accepting.
#include "sessionframe/ui/TextIgnoreOptions.h"

#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "foundation/ui/FittedDialog.h"
#include "model/IgnoreRuleString.h"
#include "model/IgnoreRulesBetween.h"
#include "text/ui/AddModifyIgnoreRuleDlg.h"
#include "text/ui/IgnoreRulesListCtrl.h"

namespace {

constexpr int kBorder = 5;

// The leading decimal integer of a field, as strtol reads it; 0 without digits.
int LeadingInt(const wxTextCtrl* field)
{
    // Reading stops at the first character that cannot belong to a decimal integer: "12" gives 12,
    // "2.5" gives 2, and an emptied field gives 0. The temporary string and its buffer live until
    // strtol has returned, so the pointer stays valid for the call.
    return static_cast<int>(std::strtol(field->GetValue().mb_str().data(), nullptr, 10));
}

} // namespace

TextIgnoreOptions::TextIgnoreOptions(wxWindow* parent, const stTMSIgnoreOptions& options, int id,
                                     const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    // CreateControls runs inside this call through the lambda. It has to be done by the time the
    // call returns, because the following lines use the control pointers it sets.
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    // The numeric filter also admits signs and a decimal point, so the text need not be a plain
    // integer; LeadingInt settles which number is stored.
    m_txtIgnoreLinesAtBeginning->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
    m_txtIgnoreLinesAtEnd->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
    // Copies into the member whose fields the handlers already refer to, so those references stay
    // good. It must come before SetSettingForTextCompareOpt, which fills the controls from this
    // copy.
    korta_util::CopyIgnoreOptions(m_stTextIgnoreOptions, options);
    m_btnOK->Disable();
    SetSettingForTextCompareOpt();
}

void TextIgnoreOptions::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);
    m_chkIgnoreWhiteSpaces = new wxCheckBox(this, kIdIgnoreWhiteSpaces, _("Ignore white spaces"));
    m_chkIgnoreBlankLInes = new wxCheckBox(this, kIdIgnoreBlankLines, _("Ignore blank lines"));
    m_chkIgnoreCase = new wxCheckBox(this, kIdIgnoreCase, _("Ignore case"));
    m_chkIgnoreLineTerminators = new wxCheckBox(this, kIdIgnoreLineTerminators, _("Ignore line terminators"));
    left->Add(m_chkIgnoreWhiteSpaces, 0, wxALL, kBorder);
    left->Add(m_chkIgnoreBlankLInes, 0, wxALL, kBorder);
    right->Add(m_chkIgnoreCase, 0, wxALL, kBorder);
    right->Add(m_chkIgnoreLineTerminators, 0, wxALL, kBorder);
    top->Add(left);
    top->Add(right);
    column->Add(top);

    auto* lines = new wxStaticBoxSizer(wxVERTICAL, this, _("Ignore a defined number of lines"));
    wxWindow* box = lines->GetStaticBox();
    // Builds one label and field pair and returns the field so that the caller can keep it. Both
    // are children of the static box, as its sizer expects. Rows are right-aligned and the fields
    // equally wide, so the fields line up although the labels differ in length.
    const auto addRow = [&](const wxString& label, int fieldId) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(box, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
        auto* field = new wxTextCtrl(box, fieldId, wxString(), wxDefaultPosition, wxSize(100, -1));
        row->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
        lines->Add(row, 0, wxALIGN_RIGHT);
        return field;
    };
    m_txtIgnoreLinesAtBeginning = addRow(_("    At the beginning of the file:"), kIdLinesAtBeginning);
    m_txtIgnoreLinesAtEnd = addRow(_("    At the end of the file:"), kIdLinesAtEnd);
    column->Add(lines, 0, wxEXPAND | wxALL, kBorder);

    column->Add(new wxStaticText(this, wxID_STATIC, _("Ignore rules:")), 0, wxALL, kBorder);
    m_lstIgnoreRules = new CIgnoreRulesListCtrl(this, kIdRules, wxDefaultPosition, wxSize(350, 200));
    // The list has the column's only non-zero proportion, so it takes the extra height when the
    // dialog is taller than its contents need.
    column->Add(m_lstIgnoreRules, 1, wxEXPAND | wxALL, kBorder);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdAddRule, _("&Add rule")), 0, wxALL, kBorder);
    buttons->AddStretchSpacer();
    m_btnOK = new wxButton(this, wxID_OK, _("&OK"));
    m_btnCancel = new wxButton(this, wxID_CANCEL, _("&Cancel"));
    buttons->Add(m_btnOK, 0, wxALL, kBorder);
    buttons->Add(m_btnCancel, 0, wxALL, kBorder);
    column->Add(buttons, 0, wxEXPAND);
    SetSizer(column);

    stTMSIgnoreOptions& o = m_stTextIgnoreOptions;
    // Ties a check box to one int of the working copy: each click stores 1 or 0 at once and makes
    // OK available. The captured reference names a field of the dialog's own member, not a local
    // of this method, so it is still valid when the event arrives.
    const auto flag = [this](wxCheckBox* box, int& field) {
        box->Bind(wxEVT_CHECKBOX, [this, &field](wxCommandEvent& event) {
            field = event.IsChecked() ? 1 : 0;
            m_btnOK->Enable();
        });
    };
    flag(m_chkIgnoreWhiteSpaces, o.m_bIgnoreWSpace);
    flag(m_chkIgnoreBlankLInes, o.m_bIgnoreBlankLines);
    flag(m_chkIgnoreCase, o.m_bIgnoreCase);
    flag(m_chkIgnoreLineTerminators, o.m_bIgnoreLineTermDiffs);
    // Does the same for a number field, on every text change: typing 2 and then 5 stores 2, then
    // 25. Text set from code raises this event too, unlike a check box's SetValue.
    const auto number = [this](wxTextCtrl* text, int& field) {
        text->Bind(wxEVT_TEXT, [this, text, &field](wxCommandEvent&) {
            field = LeadingInt(text);
            m_btnOK->Enable();
        });
    };
    number(m_txtIgnoreLinesAtBeginning, o.m_nIgnoreFromBegin);
    number(m_txtIgnoreLinesAtEnd, o.m_nIgnoreTillEnd);
    FindWindow(kIdAddRule)->Bind(wxEVT_BUTTON, &TextIgnoreOptions::OnBnClickedAddRuleBtn, this);
    m_btnOK->Bind(wxEVT_BUTTON, &TextIgnoreOptions::OnBnClickedOkBtn, this);
    // Cancel does not undo what the handlers have already stored in the working copy; the caller
    // has to go by the wxID_CANCEL result and leave the options unread.
    m_btnCancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
}

void TextIgnoreOptions::SetSettingForTextCompareOpt()
{
    const stTMSIgnoreOptions& o = m_stTextIgnoreOptions;
    // Only the value 1 shows as checked. Setting a check box from code raises no click event, so
    // the stored flag keeps its value until the user clicks.
    m_chkIgnoreWhiteSpaces->SetValue(o.m_bIgnoreWSpace == 1);
    m_chkIgnoreBlankLInes->SetValue(o.m_bIgnoreBlankLines == 1);
    m_chkIgnoreCase->SetValue(o.m_bIgnoreCase == 1);
    m_chkIgnoreLineTerminators->SetValue(o.m_bIgnoreLineTermDiffs == 1);
    m_lstIgnoreRules->ReadRulesFromIgnoreOptions(&o, false);
    // The change handler parses this text straight back into the same field: 7 is shown as "7" and
    // read as 7, so filling the field leaves the working copy as it was.
    m_txtIgnoreLinesAtBeginning->SetValue(wxString::Format("%d", o.m_nIgnoreFromBegin));
    m_txtIgnoreLinesAtEnd->SetValue(wxString::Format("%d", o.m_nIgnoreTillEnd));
    // Filling the number fields raised their change events; nothing is edited yet.
    m_btnOK->Disable();
}

void TextIgnoreOptions::OnBnClickedAddRuleBtn(wxCommandEvent&)
{
    CAddModifyIgnoreRuleDlg dlg(nullptr, this);
    if (dlg.ShowModal() != CAddModifyIgnoreRuleDlg::kRuleTaken)
        return;
    stTxtIgnoreRule rule;
    dlg.GetRule(rule);
    // The type picks the rule list inside the option set below, so a value outside the range from
    // BEGINS_WITH to BETWEEN is dropped here, with the list and the OK button left unchanged.
    if (rule.iType < VD_IGNORE_RULE_BEGINS_WITH || rule.iType > VD_IGNORE_RULE_BETWEEN)
        return;
    // The list control takes its rules from a whole option set, so the new rule travels in a
    // temporary set that holds nothing else. The working copy is not touched: the rule exists only
    // in the list until OK is clicked.
    stTMSIgnoreOptions one;
    korta_util::IgnoreRulesOfType(one, rule.iType).push_back(rule);
    korta_util::SetsIgnoreRuleAsUTF8(korta_util::IgnoreRulesOfType(one, rule.iType));
    m_lstIgnoreRules->ReadRulesFromIgnoreOptions(&one, true);
    m_btnOK->Enable();
}

void TextIgnoreOptions::OnBnClickedOkBtn(wxCommandEvent&)
{
    // Rules are gathered from the list here, before the modal loop ends, so that
    // GetTextIgnoreOptions has them when ShowModal returns to the caller. The flags and line
    // counts need no such step, being stored at each change.
    m_lstIgnoreRules->SaveRulesToIgnoreOptions(&m_stTextIgnoreOptions);
    EndModal(wxID_OK);
}

void TextIgnoreOptions::GetTextIgnoreOptions(stTMSIgnoreOptions& out) const
{
    korta_util::CopyIgnoreOptions(out, m_stTextIgnoreOptions);
}
