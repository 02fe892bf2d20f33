// The style sheets of HTML reports: one editable file per kind of result in the per-user folder, written with
// its default the first time it is needed, and the spaces/tabs script of text pages.
#pragma once

#include <string>

#include <wx/string.h>

// The per-user path of the style sheet of a compare mode ("report/text.css" and so on); empty for a mode that
// has none.
wxString ReportStyleSheetPath(int iMode);
// The default text of the style sheet of a compare mode; empty for a mode that has none.
std::string DefaultReportStyleSheet(int iMode);
// Appends the style element holding the mode's style sheet (written with its default when missing) and, for
// text and Git results, the script behind the spaces/tabs switch. False when the mode has none or the file
// cannot be read or is empty.
bool GetCSSSection(std::string& sOut, int iMode);
