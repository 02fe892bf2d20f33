// Existence and kind tests, the find-first / find-next search, archive names and attribute helpers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>
#include <set>
#include <fcntl.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/paths/ArchiveKind.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileTests.h"
#include "foundation/files/ProcessUmask.h"
#include "support/TempDir.h"

using namespace korta_util;
using vdtest::ModeOf;
namespace fs = std::filesystem;

namespace {

// Gives the path's wide form by value, so in `W(p).c_str()` the pointer lives only until the end
// of the full expression. Pass it straight into a call, and never keep it in a variable.
std::wstring W(const fs::path& p) { return p.wstring(); }

} // namespace

TEST(ArchiveKind, ExtensionsAndClassification)
{
    // Letter case matters here: "a.RAR" gives nothing, while "a.Jar.jar" gives "jar" from its last
    // part. A "tar.gz" is still found with ".bak" behind it, but "gz" before ".txt" is not. A
    // folder's name, as in "/dir.zip/a.txt", has no say.
    struct Ext {
        const char* name;
        const char* ext;
    } exts[] = {{"/x/a.tar.gz", "tar.gz"}, {"a.gz", "gz"},     {"a.tar.gz.bak", "tar.gz"}, {"a.gz.txt", "-"},
                {"a.tar.zip", "-"},        {"a.RAR", "-"},     {"a.rar", "rar"},           {"a.tar.bz2", "tar.bz2"},
                {"a.tgz", "tgz"},          {"a.Jar.jar", "jar"}, {"/dir.zip/a.txt", "-"}};
    for (const Ext& e : exts) {
        // Preset to "-", so a row that expects "-" passes when the call leaves the string as it
        // was.
        wxString ext = "-";
        GetArchiveExtension(e.name, ext);
        EXPECT_EQ(ext, e.ext) << e.name;
    }

    vdtest::TempDir t;
    // A real folder with an archive's name, for the row where what is on disk must win over the
    // extension.
    fs::create_directory(t / "folder.zip");
    const wxString d = t.path().string();
    // Here case is ignored, unlike in the extension table above: "x.TAR" and "x.Tb2" count. A
    // plain ".gz" is classed with the tars, "a.tar.zip" and "x.tar.xz" are ordinary files, a
    // trailing slash changes nothing, and an empty path is a file.
    struct Kind {
        wxString path;
        unsigned long code;
    } kinds[] = {
        {"x.zip", VD_ARCHIVE_ZIP},     {"x.tar.gz", VD_ARCHIVE_TAR},    {"x.tgz", VD_ARCHIVE_TAR},
        {"x.gz", VD_ARCHIVE_TAR},      {"x.tbz", VD_ARCHIVE_TARBZ2},    {"x.tar.bz2", VD_ARCHIVE_TARBZ2},
        {"x.TAR", VD_ARCHIVE_TAR},     {"x.tar.xz", VD_PATH_FILE},      {"x.txt", VD_PATH_FILE},
        {"a.tar.zip", VD_PATH_FILE},   {"x.JAR", VD_ARCHIVE_JAR},       {"x.rar", VD_ARCHIVE_RAR},
        {"x.Tb2", VD_ARCHIVE_TARBZ2},  {"/d.zip/x.txt", VD_PATH_FILE},  {"x.tar/", VD_ARCHIVE_TAR},
        {d, VD_PATH_FOLDER},           {d + "/folder.zip", VD_PATH_FOLDER}, {"", VD_PATH_FILE},
    };
    for (const Kind& k : kinds)
        EXPECT_EQ(IsArchiveOrFolderOrFile(k.path, 0), k.code) << k.path;

    // The answer is 1 when the first path lies inside the archive named second. The archive
    // compared with itself, even in other letter case, gives 0, and so does an empty archive name.
    EXPECT_EQ(IsCompressed("/a/X.zip", "/a/x.ZIP"), 0);
    EXPECT_EQ(IsCompressed("/a/x.zip/in.txt", "/a/x.zip"), 1);
    EXPECT_EQ(IsCompressed("/a/x.zip", ""), 0);
}

TEST(FileTests, ExistenceAndKind)
{
    vdtest::TempDir t;
    // Five bytes, the size that VD_GetFileSize must report further down.
    const fs::path file = t.write("f.txt", "12345");
    fs::create_directory(t / "dir");
    t.write("real.zip", "PK");
    t.write("real.tar", "t");
    t.write("real.tbz", "b");
    fs::create_symlink(t / "dir", t / "link-to-dir");

    // The second argument chooses the question: true asks for a file, false for a folder or
    // something that stands in for one.
    EXPECT_TRUE(IsFileExistW(W(file).c_str(), true));
    EXPECT_TRUE(IsFileExistW((W(file) + L"/").c_str(), true)) << "a trailing / is ignored";
    EXPECT_FALSE(IsFileExistW(W(t / "dir").c_str(), true));
    EXPECT_TRUE(IsFileExistW(W(t / "dir").c_str(), false));
    EXPECT_TRUE(IsFileExistW(W(t / "link-to-dir").c_str(), false));
    EXPECT_TRUE(IsFileExistW(W(t / "real.zip").c_str(), false)) << "an archive stands in for a folder";
    EXPECT_TRUE(IsFileExistW(W(t / "real.tar").c_str(), false));
    EXPECT_FALSE(IsFileExistW(W(t / "real.tbz").c_str(), false)) << "the bzip2 tar names do not";
    EXPECT_FALSE(IsFileExistW(W(file).c_str(), false));
    // Nothing on disk: an archive's name alone is not a folder.
    for (const char* ghost : {"ghost.zip", "ghost.rar", "ghost.jar", "ghost.tar.gz", "ghost.zip/"})
        EXPECT_FALSE(IsFileExistW(W(t / ghost).c_str(), false)) << ghost;
    // Null and empty paths are answered with false, whichever kind is asked for.
    EXPECT_FALSE(IsFileExistW(nullptr, false));
    EXPECT_FALSE(IsFileExistW(L"", true));

    // The code stays 0 for the folder and becomes VD_ERROR_NOT_FOUND for the missing path, though
    // both calls return 0. Only the code tells the two cases apart.
    int err = 0;
    EXPECT_EQ(FileExists(W(t / "dir").c_str(), &err), 0);
    EXPECT_EQ(err, 0) << "a folder is no file but not missing either";
    EXPECT_EQ(FileExists(W(t / "missing").c_str(), &err), 0);
    EXPECT_EQ(err, VD_ERROR_NOT_FOUND);
    // The error pointer is optional.
    EXPECT_EQ(FileExists(W(file).c_str(), nullptr), 1);

    // Both start at values the first call must not leave behind: an existing file has to turn 5
    // into 0 and true into false.
    int code = 5;
    bool folder = true;
    EXPECT_EQ(PathExistsExW(W(file).c_str(), code, &folder), 1);
    EXPECT_FALSE(folder);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(PathExistsExW(W(t / "dir").c_str(), code, &folder), 1);
    EXPECT_TRUE(folder);
    EXPECT_EQ(PathExistsExW(W(t / "missing").c_str(), code, &folder), 0);
    EXPECT_EQ(code, VD_ERROR_NOT_FOUND);
    EXPECT_EQ(PathExists((W(t / "dir") + L"  ").c_str()), 1) << "white space at the end is trimmed";
    EXPECT_TRUE(IsFileFolderExists(W(file).c_str()));
    EXPECT_FALSE(IsFileFolderExists(W(t / "missing").c_str()));

    // IsDir answers in two parts: "A.ZIP" is no folder, yet the flag is raised for it. The
    // capitals show that case does not matter to the flag.
    bool archive = false;
    t.write("A.ZIP", "PK");
    EXPECT_FALSE(IsDir(W(t / "A.ZIP").c_str(), archive));
    EXPECT_TRUE(archive);
    // Lowered by hand, since it is still true from "A.ZIP" and the plain file must be seen to
    // leave it false.
    archive = false;
    EXPECT_FALSE(IsDir(W(file).c_str(), archive));
    EXPECT_FALSE(archive);
    EXPECT_TRUE(IsDir(W(t / "dir").c_str(), archive));

    EXPECT_EQ(VD_GetFileSize(W(file).c_str()), 5u);
    // A missing file and a folder both give 0, so a size of 0 does not prove that an empty file is
    // there.
    EXPECT_EQ(VD_GetFileSize(W(t / "missing").c_str()), 0u);
    EXPECT_EQ(VD_GetFileSize(W(t / "dir").c_str()), 0u) << "a folder has no size";
    // Here the pattern does filter: "*.txt" finds f.txt and gives 0, a pattern without a match
    // gives VD_ERROR_NO_MATCH, and null gives -1.
    EXPECT_EQ(VD_FindFile(W(t / "*.txt").c_str()), 0);
    EXPECT_EQ(VD_FindFile(W(t / "*.none").c_str()), VD_ERROR_NO_MATCH);
    EXPECT_EQ(VD_FindFile(nullptr), -1);
}

// A pipe's size is read from its entry: opening it would wait for a writer that never comes.
TEST(FileTests, APipesSizeIsReadWithoutWaitingForAWriter)
{
    vdtest::TempDir t;
    const fs::path pipe = t / "pipe";
    // Nobody has the pipe open for writing, so a plain blocking open for reading would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::promise<unsigned long long> size;
    std::future<unsigned long long> read = size.get_future();
    // The size is read on a second thread, so that a hang there can be noticed here. The lambda
    // holds size and pipe by reference, and the join below keeps both alive long enough.
    std::thread reader([&size, &pipe] { size.set_value(VD_GetFileSize(W(pipe).c_str())); });
    const bool answered = read.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    // A reader left waiting is let go by a writer that opens and closes at once.
    for (int tries = 0; !answered && tries < 50; ++tries) {
        // A non-blocking open for writing fails at once while no reader is on the pipe. That is
        // why it is tried up to 50 times with 100 ms between tries, about five seconds in all.
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        if (read.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready)
            break;
    }
    // The join comes before the checks: destroying a std::thread that is still joinable ends the
    // whole program.
    reader.join();
    EXPECT_TRUE(answered) << "the size was read by opening the pipe";
    EXPECT_EQ(read.get(), 0u);
}

TEST(FileTests, FolderContentsAndIconKinds)
{
    vdtest::TempDir t;
    fs::create_directories(t / "empty");
    // A file whose name starts with a dot still counts as content, both for the files flag and for
    // the icon below.
    t.write("hidden-only/.h", "h");
    fs::create_directories(t / "sub-only/s");
    // Each flag starts opposite to what the first call must report, so a call that wrote nothing
    // would fail.
    bool files = false, folders = true;
    EXPECT_TRUE(VD_IsFolder(W(t / "hidden-only").c_str(), &files, &folders));
    EXPECT_TRUE(files);
    EXPECT_FALSE(folders);
    EXPECT_TRUE(VD_IsFolder(W(t / "sub-only").c_str(), &files, &folders));
    EXPECT_FALSE(files);
    EXPECT_TRUE(folders);
    // Both flag pointers may be null, and a file is not a folder even when its parent is one.
    EXPECT_FALSE(VD_IsFolder(W(t / "hidden-only/.h").c_str(), nullptr, nullptr));

    // An empty folder sets 0 and a folder with content sets the number passed in. A path that is
    // no folder leaves the variable alone, so the last call keeps 7 and does not store 3.
    unsigned char icon = 9;
    SetIconType(icon, 7, W(t / "empty").c_str());
    EXPECT_EQ(icon, 0);
    SetIconType(icon, 7, W(t / "hidden-only").c_str());
    EXPECT_EQ(icon, 7);
    SetIconType(icon, 3, W(t / "hidden-only/.h").c_str());
    EXPECT_EQ(icon, 7) << "not a folder: unchanged";

    // Starts with old text to show that each call sets the extension anew. Kind 3 gives 3 with an
    // extension and 4 without one, while kind 2 comes back as it is with the extension emptied. An
    // empty name gives -1.
    wxString ext = "stale";
    EXPECT_EQ(VD_GetFileIcon(L"x.txt", 3, ext, false), 3);
    EXPECT_EQ(ext, "txt");
    EXPECT_EQ(VD_GetFileIcon(L"Makefile", 3, ext, false), 4);
    EXPECT_EQ(ext, "");
    EXPECT_EQ(VD_GetFileIcon(L"x.txt", 2, ext, false), 2);
    EXPECT_EQ(ext, "");
    EXPECT_EQ(VD_GetFileIcon(L"", 3, ext, false), -1);
    // With true as the last argument, the first one is the extension itself and not a file name.
    // The result is 3 although 0 was passed.
    EXPECT_EQ(VD_GetFileIcon(L"cpp", 0, ext, true), 3);
    EXPECT_EQ(ext, "cpp");
}

TEST(FileTests, FindFirstAndNextListEveryEntry)
{
    vdtest::TempDir t;
    t.write("a/one.txt", "1");
    t.write("a/two.dat", "22");
    t.write("a/.hidden", "h");
    fs::create_directory(t / "a/sub");
    // Longer than a folder entry may be. Its first 255 characters are used below.
    const std::string longName(300, 'n');

    wxString handle;
    wxDir dir;
    WIN32_FIND_DATA_VDX data;
    std::set<std::string> names;
    // Find-first already delivers an entry in handle and data, hence the do-while: a plain while
    // loop on find-next would skip that entry.
    ASSERT_TRUE(VD_FindFirstFile((W(t / "a") + L"/*.txt").c_str(), handle, dir, &data));
    do {
        names.insert(handle.ToStdString());
        if (handle == "two.dat") {
            EXPECT_EQ(data.dwFileAttributes, VD_FILE_ATTRIBUTE_NORMAL);
            EXPECT_EQ(data.nFileSizeLow, 2u);
        }
        if (handle == "sub") {
            EXPECT_EQ(data.dwFileAttributes, VD_FILE_ATTRIBUTE_DIRECTORY);
        }
        // The two dot entries are listed like the rest but carry no attribute at all, not even the
        // directory one.
        if (handle == "." || handle == "..") {
            EXPECT_EQ(data.dwFileAttributes, 0u);
        }
    } while (VD_FindNextFile(handle, dir, &data));
    // Compared as a set, because a folder hands out its entries in no fixed order.
    EXPECT_EQ(names, (std::set<std::string>{".", "..", ".hidden", "one.txt", "sub", "two.dat"}))
        << "the pattern does not filter";

    // One path asked about itself.
    wxDir unused;
    // Without a wildcard the path itself is looked up and no listing is started, so find-next on
    // the same wxDir returns false below.
    ASSERT_TRUE(VD_FindFirstFile(W(t / "a/two.dat").c_str(), handle, unused, &data));
    EXPECT_EQ(data.dwFileAttributes, VD_FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(data.nFileSizeLow, 2u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    EXPECT_STREQ(data.cFileName, L"two.dat");
    EXPECT_FALSE(VD_FindFirstFile(W(t / "a/missing").c_str(), handle, unused, &data));
    EXPECT_FALSE(VD_FindNextFile(handle, unused, nullptr));

    // A long name is cut so the field still ends with a zero.
    t.write("b/" + longName.substr(0, 255), "x");
    wxDir b;
    ASSERT_TRUE(VD_FindFirstFile((W(t / "b") + L"/*").c_str(), handle, b, &data));
    // Guards the check inside the loop, which would pass unnoticed if the long entry were never
    // met.
    bool sawLong = false;
    do {
        if (handle.length() == 255) {
            sawLong = true;
            EXPECT_EQ(std::wcslen(data.cFileName), 255u);
        }
        // Checked for every entry and not just the long one: the last slot of the name field is
        // zero even after a short name.
        EXPECT_EQ(data.cFileName[VD_MAX_PATH - 1], L'\0');
    } while (VD_FindNextFile(handle, b, &data));
    EXPECT_TRUE(sawLong);
}

TEST(FileTests, AttributesAndTimes)
{
    vdtest::TempDir t;
    const fs::path file = t.write("f", "x");
    const fs::path other = t.write("g", "y");
    ::chmod(file.c_str(), 0400);
    // 0x81 joins the normal bit 0x80 with the read-only bit 0x01. The file was just set to 0400,
    // so ending up writable shows which bit decided.
    EXPECT_TRUE(KORTA_SetFileAttributes(W(file).c_str(), 0x81, 0)) << "normal wins over read-only";
    // Normal means the mode of a newly made file: with a umask of 022 this is 0666 & ~022 = 0644.
    EXPECT_EQ(ModeOf(file), 0666u & ~vd::ProcessUmask());
    ::chmod(file.c_str(), 0640);
    EXPECT_TRUE(KORTA_SetFileAttributes(W(file).c_str(), 0, 0));
    EXPECT_EQ(ModeOf(file), 0640u) << "nothing asked, nothing changed";
    EXPECT_TRUE(KORTA_SetFileAttributes(W(file).c_str(), VD_FILE_ATTRIBUTE_NORMAL, 0600));
    EXPECT_EQ(ModeOf(file), 0600u) << "a stat mode wins";
    EXPECT_FALSE(KORTA_SetFileAttributes(L"", 0x80, 0));
    // With true the call returns the stat mode, whose file type bits the mask 07777 removes. With
    // false it returns attribute bits, as for the folder below.
    EXPECT_EQ(KORTA_GetFileAttributes(W(file).c_str(), true) & 07777, 0600u);
    EXPECT_EQ(KORTA_GetFileAttributes(W(t.path()).c_str(), false), VD_FILE_ATTRIBUTE_DIRECTORY);
    // A writable private file reports nothing to restore, so passing it back never widens it.
    const unsigned long attrs = KORTA_GetFileAttributes(W(file).c_str(), false);
    // If the attributes held the normal bit, passing them back would set 0666 less the umask and
    // open a 0600 file to others.
    KORTA_SetFileAttributes(W(file).c_str(), attrs, 0);
    EXPECT_EQ(ModeOf(file), 0600u);

    EXPECT_FALSE(IsReadOnlyFile(W(t / "missing").c_str()));
    EXPECT_FALSE(IsReadOnlyFile(nullptr));

    // utimensat takes the access time first and the modification time second. Two different values
    // show that CopyFileTime does not swap them.
    struct timespec times[2] = {{1000000, 0}, {2000000, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    CopyFileTime(file.string(), other.string());
    struct stat st {};
    ::stat(other.c_str(), &st);
    EXPECT_EQ(st.st_mtim.tv_sec, 2000000);
    EXPECT_EQ(st.st_atim.tv_sec, 1000000);
    CopyFileTime((t / "missing").string(), other.string()); // nothing to copy from: nothing happens
    ::stat(other.c_str(), &st);
    EXPECT_EQ(st.st_mtim.tv_sec, 2000000);
}

// A file of the longest name a folder holds is written beside itself and put in place like any other, new or
// over the old one, and nothing is left beside it.
TEST(AtomicFile, TheLongestNameIsWrittenNewAndReplaced)
{
    vdtest::TempDir dir;
    // 255 bytes fill a file name completely, so a temporary name cannot be made by adding anything
    // to this one.
    const std::string name(255, 'n');
    // The first pass creates the file, the second replaces it under the same name.
    for (const char* text : {"first", "second"}) {
        AtomicFile file(wxString::FromUTF8((dir / name).string()), true);
        ASSERT_TRUE(file.Open()) << text;
        ASSERT_TRUE(file.Write(text, std::strlen(text)));
        ASSERT_TRUE(file.Commit(-1, false));
        EXPECT_EQ(vdtest::readBytes(dir / name), text);
        // A single entry means the temporary is gone. One left behind would make two.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
    }
}

// A target that is there but no regular file stays what it is, and the caller is told why in errno.
TEST(AtomicFile, ATargetThatIsNoRegularFileIsRefusedWithItsReason)
{
    vdtest::TempDir dir;
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const struct {
        const char* name;
        int error;
    } rows[] = {{"folder", EISDIR}, {"pipe", EINVAL}};
    for (const auto& row : rows) {
        AtomicFile file(wxString::FromUTF8((dir / row.name).string()), true);
        // Set to a value no row expects, so an Open that fails without setting errno is caught.
        errno = EEXIST;
        EXPECT_FALSE(file.Open()) << row.name;
        EXPECT_EQ(errno, row.error) << row.name;
    }
    // The two entries are the folder and the pipe themselves.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2) << "no temporary is left";
}

// A temporary name beside a target fits the longest name its folder holds, however short that is, keeping the
// target's name as far as it fits and the tail whole; a folder that cannot be asked holds the system's longest.
TEST(AtomicFile, TemporaryNameFitsTheFoldersLongestName)
{
    // Room for the name is the limit less the leading dot and the seven characters of the tail.
    // With a limit of 14 that is 14 - 1 - 7 = 6, so 40 letters are cut to 6. With a limit of 4
    // nothing is left, yet one letter is kept and the result is longer than the limit.
    const struct {
        const char* name;
        std::string target;
        std::size_t longest;
        std::string pattern;
    } rows[] = {
        {"a short name is kept", "/d/a.txt", 255, "/d/.a.txt.XXXXXX"},
        {"a long name is cut to the folder's limit", "/d/" + std::string(40, 'n'), 14, "/d/.nnnnnn.XXXXXX"},
        {"the name exactly filling the limit stays whole", "/d/" + std::string(6, 'n'), 14, "/d/.nnnnnn.XXXXXX"},
        {"a limit below the tail still keeps a letter", "/d/abc", 4, "/d/.a.XXXXXX"},
        {"a name without a folder is beside it here", "abc", 255, "./.abc.XXXXXX"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(HiddenPatternBeside(row.target, ".XXXXXX", row.longest), row.pattern) << row.name;

    vdtest::TempDir dir;
    // No limit is passed, so the folder is asked, and this one does not exist. The 300 letters
    // exceed the fallback NAME_MAX, so the result must fill it exactly, with the tail as its last
    // seven characters.
    const std::string pattern = HiddenPatternBeside((dir / "missing" / std::string(300, 'n')).string(), ".XXXXXX");
    EXPECT_EQ(NativeNameOf(pattern).size(), std::size_t{NAME_MAX});
    EXPECT_EQ(NativeNameOf(pattern).substr(NAME_MAX - 7), ".XXXXXX");
}
