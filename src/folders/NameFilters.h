// Name filters of a folder compare: the ignore list (names and path patterns) and the match filter.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

namespace korta_util {

// 1 leaves the item out (or it fails the match filter), 0 keeps it. The ignore list comes lower-cased;
// iUseFullPath >= 0 turns the full-path tests on. Compiles both lists for this one call: a compare that
// tests many names builds a CNameFilters once instead.
int IsIgnoreNameT(const wxString& sDirCompIgnore, int nDirCompIgnoreLength, const wchar_t* ts_iName, int bFolderName,
                  const wxString& sDirCompMatchFilter, int iUseFullPath, const wchar_t* ptsFullPath);
// The item numbered nCurNumVal (trimmed), advancing the counter; "" and -1 once the list is exhausted.
wxString GetValueIgnoreDirM(const wxString& sDirCompIgnore, int nDirCompIgnoreLength, int& nCurNumVal);
// 1 when the (lower-cased) name fails the match filter; 0 when it passes or the filter is empty.
int IsIgnoreNameOnSetFilterT(const wxString& sNameIn, const wxString& sFilter);
// 1 when the name matches one match-filter pattern.
int TestFilter(const wxString& sName, const wxString& sFilter);
// 1 when the full path matches one path pattern of the ignore list.
int IsIgnoreNameStep2(const wxString& sNameIn, const wxString& sCondition);
// An edited ignore list: every ';' becomes ','.
void NormalizeDirTypeFilter(wxString& wsFilter);

// Names and filters are lower-cased by Unicode's rules, not the locale's: a Turkish locale lowers "I" to a
// dotless i, and "*.ini" would then miss "SETUP.INI".
wxString LowerForFilters(const wxString& sText);
// The items of an ignore list in order, trimmed; runs that are empty before trimming are not items.
std::vector<wxString> SplitIgnoreList(const wxString& sDirCompIgnore);
// The patterns a match filter accepts a name by: its items, then its extra words (lower-cased).
std::vector<wxString> SplitMatchFilter(const wxString& sFilter);
// The position of the first ':', '\\' or '/' of an ignore list, or -1: full-path tests only pay off then.
int FirstPathCharPosition(const wxString& sDirCompIgnore);

// Both lists read once per compare, so that testing a name costs only the patterns, not a rescan.
class CNameFilters {
public:
    // The ignore list as given (already lower-cased); iUseFullPath >= 0 turns the full-path tests on.
    CNameFilters(const wxString& sIgnoreList, const wxString& sMatchFilter, int iUseFullPath);
    // What a folder compare builds once: the list lower-cased, full-path tests on when it holds a path
    // character.
    static CNameFilters ForCompare(const wxString& sIgnoreList, const wxString& sMatchFilter);
    // As IsIgnoreNameT; a null full path turns the full-path tests off for this name.
    int IsIgnored(const wchar_t* ptsName, bool bFolder, const wchar_t* ptsFullPath) const;
    bool UsesFullPath() const { return m_bUseFullPath; }

private:
    // Most ignore items are a plain name or "*" and an ending ("*.svn"): those are tested on the name as it
    // comes, a character at a time, since making every name's lower-cased copy costs a compare of a large
    // tree more than the rest of its pass. Any other item is matched as a wildcard pattern.
    enum class Shape { Exact, Ending, Pattern };
    struct Condition {
        wxString text;
        bool bPath;
        Shape shape;
        std::wstring literal; // Exact: the whole item; Ending: what follows its "*"
    };
    std::vector<Condition> m_vConditions;
    std::vector<wxString> m_vMatchPatterns;
    bool m_bHasMatchFilter = false;
    bool m_bUseFullPath = false;
};

} // namespace korta_util
