// The known repositories list: its lines in the file, what a load keeps and drops, saving that never
// overwrites an unloaded file, and the drops that drive and excluded-folder changes make.
#include "git/GitRepositoriesList.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "git/GitProcess.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"
#include "support/GitScanRecorder.h"
#include "support/TempDir.h"
#include "support/TempHome.h"

namespace fs = std::filesystem;

namespace {

std::wstring W(const fs::path& p) { return vdgit::FromBytes(p.string()); }

// A folder that holds a ".git" folder: enough for the list, which runs no git to load.
void MakeRepoFolder(const fs::path& folder) { fs::create_directories(folder / ".git"); }

std::string Utf32(const std::wstring& text)
{
    std::string bytes;
    for (wchar_t c : text)
        for (int b = 0; b < 4; ++b)
            bytes += static_cast<char>((static_cast<std::uint32_t>(c) >> (8 * b)) & 0xFF);
    return bytes;
}

stGitListItem Item(const std::wstring& path, int state, int icon)
{
    stGitListItem item;
    item.wsFullPath_ = path;
    item.iDrawingState_ = state;
    item.iRepositoryIconNum_ = icon;
    return item;
}

TEST(GitRepositoriesListFormat, LinesOfEntries)
{
    const struct {
        const char* name;
        int state, icon;
        std::wstring line;
    } rows[] = {
        {"no icon", 1, -1, L"1?/home/u/Repo\n"},
        {"one digit icon", 1, 7, L"1?07?/home/u/Repo\n"},
        {"long icon cut", 1, 123, L"1?12?/home/u/Repo\n"},
        {"flags masked", 0x93, 6, L"3?06?/home/u/Repo\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CGitRepositoriesList::FormatLine(Item(L"/home/u/Repo", row.state, row.icon)), row.line) << row.name;
}

TEST(GitRepositoriesListFormat, LinesAsRead)
{
    const struct {
        const char* name;
        std::wstring line;
        int state, icon;
        std::wstring path;
    } rows[] = {
        {"bare path", L"/home/u/Repo", 0, -1, L"/home/u/Repo"},
        {"flags and icon", L"1?07?/x", 1, 7, L"/x"},
        {"second char not ?", L"12?/x/y", 0, -1, L"12?/x/y"},
        {"too short for flags", L"3?", 0, -1, L"3?"},
        {"icon field needs ? third", L"0?5?/r", 0, -1, L"5?/r"},
        {"non-digit flag", L"x?/r/s", 0, -1, L"/r/s"},
        {"non-digit icon", L"1?a7?/r", 1, 0, L"/r"},
    };
    for (const auto& row : rows) {
        const CGitRepositoriesList::ParsedLine parsed = CGitRepositoriesList::ParseLine(row.line);
        EXPECT_EQ(parsed.iState, row.state) << row.name;
        EXPECT_EQ(parsed.iIcon, row.icon) << row.name;
        EXPECT_EQ(parsed.path, row.path) << row.name;
    }
}

class GitRepositoriesListFile : public testing::Test {
protected:
    void SetUp() override
    {
        git.m_bGit = true;
        git.m_pExcludedFolders = &excluded;
        fs::create_directories(home.home().path() / ".korta" / "vdx");
    }
    std::string Stored() const { return vdtest::readBytes(vdgit::ToBytes(CGitRepositoriesList::ListFilePath())); }
    void Store(const std::wstring& text) const
    {
        std::ofstream(vdgit::ToBytes(CGitRepositoriesList::ListFilePath()), std::ios::binary) << Utf32(text);
    }
    mapRepositories Copy()
    {
        mapRepositories out;
        git.m_gitRepositories.CopyList(out);
        return out;
    }

    vdtest::TempHome home;
    vdtest::MainFramePosts posts;
    vdtest::TempDir tree;
    vdxStringList excluded;
    CGitWrapper git;
    vdtest::ScanRecorder window;
};

TEST_F(GitRepositoriesListFile, SavedInKeyOrderAndReadBack)
{
    const fs::path b = tree / "b" / "x", c = tree / "C" / "y";
    MakeRepoFolder(b);
    MakeRepoFolder(c);
    CGitRepositoriesList& list = git.m_gitRepositories;
    list.AddItem(Item(W(c), 1, 8));
    list.AddItem(Item(W(b), 0, -1));
    list.AddItem(Item(L"", 0, 6)); // no path: nothing added
    list.SaveList(false);
    EXPECT_EQ(Stored(), Utf32(L"0?" + W(b) + L"\n1?08?" + W(c) + L"\n")); // "/b" before "/c"
    EXPECT_TRUE(list.m_bLoaded);

    CGitWrapper next;
    next.m_bGit = true;
    next.m_gitRepositories.LoadList(true, &window, false, nullptr, nullptr);
    mapRepositories loaded;
    next.m_gitRepositories.CopyList(loaded);
    ASSERT_EQ(loaded.size(), 2u);
    const stGitListItem& second = loaded.at(RepositoryKey(W(c)));
    EXPECT_EQ(second.wsFullPath_, W(c));
    EXPECT_EQ(second.wsName_, L"y");
    EXPECT_EQ(second.iDrawingState_, 1);
    EXPECT_EQ(second.iRepositoryIconNum_, 8);
    EXPECT_EQ(loaded.at(RepositoryKey(W(b))).iRepositoryIconNum_, 6); // no icon stored: the plain one
    EXPECT_TRUE(next.m_gitRepositories.m_bPreloadedIconsFound);
}

TEST_F(GitRepositoriesListFile, ALoadDropsWhatIsGoneForbiddenOrInNoRepository)
{
    const fs::path kept = tree / "a" / "Repo", gone = tree / "gone", plain = tree / "plain";
    const fs::path forbiddenRepo = tree / "forbidden", manualForbidden = tree / "manual";
    MakeRepoFolder(kept);
    MakeRepoFolder(forbiddenRepo);
    MakeRepoFolder(manualForbidden);
    fs::create_directories(plain);
    fs::create_directories(kept / "sub");
    Store(L"0?" + W(kept) + L"\r\n" +               // CR LF line ends load the same
          L"0?" + W(kept / "sub") + L"\n" +         // a folder inside a repository names it
          L"0?" + W(gone) + L"\n" +                 // gone: dropped
          W(plain) + L"\n" +                        // in no repository: dropped
          L"0?" + W(forbiddenRepo) + L"\n" +        // forbidden: dropped
          L"1?" + W(manualForbidden));              // forbidden but added by hand, no final line feed: kept
    const CStringListW forbidden{W(forbiddenRepo), W(manualForbidden)};
    git.m_gitRepositories.LoadList(true, &window, false, &forbidden, nullptr);
    const mapRepositories loaded = Copy();
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded.at(RepositoryKey(W(kept))).wsFullPath_, W(kept));
    EXPECT_EQ(loaded.at(RepositoryKey(W(kept / "sub"))).wsFullPath_, W(kept));
    EXPECT_EQ(loaded.at(RepositoryKey(W(manualForbidden))).iDrawingState_, 1);

    // The next save writes the file without the dropped lines.
    git.m_gitRepositories.SaveList(false);
    EXPECT_EQ(Stored().find(Utf32(W(gone))), std::string::npos);
}

TEST_F(GitRepositoriesListFile, PathsDifferingInCaseAreOneEntryTheLaterWins)
{
    const fs::path upper = tree / "a" / "Repo", lower = tree / "a" / "repo";
    MakeRepoFolder(upper);
    MakeRepoFolder(lower);
    Store(L"0?" + W(upper) + L"\n1?07?" + W(lower) + L"\n");
    git.m_gitRepositories.LoadList(true, &window, false, nullptr, nullptr);
    const mapRepositories loaded = Copy();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.begin()->second.wsFullPath_, W(lower));
    EXPECT_EQ(loaded.begin()->second.iRepositoryIconNum_, 7);
}

// The first run stores its empty list as an empty file; repositories found in a later run are kept over it.
TEST_F(GitRepositoriesListFile, AnEmptyFileIsAnEmptyListThatLaterFindsAreSavedOver)
{
    Store(L"");
    CGitRepositoriesList& list = git.m_gitRepositories;
    list.LoadList(true, &window, false, nullptr, nullptr);
    EXPECT_TRUE(Copy().empty());
    EXPECT_TRUE(list.m_bLoaded);
    MakeRepoFolder(tree / "found");
    list.AddItem(Item(W(tree / "found"), 0, -1));
    list.SaveList(true);
    EXPECT_EQ(Stored(), Utf32(L"0?" + W(tree / "found") + L"\n"));
}

TEST_F(GitRepositoriesListFile, AnUnloadedListNeverOverwritesTheFile)
{
    // A file with no lines leaves the list unloaded; a save then keeps the file's bytes.
    const std::string odd = Utf32(L"\n\n");
    Store(L"\n\n");
    git.m_gitRepositories.LoadList(true, &window, false, nullptr, nullptr);
    EXPECT_FALSE(git.m_gitRepositories.m_bLoaded);
    git.m_gitRepositories.AddItem(Item(W(tree.path()), 0, 6));
    git.m_gitRepositories.SaveList(false);
    EXPECT_EQ(Stored(), odd);

    // An aborted load empties the list and marks it unloaded, so the stored file survives.
    MakeRepoFolder(tree / "r");
    Store(L"0?" + W(tree / "r") + L"\n");
    CGitWrapper other;
    other.m_bGit = true;
    window.SetAborted(true);
    other.m_gitRepositories.LoadList(true, &window, false, nullptr, nullptr);
    window.SetAborted(false);
    mapRepositories after;
    other.m_gitRepositories.CopyList(after);
    EXPECT_TRUE(after.empty());
    EXPECT_FALSE(other.m_gitRepositories.m_bLoaded);
    other.m_gitRepositories.SaveList(false);
    EXPECT_EQ(Stored(), Utf32(L"0?" + W(tree / "r") + L"\n"));

    // Without Git support nothing is written at all.
    std::error_code ec;
    fs::remove(vdgit::ToBytes(CGitRepositoriesList::ListFilePath()), ec);
    git.m_bGit = false;
    git.m_gitRepositories.m_bLoaded = true;
    git.m_gitRepositories.SaveList(false);
    EXPECT_FALSE(fs::exists(vdgit::ToBytes(CGitRepositoriesList::ListFilePath())));
}

TEST_F(GitRepositoriesListFile, DrivesAndExcludedFoldersDropTheirEntries)
{
    CGitRepositoriesList& list = git.m_gitRepositories;
    list.AddItem(Item(L"/media/u/usb2/r", 0, 6));
    list.AddItem(Item(L"/media/u/USB/hand", 1, 6));
    list.AddItem(Item(L"/home/u/src/x", 1, 6));
    list.AddItem(Item(L"/home/u/keep", 0, 6));
    // A plain prefix: /media/u/USB also takes /media/u/usb2 off; what the user added stays.
    list.UpdateRemovedNetworkRemovableDrives({L"/media/u/USB"});
    EXPECT_EQ(Copy().size(), 3u);
    EXPECT_EQ(Copy().count(L"/media/u/usb/hand"), 1u);

    list.ResetManuallyAddedFlag({L"/home/u/src/x"});
    EXPECT_EQ(Copy().at(L"/home/u/src/x").iDrawingState_, 0);

    // An excluded folder drops what lies below it, whoever added it, and asks for a scan of the given paths.
    excluded.push_back(L"/home/u/src");
    excluded.push_back(L"/media");
    const CStringListW released{L"/home/u/old", L"/srv/a"};
    list.UpdateOnForbiddenPathsChange(&released);
    EXPECT_EQ(Copy().size(), 1u);
    EXPECT_EQ(Copy().count(L"/home/u/keep"), 1u);
    list.UpdateOnForbiddenPathsChange(nullptr);
    ASSERT_EQ(posts.updates.size(), 2u);
    EXPECT_EQ(posts.updates[0].wsPaths_, L"/home/u/old\n/srv/a");
    EXPECT_EQ(posts.updates[0].iScanFlags_, 0x400008); // no automatic scanning: restored paths only
    EXPECT_EQ(posts.updates[1].wsPaths_, L"");

    std::wstring key = L"/HOME/U/KEEP";
    mapRepositories::iterator found;
    // (FindItem runs under the caller's lock; a single-threaded test is its own caller.)
    EXPECT_FALSE(CGitWrapper().m_gitRepositories.FindItem(key, found, true));
    EXPECT_EQ(key, L"/HOME/U/KEEP"); // an empty list leaves the caller's string alone
}

TEST_F(GitRepositoriesListFile, RemovedFoldersLeaveTheList)
{
    MakeRepoFolder(tree / "here");
    git.m_gitRepositories.AddItem(Item(W(tree / "here"), 0, 6));
    git.m_gitRepositories.AddItem(Item(W(tree / "gone"), 1, 6));
    git.m_gitRepositories.TestForRemovedFolders();
    EXPECT_EQ(Copy().size(), 1u);
    EXPECT_EQ(Copy().count(RepositoryKey(W(tree / "here"))), 1u);
}

TEST_F(GitRepositoriesListFile, ApplyingExcludedFoldersStoresThemAndDropsTheirRepositories)
{
    excluded = {L"/home/u/src", L"/home/u/old"};
    git.m_pRepositoriesTarget = &window;
    vdxStringList stored;
    git.m_storeExcludedFolders = [&](const vdxStringList& l) { stored = l; };
    git.m_gitRepositories.AddItem(Item(L"/home/u/work/r", 0, 6));
    git.m_gitRepositories.AddItem(Item(L"/home/u/new/r", 1, 6));
    const vdxStringList edited{L"/home/u/src", L"/home/u/new"};
    ASSERT_TRUE(git.ApplyExludedChanges(edited));
    EXPECT_EQ(excluded, edited);
    EXPECT_EQ(stored, edited);
    EXPECT_EQ(window.hidden, (std::vector<std::wstring>{L"/home/u/src", L"/home/u/new"}));
    EXPECT_EQ(Copy().size(), 1u); // the repository under the new excluded folder is gone
    ASSERT_EQ(posts.updates.size(), 1u);
    EXPECT_EQ(posts.updates[0].wsPaths_, L"/home/u/old"); // no longer excluded: searched again
    EXPECT_EQ(Stored(), Utf32(L"0?06?/home/u/work/r\n"));

    // Without a main window nothing is applied.
    posts.app.m_bHasMainWindow = false;
    EXPECT_FALSE(git.ApplyExludedChanges({}));
    EXPECT_EQ(excluded, edited);

    CStringListW defaults;
    CGitWrapper::AddDefaultGitExcludeFolders(defaults);
    EXPECT_EQ(defaults, CStringListW{W(home.home().path() / ".local" / "share")});
}

} // namespace
