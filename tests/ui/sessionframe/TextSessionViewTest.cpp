// A real text session shows its files: rows of the panes aligned with filler rows opposite inserted lines,
// changed characters in the theme's difference colour, panes that scroll together, files of every detected
// encoding, and three aligned panes in a three-way session whose marks follow the active pair.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <wx/file.h>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "config/Config.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "text/TextModes.h"
#include "support/NumberedLines.h"
#include "textview/TextRow.h"
#include "textview/VScrollStep.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/RelPane.h"
#include "textview/ui/VDScrollBar.h"
#include "themes/ControlColourSets.h"

namespace {

using painted::Colours;
using painted::Paint;
using painted::Pixel;

class TextSessionView : public SessionFrame {
protected:
    // The application's services, as the program installs them: code page names among them.
    TextSessionView() { vd::InstallAppServices(&services_); }
    // The destructor's body runs before the members are destroyed, so the installed pointer is
    // withdrawn while the services still exist. The constructor is in order too: its body runs
    // once services_ is built.
    ~TextSessionView() override { vd::InstallAppServices(nullptr); }

    vd::AppServices services_;

    // Panes are numbered from 1. The step's name goes into the message, since one test calls this
    // many times.
    static void ExpectTops(vdMDIChildFrame& f, int panes, int top, const char* step)
    {
        for (int pane = 1; pane <= panes; ++pane)
            EXPECT_EQ(f.TextView().GetPaneList(pane)->GetTopIndex(), top) << step << ", pane " << pane;
    }
    // Whether row 1 of a pane marks the changed word of `line` (its seventh character on) alone: the word in the
    // difference colour, the common text before it not (an unmarked changed line is coloured as a whole).
    static bool MarksTheChangedWordAlone(vdMDIChildFrame& f, int pane, const std::string& line)
    {
        const wxColour diff = kortaThemes::wxCol(Colours().textCompare.differenceText.bg_);
        CListCtrlText3Ex* list = f.TextView().GetPaneList(pane);
        // The pane is painted afresh on each call, so the answer reflects the settings and the
        // active pair of that moment.
        const wxImage image = Paint(list);
        const std::vector<int> x = painted::Middles(list, line, painted::TextLeft(list));
        // Row 1 is one item height below the ruler, which holds as long as the list is not
        // scrolled. The sample is taken one pixel below the row's upper edge and is compared with
        // ground colours, not with the ink of the letters.
        const int y = list->GetItemHeight() + list->GetRulerHeight() + 1;
        // In "x = f(alpha);" index 0 is the x and index 6 the first letter of the word. Both
        // conditions are needed: the first alone would also accept a line coloured from end to
        // end.
        return Pixel(image, x.at(6), y) == diff && Pixel(image, x.at(0), y) != diff;
    }
};

TEST_F(TextSessionView, AlignedRowsAndChangedCharactersInTheDifferenceColour)
{
    const std::string changedLeft = "total = price * count;", changedRight = "total = price * xyz;";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"alpha\nbeta\ngamma\n" + changedLeft + "\nend\n",
                                                 "alpha\nbeta\ninserted line\ngamma\n" + changedRight + "\nend\n"});
    Screenshot("view-two-way");
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(f->TextView().GetPaneList(3), nullptr);
    // The left file has one line fewer; the filler row makes up for it, so both panes count the
    // same number of rows.
    EXPECT_EQ(left->GetItemCount(false), right->GetItemCount(false));

    struct Row {
        const char* left;
        const char* right;
    };
    // The table keeps plain pointers from c_str, so the strings behind them must live as long as
    // the table does.
    const std::string changedL = changedLeft, changedR = changedRight;
    const Row rows[] = {{"alpha", "alpha"}, {"beta", "beta"}, {"<filler>", "inserted line"}, {"gamma", "gamma"},
                        {changedL.c_str(), changedR.c_str()}, {"end", "end"}};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(RowText(*f, 1, row), rows[row].left) << "row " << row;
        EXPECT_EQ(RowText(*f, 2, row), rows[row].right) << "row " << row;
    }

    // On the screen: the changed word of each side in the difference colour, the rest of the line not.
    const kortaThemes::Compare& c = Colours();
    const wxColour diff = kortaThemes::wxCol(c.textCompare.differenceText.bg_);
    const wxColour match = kortaThemes::wxCol(c.textCompare.matchText.bg_);
    // If the theme used one colour for both, the pixel checks below would pass without proving
    // anything.
    ASSERT_NE(diff, match);
    struct Side {
        CListCtrlText3Ex* list;
        std::string text;
        // The range is half open. The common start "total = price * " has 16 characters, so
        // "count" takes 16 to 20 and ends before 21, and "xyz" takes 16 to 18 and ends before 19.
        // The semicolon after it must be unmarked again.
        std::size_t changedFrom, changedTo;
    } sides[] = {{left, changedLeft, 16, 21}, {right, changedRight, 16, 19}};
    for (const Side& side : sides) {
        const wxImage image = Paint(side.list);
        // The changed line is on row 4 in both panes, below the row of the inserted line.
        const int y = 4 * side.list->GetItemHeight() + side.list->GetRulerHeight() + 1;
        const std::vector<int> x = painted::Middles(side.list, side.text, painted::TextLeft(side.list));
        // One position per character is needed, since the loop uses the same index for the
        // position and for the changed range. The texts are plain ASCII, so bytes and characters
        // agree.
        ASSERT_EQ(x.size(), side.text.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            const bool changed = i >= side.changedFrom && i < side.changedTo;
            EXPECT_EQ(Pixel(image, x[i], y), changed ? diff : match)
                << "pane " << side.list->Pane() << ", character " << i << " '" << side.text[i] << "'";
        }
    }
}

TEST_F(TextSessionView, PanesScrollTogetherByWheelKeysAndThumb)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {NumberedLines(400, 9, ""), NumberedLines(400, 9, " changed")});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    const int page = left->GetCountPerPage();
    ASSERT_GT(page, 5);
    EXPECT_EQ(left->GetLastSelectedItem(), 0) << "the compare chooses the first row of the pane to load";

    // Two notches at three rows each bring row 6 to the top.
    Wheel(left, -2);
    ExpectTops(*f, 2, 6, "wheel two notches down on the left");

    // A click chooses the top row on the screen; the keys move the chosen row from there, and the panes keep it
    // in sight together.
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    // Two pixels below the ruler is the first row on the screen. After the wheel that is row 6, so
    // the click must choose 6 and not 0.
    click.SetPosition(wxPoint(painted::TextLeft(right) + 2, right->GetRulerHeight() + 2));
    click.SetEventObject(right);
    right->GetEventHandler()->ProcessEvent(click);
    wxMouseEvent clickEnd(wxEVT_LEFT_UP);
    clickEnd.SetPosition(click.GetPosition());
    clickEnd.SetEventObject(right);
    right->GetEventHandler()->ProcessEvent(clickEnd);
    ASSERT_EQ(right->GetLastSelectedItem(), 6);
    ExpectTops(*f, 2, 6, "click on the top row on the right");
    wxKeyEvent pageDown(wxEVT_KEY_DOWN);
    pageDown.m_keyCode = WXK_PAGEDOWN;
    // No events are pumped between the key and the checks, so the other pane must have followed by
    // the time the handler returns.
    right->GetEventHandler()->ProcessEvent(pageDown);
    // With row 6 at the top, a page shows rows 6 to 5 + page. The new row 6 + page is the first
    // one below it, so the panes have to scroll to show it.
    EXPECT_EQ(right->GetLastSelectedItem(), 6 + page);
    ExpectTops(*f, 2, right->GetTopIndex(), "page down key on the right");
    EXPECT_GT(right->GetTopIndex(), 6) << "the row came into sight";

    wxKeyEvent lineUp(wxEVT_KEY_DOWN);
    lineUp.m_keyCode = WXK_UP;
    // The row was chosen in the right pane, but this key goes to the left one. Ending one row
    // higher, at 5 + page, shows that the chosen row is shared.
    left->GetEventHandler()->ProcessEvent(lineUp);
    EXPECT_EQ(left->GetLastSelectedItem(), 5 + page);
    ExpectTops(*f, 2, left->GetTopIndex(), "line up key on the left");

    // The position in the event is the row to put at the top, so 200 is expected as the top index
    // of both panes.
    wxScrollWinEvent track(wxEVT_SCROLLWIN_THUMBTRACK, 200, wxVERTICAL);
    right->GetEventHandler()->ProcessEvent(track);
    ExpectTops(*f, 2, 200, "thumb dragged on the right");
    // Letting go at the same position must not move the panes a second time.
    wxScrollWinEvent release(wxEVT_SCROLLWIN_THUMBRELEASE, 200, wxVERTICAL);
    right->GetEventHandler()->ProcessEvent(release);
    ExpectTops(*f, 2, 200, "thumb released where it was dragged");

    wxKeyEvent home(wxEVT_KEY_DOWN);
    home.m_keyCode = WXK_HOME;
    home.SetControlDown(true);
    left->GetEventHandler()->ProcessEvent(home);
    ExpectTops(*f, 2, 0, "control and Home on the left");
}

TEST_F(TextSessionView, LongLinesScrollSidewaysInEveryPaneTogether)
{
    // Row 1: thin dots, then wide letters from column 60 on; the same on both sides. Row 0, which the compare
    // leaves chosen in the active line's colour, differs.
    const std::string longLine = std::string(60, '.') + std::string(240, 'M') + "\n";
    // The long line is the same in both files, so its ground is that of matching text, against
    // which the ink is measured below.
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"short\n" + longLine, "other\n" + longLine});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    ASSERT_TRUE(left && right && f->TextView().m_pScroll1 && f->TextView().m_pScroll2);
    for (VDScrollBar* bar : {f->TextView().m_pScroll1, f->TextView().m_pScroll2}) {
        EXPECT_TRUE(bar->IsShown());
        // 60 dots, 240 letters and the line end make 301 columns.
        EXPECT_EQ(bar->GetRange(), 301) << "the longest line with its terminator";
        EXPECT_GT(bar->GetPageSize(), 10);
        EXPECT_LT(bar->GetPageSize(), bar->GetRange()) << "a page of the pane is narrower than the line";
        // The bar carries the theme's colours for its track and knob: the track is the matching text's ground.
        const auto* colours = dynamic_cast<kortaThemes::ThemePropertyScrollBar*>(&bar->GetThemeProperty());
        // The cast gives null if the bar carries a property of another kind, so this has to hold
        // before its colours are read.
        ASSERT_NE(colours, nullptr);
        EXPECT_TRUE(colours->color.knob.background == Colours().textCompare.matchText.bg_);
    }

    // Ink of the first ten character cells of row 1: dots leave little, the wide letters much.
    const wxColour match = kortaThemes::wxCol(Colours().textCompare.matchText.bg_);
    auto ink = [&](CListCtrlText3Ex* list) {
        const int x0 = painted::TextLeft(list);
        return painted::Ink(Paint(list),
                            wxRect(x0, list->GetRulerHeight() + list->GetItemHeight(),
                                   static_cast<int>(10 * list->GetCtrlCharWidth()),
                                   list->GetItemHeight()),
                            match);
    };
    // Taken before any scrolling, as the measure for the checks after it; absolute amounts of ink
    // would depend on the font.
    const int dotsLeft = ink(left), dotsRight = ink(right);

    // Dragging pane 2's thumb to column 60 brings the letters to the left edge of both panes.
    wxScrollEvent track(wxEVT_SCROLL_THUMBTRACK, f->TextView().m_pScroll2->GetId(), 60, wxHORIZONTAL);
    // An event made by hand does not move the thumb by itself, so the positions checked next, in
    // both bars, come from the way the event is handled.
    track.SetEventObject(f->TextView().m_pScroll2);
    f->TextView().m_pScroll2->GetEventHandler()->ProcessEvent(track);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(f->TextView().m_pScroll1->GetThumbPosition(), 60);
    EXPECT_EQ(f->TextView().m_pScroll2->GetThumbPosition(), 60);
    EXPECT_EQ(f->TextView().GetScrollColumns(1), 60);
    // The new ink must be more than double the old. The added 10 keeps a few stray pixels from
    // passing should the dots have left no ink at all.
    EXPECT_GT(ink(left), 2 * dotsLeft + 10) << "pane 1 shows the letters after pane 2 scrolled";
    EXPECT_GT(ink(right), 2 * dotsRight + 10) << "pane 2 shows the letters";

    // The horizontal wheel over pane 1 steps ten columns and pane 2 follows.
    f->TextView().WheelScrollPane(1, true, 1);
    EXPECT_EQ(f->TextView().m_pScroll1->GetThumbPosition(), 70);
    EXPECT_EQ(f->TextView().m_pScroll2->GetThumbPosition(), 70);
    // The step back is made over pane 2, and pane 1 has to follow it from column 70 to 60: either
    // pane can lead.
    f->TextView().WheelScrollPane(2, false, 1);
    EXPECT_EQ(f->TextView().GetScrollColumns(1), 60);
    EXPECT_EQ(f->TextView().GetScrollColumns(2), 60);

    // A narrower window holds fewer columns per page; the position stays.
    const int widePage = f->TextView().m_pScroll1->GetPageSize();
    // A smaller window leaves fewer columns visible. Column 60 is still well within the range of
    // 301, so nothing forces the position to change, and the pump gives the new layout time to
    // reach the bars.
    top_->SetSize(wxSize(600, 500));
    top_->Layout();
    Pump(std::chrono::milliseconds(150));
    EXPECT_LT(f->TextView().m_pScroll1->GetPageSize(), widePage);
    EXPECT_EQ(f->TextView().GetScrollColumns(1), 60);

    // A move the bar reports only once it has ended (the toolkit's scroll-changed event) is followed as well.
    f->TextView().m_pScroll1->SetThumbPosition(30);
    // Setting the thumb position sends no event, so it is this event that has to bring pane 2 from
    // column 60 to 30.
    wxScrollEvent changed(wxEVT_SCROLL_CHANGED, f->TextView().m_pScroll1->GetId(), 30, wxHORIZONTAL);
    changed.SetEventObject(f->TextView().m_pScroll1);
    f->TextView().m_pScroll1->GetEventHandler()->ProcessEvent(changed);
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(f->TextView().m_pScroll2->GetThumbPosition(), 30);
    EXPECT_EQ(f->TextView().GetScrollColumns(2), 30);
}

TEST_F(TextSessionView, FilesOfEveryDetectedEncodingShowTheirText)
{
    const std::string western = "naïve café façade";
    const std::string japanese = "日本語のテキストです。ファイルの比較";
    const std::string chinese = "这是一个简体中文的文本文件。我们比较两个文件的内容。";
    const std::string korean = "이것은 한국어 텍스트 파일입니다. 두 파일의 내용을 비교합니다.";
    const std::string traditional = "這是一個繁體中文的文字檔案。我們比較兩個檔案的內容。";
    // Single-byte text has no mark: the detector names its code page from the letters it finds.
    const std::string french = "Le café est très bon à Paris, où l'été est chaud et où l'on mange des crêpes.";
    const std::string russian = "Это русский текст для сравнения двух файлов.";
    const std::string greek = "Αυτό είναι ελληνικό κείμενο για σύγκριση.";
    struct Case {
        const char* name;
        const char* iconvName; // null: the text's own UTF-8 bytes
        std::string prefix;    // a byte-order mark
        std::string text;
        int lines;             // the text repeated, as detection of East Asian text needs a sample
    };
    const Case cases[] = {
        {"ASCII", nullptr, "", "plain text", 1},
        {"UTF-8", nullptr, "", western, 1},
        {"UTF-8 with mark", nullptr, "\xEF\xBB\xBF", western, 1},
        {"UTF-16LE with mark", "UTF-16LE", "\xFF\xFE", western, 1},
        {"UTF-16BE with mark", "UTF-16BE", "\xFE\xFF", western, 1},
        {"UTF-16LE", "UTF-16LE", "", western, 1},
        {"UTF-16BE", "UTF-16BE", "", western, 3},
        {"Shift-JIS", "SHIFT_JIS", "", japanese, 60},
        {"EUC-JP", "EUC-JP", "", japanese, 60},
        {"GBK", "GBK", "", chinese, 60},
        {"GB18030", "GB18030", "", chinese, 60},
        {"Big5", "BIG5", "", traditional, 60},
        {"EUC-KR", "EUC-KR", "", korean, 60},
        {"Western single-byte", "CP1252", "", french, 30},
        {"Cyrillic single-byte", "CP1251", "", russian, 30},
        {"Cyrillic KOI8-R", "KOI8-R", "", russian, 30},
        {"Greek single-byte", "ISO-8859-7", "", greek, 30},
    };
    for (const Case& c : cases) {
        std::string utf8;
        for (int i = 0; i < c.lines; ++i)
            utf8 += c.text + "\n";
        std::string bytes = utf8;
        // Cases without an iconv name skip the conversion and go into the file as the UTF-8 bytes
        // they already are.
        if (c.iconvName) {
            // The conversion is done by the iconv program through the shell, so that program must
            // be installed. Both paths stand in single quotes, which lets them contain spaces.
            const std::wstring in = File("utf8-source.txt", utf8);
            const std::wstring out = File("converted.txt", "");
            const std::string command = std::string("iconv -f UTF-8 -t ") + c.iconvName + " '" +
                                        wxString(in).ToStdString() + "' > '" + wxString(out).ToStdString() + "'";
            ASSERT_EQ(std::system(command.c_str()), 0) << c.name;
            wxFile file(out);
            wxString read;
            // The bytes are read raw and with their length. UTF-16 text contains zero bytes, at
            // which a C string would end.
            bytes.assign(static_cast<std::size_t>(file.Length()), '\0');
            ASSERT_EQ(file.Read(bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())) << c.name;
        }
        // The byte-order mark is put in front after the conversion, since iconv sees just the
        // text. The second file is there because a compare needs one; the checks look at pane 1
        // alone.
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {c.prefix + bytes, "another line\n"});
        // The row must equal the text exactly, so a byte-order mark shown as a character would
        // fail as well as a wrongly chosen code page.
        EXPECT_EQ(RowText(*f, 1, 0), c.text) << c.name;
        EXPECT_FALSE(f->TextView().m_pTxtCompareFrm1->GetCodePage().empty()) << c.name << ": its code page is shown";
        // Each case closes its session before the next one opens. The page owns the frame, so f
        // must not be used after this.
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump();
    }
}

TEST_F(TextSessionView, ThreeWaySessionAlignsThreePanes)
{
    // The middle file alone has a fourth line, so both outer panes need a filler on row 3. Its "2"
    // replaces "two" and stays on row 1, without a filler.
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {"one\ntwo\nthree\n", "one\n2\nthree\nfour\n", "one\ntwo\nthree\n"});
    Screenshot("view-three-way");
    for (int pane = 1; pane <= 3; ++pane)
        ASSERT_NE(f->TextView().GetPaneList(pane), nullptr) << pane;
    // The middle pane has the most lines, so its row count is the one the outer panes have to
    // reach.
    const int rows = f->TextView().GetPaneList(2)->GetItemCount(false);
    EXPECT_EQ(f->TextView().GetPaneList(1)->GetItemCount(false), rows);
    EXPECT_EQ(f->TextView().GetPaneList(3)->GetItemCount(false), rows);
    const char* expected[3][4] = {{"one", "two", "three", "<filler>"},
                                  {"one", "2", "three", "four"},
                                  {"one", "two", "three", "<filler>"}};
    for (int pane = 1; pane <= 3; ++pane)
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(RowText(*f, pane, row), expected[pane - 1][row]) << "pane " << pane << ", row " << row;
}

TEST_F(TextSessionView, ThreeWayMarksChangedCharactersInTheActivePairOnly)
{
    const std::string lines[3] = {"x = f(alpha);", "x = f(bravo);", "x = f(delta);"};
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {"a\n" + lines[0] + "\nz\n", "a\n" + lines[1] + "\nz\n",
                                                      "a\n" + lines[2] + "\nz\n"});
    // Gives each pane its own version of the changed line, because the place of the characters is
    // worked out from the text the pane shows.
    auto marked = [&](int pane) { return MarksTheChangedWordAlone(*f, pane, lines[pane - 1]); };
    // Pair 1 marks panes 1 and 2, pair 2 marks panes 2 and 3. The first case comes again at the
    // end to show that the marks return to pane 1 when the pair is switched back.
    struct Case {
        int activePane, pair;
        bool marked[3];
    } cases[] = {{1, 1, {true, true, false}}, {3, 2, {false, true, true}}, {1, 1, {true, true, false}}};
    for (const Case& c : cases) {
        f->TextView().SwitchPanes(c.activePane, c.pair);
        Pump(std::chrono::milliseconds(20));
        for (int pane = 1; pane <= 3; ++pane)
            EXPECT_EQ(marked(pane), c.marked[pane - 1]) << "pair " << c.pair << ", pane " << pane;
    }
    Screenshot("view-three-way-active-pair");
    // Needs no repaint or pump, as the check paints the pane itself. With the setting off, pane 3
    // has to show its marks too, although pair 1 is the active one.
    vdConfig::Instance()->SetHighlightActiveframes(false);
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_TRUE(marked(pane)) << "every pane marks without the setting, pane " << pane;
}

TEST_F(TextSessionView, TheMiddlePanesCommonTextNamesTheActivePair)
{
    const std::string lines[3] = {"x = f(alpha);", "x = f(bravo);", "x = f(delta);"};
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {"a\n" + lines[0] + "\nz\n", "a\n" + lines[1] + "\nz\n",
                                                      "a\n" + lines[2] + "\nz\n"});
    // Three common colours apart from each other, as a theme may set them.
    auto& themed = (*kortaThemes::ThemeLibrary::Get().GetCurrentIterator())->GetTheme()->compare_.textCompare;
    // These are written into the current theme itself, before the colours are read back through
    // Colours() for the expected values.
    themed.commonText12 = kortaThemes::Color(200, 0, 0);
    themed.commonText23 = kortaThemes::Color(0, 160, 0);
    themed.commonText123 = kortaThemes::Color(0, 0, 220);
    const auto& t = Colours().textCompare;
    const wxColour c12 = kortaThemes::wxCol(t.commonText12), c23 = kortaThemes::wxCol(t.commonText23),
                   c123 = kortaThemes::wxCol(t.commonText123);
    // These are just the colours that the cases set against each other: 12 with 23, and 23 with
    // 123. Were two of them equal, the expected colour and the unwanted one could not be told
    // apart.
    ASSERT_NE(c12, c23);
    ASSERT_NE(c23, c123);
    // Pixels of one colour in the common text before the changed word of row 1 ("x = f(").
    auto inked = [&](int pane, const wxColour& colour) {
        CListCtrlText3Ex* list = f->TextView().GetPaneList(pane);
        const std::vector<int> x = painted::Middles(list, lines[pane - 1], painted::TextLeft(list));
        const int top = list->GetItemHeight() + list->GetRulerHeight();
        int count = 0;
        const wxImage image = Paint(list);
        // Every pixel of row 1 is looked at, from the left edge of the text to the middle of the
        // opening bracket at index 5, which stops short of the changed word at index 6. Only exact
        // matches count, so softened edges of letters are left out.
        for (int y = top; y < top + list->GetItemHeight(); ++y)
            for (int i = painted::TextLeft(list); i < x.at(5); ++i)
                count += Pixel(image, i, y) == colour ? 1 : 0;
        return count;
    };
    vdConfig::Instance()->SetHighlightActiveframes(true);
    struct Case {
        bool activeFramesOnly;
        int activePane, pair;
        wxColour expected, other;
    } cases[] = {
        {true, 1, 1, c12, c23}, {true, 3, 2, c23, c12}, {false, 3, 2, c123, c23},
    };
    // The first two cases change the pair with the setting on, and the colour of the middle pane
    // follows. The third keeps pair 2 but turns the setting off, and then the colour common to all
    // three files is expected, not that of the pair.
    for (const Case& c : cases) {
        vdConfig::Instance()->SetHighlightActiveframes(c.activeFramesOnly);
        f->TextView().SwitchPanes(c.activePane, c.pair);
        Pump(std::chrono::milliseconds(20));
        // A chosen row may be drawn in colours of its own, which would hide the colour being
        // counted.
        f->TextView().GetPaneList(2)->deselect_and_unfocus_all_items();
        // Both checks are needed: the first shows that the expected colour is drawn, the second
        // that the other pair's colour is not mixed in.
        EXPECT_GT(inked(2, c.expected), 0) << "pair " << c.pair << ", active frames only " << c.activeFramesOnly;
        EXPECT_EQ(inked(2, c.other), 0) << "pair " << c.pair << ", active frames only " << c.activeFramesOnly;
    }
}

TEST_F(TextSessionView, ThreeWayWrappedRowsFollowAPairChosenByABookmark)
{
    std::string longLine;
    // Forty words, word0 to word39, each with a space, make 270 characters, long enough to need
    // more than one row in a pane.
    for (int i = 0; i < 40; ++i)
        longLine += "word" + std::to_string(i) + " ";
    const std::string lines[3] = {"x = f(alpha);", "x = f(bravo);", "x = f(delta);"};
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT_3WAY, {"a\n" + lines[0] + "\n" + longLine + "\nz\n",
                                                      "a\n" + lines[1] + "\n" + longLine + "\nz\n",
                                                      "a\n" + lines[2] + "\n" + longLine + "\nz\n"});
    f->TextView().OnToggleWordWrap();
    Pump(std::chrono::milliseconds(100));
    ASSERT_TRUE(f->TextView().WrapsLongLines());
    ASSERT_EQ(f->TextView().LineOfRow(1, 3), 2) << "the long line takes rows 2 and 3 at least";
    CTextModes* tm = f->GetTextModes();
    // Starts from pair 1, so that pair 2 after the bookmark is a real change and not the state the
    // session was already in.
    f->TextView().SwitchPanes(1, 1);
    Pump(std::chrono::milliseconds(50));
    ASSERT_EQ(tm->m_nViewMode, 1);
    vdConfig::Instance()->SetHighlightActiveframes(true);

    // A bookmark on the first line: the changed line's row stays unselected, so its marks show.
    EXPECT_EQ(tm->ShowBookmark(f->GetSessionDetails()->GetFileName(3), 1, 3, 2), CTextModes::kBookmarkShown);
    // Going to the bookmark must bring all of the state along: the pair, the active pane, the
    // statistics and the relation panes are each checked below.
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(tm->m_nViewMode, 2);
    EXPECT_EQ(tm->m_nActiveView, 3);
    EXPECT_EQ(f->TextState().m_sStatistics.rfind(L"Pair [ 2 - 3 ] - 1 Block(s) diff", 0), 0u)
        << "the status bar's statistics are those of the pair now active";
    EXPECT_EQ(f->TextView().m_pRelPane23->GetSwitchOn(), 1);
    EXPECT_EQ(f->TextView().m_pRelPane12->GetSwitchOn(), 0);
    // The first pane no longer marks its changed word; the third does.
    auto marked = [&](int pane) { return MarksTheChangedWordAlone(*f, pane, lines[pane - 1]); };
    // The changed line lies above the wrapped one and is short, so it is still on row 1 and the
    // check for unwrapped rows holds here too.
    EXPECT_FALSE(marked(1));
    EXPECT_TRUE(marked(3));
    Screenshot("view-three-way-wrapped-bookmark-pair");
}

} // namespace
