// Backup copies before a save: where they go, when they are made, and what a missing file gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/files/BackupCopy.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using korta_util::MakeBackupCopy;

TEST(BackupCopy, CopiesWhereTheSettingsSay)
{
    vdtest::TempDir dir;
    fs::create_directory(dir / "bk");
    struct Row {
        const char* name;
        const char* file;
        bool wanted;
        std::string folder; // relative to the test folder, "" none
        const char* expected; // the backup, relative to the test folder; "" none
    } rows[] = {
        {"backups off", "a.txt", false, "", ""},
        {"beside the file", "b.txt", true, "", "b.txt.bak"},
        {"backup folder missing", "c.txt", true, "nowhere", "c.txt.bak"},
        {"in the backup folder", "d.txt", true, "bk", "bk/d.txt.bak"},
        {"no extension in the backup folder", "notes", true, "bk", "bk/notes.bak"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = dir.write(row.file, std::string("text of ") + row.file);
        const wxString folder = row.folder.empty() ? wxString() : wxString((dir / row.folder).string());
        EXPECT_EQ(MakeBackupCopy(file.string(), row.wanted, folder), 1);
        if (*row.expected) {
            EXPECT_EQ(vdtest::readBytes(dir / row.expected), std::string("text of ") + row.file);
        } else {
            EXPECT_FALSE(fs::exists(file.string() + ".bak"));
        }
    }
    // A newer save replaces the older backup.
    const fs::path again = dir.write("b.txt", "second version");
    EXPECT_EQ(MakeBackupCopy(again.string(), true, ""), 1);
    EXPECT_EQ(vdtest::readBytes(dir / "b.txt.bak"), "second version");
}

TEST(BackupCopy, MissingFileFailsOnlyWhenBackupsAreWanted)
{
    vdtest::TempDir dir;
    const wxString missing = (dir / "missing.txt").string();
    EXPECT_EQ(MakeBackupCopy(missing, false, ""), 1);
    EXPECT_EQ(MakeBackupCopy(missing, true, ""), 0);
    EXPECT_FALSE(fs::exists(dir / "missing.txt.bak"));
}
