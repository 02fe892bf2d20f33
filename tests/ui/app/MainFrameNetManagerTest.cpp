// The main window's remote-file manager: made with the window from the stored accounts, the accounts through
// which sessions reach servers, and gone with the window. Remote pairs named on the command line, text and
// binary, are fetched with the stored account of their server and compared; a binary pane whose file cannot be
// fetched is told, with the reason, and not compared.
#include <gtest/gtest.h>

#include <filesystem>

#include "SessionPageFixture.h"
#include "app/RemoteAccountsLocation.h"
#include "app/ui/MainFrameNetManager.h"
#include "app/ui/RemoteService.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "net/CredentialCache.h"
#include "net/NetAccounts.h"
#include "net/NetManager.h"
#include "net/ProgramNetManager.h"
#include "net/RemoteBridge.h"
#include "commands/CommandIds.h"
#include "net/ui/NetAccountManager.h"
#include "net/ui/NetFileDialog.h"
#include "net/ui/NetWindowsUi.h"
#include "support/LoopbackServer.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "support/ModalAnswers.h"
#include "widgets/ui/FileErrorDialog.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// Runs the main window against an FTP server on the same machine, with accounts written to the
// options before the window reads them. This helper gives the program's current manager, or null
// when the callback is not run because there is none. The tests use it to follow the manager's
// life, which begins and ends with the window, so the pointer must not be used after the window is
// destroyed. The later tests take remote files from the command line through the stored account to
// a local copy and a finished comparison.
korta::NetManager* ProgramManager()
{
    korta::NetManager* found = nullptr;
    vd::WithProgramNetManager([&](korta::NetManager& manager) { found = &manager; });
    return found;
}

// Whether a text of the window (or its children) holds `part`.
bool ShowsTextWith(wxWindow* w, const wxString& part)
{
    // Only static labels are looked at, and case counts. The search goes down through the children
    // and stops at the first match.
    if (auto* label = dynamic_cast<wxStaticText*>(w); label && label->GetLabel().Contains(part))
        return true;
    for (wxWindow* child : w->GetChildren())
        if (ShowsTextWith(child, part))
            return true;
    return false;
}

class MainWindowRemoteManager : public SessionPageTest {
protected:
    void SetUp() override
    {
        // The transfer layer is initialised before it is asked whether it is ready; if it is not,
        // its own explanation becomes the failure message.
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        server_ = std::make_unique<LoopbackServer>(LoopbackServer::Kind::Ftp);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
    }
    void TearDown() override
    {
        // The window goes first, while the server its manager may be talking to is still there.
        // Tests that have already destroyed their window pass through here too. The password cache
        // is not part of the window, so it is cleared separately to keep one test's login out of
        // the next.
        DestroyFrame();
        korta::ClearFTPCachedPassword();
        server_.reset();
    }
    // The account of the loopback server, and one of another port on the same host, in the options' store.
    void StoreAccounts()
    {
        // Writes to the options' store and not to a running manager, so the tests call this before
        // they start the window.
        korta::NetAccounts store(CreateAccountStoreDescriptor(*vdConfig::Instance()));
        ASSERT_TRUE(store.LoadAccounts());
        korta::AccountList list;
        // No password is among the stored values, so the tests that fetch files put one in the
        // password cache under the account's id.
        const auto account = [&](const char* id, const char* name, int port) {
            return korta::AccountData{{korta::keys::kAccountId, id},
                                      {korta::keys::kAccountName, name},
                                      {korta::keys::kAccountType, "FTP"},
                                      {korta::keys::kProtocol, "FTP"},
                                      {korta::keys::kServerAddress, "127.0.0.1"},
                                      {korta::keys::kPort, wxString::Format("%d", port)},
                                      {korta::keys::kUserName, wxString::FromUTF8(server_->user)},
                                      {korta::keys::kNoPassword, "false"},
                                      {korta::keys::kPassiveMode, "true"}};
        };
        list.Insert(account("LOOP", "loopback", server_->port));
        // Differs from the first account in its port but not in host or user: with the server on
        // 2121 this one says 2122. A lookup that ignored the port could not tell the two apart.
        list.Insert(account("OTHER", "other port", server_->port + 1));
        store.SetAccountList(list);
        ASSERT_TRUE(store.SaveAccounts());
    }
    // The name is a path below the server's root folder, and the port is the one stored in the
    // "LOOP" account.
    std::string Url(const std::string& name) const
    {
        return "ftp://127.0.0.1:" + std::to_string(server_->port) + "/" + name;
    }

    std::unique_ptr<LoopbackServer> server_;
};

TEST_F(MainWindowRemoteManager, TheWindowsManagerHoldsTheStoredAccountsWhileTheWindowLives)
{
    StoreAccounts();
    EXPECT_EQ(ProgramManager(), nullptr) << "no window, no manager";
    StartFrame();
    ASSERT_NE(ProgramManager(), nullptr);
    // The manager registered for the program and the one the window holds must be the same object.
    EXPECT_EQ(ProgramManager(), frame_->NetManagerHost().Manager());
    EXPECT_TRUE(frame_->NetManagerHost().Started()) << "the accounts were read";
    const korta::AccountList accounts = ProgramManager()->Accounts().GetAccountList();
    EXPECT_TRUE(accounts.Find("LOOP"));
    EXPECT_TRUE(accounts.Find("OTHER"));
    EXPECT_FALSE(frame_->NetManagerHost().ChangeAccountStore()) << "the options name the store it has";

    // Made before the installed bridge is asked for, and still in scope after the window is gone,
    // so the last check can use the same bridge without a manager.
    vd::RemoteService service;
    vd::RemoteBridge* bridge = vd::InstalledRemoteBridge();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->AccountFor(wxString(), wxString::FromUTF8(Url("a.txt"))), "LOOP")
        << "a URL finds the account of its exact server";
    DestroyFrame();
    EXPECT_EQ(ProgramManager(), nullptr) << "shut down with the window";
    EXPECT_EQ(bridge->AccountFor(wxString(), wxString::FromUTF8(Url("a.txt"))), wxString())
        << "no manager, no account";
}

TEST_F(MainWindowRemoteManager, TheOpenDialogsStateOutlivesTheWindowInTheOptions)
{
    StoreAccounts();
    StartFrame();
    korta::NetManager* manager = frame_->NetManagerHost().Manager();
    korta::NET_SHOW_FILEDLG_PARAMS params;
    ASSERT_TRUE(manager->ShowNetOpenDialog(frame_, params));
    NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
    ASSERT_NE(dlg, nullptr);
    // Setting a checkbox from code sends no event, so the event a user's click would cause is
    // built and sent by hand. The lambda holds this window's dialog and must not be used after the
    // window is destroyed.
    const auto tick = [dlg](wxCheckBox* box, int id, bool value) {
        box->SetValue(value);
        wxCommandEvent ticked(wxEVT_CHECKBOX, id);
        ticked.SetEventObject(box);
        ticked.SetInt(value ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(ticked);
    };
    tick(dlg->checkboxHideDirectories_, NetFileDialog::ID_CHECKBOX_HIDE_DIRECTORIES, true);
    tick(dlg->checkboxClose_, NetFileDialog::ID_CHECKBOX_CLOSE, false);
    wxListEvent bySize(wxEVT_LIST_COL_CLICK, NetFileDialog::ID_LISTCTRL_DIRECTORY);
    bySize.SetEventObject(dlg->listRemoteFiles_);
    // Column 1 is the size column, as the sort type checked below confirms.
    bySize.m_col = 1;
    dlg->listRemoteFiles_->GetEventHandler()->ProcessEvent(bySize);
    dlg->choiceAccounts_->SetStringSelection("other port");
    // Selecting a string from code sends no event either, so the dialog is told of the new account
    // by hand.
    wxCommandEvent chosen(wxEVT_CHOICE, NetFileDialog::ID_CHOICE_ACCOUNTS);
    chosen.SetEventObject(dlg->choiceAccounts_);
    chosen.SetInt(dlg->choiceAccounts_->GetSelection());
    dlg->choiceAccounts_->GetEventHandler()->ProcessEvent(chosen);
    // Confirms that the dialog took the changes, so a failure after the window closes points at
    // the saving.
    ASSERT_EQ(dlg->GetCurrentAccountId(), "OTHER");
    ASSERT_EQ(dlg->GetSortType(), korta::SORT_SIZE);
    vdConfig* config = vdConfig::Instance();
    EXPECT_TRUE(config->DialogCloseAfterTransfer()) << "nothing written while the window lives";

    DestroyFrame();
    EXPECT_TRUE(config->DialogHideRemoteDirectories());
    EXPECT_FALSE(config->DialogCloseAfterTransfer());
    EXPECT_EQ(config->DialogSortType(), static_cast<int>(korta::SORT_SIZE));
    EXPECT_EQ(config->DialogLastAccount(), "OTHER");

    // The next window's dialog starts from them.
    StartFrame();
    ASSERT_TRUE(frame_->NetManagerHost().Manager()->ShowNetOpenDialog(frame_, params));
    // The earlier pointer belonged to the destroyed window, so the dialog is fetched again from
    // the new one.
    dlg = frame_->NetManagerHost().Windows().FileDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->GetHideFolders());
    EXPECT_FALSE(dlg->GetCloseAfterTransfer());
    EXPECT_EQ(dlg->GetSortType(), korta::SORT_SIZE);
    EXPECT_EQ(dlg->GetCurrentAccountId(), "OTHER");
}

TEST_F(MainWindowRemoteManager, TheAccountsCommandShowsTheStoredAccountsOverTheWindow)
{
    StoreAccounts();
    StartFrame();
    EXPECT_TRUE(Enabled(KORTA_FTP_ACCOUNT));
    Command(KORTA_FTP_ACCOUNT);
    NetAccountManager* dialog = frame_->NetManagerHost().Windows().AccountManager();
    ASSERT_NE(dialog, nullptr);
    // The command returns while the dialog stays open, so the test handles events until it is
    // visible.
    ASSERT_TRUE(PumpUntil([dialog] { return dialog->IsShown(); }));
    EXPECT_EQ(dialog->GetParent(), frame_);
    EXPECT_EQ(dialog->listboxAccounts_->GetCount(), 2u);
    EXPECT_NE(dialog->listboxAccounts_->FindString("other port"), wxNOT_FOUND);
}

TEST_F(MainWindowRemoteManager, ARemotePairOnTheCommandLineIsComparedThroughTheStoredAccount)
{
    StoreAccounts();
    fs::create_directories(server_->root / "pair");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server is asked for it.
    std::ofstream(server_->root / "pair" / "left.txt") << "one\ntwo\n";
    std::ofstream(server_->root / "pair" / "right.txt") << "one\nTWO\n";
    // The store keeps no password: the one typed at the first login is remembered for the run.
    korta::SetFTPCachedPassword(L"LOOP", wxString::FromUTF8(server_->password).ToStdWstring());
    vd::RemoteService service;
    RecordingPrompt nothingAsked(wxID_CANCEL);
    // Any dialog counts as a failure, and is cancelled so that the test does not wait for an
    // answer.
    ModalAnswers noDialog(wxID_CANCEL, [](wxDialog* d) { ADD_FAILURE() << "a dialog: " << d->GetTitle(); });
    vdMDIChildFrame* s = OpenedFromCommandLine({Url("pair/left.txt"), Url("pair/right.txt")});
    EXPECT_EQ(nothingAsked.asked, 0) << nothingAsked.message;
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->m_sCompareError.empty()) << s->m_sCompareError;
    // Panes count from 1 but lines from 0, so this is the second line of the left file.
    EXPECT_EQ(Held(s, 1, 1), "two");
    EXPECT_EQ(Held(s, 2, 1), "TWO");
    const vdSessionDetails* d = s->GetSessionDetails();
    EXPECT_EQ(d->GetFileName(1), wxString::FromUTF8(Url("pair/left.txt")).ToStdWstring());
    // The remote data is indexed from 0: slot 0 belongs to pane 1.
    EXPECT_EQ(d->m_stFTPData[0]._sAccountIDFTP, L"LOOP");
    EXPECT_TRUE(fs::exists(d->m_stFTPData[1]._sLocalFTPDir)) << "compared through a local copy";
    Pump();
    for (int pane = 1; pane <= 2; ++pane)
        EXPECT_FALSE(s->TextPane(pane)->IsDropHereShown()) << pane;
}

TEST_F(MainWindowRemoteManager, ARemoteBinaryPairIsComparedAndAFileThatCannotBeFetchedIsTold)
{
    StoreAccounts();
    fs::create_directories(server_->root / "bin");
    std::string one(4096, '\0'), two;
    // Keeps the low byte of each product: index 37 gives 259, stored as 3. The pattern runs
    // through all 256 byte values before it repeats.
    for (std::size_t i = 0; i < one.size(); ++i)
        one[i] = static_cast<char>(i * 7);
    two = one;
    // The byte here was 700 modulo 256, which is 188, so 'X' (88) makes exactly one difference.
    two[100] = 'X';
    // Binary mode matters because the pattern contains newline bytes, which text mode would expand
    // on Windows.
    std::ofstream(server_->root / "bin" / "one.bin", std::ios::binary) << one;
    std::ofstream(server_->root / "bin" / "two.bin", std::ios::binary) << two;
    korta::SetFTPCachedPassword(L"LOOP", wxString::FromUTF8(server_->password).ToStdWstring());
    vd::RemoteService service;
    StartFrame();
    // Looked up on every call, because the page appears only after the command line is handled and
    // the window is replaced halfway through the test.
    const auto session = [this] {
        auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
        return page ? page->GetSessionFrame() : nullptr;
    };
    const auto binary = [&] { return session() ? session()->GetView<vdBinaryView>() : nullptr; };
    {
        ModalAnswers noDialog(wxID_OK, [](wxDialog* d) { ADD_FAILURE() << "a dialog: " << d->GetTitle(); });
        ASSERT_TRUE(RunCommandLine({"-p", Url("bin/one.bin"), Url("bin/two.bin")}));
        ASSERT_TRUE(PumpUntil([&] {
            vdBinaryView* view = binary();
            // Not running is also true before the comparison has begun, so both panes must have
            // rows as well.
            return view && !view->IsRunning() && view->Pane(1)->m_lItemCount > 0 && view->Pane(2)->m_lItemCount > 0;
        }));
    }
    const vdSessionDetails* d = session()->GetSessionDetails();
    for (int pane = 1; pane <= 2; ++pane) {
        SCOPED_TRACE(pane);
        const auto slot = static_cast<std::size_t>(pane - 1);
        EXPECT_EQ(d->GetFileName(pane),
                  wxString::FromUTF8(Url(pane == 1 ? "bin/one.bin" : "bin/two.bin")).ToStdWstring())
            << "the pane keeps the address";
        EXPECT_EQ(d->m_stFTPData[slot]._sAccountIDFTP, L"LOOP");
        EXPECT_TRUE(fs::exists(d->m_stFTPData[slot]._sLocalFTPDir)) << "compared through a local copy";
    }
    // One row shows 16 bytes, so 4096 bytes make 256 rows.
    EXPECT_EQ(binary()->Pane(1)->m_lItemCount, 4096 / 16);

    // A new window for the failing pair; the service and the cached password carry over, so the
    // missing file is the only thing that changes.
    DestroyFrame();
    StartFrame();
    bool toldWhy = false;
    // The text is read while the notice is still open. An ASSERT in here leaves only the lambda,
    // so the outcome is carried out through toldWhy.
    ModalAnswers notices(wxID_OK, [&](wxDialog* dialog) {
        auto* notice = dynamic_cast<vdxFileErrorDialog*>(dialog);
        ASSERT_NE(notice, nullptr);
        toldWhy = ShowsTextWith(notice, "could not be downloaded");
    });
    ASSERT_TRUE(RunCommandLine({"-p", Url("bin/one.bin"), Url("bin/gone.bin")}));
    // Waits only for the view to be idle: with one file missing nothing is compared, so waiting
    // for rows could run out of time.
    ASSERT_TRUE(PumpUntil([&] { return binary() && !binary()->IsRunning(); }));
    // Handles what is still queued, so that a second notice would be counted below.
    Pump();
    EXPECT_EQ(notices.shown, 1);
    EXPECT_TRUE(toldWhy);
    EXPECT_TRUE(session()->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir.empty())
        << "no copy stands in for the missing file";
}

} // namespace
} // namespace vdtest
