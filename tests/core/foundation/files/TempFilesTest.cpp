// Temporary files (exclusive, registered with their session) and unique private temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/services/SessionContext.h"
#include "foundation/files/TempFiles.h"
#include "support/TempDir.h"

using namespace korta_util;
namespace fs = std::filesystem;

using vdtest::ModeOf;

namespace {

// Answers the program's temporary folder from a test folder.
class TestPaths final : public vd::ProgramPaths {
public:
    explicit TestPaths(wxString temp) : temp_(std::move(temp)) {}
    wxString TempPath(bool withSep) const override { return withSep ? temp_ + "/" : temp_; }

private:
    // Kept without a trailing separator, which TempPath adds on request.
    wxString temp_;
};

// Stands in for a running session: it keeps the paths registered with it in order, so that a test
// can compare them with the files made.
class RecordingSession final : public vd::SessionContext {
public:
    int GetCompareMode() const override { return VD_MODE_TEXT; }
    int GetSessionId() const override { return 7; }
    int SessionAbortState() const override { return 0; }
    void RegisterTempFile(const std::wstring& path) override { files.push_back(path); }
    std::vector<std::wstring> files;
};

} // namespace

TEST(TempFiles, EmptyTempFilesAreNewPrivateAndRegistered)
{
    vd::AppServices app;
    vd::InstallAppServices(&app);
    std::wstring first, second;
    // The number is the session the file is registered for, and a null folder means the system's
    // temporary folder.
    ASSERT_TRUE(CreateEmptyTempFile(first, 4, nullptr));
    ASSERT_TRUE(CreateEmptyTempFile(second, -1, nullptr));
    // The services live on this stack frame, so the global pointer is cleared before they go. The
    // object itself can still be asked below.
    vd::InstallAppServices(nullptr);

    const std::wstring prefix = (wxFileName::GetTempDir() + "/VDX-").ToStdWstring();
    for (const std::wstring& name : {first, second}) {
        EXPECT_EQ(name.substr(0, prefix.size()), prefix);
        // Six characters follow the prefix and make each name its own.
        EXPECT_EQ(name.size(), prefix.size() + 6);
        EXPECT_TRUE(fs::is_regular_file(name));
        EXPECT_EQ(fs::file_size(name), 0u);
        EXPECT_EQ(ModeOf(name), 0600u);
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(app.TakeFilesToDelete(4), std::vector<std::wstring>{first}) << "session 4 deletes its file";
    EXPECT_TRUE(app.TakeFilesToDelete(-1).empty()) << "-1 registers nothing";
    // These two lie in the shared temporary folder, which no TempDir clears, so they are removed
    // by hand.
    fs::remove(first);
    fs::remove(second);

    vdtest::TempDir t;
    RecordingSession session;
    std::wstring inFolder;
    // This overload registers with the session object directly. In a folder named by the caller
    // the file has only the six characters, without the "VDX-" prefix.
    ASSERT_TRUE(CreateEmptyTempFile(inFolder, &session, (t.path().wstring() + L"/").c_str()));
    EXPECT_EQ(fs::path(inFolder).parent_path(), t.path());
    EXPECT_EQ(fs::path(inFolder).filename().string().size(), 6u);
    EXPECT_EQ(session.files, std::vector<std::wstring>{inFolder});

    // A non-null value that is never dereferenced: the failing call must overwrite it with null.
    wchar_t* name = reinterpret_cast<wchar_t*>(1);
    EXPECT_EQ(CreateEmptyTempFile(name, -1, (t.path().wstring() + L"/missing/").c_str()), nullptr);
    EXPECT_EQ(name, nullptr);
}

TEST(TempFiles, TempFileWithContentNeverWritesThroughAPlantedLink)
{
    vdtest::TempDir t;
    const fs::path victim = t.write("victim", "precious");
    fs::create_symlink(victim, t / "VDX-planted");
    // The link is replaced by a regular file and its target keeps its bytes.
    ASSERT_TRUE(CreateTempFileWithContent((t / "VDX-planted").wstring().c_str(), "data", 4, false));
    EXPECT_EQ(vdtest::readBytes(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(t / "VDX-planted"));
    EXPECT_EQ(vdtest::readBytes(t / "VDX-planted"), "data");

    // Without Unicode: bytes at odd positions that are 0x00 or 0xFF go.
    const char utf16[] = {'a', 0, 'b', '\xFF', 'c', 'd'};
    // Of the six bytes, 0x00 at position 1 and 0xFF at position 3 are dropped. The 'd' at position
    // 5 is odd too but has neither value, so "abcd" remains.
    ASSERT_TRUE(CreateTempFileWithContent((t / "narrow").wstring().c_str(), utf16, sizeof utf16, true));
    EXPECT_EQ(vdtest::readBytes(t / "narrow"), "abcd");

    EXPECT_FALSE(CreateTempFileWithContent(L"", "x", 1, false));
    // A missing parent folder makes the call fail, and it is not created on the way.
    EXPECT_FALSE(CreateTempFileWithContent((t / "no/folder/x").wstring().c_str(), "x", 1, false));
    EXPECT_FALSE(fs::exists(t / "no"));
}

TEST(TempFiles, UniqueFoldersAreNumberedAndPrivate)
{
    vdtest::TempDir t;
    // Neither "deep" nor "base" exists yet; the first call has to make them.
    const wxString base = (t / "deep/base").string() + "/";
    wxString toClear;
    // The slash and the colon cannot stay in one folder name and become underscores, then the
    // first free number is added. The last argument receives the folder made and may be null.
    const wxString first = GetUniqueTempFolder(base.wc_str(), L"a/b:c", &toClear);
    EXPECT_EQ(first, base + "a_b_c0");
    EXPECT_EQ(toClear, first);
    EXPECT_TRUE(fs::is_directory(first.ToStdString()));
    EXPECT_EQ(ModeOf(first.ToStdString()), 0700u);
    EXPECT_EQ(GetUniqueTempFolder(base.wc_str(), L"a/b:c", nullptr), base + "a_b_c1");

    // Something planted under the next name (even a dangling link) is passed over, never used.
    fs::create_symlink(t / "nowhere", (base + "a_b_c2").ToStdString());
    EXPECT_EQ(GetUniqueTempFolder(base.wc_str(), L"a/b:c", nullptr), base + "a_b_c3");
    EXPECT_FALSE(fs::exists(t / "nowhere"));

    TestPaths paths((t / "progtmp").string());
    fs::create_directory(t / "progtmp");
    // A null base below takes the folder from these paths.
    vd::InstallProgramPaths(&paths);
    EXPECT_EQ(GetUniqueTempFolder(nullptr, L"x", nullptr), (t / "progtmp/x0").string());
    // Room for four characters and the ending zero, so the longer path is cut to its first four.
    wchar_t small[5];
    EXPECT_TRUE(GetTmpFileName(small, 5));
    EXPECT_EQ(std::wstring(small), (t / "progtmp/").wstring().substr(0, 4));
    // Cleared before paths goes out of scope. The next test also needs the built-in paths back.
    vd::InstallProgramPaths(nullptr);
}

TEST(TempFiles, BuiltInTempFolderIsPrivate)
{
    const wxString folder = vd::GetProgramPaths().TempPath(false);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(vd::GetProgramPaths().TempPath(true), folder + "/");
    struct stat st {};
    // lstat looks at the entry itself, so a link to a folder would fail the S_ISDIR check.
    ASSERT_EQ(::lstat(folder.fn_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());

    vdtest::TempDir t;
    fs::create_directory(t / "mine");
    ::chmod((t / "mine").c_str(), 0777);
    // A folder that is already there with too wide a mode is narrowed to 0700, not refused.
    EXPECT_TRUE(vd::EnsurePrivateFolder((t / "mine").string()));
    EXPECT_EQ(ModeOf(t / "mine"), 0700u);
    // The link leads to a folder that has just passed, so only its being a link can be the reason
    // for refusal.
    fs::create_directory_symlink(t / "mine", t / "link");
    EXPECT_FALSE(vd::EnsurePrivateFolder((t / "link").string())) << "a link is never taken for the folder";
}
