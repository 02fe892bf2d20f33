// The width of a combo box that lists the sync rule sets by name.
#include "folders/ui/RulesComboWidth.h"

#include <algorithm>

#include <wx/combobox.h>

void GetDefaultRulesWidth(wxComboBox* pCombobox, const vSyncRules& rules)
{
    if (!pCombobox || rules.empty())
        return;
    constexpr int kLeastTextWidth = 160;
    constexpr int kMargin = 20;
    int width = kLeastTextWidth;
    int height = 0;
    for (const stRules& rule : rules) {
        if (rule.wsRulesName.empty())
            continue;
        int w = 0, h = 0;
        pCombobox->GetTextExtent(wxString(rule.wsRulesName), &w, &h);
        width = std::max(width, w);
        height = std::max(height, h);
    }
    // The text height stands in for the arrow's width, which the toolkit does not report.
    const wxSize size(height + width + kMargin, pCombobox->GetSize().GetHeight());
    pCombobox->SetSize(size);
    pCombobox->SetMinSize(size);
    pCombobox->SetMaxSize(size);
}
