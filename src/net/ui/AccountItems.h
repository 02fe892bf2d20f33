// The account ids that the remote dialogs' lists and choices carry beside the account names they show.
#pragma once

#include <wx/ctrlsub.h>

#include "net/StringEventData.h"

namespace korta {

// The id the item carries; empty for an item without one or an index out of range.
inline wxString AccountIdOfItem(const wxItemContainer& items, int index)
{
    if (index < 0 || index >= static_cast<int>(items.GetCount()))
        return {};
    const auto* data = dynamic_cast<StringEventData*>(items.GetClientObject(static_cast<unsigned>(index)));
    return data ? data->Get() : wxString();
}

// The first item carrying exactly that id, or -1.
inline int ItemOfAccountId(const wxItemContainer& items, const wxString& accountId)
{
    for (int i = 0; i < static_cast<int>(items.GetCount()); ++i)
        if (AccountIdOfItem(items, i) == accountId)
            return i;
    return -1;
}

} // namespace korta
