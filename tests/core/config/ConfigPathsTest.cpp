// Program folders: installation root override, shared data fallbacks, configuration files and the run's folder.
#include "ConfigFixture.h"

#include "config/InstallFolders.h"
#include "config/RunFolder.h"
#include "foundation/paths/ProgramPaths.h"
#include "foundation/files/TempFiles.h"
#include "support/ChildWork.h"
#include "support/ScopedEnv.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// The longest path the system takes, and what a folder name of the run needs after it (a slash and a UUID).
constexpr std::size_t kMaxPathBytes = 4095;
constexpr std::size_t kNoRoomForAName = 20;

wxString W(const fs::path& p)
{
    return wxString::FromUTF8(p.string());
}

// 36 characters: upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by hyphens.
bool IsUpperCaseUuid(const std::string& text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hexDigit = (text[i] >= '0' && text[i] <= '9') || (text[i] >= 'A' && text[i] <= 'F');
        if (hyphenPlace ? text[i] != '-' : !hexDigit)
            return false;
    }
    return true;
}

void Touch(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream{file};
}

TEST(InstallFolders, FollowTheRootThenTheDefaultThenThePrefix)
{
    TempDir t;
    const fs::path prefix = t / "prefix";
    const fs::path exeDir = prefix / "bin";
    const fs::path optShare = t / "opt" / "share" / "vdx";
    const fs::path root = t / "root";
    fs::create_directories(exeDir);
    fs::create_directories(optShare);
    fs::create_directories(root);
    const std::string marker = vdconfig::kShareMarkerFile.utf8_string();

    struct Row {
        const char* name;
        bool optMarker, prefixMarker, rootShareMarker, rootBin;
        wxString rootValue;
        wxString share, bin;
    } const rows[] = {
        {"default share folder", true, false, false, false, "", W(optShare), W(exeDir)},
        {"prefix share folder", false, true, false, false, "", W(prefix / "share" / "vdx"), W(exeDir)},
        {"no marker anywhere: the prefix", false, false, false, false, "", W(prefix), W(exeDir)},
        {"default wins over prefix", true, true, false, false, "", W(optShare), W(exeDir)},
        {"root share without root bin", true, true, true, false, W(root), W(root / "share" / "vdx"), W(exeDir)},
        {"root share and bin", false, false, true, true, W(root), W(root / "share" / "vdx"), W(root / "bin")},
        {"root bin without root share", false, true, false, true, W(root), W(prefix / "share" / "vdx"), W(root / "bin")},
        {"root that does not exist", false, true, true, true, W(t / "nowhere"), W(prefix / "share" / "vdx"), W(exeDir)},
        {"root taken as written", false, false, true, true, W(root) + "/", W(root) + "//share/vdx", W(root) + "//bin"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(optShare / marker);
        fs::remove_all(prefix / "share");
        fs::remove_all(root / "share");
        fs::remove_all(root / "bin");
        if (row.optMarker)
            Touch(optShare / marker);
        if (row.prefixMarker)
            Touch(prefix / "share" / "vdx" / marker);
        if (row.rootShareMarker)
            Touch(root / "share" / "vdx" / marker);
        if (row.rootBin)
            Touch(root / "bin" / "vdx");
        const vdconfig::InstallFolders found = vdconfig::ResolveInstallFolders(row.rootValue, W(exeDir), W(optShare));
        EXPECT_EQ(found.shareDir, row.share);
        EXPECT_EQ(found.binDir, row.bin);
    }
}

TEST(RunFolder, IsPrivateNewAndNeverTheRoot)
{
    TempDir t;
    const wxString root = W(t.path());
    wxString id;

    const wxString made = vdconfig::CreatePrivateRunFolder(root, [] { return wxString("ABC"); }, id);
    EXPECT_EQ(made, root + "/ABC");
    EXPECT_EQ(id, "ABC");
    struct stat st {};
    ASSERT_EQ(::stat(made.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A name already taken is not reused: the next one is tried.
    int calls = 0;
    const wxString second =
        vdconfig::CreatePrivateRunFolder(root, [&] { return wxString(calls++ == 0 ? "ABC" : "DEF"); }, id);
    EXPECT_EQ(second, root + "/DEF");

    // No id at all, or only taken ones: still a fresh folder of its own below the root.
    for (auto source : {std::function<wxString()>([] { return wxString(); }),
                        std::function<wxString()>([] { return wxString("ABC"); })}) {
        const wxString fallback = vdconfig::CreatePrivateRunFolder(root, source, id);
        ASSERT_FALSE(fallback.empty());
        EXPECT_NE(fallback, root);
        EXPECT_EQ(fallback, root + "/" + id);
        ASSERT_EQ(::stat(fallback.fn_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }

    EXPECT_EQ(vdconfig::CreatePrivateRunFolder(W(t / "missing"), [] { return wxString("X"); }, id), "");
    EXPECT_EQ(vdconfig::CreatePrivateRunFolder("", [] { return wxString("X"); }, id), "");
    EXPECT_EQ(id, "");
}

// A process of its own (args: the root, the id) that makes a run folder named id below root, says whether it made
// it, and waits to be killed.
VD_CHILD_WORK(OwnRunFolder)
{
    const std::string id = args.at(1);
    wxString made;
    vdconfig::CreatePrivateRunFolder(W(args.at(0)), [&] { return wxString(id); }, made);
    const char done = made == id ? 'y' : 'n';
    if (::write(STDOUT_FILENO, &done, 1) != 1)
        return 3;
    for (;;)
        ::pause();
}

// The owner of a run folder named id below root, once it has made it; null when it could not.
std::unique_ptr<RunningChild> StartRunFolderOwner(const fs::path& root, const std::string& id)
{
    auto owner = std::make_unique<RunningChild>(OwnRunFolder, ChildArgs{root.string(), id});
    char done = 0;
    return owner->ReadByte(done) && done == 'y' ? std::move(owner) : nullptr;
}

TEST(RunFolder, StartUpSweepRemovesOnlyFoldersOfEndedOwners)
{
    TempDir t;
    const fs::path root = t.path();
    const auto killed = StartRunFolderOwner(root, "KILLED");
    const auto alive = StartRunFolderOwner(root, "ALIVE");
    ASSERT_TRUE(killed);
    ASSERT_TRUE(alive);
    t.write("KILLED/VDX-copy.txt", "left by the killed run");
    killed->Kill();

    wxString id;
    const wxString own = vdconfig::CreatePrivateRunFolder(W(root), [] { return wxString("OWN"); }, id);
    ASSERT_FALSE(own.empty());
    // Look-alikes that are not ours to delete: a folder without the mark, a folder whose mark is a link to a
    // mark file, and a link to the folder of an ended owner elsewhere.
    fs::create_directory(root / "PLAIN");
    t.write("PLAIN/keep.txt", "x");
    TempDir elsewhere;
    const auto outsideOwner = StartRunFolderOwner(elsewhere.path(), "OUTSIDE");
    ASSERT_TRUE(outsideOwner);
    outsideOwner->Kill();
    fs::create_directory_symlink(elsewhere / "OUTSIDE", root / "LINKED");
    fs::create_directory(root / "LINKMARK");
    fs::create_symlink(elsewhere / "OUTSIDE" / vdconfig::kRunFolderMark, root / "LINKMARK" / vdconfig::kRunFolderMark);
    // A link inside an abandoned folder goes with the folder; what it points to stays.
    const auto linkingOwner = StartRunFolderOwner(root, "LINKING");
    ASSERT_TRUE(linkingOwner);
    const fs::path target = t.write("target.txt", "outside the run folder");
    fs::create_symlink(target, root / "LINKING" / "link");
    linkingOwner->Kill();

    EXPECT_EQ(vdconfig::RemoveAbandonedRunFolders(W(root)), 2);
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "KILLED")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "LINKING")));
    EXPECT_EQ(readBytes(target), "outside the run folder");
    EXPECT_TRUE(fs::is_directory(root / "ALIVE"));
    EXPECT_TRUE(fs::is_directory(fs::path(own.ToStdString())));
    EXPECT_TRUE(fs::exists(root / "PLAIN" / "keep.txt"));
    EXPECT_TRUE(fs::is_symlink(root / "LINKED"));
    EXPECT_TRUE(fs::exists(elsewhere / "OUTSIDE" / vdconfig::kRunFolderMark));
    EXPECT_TRUE(fs::exists(fs::symlink_status(root / "LINKMARK" / vdconfig::kRunFolderMark)));

    // Once its owner ends, the folder that was in use goes on the next sweep.
    alive->Kill();
    EXPECT_EQ(vdconfig::RemoveAbandonedRunFolders(W(root)), 1);
    EXPECT_FALSE(fs::exists(root / "ALIVE"));
    EXPECT_TRUE(fs::is_directory(fs::path(own.ToStdString())));
    vdconfig::RemovePrivateRunFolder(own);
    EXPECT_EQ(vdconfig::RemoveAbandonedRunFolders(""), 0);
    EXPECT_EQ(vdconfig::RemoveAbandonedRunFolders(W(root / "missing")), 0);
}

// The start's sweep runs beside the start: the run folders this process makes meanwhile are never taken, and the
// sweep has ended, its killed run's folder gone, once it is waited for.
TEST(RunFolder, ABackgroundSweepSparesFoldersMadeMeanwhile)
{
    TempDir t;
    const fs::path root = t.path();
    const auto killed = StartRunFolderOwner(root, "KILLED");
    ASSERT_TRUE(killed);
    t.write("KILLED/VDX-copy.txt", "left by the killed run");
    killed->Kill();

    vdconfig::AbandonedRunFolderSweep sweep(W(root));
    std::vector<wxString> made;
    for (int i = 0; i < 20; ++i) {
        wxString id;
        made.push_back(vdconfig::CreatePrivateRunFolder(W(root), [i] { return wxString::Format("OWN%d", i); }, id));
    }
    EXPECT_EQ(sweep.Wait(), 1);
    EXPECT_EQ(sweep.Wait(), 0) << "asked again";
    EXPECT_FALSE(fs::exists(root / "KILLED"));
    for (const wxString& own : made) {
        ASSERT_FALSE(own.empty());
        EXPECT_TRUE(fs::is_directory(fs::path(own.ToStdString()))) << own;
        vdconfig::RemovePrivateRunFolder(own);
    }
}

class ProgramPathsSetup : public ConfigStoreTest {};

TEST_F(ProgramPathsSetup, FoldersOfAnOrdinaryRun)
{
    vdConfig* cfg = vdConfig::Instance();
    const wxString userFolder = W(UserFolder());
    EXPECT_EQ(cfg->ConfigPath(false), userFolder);
    EXPECT_EQ(cfg->ConfigPath(true), userFolder + "/");
    EXPECT_EQ(cfg->CommonConfigPath(false), W(home_ / ".korta" / "common"));
    EXPECT_TRUE(fs::is_directory(home_ / ".korta" / "common"));
    // The test program's own folder is the executables folder.
    EXPECT_EQ(cfg->BinPath(false), W(fs::canonical("/proc/self/exe").parent_path()));

    const wxString temp = cfg->TempPath(false);
    EXPECT_EQ(cfg->TempPath(true), temp + "/");
    EXPECT_EQ(W(fs::path(temp.utf8_string()).parent_path()), W(tmp_.path()));
    const std::string name = fs::path(temp.utf8_string()).filename().string();
    EXPECT_TRUE(IsUpperCaseUuid(name)) << name;
    struct stat st {};
    ASSERT_EQ(::stat(temp.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(ProgramPathsSetup, FoundationTemporaryFilesGoIntoTheRunsFolderWhileTheStoreLives)
{
    const wxString runFolder = vdConfig::Instance()->TempPath(false);
    EXPECT_EQ(vd::GetProgramPaths().TempPath(false), runFolder);
    wchar_t buffer[1024] = {0};
    korta_util::GetTmpFileName(buffer, 1024);
    EXPECT_EQ(wxString(buffer), runFolder + "/");

    vdConfig::Cleanup();
    EXPECT_NE(vd::GetProgramPaths().TempPath(false), runFolder) << "no seam left pointing at a freed store";
}

// A temporary root the run cannot make its folder in (here one whose path leaves no room for a name) leaves it
// without a folder: it says so, and nothing lands at the root of the disk instead.
TEST_F(ProgramPathsSetup, ATemporaryRootWithoutRoomIsToldAndNothingGoesToTheRoot)
{
    fs::path root = tmp_.path();
    while (root.string().size() < kMaxPathBytes - kNoRoomForAName)
        root /= std::string(std::min<std::size_t>(200, kMaxPathBytes - kNoRoomForAName - root.string().size()), 'd');
    fs::create_directories(root);
    ScopedEnv tmpdir("TMPDIR", root.string());
    vdConfig::Cleanup();
    vdConfig* cfg = vdConfig::Instance();
    EXPECT_TRUE(cfg->TempPath(false).empty());
    EXPECT_TRUE(cfg->TempPath(true).empty()) << "no folder is not the disk's root";
    const std::vector<wxString>& problems = cfg->ReadProblems();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const wxString& p) { return p.Contains(W(root)); }));

    wchar_t buffer[64] = {L'x', 0};
    korta_util::GetTmpFileName(buffer, 64);
    EXPECT_EQ(std::wstring(buffer), L"");
    const std::string name = tmp_.path().filename().string();
    const fs::path atRoot = fs::path("/") / (name + "0");
    EXPECT_TRUE(korta_util::GetUniqueTempFolder(nullptr, wxString(name).wc_str(), nullptr).empty());
    EXPECT_FALSE(fs::exists(atRoot));
    std::error_code ignored;
    fs::remove(atRoot, ignored);
}

// Every test and every run made one of these folders; none may outlive the store or the process that made it.
TEST_F(ProgramPathsSetup, TheRunsFolderGoesWithTheStoreAndAtTheProcesssNormalEnd)
{
    const fs::path first = vdConfig::Instance()->TempPath(false).utf8_string();
    Touch(first / "left by the run.txt");
    vdConfig::Cleanup();
    EXPECT_FALSE(fs::exists(first)) << "the store's destruction takes its folder and what is in it";

    // The program and most tests never destroy the store: the folder goes when the process ends. A forked
    // process ending so takes only its own folder, not the one its parent still uses.
    const fs::path parents = vdConfig::Instance()->TempPath(false).utf8_string();
    const fs::path childRoot = tmp_ / "child";
    fs::create_directories(childRoot);
    EXPECT_EXIT(
        {
            ::setenv("TMPDIR", childRoot.c_str(), 1);
            vdConfig::Cleanup();
            Touch(fs::path(vdConfig::Instance()->TempPath(false).utf8_string()) / "left by the run.txt");
            std::exit(fs::is_empty(childRoot) ? 3 : 0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(childRoot));
    EXPECT_TRUE(fs::is_directory(parents));
}

TEST_F(ProgramPathsSetup, InstallationRootFromTheEnvironment)
{
    const fs::path root = tmp_ / "install";
    Touch(root / "share" / "vdx" / vdconfig::kShareMarkerFile.utf8_string());
    {
        ScopedEnv env("VDXROOT", root.string());
        vdConfig::SetupPaths("", "");
    }
    vdConfig* cfg = vdConfig::Instance();
    EXPECT_EQ(cfg->SharePath(false), W(root / "share" / "vdx"));
    EXPECT_EQ(cfg->SharePath(true), W(root / "share" / "vdx") + "/");
    EXPECT_EQ(cfg->BinPath(false), W(fs::canonical("/proc/self/exe").parent_path())) << "no root/bin/vdx";

    vdConfig::Cleanup();
    Touch(root / "bin" / "vdx");
    {
        ScopedEnv env("VDXROOT", root.string());
        vdConfig::SetupPaths("", "");
    }
    EXPECT_EQ(vdConfig::Instance()->BinPath(false), W(root / "bin"));
}

TEST_F(ProgramPathsSetup, AnotherMainFileIsTakenFromTheGivenFolderWhenItExists)
{
    const fs::path other = tmp_ / "portable";
    Touch(other / "vdx.conf");

    vdConfig::SetupPaths("", W(other / "ignored-name"));
    EXPECT_EQ(vdConfig::Instance()->ConfigPath(false), W(other));
    vdConfig::Cleanup();
    EXPECT_TRUE(fs::exists(other / "vdx.conf_vol"));

    // A folder named without a trailing separator is looked for in its parent.
    vdConfig::SetupPaths("", W(other));
    EXPECT_EQ(vdConfig::Instance()->ConfigPath(false), W(UserFolder())) << "no vdx.conf beside the folder";
    vdConfig::Cleanup();

    vdConfig::SetupPaths("", W(tmp_ / "missing" / "vdx.conf"));
    EXPECT_EQ(vdConfig::Instance()->ConfigPath(false), W(UserFolder()));
}

TEST_F(ProgramPathsSetup, ACommonFolderThatCannotBeMadeIsLoggedOnceAndStillNamed)
{
    const fs::path notAFolder = tmp_.write("home-is-a-file", "x");
    ScopedEnv env("HOME", notAFolder.string());
    testing::internal::CaptureStdout();
    vdConfig::SetupPaths("", "");
    const std::string out = testing::internal::GetCapturedStdout();
    // Exactly one line: source name, ":", a line number, " - " and the message.
    const std::string prefix = "Config/vdConfig:";
    ASSERT_EQ(out.rfind(prefix, 0), 0u) << out;
    const std::size_t afterNumber = out.find_first_not_of("0123456789", prefix.size());
    ASSERT_NE(afterNumber, std::string::npos) << out;
    EXPECT_GT(afterNumber, prefix.size()) << out;
    EXPECT_EQ(out.substr(afterNumber), " - Unable to create common configuration path.\n");
    EXPECT_EQ(vdConfig::Instance()->CommonConfigPath(false), W(notAFolder / ".korta" / "common"));
}

} // namespace
} // namespace vdtest
