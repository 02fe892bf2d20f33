// CTableMode: the tool tip over a grid row (what each side has there) and the state bits behind the status
// bar's picture.
#include "table/TableMode.h"

#include <wx/intl.h>

namespace {

enum : unsigned char { kStatusCannotOpen = 1, kStatusSame = 4, kStatusNothing = 16 };

bool IsPlaceholderCode(int code) { return code >= 2 && code <= 4; }

} // namespace

wxString CTableMode::GetToolTipText(int nItem, unsigned char btFrameNum) const
{
    if (btFrameNum == 0 || m_sFileName1.empty() || m_sFileName2.empty())
        return wxString();
    const int t = m_TableWrapper.GetDiff(0, nItem + 1), o = m_TableWrapper.GetDiff(1, nItem + 1);
    const char* first = nullptr;
    const char* second = nullptr;
    if (t == 0 && o == 0)
        first = second = "Identical";
    else if (t == 1 && o == 1)
        first = second = "Different";
    else if (t == 1 && IsPlaceholderCode(o))
        first = "Present", second = "Absent";
    else if (IsPlaceholderCode(t) && o == 1)
        first = "Absent", second = "Present";
    else if (IsPlaceholderCode(t) && IsPlaceholderCode(o))
        first = second = "Absent";
    else
        return wxString();
    return wxGetTranslation("First - ") + wxGetTranslation(first) + ", " + wxGetTranslation("Second - ") +
           wxGetTranslation(second);
}

unsigned char CTableMode::GetStatusBarSet() const
{
    unsigned char set = m_bCompareNothing ? kStatusNothing : m_bSame ? kStatusSame : 0;
    if (m_bCannotOpen)
        set |= kStatusCannotOpen;
    return set;
}
