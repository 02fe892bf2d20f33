// vdSessionDetails: reading the stored form of folder, folder-sync, table and binary sessions.
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/IgnoreFlags.h"
#include "session/SessionDetails.h"

#include <algorithm>

#include "session/SessionFrameLink.h"
#include "session/SessionString.h"

using vd::session_string::FieldReader;

void vdSessionDetails::StringToSessionDIR(const std::wstring& str)
{
    FieldReader r(str);
    if (r.Empty())
        return;
    const int type = ReadStoredHead(r);
    m_CompareMode = type;
    if (type == VD_MODE_FOLDER_3WAY)
        SetThirdObject(r.Text());
    m_folderSettings.m_iFMSCompareMode = static_cast<int>(r.Integer());
    SetTextModeInResult(r.Text());
    SetRecursiveCompareFlag(r.Text());
    std::wstring filter = r.Text();
    // The unescaped form stored the filter's ";" as "/"; the escaped form keeps both as they are.
    if (!r.Escaped())
        std::replace(filter.begin(), filter.end(), L'/', L';');
    SetDirCompIgnoreFilter(filter, -1);
    SetIgnoreTimeStampDifferences(r.Text());
    const int hide = static_cast<int>(r.Integer());
    const bool root = r.TrueTest();
    r.Text(); // always "false"
    m_bOnReplaceNewerFile = r.TrueTest();
    m_bRefreshAfterMerge = r.TrueTest();
    r.Text(); // always "0"
    if (IsDSModes()) {
        m_folderSettings.m_nFilterDirHide = hide;
        m_folderSettings.m_bFMS_DisplayRootDir = root;
    }
    stTMSIgnoreOptions& o = m_stTMSIgnoreOptions;
    o.m_bIgnoreBlankLines = r.TrueTest() ? 1 : 0;
    o.m_bIgnoreWSpace = r.TrueTest() ? 1 : 0;
    o.m_bIgnoreCase = r.TrueTest() ? 1 : 0;
    o.m_bIgnoreLineTermDiffs = r.TrueTest() ? 1 : 0;
    for (int kind = 0; kind < 4; ++kind)
        SetIgnoreRulesString(kind, r.Text().c_str());
    const long long fromBegin = r.Integer();
    SetStoredIgnoredLines(fromBegin, r.Integer());
    r.Text(); // the show filter repeats the hide filter
    for (std::wstring& hidden : m_sHide)
        hidden = r.Text();
    for (int slot = 1; slot <= 3; ++slot) {
        const std::wstring columns = r.Text();
        if (m_pParentSession && (slot < 3 || type == VD_MODE_FOLDER_3WAY))
            m_pParentSession->SetColumnsData(slot, columns);
    }
    m_iSMSCompareMode = static_cast<int>(r.Integer());
    const int crc = static_cast<int>(r.Integer());
    if (IsDSModes())
        m_folderSettings.m_bUseCRC = crc;
    ReadStoredTitles(r);
}

void vdSessionDetails::StringToSessionTable(const std::wstring& str)
{
    FieldReader r(str);
    if (r.Empty())
        return;
    const int type = ReadStoredHead(r);
    if (m_pParentSession)
        m_CompareMode = type;
    stTableIgnoreOptions& o = m_stTableIgnoreOptions;
    o.m_bIgnoreCase = (r.Integer() & VD_IGNORE_CASE) != 0;
    o.m_sIgnoreRows = r.Text();
    o.m_sIgnoreColumns = r.Text();
    o.m_sIgnoreCellsContaining = r.Text();
    // Added to the filter the record has, as the show commands add theirs.
    SetTableShowMode(static_cast<int>(r.Integer()), true, false);
    m_wsActiveSheetName1 = r.Text();
    m_wsActiveSheetName2 = r.Text();
    m_wcTableDelimiterSymbol1 = r.Text();
    m_wcTableDelimiterSymbol2 = r.Text();
    m_iFirstRowMode1 = static_cast<int>(r.Integer());
    m_iFirstRowMode2 = static_cast<int>(r.Integer());
    SetMiscellaneousBits(r.Integer());
    SetStoredTabStop(r.Integer());
    m_bShowLineNumTXT = r.FalseTest() ? 1 : 0;
    m_cpData[0].GetFromString(r.Text().c_str());
    m_cpData[1].GetFromString(r.Text().c_str());
    m_bVertical = r.Integer() == 1;
    ReadStoredTitles(r);
}

void vdSessionDetails::StringToSessionBIN(const std::wstring& str)
{
    FieldReader r(str);
    if (r.Empty())
        return;
    m_CompareMode = ReadStoredHead(r);
    m_bDecimalOffset = r.FalseTest();
    m_bShowLineNumBIN = r.FalseTest();
    m_iBinShowFilter = static_cast<int>(r.Integer());
    m_bBinVertical = r.Integer() == 1;
    ReadStoredTitles(r);
}
