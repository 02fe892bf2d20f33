// The conflicts pane's list on a real merge: its rows are git's unmerged set and the count follows the scan;
// each button of the selected row asks for what it names (pressed and released over itself, on a row selected
// before the press); a file whose merge is open keeps only Blame; a resolved file leaves; scrolling counts the
// selected area as rows, hit tests undo it, and the header follows the list sideways; dark and light screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/WindowMessageSink.h"
#include "foundation/ui/WindowMessages.h"
#include "git/ResolvedGitFile.h"
#include "git/ui/GitConflictFilesListCtrl.h"
#include "git/ui/GitHeaderCtrl.h"
#include "git/ui/GitPanes.h"
#include "support/GitPaneTest.h"
#include "support/GitTestRepo.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ThemableControl.h"
#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/VDStatic.h"

namespace {

namespace fs = std::filesystem;
using vdtest::PumpUntil;
using Area = CVDGitListSelectedItem;

constexpr unsigned long long kSetMergeOpenedMessage = 60018;

class GitConflictFilesList : public testing::Test {
protected:
    void SetUp() override
    {
        env_.emplace();
        vdConfig::Instance()->SetGCFColumns("");
        frame_ = new wxFrame(nullptr, wxID_ANY, "conflicts", wxPoint(0, 0), wxSize(420, 420));
        frame_->SetSizer(new wxBoxSizer(wxVERTICAL));
        pane_ = new CVD_WS_GitConflictsPane(frame_, wxID_ANY);
        frame_->GetSizer()->Add(pane_, 1, wxEXPAND);
        frame_->Show();
        frame_->Layout();
        pane_->SetGitCore(&repo_.wrapper);
        pane_->SetFileRequestHandler([this](const wxString& path, int mode) { requests_.emplace_back(path, mode); });
        list_ = pane_->GetConflictsList();
        ASSERT_NE(list_, nullptr);
        list_->SetBlameStarter([this](const std::wstring& path) { blamed_.push_back(path); });
    }
    void TearDown() override
    {
        pane_->TryToStopGitSearchThread();
        frame_->Destroy();
        wxTheApp->ProcessIdle();
        env_.reset();
    }

    // One merge leaves conflicts of each kind: both changed, changed here and deleted there, added by both, a
    // binary file, and names git must be given whole.
    void MergeWithEveryKind()
    {
        const std::vector<std::string> names{"both.txt", "gone.txt", "bin.dat", "dir/a b.txt", "dir/-lead.txt",
                                             "dir/deep/'q\"\xC3\xBC.txt"};
        for (const std::string& name : names)
            repo_.Write(name, "base\n");
        repo_.Write("bin.dat", std::string("\0\1\2base", 8));
        repo_.Commit("base");
        ASSERT_EQ(repo_.Git({"checkout", "-qb", "theirs"}), 0);
        for (const std::string& name : names)
            repo_.Write(name, "theirs\n");
        repo_.Write("bin.dat", std::string("\0\1\2theirs", 10));
        fs::remove(repo_.dir / "gone.txt");
        repo_.Write("added.txt", "theirs\n");
        repo_.Commit("theirs");
        ASSERT_EQ(repo_.Git({"checkout", "-q", "main"}), 0);
        for (const std::string& name : names)
            repo_.Write(name, "ours\n");
        repo_.Write("bin.dat", std::string("\0\1\2ours", 8));
        repo_.Write("added.txt", "ours\n");
        repo_.Commit("ours");
        ASSERT_NE(repo_.Git({"merge", "-q", "theirs"}), 0);
    }
    std::set<wxString> GitsUnmerged() const
    {
        std::string out;
        EXPECT_EQ(repo_.Git({"diff", "--name-only", "-z", "--diff-filter=U"}, &out), 0);
        std::set<wxString> paths;
        std::size_t start = 0;
        for (std::size_t end; (end = out.find('\0', start)) != std::string::npos; start = end + 1)
            paths.insert(vdtest::TestRepo::Wide((repo_.dir.path() / out.substr(start, end - start)).string()));
        return paths;
    }
    std::set<wxString> Rows() const
    {
        const std::vector<wxString> files = pane_->GetConflictFiles();
        return {files.begin(), files.end()};
    }
    void ScanAndWait()
    {
        ASSERT_TRUE(pane_->StartSearchConflictsThread(repo_.Root(), 0));
        ASSERT_TRUE(PumpUntil([&] {
            return !pane_->IsScanningRunning() &&
                   pane_->GetFoundConflictsLabel()->GetLabelText().Contains("total conflicts") &&
                   list_->RowsCount() > 0;
        }));
        Pump();
    }
    static void Pump() { vdtest::PumpQueued(); }
    // Paints the list now, so the area's buttons have the places a click is tested against.
    void Paint() { vdtest::PaintNow(list_); }
    const stGetListSelectedItemBtn& Button(int id) const
    {
        const auto& buttons = list_->SelectedArea().Buttons();
        const auto found = std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.iId_ == id; });
        EXPECT_NE(found, buttons.end()) << id;
        return *found;
    }
    wxPoint Middle(int id) const
    {
        const stGetListSelectedItemBtn& b = Button(id);
        const int h = list_->GetScrollPos(wxHORIZONTAL);
        return {static_cast<int>(b.rctBtn_.left + b.rctBtn_.right) / 2 - h,
                static_cast<int>(b.rctBtn_.top + b.rctBtn_.bottom) / 2};
    }
    void Mouse(wxEventType type, const wxPoint& at) { vdtest::SendMouse(list_, type, at); }
    void Click(const wxPoint& at)
    {
        Mouse(wxEVT_LEFT_DOWN, at);
        Mouse(wxEVT_LEFT_UP, at);
        Pump();
    }
    void Key(int code, bool ctrl = false)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetControlDown(ctrl);
        event.SetEventObject(list_);
        list_->ProcessWindowEvent(event);
        Pump();
    }
    // The middle of a row's own line when the rows start at the top.
    int RowY(int row) const
    {
        const int h = list_->GetItemHeight();
        const int m = korta_util::Scale(Area::kGitCtrlMargin);
        int y = m + row * h + h / 2;
        if (list_->GetSelectedItemRow() >= 0 && row > list_->GetSelectedItemRow())
            y += h * list_->SelectedArea().m_iRowsCount;
        return y;
    }
    wxString PathOf(int row) const
    {
        stGitListItem item;
        EXPECT_TRUE(list_->GetItem(row, item)) << row;
        return item.wsFullPath_;
    }

    std::optional<vdtest::GitPaneEnvironment> env_;
    vdtest::TestRepo repo_;
    wxFrame* frame_ = nullptr;
    CVD_WS_GitConflictsPane* pane_ = nullptr;
    CVDGitConflictFilesListCtrl* list_ = nullptr;
    std::vector<std::pair<wxString, int>> requests_;
    std::vector<std::wstring> blamed_;
};

TEST_F(GitConflictFilesList, TheRowsAreGitsUnmergedSetAndAResolvedFileLeaves)
{
    MergeWithEveryKind();
    ScanAndWait();
    const std::set<wxString> unmerged = GitsUnmerged();
    ASSERT_EQ(unmerged.size(), 7u) << "both, gone, bin, added and the three odd names";
    EXPECT_EQ(Rows(), unmerged);
    EXPECT_EQ(pane_->GetFoundConflictsLabel()->GetLabelText(), "7 total conflicts");
    EXPECT_EQ(list_->GetSelectedItemRow(), 0) << "the first file added is selected";
    for (int row = 0; row < list_->RowsCount(); ++row) {
        stGitListItem item;
        ASSERT_TRUE(list_->GetItem(row, item));
        const wxFileName name(item.wsFullPath_);
        std::wstring folder = name.GetPath().ToStdWstring().substr(repo_.Root().size());
        if (!folder.empty())
            folder.erase(0, 1);
        EXPECT_EQ(item.wsRelativePath_, folder) << item.wsFullPath_;
        EXPECT_EQ(item.wsIconExt_, name.GetExt().ToStdWstring()) << item.wsFullPath_;
    }

    // Resolved by git elsewhere and told: the row leaves and the count follows; a file not listed changes nothing.
    const wxString both = vdtest::TestRepo::Wide((repo_.dir.path() / "both.txt").string());
    ASSERT_EQ(repo_.Git({"add", "--", "both.txt"}), 0);
    for (const wxString& path : {wxString("/elsewhere/x.txt"), both}) {
        auto* record = new stResolvedGitFile;
        record->sPath = path;
        vd::PostToHandler(pane_, vdxWM_GIT_CFILE_DELETE_FROM_LIST, -1, vd::PostedRecord::Data(record));
    }
    ASSERT_TRUE(PumpUntil([&] { return list_->RowsCount() == 6; }));
    Pump();
    EXPECT_EQ(Rows(), GitsUnmerged());
    EXPECT_EQ(pane_->GetFoundConflictsLabel()->GetLabelText(), "6 total conflicts");
    EXPECT_EQ(pane_->GetState(), CVD_WS_GitConflictsPane::kStateConflicts);

    // A new scan lists git's set again, with no row twice.
    ScanAndWait();
    EXPECT_EQ(Rows(), GitsUnmerged());
    EXPECT_EQ(list_->RowsCount(), 6);
}

TEST_F(GitConflictFilesList, EachButtonAsksForWhatItNamesOnARowSelectedBeforeThePress)
{
    MergeWithEveryKind();
    ScanAndWait();
    Paint();
    ASSERT_GT(Button(Area::kIdMerge).rctBtn_.bottom, 0) << "the area was painted";

    // The press that selects row 1 lands where its Merge button will be: it selects and asks for nothing.
    const wxPoint mergeOfRow0 = Middle(Area::kIdMerge);
    const wxPoint mergeOfRow1(mergeOfRow0.x, mergeOfRow0.y + list_->GetItemHeight());
    Click({20, RowY(1)});
    ASSERT_EQ(list_->GetSelectedItemRow(), 1);
    Paint();
    EXPECT_EQ(Middle(Area::kIdMerge), mergeOfRow1);
    EXPECT_TRUE(requests_.empty());
    const wxString file = PathOf(1);

    struct Case {
        int button;
        int mode;
    };
    for (const Case& c : {Case{Area::kIdMerge, 0}, Case{Area::kIdDiff, VD_GIT_PANE_DIFF}}) {
        requests_.clear();
        Click(Middle(c.button));
        ASSERT_EQ(requests_.size(), 1u) << c.button;
        EXPECT_EQ(requests_[0].first, file);
        EXPECT_EQ(requests_[0].second, c.mode | VD_GIT_PANE_FROM_PANE) << c.button;
    }
    Click(Middle(Area::kIdBlame));
    EXPECT_EQ(blamed_, std::vector<std::wstring>{file.ToStdWstring()});

    // Pressed over one button and released over another: nothing, and no button stays pressed.
    requests_.clear();
    Mouse(wxEVT_LEFT_DOWN, Middle(Area::kIdMerge));
    Mouse(wxEVT_LEFT_UP, Middle(Area::kIdDiff));
    Pump();
    EXPECT_TRUE(requests_.empty());
    for (const auto& b : list_->SelectedArea().Buttons())
        EXPECT_EQ(b.iItemState_ & Area::kPressed, 0) << b.iId_;

    // A double click merges the selected file.
    wxMouseEvent twice(wxEVT_LEFT_DCLICK);
    twice.SetPosition({20, RowY(1)});
    list_->ProcessWindowEvent(twice);
    Pump();
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].second, VD_GIT_PANE_FROM_PANE);

    // The take-all menu's commands ask first; No asks for nothing.
    vdtest::RecordingPrompt prompt({wxID_NO}, wxID_YES);
    for (int command : {CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_REMOTE,
                        CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_LOCAL,
                        CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_REMOTE}) {
        wxCommandEvent menu(wxEVT_MENU, command);
        pane_->ProcessWindowEvent(menu);
    }
    Pump();
    ASSERT_EQ(prompt.messages.size(), 3u);
    EXPECT_NE(prompt.messages[0].find(L"take all changes from the source branch"), std::wstring::npos);
    EXPECT_NE(prompt.messages[1].find(L"keep all changes in the target branch"), std::wstring::npos);
    ASSERT_EQ(requests_.size(), 3u) << "the first answer was No";
    EXPECT_EQ(requests_[1].second, VD_GIT_PANE_KEEP_LOCAL | VD_GIT_PANE_FROM_PANE);
    EXPECT_EQ(requests_[2].second, VD_GIT_PANE_KEEP_REMOTE | VD_GIT_PANE_FROM_PANE);
    EXPECT_EQ(requests_[2].first, file);

    // With the integration off the buttons do nothing.
    vdConfig::Instance()->SetGit(false);
    requests_.clear();
    Click(Middle(Area::kIdMerge));
    vdConfig::Instance()->SetGit(true);
    EXPECT_TRUE(requests_.empty());
}

TEST_F(GitConflictFilesList, AFileWhoseMergeIsOpenKeepsOnlyBlame)
{
    MergeWithEveryKind();
    ScanAndWait();
    const wxString file = PathOf(0);
    const auto tell = [&](bool open) {
        korta_util::SendMessage(pane_, kSetMergeOpenedMessage, open ? 1 : 0,
                                reinterpret_cast<std::uintptr_t>(new wxString(file)), false);
        Paint();
    };
    tell(true);
    tell(true);
    EXPECT_TRUE(list_->IsFileInOpenedList(file.wc_str()));
    for (int id : {Area::kIdMerge, Area::kIdTakeAll, Area::kIdDiff})
        EXPECT_TRUE(Button(id).iItemState_ & Area::kDisabled) << id;
    EXPECT_FALSE(Button(Area::kIdBlame).iItemState_ & Area::kDisabled);
    Click(Middle(Area::kIdMerge));
    Click(Middle(Area::kIdDiff));
    EXPECT_TRUE(requests_.empty()) << "a disabled button asks for nothing";
    Click(Middle(Area::kIdBlame));
    EXPECT_EQ(blamed_.size(), 1u);

    // A file added again while its merge is open starts marked open; closed, the buttons come back.
    ScanAndWait();
    stGitListItem row;
    ASSERT_TRUE(list_->GetItem(0, row));
    EXPECT_EQ(row.iItemState_ & Area::kStateMergeOpened, Area::kStateMergeOpened);
    tell(false);
    EXPECT_FALSE(list_->IsFileInOpenedList(file.wc_str()));
    Click(Middle(Area::kIdMerge));
    EXPECT_EQ(requests_.size(), 1u);
}

TEST_F(GitConflictFilesList, ScrollingCountsTheSelectedAreaAndHitTestsUndoIt)
{
    // Many rows with long folders: the list scrolls both ways.
    pane_->StartSearchConflictsThread(L"/no/such/repository", 0);
    ASSERT_TRUE(PumpUntil([&] { return !pane_->IsScanningRunning(); }));
    const std::wstring folder = L"/no/such/repository/a folder with a long name/and another below it/deeper still";
    constexpr int kRows = 40;
    pane_->AddConflictFile(folder + L"/file 0.txt");
    pane_->AddConflictFile(folder + L"/file 1.txt");
    Pump();
    Paint();
    // Below the last row: no row, and the list's own selection goes.
    vdxtagLVHITTESTINFO below;
    below.pt = {20, list_->GetClientSize().y - 2};
    EXPECT_EQ(list_->SubItemHitTest(&below), -1);
    EXPECT_LT(list_->GetLastSelectedItem(), 0);
    for (int i = 2; i < kRows; ++i)
        pane_->AddConflictFile(folder + L"/file " + std::to_wstring(i) + L".txt");
    Pump();
    Paint();
    ASSERT_EQ(list_->RowsCount(), kRows);
    const int h = list_->GetItemHeight();
    const int perPage = list_->GetCountPerPage();
    const int extra = list_->SelectedArea().m_iRowsCount;
    ASSERT_GT(perPage, 3);
    ASSERT_EQ(list_->GetSelectedItemRow(), 0);
    EXPECT_EQ(perPage, (list_->GetClientSize().y - 1) / h);
    EXPECT_EQ(list_->GetScrollRange(wxVERTICAL), kRows + extra + 2) << "the area counts as rows";
    EXPECT_EQ(list_->GetScrollThumb(wxVERTICAL), perPage + 1);

    // Hit tests: the area is its row; below it the rows that show there.
    struct Case {
        const char* name;
        int y;
        int row;
    };
    const int m = korta_util::Scale(Area::kGitCtrlMargin);
    const int areaBottom = m + h * (1 + extra);
    const Case cases[] = {
        {"the row's own line", m + h / 2, 0},
        {"inside the buttons", m + h + h / 2, 0},
        {"just below the area", areaBottom + 1, 1},
        {"three rows below it", areaBottom + 2 * h + h / 2, 3},
    };
    for (const Case& c : cases) {
        vdxtagLVHITTESTINFO hit;
        hit.pt = {20, c.y};
        EXPECT_EQ(list_->SubItemHitTest(&hit), c.row) << c.name;
    }

    // The wheel moves the view three rows and leaves the selection; the rows then start three below.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    list_->ProcessWindowEvent(wheel);
    Pump();
    Paint();
    EXPECT_EQ(list_->GetScrollPos(wxVERTICAL), 3);
    EXPECT_EQ(list_->GetSelectedItemRow(), 0);
    vdxtagLVHITTESTINFO top;
    top.pt = {20, m + h / 2};
    EXPECT_EQ(list_->SubItemHitTest(&top), 3 - extra) << "the area's rows are above the view";
    wxScrollWinEvent toOne(wxEVT_SCROLLWIN_THUMBTRACK, 1, wxVERTICAL);
    list_->ProcessWindowEvent(toOne);
    EXPECT_EQ(list_->SubItemHitTest(&top), 0) << "the view starts inside the selected row's area";
    wheel.m_wheelRotation = 120;
    list_->ProcessWindowEvent(wheel);
    Pump();
    EXPECT_EQ(list_->GetScrollPos(wxVERTICAL), 0);

    // Arrow keys and pages do nothing in this list; Home, End, Left and Right scroll it sideways and the header
    // follows.
    for (int key : {WXK_DOWN, WXK_PAGEDOWN})
        Key(key);
    Key(WXK_END, true);
    EXPECT_EQ(list_->GetScrollPos(wxVERTICAL), 0);
    EXPECT_EQ(list_->GetSelectedItemRow(), 0);
    ASSERT_GT(list_->GetScrollRange(wxHORIZONTAL), list_->GetClientSize().x) << "the path column is wide";
    Key(WXK_END);
    const int right = list_->GetScrollPos(wxHORIZONTAL);
    EXPECT_GT(right, 0);
    EXPECT_EQ(pane_->GetHeader()->GetScrolledOffset(), right);
    Key(WXK_LEFT);
    EXPECT_EQ(list_->GetScrollPos(wxHORIZONTAL), right - 1);
    EXPECT_EQ(pane_->GetHeader()->GetScrolledOffset(), right - 1);
    Key(WXK_HOME);
    EXPECT_EQ(list_->GetScrollPos(wxHORIZONTAL), 0);
    EXPECT_EQ(pane_->GetHeader()->GetScrolledOffset(), 0);

    // Page down near the end stops a row short of the last full page.
    const int lastFull = list_->GetScrollRange(wxVERTICAL) - list_->GetScrollThumb(wxVERTICAL);
    wxScrollWinEvent beyond(wxEVT_SCROLLWIN_THUMBTRACK, lastFull + 1 + CVDGitListCtrl::kOvershootRows + 1,
                            wxVERTICAL);
    const int before = list_->GetScrollPos(wxVERTICAL);
    list_->ProcessWindowEvent(beyond);
    EXPECT_EQ(list_->GetScrollPos(wxVERTICAL), before) << "more than two rows past the last page is refused";
    wxScrollWinEvent track(wxEVT_SCROLLWIN_THUMBTRACK, lastFull - 3, wxVERTICAL);
    list_->ProcessWindowEvent(track);
    wxScrollWinEvent pageDown(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
    list_->ProcessWindowEvent(pageDown);
    EXPECT_EQ(list_->GetScrollPos(wxVERTICAL), lastFull);
}

TEST_F(GitConflictFilesList, TheButtonsWrapToTheWidthAndEachLineAddsARow)
{
    CVDGitListSelectedItem area(false);
    area.AddBtn(L"Merge", Area::kIdMerge);
    area.AddBtn(L"Take all from...", Area::kIdTakeAll);
    area.AddBtn(L"Diff", Area::kIdDiff);
    area.AddBtn(L"Blame", Area::kIdBlame);
    area.AddBtn(L"MERGE", Area::kIdMerge);
    area.AddBtn(L"Join", Area::kIdMerge);
    area.AddBtn(nullptr, Area::kIdOpenFolder);
    area.AddBtn(L"none", -1);
    ASSERT_EQ(area.Buttons().size(), 4u) << "an id once, a null label and a negative id ignored";
    EXPECT_EQ(area.Buttons()[0].wsText_, L"Join") << "a label other than by letter case replaces";
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    dc.SetFont(*wxNORMAL_FONT);
    area.UpdateButtonsWidths(&dc);
    const int d = dc.GetTextExtent(" | ").x;
    const int x0 = korta_util::Scale(Area::kGitCtrlMargin) + 16 / 3;
    int all = x0;
    for (const auto& b : area.Buttons())
        all += b.iStringWidth_ + d;

    struct Case {
        const char* name;
        int width;
        std::vector<int> lines;  // the line of each button
        int rows;
    };
    const auto w = [&](int i) { return area.Buttons()[static_cast<std::size_t>(i)].iStringWidth_; };
    const int w0 = w(0), w1 = w(1);
    const int narrowestPair = std::min({w(0) + w(1), w(1) + w(2), w(2) + w(3)});
    const Case cases[] = {
        {"all on one line", all + 10, {1, 1, 1, 1}, 2},
        // The second does not fit after the first: the first ends its line, and so on.
        {"one a line", x0 + narrowestPair + d - 1, {1, 2, 3, 4}, 5},
        {"two and two", x0 + w0 + d + w1 + d + area.Buttons()[2].iStringWidth_ - 1, {1, 1, 2, 2}, 3},
    };
    for (const Case& c : cases) {
        area.DetectRowsCount(c.width, 16);
        EXPECT_EQ(area.m_iRowsCount, c.rows) << c.name;
        const auto& buttons = area.Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i].iRowCount_, c.lines[i]) << c.name << " button " << i;
            const bool endsLine = i + 1 == buttons.size() || c.lines[i + 1] != c.lines[i];
            EXPECT_EQ(buttons[i].iNextLeft_ < 0, endsLine) << c.name << " button " << i;
            if (!endsLine)
                EXPECT_EQ(buttons[i + 1].rctBtn_.left, buttons[i].iNextLeft_) << c.name;
            else
                EXPECT_EQ(buttons[i].rctBtn_.right - buttons[i].rctBtn_.left, buttons[i].iStringWidth_) << c.name;
        }
    }
    // No width: three rows, and the layout stays.
    const auto before = area.Buttons()[3].rctBtn_;
    area.DetectRowsCount(0, 16);
    EXPECT_EQ(area.m_iRowsCount, Area::kDefaultRowsCount);
    EXPECT_EQ(area.Buttons()[3].rctBtn_.left, before.left);
    EXPECT_EQ(area.Buttons()[3].iRowCount_, 2);

    // The state bits enable the buttons by id.
    area.UpdateButtonsState(Area::kStateMergeOpened);
    for (const auto& b : area.Buttons())
        EXPECT_EQ(b.bEnabled_, b.iId_ == Area::kIdBlame) << b.iId_;
    area.UpdateButtonsState(0);
    for (const auto& b : area.Buttons())
        EXPECT_TRUE(b.bEnabled_) << b.iId_;
}

TEST_F(GitConflictFilesList, LongNamesInANarrowPaneInTheDarkAndTheLightTheme)
{
    MergeWithEveryKind();
    repo_.Write("a folder with a rather long name/x.txt", "x\n");
    frame_->SetSize(wxSize(300, 420));
    frame_->Layout();
    ScanAndWait();
    vdtest::InDarkAndLight(frame_, "git-conflict-list", [&](const char* name) {
        Paint();
        // In a narrow pane the four buttons take more than one line, and the rows below move down for them.
        EXPECT_GT(list_->SelectedArea().m_iRowsCount, 2) << name;
        EXPECT_EQ(list_->SelectedArea().m_rctSelectedAreaRect.bottom - list_->SelectedArea().m_rctSelectedAreaRect.top,
                  list_->GetItemHeight() * (1 + list_->SelectedArea().m_iRowsCount))
            << name;
    });
    // A pane narrower than its columns: the buttons wrap at its edge rather than past it, where they were cut off.
    int columns = 0;
    for (const int w : list_->ColumnWidths())
        columns += w;
    frame_->SetSize(wxSize(columns * 3 / 4, 420));
    frame_->Layout();
    Pump();
    Paint();
    ASSERT_LT(list_->GetClientSize().GetWidth(), columns);
    for (const auto& b : list_->SelectedArea().Buttons())
        EXPECT_LE(b.rctBtn_.right, list_->GetClientSize().GetWidth()) << b.wsText_;
}

} // namespace
