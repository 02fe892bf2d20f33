// Marked and hidden items of a folder session: the sorted path lists, their stored text, marking rows of a real
// compare, and the renumbering that leaves hidden rows out until they are shown again.
#include <cstdlib>
#include <cwchar>

#include <gtest/gtest.h>

#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FolderHideList.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"

namespace {

// Flattens a list to "path" or "path hidden" in the list's own order, so one vector comparison
// checks paths, sorting and state together. Bit 0 of btState is the hidden state; an entry that is
// only marked gets no suffix.
std::vector<std::string> Paths(const vdHideList& list)
{
    std::vector<std::string> out;
    for (const stHideFileItem& item : list.Items())
        out.push_back(item.ptszPath.ToStdString() + ((item.btState & 1) ? " hidden" : ""));
    return out;
}

TEST(FolderHideList, PathsStaySortedByPlainOrderAndAreListedOnce)
{
    vdHideList list;
    EXPECT_TRUE(list.Add("/a/b", false));
    EXPECT_TRUE(list.Add("/a/B", false));
    // Add answers whether a new entry was made, so a repeated or empty path gives false. The
    // repeat asks for the hidden state, yet the entry stays a mark: "/a/b" has no suffix in the
    // comparison below.
    EXPECT_FALSE(list.Add("/a/b", true)) << "a listed path keeps its entry and state";
    EXPECT_FALSE(list.Add("", false));
    EXPECT_TRUE(list.Add("/a/a", true));
    // Upper case sorts before lower case, so "/a/B" comes first although it was added second, and
    // "/a/a" comes before "/a/b" although it was added last. An order blind to case would put
    // "/a/a" first.
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a/B", "/a/a hidden", "/a/b"}));
    EXPECT_TRUE(list.IsPathInList("/a/B"));
    EXPECT_FALSE(list.IsPathInList("/a/c"));
    EXPECT_FALSE(list.IsPathInList(""));
    EXPECT_TRUE(list.HasMarkedOnly());
    EXPECT_EQ(list.HiddenCount(), 1u);
    list.RemoveMarkedOnly();
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a/a hidden"}));
    EXPECT_TRUE(list.Remove("/a/a"));
    EXPECT_FALSE(list.Remove("/a/a"));
    EXPECT_TRUE(list.Empty());
}

TEST(FolderHideList, StoredTextHoldsTheHiddenPathsAndLoadsUpToAnEmptyItem)
{
    vdHideList list;
    list.Add("/y", false);
    list.Add("/x", false);
    list.Add("/m", false);
    wxString text;
    EXPECT_FALSE(list.GetHidePaths(text)) << "marks alone are not stored";
    EXPECT_TRUE(text.empty());
    // Turns all three marks into hidden entries. "/m" is taken out after that, so the text must
    // come from the list as it stands now: sorted, with a "|" after each path, the last included.
    list.HideAll();
    list.Remove("/m");
    EXPECT_TRUE(list.GetHidePaths(text));
    EXPECT_EQ(text, "/x|/y|");

    // Because "|" ends a path rather than parting two, an empty item marks the end of the text:
    // "/x||/y" stops after "/x", and a leading "|" loads nothing.
    const struct {
        const char* text;
        std::vector<std::string> hidden;
    } loads[] = {
        {"/x|/y|", {"/x hidden", "/y hidden"}},
        {"/x||/y", {"/x hidden"}},
        {"", {}},
        {"|/x", {}},
    };
    for (const auto& c : loads) {
        vdHideList loaded;
        loaded.LoadHidePaths(c.text);
        EXPECT_EQ(Paths(loaded), c.hidden) << c.text;
    }
}

class FolderMarks : public testing::Test {
protected:
    void SetUp() override
    {
        vdtest::WriteTree(dir_ / "l", {{"keep.txt", "1"}, {"p/q/in.txt", "2"}, {"p/q/star.txt", "3"},
                                       {"p/other.txt", "4"}});
        vdtest::WriteTree(dir_ / "r", {{"keep.txt", "1"}, {"p/q/in.txt", "2"}, {"p/other.txt", "5"},
                                       {"right.txt", "6"}});
        // Set before the compare, since one that is not recursive lists only the top level and
        // Row() would not find q or its files.
        modes_.Session().View().SetRecursy(1);
        modes_.Session().View().SetFMSCompareMode(kFMSFull);
        modes_.SetSidePath(1, Left());
        modes_.SetSidePath(2, Right());
        ASSERT_TRUE(modes_.Compare(0, 0, false));
        ASSERT_EQ(modes_.WaitForCompare(), 1);
    }

    // Both side paths end in "/", so the tests can append "p/q" directly to form the listed paths.
    wxString Left() const { return (dir_ / "l").string() + "/"; }
    wxString Right() const { return (dir_ / "r").string() + "/"; }

    // The first row below the root whose side-1 or side-2 name is `name`.
    directory_result_file_data* Row(const std::string& name, directory_result_file_data* from = nullptr)
    {
        if (!from)
            from = modes_.GetDirResult()->GetRootItem();
        // Searches depth first, folders before files, and looks below a row before going on to the
        // next. The first match wins, so a test needs names that occur once in the trees.
        for (auto* list : {from->pFirstFolder, from->pFirstFile})
            for (directory_result_file_data* r = list; r; r = r->pNextItem) {
                for (int side = 1; side <= 2; ++side)
                    if (const wchar_t* n = vd::folderrow::Name(r, side); n && wxString(n) == name)
                        return r;
                if (directory_result_file_data* below = Row(name, r))
                    return below;
            }
        return nullptr;
    }

    // The names of the numbered rows, in display order, as the window fills them.
    std::vector<std::string> Shown()
    {
        CDirResultNewList* list = modes_.GetDirResult()->GetList();
        // Argument 0 asks for hidden entries, not mere marks, so the list looks for hidden rows
        // only after something was really hidden. It has to be told before ReNumber runs.
        list->SetShouldSearchForHidden(modes_.AreMarkedHiddenFiles(0));
        directory_result_file_data* root = list->GetFirstFolderItem();
        std::uint32_t counter = 1;
        bool hidden = false;
        // Cleared so that a chain left by an earlier call is not read again should this run link
        // no row. The root only heads the chain and is not among the names.
        root->pNextVisibleItem = nullptr;
        list->ReNumber(root, counter, hidden, false, root, 0);
        std::vector<std::string> names;
        for (directory_result_file_data* r = root->pNextVisibleItem; r; r = r->pNextVisibleItem) {
            // A row found only on the right has a null or empty first name, so its second name is
            // taken.
            const wchar_t* n = r->ptsFileName1 && *r->ptsFileName1 ? r->ptsFileName1 : r->ptsFileName2;
            names.push_back(wxString(n).ToStdString());
        }
        return names;
    }

    vdtest::TempDir dir_;
    CDirModes modes_{nullptr, 0, 0};
};

TEST_F(FolderMarks, MarkingAFolderListsItAndEverythingBelowOnTheSidesOfTheMask)
{
    directory_result_file_data* q = Row("q");
    ASSERT_TRUE(q);
    // Wildcard characters in a name are listed as they stand (the lists match exact paths).
    directory_result_file_data* star = Row("star.txt");
    ASSERT_TRUE(star);
    // Only the row in memory is renamed, after it was looked up by its old name. The new buffer
    // comes from wcsdup so that it can be released with free, like the one it replaces.
    std::free(star->ptsFileName1);
    star->ptsFileName1 = ::wcsdup(L"st*r?.txt");
    // The first argument is a mask with one bit per pane (1 left, 2 right, 3 both), the second is
    // 1 to mark and 0 to unmark. HideList and IsFileHidden take a pane number instead.
    modes_.AddPathsToHideListStep2(1, 1, q);
    const std::string l = Left().ToStdString();
    EXPECT_EQ(Paths(*modes_.HideList(1)),
              (std::vector<std::string>{l + "p/q", l + "p/q/in.txt", l + "p/q/st*r?.txt"}))
        << "the folder by its parent's path and its name, then its files";
    EXPECT_TRUE(modes_.HideList(2)->Empty()) << "the mask named the left pane only";
    EXPECT_TRUE(q->dwStatus & vd::folderstatus::kMarked);
    EXPECT_TRUE(Row("in.txt")->dwStatus & vd::folderstatus::kMarked);
    EXPECT_FALSE(Row("keep.txt")->dwStatus & vd::folderstatus::kMarked);
    // A mark is already reported, though nothing is hidden yet.
    EXPECT_EQ(modes_.IsFileHidden(1, (Left() + "p/").wc_str(), L"q"), 1);
    // Without a name the folder path itself is looked up, and its closing "/" does not keep it
    // from matching the listed "p/q".
    EXPECT_EQ(modes_.IsFileHidden(1, (Left() + "p/q/").wc_str(), nullptr), 1);
    EXPECT_EQ(modes_.IsFileHidden(2, (Right() + "p/").wc_str(), L"q"), 0);
    EXPECT_EQ(modes_.IsFileHidden(4, (Left() + "p/").wc_str(), L"q"), 0);
    EXPECT_EQ(modes_.AreMarkedHiddenFiles(1), 1);
    EXPECT_EQ(modes_.AreMarkedHiddenFiles(0), 0);

    // A file only on the right, marked on the left pane alone, is left alone.
    modes_.AddPathsToHideListStep2(1, 1, Row("right.txt"));
    EXPECT_EQ(modes_.HideList(1)->Items().size(), 3u);
    // Unmarking takes the paths out again.
    modes_.AddPathsToHideListStep2(1, 0, q);
    EXPECT_TRUE(modes_.HideList(1)->Empty());
}

TEST_F(FolderMarks, HiddenRowsLeaveTheResultUntilShownAgainAndMarksResetAlone)
{
    // Taken before anything is marked; the later expectations are cut from this list, so they also
    // check that the remaining rows keep their order.
    const std::vector<std::string> all = Shown();
    ASSERT_NE(std::find(all.begin(), all.end(), "in.txt"), all.end());
    modes_.AddPathsToHideListStep2(7, 1, Row("q"));
    EXPECT_EQ(Shown(), all) << "marked rows stay shown until they are hidden";
    modes_.HideFiles();
    EXPECT_EQ(modes_.AreMarkedHiddenFiles(0), 1);
    std::vector<std::string> rest = all;
    std::erase_if(rest, [](const std::string& n) { return n == "q" || n == "in.txt" || n == "star.txt"; });
    EXPECT_EQ(Shown(), rest);
    EXPECT_TRUE(Row("p")->dwStatus & vd::folderstatus::kHoldsHidden) << "its folder says it holds hidden rows";
    EXPECT_EQ(modes_.HiddenStatusText(), "Files or Folders Hidden: 3");

    // A new mark, then a reset: the mark goes, the hidden stay.
    modes_.AddPathsToHideListStep2(3, 1, Row("keep.txt"));
    // Three hidden entries plus the new mark. The three include star.txt, which exists only on the
    // left: with both panes in the mask, its path is listed for the right as well.
    EXPECT_EQ(modes_.HideList(2)->Items().size(), 4u);
    modes_.RemoveMarkedPaths();
    EXPECT_EQ(modes_.HideList(2)->Items().size(), 3u) << "what was under q stays hidden; keep.txt was a mark";
    EXPECT_FALSE(Row("keep.txt")->dwStatus & vd::folderstatus::kMarked);
    EXPECT_EQ(modes_.AreMarkedHiddenFiles(1), 0);

    // A new compare of the same session keeps them hidden.
    ASSERT_TRUE(modes_.Compare(0, 0, false));
    ASSERT_EQ(modes_.WaitForCompare(), 1);
    EXPECT_EQ(Shown(), rest);

    // Stored and loaded into a fresh controller, they hide the same rows.
    wxString stored[2];
    EXPECT_EQ(modes_.GetHidePaths(1, stored[0]), 1);
    EXPECT_EQ(modes_.GetHidePaths(2, stored[1]), 1);
    EXPECT_EQ(modes_.GetHidePaths(5, stored[1]), 0);
    CDirModes other(nullptr, 0, 0);
    other.LoadHidePaths(1, stored[0]);
    other.LoadHidePaths(2, stored[1]);
    // The suffix is compared too, so loaded paths must come back as hidden, not as marks. The
    // fresh controller has run no compare; its lists do not need one.
    EXPECT_EQ(Paths(*other.HideList(1)), Paths(*modes_.HideList(1)));

    // Takes a pane number, not a mask, hence one call per pane. The lists are emptied before the
    // rows are reset and numbered again.
    for (unsigned char pane = 1; pane <= 3; ++pane)
        modes_.RemoveHiddenFilesFromList(pane);
    modes_.GetDirResult()->ResetVisible();
    EXPECT_EQ(Shown(), all);
    EXPECT_TRUE(modes_.HiddenStatusText().empty());
}

// A name holding wildcard characters is a name like any other: hiding it hides that row, not a row whose name
// reads the same without those characters.
TEST_F(FolderMarks, ANameWithWildcardCharactersHidesItsOwnRowOnly)
{
    for (const char* side : {"l", "r"})
        vdtest::WriteTree(dir_ / side, {{"st*r?.txt", "1"}, {"str.txt", "1"}});
    // The new files came after the compare in SetUp, so they have no rows until this one is done.
    ASSERT_TRUE(modes_.Compare(0, 0, false));
    ASSERT_EQ(modes_.WaitForCompare(), 1);
    ASSERT_NE(Row("st*r?.txt"), nullptr);
    modes_.AddPathsToHideListStep2(3, 1, Row("st*r?.txt"));
    modes_.HideFiles();
    const std::vector<std::string> shown = Shown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "st*r?.txt"), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "str.txt"), 1);
    // The name is listed for both panes but counts once, as the note does not add the panes up.
    EXPECT_EQ(modes_.HiddenStatusText(), "Files or Folders Hidden: 1");
}

TEST(FolderHideLists, TheNoteCountsTheLargestPaneAndSwapsFollowThePanes)
{
    CDirModes modes(nullptr, 1, 0);
    modes.LoadHidePaths(1, "/a|/b|");
    modes.LoadHidePaths(2, "/c|/d|/e|");
    // The panes hold 2, 3 and 0 paths: the note gives the largest number, 3, not the sum of 5.
    EXPECT_EQ(modes.HiddenStatusText(), "Files or Folders Hidden: 3");
    // Pane 1's two paths trade places with pane 3's empty list, leaving 0, 3 and 2.
    modes.FlipHiddenLists(1, 3);
    EXPECT_TRUE(modes.HideList(1)->Empty());
    EXPECT_EQ(modes.HideList(3)->Items().size(), 2u);
    modes.FlipHiddenLists(2, 4);
    EXPECT_EQ(modes.HideList(2)->Items().size(), 3u) << "another pane number swaps nothing";
    EXPECT_EQ(modes.AreMarkedHiddenFiles(0), 1);
    // A mask again: 2 clears pane 2 alone, so pane 3's two paths remain, while 7 (1 + 2 + 4)
    // clears all three.
    modes.ClearHideLists(2);
    EXPECT_EQ(modes.AreMarkedHiddenFiles(0), 1) << "pane 3 counts in a three-way session";
    modes.ClearHideLists(7);
    EXPECT_EQ(modes.AreMarkedHiddenFiles(0), 0);
}

} // namespace
