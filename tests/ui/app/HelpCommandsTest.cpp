// The Help menu's commands: the help index shows the program's own pages in the help window; the online help,
// the user forum and the dialogs' Help buttons open the maker's pages in the desktop's browser. The help window's
// page shows in the theme's colours. The help window's code is a module loaded at the first page asked for.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <wx/filename.h>

#include "MainFrameFixture.h"
#include "ThemedPageFixture.h"
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/ThemedHelpController.h"
#include "commands/CommandIds.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/LibraryMapped.h"

namespace vdtest {
namespace {

constexpr int kHelpIndexId = 30151;

constexpr const char* kHtmlLibrary = "libwx_gtk3u_html-3.2.so.0";

class HelpCommands : public MainFrameTest {
protected:
    void TearDown() override
    {
        if (!path_.empty())
            wxSetEnv("PATH", path_);
    }
    // The desktop's opener is a stand-in on the path that notes each address it was given, one a line.
    std::string NotingOpener()
    {
        noted_ = (bin_.path() / "noted").string();
        const std::string opener =
            bin_.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + noted_ + "'\n").string();
        ::chmod(opener.c_str(), 0755);
        path_ = wxGetenv("PATH");
        wxSetEnv("PATH", wxString::FromUTF8(bin_.path().string()) + ":" + path_);
        return noted_;
    }
    std::string Noted() const
    {
        std::ifstream in(noted_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    TempDir bin_;
    std::string noted_;
    wxString path_;
};

TEST_F(HelpCommands, TheIndexShowsTheProgramsOwnUsingPageInTheHelpWindow)
{
    StartFrame();
    NotingOpener();
    EXPECT_EQ(frame_->ToolCommands().GetHelpController(), nullptr) << "made at the first page asked for";
    Command(kHelpIndexId);
    ThemedHelpController* help = frame_->ToolCommands().GetHelpController();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return help->GetFrame() && help->GetFrame()->IsShown(); }))
        << "no help window came up";
    ASSERT_NE(help->PageView(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return help->OpenedPage().EndsWith("UsingVeldane.html"); })) << help->OpenedPage();
    EXPECT_EQ(help->OpenedPageTitle(), "Using Veldane");
    // The page is the program's own, read from its shared data folder, not a web address.
    const wxString opened = help->OpenedPage();
    EXPECT_FALSE(opened.StartsWith("http")) << opened;
    TakeScreenshot("help-index");
    wxMilliSleep(300);
    Pump();
    EXPECT_EQ(Noted(), "") << "the index starts no browser";
    help->GetFrame()->Close();
    Pump();
}

TEST_F(HelpCommands, OnlineHelpAndTheForumOpenTheMakersPagesInTheBrowser)
{
    StartFrame();
    NotingOpener();
    struct Row {
        int id;
        const char* address;
    };
    const Row rows[] = {
        {ID_HELP_ONLINE, "https://www.veldane.example/help"},
        {ID_HELP_USER_FORUMS_SUPPORT, "https://www.veldane.example/forum"},
    };
    std::string expected;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        Command(row.id);
        expected += std::string(row.address) + "\n";
        EXPECT_TRUE(PumpUntil([&] { return Noted() == expected; })) << Noted();
    }
    EXPECT_EQ(frame_->ToolCommands().GetHelpController(), nullptr) << "neither makes the help window";
}

// A suite of its own, so that its process has shown no help before.
using HelpOnFirstUse = MainFrameTest;

TEST_F(HelpOnFirstUse, TheHtmlLibraryComesWithTheFirstPageAndAMissingModuleIsTold)
{
    StartFrame();
    ASSERT_TRUE(wxFileName::FileExists(HelpModulePath())) << HelpModulePath();
    EXPECT_FALSE(LibraryMapped(kHtmlLibrary)) << "a window without help maps no HTML library";
    vdtest::TempDir dir;
    const wxString notAModule = dir.write("libvd_help.so", "not a library").string();
    const wxString absent = (dir.path() / "absent" / "libvd_help.so").string();
    for (const wxString& path : {absent, notAModule}) {
        SCOPED_TRACE(path.ToStdString());
        UseHelpModuleForTests(path);
        LogCapture log;
        Command(kHelpIndexId);
        Command(kHelpIndexId);
        EXPECT_EQ(frame_->ToolCommands().GetHelpController(), nullptr);
        // Told at each ask: the user asked for help each time.
        EXPECT_EQ(log.text.Freq('\n'), 2) << log.text;
        EXPECT_TRUE(log.text.Contains("Help cannot be shown: the help module cannot be used (")) << log.text;
        EXPECT_TRUE(log.text.Contains(path)) << log.text;
    }
    EXPECT_FALSE(LibraryMapped(kHtmlLibrary));

    // The program's own module serves the next ask; the page is laid out by the library's tag handlers, which the
    // toolkit's start did not start: the title comes from one of them.
    UseHelpModuleForTests(wxString());
    Command(kHelpIndexId);
    ThemedHelpController* help = frame_->ToolCommands().GetHelpController();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(LibraryMapped(kHtmlLibrary));
    ASSERT_TRUE(PumpUntil([&] { return help->GetFrame() && help->GetFrame()->IsShown(); }));
    ASSERT_TRUE(PumpUntil([&] { return help->OpenedPage().EndsWith("UsingVeldane.html"); })) << help->OpenedPage();
    EXPECT_EQ(help->OpenedPageTitle(), "Using Veldane");
    help->GetFrame()->Close();
    Pump();
}

// The page view drew its pages black on white in every theme, a bright page in a dark help window.
using ThemedHelpWindow = ThemedPageTest;

TEST_F(ThemedHelpWindow, ShowsItsPageOnTheThemesGroundInReadableTextAndFollowsASwitch)
{
    StartFrame();
    Command(kHelpIndexId);
    ThemedHelpController* help = frame_->ToolCommands().GetHelpController();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return help->GetFrame() && help->GetFrame()->IsShown(); }));
    wxWindow* page = help->PageView();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return help->OpenedPage().EndsWith("UsingVeldane.html"); }));
    for (const char* name : {"Midnight", "Modern Light", "Midnight"}) {
        SCOPED_TRACE(name);
        if (kortaThemes::ThemeLibrary::Get().GetCurrentIterator()->get()->name_ != name)
            SwitchTheme(name);
        help->GetFrame()->Raise();
        const wxColour ground = PageGround();
        ASSERT_EQ(korta_util::IsLightColor(ground), std::string(name) == "Modern Light");
        // Blank: the view's top margin, above the heading "Using Veldane".
        const wxRect view = page->GetScreenRect();
        wxImage screen;
        EXPECT_TRUE(ShowsGroundAt({view.x + view.width / 2, view.y + 4}, ground, screen));
        ASSERT_TRUE(screen.IsOk());
        EXPECT_GE(StrongestContrast(screen, wxRect(view.x + 10, view.y + 10, 290, 60), ground), 4.5)
            << "the heading's strongest pixel against the ground";
        TakeScreenshot(std::string("help-page-") + name);
    }
    help->GetFrame()->Close();
    Pump();
}

} // namespace
} // namespace vdtest
