// What an edit of a folder or a table session's record asks of its open session: each kind of setting to its
// need; paths in other letter case are other paths, a sheet in other letter case the same sheet.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/compare/CompareMode.h"
#include "session/FolderSettingsChange.h"
#include "session/SessionDetails.h"
#include "session/TableSettingsChange.h"
#include "support/ConfigHome.h"

namespace {

using FolderTableSettingsChangeTest = vdtest::ConfigHome;

TEST_F(FolderTableSettingsChangeTest, EachFolderEditAsksForWhatItChanges)
{
    // Defaults mean that nothing is needed, so a case lists just what its edit raises: {{}, true}
    // expects a refill alone, {{}, false, true} a recompare alone. Entry 0 of newInput stands for
    // the first folder, entry 2 for the third.
    struct Need {
        std::array<bool, 3> newInput{};
        bool refill = false, recompare = false;
    };
    // Each edit is a function run on the record between two snapshots, so a case can change a
    // setter's value or a plain field in the same way.
    const struct {
        const char* name;
        std::function<void(vdSessionDetails&)> edit;
        Need need;
    } cases[] = {
        {"nothing", [](vdSessionDetails&) {}, {}},
        {"another second folder", [](vdSessionDetails& d) { d.SetSecondObject(L"/other"); }, {{false, true, false}}},
        {"the first folder in other case", [](vdSessionDetails& d) { d.SetFirstObject(L"/A"); },
         {{true, false, false}}},
        {"a third folder", [](vdSessionDetails& d) { d.SetThirdObject(L"/c"); }, {{false, false, true}}},
        {"hide same files", [](vdSessionDetails& d) { d.SetFilterDirHide(1, -1); }, {{}, true}},
        {"root display", [](vdSessionDetails& d) { d.SetUseShortRoot(true, -1); }, {{}, true}},
        {"method", [](vdSessionDetails& d) { d.SetFMSCompareMethod(2); }, {{}, false, true}},
        {"text mode in result", [](vdSessionDetails& d) { d.SetTextModeCompareResultInDirMode(1, -1); },
         {{}, false, true}},
        {"type filter", [](vdSessionDetails& d) { d.SetDirCompIgnoreFilter(L"*.o", -1); }, {{}, false, true}},
        {"text ignore case", [](vdSessionDetails& d) { d.m_stTMSIgnoreOptions.m_bIgnoreCase = 1; }, {{}, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdSessionDetails d(VD_MODE_FOLDER, nullptr);
        d.SetFirstObject(L"/a");
        d.SetSecondObject(L"/b");
        // The settings edited through these setters get a known start, so that hiding 1, root
        // display true and method 2 are real changes whatever a new record begins with.
        d.SetFilterDirHide(0, -1);
        d.SetUseShortRoot(false, -1);
        d.SetFMSCompareMethod(0);
        // The snapshot must come before the edit. Taken after it, both sides of the comparison
        // would be equal and no case could show a change.
        const vd::FolderSessionSettings before = vd::FolderSessionSettings::Of(d);
        c.edit(d);
        const vd::FolderSettingsChange change =
            vd::FolderSettingsChange::Between(before, vd::FolderSessionSettings::Of(d), true);
        // Stored follows the last argument and not the differences: it is expected true even for
        // the case that edits nothing.
        EXPECT_TRUE(change.stored);
        EXPECT_EQ(change.newInput, c.need.newInput);
        EXPECT_EQ(change.refill, c.need.refill);
        EXPECT_EQ(change.recompare, c.need.recompare);
        // Cancel before any Apply stored nothing: the session is left alone whatever the record holds.
        const vd::FolderSettingsChange cancelled =
            vd::FolderSettingsChange::Between(before, vd::FolderSessionSettings::Of(d), false);
        // Both snapshots are the same as above and just the last argument is now false, so a need
        // that appears here would come from the edit in spite of the cancel. Entry 1 of newInput
        // is the one the second folder case raises.
        EXPECT_FALSE(cancelled.stored || cancelled.refill || cancelled.recompare || cancelled.newInput[1]);
    }
}

TEST_F(FolderTableSettingsChangeTest, EachTableEditAsksForWhatItChanges)
{
    // Each pair has side 1 first. The order in a case is newInput, reread, sheet, then ignore,
    // show and recompare: {{}, {false, true}, {false, true}, false, false, true} expects side 2 to
    // be read again with another sheet, followed by a compare.
    struct Need {
        std::array<bool, 2> newInput{}, reread{}, sheet{};
        bool ignore = false, show = false, recompare = false;
    };
    // Another file raises newInput without reread, while a separator or header row raises reread
    // on its own side without sheet. A change of sheet raises both reread and sheet.
    const struct {
        const char* name;
        std::function<void(vdSessionDetails&)> edit;
        Need need;
    } cases[] = {
        {"nothing", [](vdSessionDetails&) {}, {}},
        {"another first file", [](vdSessionDetails& d) { d.SetFirstObject(L"/other.csv"); },
         {{true, false}, {}, {}, false, false, true}},
        {"a sheet of side 2", [](vdSessionDetails& d) { d.SetSheetName(2, L"Wide"); },
         {{}, {false, true}, {false, true}, false, false, true}},
        {"the sheet in other case", [](vdSessionDetails& d) { d.SetSheetName(1, L"FIRST"); }, {}},
        {"separator of side 2", [](vdSessionDetails& d) { d.m_wcTableDelimiterSymbol2 = L"|"; },
         {{}, {false, true}, {}, false, false, true}},
        {"header row of side 1", [](vdSessionDetails& d) { d.SetFirstRowMode(1, 1); },
         {{}, {true, false}, {}, false, false, true}},
        {"ignored columns", [](vdSessionDetails& d) { d.m_stTableIgnoreOptions.m_sIgnoreColumns = L"2"; },
         {{}, {}, {}, true, false, true}},
        // A show filter is applied to the tables on screen: no compare.
        {"hide same rows", [](vdSessionDetails& d) { d.SetTableShowMode(1, true, false); },
         {{}, {}, {}, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdSessionDetails d(VD_MODE_TABLE, nullptr);
        d.SetFirstObject(L"/a.xlsx");
        d.SetSecondObject(L"/b.xlsx");
        // Both sides start on the same sheet, so "FIRST" on side 1 differs from the start in
        // letter case alone, and "Wide" on side 2 is a different name.
        d.SetSheetName(1, L"First");
        d.SetSheetName(2, L"First");
        // Equal separators at the start let the change to "|" on side 2 show that side 1 is not
        // read again with it.
        d.m_wcTableDelimiterSymbol1 = L",";
        d.m_wcTableDelimiterSymbol2 = L",";
        const vd::TableSessionSettings before = vd::TableSessionSettings::Of(d);
        c.edit(d);
        // Unlike the folder comparison, this one takes no stored argument: the two snapshots alone
        // decide the result.
        const vd::TableSettingsChange change =
            vd::TableSettingsChange::Between(before, vd::TableSessionSettings::Of(d));
        EXPECT_EQ(change.newInput, c.need.newInput);
        EXPECT_EQ(change.reread, c.need.reread);
        EXPECT_EQ(change.sheet, c.need.sheet);
        EXPECT_EQ(change.ignore, c.need.ignore);
        EXPECT_EQ(change.show, c.need.show);
        // Recompare() is asked as a method, not read as a field. In these cases it is true where
        // an input, a reread or the ignore options changed, and false where show alone is raised.
        EXPECT_EQ(change.Recompare(), c.need.recompare);
    }
}

} // namespace
