// Reading a text session's settings from its record, and what a change between two of them asks for.
#include "session/TextSettingsChange.h"

#include "session/SessionDetails.h"

namespace vd {

namespace {

// One text of several values, so that any of them differing is seen.
template <typename... Values>
std::wstring Joined(const Values&... values)
{
    std::wstring out;
    ((out += values, out += L'\x1f'), ...);
    return out;
}

std::wstring Number(long long value)
{
    return std::to_wstring(value);
}

} // namespace

TextSessionSettings TextSessionSettings::Of(const vdSessionDetails& d)
{
    TextSessionSettings s;
    s.inputs = {d.GetFirstObject(), d.GetSecondObject(), d.GetThirdObject()};
    s.wrap = d.m_bWrapLongLines;
    s.relationLines = d.m_bRelationLinesMode;
    s.scaledMap = d.m_bShowScaledMap;
    s.display = Joined(Number(d.m_nTabLength), Number(d.m_bShowTabs), Number(d.m_bShowLT), Number(d.m_bShowEmptyLines),
                       Number(d.m_iHighlightingMode));
    const stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
    const stCompareIgnoreRanges& r = d.m_CompareIgnoreData;
    s.compare = Joined(Number(o.m_bIgnoreBlankLines), Number(o.m_bIgnoreWSpace), Number(o.m_bIgnoreCase),
                       Number(o.m_bIgnoreLineTermDiffs), Number(o.m_nIgnoreFromBegin), Number(o.m_nIgnoreTillEnd),
                       d.GetIgnoreRulesString(0), d.GetIgnoreRulesString(1), d.GetIgnoreRulesString(2),
                       d.GetIgnoreRulesString(3), Number(r.nSwitchTextCompareIgnore), d.GetCompareIgnoreString(1),
                       d.GetCompareIgnoreString(0), Number(d.m_iDiffBlockSizeInFile),
                       Number(d.m_bUseByteToByteForHighlighting), Number(d.m_bMergeLineMode));
    return s;
}

TextSettingsChange TextSettingsChange::Between(const TextSessionSettings& before, const TextSessionSettings& after)
{
    TextSettingsChange c;
    c.newFiles = before.inputs != after.inputs;
    c.recompare = before.compare != after.compare;
    c.redraw = before.display != after.display;
    c.wrap = before.wrap != after.wrap;
    c.relationLines = before.relationLines != after.relationLines;
    c.scaledMap = before.scaledMap != after.scaledMap;
    return c;
}

} // namespace vd
