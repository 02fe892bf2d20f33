// The View menu's "Themes" submenu: the built-in and the user's themes in library order with the current one
// checked, choosing one from it, and the 21 items the ids leave room for.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/menu.h>

#include "app/ui/MainFrameSettings.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXApp.h"
#include "themes/Theme.h"
#include "themes/ThemeFile.h"
#include "themes/ThemeLibrary.h"

namespace vdtest {
namespace {

using kortaThemes::ThemeLibrary;

const char kUserTheme[] = "D\xC3\xA4mmerung"; // a user theme whose name is not plain ASCII

class ThemeMenu : public MainFrameTest {
protected:
    ThemeMenu()
    {
        // A theme file of the user's, made from a built-in theme's text, read at start-up like any other.
        ThemeLibrary::Done();
        ThemeLibrary::Init(kortaThemes::Theme::MODE_VDX);
        ThemeLibrary::Get().LoadDefaultThemes(ThemeLibrary::SLATE);
        themeText_ = (*ThemeLibrary::Get().GetCurrentIterator())->GetTheme()->Dump();
        ThemeLibrary::Done();
        const wxString custom = vdConfig::Instance()->ConfigPath(true) + "CustomThemeFiles";
        wxFileName::Mkdir(custom, 0700, wxPATH_MKDIR_FULL);
        EXPECT_EQ(kortaThemes::SaveThemeFile(custom, kUserTheme, themeText_), kortaThemes::ThemeSaveResult::Saved);
        vdConfig::Instance()->SetSelectedTheme(wxString::FromUTF8(kUserTheme));
        VeldaneXApp::InitThemes();
    }
    ~ThemeMenu() override
    {
        DestroyFrame();
        ThemeLibrary::Done();
    }

    wxMenu* Themes() const
    {
        wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
        const int view = bar->FindMenu(_("&View"));
        if (view == wxNOT_FOUND)
            return nullptr;
        wxMenuItem* item = bar->FindItem(bar->GetMenu(static_cast<size_t>(view))->FindItem(_("Themes")));
        return item ? item->GetSubMenu() : nullptr;
    }
    // The submenu's theme items as "label" with a "*" after the checked one, each checked against its id.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> out;
        wxMenu* themes = Themes();
        if (!themes)
            return out;
        int id = 30287;
        for (wxMenuItem* item : themes->GetMenuItems()) {
            // The menu file puts Manage Themes and a separator before the list.
            if (item->IsSeparator() || item->GetId() == 30286)
                continue;
            EXPECT_EQ(item->GetId(), id++) << item->GetItemLabelText();
            EXPECT_TRUE(item->IsCheckable());
            out.push_back(item->GetItemLabelText().utf8_string() + (item->IsChecked() ? "*" : ""));
        }
        return out;
    }
    static std::vector<std::string> LibraryNames(const std::string& checked)
    {
        std::vector<std::string> names;
        for (const auto& item : ThemeLibrary::Get())
            names.push_back(item->name_ + (item->name_ == checked ? "*" : ""));
        return names;
    }

    std::string themeText_;
};

TEST_F(ThemeMenu, TheSubmenuListsBuiltInAndUserThemesAndAChoiceMovesTheCheck)
{
    StartFrame();
    ASSERT_NE(Themes(), nullptr);
    const std::vector<std::string> atStart = Listed();
    EXPECT_EQ(atStart, LibraryNames(kUserTheme)) << "every theme in library order, the configured one checked";
    ASSERT_GT(atStart.size(), 5u);
    EXPECT_EQ(atStart.back(), std::string(kUserTheme) + "*") << "the user's theme comes after the built-in ones";

    // Slate through its item: current, kept for the next start, and the only item checked.
    int slate = 0;
    for (const auto& item : ThemeLibrary::Get()) {
        if (item->name_ == ThemeLibrary::SLATE)
            break;
        ++slate;
    }
    Command(30287 + slate);
    EXPECT_EQ((*ThemeLibrary::Get().GetCurrentIterator())->name_, ThemeLibrary::SLATE);
    EXPECT_EQ(vdConfig::Instance()->SelectedTheme(), ThemeLibrary::SLATE);
    EXPECT_EQ(Listed(), LibraryNames(ThemeLibrary::SLATE));

    // The theme already checked, chosen again: still one item each and one check.
    Command(30287 + slate);
    EXPECT_EQ(Listed(), LibraryNames(ThemeLibrary::SLATE));

    // A menu bar made again after the options changed the menus lists the themes again.
    frame_->Settings().ComittConfigurationChanges(true, true);
    Pump();
    EXPECT_EQ(Listed(), LibraryNames(ThemeLibrary::SLATE));
}

TEST_F(ThemeMenu, OnlyTwentyOneThemesFitTheSubmenu)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    for (int i = 0; std::distance(library.begin(), library.end()) < 25; ++i) {
        auto theme = std::make_unique<kortaThemes::Theme>();
        ASSERT_TRUE(theme->Load(themeText_));
        library.Add("Extra " + std::to_string(i), false, theme.release());
    }
    StartFrame();
    const std::vector<std::string> listed = Listed();
    std::vector<std::string> first21 = LibraryNames(kUserTheme);
    first21.resize(21);
    EXPECT_EQ(listed, first21);

    // The last id chooses the 21st theme.
    Command(30307);
    const std::string last = (*std::next(library.begin(), 20))->name_;
    EXPECT_EQ((*library.GetCurrentIterator())->name_, last);
    first21 = LibraryNames(last);
    first21.resize(21);
    EXPECT_EQ(Listed(), first21);
}

} // namespace
} // namespace vdtest
