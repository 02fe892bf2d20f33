// Finding programs and the running executable: fixed-place searches, `which` and the sibling products.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "foundation/services/AppServices.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/system/SiblingPrograms.h"
#include "foundation/system/SystemLookup.h"
#include "support/FakeProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestDirs.h"

namespace fs = std::filesystem;

namespace {

wxArrayString Strings(std::initializer_list<wxString> items)
{
    wxArrayString a;
    for (const wxString& s : items)
        a.Add(s);
    return a;
}

// A shared data folder of the test's choosing.
class SharePaths : public vd::ProgramPaths {
public:
    explicit SharePaths(wxString share) : share_(std::move(share)) { vd::InstallProgramPaths(this); }
    ~SharePaths() override { vd::InstallProgramPaths(nullptr); }
    wxString SharePath(bool withSep) const override { return withSep ? share_ + "/" : share_; }

private:
    wxString share_;
};

} // namespace

TEST(SystemSearch, AppPathIsTheRunningExecutablesFolder)
{
    // The test program is built into the tests folder of the build tree.
    const wxString expected = fs::canonical(fs::path(vdtest::BinaryDir()) / "tests").string();
    EXPECT_EQ(korta::GetAppPath(false), expected);
    EXPECT_EQ(korta::GetAppPath(true), expected + "/");
}

TEST(SystemSearch, FindFileInArrayTakesTheFirstRegularFile)
{
    vdtest::TempDir t;
    const wxString folder = t.path().string();
    t.write("second", "x");
    t.write("third", "x");
    fs::create_directory(t / "dir");
    fs::create_symlink(t / "third", t / "link-to-third");
    EXPECT_EQ(korta::FindFileInArray(Strings({folder + "/dir", folder + "/missing", folder + "/second",
                                              folder + "/third"})),
              folder + "/second");
    EXPECT_EQ(korta::FindFileInArray(Strings({folder + "/link-to-third"})), folder + "/link-to-third");
    EXPECT_EQ(korta::FindFileInArray(wxArrayString()), "");
    EXPECT_EQ(korta::FindFileInArray(Strings({folder + "/dir"})), "");
    EXPECT_EQ(korta_util::VD_FindFileInArray(Strings({folder + "/missing", folder + "/third"})), folder + "/third");
}

TEST(SystemSearch, WhichFindsProgramsAndNeverReadsANameAsAnOption)
{
    ASSERT_FALSE(korta::GetWhich().empty()) << "the system's which is needed here";
    EXPECT_TRUE(korta::GetWhich().StartsWith("/bin/which") || korta::GetWhich().StartsWith("/usr/bin/which"));
    const wxString sh = korta::Which("sh");
    EXPECT_TRUE(sh.EndsWith("/sh")) << sh;
    EXPECT_TRUE(fs::exists(sh.ToStdString()));
    EXPECT_EQ(korta::Which("vd-no-such-program-anywhere"), "");
    // An option-like name would make which print its usage text, which must not come back as a path.
    EXPECT_EQ(korta::Which("-a"), "");
    EXPECT_EQ(korta_util::VD_Which("-x", nullptr), "");
}

TEST(SystemSearch, InstalledLocalesReplaceWhatTheListHeld)
{
    wxArrayString locales = Strings({"stale entry"});
    korta::GetInstalledLocales(locales);
    ASSERT_FALSE(locales.empty());
    EXPECT_EQ(locales.Index("stale entry"), wxNOT_FOUND);
    EXPECT_NE(locales.Index("C"), wxNOT_FOUND) << "every system lists the C locale";
}

TEST(SystemSearch, VDWhichListsEveryFoundPathOnce)
{
    vdtest::TempDir bin;
    vdtest::ScopedEnv path("PATH", bin.path().string() + ":" + std::getenv("PATH"));
    const fs::path git = vdtest::WriteFakeProgram(bin.path(), "git");
    const wxString gitPath = git.string();

    // Found by the plain run and by the run through which's own path: listed once.
    CStringListW found;
    EXPECT_EQ(korta_util::VD_Which("git", &found), gitPath);
    EXPECT_EQ(found, CStringListW{gitPath.ToStdWstring()});

    // An entry the caller put first stays first and is the answer.
    CStringListW preset{L"/preset/git"};
    EXPECT_EQ(korta_util::VD_Which("git", &preset), "/preset/git");
    EXPECT_EQ(preset.size(), 2u);

    CStringListW none{L"/kept"};
    EXPECT_EQ(korta_util::VD_Which("vd-no-such-program-anywhere", nullptr), "");
    EXPECT_EQ(korta_util::VD_Which("vd-no-such-program-anywhere", &none), "/kept");
    EXPECT_EQ(none.size(), 1u);

    wxArrayString folders;
    folders.Add("stale");
    EXPECT_EQ(korta_util::FindExePath("ignored-name", 1, &folders), bin.path().string());
    EXPECT_EQ(folders, Strings({bin.path().string()}));
    EXPECT_EQ(korta_util::GetThrdPartyAppPath("git", false), gitPath);
}

TEST(SystemSearch, ProgramOnPathIsTheOneALaunchRuns)
{
    vdtest::TempDir plain, folder, runs;
    plain.write("tool", "not a program");
    fs::create_directory(folder / "tool");
    const fs::path tool = vdtest::WriteFakeProgram(runs.path(), "tool");
    fs::create_symlink(tool, runs / "link");
    vdtest::ScopedEnv path("PATH", plain.path().string() + ":" + folder.path().string() + ":" + runs.path().string());
    EXPECT_EQ(korta::ProgramOnPath("tool"), tool.string()) << "a file that cannot run and a folder are passed by";
    EXPECT_EQ(korta::ProgramOnPath("vd-no-such-program-anywhere"), "");
    EXPECT_TRUE(korta::IsSameFile((runs / "link").string(), tool.string()));
    EXPECT_FALSE(korta::IsSameFile((plain / "tool").string(), tool.string()));
    EXPECT_FALSE(korta::IsSameFile((runs / "missing").string(), (runs / "missing").string()));
}

TEST(SystemSearch, WhichByItsFullPathStillAnswersWhenTheOneOnPathIsAnother)
{
    vdtest::TempDir ahead, bin;
    // A `which` ahead of the system's that finds nothing: the run of the system's own by its full path answers.
    const fs::path other = ahead.write("which", "#!/bin/sh\nexit 1\n");
    fs::permissions(other, fs::perms::owner_all);
    const fs::path git = vdtest::WriteFakeProgram(bin.path(), "git");
    vdtest::ScopedEnv path("PATH", ahead.path().string() + ":" + bin.path().string() + ":/usr/bin:/bin");
    ASSERT_EQ(korta::ProgramOnPath("which"), other.string());
    EXPECT_EQ(korta_util::VD_Which("git", nullptr), git.string());
}

TEST(SystemSearch, SiblingProducts)
{
    vdtest::TempDir bin, share;
    vdtest::ScopedEnv path("PATH", bin.path().string() + ":/usr/bin:/bin");
    SharePaths paths(share.path().string());
    wxString exe = "untouched";

    // Nothing installed: the program's own launcher is missing too.
    EXPECT_FALSE(korta_util::IsVeldaneAvaliable(exe));
    EXPECT_EQ(exe, "");
    exe = "untouched";
    EXPECT_FALSE(korta_util::IsCorvathAvaliable(exe));
    EXPECT_FALSE(korta_util::IsMossgardAvaliable(exe));
    EXPECT_EQ(exe, "untouched");
    EXPECT_FALSE(korta_util::IsHarvikAvaliable(exe));
    EXPECT_EQ(korta_util::GetAppPath(true, true), "");

    // The launcher in the shared data folder.
    fs::create_directories(share.path() / "vdxl/bin");
    vdtest::WriteFakeProgram(share.path() / "vdxl/bin", "vdxl");
    EXPECT_TRUE(korta_util::IsVeldaneAvaliable(exe));
    EXPECT_EQ(exe, (share.path() / "vdxl/bin/vdxl").string());

    // Found on PATH.
    const fs::path vdx = vdtest::WriteFakeProgram(bin.path(), "vdx");
    const fs::path hvx = vdtest::WriteFakeProgram(bin.path(), "hvx");
    EXPECT_TRUE(korta_util::IsVeldaneAvaliable(exe));
    EXPECT_EQ(exe, vdx.string());
    EXPECT_TRUE(korta_util::IsHarvikAvaliable(exe));
    EXPECT_EQ(exe, hvx.string());
    EXPECT_EQ(korta_util::GetAppPath(true, false), vdx.string() + "/") << "the executable, not its folder";
    EXPECT_EQ(korta_util::GetAppPath(false, true), vdx.string());
}
