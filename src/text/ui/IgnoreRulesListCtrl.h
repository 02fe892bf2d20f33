// CIgnoreRulesListCtrl: the list of text ignore rules that dialogs editing ignore options embed.
#pragma once

#include <functional>

#include <wx/listbox.h>

#include "foundation/compare/TextIgnoreOptions.h"

class CIgnoreRulesListCtrl : public wxListBox {
public:
    CIgnoreRulesListCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxBORDER_SIMPLE);

    // The row of one rule: what it ignores, its texts, and "(end of line)" after a closing "$".
    static wxString RowText(const stTxtIgnoreRule& rule);

    // Fills the list from the record's four lists, begins-with first. Without bAppend the list is emptied and
    // counts as unchanged; with it, it counts as changed. A null record does nothing.
    void ReadRulesFromIgnoreOptions(const stTMSIgnoreOptions* options, bool bAppend);
    // Replaces the record's four lists by the list's rules of each kind, in list order; returns whether the
    // list was changed. False for a null record.
    bool SaveRulesToIgnoreOptions(stTMSIgnoreOptions* options) const;

    // Asks for a rule with the rule dialog and appends it.
    void AddItem();
    // Edits the selected rule with the rule dialog.
    void ModifyItem();
    // Removes the selected rule and selects the last one left.
    void DeleteItem();
    // Puts a rule at the end as the rule dialog would, and selects it.
    void AppendRule(const stTxtIgnoreRule& rule);

    const vIgnoreRules& GetRules() const { return m_vIgnoreRules; }
    bool IsChanged() const { return m_bChanged; }
    // Told after every edit and selection change, so the owner can set its buttons.
    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void Refill();
    void Changed();
    void OnKeyDown(wxKeyEvent& event);

    vIgnoreRules m_vIgnoreRules;
    bool m_bChanged = false;
    std::function<void()> m_onChange;
};
