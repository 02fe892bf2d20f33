// The commands file's entries kept between showings of the options dialog: whatever way the file changes on disk
// (same size and modification time, replaced by a rename, removed, made), the next read shows the change.
#include "commands/KeyEntriesFileCache.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "commands/KeyMapEntries.h"
#include "support/TempDir.h"

namespace {

std::string File(const char* key)
{
    return std::string("<?xml version=\"1.0\"?>\n<COMMANDS version=\"1\">\n"
                       "  <CommandItem Label=\"Find\" Name=\"ID_EDIT_FIND\" ShortcutKey=\"") +
           key + "::::\" Group=\"Edit\"/>\n</COMMANDS>\n";
}

// The modification time of the file set back to what it was.
void SetModified(const std::filesystem::path& file, const timespec& when)
{
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

timespec Modified(const std::filesystem::path& file)
{
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mtim;
}

class KeyEntriesFileCacheTest : public ::testing::Test {
protected:
    wxString Path() const { return wxString::FromUTF8((dir_ / "commands.xml").string()); }
    // The key the cached entries give the one command; "" when there are none.
    wxString KeyShown()
    {
        const std::vector<wxString>& entries = cache_.Entries(Path());
        return entries.empty() ? wxString() : korta_util::SplitKeyEntry(entries.front()).compositeKey;
    }
    vdtest::TempDir dir_;
    korta_util::KeyEntriesFileCache cache_;
};

TEST_F(KeyEntriesFileCacheTest, EveryChangeOnDiskIsReadAtTheNextShowing)
{
    const std::filesystem::path file = dir_ / "commands.xml";
    dir_.write("commands.xml", File("Ctrl+F"));
    ASSERT_EQ(KeyShown(), "Ctrl+F::::");
    EXPECT_EQ(KeyShown(), "Ctrl+F::::");

    const struct {
        const char* name;
        std::function<void()> change;
        const char* shown;
    } changes[] = {
        // Written in place with as many bytes, its modification time put back: only the change time tells.
        {"same size and time",
         [&] {
             const timespec before = Modified(file);
             dir_.write("commands.xml", File("Ctrl+G"));
             SetModified(file, before);
         },
         "Ctrl+G::::"},
        {"replaced by a rename",
         [&] {
             dir_.write("new.xml", File("Ctrl+H"));
             std::filesystem::rename(dir_ / "new.xml", file);
         },
         "Ctrl+H::::"},
        {"removed", [&] { std::filesystem::remove(file); }, ""},
        {"made again", [&] { dir_.write("commands.xml", File("Ctrl+J")); }, "Ctrl+J::::"},
        {"no longer XML", [&] { dir_.write("commands.xml", "<COMMANDS"); }, ""},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(KeyShown(), c.shown);
    }
}

} // namespace
