// A file's noted contents stand only while nothing has touched the file since: a rename over it, a write in
// place of the same length, its removal, each makes them unknown; so does a change too recent to be sure of.
#include "foundation/files/KnownFileContents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/TempDir.h"

namespace {

TEST(KnownFileContents, NotedBytesStandUntilTheFileIsTouched)
{
    vdtest::TempDir dir;
    const std::filesystem::path file = dir.write("settings", "alpha=1\n");
    const wxString path = file.string();
    const struct {
        const char* what;
        std::function<void()> touch;
    } cases[] = {
        {"replaced by a rename", [&] { std::filesystem::rename(dir.write("new", "alpha=2\n"), file); }},
        {"written in place, same length", [&] { std::ofstream(file, std::ios::binary) << "alpha=3\n"; }},
        {"written again with the same bytes", [&] { std::ofstream(file, std::ios::binary) << "alpha=1\n"; }},
        {"removed", [&] { std::filesystem::remove(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("settings", "alpha=1\n");
        korta_util::KnownFileContents known;
        known.Note(path, "alpha=1\n");
        EXPECT_EQ(known.Current(path), nullptr) << "a file changed just now may change again unseen in the same tick";
        // As if written an hour ago, and left alone since.
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        known = korta_util::KnownFileContents();
        EXPECT_EQ(known.Current(path), nullptr) << "nothing noted yet";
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

} // namespace
