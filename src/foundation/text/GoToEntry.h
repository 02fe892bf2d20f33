// The text typed into the go-to command: a line, a column and, in table sessions, a column name.
#pragma once

#include <string>

#include <wx/string.h>

namespace korta_util {

struct GoToEntry {
    // -1 where the text holds no such number.
    int line = -1;
    int column = -1;
    // Table sessions only: the text's column-name letters, upper-cased, in order ("c12" gives C).
    std::wstring columnName;
};

// Every character but 0 to 9 separates numbers; the first number is the line, the second the column, any
// further ones are ignored. Numbers too large for an int stop at its largest value.
GoToEntry ParseGoToEntry(const wxString& entry, bool bTableMode);

} // namespace korta_util
