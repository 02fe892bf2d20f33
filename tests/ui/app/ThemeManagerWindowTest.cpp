// The theme manager opened from View > Themes > Manage Themes in the real main frame: a new theme made from a
// built-in one, colours of the Application and Compare pages changed with the main window following at once,
// the theme saved, and a restart that lists and applies it; a theme chosen from the menu is back after an exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/filename.h>
#include <wx/menu.h>

#include "app/ui/MainFrameSettings.h"
#include "SessionPageFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/ManageThemesFrameVDX.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandIds.h"
#include "foundation/files/WholeFile.h"
#include "support/ScreenPixels.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/ThemeDialogAnswers.h"
#include "themes/ThemeFile.h"
#include "themes/ThemeManagerRules.h"
#include "themes/ui/ThemableControl.h"
#include "themes/ui/ThemeItemRows.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace vdtest {
namespace {

using kortaThemes::Color;
using kortaThemes::ThemeLibrary;

class ThemeManagerWindow : public SessionPageTest {
protected:
    hvManageThemesFrameVDX* OpenManager()
    {
        Command(ID_VIEW_MANAGE_THEMES);
        return frame_->Settings().GetThemeManager();
    }
    // The rows of a page's scrolled area, in order.
    static std::vector<ManageThemeApplicationItem*> RowsOf(wxWindow* scroller)
    {
        std::vector<ManageThemeApplicationItem*> rows;
        for (wxWindow* child : scroller->GetChildren())
            if (auto* row = dynamic_cast<ManageThemeApplicationItem*>(child))
                rows.push_back(row);
        return rows;
    }
    static ManageThemeApplicationColorItem* ColourRow(wxWindow* scroller, const wxString& title)
    {
        for (ManageThemeApplicationItem* row : RowsOf(scroller))
            if (row->GetTitle() == title)
                return dynamic_cast<ManageThemeApplicationColorItem*>(row);
        return nullptr;
    }
    // How many of the program's themed windows show the colour as background (or as text).
    static int PanelsShowing(const Color& colour, bool text = false)
    {
        int n = 0;
        for (kortaThemes::ThemableControl* object : kortaThemes::ThemableControl::Registered())
            if (auto* window = dynamic_cast<wxWindow*>(object))
                if (kortaThemes::FromWxCol(text ? window->GetForegroundColour() : window->GetBackgroundColour()) ==
                    colour)
                    ++n;
        return n;
    }
    // The themes as start-up loads them, from the test's home.
    void StartWithTheUsersThemes()
    {
        ThemeLibrary::Done();
        VeldaneXApp::InitThemes();
        StartFrame();
    }
    void ChooseStyle(hvManageThemesFrameVDX* m, int index)
    {
        wxChoice* styles = m->GetStylesForChoice();
        styles->SetSelection(index);
        wxCommandEvent chosen(wxEVT_CHOICE, styles->GetId());
        chosen.SetEventObject(styles);
        chosen.SetClientObject(styles->GetClientObject(static_cast<unsigned>(index)));
        styles->GetEventHandler()->ProcessEvent(chosen);
    }
};

TEST_F(ThemeManagerWindow, TheCompareStylesPageFollowsTheApplicationPage)
{
    StartWithTheUsersThemes();
    hvManageThemesFrameVDX* m = OpenManager();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsShown());
    EXPECT_FALSE(m->GetActiveLineColoringCheckBox()->IsShown());
    ASSERT_EQ(m->GetMainNotebook()->GetPageCount(), 2u);
    EXPECT_EQ(m->GetMainNotebook()->GetPageText(1), "Compare");
    EXPECT_EQ(m->GetMainNotebook()->GetSelection(), 0);

    const struct {
        int style;
        size_t rows;
        const char* first;
    } styles[] = {{0, 16, "Compare Font"}, {1, 6, "Compare Font"}, {2, 10, "Active Line Background"},
                  {3, 14, "Compare Font"}, {4, 5, "Repository/conflict (Highlighted)"}};
    for (const auto& s : styles) {
        ChooseStyle(m, s.style);
        const auto rows = RowsOf(m->GetCompareScroller());
        ASSERT_EQ(rows.size(), s.rows) << s.style;
        EXPECT_EQ(rows.front()->GetTitle(), s.first) << s.style;
        EXPECT_EQ(rows.front()->GetBackgroundColour(), *wxWHITE) << s.style;
        EXPECT_EQ(rows[1]->GetBackgroundColour(), wxColour(242, 242, 242)) << s.style;
    }

    // One value behind the table page's and the text page's active line rows.
    ThemeDialogAnswers answers;
    answers.colour = wxColour(1, 99, 2);
    ChooseStyle(m, 3);
    ManageThemeApplicationColorItem* tableRow = ColourRow(m->GetCompareScroller(), "Active Line Background");
    ASSERT_NE(tableRow, nullptr);
    tableRow->GetSwatch(1)->EditColor(); // "Bg"
    Pump();
    ChooseStyle(m, 0);
    ManageThemeApplicationColorItem* textRow = ColourRow(m->GetCompareScroller(), "Active Line Background");
    ASSERT_NE(textRow, nullptr);
    EXPECT_EQ(textRow->GetSwatch(1)->GetBackgroundColour(), wxColour(1, 99, 2));

    // A shown manager is reused; a hidden one is replaced by a new one on its category, on the style used last.
    EXPECT_EQ(OpenManager(), m);
    answers.messageAnswer = wxID_YES; // discard the change
    wxCommandEvent cancel(wxEVT_BUTTON, 10010);
    m->GetEventHandler()->ProcessEvent(cancel);
    EXPECT_FALSE(m->IsShown());
    EXPECT_EQ(answers.messages.size(), 1u);
    hvManageThemesFrameVDX* again = OpenManager();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetStylesForChoice()->GetSelection(), 0);
    EXPECT_EQ(RowsOf(again->GetCompareScroller()).size(), 16u);
}

TEST_F(ThemeManagerWindow, ANewThemeWithThreeColoursChangedIsPreviewedSavedAndBackAfterARestart)
{
    StartWithTheUsersThemes();
    const std::string a = Write("a.txt", "one\ntwo\nthree\n");
    const std::string b = Write("b.txt", "one\nTWO\nthree\nfour\n");
    vdSessionPage* page = nullptr;
    ASSERT_NE(OpenCompared({a, b}, page), nullptr);
    hvManageThemesFrameVDX* m = OpenManager();
    ASSERT_NE(m, nullptr);
    TakeScreenshot("theme-manager-opened");

    ThemeDialogAnswers answers;
    answers.inspectNewTheme = [](dlgNewTheme* dialog) {
        dialog->GetExistingThemesChoice()->SetSelection(dialog->GetExistingThemesChoice()->FindString("Modern Light"));
    };
    answers.newThemeNames = {"Dusk"};
    wxCommandEvent add(wxEVT_MENU, 11000);
    m->GetEventHandler()->ProcessEvent(add);
    Pump();
    ASSERT_EQ(m->GetThemeSelectionChoice()->GetStringSelection(), "Dusk");
    const wxString customFile = VeldaneXApp::GetCustomThemeDir() + "/Dusk.hv-theme";
    EXPECT_TRUE(wxFileName::FileExists(customFile));

    // Three colours: two of the Application page, one of the Compare page; each shows in the main window at once.
    const Color pane(0x30, 0x10, 0x50), paneText(0xF0, 0xE0, 0x20), match(0x10, 0x40, 0x30);
    EXPECT_EQ(PanelsShowing(pane), 0);
    answers.colour = kortaThemes::wxCol(pane);
    ColourRow(m->GetEditorScroller(), "Dockable Pane Background")->GetSwatch(0)->EditColor();
    Pump();
    EXPECT_GT(PanelsShowing(pane), 0);
    answers.colour = kortaThemes::wxCol(paneText);
    ColourRow(m->GetEditorScroller(), "Dockable Pane Text")->GetSwatch(0)->EditColor();
    Pump();
    EXPECT_GT(PanelsShowing(paneText, true), 0);
    ChooseStyle(m, 0);
    answers.colour = kortaThemes::wxCol(match);
    ColourRow(m->GetCompareScroller(), "Match Text")->GetSwatch(1)->EditColor();
    Pump();
    EXPECT_GT(PanelsShowing(match), 0); // the text session's panes
    TakeScreenshot("theme-manager-three-colours");
    EXPECT_TRUE(m->GetApplyButton()->IsEnabled());

    wxCommandEvent ok(wxEVT_BUTTON, 10009);
    m->GetEventHandler()->ProcessEvent(ok);
    Pump();
    EXPECT_FALSE(m->IsShown());
    EXPECT_EQ(vdConfig::Instance()->SelectedTheme(), "Dusk");
    kortaThemes::Theme saved;
    ASSERT_TRUE(saved.Load(kortaThemes::LoadThemeFileText(customFile)));
    EXPECT_EQ(saved.windowLayout_.dockablePanelBackground.GetColor(), pane);
    EXPECT_EQ(saved.windowLayout_.dockablePanelText.GetColor(), paneText);
    EXPECT_EQ(saved.compare_.textCompare.matchText.bg_, match);

    // A restart: the settings written and read again, the themes loaded as start-up loads them.
    DestroyFrame();
    ThemeLibrary::Done();
    vdConfig::Cleanup();
    vdConfig::SetupPaths("", "");
    VeldaneXApp::InitThemes();
    ThemeLibrary& library = ThemeLibrary::Get();
    ASSERT_NE(kortaThemes::FindThemeNamed(library, "Dusk"), library.end());
    EXPECT_EQ((*library.GetCurrentIterator())->name_, "Dusk");
    StartFrame();
    ASSERT_NE(OpenCompared({a, b}, page), nullptr);
    EXPECT_GT(PanelsShowing(pane), 0);
    EXPECT_GT(PanelsShowing(match), 0);
    wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
    const int dusk = bar->FindMenuItem(_("&View"), "Dusk");
    ASSERT_NE(dusk, wxNOT_FOUND);
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(bar->FindItem(dusk)->IsChecked());
    TakeScreenshot("theme-after-restart");
}

// The user's way: a theme chosen in View > Themes, the main window closed as the window manager closes it,
// and the next start in the same home.
TEST_F(ThemeManagerWindow, AThemeChosenFromTheMenuIsWrittenAtExitAndCurrentAtTheNextStart)
{
    StartWithTheUsersThemes();
    ASSERT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, ThemeLibrary::MIDNIGHT);
    SwitchTheme(ThemeLibrary::MODERN_LIGHT);
    ASSERT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, ThemeLibrary::MODERN_LIGHT);
    frame_->Close(false);
    ASSERT_TRUE(PumpUntil([] { return VeldaneXFrame::Existing() == nullptr; }));
    frame_ = nullptr;

    // The main file keeps the name as every text setting is kept: its UTF-8 bytes in hexadecimal.
    std::string written;
    ASSERT_TRUE(korta_util::ReadFileBytes(vdConfig::Instance()->ConfigPath(true) + "vdx.conf", written, 0));
    EXPECT_NE(written.find("\nSelectedTheme=4D6F6465726E204C69676874\n"), std::string::npos) << written;

    ThemeLibrary::Done();
    vdConfig::Cleanup();
    vdConfig::SetupPaths("", "");
    StartWithTheUsersThemes();
    EXPECT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, ThemeLibrary::MODERN_LIGHT);
    wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
    const int item = bar->FindMenuItem(_("&View"), ThemeLibrary::MODERN_LIGHT);
    ASSERT_NE(item, wxNOT_FOUND);
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(bar->FindItem(item)->IsChecked());
}

// The "..." and "X" of a font row stand on the row's light ground in every theme: in a dark one they must not
// be painted in white, as if they stood on the toolkit's dark ground.
TEST_F(ThemeManagerWindow, AFontRowsButtonsShowTheirTextsInADarkTheme)
{
    TempDir dir;
    StartFrame();
    SwitchTheme(ThemeLibrary::MIDNIGHT);
    hvManageThemesFrameVDX* m = OpenManager();
    ASSERT_NE(m, nullptr);
    ManageThemeApplicationItem* fontRow = nullptr;
    for (ManageThemeApplicationItem* row : RowsOf(m->GetEditorScroller()))
        if (row->GetTitle() == "Dockable Window Font")
            fontRow = row;
    ASSERT_NE(fontRow, nullptr);
    std::vector<wxPanelWithText*> buttons;
    for (wxWindow* child : fontRow->GetChildren())
        if (auto* button = dynamic_cast<wxPanelWithText*>(child))
            buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_TRUE(PumpUntil([&] { return buttons[0]->IsShownOnScreen() && buttons[1]->IsShownOnScreen(); }));
    m->Update();
    for (int i = 0; i < 5; ++i)
        Pump();

    const wxImage screen = ShownScreen((dir.path() / "manager.png").string());
    ASSERT_TRUE(screen.IsOk());
    for (wxPanelWithText* button : buttons) {
        SCOPED_TRACE(button->GetText().utf8_string());
        // Inside the frame: the ground and, if it reads, the text.
        const wxRect inside = button->GetScreenRect().Deflate(2);
        ASSERT_GT(inside.width, 4);
        ASSERT_GT(inside.height, 4);
        const wxImage shown = screen.GetSubImage(inside);
        const wxColour ground = PixelAt(shown, wxPoint(0, 0));
        int inked = 0;
        for (int y = 0; y < shown.GetHeight(); ++y)
            for (int x = 0; x < shown.GetWidth(); ++x) {
                const wxColour c = PixelAt(shown, wxPoint(x, y));
                inked += std::abs(c.Red() - ground.Red()) + std::abs(c.Green() - ground.Green()) +
                             std::abs(c.Blue() - ground.Blue()) > 150;
            }
        EXPECT_GT(inked, 0) << "no text to be seen on the button";
    }
}

// A theme chosen in View > Themes while the manager is open is the applied theme: the manager shows it, and
// closing the manager keeps it on screen as it keeps it for the next start.
TEST_F(ThemeManagerWindow, AThemeChosenFromTheMenuWhileTheManagerIsOpenStaysWhenItCloses)
{
    StartFrame();
    SwitchTheme(ThemeLibrary::MIDNIGHT);
    hvManageThemesFrameVDX* m = OpenManager();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->GetThemeSelectionChoice()->GetStringSelection(), ThemeLibrary::MIDNIGHT);

    SwitchTheme(ThemeLibrary::MODERN_LIGHT);
    EXPECT_EQ(m->GetThemeSelectionChoice()->GetStringSelection(), ThemeLibrary::MODERN_LIGHT);
    EXPECT_EQ(vdConfig::Instance()->SelectedTheme(), ThemeLibrary::MODERN_LIGHT);

    wxCommandEvent cancel(wxEVT_BUTTON, 10010);
    m->GetEventHandler()->ProcessEvent(cancel);
    EXPECT_FALSE(m->IsShown());
    EXPECT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, ThemeLibrary::MODERN_LIGHT)
        << "the screen and the stored choice part";
}

} // namespace
} // namespace vdtest
