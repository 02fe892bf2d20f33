// Walking one folder's entries: every entry once as a whole path, the end, folders that cannot be read, and what
// is told of the current entry.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "folders/FileFind.h"
#include "support/TempDir.h"

namespace {

// Decodes the path's bytes as UTF-8 whatever the locale, so the non-ASCII name below compares
// equal to what the walk returns.
wxString Wide(const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); }

TEST(FileFind, AWalkYieldsEveryEntryOnceAsAWholePathThenEnds)
{
    vdtest::TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    std::filesystem::create_directory(dir.path() / ".hidden_dir");
    // Each stream is a temporary closed at the end of its statement, so the five bytes are on disk
    // before the walk asks for the length.
    std::ofstream(dir.path() / "a.txt") << "12345";
    std::ofstream(dir.path() / ".profile") << "";
    std::ofstream(dir.path() / "n\xC3\xA4me with blanks") << "xy";
    // The link's target doesn't exist: the entry must still be listed, though anything that
    // follows the link fails.
    std::filesystem::create_symlink("nowhere", dir.path() / "dangling");
    const std::set<wxString> expected = {Wide(dir.path() / "sub"),      Wide(dir.path() / ".hidden_dir"),
                                         Wide(dir.path() / "a.txt"),    Wide(dir.path() / ".profile"),
                                         Wide(dir.path() / "n\xC3\xA4me with blanks"),
                                         Wide(dir.path() / "dangling")};

    for (const bool startWithFindFile : {false, true}) {
        SCOPED_TRACE(startWithFindFile ? "FindFile first" : "FindNextFile alone");
        CFileFind find(Wide(dir.path()));
        // A multiset keeps repeats, so an entry given twice makes seven names against six
        // expected; a plain set would hide it.
        std::multiset<wxString> seen;
        if (startWithFindFile) {
            ASSERT_TRUE(find.FindFile(Wide(dir.path())));
            // FindFile already stands on the first entry. Without this insert that name would be
            // lost, as the loop's first FindNextFile moves on to the second.
            seen.insert(find.GetFileName());
        }
        while (find.FindNextFile()) {
            seen.insert(find.GetFileName());
            // Joined paths are never taken for folders; the file test asks the file system.
            EXPECT_FALSE(find.IsDirectory());
            const wxString name = find.GetFileName().AfterLast('/');
            EXPECT_EQ(find.IsFile(), name == "a.txt" || name == ".profile" || name.StartsWith("n"));
            if (name == "a.txt") {
                EXPECT_EQ(find.GetLength(), 5);
                struct stat st {};
                // The expected time is read back from the file system rather than from a clock, so
                // the comparison holds to the second.
                ASSERT_EQ(::stat(dir.path().string().append("/a.txt").c_str(), &st), 0);
                ASSERT_TRUE(find.GetLastWriteTime().IsValid());
                EXPECT_EQ(find.GetLastWriteTime().GetTicks(), st.st_mtime);
            }
            if (name == "dangling") {
                EXPECT_EQ(find.GetLength(), wxInvalidOffset);
                EXPECT_FALSE(find.GetLastWriteTime().IsValid());
            }
        }
        EXPECT_EQ(std::set<wxString>(seen.begin(), seen.end()), expected);
        EXPECT_EQ(seen.size(), expected.size()) << "no entry twice";
        // Past the last entry the name is empty and IsDirectory turns true, the reverse of its
        // answer for the entries in the loop.
        EXPECT_EQ(find.GetFileName(), "");
        EXPECT_TRUE(find.IsDirectory());
        EXPECT_FALSE(find.FindNextFile()) << "the end stays the end";
    }
}

TEST(FileFind, EmptyMissingAndUnreadableFoldersYieldNothing)
{
    vdtest::TempDir dir;
    std::filesystem::create_directory(dir.path() / "empty");
    std::filesystem::create_directory(dir.path() / "closed");
    std::ofstream(dir.path() / "closed" / "secret") << "x";
    ::chmod((dir.path() / "closed").c_str(), 0);
    // Root reads a folder whatever its mode bits, so the "closed" case would find its entry and is
    // skipped.
    const bool rootReadsAnything = ::geteuid() == 0;
    for (const char* folder : {"empty", "missing", "closed"}) {
        if (rootReadsAnything && std::string(folder) == "closed")
            continue;
        SCOPED_TRACE(folder);
        CFileFind walked(Wide(dir.path() / folder));
        EXPECT_FALSE(walked.FindNextFile());
        EXPECT_EQ(walked.GetFileName(), "");
        // Here the folder is first given to FindFile; after that fails, FindNextFile must fail too
        // rather than start a walk.
        CFileFind found;
        EXPECT_FALSE(found.FindFile(Wide(dir.path() / folder)));
        EXPECT_FALSE(found.FindNextFile());
    }
    ::chmod((dir.path() / "closed").c_str(), 0700);

    // A file its owner may not read has no length to tell, but its time.
    if (!rootReadsAnything) {
        // The "empty" folder gets its file only now, after the loop above needed it to have none.
        std::ofstream(dir.path() / "empty" / "locked") << "abc";
        ::chmod((dir.path() / "empty" / "locked").c_str(), 0200);
        CFileFind locked(Wide(dir.path() / "empty"));
        // "locked" is the folder's only entry, so a single step lands on it.
        ASSERT_TRUE(locked.FindNextFile());
        EXPECT_EQ(locked.GetLength(), wxInvalidOffset);
        // Reading the time takes search permission on the folder, not read permission on the file,
        // so mode 0200 doesn't prevent it.
        EXPECT_TRUE(locked.GetLastWriteTime().IsValid());
    }
}

} // namespace
