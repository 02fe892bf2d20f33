// A key given to a command on the options' Key Mapping page, pressed in the program started afterwards, runs
// that command; the options dialog it opens keeps its title bar in sight on a screen 900 pixels tall.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "OptionsDialogFixture.h"
#include "ProcessWindows.h"
#include "ProgramProcesses.h"
#include "commands/CommandTable.h"
#include "commands/KeyMapEntries.h"
#include "foundation/files/UserFolders.h"
#include "support/OwnDisplay.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

// The room a window system's title bar takes above a dialog.
constexpr int kTitleBarRoom = 30;

class ProgramKeyMapRestart : public OptionsDialogTest {
protected:
    // The frame of this process starts only once the program's first run has written its files.
    void SetUp() override
    {
        // A store read before the program's runs would save its stale settings over theirs when it goes.
        vdConfig::Cleanup();
        home_.home().write(".korta/vdx/vdx.conf", SettingsText(true));
        ::chmod(runtime_.path().c_str(), 0700);
    }
    ~ProgramKeyMapRestart() override
    {
        for (const pid_t pid : programs_)
            if (!WaitFor(pid, std::chrono::milliseconds(0)))
                ::kill(pid, SIGKILL);
    }
    // Starts the program on the short screen and waits for its main window; 0 when none came.
    pid_t StartProgram(const std::vector<std::string>& args = {})
    {
        const ProcessEnv env{{"HOME", home_.home().path().string()},
                             {"XDG_RUNTIME_DIR", runtime_.path().string()},
                             {"TMPDIR", home_.tmp().path().string()}};
        const pid_t pid = Start(args, home_.tmp().path(), env, io_.path() / "vdx.out", io_.path() / "vdx.err");
        programs_.push_back(pid);
        return WaitForWindows(pid, 1) ? pid : 0;
    }
    static bool WaitForWindows(pid_t pid, int count)
    {
        for (int i = 0; i < 1200; ++i) {
            if (ShownWindowsOf(pid) >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    static bool Quit(pid_t pid)
    {
        CloseWindowsOf(pid);
        return WaitFor(pid, std::chrono::seconds(60)).has_value();
    }
    // A key event on the page's new-key entry; modifiers: Alt 1, Ctrl 2, Shift 4.
    static void Key(Configuration& d, wxEventType type, int code, int modifiers)
    {
        wxKeyEvent key(type);
        key.m_keyCode = code;
        key.SetAltDown(modifiers & 1);
        key.SetControlDown(modifiers & 2);
        key.SetShiftDown(modifiers & 4);
        key.SetEventObject(d.m_sPresNewKey);
        d.m_sPresNewKey->GetEventHandler()->ProcessEvent(key);
    }

    TempDir runtime_, io_;
    std::vector<pid_t> programs_;
};

TEST_F(ProgramKeyMapRestart, AKeyAssignedOnThePageRunsItsCommandAfterARestartAndItsDialogFitsAShortScreen)
{
    // The program runs on a screen of its own, 900 pixels tall; this process keeps its own display.
    const char* ours = std::getenv("DISPLAY");
    ScopedEnv keepDisplay("DISPLAY", ours ? std::optional<std::string>(ours) : std::nullopt);
    OwnDisplay shortScreen("1400x900x24");
    ASSERT_TRUE(shortScreen.ok());

    // Its first run writes the commands file the page then edits.
    const pid_t first = StartProgram();
    ASSERT_NE(first, 0) << "no window";
    ASSERT_TRUE(Quit(first));
    ASSERT_FALSE(readBytes(korta_util::GetCommandsXmlPath().ToStdString(wxConvUTF8)).empty());

    StartFrame();
    Configuration& d = Open(Configuration::kPageKeyMapping);
    ASSERT_EQ(d.itemChoiceKeyMapMode->GetSelection(), kKeysGnome);
    const long row = RowOf(d.itemListCmds, "Preferences");
    ASSERT_GE(row, 0);
    SelectRow(d.itemListCmds, row);
    Key(d, wxEVT_KEY_DOWN, WXK_CONTROL, 2);
    Key(d, wxEVT_KEY_DOWN, WXK_SHIFT, 6);
    Key(d, wxEVT_KEY_DOWN, WXK_F12, 6);
    Key(d, wxEVT_KEY_UP, WXK_F12, 6);
    ASSERT_EQ(d.m_sPresNewKey->GetValue(), "Ctrl + Shift + F12");
    ASSERT_EQ(d.m_sTextCurrAssignment->GetValue(), "") << "the key is free";
    Press(d.itemButtonKeyAssign);
    Click(wxID_OK);
    bool written = false;
    std::vector<wxString> entries;
    korta_util::ReadKeyEntries(korta_util::GetCommandsXmlPath(), entries);
    for (const wxString& e : entries)
        written = written || (korta_util::SplitKeyEntry(e).idName == "ID_EDIT_PREFERENCES" &&
                              korta_util::SchemeKey(kKeysGnome, korta_util::SplitKeyEntry(e).compositeKey) ==
                                  "Ctrl+Shift+F12");
    ASSERT_TRUE(written) << "the key is not in the commands file";
    DestroyFrame();
    // This process's frame left Git's first-run question open; the program is not to ask it.
    vdConfig::Instance()->SetGitPathFirstRun(false);
    vdConfig::Instance()->Flush();

    // Started again, the program takes the key from the file: pressed in a text compare (the start page's web
    // view keeps the keys it is given), it opens the options.
    const std::string left = io_.write("left.txt", "one\n").string(), right = io_.write("right.txt", "two\n").string();
    const pid_t second = StartProgram({left, right});
    ASSERT_NE(second, 0) << "no window";
    ASSERT_EQ(ShownWindowsOf(second), 1);
    // The window shows before its compare page takes the keys (a loaded machine shows it well before): until the
    // options come, the key is pressed again, for a minute at most as the single wait before.
    bool opened = false;
    for (int press = 0; press < 20 && !opened; ++press) {
        ASSERT_TRUE(PressKey(second, "ctrl+shift+F12"));
        for (int i = 0; i < 60 && !opened; ++i) {
            opened = ShownWindowsOf(second) >= 2;
            if (!opened)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ASSERT_TRUE(opened) << "the key did not open the options";
    const WindowPlace shown = ShownWindowPlace(second, "Preferences");
    ASSERT_EQ(shown.screenHeight, 900);
    EXPECT_LE(shown.height + kTitleBarRoom, shown.screenHeight) << "no room left for the dialog's title bar: " << shown.height << " pixels tall";
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.y + shown.height, shown.screenHeight) << "the dialog runs off the screen";
    EXPECT_TRUE(Quit(second));
}

} // namespace
} // namespace vdtest
