// Settings committed in the options reach every open session, not only the first tab, and only those that
// changed: what a session switched for itself stays; the active-line lists and splitter buttons follow a commit.
// The theme items check the current theme and choose one; the application's toggles switch and show their state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameSettings.h"
#include "SessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "panes/ui/FilePreviewNB.h"
#include "panes/ui/LegendAndFiltersNB.h"
#include "sessionframe/ui/TextViewSwitches.h"
#include "themes/ThemeFile.h"
#include "themes/ThemeLoader.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/VDButtonEx.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace vdtest {
namespace {

// Opens two compared text sessions in one main frame and checks that settings, themes and fonts
// changed at the application reach both. SetUp stores known settings before the frame starts,
// opens two pairs of files and keeps their session frames in sessions_, which the tests walk. A
// test either writes to config_ and calls ComittConfigurationChanges, or sends a menu id through
// Command. It then reads the session details, the list controls, or what a wxUpdateUIEvent brought
// back. Where a change settles in later events, Pump or PumpUntil must run before the result is
// read.
class MainFrameSettings : public SessionPageTest {
protected:
    void SetUp() override
    {
        // These go in before StartFrame so that both sessions are created from them: the tests
        // later count on line numbers and the difference indicator being on, and tabs and line
        // terminators being off.
        config_->SetShowLineNumbers(true);
        config_->SetShowTabs(false);
        config_->SetShowLineTerminators(false);
        config_->SetDifferencesIndicator(true);
        config_->SetTabStopValue(4);
        StartFrame();
        const std::string a = Write("a.txt", "same\nleft\n");
        const std::string b = Write("b.txt", "same\nright\n");
        const std::string c = Write("c.txt", "one\ntwo\n");
        const std::string d = Write("d.txt", "one\nthree\n");
        vdSessionPage* page = nullptr;
        ASSERT_NE(OpenCompared({a, b}, page), nullptr);
        sessions_[0] = page->GetSessionFrame();
        ASSERT_NE(OpenCompared({c, d}, page), nullptr);
        sessions_[1] = page->GetSessionFrame();
        // With the same frame in both slots, each loop over sessions_ would check one session
        // twice and prove nothing about the second tab. A fatal failure here also keeps the test
        // body from running.
        ASSERT_NE(sessions_[0], sessions_[1]);
    }
    // Width of a column of a pane's list (0 line numbers, 1 difference indicator).
    static int Column(vdMDIChildFrame* s, int pane, int column)
    {
        // A missing list gives -1, not 0, so it can pass neither as a hidden column (expected 0)
        // nor as a shown one (expected above 0).
        CListCtrlText3Ex* list = s->TextView().GetPaneList(pane);
        return list ? list->GetColumnWidth(column) : -1;
    }

    // Waits until every session shows its active-line lists and its splitter merge buttons as asked.
    bool Shown(bool lines, bool buttons)
    {
        // One session that does not match yet makes the condition false and the wait goes on, so
        // true means that both sessions matched in the same check. The lists and the button are
        // dereferenced unchecked: sessions_ must still be open and hold them. One splitter button
        // stands for the merge buttons.
        return PumpUntil([&] {
            for (vdMDIChildFrame* s : sessions_)
                if (s->TextView().m_pList_BT->IsShown() != lines || s->TextView().m_pList_BB->IsShown() != lines ||
                    s->TextView().SplitButtons().m_pSplitButtonLTRD_Left->IsShown() != buttons)
                    return false;
            return true;
        });
    }
    wxUpdateUIEvent Update(int id)
    {
        // ProcessEvent runs the handler before it returns, and the handler writes its answer into
        // the event, so the copy handed back already holds the enabled and checked state without
        // pumping.
        wxUpdateUIEvent update(id);
        frame_->GetEventHandler()->ProcessEvent(update);
        return update;
    }

    vdConfig* config_ = vdConfig::Instance();
    // Borrowed pointers, not owned by the fixture. The tests that close all sessions do not touch
    // them afterwards.
    vdMDIChildFrame* sessions_[2] = {nullptr, nullptr};
};

TEST_F(MainFrameSettings, ChangedDisplaySettingsReachEveryOpenSessionAndOthersKeepEachSessionsOwn)
{
    for (vdMDIChildFrame* s : sessions_) {
        // Both columns must have a width at the start, or finding them at 0 after a commit would
        // show no change.
        ASSERT_GT(Column(s, 1, 0), 0) << "line numbers shown";
        ASSERT_GT(Column(s, 2, 1), 0) << "difference indicator shown";
    }

    // Nothing is committed when the dialog says nothing changed.
    config_->SetShowLineNumbers(false);
    // The first argument says whether anything changed. With false the new line-number value stays
    // in config_ unapplied, and the next commit with true picks it up together with the tab
    // settings.
    frame_->Settings().ComittConfigurationChanges(false, false);
    for (vdMDIChildFrame* s : sessions_)
        EXPECT_EQ(s->GetSessionDetails()->m_bShowLineNumTXT, 1);

    config_->SetShowTabs(true);
    config_->SetTabStopValue(8);
    frame_->Settings().ComittConfigurationChanges(true, false);
    Pump();
    for (vdMDIChildFrame* s : sessions_) {
        SCOPED_TRACE(s == sessions_[0] ? "first tab" : "second tab");
        const vdSessionDetails* d = s->GetSessionDetails();
        EXPECT_EQ(d->m_bShowLineNumTXT, 0);
        EXPECT_EQ(d->m_bShowTabs, 1);
        EXPECT_EQ(d->m_nTabLength, 8);
        // Line terminators were not changed in config_ since SetUp, so they must still be off
        // after a commit that carried other settings.
        EXPECT_EQ(d->m_bShowLT, 0);
        EXPECT_EQ(Column(s, 1, 0), 0) << "the line-number column went";
    }

    // The first session turns its whitespace marks off for itself; a later commit of another setting keeps that.
    vd::OnShowTabs(*sessions_[0]);
    // The session now differs from the stored setting: config_ still says that tabs are shown,
    // while this session has them off.
    ASSERT_EQ(sessions_[0]->GetSessionDetails()->m_bShowTabs, 0);
    config_->SetShowLineTerminators(true);
    config_->SetDifferencesIndicator(false);
    frame_->Settings().ComittConfigurationChanges(true, false);
    Pump();
    // Tabs are true in config_ at both commits, so the second one must not hand them out again.
    // Copying all settings instead of the changed ones would set the first session back from 0 to
    // 1.
    EXPECT_EQ(sessions_[0]->GetSessionDetails()->m_bShowTabs, 0);
    EXPECT_EQ(sessions_[1]->GetSessionDetails()->m_bShowTabs, 1);
    // The difference indicator is read from the settings shared by the text views and then from
    // the column widths, whereas line terminators are read from each session's own details.
    EXPECT_FALSE(vd::TextViewSettings().m_bDiffIndicator);
    for (vdMDIChildFrame* s : sessions_) {
        EXPECT_EQ(s->GetSessionDetails()->m_bShowLT, 1);
        EXPECT_EQ(Column(s, 1, 1), 0) << "the difference-indicator column went in every session";
        EXPECT_EQ(Column(s, 2, 1), 0);
    }
}

TEST_F(MainFrameSettings, TheThemeItemsCheckTheCurrentThemeAndChooseOne)
{
    kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
    const int count = static_cast<int>(std::distance(library.begin(), library.end()));
    // Item ids run from 30287 in library order, so 30290 below stands for index 3 and needs at
    // least four themes.
    ASSERT_GE(count, 4);
    const int current = static_cast<int>(std::distance(library.begin(), library.GetCurrentIterator()));
    for (int i = 0; i < count; ++i) {
        // Starting from true makes a call that leaves the flag untouched fail for each theme that
        // is not the current one.
        bool checked = true;
        EXPECT_TRUE(frame_->Menus().GetThemeMenuItemState(checked, 30287 + i));
        EXPECT_EQ(checked, i == current) << i;
    }

    Command(30290);
    EXPECT_EQ(std::distance(library.begin(), library.GetCurrentIterator()), 3);
    // The choice is stored in the configuration by the theme's name, not by its index.
    EXPECT_EQ(config_->SelectedTheme(), wxString::FromUTF8((*std::next(library.begin(), 3))->name_));
    wxUpdateUIEvent update(30290);
    frame_->GetEventHandler()->ProcessEvent(update);
    EXPECT_TRUE(update.GetChecked());
    EXPECT_TRUE(update.GetEnabled());
    // This is the item of index 0, which must be unchecked once index 3 is current.
    wxUpdateUIEvent other(30287);
    frame_->GetEventHandler()->ProcessEvent(other);
    EXPECT_FALSE(other.GetChecked());

    // An item past the library's themes chooses nothing.
    Command(30287 + count);
    EXPECT_EQ(std::distance(library.begin(), library.GetCurrentIterator()), 3);
}

TEST_F(MainFrameSettings, AChosenThemeRecoloursTheLegendAndTheFilePreview)
{
    LegendAndFiltersNB* legend = frame_->DockedPanes().GetLegendPane();
    FilePreviewNB* preview = frame_->DockedPanes().GetFilePreviewPane();
    ASSERT_NE(legend, nullptr);
    ASSERT_NE(preview, nullptr);
    // The search starts at one legend page, so the same caption on another page is not picked up.
    // It is repeated after each theme switch rather than keeping a window pointer across it.
    auto swatch = [legend](int page, const char* caption) {
        return wxWindow::FindWindowByLabel(caption, legend->GetFilledPage(page));
    };
    kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
    const int count = static_cast<int>(std::distance(library.begin(), library.end()));
    int shownDifferently = 0;
    wxColour last;
    for (int i = 0; i < count; ++i) {
        Command(30287 + i);
        // Taken after the command, so that it refers to the newly chosen theme. The swatches are
        // compared with this theme's own values, not with fixed colours.
        const kortaThemes::Compare& c = (*library.GetCurrentIterator())->GetTheme()->compare_;
        SCOPED_TRACE((*library.GetCurrentIterator())->name_);
        wxWindow* difference = swatch(LegendAndFiltersNB::kPageTextAndBinary, "Difference text");
        ASSERT_NE(difference, nullptr);
        EXPECT_EQ(difference->GetBackgroundColour(), kortaThemes::wxCol(c.textCompare.differenceText.bg_));
        EXPECT_EQ(difference->GetForegroundColour(), kortaThemes::wxCol(c.textCompare.differenceText.fg_));
        wxWindow* common = swatch(LegendAndFiltersNB::kPageTable, "Common text");
        ASSERT_NE(common, nullptr);
        EXPECT_EQ(common->GetForegroundColour(), kortaThemes::wxCol(c.tableCompare.commonText));
        // The table's common text has a colour of its own but stands on the ground of the table's
        // difference text.
        EXPECT_EQ(common->GetBackgroundColour(), kortaThemes::wxCol(c.tableCompare.differenceText.bg_));
        wxWindow* marker = swatch(LegendAndFiltersNB::kPageTextAndBinary, "<! Exists in left frame only");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetBackgroundColour(), kortaThemes::wxCol(c.textCompare.lineNumberPair.bg_));
        wxTextCtrl* text = preview->GetTextCtrl();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetForegroundColour(), kortaThemes::wxCol(c.textCompare.relationalLines));
        // Counts the switches that changed the swatch's ground: grounds A, A, B give 1. The first
        // theme is left out because last holds no colour yet. If the command chose nothing, the
        // comparisons above would still agree with the unchanged current theme, and this count
        // would stay 0.
        shownDifferently += i > 0 && difference->GetBackgroundColour() != last;
        last = difference->GetBackgroundColour();
    }
    EXPECT_GT(shownDifferently, 0) << "the built-in themes do not all look alike";
}

TEST_F(MainFrameSettings, ACommitShowsOrHidesTheActiveLineListsAndSplitterButtonsOfEverySession)
{
    auto shown = [this](bool lines, bool buttons) { return Shown(lines, buttons); };
    for (vdMDIChildFrame* s : sessions_) {
        // Shown dereferences these pointers, so a missing one has to stop the test here.
        ASSERT_NE(s->TextView().m_pList_BT, nullptr);
        ASSERT_NE(s->TextView().SplitButtons().m_pSplitButtonLTRD_Left, nullptr);
    }
    ASSERT_TRUE(shown(true, true)) << "both sessions start with their active-line lists and merge buttons";

    config_->SetShowActiveLineWindow(false);
    config_->SetMergeButtonsOnSplitter(false);
    frame_->Settings().ComittConfigurationChanges(true, false);
    EXPECT_TRUE(shown(false, false)) << "both went in the first tab and in the second";

    // The two settings went off in one commit but come back one by one, which shows that neither
    // drags the other along: lists on with buttons off first, then both on.
    config_->SetShowActiveLineWindow(true);
    frame_->Settings().ComittConfigurationChanges(true, false);
    EXPECT_TRUE(shown(true, false));
    config_->SetMergeButtonsOnSplitter(true);
    frame_->Settings().ComittConfigurationChanges(true, false);
    EXPECT_TRUE(shown(true, true));
}

TEST_F(MainFrameSettings, TheActiveLineCommandShowsOrHidesTheListsOfEveryTextSessionAndIsKept)
{
    // The expected button state comes from the configuration, so the waits below also show that
    // the list command leaves the splitter buttons alone.
    const bool buttons = config_->MergeButtonsOnSplitter();
    ASSERT_TRUE(Shown(true, buttons));
    // The lists start shown, so off comes first and both steps are real changes. Each step is
    // followed through the stored setting, the shared text view settings, the lists and the menu
    // item.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        Command(ID_VIEW_ACTIVE_LINE_WINDOW, on);
        EXPECT_EQ(config_->ShowActiveLineWindow(), on);
        EXPECT_EQ(vd::TextViewSettings().m_bShowAdditionalFrame, on);
        EXPECT_TRUE(Shown(on, buttons)) << "the lists of the first tab and of the second";
        const wxUpdateUIEvent update = Update(ID_VIEW_ACTIVE_LINE_WINDOW);
        EXPECT_TRUE(update.GetEnabled());
        EXPECT_EQ(update.GetChecked(), on);
    }
    for (vdMDIChildFrame* s : sessions_)
        EXPECT_GT(s->TextView().m_pList_BT->GetColumnWidth(1), 0)
            << "the text column of a list shown again is measured";

    // Without a session the command only keeps the setting for the next one.
    Command(ID_SESSION_CLOSE_ALL_SESSIONS);
    // The sessions have to be gone before the menu state is asked for, and closing may take
    // further events.
    ASSERT_TRUE(PumpUntil([this] { return frame_->GetSessionsCount() == 0; }));
    EXPECT_FALSE(Update(ID_VIEW_ACTIVE_LINE_WINDOW).GetEnabled());
    // The loop ended with the setting on, so this 0 changes the stored value alone. The shared
    // text view settings keep the true that the last open session gave them.
    Command(ID_VIEW_ACTIVE_LINE_WINDOW, 0);
    EXPECT_FALSE(config_->ShowActiveLineWindow());
    EXPECT_TRUE(vd::TextViewSettings().m_bShowAdditionalFrame) << "no session took it";
}

// Turned on in the middle of a session compared without them, the active-line lists show the current lines at
// once, not only after the next compare.
TEST_F(MainFrameSettings, TheActiveLineListsTurnedOnMidSessionShowTheCurrentLines)
{
    const bool buttons = config_->MergeButtonsOnSplitter();
    Command(ID_VIEW_ACTIVE_LINE_WINDOW, false);
    ASSERT_TRUE(Shown(false, buttons));
    vdSessionPage* page = nullptr;
    // The lists are off while this pair is opened and compared, so nothing has filled them when
    // the command turns them on.
    ASSERT_NE(OpenCompared({Write("e.txt", "first line\nsecond\n"), Write("f.txt", "first line\nSECOND\n")}, page),
              nullptr);
    vdMDIChildFrame* s = page->GetSessionFrame();
    Command(ID_VIEW_ACTIVE_LINE_WINDOW, true);
    // Shown, the lists take their room under the panes.
    ASSERT_TRUE(PumpUntil([s] {
        // Being shown is not enough: the layout may still leave a list without height. At least
        // one full row must fit, because the bitmap below takes its size from the client area.
        for (CListCtrlText3Ex* list : {s->TextView().m_pList_BT, s->TextView().m_pList_BB})
            if (!list->IsShownOnScreen() || list->GetClientSize().y < list->GetItemHeight())
                return false;
        return true;
    }));
    const wxColour ground(255, 0, 255);
    for (CListCtrlText3Ex* list : {s->TextView().m_pList_BT, s->TextView().m_pList_BB}) {
        SCOPED_TRACE(list == s->TextView().m_pList_BT ? "upper line" : "lower line");
        EXPECT_EQ(list->GetItemCount(false), 1);
        // The row as its paint handler draws it, on a ground it never paints.
        wxBitmap bitmap(list->GetClientSize());
        {
            // The block ends the memory DC and so releases the bitmap before ConvertToImage reads
            // it.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(ground));
            dc.Clear();
            // A memory DC does not take over the control's font by itself, and PaintRows is called
            // here without the window's own paint event.
            dc.SetFont(list->GetFont());
            list->PaintRows(dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        int painted = 0;
        // The row can be taller than the bitmap, and pixels past the image must not be read.
        for (int y = 0; y < std::min(list->GetItemHeight(), image.GetHeight()); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                painted += wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) != ground ? 1 : 0;
        // More than half of the row must differ from the ground: for 400 by 20 pixels, over 4000
        // of 8000. A few stray pixels do not pass.
        EXPECT_GT(painted, image.GetWidth() * list->GetItemHeight() / 2) << "the row is drawn";
    }
}

TEST_F(MainFrameSettings, TheBackupUnicodeAndProgressTogglesSwitchTheApplicationsCopiesAndShowThem)
{
    vd::AppServices& app = *vd::GetAppServices();
    const struct {
        int id;
        // Returning int lets one loop compare values held in different ways with the 0 or 1 that
        // was sent.
        std::function<int()> value;
    } toggles[] = {
        {ID_NOGRP_CREATE_AND_BACKUP_FILES, [&] { return app.m_bBackupCopy; }},
        {ID_NOGRP_SAVE_RESULT_IN_UNICODE, [&] { return app.m_bSaveResInUnicode.load(); }},
        {ID_NOGRP_SHOW_PROGRESS, [&] { return app.ShowProgressCtrl(); }},
    };
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.id);
        // The starting value is not checked, so the sequence forces a change both ways: a toggle
        // that starts on changes at the first 0, one that starts off at the 1. It ends off.
        for (const int checked : {0, 1, 0}) {
            Command(t.id, checked);
            EXPECT_EQ(t.value(), checked);
            wxUpdateUIEvent update(t.id);
            frame_->GetEventHandler()->ProcessEvent(update);
            EXPECT_TRUE(update.GetEnabled()) << "the compared text session is ready";
            // An event that no handler checked also reports GetChecked() as false. GetSetChecked
            // tells a deliberate unchecked from no answer at all.
            EXPECT_TRUE(update.GetSetChecked());
            EXPECT_EQ(update.GetChecked(), checked != 0);
        }
    }

    // Without a session there is nothing to save or back up.
    Command(ID_SESSION_CLOSE_ALL_SESSIONS);
    ASSERT_TRUE(PumpUntil([this] { return frame_->GetSessionsCount() == 0; }));
    for (const auto& t : toggles) {
        wxUpdateUIEvent update(t.id);
        frame_->GetEventHandler()->ProcessEvent(update);
        EXPECT_FALSE(update.GetEnabled()) << t.id;
        EXPECT_FALSE(update.GetSetChecked()) << t.id;
    }
}

TEST_F(MainFrameSettings, ShowProgressTurnsTheStatusBarGaugeOnAndOff)
{
    // Off is sent first so that the following on is a real change whatever the starting value. The
    // result is read from the application's services.
    Command(30190, 0);
    EXPECT_EQ(vd::GetAppServices()->ShowProgressCtrl(), 0);
    Command(30190, 1);
    EXPECT_EQ(vd::GetAppServices()->ShowProgressCtrl(), 1);
}

} // namespace
} // namespace vdtest

namespace vdtest {
namespace {

TEST_F(MainFrameSettings, TheFontCommandsStepTheActiveKindsFontInEverySessionAndKeepItInTheThemesFile)
{
    kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
    // The font commands change the current theme in place, so this reference shows each new size
    // without a fresh lookup.
    kortaThemes::ThemeLibraryItem& current = **library.GetCurrentIterator();
    // The built-in theme names no compare font: the panes draw in their own, and the step starts from it.
    ASSERT_FALSE(current.GetTheme()->compare_.textCompare.font);
    const std::uint32_t text =
        static_cast<std::uint32_t>(sessions_[0]->TextView().GetPaneList(1)->GetFont().GetPointSize());
    const std::uint32_t binary = current.GetTheme()->compare_.binaryCompare.font.fontSize_;
    // The size goes up once and down twice: 10 becomes 11, then 10, then 9. The sizes are
    // unsigned, so the start must leave room for text - 1 to stay a usable size.
    ASSERT_GT(text, 2u);
    const wxString folder = vdConfig::Instance()->ConfigPath(true) + "DefaultThemeFiles";
    // The font commands save the theme below this folder, so it has to exist before the first of
    // them.
    std::filesystem::create_directories(folder.ToStdString()); // made at start-up

    Command(ID_FONT_PLUS);
    EXPECT_EQ(current.GetTheme()->compare_.textCompare.font.fontSize_, text + 1);
    EXPECT_EQ(current.GetTheme()->compare_.binaryCompare.font.fontSize_, binary) << "only the text sessions' font";
    for (vdMDIChildFrame* s : sessions_) {
        EXPECT_EQ(s->GetTextModes()->lastFont_.fontSize_, text + 1) << "every open text session took it";
        EXPECT_EQ(s->TextView().GetPaneList(2)->GetFont().GetPointSize(), static_cast<int>(text + 1));
    }
    Command(ID_FONT_MINUS);
    // The second step down ends below the starting size, so the saved value differs from both the
    // start and the first step up.
    Command(ID_FONT_MINUS);
    EXPECT_EQ(current.GetTheme()->compare_.textCompare.font.fontSize_, text - 1);
    for (vdMDIChildFrame* s : sessions_)
        EXPECT_EQ(s->GetTextModes()->lastFont_.fontSize_, text - 1);

    // The built-in theme's new size is its override file, which the next start reads.
    const std::string saved =
        kortaThemes::LoadThemeFileText(folder + "/" + *kortaThemes::ThemeFileName(current.name_));
    // A fresh theme parsed from the saved text shows what reached the file; the current one would
    // only show the size in memory.
    kortaThemes::Theme reread;
    ASSERT_TRUE(reread.Load(saved));
    EXPECT_EQ(reread.compare_.textCompare.font.fontSize_, text - 1);
}

} // namespace
} // namespace vdtest
