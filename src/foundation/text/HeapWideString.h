// Replacing and extending heap wide strings held in records, in two allocator families.
#pragma once

#include <wx/string.h>

namespace korta_util {

// C allocator family: free the result with free().
void RewriteStringT(wchar_t*& pwsDst, const wchar_t* pws1, const wchar_t* pws2, const wchar_t* pws3,
                    bool bIgnoreZeroLength = false);
void RewriteStringT(wchar_t*& pwsDst, const wxString& sSrc, bool bIgnoreZeroLength = false);

// Array new family: free the result with delete[].
void RewriteString(wchar_t*& pwsDst, const wxString& sSrc, bool bIgnoreZeroLength = false);
void RewriteString(wchar_t*& pwsDst, const wchar_t* pwsSrc, bool bIgnoreZeroLength = false);
// A copy followed by two zero characters (a file-operation list); a null or empty path changes nothing.
void RewriteStringFOP(wchar_t*& pwsDst, const wchar_t* pwsPath);
// Appends; a null text changes nothing, a null buffer counts as empty.
void WriteInString(wchar_t*& pwsDst, const wchar_t* pwsText);

} // namespace korta_util
