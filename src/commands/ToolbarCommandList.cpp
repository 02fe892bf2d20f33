// Rows come from the command table in table order and are then sorted by label in code-point order, the
// separator entry among them by its own label.
#include "commands/ToolbarCommandList.h"

#include <algorithm>
#include <set>

#include <wx/intl.h>

#include "commands/CommandTable.h"

namespace {

constexpr const wchar_t* kInternalGroup = L"InternalUseOnly";
// Commands that hand their work to the sibling file-finder and secure-delete products.
constexpr int kSiblingCommands[] = {30161, 30225, 30261, 30262, 30263, 30265, 30266, 30267, 30801, 30802};

// The table's text columns may be null; they become empty strings here, so callers test only for
// empty.
wxString Text(const wchar_t* p) { return p ? wxString(p) : wxString(); }

} // namespace

std::vector<wxString> ToolbarCommandGroups()
{
    // The set both drops repeats and gives the ascending order, as many rows share one group.
    std::set<wxString> groups;
    // The table ends at the first row whose strMenu is null; a null table gives no groups.
    for (const Commands* row = GetCommandIdLookupTable(); row && row->strMenu; ++row) {
        const wxString group = Text(row->strGroup);
        if (!group.empty() && group != kInternalGroup)
            groups.insert(group);
    }
    return {groups.begin(), groups.end()};
}

std::vector<stToolbarCommandRow> ToolbarCommandRows(const wxString& group, bool allGroups, const wxString& find)
{
    std::vector<stToolbarCommandRow> rows;
    stToolbarCommandRow separator;
    separator.record.strLabel = _("Separator");
    separator.separator = true;
    // Added before any filter runs, so even a find text that matches nothing returns this one row.
    rows.push_back(separator);
    const wxString needle = find.Lower();
    for (const Commands* row = GetCommandIdLookupTable(); row && row->strMenu; ++row) {
        const wxString& name = row->strCmdNameDisplayString;
        const wxString rowGroup = Text(row->strGroup);
        if (!needle.empty() && !name.Lower().Contains(needle))
            continue;
        if (name.empty() || rowGroup == kInternalGroup ||
            std::find(std::begin(kSiblingCommands), std::end(kSiblingCommands), row->cmdID) !=
                std::end(kSiblingCommands))
            continue;
        // The match is exact and case-sensitive. Without allGroups, an empty group selects just
        // the commands that have no group, which ToolbarCommandGroups never lists.
        if (!allGroups && rowGroup != group)
            continue;
        stToolbarCommandRow r;
        r.record.strLabel = name;
        r.record.strIDName = Text(row->strIDString);
        r.record.strID = Text(row->strIDNum);
        r.record.strStyle = Text(row->strType);
        r.record.strCommandGroup = rowGroup;
        r.record.strBitmapFile = Text(row->strBitmapPath);
        r.group = rowGroup;
        r.imageCommand = row->bitmapImageIndex;
        rows.push_back(r);
    }
    // Capitals sort before small letters: "Zoom" (Z is 90) precedes "add" (a is 97). Rows with
    // equal labels keep table order, and the separator, pushed first, precedes a command labelled
    // the same.
    std::stable_sort(rows.begin(), rows.end(), [](const stToolbarCommandRow& a, const stToolbarCommandRow& b) {
        return a.record.strLabel.ToStdWstring() < b.record.strLabel.ToStdWstring();
    });
    return rows;
}
