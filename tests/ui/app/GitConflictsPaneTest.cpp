// The conflicts pane in a real main frame: a picked file goes to the handler of the pane's requests with its
// special mode; keeping one side of a file a real git merge left writes that side over it, and the file leaves
// the list only when it was written; a file picked to be opened becomes a Git session that compares it.
#include "SessionPageFixture.h"
#include "app/ui/MainFrameGitPanes.h"

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include <wx/dirdlg.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/treectrl.h>

#include "app/TakeSrcKeepTarget.h"
#include "app/ui/ProgramGit.h"
#include "foundation/ui/WindowMessages.h"
#include "git/GitWrapper.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/compare/GitVersionRecords.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/GitConflictScan.h"
#include "git/GitText.h"
#include "git/ResolvedGitFile.h"
#include "git/ui/GitBlameLogDlg.h"
#include "git/ui/GitCombobox.h"
#include "git/ui/GitConflictFilesListCtrl.h"
#include "git/ui/GitHeaderCtrl.h"
#include "git/ui/GitListSelectedItem.h"
#include "sessionframe/ui/SessionPathBoxes.h"
#include "support/Screenshot.h"
#include "widgets/ui/VdxComboBox.h"
#include "foundation/encoding/Utf8Codec.h"
#include "git/ui/GitPanes.h"
#include "git/ui/GitRepositoriesListCtrl.h"
#include "git/ui/GitTreeCtrl.h"
#include "model/Result.h"
#include "session/GitPathKind.h"
#include "support/GitRepo.h"
#include "support/ModalScript.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/ScopedEnv.h"
#include "themes/ui/KortaButton.h"

namespace vdtest {
namespace {

bool Listed(const CVD_WS_GitConflictsPane& pane, const wxString& path)
{
    const std::vector<wxString>& files = pane.GetConflictFiles();
    return std::find(files.begin(), files.end(), path) != files.end();
}

class GitConflictsPane : public SessionPageTest {
protected:
    // Git integration on while it lives.
    struct GitOn {
        GitOn() { vdConfig::Instance()->SetGit(true); }
        ~GitOn() { vdConfig::Instance()->SetGit(false); }
    };
    CVD_WS_GitConflictsPane* StartPane()
    {
        StartFrame();
        // The requests go through a command-line processor as the application's would.
        extensions_ = ReadUserFileExtensions();
        app_ = std::make_unique<vdCmdLineAppState>();
        app_->m_pExtensions = extensions_.get();
        processor_ = std::make_unique<CCmdLineProcessor>(app_.get());
        frame_->GitPanes().SetCommandLineProcessor(processor_.get());
        return dynamic_cast<CVD_WS_GitConflictsPane*>(frame_->GitPanes().GetGitConflictsPane());
    }
    // Runs the window loop until every take-one-side worker has ended and what it posted has been handled.
    static bool WorkersEnded()
    {
        const bool ended = PumpUntil([] { return !IsTakeSrcKeepTargetRunning(); });
        Pump();
        return ended;
    }
};

// The pane's tree, when it has one.
wxTreeCtrl* TreeOf(const wxWindow* pane)
{
    for (wxWindow* child : pane->GetChildren())
        if (auto* tree = dynamic_cast<wxTreeCtrl*>(child))
            return tree;
    return nullptr;
}

TEST_F(GitConflictsPane, AHiddenPaneMakesItsTreeOrListWhenShownOrGivenRows)
{
    CVD_WS_GitConflictsPane* conflicts = StartPane();
    // The Git panes show only with the integration on; turned on after the start, which would have the
    // repositories pane search at once.
    const GitOn gitOn;
    auto* repositories = dynamic_cast<CVD_WS_GitRepositoriesPane*>(frame_->GitPanes().GetGitRepositoriesPane());
    ASSERT_NE(conflicts, nullptr);
    ASSERT_NE(repositories, nullptr);
    for (const wxWindow* pane : {static_cast<wxWindow*>(conflicts), static_cast<wxWindow*>(repositories),
                                 static_cast<wxWindow*>(frame_->GitPanes().GetGitBranchBrowserPane())}) {
        EXPECT_FALSE(pane->IsShown());
        EXPECT_EQ(TreeOf(pane), nullptr) << "a hidden pane waits with its tree";
    }

    // The conflicts pane lists its files on a list of its own, below its header.
    Command(ID_GIT_SHOW_CONFLICTS);
    ASSERT_TRUE(conflicts->IsShownOnScreen());
    EXPECT_EQ(TreeOf(conflicts), nullptr);
    CVDGitConflictFilesListCtrl* list = conflicts->GetConflictsList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsShownOnScreen());
    EXPECT_TRUE(conflicts->GetHeader()->IsShownOnScreen());
    EXPECT_GT(list->GetPosition().y, conflicts->GetHeader()->GetPosition().y);
    conflicts->AddConflictFile("/repo/a.txt");
    EXPECT_EQ(conflicts->GetConflictFiles(), (std::vector<wxString>{"/repo/a.txt"}));

    // Rows a search reports to a pane still hidden are there when it shows.
    stGitListItem item;
    item.wsFullPath_ = L"/work/project";
    item.wsName_ = L"project";
    repositories->AddOrUpdateRepository(item);
    Command(ID_GIT_SHOW_REPOS);
    ASSERT_TRUE(repositories->IsShownOnScreen());
    EXPECT_EQ(TreeOf(repositories), nullptr);
    ASSERT_NE(repositories->GetRepositoriesList(), nullptr);
    EXPECT_TRUE(repositories->GetRepositoriesList()->IsShownOnScreen());
    EXPECT_EQ(repositories->GetRepositoryPaths(), std::vector<std::wstring>{L"/work/project"});
}

TEST_F(GitConflictsPane, APickedFileGoesToTheRequestHandlerAndOnlyAResolvedFileLeavesTheList)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    pane->AddConflictFile("/repo/a.txt");
    pane->AddConflictFile("/repo/b.txt");
    pane->AddConflictFile("/repo/a.txt");
    ASSERT_EQ(pane->GetConflictFiles().size(), 2u);

    std::vector<std::pair<wxString, int>> requests;
    pane->SetFileRequestHandler([&](const wxString& path, int mode) { requests.emplace_back(path, mode); });
    pane->OnGitCFileSelected("/repo/b.txt", VD_GIT_PANE_KEEP_REMOTE | VD_GIT_PANE_FROM_PANE);
    pane->OnGitCFileSelected("", VD_GIT_PANE_KEEP_LOCAL);
    ASSERT_EQ(requests.size(), 1u) << "an empty name asks for nothing";
    EXPECT_EQ(requests[0].first, "/repo/b.txt");
    EXPECT_EQ(requests[0].second, VD_GIT_PANE_KEEP_REMOTE | VD_GIT_PANE_FROM_PANE);

    // As the worker tells it, from its own thread: a file the pane does not list changes nothing.
    for (const char* path : {"/repo/other.txt", "/repo/b.txt"}) {
        auto* record = new stResolvedGitFile;
        record->sPath = path;
        std::thread([pane, record] {
            vd::PostToHandler(pane, vdxWM_GIT_CFILE_DELETE_FROM_LIST, -1, vd::PostedRecord::Data(record));
        }).join();
    }
    EXPECT_TRUE(PumpUntil([&] { return !Listed(*pane, "/repo/b.txt"); }));
    EXPECT_TRUE(Listed(*pane, "/repo/a.txt"));
    EXPECT_EQ(pane->GetConflictFiles().size(), 1u);
}

TEST_F(GitConflictsPane, KeepingASideWritesItOverTheFileAndOnlyAWrittenFileLeavesTheList)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    const GitOn gitOn;
    TempDir repo;
    const GitConflict conflict = MakeGitConflict(repo, "1\n2\n3\n", "1\nL2\n3\n", "1\nR2\n3\n");
    const wxString file = wxString::FromUTF8((repo / "f.txt").string());
    // A listed file that is gone by the time it is picked cannot be resolved.
    const wxString gone = wxString::FromUTF8((repo / "gone.txt").string());
    pane->AddConflictFile(file);
    pane->AddConflictFile(gone);
    ASSERT_TRUE(WorkersEnded()) << "workers of earlier tests have ended";

    pane->OnGitCFileSelected(gone, VD_GIT_PANE_KEEP_LOCAL | VD_GIT_PANE_FROM_PANE);
    // The side compares but cannot be written: the folder takes no file.
    ASSERT_TRUE(ReadOnly(repo.path(), true));
    pane->OnGitCFileSelected(file, VD_GIT_PANE_KEEP_LOCAL | VD_GIT_PANE_FROM_PANE);
    const bool ended = WorkersEnded();
    ASSERT_TRUE(ReadOnly(repo.path(), false));
    ASSERT_TRUE(ended);
    EXPECT_TRUE(Listed(*pane, file)) << "a side that was not written resolves nothing";
    EXPECT_TRUE(Listed(*pane, gone));
    EXPECT_EQ(readBytes(repo / "f.txt"), conflict.file);
    EXPECT_FALSE(std::filesystem::exists(repo / "gone.txt"));

    pane->OnGitCFileSelected(file, VD_GIT_PANE_KEEP_REMOTE | VD_GIT_PANE_FROM_PANE);
    EXPECT_TRUE(PumpUntil([&] { return !Listed(*pane, file); })) << "the resolved file left the list";
    EXPECT_EQ(readBytes(repo / "f.txt"), conflict.theirs);
    EXPECT_TRUE(Listed(*pane, gone));
    EXPECT_TRUE(WorkersEnded());
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 0u) << "a request to keep a side opens no session";
}

// The program closes while a keep-side worker still runs: the worker finishes its file and finds the pane gone
// with the frame, which it must not reach.
TEST_F(GitConflictsPane, AKeepSideWorkerOutlivingThePaneWritesItsFileAndReachesNoPane)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    const GitOn gitOn;
    TempDir repo;
    // Long enough for its compare to outlast the frame's destruction.
    std::string base, ours, theirs;
    for (int i = 0; i < 60000; ++i) {
        const std::string line = std::to_string(i) + "\n";
        base += line;
        ours += i == 30000 ? "ours\n" : line;
        theirs += i == 30000 ? "theirs\n" : line;
    }
    const GitConflict conflict = MakeGitConflict(repo, base, ours, theirs);
    const wxString file = wxString::FromUTF8((repo / "f.txt").string());
    pane->AddConflictFile(file);
    ASSERT_TRUE(WorkersEnded()) << "workers of earlier tests have ended";
    pane->OnGitCFileSelected(file, VD_GIT_PANE_KEEP_REMOTE | VD_GIT_PANE_FROM_PANE);
    ASSERT_TRUE(IsTakeSrcKeepTargetRunning());
    DestroyFrame();
    EXPECT_TRUE(WorkersEnded());
    EXPECT_EQ(readBytes(repo / "f.txt"), conflict.theirs) << "the side was written all the same";
}

TEST_F(GitConflictsPane, TakeAllFromRemoteLeavesTheirSideAndKeepAllLocalOurs)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    const GitOn gitOn;
    TempDir remote, local;
    const GitConflict fromRemote = MakeGitConflict(remote, "1\n2\n3\n", "1\nL2\n3\n", "1\nR2\n3\n");
    const GitConflict keptLocal = MakeGitConflict(local, "a\nb\n", "a\nours\n", "a\ntheirs\n");
    const wxString remoteFile = wxString::FromUTF8((remote / "f.txt").string());
    const wxString localFile = wxString::FromUTF8((local / "f.txt").string());
    pane->AddConflictFile(remoteFile);
    pane->AddConflictFile(localFile);
    ASSERT_TRUE(WorkersEnded()) << "workers of earlier tests have ended";
    RecordingPrompt prompt(wxID_YES);
    CVDGitConflictFilesListCtrl* list = pane->GetConflictsList();
    struct Case {
        wxString file;
        int command;
        std::string left;
    };
    for (const Case& c : {Case{remoteFile, CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_REMOTE, fromRemote.theirs},
                          Case{localFile, CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_LOCAL, keptLocal.ours}}) {
        const std::vector<wxString> rows = pane->GetConflictFiles();
        const auto row = std::find(rows.begin(), rows.end(), c.file);
        ASSERT_NE(row, rows.end());
        list->SelectLine(row - rows.begin());
        wxCommandEvent menu(wxEVT_MENU, c.command);
        pane->ProcessWindowEvent(menu);
        EXPECT_TRUE(PumpUntil([&] { return !Listed(*pane, c.file); })) << c.file;
        EXPECT_TRUE(WorkersEnded());
        EXPECT_EQ(readBytes(std::filesystem::path(c.file.utf8_string())), c.left) << c.file;
        // Resolved for git too, so that the merge can be completed.
        std::string unmerged;
        EXPECT_EQ(Git(std::filesystem::path(c.file.utf8_string()).parent_path(),
                      {"diff", "--name-only", "--diff-filter=U"}, &unmerged),
                  0);
        EXPECT_EQ(unmerged, "") << c.file;
    }
    EXPECT_EQ(prompt.asked, 2);
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 0u) << "taking a side opens no session";
}

// The list's "Take all from..." menu asks the list, and so the pane and the main frame, whether its entries are
// on: they are the pane's own commands for the selected file, whatever session is active (none here).
TEST_F(GitConflictsPane, TakeAllMenuOffersBothSidesForTheSelectedFile)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    TempDir repo;
    MakeGitConflict(repo, "1\n2\n", "1\nL\n", "1\nR\n");
    pane->AddConflictFile(wxString::FromUTF8((repo / "f.txt").string()));
    CVDGitConflictFilesListCtrl* list = pane->GetConflictsList();
    const auto offered = [&] {
        wxMenu menu;
        menu.Append(CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_REMOTE, "remote");
        menu.Append(CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_LOCAL, "local");
        menu.UpdateUI(list->GetEventHandler());
        return std::make_pair(menu.IsEnabled(CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_REMOTE),
                              menu.IsEnabled(CVDGitConflictFilesListCtrl::ID_TAKE_ALL_FROM_LOCAL));
    };
    list->SelectLine(0);
    EXPECT_EQ(offered(), std::make_pair(true, true));
    list->SelectLine(-1);
    EXPECT_EQ(offered(), std::make_pair(false, false)) << "nothing to take without a selected file";
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 0u);
}

TEST_F(GitConflictsPane, ARepositorysResolveConflictsScansItAndBringsThePaneIntoView)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    const GitOn gitOn;
    CGitWrapper& git = ProgramGit();
    git.m_bGit = true;
    TempDir repo;
    MakeGitConflict(repo, "1\n2\n", "1\nL\n", "1\nR\n");
    const wxString root = CGitWrapper::gitpath(wxString::FromUTF8(repo.path().string()).ToStdWstring());
    const wxString file = root + "/f.txt";
    ASSERT_FALSE(pane->IsShownOnScreen());

    // Selecting the repository has the pane follow it without showing it; the button shows it.
    struct Case {
        unsigned long long wParam;
        bool shown;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        pane->ClearGitData();
        ASSERT_TRUE(korta_util::PostMessage(frame_, vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN, c.wParam,
                                            reinterpret_cast<std::uintptr_t>(new wxString(root))));
        ASSERT_TRUE(PumpUntil([&] { return !pane->IsScanningRunning() && Listed(*pane, file); })) << c.wParam;
        EXPECT_EQ(pane->GetLastScannedPath(), root.ToStdWstring());
        EXPECT_EQ(pane->IsShownOnScreen(), c.shown) << c.wParam;
    }
}

// A scan given a file walks the file's folder: that folder joins the combo box and becomes the pane's repository; a
// scan of a folder the combo holds selects it, without a word.
TEST_F(GitConflictsPane, AScannedFolderJoinsTheComboOnceAndBecomesTheCurrentRepository)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    const GitOn gitOn;
    ProgramGit().m_bGit = true;
    TempDir repo;
    MakeGitConflict(repo, "1\n2\n", "1\nL\n", "1\nR\n");
    const wxString root(CGitWrapper::gitpath(wxString::FromUTF8(repo.path().string()).ToStdWstring()));
    gitCombobox* combo = pane->GetFolderCombo();
    ASSERT_NE(combo, nullptr);
    RecordingPrompt prompt;
    const auto scanned = [&] {
        return PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetConflictFiles().size() == 1; });
    };

    // Without the file's own merge session: only the pane's side is looked at here.
    pane->SetFileRequestHandler([](const wxString&, int) {});
    ASSERT_TRUE(pane->StartSearchConflictsThread((root + "/f.txt").ToStdWstring(), vdgit::kConflictScanFileGiven));
    ASSERT_TRUE(scanned());
    ASSERT_TRUE(PumpUntil([&] { return combo->GetCount() == 2u; })) << combo->GetCount();
    EXPECT_EQ(combo->GetString(0), root);
    EXPECT_EQ(pane->GetCurrentRepositoryPath(), root);

    combo->SetSelection(1);
    ASSERT_TRUE(pane->StartSearchConflictsThread((root + "/").ToStdWstring(), 0));
    ASSERT_TRUE(scanned());
    EXPECT_TRUE(PumpUntil([&] { return combo->GetSelection() == 0; })) << "selected, not added again";
    EXPECT_EQ(combo->GetCount(), 2u);
    EXPECT_EQ(prompt.asked, 0);
}

// The folder row: a folder chosen with the browse button or handed over by the repositories pane is scanned and
// joins the combo box and the program's history; one chosen in the combo is scanned again; the same folder browsed
// twice is refused with a word; "<clear history>" in any letter case empties the combo and the history.
TEST_F(GitConflictsPane, TheFolderRowScansWhatItIsGivenAndKeepsTheFoldersInItsHistory)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    const GitOn gitOn;
    ProgramGit().m_bGit = true;
    TempDir first, second;
    MakeGitConflict(first, "1\n2\n", "1\nL\n", "1\nR\n");
    MakeGitConflict(second, "a\nb\n", "a\nL\n", "a\nR\n");
    const auto rootOf = [](const TempDir& repo) {
        return wxString(CGitWrapper::gitpath(wxString::FromUTF8(repo.path().string()).ToStdWstring()));
    };
    const wxString a = rootOf(first), b = rootOf(second);
    gitCombobox* combo = pane->GetFolderCombo();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->GetCount(), 1u);
    EXPECT_EQ(combo->GetString(0), "<clear history>");
    // The program's history of Git folders, which it stores with its other path histories.
    ASSERT_NE(pane->GetFolderHistory(), nullptr);
    const vdxStringList& history = *pane->GetFolderHistory();
    const auto scanned = [&](const wxString& root) {
        return PumpUntil([&] {
            const std::vector<wxString> files = pane->GetConflictFiles();
            return !pane->IsScanningRunning() && !IsConflictsRescanRunning() && files.size() == 1 &&
                   files[0] == root + "/f.txt";
        });
    };
    // The folder picked in the desktop's chooser, through its own widget, and Open pressed there.
    const auto browse = [&](const wxString& folder) {
        ModalScript pick([&](wxDialog* dialog) {
            auto* chooser = wxDynamicCast(dialog, wxDirDialog);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->GetMessage(), "Open folder with conflict files");
            GtkFileChooser* widget = GTK_FILE_CHOOSER(dialog->GetHandle());
            gtk_file_chooser_select_filename(widget, folder.utf8_str());
            PumpUntil([&] {
                gchar* picked = gtk_file_chooser_get_filename(widget);
                const bool done = picked && wxString::FromUTF8(picked) == folder;
                g_free(picked);
                return done;
            });
            gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()), GTK_RESPONSE_ACCEPT);
        });
        wxCommandEvent click(wxEVT_BUTTON, CVD_WS_GitConflictsPane::kOpenButtonId);
        click.SetEventObject(pane->GetOpenButton());
        pane->GetOpenButton()->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(pick.shown, 1);
    };
    const auto choose = [&](const wxString& text) {
        combo->SetValue(text);
        wxCommandEvent chosen(wxEVT_COMBOBOX, CVD_WS_GitConflictsPane::kFolderComboId);
        chosen.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(chosen);
        Pump();
    };

    browse(a);
    ASSERT_TRUE(scanned(a));
    EXPECT_EQ(vdConfig::Instance()->InitPathGitManager(), a) << "the dialog opens there next time";
    EXPECT_EQ(combo->GetString(0), a);
    EXPECT_EQ(history, vdxStringList({a}));

    // The repositories pane's Resolve conflicts: the newest folder on top, the history growing at its end.
    ASSERT_TRUE(korta_util::PostMessage(frame_, vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN, 0,
                                        reinterpret_cast<std::uintptr_t>(new wxString(b))));
    ASSERT_TRUE(scanned(b));
    EXPECT_EQ(combo->GetString(0), b);
    EXPECT_EQ(combo->GetString(1), a);
    EXPECT_EQ(history, vdxStringList({a, b}));

    choose(a);
    ASSERT_TRUE(scanned(a)) << "a folder of the list is scanned again";
    EXPECT_EQ(combo->GetCount(), 3u);
    {
        RecordingPrompt told;
        browse(a);
        EXPECT_EQ(told.asked, 1);
        EXPECT_EQ(told.message, L"The path " + a.ToStdWstring() + L" is already added. Please enter a different path.");
    }
    Pump();
    EXPECT_FALSE(IsConflictsRescanRunning() || pane->IsScanningRunning()) << "a refused folder starts no scan";
    EXPECT_EQ(combo->GetCount(), 3u);

    choose("<CLEAR History>");
    EXPECT_FALSE(IsConflictsRescanRunning() || pane->IsScanningRunning());
    ASSERT_EQ(combo->GetCount(), 1u);
    EXPECT_EQ(combo->GetString(0), "<clear history>");
    EXPECT_TRUE(combo->GetValue().empty());
    EXPECT_TRUE(history.empty());
    EXPECT_TRUE(Listed(*pane, a + "/f.txt")) << "the rows stay";
}

TEST_F(GitConflictsPane, ARepositorysOpenFolderHandsTheFolderToTheDesktopOpenerWhole)
{
    StartPane();
    // A stand-in opener on the path writes down the one argument it was given.
    TempDir bin, repositories;
    const std::filesystem::path told = bin / "told";
    bin.write("xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + told.string() + "'\n");
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    ScopedEnv path("PATH", bin.path().string() + ":" + std::string(std::getenv("PATH")));
    const std::string folder = (repositories / "a 'quoted' $folder").string();
    std::filesystem::create_directories(folder);
    for (const std::string& given : {folder + "/no such", folder + "/"}) {
        std::filesystem::remove(told);
        ASSERT_TRUE(korta_util::PostMessage(frame_, vdxWM_GIT_ON_RP_RESOLVE_OPEN_DIR_BTN, 0,
                                            reinterpret_cast<std::uintptr_t>(new wxString(wxString::FromUTF8(given)))));
        Pump();
        if (given.back() != '/') {
            EXPECT_FALSE(std::filesystem::exists(told)) << "a folder that is not there is not opened";
            continue;
        }
        ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(told) && !readBytes(told).empty(); }));
        EXPECT_EQ(readBytes(told), "1|" + folder);
    }
}

TEST_F(GitConflictsPane, AFilePickedToOpenBecomesAGitSessionThatComparesIt)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    TempDir repo;
    const GitConflict conflict = MakeGitConflict(repo, "1\n2\n3\n", "1\nL2\n3\n", "1\nR2\n3\n");
    const std::string file = (repo / "f.txt").string();
    pane->AddConflictFile(wxString::FromUTF8(file));

    pane->OnGitCFileSelected(wxString::FromUTF8(file), VD_GIT_PANE_FROM_PANE);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);
    vdSessionPage* page = Page(0);
    ASSERT_TRUE(WaitForCompare(page));
    vdMDIChildFrame* s = page->GetSessionFrame();
    vdSessionDetails* d = s->GetSessionDetails();
    EXPECT_EQ(d->GetCompareMode(), VD_MODE_GIT);
    EXPECT_TRUE(d->Git().GetGitSingleFileMode());
    EXPECT_EQ(d->Git().GetGitCreationFlags() & 4, 4u) << "a session asked for from a Git pane";
    EXPECT_EQ(d->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), wxString::FromUTF8(file).ToStdWstring());
    ASSERT_NE(s->GetTextModes()->GetResult12(), nullptr);
    EXPECT_EQ(d->m_nNumBlocks, 1) << "one block for the one conflict";
    EXPECT_EQ(readBytes(repo / "f.txt"), conflict.file) << "opening writes nothing";
    EXPECT_TRUE(Listed(*pane, wxString::FromUTF8(file))) << "an opened file is not resolved yet";
    // Its row shows it open for merging: Blame alone stays offered until the session closes.
    CVDGitConflictFilesListCtrl* list = pane->GetConflictsList();
    ASSERT_NE(list, nullptr);
    const auto mergeOpened = [&] {
        stGitListItem row;
        return list->GetItem(0, row) && (row.iItemState_ & CVDGitListSelectedItem::kStateMergeOpened) != 0 &&
               list->IsFileInOpenedList(row.wsFullPath_.c_str());
    };
    EXPECT_TRUE(mergeOpened());

    // Without the application's processor a request opens nothing.
    frame_->GitPanes().SetCommandLineProcessor(nullptr);
    pane->OnGitCFileSelected(wxString::FromUTF8(file), VD_GIT_PANE_FROM_PANE);
    Pump();
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 1u);

    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSessionsCount() == 0; }));
    EXPECT_FALSE(mergeOpened()) << "the session closed, the file is no longer open for merging";
}

// Names that are not UTF-8 or hold a line feed: the pane's scan lists exactly git's unmerged files, and each one
// picked opens a session on that very file, its conflict compared.
TEST_F(GitConflictsPane, NamesThatAreNotUtf8OrHoldALineFeedAreListedAndOpenAsThemselves)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    GitOn gitOn;
    ProgramGit().m_bGit = true;
    TempDir repo;
    const std::vector<std::string> names{"bad\xFF.txt", "new\nline.txt"};
    ASSERT_EQ(Git(repo, {"init", "-q"}), 0);
    for (const std::string& name : names)
        repo.write(name, "1\n2\n3\n");
    ASSERT_EQ(Git(repo, {"add", "-A"}), 0);
    ASSERT_EQ(Git(repo, {"commit", "-qm", "base"}), 0);
    ASSERT_EQ(Git(repo, {"checkout", "-qb", "side"}), 0);
    for (const std::string& name : names)
        repo.write(name, "1\nR2\n3\n");
    ASSERT_EQ(Git(repo, {"commit", "-qam", "side"}), 0);
    ASSERT_EQ(Git(repo, {"checkout", "-q", "-"}), 0);
    for (const std::string& name : names)
        repo.write(name, "1\nL2\n3\n");
    ASSERT_EQ(Git(repo, {"commit", "-qam", "main"}), 0);
    ASSERT_NE(Git(repo, {"merge", "-q", "side"}), 0);
    std::string out;
    ASSERT_EQ(Git(repo, {"diff", "--name-only", "-z", "--diff-filter=U"}, &out), 0);
    std::set<std::string> unmerged;
    for (std::size_t start = 0, end; (end = out.find('\0', start)) != std::string::npos; start = end + 1)
        unmerged.insert((repo / out.substr(start, end - start)).string());
    ASSERT_EQ(unmerged.size(), 2u);

    const std::wstring root = CGitWrapper::gitpath(vdgit::FromBytes(repo.path().string()));
    ASSERT_TRUE(pane->StartSearchConflictsThread(root, 0));
    ASSERT_TRUE(PumpUntil([&] { return !pane->IsScanningRunning() && pane->GetConflictFiles().size() == 2; }));
    std::set<std::string> listed;
    for (const wxString& path : pane->GetConflictFiles())
        listed.insert(vdgit::ToBytes(path.ToStdWstring()));
    EXPECT_EQ(listed, unmerged);

    for (const wxString& path : pane->GetConflictFiles()) {
        SCOPED_TRACE(testing::PrintToString(vdgit::ToBytes(path.ToStdWstring())));
        const std::size_t before = frame_->GetNotebook()->GetPageCount();
        pane->OnGitCFileSelected(path, VD_GIT_PANE_FROM_PANE);
        ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), before + 1);
        vdSessionPage* page = Page(static_cast<int>(before));
        ASSERT_TRUE(WaitForCompare(page));
        vdMDIChildFrame* s = page->GetSessionFrame();
        EXPECT_TRUE(s->m_sCompareError.empty()) << wxString(s->m_sCompareError).utf8_str();
        EXPECT_EQ(s->GetSessionDetails()->m_nNumBlocks, 1) << "the one conflict of that file";
        EXPECT_EQ(readBytes(s->GetSessionDetails()->GetFileName(1)), "1\nL2\n3\n");
        EXPECT_EQ(readBytes(s->GetSessionDetails()->GetFileName(2)), "1\nR2\n3\n");
        // The path boxes show the name escaped, as the pane's list does; the merged file's box keeps its path
        // byte for byte, also once it had the focus and lost it again.
        const std::wstring escapedName =
            vd::EscapeNameForDisplay(vdgit::FromBytes(std::filesystem::path(vdgit::ToBytes(path.ToStdWstring()))
                                                          .filename()
                                                          .string()));
        for (int n = 1; n <= 3; ++n) {
            vdxComboBox* box = s->PathBoxes().PathBox(n);
            ASSERT_NE(box, nullptr) << n;
            const std::wstring shown = box->GetValue().ToStdWstring();
            EXPECT_EQ(vd::EscapeNameForDisplay(shown), shown) << "box " << n << " shows a raw byte or control character";
            EXPECT_NE(shown.find(escapedName), std::wstring::npos) << n << ": " << wxString(shown).utf8_str();
        }
        vdxComboBox* merged = s->PathBoxes().PathBox(3);
        EXPECT_EQ(vdgit::ToBytes(merged->GetWindowText().ToStdWstring()), vdgit::ToBytes(path.ToStdWstring()));
        wxFocusEvent focus(wxEVT_SET_FOCUS, merged->GetId());
        focus.SetEventObject(merged);
        merged->ProcessWindowEvent(focus);
        merged->KillFocusWrapper(false);
        EXPECT_EQ(vdgit::ToBytes(merged->GetWindowText().ToStdWstring()), vdgit::ToBytes(path.ToStdWstring()));
        EXPECT_EQ(vdgit::ToBytes(s->GetSessionDetails()->GetFileName(3)), vdgit::ToBytes(path.ToStdWstring()));
        EXPECT_EQ(vd::EscapeNameForDisplay(merged->GetValue().ToStdWstring()), merged->GetValue().ToStdWstring());
        frame_->Update();
        TakeScreenshot("git-session-odd-name-" + std::to_string(before));
    }
}

// A conflicted file's Blame: git's blame of the file in the blame dialog, of the working tree unless the branch
// browser shows the file's repository, then at the branch it shows. A file git cannot blame shows nothing.
TEST_F(GitConflictsPane, AConflictedFilesBlameShowsGitsBlameOfItInTheBlameDialog)
{
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    TempDir repo;
    MakeGitConflict(repo, "1\n2\n3\n", "1\nL2\n3\n", "1\nR2\n3\n");
    repo.write("new.txt", "never committed\n");
    const wxString file = wxString::FromUTF8((repo / "f.txt").string());
    const wxString untracked = wxString::FromUTF8((repo / "new.txt").string());
    pane->AddConflictFile(untracked);
    pane->AddConflictFile(file);
    CVDGitConflictFilesListCtrl* list = pane->GetConflictsList();
    ASSERT_NE(list, nullptr);

    struct Shown {
        wxString title;
        std::vector<std::string> texts;
    };
    std::vector<Shown> dialogs;
    ModalScript script([&](wxDialog* dialog) {
        auto* blame = dynamic_cast<CVDGitBlameLogDlg*>(dialog);
        ASSERT_NE(blame, nullptr);
        Shown shown{dialog->GetTitle(), {}};
        for (long row = 0; row < blame->GetList()->GetItemCount(); ++row)
            shown.texts.push_back(blame->GetList()->GetItemText(row, 4).utf8_string());
        dialogs.push_back(std::move(shown));
    });
    const auto blame = [&](int row) {
        list->SelectLine(row);
        ASSERT_EQ(list->GetSelectedItemRow(), row);
        pane->ProcessSelectedItem(CVD_WS_GitConflictsPane::kProcessBlame, row);
    };
    // The file git cannot blame goes first; its worker has long ended when the last dialog below is up.
    blame(0);
    blame(1);
    ASSERT_TRUE(PumpUntil([&] { return !dialogs.empty(); }));
    EXPECT_TRUE(dialogs[0].title.EndsWith(" : f.txt")) << dialogs[0].title;
    EXPECT_EQ(dialogs[0].texts, (std::vector<std::string>{"1", "<<<<<<< HEAD", "L2", "=======", "R2",
                                                           ">>>>>>> theirs", "3"}))
        << "the working tree, markers and all";

    // The branch browser on the file's repository: the blame is of the branch it shows.
    auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_NE(browser, nullptr);
    browser->StartGitBranchesScan1(repo.path().wstring(), 0, L"theirs", L"", true, L"");
    blame(1);
    ASSERT_TRUE(PumpUntil([&] { return dialogs.size() == 2; }));
    EXPECT_EQ(dialogs[1].texts, (std::vector<std::string>{"1", "R2", "3"}));
    // On another repository its branch names nothing here.
    TempDir other;
    ASSERT_EQ(Git(other, {"init", "-q"}), 0);
    browser->StartGitBranchesScan1(other.path().wstring(), 0, L"theirs", L"", true, L"");
    blame(1);
    ASSERT_TRUE(PumpUntil([&] { return dialogs.size() == 3; }));
    EXPECT_EQ(dialogs[2].texts, dialogs[0].texts);
    Pump();
    EXPECT_EQ(dialogs.size(), 3u) << "no dialog for a file git has no blame of";

    // A detached HEAD or a rebase under way: the browser shows git's description in place of a branch name, in
    // git's language (under zh_CN and zh_TW in full-width brackets, with blanks), and the blame is HEAD's. A branch
    // whose name starts like a mark of git's listing is blamed at that branch.
    ASSERT_EQ(Git(repo, {"branch", "+fix", "theirs"}), 0);
    const struct {
        const wchar_t* shown;
        std::vector<std::string> texts;
    } shownBranches[] = {
        {L"(HEAD detached at 1a2b3c4)", {"1", "L2", "3"}},
        {L"(no branch, rebasing theirs)", {"1", "L2", "3"}},
        {L"\uff08\u5934\u6307\u9488\u5728 1a2b3c4 \u5206\u79bb\uff09", {"1", "L2", "3"}},
        {L"\uff08\u982d\u6307\u6a19\u5728 1a2b3c4 \u5206\u96e2\uff09", {"1", "L2", "3"}},
        {L"+fix", {"1", "R2", "3"}},
    };
    for (const auto& c : shownBranches) {
        const std::size_t before = dialogs.size();
        browser->StartGitBranchesScan1(repo.path().wstring(), 0, c.shown, L"", true, L"");
        blame(1);
        ASSERT_TRUE(PumpUntil([&] { return dialogs.size() == before + 1; })) << vdgit::ToBytes(c.shown);
        EXPECT_EQ(dialogs.back().texts, c.texts) << vdgit::ToBytes(c.shown);
    }
    browser->AbortScanning();
}

// The Git menu's file commands act on the file selected in the Git pane that has the focus, or had it last while
// the focus is elsewhere: Diff, Compare Versions and Resolve Conflicts each open their session on it, Blame shows its
// blame. A pane without a selected file leaves them disabled.
TEST_F(GitConflictsPane, TheGitMenusFileCommandsActOnTheFileOfTheLastFocusedGitPane)
{
    // As in the program: a version session lists the file's versions only while the main window exists.
    services_.m_bHasMainWindow = true;
    CVD_WS_GitConflictsPane* pane = StartPane();
    ASSERT_NE(pane, nullptr);
    const GitOn gitOn;
    TempDir repo;
    MakeGitConflict(repo, "1\n2\n3\n", "1\nL2\n3\n", "1\nR2\n3\n");
    const wxString file = wxString::FromUTF8((repo / "f.txt").string());
    pane->AddConflictFile(file);
    Command(ID_GIT_SHOW_CONFLICTS);
    CVDGitConflictFilesListCtrl* list = pane->GetConflictsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSelectedItemRow(), 0);
    const int commands[] = {ID_GIT_FILE_DIFF, ID_GIT_FILE_VERSION_COMPARE, ID_GIT_FILE_RESOLVE_CONFLICTS,
                            ID_GIT_FILE_BLAME};
    for (const int id : commands)
        EXPECT_FALSE(Enabled(id)) << "no Git pane had the focus: " << id;

    const auto focus = [](wxWindow* window) {
        window->SetFocus();
        return PumpUntil([window] { return wxWindow::FindFocus() == window; });
    };
    ASSERT_TRUE(focus(list));
    for (const int id : commands)
        EXPECT_TRUE(Enabled(id)) << id;
    // The focus leaves the Git panes; the commands still work on the conflicts pane's file.
    ASSERT_TRUE(focus(frame_->GetNotebook()));
    EXPECT_EQ(frame_->GitPanes().LastFocusedGitPane(), pane->GetId());
    for (const int id : commands)
        EXPECT_TRUE(Enabled(id)) << id;

    std::vector<std::string> blamed;
    ModalScript script([&](wxDialog* dialog) {
        auto* blame = dynamic_cast<CVDGitBlameLogDlg*>(dialog);
        ASSERT_NE(blame, nullptr);
        for (long row = 0; row < blame->GetList()->GetItemCount(); ++row)
            blamed.push_back(blame->GetList()->GetItemText(row, 4).utf8_string());
    });
    Command(ID_GIT_FILE_BLAME);
    ASSERT_TRUE(PumpUntil([&] { return !blamed.empty(); }));
    EXPECT_EQ(blamed.size(), 7u) << "the working tree's seven lines, markers and all";

    // Each command opens its session; each is let finish its compare before the next.
    const auto opened = [this](int id, std::size_t pages) -> vdSessionDetails* {
        Command(id);
        PumpUntil([&] { return frame_->GetNotebook()->GetPageCount() == pages; });
        if (frame_->GetNotebook()->GetPageCount() != pages || !WaitForCompare(Page(static_cast<int>(pages) - 1)))
            return nullptr;
        return Page(static_cast<int>(pages) - 1)->GetSessionFrame()->GetSessionDetails();
    };
    const vdSessionDetails* diff = opened(ID_GIT_FILE_DIFF, 1);
    ASSERT_NE(diff, nullptr);
    EXPECT_TRUE(diff->Git().GetGitDiffMode(false));
    const vdSessionDetails* versions = opened(ID_GIT_FILE_VERSION_COMPARE, 2);
    ASSERT_NE(versions, nullptr);
    EXPECT_TRUE(versions->Git().GetGitVersionMode());
    const vdSessionDetails* merge = opened(ID_GIT_FILE_RESOLVE_CONFLICTS, 3);
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->Git().GetGitSingleFileMode());
    EXPECT_FALSE(merge->Git().GetGitDiffMode(false));
    EXPECT_EQ(merge->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine), file.ToStdWstring());

    // The branch browser takes the focus: its tree has no row selected, so the commands have no file.
    Command(ID_GIT_SHOW_BRANCHES);
    auto* browser = dynamic_cast<CVD_BranchBrowserPane*>(frame_->GitPanes().GetGitBranchBrowserPane());
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(focus(browser->GetBranchTree()));
    EXPECT_EQ(frame_->GitPanes().LastFocusedGitPane(), browser->GetId());
    for (const int id : commands)
        EXPECT_FALSE(Enabled(id)) << id;
}

} // namespace
} // namespace vdtest
