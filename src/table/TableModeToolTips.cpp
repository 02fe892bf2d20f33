// CTableMode: the tool tip over a grid row (what each side has there), a side's column titles for reports and
// the state bits behind the status bar's picture.
#include "table/TableMode.h"

#include <wx/intl.h>

namespace {

enum : unsigned char { kStatusCannotOpen = 1, kStatusSame = 4, kStatusNothing = 16 };

// Codes 2 to 4 mean the side has no row of its own here; the tip words them as Absent.
bool IsPlaceholderCode(int code) { return code >= 2 && code <= 4; }

} // namespace

wxString CTableMode::GetToolTipText(int nItem, unsigned char btFrameNum) const
{
    if (btFrameNum == 0 || m_sFileName1.empty() || m_sFileName2.empty())
        return wxString();
    // The wrapper counts aligned rows from 1, so grid row 0 asks for row 1. Pairs that no branch
    // below takes, such as 0 beside 1, give an empty tip.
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

// Titles are appended and blank ones skipped, so a title's place in the list need not be its
// column number. A frame other than 2 reads side 1.
void CTableMode::GetColumnHeaders(std::vector<std::wstring>& vsHeaders, int iFrameNum) const
{
    if (!m_columnTitlesHook)
        return;
    for (std::wstring& title : m_columnTitlesHook(iFrameNum == 2 ? 2 : 1))
        if (!title.empty())
            vsHeaders.push_back(std::move(title));
}

unsigned char CTableMode::GetStatusBarSet() const
{
    // Nothing compared outranks same, and the cannot-open bit joins either: same with cannot open
    // gives 4 + 1 = 5.
    unsigned char set = m_bCompareNothing ? kStatusNothing : m_bSame ? kStatusSame : 0;
    if (m_bCannotOpen)
        set |= kStatusCannotOpen;
    return set;
}
