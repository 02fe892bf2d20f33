// CIgnoreRulesListCtrl: rows of the rules, reading and writing an ignore-options record, and rule edits.
#include "text/ui/IgnoreRulesListCtrl.h"

#include "model/IgnoreRuleString.h"
#include "text/ui/AddModifyIgnoreRuleDlg.h"

CIgnoreRulesListCtrl::CIgnoreRulesListCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                           long style)
    : wxListBox(parent, id, pos, size, 0, nullptr, style | wxLB_SINGLE | wxLB_HSCROLL, wxDefaultValidator, "panel")
{
    Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { ModifyItem(); });
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        event.Skip();
        if (m_onChange)
            m_onChange();
    });
    Bind(wxEVT_KEY_DOWN, &CIgnoreRulesListCtrl::OnKeyDown, this);
}

wxString CIgnoreRulesListCtrl::RowText(const stTxtIgnoreRule& rule)
{
    switch (rule.iType) {
    case VD_IGNORE_RULE_BEGINS_WITH: return _("Ignore lines that start with ") + rule.wsFrom;
    case VD_IGNORE_RULE_CONTAINS: return _("Ignore lines that contain ") + rule.wsFrom;
    case VD_IGNORE_RULE_ENDS_WITH: return _("Ignore lines that end with ") + rule.wsFrom;
    default: break;
    }
    wxString to = rule.wsTo;
    if (rule.wsTo == L"$")
        to += _("(end of line)");
    return _("Ignore text between ") + rule.wsFrom + _(" and ") + to;
}

void CIgnoreRulesListCtrl::ReadRulesFromIgnoreOptions(const stTMSIgnoreOptions* options, bool bAppend)
{
    if (!options)
        return;
    if (!bAppend)
        m_vIgnoreRules.clear();
    m_bChanged = bAppend;
    for (const vIgnoreRules* list : {&options->m_vsIgnoreBeginsWith, &options->m_vsIgnoreContains,
                                     &options->m_vsIgnoreEndsWith, &options->m_vsIgnoreBetween})
        m_vIgnoreRules.insert(m_vIgnoreRules.end(), list->begin(), list->end());
    korta_util::SetsIgnoreRuleAsUTF8(m_vIgnoreRules);
    Refill();
    if (bAppend && !m_vIgnoreRules.empty())
        SetSelection(static_cast<int>(m_vIgnoreRules.size()) - 1);
}

bool CIgnoreRulesListCtrl::SaveRulesToIgnoreOptions(stTMSIgnoreOptions* options) const
{
    if (!options)
        return false;
    for (int type = VD_IGNORE_RULE_BEGINS_WITH; type <= VD_IGNORE_RULE_BETWEEN; ++type)
        korta_util::IgnoreRulesOfType(*options, type).clear();
    for (const stTxtIgnoreRule& rule : m_vIgnoreRules)
        korta_util::IgnoreRulesOfType(*options, rule.iType).push_back(rule);
    for (int type = VD_IGNORE_RULE_BEGINS_WITH; type <= VD_IGNORE_RULE_BETWEEN; ++type)
        korta_util::SetsIgnoreRuleAsUTF8(korta_util::IgnoreRulesOfType(*options, type));
    return m_bChanged;
}

void CIgnoreRulesListCtrl::AddItem()
{
    CAddModifyIgnoreRuleDlg dlg(nullptr, this);
    if (dlg.ShowModal() != CAddModifyIgnoreRuleDlg::kRuleTaken)
        return;
    stTxtIgnoreRule rule;
    dlg.GetRule(rule);
    AppendRule(rule);
}

void CIgnoreRulesListCtrl::AppendRule(const stTxtIgnoreRule& rule)
{
    m_vIgnoreRules.push_back(rule);
    korta_util::SetsIgnoreRuleAsUTF8(m_vIgnoreRules);
    Refill();
    SetSelection(static_cast<int>(m_vIgnoreRules.size()) - 1);
    Changed();
}

void CIgnoreRulesListCtrl::ModifyItem()
{
    const int row = GetSelection();
    if (row < 0 || static_cast<std::size_t>(row) >= m_vIgnoreRules.size())
        return;
    stTxtIgnoreRule copy = m_vIgnoreRules[static_cast<std::size_t>(row)];
    CAddModifyIgnoreRuleDlg dlg(&copy, this);
    if (dlg.ShowModal() != CAddModifyIgnoreRuleDlg::kRuleTaken)
        return;
    dlg.GetRule(copy);
    m_vIgnoreRules[static_cast<std::size_t>(row)] = copy;
    korta_util::SetsIgnoreRuleAsUTF8(m_vIgnoreRules);
    Refill();
    SetSelection(row);
    Changed();
}

void CIgnoreRulesListCtrl::DeleteItem()
{
    const int row = GetSelection();
    if (row < 0 || static_cast<std::size_t>(row) >= m_vIgnoreRules.size())
        return;
    m_vIgnoreRules.erase(m_vIgnoreRules.begin() + row);
    Refill();
    if (!m_vIgnoreRules.empty())
        SetSelection(static_cast<int>(m_vIgnoreRules.size()) - 1);
    Changed();
}

void CIgnoreRulesListCtrl::Refill()
{
    wxArrayString rows;
    for (const stTxtIgnoreRule& rule : m_vIgnoreRules)
        rows.Add(RowText(rule));
    Set(rows);
}

void CIgnoreRulesListCtrl::Changed()
{
    m_bChanged = true;
    if (m_onChange)
        m_onChange();
}

void CIgnoreRulesListCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE) {
        DeleteItem();
        return;
    }
    event.Skip();
}
