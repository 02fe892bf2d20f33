// A file's noted contents stand only while nothing has touched the file since: a rename over it, a write in
// place of the same length (even one that puts the modification time back), its removal, each makes them
// unknown; so does a change too recent to be sure of.
#include "foundation/files/KnownFileContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/KnownFileClock.h"
#include "support/TempDir.h"

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

// The later of the file's modification and change times.
std::int64_t LastChange(const std::filesystem::path& file)
{
    const korta_util::FileStamp stamp = korta_util::FileStampOf(file.string());
    EXPECT_TRUE(stamp.exists);
    return std::max(stamp.modified, stamp.changed);
}

TEST(KnownFileContents, NotedBytesStandUntilTheFileIsTouched)
{
    vdtest::TempDir dir;
    const std::filesystem::path file = dir.write("settings", "alpha=1\n");
    const wxString path = file.string();
    vdtest::KnownFileClock clock;
    const struct {
        const char* what;
        std::function<void()> touch;
    } cases[] = {
        {"replaced by a rename", [&] { std::filesystem::rename(dir.write("new", "alpha=2\n"), file); }},
        {"written in place, same length", [&] { std::ofstream(file, std::ios::binary) << "alpha=3\n"; }},
        {"written in place, same length, its modification time put back",
         [&] {
             const auto modified = std::filesystem::last_write_time(file);
             // The file system's clock moves in ticks of a few milliseconds: the change time moves on a tick.
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             std::ofstream(file, std::ios::binary) << "alpha=3\n";
             std::filesystem::last_write_time(file, modified);
         }},
        {"written again with the same bytes", [&] { std::ofstream(file, std::ios::binary) << "alpha=1\n"; }},
        {"removed", [&] { std::filesystem::remove(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("settings", "alpha=1\n");
        // Written long ago, so that a write in place moves the modification time within the file system's tick.
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        korta_util::KnownFileContents known;
        EXPECT_EQ(known.Current(path), nullptr) << "nothing noted yet";
        clock.now = LastChange(file) + kSecond;
        known.Note(path, "alpha=1\n");
        EXPECT_EQ(known.Current(path), nullptr) << "a file changed just now may change again unseen in the same tick";
        clock.now = LastChange(file) + 3 * kSecond;
        known.Note(path, "alpha=1\n");
        ASSERT_NE(known.Current(path), nullptr);
        EXPECT_EQ(*known.Current(path), "alpha=1\n");
        EXPECT_TRUE(known.Holds(path, "alpha=1\n"));
        EXPECT_FALSE(known.Holds(path, "alpha=2\n"));
        c.touch();
        EXPECT_EQ(known.Current(path), nullptr);
        EXPECT_FALSE(known.Holds(path, "alpha=1\n"));
    }

    korta_util::KnownFileContents missing;
    missing.Note((dir.path() / "absent").string(), "");
    EXPECT_FALSE(missing.Holds((dir.path() / "absent").string(), "")) << "a missing file holds nothing";
}

TEST(KnownFileContents, AChangeJustNowCountsThoughTheModificationTimeIsOld)
{
    vdtest::TempDir dir;
    const std::filesystem::path file = dir.write("settings", "alpha=1\n");
    const wxString path = file.string();
    // An hour old by its modification time, but changed (its time set) just now.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    vdtest::KnownFileClock clock;
    clock.now = LastChange(file) + kSecond;
    korta_util::KnownFileContents known;
    std::string bytes;
    ASSERT_TRUE(known.Read(path, bytes));
    EXPECT_EQ(bytes, "alpha=1\n");
    EXPECT_EQ(known.Current(path), nullptr);

    clock.now = LastChange(file) + 3 * kSecond;
    bytes.clear();
    ASSERT_TRUE(known.Read(path, bytes));
    ASSERT_NE(known.Current(path), nullptr) << "a file read once it has settled is known";
    EXPECT_EQ(*known.Current(path), "alpha=1\n");

    std::string untouched = "kept";
    EXPECT_FALSE(known.Read((dir.path() / "absent").string(), untouched));
    EXPECT_EQ(untouched, "kept");
    EXPECT_EQ(known.Current(path), nullptr) << "a failed read forgets what was known";
}

} // namespace
