// vdSessionDetails: reading the stored form of a session, and the column-range
// text it carries.
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/IgnoreFlags.h"
#include "session/SessionDetails.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>
#include <vector>

#include <wx/intl.h>

#include "config/SettingRanges.h"
#include "foundation/services/Prompt.h"

#include "session/SessionFrameLink.h"
#include "session/SessionString.h"

using vd::session_string::FieldReader;

namespace {

// The four compare or ignore ranges of a text session, as from1, to1, ..., from4, to4.
template <class Ranges> // stCompareIgnoreRanges, const or not
std::array<decltype(&std::declval<Ranges&>().nC_From1), 8> RangeFields(Ranges& c, bool bCompare)
{
    if (bCompare)
        return {&c.nC_From1, &c.nC_To1, &c.nC_From2, &c.nC_To2, &c.nC_From3, &c.nC_To3, &c.nC_From4, &c.nC_To4};
    return {&c.nI_From1, &c.nI_To1, &c.nI_From2, &c.nI_To2, &c.nI_From3, &c.nI_To3, &c.nI_From4, &c.nI_To4};
}

} // namespace

int vdSessionDetails::GetSessionType(const std::wstring& str, std::wstring* psSessionName)
{
    FieldReader r(str);
    if (r.Empty())
        return 3;
    r.Text();
    const std::wstring name = r.Text();
    if (psSessionName)
        *psSessionName = name;
    const long long type = r.Integer();
    return type > VD_MODE_GIT ? -1 : static_cast<int>(type);
}

void vdSessionDetails::StringToSession(const std::wstring& str, int iMode)
{
    switch (iMode < VD_MODE_NONE ? m_CompareMode : iMode) {
    case VD_MODE_TEXT:
    case VD_MODE_TEXT_3WAY:
    case VD_MODE_GIT: StringToSessionTXT(str); break;
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_3WAY:
    case VD_MODE_FOLDER_SYNC: StringToSessionDIR(str); break;
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART: StringToSessionBIN(str); break;
    case VD_MODE_TABLE: StringToSessionTable(str); break;
    default: break;
    }
}

int vdSessionDetails::ReadStoredHead(FieldReader& r)
{
    m_strUUID = r.Text();
    m_strSessionName = r.Text();
    const int type = static_cast<int>(r.Integer());
    SetFirstObject(r.Text());
    SetSecondObject(r.Text());
    return type;
}

void vdSessionDetails::ReadStoredTitles(FieldReader& r)
{
    // Sought past the layout rather than taken from it: an older string's spare fields, or a layout written
    // for more inputs than its type reads, are something else.
    if (!r.SkipPast(vd::session_string::kTitlesTag))
        return;
    for (int slot = 1; slot <= 3; ++slot)
        if (const std::wstring title = r.Text(); !title.empty())
            SetAlias(slot, title);
}

void vdSessionDetails::SetMiscellaneousBits(long long bits)
{
    m_bShowEmptyLines = (bits & 1) != 0;
    m_bShowScaledMap = (bits & 2) != 0;
    m_bShowTabs = (bits & 4) ? 1 : 0;
    m_bShowLT = (bits & 16) ? 1 : 0;
}

void vdSessionDetails::SetStoredTabStop(long long stored)
{
    // A wider tab stop than the panes take, typed by hand into a saved string, would be laid out (and written to
    // reports) as that many blanks per tab.
    m_nTabLength = static_cast<int>(std::min<long long>(stored, vdconfig::kTabStopRange.max));
}

void vdSessionDetails::SetStoredIgnoredLines(long long fromBegin, long long tillEnd)
{
    // A count below zero, typed into a saved string by hand or stored by an older program, reads as none (the
    // compare would take it as a suffix of fewer than no lines), and one too big for any file as the most taken
    // rather than wrapped round as an int.
    const auto clamp = [](long long n) {
        return static_cast<int>(
            std::clamp<long long>(n, vdconfig::kIgnoredLinesRange.min, vdconfig::kIgnoredLinesRange.max));
    };
    m_stTMSIgnoreOptions.m_nIgnoreFromBegin = clamp(fromBegin);
    m_stTMSIgnoreOptions.m_nIgnoreTillEnd = clamp(tillEnd);
}

void vdSessionDetails::StringToSessionTXT(const std::wstring& str)
{
    FieldReader r(str);
    if (r.Empty())
        return;
    const int type = ReadStoredHead(r);
    if (m_pParentSession)
        m_CompareMode = type;
    if (type == VD_MODE_TEXT_3WAY || type == VD_MODE_GIT)
        SetThirdObject(r.Text());

    const long long text = r.Integer();
    m_bRelationLinesMode = text & 1;
    m_bWrapLongLines = (text & 2) != 0;
    m_bMergeLineMode = (text & 4) != 0;
    m_bUseByteToByteForHighlighting = (text & 8) != 0;
    m_iConvertMergedLineEndings = (text & 16) ? 1 : 0;
    stTMSIgnoreOptions& o = m_stTMSIgnoreOptions;
    const long long ignore = r.Integer();
    o.m_bIgnoreBlankLines = (ignore & VD_IGNORE_BLANK_LINES) ? 1 : 0;
    o.m_bIgnoreWSpace = (ignore & VD_IGNORE_WHITE_SPACE) ? 1 : 0;
    o.m_bIgnoreCase = (ignore & VD_IGNORE_CASE) ? 1 : 0;
    o.m_bIgnoreLineTermDiffs = (ignore & VD_IGNORE_LINE_TERMINATORS) ? 1 : 0;
    for (int kind = 0; kind < 4; ++kind)
        SetIgnoreRulesString(kind, r.Text().c_str());
    const long long fromBegin = r.Integer();
    SetStoredIgnoredLines(fromBegin, r.Integer());
    m_CompareIgnoreData.nSwitchTextCompareIgnore = static_cast<int>(r.Integer());
    m_sCompareRange = r.Text();
    m_sIgnoreRange = r.Text();
    SetMiscellaneousBits(r.Integer());
    SetStoredTabStop(r.Integer());
    m_bShowLineNumTXT = r.FalseTest() ? 1 : 0;
    m_iTextShowFilter = static_cast<int>(r.Integer());
    for (korta_util::CVD_CPData& cp : m_cpData)
        cp.GetFromString(r.Text().c_str());
    const bool sideBySide = r.Integer() == 1;
    (m_CompareMode == VD_MODE_TEXT || m_CompareMode == VD_MODE_GIT ? m_bVertical : m_bVertical3Mode) = sideBySide;
    m_iHighlightingMode = static_cast<int>(r.Integer());
    m_iDiffBlockSizeInFile = static_cast<int>(r.Integer());
    m_git.SetVCRepositoryPath(r.Text());
    m_git.SetVCFileName(r.Text());
    m_git.SetVCBranch(1, r.Text());
    m_git.SetVCCommit(1, r.Text());
    m_git.SetVCBranch(2, r.Text());
    m_git.SetVCCommit(2, r.Text());
    m_git.SetGitFilePath(vd::GitPathKind::ResultCommandLine, r.Text());
    m_git.SetGitSingleFileMode(r.Integer() != 0);
    m_git.SetGitDiffMode(r.Integer() != 0);
    m_git.SetGitVersionMode(r.Integer() != 0);
    m_git.SetGitCreationFlags(static_cast<unsigned>(r.Integer()));
    m_bLoadedFromKorta = r.Integer() != 0;
    ReadStoredTitles(r);
}

std::wstring vdSessionDetails::GetCompareIgnoreString(int bCompare) const
{
    const auto r = RangeFields(m_CompareIgnoreData, bCompare != 0);
    std::wstring text;
    for (std::size_t k = 0; k < r.size(); k += 2)
        text += *r[k] && *r[k + 1] ? std::to_wstring(*r[k]) + L"-" + std::to_wstring(*r[k + 1]) + L":" : L"#-#:";
    return text;
}

namespace {

// One entry of a column-range text: its first two numbers; one number n is the
// range n to n.
void RangeOfPiece(const std::wstring& piece, int& from, int& to)
{
    int numbers[2] = {0, 0};
    int found = 0;
    for (std::size_t i = 0; i < piece.size() && found < 2;) {
        if (piece[i] < L'0' || piece[i] > L'9') {
            ++i;
            continue;
        }
        long long v = 0;
        for (; i < piece.size() && piece[i] >= L'0' && piece[i] <= L'9'; ++i)
            v = std::min<long long>(v * 10 + (piece[i] - L'0'), INT_MAX);
        numbers[found++] = static_cast<int>(v);
    }
    from = numbers[0];
    to = from != 0 && numbers[1] == 0 ? from : numbers[1];
}

} // namespace

void vdSessionDetails::ReadStoredColumnRanges()
{
    const int on = m_CompareIgnoreData.nSwitchTextCompareIgnore;
    SetStructurDataFromTextCompIgnor(m_sCompareRange, 1, 1, (on & kCompareOnlyListedColumns) != 0);
    SetStructurDataFromTextCompIgnor(m_sIgnoreRange, 0, 1, (on & kIgnoreListedColumns) != 0);
}

int vdSessionDetails::SetStructurDataFromTextCompIgnor(const std::wstring& sEditIn, int bCompare, int /*save*/,
                                                       bool bShowMessage)
{
    ClearTextCompIgnor(bCompare ? 1 : 2, 1);
    if (sEditIn.empty())
        return 1;
    // Digits and the first three colons count; everything else separates numbers.
    std::wstring text;
    int colons = 0;
    for (wchar_t c : sEditIn) {
        const bool separator = c == L':' || c == L';';
        text += c >= L'0' && c <= L'9' ? c : separator && ++colons <= 3 ? L':' : L' ';
    }
    std::vector<std::wstring> pieces;
    for (std::size_t start = 0; start <= text.size() && pieces.size() < 4;) {
        const std::size_t colon = text.find(L':', start);
        const std::size_t end = colon == std::wstring::npos ? text.size() : colon;
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        if (colon == std::wstring::npos)
            break;
        start = colon + 1;
    }
    int pairs[8] = {};
    for (std::size_t k = 0; k < pieces.size(); ++k)
        RangeOfPiece(pieces[k], pairs[2 * k], pairs[2 * k + 1]);
    for (int k = 0; k < 8; k += 2)
        if ((pairs[k] == 0) != (pairs[k + 1] == 0)) {
            if (bShowMessage)
                vd::GetPrompt().MessageBox(wxGetTranslation(wxS("0 - inadmissible value. Please enter a "
                                                                "different value for the range"))
                                               .ToStdWstring(),
                                           wxGetTranslation(wxS("Veldane")).ToStdWstring(), 5);
            return 0;
        }
    for (int k = 0; k < 8; k += 2)
        if (pairs[k] > pairs[k + 1])
            std::swap(pairs[k], pairs[k + 1]);
    stCompareIgnoreRanges& d = m_CompareIgnoreData;
    stTextCompIgnor& list = bCompare ? d.TC_Compare : d.TC_Ignore;
    BuildPositionList(list, pairs);
    if (!list.pbtPositionsList && *std::max_element(std::begin(pairs), std::end(pairs)) > 0) {
        if (bShowMessage)
            vd::GetPrompt().MessageBox(wxGetTranslation(wxS("You have entered an incorrect value")).ToStdWstring(),
                                       wxGetTranslation(wxS("Veldane")).ToStdWstring(), 5);
        return 0;
    }
    const auto ranges = RangeFields(d, bCompare != 0);
    for (std::size_t k = 0; k < ranges.size(); ++k)
        *ranges[k] = pairs[k];
    return 1;
}
