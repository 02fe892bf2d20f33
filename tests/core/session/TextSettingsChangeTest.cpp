// What an edit of a text session's record asks of its open session: each kind of setting to its need.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "session/SessionDetails.h"
#include "session/TextSettingsChange.h"
#include "support/ConfigHome.h"

namespace {

using TextSettingsChangeTest = vdtest::ConfigHome;
using vd::TextSessionSettings;
using vd::TextSettingsChange;

// The flags a case expects, in the order its braces fill them: {false, true} asks for recompare
// alone, and flags left out stay false. A flag inserted in the middle would silently shift what
// the cases below mean.
struct Need {
    bool newFiles = false, recompare = false, redraw = false, wrap = false, relation = false, map = false;
};

TEST_F(TextSettingsChangeTest, EachEditAsksForWhatItChanges)
{
    struct Case {
        const char* name;
        std::function<void(vdSessionDetails&)> edit;
        Need need;
    };
    // This edit grows a list instead of setting one value, so the snapshot taken before it must
    // hold its own copy of the rules; a snapshot that shared them with the record would show no
    // difference.
    const auto rule = [](vdSessionDetails& d) {
        stTxtIgnoreRule r;
        r.iType = VD_IGNORE_RULE_BEGINS_WITH;
        r.wsFrom = L"#";
        r.wsGUID = L"g";
        d.m_stTMSIgnoreOptions.m_vsIgnoreBeginsWith.push_back(r);
    };
    // A row's value has to differ from what the record holds before the edit, otherwise there is
    // no change to report and the row fails.
    const Case cases[] = {
        {"nothing", [](vdSessionDetails&) {}, {}},
        {"second input", [](vdSessionDetails& d) { d.SetSecondObject(L"/other"); }, {true}},
        {"third input", [](vdSessionDetails& d) { d.SetThirdObject(L"/third"); }, {true}},
        {"ignore case", [](vdSessionDetails& d) { d.m_stTMSIgnoreOptions.m_bIgnoreCase = 1; }, {false, true}},
        {"lines at the end", [](vdSessionDetails& d) { d.m_stTMSIgnoreOptions.m_nIgnoreTillEnd = 2; }, {false, true}},
        {"a rule", rule, {false, true}},
        {"column range", [](vdSessionDetails& d) { d.m_CompareIgnoreData.nC_From1 = 2; d.m_CompareIgnoreData.nC_To1 = 5; },
         {false, true}},
        {"block size", [](vdSessionDetails& d) { d.m_iDiffBlockSizeInFile = 50; }, {false, true}},
        {"character pairing", [](vdSessionDetails& d) { d.m_bUseByteToByteForHighlighting = true; }, {false, true}},
        {"tab width", [](vdSessionDetails& d) { d.m_nTabLength = 9; }, {false, false, true}},
        {"tabs shown", [](vdSessionDetails& d) { d.m_bShowTabs = 1; }, {false, false, true}},
        {"highlighting", [](vdSessionDetails& d) { d.m_iHighlightingMode = 2; }, {false, false, true}},
        {"word wrap", [](vdSessionDetails& d) { d.m_bWrapLongLines = true; }, {false, false, false, true}},
        {"relation lines", [](vdSessionDetails& d) { d.m_bRelationLinesMode = true; }, {false, false, false, false, true}},
        {"scaled map", [](vdSessionDetails& d) { d.m_bShowScaledMap = true; }, {false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case keeps one edit's need from showing up in the next.
        vdSessionDetails d(3, nullptr);
        d.SetFirstObject(L"/a");
        d.SetSecondObject(L"/b");
        // A fixed starting width makes the edit to 9 a real change, whatever width a new record
        // begins with.
        d.m_nTabLength = 4;
        const TextSessionSettings before = TextSessionSettings::Of(d);
        c.edit(d);
        const TextSettingsChange got = TextSettingsChange::Between(before, TextSessionSettings::Of(d));
        // All six flags are compared, not just the expected one, so an edit that asks for too
        // much, such as a recompare for a new tab width, fails as well.
        EXPECT_EQ(got.newFiles, c.need.newFiles);
        EXPECT_EQ(got.recompare, c.need.recompare);
        EXPECT_EQ(got.redraw, c.need.redraw);
        EXPECT_EQ(got.wrap, c.need.wrap);
        EXPECT_EQ(got.relationLines, c.need.relation);
        EXPECT_EQ(got.scaledMap, c.need.map);
        // Only the row named "nothing" may leave Any() false, so renaming that row breaks this
        // check. The std::string makes it a comparison of text instead of pointers.
        EXPECT_EQ(got.Any(), std::string(c.name) != "nothing");
    }
}

} // namespace
