// The name patterns of find duplicates and the folder and file filters built on them.
#include "duplicates/NamePatterns.h"

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/FDUtils.h"
#include "foundation/text/CaseFold.h"

namespace {
// By Unicode's rules, not the locale's: a Turkish one lowers "I" to a dotless i.
bool SameIgnoringCase(wxUniChar a, wxUniChar b)
{
    return a == b ||
           vd::LowerChar(static_cast<wchar_t>(a.GetValue())) == vd::LowerChar(static_cast<wchar_t>(b.GetValue()));
}
// Only the ten ASCII digits count, whatever other digits Unicode has.
bool IsDigit(wxUniChar c) { return c >= '0' && c <= '9'; }
} // namespace

// Walks both strings once and remembers the latest star. On a mismatch that star takes one more
// character and the pattern after it is tried again: "a*b" on "acab" tries "b" at "c", then at
// "a", then matches at the last character with both strings used up.
bool CompareStrings(const wxString& sPattern, const wxString& sText)
{
    const size_t plen = sPattern.length(), tlen = sText.length();
    size_t p = 0, t = 0;
    size_t starP = wxString::npos, starT = 0;
    while (t < tlen) {
        if (p < plen) {
            const wxUniChar c = sPattern[p];
            if (c == '*') {
                if (p + 1 == plen)
                    return true;
                starP = p++;
                starT = t;
                continue;
            }
            if (c == '?') {
                ++p, ++t;
                continue;
            }
            if (c == '#') {
                // A digit place facing a dot fails outright: "img#.png" must not take "img.png".
                if (sText[t] == '.')
                    return false;
                if (IsDigit(sText[t]))
                    ++t;
                // The digit is optional: its place is passed whether or not one was taken.
                ++p;
                continue;
            }
            if (SameIgnoringCase(c, sText[t])) {
                ++p, ++t;
                continue;
            }
        }
        // Reached on a mismatch, and also when the pattern runs out before the text; without a
        // star neither can be mended.
        if (starP == wxString::npos)
            return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < plen && sPattern[p] == '*')
        ++p;
    return p == plen;
}

bool CompareList(const wxArrayString& patterns, const wxString& sText, bool bDir)
{
    // Each pattern is copied, since the widening below must not change the caller's list.
    for (wxString pattern : patterns) {
        if (bDir && !pattern.empty()) {
            const size_t slash = pattern.rfind('/');
            // A pattern ending in "?" keeps only its last component, "src/tmp?" becoming "tmp?";
            // another one without a closing star gains it, "/a/b" becoming "/a/b*".
            if (pattern.Last() == '?' && slash != wxString::npos)
                pattern = pattern.substr(slash + 1);
            else if (pattern.Last() != '?' && slash != wxString::npos && pattern.Last() != '*')
                pattern += '*';
        }
        if (CompareStrings(pattern, sText))
            return true;
    }
    return false;
}

bool EnumerateDir(const vdxDuplicateCriteria& criteria, const wxString& sPath, bool bIsFolder)
{
    if (criteria.m_vecAddExcludeFolder.empty())
        return true;
    const wxString judged = bIsFolder ? vdxFDUtils::GetFileName(sPath) : sPath;
    return !CompareList(criteria.m_vecAddExcludeFolder, judged, true);
}

bool EnumerateFile(const vdxDuplicateCriteria& criteria, const wxString& sName)
{
    // An excluded name is out even when an include pattern takes it; an empty include list lets
    // through every name not excluded.
    if (!criteria.m_vecAddExcludeList.empty() && CompareList(criteria.m_vecAddExcludeList, sName, false))
        return false;
    return criteria.m_vecAddIncludeList.empty() || CompareList(criteria.m_vecAddIncludeList, sName, false);
}
