// Dates in foreign texts (timestamps, archive listings with localised names) and the user's language and locales.
#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/datetime.h>
#include <wx/string.h>

#include "foundation/text/StringList.h"

namespace korta_util {

// The system locale names the language lookup groups by language, in table order.
extern const wchar_t* const pvsAvailableLocales[];
extern const std::size_t kAvailableLocalesCount;

// A time as whole seconds of the system's clock, 0 for an unset one. Floored, so a time before 1970 keeps its
// second; wxDateTime::GetTicks gives -1 for any time outside 1970 to 2038.
std::int64_t UnixSeconds(const wxDateTime& t);
// A decimal Unix timestamp formatted in local time with `pwcszDefaultFormat` (strftime codes);
// empty for a null, empty, non-numeric or non-positive timestamp and for an empty format.
wxString UnixDateToDate(const wchar_t* pwcszUnixTimeStamp, const wchar_t* pwcszDefaultFormat);
// Parses a date together with a time of day (either order, free form); false for a date or time alone.
bool KORTA_RARStr2Date(const wxString& wsDate, wxDateTime& dtToProcess);
// Replace the current locale's full day / month names by the English ones.
void ReplaceNonEnglishWeekDay(wxString& wsDate);
void ReplaceNonEnglishMonth(wxString& wsDate);
// Fills the list with the table's locales of the language of wsLocale ("de" or "de_DE"); an
// unknown language leaves the list as it was.
void VD_GetSystemLocales(wxString wsLocale, vdxStringList* pvwsVDLocales);
// True for the C locale's names, as the C library and the toolkit spell them: "C" or "POSIX", any case, with or
// without a codeset ("C.UTF-8", "c.UTF-8"), without a modifier. The toolkit takes that locale for U.S. English,
// written left to right.
bool IsCLocaleName(const wxString& sLocaleName);
// The system language's page query (mode 1), name (mode 2) or short code (other modes), its
// language id, and its locales.
void GetAppLanguageString(int iMode, wxString& sLanguage, int* id, vdxStringList* locales);
// The same for a given two-letter language code (empty when the system language is unknown).
void GetAppLanguageStringFor(const wxString& languageCode, int iMode, wxString& sLanguage, int* id,
                             vdxStringList* locales);

} // namespace korta_util
