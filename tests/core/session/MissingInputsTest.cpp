// The inputs a session cannot be run without, per compare mode, on real files, folders and links.
#include "session/MissingInputs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/compare/CompareMode.h"
#include "support/TempDir.h"

namespace {

TEST(MissingInputs, EachModeWantsItsKindOfInputInTheSlotsItCompares)
{
    vdtest::TempDir dir;
    const std::wstring file = dir.write("a.txt", "a").wstring();
    const std::wstring zip = dir.write("a.zip", "PK").wstring();
    const std::wstring folder = (dir / "folder").wstring();
    std::filesystem::create_directory(folder);
    const std::wstring gone = (dir / "gone.txt").wstring();
    const std::wstring dangling = (dir / "dangling").wstring();
    std::filesystem::create_symlink(dir / "nowhere", dangling);
    const std::wstring linked = (dir / "linked").wstring();
    std::filesystem::create_symlink(file, linked);
    const std::wstring remote = L"ftp://user@127.0.0.1/a.txt";

    const struct {
        const char* name;
        int mode;
        std::array<std::wstring, 3> inputs;
        std::vector<int> missing;
    } cases[] = {
        {"two files", VD_MODE_TEXT, {file, linked, L""}, {}},
        {"the third slot of a two-way compare is not looked at", VD_MODE_TEXT, {file, file, gone}, {}},
        {"a missing and an empty file", VD_MODE_TEXT_3WAY, {gone, file, L""}, {1, 3}},
        {"a folder is no text file", VD_MODE_TEXT, {folder, file, L""}, {1}},
        {"a link to nothing", VD_MODE_BINARY_FAST, {file, dangling, L""}, {2}},
        {"remote addresses are fetched later", VD_MODE_BINARY_SMART, {remote, L"https://x.invalid/a", L""}, {}},
        {"the empty-file stand-in of text sessions", VD_MODE_TEXT, {L"%EMPTY_FILE%", file, L""}, {}},
        {"the stand-in is no table", VD_MODE_TABLE, {L"%EMPTY_FILE%", file, L""}, {1}},
        {"folders and archives", VD_MODE_FOLDER, {folder, zip, L""}, {}},
        {"a missing third folder", VD_MODE_FOLDER_3WAY, {folder, folder, gone}, {3}},
        {"synchronisation", VD_MODE_FOLDER_SYNC, {L"", folder, L""}, {1}},
        {"Git sessions name their repository's files", VD_MODE_GIT, {L"", gone, L""}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vd::MissingInputs(c.mode, c.inputs), c.missing) << c.name;
}

} // namespace
