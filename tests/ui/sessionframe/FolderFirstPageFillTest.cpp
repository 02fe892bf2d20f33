// A compare's result larger than a page: the panes paint their first page before the rest of the rows is in, and
// that page, its scroll range and column widths, and whatever the user does before the rest is in, come out as a
// whole fill makes them.
#include <algorithm>
#include <ostream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "FolderSessionFixture.h"
#include "folders/DirModes.h"
#include "folders/FolderColumns.h"
#include "folders/FolderExpansion.h"
#include "folders/FolderRecords.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowTexts.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "widgets/ui/TreeListMainWindow.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

struct PaneRowSeen {
    std::string name;
    int image = -1;
    std::size_t colour = 0, background = 0;
    int depth = 0;
    bool expanded = false;
    bool operator==(const PaneRowSeen& o) const
    {
        return std::tie(name, image, colour, background, depth, expanded) ==
               std::tie(o.name, o.image, o.colour, o.background, o.depth, o.expanded);
    }
};

// What a pane shows and where the user is in it.
struct PaneSeen {
    std::vector<PaneRowSeen> rows;
    std::vector<int> columnWidths;
    std::string current, selected;
    int scrollPos = 0, scrollRange = 0;
    bool operator==(const PaneSeen& o) const
    {
        return std::tie(rows, columnWidths, current, selected, scrollPos, scrollRange) ==
               std::tie(o.rows, o.columnWidths, o.current, o.selected, o.scrollPos, o.scrollRange);
    }
};

struct SessionSeen {
    std::vector<PaneSeen> panes;
    std::size_t entries = 0;
    bool differs = false, next = false, previous = false;
    bool operator==(const SessionSeen& o) const
    {
        return std::tie(panes, entries, differs, next, previous) ==
               std::tie(o.panes, o.entries, o.differs, o.next, o.previous);
    }
};

// A failure tells where the two differ first.
void PrintTo(const SessionSeen& s, std::ostream* os)
{
    *os << "entries " << s.entries << (s.differs ? ", differs" : "") << (s.next ? ", next" : "")
        << (s.previous ? ", previous" : "");
    for (const PaneSeen& p : s.panes) {
        *os << "; pane: " << p.rows.size() << " rows, scroll " << p.scrollPos << "/" << p.scrollRange << ", current '"
            << p.current << "', selected '" << p.selected << "', widths";
        for (int w : p.columnWidths)
            *os << " " << w;
        std::size_t expanded = 0;
        for (const PaneRowSeen& r : p.rows)
            expanded += r.expanded;
        *os << ", " << expanded << " open";
    }
}

class FolderFirstPageFill : public FolderSessionFrame {
protected:
    // Two or three trees of a few pages: folders of files that match, differ or stand on one side, and files at
    // the top. The first folder is longer than a screen, so the first page's rows have the next folder to come.
    std::vector<std::wstring> Trees(int sides)
    {
        std::vector<std::wstring> folders;
        for (int side = 0; side < sides; ++side) {
            std::vector<std::pair<std::string, std::string>> files;
            for (int d = 0; d < 4; ++d)
                for (int n = 0; n < 90; ++n) {
                    if ((n + d) % 9 == side)
                        continue; // on the other sides only
                    const std::string body = n % 7 == 0 ? std::string(side + 1, 'x') : "same";
                    files.emplace_back("d" + std::to_string(d) + "/f" + std::to_string(n) + ".txt", body);
                }
            for (int n = 0; n < 30; ++n)
                files.emplace_back("top" + std::to_string(n) + ".txt", n % 5 == side ? "own" : "top");
            folders.push_back(Folder("side" + std::to_string(side), files));
        }
        return folders;
    }

    // Trees whose first folder, longer than a screen, holds only files alike, and whose last folder holds files
    // that differ: the widest status text stands on rows the first page leaves to come.
    std::vector<std::wstring> DifferingLast(int sides)
    {
        std::vector<std::wstring> folders;
        for (int side = 0; side < sides; ++side) {
            std::vector<std::pair<std::string, std::string>> files;
            for (int n = 0; n < 150; ++n)
                files.emplace_back("d0/f" + std::to_string(n) + ".txt", "same");
            for (int n = 0; n < 5; ++n)
                files.emplace_back("d1/g" + std::to_string(n) + ".txt", std::string(side + 1, 'x'));
            folders.push_back(Folder("late" + std::to_string(side), files));
        }
        return folders;
    }

    // Two trees wide and large enough that the rows to come are noted on threads, a stretch of folders each: a
    // dozen folders of files that match, differ or stand on one side, and files at the top after them. The first
    // folder is a stretch of its own: the first page's folders have all their siblings to come in other stretches.
    std::vector<std::wstring> Wide()
    {
        std::vector<std::wstring> folders;
        for (int side = 0; side < 2; ++side) {
            std::vector<std::pair<std::string, std::string>> files;
            for (int d = 0; d < 12; ++d)
                for (int n = 0; n < (d == 0 ? 6000 : 2800); ++n) {
                    if ((n + d) % 97 == side)
                        continue; // on the other side only
                    const std::string body = (n + d) % 89 == 0 ? std::string(side + 1, 'x') : "s";
                    files.emplace_back("w" + std::to_string(d) + "/f" + std::to_string(n), body);
                }
            for (int n = 0; n < 30; ++n)
                files.emplace_back("top" + std::to_string(n), n % 5 == side ? "own" : "top");
            folders.push_back(Folder("wide" + std::to_string(side), files));
        }
        return folders;
    }

    // The widest status text of the rows the session holds, as the first pane measures it.
    static int WidestStatus(vdMDIChildFrame& f)
    {
        int widest = 0;
        for (const stDirTreeListIndex& entry : f.View<vdFolderView>().m_lTreeListIndex)
            if (const wchar_t* text = vd::folderrow::StatusText(entry.Row(), 12); text && *text) {
                int w = 0, h = 0;
                f.View<vdFolderView>().FolderTree(1)->GetTextExtent(wxString(text), &w, &h);
                widest = std::max(widest, w);
            }
        return widest;
    }

    static void ShowStatus(vdMDIChildFrame& f, bool show)
    {
        for (int pane = 1; pane <= Panes(f); ++pane)
            f.View<vdFolderView>().FolderTree(pane)->ShowHideColumn(kColStatus, show);
    }

    // A recursive compare of the trees, ended and its whole result in the panes.
    vdMDIChildFrame* Compared(int mode, const std::vector<std::wstring>& folders)
    {
        vdMDIChildFrame* f = Open(mode, folders);
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        book_->Layout();
        f->SetRecursy(true);
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        EXPECT_FALSE(f->View<vdFolderView>().FolderFillPending());
        return f;
    }

    static int Panes(const vdMDIChildFrame& f) { return f.GetCompareMode() == VD_MODE_FOLDER_3WAY ? 3 : 2; }

    // The panes lay their rows out and size their scroll bars as when the program idles.
    static void Settle(vdMDIChildFrame& f)
    {
        for (int pane = 1; pane <= Panes(f); ++pane) {
            wxIdleEvent idle;
            f.View<vdFolderView>().FolderTree(pane)->GetMainWindow()->ProcessWindowEvent(idle);
        }
    }

    // The rows laid out as a paint lays them out.
    static void LayOut(vdMDIChildFrame& f)
    {
        for (int pane = 1; pane <= Panes(f); ++pane)
            f.View<vdFolderView>().FolderTree(pane)->GetMainWindow()->EnsureLayout();
    }

    // Fills the panes anew as a compare's end does, up to where the first paint is on the screen; the toolkit
    // sizes the panes meanwhile (nothing brings the rest in before FolderFirstPagePainted).
    static void FillFirstPage(vdMDIChildFrame& f)
    {
        f.View<vdFolderView>().FillTreeFirstPageFirst();
        ASSERT_TRUE(f.View<vdFolderView>().FolderFillPending()) << "the result is larger than a page";
        Pump(std::chrono::milliseconds(50));
        ASSERT_TRUE(f.View<vdFolderView>().FolderFillPending());
        EXPECT_LT(f.View<vdFolderView>().FolderTree(1)->GetCount(),
                  static_cast<std::size_t>(f.View<vdFolderView>().m_nItemsCount))
            << "only the first page is in";
    }

    static SessionSeen Seen(vdMDIChildFrame& f)
    {
        SessionSeen seen;
        for (int pane = 1; pane <= Panes(f); ++pane) {
            CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(pane);
            kortaTreeListMainWindow* main = tree->GetMainWindow();
            PaneSeen p;
            ForEachPaneRow(*tree, [&](const wxTreeItemId& item, int depth) {
                PaneRowSeen row;
                row.name = tree->GetItemText(item).ToStdString();
                row.image = tree->GetItemImage(item);
                row.colour = tree->GetItemTextColorIndex(item);
                row.background = tree->GetItemBackgroundColorIndex(item);
                row.expanded = tree->IsExpanded(item);
                row.depth = depth;
                p.rows.push_back(row);
            });
            for (int c = 0; c < tree->GetColumnCount(); ++c)
                p.columnWidths.push_back(tree->GetColumnWidth(c));
            const wxTreeItemId current = main->GetCurrentItem(), selected = tree->GetSelection();
            p.current = current.IsOk() ? tree->GetItemText(current).ToStdString() : "";
            p.selected = selected.IsOk() ? tree->GetItemText(selected).ToStdString() : "";
            p.scrollPos = main->GetScrollPos(wxVERTICAL);
            p.scrollRange = main->GetScrollRange(wxVERTICAL);
            seen.panes.push_back(p);
        }
        const CDirModes* dm = f.GetSessionDetails()->GetDirModes();
        seen.entries = f.View<vdFolderView>().m_lTreeListIndex.size();
        seen.differs = f.View<vdFolderView>().m_bFolderRowsDiffer;
        seen.next = dm->m_bIsNextNavigationEnable;
        seen.previous = dm->m_bIsPreNavigationEnable;
        return seen;
    }

    // A pane's page as its paint handler draws it, but for the scroll bars' room: the toolkit shows them once it
    // has sized the pane, which takes its own time.
    static wxImage Painted(CVDTreeCtrlEx* tree)
    {
        kortaTreeListMainWindow* main = tree->GetMainWindow();
        const wxSize size(300, 400); // inside the smallest pane of the tests
        wxBitmap bitmap(size);
        wxMemoryDC dc(bitmap);
        dc.SetFont(main->GetFont());
        main->PaintTo(dc, wxRect(size));
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    // Empty when the pictures are the same, else where they differ first.
    static std::string PixelsDiffer(const wxImage& a, const wxImage& b)
    {
        if (a.GetSize() != b.GetSize())
            return "sizes differ: " + std::to_string(a.GetWidth()) + "x" + std::to_string(a.GetHeight()) + " against " +
                   std::to_string(b.GetWidth()) + "x" + std::to_string(b.GetHeight());
        for (int y = 0; y < a.GetHeight(); ++y)
            for (int x = 0; x < a.GetWidth(); ++x)
                if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                    a.GetBlue(x, y) != b.GetBlue(x, y))
                    return "first at " + std::to_string(x) + "," + std::to_string(y);
        return {};
    }

    // The first page, the scroll range, the column widths and the outcome before the rest is in are those of a
    // whole fill of the session's result; a queued call brings the rest, after which the panes hold every row as
    // a whole fill does.
    static void ExpectFirstPageAsWholeFill(vdMDIChildFrame& f)
    {
        // The panes as a whole fill of the same result leaves them (the compare's own end showed the scroll bars
        // before the panes were sized).
        f.View<vdFolderView>().FillTree(nullptr);
        Pump(std::chrono::milliseconds(50));
        const SessionSeen whole = Seen(f);
        std::vector<wxImage> wholePages;
        for (int pane = 1; pane <= Panes(f); ++pane)
            wholePages.push_back(Painted(f.View<vdFolderView>().FolderTree(pane)));
        ASSERT_GT(whole.panes[0].scrollRange, 0);
        ASSERT_TRUE(whole.differs);

        FillFirstPage(f);
        const SessionSeen first = Seen(f);
        for (int pane = 1; pane <= Panes(f); ++pane) {
            const PaneSeen& w = whole.panes[pane - 1];
            const PaneSeen& p = first.panes[pane - 1];
            EXPECT_LT(p.rows.size(), w.rows.size()) << "pane " << pane;
            EXPECT_EQ(p.scrollRange, w.scrollRange) << "pane " << pane << ": the rows to come count";
            EXPECT_EQ(p.columnWidths, w.columnWidths) << "pane " << pane << ": sized by every row";
            EXPECT_EQ(PixelsDiffer(Painted(f.View<vdFolderView>().FolderTree(pane)), wholePages[pane - 1]), "")
                << "pane " << pane << ": the first page, its connecting lines to the rows to come too";
        }
        EXPECT_EQ(first.differs, whole.differs);
        EXPECT_EQ(first.next, whole.next);

        f.View<vdFolderView>().FolderFirstPagePainted();
        Pump(std::chrono::milliseconds(20));
        EXPECT_FALSE(f.View<vdFolderView>().FolderFillPending());
        Settle(f);
        EXPECT_EQ(Seen(f), whole);
    }
};

// The first page, the scroll range, the column widths and the outcome before the rest is in are those of the
// whole fill, in two- and three-way sessions; a queued call brings the rest, after which the panes hold every
// row as a whole fill does.
TEST_F(FolderFirstPageFill, TheFirstPageIsWhatTheWholeFillShows)
{
    // With every folder open, and with a folder among the rows to come closed: its rows are in the panes but
    // not counted among the rows shown.
    for (const bool closed : {false, true})
    for (const int mode : {VD_MODE_FOLDER, VD_MODE_FOLDER_3WAY}) {
        SCOPED_TRACE(testing::Message() << (mode == VD_MODE_FOLDER ? "two-way" : "three-way")
                                        << (closed ? ", a folder to come closed" : ""));
        vdMDIChildFrame* f = Compared(mode, Trees(mode == VD_MODE_FOLDER ? 2 : 3));
        if (closed) {
            directory_result_file_data* folder = f->GetSessionDetails()->GetDirModes()->GetDirResult()->GetRootItem();
            folder = folder ? folder->pFirstFolder : nullptr;
            auto named = [](const directory_result_file_data* row, const wchar_t* name) {
                const wchar_t* own = vd::folderrow::Name(row, 1);
                return own && std::wstring(own) == name;
            };
            while (folder && !named(folder, L"d2"))
                folder = folder->pNextItem;
            ASSERT_TRUE(folder);
            folder->btItemState &= static_cast<unsigned char>(~0x02);
        }
        ExpectFirstPageAsWholeFill(*f);
    }
}

// A result large enough to note its rows to come on threads notes them as one walk does: the first page, its
// connecting lines and scroll range, and the outcome are those of the whole fill, also with a folder far among the
// rows to come closed (its rows are in the panes but not counted among the rows shown).
TEST_F(FolderFirstPageFill, RowsToComeNotedOnThreadsAreWhatTheWholeFillShows)
{
    const std::vector<std::wstring> trees = Wide();
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "a folder to come closed" : "every folder open");
        vdMDIChildFrame* f = Compared(VD_MODE_FOLDER, trees);
        const CDirResultNew* result = f->GetSessionDetails()->GetDirModes()->GetDirResult();
        ASSERT_GE(vd::RowWalkWorkers(result->m_nResultItemsCount), 2u) << "large enough to spread";
        if (closed) {
            directory_result_file_data* folder = result->GetRootItem() ? result->GetRootItem()->pFirstFolder : nullptr;
            for (int n = 0; folder && n < 9; ++n)
                folder = folder->pNextItem;
            ASSERT_TRUE(folder);
            folder->btItemState &= static_cast<unsigned char>(~0x02);
        }
        ExpectFirstPageAsWholeFill(*f);
    }
}

// Whatever the user does between the first paint and the rest of the rows finds every row in: each command, as
// the first event after the first paint, gives what it gives as the first event after a whole fill's paint.
TEST_F(FolderFirstPageFill, CommandsBeforeTheRestIsInSeeTheWholeTree)
{
    auto key = [](vdMDIChildFrame& f, int code) {
        wxKeyEvent press(wxEVT_CHAR);
        press.m_keyCode = code;
        f.View<vdFolderView>().FolderTree(1)->GetMainWindow()->ProcessWindowEvent(press);
    };
    const struct {
        const char* name;
        std::function<void(vdMDIChildFrame&)> command;
    } commands[] = {
        {"End key", [&](vdMDIChildFrame& f) { key(f, WXK_END); }},
        {"page down keys",
         [&](vdMDIChildFrame& f) {
             for (int i = 0; i < 4; ++i)
                 key(f, WXK_PAGEDOWN);
         }},
        {"mouse wheel", [](vdMDIChildFrame& f) { Wheel(f.View<vdFolderView>().FolderTree(1)->GetMainWindow(), -40); }},
        {"next differences",
         [](vdMDIChildFrame& f) {
             for (int i = 0; i < 4; ++i)
                 f.View<vdFolderView>().StepFolderDifference(true);
         }},
        {"previous difference", [](vdMDIChildFrame& f) { f.View<vdFolderView>().StepFolderDifference(false); }},
        {"sort by size", [](vdMDIChildFrame& f) { f.View<vdFolderView>().SortFolderRows(1, kColSize); }},
        {"close every folder", [](vdMDIChildFrame& f) { f.View<vdFolderView>().SetRecursiveCollapse(false); }},
        {"show the type column",
         [](vdMDIChildFrame& f) { f.View<vdFolderView>().FolderTree(1)->ShowHideColumn(kColType, true); }},
    };
    const std::vector<std::wstring> trees = Trees(2);
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        // The command as the first event after a whole fill's first paint, which lays the rows out.
        vdMDIChildFrame* whole = Compared(VD_MODE_FOLDER, trees);
        whole->View<vdFolderView>().FillTree(nullptr);
        LayOut(*whole);
        c.command(*whole);
        Pump(std::chrono::milliseconds(20));
        Settle(*whole);

        // And as the first event after the first page's paint.
        vdMDIChildFrame* early = Compared(VD_MODE_FOLDER, trees);
        early->View<vdFolderView>().FillTreeFirstPageFirst();
        ASSERT_TRUE(early->View<vdFolderView>().FolderFillPending());
        LayOut(*early);
        early->View<vdFolderView>().FolderFirstPagePainted();
        c.command(*early);
        EXPECT_FALSE(early->View<vdFolderView>().FolderFillPending()) << "the command needed the rest first";
        Pump(std::chrono::milliseconds(20));
        Settle(*early);
        EXPECT_EQ(Seen(*early), Seen(*whole));
    }
}

// The status column is as wide as the widest status text of all rows, those the compare's end leaves to come
// after the first paint too: shown while the first page fills, shown before the rest is in, or after it.
TEST_F(FolderFirstPageFill, TheStatusColumnIsSizedByTheRowsToCome)
{
    auto statusWidth = [](vdMDIChildFrame& f) {
        CVDTreeCtrlEx* tree = f.View<vdFolderView>().FolderTree(1);
        return tree->GetColumnWidth(tree->Columns().Find(kColStatus)->iNum);
    };
    // A fresh session's compare ended as its end event takes it, up to the first paint (the pane keeps the
    // widest text it measured for its life).
    auto endedToFirstPage = [this](int mode, const std::vector<std::wstring>& trees, bool status) {
        vdMDIChildFrame* f = Open(mode, trees);
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        book_->Layout();
        f->SetRecursy(true);
        ShowStatus(*f, status);
        f->Compare(0);
        CDirModes* dm = f->GetSessionDetails()->GetDirModes();
        dm->WaitForCompare();
        f->View<vdFolderView>().TakeFolderCompareEnd(*dm);
        return f;
    };
    // The last folder's rows say more than the others (the application's texts are not linked here).
    struct StatusTexts {
        StatusTexts()
        {
            vd::SetFolderRowTextMaker([](directory_result_file_data* row, int, bool) {
                static const std::uint32_t brief = vd::folderrow::KeepStatusTexts(L"said briefly", L"said briefly", L"");
                static const std::uint32_t longer = vd::folderrow::KeepStatusTexts(
                    L"said at a good deal more length", L"said at a good deal more length", L"");
                const wchar_t* name = row->ptsFileName1 ? row->ptsFileName1 : row->ptsFileName2;
                const bool last = name && (name[0] == L'g' || std::wstring(name) == L"d1");
                row->nStatusTexts = last ? longer : brief;
            });
        }
        ~StatusTexts() { vd::SetFolderRowTextMaker({}); }
    } texts;
    for (const int mode : {VD_MODE_FOLDER, VD_MODE_FOLDER_3WAY}) {
        SCOPED_TRACE(mode == VD_MODE_FOLDER ? "two-way" : "three-way");
        const std::vector<std::wstring> trees = DifferingLast(mode == VD_MODE_FOLDER ? 2 : 3);

        vdMDIChildFrame* after = Compared(mode, trees);
        const int widest = WidestStatus(*after);
        const int expected = static_cast<int>(widest * 1.15);
        ShowStatus(*after, true);
        EXPECT_EQ(statusWidth(*after), expected) << "shown after the rest is in";

        vdMDIChildFrame* during = endedToFirstPage(mode, trees, true);
        ASSERT_TRUE(during->View<vdFolderView>().FolderFillPending()) << "the result is larger than a page";
        ASSERT_LT(static_cast<int>(WidestStatus(*during) * 1.15), expected)
            << "the widest status text is on a row to come";
        EXPECT_EQ(statusWidth(*during), expected) << "shown while the first page fills";

        vdMDIChildFrame* before = endedToFirstPage(mode, trees, false);
        ASSERT_TRUE(before->View<vdFolderView>().FolderFillPending());
        ShowStatus(*before, true);
        EXPECT_FALSE(before->View<vdFolderView>().FolderFillPending()) << "showing the column brought the rest in";
        EXPECT_EQ(statusWidth(*before), expected) << "shown before the rest is in";
        Pump(std::chrono::milliseconds(20));
    }
}

// A fill begun anew, or the panes cleared, while rows were still to come leaves nothing of the old rows behind.
TEST_F(FolderFirstPageFill, AFillAnewDropsTheRowsStillToCome)
{
    vdMDIChildFrame* f = Compared(VD_MODE_FOLDER, Trees(2));
    Settle(*f);
    const SessionSeen whole = Seen(*f);
    FillFirstPage(*f);
    f->View<vdFolderView>().FillTree(nullptr);
    EXPECT_FALSE(f->View<vdFolderView>().FolderFillPending());
    Settle(*f);
    EXPECT_EQ(Seen(*f), whole);

    FillFirstPage(*f);
    f->View<vdFolderView>().ClearTree();
    EXPECT_FALSE(f->View<vdFolderView>().FolderFillPending());
    Settle(*f);
    EXPECT_EQ(f->View<vdFolderView>().FolderTree(1)->GetMainWindow()->RowsToCome(), 0u);
    EXPECT_EQ(f->View<vdFolderView>().FolderTree(1)->GetCount(), 0u);
}

} // namespace
