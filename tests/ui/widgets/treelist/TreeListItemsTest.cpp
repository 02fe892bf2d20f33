// The tree list's rows and columns: building and deleting with their events, texts and images by column,
// colour indexes, the column placeholder, traversal, sorting, finding and expanding with vetoes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <wx/dcclient.h>

#include "themes/CompareColours.h"
#include "TreeListFixture.h"

namespace {

using vdtest::TreeListFixture;

class TreeListItems : public TreeListFixture {
protected:
    wxFont FontOf(const wxTreeItemId& item) const
    {
        return Main()->GetItemFont(static_cast<const kortaTreeListItem*>(item.GetID()));
    }
};

TEST_F(TreeListItems, RootsNeedAColumnAndThereIsOnlyOne)
{
    EXPECT_FALSE(tree_->AddRoot("second").IsOk());
    EXPECT_EQ(tree_->GetRootItem(), root_);

    auto* bare = new kortaTreeListCtrl(4, frame_, wxID_ANY);
    EXPECT_FALSE(bare->AddRoot("no columns").IsOk());
    EXPECT_EQ(bare->GetCount(), 0u);
    EXPECT_TRUE(tree_->IsExpanded(root_)) << "a hidden root is expanded at once";
    EXPECT_EQ(tree_->GetCount(), 7u);
    EXPECT_EQ(tree_->GetChildrenCount(a_, false), 3u);
    EXPECT_EQ(tree_->GetChildrenCount(root_), 7u);
}

TEST_F(TreeListItems, TextsAndImagesByColumn)
{
    tree_->SetItemText(c_, 5, "beyond");
    EXPECT_EQ(tree_->GetItemText(c_, 5), "") << "a column past the columns stores nothing";
    tree_->AddColumn("Extra", 80);
    EXPECT_EQ(tree_->GetItemText(c_, 3), "") << "an item made before the column has no text there";
    tree_->SetItemText(c_, 3, "late");
    EXPECT_EQ(tree_->GetItemText(c_, 3), "late");
    EXPECT_EQ(tree_->GetItemText(c_, -1), "");
    EXPECT_EQ(tree_->GetItemText(wxTreeItemId(), 0), "");

    EXPECT_EQ(tree_->GetItemImage(c_, 2), -1) << "never set";
    tree_->SetItemImage(c_, 2, 5);
    EXPECT_EQ(tree_->GetItemImage(c_, 2), 5);
    tree_->SetItemImage(c_, 0, 3, wxTreeItemIcon_Normal);
    EXPECT_EQ(tree_->GetItemImage(c_, 0, wxTreeItemIcon_Expanded), -1);
    EXPECT_EQ(tree_->GetItemImage(c_), 3);

    // The main column keeps an image for each state, apart from the others.
    const wxTreeItemId d = tree_->AppendItem(a_, "d", -1, 4, 6);
    tree_->SetItemImage(d, 0, 8, wxTreeItemIcon_SelectedExpanded);
    tree_->SetItemImage(d, 0, 7, wxTreeItemIcon_Expanded);
    const std::pair<wxTreeItemIcon, int> states[] = {{wxTreeItemIcon_Normal, 4},
                                                     {wxTreeItemIcon_Selected, 6},
                                                     {wxTreeItemIcon_Expanded, 7},
                                                     {wxTreeItemIcon_SelectedExpanded, 8}};
    for (const auto& [which, image] : states)
        EXPECT_EQ(tree_->GetItemImage(d, 0, which), image) << which;
    tree_->SetItemImage(d, 0, -1, wxTreeItemIcon_Selected);
    EXPECT_EQ(tree_->GetItemImage(d, 0, wxTreeItemIcon_Selected), -1);
    EXPECT_EQ(tree_->GetItemImage(d, 0, wxTreeItemIcon_Expanded), 7);
}

// What few rows carry lives beside the rows, keyed by the row: it goes with its row, and the next row made in
// the freed row's place starts with none of it.
TEST_F(TreeListItems, ARowsOwnTextsDataAndFontGoWithItAndNotToTheRowInItsPlace)
{
    struct Counted : wxTreeItemData {
        explicit Counted(int& gone) : gone_(gone) {}
        ~Counted() override { ++gone_; }
        int& gone_;
    };
    int gone = 0;
    const wxTreeItemId d = tree_->AppendItem(c_, "delta", -1, 2, 3, new Counted(gone));
    tree_->SetItemText(d, 1, "34");
    tree_->SetItemImage(d, 2, 5);
    tree_->SetItemFont(d, tree_->GetFont().Bold());
    const wxTreeItemId plain = tree_->AppendItem(c_, "echo");
    EXPECT_EQ(tree_->GetItemText(d, 1), "34");
    EXPECT_EQ(tree_->GetItemImage(d, 2), 5);
    EXPECT_EQ(tree_->GetItemImage(d, 0, wxTreeItemIcon_Selected), 3);
    EXPECT_EQ(FontOf(d).GetWeight(), wxFONTWEIGHT_BOLD);
    ASSERT_NE(tree_->GetItemData(d), nullptr);
    EXPECT_EQ(tree_->GetItemData(plain), nullptr);
    EXPECT_EQ(tree_->GetItemText(plain, 1), "") << "a row's texts are its own";

    void* const place = d.GetID();
    tree_->Delete(d);
    EXPECT_EQ(gone, 1) << "the row's data goes with it";
    const wxTreeItemId next = tree_->AppendItem(c_, "foxtrot");
    ASSERT_EQ(next.GetID(), place) << "the rows' pool hands the freed record out again";
    EXPECT_EQ(tree_->GetItemText(next), "foxtrot");
    EXPECT_EQ(tree_->GetItemText(next, 1), "");
    EXPECT_EQ(tree_->GetItemImage(next, 2), -1);
    EXPECT_EQ(tree_->GetItemImage(next, 0, wxTreeItemIcon_Selected), -1);
    EXPECT_EQ(tree_->GetItemData(next), nullptr);
    EXPECT_NE(FontOf(next).GetWeight(), wxFONTWEIGHT_BOLD);
    tree_->Delete(next);
    EXPECT_EQ(gone, 1);
}

TEST_F(TreeListItems, ColourIndexesStartFromTheThemesMatchForeground)
{
    const auto& compare = kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false));
    EXPECT_EQ(tree_->GetItemTextColorIndex(b1_), compare.folderCompare.matchText.fg_.dataIndex_);
    EXPECT_EQ(tree_->GetItemBackgroundColorIndex(b1_), 0u);
    tree_->SetItemBackgroundColorIndex(a2_, 7);
    tree_->SetItemTextColorIndex(a2_, 9);
    EXPECT_EQ(tree_->GetItemTextColorIndex(a2_), 9u) << "the text index changes on an existing record too";
    EXPECT_EQ(tree_->GetItemBackgroundColorIndex(a2_), 7u);
}

// A row keeps a colour index in a byte: every colour of the theme must come back as it was given.
TEST_F(TreeListItems, EveryColourOfTheThemeComesBackAsGiven)
{
    const auto& compare = kortaThemes::GetCompare(kortaThemes::ThemeLibrary::Get().GetCurrent(false));
    const kortaThemes::Color* beyond = compare.GetColorFromDataIndex(std::size_t(-1));
    std::size_t colours = 0;
    while (compare.GetColorFromDataIndex(colours) != beyond)
        ++colours;
    ASSERT_GT(colours, 20u);
    for (std::size_t index = 0; index < colours; ++index) {
        tree_->SetItemTextColorIndex(a3_, index);
        tree_->SetItemBackgroundColorIndex(a3_, colours - 1 - index);
        ASSERT_EQ(tree_->GetItemTextColorIndex(a3_), index);
        ASSERT_EQ(tree_->GetItemBackgroundColorIndex(a3_), colours - 1 - index);
    }
}

// The normal image of any index, whether the row's byte holds it or its extras do, set when the row is made
// or later, over a row that has extras of its own or none; and the image a state without one of its own shows.
TEST_F(TreeListItems, ANormalImageOfAnyIndexStaysWithItsRow)
{
    const int images[] = {-1, 0, 1, 252, 253, 254, 255, 1000, 32767, -2, -32768};
    for (const int image : images) {
        SCOPED_TRACE(image);
        const wxTreeItemId made = tree_->AppendItem(b_, "made", 1, image, 3);
        const wxTreeItemId plain = tree_->AppendItem(b_, "plain");
        EXPECT_EQ(tree_->GetItemImage(made), image);
        EXPECT_EQ(tree_->GetItemImage(made, 0, wxTreeItemIcon_Selected), 3);
        EXPECT_EQ(tree_->GetItemImage(plain), -1);
        for (const int next : images) {
            tree_->SetItemImage(plain, 0, next);
            tree_->SetItemImage(made, 0, next);
            ASSERT_EQ(tree_->GetItemImage(plain), next) << "after " << image;
            ASSERT_EQ(tree_->GetItemImage(made), next) << "after " << image;
            ASSERT_EQ(tree_->GetItemImage(made, 0, wxTreeItemIcon_Selected), 3);
            const auto* row = static_cast<const kortaTreeListItem*>(plain.GetID());
            ASSERT_EQ(row->GetCurrentImage(0), next) << "a closed row shows its normal image";
        }
        tree_->SetItemImage(made, 0, image);
        tree_->Expand(b_);
        tree_->SetItemImage(b_, 0, image);
        EXPECT_EQ(static_cast<const kortaTreeListItem*>(b_.GetID())->GetCurrentImage(0), image)
            << "an open row without an image of its state falls back to the normal one";
        tree_->SetItemImage(b_, 0, 9, wxTreeItemIcon_Expanded);
        EXPECT_EQ(static_cast<const kortaTreeListItem*>(b_.GetID())->GetCurrentImage(0), 9);
        EXPECT_EQ(tree_->GetItemImage(b_), image);
        tree_->SetItemImage(b_, 0, -1, wxTreeItemIcon_Expanded);
        tree_->Collapse(b_);
        tree_->Delete(made);
        tree_->Delete(plain);
    }
}

// A row keeps its kind in two bits: only -1, 0 and 1 are ever asked for, and a kind given as an int is the
// byte it was given as.
TEST_F(TreeListItems, ARowsFileOrFolderKindAnswersAsGiven)
{
    for (const int kind : {-1, 0, 1, 2, 3, 127, -128, -2, 255, 256, 257, 511}) {
        const wxTreeItemId id = tree_->AppendItem(c_, "kind", kind);
        const auto* row = static_cast<const kortaTreeListItem*>(id.GetID());
        const int given = std::int8_t(kind);
        for (const int asked : {-1, 0, 1})
            EXPECT_EQ(row->Face(0).m_nFileFolder == asked, given == asked) << kind << " asked as " << asked;
        tree_->Delete(id);
    }
}

// Rows name their parents by pool handles: across many blocks of rows, with rows freed and their places and
// blocks taken by others, every row still finds its parent, its siblings and its place in the order.
TEST_F(TreeListItems, ParentsAndSiblingsHoldAcrossBlocksAndReusedRows)
{
    std::map<void*, wxTreeItemId> parentOf;
    std::vector<wxTreeItemId> folders;
    auto fill = [&](int count, int files) {
        for (int f = 0; f < count; ++f) {
            const wxTreeItemId folder = tree_->AppendItem(root_, "folder " + std::to_string(folders.size()), 0);
            parentOf[folder.GetID()] = root_;
            folders.push_back(folder);
        }
        // Files made round the folders, so a folder's rows lie in several blocks and a block holds rows of many.
        for (int i = 0; i < files; ++i)
            for (std::size_t f = folders.size() - std::size_t(count); f < folders.size(); ++f) {
                // Named to sort in the reverse of the order they are made in.
                const wxTreeItemId file = tree_->AppendItem(folders[f], wxString::Format("file %05d", files - i), 1);
                parentOf[file.GetID()] = folders[f];
            }
    };
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        std::size_t seen = 0;
        wxTreeItemId previous;
        for (wxTreeItemId id = tree_->GetNext(root_); id.IsOk(); previous = id, id = tree_->GetNext(id)) {
            ++seen;
            const auto at = parentOf.find(id.GetID());
            if (at == parentOf.end())
                continue; // the fixture's own rows
            ASSERT_EQ(tree_->GetItemParent(id), at->second);
            ASSERT_EQ(tree_->GetPrev(id), previous.IsOk() ? previous : root_);
        }
        EXPECT_EQ(seen, tree_->GetCount());
        for (const wxTreeItemId& folder : folders) {
            wxTreeItemIdValue cookie;
            std::size_t children = 0;
            for (wxTreeItemId child = tree_->GetFirstChild(folder, cookie); child.IsOk();
                 child = tree_->GetNextSibling(child))
                ++children;
            ASSERT_EQ(children, tree_->GetChildrenCount(folder, false));
        }
    };
    fill(40, 200);
    ASSERT_GT(tree_->GetCount(), 8000u);
    check("made");
    // Every other folder goes with its rows: whole blocks empty, others keep holes.
    std::vector<wxTreeItemId> kept;
    for (std::size_t f = 0; f < folders.size(); ++f) {
        if (f % 2) {
            kept.push_back(folders[f]);
            continue;
        }
        for (auto at = parentOf.begin(); at != parentOf.end();)
            at = at->second == folders[f] || at->first == folders[f].GetID() ? parentOf.erase(at) : std::next(at);
        tree_->Delete(folders[f]);
    }
    folders = kept;
    check("half deleted");
    fill(30, 150);
    check("made again in the freed places");
    // A sort writes the children anew: each folder's rows come in their names' order, under the same parent.
    for (const wxTreeItemId& folder : {folders.front(), folders.back()}) {
        tree_->SortChildren(folder);
        wxTreeItemIdValue cookie;
        wxString before;
        for (wxTreeItemId child = tree_->GetFirstChild(folder, cookie); child.IsOk();
             child = tree_->GetNextSibling(child)) {
            ASSERT_LT(before, tree_->GetItemText(child));
            before = tree_->GetItemText(child);
        }
    }
    check("sorted");
    tree_->ExpandAll(root_);
    ASSERT_TRUE(Settled());
    check("opened");
}

// Rows deleted one by one until whole blocks of the pool are empty and given back: each row is still found
// among its siblings and taken out, and the rows left keep their order.
TEST_F(TreeListItems, RowsDeletedOneByOneLeaveTheirSiblingsInOrder)
{
    std::vector<wxTreeItemId> rows;
    for (int i = 0; i < 9000; ++i)
        rows.push_back(tree_->AppendItem(c_, wxString::Format("row %05d", i), 1));
    // Every row but the last ten goes, first to last: the blocks that held the first ones are left empty.
    std::vector<wxTreeItemId> kept;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + 10 >= rows.size()) {
            kept.push_back(rows[i]);
            continue;
        }
        tree_->Delete(rows[i]);
    }
    ASSERT_EQ(tree_->GetChildrenCount(c_, false), kept.size());
    wxTreeItemIdValue cookie;
    std::size_t at = 0;
    for (wxTreeItemId child = tree_->GetFirstChild(c_, cookie); child.IsOk(); child = tree_->GetNextSibling(child), ++at) {
        ASSERT_LT(at, kept.size());
        EXPECT_EQ(child, kept[at]);
        EXPECT_EQ(tree_->GetItemParent(child), c_);
    }
    EXPECT_EQ(at, kept.size());
}

// A row to insert after that was deleted since is among no row's children: the new row goes first, as for any
// other row that is not a child, though the deleted row's place in the pool was given back with its block.
TEST_F(TreeListItems, InsertingAfterADeletedRowPutsTheNewRowFirst)
{
    std::vector<wxTreeItemId> gone;
    for (int i = 0; i < 12000; ++i)
        gone.push_back(tree_->AppendItem(c_, wxString::Format("row %05d", i), 1));
    tree_->DeleteChildren(c_);
    ASSERT_EQ(tree_->GetChildrenCount(c_, false), 0u);
    wxTreeItemIdValue cookie;
    for (std::size_t i = 0; i < gone.size(); i += 1500) {
        const wxTreeItemId made = tree_->InsertItem(root_, gone[i], wxString::Format("after deleted %zu", i));
        EXPECT_EQ(tree_->GetFirstChild(root_, cookie), made) << "after deleted row " << i;
    }
    EXPECT_EQ(tree_->GetNextSibling(tree_->InsertItem(root_, b_, "after bravo")), c_);
}

TEST_F(TreeListItems, InvalidColumnsAnswerAndTakeThePlaceholder)
{
    for (int column : {-1, 3, 99}) {
        EXPECT_EQ(tree_->GetColumnWidth(column), -1) << column;
        EXPECT_EQ(tree_->GetColumnText(column), "") << column;
        EXPECT_EQ(tree_->GetColumn(column).GetWidth(), 100) << column;
    }
    EXPECT_EQ(tree_->GetColumnAlignment(-1), 0);
    EXPECT_TRUE(tree_->IsColumnShown(-1));
    EXPECT_FALSE(tree_->IsColumnEditable(7));

    tree_->SetColumnImage(-1, 4);
    EXPECT_EQ(tree_->GetColumnImage(12), 4) << "the placeholder keeps what a setter gave it";
    for (int column = 0; column < tree_->GetColumnCount(); ++column)
        EXPECT_EQ(tree_->GetColumnImage(column), -1) << "no real column changed";
    tree_->SetColumnImage(-1, -1);

    tree_->SetColumnShown(0, false);
    EXPECT_TRUE(tree_->IsColumnShown(0)) << "the tree column always shows";
    tree_->InsertColumn(3, "at the end", 50);
    EXPECT_EQ(tree_->GetColumnCount(), 3) << "inserting before the column count does nothing";
    tree_->InsertColumn(1, "Kind", 60);
    EXPECT_EQ(tree_->GetColumnText(1), "Kind");
    EXPECT_EQ(tree_->GetHeaderWindow()->GetWidth(), 510);
    tree_->RemoveColumn(1);
    EXPECT_EQ(tree_->GetHeaderWindow()->GetWidth(), 450);
}

TEST_F(TreeListItems, DeletingMovesTheCurrentAndTheSelectionAndReportsEachItem)
{
    std::vector<wxString> deleted;
    tree_->Bind(wxEVT_TREE_DELETE_ITEM, [&](wxTreeEvent& e) { deleted.push_back(tree_->GetItemText(e.GetItem())); });
    int selectionChanges = 0;
    tree_->Bind(wxEVT_TREE_SEL_CHANGED, [&](wxTreeEvent&) { ++selectionChanges; });

    tree_->SetCurrentItem(a2_);
    tree_->SelectItem(a2_);
    selectionChanges = 0;
    ASSERT_EQ(tree_->GetCount(), 7u);
    tree_->Delete(a2_);
    EXPECT_EQ(tree_->GetCount(), 6u) << "the count asked before a delete is not kept past it";
    EXPECT_EQ(tree_->GetCurrentItem(), a3_) << "the next sibling becomes current";
    EXPECT_TRUE(tree_->IsSelected(a3_)) << "and takes the selection";
    EXPECT_EQ(selectionChanges, 1);

    tree_->Delete(a3_);
    EXPECT_FALSE(tree_->GetCurrentItem().IsOk()) << "the last child leaves no current item";
    EXPECT_TRUE(Selected().empty());

    deleted.clear();
    tree_->AppendItem(a1_, "deep one", 1);
    tree_->AppendItem(a1_, "deep two", 1);
    EXPECT_EQ(tree_->GetCount(), 7u) << "nor past an insert";
    tree_->Delete(a_);
    EXPECT_EQ(deleted, (std::vector<wxString>{"deep two", "deep one", "alpha one.txt", "Alpha"}))
        << "deepest first, the last sibling first, the subtree's top last";
    tree_->Delete(root_);
    EXPECT_EQ(tree_->GetCount(), 3u) << "the root is never deleted this way";
}

TEST_F(TreeListItems, TraversalByCookiesSiblingsAndOrder)
{
    wxTreeItemIdValue cookie;
    EXPECT_EQ(tree_->GetLastChild(a_, cookie), a3_);
    EXPECT_EQ(tree_->GetPrevChild(a_, cookie), a2_);
    EXPECT_EQ(tree_->GetNextChild(a_, cookie), a3_);
    EXPECT_FALSE(tree_->GetNextChild(a_, cookie).IsOk());
    EXPECT_EQ(tree_->GetPrevChild(a_, cookie), a2_) << "a failed step leaves the cookie";
    EXPECT_EQ(tree_->GetFirstChild(a_, cookie), a1_);
    EXPECT_FALSE(tree_->GetPrevChild(a_, cookie).IsOk());

    EXPECT_EQ(tree_->GetNext(a3_), b_);
    EXPECT_EQ(tree_->GetPrev(b_), a3_);
    EXPECT_EQ(tree_->GetPrev(a1_), a_);
    EXPECT_EQ(tree_->GetNextExpanded(a_), b_) << "a collapsed row's children are skipped";
    EXPECT_EQ(tree_->GetPrevExpanded(b_), a_);
    EXPECT_EQ(tree_->GetFirstExpandedItem(), a_) << "never the root itself";
    EXPECT_EQ(tree_->GetFirstVisibleItem(), a_);
    EXPECT_EQ(tree_->GetNextSibling(a_), b_);
    EXPECT_FALSE(tree_->GetPrevSibling(a_).IsOk());
    EXPECT_FALSE(tree_->GetNextSibling(root_).IsOk());

    const wxTreeItemId first = tree_->InsertItem(root_, wxTreeItemId(), "first");
    EXPECT_EQ(tree_->GetFirstChild(root_, cookie), first) << "a previous item not among the children puts it first";
    const wxTreeItemId afterB = tree_->InsertItem(root_, b_, "after bravo");
    EXPECT_EQ(tree_->GetNextSibling(b_), afterB);
}

TEST_F(TreeListItems, SortingChildrenAndFindingByPrefix)
{
    tree_->SortChildren(b_); // one child: nothing to do
    tree_->AppendItem(root_, "able");
    tree_->SortChildren(root_);
    std::vector<wxString> order;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId id = tree_->GetFirstChild(root_, cookie); id.IsOk(); id = tree_->GetNextChild(root_, cookie))
        order.push_back(tree_->GetItemText(id));
    EXPECT_EQ(order, (std::vector<wxString>{"Alpha", "Bravo", "Charlie", "able"})) << "code-point order";

    const int typeAhead = wxTL_MODE_NAV_EXPANDED | wxTL_MODE_FIND_PARTIAL | wxTL_MODE_FIND_NOCASE;
    EXPECT_EQ(tree_->FindItem(a_, "ch", typeAhead), c_);
    EXPECT_EQ(tree_->GetItemText(tree_->FindItem(c_, "A", typeAhead)), "able") << "from after the start";
    EXPECT_EQ(tree_->FindItem(tree_->FindItem(c_, "A", typeAhead), "A", typeAhead), a_) << "wraps to the top";
    EXPECT_FALSE(tree_->FindItem(a_, "zulu", typeAhead).IsOk());
    EXPECT_FALSE(tree_->FindItem(a_, "alpha one", typeAhead).IsOk()) << "collapsed rows are not searched";
    EXPECT_EQ(tree_->FindItem(a_, "alpha one", wxTL_MODE_FIND_PARTIAL), a1_) << "the whole tree";
    EXPECT_FALSE(tree_->FindItem(a_, "Alphabet", wxTL_MODE_FIND_PARTIAL).IsOk())
        << "a longer text compares the whole item text";
    EXPECT_FALSE(tree_->FindItem(a_, "bravo one", wxTL_MODE_NAV_LEVEL).IsOk()) << "the start's level only";

    // A name with a byte that is no UTF-8 or a control character is found by the text its row shows.
    const wxTreeItemId bytes = tree_->AppendItem(root_, L"caf\xDCE9.txt");
    const wxTreeItemId tab = tree_->AppendItem(root_, L"tab\tname");
    EXPECT_EQ(tree_->FindItem(a_, "caf\\xe9", typeAhead), bytes);
    EXPECT_EQ(tree_->FindItem(a_, "tab\\t", typeAhead), tab);
    EXPECT_FALSE(tree_->FindItem(a_, L"caf\xDCE9", typeAhead).IsOk()) << "the internal form is not what is shown";
}

TEST_F(TreeListItems, ExpandingSendsVetoableEventsAndLaysOutOnIdle)
{
    std::vector<std::string> events;
    bool veto = false;
    tree_->Bind(wxEVT_TREE_ITEM_EXPANDING, [&](wxTreeEvent& e) {
        events.push_back("expanding");
        if (veto)
            e.Veto();
    });
    tree_->Bind(wxEVT_TREE_ITEM_EXPANDED, [&](wxTreeEvent&) { events.push_back("expanded"); });

    tree_->Expand(c_);
    EXPECT_TRUE(events.empty()) << "a leaf without the plus mark sends nothing";
    tree_->SetItemHasChildren(c_);
    tree_->Expand(c_);
    EXPECT_EQ(events, (std::vector<std::string>{"expanding", "expanded"}));
    veto = true;
    events.clear();
    tree_->Expand(a_);
    EXPECT_FALSE(tree_->IsExpanded(a_));
    EXPECT_EQ(events, std::vector<std::string>{"expanding"});
    // Opened without a word, as a fill opens the rows it means to: a handler that would veto is not asked,
    // and the row lays out open.
    events.clear();
    tree_->ExpandUnannounced(a_);
    EXPECT_TRUE(tree_->IsExpanded(a_));
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(tree_->IsVisible(a3_, true));
    tree_->Collapse(a_);

    veto = false;
    tree_->ExpandAll(root_);
    EXPECT_TRUE(Main()->IsDirty()) << "nothing is laid out at once";
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Main()->ShownRows().size(), 7u);
    EXPECT_TRUE(tree_->IsVisible(a3_, true));
    tree_->CollapseAndReset(a_);
    EXPECT_EQ(tree_->GetChildrenCount(a_), 0u);
}

// A row's rectangle asked for before the idle layout ran (a test or a handler right after a fill) is where the
// layout will put it, and a press there hits it.
TEST_F(TreeListItems, RowsAskedForBeforeTheIdleLayoutAreWhereItPutsThem)
{
    tree_->ExpandAll(root_);
    ASSERT_TRUE(Main()->IsDirty());
    wxRect before;
    ASSERT_TRUE(tree_->GetBoundingRect(b1_, before));
    EXPECT_TRUE(tree_->IsVisible(b1_, true));
    int flags = 0, column = -1;
    EXPECT_EQ(Main()->HitTest(wxPoint(before.x + 2, before.y + before.height / 2), flags, column), b1_);
    ASSERT_TRUE(Settled());
    wxRect after;
    ASSERT_TRUE(tree_->GetBoundingRect(b1_, after));
    EXPECT_EQ(before, after);
}

// A row measured for its width is measured again once its text or its font changed: its width follows the
// window's own measure of the new text in the row's font, the room beside the text unchanged.
TEST_F(TreeListItems, ARowsWidthFollowsItsTextAndFontAfterItWasMeasured)
{
    const auto width = [this] {
        wxRect rect;
        EXPECT_TRUE(Main()->GetBoundingRect(c_, rect));
        return rect.width;
    };
    const auto measured = [this] {
        wxClientDC dc(Main());
        dc.SetFont(FontOf(c_));
        return dc.GetTextExtent(tree_->GetItemText(c_)).x;
    };
    const int room = width() - measured();
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a longer text", [this] { tree_->SetItemText(c_, 0, "Charlie, with a name a good deal longer"); }},
        {"a shorter text", [this] { tree_->SetItemText(c_, 0, "C"); }},
        {"the same text in bold", [this] { tree_->SetItemBold(c_, true); }},
        {"a wide character", [this] { tree_->SetItemText(c_, 0, wxString::FromUTF8("\xE6\xBC\xA2 Charlie")); }},
    };
    for (const Case& c : cases) {
        const int before = width();
        c.change();
        ASSERT_TRUE(Settled());
        EXPECT_EQ(width(), measured() + room) << c.name;
        EXPECT_NE(width(), before) << c.name << ": the change moves the width, or the check could not tell";
    }
}

// A cell's name holding a byte that is no UTF-8 (in either form the program keeps it) or a control character is
// drawn escaped: the width a column is fitted to is that of the escaped text, in the tree's column and the others.
TEST_F(TreeListItems, AColumnIsFittedToTheNameAsItsRowShowsIt)
{
    auto* row = static_cast<kortaTreeListItem*>(c_.GetID());
    const auto widthOf = [&](int column, const wxString& text) {
        tree_->SetItemText(c_, column, text);
        EXPECT_TRUE(Settled());
        return Main()->GetItemWidth(column, row);
    };
    const struct {
        const wchar_t* name;
        const wchar_t* shown;
    } cases[] = {
        {L"caf\xDCE9 n\xDCFF.txt", L"caf\\xE9 n\\xFF.txt"},
        {L"caf\x1000E9 n\x1000FF.txt", L"caf\\xE9 n\\xFF.txt"},
        {L"two\nlines\t.txt", L"two\\nlines\\t.txt"},
    };
    for (int column : {0, 2})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "column " << column << ": " << wxString(c.shown));
            const int shown = widthOf(column, c.shown);
            EXPECT_EQ(widthOf(column, c.name), shown);
        }
}

TEST_F(TreeListItems, AColumnWidthSetAgainLeavesTheRowsAndOnlyAColumnBeforeTheTreeColumnMovesThem)
{
    tree_->Expand(a_);
    ASSERT_TRUE(Settled());
    wxRect before;
    ASSERT_TRUE(Main()->GetBoundingRect(a1_, before));
    // The widths the columns have, set again as a pane's size event sets them: nothing is due.
    for (int column = 0; column < 3; ++column)
        tree_->SetColumnWidth(column, tree_->GetColumnWidth(column));
    EXPECT_FALSE(Main()->IsDirty());
    // A column right of the tree column grows: the rows stay, the view covers the wider columns.
    tree_->SetColumnWidth(2, 900);
    EXPECT_TRUE(Main()->IsDirty());
    ASSERT_TRUE(Settled());
    wxRect after;
    ASSERT_TRUE(Main()->GetBoundingRect(a1_, after));
    EXPECT_EQ(after.x, before.x);
    EXPECT_GE(Main()->GetVirtualSize().x, 200 + 100 + 900);
    // With the tree in the second column, the first one's width moves every row by as much.
    Main()->SetMainColumn(1);
    Main()->MarkDirty();
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Main()->GetBoundingRect(a1_, before));
    tree_->SetColumnWidth(0, tree_->GetColumnWidth(0) + 50);
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Main()->GetBoundingRect(a1_, after));
    EXPECT_EQ(after.x, before.x + 50);
}

} // namespace
