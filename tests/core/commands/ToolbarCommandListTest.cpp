// The commands the toolbar customisation offers: group and find filters, what is never offered, the separator
// entry and the order.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/CommandTable.h"
#include "commands/ToolbarCommandList.h"

namespace {

std::vector<wxString> Labels(const std::vector<stToolbarCommandRow>& rows)
{
    std::vector<wxString> out;
    for (const stToolbarCommandRow& r : rows)
        out.push_back(r.record.strLabel);
    return out;
}

bool Has(const std::vector<stToolbarCommandRow>& rows, const wxString& idName)
{
    return std::any_of(rows.begin(), rows.end(), [&](const stToolbarCommandRow& r) { return r.record.strIDName == idName; });
}

TEST(ToolbarCommandList, FiltersByGroupAndNameAndAlwaysOffersTheSeparator)
{
    InitCommandStrings();
    const std::vector<stToolbarCommandRow> all = ToolbarCommandRows("", true, "");
    ASSERT_GT(all.size(), 50u);
    EXPECT_TRUE(Has(all, "ID_FILE_OPEN_FIRST"));
    // Never offered: internal commands, nameless ones and those handing work to the sibling products.
    for (const char* id : {"ID_FIRST_COMMAND", "ID_FILE_PRINT_SETUP_CONFIG", "ID_SESSION_NEW_SESSION_FOLDER_SYNC",
                           "ID_SECURE_DELETE_FOF", "KORTA_PFX", "KORTA_PFX_FF", "KORTA_MGX_RUN_FS", "KORTA_MGX_OPEN_DL"})
        EXPECT_FALSE(Has(all, id)) << id;
    for (const stToolbarCommandRow& r : all)
        EXPECT_NE(r.group, "InternalUseOnly");
    // Sorted by label in code-point order, the separator among them by its label.
    const std::vector<wxString> labels = Labels(all);
    EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end(),
                               [](const wxString& a, const wxString& b) { return a.ToStdWstring() < b.ToStdWstring(); }));
    const auto separator = std::find(labels.begin(), labels.end(), "Separator");
    ASSERT_NE(separator, labels.end());
    EXPECT_TRUE(all[static_cast<std::size_t>(separator - labels.begin())].separator);

    // A group lists only its own commands; the separator stays.
    const std::vector<stToolbarCommandRow> file = ToolbarCommandRows("File", false, "");
    EXPECT_TRUE(Has(file, "ID_FILE_OPEN_FIRST"));
    for (const stToolbarCommandRow& r : file)
        EXPECT_TRUE(r.separator || r.group == "File") << r.record.strIDName;
    EXPECT_LT(file.size(), all.size());

    // The find text ignores case; a text nothing holds leaves the separator alone.
    const std::vector<stToolbarCommandRow> lower = ToolbarCommandRows("", true, "open first");
    const std::vector<stToolbarCommandRow> upper = ToolbarCommandRows("", true, "OPEN FIRST");
    EXPECT_EQ(Labels(lower), Labels(upper));
    EXPECT_TRUE(Has(lower, "ID_FILE_OPEN_FIRST"));
    const std::vector<stToolbarCommandRow> none = ToolbarCommandRows("", true, "no command is called this");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].separator);

    const std::vector<wxString> groups = ToolbarCommandGroups();
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
    EXPECT_NE(std::find(groups.begin(), groups.end(), "File"), groups.end());
    EXPECT_EQ(std::find(groups.begin(), groups.end(), "InternalUseOnly"), groups.end());
    EXPECT_EQ(std::adjacent_find(groups.begin(), groups.end()), groups.end()) << "each group once";
}

} // namespace
