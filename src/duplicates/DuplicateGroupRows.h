// The texts and order of the result rows of find duplicates: a group's label, the order of the groups, a file's
// size cell.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

// The part of a group key a row shows (before the first "/", escaped as names are shown), then " (count)".
wxString GroupLabel(const wxString& sKey, std::size_t count);
// The groups in the order the list shows them once a search ended: by size for size keys, by label (case
// ignored) otherwise; content groups keep the order they were found in.
void SortGroupKeys(std::vector<wxString>& keys);
// The size a row's label names ("Size<1.50 KB>"), in bytes; 0 when it names none.
double ConvertFromKeyToSize(const wxString& sLabel);
// A file's size as the locations list shows it: "10 bytes", "0.97 KB", "1.00 MB" (truncated to hundredths).
wxString SizeCellText(std::uint64_t ullSize);
