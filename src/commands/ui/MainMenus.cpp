// The Merge menu's pair labels and the key names the toolkit takes.
#include "commands/ui/MainMenus.h"

#include <map>
#include <utility>

#include "commands/CommandIds.h"
#include "commands/CommandTable.h"

namespace {

const std::map<int, Commands>& CommandRows()
{
    static const std::map<int, Commands> rows = [] {
        if (GetCommandIdToDataMap().empty())
            InitCommandStrings();
        return GetCommandIdToDataMap();
    }();
    return rows;
}

const Commands* Row(int id)
{
    const auto& rows = CommandRows();
    const auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

} // namespace

wxString ToolkitKeyText(const wxString& shortcut)
{
    static const std::pair<const char*, const char*> kKeypadNames[] = {{"Add", "KP_Add"}, {"Subtract", "KP_Subtract"}};
    const int plus = shortcut.Find('+', true);
    const wxString key = plus == wxNOT_FOUND ? shortcut : shortcut.Mid(static_cast<std::size_t>(plus) + 1);
    for (const auto& [table, toolkit] : kKeypadNames)
        if (key == table)
            return shortcut.Left(shortcut.length() - key.length()) + toolkit;
    return shortcut;
}

void RelabelMergeMenu(wxMenuBar* bar, bool bSecondThirdPair)
{
    if (!bar)
        return;
    // Each pair-1-2 command acts on the pair worked in; with the second and third panes it shows the label of
    // its pair-2-3 twin.
    static const std::pair<int, int> kTwins[] = {
        {ID_MERGE_FIRST_TO_SECOND, ID_MERGE_SECOND_TO_THIRD},
        {ID_MERGE_SECOND_TO_FIRST, ID_MERGE_THIRD_TO_SECOND},
        {ID_MERGE_FIRST_TO_SECOND_BEFORE, ID_MERGE_SECOND_TO_THIRD_BEFORE},
        {ID_MERGE_FIRST_TO_SECOND_AFTER, ID_MERGE_SECOND_TO_THIRD_AFTER},
        {ID_MERGE_SECOND_FIRST_TO_BEFORE, ID_MERGE_THIRD_TO_SECOND_BEFORE},
        {ID_MERGE_SECOND_FIRST_TO_AFTER, ID_MERGE_THIRD_TO_SECOND_AFTER},
    };
    for (const auto& [id, twin] : kTwins) {
        wxMenuItem* item = bar->FindItem(id);
        const Commands* row = Row(bSecondThirdPair ? twin : id);
        if (!item || !row || !row->strMenu)
            continue;
        // The item keeps its own key: the twin has none of its own.
        wxString label = row->strMenu;
        const wxString current = item->GetItemLabel();
        if (const int tab = current.Find('\t', true); tab != wxNOT_FOUND) {
            const wxString key = current.Mid(static_cast<std::size_t>(tab) + 1).Trim();
            if (!key.empty())
                label << "\t" << key;
        }
        if (label != current)
            item->SetItemLabel(label);
    }
}
