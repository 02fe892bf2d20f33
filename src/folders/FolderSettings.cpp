// The folder options' mode rules, the show-filter checks and the active-filters text.
#include "folders/FolderSettings.h"
#include "foundation/compare/CompareMode.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

// Gates the folder options: a record must exist, and the session's mode or the mode asked for must
// be a folder mode. Recursion is then picked by mode, while the filter bits are shared by all
// modes and feed both the status text and the menu checks.
bool CFolderSettingsView::Has(int n) const
{
    return m_p && (korta_util::IsDSModes(m_iMode) || korta_util::IsDSModes(n));
}

int CFolderSettingsView::GetRecursy(int n) const
{
    if (!Has(n))
        return 0;
    // The mode asked for wins over the session's: a three-way session asked with n = 1 reads
    // m_bRecursy.
    const int mode = n == -1 ? m_iMode : n;
    return mode == VD_MODE_FOLDER_3WAY ? m_p->m_bRecursyD3M : m_p->m_bRecursy;
}

void CFolderSettingsView::SetRecursy(int v, int n)
{
    if (!Has(n))
        return;
    const int mode = n == -1 ? m_iMode : n;
    (mode == VD_MODE_FOLDER_3WAY ? m_p->m_bRecursyD3M : m_p->m_bRecursy) = v;
}

void CFolderSettingsView::SetFilterDirHideEx(int bits, bool bSet, int n)
{
    if (!Has(n))
        return;
    if (bSet)
        m_p->m_nFilterDirHide |= bits;
    else
        m_p->m_nFilterDirHide &= ~bits;
}

void CFolderSettingsView::GetFMSFiltersStatusID(wxString& sFilterStatus) const
{
    sFilterStatus.clear();
    if (!m_p || !korta_util::IsDSModes(m_iMode))
        return;
    wxString codes;
    auto add = [&](const char* code) {
        // Hidden rows plus a match filter give "H | M" after the translated label.
        if (!codes.empty())
            codes += " | ";
        codes += code;
    };
    if (GetFilterDirHide() > 0)
        add("H");
    if (!GetDirCompIgnoreFilter().empty())
        add("I");
    if (!GetDirCompMatchFilter().empty())
        add("M");
    // Ignored timestamps are listed under the size-and-date method only.
    if (GetIgnoreTimestampDifferences() && GetFMSCompareMode() == kFMSBasic)
        add("T");
    if (!codes.empty())
        sFilterStatus = wxGetTranslation("Active Filters:") + codes;
}

int CFolderSettingsView::SetValueIgnoreFolderComp(const wxString& sLine)
{
    if (!m_p)
        return 0;
    if (sLine.empty()) {
        m_p->m_sDirCompIgnoreFilter.clear();
        return 0;
    }
    if (sLine == m_p->m_sDirCompIgnoreFilter)
        return 1;
    wxString filter;
    wxStringTokenizer pieces(sLine, ";");
    while (pieces.HasMoreTokens()) {
        // " *.o ; ;*.tmp" is stored as "*.o,*.tmp"; a line of separators alone leaves the filter
        // empty.
        const wxString piece = pieces.GetNextToken().Strip(wxString::both);
        if (piece.empty())
            continue;
        if (!filter.empty())
            filter += ",";
        filter += piece;
    }
    m_p->m_sDirCompIgnoreFilter = filter;
    return 0;
}

bool IsFolderShowFilterEnabled(int iFilterId, bool& bChecked, const stFolderSettings& settings,
                               const bool fileNameSet[3], const wxString fileNames[3], bool toolbarOn,
                               int threadsRunning)
{
    int set = 0;
    bool named = false;
    for (int side = 0; side < 3; ++side) {
        set += fileNameSet[side] ? 1 : 0;
        named |= fileNameSet[side] && !fileNames[side].empty();
    }
    // Needs two sides set and a name on at least one of them; bChecked keeps the caller's value on
    // this return.
    if (set < 2 || !named || !toolbarOn || threadsRunning > 0)
        return false;
    // The whole value must match, so 32 checks none of the three commands, though 33 checks the
    // differences one.
    const int bits = settings.m_nFilterDirHide;
    if (iFilterId == 0)
        bChecked = bits == kShowAllFilter;
    else if (iFilterId == 1)
        bChecked = bits == kShowDifferencesFilter;
    else if (iFilterId == 2)
        bChecked = bits == kShowMatchesFilter;
    return true;
}
