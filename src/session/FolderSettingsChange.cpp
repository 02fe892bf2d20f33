// Reading a folder session's settings from its record, and what a stored change between two of them asks for.
#include "session/FolderSettingsChange.h"

#include <initializer_list>

#include "session/SessionDetails.h"

namespace vd {

namespace {

std::wstring Joined(std::initializer_list<std::wstring> values)
{
    std::wstring out;
    for (const std::wstring& v : values)
        out += v + L'\x1f';
    return out;
}

std::wstring Number(long long value)
{
    return std::to_wstring(value);
}

} // namespace

FolderSessionSettings FolderSessionSettings::Of(const vdSessionDetails& d)
{
    FolderSessionSettings s;
    s.inputs = {d.GetFirstObject(), d.GetSecondObject(), d.GetThirdObject()};
    s.hide = d.GetFilterDirHide(-1);
    s.shortRoot = d.GetUseShortRoot(-1);
    const stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
    s.compare = Joined({Number(d.GetFMSCompareMethod()), Number(d.GetRecursy(-1)), Number(d.GetUseCRC(-1)),
                        d.GetDirCompIgnoreFilter(-1), Number(d.GetIgnoreTimestampDifferences(-1)),
                        Number(d.GetTextModeCompareResultInDirMode(-1)), Number(o.m_bIgnoreBlankLines),
                        Number(o.m_bIgnoreWSpace), Number(o.m_bIgnoreCase), Number(o.m_bIgnoreLineTermDiffs),
                        Number(o.m_nIgnoreFromBegin), Number(o.m_nIgnoreTillEnd), d.GetIgnoreRulesString(0),
                        d.GetIgnoreRulesString(1), d.GetIgnoreRulesString(2), d.GetIgnoreRulesString(3)});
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
