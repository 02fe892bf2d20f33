// The session settings string: head fields and the layouts of every kind of
// session.
#include "session/SessionSettings.h"

#include <vector>

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/IgnoreFlags.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/text/HexCodec.h"
#include "session/SessionDetails.h"
#include "session/SessionString.h"

namespace {

const wchar_t* DefaultName(int type)
{
    switch (type) {
    case VD_MODE_FOLDER: return L"Folder Compare";
    case VD_MODE_FOLDER_3WAY: return L"Folder(3) Compare";
    case VD_MODE_TEXT: return L"Text Compare";
    case VD_MODE_TEXT_3WAY: return L"Text(3) Compare";
    case VD_MODE_BINARY_FAST: return L"Binary Fast Compare";
    case VD_MODE_BINARY_SMART: return L"Binary Smart Compare";
    case VD_MODE_FOLDER_SYNC: return L"Folder Compare";
    case VD_MODE_TABLE: return L"Table Compare";
    default: return L"Git Compare";
    }
}

void RemoveAll(std::wstring& text, const std::wstring& part)
{
    if (part.empty())
        return;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// The session name without the aliases it was built from.
std::wstring NameWithoutAliases(const vdSessionDetails& d)
{
    std::wstring name = d.GetSessionName();
    if (d.IsAliasSet(1))
        RemoveAll(name, d.GetAlias(1));
    for (int slot = 2; slot <= 3; ++slot) {
        if (!d.IsAliasSet(slot))
            continue;
        if (const std::size_t bar = name.find(L'|'); bar != std::wstring::npos && bar > 0)
            name.erase(bar, 1);
        RemoveAll(name, d.GetAlias(slot));
        const std::size_t first = name.find_first_not_of(L" \t\r\n");
        name.erase(0, first == std::wstring::npos ? name.size() : first);
    }
    return name;
}

std::wstring Int(long long v)
{
    return std::to_wstring(v);
}

std::wstring Bool(bool b)
{
    return b ? L"true" : L"false";
}

// A stored path never keeps the password of a remote address.
std::wstring StoredPath(const std::wstring& path)
{
    return korta_util::RemovePasswordFromRemotePath(path).ToStdWstring();
}

// The path of a pane. A slot that shows a title keeps its file all the same: a session stored without it
// would reopen with nothing to compare. Its pane may show the title, so the path comes from the record.
std::wstring PanePath(const vdSessionDetails& d, const stSessionSettingsSource& src, int slot)
{
    if (d.IsAliasSet(slot))
        return StoredPath(d.SelectFileName(static_cast<unsigned char>(slot), vdSessionDetails::kSelectNoAlias));
    return StoredPath(src.paneFiles[static_cast<std::size_t>(vd::ZeroBasedOf(slot))]);
}

// The titles of the three slots follow every other field behind their tag, and only when one is given: strings
// without them keep the field count their layout has, and a reader that takes no titles ignores them.
// Git sessions are left out: git's tools name the sides afresh each time.
void AppendTitles(std::vector<std::wstring>& f, const vdSessionDetails& d, int type)
{
    if (type == VD_MODE_GIT || !(d.IsAliasSet(1) || d.IsAliasSet(2) || d.IsAliasSet(3)))
        return;
    f.push_back(vd::session_string::kTitlesTag);
    for (int slot = 1; slot <= 3; ++slot)
        f.push_back(d.IsAliasSet(slot) ? d.GetAlias(slot) : std::wstring());
}

void AppendFolderLayout(std::vector<std::wstring>& f, const vdSessionDetails& d, const stSessionSettingsSource& src,
                        int type)
{
    f.push_back(PanePath(d, src, 1));
    f.push_back(PanePath(d, src, 2));
    if (type == VD_MODE_FOLDER_3WAY)
        f.push_back(PanePath(d, src, 3));
    f.push_back(Int(d.GetFMSCompareMethod()));
    f.push_back(Bool(d.GetTextModeCompareResultInDirMode(-1) == 1));
    f.push_back(Bool(d.GetRecursy(-1) != 0));
    // Stored as it is: the escaped form keeps the filter's ";" and "/" apart.
    f.push_back(d.GetDirCompIgnoreFilter(-1));
    f.push_back(Bool(d.GetIgnoreTimestampDifferences(-1) == 1));
    f.push_back(Int(d.GetFilterDirHide(-1)));
    f.push_back(Bool(d.GetUseShortRoot(-1)));
    f.push_back(L"false");
    f.push_back(Bool(d.m_bOnReplaceNewerFile));
    f.push_back(Bool(d.m_bRefreshAfterMerge));
    f.push_back(L"0");
    const stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
    for (int flag : {o.m_bIgnoreBlankLines, o.m_bIgnoreWSpace, o.m_bIgnoreCase, o.m_bIgnoreLineTermDiffs})
        f.push_back(Bool(flag == 1));
    for (int kind = 0; kind < 4; ++kind)
        f.push_back(d.GetIgnoreRulesString(kind));
    f.push_back(Int(o.m_nIgnoreFromBegin));
    f.push_back(Int(o.m_nIgnoreTillEnd));
    f.push_back(Int(d.GetFilterDirHide(-1)));
    for (const std::wstring& hidden : src.bHidePaths ? src.hidePaths : d.m_sHide)
        f.push_back(hidden);
    f.push_back(src.columnsData[0]);
    f.push_back(src.columnsData[1]);
    f.push_back(type == VD_MODE_FOLDER_3WAY ? src.columnsData[2] : std::wstring());
    f.push_back(Int(d.GetFMSCompareMethod()));
    f.push_back(Int(d.GetUseCRC(-1)));
}

void AppendTableLayout(std::vector<std::wstring>& f, const vdSessionDetails& d, const stSessionSettingsSource& src)
{
    f.push_back(PanePath(d, src, 1));
    f.push_back(PanePath(d, src, 2));
    const stTableIgnoreOptions& o = d.m_stTableIgnoreOptions;
    f.push_back(Int(o.m_bIgnoreCase ? VD_IGNORE_CASE : 0));
    f.push_back(o.m_sIgnoreRows.ToStdWstring());
    f.push_back(o.m_sIgnoreColumns.ToStdWstring());
    f.push_back(o.m_sIgnoreCellsContaining.ToStdWstring());
    f.push_back(Int(d.GetTableShowMode(-1)));
    f.push_back(d.m_wsActiveSheetName1);
    f.push_back(d.m_wsActiveSheetName2);
    f.push_back(d.m_wcTableDelimiterSymbol1);
    f.push_back(d.m_wcTableDelimiterSymbol2);
    f.push_back(Int(d.m_iFirstRowMode1));
    f.push_back(Int(d.m_iFirstRowMode2));
    f.push_back(Int(GetMiscellaneousValue(d)));
    f.push_back(Int(d.m_nTabLength));
    f.push_back(Bool(d.m_bShowLineNumTXT != 0));
    f.push_back(d.m_cpData[0].GetAsString());
    f.push_back(d.m_cpData[1].GetAsString());
    f.push_back(Int(d.m_bVertical));
}

void AppendBinaryLayout(std::vector<std::wstring>& f, const vdSessionDetails& d, const stSessionSettingsSource& src)
{
    f.push_back(PanePath(d, src, 1));
    f.push_back(PanePath(d, src, 2));
    f.push_back(Bool(d.m_bDecimalOffset));
    f.push_back(Bool(d.m_bShowLineNumBIN));
    f.push_back(Int(d.GetBinShowMode()));
    f.push_back(Int(d.m_bBinVertical));
}

void AppendTextLayout(std::vector<std::wstring>& f, vdSessionDetails& d, const stSessionSettingsSource& src, int type)
{
    const bool git = type == VD_MODE_GIT;
    auto path = [&](int slot) -> std::wstring {
        if (git && d.IsAliasSet(slot))
            return {};
        if (git && slot == 3 && src.bGitConflictOrDiffMode)
            return StoredPath(d.Git().GetGitFilePath(vd::GitPathKind::Result));
        if (git)
            return StoredPath(d.SelectFileName(static_cast<unsigned char>(slot), 0));
        return PanePath(d, src, slot);
    };
    f.push_back(path(1));
    f.push_back(path(2));
    if (type == VD_MODE_TEXT_3WAY || git)
        f.push_back(path(3));
    const stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
    f.push_back(Int(GetTextCompareOptionValue(d)));
    f.push_back(Int(GetIgnoreOptionValue(d)));
    for (int kind = 0; kind < 4; ++kind)
        f.push_back(d.GetIgnoreRulesString(kind));
    f.push_back(Int(o.m_nIgnoreFromBegin));
    f.push_back(Int(o.m_nIgnoreTillEnd));
    f.push_back(Int(d.m_CompareIgnoreData.nSwitchTextCompareIgnore));
    f.push_back(d.GetCompareIgnoreString(1));
    f.push_back(d.GetCompareIgnoreString(0));
    f.push_back(Int(GetMiscellaneousValue(d)));
    f.push_back(Int(d.m_nTabLength));
    f.push_back(Bool(d.m_bShowLineNumTXT != 0));
    f.push_back(Int(src.iShowMode));
    for (int slot = 0; slot < 3; ++slot)
        f.push_back(d.m_cpData[static_cast<std::size_t>(slot)].GetAsString());
    f.push_back(Int(type == VD_MODE_TEXT_3WAY ? d.m_bVertical3Mode : d.m_bVertical));
    f.push_back(Int(d.m_iHighlightingMode));
    f.push_back(Int(d.m_iDiffBlockSizeInFile));
    f.push_back(d.Git().GetVCRepositoryPath());
    f.push_back(d.Git().GetVCFileName());
    f.push_back(d.Git().GetVCBranch(1));
    f.push_back(d.Git().GetVCCommit(1));
    f.push_back(d.Git().GetVCBranch(2));
    f.push_back(d.Git().GetVCCommit(2));
    f.push_back(StoredPath(d.Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine)));
    f.push_back(Int(d.Git().GetGitSingleFileMode()));
    f.push_back(Int(d.Git().GetGitDiffMode(true)));
    f.push_back(Int(d.Git().GetGitVersionMode()));
    f.push_back(Int(d.Git().GetGitCreationFlags()));
    f.push_back(Int(d.GetLoadedFromKorta()));
}

} // namespace

int GetTextCompareOptionValue(const vdSessionDetails& d)
{
    return (d.m_bRelationLinesMode ? 1 : 0) | (d.m_bWrapLongLines ? 2 : 0) | (d.m_bMergeLineMode ? 4 : 0) |
           (d.m_bUseByteToByteForHighlighting ? 8 : 0) | (d.m_iConvertMergedLineEndings == 1 ? 16 : 0);
}

int GetIgnoreOptionValue(const vdSessionDetails& d)
{
    const stTMSIgnoreOptions& o = d.m_stTMSIgnoreOptions;
    return (o.m_bIgnoreBlankLines ? VD_IGNORE_BLANK_LINES : 0) | (o.m_bIgnoreWSpace ? VD_IGNORE_WHITE_SPACE : 0) |
           (o.m_bIgnoreCase ? VD_IGNORE_CASE : 0) | (o.m_bIgnoreLineTermDiffs ? VD_IGNORE_LINE_TERMINATORS : 0);
}

int GetMiscellaneousValue(const vdSessionDetails& d)
{
    // Line terminators are bit 4; bit 3 is never written.
    return (d.m_bShowEmptyLines ? 1 : 0) | (d.m_bShowScaledMap ? 2 : 0) | (d.m_bShowTabs == 1 ? 4 : 0) |
           (d.m_bShowLT == 1 ? 16 : 0);
}

std::wstring GetSessionSettings(vdSessionDetails* pDetails, const stSessionSettingsSource& source)
{
    if (!pDetails || source.bSnippets)
        return {};
    vdSessionDetails& d = *pDetails;
    std::wstring uuid = source.pFrameUUID ? *source.pFrameUUID : d.GetSessionUUID();
    if (uuid.empty())
        uuid = korta::GenerateUUID();
    if (source.pFrameUUID)
        *source.pFrameUUID = uuid;
    d.SetSessionUUID(uuid);
    std::vector<std::wstring> fields{uuid};
    const int type = d.GetCompareMode();
    if (type < 1 || type > 9)
        return vd::session_string::Join(fields) + L";";
    std::wstring name = NameWithoutAliases(d);
    if (name.empty())
        name = wxGetTranslation(DefaultName(type)).ToStdWstring();
    fields.push_back(name);
    fields.push_back(Int(type));
    switch (type) {
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_3WAY:
    case VD_MODE_FOLDER_SYNC: AppendFolderLayout(fields, d, source, type); break;
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART: AppendBinaryLayout(fields, d, source); break;
    case VD_MODE_TABLE: AppendTableLayout(fields, d, source); break;
    default: AppendTextLayout(fields, d, source, type); break;
    }
    AppendTitles(fields, d, type);
    return vd::session_string::Join(fields);
}
