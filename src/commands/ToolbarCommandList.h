// The commands the toolbar customisation offers: every command of the command table that may stand on a
// toolbar, filtered by group and by a piece of its name, with the separator entry, sorted by label.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "commands/CommandObject.h"

struct stToolbarCommandRow {
    CommandObject record;       // the separator entry's has only its label
    wxString group;             // as the table stores it (untranslated); empty for the separator
    std::size_t imageCommand = 0; // the command whose picture the row shows; 0 for the separator
    bool separator = false;
};

// The distinct command groups in ascending code-point order, without "InternalUseOnly".
std::vector<wxString> ToolbarCommandGroups();

// The rows for a group (allGroups: every group) and a find text (empty: every name; else names holding it,
// ignoring case). Commands without a name, internal ones and those that hand work to the sibling products
// are never offered; the separator entry always is.
std::vector<stToolbarCommandRow> ToolbarCommandRows(const wxString& group, bool allGroups, const wxString& find);
