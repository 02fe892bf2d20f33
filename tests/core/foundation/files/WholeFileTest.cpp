// Whole-file reading, safe replacement of a file's contents, appending, and narrow-to-UTF-16 conversion.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/files/WholeFile.h"
#include "support/TempDir.h"

using namespace korta_util;
using vdtest::ModeOf;
namespace fs = std::filesystem;

namespace {

// Files in the folder other than the given one: a failed write must leave no scratch file behind.
std::size_t CountEntries(const fs::path& folder)
{
    std::size_t n = 0;
    for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it)
        ++n;
    return n;
}

// Limits how large a file this process may write, so a write fails part-way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        struct rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    struct rlimit previous_ {};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace

TEST(WholeFile, GetFileContentReadsUpToLimitAndFirstZero)
{
    vdtest::TempDir t;
    const wxString ten = (t.write("ten", "0123456789")).string();
    const wxString zero = (t.write("zero", std::string("ab\0cd", 5))).string();
    struct Row {
        const char* name;
        wxString path;
        size_t max;
        std::string out;
    } rows[] = {
        {"limit 2", ten, 2, "01"},
        {"whole", ten, 0, "0123456789"},
        {"limit above size", ten, 100, "0123456789"},
        {"stops at zero byte", zero, 0, "ab"},
    };
    for (const Row& r : rows) {
        std::string out = "old";
        EXPECT_EQ(GetFileContent(r.path, out, r.max), 1) << r.name;
        EXPECT_EQ(out, r.out) << r.name;
    }
    std::string out = "untouched";
    EXPECT_EQ(GetFileContent(wxString((t / "missing").string()), out, 0), 0);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(GetFileContent((t / "ten").string(), out, 3), 1);
    EXPECT_EQ(out, "012");
}

TEST(WholeFile, SetFileContentReplacesWholeAndKeepsPermissions)
{
    vdtest::TempDir t;
    const fs::path file = t.write("config", "old contents");
    ::chmod(file.c_str(), 0600);
    size_t written = 0;
    ASSERT_EQ(SetFileContent(file.string(), "new", &written, 1), 1);
    EXPECT_EQ(written, 3u);
    EXPECT_EQ(vdtest::readBytes(file), "new");
    EXPECT_EQ(ModeOf(file), 0600u) << "a private file stays private";
    EXPECT_EQ(CountEntries(t.path()), 1u) << "no backup or scratch file left";

    // A file of the old backup name is none of this writer's business.
    t.write("config.$$$", "someone else's");
    ASSERT_EQ(SetFileContent(file.string(), "newer", nullptr, 0), 1);
    EXPECT_EQ(vdtest::readBytes(t / "config.$$$"), "someone else's");

    // Empty data is refused and changes nothing.
    EXPECT_EQ(SetFileContent(file.string(), "", &written, 0), 0);
    EXPECT_EQ(vdtest::readBytes(file), "newer");

    // Through a link the file at its end gets the contents; the link stays a link.
    fs::create_symlink(file, t / "link");
    ASSERT_EQ(SetFileContent((t / "link").string(), "via link", nullptr, 0), 1);
    EXPECT_TRUE(fs::is_symlink(t / "link"));
    EXPECT_EQ(vdtest::readBytes(file), "via link");
}

TEST(WholeFile, FailedWritesLeaveTheOriginalWhole)
{
    vdtest::TempDir t;
    const fs::path file = t.write("data", "original");
    const std::string big(64 * 1024, 'x');
    {
        FileSizeLimit limit(4096); // the new contents cannot be written whole
        size_t written = 99;
        EXPECT_EQ(SetFileContent(file.string(), big, &written, 1), 0);
        EXPECT_EQ(written, 0u);
        EXPECT_EQ(WriteWholeFileAtomic(file.string(), "", big.data(), big.size()), false);
    }
    EXPECT_EQ(vdtest::readBytes(file), "original");
    EXPECT_EQ(CountEntries(t.path()), 1u);

    // A device is never replaced by a regular file, and its write failure is reported.
    EXPECT_EQ(SetFileContent("/dev/full", "x", nullptr, 1), 0);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(WriteToFile(L"/dev/full", "abc", 3, 0, 1), 0);

    // A folder that cannot be written to (not for the superuser, who may write anywhere).
    if (::geteuid() != 0) {
        fs::create_directory(t / "ro");
        const fs::path inner = t.write("ro/kept", "kept");
        ::chmod((t / "ro").c_str(), 0555);
        EXPECT_EQ(SetFileContent(inner.string(), "changed", nullptr, 0), 0);
        EXPECT_EQ(vdtest::readBytes(inner), "kept");
    }
}

TEST(WholeFile, WriteToFileAlwaysAppends)
{
    vdtest::TempDir t;
    const std::wstring path = (t / "log").wstring();
    EXPECT_EQ(WriteToFile(path.c_str(), "one", 3, 0, 0), 1);
    EXPECT_EQ(WriteToFile(path.c_str(), "two", 3, 1, 0), 1);
    EXPECT_EQ(vdtest::readBytes(t / "log"), "onetwo");
    EXPECT_EQ(WriteToFile(L"", "x", 1, 0, 0), 0);
    EXPECT_EQ(WriteToFile((t / "no/such/folder").wstring().c_str(), "x", 1, 0, 0), 0);
}

TEST(WholeFile, ConvertFileToUniWritesLittleEndianWithMark)
{
    vdtest::TempDir t;
    const fs::path marked = t.write("marked", std::string("\xFF\xFE" "a\0", 4));
    EXPECT_EQ(ConvertFileToUni(marked.wstring().c_str(), nullptr, 0, 0), 1);
    EXPECT_EQ(vdtest::readBytes(marked), std::string("\xFF\xFE" "a\0", 4));

    const fs::path empty = t.write("empty", "");
    EXPECT_EQ(ConvertFileToUni(empty.wstring().c_str(), nullptr, 0, 0), 1);
    EXPECT_EQ(vdtest::readBytes(empty), "\xFF\xFE");

    const fs::path text = t.write("text", "ab");
    const fs::path out = t / "out";
    EXPECT_EQ(ConvertFileToUni(text.wstring().c_str(), out.wstring().c_str(), 0, 0), 1);
    EXPECT_EQ(vdtest::readBytes(out), std::string("\xFF\xFE" "a\0b\0", 6));
    EXPECT_EQ(vdtest::readBytes(text), "ab");

    // A zero byte in the source is kept, and so is everything after it.
    const fs::path withZero = t.write("zero", std::string("a\0b", 3));
    EXPECT_EQ(ConvertFileToUni(withZero.wstring().c_str(), nullptr, 0, 0), 1);
    EXPECT_EQ(vdtest::readBytes(withZero), std::string("\xFF\xFE" "a\0\0\0b\0", 8));

    EXPECT_EQ(ConvertFileToUni(static_cast<const char*>(nullptr), "x", 0, 0), 0);
}
