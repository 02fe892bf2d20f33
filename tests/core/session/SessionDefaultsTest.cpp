// A new session's defaults: each configuration setting reaches its member of the session record.
#include <gtest/gtest.h>

#include <functional>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/StoredValueForms.h"
#include "session/CompareSession.h"
#include "support/ConfigHome.h"

namespace {

class PlainSession : public vdCompareSession {
public:
    explicit PlainSession(int mode) { m_pSessionDetails = std::make_unique<vdSessionDetails>(mode, this); }
};

using SessionDefaults = vdtest::ConfigHome;

TEST_F(SessionDefaults, SettingsReachTheRecord)
{
    struct Case {
        const char* name;
        int mode;
        std::function<void(vdConfig&)> set;
        std::function<bool(const vdSessionDetails&)> check;
    };
    const Case cases[] = {
        {"prompt on merge", VD_MODE_TEXT, [](vdConfig& c) { c.SetPromptOnMerge(0); },
         [](const vdSessionDetails& d) { return !d.m_bOnReplaceNewerFile; }},
        {"scaled map is the inverse of the scrollable one", VD_MODE_TEXT, [](vdConfig& c) { c.SetScrollMap(false); },
         [](const vdSessionDetails& d) { return d.m_bShowScaledMap; }},
        {"relation lines", VD_MODE_TEXT, [](vdConfig& c) { c.SetRelationLinesMode(false); },
         [](const vdSessionDetails& d) { return !d.m_bRelationLinesMode; }},
        {"wrap", VD_MODE_TEXT, [](vdConfig& c) { c.SetWrapLongLines(true); },
         [](const vdSessionDetails& d) { return d.m_bWrapLongLines; }},
        {"highlighting", VD_MODE_TEXT, [](vdConfig& c) { c.SetHighlightingMode(2); },
         [](const vdSessionDetails& d) { return d.GetDisableHL(); }},
        {"block size", VD_MODE_TEXT, [](vdConfig& c) { c.SetDiffBlockSizeInFile(7); },
         [](const vdSessionDetails& d) { return d.m_iDiffBlockSizeInFile == 7; }},
        {"tab stop", VD_MODE_TEXT, [](vdConfig& c) { c.SetTabStopValue(8); },
         [](const vdSessionDetails& d) { return d.m_nTabLength == 8; }},
        {"ignore case", VD_MODE_TEXT, [](vdConfig& c) { c.SetIgnoreCaseInTextCompare(true); },
         [](const vdSessionDetails& d) { return d.m_stTMSIgnoreOptions.m_bIgnoreCase == 1; }},
        {"ignore first lines", VD_MODE_TEXT, [](vdConfig& c) { c.SetIgnoreFirstNoOfLines(3); },
         [](const vdSessionDetails& d) { return d.m_stTMSIgnoreOptions.m_nIgnoreFromBegin == 3; }},
        {"recursion in a folder session", VD_MODE_FOLDER, [](vdConfig& c) { c.SetFolderCompareRecursiveMode(true); },
         [](const vdSessionDetails& d) { return d.GetRecursy(-1) == 1; }},
        {"recursion is no text option", VD_MODE_TEXT, [](vdConfig& c) { c.SetFolderCompareRecursiveMode(true); },
         [](const vdSessionDetails& d) { return d.GetRecursy(VD_MODE_FOLDER) == 0; }},
        {"checksum in a sync session", VD_MODE_FOLDER_SYNC, [](vdConfig& c) { c.SetUseCRC(1); },
         [](const vdSessionDetails& d) { return d.GetUseCRC(-1) == 1; }},
        {"folder method", VD_MODE_FOLDER, [](vdConfig& c) { c.SetFolderComparisonMethod(2); },
         [](const vdSessionDetails& d) { return d.GetFMSCompareMethod() == 2; }},
        {"table show mode", VD_MODE_TABLE, [](vdConfig& c) { c.SetTableShowMode(3); },
         [](const vdSessionDetails& d) { return d.GetTableShowMode(-1) == 3; }},
        {"table ignore rows", VD_MODE_TABLE, [](vdConfig& c) { c.SetIgnoreRows(wxS("1-2")); },
         [](const vdSessionDetails& d) { return d.m_stTableIgnoreOptions.m_sIgnoreRows == wxS("1-2"); }},
        {"sync prompts", VD_MODE_FOLDER_SYNC, [](vdConfig& c) { c.SetSyncParentsPrompt(0); },
         [](const vdSessionDetails& d) { return d.m_uiSyncParentsPrompt == 0; }},
        // Kinds 1 (word-processor documents) and 4 (PDF) as the converters ask; the store keeps what the cases
        // before set.
        {"both parsed by default", VD_MODE_TEXT, [](vdConfig&) {},
         [](const vdSessionDetails& d) { return !d.IsForbiddenParsing(1) && !d.IsForbiddenParsing(4); }},
        {"documents not parsed", VD_MODE_TEXT, [](vdConfig& c) { c.SetDisableWORDParsing(true); },
         [](const vdSessionDetails& d) { return d.IsForbiddenParsing(1) && !d.IsForbiddenParsing(4); }},
        {"PDF files not parsed", VD_MODE_TABLE, [](vdConfig& c) { c.SetDisablePDFParsing(true); },
         [](const vdSessionDetails& d) { return d.IsForbiddenParsing(4); }},
    };
    for (const Case& c : cases) {
        vdConfig::Cleanup();
        c.set(Config());
        PlainSession s(c.mode);
        s.CommonInit1();
        EXPECT_TRUE(c.check(*s.Details())) << c.name;
    }
}

TEST_F(SessionDefaults, StoredRulesAreReadWithTheirKindsType)
{
    stTxtIgnoreRule rule;
    rule.iType = 0;
    rule.wsFrom = L"//";
    rule.wsGUID = L"{A}";
    wxString stored;
    korta_util::GetIgnoreRulesAsString({rule}, stored);
    Config().SetIgnoreLinesEndWith(stored);
    PlainSession s(VD_MODE_TEXT);
    s.CommonInit1();
    const vIgnoreRules& rules = s.Details()->m_stTMSIgnoreOptions.m_vsIgnoreEndsWith;
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].iType, VD_IGNORE_RULE_ENDS_WITH);
    EXPECT_EQ(rules[0].wsFrom, L"//");
}

TEST_F(SessionDefaults, LegacyFromToLinePairBecomesAKeptBetweenRule)
{
    Config().SetIgnoreFromLine(wxS("BEGIN"));
    Config().SetIgnoreToLine(wxS("END"));
    {
        PlainSession first(VD_MODE_TEXT);
        first.CommonInit1();
        const vIgnoreRules& between = first.Details()->m_stTMSIgnoreOptions.m_vsIgnoreBetween;
        ASSERT_EQ(between.size(), 1u);
        EXPECT_EQ(between[0].wsFrom, L"BEGIN");
        EXPECT_EQ(between[0].wsTo, L"END");
        EXPECT_EQ(between[0].iType, VD_IGNORE_RULE_BETWEEN);
    }
    EXPECT_EQ(Config().IgnoreFromLine(), wxString());
    EXPECT_EQ(Config().IgnoreToLine(), wxString());
    // The next session, and the next run, still have it.
    PlainSession second(VD_MODE_TEXT);
    second.CommonInit1();
    ASSERT_EQ(second.Details()->m_stTMSIgnoreOptions.m_vsIgnoreBetween.size(), 1u);
    PlainSession afterRestart(VD_MODE_TEXT);
    Restart();
    afterRestart.CommonInit1();
    EXPECT_EQ(afterRestart.Details()->m_stTMSIgnoreOptions.m_vsIgnoreBetween.size(), 1u);

    // Only one half of the pair makes no rule, and the half is cleared.
    Config().SetIgnoreBetween(wxString());
    Config().SetIgnoreFromLine(wxS("BEGIN"));
    PlainSession half(VD_MODE_TEXT);
    half.CommonInit1();
    EXPECT_TRUE(half.Details()->m_stTMSIgnoreOptions.m_vsIgnoreBetween.empty());
    EXPECT_EQ(Config().IgnoreFromLine(), wxString());
}

} // namespace
