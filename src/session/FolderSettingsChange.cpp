// Reading a folder session's settings from its record, and what a stored change between two of them asks for.
#include "session/FolderSettingsChange.h"

#include "session/SessionDetails.h"
#include "session/SettingsText.h"

namespace vd {

FolderSessionSettings FolderSessionSettings::Of(const vdSessionDetails& d)
{
    FolderSessionSettings s;
    s.inputs = {d.GetFirstObject(), d.GetSecondObject(), d.GetThirdObject()};
    s.hide = d.GetFilterDirHide(-1);
    s.shortRoot = d.GetUseShortRoot(-1);
    const stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
    s.compare = JoinedSettings(
        SettingNumber(d.GetFMSCompareMethod()), SettingNumber(d.GetRecursy(-1)), SettingNumber(d.GetUseCRC(-1)),
        d.GetDirCompIgnoreFilter(-1), SettingNumber(d.GetIgnoreTimestampDifferences(-1)),
        SettingNumber(d.GetTextModeCompareResultInDirMode(-1)), SettingNumber(o.m_bIgnoreBlankLines),
        SettingNumber(o.m_bIgnoreWSpace), SettingNumber(o.m_bIgnoreCase), SettingNumber(o.m_bIgnoreLineTermDiffs),
        SettingNumber(o.m_nIgnoreFromBegin), SettingNumber(o.m_nIgnoreTillEnd), d.GetIgnoreRulesString(0),
        d.GetIgnoreRulesString(1), d.GetIgnoreRulesString(2), d.GetIgnoreRulesString(3));
    return s;
}

FolderSettingsChange FolderSettingsChange::Between(const FolderSessionSettings& before,
                                                   const FolderSessionSettings& after, bool stored)
{
    FolderSettingsChange c;
    c.stored = stored;
    if (!stored)
        return c;
    // Names are compared as the file system does: in other letter case they name another folder.
    for (size_t i = 0; i < c.newInput.size(); ++i)
        c.newInput[i] = before.inputs[i] != after.inputs[i];
    c.refill = before.hide != after.hide || before.shortRoot != after.shortRoot;
    c.recompare = before.compare != after.compare;
    return c;
}

} // namespace vd
