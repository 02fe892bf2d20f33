// The main frame's commands that reach beyond the session: the Git switches and their states, the remote-file
// lock and saving to a server, the toolbar display choices, the new-session popups, and a pane's file opened in
// the web browser.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/ui/MainFrameSettings.h"
#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "dialogs/ui/Configuration.h"
#include "session/SessionDetails.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

// Reads the whole file as raw bytes. The empty braces build the end-of-stream iterator, and a file
// that cannot be opened gives an empty string.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ToolCommands : public MainFrameEditCommands {
protected:
    // Enabled ('1', '0' or '?' when not written) and checked (likewise) as the frame answers.
    std::string State(int id)
    {
        // A fresh event goes straight through the frame's handlers, so the answer reflects the
        // settings at this moment and not what a menu or toolbar last showed.
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(update);
        const auto state = [](bool set, bool value) { return set ? (value ? '1' : '0') : '?'; };
        return {state(update.GetSetEnabled(), update.GetEnabled()), state(update.GetSetChecked(), update.GetChecked())};
    }
};

TEST_F(ToolCommands, TheGitSwitchesFollowTheIntegrationAndReviewModeFlipsTheStoredSetting)
{
    StartFrame();
    vdConfig& config = *vdConfig::Instance();
    struct Row {
        bool git, review;
        const char *enable, *ribbon, *reviewState, *hide;
    };
    // In the first row review mode is stored as on, yet its item must read "00": with Git off it
    // is neither enabled nor checked. With Git on the check follows the stored setting, "11" or
    // "10".
    const Row rows[] = {
        {false, true, "1?", "0?", "00", "0?"},
        {true, true, "0?", "1?", "11", "0?"},
        {true, false, "0?", "1?", "10", "0?"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("git ") + (r.git ? "on" : "off") + ", review " + (r.review ? "on" : "off"));
        config.SetGit(r.git);
        config.SetGitReviewMode(r.review);
        EXPECT_EQ(State(ID_GIT_GIT_ENABLE), r.enable);
        for (int id : {ID_GIT_REPOSITORY_ADD, ID_GIT_REPOSITORY_REFRESH, ID_GIT_REPOSITORY_REFRESH_REPOSITORY,
                       ID_GIT_REPOSITORY_REFRESH_BRANCH})
            EXPECT_EQ(State(id), r.ribbon) << id;
        EXPECT_EQ(State(ID_GIT_BRANCH_REVIEW_MODE), r.reviewState);
        // Neither pane offers a repository to hide or a scanned path to refresh.
        EXPECT_EQ(State(ID_GIT_REPOSITORY_HIDE), r.hide);
        EXPECT_EQ(State(ID_GIT_REPOSITORY_REFRESH_CONFLICTS), r.hide);
    }
    // The last row left review mode off. Starting from on, the first command must store false and
    // the second true, so both directions of the flip are covered.
    config.SetGit(true);
    config.SetGitReviewMode(true);
    Command(ID_GIT_BRANCH_REVIEW_MODE);
    EXPECT_FALSE(config.GitReviewMode());
    EXPECT_EQ(State(ID_GIT_BRANCH_REVIEW_MODE), "10");
    Command(ID_GIT_BRANCH_REVIEW_MODE);
    EXPECT_TRUE(config.GitReviewMode());
}

TEST_F(ToolCommands, EnableGitOpensTheGitPageOfTheOptionsOnceTheCommandHasReturned)
{
    StartFrame();
    wxCommandEvent event(wxEVT_MENU, ID_GIT_GIT_ENABLE);
    // ProcessEvent returns only after the handler has run, so the null check that follows shows
    // the handler itself did not create the dialog.
    frame_->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(frame_->Settings().GetPreferencesDialog(), nullptr) << "queued, not opened inside the menu";
    ASSERT_TRUE(PumpUntil([&] {
        // The pointer stays null until the queued work runs, so it is tested before IsShown on
        // each round of the pump.
        const Configuration* options = frame_->Settings().GetPreferencesDialog();
        return options && options->IsShown();
    }));
    EXPECT_EQ(frame_->Settings().GetPreferencesDialog()->GetCurrentPage(), Configuration::kPageGitIntegration);
    frame_->Settings().GetPreferencesDialog()->Hide();
}

TEST_F(ToolCommands, DisplayChoicesAndPopupsAnswerFromTheSettingsAndTheSessionOnTop)
{
    StartFrame();
    vdConfig& config = *vdConfig::Instance();
    config.SetLockFTP(true);
    config.SetMainTBButtonsState(1); // icons only
    EXPECT_EQ(State(KORTA_FTP_BROWSE), "0?");
    EXPECT_EQ(State(KORTA_FTP_ACCOUNT), "0?");
    EXPECT_EQ(State(ID_VIEW_TBB_ICON_ONLY), "11");
    EXPECT_EQ(State(ID_VIEW_TBB_ICON_TEXT), "10");
    EXPECT_EQ(State(ID_VIEW_TBB_TEXT_ONLY), "10");
    // Without a session the mode popups have nothing to act on; the synchronisation popup still opens one.
    EXPECT_EQ(State(ID_TOOLBAR_TEXT_MODES_POP_UP), "0?");
    EXPECT_EQ(State(ID_TOOLBAR_FOLDER_MODES_POP_UP), "0?");
    EXPECT_EQ(State(ID_TOOLBAR_FOLDER_SYNC_MODES_POP_UP), "10");
    EXPECT_EQ(State(ID_MODE_FOLDER_SYNC_1_3_POP), "??") << "untouched without a session";
    EXPECT_EQ(State(ID_FONT_PLUS), "0?");
    config.SetLockFTP(false);
    EXPECT_EQ(State(KORTA_FTP_BROWSE), "1?");
    // The size items only carry the check: their enabled state is never written.
    const std::string small = State(ID_VIEW_TOOLBAR_SMALL_SIZE);
    // Which size is current is not assumed; the two check characters only have to differ.
    const std::string large = State(ID_VIEW_TOOLBAR_LARGE_SIZE);
    EXPECT_EQ(small[0], '?');
    EXPECT_EQ(large[0], '?');
    EXPECT_NE(small[1], large[1]) << "exactly one size is checked";
}

TEST_F(ToolCommands, SavingToAServerIsOfferedOnlyForASessionWhoseFirstOrThirdFileCameFromOne)
{
    StartFrame();
    EXPECT_EQ(State(KORTA_FTP_SAVE), "0?") << "no session";
    vdMDIChildFrame* s = Open({"a\n", "b\n"});
    ASSERT_NE(s, nullptr);
    vdSessionDetails& d = *s->GetSessionDetails();
    EXPECT_EQ(State(KORTA_FTP_SAVE), "0?") << "local files";
    // The flags count from zero, so index 1 is the second file.
    d.m_bFTPFile[1] = 1;
    EXPECT_EQ(State(KORTA_FTP_SAVE), "0?") << "only the second file is remote";
    d.m_bFTPFile[0] = 1;
    EXPECT_EQ(State(KORTA_FTP_SAVE), "1?");
    // The file flags stay set while the lock is on, so the lock alone turns the item off.
    vdConfig::Instance()->SetLockFTP(true);
    EXPECT_EQ(State(KORTA_FTP_SAVE), "0?") << "remote features locked";
    vdConfig::Instance()->SetLockFTP(false);
    // The third flag is enough by itself, even though this session was opened with two files.
    d.m_bFTPFile = {0, 0, 1};
    EXPECT_EQ(State(KORTA_FTP_SAVE), "1?");
}

TEST_F(ToolCommands, ATextSessionOffersItsOwnFilesToTheBrowserAndThePopupsAndFontsActOnIt)
{
    vdMDIChildFrame* s = Open({"a\n", "b\n"}, {"left.txt", "right.txt"});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(State(ID_VIEW_SHOW_FILE_IN_BROWSER1), "1?");
    EXPECT_EQ(State(ID_VIEW_SHOW_FILE_IN_BROWSER2), "1?");
    EXPECT_EQ(State(ID_VIEW_SHOW_FILE_IN_BROWSER3), "0?") << "a two-way session has no third file";
    EXPECT_EQ(State(ID_VIEW_TOGGLE_BROWSER_VIEW_TBAR), "1?");
    EXPECT_EQ(State(ID_TOOLBAR_TEXT_MODES_POP_UP), "1?");
    EXPECT_EQ(State(ID_TOOLBAR_FOLDER_SYNC_MODES_POP_UP), "10");
    EXPECT_EQ(State(ID_MODE_FOLDER_SYNC_1_3_POP), "0?") << "a text session has no folders to synchronise";
    EXPECT_EQ(State(ID_FONT_MINUS), "1?");

    // The browser is the desktop's opener, here a stand-in on the path that notes what it was given.
    TempDir bin;
    const std::string noted = (bin.path() / "noted").string();
    // The script writes its first argument, without a newline, to the noted file.
    const std::string opener = bin.write("xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted + "'\n").string();
    ::chmod(opener.c_str(), 0755);
    const wxString path = wxGetenv("PATH");
    wxSetEnv("PATH", wxString::FromUTF8(bin.path().string()) + ":" + path);
    Command(ID_VIEW_SHOW_FILE_IN_BROWSER2);
    // The shell creates the file before printf fills it, so existence alone could be seen while it
    // is still empty.
    const bool opened =
        PumpUntil([&] { return std::filesystem::exists(noted) && std::filesystem::file_size(noted) > 0; });
    EXPECT_TRUE(opened) << "no browser was started";
    if (opened) {
        EXPECT_NE(FileText(noted).find("right.txt"), std::string::npos) << FileText(noted);
    }
    // With the first note gone, a file found later can only come from a second launch.
    std::filesystem::remove(noted);
    Command(ID_VIEW_SHOW_FILE_IN_BROWSER3);
    // There is no event to wait for when nothing should happen, so a fixed pause gives a wrongly
    // started script time to write its note.
    wxMilliSleep(300);
    Pump();
    EXPECT_FALSE(std::filesystem::exists(noted)) << "a pane without a file opens nothing";
    // The environment belongs to the whole process, so tests run after this one would otherwise
    // inherit the changed path.
    wxSetEnv("PATH", path);
}

} // namespace
} // namespace vdtest
