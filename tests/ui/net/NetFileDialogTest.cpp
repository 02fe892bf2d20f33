// The remote Open and Save As dialog against real FTP and SFTP servers on loopback, driven by its own events: it
// lists a folder, goes into a sub-folder, hands back the chosen file's address or downloads it, filters and
// sorts its rows, saves a local file, and makes, renames and deletes items on the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "foundation/services/MessageSink.h"
#include "foundation/ui/WindowMessageSink.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/NetProtocolCurl.h"
#include "net/accounts/Account.h"
#include "net/ui/NetFileDialog.h"
#include "net/ui/NetManagerEventBinding.h"
#include "net/ui/NetWindowsUi.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"
#include "support/StallRelease.h"
#include "support/TempDir.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"

namespace fs = std::filesystem;

namespace vdtest {
namespace {

using Dlg = NetFileDialog;

// One server the tests run against. name becomes the suffix of the test's name and part of the
// local file names, so it must be unique within a suite and made of letters, digits or
// underscores. scheme does double duty: it starts the expected addresses, and comparing it with
// "ftp" is how a test picks its FTP or SFTP expectation.
struct ServerCase {
    const char* name;
    LoopbackServer::Kind kind;
    const char* accountType; // the stored texts
    const char* protocol;
    const char* scheme;
};

// The names in a folder that start with prefix, sorted.
std::vector<std::string> EntriesStartingWith(const fs::path& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(prefix))
            names.push_back(e.path().filename().string());
    // directory_iterator promises no order. Sorted, a name comes before a longer name that begins
    // with it, and the stall test relies on that to take entry 0 as the reserved file and entry 1
    // as the bytes beside it.
    std::sort(names.begin(), names.end());
    return names;
}

// A file that is missing or cannot be opened reads as an empty string and raises nothing, so the
// waits below can poll for a file the server has not written yet.
std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the dialog handed the manager's host.
struct HostRecord {
    // The event's id, which tells how the dialog finished: a download, an address handed back or
    // an upload.
    int id = 0;
    // A copy, because the event's own object is freed as soon as the handler returns.
    korta::NetEventData data;
};

// Gives a test its own folder on a server shared by kind, a manager with one account for that
// server, and the window layer that makes the dialog. Tests act on the dialog through the helpers
// below, then look at three places: the dialog's controls, the events kept in received_, and the
// server's files read straight from disk.
class NetFileDialogServer : public testing::TestWithParam<ServerCase> {
protected:
    void SetUp() override
    {
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        // Accepts the host key without asking, so that an SFTP connection to the loopback server
        // does not stop at a question nobody answers.
        korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
        // Borrowed, not owned. Tests with the same kind share the server, which is why files are
        // kept in a folder per test.
        server_ = &SharedServer(GetParam().kind);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test's name holds a "/", as in "Rows/ftp". Left in, it would make two
        // folder levels, and Folder(), which uses the last part alone, would name "/ftp".
        // Replaced, the folder is "dlg-Rows-ftp", directly under the server's root.
        std::replace(test.begin(), test.end(), '/', '-');
        folder_ = server_->root / ("dlg-" + test);
        // Clears what a run that ended before TearDown may have left, since the tests compare
        // complete listings.
        fs::remove_all(folder_);
        // The tests count on exactly these five files and one folder: six rows unfiltered, and
        // file sizes of 3, 5, 7, 1023 and 1024 bytes that give one unambiguous order.
        Put("a.txt", "alpha");
        Put("notes.md", "# notes");
        // Holds ".txt" without ending in it, so a filter that matched part of a name would wrongly
        // show it for "*.txt".
        Put("x.txt.bak", "old");
        // 1023 and 1024 bytes lie on the two sides of the step from bytes to KB in the size
        // column.
        Put("small.bin", std::string(1023, 's'));
        Put("big.bin", std::string(1024, 'b'));
        Put("sub/b.txt", "bravo");

        host_.Bind(wxEventTypeTag<wxCommandEvent>(kortaEVT_NET_PROTOCOL_EVENT), [this](wxCommandEvent& event) {
            // The handler takes over the event's client object and frees it on leaving. The
            // event's pointer is cleared on the next line so that nothing later in its handling
            // reaches the freed object.
            const std::unique_ptr<wxClientData> data(event.GetClientObject());
            event.SetClientObject(nullptr);
            // A null object or one of another type gives a null pointer here and is not recorded.
            if (const auto* result = dynamic_cast<const korta::NetEventData*>(data.get()))
                received_.push_back({event.GetId(), *result});
        });
        korta::NET_MANAGER_PARAMS params;
        params.eventHandler = &host_;
        // The tests tell results apart by these ids: FILE_OPEN after a download, RETRIEVE_URL when
        // an address is handed back, FILE_SAVE after an upload.
        params.idList = {korta::kortaID_NET_PROTOCOL_FILE_OPEN, korta::kortaID_NET_PROTOCOL_RETRIEVE_URL,
                         korta::kortaID_NET_PROTOCOL_FILE_SAVE};
        manager_ = std::make_unique<korta::NetManager>(params);
        korta::BindNetManagerEvents(*manager_);
        korta::AccountList list;
        list.Insert(LoopAccount());
        manager_->SetAccountList(list);
        windows_ = std::make_unique<korta::NetWindowsUi>(*manager_);
    }
    // The stored account for the running server. Tests that need another setting change the
    // returned copy and give the manager a new list with it; the id "LOOP" must stay, as the Save
    // As calls and account lookups name it.
    korta::AccountData LoopAccount() const
    {
        return korta::AccountData{{korta::keys::kAccountId, "LOOP"},
                                       {korta::keys::kAccountName, "loopback"},
                                       {korta::keys::kAccountType, GetParam().accountType},
                                       {korta::keys::kProtocol, GetParam().protocol},
                                       {korta::keys::kServerAddress, "127.0.0.1"},
                                       {korta::keys::kPort, wxString::Format("%d", server_->port)},
                                       {korta::keys::kUserName, wxString::FromUTF8(server_->user)},
                                       {korta::keys::kPassword, wxString::FromUTF8(server_->password)},
                                       {korta::keys::kNoPassword, "false"},
                                       {korta::keys::kExtendedCommands, "false"},
                                       {korta::keys::kPassiveMode, "true"}};
    }
    // Runs even when an ASSERT_ in SetUp stopped halfway, hence the checks for a missing manager
    // and an empty folder path.
    void TearDown() override
    {
        // The window layer was built on a reference to the manager, so it has to go first.
        windows_.reset();
        if (manager_) {
            manager_->ShutDown();
            // ShutDown() only starts the end; events must keep running until the manager reports
            // it complete, and only then may it be destroyed.
            PumpUntil([&] { return manager_->IsShutdownComplete(); });
        }
        manager_.reset();
        if (!folder_.empty())
            fs::remove_all(folder_);
        vd::InstallMessageSink(nullptr);
    }

    // Writes straight to the server's disk, past the protocol and the dialog, so an open dialog
    // does not learn of the file until it lists again. Missing parent folders are made:
    // "sub/b.txt" also makes "sub". The stream is a temporary, so the bytes are written out and
    // the file closed when the statement ends.
    void Put(const std::string& name, const std::string& bytes)
    {
        fs::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    // The test folder as a client of the server names it: the server's root is "/", and folder_
    // lies directly below it.
    wxString Folder(const std::string& below = {}) const
    {
        return wxString::FromUTF8("/" + folder_.filename().string() + below);
    }
    // An FTP address names a folder from the server's top with a second "/"; an SFTP path is always from the top.
    wxString Url(const std::string& path) const
    {
        const bool ftp = std::string(GetParam().scheme) == "ftp";
        return wxString::Format("%s://127.0.0.1:%d%s", GetParam().scheme, server_->port, ftp ? "/" : "") +
               Folder(path);
    }

    // ASSERT_ cannot be used in a function that returns a value, so a failure is reported with
    // EXPECT_ and the pointer, possibly null, is left to the caller to check.
    Dlg* Open(const korta::NET_SHOW_FILEDLG_PARAMS& params)
    {
        EXPECT_TRUE(manager_->ShowNetOpenDialog(nullptr, params));
        Dlg* dlg = windows_->FileDialog();
        EXPECT_NE(dlg, nullptr);
        return dlg;
    }
    // The event goes straight to the button's handlers, which have run when this returns; work
    // they start on the server may still be under way. No native click takes place, so a button's
    // enabled state must be tested separately.
    static void Click(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    static void Enter(wxWindow* box)
    {
        wxCommandEvent event(wxEVT_TEXT_ENTER, box->GetId());
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }
    // Sends the command as if picked from a menu, without opening one. The command works on the
    // rows selected at that moment.
    static void Menu(Dlg* dlg, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        dlg->GetEventHandler()->ProcessEvent(event);
    }
    // row and column are set by hand because no native click filled them in. A column click has no
    // row and passes -1.
    static void ListEvent(Dlg* dlg, wxEventType type, long row, int column = -1)
    {
        wxListEvent event(type, Dlg::ID_LISTCTRL_DIRECTORY);
        event.SetEventObject(dlg->listRemoteFiles_);
        event.m_itemIndex = row;
        event.m_col = column;
        dlg->listRemoteFiles_->GetEventHandler()->ProcessEvent(event);
    }
    // Lists the folder box's folder and waits for the listing.
    bool Connect(Dlg* dlg, const wxString& folder)
    {
        // ChangeValue() sets the text without sending a text event, so it is the click that asks
        // for the folder.
        dlg->comboboxRemoteDirectory_->ChangeValue(folder);
        Click(dlg->btnConnectDisconnect_);
        // Waiting for the path alone could end before the rows are filled in, so at least one row
        // is needed too. An empty or unlistable folder would therefore time out here, and the
        // write-only test does its own waiting.
        const bool listed =
            PumpUntil([&] { return Same(dlg->GetRemotePath(), folder) && dlg->listRemoteFiles_->GetItemCount() > 0; });
        EXPECT_TRUE(listed) << "listed " << dlg->GetRemotePath() << ", told " << dlg->statusBar_->GetStatusText(0)
                            << ", " << dlg->GetFileItems().size() << " entries, "
                            << dlg->listRemoteFiles_->GetItemCount() << " rows";
        return listed;
    }
    // The same folder, written with or without its closing "/" (SFTP listings end their folder in one).
    static bool Same(wxString a, wxString b)
    {
        // Stopping at one character keeps the root intact: "/sub//" becomes "/sub", while "/"
        // stays "/".
        while (a.size() > 1 && a.EndsWith("/"))
            a.RemoveLast();
        while (b.size() > 1 && b.EndsWith("/"))
            b.RemoveLast();
        return a == b;
    }
    // The names in the order shown, so comparing the result checks sorting as well as content.
    static std::vector<wxString> Rows(Dlg* dlg)
    {
        std::vector<wxString> rows;
        for (long row = 0; row < dlg->listRemoteFiles_->GetItemCount(); ++row)
            rows.push_back(dlg->listRemoteFiles_->GetItemText(row, 0));
        return rows;
    }
    // Finds the first row whose shown name matches exactly, or gives -1, which tests also use to
    // show that a name is gone. Rows that read alike cannot be told apart this way; the twin test
    // looks at addresses instead.
    static long Row(Dlg* dlg, const wxString& name)
    {
        for (long row = 0; row < dlg->listRemoteFiles_->GetItemCount(); ++row)
            if (dlg->listRemoteFiles_->GetItemText(row, 0) == name)
                return row;
        return -1;
    }
    // Adds the row to the selection and leaves the others as they are, so two calls select two
    // files. A failed ASSERT_GE leaves only this function, and the calling test goes on.
    static void Select(Dlg* dlg, const wxString& name)
    {
        const long row = Row(dlg, name);
        ASSERT_GE(row, 0) << name;
        dlg->listRemoteFiles_->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    // The first record with this id, or null. The pointer leads into received_, so clearing that
    // vector or receiving another event can make it invalid. Clear received_ before waiting for a
    // second event of the same id.
    const HostRecord* Received(int id) const
    {
        for (const HostRecord& r : received_)
            if (r.id == id)
                return &r;
        return nullptr;
    }
    // The listing the dialog shows after its last command.
    bool Relisted(Dlg* dlg, const std::function<bool()>& done)
    {
        // The button's label serves as the sign of rest: it must read "Close" in the same poll in
        // which done() holds, so a change seen while the dialog is still busy is not enough.
        return PumpUntil([&] { return dlg->btnAbortClose_->GetLabel() == "Close" && done(); });
    }

    LoopbackServer* server_ = nullptr;
    fs::path folder_;
    // Declared before manager_, and so destroyed after it: the manager holds a pointer to this
    // handler.
    wxEvtHandler host_;
    std::vector<HostRecord> received_;
    std::unique_ptr<korta::NetManager> manager_;
    std::unique_ptr<korta::NetWindowsUi> windows_;
};

// Follows the path that downloads nothing: open with three alternate buttons, list, enter a
// folder, choose a file, and check the address and caller data in the event.
TEST_P(NetFileDialogServer, AFolderIsListedEnteredAndTheChosenFilesAddressHandedBack)
{
    korta::NET_SHOW_FILEDLG_PARAMS params;
    // The third button gets its show flag but not its enable flag, so it must stay disabled even
    // after a file is chosen.
    params.buttonStyles = korta::NET_BTN_STYLE_SHOW_FIRST_ALT_BUTTON | korta::NET_BTN_STYLE_ENABLE_FIRST_ALT_BUTTON |
                          korta::NET_BTN_STYLE_SHOW_SECOND_ALT_BUTTON |
                          korta::NET_BTN_STYLE_ENABLE_SECOND_ALT_BUTTON | korta::NET_BTN_STYLE_SHOW_THIRD_ALT_BUTTON;
    // This style turns the open buttons from downloading into handing back an address, which
    // arrives as a RETRIEVE_URL event.
    params.styles = korta::NET_STYLE_RETURN_FILE_NAME;
    params.altButton1Text = "Open First";
    params.altButton2Text = "Open Second";
    params.altButton3Text = "Open Third";
    // Set by the caller and expected back unchanged, while Int in the same structure comes back
    // holding the number of the button pressed.
    params.userData.Id = 77;
    Dlg* dlg = Open(params);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->IsShown());
    EXPECT_EQ(dlg->GetTitle(), "FTP Open");
    ASSERT_EQ(dlg->choiceAccounts_->GetCount(), 1u);
    EXPECT_EQ(dlg->choiceAccounts_->GetStringSelection(), "loopback");
    EXPECT_EQ(dlg->GetCurrentAccountId(), "LOOP");
    EXPECT_FALSE(dlg->btnOpen_->IsShown()) << "alternates take the main button's place";
    for (wxButton* alt : {dlg->btnOpenFirst_, dlg->btnOpenSecond_, dlg->btnOpenThird_}) {
        EXPECT_TRUE(alt->IsShown());
        EXPECT_FALSE(alt->IsEnabled()) << "no file chosen yet";
    }

    ASSERT_TRUE(Connect(dlg, Folder()));
    EXPECT_TRUE(dlg->IsConnected());
    EXPECT_EQ(dlg->btnConnectDisconnect_->GetLabel(), "Disconnect");
    EXPECT_EQ(Rows(dlg), (std::vector<wxString>{"sub", "a.txt", "big.bin", "notes.md", "small.bin", "x.txt.bak"}))
        << "folders first, then files by name";
    EXPECT_EQ(dlg->listRemoteFiles_->GetItemText(Row(dlg, "small.bin"), 1), "1023 bytes");
    EXPECT_NE(dlg->listRemoteFiles_->GetItemText(Row(dlg, "big.bin"), 1), "1024 bytes");
    // Only the start of the text is checked, which leaves the unit's wording and spacing open.
    EXPECT_TRUE(dlg->listRemoteFiles_->GetItemText(Row(dlg, "big.bin"), 1).StartsWith("1.0")) << "in KB";
    EXPECT_EQ(dlg->listRemoteFiles_->GetItemText(Row(dlg, "sub"), 1), "") << "folders show no size";
    TakeScreenshot(std::string("remote-open-") + GetParam().name);

    // Choosing a folder enables nothing when only file names are handed back.
    Select(dlg, "sub");
    EXPECT_FALSE(dlg->btnOpenFirst_->IsEnabled());
    // Activating a row is what a double click does; on a folder it lists that folder.
    ListEvent(dlg, wxEVT_LIST_ITEM_ACTIVATED, Row(dlg, "sub"));
    ASSERT_TRUE(PumpUntil([&] { return Same(dlg->GetRemotePath(), Folder("/sub")); }));
    EXPECT_EQ(Rows(dlg), std::vector<wxString>{"b.txt"});
    EXPECT_TRUE(Same(dlg->comboboxRemoteDirectory_->GetValue(), Folder("/sub")));

    Select(dlg, "b.txt");
    // Choosing a row writes its name in quotes, which keeps several names apart when more than one
    // is chosen.
    EXPECT_EQ(dlg->textFile_->GetValue(), "\"b.txt\"");
    EXPECT_TRUE(dlg->btnOpenFirst_->IsEnabled());
    EXPECT_TRUE(dlg->btnOpenSecond_->IsEnabled());
    EXPECT_FALSE(dlg->btnOpenThird_->IsEnabled()) << "its enable flag was not given";

    Click(dlg->btnOpenSecond_);
    ASSERT_TRUE(PumpUntil([&] { return Received(korta::kortaID_NET_PROTOCOL_RETRIEVE_URL) != nullptr; }));
    const HostRecord& got = *Received(korta::kortaID_NET_PROTOCOL_RETRIEVE_URL);
    EXPECT_EQ(got.data.url_, Url("/sub/b.txt"));
    EXPECT_EQ(got.data.accountId_, "LOOP");
    EXPECT_EQ(got.data.name_, "b.txt");
    EXPECT_EQ(got.data.userData_.Int, 2u) << "the button that chose it";
    EXPECT_EQ(got.data.userData_.Id, 77u) << "the caller's own data comes back";
    EXPECT_FALSE(dlg->IsShown()) << "closed after handing it back, as the options ask";
    EXPECT_EQ(Received(korta::kortaID_NET_PROTOCOL_FILE_OPEN), nullptr) << "nothing downloaded";

    // Up again: the parent button lists the folder above.
    EXPECT_TRUE(manager_->ShowNetOpenDialog(nullptr, params));
    ASSERT_TRUE(Connect(dlg, Folder("/sub")));
    Click(dlg->btnRemoteParent_);
    ASSERT_TRUE(PumpUntil([&] { return Same(dlg->GetRemotePath(), Folder()); }));
    EXPECT_GE(Row(dlg, "a.txt"), 0);
}

TEST_P(NetFileDialogServer, OpenDownloadsTheChosenFilesAndAFolderNameModeHandsBackTheFolder)
{
    // With default options there are no alternate buttons, and the main button downloads what is
    // chosen.
    Dlg* dlg = Open({});
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->btnOpen_->IsShown());
    EXPECT_TRUE(dlg->btnOpen_->IsEnabled());
    EXPECT_EQ(dlg->btnOpen_->GetLabel(), "Open");
    dlg->SetCloseAfterTransfer(true);
    ASSERT_TRUE(Connect(dlg, Folder()));

    Select(dlg, "a.txt");
    Select(dlg, "notes.md");
    EXPECT_EQ(dlg->textFile_->GetValue(), "\"a.txt\" \"notes.md\"");
    Click(dlg->btnOpen_);
    ASSERT_TRUE(PumpUntil([&] {
        // Received() would be satisfied by the first download, so the events are counted: each
        // match adds 1, and two files need two.
        int opened = 0;
        for (const HostRecord& r : received_)
            opened += r.id == korta::kortaID_NET_PROTOCOL_FILE_OPEN;
        return opened == 2;
    }));
    // Keyed by name, so the check does not depend on which download finishes first.
    std::map<wxString, std::string> fetched;
    for (const HostRecord& r : received_)
        if (r.id == korta::kortaID_NET_PROTOCOL_FILE_OPEN)
            fetched[r.data.name_] = Read(r.data.localFilePath_.utf8_string());
    EXPECT_EQ(fetched, (std::map<wxString, std::string>{{"a.txt", "alpha"}, {"notes.md", "# notes"}}));
    EXPECT_TRUE(PumpUntil([&] { return !dlg->IsShown(); })) << "closed once the last of them came";

    // A folder picker: nothing chosen hands back the folder listed.
    korta::NET_SHOW_FILEDLG_PARAMS folders;
    folders.styles = korta::NET_STYLE_RETURN_FOLDER_NAME;
    // Drops the two download records, so that what is found next belongs to the folder picker.
    received_.clear();
    // The result is ignored and dlg used on: the test counts on the same dialog object being shown
    // again after it was closed.
    Open(folders);
    ASSERT_TRUE(Connect(dlg, Folder("/sub")));
    Click(dlg->btnOpen_);
    ASSERT_TRUE(PumpUntil([&] { return Received(korta::kortaID_NET_PROTOCOL_RETRIEVE_URL) != nullptr; }));
    // A folder's address ends in "/", unlike a file's.
    EXPECT_EQ(Received(korta::kortaID_NET_PROTOCOL_RETRIEVE_URL)->data.url_, Url("/sub/"));
}

// Works on one listing throughout: filters, column sorting, hidden folders and the typed name
// change what is shown or selected, and the rows are checked straight after the event without
// waiting for the server.
TEST_P(NetFileDialogServer, RowsAreFilteredSortedAndFollowTheTypedName)
{
    Dlg* dlg = Open({});
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Connect(dlg, Folder()));
    const auto filter = [&](const char* text) {
        // Setting the text sends no event; the filter is applied by the Enter that follows.
        dlg->comboboxRemoteFilter_->ChangeValue(text);
        Enter(dlg->comboboxRemoteFilter_);
    };
    // The account filters locally: the expression applies to the whole name, folders stay.
    filter("*.txt");
    EXPECT_EQ(Rows(dlg), (std::vector<wxString>{"sub", "a.txt"})) << "x.txt.bak is no whole match";
    EXPECT_EQ(dlg->comboboxRemoteFilter_->GetCount(), 1u);
    ASSERT_TRUE(PumpUntil([&] {
        // Fetched anew at each poll to see the manager's latest state, and kept in a local while
        // the pointer taken from it is in use.
        const korta::AccountList list = manager_->GetAccountList();
        const korta::AccountData* data = list.GetAccountDataPtr("LOOP");
        return data && data->count(korta::keys::kRemoteLastFilter) && data->at(korta::keys::kRemoteLastFilter) == "*.txt";
    })) << "the account remembers the filter";
    filter("[");
    EXPECT_EQ(Rows(dlg).size(), 6u) << "a filter that does not compile filters nothing";
    EXPECT_EQ(dlg->comboboxRemoteFilter_->GetCount(), 1u) << "and is not remembered";
    filter("*");
    EXPECT_EQ(Rows(dlg).size(), 6u);

    // Size, twice: reversed; a third time: forward again. Folders keep their place before the files.
    ListEvent(dlg, wxEVT_LIST_COL_CLICK, -1, 1);
    // Ascending by size: 3, 5, 7, 1023 and 1024 bytes, with the folder ahead of them.
    EXPECT_EQ(Rows(dlg), (std::vector<wxString>{"sub", "x.txt.bak", "a.txt", "notes.md", "small.bin", "big.bin"}));
    ListEvent(dlg, wxEVT_LIST_COL_CLICK, -1, 1);
    EXPECT_EQ(dlg->GetSortType(), korta::SORT_SIZE_REVERSE);
    // Only the files turn round; the folder stays first in the reversed order too.
    EXPECT_EQ(Rows(dlg), (std::vector<wxString>{"sub", "big.bin", "small.bin", "notes.md", "a.txt", "x.txt.bak"}));
    ListEvent(dlg, wxEVT_LIST_COL_CLICK, -1, 1);
    EXPECT_EQ(dlg->GetSortType(), korta::SORT_SIZE);

    dlg->checkboxHideDirectories_->SetValue(true);
    // SetValue() on a check box sends no event, so the one a user's click would cause is made by
    // hand.
    wxCommandEvent hide(wxEVT_CHECKBOX, Dlg::ID_CHECKBOX_HIDE_DIRECTORIES);
    hide.SetEventObject(dlg->checkboxHideDirectories_);
    dlg->checkboxHideDirectories_->GetEventHandler()->ProcessEvent(hide);
    EXPECT_LT(Row(dlg, "sub"), 0);
    EXPECT_TRUE(dlg->GetHideFolders());

    // Typing a listed name selects its row and leaves the bare name.
    dlg->textFile_->SetValue("notes.md");
    const long row = Row(dlg, "notes.md");
    ASSERT_GE(row, 0);
    EXPECT_EQ(dlg->listRemoteFiles_->GetItemState(row, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
    // Selecting a row normally writes the quoted name into this box. Here the selection came from
    // the typing, and the text being typed must not be rewritten.
    EXPECT_EQ(dlg->textFile_->GetValue(), "notes.md");
    // SetValue() sends a text event, unlike ChangeValue(), and the selection follows that event. A
    // name that matches no row clears the selection.
    dlg->textFile_->SetValue("nothing-like-it");
    EXPECT_EQ(dlg->listRemoteFiles_->GetSelectedItemCount(), 0);
}

// Changes the manager's accounts while the dialog is open, from one to two, one and none, and
// waits each time for the choice box to follow.
TEST_P(NetFileDialogServer, TheAccountChoiceFollowsTheManagersAccounts)
{
    Dlg* dlg = Open({});
    ASSERT_NE(dlg, nullptr);
    korta::AccountList list = manager_->GetAccountList();
    // A copy of the first account, with a new id and name but the same server, makes a second,
    // separate entry.
    korta::AccountData other = *list.GetAccountDataPtr("LOOP");
    other[korta::keys::kAccountId] = "OTHER";
    other[korta::keys::kAccountName] = "another";
    list.Insert(other);
    manager_->SetAccountList(list);
    ASSERT_TRUE(PumpUntil([&] { return dlg->choiceAccounts_->GetCount() == 2; }));
    EXPECT_EQ(dlg->choiceAccounts_->GetStringSelection(), "loopback") << "the selected account stays selected";
    EXPECT_EQ(dlg->GetCurrentAccountId(), "LOOP");

    // Removes the account that is selected, so the dialog has to move to another.
    list.Remove("LOOP");
    manager_->SetAccountList(list);
    ASSERT_TRUE(PumpUntil([&] { return dlg->choiceAccounts_->GetCount() == 1; }));
    EXPECT_EQ(dlg->GetCurrentAccountId(), "OTHER") << "the first one left is taken";
    EXPECT_EQ(dlg->choiceAccounts_->GetStringSelection(), "another");

    list.Remove("OTHER");
    manager_->SetAccountList(list);
    ASSERT_TRUE(PumpUntil([&] { return dlg->choiceAccounts_->GetCount() == 0; }));
    EXPECT_FALSE(dlg->choiceAccounts_->IsEnabled());
    EXPECT_FALSE(dlg->btnConnectDisconnect_->IsEnabled()) << "nothing to connect to";
}

// Making, renaming and deleting share one pattern: a menu command opens a label editor or a
// question, the test answers it, and the outcome is read both from the relisted rows and from the
// server's disk.
TEST_P(NetFileDialogServer, ItemsAreMadeRenamedAndDeletedOnTheServer)
{
    Dlg* dlg = Open({});
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Connect(dlg, Folder()));

    Menu(dlg, Dlg::ID_NET_CMD_MAKE_DIRECTORY);
    ASSERT_EQ(dlg->listRemoteFiles_->GetItemText(0, 0), "New Folder") << "put at the top, being named";
    // The edit control exists only while a label is being edited, so it is fetched again after
    // each command that starts an edit.
    wxTextCtrl* editor = dlg->listRemoteFiles_->GetEditControl();
    ASSERT_NE(editor, nullptr);
    editor->SetValue("made");
    // The argument means cancel; false accepts the typed name and lets the dialog send its
    // command.
    dlg->listRemoteFiles_->EndEditLabel(false);
    // Both halves matter: the placeholder row must be gone and the real name present.
    ASSERT_TRUE(Relisted(dlg, [&] { return Row(dlg, "made") >= 0 && Row(dlg, "New Folder") < 0; }));
    EXPECT_TRUE(fs::is_directory(folder_ / "made"));

    // A new name that clashes is refused and nothing is sent.
    Menu(dlg, Dlg::ID_NET_CMD_CREATE_FILE);
    ASSERT_EQ(dlg->listRemoteFiles_->GetItemText(0, 0), "newfile");
    editor = dlg->listRemoteFiles_->GetEditControl();
    ASSERT_NE(editor, nullptr);
    editor->SetValue("a.txt");
    dlg->listRemoteFiles_->EndEditLabel(false);
    ASSERT_TRUE(PumpUntil([&] { return Row(dlg, "newfile") < 0; }));
    EXPECT_EQ(dlg->statusBar_->GetStatusText(0), "a.txt already exists on server.");
    // The new file would have been empty, so unchanged bytes show that the existing one was not
    // replaced.
    EXPECT_EQ(Read(folder_ / "a.txt"), "alpha");

    Select(dlg, "notes.md");
    Menu(dlg, Dlg::ID_NET_CMD_RENAME);
    editor = dlg->listRemoteFiles_->GetEditControl();
    ASSERT_NE(editor, nullptr);
    editor->SetValue("renamed.md");
    dlg->listRemoteFiles_->EndEditLabel(false);
    ASSERT_TRUE(Relisted(dlg, [&] { return Row(dlg, "renamed.md") >= 0 && Row(dlg, "notes.md") < 0; }));
    EXPECT_EQ(Read(folder_ / "renamed.md"), "# notes");
    EXPECT_FALSE(fs::exists(folder_ / "notes.md"));

    // Renamed onto another entry's name, listed or made on the server since, or into a folder: refused, so the
    // server drops no entry; the row keeps its name and the status line says why.
    Put("late.txt", "late");
    // late.txt was written to the server's disk after the last listing, so no row shows it and the
    // rows alone cannot reveal that clash.
    const struct {
        const char* typed;
        const char* told;
    } refused[] = {{"a.txt", "a.txt already exists on server."},
                   {"late.txt", "late.txt already exists on server."},
                   {"sub/b.txt", "sub/b.txt is not a name inside this folder."}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        // An earlier refusal may have left the same message in the status line, which would
        // satisfy the wait below at once.
        dlg->statusBar_->SetStatusText(wxEmptyString, 0);
        Select(dlg, "renamed.md");
        Menu(dlg, Dlg::ID_NET_CMD_RENAME);
        editor = dlg->listRemoteFiles_->GetEditControl();
        ASSERT_NE(editor, nullptr);
        editor->SetValue(r.typed);
        dlg->listRemoteFiles_->EndEditLabel(false);
        EXPECT_TRUE(Relisted(dlg, [&] { return dlg->statusBar_->GetStatusText(0) == r.told; }))
            << dlg->statusBar_->GetStatusText(0);
        EXPECT_GE(Row(dlg, "renamed.md"), 0);
    }
    EXPECT_EQ(Read(folder_ / "a.txt"), "alpha");
    EXPECT_EQ(Read(folder_ / "late.txt"), "late");
    EXPECT_EQ(Read(folder_ / "sub/b.txt"), "bravo");
    EXPECT_EQ(Read(folder_ / "renamed.md"), "# notes");

    {
        // The prompt gives its answer while it is in scope; the block ends it before the one that
        // answers Yes is made.
        RecordingPrompt no(wxID_NO);
        Select(dlg, "x.txt.bak");
        Menu(dlg, Dlg::ID_NET_CMD_DELETE);
        EXPECT_EQ(no.asked, 1);
        EXPECT_EQ(no.caption, L"Confirm Deletion");
        // The question lists the item on a line of its own, indented by four spaces.
        EXPECT_NE(no.message.find(L"    x.txt.bak\n"), std::wstring::npos);
    }
    EXPECT_TRUE(fs::exists(folder_ / "x.txt.bak")) << "declined: nothing deleted";
    RecordingPrompt yes(wxID_YES);
    // No new Select(): declining left the row selected, and the command works on that selection.
    Menu(dlg, Dlg::ID_NET_CMD_DELETE);
    ASSERT_TRUE(PumpUntil([&] { return Row(dlg, "x.txt.bak") < 0; }));
    EXPECT_FALSE(fs::exists(folder_ / "x.txt.bak"));
}

// Names that read alike (UTF-8 and ISO-8859-1): each row is opened, handed back, renamed and entered by its own
// bytes, and new entries land in the folder shown, never in its twin.
TEST_P(NetFileDialogServer, TwinRowsAreOpenedRenamedAndEnteredByTheirOwnBytes)
{
    // The single byte E9 is "é" in ISO-8859-1, and C3 A9 is the same letter in UTF-8. The files
    // hold different text, so their contents tell which one was reached.
    Put("tw/caf\xe9.txt", "latin");
    Put("tw/caf\xc3\xa9.txt", "utf-8");
    Put("tw/d\xe9/x.txt", "l");
    Put("tw/d\xc3\xa9/x.txt", "u");
    const auto rowEnding = [](Dlg* dlg, const wxString& ending) {
        for (long row = 0; row < dlg->listRemoteFiles_->GetItemCount(); ++row) {
            // A row's item data holds a pointer to its FileItem. The address there is
            // percent-encoded, so "caf%E9.txt" and "caf%C3%A9.txt" stay distinct where the shown
            // names do not, and neither is an ending of the other.
            const auto* item = reinterpret_cast<const korta::FileItem*>(dlg->listRemoteFiles_->GetItemData(row));
            if (item && item->address.EndsWith(ending))
                return row;
        }
        // The suffix keeps this return a long like row; a lambda without a stated return type
        // needs its returns to agree.
        return -1L;
    };
    // Goes through the rows and clears those not wanted, which Select() does not do. The last
    // argument limits the change to the selected state. A row of -1 leaves nothing selected.
    const auto selectOnly = [](Dlg* dlg, long row) {
        for (long i = 0; i < dlg->listRemoteFiles_->GetItemCount(); ++i)
            dlg->listRemoteFiles_->SetItemState(i, i == row ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    };
    korta::NET_SHOW_FILEDLG_PARAMS names;
    names.styles = korta::NET_STYLE_RETURN_FILE_NAME;
    Dlg* dlg = Open(names);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Connect(dlg, Folder("/tw")));
    selectOnly(dlg, rowEnding(dlg, "caf%E9.txt"));
    Click(dlg->btnOpen_);
    ASSERT_TRUE(PumpUntil([&] { return Received(korta::kortaID_NET_PROTOCOL_RETRIEVE_URL) != nullptr; }));
    EXPECT_EQ(Received(korta::kortaID_NET_PROTOCOL_RETRIEVE_URL)->data.url_, Url("/tw/caf%E9.txt"));

    for (const auto& [ending, bytes] : {std::pair<const char*, const char*>{"caf%E9.txt", "latin"}, {"caf%C3%A9.txt", "utf-8"}}) {
        SCOPED_TRACE(ending);
        // Received() gives the first match, so in the second round it would find the first twin's
        // download again.
        received_.clear();
        dlg = Open({});
        ASSERT_TRUE(Connect(dlg, Folder("/tw")));
        selectOnly(dlg, rowEnding(dlg, ending));
        Click(dlg->btnOpen_);
        ASSERT_TRUE(PumpUntil([&] { return Received(korta::kortaID_NET_PROTOCOL_FILE_OPEN) != nullptr; }));
        EXPECT_EQ(Read(Received(korta::kortaID_NET_PROTOCOL_FILE_OPEN)->data.localFilePath_.utf8_string()), bytes);
    }
    dlg = Open({});
    ASSERT_TRUE(Connect(dlg, Folder("/tw")));

    selectOnly(dlg, rowEnding(dlg, "caf%C3%A9.txt"));
    Menu(dlg, Dlg::ID_NET_CMD_RENAME);
    wxTextCtrl* editor = dlg->listRemoteFiles_->GetEditControl();
    ASSERT_NE(editor, nullptr);
    editor->SetValue("renamed.txt");
    dlg->listRemoteFiles_->EndEditLabel(false);
    ASSERT_TRUE(Relisted(dlg, [&] { return Row(dlg, "renamed.txt") >= 0; }));
    EXPECT_EQ(Read(folder_ / "tw" / "renamed.txt"), "utf-8");
    // The twin still under its old name with its old bytes shows that the rename reached the right
    // file.
    EXPECT_EQ(Read(folder_ / "tw" / "caf\xe9.txt"), "latin") << "the twin was renamed";

    ListEvent(dlg, wxEVT_LIST_ITEM_ACTIVATED, rowEnding(dlg, "d%C3%A9"));
    // Both folders hold an x.txt, so this listing cannot tell which was entered. The folder made
    // next does, by where it lands on disk.
    ASSERT_TRUE(Relisted(dlg, [&] { return Rows(dlg) == std::vector<wxString>{"x.txt"}; }));
    Menu(dlg, Dlg::ID_NET_CMD_MAKE_DIRECTORY);
    editor = dlg->listRemoteFiles_->GetEditControl();
    ASSERT_NE(editor, nullptr);
    editor->SetValue("made");
    dlg->listRemoteFiles_->EndEditLabel(false);
    ASSERT_TRUE(Relisted(dlg, [&] { return Row(dlg, "made") >= 0 && Row(dlg, "New Folder") < 0; }));
    EXPECT_TRUE(fs::is_directory(folder_ / "tw" / "d\xc3\xa9" / "made"));
    EXPECT_FALSE(fs::exists(folder_ / "tw" / "d\xe9" / "made")) << "made in the twin";
}

// Covers two declined replacements, one with the file listed and one with it filtered out, and
// then a save under a new name.
TEST_P(NetFileDialogServer, SaveAsUploadsTheLocalFileAndAsksBeforeReplacing)
{
    // The server's name in the file name keeps the FTP and SFTP runs from sharing one local file.
    const fs::path local = fs::temp_directory_path() / ("netfiledialog-" + std::string(GetParam().name) + ".txt");
    std::ofstream(local, std::ios::binary) << "merged bytes";
    korta::NET_SHOW_FILEDLG_PARAMS params;
    ASSERT_TRUE(manager_->ShowNetSaveAsDialog(nullptr, wxString::FromUTF8(local.string()), Folder("/a.txt"),
                                              "a.txt", "LOOP", params));
    Dlg* dlg = windows_->FileDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsSaveAs());
    EXPECT_EQ(dlg->GetTitle(), "FTP Save As");
    EXPECT_EQ(dlg->btnOpen_->GetLabel(), "Save");
    EXPECT_EQ(dlg->textFile_->GetValue(), "a.txt");
    // The dialog has to stay open so that the listing after the upload can be checked.
    dlg->SetCloseAfterTransfer(false);
    ASSERT_TRUE(Connect(dlg, Folder()));
    // Saving as a.txt again, the replace question answered No.
    const auto declineReplace = [&] {
        dlg->textFile_->ChangeValue("a.txt");
        // Made before the click and kept until the waits are over, because the question can come
        // after Click() has returned.
        RecordingPrompt no(wxID_NO);
        Click(dlg->btnOpen_);
        // Asked once the server has said the file is there.
        EXPECT_TRUE(PumpUntil([&] { return no.asked > 0; }, std::chrono::seconds(20)));
        EXPECT_TRUE(Relisted(dlg, [] { return true; }));
        EXPECT_EQ(no.asked, 1);
        EXPECT_EQ(no.caption, L"File Already Exists");
    };
    declineReplace();
    // Lets events still queued run first, so that a save started in spite of the No has a chance
    // to show itself.
    wxYield();
    EXPECT_EQ(Read(folder_ / "a.txt"), "alpha") << "declined: the server's file stays";
    // Kept out of the rows by the name filter, the file is asked about all the same.
    dlg->comboboxRemoteFilter_->ChangeValue("*.md");
    Enter(dlg->comboboxRemoteFilter_);
    ASSERT_LT(Row(dlg, "a.txt"), 0);
    declineReplace();
    wxYield();
    EXPECT_EQ(Read(folder_ / "a.txt"), "alpha");
    // Back to showing everything; under "*.md" the row for saved.txt awaited at the end would not
    // appear.
    dlg->comboboxRemoteFilter_->ChangeValue("*");
    Enter(dlg->comboboxRemoteFilter_);
    dlg->textFile_->SetValue("saved.txt");
    Click(dlg->btnOpen_);
    ASSERT_TRUE(PumpUntil([&] { return Received(korta::kortaID_NET_PROTOCOL_FILE_SAVE) != nullptr; }));
    EXPECT_EQ(Read(folder_ / "saved.txt"), "merged bytes");
    EXPECT_EQ(Received(korta::kortaID_NET_PROTOCOL_FILE_SAVE)->data.url_, Url("/saved.txt"));
    ASSERT_TRUE(Relisted(dlg, [&] { return Row(dlg, "saved.txt") >= 0; })) << "listed again after the upload";
    fs::remove(local);
}

// The replace question is the server's to decide, not the rows': a file a filter the server applies keeps out of
// the listing is asked about (FTP; an SFTP server takes no filter), and so is "A.TXT", which a server that ignores
// case writes over "a.txt". No leaves the server's file as it was and writes nothing.
TEST_P(NetFileDialogServer, SaveAsAsksTheServerWhetherTheFileIsThere)
{
    korta::AccountData account = LoopAccount();
    // Makes the filter part of what the server is asked for, instead of something applied to the
    // rows afterwards.
    account[korta::keys::kFilterType] = "FilterTypeRemote";
    korta::AccountList list;
    list.Insert(account);
    // Replaces the account list from SetUp before the dialog opens, so that the dialog starts with
    // this filter type.
    manager_->SetAccountList(list);
    const fs::path local = fs::temp_directory_path() / ("netfiledialog-ask-" + std::string(GetParam().name) + ".txt");
    std::ofstream(local, std::ios::binary) << "merged bytes";
    korta::NET_SHOW_FILEDLG_PARAMS params;
    ASSERT_TRUE(manager_->ShowNetSaveAsDialog(nullptr, wxString::FromUTF8(local.string()), Folder("/a.txt"),
                                              "a.txt", "LOOP", params));
    Dlg* dlg = windows_->FileDialog();
    ASSERT_NE(dlg, nullptr);
    dlg->SetCloseAfterTransfer(false);
    ASSERT_TRUE(Connect(dlg, Folder()));
    const bool ftp = std::string(GetParam().scheme) == "ftp";
    struct Case {
        const char* name;
        const char* filter;
    };
    std::vector<Case> cases{{"A.TXT", ""}};
    if (ftp)
        cases.insert(cases.begin(), {"a.txt", "*.md"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dlg->comboboxRemoteFilter_->ChangeValue(c.filter);
        Enter(dlg->comboboxRemoteFilter_);
        // The server's filter hides the file from the rows.
        const bool shows = std::string(c.filter).empty();
        // notes.md passes both filters, so its row shows that a listing has arrived; a missing
        // a.txt alone would also fit a list not yet filled.
        ASSERT_TRUE(Relisted(dlg, [&] { return Row(dlg, "notes.md") >= 0 && (Row(dlg, "a.txt") >= 0) == shows; }));
        dlg->textFile_->ChangeValue(c.name);
        RecordingPrompt no(wxID_NO);
        Click(dlg->btnOpen_);
        // Unasked, the save would come: the local bytes on the server under the typed name.
        EXPECT_TRUE(PumpUntil([&] { return no.asked > 0 || Read(folder_ / c.name) == "merged bytes"; },
                              std::chrono::seconds(20)));
        EXPECT_TRUE(Relisted(dlg, [] { return true; }));
        // The wait above also ends if the file is written without a question; this check then
        // fails at once, without the full 20 seconds.
        EXPECT_EQ(no.asked, 1);
        EXPECT_EQ(no.caption, L"File Already Exists");
    }
    EXPECT_EQ(Read(folder_ / "a.txt"), "alpha");
    EXPECT_FALSE(fs::exists(folder_ / "A.TXT")) << "nothing written";
    fs::remove(local);
}

// A folder the user may write but not list shows no rows. A file there is still asked about: as being there when
// the server tells of it (FTP), else with a question that says the server would not tell (SFTP), also for a new
// name. Only Yes writes.
TEST_P(NetFileDialogServer, SaveAsIntoAFolderThatIsNotListedStillAsks)
{
    // Lies directly under the server's root and outside folder_, so TearDown does not remove it;
    // the test clears it before and after.
    const fs::path drop = server_->root / "write-only";
    fs::remove_all(drop);
    fs::create_directories(drop);
    std::ofstream(drop / "there.txt", std::ios::binary) << "server";
    const fs::path local = fs::temp_directory_path() / ("netfiledialog-drop-" + std::string(GetParam().name) + ".txt");
    std::ofstream(local, std::ios::binary) << "merged bytes";
    korta::NET_SHOW_FILEDLG_PARAMS params;
    ASSERT_TRUE(manager_->ShowNetSaveAsDialog(nullptr, wxString::FromUTF8(local.string()), "/write-only/there.txt",
                                              "there.txt", "LOOP", params));
    Dlg* dlg = windows_->FileDialog();
    ASSERT_NE(dlg, nullptr);
    dlg->SetCloseAfterTransfer(false);
    dlg->comboboxRemoteDirectory_->ChangeValue("/write-only/");
    // Connect() is not used, since it waits for at least one row and this folder shows none.
    Click(dlg->btnConnectDisconnect_);
    ASSERT_TRUE(Relisted(dlg, [&] { return Same(dlg->GetRemotePath(), "/write-only"); }))
        << dlg->statusBar_->GetStatusText(0);
    ASSERT_LT(Row(dlg, "there.txt"), 0) << "the server lists the folder";
    const bool ftp = std::string(GetParam().scheme) == "ftp";
    const struct {
        const char* name;
        // Given only if a question comes. On FTP the new name raises none, so the No there goes
        // unused and the upload is expected to happen.
        int answer;
        bool asked;            // a question comes at all
        const wchar_t* caption; // the replace question's, or the one telling the server would not say
        const char* after;     // the server's file afterwards, or nullptr for none
    } cases[] = {
        {"there.txt", wxID_NO, true, ftp ? L"File Already Exists" : L"Veldane", "server"},
        {"new.txt", wxID_NO, !ftp, L"Veldane", ftp ? "merged bytes" : nullptr},
        {"there.txt", wxID_YES, true, ftp ? L"File Already Exists" : L"Veldane", "merged bytes"},
    };
    // The order matters: the first case needs the server's own bytes in there.txt, and the last
    // one overwrites them.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.answer == wxID_YES ? ", Yes" : ", No"));
        dlg->textFile_->ChangeValue(c.name);
        RecordingPrompt prompt(c.answer);
        Click(dlg->btnOpen_);
        // Either a question or the finished upload ends the wait; on FTP new.txt is saved unasked,
        // so only the second can come true.
        EXPECT_TRUE(PumpUntil([&] { return prompt.asked > 0 || Read(drop / c.name) == "merged bytes"; },
                              std::chrono::seconds(20)));
        // After a Yes the question ends the first wait while the upload may still run; this one
        // holds until the dialog is at rest, before the file is read.
        EXPECT_TRUE(Relisted(dlg, [] { return true; }));
        EXPECT_EQ(prompt.asked, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(prompt.caption, c.caption);
            // The message may claim that the file exists only where the server said so. For SFTP
            // it must not, even for there.txt, which does exist.
            const bool claims = prompt.message.find(L"already exists on the server") != std::wstring::npos;
            EXPECT_EQ(claims, ftp) << prompt.message;
        }
        if (c.after)
            EXPECT_EQ(Read(drop / c.name), c.after);
        else
            EXPECT_FALSE(fs::exists(drop / c.name)) << "written unasked";
    }
    fs::remove(local);
    fs::remove_all(drop);
}

// Opens from the scripted server whose "stall.bin" stops sending, so that a download still runs when the user
// presses Abort.
class NetFileDialogStall : public NetFileDialogServer {
protected:
    void SetUp() override
    {
        // The base must come first, because it calls ClassInit() itself; the call below then names
        // this test's own folder as the one downloads go to.
        NetFileDialogServer::SetUp();
        // The download's bytes go to a folder of this test alone: in a shared one another test running at
        // once may leave files of the same stem.
        korta::NetManager::ClassInit(wxString::FromUTF8(own_.path().string()));
    }
    // Destroyed only after the base TearDown has shut the manager down, so the folder outlasts the
    // downloads that write into it.
    vdtest::TempDir own_;
};

// Holds a download halfway, aborts it, and then checks that the dialog stays open, the worker
// stops, no partial file remains and nothing reaches the host.
TEST_P(NetFileDialogStall, AbortDuringADownloadAsksStopsItAndKeepsTheDialog)
{
    // The server holds every connection while it stalls; let it go whatever the test found.
    const vdtest::StallRelease stall(*server_);
    // As the account manager saves an account: the dialog may open more than one connection to it.
    korta::AccountData account = LoopAccount();
    account[korta::keys::kConnectionLimit] = "4";
    korta::AccountList accounts;
    accounts.Insert(account);
    manager_->SetAccountList(accounts);
    Dlg* dlg = Open({});
    ASSERT_NE(dlg, nullptr);
    // The scripted server offers stall.bin in its root, not in the test's own folder.
    ASSERT_TRUE(Connect(dlg, "/"));
    Select(dlg, "stall.bin");
    Click(dlg->btnOpen_);
    // Asks the server's side, not the dialog, so that Abort is pressed while the transfer is known
    // to be stuck.
    ASSERT_TRUE(PumpUntil([&] { return stall.Stalled(); })) << "the download never reached the stall";
    // The download goes to the library's temporary folder: the name made from the file's stem and extension,
    // reserved, and the bytes so far beside it.
    const std::vector<std::string> during = EntriesStartingWith(own_.path(), "stall");
    ASSERT_EQ(during.size(), 2u) << "the download writes elsewhere";
    // After sorting, entry 0 is the shorter reserved name ending in ".bin", and entry 1 is that
    // whole name with something added.
    EXPECT_TRUE(during[0].ends_with(".bin")) << during[0];
    EXPECT_TRUE(during[1].starts_with(during[0])) << during[1];
    {
        RecordingPrompt asked(wxID_YES);
        Click(dlg->btnAbortClose_);
        // Checked without a wait: the question is asked and answered inside Click().
        EXPECT_EQ(asked.asked, 1) << "the running download is asked about";
    }
    EXPECT_TRUE(dlg->IsShown()) << "Abort stops the download, not the dialog";
    EXPECT_EQ(dlg->btnAbortClose_->GetLabel(), "Close");
    // Let go, the server never ends the transfer it stalled: only a download that was stopped is over.
    stall.Release();
    EXPECT_TRUE(PumpUntil([&] { return !dlg->HeldWorkerBusy(); })) << "the download still runs";
    // Checked after the worker is idle; before that, the partial file could still be there.
    EXPECT_EQ(EntriesStartingWith(own_.path(), "stall"), std::vector<std::string>{})
        << "a stopped download left its bytes";
    EXPECT_EQ(Received(korta::kortaID_NET_PROTOCOL_FILE_OPEN), nullptr) << "a stopped download was handed on";
}

// The abort test has a fixture and a suite of its own, so it runs only against the scripted
// server, and the base fixture's tests do not run there.
INSTANTIATE_TEST_SUITE_P(Faults, NetFileDialogStall,
                         testing::Values(ServerCase{"faults", LoopbackServer::Kind::Faults, "AccountTypeFTP", "FTP",
                                                    "ftp"}),
                         [](const testing::TestParamInfo<ServerCase>& info) { return info.param.name; });

// Runs the base fixture's tests twice, once over FTP and once over SFTP; the last argument names
// the runs "ftp" and "sftp" where gtest would number them.
INSTANTIATE_TEST_SUITE_P(Servers, NetFileDialogServer,
                         testing::Values(ServerCase{"ftp", LoopbackServer::Kind::Ftp, "AccountTypeFTP", "FTP", "ftp"},
                                         ServerCase{"sftp", LoopbackServer::Kind::SftpPassword, "AccountTypeSFTP", "SFTP", "sftp"}),
                         [](const testing::TestParamInfo<ServerCase>& info) { return info.param.name; });

} // namespace
} // namespace vdtest
