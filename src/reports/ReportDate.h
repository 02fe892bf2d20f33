// Dates in reports by the user's date and time pattern: the pattern taken apart into its elements, a time
// written by them, and the header codes "%x" and "%X".
#pragma once

#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

#include "model/DateTimeFormat.h"

using DateTimeFormatList = std::vector<stDateTimeFormat>;

// Runs of equal characters, each an element typed by what it says ("yyyy" a year, "/" the date separator;
// a run no element has is literal text).
DateTimeFormatList ParseDateTimeFormatString(const wxString& sFormatString);
// The user's pattern, or without one the pattern of the local date order (0 month first, 1 day first, 2 year
// first) on a 24-hour clock.
wxString GetSystemDTF(int nLocalDateFormat);
// The local date order of this platform: month, day, year.
inline constexpr int kLocalDateFormat = 0;

// The time's date part (bDate), time part (bTime) and seconds (bResult): by the elements of `list` when
// bUseUsersFormat and they give any text, else by the local date order as numbers ("12/5/2023 9:05:03").
// Empty without a time.
wxString GetDateString(const wxDateTime* pTime, int nLocalDateFormat, bool bUseUsersFormat, bool bDate, bool bTime,
                       bool bResult, const DateTimeFormatList& list);
// The text of a header date code for the time: "%x" the date and "%X" the time by the user's pattern, every
// other code as strftime gives it.
wxString ReportDateCode(const wxDateTime& time, wchar_t code);
// A file's time in the context layouts' file lines: date and time with seconds by the user's pattern.
wxString ReportFileDate(const wxDateTime& time);
