// The date and time format language of folder views: a format string rewritten in place for one local time.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// How many characters of strText, from nFrom on, equal ch before the first that differs; 0 when the one at nFrom
// differs or nFrom is outside the text.
int ConsecutiveCountOfChar(wxUniChar ch, int nFrom, const wxString& strText);

namespace korta_util {

// Rewrites strFormat in place: each element run ("h", "hh", "dddd", "MMM", "yyyy", "~" and the rest) becomes its
// value at `when` in local time; a run of a count that is no element, and every other character, stays as typed.
void RenderFolderDateFormat(wxString& strFormat, const wxDateTime& when);

} // namespace korta_util
