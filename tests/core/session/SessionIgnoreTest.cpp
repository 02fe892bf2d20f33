// The record's ignore rules in text form, the column-range position lists and the Git reset question.
#include <gtest/gtest.h>

#include "FakeFrameLink.h"
#include "foundation/compare/CompareMode.h"
#include "session/CompareSession.h"
#include "support/ConfigHome.h"
#include "support/RecordingPrompt.h"

namespace {

using SessionIgnore = vdtest::ConfigHome;

std::vector<int> SetColumns(const stTextCompIgnor& list)
{
    std::vector<int> columns;
    for (std::uint64_t c = 0; c <= list.dwPositionsListSize && list.pbtPositionsList; ++c)
        if (list.pbtPositionsList[c] == 1)
            columns.push_back(static_cast<int>(c));
    return columns;
}

TEST_F(SessionIgnore, RuleListsRoundTripThroughTheirTextForm)
{
    struct Case {
        int kind;
        int type;
        vIgnoreRules stTMSIgnoreOptions::*list;
    };
    const Case cases[] = {
        {0, 0, &stTMSIgnoreOptions::m_vsIgnoreBeginsWith}, {1, 1, &stTMSIgnoreOptions::m_vsIgnoreContains},
        {2, 2, &stTMSIgnoreOptions::m_vsIgnoreEndsWith},   {3, 3, &stTMSIgnoreOptions::m_vsIgnoreBetween},
        {7, 3, &stTMSIgnoreOptions::m_vsIgnoreBetween},
    };
    for (const Case& c : cases) {
        vdSessionDetails source(VD_MODE_TEXT, nullptr);
        stTxtIgnoreRule rule;
        rule.iType = 0; // a wrong type, which reading the list corrects
        rule.wsFrom = L"#";
        rule.wsTo = c.type == 3 ? L"$" : L"";
        rule.wsGUID = L"{1}";
        (source.m_stTMSIgnoreOptions.*c.list).push_back(rule);
        const std::wstring text = source.GetIgnoreRulesString(c.kind);
        ASSERT_FALSE(text.empty()) << c.kind;

        vdSessionDetails target(VD_MODE_TEXT, nullptr);
        target.SetIgnoreRulesString(c.kind, text.c_str());
        const vIgnoreRules& read = target.m_stTMSIgnoreOptions.*c.list;
        ASSERT_EQ(read.size(), 1u) << c.kind;
        EXPECT_EQ(read[0].iType, c.type) << c.kind;
        EXPECT_EQ(read[0].wsFrom, L"#") << c.kind;
        target.SetIgnoreRulesString(c.kind, nullptr);
        EXPECT_EQ((target.m_stTMSIgnoreOptions.*c.list).size(), 1u) << "a null text changes nothing";
    }
}

// A stored between list may hold a record of another type, which has no closing text: written as a between
// rule its record would not read back, so a saved session would change at each save.
TEST_F(SessionIgnore, BetweenRulesWithoutAClosingTextAreNotWritten)
{
    const std::wstring stored = std::wstring(L"0\x07{1}\x07#\x08") + L"3\x07{2}\x07<\x07>\x08";
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    d.SetIgnoreRulesString(3, stored.c_str());
    const std::wstring written = d.GetIgnoreRulesString(3);
    vdSessionDetails again(VD_MODE_TEXT, nullptr);
    again.SetIgnoreRulesString(3, written.c_str());
    EXPECT_EQ(again.GetIgnoreRulesString(3), written);
    const vIgnoreRules& between = again.m_stTMSIgnoreOptions.m_vsIgnoreBetween;
    ASSERT_EQ(between.size(), 1u);
    EXPECT_EQ(between[0].wsFrom, L"<");
    EXPECT_EQ(between[0].wsTo, L">");
    // The same record in a begins-with list is a rule of that list, and written.
    d.SetIgnoreRulesString(0, stored.c_str());
    again.SetIgnoreRulesString(0, d.GetIgnoreRulesString(0).c_str());
    EXPECT_EQ(again.m_stTMSIgnoreOptions.m_vsIgnoreBeginsWith.size(), 2u);
}

TEST_F(SessionIgnore, PositionListsFromTheRanges)
{
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    stCompareIgnoreRanges& r = d.m_CompareIgnoreData;
    r.nC_From1 = 3, r.nC_To1 = 5, r.nC_From2 = 10, r.nC_To2 = 12;
    r.nC_From3 = 7, r.nC_To3 = 0; // skipped: no end
    r.nC_From4 = 8, r.nC_To4 = 6; // skipped: ends before it starts
    d.ReadTextCompIgnor();
    EXPECT_EQ(r.TC_Compare.dwPositionsListSize, 12u);
    EXPECT_EQ(SetColumns(r.TC_Compare), (std::vector<int>{2, 3, 4, 9, 10, 11}));
    EXPECT_EQ(r.TC_Ignore.dwPositionsListSize, 0u);
    EXPECT_EQ(r.nSwitchTextCompareIgnore, kCompareOnlyListedColumns);

    vdSessionDetails ignoreOnly(VD_MODE_TEXT, nullptr);
    ignoreOnly.m_CompareIgnoreData.nI_From1 = 1;
    ignoreOnly.m_CompareIgnoreData.nI_To1 = 1;
    ignoreOnly.ReadTextCompIgnor();
    EXPECT_EQ(ignoreOnly.m_CompareIgnoreData.TC_Compare.pbtPositionsList, nullptr);
    EXPECT_EQ(ignoreOnly.m_CompareIgnoreData.TC_Ignore.dwPositionsListSize, 1u);
    EXPECT_EQ(SetColumns(ignoreOnly.m_CompareIgnoreData.TC_Ignore), std::vector<int>{0});
    EXPECT_EQ(ignoreOnly.m_CompareIgnoreData.nSwitchTextCompareIgnore, kIgnoreListedColumns);
}

TEST_F(SessionIgnore, ClearingOneKindKeepsTheOther)
{
    struct Case {
        unsigned char which;
        bool compareKept, ignoreKept;
    };
    const Case cases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}};
    for (const Case& c : cases) {
        vdSessionDetails d(VD_MODE_TEXT, nullptr);
        stCompareIgnoreRanges& r = d.m_CompareIgnoreData;
        r.nC_From1 = 1, r.nC_To1 = 4, r.nI_From1 = 2, r.nI_To1 = 2;
        d.ReadTextCompIgnor();
        d.ClearTextCompIgnor(c.which, 1);
        EXPECT_EQ(r.TC_Compare.pbtPositionsList != nullptr, c.compareKept) << int(c.which);
        EXPECT_EQ(r.nC_To1 == 4, c.compareKept) << int(c.which);
        EXPECT_EQ(r.TC_Ignore.pbtPositionsList != nullptr, c.ignoreKept) << int(c.which);
        EXPECT_EQ(r.nI_To1 == 2, c.ignoreKept) << int(c.which);
    }
}

TEST_F(SessionIgnore, ResetQuestionOnlyForGitMergeSessions)
{
    vdSessionDetails orphan(VD_MODE_TEXT, nullptr);
    EXPECT_FALSE(orphan.ConfirmToResetResult());

    vdtest::RecordingPrompt prompt(wxID_YES);
    FakeFrameLink text;
    vdSessionDetails plain(VD_MODE_TEXT, &text);
    int remembered = -1;
    EXPECT_TRUE(plain.ConfirmToResetResult(&remembered));
    EXPECT_EQ(remembered, 1);
    EXPECT_EQ(prompt.asked, 0);

    FakeFrameLink merge;
    merge.gitConflict = true;
    vdSessionDetails git(VD_MODE_GIT, &merge);
    git.Git().SetGitFileGotten(vd::GitPathKind::Result, true);
    remembered = 0;
    EXPECT_FALSE(git.ConfirmToResetResult(&remembered));
    EXPECT_EQ(prompt.asked, 0);
    remembered = -1;
    EXPECT_TRUE(git.ConfirmToResetResult(&remembered));
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.style, wxYES_NO | wxICON_WARNING);
    EXPECT_EQ(remembered, 1);
    EXPECT_TRUE(git.Git().GetGitIgnoreRefill());
    EXPECT_FALSE(git.Git().GetGitFileGotten(vd::GitPathKind::Result));

    prompt.answer = wxID_NO;
    remembered = -1;
    EXPECT_FALSE(git.ConfirmToResetResult(&remembered));
    EXPECT_EQ(remembered, 0);
}

} // namespace

namespace {

class RangesSession : public vdCompareSession {
public:
    RangesSession() { m_pSessionDetails = std::make_unique<vdSessionDetails>(VD_MODE_TEXT, this); }
    stCompareIgnoreRanges& Ranges() { return m_pSessionDetails->m_CompareIgnoreData; }
    void Read() { m_pSessionDetails->ReadTextCompIgnor(); }
};

// The compare takes the columns left out all at once; each column, a negative one and those past both lists
// must answer as the session's own per-column test does, for either kind of range and for both at once.
TEST_F(SessionIgnore, TheColumnsACompareTakesAnswerAsTheSessionsOwnTest)
{
    struct Case {
        const char* name;
        int compareFrom, compareTo, ignoreFrom, ignoreTo, switchBits;
    };
    const Case cases[] = {
        {"compare only listed", 3, 5, 0, 0, kCompareOnlyListedColumns},
        {"ignore listed", 0, 0, 2, 8, kIgnoreListedColumns},
        {"both, compare wins", 4, 6, 1, 10, kCompareOnlyListedColumns | kIgnoreListedColumns},
        {"ranges but switched off", 1, 3, 2, 4, 0},
    };
    for (const Case& c : cases) {
        RangesSession s;
        stCompareIgnoreRanges& r = s.Ranges();
        r.nC_From1 = c.compareFrom, r.nC_To1 = c.compareTo, r.nI_From1 = c.ignoreFrom, r.nI_To1 = c.ignoreTo;
        s.Read();
        r.nSwitchTextCompareIgnore = c.switchBits;
        const stColumnsLeftOut taken = s.GetColumnsLeftOut();
        for (int column = -2; column < 20; ++column)
            EXPECT_EQ(taken.LeftOut(column), s.GetTextCompareIgnoreLite(column)) << c.name << " column " << column;
        EXPECT_EQ(taken.LeftOut(100000), s.GetTextCompareIgnoreLite(100000)) << c.name;
    }
}

} // namespace
