// The folder options of a folder session as a plain value, the show-filter checks and the active-filters text.
#pragma once

#include <wx/string.h>

// Compare methods of a folder compare.
inline constexpr int kFMSBasic = 0; // size and date only
inline constexpr int kFMSFull = 1;  // byte by byte
inline constexpr int kFMSSmart = 2; // text files compared as text with the ignore options

// Show filter codes of the show-all, show-differences and show-matches commands.
inline constexpr int kShowAllFilter = 0;
inline constexpr int kShowDifferencesFilter = 33;
inline constexpr int kShowMatchesFilter = 342;

// What a folder session record keeps of its folder options; a fresh value is what the record's Init leaves.
struct stFolderSettings {
    bool m_bFMS_DisplayRootDir = false;
    int m_bUseCRC = 0;
    int m_iCRCMethodOnly = 0;
    int m_bCRCConfirmed = 0;
    int m_bUseLiteCRC = 0;
    int m_iFMSCompareMode = kFMSBasic;
    int m_bFMSSyncColWidth = 0;
    int m_iFMSStsDispl = 0;
    wxString m_sDirCompIgnoreFilter;
    wxString m_sDirCompMatchFilter;
    int m_bTextModeCompareResultInDirMode = 0;
    int m_nFilterDirHide = 0;
    int m_bFMS_IgnoreTimestampDifferences = 0;
    int m_bFMS_IgnoreIdentical = 0;
    int m_bFMS_RememberColumnsWidths = 0;
    unsigned char m_btResetColumnsForAnotherMode = 0;
    int m_bResetColumnsFromPreviousVersions = 0;
    int m_bGetResultOnly = 0;
    int m_bRecursy = 0;    // folder and sync modes
    int m_bRecursyD3M = 0; // three-way folder mode
    // Symbolic links that lead out of the compared folder are followed (links inside it always are).
    int m_bFollowOutsideLinks = 0;
};

// The session-frame view of the options: getters answer the fixed values outside the folder modes (1, 2, 7) and
// without a record, setters then do nothing; n is the mode asked for, -1 the session's own.
class CFolderSettingsView {
public:
    // Null settings: a session without a record.
    CFolderSettingsView(stFolderSettings* pSettings, int iCompareMode) : m_p(pSettings), m_iMode(iCompareMode) {}

    bool GetUseShortRoot(int n = -1) const { return Has(n) ? m_p->m_bFMS_DisplayRootDir : false; }
    int GetUseCRC(int n = -1) const { return Has(n) ? m_p->m_bUseCRC : 0; }
    int GetCRCMethodOnly(int n = -1) const { return Has(n) ? m_p->m_iCRCMethodOnly : -1; }
    int GetCRCConfirmed(int n = -1) const { return Has(n) ? m_p->m_bCRCConfirmed : 0; }
    int GetFMSCompareMode() const { return Has(-1) ? m_p->m_iFMSCompareMode : 0; }
    int GetStsDispl(int n = -1) const { return Has(n) ? m_p->m_iFMSStsDispl : 2; }
    int GetSyncColWidth(int n = -1) const { return Has(n) ? m_p->m_bFMSSyncColWidth : 1; }
    int GetRememberColumnsWidths(int n = -1) const { return Has(n) ? m_p->m_bFMS_RememberColumnsWidths : 1; }
    wxString GetDirCompIgnoreFilter(int n = -1) const { return Has(n) ? m_p->m_sDirCompIgnoreFilter : "*.svn"; }
    wxString GetDirCompMatchFilter(int n = -1) const { return Has(n) ? m_p->m_sDirCompMatchFilter : wxString(); }
    int GetFilterDirHide(int n = -1) const { return Has(n) ? m_p->m_nFilterDirHide : 0; }
    int GetIgnoreTimestampDifferences(int n = -1) const
    {
        return Has(n) ? m_p->m_bFMS_IgnoreTimestampDifferences : 0;
    }
    int GetTextModeCompareResultInDirMode(int n = -1) const
    {
        return Has(n) ? m_p->m_bTextModeCompareResultInDirMode : 0;
    }
    int GetResultOnly(int n = -1) const { return Has(n) ? m_p->m_bGetResultOnly : 0; }
    // The three-way mode keeps its own recursion flag.
    int GetRecursy(int n = -1) const;

    void SetFMSCompareMode(int v) { if (Has(-1)) m_p->m_iFMSCompareMode = v; }
    void SetRecursy(int v, int n = -1);
    void SetFilterDirHide(int v, int n = -1) { if (Has(n)) m_p->m_nFilterDirHide = v; }
    void SetFilterDirHideEx(int bits, bool bSet, int n = -1);
    void SetIgnoreTimestampDifferences(int v, int n = -1) { if (Has(n)) m_p->m_bFMS_IgnoreTimestampDifferences = v; }
    void SetDirCompIgnoreFilter(const wxString& v, int n = -1) { if (Has(n)) m_p->m_sDirCompIgnoreFilter = v; }
    void SetDirCompMatchFilter(const wxString& v, int n = -1) { if (Has(n)) m_p->m_sDirCompMatchFilter = v; }
    void SetResultOnly(int v, int n = -1) { if (Has(n)) m_p->m_bGetResultOnly = v; }

    // The status bar's "Active Filters:" text, empty when no filter is active.
    void GetFMSFiltersStatusID(wxString& sFilterStatus) const;
    // An exclude filter from a ';'-separated line: 0 without a record, 1 when the line is the filter already.
    int SetValueIgnoreFolderComp(const wxString& sLine);

private:
    bool Has(int n) const;
    stFolderSettings* m_p;
    int m_iMode;
};

// Whether a show-filter command (0 show all, 1 differences, 2 matches) of a folder session is enabled, and
// whether it is checked. fileNameSet/fileNames: the record's side flags and names; toolbarOn: the toolbar is
// enabled after a compare; threadsRunning: folder threads of the session.
bool IsFolderShowFilterEnabled(int iFilterId, bool& bChecked, const stFolderSettings& settings,
                               const bool fileNameSet[3], const wxString fileNames[3], bool toolbarOn,
                               int threadsRunning);
