// The options dialog's Key Mapping page when a commands file gives one key to two commands of one scheme: the
// other holder shown beside the selected command's key.
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "commands/KeyMapEntries.h"
#include "dialogs/ui/Configuration.h"

void Configuration::ShowSharedKey(long keyRow)
{
    m_sTextCurrAssignment->ChangeValue(wxString());
    const long row = SelectedCommandRow();
    if (row < 0)
        return;
    const wxString command = itemListCmds->GetItemText(row, 0);
    // The key row asked for, or the first of the command's keys that another command holds too.
    const long first = keyRow < 0 ? 0 : keyRow;
    const long last = keyRow < 0 ? itemListKeys->GetItemCount() - 1 : keyRow;
    for (long k = first; k <= last && k < itemListKeys->GetItemCount(); ++k) {
        const wxString key = itemListKeys->GetItemText(k, 0);
        const std::vector<wxString> others =
            korta_util::OtherKeyHolders(m_listKeysObject, m_iOSKeyMapMode, key, command);
        if (!others.empty()) {
            m_sTextCurrAssignment->ChangeValue(others.front() + " (" + key + ")");
            return;
        }
    }
}
