// vdSessionDetails: ignore-rule lists in their text form, column-range position lists, the Git reset question.
#include "session/SessionDetails.h"

#include <new>
#include <vector>

#include <wx/defs.h>
#include <wx/intl.h>
#include <wx/string.h>

#include "foundation/services/Prompt.h"
#include "foundation/compare/StoredValueForms.h"
#include "model/IgnoreRuleString.h"
#include "session/SessionFrameLink.h"

namespace {

// A position list keeps one byte for every column up to the highest a range names, and the compare copies it:
// a number past this (a hand-edited session's, up to the largest int) would claim gigabytes for columns no line
// reaches, so such a range is refused.
constexpr int kMaxRangeColumn = 16 * 1024 * 1024;

// Kind 0 begins-with, 1 contains, 2 ends-with, anything else between; the stored rule type follows the kind.
int RuleTypeOfKind(int iKind)
{
    switch (iKind) {
    case 0: return VD_IGNORE_RULE_BEGINS_WITH;
    case 1: return VD_IGNORE_RULE_CONTAINS;
    case 2: return VD_IGNORE_RULE_ENDS_WITH;
    default: return VD_IGNORE_RULE_BETWEEN;
    }
}

void ReleaseList(stTextCompIgnor& list)
{
    delete[] list.pbtPositionsList;
    list.pbtPositionsList = nullptr;
    list.dwPositionsListSize = 0;
}

} // namespace

std::wstring vdSessionDetails::GetIgnoreRulesString(int iKind) const
{
    // A between rule without a closing text (a record of another type read into the between list) is not
    // written: its record would not read back, so the stored session would change at every save.
    vIgnoreRules rules = korta_util::IgnoreRulesOfType(m_stTMSIgnoreOptions, iKind);
    if (RuleTypeOfKind(iKind) == VD_IGNORE_RULE_BETWEEN)
        std::erase_if(rules, [](const stTxtIgnoreRule& rule) { return rule.wsTo.empty(); });
    wxString text;
    korta_util::GetIgnoreRulesAsString(rules, text);
    return text.ToStdWstring();
}

void vdSessionDetails::SetIgnoreRulesString(int iKind, const wchar_t* pwszText)
{
    if (!pwszText)
        return;
    const int type = RuleTypeOfKind(iKind);
    vIgnoreRules& rules = korta_util::IgnoreRulesOfType(m_stTMSIgnoreOptions, iKind);
    korta_util::GetIgnoreRulesFromString(rules, wxString(pwszText), type, false);
    for (stTxtIgnoreRule& rule : rules)
        rule.iType = type;
}

void vdSessionDetails::ClearTextCompIgnor(unsigned char which, int bClearRanges)
{
    stCompareIgnoreRanges& d = m_CompareIgnoreData;
    if (which == 0 || which == 1) {
        ReleaseList(d.TC_Compare);
        if (bClearRanges)
            d.nC_From1 = d.nC_To1 = d.nC_From2 = d.nC_To2 = d.nC_From3 = d.nC_To3 = d.nC_From4 = d.nC_To4 = 0;
    }
    if (which == 0 || which == 2) {
        ReleaseList(d.TC_Ignore);
        if (bClearRanges)
            d.nI_From1 = d.nI_To1 = d.nI_From2 = d.nI_To2 = d.nI_From3 = d.nI_To3 = d.nI_From4 = d.nI_To4 = 0;
    }
}

void vdSessionDetails::BuildPositionList(stTextCompIgnor& list, const int (&pairs)[8]) const
{
    int size = 0;
    for (int k = 1; k < 8; k += 2)
        size = std::max(size, pairs[k]);
    if (size <= 0 || size > kMaxRangeColumn)
        return;
    list.pbtPositionsList = new (std::nothrow) unsigned char[static_cast<std::size_t>(size) + 1]();
    if (!list.pbtPositionsList)
        return;
    list.dwPositionsListSize = static_cast<std::uint64_t>(size);
    for (int k = 0; k < 8; k += 2) {
        const int from = pairs[k];
        const int to = pairs[k + 1];
        if (from <= 0 || to <= 0 || to < from)
            continue;
        for (int c = from - 1; c <= to - 1; ++c)
            list.pbtPositionsList[c] = 1;
    }
}

void vdSessionDetails::ReadTextCompIgnor()
{
    ClearTextCompIgnor(0, 0);
    stCompareIgnoreRanges& d = m_CompareIgnoreData;
    const int compare[8] = {d.nC_From1, d.nC_To1, d.nC_From2, d.nC_To2, d.nC_From3, d.nC_To3, d.nC_From4, d.nC_To4};
    const int ignore[8] = {d.nI_From1, d.nI_To1, d.nI_From2, d.nI_To2, d.nI_From3, d.nI_To3, d.nI_From4, d.nI_To4};
    BuildPositionList(d.TC_Compare, compare);
    BuildPositionList(d.TC_Ignore, ignore);
    if (d.TC_Compare.dwPositionsListSize)
        d.nSwitchTextCompareIgnore |= kCompareOnlyListedColumns;
    if (d.TC_Ignore.dwPositionsListSize)
        d.nSwitchTextCompareIgnore |= kIgnoreListedColumns;
}

bool vdSessionDetails::ConfirmToResetResult(int* pRemembered)
{
    if (!m_pParentSession)
        return false;
    const auto remember = [pRemembered](int answer) {
        if (pRemembered)
            *pRemembered = answer;
    };
    if (!m_pParentSession->IsGitConflictMode() || m_pParentSession->IsSingleFileGitMode()) {
        remember(1);
        return true;
    }
    if (pRemembered && *pRemembered == 1)
        return true;
    if (pRemembered && *pRemembered == 0)
        return false;
    const wxString text = wxGetTranslation(
        wxS("Changing this session's ignore options may affect the total number of conflicts in this file. To "
            "preserve your data's integrity, Veldane will revert and reset this merge session.\nAre you sure you "
            "wish to continue?"));
    const int answer = vd::GetPrompt().MessageBox(text.ToStdWstring(), wxGetTranslation(wxS("Veldane")).ToStdWstring(),
                                                  wxYES_NO | wxICON_WARNING);
    if (answer != wxID_YES) {
        remember(0);
        return false;
    }
    m_git.SetGitIgnoreRefill(true);
    m_git.SetGitFileGotten(vd::GitPathKind::Result, false);
    remember(1);
    return true;
}
