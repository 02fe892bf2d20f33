// Stored ignore-rule lists read back as written, old single-text settings, and the rules' UTF-8 forms.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/compare/StoredValueForms.h"
#include "model/IgnoreRuleString.h"

namespace {

// Type, id, text and closing text; the UTF-8 members stay empty.
stTxtIgnoreRule Rule(int type, std::wstring id, std::wstring from, std::wstring to = L"")
{
    stTxtIgnoreRule rule;
    rule.iType = type;
    rule.wsFrom = std::move(from);
    rule.wsTo = std::move(to);
    rule.wsGUID = std::move(id);
    return rule;
}

void ExpectSameRules(const vIgnoreRules& got, const vIgnoreRules& want, const char* name)
{
    ASSERT_EQ(got.size(), want.size()) << name;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].iType, want[i].iType) << name << " #" << i;
        EXPECT_EQ(got[i].wsGUID, want[i].wsGUID) << name << " #" << i;
        EXPECT_EQ(got[i].wsFrom, want[i].wsFrom) << name << " #" << i;
        EXPECT_EQ(got[i].wsTo, want[i].wsTo) << name << " #" << i;
    }
}

TEST(IgnoreRuleString, WrittenListsReadBack)
{
    struct Case {
        const char* name;
        vIgnoreRules rules;
    } cases[] = {
        {"begins with", {Rule(VD_IGNORE_RULE_BEGINS_WITH, L"G", L"abc")}},
        {"between comments", {Rule(VD_IGNORE_RULE_BETWEEN, L"ID2", L"/*", L"*/")}},
        {"mixed, non-ASCII",
         {Rule(VD_IGNORE_RULE_ENDS_WITH, L"A", L"\u00e9t\u00e9"), Rule(VD_IGNORE_RULE_CONTAINS, L"B", L"x|y"),
          Rule(VD_IGNORE_RULE_BETWEEN, L"C", L"<", L"$")}},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        wxString stored;
        korta_util::GetIgnoreRulesAsString(c.rules, stored);
        vIgnoreRules back{Rule(VD_IGNORE_RULE_CONTAINS, L"old", L"stale")};
        korta_util::GetIgnoreRulesFromString(back, stored, VD_IGNORE_RULE_CONTAINS, false);
        ExpectSameRules(back, c.rules, c.name);
    }
}

TEST(IgnoreRuleString, ReaderKeepsItsFieldRules)
{
    struct Case {
        const char* name;
        std::wstring stored;
        vIgnoreRules rules;
    } cases[] = {
        {"empty records skipped", L"\b\b0\aG\aabc\b\b", {Rule(VD_IGNORE_RULE_BEGINS_WITH, L"G", L"abc")}},
        {"no final terminator", L"1\aG\ax\b2\aH\ay",
         {Rule(VD_IGNORE_RULE_CONTAINS, L"G", L"x"), Rule(VD_IGNORE_RULE_ENDS_WITH, L"H", L"y")}},
        {"between short of its closing text", L"3\aG\aa\a\b0\aH\ab\b", {Rule(VD_IGNORE_RULE_BEGINS_WITH, L"H", L"b")}},
        {"empty field shifts the rest", L"1\a\aG\ax\b", {Rule(VD_IGNORE_RULE_CONTAINS, L"G", L"x")}},
        {"record short of its text", L"0\aG\b", {}},
        {"separator first marks the list form", L"\a0\aG\at", {Rule(VD_IGNORE_RULE_BEGINS_WITH, L"G", L"t")}},
    };
    for (const auto& c : cases) {
        vIgnoreRules back;
        korta_util::GetIgnoreRulesFromString(back, c.stored, VD_IGNORE_RULE_CONTAINS, false);
        ExpectSameRules(back, c.rules, c.name);
    }
}

TEST(IgnoreRuleString, OldSingleTextSettingAndAppending)
{
    vIgnoreRules rules;
    korta_util::GetIgnoreRulesFromString(rules, "NOTE", VD_IGNORE_RULE_CONTAINS, false);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].iType, VD_IGNORE_RULE_CONTAINS);
    EXPECT_EQ(rules[0].wsFrom, L"NOTE");
    ASSERT_EQ(rules[0].wsGUID.size(), 36u);
    EXPECT_EQ(rules[0].sFrom, "NOTE");
    EXPECT_EQ(rules[0].iLengthFrom, 4);

    // Appended, a second old setting gets an id of its own.
    korta_util::GetIgnoreRulesFromString(rules, "TODO", VD_IGNORE_RULE_BEGINS_WITH, true);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1].iType, VD_IGNORE_RULE_BEGINS_WITH);
    EXPECT_NE(rules[1].wsGUID, rules[0].wsGUID);

    // A between list cannot come from one text; without append mode the list is still emptied.
    korta_util::GetIgnoreRulesFromString(rules, "NOTE", VD_IGNORE_RULE_BETWEEN, false);
    EXPECT_TRUE(rules.empty());
    rules.push_back(Rule(VD_IGNORE_RULE_BEGINS_WITH, L"G", L"x"));
    korta_util::GetIgnoreRulesFromString(rules, "", VD_IGNORE_RULE_BEGINS_WITH, true);
    EXPECT_EQ(rules.size(), 1u);
}

TEST(IgnoreRuleString, Utf8FormsFollowTheTexts)
{
    vIgnoreRules rules{Rule(VD_IGNORE_RULE_BETWEEN, L"G", L"\u00e9", L"\u20ac"),
                       Rule(VD_IGNORE_RULE_BEGINS_WITH, L"H", L"")};
    rules[1].sFrom = "stale";
    rules[1].iLengthFrom = 5;
    EXPECT_TRUE(korta_util::SetsIgnoreRuleAsUTF8(rules));
    EXPECT_EQ(rules[0].sFrom, "\xc3\xa9");
    EXPECT_EQ(rules[0].iLengthFrom, 2);
    EXPECT_EQ(rules[0].sTo, "\xe2\x82\xac");
    EXPECT_EQ(rules[0].iLengthTo, 3);
    EXPECT_EQ(rules[1].sFrom, "");
    EXPECT_EQ(rules[1].iLengthFrom, 0);

    vIgnoreRules empty{Rule(VD_IGNORE_RULE_CONTAINS, L"G", L"")};
    EXPECT_FALSE(korta_util::SetsIgnoreRuleAsUTF8(empty));
}

} // namespace

// The separator and terminator can stand in a rule's texts (an old single-text setting may hold them): the
// list form escapes them, so what is read once is written and read again unchanged.
TEST(IgnoreRuleString, TextsHoldingTheListMarksRoundTrip)
{
    const struct {
        const char* name;
        std::wstring oldSetting;
    } oldSettings[] = {
        {"field separator inside", L"a\ab"},
        {"rule terminator inside", L"a\bb"},
        {"both, the terminator last", L"x\ay\b"},
        {"terminator first", L"\bnote"},
        {"escape character inside", L"p\x06q"},
        {"escape character before a digit", L"p\x06" L"7q\x06"},
    };
    for (const auto& c : oldSettings) {
        vIgnoreRules read;
        korta_util::GetIgnoreRulesFromString(read, c.oldSetting, VD_IGNORE_RULE_ENDS_WITH, false);
        ASSERT_EQ(read.size(), 1u) << c.name;
        EXPECT_EQ(read[0].wsFrom, c.oldSetting) << c.name << ": an old setting is one text";
        wxString stored;
        korta_util::GetIgnoreRulesAsString(read, stored);
        vIgnoreRules again;
        korta_util::GetIgnoreRulesFromString(again, stored, VD_IGNORE_RULE_CONTAINS, false);
        ExpectSameRules(again, read, c.name);
    }

    const vIgnoreRules lists[] = {
        {Rule(VD_IGNORE_RULE_BETWEEN, L"i\ad", L"<\a", L"\b>"), Rule(VD_IGNORE_RULE_CONTAINS, L"B", L"\x06\x06")},
        {Rule(VD_IGNORE_RULE_BEGINS_WITH, L"G", L"\a"), Rule(VD_IGNORE_RULE_ENDS_WITH, L"H", L"\b")},
    };
    for (const vIgnoreRules& rules : lists) {
        wxString stored;
        korta_util::GetIgnoreRulesAsString(rules, stored);
        vIgnoreRules back;
        korta_util::GetIgnoreRulesFromString(back, stored, VD_IGNORE_RULE_CONTAINS, false);
        ExpectSameRules(back, rules, "list with marks in its texts");
    }

    // A list written before texts were escaped keeps a lone escape character as it is.
    vIgnoreRules old;
    korta_util::GetIgnoreRulesFromString(old, L"0\aG\ap\x06q\b", VD_IGNORE_RULE_CONTAINS, false);
    ExpectSameRules(old, {Rule(VD_IGNORE_RULE_BEGINS_WITH, L"G", L"p\x06q")}, "older list");
}
