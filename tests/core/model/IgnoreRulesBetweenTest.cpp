// Regions of ignore-between rules in a table, the rules read back from their stored string, the
// per-line states, the cache, and copying ignore options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestTextSession.h"
#include "foundation/compare/StoredValueForms.h"
#include "model/IgnoreRuleString.h"
#include "model/IgnoreRulesBetween.h"

namespace {

// Rules given as start and end markers, stored as the session stores them and read back.
vIgnoreRules StoredRules(const std::vector<std::pair<std::wstring, std::wstring>>& markers)
{
    vIgnoreRules rules;
    int n = 0;
    for (const auto& [from, to] : markers) {
        stTxtIgnoreRule r;
        r.iType = VD_IGNORE_RULE_BETWEEN;
        r.wsFrom = from;
        r.wsTo = to;
        r.wsGUID = L"rule-" + std::to_wstring(++n);
        rules.push_back(r);
    }
    wxString stored;
    korta_util::GetIgnoreRulesAsString(rules, stored);
    vIgnoreRules back;
    korta_util::GetIgnoreRulesFromString(back, stored, VD_IGNORE_RULE_BETWEEN, false);
    return back;
}

std::string States(const mpIgnoreRulesBetween& map, int lines)
{
    std::string s;
    int state = 0, startA = -1, stopA = -1, startW = -1, stopW = -1;
    for (int line = 1; line <= lines; ++line) {
        korta_util::GetIgnoreBetweenStateAndPos(map, line, state, startA, stopA, startW, stopW);
        s += std::to_string(state);
    }
    return s;
}

} // namespace

TEST(IgnoreRulesBetween, RegionsAndLineStates)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<std::wstring, std::wstring>> rules;
        std::vector<std::pair<int, int>> starts, ends; // (line, byte) of every kept start and end
        std::string states;
    };
    const Case cases[] = {
        {"region over lines, an earlier end dropped", "a\n*/ b\n/* c\nd\ne */ f\ng\n", {{L"/*", L"*/"}},
         {{3, 0}}, {{5, 4}}, "0012400"},
        {"end marker $ runs to the end of the text", "x = 1 # note\nnext\n", {{L"#", L"$"}}, {{1, 6}}, {{1, 12}}, "500"},
        {"end marker $ before CR LF", "a # b\r\n", {{L"#", L"$"}}, {{1, 2}}, {{1, 5}}, "50"},
        {"equal markers on one line", "a|b|c\n", {{L"|", L"|"}}, {{1, 1}}, {{1, 4}}, "50"},
        {"start without end", "a /* b\nc\n", {{L"/*", L"*/"}}, {}, {}, "000"},
        {"nested on one line closes at the first end", "/* a /* b */ c */\n", {{L"/*", L"*/"}}, {{1, 0}}, {{1, 12}}, "50"},
        {"nested over lines closes at the first end", "/*\n/*\n*/\n*/\n", {{L"/*", L"*/"}}, {{1, 0}}, {{3, 2}}, "12400"},
        {"end before a start on one line", "*/ x /*\ny */\n", {{L"/*", L"*/"}}, {{1, 5}}, {{2, 4}}, "140"},
        {"two rules, regions across several lines", "<!-- a\nb -->\nBEGIN c END\nd\n",
         {{L"<!--", L"-->"}, {L"BEGIN", L"END"}}, {{1, 0}, {3, 0}}, {{2, 5}, {3, 11}}, "14500"},
        {"dollar markers stand for a dollar", "p $x$ q\n", {{L"$$", L"$$"}}, {{1, 2}}, {{1, 5}}, "50"},
    };
    for (const Case& c : cases) {
        TestTextSession s;
        ASSERT_EQ(s.Load(0, c.text), 0) << c.name;
        const vIgnoreRules rules = StoredRules(c.rules);
        ASSERT_EQ(rules.size(), c.rules.size()) << c.name;
        mpIgnoreRulesBetween map;
        EXPECT_EQ(s.Wrapper().WrapperCheckIgnoreRulesBetween(0, rules, map), !c.starts.empty()) << c.name;
        std::vector<std::pair<int, int>> starts, ends;
        for (const auto& [line, e] : map) {
            EXPECT_TRUE(e.bFound) << c.name;
            if (e.iType & VD_IGNORE_BETWEEN_START)
                starts.emplace_back(e.iRealLineFrom, e.iStartPosFromA);
            if (e.iType & VD_IGNORE_BETWEEN_END)
                ends.emplace_back(e.iRealLineTo, e.iStartPosToA);
        }
        EXPECT_EQ(starts, c.starts) << c.name;
        EXPECT_EQ(ends, c.ends) << c.name;
        EXPECT_EQ(States(map, static_cast<int>(c.states.size())), c.states) << c.name;
    }
}

TEST(IgnoreRulesBetween, CharacterOffsetsCountCharacters)
{
    TestTextSession s;
    ASSERT_EQ(s.Load(0, "\xC3\xA9\xC3\xA9 [x] \xE2\x82\xAC\n"), 0); // "éé [x] €"
    mpIgnoreRulesBetween map;
    ASSERT_TRUE(s.Wrapper().WrapperCheckIgnoreRulesBetween(0, StoredRules({{L"[", L"]"}}), map));
    const stWrapperIgnoreRuleBetween& e = map.at(1);
    EXPECT_EQ(e.iStartPosFromA, 5);
    EXPECT_EQ(e.iStartPosFromW, 3);
    EXPECT_EQ(e.iStartPosToA, 8);
    EXPECT_EQ(e.iStartPosToW, 6);
}

TEST(IgnoreRulesBetween, CacheKeepsTheFirstAnswerUntilReset)
{
    const vIgnoreRules rules = StoredRules({{L"/*", L"*/"}});
    mpIgnoreRulesBetween map;

    // A file with no marker at all is scanned again next time.
    TestTextSession none;
    ASSERT_EQ(none.Load(0, "plain\n"), 0);
    EXPECT_FALSE(none.Wrapper().WrapperCheckIgnoreRulesBetween(0, rules, map));
    ASSERT_EQ(none.Load(0, "/* now */\n"), 0);
    EXPECT_TRUE(none.Wrapper().WrapperCheckIgnoreRulesBetween(0, rules, map));

    // A start without end is computed once, as nothing, until the cache is reset.
    TestTextSession open;
    ASSERT_EQ(open.Load(0, "/* open\n"), 0);
    EXPECT_FALSE(open.Wrapper().WrapperCheckIgnoreRulesBetween(0, rules, map));
    ASSERT_EQ(open.Load(0, "/* closed */\n"), 0);
    EXPECT_FALSE(open.Wrapper().WrapperCheckIgnoreRulesBetween(0, rules, map));
    open.Wrapper().ResetIgnoreBetweenMaps(0);
    EXPECT_TRUE(open.Wrapper().WrapperCheckIgnoreRulesBetween(0, rules, map));

    EXPECT_FALSE(open.Wrapper().WrapperCheckIgnoreRulesBetween(4, rules, map));
    EXPECT_FALSE(open.Wrapper().WrapperCheckIgnoreRulesBetween(0, {}, map));
    EXPECT_TRUE(map.empty());
}

TEST(IgnoreRulesBetween, CopyIgnoreOptionsReportsScalarChanges)
{
    stTMSIgnoreOptions src;
    src.m_vsIgnoreBetween = StoredRules({{L"<", L">"}});
    stTMSIgnoreOptions dst;
    EXPECT_FALSE(korta_util::CopyIgnoreOptions(dst, src)); // only the lists differed
    ASSERT_EQ(dst.m_vsIgnoreBetween.size(), 1u);
    EXPECT_EQ(dst.m_vsIgnoreBetween[0].sTo, ">");
    src.m_bIgnoreCase = 1;
    EXPECT_TRUE(korta_util::CopyIgnoreOptions(dst, src));
    EXPECT_EQ(dst.m_bIgnoreCase, 1);
    EXPECT_FALSE(korta_util::CopyIgnoreOptions(dst, src));
}
