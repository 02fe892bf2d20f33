// Lookup of a text in a list of texts, ignoring case.
#pragma once

#include <wx/string.h>

#include "foundation/text/VdxList.h"

namespace korta_util {

// The position of the first element equal to lpszString ignoring case (null counts as ""); null
// for a null or empty list or when none matches.
VDX_POSITION FindInListIgnoreCase(vdxList<wxString>* lpList, const wchar_t* lpszString);

} // namespace korta_util
