// Git lists: tables, output repair, repository lookup, and sorted lists and trees from a real repository.
#include "git/GitLists.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "foundation/system/ProcessLaunch.h"
#include "support/TempDir.h"

using namespace korta_util;
namespace gd = vd::gitdraw;

namespace {

TEST(GitLists, ImageTables)
{
    // An arbitrary start value, which shows that an image without an overlay leaves the caller's
    // variable as it was.
    int threeState = -7;
    EXPECT_EQ(GitIconToOvrlIcon(48, &threeState), -1);
    EXPECT_EQ(threeState, -7);
    const struct {
        int image, overlay, threeState;
    } rows[] = {{49, 0, 6}, {65, 0, 6}, {59, 1, 8}, {66, 1, 8}, {67, 2, 6}, {61, 3, 7}, {69, 4, 7}, {74, 5, 6}};
    // Different images may share an overlay: 59 and 66 both give overlay 1 with three-state value
    // 8.
    for (const auto& r : rows) {
        EXPECT_EQ(GitIconToOvrlIcon(r.image, &threeState), r.overlay) << r.image;
        EXPECT_EQ(threeState, r.threeState) << r.image;
    }
    // The second argument may be left out when only the overlay is wanted.
    EXPECT_EQ(GitIconToOvrlIcon(75), -1);

    // The result is packed anew, not shifted: 0x30 gives 3 while the higher 0x40 alone gives 2.
    // The bits in 0x20F add nothing.
    EXPECT_EQ(CreateGitSessionFlags(0x30), 3);
    EXPECT_EQ(CreateGitSessionFlags(0x180), 12);
    EXPECT_EQ(CreateGitSessionFlags(0x40), 2);
    EXPECT_EQ(CreateGitSessionFlags(0x20F), 0);

    EXPECT_TRUE(IsGitConflictFile(59));
    EXPECT_FALSE(IsGitConflictFile(60));
    EXPECT_TRUE(IsGitConflictFileOrFolder(48));
    EXPECT_FALSE(IsGitConflictFileOrFolder(49));
    // The edges of both ranges are tested: 64 is still a folder, 65 already a file, 69 still a
    // file and 70 no longer one.
    EXPECT_TRUE(IsGitFolder(45) && IsGitFolder(64) && !IsGitFolder(65));
    EXPECT_TRUE(IsGitFile(65) && IsGitFile(69) && !IsGitFile(70));
}

TEST(GitLists, StateOrderIsTwoFourThreeOneZeroFive)
{
    const std::vector<int> order = {2, 4, 3, 1, 0, 5};
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = 0; b < order.size(); ++b) {
            // All 36 pairs are tried. With 2 listed (a = 0) and 4 new (b = 1) the result is -1, so
            // the new one stays behind; swapped, it is 1.
            const int expected = a == b ? 0 : (b < a ? 1 : -1); // 1: the new one (b) goes first
            EXPECT_EQ(GetRepositoryIconCompareResult(order[a], order[b]), expected) << order[a] << " " << order[b];
        }
    // A state outside 0 to 5, on either side, counts as equal, so it never moves an entry.
    EXPECT_EQ(GetRepositoryIconCompareResult(6, 2), 0);
    EXPECT_EQ(GetRepositoryIconCompareResult(2, -1), 0);
}

TEST(GitLists, RepairingOutputReadByteByByte)
{
    // "é€" as UTF-8 bytes, one character per byte, the high ones sign-extended as a signed char would be.
    const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC";
    std::wstring widened;
    // The byte 0xC3 is -61 as a signed char and widens to a value far above 0xFF, so the repair
    // has to cut each character back to its low byte before it decodes UTF-8.
    for (char c : utf8)
        widened += static_cast<wchar_t>(static_cast<signed char>(c));
    EXPECT_EQ(CorrectGitOutput(widened.c_str()), wxString::FromUTF8(utf8));
    EXPECT_EQ(CorrectGitOutput(nullptr), "");

    char16_t* copy = ConvertToUTF16(L"\U0001F600x");
    ASSERT_NE(copy, nullptr);
    // Each wide character becomes one unit cut to 16 bits: U+1F600 gives 0xF600, not a surrogate
    // pair, and so 'x' follows at index 1.
    EXPECT_EQ(copy[0], 0xF600);
    EXPECT_EQ(copy[1], u'x');
    EXPECT_EQ(copy[2], 0);
    // The caller owns the copy and frees it as an array. Empty text allocates nothing and gives
    // null.
    delete[] copy;
    EXPECT_EQ(ConvertToUTF16(L""), nullptr);
}

// Runs git in the folder; the test fails on a non-zero exit.
wxArrayString Git(const std::filesystem::path& dir, std::initializer_list<const char*> args)
{
    wxArrayString argv;
    // Passing the identity and settings with -c keeps the tests independent of the user's own
    // values for them; quotepath off makes git print non-ASCII names unescaped.
    for (const char* a : {"git", "-C", dir.c_str(), "-c", "user.name=Test", "-c", "user.email=t@example.com", "-c",
                          "core.quotepath=false", "-c", "init.defaultBranch=main"})
        argv.Add(wxString::FromUTF8(a));
    for (const char* a : args)
        argv.Add(wxString::FromUTF8(a));
    wxArrayString out, err;
    // Index 11 is the first of the caller's arguments, the git subcommand, after the eleven fixed
    // ones. EXPECT is used because ASSERT cannot return from a function with a result.
    EXPECT_EQ(RunAndCapture(argv, out, &err, nullptr), 0) << argv[11] << ": " << wxJoin(err, '\n');
    return out;
}

class GitRepository : public testing::Test {
protected:
    void SetUp() override
    {
        Git(tmp_.path(), {"init", "-q"});
        tmp_.write("src/b.cpp", "b\n");
        tmp_.write("src/a.cpp", "a\n");
        tmp_.write("src/lib/z.h", "z\n");
        tmp_.write("README", "r\n");
        Git(tmp_.path(), {"add", "."});
        Git(tmp_.path(), {"commit", "-q", "-m", "first"});
        // A branch needs a commit to point at, so these come after it; main, feature and Hotfix
        // all name the same one.
        Git(tmp_.path(), {"branch", "feature"});
        Git(tmp_.path(), {"branch", "Hotfix"});
    }
    vdtest::TempDir tmp_;
};

TEST_F(GitRepository, RepositoryOfAPath)
{
    const wxString root = wxString::FromUTF8(tmp_.path().string());
    wxString repo, inRepo;
    EXPECT_TRUE(GetGitFileRepositoryPathAndFilePath(root + "/src/lib/z.h", repo, inRepo));
    EXPECT_EQ(repo, root);
    EXPECT_EQ(inRepo, "src/lib/z.h");
    // For the root itself the path inside the repository is not empty but the root folder's own
    // name.
    EXPECT_TRUE(GetGitFileRepositoryPathAndFilePath(root + "/", repo, inRepo));
    EXPECT_EQ(repo, root);
    EXPECT_EQ(inRepo, root.AfterLast('/'));
    // The file need not exist: its repository is found from the folders above it.
    EXPECT_TRUE(GetGitFileRepositoryPathAndFilePath(root + "/src/not-yet.txt", repo, inRepo));
    EXPECT_EQ(inRepo, "src/not-yet.txt");

    vdtest::TempDir outside;
    EXPECT_FALSE(GetGitFileRepositoryPathAndFilePath(wxString::FromUTF8(outside.path().string()) + "/x/", repo, inRepo));
    // The path is written even when no repository is found, without its trailing slash.
    EXPECT_EQ(repo, wxString::FromUTF8(outside.path().string()) + "/x");
}

TEST_F(GitRepository, BranchesAndFilesInSortedLists)
{
    std::vector<stBranchTreeItem> branches;
    for (wxString line : Git(tmp_.path(), {"branch", "--format=%(refname:short)"})) {
        stBranchTreeItem b;
        b.wsName_ = line.ToStdWstring();
        InsertBranchSorted(branches, b);
    }
    std::vector<std::wstring> names;
    for (const auto& b : branches)
        names.push_back(b.wsName_);
    // The order is case-sensitive: the capital H sorts before every lowercase letter.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Hotfix", L"feature", L"main"}));

    std::vector<stGitListItem> files;
    for (const wxString& line : Git(tmp_.path(), {"ls-tree", "-r", "--name-only", "feature"})) {
        stGitListItem item;
        item.wsFullPath_ = line.ToStdWstring();
        InsertGitFileSorted(files, item);
    }
    stGitListItem folder;
    folder.wsFullPath_ = L"src/lib";
    folder.iDrawingState_ = gd::kFolder;
    // The result is the index of the new entry: four files hold 0 to 3, so the folder gets 4.
    EXPECT_EQ(InsertGitFileSorted(files, folder), 4); // folders only sort among folders: none, so at the end
    std::vector<std::wstring> paths;
    for (const auto& f : files)
        paths.push_back(f.wsFullPath_);
    EXPECT_EQ(paths, (std::vector<std::wstring>{L"README", L"src/a.cpp", L"src/b.cpp", L"src/lib/z.h", L"src/lib"}));
}

stGitListItem Item(const wchar_t* name, const wchar_t* path, bool folder, int state = 0)
{
    stGitListItem item;
    item.wsName_ = name;
    item.wsFullPath_ = path;
    item.iDrawingState_ = folder ? gd::kFolder : 0;
    // The state drives the order by status and the changed-only mode; tests that sort by name
    // leave it at 0.
    item.iRepositoryIconNum_ = state;
    return item;
}

TEST(GitLists, BranchTreeFromAFlatList)
{
    // Children stand in no sorted order here, but each folder comes before its contents. The last
    // two rows have no parent in the tree, one lying elsewhere and the other having no path, and
    // so drop out.
    const std::vector<stGitListItem> flat = {
        Item(L"repo", L"/r", true),           Item(L"src", L"/r/src", true),
        Item(L"b.cpp", L"/r/src/b.cpp", false), Item(L"lib", L"/r/src/lib", true),
        Item(L"a.cpp", L"/r/src/a.cpp", false), Item(L"z.h", L"/r/src/lib/z.h", false),
        Item(L"orphan", L"/elsewhere/x", false), Item(L"noslash", L"", false),
    };
    stBranchTreeSearchItem* start = CBranchTree::GetTreeFromList(flat, false, 0);
    ASSERT_NE(start, nullptr);
    // The tree is handed back at the first folder below the root, not at the root, so the list
    // made from it lacks "repo".
    EXPECT_EQ(start->item_.wsFullPath_, L"/r/src");
    std::vector<stGitListItem> out;
    CBranchTree::GetTreeAsList(start, out);
    std::vector<std::wstring> names;
    for (const auto& i : out)
        names.push_back(i.wsName_);
    // Folders go before files at each level and are followed at once by their contents: lib, then
    // its z.h, then a.cpp and b.cpp in name order.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"src", L"lib", L"z.h", L"a.cpp", L"b.cpp"}));
    EXPECT_TRUE(start->item_.iDrawingState_ & gd::kHasChildren);
    EXPECT_TRUE(start->pFiles_->item_.iDrawingState_ & gd::kHasNext); // a.cpp is followed by b.cpp
    EXPECT_FALSE(start->pFiles_->pNextItem_->item_.iDrawingState_ & gd::kHasNext);
    // Despite its name, the search is given a folder's own path and returns that folder.
    EXPECT_EQ(CBranchTree::FindParent(start, L"/r/src/lib")->item_.wsName_, L"lib");
    EXPECT_EQ(CBranchTree::FindParent(start, L"/r/src/a.cpp"), nullptr); // files are not searched

    // Clearing has to begin at the real root, reached through the parent link, to take the whole
    // tree. It also sets the caller's pointer to null; start dangles from then on.
    stBranchTreeSearchItem* root = start->pParentItem_;
    CBranchTree::ClearTree(root);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(CBranchTree::GetTreeFromList({}, false, 0), nullptr);
}

TEST(GitLists, TreeOrderByStatusAndPrefix)
{
    int size = 0;
    stBranchTreeSearchItem* root = CBranchTree::AddItemToTree(nullptr, Item(L"r", L"/r", true), true, 0, size, -1, -1);
    CBranchTree::AddItemToTree(root, Item(L"five", L"/r/five", false, 5), true, 0, size, 0, 1);
    CBranchTree::AddItemToTree(root, Item(L"four", L"/r/four", false, 4), true, 0, size, 0, 1);
    CBranchTree::AddItemToTree(root, Item(L"two", L"/r/two", false, 2), true, 0, size, 0, 1);
    CBranchTree::AddItemToTree(root, Item(L"sk", L"/r/sk", false, 0), true, 1, size, 0, 1); // changed-only mode
    std::vector<std::wstring> names;
    for (auto* f = root->pFiles_; f; f = f->pNextItem_)
        names.push_back(f->item_.wsName_);
    // Added as 5, 4, 2 and listed as 2, 4, 5, the same order of states as in the comparison test
    // above.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"two", L"four", L"five"}));
    // The root and three files are counted; "sk", with state 0, is neither linked nor counted in
    // changed-only mode.
    EXPECT_EQ(size, 4);

    // Name order with the prefix test: "abc" listed, "ab" new: equal, so "ab" goes after it.
    stBranchTreeSearchItem* other = CBranchTree::AddItemToTree(nullptr, Item(L"r", L"/r", true), false, 0, size, -1, -1);
    CBranchTree::AddItemToTree(other, Item(L"abc", L"/r/abc", false), false, 0, size, 0, 1);
    CBranchTree::AddItemToTree(other, Item(L"ab", L"/r/ab", false), false, 0, size, 0, 1);
    CBranchTree::AddItemToTree(other, Item(L"aa", L"/r/aa", false), false, 0, size, 0, 1);
    names.clear();
    for (auto* f = other->pFiles_; f; f = f->pNextItem_)
        names.push_back(f->item_.wsName_);
    // "aa" differs from "abc" at its second letter and goes before it, whereas "ab" only matches
    // its beginning and stays behind.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"aa", L"abc", L"ab"}));
    CBranchTree::ClearTree(root);
    CBranchTree::ClearTree(other);
}

TEST(GitLists, FlatTreeListInsertion)
{
    std::vector<stGitListItem> tree = {Item(L"r", L"/r", true), Item(L"top", L"/r/top", true)};
    // The result is the number of entries after the call, so an unchanged number means that
    // nothing was added.
    EXPECT_EQ(AddGitItemToBranchesTree(tree, Item(L"a", L"/r/top/a", false), false, false, 0, false), 3);
    EXPECT_EQ(tree[2].wsName_, L"a"); // two entries: always appended
    // The new entry keeps index 1, that of its folder "top", which in turn is marked as having a
    // next entry.
    EXPECT_EQ(tree[2].iPreviousNumber_, 1);
    EXPECT_TRUE(tree[1].iDrawingState_ & gd::kHasNext);
    EXPECT_TRUE(tree[2].bUpdated_);
    EXPECT_EQ(AddGitItemToBranchesTree(tree, Item(L"c", L"/r/top/c", false), false, false, 0, false), 4);
    EXPECT_EQ(AddGitItemToBranchesTree(tree, Item(L"b", L"/r/top/b", false), false, false, 0, false), 5);
    std::vector<std::wstring> names;
    for (const auto& i : tree)
        names.push_back(i.wsName_);
    // "b" came last but is placed between "a" and "c": from the third entry on, names are sorted
    // within their folder.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"r", L"top", L"a", L"b", L"c"}));
    // With an empty path there is no folder to look for, so the entry is refused and the number
    // stays 5.
    EXPECT_EQ(AddGitItemToBranchesTree(tree, Item(L"x", L"", false), false, false, 0, false), 5);
    // With 1 as the fifth argument the state decides: 2 is left out, while the same file with
    // state 3 is added and makes six.
    EXPECT_EQ(AddGitItemToBranchesTree(tree, Item(L"q", L"/r/top/q", false, 2), false, false, 1, false), 5);
    EXPECT_EQ(AddGitItemToBranchesTree(tree, Item(L"q", L"/r/top/q", false, 3), false, false, 1, false), 6);
}

} // namespace
