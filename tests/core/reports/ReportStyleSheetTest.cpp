// The per-user style sheets of HTML reports: written with their default once, the user's edits kept after.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/compare/CompareMode.h"
#include "reports/ReportStyleSheet.h"
#include "support/ConfigHome.h"
#include "support/FileSizeLimit.h"

namespace vdtest {
namespace {

using ReportStyleSheet = ConfigHome;

TEST_F(ReportStyleSheet, TheFirstReportWritesTheDefaultAndLaterOnesReadTheUsersFile)
{
    const std::filesystem::path text(std::string(ReportStyleSheetPath(VD_MODE_TEXT).fn_str()));
    ASSERT_FALSE(std::filesystem::exists(text));
    std::string head;
    ASSERT_TRUE(GetCSSSection(head, VD_MODE_TEXT));
    EXPECT_EQ(text.filename(), "text.css");
    EXPECT_EQ(text.parent_path().filename(), "report");
    EXPECT_EQ(readBytes(text), DefaultReportStyleSheet(VD_MODE_TEXT));
    EXPECT_EQ(head.rfind("    <style>\r\n" + DefaultReportStyleSheet(VD_MODE_TEXT) + "    </style>\r\n", 0), 0u);
    EXPECT_NE(head.find("function toggle_spaces_tabs(tab_val)"), std::string::npos) << "text pages get the script";
    // The user's edit goes into the page unchanged.
    std::ofstream(text, std::ios::binary | std::ios::trunc) << "body { color: red; }\r\n";
    head.clear();
    ASSERT_TRUE(GetCSSSection(head, VD_MODE_GIT));
    EXPECT_EQ(head.substr(0, head.find("    <script>")), "    <style>\r\nbody { color: red; }\r\n    </style>\r\n");
    // An emptied file stops the page until it is refilled or removed.
    std::ofstream(text, std::ios::binary | std::ios::trunc);
    EXPECT_FALSE(GetCSSSection(head, VD_MODE_TEXT));
    std::filesystem::remove(text);
    EXPECT_TRUE(GetCSSSection(head, VD_MODE_TEXT));
}

TEST_F(ReportStyleSheet, ADefaultThatCouldNotBeWrittenIsWrittenAtTheNextReport)
{
    // On a full disk the default must not leave a cut or empty file behind: that one would be kept as the
    // user's own and stop every later page, long after the disk had room again.
    const std::filesystem::path text(std::string(ReportStyleSheetPath(VD_MODE_TEXT).fn_str()));
    std::string head;
    {
        FileSizeLimit full(64);
        EXPECT_FALSE(GetCSSSection(head, VD_MODE_TEXT));
    }
    EXPECT_TRUE(head.empty());
    EXPECT_FALSE(std::filesystem::exists(text));
    if (std::filesystem::exists(text.parent_path())) {
        EXPECT_TRUE(std::filesystem::is_empty(text.parent_path())) << "no temporary file is left";
    }
    ASSERT_TRUE(GetCSSSection(head, VD_MODE_TEXT));
    EXPECT_EQ(readBytes(text), DefaultReportStyleSheet(VD_MODE_TEXT));
}

TEST_F(ReportStyleSheet, EachKindOfResultHasItsFileAndRules)
{
    struct Case {
        int mode;
        const char* file;
        const char* rule;
        bool script;
    };
    const Case cases[] = {
        {VD_MODE_TEXT_3WAY, "text.css", "      table.vd td.missing_line {\r\n        background: repeating-linear-gradient(\r\n"
                                        "        to right,\r\n", true},
        {VD_MODE_FOLDER_SYNC, "folder.css", "      table.vd td.same { color: #94a6b0;}\r\n", false},
        {VD_MODE_BINARY_SMART, "binary.css", "      .diff_bin {\r\n        font-weight: bold;\r\n", false},
        {VD_MODE_TABLE, "table.css", "      table.vd td.table_header,\r\n      table.vd td.row_num {\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(std::filesystem::path(std::string(ReportStyleSheetPath(c.mode).fn_str())).filename(), c.file);
        std::string head;
        ASSERT_TRUE(GetCSSSection(head, c.mode));
        EXPECT_NE(head.find(c.rule), std::string::npos) << head;
        EXPECT_EQ(head.find("<script>") != std::string::npos, c.script);
    }
    std::string none;
    EXPECT_FALSE(GetCSSSection(none, 0));
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace vdtest
