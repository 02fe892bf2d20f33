// Binary sessions in the main frame: two generated files opened from the command line (fast and smart) and by
// the Mode menu, compared on the worker and shown in both hex views; the question before a long smart compare;
// next and previous difference, find, Save As of a pane, both
// layouts, a file dropped on a pane and a folder refused, the views' menu; empty, missing, unreadable files and
// one that changes size while shown; screenshots in the dark default and a light theme.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "ProcessWindows.h"
#include "PropertiesDriver.h"
#include "SessionPageFixture.h"
#include "binary/BinModes.h"
#include "binary/ui/BMSShowConfirmDlg.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "widgets/ui/VdxComboBox.h"
#include "binary/ui/BinaryCtrl.h"
#include "commands/CommandIds.h"
#include "engines/BinaryResultWrapper.h"
#include "session/RemoteInputs.h"
#include "app/ui/MainFrameNetManager.h"
#include "app/ui/MainFrameStatusBar.h"
#include "net/ui/NetFileDialog.h"
#include "net/ui/NetWindowsUi.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/DetectFilesOnChage.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/git/GitReviewBar.h"
#include "binary/ui/BinModeFindDlg.h"
#include "support/FileSizeLimit.h"
#include "support/ModalAnswers.h"
#include "support/ModalScript.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "support/TypeIntoFileChooser.h"
#include "support/ScreenPixels.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "config/Config.h"
#include "widgets/ui/AddressToolBar.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/FileErrorDialog.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

constexpr std::size_t kFileBytes = 3000;
// Where the second file differs from the first, in order.
constexpr std::size_t kChanges[] = {100, 1500, 2900};

std::string Generated(std::size_t n)
{
    std::string s(n, '\0');
    for (std::size_t k = 0; k < n; ++k)
        s[k] = static_cast<char>((k * 37 + k / 7) % 251);
    return s;
}

std::string Changed(std::string s)
{
    s[kChanges[0]] = static_cast<char>(~s[kChanges[0]]);
    s.replace(kChanges[1], 4, "WXYZ");
    s[kChanges[2]] = static_cast<char>(s[kChanges[2]] + 1);
    return s;
}

// What the display shows in a rectangle, read by another client of the display once this one's drawing has
// reached it (a grab through the program's own connection can still see the rows painted before).
wxImage DisplayShows(const wxRect& area)
{
    const std::string file =
        (std::filesystem::temp_directory_path() / ("vd-binary-grab-" + std::to_string(::getpid()) + ".png")).string();
    wxImage shown;
    if (std::system(("import -window root '" + file + "'").c_str()) == 0 && shown.LoadFile(file, wxBITMAP_TYPE_PNG))
        shown = shown.GetSubImage(area);
    std::filesystem::remove(file);
    return shown;
}

// The share of a grab's pixels that differ from its top left one: none when no row is drawn.
double DrawnShare(const wxImage& grab)
{
    if (!grab.IsOk())
        return 1;
    wxImage bare(grab.GetSize());
    bare.SetRGB(wxRect(bare.GetSize()), grab.GetRed(0, 0), grab.GetGreen(0, 0), grab.GetBlue(0, 0));
    return DifferingShare(grab, bare);
}

// How many of a grab's pixels are in the colour.
long PixelsOf(const wxImage& grab, const wxColour& colour)
{
    long count = 0;
    const long pixels = static_cast<long>(grab.GetWidth()) * grab.GetHeight();
    const unsigned char* p = grab.GetData();
    for (long i = 0; p && i < pixels; ++i, p += 3)
        count += p[0] == colour.Red() && p[1] == colour.Green() && p[2] == colour.Blue();
    return count;
}

// What a hex view shows on the display.
wxImage ViewShows(wxWindow* view)
{
    return DisplayShows(wxRect(view->ClientToScreen(wxPoint(0, 0)), view->GetClientSize()));
}

// Answers the changed-file question as closing it would (the file kept, not asked again for this change) and
// keeps each message, without its line breaks; any other dialog is left to the hooks after it.
class ChangedFileQuestions : public wxModalDialogHook {
public:
    ChangedFileQuestions() { Register(); }
    ~ChangedFileQuestions() override { Unregister(); }

    std::vector<std::wstring> messages;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* question = dynamic_cast<CCDetectFilesOnChage*>(dialog);
        if (!question)
            return wxID_NONE;
        std::wstring message = question->m_lblMessage->GetLabel().ToStdWstring();
        std::erase(message, L'\n');
        messages.push_back(message);
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

class BinarySession : public SessionPageTest {
protected:
    void SetUp() override
    {
        one_ = Write("one.bin", Generated(kFileBytes));
        two_ = Write("two.bin", Changed(Generated(kFileBytes)));
    }
    vdMDIChildFrame* Frame() const
    {
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        return page ? page->GetSessionFrame() : nullptr;
    }
    vdBinaryView* Side() const { return Frame() ? Frame()->GetView<vdBinaryView>() : nullptr; }
    // Megabyte inputs that differ in their first and last bytes, so no common end is cut and the whole of them
    // goes to the subsequence sweep: a smart compare that cannot end before a Stop right after its question.
    void WriteLongSweepPair()
    {
        const std::string big = Generated(1 << 20);
        std::string other = big;
        other.front() = static_cast<char>(~other.front());
        other.back() = static_cast<char>(~other.back());
        one_ = Write("big1.bin", big);
        two_ = Write("big2.bin", other);
    }
    vdxBinaryCompareFrm* Pane(int pane) const { return Side() ? Side()->Pane(pane) : nullptr; }
    // Waits for the binary worker's end and its rows in both views.
    bool WaitForRows()
    {
        return PumpUntil([this] {
            return Side() && !Side()->IsRunning() && Pane(1)->m_lItemCount > 0 && Pane(2)->m_lItemCount > 0;
        });
    }
    long long Navigated(int side) const
    {
        long long pos = -1, end = -1;
        Side()->GetNavigatedBlock(side, pos, end);
        return pos;
    }
    bool OpenFromCommandLine(const std::string& sw)
    {
        StartFrame();
        return RunCommandLine({sw, one_, two_}) && WaitForRows();
    }
    // A smart session of two 40,000-byte files whose one difference lies far below the first page of rows,
    // navigated to it.
    void OpenWithAFarDifference()
    {
        std::string second = Generated(kFarSize);
        second[kFarAt] = static_cast<char>(~second[kFarAt]);
        one_ = Write("far1.bin", Generated(kFarSize));
        two_ = Write("far2.bin", second);
        ASSERT_TRUE(OpenFromCommandLine("-x"));
        ASSERT_EQ(Navigated(0), static_cast<long long>(kFarAt));
        Pump();
    }
    static constexpr std::size_t kFarSize = 40000, kFarAt = 20000;
    // The byte counts the status bar shows, one field after another; empty when it shows none.
    std::string ShownCounts() const
    {
        wxStatusBar* bar = frame_->GetStatusBar();
        std::string shown;
        for (int field = 0; field < bar->GetFieldsCount(); ++field)
            if (bar->GetStatusText(field).Contains("Byte(s)"))
                shown += bar->GetStatusText(field).utf8_string() + "|";
        return shown;
    }

    std::string one_, two_;
};

TEST_F(BinarySession, TheCommandLineOpensAFastOrSmartSessionThatComparesAtOnce)
{
    struct Row {
        const char* sw;
        int mode;
    } rows[] = {{"-p", VD_MODE_BINARY_FAST}, {"-x", VD_MODE_BINARY_SMART}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sw);
        ASSERT_TRUE(OpenFromCommandLine(row.sw));
        vdMDIChildFrame* f = Frame();
        EXPECT_EQ(f->GetCompareMode(), row.mode);
        EXPECT_EQ(Pane(1)->GetFileName(), wxString::FromUTF8(one_));
        EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(two_));
        // Rows of 16 bytes, the last one short.
        EXPECT_EQ(Pane(1)->m_lItemCount, static_cast<std::int64_t>((kFileBytes + 15) / 16));
        const vdSessionDetails* d = f->GetSessionDetails();
        EXPECT_FALSE(d->m_bSame);
        EXPECT_FALSE(d->m_bCompareNothing);
        ASSERT_NE(d->GetBinaryResultWrapper(), nullptr);
        // The compare's end brings the first difference into view.
        EXPECT_EQ(Navigated(0), static_cast<long long>(kChanges[0]));
        // The summary counts each file's bytes, a file its pane maps whole too.
        const auto size2 = static_cast<std::int64_t>(std::filesystem::file_size(two_));
        EXPECT_EQ(d->m_i64NumBytes1, static_cast<std::int64_t>(kFileBytes));
        EXPECT_EQ(d->m_i64NumBytes2, size2);
        const std::wstring total = std::to_wstring(kFileBytes) + L" : " + std::to_wstring(size2) + L" Byte(s) total";
        EXPECT_NE(f->TextState().m_sStatistics.find(total), std::wstring::npos) << f->TextState().m_sStatistics;
        TakeScreenshot(std::string("binary-session") + row.sw);
        DestroyFrame();
    }
}

// At the window's first size a row of 16 bytes is wider than its pane: each view shows a horizontal bar in room of
// its own (an overlaid bar shows only under the pointer, so nothing told of the cut character column), and the
// Right key brings the last byte's character into view.
TEST_F(BinarySession, ARowWiderThanItsPaneShowsItsBarAndTheRowsEndCanBeReached)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    Pump();
    TakeScreenshot("binary-session-row-bar");
    for (int pane = 1; pane <= 2; ++pane) {
        SCOPED_TRACE(pane);
        vdxBinaryCtrl* view = Pane(pane)->GetBinaryListCtrl();
        const int row = view->GetScrollRange(wxHORIZONTAL);
        ASSERT_GT(row, view->GetClientSize().x) << "the row fits its pane at this size: nothing to show";
        ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(view->GetHandle()));
        auto* scrolled = GTK_SCROLLED_WINDOW(view->GetHandle());
        GtkWidget* bar = gtk_scrolled_window_get_hscrollbar(scrolled);
        EXPECT_TRUE(gtk_widget_get_mapped(bar));
        EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(scrolled)) << "the bar shows only under the pointer";
        GtkAllocation shown;
        gtk_widget_get_allocation(bar, &shown);
        EXPECT_GT(shown.height, 0);
        EXPECT_LE(view->GetClientSize().y + shown.height, view->GetSize().y) << "the bar lies over the rows";
        EXPECT_EQ(view->GetScrollThumb(wxHORIZONTAL), view->GetClientSize().x) << "the bar's page is not the room";

        view->SetFocus();
        Pump();
        wxUIActionSimulator keys;
        // The key held until the rows stop: they stop with the row's end in view, not past it.
        const auto holdKey = [view, &keys](int key) {
            for (int k = 0; k < 300; ++k) {
                const int before = view->RowLeft();
                keys.Char(key);
                for (int wait = 0; wait < 20 && view->RowLeft() == before; ++wait) {
                    Pump();
                    wxMilliSleep(5);
                }
                if (view->RowLeft() == before)
                    return;
            }
        };
        const int step = view->GetTextExtent("A").x;
        holdKey(WXK_RIGHT);
        const int rowEnd = view->RowLeft() + row, room = view->GetClientSize().x;
        EXPECT_LE(rowEnd, room) << "the last byte's character cannot be reached";
        EXPECT_GT(rowEnd, room - step) << "the rows ran on past their end";
        // A step is a character; the bar stops at its end where the last step goes past it.
        EXPECT_NEAR(view->GetScrollPos(wxHORIZONTAL), -view->RowLeft(), step) << "the bar follows the rows";
        holdKey(WXK_LEFT);
        EXPECT_EQ(view->RowLeft(), 0);
        EXPECT_EQ(view->GetScrollPos(wxHORIZONTAL), 0);
        // The bar dragged to its end, as far as the toolkit lets it go, shows the row's end too.
        GtkAdjustment* adjustment = gtk_range_get_adjustment(GTK_RANGE(bar));
        const int barEnd = static_cast<int>(gtk_adjustment_get_upper(adjustment) - gtk_adjustment_get_page_size(adjustment));
        wxScrollWinEvent drag(wxEVT_SCROLLWIN_THUMBRELEASE, barEnd, wxHORIZONTAL);
        drag.SetEventObject(view);
        view->ProcessWindowEvent(drag);
        EXPECT_LE(view->RowLeft() + row, room) << "the bar's end leaves the row's end out of view";
    }
}

// The rows' end as painted is reached by the bar's end after what widens the rows on show: offsets of more than the
// eight digits the layout began with (decimal, in a file of 100,000,000 bytes and more), or a font whose glyphs are
// not all as wide as the digits the layout measures.
TEST_F(BinarySession, TheRowsEndAsPaintedIsReachedAfterTheOffsetFormOrTheFontChanges)
{
    struct Case {
        const char* what;
        bool big;
        std::function<void()> change, undo;
    };
    const Case cases[] = {
        {"a proportional font", false,
         [this] {
             const wxFont font(wxFontInfo(13).Family(wxFONTFAMILY_SWISS));
             for (int pane = 1; pane <= 2; ++pane) {
                 Pane(pane)->GetBinaryListCtrl()->SetFontNew(font, true);
                 Pane(pane)->GetBinaryListCtrl()->Refresh();
             }
         },
         [] {}},
        {"decimal offsets of nine digits", true, [this] { Command(ID_OPTIONS_DECIMAL_OFFSET, 1); },
         [this] { Command(ID_OPTIONS_DECIMAL_OFFSET, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.big) { // sparse: a byte that differs, then zeros
            one_ = Write("big1.bin", "a");
            two_ = Write("big2.bin", "b");
            std::filesystem::resize_file(one_, 100'000'016);
            std::filesystem::resize_file(two_, 100'000'016);
        } else { // characters wider than the digits the layout measures
            one_ = Write("wide1.bin", std::string(4096, 'W'));
            two_ = Write("wide2.bin", "M" + std::string(4095, 'W'));
        }
        ASSERT_TRUE(OpenFromCommandLine("-p"));
        Pump();
        vdxBinaryCtrl* view = Pane(1)->GetBinaryListCtrl();
        view->SetFocus();
        wxUIActionSimulator().Char(WXK_END); // the last rows, of the widest offsets
        ASSERT_TRUE(PumpUntil([&] { return view->GetBinCtrlTopIndex() > 0; }));
        Pump();
        c.change();
        Pump();
        ASSERT_GT(view->PaintedRowWidth(), 0);
        // The bar dragged to its end in one go, as far as the toolkit lets it.
        const int barEnd = view->GetScrollRange(wxHORIZONTAL) - view->GetScrollThumb(wxHORIZONTAL);
        wxScrollWinEvent drag(wxEVT_SCROLLWIN_THUMBRELEASE, barEnd, wxHORIZONTAL);
        drag.SetEventObject(view);
        view->ProcessWindowEvent(drag);
        const int rowEnd = view->RowLeft() + view->PaintedRowWidth(), room = view->GetClientSize().x;
        EXPECT_LE(rowEnd, room) << "the painted rows' last character cannot be reached";
        EXPECT_GT(rowEnd, room - view->GetTextExtent("W").x) << "the rows ran on past their end";
        TakeScreenshot(std::string("binary-row-end-") + (c.big ? "decimal" : "proportional"));
        c.undo();
        DestroyFrame();
    }
}

// Rows scrolled to their end in a view that widens (the window made wider) move back to their end with the bar:
// no blank strip stays on the right until the next sideways scroll.
TEST_F(BinarySession, RowsScrolledToTheirEndInAWiderViewLeaveNoBlankStrip)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    Pump();
    vdxBinaryCtrl* view = Pane(1)->GetBinaryListCtrl();
    const int barEnd = view->GetScrollRange(wxHORIZONTAL) - view->GetScrollThumb(wxHORIZONTAL);
    ASSERT_GT(barEnd, 0) << "the row is no wider than its pane: nothing to scroll";
    wxScrollWinEvent drag(wxEVT_SCROLLWIN_THUMBRELEASE, barEnd, wxHORIZONTAL);
    drag.SetEventObject(view);
    view->ProcessWindowEvent(drag);
    Pump();
    ASSERT_LT(view->RowLeft(), 0);
    const int roomBefore = view->GetClientSize().x;
    frame_->SetSize(frame_->GetSize() + wxSize(barEnd, 0));
    ASSERT_TRUE(PumpUntil([&] { return view->GetClientSize().x > roomBefore + barEnd / 4; }))
        << roomBefore << " to " << view->GetClientSize().x << ", the frame " << frame_->GetSize().x;
    Pump();
    const int rowEnd = view->RowLeft() + view->PaintedRowWidth(), room = view->GetClientSize().x;
    ASSERT_GT(view->PaintedRowWidth(), room) << "the row fits the wider view: nothing is scrolled";
    EXPECT_GT(rowEnd, room - view->GetTextExtent("0").x) << "a blank strip after the rows' end";
    EXPECT_EQ(view->GetScrollPos(wxHORIZONTAL), -view->RowLeft()) << "the bar stands where the rows do";
    TakeScreenshot("binary-wider-view-row-end");
}

// Where a window lies in the coordinates of one of its parents, as the layout placed it.
wxRect RectIn(const wxWindow* window, const wxWindow* ancestor)
{
    wxRect r(wxPoint(0, 0), window->GetSize());
    for (; window && window != ancestor; window = window->GetParent())
        r.Offset(window->GetPosition());
    return r;
}

std::string Described(const wxRect& r)
{
    return std::to_string(r.x) + "+" + std::to_string(r.width) + "," + std::to_string(r.y) + "+" +
           std::to_string(r.height);
}

// Side by side at the width of a common screen, the narrowest and a wide one, in the dark default theme and a light one:
// each pane's offset, bytes and characters lie in order inside its own view, the two views do not overlap, and the
// rows scroll far enough to show the characters' column to its end (a narrow pane scrolls, it never cuts it off).
TEST_F(BinarySession, ThePanesColumnsNeverOverlapAndTheCharactersEndCanBeShownAtAnyWidth)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    for (const char* theme : {kortaThemes::ThemeLibrary::MIDNIGHT, kortaThemes::ThemeLibrary::MODERN_LIGHT}) {
        SwitchTheme(theme);
        for (const int width : {1400, 1000, 1900}) { // 1000: the narrowest the main window takes
            SCOPED_TRACE(std::string(theme) + " at " + std::to_string(width));
            frame_->SetSize(0, 0, width, 900);
            ASSERT_TRUE(PumpUntil([&] { return frame_->GetClientSize().x == width; }));
            Pump();
            TakeScreenshot("binary-columns-" + std::string(theme) + "-" + std::to_string(width));
            std::array<wxRect, 3> views, chars;
            for (int pane = 1; pane <= 2; ++pane) {
                vdxBinaryCtrl* view = Pane(pane)->GetBinaryListCtrl();
                // What a row paints, measured in the view's font: the offset and its gap, the gap before the first
                // byte and the bytes, the gap before the characters, the characters.
                wxString bytes = " 00";
                for (int b = 1; b < 16; ++b)
                    bytes += " 00";
                const wxString offset = "00000000 ", beforeChars = offset + bytes + "    ";
                const int hexLeft = view->GetTextExtent(offset).x, hexRight = view->GetTextExtent(offset + bytes).x;
                const int charsLeft = view->GetTextExtent(beforeChars).x;
                const int charsRight = view->GetTextExtent(beforeChars + wxString('0', 16)).x;
                ASSERT_LT(hexLeft, hexRight);
                ASSERT_LT(hexRight, charsLeft);
                ASSERT_GT(view->PaintedRowWidth(), charsLeft) << "pane " << pane << " painted no characters";
                EXPECT_GE(view->GetScrollRange(wxHORIZONTAL), view->PaintedRowWidth())
                    << "pane " << pane << ": the characters' column runs past the rows' width, its end out of reach";
                views[pane] = RectIn(view, Frame());
                // The characters as far as the view shows them, unscrolled.
                chars[pane] = wxRect(views[pane].x + charsLeft, views[pane].y, charsRight - charsLeft,
                                     views[pane].height)
                                  .Intersect(views[pane]);
                EXPECT_TRUE(RectIn(Pane(pane), Frame()).Contains(views[pane]))
                    << "pane " << pane << "'s view " << Described(views[pane]) << " leaves its pane "
                    << Described(RectIn(Pane(pane), Frame()));
            }
            EXPECT_FALSE(views[1].Intersects(views[2]))
                << "the views overlap: " << Described(views[1]) << " and " << Described(views[2]);
            EXPECT_FALSE(chars[1].Intersects(views[2])) << "the left pane's characters run under the right pane";
            EXPECT_LE(views[2].GetRight(), Frame()->GetClientSize().x) << "the right pane runs off the session";
        }
    }
}

// The View menu's couplings move the other pane sideways with this one: the wheel turned sideways while the
// panes scroll together, the horizontal bar while the horizontal bars are coupled.
TEST_F(BinarySession, ThePanesMoveSidewaysTogetherAsTheViewMenusCouplingsSay)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    Pump();
    vdxBinaryCtrl* view[2] = {Pane(1)->GetBinaryListCtrl(), Pane(2)->GetBinaryListCtrl()};
    ASSERT_GT(view[0]->GetScrollRange(wxHORIZONTAL), view[0]->GetClientSize().x) << "the row fits its pane";
    const int step = view[0]->GetTextExtent("A").x;
    const wxRect area = view[0]->GetScreenRect();
    const auto wheelRight = [&] {
        ClickAt(area.x + area.width / 2, area.y + area.height / 2, 7);
        PumpUntil([&] { return view[0]->RowLeft() != 0; });
    };
    const auto barArrowRight = [&] {
        wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
        line.SetEventObject(view[0]);
        view[0]->ProcessWindowEvent(line);
    };
    struct Case {
        const char* what;
        int switchedOff; // the coupling turned off first, 0 for none
        std::function<void()> move;
        bool follows;
    };
    const Case cases[] = {
        {"wheel", 0, wheelRight, true},
        {"wheel, vertical coupling off", ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL, wheelRight, false},
        {"bar arrow", 0, barArrowRight, true},
        {"bar arrow, horizontal bars apart", ID_WINDOW_SYNCHORNIZED_HORIZONTAL_SCROLL, barArrowRight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.switchedOff)
            Command(c.switchedOff);
        c.move();
        EXPECT_EQ(view[0]->RowLeft(), -step) << "a character to the right";
        EXPECT_EQ(view[1]->RowLeft(), c.follows ? -step : 0);
        if (c.switchedOff)
            Command(c.switchedOff);
        for (vdxBinaryCtrl* v : view)
            while (v->RowLeft() < 0 && v->ScrollHorz(vd::BinaryScroll::LineUp, 0)) {
            }
        ASSERT_EQ(view[0]->RowLeft(), 0);
        ASSERT_EQ(view[1]->RowLeft(), 0);
    }
    TakeScreenshot("binary-session-sideways");
}

TEST_F(BinarySession, NextAndPreviousDifferenceWalkTheBlocksInOrder)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    RecordingPrompt prompt;
    ASSERT_EQ(Navigated(0), static_cast<long long>(kChanges[0]));
    EXPECT_FALSE(Frame()->GetGoPrevEnabled());
    for (std::size_t k = 1; k < std::size(kChanges); ++k) {
        ASSERT_TRUE(Frame()->GetGoNextEnabled()) << k;
        Command(ID_EDIT_NEXT_DIFFERENCE);
        EXPECT_EQ(Navigated(0), static_cast<long long>(kChanges[k])) << k;
        EXPECT_EQ(Navigated(1), static_cast<long long>(kChanges[k])) << k;
    }
    EXPECT_FALSE(Frame()->GetGoNextEnabled()) << "the last block has no next";
    // The view of the last block shows its row.
    const vdxBinaryCtrl* view = Pane(1)->GetBinaryListCtrl();
    const std::int64_t row = static_cast<std::int64_t>(kChanges[2] / 16);
    EXPECT_LE(view->GetBinCtrlTopIndex(), row);
    EXPECT_GT(view->GetBinCtrlTopIndex() + view->GetBinCtrlCountPerPage(), row);
    ASSERT_TRUE(Frame()->GetGoPrevEnabled());
    Command(ID_EDIT_PREVIOUS_DIFFERENCE);
    EXPECT_EQ(Navigated(0), static_cast<long long>(kChanges[1]));
    EXPECT_EQ(prompt.asked, 0) << "no end-of-list notice while blocks remain";
}

// The status bar tells where the difference walked to starts in each file (hexadecimal) and how many bytes it
// holds there, "NA" for a side without its bytes, and follows each step.
TEST_F(BinarySession, TheStatusBarTellsWhereTheDifferenceWalkedToLiesInEachFile)
{
    const auto told = [this] { return frame_->GetStatusBar()->GetStatusText(2).utf8_string(); };
    const auto tells = [this, &told](const std::string& text) { return PumpUntil([&] { return told() == text; }); };
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    EXPECT_TRUE(tells("Offset: 64/64  Length: 1/1")) << told();
    Command(ID_EDIT_NEXT_DIFFERENCE);
    EXPECT_TRUE(tells("Offset: 5DC/5DC  Length: 4/4")) << told();
    Command(ID_EDIT_NEXT_DIFFERENCE);
    EXPECT_TRUE(tells("Offset: B54/B54  Length: 1/1")) << told();

    // A smart compare of a file and its copy without 16 of its bytes: the block is on the first side alone.
    std::string second = Generated(kFileBytes);
    second.erase(2000, 16);
    two_ = Write("cut.bin", second);
    ASSERT_TRUE(OpenFromCommandLine("-x"));
    EXPECT_TRUE(tells("Offset: 7D0/NA  Length: 16/NA")) << told();
}

// Save As copies the active pane's file under the name chosen, and the pane goes on with that name.
TEST_F(BinarySession, SaveAsCopiesTheActivePanesFileAndThePaneTakesTheNewName)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    Side()->BinaryState().m_nActiveView = 2; // as a click in the second pane makes it
    ASSERT_TRUE(Enabled(ID_FILE_SAVE_AS));
    const std::string stem = (std::filesystem::path(two_).parent_path() / "copy").string();
    const std::string target = stem + ".bin";
    {
        // The chooser offers the pane's name with its extension left out of the selection.
        TypeIntoFileChooser chooser(wxString::FromUTF8(stem));
        Command(ID_FILE_SAVE_AS);
        EXPECT_EQ(chooser.shown, 1) << "no name was asked for";
    }
    Pump();
    ASSERT_TRUE(std::filesystem::exists(target)) << "nothing was written";
    EXPECT_EQ(std::filesystem::file_size(target), kFileBytes);
    std::ifstream copy(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), Changed(Generated(kFileBytes)));
    EXPECT_EQ(Frame()->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(target).ToStdWstring());
    EXPECT_EQ(Pane(2)->GetFileCombo()->GetWindowText(), wxString::FromUTF8(target));
    EXPECT_EQ(Frame()->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(one_).ToStdWstring());
}

// A title given on the command line named the file the side came from: after Save As the side is the saved
// file, and comparing again keeps showing its path.
TEST_F(BinarySession, AfterSaveAsAComparedAgainSideShowsTheSavedPathNotItsTitle)
{
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-p", "-title2", "Their side", one_, two_}) && WaitForRows());
    ASSERT_EQ(Pane(2)->GetFileCombo()->GetWindowText(), "Their side");
    Side()->BinaryState().m_nActiveView = 2;
    const std::string stem = (std::filesystem::path(two_).parent_path() / "saved").string();
    {
        TypeIntoFileChooser chooser(wxString::FromUTF8(stem));
        Command(ID_FILE_SAVE_AS);
        ASSERT_EQ(chooser.shown, 1);
    }
    Pump();
    const wxString saved = wxString::FromUTF8(stem + ".bin");
    ASSERT_EQ(Pane(2)->GetFileCombo()->GetWindowText(), saved);
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning() && Pane(2)->m_lItemCount > 0; }));
    Pump();
    EXPECT_EQ(Pane(2)->GetFileCombo()->GetWindowText(), saved) << "the title came back at the compare";
    EXPECT_EQ(Pane(1)->GetFileCombo()->GetWindowText(), wxString::FromUTF8(one_));
}

// The copy Save As writes is the session's own: bringing the program back to the front asks nothing about it,
// while the other pane's file, changed meanwhile by another program, is still asked about.
TEST_F(BinarySession, ASavedAsCopyIsNotAskedAboutAndTheOtherPanesChangeStillIs)
{
    services_.m_bDetectFileOnChange = 1;
    // The inputs are an hour old, so the copy's time cannot fall in their second.
    for (const std::string& input : {one_, two_})
        std::filesystem::last_write_time(input, std::filesystem::last_write_time(input) - std::chrono::hours(1));
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    Side()->BinaryState().m_nActiveView = 2;
    const std::string stem = (std::filesystem::path(two_).parent_path() / "copy").string();
    std::optional<TypeIntoFileChooser> chooser(std::in_place, wxString::FromUTF8(stem));
    // Registered after the chooser, so it sees every question first, the chooser's own time included.
    ChangedFileQuestions asked;
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(chooser->shown, 1);
    chooser.reset();
    Pump();
    ASSERT_EQ(Frame()->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(stem + ".bin").ToStdWstring());
    const auto activate = [this] {
        wxActivateEvent active(wxEVT_ACTIVATE, true);
        frame_->GetEventHandler()->ProcessEvent(active);
        Pump();
    };
    activate();
    EXPECT_TRUE(asked.messages.empty()) << "the saved copy was asked about as another program's change";

    const auto before = std::filesystem::last_write_time(one_);
    Write("one.bin", Changed(Generated(kFileBytes)));
    std::filesystem::last_write_time(one_, before + std::chrono::minutes(1));
    asked.messages.clear();
    activate();
    ASSERT_EQ(asked.messages.size(), 1u) << "the first pane's change is asked about once";
    EXPECT_NE(asked.messages.front().find(L"one.bin"), std::wstring::npos);
}

// A name chosen that holds another file is replaced only after the user agrees; the other pane's own file is
// refused outright, since the session shows it.
TEST_F(BinarySession, SaveAsAsksBeforeReplacingAFileAndRefusesTheOtherPanesFile)
{
    // Names without an extension: the chooser keeps the offered name's extension after a name typed whole. The
    // files named stand outside the folder the chooser lists, whose completion would take the typed keys.
    std::filesystem::create_directory(std::filesystem::path(one_).parent_path() / "left");
    one_ = Write("left/first", Generated(kFileBytes));
    two_ = Write("second", Changed(Generated(kFileBytes)));
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    Side()->BinaryState().m_nActiveView = 2;
    const std::string kept = Write("left/kept", "kept");
    const std::wstring second = wxString::FromUTF8(two_).ToStdWstring();
    struct Case {
        const char* name;
        std::string target;
        int answer;
        const wchar_t* asked; // the end of the one message shown
        std::string expected; // the bytes of the file named afterwards
        bool taken;           // the pane goes on under the chosen name
        bool diskFull = false;
    };
    const Case cases[] = {
        {"declined", kept, wxID_NO, L" already exists.\nDo you want to replace it?", "kept",
         false},
        {"the other pane's file", one_, wxID_YES, L"Save under another name.",
         Generated(kFileBytes), false},
        {"agreed on a full disk", kept, wxID_YES, L" already exists.\nDo you want to replace it?", "kept",
         false, true},
        {"agreed", kept, wxID_YES, L" already exists.\nDo you want to replace it?",
         Changed(Generated(kFileBytes)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::optional<FileSizeLimit> full;
            if (c.diskFull)
                full.emplace(kFileBytes / 2);
            // A full disk fails the copy, which is told after the question.
            ASSERT_NO_FATAL_FAILURE(SaveAsAnswering(wxString::FromUTF8(c.target), c.answer, c.asked,
                                                    c.diskFull ? L": File too large" : L""));
        }
        std::ifstream in(c.target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.expected);
        EXPECT_EQ(Frame()->GetSessionDetails()->GetFileName(2),
                  c.taken ? wxString::FromUTF8(c.target).ToStdWstring() : second);
    }
    EXPECT_EQ(Frame()->GetSessionDetails()->GetFileName(1), wxString::FromUTF8(one_).ToStdWstring());
    EXPECT_TRUE(std::filesystem::exists(kept));
}

// A Save As or a Delete that the file system refuses is told, naming the file, and changes nothing: no file of
// the chosen name, the pane's file where it was, and the pane still showing it.
TEST_F(BinarySession, ASaveAsOrDeleteThatCannotBeDoneIsToldAndChangesNothing)
{
    const std::filesystem::path folder = std::filesystem::path(two_).parent_path(), locked = folder / "locked";
    std::filesystem::create_directory(locked);
    two_ = Write("locked/two.bin", Changed(Generated(kFileBytes)));
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    Side()->BinaryState().m_nActiveView = 2;
    const std::wstring second = wxString::FromUTF8(two_).ToStdWstring();
    const auto told = [](const RecordingPrompt& prompt, const std::string& name) {
        return prompt.asked == 1 && prompt.message.find(wxString::FromUTF8(name).ToStdWstring()) != std::wstring::npos;
    };
    const auto unchanged = [&] {
        EXPECT_EQ(Frame()->GetSessionDetails()->GetFileName(2), second);
        EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(two_));
        EXPECT_GT(Pane(2)->m_lItemCount, 0);
        std::ifstream in(two_, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Changed(Generated(kFileBytes)));
    };
    struct Case {
        const char* name;
        std::filesystem::path stem; // typed; the chooser adds the pane's extension
        bool diskFull;
    };
    const Case cases[] = {{"into a read-only folder", locked / "copy", false},
                          {"onto a full disk", folder / "copy", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = c.stem.string() + ".bin";
        {
            ReadOnlyFolders readOnly({locked});
            ASSERT_TRUE(readOnly.Made());
            std::optional<FileSizeLimit> full;
            if (c.diskFull)
                full.emplace(kFileBytes / 2);
            RecordingPrompt prompt(wxID_OK);
            TypeIntoFileChooser chooser(wxString::FromUTF8(c.stem.string()));
            Command(ID_FILE_SAVE_AS);
            ASSERT_EQ(chooser.shown, 1);
            EXPECT_TRUE(told(prompt, target)) << prompt.asked << " " << wxString(prompt.message).utf8_string();
        }
        Pump();
        EXPECT_FALSE(std::filesystem::exists(target));
        unchanged();
    }
    {
        ReadOnlyFolders readOnly({locked});
        ASSERT_TRUE(readOnly.Made());
        RecordingPrompt prompt(std::deque<int>{wxYES}, wxID_OK);
        wxCommandEvent chosen(wxEVT_MENU, vdxBinaryCompareFrm::kDeleteFileCommand);
        Pane(2)->GetBinaryListCtrl()->GetEventHandler()->ProcessEvent(chosen);
        Pump();
        EXPECT_EQ(prompt.asked, 2) << "the failed delete was not told";
        EXPECT_NE(prompt.message.find(second), std::wstring::npos) << wxString(prompt.message).utf8_string();
        EXPECT_EQ(prompt.message.rfind(L"Are you sure", 0), std::wstring::npos);
    }
    Pump();
    unchanged();
}

// A pane that names a server's file is saved as another of a server's, not under a local name: Save As asks for
// no local name and writes nothing, but opens the remote Save As dialog with the file's name; the pane stays the
// server's until a save arrives. The local pane's is offered as before.
TEST_F(BinarySession, SaveAsOfAServersPaneOpensTheRemoteSaveAsDialog)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    vdSessionDetails* d = Frame()->GetSessionDetails();
    vd::SetRemoteFile(*d, 2, L"ftp://127.0.0.1/far/two.bin");
    d->m_stFTPData[1]._sLocalFTPDir = wxString::FromUTF8(two_).ToStdWstring();
    Side()->BinaryState().m_nActiveView = 2; // as a click in the second pane makes it
    EXPECT_TRUE(Enabled(ID_FILE_SAVE_AS)) << "not offered for the server's pane";
    {
        ModalAnswers chooser(wxID_CANCEL);
        RecordingPrompt prompt(wxID_YES);
        Command(ID_FILE_SAVE_AS);
        EXPECT_EQ(chooser.shown, 0) << "a local name was asked for the server's pane";
        EXPECT_EQ(prompt.asked, 0);
    }
    NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
    ASSERT_NE(dlg, nullptr) << "no remote Save As dialog";
    EXPECT_TRUE(dlg->IsShown() && dlg->IsSaveAs());
    EXPECT_EQ(dlg->textFile_->GetValue(), "two.bin");
    EXPECT_EQ(d->GetFileName(2), L"ftp://127.0.0.1/far/two.bin");
    EXPECT_TRUE(d->m_bFTPFile[1]) << "the pane stopped being the server's";
    Side()->BinaryState().m_nActiveView = 1;
    EXPECT_TRUE(Enabled(ID_FILE_SAVE_AS)) << "not offered for the local pane";
}

TEST_F(BinarySession, FindMovesToTheBytesAndTheTextAsked)
{
    ASSERT_TRUE(OpenFromCommandLine("-x"));
    CBinModes* modes = Frame()->GetSessionDetails()->GetBinModes();
    ASSERT_NE(modes, nullptr);
    // Two bytes of the first file, written as hexadecimal, and where they first stand past its first byte.
    const std::string first = Generated(kFileBytes);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X %02X", static_cast<unsigned char>(first[2000]),
                  static_cast<unsigned char>(first[2001]));
    struct Row {
        const char* name;
        unsigned char ascii;
        int pane;
        const char* data;
        std::uint64_t at;
    } rows[] = {
        {"text in the second file", 1, 2, "WXYZ", kChanges[1]},
        {"hex bytes in the first file", 0, 1, hex, first.find(first.substr(2000, 2), 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Find searches the pane the user last clicked.
        Side()->OnRowClicked(row.pane, 0);
        stBinFindParams find;
        find.btFrameNum = static_cast<unsigned char>(row.pane);
        find.btFindASCII = row.ascii;
        find.btUpDown = 1;
        find.sSearchData = row.data;
        ASSERT_NE(modes->FindNext(&find), 0);
        Pump();
        EXPECT_TRUE(modes->IsSymbolFound(row.at));
        EXPECT_EQ(Pane(row.pane)->GetBinaryListCtrl()->GetHighlightedRow(), static_cast<std::int64_t>(row.at / 16));
    }
}

// What a user reaches by the Edit menu and its keys: F3 and F4 walk the blocks while their menu items say they
// can, Control+F opens the find dialog on the pane last clicked, and Control+End and Control+Home move both views.
TEST_F(BinarySession, TheEditMenuAndItsKeysWalkFindAndScrollBothViews)
{
    ASSERT_TRUE(OpenFromCommandLine("-x"));
    ASSERT_EQ(Navigated(0), static_cast<long long>(kChanges[0]));
    EXPECT_TRUE(Enabled(ID_EDIT_NEXT_DIFFERENCE));
    EXPECT_FALSE(Enabled(ID_EDIT_PREVIOUS_DIFFERENCE)) << "the first block has no previous";
    EXPECT_TRUE(Enabled(ID_EDIT_FIND));
    vdxBinaryCtrl* views[2] = {Pane(1)->GetBinaryListCtrl(), Pane(2)->GetBinaryListCtrl()};
    views[0]->SetFocus();
    Pump();
    wxUIActionSimulator input;
    input.Char(WXK_F3);
    ASSERT_TRUE(PumpUntil([this] { return Navigated(0) == static_cast<long long>(kChanges[1]); })) << "F3";
    EXPECT_EQ(Navigated(1), static_cast<long long>(kChanges[1]));
    EXPECT_TRUE(Enabled(ID_EDIT_PREVIOUS_DIFFERENCE));
    input.Char(WXK_F4);
    ASSERT_TRUE(PumpUntil([this] { return Navigated(0) == static_cast<long long>(kChanges[0]); })) << "F4";

    const auto atBottom = [&views] {
        return std::all_of(std::begin(views), std::end(views), [](const vdxBinaryCtrl* v) {
            return v->GetBinCtrlTopIndex() > 0 &&
                   v->GetBinCtrlTopIndex() + v->GetBinCtrlCountPerPage() >= v->GetItemCount() - 1;
        });
    };
    ASSERT_FALSE(atBottom());
    input.Char(WXK_END, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil(atBottom)) << "Control+End shows the last rows of both files";
    input.Char(WXK_HOME, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&views] { return views[0]->GetBinCtrlTopIndex() == 0 && views[1]->GetBinCtrlTopIndex() == 0; }))
        << "Control+Home";

    // A click makes the second pane the one searched.
    input.MouseMove(views[1]->ClientToScreen(wxPoint(10, 5)));
    input.MouseClick();
    ASSERT_TRUE(PumpUntil([this] { return Side()->GetActiveView() == 2; }));
    ModalScript find([](wxDialog* d) {
        auto* dlg = dynamic_cast<vdxBinModeFindDlg*>(d);
        ASSERT_NE(dlg, nullptr);
        dlg->m_textFind->SetValue("WXYZ");
        dlg->m_chkFindAscii->SetValue(true);
        wxCommandEvent press(wxEVT_BUTTON, vdxBinModeFindDlg::kFindNextId);
        press.SetEventObject(dlg->m_btnFindNext);
        dlg->m_btnFindNext->ProcessWindowEvent(press);
    });
    input.Char('F', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&find] { return find.shown == 1; })) << "Control+F opens the binary find dialog";
    CBinModes* modes = Frame()->GetSessionDetails()->GetBinModes();
    ASSERT_TRUE(PumpUntil([modes] { return modes->IsSymbolFound(kChanges[1]); }));
    EXPECT_EQ(modes->m_stBinFindData.btFrameNum, 2);
    EXPECT_EQ(views[1]->GetHighlightedRow(), static_cast<std::int64_t>(kChanges[1] / 16));
}

TEST_F(BinarySession, TheCompareShowsItsFirstDifferenceInBothViews)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithAFarDifference());
    const auto row = static_cast<std::int64_t>(kFarAt / 16);
    for (int pane = 1; pane <= 2; ++pane) {
        const vdxBinaryCtrl* view = Pane(pane)->GetBinaryListCtrl();
        EXPECT_LE(view->GetBinCtrlTopIndex(), row) << pane;
        EXPECT_GT(view->GetBinCtrlTopIndex() + view->GetBinCtrlCountPerPage(), row) << pane;
    }
}

// A block whose bytes are on one side only stands on the other side where the bytes in common before it end:
// the first difference and each step bring both views to it, also the view of the side without its bytes.
TEST_F(BinarySession, ABlockOnOneSideOnlyBringsBothViewsToIt)
{
    constexpr std::size_t kSize = 60000, kDeleted = 20000, kChanged = 35000, kInserted = 50000;
    const std::string first = Generated(kSize);
    std::string second = first;
    second.insert(kInserted, std::string(24, '\x5a'));
    for (std::size_t k = kChanged; k < kChanged + 8; ++k)
        second[k] = static_cast<char>(~second[k]);
    second.erase(kDeleted, 16);
    one_ = Write("sided1.bin", first);
    two_ = Write("sided2.bin", second);
    ASSERT_TRUE(OpenFromCommandLine("-x"));
    Pump();
    // Where each step must show each view: the file offset of the block there.
    const auto shows = [this](long long at1, long long at2) {
        for (int pane = 1; pane <= 2; ++pane) {
            const auto row = (pane == 1 ? at1 : at2) / 16;
            const vdxBinaryCtrl* view = Pane(pane)->GetBinaryListCtrl();
            EXPECT_LE(view->GetBinCtrlTopIndex(), row) << "pane " << pane;
            EXPECT_GT(view->GetBinCtrlTopIndex() + view->GetBinCtrlCountPerPage(), row) << "pane " << pane;
        }
    };
    const long long deleted = kDeleted, changed = kChanged, inserted = kInserted;
    {
        SCOPED_TRACE("first difference: bytes of the first file alone");
        ASSERT_EQ(Navigated(0), deleted);
        shows(deleted, deleted);
    }
    Command(ID_EDIT_NEXT_DIFFERENCE);
    {
        SCOPED_TRACE("changed bytes");
        ASSERT_EQ(Navigated(0), changed);
        shows(changed, changed - 16);
    }
    Command(ID_EDIT_NEXT_DIFFERENCE);
    {
        SCOPED_TRACE("bytes of the second file alone");
        ASSERT_EQ(Navigated(1), inserted - 16);
        shows(inserted, inserted - 16);
    }
    Command(ID_EDIT_PREVIOUS_DIFFERENCE);
    Command(ID_EDIT_PREVIOUS_DIFFERENCE);
    {
        SCOPED_TRACE("back to the first");
        ASSERT_EQ(Navigated(0), deleted);
        shows(deleted, deleted);
    }
}

// The Close tool of each pane, clicked: the last one closed leaves a go tool that cannot be used and a session
// that has not compared; the names compared before are the ones an Open dialog starts at, unless the setting
// sends it to the folder of the name shown.
TEST_F(BinarySession, ClosingBothPanesResetsTheGoToolAndOpenStartsAtTheLastPaths)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    vdMDIChildFrame* f = Frame();
    f->PathBoxes().SaveLastUsedFileOrFolder();
    const auto click = [](vdxBinaryCompareFrm* pane, int tool) {
        auto* bar = dynamic_cast<vdxAddressToolBar*>(pane->GetAddressBar());
        ASSERT_NE(bar, nullptr);
        wxAuiToolBar* strip = bar->FindToolStrip(tool);
        ASSERT_NE(strip, nullptr);
        const wxRect rect = strip->GetToolRect(tool);
        wxUIActionSimulator mouse;
        mouse.MouseMove(strip->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        Pump();
        mouse.MouseClick();
        Pump();
    };
    // The status bar's counts stand for the compare; once a file of it is closed they stand for nothing.
    const auto counts = [this] { return ShownCounts(); };
    ASSERT_NE(counts(), "") << "the compare's counts";
    ASSERT_FALSE(Pane(1)->IsDropHereShown());
    click(Pane(1), vdxBinaryCompareFrm::kCloseTool);
    ASSERT_TRUE(PumpUntil([this] { return Pane(1)->GetFileName().empty(); }));
    EXPECT_NE(f->m_iGoButtonState, VD_GO_NOT_USABLE) << "the second file still stands";
    EXPECT_EQ(counts(), "");
    EXPECT_TRUE(Pane(1)->IsDropHereShown()) << "the empty pane invites a drop";
    EXPECT_FALSE(Pane(1)->GetBinaryListCtrl()->IsShown());
    EXPECT_FALSE(Pane(2)->IsDropHereShown());
    click(Pane(2), vdxBinaryCompareFrm::kCloseTool);
    ASSERT_TRUE(PumpUntil([this] { return Pane(2)->GetFileName().empty(); }));
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_NOT_USABLE);
    EXPECT_FALSE(f->m_bFirstCompareDone);
    EXPECT_EQ(counts(), "");
    TakeScreenshot("binary-session-drop-here");
    // A file dropped on the invitation takes it away again.
    auto* target = dynamic_cast<vdxDropTarget*>(Pane(1)->FindWindow("DropHere")->GetDropTarget());
    ASSERT_NE(target, nullptr);
    wxArrayString files;
    files.Add(wxString::FromUTF8(one_));
    ASSERT_TRUE(target->OnDropFiles(0, 0, files));
    ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning() && Pane(1)->GetFileName() == wxString::FromUTF8(one_); }));
    EXPECT_FALSE(Pane(1)->IsDropHereShown());
    EXPECT_TRUE(Pane(1)->GetBinaryListCtrl()->IsShown());

    const wxString folder = wxString::FromUTF8(dir_.path().string());
    vdConfig::Instance()->SetBrowseFolderPathToUse(0);
    EXPECT_EQ(Side()->OpenStartFolder(1, L""), wxString::FromUTF8(one_).ToStdWstring());
    EXPECT_EQ(Side()->OpenStartFolder(2, L""), wxString::FromUTF8(two_).ToStdWstring());
    vdConfig::Instance()->SetBrowseFolderPathToUse(1);
    const std::wstring shown = (folder + "/elsewhere.bin").ToStdWstring();
    EXPECT_EQ(Side()->OpenStartFolder(2, shown), shown) << "the name shown, whatever was used last";
    vdConfig::Instance()->SetBrowseFolderPathToUse(0);
}

// Closing one pane leaves the other pane's file on show, its bytes no longer marked as differing from bytes that
// are gone, and no difference of the ended compare left to walk to.
TEST_F(BinarySession, ClosingOnePaneKeepsTheOtherPanesBytesOnShow)
{
    for (int closed : {1, 2}) {
        SCOPED_TRACE(closed);
        const int kept = 3 - closed;
        ASSERT_TRUE(OpenFromCommandLine("-p"));
        wxWindow* view = Pane(kept)->GetBinaryListCtrl();
        // The handler owns its count: a failed assertion leaves the view painting after this scope is gone.
        const auto paints = std::make_shared<int>(0);
        view->Bind(wxEVT_PAINT, [paints](wxPaintEvent& e) {
            ++*paints;
            e.Skip();
        });
        const auto shown = [view, paints] {
            const int before = *paints;
            view->Refresh();
            PumpUntil([paints, before] { return *paints > before; });
            Pump();
            return ViewShows(view);
        };
        const wxColour differing =
            kortaThemes::wxCol(kortaThemes::GetCompare(Side()->CurrentTheme()).binaryCompare.differenceText.bg_);
        const auto marked = [&differing](const wxImage& grab) { return PixelsOf(grab, differing); };
        const double drawnBefore = DrawnShare(shown());
        ASSERT_GT(drawnBefore, 0.01);
        ASSERT_TRUE(Frame()->GetGoNextEnabled());

        auto* bar = dynamic_cast<vdxAddressToolBar*>(Pane(closed)->GetAddressBar());
        ASSERT_NE(bar, nullptr);
        wxAuiToolBar* strip = bar->FindToolStrip(vdxBinaryCompareFrm::kCloseTool);
        ASSERT_NE(strip, nullptr);
        const wxRect rect = strip->GetToolRect(vdxBinaryCompareFrm::kCloseTool);
        wxUIActionSimulator mouse;
        mouse.MouseMove(strip->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
        Pump();
        mouse.MouseClick();
        ASSERT_TRUE(PumpUntil([this, closed] { return Pane(closed)->GetFileName().empty(); }));

        EXPECT_GT(Pane(kept)->m_lItemCount, 0);
        const wxImage after = shown();
        EXPECT_GT(DrawnShare(after), 0.01) << "the kept file's rows are still drawn";
        EXPECT_EQ(marked(after), 0) << "nothing differs from a closed file";
        EXPECT_FALSE(Frame()->GetGoNextEnabled());
        EXPECT_FALSE(Frame()->GetGoPrevEnabled());
        Command(ID_EDIT_NEXT_DIFFERENCE);
        EXPECT_EQ(Navigated(kept - 1), -1) << "no block of the ended compare is walked to";
        DestroyFrame();
    }
}

// The File menu's Close All Files lets go of both panes' files as their Close tools do, the session stays open
// and the files on disk stay as they were; Close leaves a binary session's sides to their own tools.
TEST_F(BinarySession, CloseAllFilesEmptiesBothPanesAndTheSessionStays)
{
    for (const char* sw : {"-p", "-x"}) {
        SCOPED_TRACE(sw);
        ASSERT_TRUE(OpenFromCommandLine(sw));
        vdMDIChildFrame* f = Frame();
        EXPECT_TRUE(Enabled(ID_FILE_CLOSE_ALL_FILES));
        EXPECT_FALSE(Enabled(ID_FILE_CLOSE_ACTIVE_FILE));
        const size_t pages = frame_->GetNotebook()->GetPageCount();

        Command(ID_FILE_CLOSE_ALL_FILES);
        ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning(); }));
        for (int pane = 1; pane <= 2; ++pane) {
            SCOPED_TRACE(pane);
            EXPECT_TRUE(Pane(pane)->GetFileName().empty());
            EXPECT_FALSE(f->GetSessionDetails()->IsFileNameSet(pane));
            EXPECT_TRUE(Side()->PathBox(pane)->GetValue().empty());
            EXPECT_EQ(Pane(pane)->m_lItemCount, 0) << "no rows of the files gone";
        }
        EXPECT_EQ(f->m_iGoButtonState, VD_GO_NOT_USABLE);
        EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << "the session stays open";
        EXPECT_EQ(Frame(), f);
        std::ifstream in(two_, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Changed(Generated(kFileBytes)));
        EXPECT_FALSE(Enabled(ID_FILE_CLOSE_ALL_FILES)) << "nothing is left to close";

        DestroyFrame();
    }
}

TEST_F(BinarySession, TheLayoutPutsThePanesSideBySideOrOneAboveTheOther)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    const auto stacked = [this] {
        return Pane(2)->GetPosition().y > Pane(1)->GetPosition().y + Pane(1)->GetSize().y / 2;
    };
    ASSERT_FALSE(stacked()) << "a new session shows its files side by side";
    Side()->ChangeBMSViewMode(false);
    Pump();
    EXPECT_TRUE(stacked());
    EXPECT_FALSE(Frame()->GetSessionDetails()->m_bBinVertical);
    EXPECT_EQ(Pane(2)->GetBinaryListCtrl()->GetItemCount(), Pane(2)->m_lItemCount) << "rows stay after the move";
    TakeScreenshot("binary-session-horizontal");
    Side()->ChangeBMSViewMode(true);
    Pump();
    EXPECT_FALSE(stacked());

    // The Layout menu's commands and the command line's switches reach the binary panes too.
    ASSERT_TRUE(Enabled(ID_WINDOW_HORIZONTAL_LAYOUT));
    Command(ID_WINDOW_HORIZONTAL_LAYOUT);
    Pump();
    EXPECT_TRUE(stacked()) << "Layout > Horizontal";
    EXPECT_FALSE(Frame()->GetSessionDetails()->m_bBinVertical);
    Command(ID_WINDOW_VERTICAL_LAYOUT);
    Pump();
    EXPECT_FALSE(stacked()) << "Layout > Vertical";
    ASSERT_TRUE(RunCommandLine({"-x", "-horz", one_, two_}));
    ASSERT_TRUE(WaitForRows());
    ASSERT_EQ(Frame()->GetCompareMode(), VD_MODE_BINARY_SMART);
    EXPECT_TRUE(stacked()) << "-horz";
}

// A layout command keeps the rows each pane shows, whether it turns the panes or finds them turned already.
TEST_F(BinarySession, ALayoutCommandKeepsTheRowsEachPaneShows)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithAFarDifference());
    ASSERT_TRUE(Frame()->GetSessionDetails()->m_bBinVertical);
    std::int64_t tops[2];
    for (int pane = 1; pane <= 2; ++pane) {
        tops[pane - 1] = Pane(pane)->GetBinaryListCtrl()->GetBinCtrlTopIndex();
        ASSERT_GT(tops[pane - 1], 0) << "pane " << pane << " shows the difference, far from its first row";
    }
    const struct {
        int id;
        bool stacked;
    } steps[] = {{ID_WINDOW_VERTICAL_LAYOUT, false}, {ID_WINDOW_HORIZONTAL_LAYOUT, true}, {ID_WINDOW_VERTICAL_LAYOUT, false}};
    for (const auto& step : steps) {
        Command(step.id);
        Pump();
        ASSERT_EQ(Frame()->GetSessionDetails()->m_bBinVertical, !step.stacked);
        for (int pane = 1; pane <= 2; ++pane) {
            vdxBinaryCtrl* view = Pane(pane)->GetBinaryListCtrl();
            // Repainted as often as late size events repaint it: each paint keeps the rows and draws a page.
            for (int paint = 0; paint < 2; ++paint) {
                view->Refresh();
                view->Update();
            }
            EXPECT_EQ(view->GetBinCtrlTopIndex(), tops[pane - 1])
                << "pane " << pane << (step.stacked ? " stacked" : " side by side");
            EXPECT_GE(view->GetBinCtrlCountPerPage(), view->GetClientSize().y / view->FontHeight() - 1)
                << "pane " << pane << " draws a whole page";
        }
    }
}

// A pane scrolled to its last row in a window made wider (its sideways bar gone) and taller: more rows fit, and
// the page comes up so that the rows reach the view's foot, with no blank strip below the last row.
TEST_F(BinarySession, APageAtTheEndOfAViewGrownLargerLeavesNoBlankStripBelowTheLastRow)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    Pump();
    vdxBinaryCtrl* view = Pane(1)->GetBinaryListCtrl();
    const int rowHeight = view->FontHeight();
    ASSERT_GT(rowHeight, 0);
    wxScrollWinEvent toEnd(wxEVT_SCROLLWIN_THUMBRELEASE,
                           view->GetScrollRange(wxVERTICAL) - view->GetScrollThumb(wxVERTICAL), wxVERTICAL);
    toEnd.SetEventObject(view);
    view->ProcessWindowEvent(toEnd);
    Pump();
    const std::int64_t count = view->GetItemCount();
    ASSERT_EQ(count - view->GetBinCtrlTopIndex(), view->GetClientSize().y / rowHeight) << "the last page, full";
    const wxSize room = view->GetClientSize();
    ASSERT_GT(view->HorzRange(), room.x) << "the row is no wider than its pane: no sideways bar to lose";
    // Both panes side by side, each as wide as its row.
    frame_->SetSize(frame_->GetSize() + wxSize(2 * (view->HorzRange() - room.x) + 40, 3 * rowHeight));
    ASSERT_TRUE(PumpUntil([&] {
        return view->GetClientSize().y >= room.y + 2 * rowHeight && view->GetClientSize().x > view->HorzRange();
    })) << "room " << room.x << "x" << room.y << " to " << view->GetClientSize().x << "x" << view->GetClientSize().y;
    // The page fits the room at the first paint after the view's own size event, which comes when the toolkit
    // gets to it.
    const auto toFoot = [rowHeight](const vdxBinaryCtrl* v) {
        return v->GetItemCount() - v->GetBinCtrlTopIndex() == v->GetClientSize().y / rowHeight;
    };
    EXPECT_TRUE(PumpUntil([&] {
        return toFoot(Pane(1)->GetBinaryListCtrl()) && toFoot(Pane(2)->GetBinaryListCtrl());
    }));
    for (int pane = 1; pane <= 2; ++pane) {
        SCOPED_TRACE(pane);
        const vdxBinaryCtrl* shown = Pane(pane)->GetBinaryListCtrl();
        const std::int64_t top = shown->GetBinCtrlTopIndex();
        EXPECT_GT(top, 0) << "the pane left its end";
        EXPECT_EQ(shown->GetItemCount() - top, shown->GetClientSize().y / rowHeight) << "rows down to the foot";
        EXPECT_EQ(shown->GetScrollPos(wxVERTICAL), top) << "the bar stands where the rows do";
    }
    TakeScreenshot("binary-grown-view-end");
}

// A saved binary session opens with its files and compares, as saved text, folder and table sessions do.
TEST_F(BinarySession, ASavedSessionOpensWithItsFilesAndCompares)
{
    ASSERT_TRUE(OpenFromCommandLine("-x"));
    const wxString saved = Page(0)->GetSettings(false);
    while (frame_->GetSessionsCount() > 0)
        frame_->SessionNotebook().CloseSessionByNum(0, nullptr, true);
    ASSERT_TRUE(PumpUntil([this] { return frame_->GetSessionsCount() == 0; }));

    ASSERT_TRUE(frame_->LoadSavedSession(saved));
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Frame()->GetCompareMode(), VD_MODE_BINARY_SMART);
    EXPECT_TRUE(VeldaneXApp::StartStartupSession(frame_));
    ASSERT_TRUE(WaitForRows()) << "both files are shown and compared";
    EXPECT_EQ(Pane(1)->GetFileName(), wxString(one_));
    EXPECT_EQ(Pane(2)->GetFileName(), wxString(two_));
}

TEST_F(BinarySession, TheModeMenuTurnsATextSessionBinaryWithItsFiles)
{
    StartFrame();
    const std::string a = Write("a.txt", "one\ntwo\n"), b = Write("b.txt", "one\nTWO\n");
    ASSERT_TRUE(RunCommandLine({a, b}));
    ASSERT_TRUE(PumpUntil([this] { return Frame() && !Frame()->IsCompareRunning(); }));
    Command(ID_MODE_BINARY_FAST);
    ASSERT_EQ(Frame()->GetCompareMode(), VD_MODE_BINARY_FAST);
    ASSERT_NE(Pane(1), nullptr);
    EXPECT_TRUE(Pane(1)->IsShownOnScreen());
    EXPECT_EQ(Pane(1)->GetFileName(), wxString::FromUTF8(a));
    EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(b));
    // The switch waits for Go, as a switch between text forms does.
    EXPECT_FALSE(Side()->IsRunning());
    Command(ID_VIEW_GO);
    ASSERT_TRUE(WaitForRows());
    EXPECT_EQ(Pane(1)->m_lItemCount, 1);
    EXPECT_EQ(Navigated(0), 4) << "the first changed byte";
    // And back to text: the text panes show again with the same files.
    Command(ID_MODE_TEXT_MODE);
    ASSERT_EQ(Frame()->GetCompareMode(), VD_MODE_TEXT);
    EXPECT_FALSE(Pane(1)->IsShownOnScreen());
    EXPECT_EQ(Frame()->GetSessionDetails()->GetFileName(2), wxString::FromUTF8(b).ToStdWstring());
}

TEST_F(BinarySession, AFileDroppedOnAPaneLoadsAndComparesAndAFolderIsRefused)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    const std::string third = Write("three.bin", Generated(kFileBytes) + "tail");
    vdxDropTarget* target = dynamic_cast<vdxDropTarget*>(Pane(2)->GetBinaryListCtrl()->GetDropTarget());
    ASSERT_NE(target, nullptr);
    {
        RecordingPrompt prompt;
        wxArrayString folder;
        folder.Add(wxString::FromUTF8(dir_.path().string()));
        EXPECT_FALSE(target->OnDropFiles(0, 0, folder));
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(two_)) << "the pane keeps its file";
    }
    wxArrayString files;
    files.Add(wxString::FromUTF8(" " + third + " "));
    ASSERT_TRUE(target->OnDropFiles(0, 0, files));
    ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning() && Pane(2)->m_lItemCount > 0; }));
    EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(third));
    EXPECT_EQ(Pane(2)->m_lItemCount, static_cast<std::int64_t>((kFileBytes + 4 + 15) / 16));
    EXPECT_FALSE(Frame()->GetSessionDetails()->m_bSame);
    // The only difference is the tail the second file has beyond the first.
    EXPECT_EQ(Navigated(1), static_cast<long long>(kFileBytes));
}

// A file loaded into a pane joins the session's path history, as in a text pane: the box lists it, the program
// stores it, and once it is gone, loading it again offers to drop it from both.
TEST_F(BinarySession, ALoadedFileEntersThePathHistoryAndAGoneOneIsOfferedForRemoval)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    const std::string third = Write("three.bin", Generated(kFileBytes) + "tail");
    const wxString path = wxString::FromUTF8(third);
    CBinModes* modes = Frame()->GetSessionDetails()->GetBinModes();
    ASSERT_NE(modes, nullptr);
    vdxComboBox* box = Pane(2)->GetFileCombo();
    const auto listed = [box](const wxString& entry) {
        for (unsigned i = 0; i < box->GetCount(); ++i) {
            wxString kept;
            box->VDxGetLBtext(static_cast<int>(i), kept);
            if (kept == entry)
                return true;
        }
        return false;
    };
    modes->LoadFileName(path.ToStdWstring(), 2, false, true, false);
    ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning(); }));
    vdConfig* config = vdConfig::Instance();
    EXPECT_TRUE(listed(path));
    EXPECT_NE(config->HistoryFile2Path().Index(path), wxNOT_FOUND) << "the program's history stores it";

    std::filesystem::remove(third);
    config->SetAddressBarFileNotExist(true);
    config->SetHistoryDoesNotContain(true);
    RecordingPrompt prompt(wxID_YES);
    modes->LoadFileName(path.ToStdWstring(), 2, false, true, false);
    Pump();
    ASSERT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message.rfind(L"Cannot open file.\n\n", 0), 0u) << wxString(prompt.message).ToUTF8().data();
    EXPECT_NE(prompt.message.find(L"remove this filepath from the history"), std::wstring::npos);
    EXPECT_FALSE(listed(path));
    EXPECT_EQ(config->HistoryFile2Path().Index(path), wxNOT_FOUND) << "nor does the program's history keep it";
    EXPECT_FALSE(Frame()->GetSessionDetails()->IsFileNameSet(2));
}

TEST_F(BinarySession, TheViewsMenuComparesAgainAndDeletesTheFileOnlyWhenConfirmed)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    const auto choose = [this](int pane, int command) {
        wxCommandEvent chosen(wxEVT_MENU, command);
        Pane(pane)->GetBinaryListCtrl()->GetEventHandler()->ProcessEvent(chosen);
        Pump();
    };
    // The second file now equals the first: Refresh compares again and finds them the same.
    Write("two.bin", Generated(kFileBytes));
    choose(1, vdxBinaryCompareFrm::kRefreshCommand);
    ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning() && Frame()->GetSessionDetails()->m_bSame; }));
    EXPECT_GT(Pane(2)->m_lItemCount, 0);
    {
        RecordingPrompt no(wxNO);
        choose(2, vdxBinaryCompareFrm::kDeleteFileCommand);
        EXPECT_EQ(no.asked, 1);
        EXPECT_TRUE(std::filesystem::exists(two_));
        EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(two_));
    }
    RecordingPrompt yes(wxYES);
    choose(2, vdxBinaryCompareFrm::kDeleteFileCommand);
    EXPECT_FALSE(std::filesystem::exists(two_));
    EXPECT_TRUE(Pane(2)->GetFileName().empty());
    EXPECT_EQ(Pane(2)->m_lItemCount, 0);
    EXPECT_FALSE(Frame()->GetSessionDetails()->IsFileNameSet(2));
    EXPECT_TRUE(std::filesystem::exists(one_)) << "the other pane's file stays";
}

// A Delete leaves no pane showing a file that is gone: the file the other pane shows too is refused, named, and
// stays in both; one another program removed while the question was open counts as deleted, not as a failure.
TEST_F(BinarySession, ADeleteLeavesNoPaneShowingAFileThatIsGone)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    const auto chooseDelete = [this](int pane) {
        wxCommandEvent chosen(wxEVT_MENU, vdxBinaryCompareFrm::kDeleteFileCommand);
        Pane(pane)->GetBinaryListCtrl()->GetEventHandler()->ProcessEvent(chosen);
        Pump();
    };
    CBinModes* modes = Frame()->GetSessionDetails()->GetBinModes();
    ASSERT_NE(modes, nullptr);
    modes->LoadFileName(wxString::FromUTF8(one_).ToStdWstring(), 2, false, true, false);
    ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning(); }));
    ASSERT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(one_));
    {
        RecordingPrompt prompt(wxYES);
        chooseDelete(2);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.message.rfind(L"Are you sure", 0), std::wstring::npos) << "refused before it is asked";
        EXPECT_NE(prompt.message.find(wxString::FromUTF8(one_).ToStdWstring()), std::wstring::npos);
    }
    EXPECT_TRUE(std::filesystem::exists(one_));
    for (int pane = 1; pane <= 2; ++pane) {
        EXPECT_EQ(Pane(pane)->GetFileName(), wxString::FromUTF8(one_)) << pane;
        EXPECT_GT(Pane(pane)->m_lItemCount, 0) << pane;
    }

    // Pane 2 back on its own file, which vanishes while the user is asked.
    modes->LoadFileName(wxString::FromUTF8(two_).ToStdWstring(), 2, false, true, false);
    ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning(); }));
    struct RemovingPrompt : RecordingPrompt {
        std::string doomed;
        RemovingPrompt() : RecordingPrompt(wxYES) {}
        int MessageBox(const std::wstring& m, const std::wstring& c, long style) override
        {
            std::filesystem::remove(doomed);
            return RecordingPrompt::MessageBox(m, c, style);
        }
    } prompt;
    prompt.doomed = two_;
    chooseDelete(2);
    EXPECT_EQ(prompt.asked, 1) << "told a failure: " << wxString(prompt.message).utf8_string();
    EXPECT_TRUE(Pane(2)->GetFileName().empty());
    EXPECT_EQ(Pane(2)->m_lItemCount, 0);
    EXPECT_FALSE(Frame()->GetSessionDetails()->IsFileNameSet(2));
    EXPECT_TRUE(std::filesystem::exists(one_));
}

// While the session is busy (a report reading the files), neither the view's Delete nor a pane's close takes a
// file away from under it.
TEST_F(BinarySession, AFileInUseIsNeitherDeletedNorClosed)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    Frame()->SetInProgress(true, false, false);
    Pump();
    RecordingPrompt yes(wxYES);
    wxCommandEvent chosen(wxEVT_MENU, vdxBinaryCompareFrm::kDeleteFileCommand);
    Pane(2)->GetBinaryListCtrl()->GetEventHandler()->ProcessEvent(chosen);
    Pump();
    Pane(1)->CloseFile();
    Pump();
    EXPECT_EQ(yes.asked, 0);
    EXPECT_TRUE(std::filesystem::exists(two_));
    const vdSessionDetails* d = Frame()->GetSessionDetails();
    for (int pane = 1; pane <= 2; ++pane) {
        EXPECT_FALSE(Pane(pane)->GetFileName().empty()) << pane;
        EXPECT_TRUE(d->IsFileNameSet(pane)) << pane;
        EXPECT_NE(d->GetBinaryFile(pane), nullptr) << pane;
    }
    Frame()->SetInProgress(false, false, false);
    Pump();
}

TEST_F(BinarySession, ALongSmartCompareAsksFirstAndFollowsTheAnswer)
{
    // Above the size from which a smart compare is asked about.
    const std::string big = Generated(90000);
    one_ = Write("big1.bin", big);
    two_ = Write("big2.bin", Changed(big));
    struct Row {
        const char* name;
        int button;
        bool compared;
    } rows[] = {{"No cancels the run", vdxBMS_ShowConfirmDlg::kNoId, false},
                {"Yes compares", vdxBMS_ShowConfirmDlg::kYesId, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartFrame();
        ModalAnswers answers(row.button, [&row](wxDialog* dialog) {
            wxCommandEvent click(wxEVT_BUTTON, row.button);
            dialog->GetEventHandler()->ProcessEvent(click);
        });
        ASSERT_TRUE(RunCommandLine({"-x", one_, two_}));
        ASSERT_TRUE(PumpUntil([this, &answers] { return answers.shown == 1 && Side() && !Side()->IsRunning(); }));
        EXPECT_EQ(Pane(1)->m_lItemCount > 0, row.compared);
        EXPECT_EQ(Frame()->GetSessionDetails()->m_bCompareNothing, !row.compared);
        if (row.compared) {
            EXPECT_EQ(Navigated(0), static_cast<long long>(kChanges[0]));
        }
        DestroyFrame();
    }
}

// Each pane's print and preview are offered once the compare has shown its result, and Stop while it runs: asked
// at the question a long smart compare stops at, and once the result is shown.
TEST_F(BinarySession, PanePrintWaitsForTheResultAndStopForTheRun)
{
    const std::string big = Generated(90000);
    const std::string bigOne = Write("big1.bin", big), bigTwo = Write("big2.bin", Changed(big));
    const auto states = [this] {
        std::string bits;
        for (int id : {ID_FILE_PREVIEW_FIRST, ID_FILE_PREVIEW_SECOND, ID_FILE_PRINT_FIRST, ID_FILE_PRINT_SECOND,
                       ID_NOGRP_STOP_COMPARE})
            bits += Enabled(id) ? '1' : '0';
        return bits;
    };
    struct Row {
        const char* sw;
        std::string one, two;
        const char* whileAsked; // empty: a compare that asks nothing
    } rows[] = {{"-p", one_, two_, ""}, {"-x", bigOne, bigTwo, "00001"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sw);
        StartFrame();
        std::string whileAsked;
        ModalAnswers answers(vdxBMS_ShowConfirmDlg::kYesId, [&](wxDialog* dialog) {
            whileAsked = states();
            wxCommandEvent click(wxEVT_BUTTON, vdxBMS_ShowConfirmDlg::kYesId);
            dialog->GetEventHandler()->ProcessEvent(click);
        });
        ASSERT_TRUE(RunCommandLine({row.sw, row.one, row.two}));
        ASSERT_TRUE(WaitForRows());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(whileAsked, row.whileAsked) << "preview first, second, print first, second, stop";
        EXPECT_EQ(states(), "11110") << "preview first, second, print first, second, stop";
        DestroyFrame();
    }
}

// A smart compare stopped before it finished knows nothing about the bytes it did not reach: the status bar and
// the Output pane say it was interrupted, never that the files match or differ or that there was nothing to
// compare, whichever comparer ran (the in-memory one keeps the result as it was, the one that spills its links
// ends with none); while the next compare runs, the status bar says "Progress" and no verdict.
TEST_F(BinarySession, AStoppedSmartCompareIsToldInterrupted)
{
    WriteLongSweepPair();
    struct Case {
        const char* name;
        std::uint64_t memory; // the machine's memory as the comparer choice sees it
        int comparer;
    } cases[] = {{"in memory", 64ull << 30, 0}, {"spilling its links", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFrame();
        // The worker waits for the answer, so the comparator is set before its compare starts.
        ModalAnswers answers(vdxBMS_ShowConfirmDlg::kYesId, [this, &c](wxDialog* dialog) {
            Frame()->GetSessionDetails()->GetBinaryComparator()->SetMemoryFigure(c.memory);
            wxCommandEvent click(wxEVT_BUTTON, vdxBMS_ShowConfirmDlg::kYesId);
            dialog->GetEventHandler()->ProcessEvent(click);
        });
        ASSERT_TRUE(RunCommandLine({"-x", one_, two_}));
        ASSERT_TRUE(PumpUntil([this, &answers] { return answers.shown == 1 && Side() && Side()->IsRunning(); }));
        Frame()->StopCompare();
        ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning(); }));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Frame()->GetSessionDetails()->GetBinaryComparator()->GetCompVersion(), c.comparer);
        wxStatusBar* bar = frame_->GetStatusBar();
        std::string shown;
        for (int field = 0; field < bar->GetFieldsCount(); ++field)
            shown += bar->GetStatusText(field).utf8_string() + "|";
        EXPECT_EQ(shown.find("Matching"), std::string::npos) << shown;
        EXPECT_NE(shown.find("Comparison interrupted"), std::string::npos) << shown;
        const std::string output = OutputText();
        EXPECT_NE(output.find("Comparison interrupted"), std::string::npos) << output;
        EXPECT_EQ(output.find("Nothing to compare"), std::string::npos) << output;

        // Compared again, the run that goes has no verdict yet: the stopped run's flags are not this run's.
        wxCommandEvent refresh(wxEVT_MENU, vdxBinaryCompareFrm::kRefreshCommand);
        Pane(1)->GetBinaryListCtrl()->GetEventHandler()->ProcessEvent(refresh);
        ASSERT_TRUE(Side()->IsRunning());
        frame_->StatusBar().UpdateStatusBar(1, false);
        const std::string running = bar->GetStatusText(4).utf8_string();
        EXPECT_EQ(running.find("Matching"), std::string::npos) << running;
        EXPECT_EQ(running.find("Different"), std::string::npos) << running;
        // Once its progress shows, the status bar says the compare runs.
        EXPECT_TRUE(PumpUntil([&] {
            frame_->StatusBar().UpdateStatusBar(1, false);
            return bar->GetStatusText(4) == "Progress" || !Side()->IsRunning();
        }));
        EXPECT_EQ(bar->GetStatusText(4), "Progress");
        Frame()->StopCompare();
        ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning(); }));
        ASSERT_TRUE(Settle());
        DestroyFrame();
    }
}

// A binary compare never marks its session busy: its tab tells "Progress" while its own run goes and its verdict
// once it ended, whichever tab was on top when it began or ended.
TEST_F(BinarySession, ACompareBehindAnotherTabIsToldByItsOwnRun)
{
    WriteLongSweepPair();
    StartFrame();
    wxStatusBar* bar = frame_->GetStatusBar();
    wxAuiNotebook* book = frame_->GetNotebook();
    const auto show = [&](vdMDIChildFrame* session) {
        for (size_t i = 0; i < book->GetPageCount(); ++i)
            if (auto* page = dynamic_cast<vdSessionPage*>(book->GetPage(i)); page && page->GetSessionFrame() == session)
                book->SetSelection(i);
        frame_->StatusBar().UpdateStatusBar(1, false);
        return bar->GetStatusText(4).utf8_string();
    };
    vdMDIChildFrame* binary = nullptr;
    vdMDIChildFrame* text = nullptr;
    vdBinaryView* view = nullptr;
    std::string toldWhileRunning;
    bool runningWhenLeft = false;
    ModalAnswers answers(vdxBMS_ShowConfirmDlg::kYesId, [&](wxDialog* dialog) {
        // The worker waits for this answer, so its compare runs all the while.
        if (text) {
            toldWhileRunning = show(binary);
            show(text);
            runningWhenLeft = view->IsRunning();
        }
        wxCommandEvent click(wxEVT_BUTTON, vdxBMS_ShowConfirmDlg::kYesId);
        dialog->GetEventHandler()->ProcessEvent(click);
    });
    ASSERT_TRUE(RunCommandLine({"-x", one_, two_}));
    binary = Frame();
    ASSERT_NE(binary, nullptr);
    view = binary->GetView<vdBinaryView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return answers.shown == 1 && !view->IsRunning(); }));
    ASSERT_TRUE(Settle());

    const std::string a = Write("a.txt", "one\n"), b = Write("b.txt", "two\n");
    ASSERT_TRUE(RunCommandLine({a, b}));
    ASSERT_TRUE(PumpUntil([&] { return Frame() && Frame() != binary; }));
    ASSERT_TRUE(Settle());
    text = Frame();

    // Compared again while behind the text session: it begins behind, is shown while it runs, and ends behind.
    wxCommandEvent refresh(wxEVT_MENU, vdxBinaryCompareFrm::kRefreshCommand);
    view->Pane(1)->GetBinaryListCtrl()->GetEventHandler()->ProcessEvent(refresh);
    ASSERT_TRUE(PumpUntil([&] { return answers.shown == 2; }));
    EXPECT_EQ(toldWhileRunning, "Progress");
    ASSERT_TRUE(runningWhenLeft) << "the compare ends behind the text session";
    ASSERT_TRUE(PumpUntil([&] { return !view->IsRunning(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(show(binary), "Different");
}

TEST_F(BinarySession, AnEmptyOrMissingFileLeavesAClearStateWithoutACompare)
{
    const std::string empty = Write("empty.bin", "");
    {
        SCOPED_TRACE("empty");
        StartFrame();
        ASSERT_TRUE(RunCommandLine({"-p", empty, two_}));
        ASSERT_TRUE(PumpUntil([this] { return Side() && !Side()->IsRunning() && Pane(2)->m_lItemCount > 0; }));
        EXPECT_EQ(Pane(1)->m_lItemCount, 0);
        EXPECT_TRUE(Frame()->GetSessionDetails()->m_bCompareNothing);
        EXPECT_FALSE(Frame()->GetGoNextEnabled());
        DestroyFrame();
    }
    {
        SCOPED_TRACE("missing");
        StartFrame();
        ModalAnswers notice(wxID_OK);
        const std::string missing = (dir_.path() / "missing.bin").string();
        ASSERT_TRUE(RunCommandLine({"-p", missing, two_}));
        Pump();
        ASSERT_NE(Side(), nullptr);
        EXPECT_EQ(notice.shown, 1) << "the missing file is told";
        EXPECT_FALSE(Side()->IsRunning()) << "one named file is not compared";
        // Each input keeps its pane, as in a text session; only the readable one is loaded.
        EXPECT_EQ(Pane(1)->GetFileName(), wxString::FromUTF8(missing));
        EXPECT_FALSE(Pane(1)->m_bFileLoaded);
        EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(two_));
        EXPECT_EQ(Pane(1)->m_lItemCount, 0);
        EXPECT_TRUE(Frame()->GetSessionDetails()->m_bCompareNothing);
        DestroyFrame();
    }
}

// A file opened alone is shown without a compare: no difference is walked to, so no "No next difference" is told,
// and the walk stays off. With the second file the compare walks to its first difference as ever.
TEST_F(BinarySession, AFileOpenedAloneIsShownWithoutWalkingToADifference)
{
    RecordingPrompt prompt(wxID_OK);
    StartFrame();
    ASSERT_TRUE(RunCommandLine({"-p", one_}));
    VeldaneXApp::StartStartupSession(frame_);
    ASSERT_TRUE(PumpUntil([this] { return Side() && !Side()->IsRunning() && Pane(1)->m_lItemCount > 0; }));
    Pump();
    EXPECT_EQ(prompt.asked, 0) << (prompt.messages.empty() ? std::string() : wxString(prompt.messages[0]).utf8_string());
    EXPECT_FALSE(Frame()->GetGoNextEnabled());
    EXPECT_FALSE(Frame()->GetGoPrevEnabled());
    DestroyFrame();

    ASSERT_TRUE(OpenFromCommandLine("-p"));
    EXPECT_EQ(Navigated(0), static_cast<long long>(kChanges[0]));
    EXPECT_EQ(prompt.asked, 0);
}

// A path typed into a pane that names no file is told, as in the other modes, and neither pane loses its file.
TEST_F(BinarySession, ATypedPathThatNamesNothingIsToldAndThePanesKeepTheirFiles)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    vdConfig::Instance()->SetAddressBarFileNotExist(true);
    vdxComboBox* box = Pane(2)->GetFileCombo();
    const wxString typed = wxString::FromUTF8((dir_.path() / "missing.bin").string());
    RecordingPrompt prompt(wxID_OK);
    box->SetValue(typed);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
    enter.SetEventObject(box);
    enter.SetString(typed);
    box->GetEventHandler()->ProcessEvent(enter);
    Pump();
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(prompt.message.rfind(L"Cannot open file: ", 0), 0u) << wxString(prompt.message).ToUTF8().data();
    EXPECT_NE(prompt.message.find(typed.ToStdWstring()), std::wstring::npos) << "the message names the path";
    const vdSessionDetails* d = Frame()->GetSessionDetails();
    EXPECT_EQ(d->GetFileName(1), wxString::FromUTF8(one_).ToStdWstring());
    EXPECT_EQ(d->GetFileName(2), wxString::FromUTF8(two_).ToStdWstring());
    EXPECT_FALSE(Side()->IsRunning());
}

// Select all, cut and paste belong to a binary pane's path box while it has the focus, as in the other modes.
TEST_F(BinarySession, SelectAllCutAndPasteEditTheFocusedPathBox)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    vdxComboBox* box = Pane(2)->GetFileCombo();
    box->SetFocus();
    ASSERT_TRUE(PumpUntil([box] {
        const wxWindow* focus = wxWindow::FindFocus();
        return focus && (focus == box || focus->GetParent() == box);
    }));
    box->ChangeValue("/some/where/name.bin");
    box->SetSelection(0, 0);
    Command(ID_EDIT_SELECTALL);
    long from = -1, to = -1;
    box->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 20);
    box->SetSelection(12, 16);
    Command(ID_EDIT_CUT);
    EXPECT_EQ(box->GetValue(), "/some/where/.bin");
    box->SetInsertionPoint(12);
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(box->GetValue(), "/some/where/name.bin");
}

TEST_F(BinarySession, AFileThatChangesSizeWhileShownIsNotReadAndTheSessionOffersToCompareAgain)
{
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {{"cut", Generated(40)}, {"grown", Changed(Generated(kFileBytes)) + std::string(500, 'g')}};
    services_.m_bDetectFileOnChange = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(OpenFromCommandLine("-p"));
        vdxBinaryCtrl* views[2] = {Pane(1)->GetBinaryListCtrl(), Pane(2)->GetBinaryListCtrl()};
        // The handlers own their counts: a failed assertion leaves the views painting after this scope is gone.
        const auto paints = std::make_shared<std::array<int, 2>>();
        for (int k = 0; k < 2; ++k)
            views[k]->Bind(wxEVT_PAINT, [paints, k](wxPaintEvent& e) {
                ++(*paints)[k];
                e.Skip();
            });
        // What a view shows once it has painted again.
        const auto shown = [&views, paints](int k) {
            const int before = (*paints)[k];
            views[k]->Refresh();
            PumpUntil([paints, k, before] { return (*paints)[k] > before; });
            Pump();
            return ViewShows(views[k]);
        };
        // The share of a grab's pixels in the colour that marks differing bytes.
        const wxColour differing =
            kortaThemes::wxCol(kortaThemes::GetCompare(Side()->CurrentTheme()).binaryCompare.differenceText.bg_);
        const auto marked = [&differing](const wxImage& grab) {
            const long pixels = static_cast<long>(grab.GetWidth()) * grab.GetHeight();
            return pixels ? static_cast<double>(PixelsOf(grab, differing)) / static_cast<double>(pixels) : 0.0;
        };
        ASSERT_GT(DrawnShare(shown(1)), 0.01) << "rows are shown before the change";
        const double markedBefore = marked(shown(0));
        std::filesystem::path two(two_);
        const auto before = std::filesystem::last_write_time(two);
        Write("two.bin", row.bytes);
        // A later time than the one the compare saw, as a rewrite by another program leaves.
        std::filesystem::last_write_time(two, before + std::chrono::seconds(5));

        // Painting, a jump to the end, the next difference, printing and a find meet the changed file.
        EXPECT_LT(DrawnShare(shown(1)), 0.001) << "none of the old bytes are shown";
        EXPECT_LE(marked(shown(0)), markedBefore)
            << "the first file's bytes are not marked as differing from bytes that are not read";
        TakeScreenshot(std::string("binary-changed-") + row.name);
        wxKeyEvent end(wxEVT_KEY_DOWN);
        end.m_keyCode = WXK_END;
        views[1]->GetEventHandler()->ProcessEvent(end);
        RecordingPrompt notices;
        Command(ID_EDIT_NEXT_DIFFERENCE);
        stBinFindParams find;
        find.btFrameNum = 2;
        find.btFindASCII = 1;
        find.btUpDown = 1;
        find.sSearchData = "WXYZ";
        Frame()->GetSessionDetails()->GetBinModes()->FindNext(&find);
        // The changed file's row is refused and leaves the page blank; the other file's row still prints.
        auto printed = [](vdxBinaryCtrl* view, bool& drawn) {
            wxBitmap page(800, 40, 24);
            {
                wxMemoryDC dc(page);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                drawn = view->DrawItemBM_Print(1, stBinaryPrintPlace{0, 0, 800}, 0, dc);
            }
            const wxImage image = page.ConvertToImage();
            long inked = 0;
            const unsigned char* p = image.GetData();
            for (long i = 0; i < static_cast<long>(image.GetWidth()) * image.GetHeight(); ++i, p += 3)
                inked += p[0] != 255 || p[1] != 255 || p[2] != 255;
            return inked;
        };
        bool drawn = true;
        EXPECT_EQ(printed(views[1], drawn), 0) << "nothing of the changed file is printed";
        EXPECT_FALSE(drawn) << "a row that could not be read is not reported as printed";
        EXPECT_GT(printed(views[0], drawn), 0);
        EXPECT_TRUE(drawn);
        vdxBinaryResultWrapper* rowsOf = Frame()->GetSessionDetails()->GetBinaryResultWrapper();
        ASSERT_NE(rowsOf, nullptr);
        EXPECT_EQ(rowsOf->GetHexString(0, 1), nullptr);
        EXPECT_EQ(rowsOf->LastError, vdxBinaryResultWrapper::kChangedOnDisk);
        EXPECT_NE(rowsOf->GetHexString(0, 0), nullptr) << "the other file is still shown";

        // Coming back to the program asks about the changed file; Yes compares it as it is now.
        ModalAnswers reload(wxID_OK);
        wxActivateEvent active(wxEVT_ACTIVATE, true);
        frame_->GetEventHandler()->ProcessEvent(active);
        Pump();
        EXPECT_EQ(reload.shown, 1);
        ASSERT_TRUE(PumpUntil([this, &row] {
            return !Side()->IsRunning() &&
                   Pane(2)->m_lItemCount == static_cast<std::int64_t>((row.bytes.size() + 15) / 16);
        }));
        EXPECT_GT(DrawnShare(shown(1)), 0.01);
        DestroyFrame();
    }
}

TEST_F(BinarySession, AnUnreadableFileIsToldAndNeitherPaneShowsRows)
{
    std::string unreadable;
    if (::geteuid() != 0) {
        unreadable = Write("locked.bin", "abc");
        ::chmod(unreadable.c_str(), 0);
    } else if (std::filesystem::is_regular_file("/sys/kernel/profiling")) {
        unreadable = "/sys/kernel/profiling"; // a file the kernel serves but will not map
    } else {
        GTEST_SKIP() << "no file here that its owner cannot read";
    }
    StartFrame();
    bool namesPath = false;
    ModalAnswers notices(wxID_OK, [&](wxDialog* d) {
        auto* notice = dynamic_cast<vdxFileErrorDialog*>(d);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->FirstLine(), "Cannot open file:");
        namesPath = ShowsText(notice, wxString::FromUTF8(unreadable));
    });
    ASSERT_TRUE(RunCommandLine({"-p", one_, unreadable}));
    ASSERT_TRUE(PumpUntil([this] { return Side() && !Side()->IsRunning(); }));
    Pump();
    // Told as a missing file is: one notice that names it.
    EXPECT_EQ(notices.shown, 1);
    EXPECT_TRUE(namesPath);
    EXPECT_TRUE(Frame()->GetSessionDetails()->m_bCompareNothing);
    EXPECT_FALSE(Frame()->GetGoNextEnabled());
    wxStatusBar* bar = frame_->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    bool told = false;
    for (int field = 0; field < bar->GetFieldsCount(); ++field)
        told = told || bar->GetStatusText(field) == "Cannot Open File(s)";
    EXPECT_TRUE(told);
    // The readable file's first row was painted as differing everywhere, from a view that has no rows.
    for (int pane = 1; pane <= 2; ++pane) {
        EXPECT_EQ(Pane(pane)->m_lItemCount, 0) << pane;
        EXPECT_LT(DrawnShare(ViewShows(Pane(pane)->GetBinaryListCtrl())), 0.001) << pane;
    }
    TakeScreenshot("binary-unreadable");
}

// Two pipes have no content to compare: in either mode each is told with the reason, and no verdict is shown.
TEST_F(BinarySession, TwoPipesAreToldNotRegularFilesAndNeverMatch)
{
    const std::string pipe1 = (dir_.path() / "pipe1").string(), pipe2 = (dir_.path() / "pipe2").string();
    ASSERT_EQ(::mkfifo(pipe1.c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(pipe2.c_str(), 0644), 0);
    for (const char* mode : {"-p", "-x"}) {
        SCOPED_TRACE(mode);
        StartFrame();
        int named1 = 0, named2 = 0, namedBoth = 0, withReason = 0;
        ModalAnswers notices(wxID_OK, [&](wxDialog* d) {
            auto* notice = dynamic_cast<vdxFileErrorDialog*>(d);
            ASSERT_NE(notice, nullptr);
            named1 += ShowsText(notice, wxString::FromUTF8(pipe1));
            named2 += ShowsText(notice, wxString::FromUTF8(pipe2));
            namedBoth += ShowsText(notice, wxString::FromUTF8(pipe1 + "\n" + pipe2));
            withReason += ShowsText(notice, "not a regular file.");
        });
        ASSERT_TRUE(RunCommandLine({mode, pipe1, pipe2}));
        ASSERT_TRUE(PumpUntil([&] { return notices.shown >= 2 && Side() && !Side()->IsRunning(); }));
        Pump();
        EXPECT_EQ(notices.shown, 2) << "one notice for each input";
        EXPECT_EQ(named1, 1);
        EXPECT_EQ(named2, 1);
        EXPECT_EQ(withReason, 2);
        EXPECT_TRUE(Frame()->GetSessionDetails()->m_bCompareNothing);
        wxStatusBar* bar = frame_->GetStatusBar();
        ASSERT_NE(bar, nullptr);
        for (int field = 0; field < bar->GetFieldsCount(); ++field)
            EXPECT_NE(bar->GetStatusText(field), "Matching") << field;
        if (std::string(mode) == "-x") {
            // A refresh tells both again rather than running a compare of no file.
            Command(ID_VIEW_REFRESH);
            ASSERT_TRUE(PumpUntil([&] { return !Side()->IsRunning(); }));
            Pump();
            EXPECT_EQ(notices.shown, 3) << "one notice for both";
            EXPECT_EQ(namedBoth, 1) << "each name on a line of its own";
            EXPECT_EQ(withReason, 3);
            EXPECT_TRUE(Frame()->GetSessionDetails()->m_bCompareNothing);
            for (int field = 0; field < bar->GetFieldsCount(); ++field) {
                EXPECT_NE(bar->GetStatusText(field), "Matching") << field;
                EXPECT_NE(bar->GetStatusText(field), "Comparison interrupted") << field;
            }
        }
        DestroyFrame();
    }
}

// An input that cannot be read beside a file: it is told and keeps its name in its box, and the file's pane shows
// the file alone.
TEST_F(BinarySession, AnInputThatCannotBeReadBesideAFileLeavesTheFileShown)
{
    const std::string pipe = (dir_.path() / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& refused : {pipe, (dir_.path() / "missing.bin").string()}) {
        SCOPED_TRACE(refused);
        StartFrame();
        ModalAnswers notices(wxID_OK);
        ASSERT_TRUE(RunCommandLine({"-x", one_, refused}));
        VeldaneXApp::StartStartupSession(frame_);
        ASSERT_TRUE(PumpUntil([&] { return notices.shown == 1 && Side() && !Side()->IsRunning() && Pane(1)->m_lItemCount > 0; }))
            << "notices " << notices.shown;
        EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(refused));
        EXPECT_EQ(Pane(2)->m_lItemCount, 0);
        EXPECT_TRUE(Frame()->GetSessionDetails()->m_bCompareNothing);
        TakeScreenshot("binary-unread-beside-file");
        // Enter on the name in its box tells again why it is not read (it did nothing), and keeps what is shown.
        vdxComboBox* box = Pane(2)->GetFileCombo();
        wxKeyEvent enter(wxEVT_KEY_DOWN);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(enter);
        EXPECT_TRUE(PumpUntil([&] { return notices.shown == 2; })) << "notices " << notices.shown;
        Pump();
        EXPECT_EQ(notices.shown, 2);
        EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(refused));
        EXPECT_GT(Pane(1)->m_lItemCount, 0);
        DestroyFrame();
    }
}

TEST_F(BinarySession, AFileGoneOrUnreadableAtARefreshIsToldInTheFileNotice)
{
    struct Case {
        const char* name;
        void (*spoil)(const std::string& path);
        const char* reason;
    } cases[] = {{"missing", [](const std::string& path) { std::filesystem::remove(path); }, nullptr},
                 {"unreadable", [](const std::string& path) { ::chmod(path.c_str(), 0); }, "Permission denied"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reason && ::geteuid() == 0)
            continue; // permissions keep nothing from this user (the command line test covers an unmappable file)
        two_ = Write("two.bin", Changed(Generated(kFileBytes)));
        ASSERT_TRUE(OpenFromCommandLine("-p"));
        Pump();
        ASSERT_NE(ShownCounts(), "") << "the compare's counts";
        bool namesPath = false, givesReason = false;
        ModalAnswers notices(wxID_OK, [&](wxDialog* d) {
            auto* notice = dynamic_cast<vdxFileErrorDialog*>(d);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->FirstLine(), "Cannot open file:");
            namesPath = ShowsText(notice, wxString::FromUTF8(two_));
            givesReason = !c.reason || ShowsText(notice, c.reason);
        });
        c.spoil(two_);
        Command(ID_VIEW_REFRESH);
        ASSERT_TRUE(PumpUntil([this] { return !Side()->IsRunning(); }));
        Pump();
        EXPECT_EQ(notices.shown, 1);
        EXPECT_TRUE(namesPath);
        EXPECT_TRUE(givesReason);
        EXPECT_EQ(Pane(2)->m_lItemCount, 0);
        EXPECT_TRUE(Frame()->GetSessionDetails()->m_bCompareNothing);
        EXPECT_FALSE(Frame()->GetGoNextEnabled()) << "no difference of the last compare is offered";
        EXPECT_EQ(ShownCounts(), "") << "the last compare's counts are gone with it";
        for (int id : {ID_FILE_PREVIEW_FIRST, ID_FILE_PREVIEW_SECOND, ID_FILE_PRINT_FIRST, ID_FILE_PRINT_SECOND})
            EXPECT_FALSE(Enabled(id)) << id << ": no pane of the last compare is offered for print";
        ::chmod(two_.c_str(), 0644);
        DestroyFrame();
    }
}

TEST_F(BinarySession, TheViewBelowItsRowsTakesTheThemeSwitchedTo)
{
    // Four rows: most of the view lies below them.
    std::string small = Generated(64);
    one_ = Write("one.bin", small);
    small[20] = static_cast<char>(~small[20]);
    two_ = Write("two.bin", small);
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    vdxBinaryCtrl* view = Pane(1)->GetBinaryListCtrl();
    // The handler owns its count: the view goes on painting after this test's body, until the fixture closes it.
    const auto paints = std::make_shared<int>(0);
    view->Bind(wxEVT_PAINT, [paints](wxPaintEvent& e) {
        ++*paints;
        e.Skip();
    });
    // The bottom left corner of the view, below the last of its rows (the file has fewer rows than fit).
    const auto below = [&] {
        const int before = *paints;
        view->Refresh();
        PumpUntil([&] { return *paints > before; });
        Pump();
        const wxSize size = view->GetClientSize();
        const wxImage grab = ViewShows(view);
        return grab.IsOk() ? wxColour(grab.GetRed(2, size.y - 3), grab.GetGreen(2, size.y - 3), grab.GetBlue(2, size.y - 3))
                           : wxColour();
    };
    ASSERT_LT(Pane(1)->m_lItemCount * view->FontHeight(), view->GetClientSize().y - 4);
    // The toolkit's own window ground (the view itself now takes the theme's).
    const wxColour toolkit = wxWindow::GetClassDefaultAttributes().colBg;
    for (const char* theme : {kortaThemes::ThemeLibrary::MODERN_LIGHT, kortaThemes::ThemeLibrary::MIDNIGHT}) {
        SCOPED_TRACE(theme);
        SwitchTheme(theme);
        const wxColour match =
            kortaThemes::wxCol(kortaThemes::GetCompare(Side()->CurrentTheme()).binaryCompare.matchText.bg_);
        EXPECT_EQ((*kortaThemes::ThemeLibrary::Get().GetCurrentIterator())->name_, theme);
        EXPECT_EQ(below().GetAsString(wxC2S_HTML_SYNTAX), match.GetAsString(wxC2S_HTML_SYNTAX));
    }
    // The dark theme's background is not the toolkit's, so a view left unthemed would show above.
    EXPECT_NE(below().GetAsString(wxC2S_HTML_SYNTAX), toolkit.GetAsString(wxC2S_HTML_SYNTAX));
    TakeScreenshot("binary-dark-below-rows");
}

TEST_F(BinarySession, ThePropertiesDialogHandsANewNameAndTheOffsetBaseToTheOpenSession)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    const std::string three = Write("three.bin", Generated(kFileBytes));
    vdMDIChildFrame* f = Frame();
    vdSessionDetails* d = f->GetSessionDetails();
    ASSERT_NE(d->GetBinModes(), nullptr);
    ASSERT_EQ(Side()->AddressBase(), 16);
    f->SetGoBtnState(VD_GO_READY, false);
    {
        PropertiesDriver script([this, &three](Props& dlg) {
            EXPECT_EQ(dlg.m_txtFileBMode[0]->GetValue(), wxString::FromUTF8(one_)) << "the open session's names";
            EXPECT_FALSE(dlg.m_radioSmartBinCompare->IsEnabled()) << "an open session keeps its kind";
            dlg.m_txtFileBMode[1]->SetValue(wxString::FromUTF8(three));
            dlg.m_chkDisplayOffsetasDecimal->SetValue(true);
            PropertiesDriver::Click(dlg, Props::kIdOk);
        });
        Command(ID_SESSION_PROPERTIES);
        EXPECT_EQ(script.dialogs, 1);
        EXPECT_TRUE(script.messages.empty());
    }
    Pump();
    const std::wstring third = wxString::FromUTF8(three).ToStdWstring();
    std::wstring boxed;
    d->GetBinModes()->GetWindowTextC(2, boxed);
    EXPECT_EQ(boxed, third) << "the pane's path box takes the new name";
    EXPECT_EQ(d->GetFileName(2), third);
    EXPECT_EQ(d->GetFileName(1), wxString::FromUTF8(one_).ToStdWstring());
    EXPECT_TRUE(d->m_bDecimalOffset);
    EXPECT_EQ(Side()->AddressBase(), 10);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH) << "the go tool asks for a compare with the new name";

    // The go tool's refresh then compares the file the dialog named: equal to the first one.
    Command(ID_VIEW_REFRESH);
    ASSERT_TRUE(WaitForRows());
    EXPECT_EQ(Pane(2)->GetFileName(), wxString::FromUTF8(three));
    EXPECT_TRUE(d->m_bSame);
}

TEST_F(BinarySession, ALightThemePaintsTheSameSession)
{
    kortaThemes::ThemeLibrary::Get().SetCurrent(kortaThemes::ThemeLibrary::MODERN_LIGHT);
    ASSERT_TRUE(OpenFromCommandLine("-x"));
    vdxBinaryCtrl* view = Pane(1)->GetBinaryListCtrl();
    // The handler owns its count: the view goes on painting after this test's body, until the fixture closes it.
    const auto paints = std::make_shared<int>(0);
    view->Bind(wxEVT_PAINT, [paints](wxPaintEvent& e) {
        ++*paints;
        e.Skip();
    });
    for (int pane = 1; pane <= 2; ++pane)
        Pane(pane)->DrawList(static_cast<unsigned char>(pane - 1));
    // The first paint after a layout sets the page's bottom row; what the display shows is read after it.
    ASSERT_TRUE(PumpUntil([&] { return *paints > 0 && view->GetBinCtrlCountPerPage() > 0; }));
    Pump();
    ASSERT_GE(Pane(1)->m_lItemCount * view->FontHeight(), view->GetClientSize().y) << "the rows fill the view";
    const wxColour match =
        kortaThemes::wxCol(kortaThemes::GetCompare(Side()->CurrentTheme()).binaryCompare.matchText.bg_);
    ASSERT_GT(match.GetLuminance(), 0.6) << match.GetAsString(wxC2S_HTML_SYNTAX) << " is no light ground";
    const wxImage grab = ViewShows(view);
    ASSERT_TRUE(grab.IsOk());
    // Most of a row of matching bytes is its ground: rows painted in another theme's colours show little of it.
    const long pixels = static_cast<long>(grab.GetWidth()) * grab.GetHeight();
    EXPECT_GT(PixelsOf(grab, match), pixels / 2)
        << PixelsOf(grab, match) << " of " << pixels << " pixels in " << match.GetAsString(wxC2S_HTML_SYNTAX);
    TakeScreenshot("binary-session-light");
}

// A Git review handed to a binary review session: the versions take both panes and are compared, the review bar
// above the panes names the reviewed file, and the versions go with the session.
TEST_F(BinarySession, AGitReviewTakesBothPanesAndTheReviewBarNamesTheFile)
{
    ASSERT_TRUE(OpenFromCommandLine("-p"));
    vdMDIChildFrame* f = Frame();
    auto* bar = dynamic_cast<vdGitReviewBar*>(Side()->GetReviewBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsShown()) << "a plain binary session has no review bar";
    EXPECT_TRUE(Pane(1)->GetFileCombo()->IsShownOnScreen()) << "but its path boxes";
    f->GetSessionDetails()->Git().SetGitReviewMode(true);
    const std::string base = Write("review-base.bin", Generated(kFileBytes));
    const std::string work = Write("review-work.bin", Changed(Generated(kFileBytes)));
    PostGitReview(base, work, L"img/logo.bin");
    ASSERT_TRUE(PumpUntil([&] {
        return f->GetSessionDetails()->GetFileName(1) == wxString::FromUTF8(base).ToStdWstring() &&
               f->GetSessionDetails()->GetFileName(2) == wxString::FromUTF8(work).ToStdWstring();
    }));
    ASSERT_TRUE(WaitForRows());
    EXPECT_TRUE(bar->IsShownOnScreen());
    EXPECT_EQ(bar->GetReviewFile(), L"img/logo.bin");
    EXPECT_EQ(bar->GetIndexVsWorkingPath(), L"( vs. working version)") << "no branch browser shows a branch";
    for (int pane = 1; pane <= 2; ++pane)
        EXPECT_FALSE(Pane(pane)->GetFileCombo()->IsShownOnScreen()) << "the bar stands in for the path boxes";
    EXPECT_EQ(frame_->GetNotebook()->GetPageText(0), "Binary(fast) Compare | logo.bin");
    EXPECT_EQ(f->GetSessionDetails()->Git().GetGitFilePath(vd::GitPathKind::Review), L"img/logo.bin");

    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(base));
    EXPECT_FALSE(std::filesystem::exists(work));
    EXPECT_TRUE(std::filesystem::exists(one_));
}

} // namespace
} // namespace vdtest
