// Save As of a pane that shows a server's file, in text, table and binary sessions on real FTP and SFTP servers:
// the remote Save As dialog opens on the pane's account, folder and name and sends what the pane holds to the
// folder and name chosen, after which the pane names that file. Closed, declined or refused by the server,
// nothing changes but what the dialog says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "LoopbackBridge.h"
#include "TableSessionFixture.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/MainFrameNetManager.h"
#include "app/ui/MainFrameRemote.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "foundation/paths/RemotePath.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/accounts/Account.h"
#include "net/ui/NetFileDialog.h"
#include "net/ui/NetWindowsUi.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "support/PumpUntil.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;

enum class SessionKind { Text, Table, Binary };

struct ModeCase {
    const char* name;
    SessionKind kind;
    const char* ext;
    const char* left;
    const char* right;
    // What Save As of the right pane sends: a text pane's merged text, a table's or a binary pane's file as read.
    const char* sent;
};

const ModeCase kSaveAsModes[] = {
    {"Text", SessionKind::Text, "txt", "one\ntwo\nthree\n", "one\nTWO\nthree\n", "one\ntwo\nthree\n"},
    {"Table", SessionKind::Table, "csv", kLeft, kRight, kRight},
    {"Binary", SessionKind::Binary, "bin", "0123456789abcdef0123456789", "0123456789ABCDEF0123456789",
     "0123456789ABCDEF0123456789"},
};

const ServerCase kServers[] = {{"ftp", Kind::Ftp, korta::ProtocolTypeFTP},
                               {"sftp", Kind::SftpPassword, korta::ProtocolTypeSFTP}};

class RemoteSaveAs : public TableSessionFixture,
                     public testing::WithParamInterface<std::tuple<ServerCase, ModeCase>> {
protected:
    const ServerCase& Server() const { return std::get<0>(GetParam()); }
    const ModeCase& Case() const { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        remote_ = std::make_unique<LoopbackRemoteFolder>(Server(), dir_.path() / "known_hosts", "saveas-" + test);
        ASSERT_TRUE(remote_->problem().empty()) << remote_->problem();
        remote_->Write(Name("left"), Case().left);
        remote_->Write(Name("right"), Case().right);
        remote_->Write("other/" + Name("taken"), "old");
    }
    void TearDown() override
    {
        if (remote_)
            remote_->ForbidWrites(false);
        DestroyFrame();
        remote_.reset();
    }
    std::string Name(const std::string& stem) const { return stem + "." + Case().ext; }
    // The address of a file of the test's folder, or with top_ of the server's top folder.
    std::string Url(const std::string& name) const
    {
        if (!top_)
            return remote_->Url(name);
        const std::string folder = remote_->Url();
        return folder.substr(0, folder.find('/', folder.find("://") + 3) + 1) + name;
    }
    std::wstring WUrl(const std::string& name) const { return wxString::FromUTF8(Url(name)).ToStdWstring(); }
    // The folder's path on the server, as the dialog names it.
    std::string Folder(const std::string& below = "") const
    {
        const std::string url = Url(below);
        std::string path = url.substr(url.find('/', url.find("://") + 3));
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        return path;
    }

    // The manager's account for the server, under the id the sessions' remote files are fetched with.
    void AddAccount()
    {
        const bool sftp = Server().protocol == korta::ProtocolTypeSFTP;
        const LoopbackServer& server = remote_->Server();
        korta::AccountList list;
        list.Insert(korta::AccountData{{korta::keys::kAccountId, "ACC"},
                                       {korta::keys::kAccountName, "Loopback"},
                                       {korta::keys::kAccountType, sftp ? "AccountTypeSFTP" : "AccountTypeFTP"},
                                       {korta::keys::kProtocol, sftp ? "SFTP" : "FTP"},
                                       {korta::keys::kServerAddress, "127.0.0.1"},
                                       {korta::keys::kPort, wxString::Format("%d", server.port)},
                                       {korta::keys::kUserName, wxString::FromUTF8(server.user)},
                                       {korta::keys::kPassword, wxString::FromUTF8(server.password)},
                                       {korta::keys::kNoPassword, "false"},
                                       {korta::keys::kPassiveMode, "true"}});
        frame_->NetManagerHost().Manager()->SetAccountList(list);
    }

    // The session of the left and right server files, compared, its right pane the active one; for a text
    // session the first difference is merged into the right pane first. Null when it did not compare.
    vdMDIChildFrame* OpenOnServer()
    {
        vdMDIChildFrame* f = nullptr;
        switch (Case().kind) {
        case SessionKind::Text: {
            vdSessionPage* page = nullptr;
            CTextModes* tm = OpenCompared({Write("l.txt", "l\n"), Write("r.txt", "r\n")}, page);
            if (!tm)
                return nullptr;
            for (const auto& [pane, name] : {std::pair{1, Name("left")}, std::pair{2, Name("right")}}) {
                frame_->FileLoads().LoadFileToFrame(pane, wxString::FromUTF8(Url(name)), "ACC", 0);
                if (!WaitForCompare(page))
                    return nullptr;
            }
            MergeFirst(*tm, 1, true);
            if (tm->MergeUndo().GetLRUndo(1) != 1)
                return nullptr;
            f = page->GetSessionFrame();
            tm->SwitchPanes(2);
            break;
        }
        case SessionKind::Table:
            f = TablesAt(Url(Name("left")), Url(Name("right")));
            if (f)
                PickRow(f, 2, 1);
            break;
        case SessionKind::Binary: {
            StartFrame();
            if (!RunCommandLine({"-p", Url(Name("left")), Url(Name("right"))}))
                return nullptr;
            auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
            f = page ? page->GetSessionFrame() : nullptr;
            vdBinaryView* view = f ? f->GetView<vdBinaryView>() : nullptr;
            if (!view || !PumpUntil([view] { return !view->IsRunning() && view->Pane(2)->m_lItemCount > 0; }))
                return nullptr;
            view->BinaryState().m_nActiveView = 2;
            break;
        }
        }
        if (f)
            AddAccount();
        return f;
    }
    std::wstring PaneName(vdMDIChildFrame* f) const { return f->GetSessionDetails()->GetFileName(2); }
    // A text pane's merges not saved yet; 0 for the other sessions.
    int Unsaved(vdMDIChildFrame* f) const
    {
        return Case().kind == SessionKind::Text ? f->GetTextModes()->MergeUndo().GetLRUndo(1) : 0;
    }

    // Save As of the active pane: the remote Save As dialog it opened, null when none is shown.
    NetFileDialog* SaveAs()
    {
        {
            ModalAnswers chooser(wxID_CANCEL);
            Command(ID_FILE_SAVE_AS);
            EXPECT_EQ(chooser.shown, 0) << "a local name was asked for the server's pane";
        }
        NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
        return dlg && dlg->IsShown() && dlg->IsSaveAs() ? dlg : nullptr;
    }
    static void Click(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    static bool Same(wxString a, wxString b)
    {
        while (a.size() > 1 && a.EndsWith("/"))
            a.RemoveLast();
        while (b.size() > 1 && b.EndsWith("/"))
            b.RemoveLast();
        return a == b;
    }
    // Lists a folder of the server in the dialog.
    bool Connect(NetFileDialog* dlg, const std::string& folder)
    {
        dlg->comboboxRemoteDirectory_->ChangeValue(wxString::FromUTF8(folder));
        Click(dlg->btnConnectDisconnect_);
        const bool listed = PumpUntil([&] {
            return Same(dlg->GetRemotePath(), wxString::FromUTF8(folder)) && dlg->listRemoteFiles_->GetItemCount() > 0;
        });
        EXPECT_TRUE(listed) << "listed " << dlg->GetRemotePath() << ", told " << dlg->statusBar_->GetStatusText(0);
        return listed;
    }
    // Saves under name with the right pane's button; true once the dialog is done with it.
    bool Save(NetFileDialog* dlg, const std::string& name)
    {
        dlg->textFile_->ChangeValue(wxString::FromUTF8(name));
        if (!dlg->btnOpenSecond_->IsShown() || !dlg->btnOpenSecond_->IsEnabled()) {
            ADD_FAILURE() << "the right pane's button is not offered";
            return false;
        }
        Click(dlg->btnOpenSecond_);
        return PumpUntil([&] { return dlg->btnAbortClose_->GetLabel() == "Close"; });
    }

    std::unique_ptr<LoopbackRemoteFolder> remote_;
    bool top_ = false;
};

// The dialog offers the pane's account, folder and name and only the pane's own button; another folder and name
// chosen, the server holds what the pane held there, the old file stays, and the pane names the new file.
TEST_P(RemoteSaveAs, ThePaneIsSentToTheFolderAndNameChosenAndNamesItThen)
{
    vdMDIChildFrame* f = OpenOnServer();
    ASSERT_NE(f, nullptr) << "the server's pair was not compared";
    NetFileDialog* dlg = SaveAs();
    ASSERT_NE(dlg, nullptr) << "no remote Save As dialog";
    EXPECT_EQ(dlg->GetTitle(), "FTP Save As");
    EXPECT_EQ(dlg->GetCurrentAccountId(), "ACC");
    EXPECT_TRUE(Same(dlg->comboboxRemoteDirectory_->GetValue(), wxString::FromUTF8(Folder())))
        << dlg->comboboxRemoteDirectory_->GetValue();
    EXPECT_EQ(dlg->textFile_->GetValue(), wxString::FromUTF8(Name("right")));
    EXPECT_FALSE(dlg->btnOpen_->IsShown());
    EXPECT_FALSE(dlg->btnOpenFirst_->IsEnabled()) << "another pane's button is offered";
    dlg->SetCloseAfterTransfer(true);
    ASSERT_TRUE(Connect(dlg, Folder("other/")));
    ASSERT_TRUE(Save(dlg, Name("copy")));
    ASSERT_TRUE(PumpUntil([&] { return PaneName(f) != WUrl(Name("right")); })) << dlg->statusBar_->GetStatusText(0);
    EXPECT_EQ(remote_->Read("other/" + Name("copy")), Case().sent);
    EXPECT_EQ(remote_->Read(Name("right")), Case().right) << "the old file is left as it was";
    const wxString named(PaneName(f));
    EXPECT_TRUE(korta_util::IsFTPFile(named.wc_str(), nullptr)) << named;
    EXPECT_TRUE(named.EndsWith(wxString::FromUTF8("/other/" + Name("copy")))) << named;
    EXPECT_FALSE(dlg->IsShown()) << "closed after the transfer";
    if (Case().kind == SessionKind::Text) {
        // Read again from there: what it held is saved, and compared again.
        ASSERT_TRUE(WaitForCompare(f));
        EXPECT_EQ(Unsaved(f), 0);
        EXPECT_EQ(Held(f, 2, 1), "two");
        EXPECT_FALSE(Offered(ID_MERGE_UNDO)) << "a merge of the text replaced by the file read is offered to undo";
    }
}

// The dialog waits for the user: a merge made after Save As was chosen is not in the copy sent, so the pane
// keeps it, unsaved, and only names its new place; nothing is read over it.
TEST_P(RemoteSaveAs, ChangesMadeWhileTheDialogWaitsAreKeptUnsaved)
{
    if (Case().kind != SessionKind::Text)
        GTEST_SKIP() << "only a text pane takes merges while the dialog is open";
    remote_->Write(Name("left"), "one\ntwo\nthree\nfour\n");
    remote_->Write(Name("right"), "one\nTWO\nthree\nFOUR\n");
    vdMDIChildFrame* f = OpenOnServer();
    ASSERT_NE(f, nullptr);
    NetFileDialog* dlg = SaveAs();
    ASSERT_NE(dlg, nullptr);
    dlg->SetCloseAfterTransfer(true);
    ASSERT_TRUE(Connect(dlg, Folder("other/")));
    CTextModes& tm = *f->GetTextModes();
    MergeFirst(tm, 1, true);
    ASSERT_EQ(Unsaved(f), 2) << "the second difference was not merged";
    ASSERT_EQ(Held(f, 2, 3), "four");
    ASSERT_TRUE(Save(dlg, Name("copy")));
    ASSERT_TRUE(PumpUntil([&] { return PaneName(f) != WUrl(Name("right")); })) << dlg->statusBar_->GetStatusText(0);
    Pump();
    EXPECT_TRUE(WaitForCompare(f));
    EXPECT_EQ(remote_->Read("other/" + Name("copy")), "one\ntwo\nthree\nFOUR\n") << "what Save As wrote is sent";
    EXPECT_TRUE(wxString(PaneName(f)).EndsWith(wxString::FromUTF8("/other/" + Name("copy"))));
    EXPECT_EQ(Unsaved(f), 2) << "the later merge is no longer offered for saving";
    EXPECT_EQ(Held(f, 2, 1), "two");
    EXPECT_EQ(Held(f, 2, 3), "four") << "the later merge was lost";
}

// One dialog serves every Save As and remote Open: an upload's answer bears whatever pane and window the dialog
// was opened for last, so only the pane whose local copy was sent takes it.
TEST_P(RemoteSaveAs, AnAnswerForAnotherPanesCopyLeavesThePaneAsItWas)
{
    vdMDIChildFrame* f = OpenOnServer();
    ASSERT_NE(f, nullptr);
    remote_->Write("other/" + Name("copy"), Case().sent);
    vdSessionDetails& d = *f->GetSessionDetails();
    const wxString second(d.m_stFTPData[1]._sLocalFTPDir);
    ASSERT_FALSE(second.empty());
    const std::wstring first = d.GetFileName(1);
    const auto answer = [&](int pane, const wxString& sent) {
        korta::NetEventData data;
        data.success_ = true;
        data.saveAs_ = true;
        data.userData_.Id = static_cast<wxUint64>(f->GetId());
        data.userData_.Int = static_cast<wxUint64>(pane);
        data.accountId_ = "ACC";
        data.url_ = wxString::FromUTF8(Url("other/" + Name("copy")));
        data.localFilePath_ = sent;
        frame_->Remote().OnNetFileSaveResponse(data);
        Pump();
    };
    const struct {
        const char* what;
        int pane;
        wxString sent;
    } strays[] = {{"the second pane's copy answered for the first", 1, second},
                  {"another file answered for the second pane", 2, second + ".other"},
                  {"no file named", 2, wxString()}};
    for (const auto& stray : strays) {
        SCOPED_TRACE(stray.what);
        answer(stray.pane, stray.sent);
        EXPECT_EQ(d.GetFileName(1), first);
        EXPECT_EQ(PaneName(f), WUrl(Name("right")));
        EXPECT_EQ(Unsaved(f), Case().kind == SessionKind::Text ? 1 : 0);
    }
    answer(2, second);
    EXPECT_EQ(PaneName(f), WUrl("other/" + Name("copy"))) << "the pane's own copy answered is not taken";
}

// Closing the dialog sends nothing; a file of the name chosen is there, so the user is asked: No writes
// nothing, Yes replaces it. Until then the pane keeps its place and its changes.
TEST_P(RemoteSaveAs, ClosedOrDeclinedNothingChangesAndAFileThereIsReplacedOnlyOnYes)
{
    vdMDIChildFrame* f = OpenOnServer();
    ASSERT_NE(f, nullptr);
    const std::vector<std::string> before = remote_->Names();
    NetFileDialog* dlg = SaveAs();
    ASSERT_NE(dlg, nullptr);
    Click(dlg->btnAbortClose_);
    ASSERT_TRUE(PumpUntil([&] { return !dlg->IsShown(); }));
    Pump();
    EXPECT_EQ(PaneName(f), WUrl(Name("right")));
    EXPECT_EQ(remote_->Names(), before);

    dlg = SaveAs();
    ASSERT_NE(dlg, nullptr);
    dlg->SetCloseAfterTransfer(false);
    ASSERT_TRUE(Connect(dlg, Folder("other/")));
    const struct {
        int answer;
        const char* after;
        bool moved;
    } answers[] = {{wxID_NO, "old", false}, {wxID_YES, Case().sent, true}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer == wxID_YES ? "Yes" : "No");
        RecordingPrompt prompt(a.answer);
        ASSERT_TRUE(Save(dlg, Name("taken")));
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.caption, L"File Already Exists");
        if (a.moved) {
            ASSERT_TRUE(PumpUntil([&] { return PaneName(f) != WUrl(Name("right")); }));
        }
        Pump();
        EXPECT_EQ(remote_->Read("other/" + Name("taken")), a.after);
        EXPECT_EQ(PaneName(f) != WUrl(Name("right")), a.moved) << wxString(PaneName(f));
        if (!a.moved) {
            EXPECT_EQ(Unsaved(f), Case().kind == SessionKind::Text ? 1 : 0) << "the pane's changes stay unsaved";
        }
    }
    EXPECT_EQ(remote_->Read(Name("right")), Case().right);
}

// A file in the server's top folder is offered there under its name, and saved there under another.
TEST_P(RemoteSaveAs, AFileInTheServersTopFolderIsOfferedThere)
{
    top_ = true;
    const std::filesystem::path top = remote_->Server().root;
    for (const auto& [name, bytes] : {std::pair{Name("left"), Case().left}, std::pair{Name("right"), Case().right}})
        std::ofstream(top / name, std::ios::binary) << bytes;
    vdMDIChildFrame* f = OpenOnServer();
    ASSERT_NE(f, nullptr) << "the server's pair was not compared";
    NetFileDialog* dlg = SaveAs();
    ASSERT_NE(dlg, nullptr) << "no remote Save As dialog for a file of the top folder";
    EXPECT_EQ(dlg->comboboxRemoteDirectory_->GetValue(), "/");
    EXPECT_EQ(dlg->textFile_->GetValue(), wxString::FromUTF8(Name("right")));
    dlg->SetCloseAfterTransfer(true);
    ASSERT_TRUE(Connect(dlg, "/"));
    ASSERT_TRUE(Save(dlg, Name("copy")));
    ASSERT_TRUE(PumpUntil([&] { return PaneName(f) != WUrl(Name("right")); })) << dlg->statusBar_->GetStatusText(0);
    EXPECT_EQ(vdtest::readBytes(top / Name("copy")), Case().sent);
    const wxString named(PaneName(f));
    EXPECT_TRUE(named.StartsWith(wxString::FromUTF8(Url("")))) << named;
    EXPECT_TRUE(named.EndsWith(wxString::FromUTF8("/" + Name("copy")))) << named;
    EXPECT_FALSE(named.Contains("saveas-")) << named;
    if (Case().kind == SessionKind::Text) {
        EXPECT_TRUE(WaitForCompare(f));
    }
}

// A session closed while its compare waits for a server's file: the compare gives up its wait, which the closing
// window thread would otherwise never answer.
TEST_P(RemoteSaveAs, ASessionClosedWhileItsServerFileIsFetchedCloses)
{
    if (Case().kind == SessionKind::Table)
        GTEST_SKIP() << "a table session reads its sides before its compare starts";
    vdMDIChildFrame* f = OpenOnServer();
    ASSERT_NE(f, nullptr);
    remote_->Write(Name("third"), Case().left);
    frame_->FileLoads().LoadFileToFrame(1, wxString::FromUTF8(Url(Name("third"))), "ACC", 0);
    if (Case().kind == SessionKind::Binary)
        ASSERT_TRUE(f->GetView<vdBinaryView>()->IsRunning());
    else
        ASSERT_TRUE(f->IsCompareRunning());
    frame_->GetNotebook()->DeletePage(0);
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), 0u);
}

// A folder the server lets no file into: the dialog says the save failed, never that it was done, and the pane
// keeps its place and its changes.
TEST_P(RemoteSaveAs, AnUploadTheServerRefusesIsToldAndThePaneKeepsItsPlace)
{
    vdMDIChildFrame* f = OpenOnServer();
    ASSERT_NE(f, nullptr);
    NetFileDialog* dlg = SaveAs();
    ASSERT_NE(dlg, nullptr);
    dlg->SetCloseAfterTransfer(true);
    ASSERT_TRUE(Connect(dlg, Folder()));
    remote_->ForbidWrites();
    RecordingPrompt prompt(wxID_YES);
    ASSERT_TRUE(Save(dlg, Name("copy")));
    Pump();
    remote_->ForbidWrites(false);
    EXPECT_TRUE(dlg->IsShown()) << "the dialog went as if the file had arrived";
    const wxString told = dlg->statusBar_->GetStatusText(0);
    EXPECT_FALSE(told.empty()) << "the failure is not told";
    EXPECT_FALSE(told.Contains("complete")) << told;
    EXPECT_EQ(remote_->Read(Name("copy")), "(none)");
    EXPECT_EQ(PaneName(f), WUrl(Name("right")));
    EXPECT_EQ(Unsaved(f), Case().kind == SessionKind::Text ? 1 : 0);
}

// The dialog waits for the user while the session goes on: refreshed, its pane reads a new copy of the server's
// file, and closed, its files go; either way the copy the dialog was opened with is what a save sends, and the
// session, whatever it shows by then, is not renamed after it.
TEST_P(RemoteSaveAs, TheCopyTheDialogWasOpenedWithOutlivesARefreshOrCloseOfItsSession)
{
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "refreshed");
        vdMDIChildFrame* f = OpenOnServer();
        ASSERT_NE(f, nullptr);
        NetFileDialog* dlg = SaveAs();
        ASSERT_NE(dlg, nullptr);
        dlg->SetCloseAfterTransfer(false);
        const std::wstring opened = f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir;
        ASSERT_FALSE(opened.empty());
        {
            // A text pane's unsaved merge: the refresh reads the file again without it.
            RecordingPrompt prompt(wxID_NO);
            if (closed) {
                frame_->GetNotebook()->DeletePage(0);
                ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), 0u);
            } else {
                Command(ID_VIEW_REFRESH);
                ASSERT_TRUE(PumpUntil([&] { return f->GetSessionDetails()->m_stFTPData[1]._sLocalFTPDir != opened; }))
                    << "the refresh read no new copy";
                if (Case().kind == SessionKind::Text) {
                    ASSERT_TRUE(WaitForCompare(f));
                }
            }
            Pump();
        }
        ASSERT_TRUE(dlg->IsShown());
        ASSERT_TRUE(Connect(dlg, Folder("other/")));
        const std::string copy = std::string(closed ? "closed" : "refreshed") + "-" + Name("copy");
        ASSERT_TRUE(Save(dlg, copy));
        Pump();
        EXPECT_EQ(remote_->Read("other/" + copy), Case().sent) << dlg->statusBar_->GetStatusText(0);
        if (!closed) {
            EXPECT_EQ(PaneName(f), WUrl(Name("right"))) << "the refreshed pane named the file it did not send";
        }
        Click(dlg->btnAbortClose_);
        ASSERT_TRUE(PumpUntil([&] { return !dlg->IsShown(); }));
        DestroyFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteSaveAs,
                         testing::Combine(testing::ValuesIn(kServers), testing::ValuesIn(kSaveAsModes)),
                         [](const testing::TestParamInfo<RemoteSaveAs::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace vdtest
