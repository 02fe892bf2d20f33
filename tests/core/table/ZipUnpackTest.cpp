// Unpacking hostile archives: names that lead out of the folder, sizes beyond reason, bombs that lie about their
// size. Each is refused, writes nothing outside the temporary folder, and stays within bounded memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/DocumentFixtures.h"
#include "support/ProcessMemory.h"
#include "support/RecordingPrompt.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "table/NonTxtConverter.h"
#include "table/ZipXml.h"

namespace {

using vd::doc::UnpackResult;

// Python's zip library writes the archive: each entry a name and the Python expression of its bytes. With
// `declared`, every entry's sizes in the local and central headers are overwritten by that number afterwards.
bool MakeRawZip(const std::filesystem::path& zip, const std::vector<std::pair<std::string, std::string>>& entries,
                long long declared = -1)
{
    std::string script = "import sys, zipfile, struct, warnings\nwarnings.simplefilter('ignore')\nz = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n";
    for (const auto& [name, bytes] : entries)
        script += "z.writestr(zipfile.ZipInfo('" + name + "'), " + bytes + ", zipfile.ZIP_DEFLATED)\n";
    script += "z.close()\n";
    if (declared >= 0)
        script += "data = bytearray(open(sys.argv[1], 'rb').read())\n"
                  "for sig, at in ((b'PK\\x03\\x04', 22), (b'PK\\x01\\x02', 24)):\n"
                  "    i = data.find(sig)\n"
                  "    while i >= 0:\n"
                  "        struct.pack_into('<I', data, i + at, " + std::to_string(declared) + ")\n"
                  "        i = data.find(sig, i + 4)\n"
                  "open(sys.argv[1], 'wb').write(bytes(data))\n";
    return vdtest::RunPython(script, {zip.string()});
}

TEST(ZipUnpack, EntryNamesThatLeaveTheFolderAreRefused)
{
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"xl/workbook.xml", true}, {"dir/", true},      {"a..b/c", true},      {"../evil", false},
        {"a/../../evil", false},   {"/abs", false},     {"a\\..\\evil", false}, {"a//b", false},
        {"./a", false},            {"a/./b", false},    {"..", false},          {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::doc::IsSafeEntryName(c.name), c.safe) << c.name;
}

TEST(ZipUnpack, HostileArchivesAreRefusedWithoutWritingOutsideTheFolder)
{
    vdtest::TempDir dir;
    const std::filesystem::path out = dir / "out";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> entries;
        long long declared;
        UnpackResult result;
    };
    const Case cases[] = {
        {"traversal", {{"ok.xml", "b'<a/>'"}, {"../escaped.txt", "b'x'"}}, -1, UnpackResult::UnsafeName},
        {"deep traversal", {{"a/b/../../../escaped.txt", "b'x'"}}, -1, UnpackResult::UnsafeName},
        // The archive reader takes a leading slash off: such an entry lands inside the folder like any other.
        {"absolute", {{"/inside.txt", "b'x'"}}, -1, UnpackResult::Unpacked},
        {"huge declared size", {{"big.xml", "b'<a/>'"}}, 0x7ffffff0LL, UnpackResult::TooLarge},
        {"bomb with an honest size", {{"bomb.xml", "bytes(20 << 20)"}}, -1, UnpackResult::TooLarge},
        {"bomb that lies about its size", {{"bomb.xml", "bytes(200 << 20)"}}, 1000, UnpackResult::Damaged},
        {"cut short", {{"a.xml", "b'<a>' * 5000"}}, 10, UnpackResult::Damaged},
        {"duplicate entry", {{"a.xml", "b'1'"}, {"a.xml", "b'2'"}}, -1, UnpackResult::CannotWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path zip = dir / "in.zip";
        ASSERT_TRUE(MakeRawZip(zip, c.entries, c.declared));
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        const long before = vdtest::StatusKiB("VmRSS:");
        vdtest::ResetMemoryPeak();
        EXPECT_EQ(vd::doc::UnpackZip(zip.string(), out.string()), c.result);
        // Entries are streamed through a small buffer: whatever they inflate to never sits in memory.
        EXPECT_LT(vdtest::StatusKiB("VmHWM:") - before, 32 * 1024);
        EXPECT_FALSE(std::filesystem::exists(dir / "escaped.txt"));
        EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escaped.txt"));
        EXPECT_EQ(std::filesystem::exists(out / "inside.txt"), c.result == UnpackResult::Unpacked);
        std::uintmax_t written = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(out))
            if (entry.is_regular_file())
                written += entry.file_size();
        EXPECT_LE(written, vd::doc::kRatioCheckFrom + (1u << 16));
    }
}

// The same archives as documents: an error for the user, the unpack folder gone, the document's text file untouched.
TEST(ZipUnpack, AHostileSpreadsheetIsADamagedDocumentAndLeavesNothing)
{
    vdtest::TempDir dir;
    const std::filesystem::path temp = dir / "tmp";
    std::filesystem::create_directories(temp);
    vdtest::ScopedEnv tmp("TMPDIR", temp.string());
    const std::string workbook = "b'<workbook><sheets><sheet name=\"S\"/></sheets></workbook>'";
    const std::vector<std::vector<std::pair<std::string, std::string>>> archives = {
        {{"xl/workbook.xml", workbook}, {"xl/worksheets/../../../escaped.xml", "b'<worksheet/>'"}},
        {{"xl/workbook.xml", workbook}, {"xl/worksheets/sheet1.xml", "bytes(20 << 20)"}},
        {{"xl/workbook.xml", "b'<workbook><sheets>'"}},
    };
    for (std::size_t i = 0; i < archives.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(MakeRawZip(dir / "book.xlsx", archives[i]));
        vdtest::RecordingPrompt prompt;
        CNonTxtConverter converter(1, 2, true, (dir / "book.xlsx").wstring(), (dir / "out.txt").wstring(), false,
                                   false);
        EXPECT_EQ(converter.ConvertFile(), -1);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_TRUE(converter.m_mXlsSheets.empty());
        EXPECT_TRUE(vdtest::Tree(temp).empty());
        EXPECT_EQ(vdtest::Tree(dir.path()), (std::vector<std::string>{"book.xlsx", "tmp"}));
    }
}

} // namespace
