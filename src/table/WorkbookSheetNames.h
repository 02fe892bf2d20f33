// The sheet names of a zipped workbook (xlsx or ods), read from its one part that lists them.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

namespace vd::doc {

// The workbook's sheets in their order; false, names empty, for a file that is no zipped workbook, a damaged
// one, or one whose list part is missing or not well formed. Only the list part is read, never the sheets.
bool WorkbookSheetNames(const wxString& path, std::vector<std::wstring>& names);

} // namespace vd::doc
