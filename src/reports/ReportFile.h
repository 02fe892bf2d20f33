// Writing report text: every piece as UTF-8 whatever the locale, separator lines of "-".
#pragma once

#include <wx/file.h>
#include <wx/string.h>

// Writes report text whole, as UTF-8 whatever the locale; false for a null text or a closed file.
bool WriteResFileT(wxFile* h_file, const wxChar* pwsText);
// The same for a string; true without writing for empty text.
bool WriteResFile(wxFile* h_file, const wxString& sText);
// A separator line: nLineLength "-" and a line break; nothing for a closed file or a length of 0 or less.
void AddLineToResFile(wxFile* hFile, int nLineLength);
