// Two hex views over a real compare of generated files under Xvfb: the layout from the font, keys, a click
// that reaches the session, wheel and scroll-bar moves with the partner following, centring a row, and the
// rows painted (a screenshot for a person to look at).
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binary/BinaryViewHost.h"
#include "binary/ui/BinaryCtrl.h"
#include "engines/BinaryComparator.h"
#include "engines/BinaryFile.h"
#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/CompareMode.h"
#include "model/Result.h"
#include "support/PumpUntil.h"
#include "support/ScreenPixels.h"
#include "support/Screenshot.h"
#include "support/StubSession.h"
#include "support/TempDir.h"
#include "themes/BuiltinThemes.h"
#include "themes/Theme.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

// A binary session of two generated files, compared for real, as the views see it.
class Session : public vdBinaryViewHost {
public:
    Session(int mode, const std::string& one, const std::string& two) : Session(mode)
    {
        Open(dir.write("one.bin", one), dir.write("two.bin", two), true);
    }
    explicit Session(int mode) : session(mode), result(&session), rows(mode, false)
    {
        const kortaThemes::BuiltinThemeText text = kortaThemes::FindBuiltinThemeText("Titanium");
        theme.Load(std::string(reinterpret_cast<const char*>(text.data), text.length));
    }
    // Opens both files (windowed once one must be, as a run does) and compares them or only loads them.
    void Open(const std::filesystem::path& p1, const std::filesystem::path& p2, bool compare)
    {
        file0 = std::make_unique<vdxBinaryFile>(&session, 1, p1.wstring().c_str(), 1);
        file1 = std::make_unique<vdxBinaryFile>(&session, 2, p2.wstring().c_str(), 1);
        int large = 0;
        file0->Open(&large);
        file1->Open(&large);
        stBinaryCompareSide sides[2];
        for (int s = 0; s < 2; ++s) {
            vdxBinaryFile& f = s ? *file1 : *file0;
            std::uint64_t n = 0;
            sides[s].buffer = f.GetBuffer(&n, nullptr, nullptr, 0, 0);
            sides[s].size = f.IsEntirelyMapped() ? static_cast<std::int64_t>(n) : static_cast<std::int64_t>(f.Size());
            if (!f.IsEntirelyMapped())
                sides[s].buffer = nullptr;
            sides[s].name = f.GetFilePath();
            sides[s].mapped = sides[s].named = true;
        }
        CBinaryComparator comparer(&session, vd::LineCompareOptionsOf(&session), false);
        outcome = comparer.CompareBin(sides[0], sides[1], &result, !compare);
        rows.Init(&result, file0.get(), file1.get(), !compare);
    }

    vdxBinaryResultWrapper* GetRowSource() override { return &rows; }
    int GetCompareMode() const override { return session.GetCompareMode(); }
    bool IsFilePreview() const override { return false; }
    int AddressBase() const override { return 16; }
    bool ShowLineNumbers() const override { return lineNumbers; }
    void GetNavigatedBlock(int side, long long& pos, long long& end) const override
    {
        pos = side ? navPos2 : navPos1;
        end = side ? navEnd2 : navEnd1;
    }
    bool IsSymbolFound(std::uint64_t offset) const override { return offset >= foundFrom && offset <= foundTo; }
    int GetActiveView() const override { return activeView; }
    void OnRowClicked(int pane, std::int64_t row) override
    {
        activeView = pane;
        clickedRow = row;
    }
    bool SyncVerticalScroll() const override { return sync; }
    bool SyncHorizontalScroll() const override { return hsync; }
    const kortaThemes::Theme* CurrentTheme() const override { return &theme; }

    vdtest::TempDir dir;
    StubSession session;
    CResult result;
    vdxBinaryResultWrapper rows;
    kortaThemes::Theme theme;
    std::unique_ptr<vdxBinaryFile> file0, file1;
    stBinaryCompareOutcome outcome;
    long long navPos1 = -1, navEnd1 = -1, navPos2 = -1, navEnd2 = -1;
    std::uint64_t foundFrom = 1, foundTo = 0;
    int activeView = 1;
    std::int64_t clickedRow = -1;
    bool sync = true, hsync = true, lineNumbers = true;
};

std::string Generated(std::size_t n)
{
    std::string s(n, '\0');
    for (std::size_t k = 0; k < n; ++k)
        s[k] = static_cast<char>((k * 37 + k / 7) % 256);
    return s;
}

// Both views side by side in a frame, laid out as a compare leaves them; each `width` pixels wide.
struct Views {
    explicit Views(Session& session, int width = 590)
        : frame(new wxFrame(nullptr, wxID_ANY, "binary", wxDefaultPosition, wxSize(2 * width + 20, 500)))
    {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (int pane = 1; pane <= 2; ++pane) {
            view[pane - 1] = new vdxBinaryCtrl(frame, wxID_ANY, pane, wxDefaultPosition, wxSize(width, 480),
                                               wxVSCROLL | wxHSCROLL | wxBORDER_NONE, &session);
            sizer->Add(view[pane - 1], 1, wxEXPAND);
        }
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        vdtest::PumpUntil([this] { return view[0]->IsShownOnScreen() && view[0]->GetClientSize().GetHeight() > 0; });
        const wxFont font = kortaThemes::GetWxFont(session.theme.compare_.binaryCompare.font);
        const std::int64_t counts[2] = {session.outcome.rows1, session.outcome.rows2};
        for (int k = 0; k < 2; ++k) {
            view[k]->SetItemCount(counts[k]);
            view[k]->SetFontNew(font, true);
            view[k]->DrawItem(static_cast<unsigned char>(k));
            // The first paint sets the page's bottom row.
            view[k]->Refresh();
        }
        for (int k = 0; k < 2; ++k)
            if (counts[k] > 0)
                vdtest::PumpUntil([this, k] { return view[k]->GetBinCtrlCountPerPage() > 0; });
        view[0]->SetPartner(view[1]);
        view[1]->SetPartner(view[0]);
    }
    // Gone at once, not at the next idle time: the views ask the session, which ends with the test's body.
    ~Views() { delete frame; }

    wxFrame* frame;
    vdxBinaryCtrl* view[2] = {};
};

// The widths of the stretches of pixel columns of a row's image whose top or bottom pixel has the given
// background colour, left to right (text backgrounds fill the whole line height, a glyph seldom reaches both
// its edges).
std::vector<int> ColourRuns(const wxImage& image, int height, const wxColour& colour)
{
    auto is = [&image, &colour](int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == colour;
    };
    std::vector<int> runs;
    int length = 0;
    for (int x = 0; x < image.GetWidth(); ++x) {
        if (height > 0 && (is(x, 0) || is(x, height - 1))) {
            ++length;
        } else if (length) {
            runs.push_back(length);
            length = 0;
        }
    }
    if (length)
        runs.push_back(length);
    return runs;
}

// One printed row of a view drawn into memory, measured as ColourRuns does.
std::vector<int> PrintedRuns(vdxBinaryCtrl& view, std::int64_t row, const wxColour& colour, bool* drawn = nullptr)
{
    wxBitmap bitmap(1600, 60, 24);
    int height = 0;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const bool ok = view.DrawItemBM_Print(1, stBinaryPrintPlace{0, 0, 1600}, row, dc);
        if (drawn)
            *drawn = ok;
        height = std::min(60, dc.GetTextExtent("A").GetHeight()); // the printer's font, as the row set it
    }
    return ColourRuns(bitmap.ConvertToImage(), height, colour);
}

// A row of a view as the screen shows it, measured as ColourRuns does.
std::vector<int> PaintedRuns(vdxBinaryCtrl& view, std::int64_t row, const wxColour& colour)
{
    const int height = view.FontHeight();
    const wxPoint origin = view.ClientToScreen(wxPoint(0, static_cast<int>(row) * height));
    const wxSize size(view.GetClientSize().GetWidth(), height);
    return ColourRuns(vdtest::GrabScreen(wxRect(origin, size)), height, colour);
}

// What rows are measured by: the backgrounds of differing and of equal bytes, and the width of a character of
// the views' font.
struct RowLook {
    explicit RowLook(const Session& session)
    {
        const auto& colours = session.theme.compare_.binaryCompare;
        difference = kortaThemes::wxCol(colours.differenceText.bg_);
        match = kortaThemes::wxCol(colours.matchText.bg_);
        wxMemoryDC probe;
        probe.SetFont(kortaThemes::GetWxFont(colours.font));
        cell = probe.GetTextExtent("A").GetWidth();
    }
    wxColour difference, match;
    int cell = 0;
};

std::vector<int> InCells(const std::vector<int>& runs, int cell)
{
    std::vector<int> out;
    for (const int r : runs)
        out.push_back((r + cell / 2) / cell);
    return out;
}

} // namespace

TEST(BinaryCtrl, PrintedRowsShowEachDifferingByteInTheDifferenceColours)
{
    // Rows of 16 bytes: row 0 differs in byte 3, row 1 is equal, row 2 is the last one, 8 bytes against 4.
    std::string one = Generated(40), two = one.substr(0, 36);
    two[3] = static_cast<char>(two[3] ^ 0x55);
    Session session(VD_MODE_BINARY_FAST, one, two);
    ASSERT_TRUE(session.outcome.compared);
    Views views(session);
    const RowLook look(session);
    const wxColour &difference = look.difference, &match = look.match;
    ASSERT_NE(difference, match);
    const int cell = look.cell;
    ASSERT_GT(cell, 0);
    auto cells = [cell](const std::vector<int>& runs) { return InCells(runs, cell); };
    struct Case {
        int pane;
        std::int64_t row;
        std::vector<int> differing; // in character cells: the hex field's run, then the text field's
    };
    const Case cases[] = {
        {0, 0, {3, 1}},  // the byte's two digits and the blank after them, then its character
        {1, 0, {3, 1}},
        {0, 1, {}},
        {1, 1, {}},
        {0, 2, {12, 4}}, // the four bytes only the first file has, in both lines
        {1, 2, {12}},    // the second file's line has only its own four characters, all equal
    };
    for (const Case& c : cases) {
        bool drawn = false;
        EXPECT_EQ(cells(PrintedRuns(*views.view[c.pane], c.row, difference, &drawn)), c.differing)
            << "pane " << c.pane << " row " << c.row;
        EXPECT_TRUE(drawn);
        // Address, marker and equal bytes stand on the match background.
        const std::vector<int> plain = PrintedRuns(*views.view[c.pane], c.row, match);
        int matching = 0;
        for (const int r : plain)
            matching += r;
        EXPECT_GE(matching, 10 * cell) << "pane " << c.pane << " row " << c.row;
    }
    // Both files have three rows: a fourth prints nothing.
    bool drawn = true;
    EXPECT_TRUE(PrintedRuns(*views.view[1], 3, difference, &drawn).empty());
    EXPECT_FALSE(drawn);
}

// The screen tells a fast compare's bytes apart by value, as the print does: the character column shows 0x00
// as a blank, as it shows 0x20, yet the two bytes differ.
TEST(BinaryCtrl, PaintedRowsShowAZeroByteFacingABlankAsDiffering)
{
    std::string one = Generated(32), two = one;
    one[5] = '\0';
    two[5] = ' ';
    two[20] = static_cast<char>(two[20] ^ 0x55); // an ordinary difference in row 1
    Session session(VD_MODE_BINARY_FAST, one, two);
    ASSERT_TRUE(session.outcome.compared);
    Views views(session);
    const RowLook look(session);
    ASSERT_GT(look.cell, 0);
    views.frame->Raise();
    for (int pane = 0; pane < 2; ++pane) {
        vdxBinaryCtrl& view = *views.view[pane];
        view.Refresh();
        view.Update();
        // Painted once the row's equal bytes show on the match background.
        ASSERT_TRUE(vdtest::PumpUntil([&] { return !PaintedRuns(view, 1, look.match).empty(); })) << pane;
        for (const std::int64_t row : {0, 1})
            EXPECT_EQ(InCells(PaintedRuns(view, row, look.difference), look.cell), (std::vector<int>{2, 1}))
                << "pane " << pane << " row " << row << ": the byte's two digits, then its character";
    }
}

TEST(BinaryCtrl, TwoViewsShowACompareAndFollowKeysClicksAndScrolling)
{
    std::string one = Generated(4000), two = one;
    two[40] = 'X';
    two.insert(1000, "inserted");
    for (const int mode : {VD_MODE_BINARY_FAST, VD_MODE_BINARY_SMART}) {
        Session session(mode, one, two);
        ASSERT_TRUE(session.outcome.compared);
        session.navPos1 = session.navPos2 = 40;
        session.navEnd1 = session.navEnd2 = 40;
        session.foundFrom = 64, session.foundTo = 69;
        Views views(session);
        vdxBinaryCtrl& left = *views.view[0];
        vdxBinaryCtrl& right = *views.view[1];
        ASSERT_GT(left.FontHeight(), 0);
        EXPECT_EQ(left.GetItemCount(), 250);
        EXPECT_EQ(right.GetItemCount(), 251);
        ASSERT_GT(left.GetBinCtrlCountPerPage(), 0) << "painted";
        vdtest::TakeScreenshot(mode == VD_MODE_BINARY_FAST ? "binary-fast" : "binary-smart");

        // A click on the third row reaches the session as pane 1, row 2.
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(wxPoint(20, 2 * left.FontHeight() + 1));
        click.SetEventObject(&left);
        left.GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(session.clickedRow, 2);
        EXPECT_EQ(session.activeView, 1);
        EXPECT_EQ(left.GetSelectedItem(), 2);
        EXPECT_EQ(right.GetSelectedItem(), -1);

        // Down moves the highlight; End goes to the last page, its last row whole at the foot.
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = WXK_DOWN;
        left.GetEventHandler()->ProcessEvent(down);
        EXPECT_EQ(left.GetHighlightedRow(), 3);
        wxKeyEvent end(wxEVT_KEY_DOWN);
        end.m_keyCode = WXK_END;
        left.GetEventHandler()->ProcessEvent(end);
        EXPECT_EQ(left.GetBinCtrlTopIndex() + left.GetBinCtrlCountPerPage(), left.GetItemCount());
        EXPECT_EQ(left.GetItemCount() - left.GetBinCtrlTopIndex(), left.GetClientSize().y / left.FontHeight());

        // The scroll bar's line down moves both views while they scroll together; the wheel as well.
        wxScrollWinEvent top(wxEVT_SCROLLWIN_TOP, 0, wxVERTICAL);
        left.GetEventHandler()->ProcessEvent(top);
        wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
        left.GetEventHandler()->ProcessEvent(line);
        EXPECT_EQ(left.GetBinCtrlTopIndex(), 1);
        EXPECT_EQ(right.GetBinCtrlTopIndex(), 1);
        EXPECT_EQ(right.GetScrollPos(wxVERTICAL), 1);
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        left.GetEventHandler()->ProcessEvent(wheel);
        EXPECT_EQ(left.GetBinCtrlTopIndex(), 21);
        EXPECT_EQ(right.GetBinCtrlTopIndex(), 21);
        session.sync = false;
        left.GetEventHandler()->ProcessEvent(line);
        EXPECT_EQ(left.GetBinCtrlTopIndex(), 22);
        EXPECT_EQ(right.GetBinCtrlTopIndex(), 21) << "apart when the session scrolls them apart";

        // Find brings a row to the middle of the page and highlights it.
        EXPECT_TRUE(right.EnsureVisibleCenter(200, false));
        const std::int64_t topRow = right.GetBinCtrlTopIndex(), page = right.GetBinCtrlCountPerPage();
        EXPECT_LE(topRow, 200);
        EXPECT_GE(topRow + page, 200);
        // The bar tells the page shown, as after any other move, and steps on from it.
        EXPECT_EQ(right.GetScrollPos(wxVERTICAL), topRow) << "the bar stands at the top row";
        wxScrollWinEvent rightLine(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
        right.GetEventHandler()->ProcessEvent(rightLine);
        EXPECT_EQ(right.GetBinCtrlTopIndex(), topRow + 1);
        EXPECT_EQ(right.GetScrollPos(wxVERTICAL), topRow + 1);
        right.SelectLine(200);
        EXPECT_EQ(right.GetHighlightedRow(), 200);
    }
}

// The wheel turned down to the end comes to End's page, the last row whole at the foot, in both panes, whether
// or not a paint came between the turns (a paint fits the page again, and so can hide a page a row short).
TEST(BinaryCtrl, TheWheelEndsAtTheLastPageEndShows)
{
    const std::string bytes = Generated(4000);
    Session session(VD_MODE_BINARY_FAST, bytes, bytes + std::string(40, 'x'));
    Views views(session);
    vdxBinaryCtrl& left = *views.view[0];
    vdxBinaryCtrl& right = *views.view[1];
    const int fit = left.GetClientSize().y / left.FontHeight();
    ASSERT_GT(left.GetItemCount(), fit + 20) << "more rows than a wheel step beyond the page";
    struct Page {
        std::int64_t top, end;
        int bar;
        bool operator==(const Page&) const = default;
    };
    const auto page = [](vdxBinaryCtrl& view) {
        return Page{view.GetBinCtrlTopIndex(), view.GetBinCtrlTopIndex() + view.GetBinCtrlCountPerPage(),
                    view.GetScrollPos(wxVERTICAL)};
    };
    wxKeyEvent end(wxEVT_KEY_DOWN);
    end.m_keyCode = WXK_END;
    left.GetEventHandler()->ProcessEvent(end);
    left.Update();
    const Page endLeft = page(left), endRight = page(right);
    ASSERT_EQ(endLeft.end, left.GetItemCount());
    ASSERT_EQ(endLeft.end - endLeft.top, fit);
    for (const bool paints : {false, true}) {
        SCOPED_TRACE(paints ? "painted after each turn" : "no paint between the turns");
        wxScrollWinEvent top(wxEVT_SCROLLWIN_TOP, 0, wxVERTICAL);
        left.GetEventHandler()->ProcessEvent(top);
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        for (std::int64_t turn = 0; turn * 20 < left.GetItemCount(); ++turn) {
            left.GetEventHandler()->ProcessEvent(wheel);
            if (paints) {
                left.Update();
                right.Update();
            }
        }
        const Page wheeled = page(left);
        EXPECT_EQ(wheeled.top, endLeft.top);
        EXPECT_EQ(wheeled.end, endLeft.end) << "the wheel's last page is a row short of End's";
        EXPECT_EQ(wheeled.bar, endLeft.bar);
        EXPECT_EQ(page(right).top, endRight.top) << "the longer file's pane";
        EXPECT_EQ(page(right).end, endRight.end);
    }
}

// The wheel turned sideways, as the toolkit reports it: a positive turn to the right.
wxMouseEvent SidewaysWheel(int rotation)
{
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelAxis = wxMOUSE_WHEEL_HORIZONTAL;
    wheel.m_wheelRotation = rotation;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    return wheel;
}

// In panes narrower than a row, the wheel turned sideways moves the row a character at a time as the bar's arrows
// do, and the other pane follows it while the panes scroll together; the horizontal bar moves the other pane
// while the horizontal bars are coupled.
// The sideways wheel moves both panes while they scroll together vertically; the bar and the Left and Right keys
// while they do sideways.
TEST(BinaryCtrl, ARowWiderThanItsPaneFollowsTheSidewaysWheelBarAndKeysInBothPanes)
{
    const std::string bytes = Generated(4000);
    Session session(VD_MODE_BINARY_FAST, bytes, bytes);
    ASSERT_TRUE(session.outcome.compared);
    Views views(session, 260);
    vdxBinaryCtrl* view[2] = {views.view[0], views.view[1]};
    ASSERT_GT(view[0]->GetScrollRange(wxHORIZONTAL), view[0]->GetClientSize().GetWidth()) << "the row is wider";
    wxClientDC dc(view[0]);
    dc.SetFont(view[0]->GetFont());
    const int step = dc.GetTextExtent("A").GetWidth();
    ASSERT_GT(step, 0);

    const auto send = [&](wxEvent& event) { view[0]->GetEventHandler()->ProcessEvent(event); };
    const auto press = [&](int code) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        send(key);
    };
    // Laid out afresh, as after a compare: both rows from their start.
    const auto home = [&] {
        for (unsigned char k = 0; k < 2; ++k) {
            view[k]->DrawItem(k);
            view[k]->Refresh();
        }
        for (vdxBinaryCtrl* v : view)
            ASSERT_TRUE(vdtest::PumpUntil([v] { return v->GetBinCtrlCountPerPage() > 0; }));
    };
    struct Case {
        const char* what;
        bool vertical, horizontal; // the session's two couplings
        std::function<void()> act;
        int left, right; // where each pane's rows then start, in characters scrolled
    };
    const Case cases[] = {
        {"wheel right", true, false, [&] { auto w = SidewaysWheel(120); send(w); }, 1, 1},
        {"wheel right twice, then left", true, false,
         [&] {
             for (const int r : {120, 120, -120}) {
                 auto w = SidewaysWheel(r);
                 send(w);
             }
         },
         1, 1},
        {"wheel left at the left edge", true, true, [&] { auto w = SidewaysWheel(-120); send(w); }, 0, 0},
        {"wheel right, panes apart", false, true, [&] { auto w = SidewaysWheel(120); send(w); }, 1, 0},
        {"bar arrow right", false, true,
         [&] {
             wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
             send(line);
         },
         1, 1},
        {"bar arrow right, bars apart", true, false,
         [&] {
             wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
             send(line);
         },
         1, 0},
        {"Right", false, true, [&] { press(WXK_RIGHT); }, 1, 1},
        {"Right three times, then Left", false, true,
         [&] {
             for (const int code : {WXK_RIGHT, WXK_RIGHT, WXK_RIGHT, WXK_LEFT})
                 press(code);
         },
         2, 2},
        {"Right, panes apart sideways", true, false, [&] { press(WXK_RIGHT); }, 1, 0},
        {"Left at the left edge", true, true, [&] { press(WXK_LEFT); }, 0, 0},
        {"bar dragged", false, true,
         [&] {
             wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBTRACK, 3 * step, wxHORIZONTAL);
             send(thumb);
         },
         3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.sync = true;
        session.hsync = true;
        home();
        ASSERT_EQ(view[0]->RowLeft(), 0);
        ASSERT_EQ(view[1]->RowLeft(), 0);
        session.sync = c.vertical;
        session.hsync = c.horizontal;
        c.act();
        EXPECT_EQ(view[0]->RowLeft(), -c.left * step);
        EXPECT_EQ(view[1]->RowLeft(), -c.right * step);
        EXPECT_EQ(view[0]->GetScrollPos(wxHORIZONTAL), c.left * step);
        EXPECT_EQ(view[1]->GetScrollPos(wxHORIZONTAL), c.right * step);
        EXPECT_EQ(view[0]->GetBinCtrlTopIndex(), 0) << "a sideways turn moves no row";
    }
}

TEST(BinaryCtrl, TheSidewaysWheelLeavesAViewWhoseRowsAllFit)
{
    const std::string bytes = Generated(40);
    Session session(VD_MODE_BINARY_FAST, bytes, bytes);
    Views views(session, 260);
    vdxBinaryCtrl& left = *views.view[0];
    ASSERT_GT(left.GetScrollRange(wxHORIZONTAL), left.GetClientSize().GetWidth()) << "the row is wider";
    auto wheel = SidewaysWheel(120);
    left.GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(left.RowLeft(), 0);
    // The bar still reaches the rest of the row.
    wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
    left.GetEventHandler()->ProcessEvent(line);
    EXPECT_LT(left.RowLeft(), 0);
}

namespace {

// The panes' share of the frame's width changed, as a pane maximised or the strip between them dragged does.
bool Share(Views& views, int left, int right)
{
    wxSizer* sizer = views.frame->GetSizer();
    const int before = views.view[0]->GetClientSize().x;
    for (int k = 0; k < 2; ++k) {
        // Their first size is the least the sizer gives them: the room is shared by the proportions alone.
        views.view[k]->SetMinSize(wxSize(1, -1));
        sizer->GetItem(views.view[k])->SetProportion(k ? right : left);
    }
    views.frame->Layout();
    // Resized once each pane's bar spans its new room.
    return vdtest::PumpUntil([&] {
        return views.view[0]->GetClientSize().x != before &&
               std::all_of(std::begin(views.view), std::end(views.view), [](vdxBinaryCtrl* v) {
                   return v->GetScrollThumb(wxHORIZONTAL) == v->GetClientSize().x;
               });
    });
}

int EndOf(vdxBinaryCtrl& view) { return std::max(view.GetScrollRange(wxHORIZONTAL) - view.GetClientSize().x, 0); }

void Drag(vdxBinaryCtrl& view, int to)
{
    wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBRELEASE, to, wxHORIZONTAL);
    view.GetEventHandler()->ProcessEvent(event);
}

void Press(vdxBinaryCtrl& view, int code)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    view.GetEventHandler()->ProcessEvent(key);
}

} // namespace

// Both panes scrolled to their end, then the left one widened until its rows fit: its rows stand at the start
// with no bar, whatever the partner's end and whichever couplings are on; the narrowed partner keeps its place.
TEST(BinaryCtrl, APaneWidenedUntilItsRowsFitShowsThemFromTheStart)
{
    const struct {
        const char* what;
        bool vertical, horizontal;
    } cases[] = {
        {"both couplings", true, true},
        {"sideways coupling only", false, true},
        {"vertical coupling only", true, false},
        {"panes apart", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session session(VD_MODE_BINARY_FAST, Generated(4000), Generated(4000));
        ASSERT_TRUE(session.outcome.compared);
        Views views(session, 400);
        vdxBinaryCtrl& left = *views.view[0];
        vdxBinaryCtrl& right = *views.view[1];
        session.sync = c.vertical;
        session.hsync = c.horizontal;
        const int range = left.GetScrollRange(wxHORIZONTAL), end = EndOf(left);
        ASSERT_GT(end, 0) << "the row is wider than the pane";
        Drag(left, end);
        Drag(right, end);
        ASSERT_TRUE(Share(views, 7, 1));
        ASSERT_GE(left.GetClientSize().x, range) << "the left pane's rows fit now";
        EXPECT_EQ(left.RowLeft(), 0) << "no part of the row off the left edge";
        EXPECT_EQ(left.GetScrollPos(wxHORIZONTAL), 0);
        EXPECT_LE(left.GetScrollRange(wxHORIZONTAL), left.GetScrollThumb(wxHORIZONTAL)) << "no bar";
        EXPECT_EQ(right.RowLeft(), -end) << "the narrowed pane keeps its place";
        EXPECT_EQ(right.GetScrollPos(wxHORIZONTAL), end);
        if (std::getenv("VD_SCREENSHOT_DIR"))
            vdtest::PumpFor(std::chrono::milliseconds(300));
        vdtest::TakeScreenshot(std::string("binary-widened-") + (c.vertical ? "v" : "") + (c.horizontal ? "h" : ""));
    }
}

// Panes of clearly different widths, both narrower than the row. Stepped right together, the wider pane stops
// at its own end and the narrower goes on; panes apart move alone. Stepped back together, the wider pane waits
// at its end until the narrower comes back to it, and from there on both show the same bytes.
TEST(BinaryCtrl, PanesOfOtherWidthsStepSidewaysEachToItsOwnEndAndMeetAgainOnTheWayBack)
{
    const auto key = [](int code) { return [code](vdxBinaryCtrl& v) { Press(v, code); }; };
    const auto wheel = [](int rotation) {
        return [rotation](vdxBinaryCtrl& v) {
            wxMouseEvent w = SidewaysWheel(rotation);
            v.GetEventHandler()->ProcessEvent(w);
        };
    };
    const struct {
        const char* what;
        bool vertical, horizontal;
        std::function<void(vdxBinaryCtrl&)> right, left;
        bool together;
    } cases[] = {
        {"keys, scrolling sideways together", false, true, key(WXK_RIGHT), key(WXK_LEFT), true},
        {"keys, apart", false, false, key(WXK_RIGHT), key(WXK_LEFT), false},
        {"sideways wheel, scrolling together", true, false, wheel(120), wheel(-120), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session session(VD_MODE_BINARY_FAST, Generated(4000), Generated(4000));
        ASSERT_TRUE(session.outcome.compared);
        Views views(session, 400);
        vdxBinaryCtrl& wide = *views.view[0];
        vdxBinaryCtrl& narrow = *views.view[1];
        session.sync = c.vertical;
        session.hsync = c.horizontal;
        ASSERT_TRUE(Share(views, 2, 1));
        // One step of the bar's arrow measures a character.
        session.hsync = false;
        wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
        narrow.GetEventHandler()->ProcessEvent(line);
        session.hsync = c.horizontal;
        const int step = -narrow.RowLeft();
        ASSERT_GT(step, 0);
        const int steps = EndOf(wide) / step + 5;
        ASSERT_LT((steps + 1) * step, EndOf(narrow)) << "the narrower pane's end is further on";
        const int wideBefore = wide.RowLeft();
        for (int k = 0; k < steps; ++k)
            c.right(narrow);
        EXPECT_EQ(narrow.RowLeft(), -(steps + 1) * step);
        EXPECT_EQ(narrow.GetScrollPos(wxHORIZONTAL), (steps + 1) * step);
        EXPECT_EQ(wide.RowLeft(), c.together ? -EndOf(wide) : wideBefore) << "never past its own end";
        if (c.together) {
            EXPECT_EQ(wide.GetScrollPos(wxHORIZONTAL), EndOf(wide));
        }
        for (int k = 0; k < steps + 1; ++k) {
            c.left(narrow);
            if (!c.together)
                continue;
            // Where the narrower pane stands, or the wider pane's own end while that is nearer.
            const int expected = std::max(narrow.RowLeft(), -EndOf(wide));
            ASSERT_EQ(wide.RowLeft(), expected) << "after step " << k + 1 << " back";
            ASSERT_EQ(wide.GetScrollPos(wxHORIZONTAL), -expected) << "after step " << k + 1 << " back";
        }
        EXPECT_EQ(narrow.RowLeft(), 0);
        EXPECT_EQ(wide.RowLeft(), 0);
        EXPECT_EQ(wide.GetScrollPos(wxHORIZONTAL), 0);
    }
}

// Rows a step right of the start, whose offsets then go, so that the rest of the row fits the pane. The paint
// has measured them, the bar not yet: Left finds nothing to step back to, but the rows came back to the start,
// and the bar goes with them.
TEST(BinaryCtrl, AStepRefusedAfterTheRowsCameBackSetsTheBar)
{
    const std::string bytes = Generated(64);
    Session session(VD_MODE_BINARY_FAST, bytes, bytes);
    int withOffsets = 0;
    {
        Views measure(session, 400);
        withOffsets = measure.view[0]->GetScrollRange(wxHORIZONTAL);
    }
    Views views(session, withOffsets - 30);
    vdxBinaryCtrl& left = *views.view[0];
    session.hsync = false;
    ASSERT_LT(left.GetClientSize().x, withOffsets) << "the row with its offset is wider than the pane";
    Press(left, WXK_RIGHT);
    ASSERT_LT(left.RowLeft(), 0);
    ASSERT_GT(left.GetScrollPos(wxHORIZONTAL), 0);
    session.lineNumbers = false;
    left.Refresh();
    left.Update();
    Press(left, WXK_LEFT);
    EXPECT_EQ(left.RowLeft(), 0);
    EXPECT_EQ(left.GetScrollPos(wxHORIZONTAL), 0) << "the bar where the rows stand";
}

TEST(BinaryCtrl, AViewWithoutRowsPaintsOnlyItsBackgroundAndIgnoresClicks)
{
    Session session(VD_MODE_BINARY_FAST, "", "");
    Views views(session);
    vdxBinaryCtrl& left = *views.view[0];
    left.Refresh();
    left.Update();
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetPosition(wxPoint(20, 5));
    left.GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(session.clickedRow, -1);
    wxKeyEvent end(wxEVT_KEY_DOWN);
    end.m_keyCode = WXK_END;
    left.GetEventHandler()->ProcessEvent(end);
    EXPECT_EQ(left.GetBinCtrlTopIndex(), 0);
}

// Loads a pair of sparse files of `size` bytes (no disk taken) without a compare, as loading a pane does; each
// ends with the given 16 bytes when they are given.
void OpenSparsePair(Session& session, std::uint64_t size, const char* const ends[2] = nullptr)
{
    std::filesystem::path paths[2];
    for (int k = 0; k < 2; ++k) {
        paths[k] = session.dir / ("huge" + std::to_string(k) + ".bin");
        std::ofstream(paths[k]).close();
        std::filesystem::resize_file(paths[k], ends ? size - 16 : size);
        if (ends)
            std::ofstream(paths[k], std::ios::app) << ends[k];
    }
    session.Open(paths[0], paths[1], false);
}

TEST(BinaryCtrl, APairOfFourGibibyteFilesOpensAndJumpsToItsEndAtOnce)
{
    Session session(VD_MODE_BINARY_FAST);
    const std::uint64_t size = 4ull << 30;
    const char* const ends[2] = {"the end of one..", "the end of two.."};
    OpenSparsePair(session, size, ends);
    ASSERT_FALSE(session.file0->IsEntirelyMapped());
    Views views(session);
    vdxBinaryCtrl& left = *views.view[0];
    EXPECT_EQ(left.GetItemCount(), static_cast<std::int64_t>(size / 16));
    wxKeyEvent end(wxEVT_KEY_DOWN);
    end.m_keyCode = WXK_END;
    left.GetEventHandler()->ProcessEvent(end);
    EXPECT_EQ(left.GetBinCtrlTopIndex() + left.GetBinCtrlCountPerPage(), static_cast<std::int64_t>(size / 16));
    const wchar_t* last = session.rows.GetAsciiString(static_cast<std::int64_t>(size / 16) - 1, 0);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::wstring(last), L"the end of one..");
    left.Refresh();
    left.Update();
    vdtest::TakeScreenshot("binary-4gib-end");
}

// 40 GiB: more rows than an int counts. The bar still spans the whole file: its thumb reaches the end, the
// partner follows, and a row far down brought to the middle puts the bar there.
TEST(BinaryCtrl, ABarOverMoreRowsThanAnIntHoldsReachesEveryRow)
{
    Session session(VD_MODE_BINARY_FAST);
    const std::uint64_t size = 40ull << 30;
    OpenSparsePair(session, size);
    Views views(session);
    vdxBinaryCtrl& left = *views.view[0];
    vdxBinaryCtrl& right = *views.view[1];
    const auto rows = static_cast<std::int64_t>(size / 16);
    ASSERT_EQ(left.GetItemCount(), rows);
    const int range = left.GetScrollRange(wxVERTICAL);
    ASSERT_GT(range, 0) << "the bar counts the rows";

    wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBRELEASE, range - left.GetScrollThumb(wxVERTICAL), wxVERTICAL);
    left.GetEventHandler()->ProcessEvent(thumb);
    EXPECT_EQ(left.GetBinCtrlTopIndex() + left.GetBinCtrlCountPerPage(), rows) << "the thumb at the end shows the end";
    EXPECT_EQ(right.GetBinCtrlTopIndex(), left.GetBinCtrlTopIndex()) << "the partner follows";
    EXPECT_GT(right.GetScrollPos(wxVERTICAL), range - 100);

    const std::int64_t far = (36ll << 30) / 16; // row 2,415,919,104
    ASSERT_TRUE(left.EnsureVisibleCenter(far, false));
    EXPECT_LE(left.GetBinCtrlTopIndex(), far);
    EXPECT_GT(left.GetBinCtrlTopIndex() + left.GetBinCtrlCountPerPage(), far);
    const double barAt = static_cast<double>(left.GetScrollPos(wxVERTICAL)) / range;
    EXPECT_NEAR(barAt, 0.9, 0.01) << "the bar stands nine tenths down, where the row is";
}

// A click in the bar's trough below the thumb, with the desktop set to step by pages (at once) or to put the thumb
// where the pointer is (animated, as the toolkit does by default). A page step moves a page at every size, also
// where one unit of the bar stands for more rows than a page holds (the toolkit tells a page step from a line step
// only by its size in units); the thumb put in place takes the rows there, all the way.
TEST(BinaryCtrl, AClickInTheTroughMovesAPageOrToThePlaceClicked)
{
    GtkSettings* settings = gtk_settings_get_default();
    gboolean warps = TRUE, animations = TRUE;
    g_object_get(settings, "gtk-primary-button-warps-slider", &warps, "gtk-enable-animations", &animations, nullptr);
    // The settings are the whole program's: a failed case must not leave them to the tests after this one.
    const std::unique_ptr<GtkSettings, std::function<void(GtkSettings*)>> restore(settings, [=](GtkSettings* s) {
        g_object_set(s, "gtk-primary-button-warps-slider", warps, "gtk-enable-animations", animations, nullptr);
    });
    const struct {
        std::uint64_t size;
        bool putsThumb; // else steps by pages, at once
    } cases[] = {{std::uint64_t{4} << 20, false}, {std::uint64_t{1} << 40, false}, {std::uint64_t{4} << 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << (c.putsThumb ? " thumb put" : " page step"));
        g_object_set(settings, "gtk-primary-button-warps-slider", c.putsThumb, "gtk-enable-animations", c.putsThumb,
                     nullptr);
        Session session(VD_MODE_BINARY_FAST);
        OpenSparsePair(session, c.size);
        Views views(session);
        vdxBinaryCtrl& left = *views.view[0];
        ASSERT_EQ(left.GetBinCtrlTopIndex(), 0);
        const std::int64_t page = left.GetBinCtrlCountPerPage(), rows = left.GetItemCount();
        const wxPoint origin = left.ClientToScreen(wxPoint(0, 0));
        const wxSize client = left.GetClientSize();
        wxUIActionSimulator mouse;
        mouse.MouseMove(origin.x + client.x + (left.GetSize().x - client.x) / 2, origin.y + client.y * 3 / 4);
        vdtest::PumpFor(std::chrono::milliseconds(50));
        mouse.MouseClick();
        if (c.putsThumb) {
            // Three quarters down the trough, less the thumb's half and the arrows: well past the half.
            EXPECT_TRUE(vdtest::PumpUntil([&] { return left.GetBinCtrlTopIndex() > rows / 2; }, std::chrono::seconds(10)))
                << "stopped at row " << left.GetBinCtrlTopIndex() << " of " << rows;
        } else {
            EXPECT_TRUE(vdtest::PumpUntil([&] { return left.GetBinCtrlTopIndex() != 0; }, std::chrono::seconds(10)));
            vdtest::PumpFor(std::chrono::milliseconds(100)); // a pressed trough may step again: let it settle
            // A busy display can deliver the release late enough for the held trough to step again: each step
            // is still a page, where a line step moves one row.
            const std::int64_t top = left.GetBinCtrlTopIndex();
            EXPECT_TRUE(top >= page && top % page == 0) << "moved " << top << " rows, not pages of " << page;
        }
        EXPECT_EQ(views.view[1]->GetBinCtrlTopIndex(), left.GetBinCtrlTopIndex()) << "the partner follows";
    }
}

// A view at the file's end grown taller brings its page up to the foot, its bar's thumb still at the range's end;
// set back, the last row stays at the foot. Grown until every row fits, the bar goes; set back, it comes back and
// the page ends at the room again, so Down scrolls from the last whole row.
TEST(BinaryCtrl, ThePageAndTheVerticalBarFollowAResize)
{
    std::int64_t fitBefore = 0;
    for (const bool allFit : {false, true}) {
        SCOPED_TRACE(allFit ? "every row fits once grown" : "at the end, grown by 7 rows");
        // The second file has three rows more than the first view had room for.
        const std::string bytes = Generated(allFit ? 16 * static_cast<std::size_t>(fitBefore + 3) : 4000);
        Session session(VD_MODE_BINARY_FAST, bytes, bytes);
        Views views(session);
        vdxBinaryCtrl& left = *views.view[0];
        const int rowHeight = left.FontHeight();
        ASSERT_GT(rowHeight, 0);
        const std::int64_t count = left.GetItemCount();
        const auto fit = [&] { return left.GetClientSize().y / rowHeight; };
        const int fitFirst = fit();
        if (!allFit)
            fitBefore = fitFirst;
        ASSERT_LT(fitFirst + 2, count);
        // The bar stands beside the rows: gone, it leaves them its width.
        const int widthWithBar = left.GetClientSize().x;
        const auto barShown = [&] {
            return left.GetScrollRange(wxVERTICAL) > left.GetScrollThumb(wxVERTICAL) &&
                   left.GetClientSize().x == widthWithBar;
        };
        ASSERT_TRUE(barShown());
        const auto bar = [&] {
            return testing::Message() << "rows " << fit() << ", bar " << left.GetScrollPos(wxVERTICAL) << "+"
                                      << left.GetScrollThumb(wxVERTICAL) << " of " << left.GetScrollRange(wxVERTICAL) << ", width "
                                      << left.GetClientSize().x << " (" << widthWithBar << " with the bar)";
        };
        wxScrollWinEvent toEnd(wxEVT_SCROLLWIN_THUMBRELEASE,
                               left.GetScrollRange(wxVERTICAL) - left.GetScrollThumb(wxVERTICAL), wxVERTICAL);
        toEnd.SetEventObject(&left);
        left.GetEventHandler()->ProcessEvent(toEnd);
        ASSERT_EQ(count - left.GetBinCtrlTopIndex(), fitFirst);
        const wxSize frameSize = views.frame->GetSize();
        const auto resize = [&](int rows) {
            views.frame->SetSize(frameSize + wxSize(0, rows * rowHeight));
            return vdtest::PumpUntil([&] { return fit() == fitFirst + rows; }, std::chrono::seconds(10));
        };
        const auto barStands = [&](auto&& done) {
            return vdtest::PumpUntil(done, std::chrono::seconds(5));
        };

        ASSERT_TRUE(resize(allFit ? 6 : 7)) << bar();
        if (allFit) {
            EXPECT_TRUE(barStands([&] {
                return left.GetScrollRange(wxVERTICAL) <= left.GetScrollThumb(wxVERTICAL) &&
                       left.GetClientSize().x > widthWithBar;
            })) << bar();
            EXPECT_EQ(left.GetBinCtrlTopIndex(), 0);
        } else {
            EXPECT_TRUE(barStands([&] {
                return left.GetScrollThumb(wxVERTICAL) == fit() &&
                       left.GetScrollPos(wxVERTICAL) + left.GetScrollThumb(wxVERTICAL) ==
                           left.GetScrollRange(wxVERTICAL);
            })) << bar();
            EXPECT_EQ(count - left.GetBinCtrlTopIndex(), fit()) << "rows down to the foot";
            EXPECT_EQ(left.GetScrollPos(wxVERTICAL), left.GetBinCtrlTopIndex());
        }

        ASSERT_TRUE(resize(0)) << bar();
        EXPECT_TRUE(barStands([&] {
            return barShown() && left.GetScrollThumb(wxVERTICAL) == fit() &&
                   left.GetScrollPos(wxVERTICAL) + left.GetScrollThumb(wxVERTICAL) <= left.GetScrollRange(wxVERTICAL);
        })) << bar();
        const std::int64_t top = left.GetBinCtrlTopIndex();
        EXPECT_EQ(left.GetBinCtrlCountPerPage(), fit()) << "the page ends at the room";
        if (!allFit) {
            EXPECT_EQ(count - top, fit()) << "the last row stays at the foot";
            continue;
        }
        ASSERT_LT(top + fit(), count);
        left.SelectLine(top + fit() - 1);
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = WXK_DOWN;
        left.GetEventHandler()->ProcessEvent(down);
        EXPECT_EQ(left.GetHighlightedRow(), top + fit());
        EXPECT_EQ(left.GetBinCtrlTopIndex(), top + 1) << "Down past the last whole row scrolls";
    }
}

// A paint that brings the page up (the view left with fewer rows than its page stood over) sets the bar after
// the paint, not from inside it, where a bar shown or hidden would lay the view out again mid-paint.
TEST(BinaryCtrl, APaintThatMovesThePageSetsTheBarAfterIt)
{
    const std::string bytes = Generated(4000);
    Session session(VD_MODE_BINARY_FAST, bytes, bytes);
    Views views(session);
    vdxBinaryCtrl& left = *views.view[0];
    wxScrollWinEvent toEnd(wxEVT_SCROLLWIN_THUMBRELEASE,
                           left.GetScrollRange(wxVERTICAL) - left.GetScrollThumb(wxVERTICAL), wxVERTICAL);
    toEnd.SetEventObject(&left);
    left.GetEventHandler()->ProcessEvent(toEnd);
    const int before = left.GetScrollPos(wxVERTICAL);
    ASSERT_EQ(before, left.GetBinCtrlTopIndex());
    left.SetItemCount(left.GetItemCount() - 50);
    left.Refresh();
    left.Update();
    const std::int64_t top = left.GetBinCtrlTopIndex();
    ASSERT_EQ(top, left.GetItemCount() - left.GetClientSize().y / left.FontHeight()) << "the paint brought it up";
    EXPECT_EQ(left.GetScrollPos(wxVERTICAL), before) << "the bar is not set inside the paint";
    EXPECT_TRUE(vdtest::PumpUntil(
        [&] {
            return left.GetScrollPos(wxVERTICAL) == top &&
                   left.GetScrollPos(wxVERTICAL) + left.GetScrollThumb(wxVERTICAL) == left.GetScrollRange(wxVERTICAL);
        },
        std::chrono::seconds(5)))
        << "bar " << left.GetScrollPos(wxVERTICAL) << "+" << left.GetScrollThumb(wxVERTICAL) << " of "
        << left.GetScrollRange(wxVERTICAL) << ", top " << top;
}
