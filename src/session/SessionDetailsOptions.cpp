// vdSessionDetails: show filters, folder-mode options and the settings of the two table sides.
#include "session/SessionDetails.h"

#include <wx/string.h>

#include "foundation/compare/CompareMode.h"

namespace {

bool IsTrueText(const std::wstring& text) { return wxString(text).IsSameAs(wxS("true"), false); }

// The table show filter bits that showing only some rows or columns turns off.
int OppositeTableBits(int iFilter)
{
    switch (iFilter) {
    case 1: return 4;
    case 2: return 8;
    case 3: return 12;
    case 4: return 1;
    case 8: return 2;
    case 12: return 3;
    default: return 0;
    }
}

} // namespace

bool vdSessionDetails::FolderGuard(int iMode) const
{
    return korta_util::IsDSModes(m_CompareMode) || korta_util::IsDSModes(iMode);
}

void vdSessionDetails::SetTableShowMode(int iFilter, bool bSet, bool bResetFirst)
{
    if (iFilter < 0)
        return;
    if (bResetFirst)
        m_iTableShowFilter = 0;
    if (!bSet) {
        m_iTableShowFilter &= ~iFilter;
        return;
    }
    m_iTableShowFilter |= iFilter;
    m_iTableShowFilter &= ~OppositeTableBits(iFilter);
}

bool vdSessionDetails::TestTableShowMode(int iFilter) const
{
    return iFilter >= 0 && (m_iTableShowFilter & iFilter) == iFilter;
}

int vdSessionDetails::GetTableShowMode(int iFilter) const
{
    return iFilter < 0 ? m_iTableShowFilter : (iFilter & m_iTableShowFilter);
}

void vdSessionDetails::SetSheetName(unsigned char side, const std::wstring& name)
{
    if (side == 1)
        m_wsActiveSheetName1 = name;
    else if (side == 2)
        m_wsActiveSheetName2 = name;
}

void vdSessionDetails::GetSheetName(unsigned char side, std::wstring& name) const
{
    if (side == 1)
        name = m_wsActiveSheetName1;
    else if (side == 2)
        name = m_wsActiveSheetName2;
}

const wchar_t* vdSessionDetails::GetSheetName(unsigned char side) const
{
    if (side == 1)
        return m_wsActiveSheetName1.c_str();
    if (side == 2)
        return m_wsActiveSheetName2.c_str();
    return nullptr;
}

void vdSessionDetails::SetDelimiter(unsigned char side, wchar_t delimiter)
{
    if (side == 1)
        m_wcTableDelimiterSymbol1.assign(1, delimiter);
    else if (side == 2)
        m_wcTableDelimiterSymbol2.assign(1, delimiter);
}

wchar_t vdSessionDetails::GetDelimiter(unsigned char side) const
{
    const std::wstring* delimiter = side == 1 ? &m_wcTableDelimiterSymbol1
                                    : side == 2 ? &m_wcTableDelimiterSymbol2
                                                : nullptr;
    return delimiter && !delimiter->empty() ? delimiter->front() : L'\0';
}

void vdSessionDetails::SetFirstRowMode(unsigned char side, int iMode)
{
    if (side == 1)
        m_iFirstRowMode1 = iMode;
    else if (side == 2)
        m_iFirstRowMode2 = iMode;
}

int vdSessionDetails::GetFirstRowMode(unsigned char side) const
{
    return side == 1 ? m_iFirstRowMode1 : side == 2 ? m_iFirstRowMode2 : 0;
}

// Each folder-mode option answers its member under the guard and its fallback outside it.
#define VD_FOLDER_OPTION(Name, Type, member, fallback)                                                         \
    Type vdSessionDetails::Get##Name(int iMode) const { return FolderGuard(iMode) ? member : static_cast<Type>(fallback); } \
    void vdSessionDetails::Set##Name(Type value, int iMode)                                                    \
    {                                                                                                          \
        if (FolderGuard(iMode))                                                                                \
            member = value;                                                                                    \
    }

VD_FOLDER_OPTION(UseCRC, int, m_folderSettings.m_bUseCRC, 0)
VD_FOLDER_OPTION(CRCMethodOnly, int, m_folderSettings.m_iCRCMethodOnly, -1)
VD_FOLDER_OPTION(CRCConfirmed, int, m_folderSettings.m_bCRCConfirmed, 0)
VD_FOLDER_OPTION(UseLiteCRC, int, m_folderSettings.m_bUseLiteCRC, 0)
VD_FOLDER_OPTION(SyncColWidth, int, m_folderSettings.m_bFMSSyncColWidth, 1)
VD_FOLDER_OPTION(StsDispl, int, m_folderSettings.m_iFMSStsDispl, 2)
VD_FOLDER_OPTION(TextModeCompareResultInDirMode, int, m_folderSettings.m_bTextModeCompareResultInDirMode, 0)
VD_FOLDER_OPTION(FilterDirHide, int, m_folderSettings.m_nFilterDirHide, 0)
VD_FOLDER_OPTION(IgnoreTimestampDifferences, int, m_folderSettings.m_bFMS_IgnoreTimestampDifferences, 0)
VD_FOLDER_OPTION(IgnoreIdentical, int, m_folderSettings.m_bFMS_IgnoreIdentical, 0)
VD_FOLDER_OPTION(RememberColumnsWidths, int, m_folderSettings.m_bFMS_RememberColumnsWidths, 1)
VD_FOLDER_OPTION(ResetColumnsForAnotherMode, unsigned char, m_folderSettings.m_btResetColumnsForAnotherMode, 0)
VD_FOLDER_OPTION(ResetColumnsFromPreviousVersions, int, m_folderSettings.m_bResetColumnsFromPreviousVersions, 0)
VD_FOLDER_OPTION(ResultOnly, int, m_folderSettings.m_bGetResultOnly, 0)
#undef VD_FOLDER_OPTION

bool vdSessionDetails::GetUseShortRoot(int iMode) const
{
    return FolderGuard(iMode) && m_folderSettings.m_bFMS_DisplayRootDir;
}

void vdSessionDetails::SetUseShortRoot(bool b, int iMode)
{
    if (FolderGuard(iMode))
        m_folderSettings.m_bFMS_DisplayRootDir = b;
}

std::wstring vdSessionDetails::GetDirCompIgnoreFilter(int iMode) const
{
    return FolderGuard(iMode) ? m_folderSettings.m_sDirCompIgnoreFilter.ToStdWstring() : std::wstring(L"*.svn");
}

void vdSessionDetails::SetDirCompIgnoreFilter(const std::wstring& s, int iMode)
{
    if (FolderGuard(iMode))
        m_folderSettings.m_sDirCompIgnoreFilter = s;
}

std::wstring vdSessionDetails::GetDirCompMatchFilter(int iMode) const
{
    return FolderGuard(iMode) ? m_folderSettings.m_sDirCompMatchFilter.ToStdWstring() : std::wstring();
}

void vdSessionDetails::SetDirCompMatchFilter(const std::wstring& s, int iMode)
{
    if (FolderGuard(iMode))
        m_folderSettings.m_sDirCompMatchFilter = s;
}

void vdSessionDetails::SetFilterDirHideEx(int iBits, bool bSet, int iMode)
{
    if (!FolderGuard(iMode))
        return;
    if (bSet)
        m_folderSettings.m_nFilterDirHide |= iBits;
    else
        m_folderSettings.m_nFilterDirHide &= ~iBits;
}

namespace {

// The recursion flag a folder mode keeps: the three-way folder compare has its own. Null for other modes.
template <typename Flag>
Flag* RecursionFlag(int iOwnMode, int iMode, Flag& twoWay, Flag& threeWay)
{
    if (iOwnMode == VD_MODE_FOLDER || iMode == VD_MODE_FOLDER)
        return &twoWay;
    if (iOwnMode == VD_MODE_FOLDER_3WAY || iMode == VD_MODE_FOLDER_3WAY)
        return &threeWay;
    if (iOwnMode == VD_MODE_FOLDER_SYNC || iMode == VD_MODE_FOLDER_SYNC)
        return &twoWay;
    return nullptr;
}

} // namespace

int vdSessionDetails::GetRecursy(int iMode) const
{
    const stFolderSettings& f = m_folderSettings;
    const int* flag = RecursionFlag<const int>(m_CompareMode, iMode, f.m_bRecursy, f.m_bRecursyD3M);
    return flag ? *flag : 0;
}

void vdSessionDetails::SetRecursy(int i, int iMode)
{
    stFolderSettings& f = m_folderSettings;
    if (int* flag = RecursionFlag<int>(m_CompareMode, iMode, f.m_bRecursy, f.m_bRecursyD3M))
        *flag = i;
}

void vdSessionDetails::SetRecursiveCompareFlag(const std::wstring& text)
{
    const int value = IsTrueText(text) ? 1 : 0;
    if (m_CompareMode == VD_MODE_FOLDER || m_CompareMode == VD_MODE_FOLDER_SYNC)
        m_folderSettings.m_bRecursy = value;
    else if (m_CompareMode == VD_MODE_FOLDER_3WAY)
        m_folderSettings.m_bRecursyD3M = value;
}

void vdSessionDetails::SetTextModeInResult(const std::wstring& text)
{
    if (korta_util::IsDSModes(m_CompareMode))
        m_folderSettings.m_bTextModeCompareResultInDirMode = IsTrueText(text) ? 1 : 0;
}

void vdSessionDetails::SetIgnoreTimeStampDifferences(const std::wstring& text)
{
    if (korta_util::IsDSModes(m_CompareMode))
        m_folderSettings.m_bFMS_IgnoreTimestampDifferences = IsTrueText(text) ? 1 : 0;
}
