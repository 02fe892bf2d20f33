// Reading a text session's settings from its record, and what a change between two of them asks for.
#include "session/TextSettingsChange.h"

#include "session/SessionDetails.h"
#include "session/SettingsText.h"

namespace vd {

// Takes a snapshot of the record by value, so that Between can set one from before an edit against
// one from after it. Options that call for the same reaction are joined into one string: another
// tab length changes only display, another blank-line option only compare.
TextSessionSettings TextSessionSettings::Of(const vdSessionDetails& d)
{
    TextSessionSettings s;
    s.inputs = {d.GetFirstObject(), d.GetSecondObject(), d.GetThirdObject()};
    s.wrap = d.m_bWrapLongLines;
    s.relationLines = d.m_bRelationLinesMode;
    s.scaledMap = d.m_bShowScaledMap;
    s.display = JoinedSettings(SettingNumber(d.m_nTabLength), SettingNumber(d.m_bShowTabs), SettingNumber(d.m_bShowLT),
                               SettingNumber(d.m_bShowEmptyLines), SettingNumber(d.m_iHighlightingMode));
    const stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
    const stCompareIgnoreRanges& r = d.m_CompareIgnoreData;
    // An option missing from this join can change without Between ever setting recompare.
    s.compare = JoinedSettings(
        SettingNumber(o.m_bIgnoreBlankLines), SettingNumber(o.m_bIgnoreWSpace), SettingNumber(o.m_bIgnoreCase),
        SettingNumber(o.m_bIgnoreLineTermDiffs), SettingNumber(o.m_nIgnoreFromBegin), SettingNumber(o.m_nIgnoreTillEnd),
        d.GetIgnoreRulesString(0), d.GetIgnoreRulesString(1), d.GetIgnoreRulesString(2), d.GetIgnoreRulesString(3),
        SettingNumber(r.nSwitchTextCompareIgnore), d.GetCompareIgnoreString(1), d.GetCompareIgnoreString(0),
        SettingNumber(d.m_iDiffBlockSizeInFile), SettingNumber(d.m_bUseByteToByteForHighlighting),
        SettingNumber(d.m_bMergeLineMode));
    return s;
}

// The flags are independent, so one edit can set several: switching wrap and showing tabs gives
// wrap and redraw but no recompare. Inputs are compared exactly and by position, so swapped paths
// or another letter case count as new files.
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
