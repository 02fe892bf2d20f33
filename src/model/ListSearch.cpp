// Lookup of a text in a list of texts, ignoring case.
#include "model/ListSearch.h"

namespace korta_util {

VDX_POSITION FindInListIgnoreCase(vdxList<wxString>* lpList, const wchar_t* lpszString)
{
    if (!lpList)
        return nullptr;
    const wxString wanted(lpszString ? lpszString : L"");
    for (VDX_POSITION pos = lpList->GetHeadPosition(); pos;) {
        VDX_POSITION here = pos;
        if (lpList->GetNext(pos).IsSameAs(wanted, false))
            return here;
    }
    return nullptr;
}

} // namespace korta_util
