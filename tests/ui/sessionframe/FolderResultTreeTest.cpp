// The result trees of folder sessions: a compare started from the go path fills every pane with one row per
// result row, aligned, with the row's picture and text colour; a side that lacks a row shows it without a name;
// expanding a folder of a non-recursive compare compares it and shows its rows in every pane.
#include <sys/stat.h>

#include <ctime>

#include <gtk/gtk.h>

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "FolderSessionFixture.h"
#include "config/Config.h"
#include "support/ModalAnswers.h"
#include "widgets/ui/FileErrorDialog.h"
#include "folders/DirModes.h"
#include "folders/FolderRecords.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowTexts.h"
#include "folders/FolderColumns.h"
#include "folders/ui/DirTreeFrame.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "support/PumpUntil.h"
#include "themes/Compare.h"
#include "themes/CompareColours.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "widgets/ui/TreeListItem.h"

namespace {

// Whether a label of the window or of its children reads `text`.
bool ShowsLabel(wxWindow* w, const wxString& text)
{
    // The whole label must equal the text, so a list of several names matches only as one string
    // with its line breaks in the same places.
    if (auto* label = dynamic_cast<wxStaticText*>(w); label && label->GetLabel() == text)
        return true;
    // Searches depth first and stops at the first match, so the label may sit at any depth inside
    // nested panels.
    for (wxWindow* child : w->GetChildren())
        if (ShowsLabel(child, text))
            return true;
    return false;
}

// A copy of what one tree row shows, taken by value so that it can still be compared after the
// tree has been filled again.
struct ShownRow {
    std::string name;
    // Stays -1 unless the tree gives a picture, which is why the tests check for 0 or more before
    // they compare two pictures.
    int image = -1;
    // An index into the theme's colours, not a colour value; it is compared with the dataIndex_ of
    // a theme entry.
    std::size_t colour = 0;
    int depth = 0;
};

// The tests take a snapshot of each pane with Rows and then look names up by position. A position
// found in one pane means the same row in another only when both snapshots have equal length, so
// the sizes are asserted first.
class FolderResultTree : public FolderSessionFrame {
protected:
    // Every row of a pane's tree in tree order, collapsed ones too.
    static std::vector<ShownRow> Rows(vdMDIChildFrame& f, int pane)
    {
        // Panes count from 1 here. A pane without a tree gives an empty list, the same as a tree
        // without rows, so two missing panes would compare as equal; tests that rely on rows check
        // for a non-empty list too.
        std::vector<ShownRow> rows;
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
        if (!tree)
            return rows;
        ForEachPaneRow(*tree, [&](const wxTreeItemId& item, int depth) {
            ShownRow row;
            row.name = tree->GetItemText(item).ToStdString();
            row.image = tree->GetItemImage(item);
            row.colour = tree->GetItemTextColorIndex(item);
            row.depth = depth;
            rows.push_back(row);
        });
        return rows;
    }

    // The pointer leads into the given vector, so the vector must be a named one that outlives the
    // use. Null means that no row has the name; with duplicates the first in tree order wins.
    static const ShownRow* Named(const std::vector<ShownRow>& rows, const std::string& name)
    {
        for (const ShownRow& r : rows)
            if (r.name == name)
                return &r;
        return nullptr;
    }

    // Returns the number of rows when the name is missing, so "absent" is tested as IndexOf(rows,
    // name) == rows.size() and "present" as less than that.
    static std::size_t IndexOf(const std::vector<ShownRow>& rows, const std::string& name)
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].name == name)
                return i;
        return rows.size();
    }

    // The names every pane shows in the row where pane `pane` (0-based) shows `name`; empty when none does.
    using Names = std::vector<std::string>;
    // The position comes from one pane and is read in all of them. If "gone.txt" is row 3 of the
    // first pane and row 3 of the second has no name, the answer is {"gone.txt", ""}. With panes
    // of equal length a missing name lies past every end and gives an empty list.
    static Names RowAcross(const std::vector<std::vector<ShownRow>>& panes, std::size_t pane, const std::string& name)
    {
        const std::size_t at = IndexOf(panes[pane], name);
        Names names;
        for (const auto& rows : panes)
            if (at < rows.size())
                names.push_back(rows[at].name);
        return names;
    }

    // Asks for the current theme at each call, so a test that switches the theme gets the colours
    // of the new one.
    static const kortaThemes::Compare& Colours()
    {
        return kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false));
    }
};

TEST_F(FolderResultTree, TwoWayPanesShowAlignedRowsWithPicturesAndColours)
{
    // Covers the kinds of row a two-way result can hold: equal, different, left only, right only,
    // and a folder on both sides. The fixture gives every file the same time, so changed.txt
    // differs by its 5 against 11 bytes.
    const std::wstring left = Folder("left", {{"same.txt", "one"}, {"changed.txt", "short"}, {"gone.txt", "x"},
                                              {"sub/inner.txt", "a"}});
    const std::wstring right = Folder("right", {{"same.txt", "one"}, {"changed.txt", "much longer"},
                                                {"new.txt", "y"}, {"sub/inner.txt", "a"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {left, right});
    const std::vector<ShownRow> one = Rows(*f, 1), two = Rows(*f, 2);
    ASSERT_FALSE(one.empty());
    // Fatal, because the loop below reads the second pane at the first pane's positions.
    ASSERT_EQ(one.size(), two.size()) << "every result row stands in both panes";
    // The view's row index holds one entry per result row, not one per pane.
    EXPECT_EQ(f->View<vdFolderView>().m_lTreeListIndex.size(), one.size());
    for (std::size_t i = 0; i < one.size(); ++i)
        EXPECT_EQ(one[i].depth, two[i].depth) << "row " << i << " sits at the same level in both panes";
    EXPECT_EQ(one[0].depth, 0) << "the compared folders head the tree";

    // A file on one side only: its name in that pane, an empty row opposite.
    EXPECT_EQ(RowAcross({one, two}, 0, "gone.txt"), (Names{"gone.txt", ""}));
    EXPECT_EQ(RowAcross({one, two}, 1, "new.txt"), (Names{"", "new.txt"}));
    EXPECT_EQ(RowAcross({one, two}, 0, "sub"), (Names{"sub", "sub"}));
    const std::size_t gone = IndexOf(one, "gone.txt");
    // Guards two[gone] below. As both panes have equal length, it also proves that gone.txt is in
    // the first pane, so the later Named lookup for it cannot be null.
    ASSERT_LT(gone, two.size());

    const ShownRow* same = Named(one, "same.txt");
    const ShownRow* changed = Named(one, "changed.txt");
    // Both pointers are dereferenced from here on, so a missing name has to end the test.
    ASSERT_TRUE(same && changed);
    EXPECT_EQ(same->colour, Colours().folderCompare.matchText.fg_.dataIndex_);
    EXPECT_EQ(changed->colour, Colours().folderCompare.differenceText.dataIndex_);
    EXPECT_GE(same->image, 0);
    EXPECT_GE(changed->image, 0);
    EXPECT_NE(same->image, changed->image) << "identical and different files show different pictures";
    EXPECT_NE(Named(one, "gone.txt")->image, same->image);
    EXPECT_NE(two[gone].image, same->image) << "the empty row opposite shows the missing side's picture";
    // Two separate flags: the first says whether the compare had nothing to do, the second whether
    // the sides turned out equal. Here a compare took place and found differences.
    EXPECT_FALSE(f->GetSessionDetails()->m_bCompareNothing);
    EXPECT_FALSE(f->GetSessionDetails()->m_bSame) << "the outcome the status bar tells";
    Screenshot("folder-result-two-way");
}

// The panes keep no texts of their own: each cell is made from its result row when asked for or painted, so it
// reads what the row holds now; a side the row lacks shows empty cells.
TEST_F(FolderResultTree, EachCellReadsItsResultRowAsItIsNow)
{
    // Formats of the test's own: the application's come with the program.
    vd::FolderSideTextFormats formats;
    // The cast makes the argument match %llu on platforms where std::uint64_t is another type than
    // unsigned long long.
    formats.size = [](std::uint64_t bytes) { return wxString::Format("%llu bytes", static_cast<unsigned long long>(bytes)); };
    formats.time = [](const wxDateTime& t, bool) { return t.FormatISOCombined(' '); };
    vd::SetFolderSideTextFormats(formats);
    // The formats are set through a free function and would outlast this test. The destructor
    // clears them on every way out, including the early return of a failed ASSERT.
    struct Unregister {
        ~Unregister() { vd::SetFolderSideTextFormats({}); }
    } unregister;
    const std::wstring left = Folder("left", {{"changed.txt", "short"}, {"gone.txt", "x"}});
    const std::wstring right = Folder("right", {{"changed.txt", "much longer"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {left, right});
    CVDTreeCtrlEx* trees[2] = {f->View<vdFolderView>().FolderTree(1), f->View<vdFolderView>().FolderTree(2)};
    // Type cells are read in both panes further down, so the column is turned on in both.
    for (CVDTreeCtrlEx* tree : trees)
        tree->ShowHideColumn(kColType, true);
    // Looks at first-side names only, so a row that exists just on the right would not be found.
    // The pointer leads into the view's own list and holds only as long as that list is not filled
    // again.
    auto entryOf = [&](const char* name) -> const stDirTreeListIndex* {
        for (const stDirTreeListIndex& e : f->View<vdFolderView>().m_lTreeListIndex)
            if (e.Row() && e.Row()->ptsFileName1 && wxString(e.Row()->ptsFileName1) == name)
                return &e;
        return nullptr;
    };
    const stDirTreeListIndex* changed = entryOf("changed.txt");
    const stDirTreeListIndex* gone = entryOf("gone.txt");
    ASSERT_TRUE(changed && gone);
    // Panes count from 1 in the tests but from 0 in Item() and in the array. Columns are named by
    // id and turned into their current position through iNum, so the check does not depend on the
    // column order.
    auto cell = [&](int pane, const stDirTreeListIndex* e, std::uint32_t id) {
        return trees[pane - 1]->GetItemText(e->Item(pane - 1), trees[pane - 1]->Columns().Find(id)->iNum);
    };
    // Not const on purpose: the writes below go straight into the compare's result, with no refill
    // between them and the reads.
    directory_result_file_data* row = changed->Row();
    // "short" has 5 characters and "much longer" has 11, so a cell that read the wrong side would
    // show the wrong size.
    struct Case {
        int pane;
        std::uint32_t column;
        wxString expected;
    } cases[] = {
        {1, kColName, "changed.txt"},
        {2, kColName, "changed.txt"},
        {1, kColSize, "5 bytes"},
        {2, kColSize, "11 bytes"},
        {1, kColDate, vd::folderrow::Time(row, 1).FormatISOCombined(' ')},
        {2, kColDate, vd::folderrow::Time(row, 2).FormatISOCombined(' ')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cell(c.pane, changed, c.column), c.expected) << "pane " << c.pane << ", column " << c.column;
    // The expected dates above come from this same function, so this check shows that a real time
    // stands behind them.
    EXPECT_TRUE(vd::folderrow::Time(row, 1).IsValid());
    // The row exists because of its left side; read from pane 2 each of the five columns must be
    // empty, not only the name.
    for (std::uint32_t id : {kColName, kColSize, kColDate, kColType, kColAction})
        EXPECT_EQ(cell(2, gone, id), "") << "the side without the file, column " << id;
    EXPECT_EQ(cell(1, gone, kColName), "gone.txt");

    // A row's action changed after the fill shows in its cell at once, in the pane whose action it is.
    row->btActionLeft = 2;
    // The two sides get different actions so that a pane reading the other side's action would be
    // caught: 2 on the left reads "<-Copy", 3 on the right reads "Delete".
    row->btActionRight = 3;
    EXPECT_EQ(cell(1, changed, kColAction), "<-Copy");
    EXPECT_EQ(cell(2, changed, kColAction), "Delete");
    // The type text is stored once for the row, so a single write has to show in both panes.
    vd::folderrow::TypeTextSlot(row) = L"Plain text";
    EXPECT_EQ(cell(1, changed, kColType), "Plain text");
    EXPECT_EQ(cell(2, changed, kColType), "Plain text");
    EXPECT_EQ(cell(2, gone, kColType), "");
}

// Unlike the two-way test, a row can be missing here from one or from two of the three sides, and
// the middle pane has a neighbour on each side.
TEST_F(FolderResultTree, ThreeWayPanesStayAlignedAndTheMiddleShowsItsStatus)
{
    // The files cover four patterns of presence: all.txt in all three folders, only-a.txt in the
    // first, mid.txt in the first two, and only-c.txt in the last.
    const std::wstring a = Folder("a", {{"all.txt", "1"}, {"only-a.txt", "a"}, {"mid.txt", "m"}});
    const std::wstring b = Folder("b", {{"all.txt", "1"}, {"mid.txt", "m"}});
    const std::wstring c = Folder("c", {{"all.txt", "1"}, {"only-c.txt", "c"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER_3WAY, {a, b, c});
    ASSERT_NE(f->View<vdFolderView>().FolderTree(3), nullptr);
    const std::vector<ShownRow> one = Rows(*f, 1), two = Rows(*f, 2), three = Rows(*f, 3);
    ASSERT_FALSE(one.empty());
    // Equal lengths are needed before RowAcross may use one pane's position in the other two.
    ASSERT_EQ(one.size(), two.size());
    ASSERT_EQ(one.size(), three.size());
    EXPECT_EQ(RowAcross({one, two, three}, 0, "only-a.txt"), (Names{"only-a.txt", "", ""}));
    EXPECT_EQ(RowAcross({one, two, three}, 2, "only-c.txt"), (Names{"", "", "only-c.txt"}));
    EXPECT_EQ(RowAcross({one, two, three}, 1, "mid.txt"), (Names{"mid.txt", "mid.txt", ""}));
    EXPECT_EQ(RowAcross({one, two, three}, 1, "all.txt"), (Names{"all.txt", "all.txt", "all.txt"}));
    // Compares widths of the image lists, so it holds at any picture size: with pictures 16 wide
    // in the first pane the middle list must be 32 wide.
    EXPECT_EQ(f->View<vdFolderView>().FolderTree(2)->GetImageList()->GetSize().x,
              2 * f->View<vdFolderView>().FolderTree(1)->GetImageList()->GetSize().x)
        << "the middle pane shows two pictures per row, one for each neighbour";
    Screenshot("folder-result-three-way");
}

// The panes show one set of rows: an entry's row is the same in every pane, made once with a face for each, and
// each pane shows it with its own picture; a fill made again shares its rows again.
TEST_F(FolderResultTree, EveryPaneShowsOneSetOfRowsInItsOwnLook)
{
    // only-a.txt is missing from both b and c, so the last pane lacks it in the two-way and in the
    // three-way case alike; the picture check below depends on that.
    const std::wstring a = Folder("a", {{"all.txt", "1"}, {"only-a.txt", "a"}, {"sub/in.txt", "s"}});
    const std::wstring b = Folder("b", {{"all.txt", "1"}, {"sub/in.txt", "t"}});
    const std::wstring c = Folder("c", {{"all.txt", "1"}, {"only-c.txt", "c"}});
    struct Case {
        int mode;
        std::vector<std::wstring> folders;
    };
    // The c in the folder list is the third folder: the loop's own c is not in scope until the
    // body.
    for (const Case& c : {Case{VD_MODE_FOLDER, {a, b}}, Case{VD_MODE_FOLDER_3WAY, {a, b, c}}}) {
        SCOPED_TRACE(c.folders.size());
        vdMDIChildFrame* f = CompareFolders(c.mode, c.folders);
        vdFolderView& view = f->View<vdFolderView>();
        const int panes = int(c.folders.size());
        // The first pass checks the rows made by the compare, the second those made by the
        // FillTree call at the end of the first pass.
        for (int fill = 0; fill < 2; ++fill) {
            ASSERT_FALSE(view.m_lTreeListIndex.empty());
            for (const stDirTreeListIndex& entry : view.m_lTreeListIndex) {
                // The first pane's item is the reference that the other panes are held against.
                const wxTreeItemId row = view.FolderEntryItem(entry, 1);
                ASSERT_TRUE(row.IsOk());
                // GetID() gives an untyped pointer, so the cast relies on the tree's items being
                // kortaTreeListItem objects. One face per pane means 2 in the two-way case and 3
                // in the three-way case.
                EXPECT_EQ(static_cast<const kortaTreeListItem*>(row.GetID())->FaceCount(), unsigned(panes));
                for (int pane = 2; pane <= panes; ++pane)
                    ASSERT_EQ(view.FolderEntryItem(entry, pane), row) << "pane " << pane;
            }
            // The last pane's pictures are of the first pane's list (the middle one of three has its own).
            const std::size_t onlyA = IndexOf(Rows(*f, 1), "only-a.txt");
            // Stops before the position is used as an index; if the name were missing, it would
            // equal the row count and lie past the end.
            ASSERT_LT(onlyA, Rows(*f, panes).size());
            EXPECT_NE(Rows(*f, 1)[onlyA].image, Rows(*f, panes)[onlyA].image)
                << "the side without the file shows the missing side's picture on the same row";
            EXPECT_EQ(Rows(*f, panes)[onlyA].name, "");
            // Makes the rows again from the existing result, without a new compare; items taken
            // before this call must not be used after it.
            view.FillTree(nullptr);
        }
    }
}

TEST_F(FolderResultTree, ExpandingAFolderComparesItAndEveryPaneFollows)
{
    // y.txt has 2 bytes against 3 and must show as different, while deep/x.txt is equal on both
    // sides.
    const std::wstring left = Folder("l", {{"sub/deep/x.txt", "1"}, {"sub/y.txt", "22"}});
    const std::wstring right = Folder("r", {{"sub/deep/x.txt", "1"}, {"sub/y.txt", "333"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {left, right});
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    // The rest of the test needs a non-recursive start; with recursion on, the rows of sub would
    // be there before it is opened.
    ASSERT_EQ(dm->Session().View().GetRecursy(-1), 0) << "the compare starts at the top level";
    std::vector<ShownRow> one = Rows(*f, 1);
    ASSERT_EQ(IndexOf(one, "y.txt"), one.size()) << "sub-folders are not compared before they are opened";

    CVDTreeCtrlEx* tree1 = f->View<vdFolderView>().FolderTree(1);
    wxTreeItemId sub;
    // The tree's root is no row of the result, so the walk begins with the item after it, which is
    // the row of the compared folders.
    for (wxTreeItemId item = tree1->GetNext(tree1->GetRootItem()); item.IsOk(); item = tree1->GetNext(item))
        if (tree1->GetItemText(item) == "sub")
            sub = item;
    ASSERT_TRUE(sub.IsOk());
    ASSERT_FALSE(tree1->IsExpanded(sub)) << "a folder not compared yet is closed";
    tree1->Expand(sub);
    // Expand only starts the compare, which goes on while events are processed. The end of the
    // compare alone is not enough, because the rows may be filled in after it, so the wait also
    // asks for y.txt.
    ASSERT_TRUE(vdtest::PumpUntil([&] {
        return !dm->IsInProgress() && IndexOf(Rows(*f, 1), "y.txt") < Rows(*f, 1).size();
    })) << "the folder's rows come once its compare has ended";
    Pump(std::chrono::milliseconds(20));
    // The snapshot from before the expansion has no y.txt, so both panes are read again.
    one = Rows(*f, 1);
    const std::vector<ShownRow> two = Rows(*f, 2);
    ASSERT_EQ(one.size(), two.size());
    const std::size_t y = IndexOf(one, "y.txt");
    EXPECT_EQ(two[y].name, "y.txt");
    EXPECT_EQ(one[y].colour, Colours().folderCompare.differenceText.dataIndex_);
    // The compared folders are at depth 0, sub at 1 and its file at 2.
    EXPECT_EQ(one[y].depth, 2) << "under the compared folders and sub";
    // The expanded folder is open in both panes.
    // The panes were filled again: the folder's rows are looked up afresh.
    const stDirTreeListIndex* entry = nullptr;
    for (const stDirTreeListIndex& e : f->View<vdFolderView>().m_lTreeListIndex)
        if (e.Row() && e.Row()->ptsFileName1 && wxString(e.Row()->ptsFileName1) == "sub")
            entry = &e;
    ASSERT_NE(entry, nullptr);
    // FolderTree counts panes from 1 and Item from 0, so pane 1 goes with Item(0) and pane 2 with
    // Item(1).
    EXPECT_TRUE(f->View<vdFolderView>().FolderTree(1)->IsExpanded(entry->Item(0)));
    EXPECT_TRUE(f->View<vdFolderView>().FolderTree(2)->IsExpanded(entry->Item(1)));
    // Collapsing one pane collapses the other.
    f->View<vdFolderView>().FolderTree(2)->Collapse(entry->Item(1));
    // The collapse was made in pane 2 and is read in pane 1, the reverse of the expansion, which
    // was made in pane 1. Together they show that it works both ways.
    EXPECT_FALSE(f->View<vdFolderView>().FolderTree(1)->IsExpanded(entry->Item(0)));
    Screenshot("folder-result-expanded");
}

TEST_F(FolderResultTree, NextAndPreviousDifferenceHighlightTheDifferentRowsInEveryPane)
{
    // b.txt (2 against 3 bytes) and d.txt (2 against 1) differ, with an equal file before each, so
    // a step that went to the next row instead of the next difference would be noticed.
    const std::wstring left = Folder("l", {{"a.txt", "1"}, {"b.txt", "22"}, {"c.txt", "3"}, {"d.txt", "44"}});
    const std::wstring right = Folder("r", {{"a.txt", "1"}, {"b.txt", "333"}, {"c.txt", "3"}, {"d.txt", "4"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {left, right});
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    CVDTreeCtrlEx* tree1 = f->View<vdFolderView>().FolderTree(1);
    CVDTreeCtrlEx* tree2 = f->View<vdFolderView>().FolderTree(2);
    // The highlight is a row background in the theme's merge block colour. It is not the
    // selection, so it can be read from both trees in the same way.
    const std::size_t mark = Colours().folderCompare.mergeBlock.fg_.dataIndex_;
    // Returns every highlighted name, not just the first, so a highlight left behind by an earlier
    // step makes the comparison fail.
    auto highlighted = [&](CVDTreeCtrlEx* tree) {
        std::vector<std::string> names;
        for (wxTreeItemId item = tree->GetNext(tree->GetRootItem()); item.IsOk(); item = tree->GetNext(item))
            if (tree->GetItemBackgroundColorIndex(item) == mark)
                names.push_back(tree->GetItemText(item).ToStdString());
        return names;
    };
    // From the clicked first file, the differences in order, each alone and in both panes.
    wxTreeItemId first;
    for (wxTreeItemId item = tree1->GetNext(tree1->GetRootItem()); item.IsOk(); item = tree1->GetNext(item))
        if (tree1->GetItemText(item) == "a.txt")
            first = item;
    ASSERT_TRUE(first.IsOk());
    // The selected row is where the stepping starts; from a.txt the first difference ahead is
    // b.txt.
    tree1->SelectItem(first);
    EXPECT_TRUE(f->GetGoNextEnabled());
    // The handlers are called directly with this empty event, so the steps do not depend on a
    // button or a menu being enabled.
    wxCommandEvent command;
    f->OnPGGoNext(command);
    EXPECT_EQ(highlighted(tree1), (std::vector<std::string>{"b.txt"}));
    EXPECT_EQ(highlighted(tree2), (std::vector<std::string>{"b.txt"}));
    f->OnPGGoNext(command);
    // Only d.txt may be listed: the highlight on b.txt must be gone once the next difference is
    // reached.
    EXPECT_EQ(highlighted(tree1), (std::vector<std::string>{"d.txt"}));
    EXPECT_FALSE(f->GetGoNextEnabled()) << "the last row is the last difference";
    f->OnPGGoPrev(command);
    EXPECT_EQ(highlighted(tree2), (std::vector<std::string>{"b.txt"}));
    EXPECT_TRUE(f->GetGoNextEnabled());
    EXPECT_TRUE(dm->m_bIsPreNavigationEnable) << "the compared folders' row before it differs too";
    Screenshot("folder-result-next-difference");
}

TEST_F(FolderResultTree, DeepFoldersWithLongNamesStayAlignedInALightTheme)
{
    // Comes before the session is opened, so that the panes are built in the light theme.
    ASSERT_TRUE(kortaThemes::ThemeLibrary::Get().SetCurrent(kortaThemes::ThemeLibrary::MODERN_LIGHT));
    std::string deep;
    // Each pass adds one folder level and its slash, so the file name can be appended directly.
    for (int level = 1; level <= 8; ++level)
        deep += "level-" + std::to_string(level) + "-with-a-name-long-enough-to-need-room/";
    const std::wstring left = Folder("left", {{deep + "file-at-the-bottom.txt", "1"}, {"top.txt", "x"}});
    const std::wstring right = Folder("right", {{deep + "file-at-the-bottom.txt", "22"}});
    // CompareFolders would start the compare at once. The steps are spelt out here because
    // recursion has to be set between opening the session and comparing.
    vdMDIChildFrame* f = Open(VD_MODE_FOLDER, {left, right});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    f->GetSessionDetails()->SetRecursy(1, -1);
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    Pump(std::chrono::milliseconds(50));
    const std::vector<ShownRow> one = Rows(*f, 1), two = Rows(*f, 2);
    ASSERT_EQ(one.size(), two.size());
    const std::size_t bottom = IndexOf(one, "file-at-the-bottom.txt");
    ASSERT_LT(bottom, one.size()) << "a recursive compare shows the deepest file";
    // The compared folders are at 0, the eight levels at 1 to 8, and the file at 9.
    EXPECT_EQ(one[bottom].depth, 9);
    EXPECT_EQ(two[bottom].name, "file-at-the-bottom.txt");
    EXPECT_EQ(one[bottom].colour, Colours().folderCompare.differenceText.dataIndex_);
    CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
    // The name column keeps for long names all the room the other columns leave in the pane, less its margin.
    constexpr int kPaneMargin = 10;
    // Adds up every column except the name. In a pane 500 wide whose other columns take 300, the
    // name column must be 500 - 10 - 300 = 190.
    int others = 0;
    for (int c = 0; c < tree->GetColumnCount(); ++c)
        if (c != tree->Columns().Find(kColName)->iNum)
            others += tree->GetColumnWidth(c);
    EXPECT_EQ(tree->GetColumnWidth(tree->Columns().Find(kColName)->iNum),
              tree->GetClientSize().x - kPaneMargin - others)
        << "the name column keeps room for long names";
    // The item after the root is the row of the compared folders, the top of the whole result.
    EXPECT_TRUE(tree->IsExpanded(tree->GetNext(tree->GetRootItem()))) << "a recursive result opens expanded";
    Screenshot("folder-result-deep-light");

    // The size column fits the widest size in the pane's font at the screen's text resolution, which the
    // desktop's text scaling changes.
    const auto sizeWidth = [tree] { return tree->GetColumnWidth(tree->Columns().Find(kColSize)->iNum); };
    // Measures anew at each call with the tree's font and text resolution of that moment, so it
    // follows the changes made below.
    const auto widestSize = [tree] {
        int w = 0, h = 0;
        tree->GetTextExtent("4,294,967,296", &w, &h);
        return w;
    };
    // A cell's margins beside its text.
    constexpr int kMargins = 14;
    // The widths are fitted again by this call, so it is repeated after each change of text size
    // before a width is read.
    tree->FMSSetColumnWidthForAll(-1);
    const int unscaled = widestSize();
    EXPECT_EQ(sizeWidth(), unscaled + kMargins);
    // The desktop's text scaling reaches the program as the toolkit's text resolution setting.
    GtkSettings* settings = gtk_settings_get_default();
    gint dpi = 0;
    g_object_get(settings, "gtk-xft-dpi", &dpi, nullptr);
    // The setting is in 1024ths of a dot per inch. 96 dpi is stored as 98304 and doubles to
    // 196608, which is 192 * 1024; that same value is used when the setting holds no positive
    // resolution to double.
    g_object_set(settings, "gtk-xft-dpi", dpi > 0 ? dpi * 2 : 192 * 1024, nullptr);
    Pump(std::chrono::milliseconds(50));
    tree->FMSSetColumnWidthForAll(-1);
    // Shows that the new resolution really took effect; without it the next check could pass with
    // unscaled text.
    EXPECT_GT(widestSize(), unscaled);
    EXPECT_EQ(sizeWidth(), widestSize() + kMargins) << "text scaled up";
    // The settings object is shared by the whole process, so the old value goes back, also when it
    // was the negative one that stands for the default. The font check below then runs unscaled.
    g_object_set(settings, "gtk-xft-dpi", dpi, nullptr);
    Pump(std::chrono::milliseconds(50));

    // A font set on the pane is the one its columns are sized in.
    const wxFont larger = tree->GetFont().Scaled(1.5f);
    tree->SetFont(larger);
    tree->FMSSetColumnWidthForAll(-1);
    // Measures with a device context of its own that is given the font explicitly, so the expected
    // width does not come from the tree's own text measuring.
    wxClientDC dc(tree);
    dc.SetFont(larger);
    EXPECT_EQ(sizeWidth(), dc.GetTextExtent("4,294,967,296").x + kMargins) << "font set on the pane";
}

TEST_F(FolderResultTree, AHeaderClickSortsEveryPaneByThatColumnAndASecondTurnsItRound)
{
    // Sizes rise in the order b, c, a, so sorting by size gives another order than sorting by
    // name. Both folders are equal, so every name shows in both panes.
    const std::wstring left = Folder("l", {{"b.txt", "1"}, {"a.txt", "333"}, {"c.txt", "22"}});
    const std::wstring right = Folder("r", {{"b.txt", "1"}, {"a.txt", "333"}, {"c.txt", "22"}});
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {left, right});
    // Keeps depth 1 only, which leaves out the row of the compared folders.
    auto names = [&](int pane) {
        std::vector<std::string> out;
        for (const ShownRow& r : Rows(*f, pane))
            if (r.depth == 1)
                out.push_back(r.name);
        return out;
    };
    // Stands in for a click on the first pane's header. The event carries the column's position,
    // not its id, so the id is looked up first.
    auto click = [&](std::uint32_t column) {
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
        wxListEvent event(wxEVT_LIST_COL_CLICK, tree->GetId());
        event.SetEventObject(tree);
        event.m_col = tree->Columns().Find(column)->iNum;
        tree->GetEventHandler()->ProcessEvent(event);
        Pump();
    };
    using Names = std::vector<std::string>;
    // The first click sorts upwards: 1, 2 and 3 bytes.
    click(kColSize);
    EXPECT_EQ(names(1), (Names{"b.txt", "c.txt", "a.txt"}));
    EXPECT_EQ(names(2), (Names{"b.txt", "c.txt", "a.txt"})) << "the other pane follows";
    click(kColSize);
    EXPECT_EQ(names(1), (Names{"a.txt", "c.txt", "b.txt"}));
    // A click on another column starts upwards again instead of keeping the downward order left by
    // the size column.
    click(kColName);
    EXPECT_EQ(names(2), (Names{"a.txt", "b.txt", "c.txt"}));
    // The row index must still have one entry per shown row after the sorts, with none lost or
    // doubled.
    EXPECT_EQ(f->View<vdFolderView>().m_lTreeListIndex.size(), Rows(*f, 1).size());
}

TEST_F(FolderResultTree, IdenticalFoldersAreToldTheSame)
{
    // Equal bytes and equal fixed times leave no row that differs, the opposite of the two-way
    // test's outcome.
    vdMDIChildFrame* f = CompareFolders(VD_MODE_FOLDER, {Folder("x", {{"f", "1"}, {"g", "2"}}),
                                                         Folder("y", {{"f", "1"}, {"g", "2"}})});
    EXPECT_FALSE(f->GetSessionDetails()->m_bCompareNothing);
    EXPECT_TRUE(f->GetSessionDetails()->m_bSame);
    EXPECT_FALSE(f->GetGoNextEnabled()) << "no difference to step to";
}

TEST_F(FolderResultTree, NothingToCompareWithoutTwoFolders)
{
    // CompareFolders expects a result to come, which cannot happen with an empty second path, so
    // the compare is started by hand.
    vdMDIChildFrame* f = Open(VD_MODE_FOLDER, {Folder("only", {{"a", "1"}}), L""});
    f->Compare(0);
    // Gives a compare that had started by mistake time to show itself before the checks.
    Pump(std::chrono::milliseconds(20));
    EXPECT_FALSE(f->GetSessionDetails()->GetDirModes()->IsInProgress());
    EXPECT_EQ(wxString(f->m_sCompareError), _("Nothing to compare"));
    EXPECT_TRUE(Rows(*f, 1).empty());
}

TEST_F(FolderResultTree, AFolderThatIsNotThereIsToldByNameAndNothingIsCompared)
{
    const std::wstring only = Folder("only", {{"a", "1"}});
    struct Case {
        const char* name;
        std::vector<std::wstring> folders;
        bool noticeOn;
        int notices;
        const char* listed; // the names the notice shows, one a line
    };
    // Two missing folders must give one notice that lists both, not one notice each. With the
    // notice turned off nothing pops up, but the compare must still not run.
    const Case cases[] = {
        {"one missing", {only, L"/no/such/folder"}, true, 1, "/no/such/folder"},
        {"both missing", {L"/no/first", L"/no/second"}, true, 1, "/no/first\n/no/second"},
        {"the notice turned off", {only, L"/no/such/folder"}, false, 0, ""},
    };
    // The setting belongs to the one shared configuration, so it is kept here and put back after
    // the last case.
    const bool setting = vdConfig::Instance()->AddressBarFileNotExist();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdConfig::Instance()->SetAddressBarFileNotExist(c.noticeOn);
        vdMDIChildFrame* f = Open(VD_MODE_FOLDER, c.folders);
        // Both are new for each case, so an answer from an earlier notice cannot satisfy a later
        // one.
        bool listed = false;
        wxString firstLine;
        // Must exist before Compare, since a modal dialog would otherwise wait for a user. It
        // answers with OK, counts the dialogs and lets the callback read each one while it is
        // open.
        vdtest::ModalAnswers notices(wxID_OK, [&](wxDialog* d) {
            auto* notice = dynamic_cast<vdxFileErrorDialog*>(d);
            // Inside the callback a failed ASSERT leaves only the callback, not the test.
            ASSERT_NE(notice, nullptr);
            firstLine = notice->FirstLine();
            listed = ShowsLabel(notice, wxString::FromUTF8(c.listed));
        });
        f->Compare(0);
        Pump(std::chrono::milliseconds(20));
        EXPECT_EQ(notices.shown, c.notices);
        if (c.notices) {
            EXPECT_EQ(firstLine, "Cannot open folder:");
            EXPECT_TRUE(listed) << "the notice names every missing folder";
        }
        CDirModes* dm = f->GetSessionDetails()->GetDirModes();
        EXPECT_FALSE(dm->IsInProgress());
        // Both paths must be empty, also that of the folder which does exist.
        EXPECT_TRUE(dm->GetSidePath(1).empty() && dm->GetSidePath(2).empty()) << "nothing is loaded";
        EXPECT_TRUE(Rows(*f, 1).empty()) << "the folder there is not shown against an empty side";
        // The go button is back in its ready state, so another compare can be started.
        EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);
    }
    vdConfig::Instance()->SetAddressBarFileNotExist(setting);
}

} // namespace
