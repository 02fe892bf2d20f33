// The toolbar and menu files the program rewrites for the user: a write the disk cannot take leaves the file
// there before it whole, with nothing beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/MenuConfigFile.h"
#include "commands/ToolbarCfgFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace {

// Every bar holds the same item twice and takes its name and id from its index, so the saved file
// grows with count. That is how 40 bars need more room than the file one bar left.
ToolbarDataMap Toolbars(int count)
{
    const CommandObjectMap commands = korta_util::CommandObjectsFromTable();
    ToolbarDataMap map;
    for (int i = 0; i < count; ++i) {
        map[i].m_toolbarName = wxString::Format("Bar %d", i);
        map[i].SetToolbarID(wxString::Format("bar-%d", i));
        CToolbarItem item;
        item.m_commandObject = korta_util::StringToCommandObject(commands.at("ID_FILE_OPEN_FIRST"));
        map[i].m_toolbarItems = {item, item};
    }
    return map;
}

TEST(UserFilesOnAFullDisk, AFailedRewriteLeavesTheOldFileWhole)
{
    const std::string own(600, 'u'); // a file the user made, shorter than any the writers put in its place
    // A row without a before function starts from the 600 bytes of own. The write function checks
    // for itself that the writer reported its failure.
    const struct {
        const char* name;
        const char* file;
        std::function<std::string(const wxString&)> before; // puts the old file in place; its bytes
        std::function<void(const wxString&)> write;
    } rows[] = {
        {"the toolbars saved", "ToolConfig.xml",
         [](const wxString& path) {
             EXPECT_TRUE(CToolbarCfgFile(path).SaveToolbarsToFile(Toolbars(1)));
             return vdtest::readBytes(path.ToStdString());
         },
         [](const wxString& path) { EXPECT_FALSE(CToolbarCfgFile(path).SaveToolbarsToFile(Toolbars(40))); }},
        {"the built-in toolbars", "ToolConfig.xml", nullptr,
         [](const wxString& path) { EXPECT_FALSE(korta_util::WriteToolConfigXml(path)); }},
        {"the built-in menus", "MenuConfig.xml", nullptr,
         [](const wxString& path) { EXPECT_FALSE(korta_util::WriteMenuConfigXml(path)); }},
        {"an edit's copy of the menus", "MenuConfig.xml.bak", nullptr,
         [&own](const wxString& path) {
             // Dropping ".bak" gives the name of the menu file, whose copy is then the file this
             // row watches. The text to keep is 1200 bytes against a limit of 300, and an empty
             // result is how the failure shows.
             const wxString menus = path.BeforeLast('.');
             EXPECT_TRUE(korta_util::KeepUserFileAside(menus, own + own, korta_util::AsideCopy::BeforeEdit).empty());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        vdtest::TempDir dir;
        const wxString path = (dir / row.file).string();
        // The old file must be in place before the limit starts, or writing it would fail as well.
        const std::string old = row.before ? row.before(path) : vdtest::readBytes(dir.write(row.file, own));
        // With an empty old file the limit would be 0 and the comparison below would prove little.
        ASSERT_FALSE(old.empty());
        {
            // Half the old size, 300 for a file of 600 bytes, stops the write partway. The limit
            // lives only in this block, around the one call under test.
            vdtest::FileSizeLimit full(old.size() / 2);
            row.write(path);
        }
        const std::string after = vdtest::readBytes(dir / row.file);
        // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not both files in
        // full.
        EXPECT_TRUE(after == old) << after.size() << " bytes left of " << old.size();
        EXPECT_EQ(vdtest::Tree(dir.path()), std::vector<std::string>{row.file}) << "no temporary file beside it";
    }
}

} // namespace
