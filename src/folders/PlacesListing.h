// What the places file list shows of a folder: which entries, in which order, and the texts of its cells.
#pragma once

#include <vector>

#include <wx/string.h>

namespace vd {

// The names of a folder's entries as the places list shows them: ".." (the root's too, as the file system
// reports it) and the sub-folders first, then the files,
// each group in plain character order; names beginning with "." never, "." neither. A filter of ';'-separated
// wildcard patterns limits the files (not the folders); an empty filter, "*" or "*.*" lists every file. False
// when the folder cannot be read.
bool PlacesEntryNames(const wxString& folder, const wxString& filter, std::vector<wxString>& names);

// The filter list the places tree uses for a stored one: the stored list, or "All files (*)|*" when it holds no
// usable list (empty, or no "|").
wxString PlacesFilterOrAllFiles(const wxString& stored);

// The size cell of a file: "1023 bytes" below 1024 bytes, the human-readable 1024-based form from there on.
wxString PlacesSizeText(unsigned long long bytes);

// Stored widths of the list's first four columns from "w0|w1|w2|w3|w4"; missing or non-numeric pieces read 0.
// Empty for a text that holds no piece at all (the widths computed from the list's width then stay).
std::vector<int> ParsePlacesColumnWidths(const wxString& stored);
wxString FormatPlacesColumnWidths(const std::vector<int>& widths);

} // namespace vd
