// The sync row of a folder session, driven by its own controls: " Sync Folders" makes the session a
// synchronisation, the combo box chooses the rule set, "Start Sync" runs it and the Output pane tells the summary;
// afterwards the trees on disk are the ones the rule set asks for.
#include <gtest/gtest.h>

#include <glib.h>

#include <fstream>
#include <functional>

#include <sys/mount.h>
#include <unistd.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/toplevel.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "FolderSessionPageFixture.h"
#include "support/SmallDisk.h"
#include "app/DefaultRules.h"
#include "folders/DirModes.h"
#include "folders/FolderColumns.h"
#include "folders/FolderOpStage.h"
#include "folders/ui/SyncRulesDlg.h"
#include "folders/ui/VDTreeCombo.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "session/CompareSession.h"
#include "sessionframe/ui/folder/FolderOpFrameHost.h"
#include "app/ui/OutputPane.h"
#include "folders/ui/DirAddressBar.h"
#include "foundation/compare/CompareMode.h"
#include "support/Screenshot.h"
#include "config/Config.h"
#include "themes/CompareColours.h"
#include "themes/DisabledColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/KortaButton.h"
#include "themes/ui/KortaSplitterWindow.h"
#include "themes/ui/KortaCheckBox.h"
#include "themes/ui/KortaComboBox.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

class FolderSyncControls : public FolderSessionPage {
protected:
    static void Click(wxButton* button)
    {
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    static void Check(wxCheckBox* box, bool on)
    {
        ASSERT_NE(box, nullptr);
        box->SetValue(on);
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetInt(on ? 1 : 0);
        click.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(click);
    }
    static void Choose(wxComboBox* combo, const wxString& name)
    {
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->SetStringSelection(name)) << name;
        wxCommandEvent pick(wxEVT_COMBOBOX, combo->GetId());
        pick.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(pick);
    }
    // A session over two folders that differ in one file's size, compared and shown.
    vdMDIChildFrame* OpenOneDifference()
    {
        const std::string a = Tree("a", {{"one.txt", "1"}});
        const std::string b = Tree("b", {{"one.txt", "22"}});
        return Open({a, b});
    }
    // The program's rule sets, read from (and saved to) a rules file of the test's home, for the test's length.
    struct ProgramRules {
        wxString file;
        vSyncRules sets;
        ProgramRules()
        {
            ReadDefaultRules(file, sets);
            InstallProgramRuleSets(file, sets);
        }
        ~ProgramRules() { UninstallProgramRuleSets(); }
    };
    // Presses "Customize Rules" of f; in the editor keeps the right side's orphans, renames the shown set "Keep
    // Right Orphans" and presses OK. inspect sees the editor before the edits, shot names a screenshot taken
    // after them. False when no editor came up.
    bool KeepRightOrphansInTheEditor(vdMDIChildFrame* f, const std::function<void(CVD_SyncRulesDlg&)>& inspect = {},
                                     const std::string& shot = {})
    {
        bool edited = false;
        wxTheApp->CallAfter([&] {
            CVD_SyncRulesDlg* d = nullptr;
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* found = dynamic_cast<CVD_SyncRulesDlg*>(w); found && found->IsModal())
                    d = found;
            ASSERT_NE(d, nullptr) << "Customize Rules opened the editor";
            if (inspect)
                inspect(*d);
            auto* orphanRight = dynamic_cast<wxChoice*>(d->FindWindow(CVD_SyncRulesDlg::IDC_RIGHT_ORPHAN));
            orphanRight->SetStringSelection("None");
            wxCommandEvent pick(wxEVT_CHOICE, orphanRight->GetId());
            pick.SetEventObject(orphanRight);
            orphanRight->GetEventHandler()->ProcessEvent(pick);
            auto* name = dynamic_cast<wxComboBox*>(d->FindWindow(CVD_SyncRulesDlg::IDC_RULE_NAME_CMBX));
            name->ChangeValue("Keep Right Orphans");
            wxCommandEvent enter(wxEVT_TEXT_ENTER, name->GetId());
            enter.SetEventObject(name);
            name->GetEventHandler()->ProcessEvent(enter);
            d->Update();
            if (!shot.empty())
                TakeScreenshot(shot);
            edited = true;
            wxCommandEvent ok(wxEVT_BUTTON, CVD_SyncRulesDlg::IDC_RLSDLG_OK_BTN);
            d->FindWindow(CVD_SyncRulesDlg::IDC_RLSDLG_OK_BTN)->GetEventHandler()->ProcessEvent(ok);
        });
        Click(f->View<vdFolderView>().m_pCustomBtn);
        return edited;
    }
};

TEST_F(FolderSyncControls, TheChosenRuleSetSynchronisesTheTreesAndTheSummaryIsTold)
{
    vdConfig::Instance()->SetAppendSummaryToOutputWindow(true);
    const std::string a = Tree("a", {{"changed.txt", "newer on the left"}, {"left-only.txt", "L"}, {"same.txt", "s"}});
    const std::string b = Tree("b", {{"changed.txt", "older"}, {"right-only.txt", "R"}, {"same.txt", "s"}});
    SameTimes(a);
    SameTimes(b);
    SameTimes(fs::path(a) / "changed.txt", 1700000500); // left is newer
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    f->GetSessionDetails()->m_bSyncShowLogInOutWnd = 1;

    // A folder compare offers no synchronisation until the switch is on.
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
    EXPECT_FALSE(f->View<vdFolderView>().SyncStartButton()->IsEnabled());
    Check(f->View<vdFolderView>().SyncFolderCheck(), true);
    ASSERT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    EXPECT_EQ(f->View<vdFolderView>().SyncRulesCombo()->GetCount(), 5u) << "the built-in rule sets";
    Choose(f->View<vdFolderView>().SyncRulesCombo(), "Update Left To Right");
    ASSERT_TRUE(f->View<vdFolderView>().SyncStartButton()->IsEnabled());

    Click(f->View<vdFolderView>().SyncStartButton());
    ASSERT_TRUE(PumpUntil([&] { return !f->View<vdFolderView>().FolderOpRunning() && f->m_bComparisonCompleted; }));
    // Copied to the right: the newer file and the orphan; deleted there: its own orphan. The left stays.
    EXPECT_EQ(Bytes(fs::path(b) / "changed.txt"), "newer on the left");
    EXPECT_EQ(Bytes(fs::path(b) / "left-only.txt"), "L");
    EXPECT_FALSE(fs::exists(fs::path(b) / "right-only.txt"));
    EXPECT_EQ(Bytes(fs::path(a) / "changed.txt"), "newer on the left");
    EXPECT_FALSE(fs::exists(fs::path(a) / "right-only.txt"));
    EXPECT_EQ(fs::last_write_time(fs::path(b) / "changed.txt"), fs::last_write_time(fs::path(a) / "changed.txt"))
        << "the copy keeps its time";

    const std::string out = OutputText();
    for (const char* line : {"Synchronization started.", "Files Copied: 2", "Files Deleted: 1", "Folders Copied: 0",
                             "Synchronization completed."})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
    EXPECT_EQ(out.find("Errors:"), std::string::npos);
    TakeScreenshot("folder-sync-summary");

    // Compared again at the end: the trees are the same, so there is nothing left to start.
    ASSERT_TRUE(PumpUntil([&] { return f->GetSessionDetails()->m_bSame; }));
    EXPECT_FALSE(Row(f->View<vdFolderView>().FolderTree(2), "right-only.txt").IsOk());
    EXPECT_FALSE(f->View<vdFolderView>().SyncStartButton()->IsEnabled());

    // Switched back, the session is a folder compare again.
    Check(f->View<vdFolderView>().SyncFolderCheck(), false);
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
}

// A damaged rules file leaves the program with no rule sets: a sync session still offers the built-in ones, and
// the one it chose rules the run.
TEST_F(FolderSyncControls, ADamagedRulesFileStillLeavesTheBuiltInRuleSetsToSyncWith)
{
    wxString file;
    CVD_RulesList::GetRulesFileName(file, nullptr);
    {
        std::ofstream damaged(file.utf8_string(), std::ios::binary);
        damaged.write("\x02\0\0\0\0\0\0\0\xff\xff\xff\x7f", 12); // a name longer than the file
        ASSERT_TRUE(damaged.flush()) << file;
    }
    ProgramRules program;
    ASSERT_TRUE(program.sets.empty());
    const std::string a = Tree("a", {{"left-only.txt", "L"}});
    const std::string b = Tree("b", {{"right-only.txt", "R"}});
    vdMDIChildFrame* f = OpenTrees({a, b});
    ASSERT_NE(f, nullptr);
    vdFolderView& view = f->View<vdFolderView>();
    Check(view.SyncFolderCheck(), true);
    ASSERT_EQ(view.SyncRulesCombo()->GetCount(), 5u);
    EXPECT_EQ(view.SyncRulesCombo()->GetStringSelection(), "Update Left To Right");
    ASSERT_TRUE(view.SyncStartButton()->IsEnabled());
    Click(view.SyncStartButton());
    ASSERT_TRUE(PumpUntil([&] { return !view.FolderOpRunning() && f->m_bComparisonCompleted; }));
    EXPECT_EQ(Bytes(fs::path(b) / "left-only.txt"), "L");
    EXPECT_FALSE(fs::exists(fs::path(b) / "right-only.txt"));
}

// With "Hide unique files" on, "Update Right To Left" would delete a file on the left only that the view never
// showed: the user is asked first, and No leaves both sides and the session as they were.
TEST_F(FolderSyncControls, HiddenRowsWithWorkAreAskedAboutBeforeTheRun)
{
    const std::string a = Tree("a", {{"changed.txt", "left"}, {"newfile.dat", "only here"}});
    const std::string b = Tree("b", {{"changed.txt", "right, newer"}});
    SameTimes(a);
    SameTimes(b);
    SameTimes(fs::path(b) / "changed.txt", 1700000500);
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    vdFolderView& view = f->View<vdFolderView>();
    Check(view.SyncFolderCheck(), true);
    Choose(view.SyncRulesCombo(), "Update Right To Left");
    f->GetSessionDetails()->SetFilterDirHide(16, -1); // "Hide unique files"
    view.UpdateTreeItems();
    ASSERT_FALSE(Row(view.FolderTree(1), "newfile.dat").IsOk()) << "the view hides it";
    ASSERT_TRUE(Row(view.FolderTree(1), "changed.txt").IsOk());
    {
        RecordingPrompt no(wxID_NO);
        Click(view.SyncStartButton());
        ASSERT_EQ(no.asked, 1);
        EXPECT_EQ(no.message, L"1 item not shown in the view will be synchronized too: 0 copied, 1 deleted.\n"
                              L"Synchronize it as well?");
        EXPECT_FALSE(view.FolderOpRunning());
        EXPECT_EQ(Bytes(fs::path(a) / "newfile.dat"), "only here");
        EXPECT_EQ(Bytes(fs::path(a) / "changed.txt"), "left");
        EXPECT_TRUE(view.SyncStartButton()->IsEnabled()) << "nothing ran: Start is offered again";
    }
    RecordingPrompt yes(wxID_YES);
    Click(view.SyncStartButton());
    ASSERT_TRUE(PumpUntil([&] { return !view.FolderOpRunning() && f->m_bComparisonCompleted; }));
    EXPECT_EQ(yes.asked, 1);
    EXPECT_FALSE(fs::exists(fs::path(a) / "newfile.dat")) << "Yes runs the sync as planned";
    EXPECT_EQ(Bytes(fs::path(a) / "changed.txt"), "right, newer");
}

// A side that refuses writes: the run's copies and deletes fail. With its log off the run still says at its end
// how many items failed and why, and the fresh compare shows the work as not done.
TEST_F(FolderSyncControls, ARunWhoseWorkFailedSaysSoWithoutItsLog)
{
    SmallDisk disk(1 << 20);
    const fs::path right = disk.Mounted() ? disk.path() : dir_.path() / "right";
    fs::create_directories(right);
    std::ofstream(right / "changed.txt", std::ios::binary) << "older";
    std::ofstream(right / "right-only.txt", std::ios::binary) << "R";
    const std::string a = Tree("a", {{"changed.txt", "newer on the left"}, {"left-only.txt", "L"}});
    SameTimes(a);
    SameTimes(right);
    SameTimes(fs::path(a) / "changed.txt", 1700000500); // left is newer
    vdMDIChildFrame* f = Open({a, right.string()});
    ASSERT_NE(f, nullptr);
    f->GetSessionDetails()->m_bSyncShowLogInOutWnd = 0;
    std::string reason = "Permission denied";
    if (disk.Mounted()) {
        ASSERT_EQ(::mount(nullptr, right.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        reason = "Read-only file system";
    } else if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder, and no file system can be mounted here";
    } else {
        fs::permissions(right, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    Check(f->View<vdFolderView>().SyncFolderCheck(), true);
    Choose(f->View<vdFolderView>().SyncRulesCombo(), "Update Left To Right");
    ASSERT_TRUE(f->View<vdFolderView>().SyncStartButton()->IsEnabled());
    Click(f->View<vdFolderView>().SyncStartButton());
    ASSERT_TRUE(PumpUntil([&] { return !f->View<vdFolderView>().FolderOpRunning() && f->m_bComparisonCompleted; }));
    EXPECT_EQ(Bytes(right / "changed.txt"), "older");
    EXPECT_TRUE(fs::exists(right / "right-only.txt"));
    EXPECT_FALSE(fs::exists(right / "left-only.txt"));

    const std::string out = OutputText();
    EXPECT_NE(out.find("Folder Synchronization: 3 items could not be copied or deleted."), std::string::npos) << out;
    for (const std::string& line : {std::string("changed.txt"), std::string("left-only.txt"),
                                    std::string("right-only.txt"), reason})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
    EXPECT_EQ(out.find("Synchronization completed."), std::string::npos) << "the log itself stays off";

    // Compared again: the work is still to do, so the rows keep their actions and Start stays offered.
    ASSERT_TRUE(PumpUntil([&] { return f->m_bComparisonCompleted && !f->View<vdFolderView>().FolderOpRunning(); }));
    EXPECT_FALSE(f->GetSessionDetails()->m_bSame);
    EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(1), "left-only.txt").IsOk());
    EXPECT_TRUE(Row(f->View<vdFolderView>().FolderTree(2), "right-only.txt").IsOk());
    if (!disk.Mounted())
        fs::permissions(right, fs::perms::owner_write, fs::perm_options::add);
}

// Copies that keep no journal (its folder others may write to) are told at the run's end with the log off, and
// not as an error.
TEST_F(FolderSyncControls, ANoticeIsToldWithoutTheLogAndNotAsAnError)
{
    const fs::path shared = dir_.path() / "shared-journals";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all);
    vd::folderop::SetStageJournalFolder(shared.string());
    struct Reset {
        ~Reset() { vd::folderop::SetStageJournalFolder(""); }
    } reset;
    const std::string a = Tree("a", {{"left-only.txt", "L"}});
    const std::string b = Tree("b", {{"right-only.txt", "R"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    f->GetSessionDetails()->m_bSyncShowLogInOutWnd = 0;
    Check(f->View<vdFolderView>().SyncFolderCheck(), true);
    Choose(f->View<vdFolderView>().SyncRulesCombo(), "Update Left To Right");
    Click(f->View<vdFolderView>().SyncStartButton());
    ASSERT_TRUE(PumpUntil([&] { return !f->View<vdFolderView>().FolderOpRunning() && f->m_bComparisonCompleted; }));
    EXPECT_EQ(Bytes(fs::path(b) / "left-only.txt"), "L");

    const std::string out = OutputText();
    const std::string notice = "Folder copies keep no journal in " + shared.string();
    EXPECT_NE(out.find(notice), std::string::npos) << out;
    EXPECT_EQ(out.find("Errors:"), std::string::npos) << out;
    EXPECT_EQ(out.find("could not be copied or deleted"), std::string::npos) << out;
    EXPECT_EQ(out.find("Synchronization completed."), std::string::npos) << "the log itself stays off";
}

// Ticking " Sync Folders" adds the action column to both panes: it lies whole inside each pane, wide enough
// for the widest action, the name column giving up the room.
TEST_F(FolderSyncControls, TheActionColumnFitsInsideEachPane)
{
    const std::string a = Tree("a", {{"a-file-with-a-rather-long-name-on-the-left.txt", "L"}});
    const std::string b = Tree("b", {{"right.txt", "R"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    Check(f->View<vdFolderView>().SyncFolderCheck(), true);
    Pump();
    for (int pane : {1, 2}) {
        SCOPED_TRACE(pane);
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
        const stDirTreeColumnData* action = tree->Columns().Find(kColAction);
        ASSERT_TRUE(action && tree->IsColOn(kColAction));
        int right = 0;
        for (int at = 0; at <= action->iNum; ++at)
            right += tree->GetColumnWidth(at);
        EXPECT_LE(right, tree->GetMainWindow()->GetClientSize().x) << "the action column ends inside the pane";
        int widest = 0;
        for (const char* text : {"Copy->", "<-Copy", "Delete", "None"}) {
            int w = 0, h = 0;
            tree->GetTextExtent(text, &w, &h);
            widest = std::max(widest, w);
        }
        EXPECT_GT(tree->GetColumnWidth(action->iNum), widest);
    }
    TakeScreenshot("folder-sync-action-column");
}

// `vdx -s DIR1 DIR2` opens a synchronisation session: the switch ticked, the action column shown, Start Sync
// ready on the compared folders.
TEST_F(FolderSyncControls, TheSyncSwitchOpensASynchronisationSession)
{
    const std::string a = Tree("a", {{"left.txt", "L"}});
    const std::string b = Tree("b", {{"right.txt", "R"}});
    vdMDIChildFrame* f = Open({"-s", a, b});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    EXPECT_TRUE(f->View<vdFolderView>().SyncFolderCheck()->GetValue());
    EXPECT_EQ(f->GetSessionDetails()->GetDirModes()->GetCompareMode(), VD_MODE_FOLDER_SYNC);
    for (int pane : {1, 2})
        EXPECT_TRUE(f->View<vdFolderView>().FolderTree(pane)->IsColOn(kColAction)) << pane;
    EXPECT_TRUE(f->View<vdFolderView>().SyncRulesCombo()->IsEnabled());
    EXPECT_TRUE(f->View<vdFolderView>().SyncStartButton()->IsEnabled());
}

// The rules editor opened from the row: a rule set renamed and changed there is the session's current set at once,
// is in the program's rules file on disk, and the next synchronisation does what it now says.
TEST_F(FolderSyncControls, RulesEditedInTheEditorAreSavedAndRuleTheNextSync)
{
    ProgramRules rules;
    const std::string a = Tree("a", {{"changed.txt", "newer on the left"}, {"left-only.txt", "L"}});
    const std::string b = Tree("b", {{"changed.txt", "older"}, {"right-only.txt", "R"}});
    SameTimes(a);
    SameTimes(b);
    SameTimes(fs::path(a) / "changed.txt", 1700000500);
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    // In a light theme, the other tests of the row run in the dark one the program starts in.
    SwitchTheme(kortaThemes::ThemeLibrary::MODERN_LIGHT);
    Check(f->View<vdFolderView>().SyncFolderCheck(), true);
    Choose(f->View<vdFolderView>().SyncRulesCombo(), "Update Left To Right");

    ASSERT_TRUE(KeepRightOrphansInTheEditor(
        f,
        [](CVD_SyncRulesDlg& d) {
            EXPECT_EQ(d.GetTitle(), "Rule Customization");
            auto* name = dynamic_cast<wxComboBox*>(d.FindWindow(CVD_SyncRulesDlg::IDC_RULE_NAME_CMBX));
            EXPECT_EQ(name->GetValue(), "Update Left To Right") << "the session's current set is shown";
        },
        "folder-sync-rules-editor"));

    EXPECT_EQ(f->View<vdFolderView>().SyncRulesCombo()->GetStringSelection(), "Keep Right Orphans")
        << "the edited set is current";
    EXPECT_EQ(f->View<vdFolderView>().SyncRulesCombo()->FindString("Update Left To Right"), wxNOT_FOUND)
        << "renamed, not added";
    EXPECT_EQ(f->GetSessionDetails()->m_sCurrentRules, L"Keep Right Orphans");
    // What the program keeps on disk for its next sessions.
    vSyncRules onDisk;
    CVD_RulesList::ReadRulesFile(onDisk, rules.file.wc_str(), nullptr, false);
    ASSERT_EQ(onDisk.size(), 5u);
    const stRules* saved = CVD_RulesList::FindRulesByName(onDisk, L"Keep Right Orphans");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->btRulesID, 1);
    unsigned char left = 0, right = 0;
    CVD_RulesList::FindAction(saved->actions, 5, nullptr, nullptr, left, right, nullptr);
    EXPECT_EQ(left, 4);
    EXPECT_EQ(right, 4) << "orphans on the right are left alone";
    EXPECT_EQ(CVD_RulesList::FindRulesByName(onDisk, L"Update Left To Right"), nullptr);

    ASSERT_TRUE(f->View<vdFolderView>().SyncStartButton()->IsEnabled());
    Click(f->View<vdFolderView>().SyncStartButton());
    ASSERT_TRUE(PumpUntil([&] { return !f->View<vdFolderView>().FolderOpRunning() && f->m_bComparisonCompleted; }));
    EXPECT_EQ(Bytes(fs::path(b) / "changed.txt"), "newer on the left");
    EXPECT_EQ(Bytes(fs::path(b) / "left-only.txt"), "L");
    EXPECT_EQ(Bytes(fs::path(b) / "right-only.txt"), "R") << "kept, as the edited set says";
    EXPECT_FALSE(fs::exists(fs::path(a) / "right-only.txt"));
}

// A rule set edited in one synchronisation session reaches the other open ones at once: renamed there too, still
// their current set, and their rows take its new actions.
TEST_F(FolderSyncControls, RulesEditedInOneSessionReachTheOtherSyncSessions)
{
    ProgramRules rules;
    const std::string a = Tree("a", {{"sub/same.txt", "s"}, {"top.txt", "1"}});
    const std::string b = Tree("b", {{"sub/same.txt", "s"}, {"sub/right-only.txt", "R"}, {"top.txt", "2"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    wxAuiNotebook* book = frame_->GetNotebook();
    const int home = book->GetPageIndex(book->GetCurrentPage());
    Check(f->View<vdFolderView>().SyncFolderCheck(), true);
    Choose(f->View<vdFolderView>().SyncRulesCombo(), "Update Left To Right");

    // The other session: the sub-folders opened from their row, made a synchronisation with the same set.
    const std::size_t pages = book->GetPageCount();
    f->View<vdFolderView>().OpenFolderRow(1, Row(f->View<vdFolderView>().FolderTree(1), "sub"), false);
    ASSERT_TRUE(PumpUntil([&] { return book->GetPageCount() == pages + 1; }));
    vdMDIChildFrame* g = frame_->GetActiveSessionFrame();
    ASSERT_NE(g, f);
    ASSERT_TRUE(PumpUntil([&] {
        return g->m_bComparisonCompleted && Row(g->View<vdFolderView>().FolderTree(2), "right-only.txt").IsOk();
    }));
    Check(g->View<vdFolderView>().SyncFolderCheck(), true);
    Choose(g->View<vdFolderView>().SyncRulesCombo(), "Update Left To Right");
    const auto orphanAction = [&] {
        return g->View<vdFolderView>()
            .GetFolderRow(2, Row(g->View<vdFolderView>().FolderTree(2), "right-only.txt"))
            ->btActionRight;
    };
    ASSERT_NE(orphanAction(), 4) << "the set deletes the right side's orphans";

    book->SetSelection(static_cast<size_t>(home));
    Pump();
    ASSERT_TRUE(KeepRightOrphansInTheEditor(f));

    EXPECT_EQ(g->View<vdFolderView>().SyncRulesCombo()->GetStringSelection(), "Keep Right Orphans")
        << "renamed in the other session";
    EXPECT_EQ(g->View<vdFolderView>().SyncRulesCombo()->FindString("Update Left To Right"), wxNOT_FOUND);
    EXPECT_EQ(g->GetSessionDetails()->m_sCurrentRules, L"Keep Right Orphans");
    EXPECT_EQ(orphanAction(), 4) << "its row keeps the orphan now";
}

// A row's action picked in its action cell is kept in the session's current rule set, so the run, which assigns
// every row its actions again first, does what was picked.
TEST_F(FolderSyncControls, ARowsActionPickedInItsCellRulesTheNextSync)
{
    const std::string a = Tree("a", {{"changed.txt", "newer on the left"}, {"left-only.txt", "L"}});
    const std::string b = Tree("b", {{"changed.txt", "older"}, {"right-only.txt", "R"}});
    SameTimes(a);
    SameTimes(b);
    SameTimes(fs::path(a) / "changed.txt", 1700000500);
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    Check(f->View<vdFolderView>().SyncFolderCheck(), true);
    Choose(f->View<vdFolderView>().SyncRulesCombo(), "Update Left To Right");

    // A press on the row's action cell in a pane opens the combo there; the pick goes through its choice event.
    auto pick = [&](int pane, const std::string& name, const wxString& action) {
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(pane);
        const wxTreeItemId item = Row(tree, name);
        ASSERT_TRUE(item.IsOk()) << name;
        wxRect cell;
        ASSERT_TRUE(tree->GetCellRect(item, tree->Columns().Find(kColAction)->iNum, cell));
        // The pane may show only the start of the cell; the press lands on what is shown.
        const int shown = std::min(cell.GetRight(), tree->GetMainWindow()->GetClientSize().x - 1) - cell.x;
        ASSERT_GT(shown, 0) << "the action cell is on screen";
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(cell.GetPosition() + wxPoint(shown / 2, cell.height / 2));
        press.SetEventObject(tree->GetMainWindow());
        tree->GetMainWindow()->GetEventHandler()->ProcessEvent(press);
        CVD_TreeCombo* combo = tree->ActionCombo();
        ASSERT_TRUE(combo && combo->IsShown()) << name;
        ASSERT_TRUE(combo->SetStringSelection(action)) << action;
        wxCommandEvent chosen(wxEVT_CHOICE, combo->GetId());
        chosen.SetEventObject(combo);
        chosen.SetInt(combo->GetSelection());
        combo->GetEventHandler()->ProcessEvent(chosen);
        wxTheApp->Yield(true);
    };
    pick(2, "right-only.txt", "None");
    pick(1, "left-only.txt", "None");
    const stRules* current = CVD_RulesList::FindRulesByName(f->GetSessionDetails()->GetDirModes()->m_lstRules,
                                                            L"Update Left To Right");
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->actions.size(), 9u) << "one exception for each row, the seven defaults kept";
    const vSyncRules program = vd::DefaultRuleSets();
    EXPECT_EQ(CVD_RulesList::FindRulesByName(program, L"Update Left To Right")->actions.size(), 7u)
        << "the program's sets are left alone";

    Click(f->View<vdFolderView>().SyncStartButton());
    ASSERT_TRUE(PumpUntil([&] { return !f->View<vdFolderView>().FolderOpRunning() && f->m_bComparisonCompleted; }));
    EXPECT_EQ(Bytes(fs::path(b) / "changed.txt"), "newer on the left") << "the rule set's own action still holds";
    EXPECT_EQ(Bytes(fs::path(b) / "right-only.txt"), "R") << "picked: None instead of Delete";
    EXPECT_FALSE(fs::exists(fs::path(b) / "left-only.txt")) << "picked: None instead of Copy";
}

TEST_F(FolderSyncControls, TheSyncRowTakesTheThemeColoursWhenTheThemeChanges)
{
    vdMDIChildFrame* f = OpenOneDifference();
    ASSERT_NE(f, nullptr);
    wxWindow* strip = f->View<vdFolderView>().SyncFolderCheck()->GetParent();
    ASSERT_NE(strip, f) << "the sync row stands on the session's own ground";
    wxWindow* controls[] = {f->View<vdFolderView>().SyncFolderCheck(), f->View<vdFolderView>().m_pRulesCmbxContainer,
                            f->View<vdFolderView>().m_pCustomBtn,      f->View<vdFolderView>().m_pProgresStatic,
                            f->View<vdFolderView>().m_pProgressCtrl,   f->View<vdFolderView>().SyncStartButton(),
                            f->View<vdFolderView>().m_pCancelBtn};
    for (wxWindow* control : controls)
        EXPECT_EQ(control->GetParent(), strip) << control->GetLabel();
    // Check box and buttons paint themselves from the theme; the toolkit's own classes would not.
    EXPECT_NE(dynamic_cast<kortaThemes::kortaCheckBox*>(f->View<vdFolderView>().SyncFolderCheck()), nullptr);
    for (wxButton* button : {f->View<vdFolderView>().m_pCustomBtn, f->View<vdFolderView>().SyncStartButton(),
                             f->View<vdFolderView>().m_pCancelBtn})
        EXPECT_NE(dynamic_cast<kortaThemes::kortaButton*>(button), nullptr) << button->GetLabel();
    auto* combo = dynamic_cast<kortaThemes::kortaComboBox*>(f->View<vdFolderView>().SyncRulesCombo());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetContainer(), f->View<vdFolderView>().m_pRulesCmbxContainer);

    // The first round is the theme the program starts in, before any switch.
    std::vector<wxColour> grounds;
    for (const char* theme : {"", kortaThemes::ThemeLibrary::MODERN_LIGHT, kortaThemes::ThemeLibrary::MIDNIGHT}) {
        SCOPED_TRACE(*theme ? theme : "start");
        if (*theme)
            SwitchTheme(theme);
        const kortaThemes::Theme* current = kortaThemes::ThemeLibrary::Get().GetCurrent(false);
        const kortaThemes::Color groundColour = kortaThemes::GetCompare(current).textCompare.matchText.bg_;
        const wxColour ground = kortaThemes::wxCol(groundColour);
        grounds.push_back(ground);
        EXPECT_EQ(strip->GetBackgroundColour(), ground) << "the row's strip";
        // Fresh colour sets read from the theme now current, not the controls' own copies.
        const kortaThemes::ThemePropertyComboBox comboColours(0);
        // Sync is off: the rules combo shows dimmed against the ground.
        const auto asShown = [&](const kortaThemes::Color& colour) {
            return kortaThemes::wxCol(combo->IsEnabled() ? colour : kortaThemes::GetDisabledColor(combo, colour));
        };
        EXPECT_EQ(combo->GetBackgroundColour(), asShown(comboColours.color.background));
        EXPECT_EQ(combo->GetForegroundColour(), asShown(comboColours.color.text));
        const kortaThemes::ThemePropertyStaticText labelColours(0);
        const kortaThemes::Color text = f->View<vdFolderView>().m_pProgresStatic->IsEnabled()
                                            ? labelColours.color.text
                                            : kortaThemes::GetDisabledColor(groundColour, labelColours.color.text);
        EXPECT_EQ(f->View<vdFolderView>().m_pProgresStatic->GetForegroundColour(), kortaThemes::wxCol(text))
            << "the Progress label, dimmed against the new ground while disabled";
        EXPECT_EQ(kortaThemes::GetParentPanelBgColor(f->View<vdFolderView>().SyncStartButton()), groundColour)
            << "the buttons paint on the strip's ground";
        // The bars above the panes and the bar between them follow the theme too.
        for (vdxDirAddressBar* bar :
             {f->View<vdFolderView>().m_pFMSAddressBar1, f->View<vdFolderView>().m_pFMSAddressBar2})
            EXPECT_EQ(bar->GetBackgroundColour(), ground) << "a folder address bar";
        auto* sash = dynamic_cast<kortaThemes::kortaSashLayoutWindow*>(f->View<vdFolderView>().m_pFMSSash1);
        ASSERT_NE(sash, nullptr);
        const kortaThemes::ThemePropertySashLayoutWindow sashColours(0);
        EXPECT_EQ(sash->GetBackgroundColour(), kortaThemes::wxCol(sashColours.color.background));
        TakeScreenshot(std::string("folder-sync-row-") + (*theme ? theme : "start"));
    }
    EXPECT_NE(grounds[1], grounds[2]) << "a light and a dark theme gave the row one ground";
}

// Start and Cancel follow the session's sync state: nothing in a folder compare, Start alone once the switch is on
// over differing folders, Cancel alone (with the switch and the rule controls off) while the run goes, and after
// Cancel the run stops and Start comes back. The main frame's update rule gives the same states.
TEST_F(FolderSyncControls, StartAndCancelFollowTheSyncStateOfTheSession)
{
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 600; ++i)
        many.push_back({"f" + std::to_string(i) + ".txt", std::string(4096, 'x')});
    const std::string a = Tree("a", many);
    const std::string b = Tree("b", {{"right-only.txt", "R"}});
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    const auto filesOnTheRight = [&] {
        int n = 0;
        for (const auto& e : fs::recursive_directory_iterator(b))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    };
    const auto buttons = [&](bool start, bool cancel) {
        EXPECT_EQ(f->View<vdFolderView>().m_bStartBtnEnable, start);
        EXPECT_EQ(f->View<vdFolderView>().m_bCancelBtnEnable, cancel);
        EXPECT_EQ(f->View<vdFolderView>().SyncStartButton()->IsEnabled(), start);
        EXPECT_EQ(f->View<vdFolderView>().m_pCancelBtn->IsEnabled(), cancel);
        EXPECT_EQ(Enabled(f->View<vdFolderView>().SyncStartButton()->GetId()), start) << "the main frame's rule";
        EXPECT_EQ(Enabled(f->View<vdFolderView>().m_pCancelBtn->GetId()), cancel) << "the main frame's rule";
    };

    {
        SCOPED_TRACE("a folder compare");
        EXPECT_EQ(dm->GetSyncState(), 0);
        buttons(false, false);
        Click(f->View<vdFolderView>().SyncStartButton());
        Click(f->View<vdFolderView>().m_pCancelBtn);
        Click(f->View<vdFolderView>().m_pCustomBtn); // would block on the editor if it opened
        EXPECT_FALSE(f->View<vdFolderView>().FolderOpRunning());
        EXPECT_EQ(f->GetCompareMode(), VD_MODE_FOLDER);
        EXPECT_EQ(filesOnTheRight(), 1);
        EXPECT_TRUE(fs::exists(fs::path(b) / "right-only.txt"));
    }
    {
        SCOPED_TRACE("switched on over differing folders");
        Check(f->View<vdFolderView>().SyncFolderCheck(), true);
        EXPECT_EQ(dm->GetSyncState(), 1);
        buttons(true, false);
        EXPECT_TRUE(f->View<vdFolderView>().SyncFolderCheck()->IsEnabled());
        EXPECT_TRUE(f->View<vdFolderView>().SyncRulesCombo()->IsEnabled());
    }
    {
        SCOPED_TRACE("running");
        Choose(f->View<vdFolderView>().SyncRulesCombo(), "Update Left To Right");
        Click(f->View<vdFolderView>().SyncStartButton());
        ASSERT_TRUE(f->View<vdFolderView>().FolderOpRunning());
        buttons(false, true);
        EXPECT_FALSE(f->View<vdFolderView>().m_bSyncChkBoxEnable);
        EXPECT_FALSE(f->View<vdFolderView>().SyncFolderCheck()->IsEnabled());
        EXPECT_FALSE(f->View<vdFolderView>().SyncRulesCombo()->IsEnabled());
        EXPECT_FALSE(f->View<vdFolderView>().m_pCustomBtn->IsEnabled());
    }
    {
        SCOPED_TRACE("cancelled");
        Click(f->View<vdFolderView>().m_pCancelBtn);
        EXPECT_TRUE(dm->Session().IsStopped()) << "the run was asked to stop";
        buttons(true, false);
        EXPECT_TRUE(f->View<vdFolderView>().m_bSyncChkBoxEnable);
        ASSERT_TRUE(PumpUntil([&] { return !f->View<vdFolderView>().FolderOpRunning() && f->m_bComparisonCompleted; }));
    }
    {
        SCOPED_TRACE("compared again after the stopped run");
        EXPECT_LT(filesOnTheRight(), 600) << "the stop came before the end of the copies";
        EXPECT_FALSE(f->GetSessionDetails()->m_bSame);
        EXPECT_EQ(dm->GetSyncState(), 1);
        buttons(true, false);
        EXPECT_TRUE(f->View<vdFolderView>().SyncFolderCheck()->IsEnabled());
        EXPECT_EQ(f->View<vdFolderView>().m_pProgresStatic->GetLabel(), "Progress")
            << "no caption of the stopped run is left";
    }
    {
        SCOPED_TRACE("run to the end: the folders are the same");
        Click(f->View<vdFolderView>().SyncStartButton());
        ASSERT_TRUE(PumpUntil([&] { return !f->View<vdFolderView>().FolderOpRunning() && f->m_bComparisonCompleted; }));
        ASSERT_TRUE(PumpUntil([&] { return f->GetSessionDetails()->m_bSame; }));
        EXPECT_EQ(filesOnTheRight(), 600);
        EXPECT_EQ(dm->GetSyncState(), 0);
        buttons(false, false);
        EXPECT_TRUE(f->View<vdFolderView>().SyncFolderCheck()->IsEnabled());
        Click(f->View<vdFolderView>().m_pCancelBtn);
        buttons(false, false);
        EXPECT_EQ(dm->GetSyncState(), 0);
    }
    {
        SCOPED_TRACE("switched off and on again over the same folders");
        Check(f->View<vdFolderView>().SyncFolderCheck(), false);
        buttons(false, false);
        Check(f->View<vdFolderView>().SyncFolderCheck(), true);
        buttons(false, false);
    }
}

// The run's progress reaches the sync row, not the status bar, while the session may be synchronised: the step's
// text beside the gauge, sized to it, and the gauge's position; the last step shows "Progress" and gives the go
// tool its refresh state. In a folder compare the same steps go to the status bar.
TEST_F(FolderSyncControls, TheRunsProgressShowsInTheSyncRow)
{
    vdMDIChildFrame* f = OpenOneDifference();
    ASSERT_NE(f, nullptr);
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    wxStatusBar* bar = frame_->GetStatusBar();
    Check(f->View<vdFolderView>().SyncFolderCheck(), true);
    ASSERT_EQ(dm->GetSyncState(), 1);
    Pump();
    const wxString barBefore = bar->GetStatusText(1);

    // Which way each posted step went, seen before the main frame takes it.
    struct Routes {
        std::vector<std::pair<bool, std::wstring>> steps; // (to the sync row, text)
        void Sync(wxEvent& e) { Note(true, e); }
        void Bar(wxEvent& e) { Note(false, e); }
        void Note(bool sync, wxEvent& e)
        {
            auto* command = dynamic_cast<wxCommandEvent*>(&e);
            auto* info = command ? dynamic_cast<STATUSINFO*>(command->GetClientObject()) : nullptr;
            if (info && !info->text_.empty())
                steps.push_back({sync, info->text_});
            e.Skip();
        }
    } routes;
    frame_->Bind(vdxEVT_SYNC_PRGRS_UPDATE, &Routes::Sync, &routes);
    frame_->Bind(vdxEVT_WM_STATUS_BAR_WRITE, &Routes::Bar, &routes);
    struct Unbind {
        wxWindow* frame;
        Routes* routes;
        ~Unbind()
        {
            frame->Unbind(vdxEVT_SYNC_PRGRS_UPDATE, &Routes::Sync, routes);
            frame->Unbind(vdxEVT_WM_STATUS_BAR_WRITE, &Routes::Bar, routes);
        }
    } unbind{frame_, &routes};

    // Wide enough for the step's whole text beside the buttons.
    frame_->SetSize(1400, frame_->GetSize().y);
    Pump();
    vdFolderOpFrameHost host(*dm, f, VD_MODE_FOLDER_SYNC, 1);
    host.Progress("Copying one.txt", 3, 10);
    ASSERT_TRUE(PumpUntil([&] { return f->View<vdFolderView>().m_pProgresStatic->GetLabel() == "Copying one.txt"; }));
    EXPECT_EQ(f->View<vdFolderView>().m_pProgressCtrl->GetValue(), 30);
    int w = 0, h = 0;
    f->View<vdFolderView>().m_pProgresStatic->GetTextExtent("Copying one.txt", &w, &h);
    EXPECT_EQ(f->View<vdFolderView>().m_pProgresStatic->GetMinSize(), wxSize(w + 10, h));
    EXPECT_LE(f->View<vdFolderView>().m_pCancelBtn->GetRect().GetRight(),
              f->View<vdFolderView>().m_pCancelBtn->GetParent()->GetClientSize().x);
    EXPECT_EQ(bar->GetStatusText(1), barBefore) << "the status bar is left alone";
    EXPECT_EQ(routes.steps, (std::vector<std::pair<bool, std::wstring>>{{true, L"Copying one.txt"}}));
    f->Refresh();
    f->Update();
    Pump();
    TakeScreenshot("folder-sync-progress");
    SwitchTheme(kortaThemes::ThemeLibrary::MODERN_LIGHT);
    TakeScreenshot("folder-sync-progress-light");

    // A step with no text, for no particular pane, changes nothing.
    STATUSINFO empty;
    empty.nPaneNum = -1;
    empty.pos_ = 90;
    empty.iCompareMode = VD_MODE_FOLDER_SYNC;
    vdxPostPrgrsMessage(empty, true);
    Pump();
    EXPECT_EQ(f->View<vdFolderView>().m_pProgresStatic->GetLabel(), "Copying one.txt");
    EXPECT_EQ(f->View<vdFolderView>().m_pProgressCtrl->GetValue(), 30);

    f->SetGoBtnState(VD_GO_READY, false);
    host.Progress("Copying one.txt", 10, 10);
    ASSERT_TRUE(PumpUntil([&] { return f->View<vdFolderView>().m_pProgresStatic->GetLabel() == "Progress"; }));
    EXPECT_EQ(f->View<vdFolderView>().m_pProgressCtrl->GetValue(), 100);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_REFRESH);

    // Switched off, the session's steps are the status bar's.
    Check(f->View<vdFolderView>().SyncFolderCheck(), false);
    vdFolderOpFrameHost merge(*dm, f, VD_MODE_FOLDER, 1);
    routes.steps.clear();
    merge.Progress("Folder Mode - merging files", 1, 2);
    ASSERT_TRUE(PumpUntil([&] { return !routes.steps.empty(); }));
    Pump();
    EXPECT_EQ(routes.steps, (std::vector<std::pair<bool, std::wstring>>{{false, L"Folder Mode - merging files"}}));
    EXPECT_EQ(f->View<vdFolderView>().m_pProgresStatic->GetLabel(), "Progress");
    EXPECT_EQ(f->View<vdFolderView>().m_pProgressCtrl->GetValue(), 100);
}

// A step's caption longer than the row's room is cut, its whole text in its tooltip: "Start Sync" and "Cancel
// Sync" keep their widths inside the row, so a running synchronisation can still be stopped. Given room again,
// the caption shows whole.
TEST_F(FolderSyncControls, ALongStepCaptionLeavesStartAndCancelTheirRoom)
{
    vdMDIChildFrame* f = OpenOneDifference();
    ASSERT_NE(f, nullptr);
    frame_->SetSize(1050, 700); // the program's first size
    CDirModes* dm = f->GetSessionDetails()->GetDirModes();
    vdFolderView& view = f->View<vdFolderView>();
    Check(view.SyncFolderCheck(), true);
    Pump();
    ASSERT_TRUE(view.SyncStartButton()->IsShown() && view.m_pCancelBtn->IsShown());
    const wxString step = "Folder Synchronization merging files";
    int textW = 0, textH = 0;
    view.m_pProgresStatic->GetTextExtent(step, &textW, &textH);
    const auto keepsTheButtons = [&] {
        for (wxButton* button : {view.SyncStartButton(), view.m_pCancelBtn})
            EXPECT_GE(button->GetSize().x, button->GetBestSize().x) << button->GetLabel();
        EXPECT_LE(view.m_pCancelBtn->GetRect().GetRight(), view.m_pCancelBtn->GetParent()->GetClientSize().x);
        EXPECT_LE(view.m_pProgresStatic->GetRect().GetRight(), view.m_pProgressCtrl->GetRect().GetLeft())
            << "the caption stays left of the gauge";
    };

    vdFolderOpFrameHost host(*dm, f, VD_MODE_FOLDER_SYNC, 1);
    host.Progress(step, 1, 10);
    ASSERT_TRUE(PumpUntil([&] { return view.m_pProgresStatic->GetLabel() == step; }));
    Pump();
    {
        SCOPED_TRACE("at the first size");
        keepsTheButtons();
        EXPECT_LT(view.m_pProgresStatic->GetSize().x, textW) << "the caption is cut";
        EXPECT_EQ(view.m_pProgresStatic->GetToolTipText(), step);
        TakeScreenshot("folder-sync-long-step");
    }
    {
        SCOPED_TRACE("the main frame widened");
        frame_->SetSize(1600, 700);
        ASSERT_TRUE(PumpUntil([&] { return view.m_pProgresStatic->GetMinSize().x == textW + 10; }));
        Pump();
        keepsTheButtons();
        EXPECT_EQ(view.m_pProgresStatic->GetToolTipText(), "") << "nothing is cut";
    }
    {
        SCOPED_TRACE("narrowed again");
        frame_->SetSize(1050, 700);
        ASSERT_TRUE(PumpUntil([&] { return view.m_pProgresStatic->GetMinSize().x < textW; }));
        Pump();
        keepsTheButtons();
        EXPECT_EQ(view.m_pProgresStatic->GetToolTipText(), step);
    }
    // The run's end gives the caption back its own size.
    host.Progress(step, 10, 10);
    ASSERT_TRUE(PumpUntil([&] { return view.m_pProgresStatic->GetLabel() == "Progress"; }));
    EXPECT_EQ(view.m_pProgresStatic->GetMinSize(), wxDefaultSize);
    EXPECT_EQ(view.m_pProgresStatic->GetToolTipText(), "");
}

// As the session narrows, "Start Sync" goes with the gauge and its text, then "Cancel Sync"; the switch, the rule
// set and "Customize Rules" stay; a session too narrow to judge keeps the row as it was.
TEST_F(FolderSyncControls, TheRowDropsStartThenCancelAsTheSessionNarrows)
{
    vdMDIChildFrame* f = OpenOneDifference();
    ASSERT_NE(f, nullptr);
    Check(f->View<vdFolderView>().SyncFolderCheck(), true);
    // Each control as wide as it asks to be, hidden or squeezed.
    const int kept = f->View<vdFolderView>().m_pRulesCmbxContainer->GetBestSize().x +
                     f->View<vdFolderView>().m_pCustomBtn->GetBestSize().x +
                     f->View<vdFolderView>().SyncStartButton()->GetBestSize().x +
                     f->View<vdFolderView>().SyncFolderCheck()->GetBestSize().x;
    const int cancel = f->View<vdFolderView>().m_pCancelBtn->GetBestSize().x;
    const int height = f->GetSize().y;
    struct Case {
        int width;
        bool start, cancel;
    };
    const Case cases[] = {{kept + cancel + 41, true, true},
                          {kept + 41, false, true},
                          {kept + 40, false, false},
                          {59, false, false}, // left as the last width made it
                          {kept + cancel + 41, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        f->SetSize(c.width, height);
        f->View<vdFolderView>().SetFolderSyncRuleControlsLayout();
        EXPECT_EQ(f->View<vdFolderView>().SyncStartButton()->IsShown(), c.start);
        EXPECT_EQ(f->View<vdFolderView>().m_pProgressCtrl->IsShown(), c.start);
        EXPECT_EQ(f->View<vdFolderView>().m_pProgresStatic->IsShown(), c.start);
        EXPECT_EQ(f->View<vdFolderView>().m_pCancelBtn->IsShown(), c.cancel);
        EXPECT_TRUE(f->View<vdFolderView>().SyncFolderCheck()->IsShown() &&
                    f->View<vdFolderView>().m_pRulesCmbxContainer->IsShown() &&
                    f->View<vdFolderView>().m_pCustomBtn->IsShown());
    }
    // The session's own size events apply the same rule.
    f->SetSize(kept + 41, height);
    wxSizeEvent resized(f->GetSize(), f->GetId());
    resized.SetEventObject(f);
    f->GetEventHandler()->ProcessEvent(resized);
    EXPECT_FALSE(f->View<vdFolderView>().SyncStartButton()->IsShown());
    EXPECT_TRUE(f->View<vdFolderView>().m_pCancelBtn->IsShown());
}


// Every child of a scrolled window is moved with a scroll, and the toolkit complains of each hidden one: the
// panes' action drop-down, hidden until an action cell is clicked, must not lie in the scrolled rows then.
TEST_F(FolderSyncControls, APageScrollOfAPaneMakesTheToolkitComplainOfNothing)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 120; ++i)
        files.push_back({"file-" + std::to_string(100 + i) + ".txt", i % 3 ? "x" : "y"});
    const std::string a = Tree("a", files);
    for (auto& file : files)
        file.second = "x";
    const std::string b = Tree("b", files);
    vdMDIChildFrame* f = Open({a, b});
    ASSERT_NE(f, nullptr);
    Check(f->View<vdFolderView>().SyncFolderCheck(), true); // the action cells show in a synchronising session
    Pump();
    // The toolkit's complaints are counted while the test runs, whichever way it ends.
    struct Complaints {
        int count = 0;
        guint handler = g_log_set_handler(
            "Gtk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer n) { ++*static_cast<int*>(n); }, &count);
        ~Complaints() { g_log_remove_handler("Gtk", handler); }
    } logged;
    const int& complaints = logged.count;
    CVDTreeCtrlEx* one = f->View<vdFolderView>().FolderTree(1);
    ASSERT_NE(one->ActionCombo(), nullptr);
    auto pages = [&] {
        for (int n = 0; n < 4; ++n) {
            one->KeyScroll(n % 2 ? WXK_PAGEUP : WXK_PAGEDOWN);
            f->View<vdFolderView>().FolderPaneScrolled(1, one->GetScrollPos(wxVERTICAL));
            Pump();
        }
    };
    one->KeyScroll(WXK_PAGEDOWN);
    Pump();
    EXPECT_GT(one->GetScrollPos(wxVERTICAL), 0) << "the page scrolls";
    pages();
    EXPECT_EQ(complaints, 0) << "before the combo was ever shown";
    // Shown over an action cell and hidden again by a click elsewhere, then scrolled. Rows kept out of the
    // synchronisation (equal files here) show none: the first page's rows are tried in turn.
    auto press = [&](wxPoint at) {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetPosition(at);
        down.SetEventObject(one->GetMainWindow());
        one->GetMainWindow()->GetEventHandler()->ProcessEvent(down);
        Pump();
    };
    wxRect cell;
    wxTreeItemId row = one->GetFirstVisibleItem();
    for (int n = 0; n < 10 && row.IsOk() && !one->ActionCombo()->IsShown(); ++n, row = one->GetNextVisible(row)) {
        ASSERT_TRUE(one->GetCellRect(row, one->Columns().Find(kColAction)->iNum, cell));
        // The pane may show only the start of the cell; the press lands on what is shown.
        const int shown = std::min(cell.GetRight(), one->GetMainWindow()->GetClientSize().x - 1) - cell.x;
        ASSERT_GT(shown, 0) << "the action cell is on screen";
        press(cell.GetPosition() + wxPoint(shown / 2, cell.height / 2));
    }
    EXPECT_TRUE(one->ActionCombo()->IsShown());
    EXPECT_EQ(one->ActionCombo()->GetParent(), one->GetMainWindow());
    press(wxPoint(5, cell.y + 2));
    EXPECT_FALSE(one->ActionCombo()->IsShown());
    pages();
    EXPECT_EQ(complaints, 0) << "after it was shown and hidden";
}

} // namespace
} // namespace vdtest
