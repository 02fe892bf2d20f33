// The branch browser's tree on real repositories: rows as git lists them (odd names included), the hit zones,
// expanding by the glyph and collapsing by key, scrolling by whole rows, the row menu and what its commands hand
// on (re-based onto the real repository for a branch that is not checked out), and the painted selection.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/WindowMessageSink.h"
#include "git/GitBranchesList.h"
#include "git/ui/GitPaneRequests.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitTreeCtrl.h"
#include "support/GitTestRepo.h"
#include "support/PumpUntil.h"
#include "support/Screenshot.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/BmpProvider.h"

namespace {

using vdtest::PumpUntil;
using Tree = CVD_GitTreeCtrl;

// Catches the conflicted-file requests a pane would carry out.
class FileRequests : public wxEvtHandler {
public:
    FileRequests()
    {
        Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_SELECTED), [this](wxCommandEvent& event) {
            // The record is owned from here on and freed when the handler ends; the test keeps a
            // copy of it. A request without a record is not counted.
            std::unique_ptr<stCFileSelectedParams> record(static_cast<stCFileSelectedParams*>(event.GetClientData()));
            event.SetClientData(nullptr);
            if (record)
                received.push_back(*record);
        });
    }
    std::vector<stCFileSelectedParams> received;
};

class GitTree : public testing::Test {
protected:
    void SetUp() override
    {
        // Services, glyphs and theme are set up before the window, because the pane and its tree
        // use them from the moment they are built.
        app_.m_bHasMainWindow = true;
        vd::InstallAppServices(&app_);
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        vdBmpProvider::Init(100); // the glyphs and overlays
        // Drops a library that may be left from before, so that each test begins with one that
        // holds only what is added here.
        kortaThemes::ThemeLibrary::Done();
        kortaThemes::ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
        // The theme belongs to the library; theme_ only points to it and must not be used after
        // Done.
        theme_ = (*kortaThemes::ThemeLibrary::Get().Add("Test", true))->GetTheme();
        frame_ = new wxFrame(nullptr, wxID_ANY, "branches", wxPoint(0, 0), wxSize(420, 360));
        frame_->SetSizer(new wxBoxSizer(wxVERTICAL));
        pane_ = new CVD_BranchBrowserPane(frame_, wxID_ANY);
        frame_->GetSizer()->Add(pane_, 1, wxEXPAND);
        frame_->Show();
        frame_->Layout();
        pane_->SetGitCore(&repo_.wrapper);
        tree_ = pane_->GetBranchTree();
        ASSERT_NE(tree_, nullptr);
    }
    void TearDown() override
    {
        // The pane lets go of the wrapper first. The idle pass then really deletes the window, and
        // only after that do the themes, glyphs and services go, which the window may need until
        // its end.
        pane_->SetGitCore(nullptr);
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        kortaThemes::ThemeLibrary::Done();
        vdBmpProvider::DeInit();
        vd::InstallMessageSink(nullptr);
        vd::InstallAppServices(nullptr);
    }

    void ShowBranch(const std::wstring& branch, bool active = true)
    {
        // A branch that is not the checked-out one is asked for with flags 0, and the tree then
        // shows a temporary repository in place of the real one.
        pane_->OnSetBranchBrowserPath(active ? CVD_BranchBrowserPane::kActiveBranch : 0, {repo_.Root(), branch});
        // Three conditions have to hold together: the search has ended, the tree names the wanted
        // branch, and there are more than two rows. Rows 0 and 1 are the repository and the
        // caption, so a third row proves that content has arrived.
        ASSERT_TRUE(PumpUntil([&] {
            return !pane_->IsScanningRunning() && tree_->GetActiveBranchName() == branch && Names().size() > 2;
        }))
            << Names().size() << " rows";
        // Whatever the search still has in the queue is handled here, for five seconds at most, so
        // that it cannot disturb the steps of the test.
        PumpUntil([] { return !wxTheApp->Pending(); }, std::chrono::seconds(5));
    }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        stGitListItem row;
        // Only rows that can be drawn are counted: files in a collapsed folder are missing from
        // the result, which is how the tests see whether a folder is open.
        for (int i = 0; tree_->GetDrawingItem(i, row); ++i)
            names.push_back(row.wsName_);
        return names;
    }
    // A negative number means that no such row is shown. Real entries start at 2, below the
    // repository and the caption, hence the checks for at least 2 in the tests.
    int Row(const std::wstring& name) const { return tree_->FindItem(name.c_str(), false); }
    stGitListItem Item(int row) const
    {
        stGitListItem item;
        // A row that does not exist fails the test with its number, and the caller goes on with an
        // empty item.
        EXPECT_TRUE(tree_->GetDrawingItem(row, item)) << row;
        return item;
    }
    // The middle of a row's height, counted from the top shown.
    int RowY(int row) const
    {
        const int top = tree_->GetScrollPos(wxVERTICAL);
        // With row 5, a top row of 3 and a height of 22 this gives 2 * 22 + 11 = 55. A row above
        // the top gives a negative y, so it has to be scrolled into view before it can be clicked.
        return (row - top) * static_cast<int>(tree_->RowHeight()) + static_cast<int>(tree_->RowHeight()) / 2;
    }
    // The middle of a folder's expander glyph.
    wxPoint GlyphOf(int row) const
    {
        const stGitListItem item = Item(row);
        // Repeats the tree's own layout: the glyph is centred in an icon's width, and each parent
        // beyond the first moves it one icon to the right. With icons of 16, a glyph of 8 and an
        // offset of 2, left is 6 for no or one parent and 38 for three. It has to change together
        // with the tree's indentation.
        int left = (tree_->IconSize() - tree_->ExpanderSize()) / 2 + Tree::Offset();
        if (item.iParentsCount_ > 0)
            left += (item.iParentsCount_ - 1) * tree_->IconSize();
        return {left + tree_->ExpanderSize() / 2, RowY(row)};
    }
    void Mouse(wxEventType type, const wxPoint& at)
    {
        // Events are built by hand and handled before the call returns, with no need for the real
        // pointer or keyboard focus. What a handler posts still waits in the queue, so tests pump
        // before they check it.
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetEventObject(tree_);
        tree_->ProcessWindowEvent(event);
    }
    void Key(int code)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(tree_);
        tree_->ProcessWindowEvent(event);
    }
    void Command(int id)
    {
        // Row commands act on the row for which MakeContextMenu was last called, so the tests make
        // a menu first and then send the command.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(tree_);
        tree_->ProcessWindowEvent(event);
    }
    static std::vector<int> MenuIds(const wxMenu& menu)
    {
        std::vector<int> ids;
        // Separators carry no command and are left out. Only the top level of the menu is read, so
        // an entry in a submenu would not be found this way.
        for (const wxMenuItem* item : menu.GetMenuItems())
            if (!item->IsSeparator())
                ids.push_back(item->GetId());
        return ids;
    }
    static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

    vd::AppServices app_;
    vdtest::TestRepo repo_;
    kortaThemes::Theme* theme_ = nullptr;
    wxFrame* frame_ = nullptr;
    CVD_BranchBrowserPane* pane_ = nullptr;
    Tree* tree_ = nullptr;
};

// Names git would choke on without "--" or quoting, and names that are not UTF-8 or hold a line feed: shown as
// they are, and their paths keep their bytes.
const std::vector<std::string> kOddNames{"a b.txt", "-dash.txt", "\xC3\xBCn\xC3\xAF.txt", "'q\".md", "bad\xFF.txt",
                                         "new\nline.txt"};

TEST_F(GitTree, TheBranchShowsAsRowsThatExpandByTheGlyphAndCollapseByKey)
{
    for (const std::string& name : kOddNames)
        repo_.Write("src/" + name, "x\n");
    // One file beside the folder: repository, caption, src and top.txt make the four rows expected
    // at the least while src is closed.
    repo_.Write("top.txt", "t\n");
    repo_.Commit("files");
    ShowBranch(L"main");

    const std::vector<std::wstring> collapsed = Names();
    ASSERT_GE(collapsed.size(), 4u);
    EXPECT_EQ(Item(0).wsFullPath_, repo_.Root()) << "row 0 is the repository";
    EXPECT_EQ(Item(1).wsName_, L"main") << "row 1 the branch caption";
    const int src = Row(L"src");
    ASSERT_GE(src, 2);
    EXPECT_LT(Row(L"a b.txt"), 0) << "a collapsed folder's files are not rows";

    // One press both selects the folder and opens it. The tree keeps the selection as a size whose
    // width is the zone that was hit and whose height is the row.
    Mouse(wxEVT_LEFT_DOWN, GlyphOf(src));
    EXPECT_EQ(tree_->GetSelectedItemRow(), src);
    EXPECT_EQ(tree_->GetSelectedItem().GetWidth(), Tree::kZoneExpander);
    // The folder's files come from a search of their own, so the test waits until it has ended and
    // all the names have become rows.
    ASSERT_TRUE(PumpUntil(
        [&] { return !pane_->IsScanningRunning() && Names().size() == collapsed.size() + kOddNames.size(); }))
        << Names().size();
    for (const std::string& name : kOddNames) {
        // FromBytes turns the raw bytes, valid UTF-8 or not, into the wide name that the row
        // should carry. A name changed on its way through git would not be found and would give a
        // negative row.
        const int row = Row(vdgit::FromBytes(name));
        ASSERT_GT(row, src) << name;
        EXPECT_EQ(Item(row).wsFullPath_, repo_.Path("src/" + name)) << name;
        EXPECT_EQ(Item(row).iParentNumber_, src) << name;
    }
    std::vector<std::wstring> expanded;
    tree_->GetExpandedList(expanded);
    EXPECT_EQ(expanded, std::vector<std::wstring>{repo_.Path("src")});
    // Works on the vector in place: each full path is replaced by its part below the repository,
    // here src.
    tree_->SetRelativePathsToExpandedList(expanded);
    EXPECT_EQ(expanded, std::vector<std::wstring>{L"src"});

    // Return on a file does nothing; minus on the expanded folder collapses it.
    tree_->SelectItem(Row(L"a b.txt"), false);
    // The queue is emptied before counting, because a folder that opened or closed by mistake
    // might show only after a posted step.
    Key(WXK_RETURN);
    PumpUntil([] { return !wxTheApp->Pending(); }, std::chrono::seconds(5));
    EXPECT_EQ(Names().size(), collapsed.size() + kOddNames.size());
    tree_->SelectItem(src, false);
    Key(WXK_SUBTRACT);
    // The whole list is compared, not just its length, so the rows must come back in their old
    // order too.
    ASSERT_TRUE(PumpUntil([&] { return Names() == collapsed; }));
}

// The repositories list asks for the branch afresh whenever the main window is activated: the whole tree then comes
// back in one piece, with the folders the user had opened still open.
TEST_F(GitTree, ARefreshKeepsTheOpenedFoldersAndAFolderOpenedAfterOneJoinsTheTree)
{
    repo_.Write("src/inner.txt", "x\n");
    repo_.Write("top.txt", "t\n");
    repo_.Commit("files");
    ShowBranch(L"main");
    const std::vector<std::wstring> collapsed = Names();
    // The tree is emptied when the request is made and filled when its search has ended.
    auto refreshShows = [&](const std::vector<std::wstring>& rows) {
        // The refresh flag is added to the active one, since main is still the checked-out branch.
        pane_->OnSetBranchBrowserPath(CVD_BranchBrowserPane::kActiveBranch | CVD_BranchBrowserPane::kRefresh,
                                      {repo_.Root(), L"main"});
        return PumpUntil([&] { return !pane_->IsScanningRunning() && Names() == rows; });
    };
    // A refresh with nothing opened comes first, so a failure further down can be put down to the
    // opened folder.
    ASSERT_TRUE(refreshShows(collapsed)) << Names().size() << " rows";

    const int src = Row(L"src");
    ASSERT_GE(src, 2);
    Mouse(wxEVT_LEFT_DOWN, GlyphOf(src));
    ASSERT_TRUE(PumpUntil([&] { return !pane_->IsScanningRunning() && Row(L"inner.txt") >= 0; }));
    PumpUntil([] { return !wxTheApp->Pending(); }, std::chrono::seconds(5));
    std::vector<std::wstring> expanded = collapsed;
    // The file belongs directly below its folder: with src at row 2 it goes in at index 3, and
    // top.txt moves down by one.
    expanded.insert(expanded.begin() + src + 1, L"inner.txt");
    EXPECT_EQ(Names(), expanded) << "the folder's files join the rows already shown";

    // After the refresh inner.txt has to be back without another click, so the tree must remember
    // src as open across the moment when it is empty.
    EXPECT_TRUE(refreshShows(expanded)) << "the refresh keeps the opened folder open: " << Names().size() << " rows";
}

TEST_F(GitTree, AClickFallsIntoTheZoneOfWhatItHits)
{
    repo_.Write("dir/inner.txt", "x\n");
    repo_.Write("file.txt", "x\n");
    repo_.Commit("files");
    ShowBranch(L"main");
    const int dir = Row(L"dir");
    const int file = Row(L"file.txt");
    ASSERT_GE(dir, 2);
    ASSERT_GE(file, 2);
    const int count = static_cast<int>(Names().size());
    // The cases beside the glyph are measured from its middle, so they hold at any icon size and
    // scaling.
    const wxPoint glyph = GlyphOf(dir);
    struct Case {
        const char* name;
        wxPoint at;
        bool contextMenu;
        wxSize expected;
    };
    // The expected size is read as zone and row. Below the last row a plain click keeps its
    // calculated row number but has no zone, while a click for the menu is moved to the last row:
    // with 4 rows, a point in row 6 gives 6 for the first and 3 for the second.
    const Case cases[] = {
        {"the root", {40, RowY(0)}, false, {Tree::kZoneNone, 0}},
        {"the caption", {40, RowY(1)}, false, {Tree::kZoneNone, 1}},
        {"a folder's glyph", glyph, false, {Tree::kZoneExpander, dir}},
        {"right of the glyph", {glyph.x + 40, glyph.y}, false, {Tree::kZoneFolderLabel, dir}},
        {"left of the glyph", {1, glyph.y}, false, {Tree::kZoneNone, dir}},
        {"a file", {60, RowY(file)}, false, {Tree::kZoneRow, file}},
        {"below the rows", {60, RowY(count + 2)}, false, {Tree::kZoneNone, count + 2}},
        {"below the rows, for the menu", {60, RowY(count + 2)}, true, {Tree::kZoneRow, count - 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree_->ItemHitTest(c.at, c.contextMenu), c.expected) << c.name;

    // A click below the rows selects nothing; the row height is even and never below the icon.
    Mouse(wxEVT_LEFT_DOWN, {60, RowY(count + 2)});
    EXPECT_EQ(tree_->GetSelectedItem().GetWidth(), Tree::kZoneNone);
    EXPECT_EQ(tree_->RowHeight() % 2, 0u);
    EXPECT_GE(tree_->RowHeight(), 21u);
}

TEST_F(GitTree, ItScrollsByWholeRowsAndTheKeysStopAtTheEnds)
{
    // Two digits keep the names in numeric order when sorted as text, so f59.txt is the last row.
    // Sixty files, the repository and the caption make the 62 rows asserted below.
    for (int i = 0; i < 60; ++i)
        repo_.Write(wxString::Format("f%02d.txt", i).ToStdString(), "x\n");
    repo_.Commit("many");
    ShowBranch(L"main");
    const int count = static_cast<int>(Names().size());
    ASSERT_EQ(count, 62);
    const int page = static_cast<int>(tree_->CountPerPage());
    ASSERT_GT(page, 2);
    ASSERT_LT(page, count);
    // The range is one more than the number of rows, which leaves one empty line below the last
    // row when the tree is scrolled to its end.
    EXPECT_EQ(tree_->GetScrollRange(wxVERTICAL), count + 1);

    // The furthest position is the range less the visible part: with a range of 63 and a thumb of
    // 15 it is 48.
    const int last = tree_->GetScrollRange(wxVERTICAL) - tree_->GetScrollThumb(wxVERTICAL);
    // One page down for each row is far more than needed, so the loop surely runs into the end and
    // shows that the position stops there. The first argument selects the action: 3 goes a page
    // down, and 6 below returns to the top.
    for (int i = 0; i < count; ++i)
        tree_->OnVScrollAux(3, 0, false);
    EXPECT_EQ(tree_->GetScrollPos(wxVERTICAL), last) << "page down stops where the last page shows";
    tree_->OnVScrollAux(6, 0, false);
    EXPECT_EQ(tree_->GetScrollPos(wxVERTICAL), 0);

    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // One notch towards the user: a rotation of one delta, negative for down, times 3 lines per
    // action moves the position from 0 to 3.
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    tree_->ProcessWindowEvent(wheel);
    EXPECT_EQ(tree_->GetScrollPos(wxVERTICAL), 3) << "a turn towards the user scrolls down by the lines per action";

    // The second argument tells whether the row is to be scrolled into view. It is false here, so
    // the position set by the wheel stays and can be checked after the keys.
    tree_->SelectItem(0, false);
    Key(WXK_UP);
    EXPECT_EQ(tree_->GetSelectedItemRow(), 0);
    Key(WXK_END);
    EXPECT_EQ(tree_->GetSelectedItemRow(), count - 1);
    Key(WXK_DOWN);
    EXPECT_EQ(tree_->GetSelectedItemRow(), count - 1);
    EXPECT_EQ(tree_->GetScrollPos(wxVERTICAL), 3) << "moving the selection does not scroll";
    Key(WXK_PAGEUP);
    // A page for the keys is the scroll bar's thumb: from row 61 with a thumb of 15 the selection
    // goes to 46.
    EXPECT_EQ(tree_->GetSelectedItemRow(), count - 1 - tree_->GetScrollThumb(wxVERTICAL));

    tree_->SelectItem(L"f59.txt", true);
    const int top = tree_->GetScrollPos(wxVERTICAL);
    EXPECT_LE(top, count - 1);
    EXPECT_GE(count - 1, top) << "the selected row is scrolled into view";
    EXPECT_LE(count - 1, top + page);
}

TEST_F(GitTree, TheRowMenuOffersWhatTheRowAllowsAndItsCommandsHandTheFileOn)
{
    repo_.Write("dir/inner.txt", "x\n");
    repo_.MakeConflict("c d.txt");
    ShowBranch(L"main");
    // Two recorders, one for each pane, because what matters is not only that a request is sent
    // but which pane gets it.
    FileRequests conflicts, repositories;
    std::vector<std::vector<std::wstring>> versions;
    Tree::Receivers receivers;
    receivers.conflictsPane = &conflicts;
    receivers.repositoriesPane = &repositories;
    // Called directly with the repository, the path and the branch, in that order. The receivers
    // left unset matter as well: without one for blame its entry must be disabled, and without
    // editorAvailable the editor's entry must be missing.
    receivers.compareVersions = [&](const std::wstring& r, const std::wstring& p, const std::wstring& b) {
        versions.push_back({r, p, b});
    };
    tree_->SetReceivers(receivers);

    const int conflicted = Row(L"c d.txt");
    ASSERT_GE(conflicted, 2);
    EXPECT_TRUE(tree_->IsConflictItem(conflicted));
    EXPECT_FALSE(tree_->IsConflictItem(Row(L"dir")));
    const int count = static_cast<int>(Names().size());

    // The menu is built and returned without being shown, and the caller owns it. The call also
    // notes the row under the point for the commands that follow.
    std::unique_ptr<wxMenu> menu = tree_->MakeContextMenu({60, RowY(conflicted)});
    ASSERT_TRUE(menu);
    std::vector<int> ids = MenuIds(*menu);
    EXPECT_TRUE(Has(ids, Tree::ID_RESOLVE_GIT_CONFLICT));
    EXPECT_TRUE(Has(ids, Tree::ID_GIT_DIFF_CONFLICTS));
    EXPECT_TRUE(Has(ids, Tree::ID_GIT_COPY_PATH));
    EXPECT_FALSE(Has(ids, Tree::ID_GIT_BRANCH_SORT_BY_STATUS));
    EXPECT_FALSE(menu->FindItem(Tree::ID_GIT_BRANCH_TREE_BLAME)->IsEnabled()) << "no blame receiver";
    EXPECT_TRUE(Has(ids, Tree::ID_GIT_OPEN_IN_EXPLORER));
    EXPECT_FALSE(Has(ids, Tree::ID_GIT_OPEN_IN_HV)) << "the editor is not installed";
    Command(Tree::ID_RESOLVE_GIT_CONFLICT);
    Command(Tree::ID_GIT_DIFF_CONFLICTS);
    // Both commands post their request, so the test waits for both. Resolving goes to the
    // conflicts pane with mode 0, comparing to the repositories pane with mode 4.
    ASSERT_TRUE(PumpUntil([&] { return conflicts.received.size() == 1 && repositories.received.size() == 1; }));
    EXPECT_EQ(conflicts.received[0].wsSelectedPath_, repo_.Path("c d.txt"));
    EXPECT_EQ(conflicts.received[0].iCompareMode_, 0);
    EXPECT_EQ(repositories.received[0].iCompareMode_, 4);

    menu = tree_->MakeContextMenu({60, RowY(Row(L"dir"))});
    ids = MenuIds(*menu);
    EXPECT_FALSE(Has(ids, Tree::ID_RESOLVE_GIT_CONFLICT));
    EXPECT_TRUE(Has(ids, Tree::ID_GIT_COPY_PATH)) << "a folder's path can be copied";
    EXPECT_FALSE(Has(ids, Tree::ID_GIT_OPEN_IN_EXPLORER)) << "only a file opens elsewhere";
    // Sent although the folder's menu does not offer it: the command itself has to check the row.
    // Whether it stayed silent shows at the end of the test, after the queue has been emptied,
    // when the conflicts pane must still have just one request.
    Command(Tree::ID_RESOLVE_GIT_CONFLICT);

    menu = tree_->MakeContextMenu({60, RowY(count + 3)});
    ids = MenuIds(*menu);
    EXPECT_EQ(tree_->GetMenuItemsPath(), Item(count - 1).wsFullPath_) << "below the rows: the last row's menu";
    EXPECT_EQ(tree_->GetSelectedItem().GetWidth(), Tree::kZoneNone) << "and nothing stays selected";
    EXPECT_FALSE(Has(ids, Tree::ID_GIT_COPY_PATH));
    EXPECT_TRUE(Has(ids, Tree::ID_GIT_BRANCH_SORT_BY_STATUS));

    menu = tree_->MakeContextMenu({60, RowY(0)});
    EXPECT_TRUE(Has(MenuIds(*menu), Tree::ID_GIT_BRANCH_SORT_BY_STATUS));
    // The root's menu was made just before, so the copy is about row 0.
    Command(Tree::ID_GIT_COPY_PATH);
    wxString copied;
    // An opened clipboard must be closed again, or other programs are kept from using it. If it
    // cannot be opened, copied stays empty and the check below fails.
    if (wxTheClipboard->Open()) {
        wxTextDataObject text;
        if (wxTheClipboard->GetData(text))
            copied = text.GetText();
        wxTheClipboard->Close();
    }
    EXPECT_EQ(copied, repo_.Root()) << "the root's copy is the repository folder";

    menu = tree_->MakeContextMenu({60, RowY(Row(L"dir"))});
    // This receiver is called during the command and not by a posted request, so the result can be
    // checked without pumping. For a folder the path is the folder's own.
    Command(Tree::ID_GIT_COMPARE_VERSIONS);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0], (std::vector<std::wstring>{repo_.Root(), repo_.Path("dir"), L"main"}));
    PumpUntil([] { return !wxTheApp->Pending(); }, std::chrono::seconds(5));
    EXPECT_EQ(conflicts.received.size(), 1u) << "a folder is no conflicted file";
}

TEST_F(GitTree, ABranchNotCheckedOutHandsOnPathsOfTheRealRepository)
{
    repo_.Write("keep.txt", "k\n");
    repo_.Commit("main");
    // The branch gets a file that main lacks, and main is checked out again before the tree is
    // asked for the other branch, so the rows cannot come from the working folder.
    ASSERT_EQ(repo_.Git({"checkout", "-qb", "other"}), 0);
    repo_.Write("docs/read me.md", "r\n");
    repo_.Commit("other");
    ASSERT_EQ(repo_.Git({"checkout", "-q", "main"}), 0);
    ShowBranch(L"other", false);
    ASSERT_NE(Item(0).wsFullPath_, repo_.Root()) << "a temporary repository stands for the branch";
    std::vector<std::vector<std::wstring>> versions;
    Tree::Receivers receivers;
    receivers.compareVersions = [&](const std::wstring& r, const std::wstring& p, const std::wstring& b) {
        versions.push_back({r, p, b});
    };
    std::vector<std::wstring> opened;
    int openFlags = 0;
    receivers.openIn = [&](const std::wstring& r, const std::wstring& p, const std::wstring& b, int flags, bool) {
        opened = {r, p, b};
        openFlags = flags;
    };
    // With this answer the editor's entry appears in the menu; it is asked for here so that the
    // test does not depend on an installed program.
    receivers.editorAvailable = [] { return true; };
    tree_->SetReceivers(receivers);
    const int keep = Row(L"keep.txt");
    ASSERT_GE(keep, 2);
    const std::unique_ptr<wxMenu> menu = tree_->MakeContextMenu({60, RowY(keep)});
    ASSERT_TRUE(menu && menu->FindItem(Tree::ID_GIT_OPEN_IN_HV)) << "the editor is installed";
    Command(Tree::ID_GIT_OPEN_IN_HV);
    // The row's own path lies in the temporary repository. What is handed on has that folder
    // replaced by the real root, so keep.txt arrives as the file of the real repository.
    EXPECT_EQ(opened, (std::vector<std::wstring>{repo_.Root(), repo_.Path("keep.txt"), L"other"}));
    // The path no longer shows where the row came from, so the flag has to tell the receiver that
    // the tree stands on a temporary repository.
    EXPECT_EQ(openFlags, Tree::kOpenFromTempRepository);
    Command(Tree::ID_GIT_OPEN_IN_EXPLORER);
    // The second flag is added to the first: opening in the file manager must not lose the note
    // about the temporary repository.
    EXPECT_EQ(openFlags, Tree::kOpenFromTempRepository | Tree::kOpenInFileManager);
    tree_->StartCompare(Tree::kCompareVersions, keep);
    // Row 1 is the branch caption, which is no file, so the request covers the branch as a whole
    // and leaves the path empty.
    tree_->StartCompare(Tree::kCompareVersions, 1);
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0], (std::vector<std::wstring>{repo_.Root(), repo_.Path("keep.txt"), L"other"}));
    EXPECT_EQ(versions[1], (std::vector<std::wstring>{repo_.Root(), L"", L"other"})) << "the caption: no path";
}

TEST_F(GitTree, TheSelectedRowShowsItsTextOnTheSelectionColour)
{
    repo_.Write("one.txt", "x\n");
    repo_.Write("two.txt", "x\n");
    repo_.Commit("files");
    ShowBranch(L"main");
    const kortaThemes::Compare& compare = kortaThemes::GetCompare(theme_);
    const wxColour selection = kortaThemes::wxCol(compare.textCompare.GCHFB.bg_);
    const wxColour panel = kortaThemes::wxCol(theme_->windowLayout_.dockablePanelBackground.color_);
    // Were both colours the same, the background itself would be counted as selection and the
    // numbers below would mean nothing.
    ASSERT_NE(selection, panel);
    const int one = Row(L"one.txt"), two = Row(L"two.txt");
    const wxSize size = tree_->GetClientSize();
    auto paint = [&] {
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The inner block ends the drawing context before the bitmap is converted: while a
            // bitmap is selected into a memory context its pixels should not be read.
            wxMemoryDC dc(bitmap);
            tree_->PaintRows(dc);
        }
        return bitmap.ConvertToImage();
    };
    // Pixels of the selection colour in a row, beyond those its icons have of it anyway.
    auto selectionPixels = [&](const wxImage& image, int row) {
        int n = 0;
        // The scroll position is not part of this sum, so it fits only a tree that stands at its
        // top, as it does here with a few rows.
        const int top = Tree::Offset() + row * static_cast<int>(tree_->RowHeight());
        for (int y = top; y < top + static_cast<int>(tree_->RowHeight()) && y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                n += image.GetRed(x, y) == selection.Red() && image.GetGreen(x, y) == selection.Green() &&
                     image.GetBlue(x, y) == selection.Blue();
        return n;
    };
    // The first picture is taken with nothing selected. Subtracting its count removes the pixels
    // that icons have in this colour: 5 before and 400 after would leave 395, well above the limit
    // of 20.
    tree_->RemoveSelection(false, true);
    const wxImage plain = paint();
    tree_->SelectItem(two, false);
    const wxImage selected = paint();
    EXPECT_GT(selectionPixels(selected, two) - selectionPixels(plain, two), 20)
        << "the selected row's text stands on the selection colour";
    EXPECT_EQ(selectionPixels(selected, one), selectionPixels(plain, one)) << "the other rows do not change";
    // Two pixels in from the lower right corner, where no row is drawn as long as the few short
    // rows do not fill the tree.
    EXPECT_EQ(selected.GetRed(size.x - 2, size.y - 2), panel.Red()) << "the rest is the panel's background";
}

TEST_F(GitTree, TheDarkAndTheLightThemeColourTheRows)
{
    for (const std::string& name : kOddNames)
        repo_.Write("a long folder name that runs past the pane/" + name, "x\n");
    repo_.Write("kept.txt", "k\n");
    repo_.MakeConflict("both changed.txt");
    // Written again after the conflict was made, so that the file on disk differs from its first
    // content when the tree is read.
    repo_.Write("kept.txt", "changed\n");
    ShowBranch(L"main");
    const int folder = Row(L"a long folder name that runs past the pane");
    ASSERT_GE(folder, 2);
    // Opens the folder by a direct call, with no need to hit its glyph. The files come from a
    // search, so the test waits until one of them stands below the folder.
    tree_->TryToExpnadCollapseItem(folder, nullptr, true);
    ASSERT_TRUE(PumpUntil([&] { return !pane_->IsScanningRunning() && Row(L"a b.txt") > folder; }));
    // Selected once before the loop, so both pictures show the same row on the selection colour of
    // their theme.
    tree_->SelectItem(L"kept.txt", false);
    kortaThemes::ThemeLibrary::Get().LoadDefaultThemes(nullptr);
    for (const char* name : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        // The current theme is set first and then applied, since windows that already exist take
        // on the new colours only by ApplyThemes.
        ASSERT_TRUE(kortaThemes::ThemeLibrary::Get().SetCurrent(name));
        kortaThemes::ThemableControl::ApplyThemes();
        // Asked from the library in each round: theme_ is still the one made in SetUp and would
        // give the wrong colours here.
        const kortaThemes::Theme* theme = kortaThemes::ThemeLibrary::Get().GetCurrent(false);
        const wxColour panel = kortaThemes::wxCol(theme->windowLayout_.dockablePanelBackground.color_);
        const wxColour text = kortaThemes::wxCol(kortaThemes::GetCompare(theme).textCompare.GCT);
        const wxSize size = tree_->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            tree_->PaintRows(dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        // Counts only pixels in exactly the theme's text colour. Smoothed edges of letters fall
        // out, so the limit of 50 is low compared with the names that are shown.
        int textPixels = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                textPixels += image.GetRed(x, y) == text.Red() && image.GetGreen(x, y) == text.Green() &&
                              image.GetBlue(x, y) == text.Blue();
        EXPECT_EQ(wxColour(image.GetRed(size.x - 2, size.y - 2), image.GetGreen(size.x - 2, size.y - 2),
                           image.GetBlue(size.x - 2, size.y - 2)),
                  panel)
            << name << ": the panel's background";
        EXPECT_GT(textPixels, 50) << name << ": the names in the theme's text colour";
        // The pictures above were drawn into a bitmap and left the window as it was. Refresh only
        // marks it as outdated, and Update paints it at once, before the screenshot is taken.
        tree_->Refresh();
        tree_->Update();
        // The first two letters of the theme's name choose the file name: Mi gives dark, anything
        // else light. A further theme in the loop would need a name of its own here, or its
        // picture would take the name of another.
        vdtest::TakeScreenshot(std::string("git-tree-") + (name[0] == 'M' && name[1] == 'i' ? "dark" : "light"));
    }
}

} // namespace
