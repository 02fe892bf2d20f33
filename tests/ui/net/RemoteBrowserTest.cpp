// The two-pane remote browser against a real FTP or SFTP server: the account chosen and connected, folders
// listed and opened, folders hidden, the name filter matched here and remembered, files moved both ways between
// the panes, a failed listing told, and closing that hides the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <wx/checkbox.h>
#include <wx/msgdlg.h>

#include "RemoteWindowFixture.h"
#include "config/Config.h"
#include "foundation/services/MessageBoxButtons.h"
#include "net/accounts/Account.h"
#include "net/ui/NetBrowserDialog.h"
#include "net/ui/NetControls.h"
#include "support/ModalAnswers.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "support/StallRelease.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

std::vector<wxString> Rows(const wxListCtrl& list)
{
    std::vector<wxString> rows;
    for (long i = 0; i < list.GetItemCount(); ++i)
        rows.push_back(list.GetItemText(i));
    return rows;
}

// A row the server listed, not a new one still waiting for its name or showing a typed name.
bool Listed(const wxListCtrl& list, const wxString& name, const wxString& entryName = wxString());

// The remote row whose entry's address ends so: twins show one name. -1 when none.
long RowByAddress(const wxListCtrl& list, const wxString& ending)
{
    for (long i = 0; i < list.GetItemCount(); ++i) {
        const auto* item = reinterpret_cast<const korta::FileItem*>(list.GetItemData(i));
        if (item && item->address.EndsWith(ending))
            return i;
    }
    return -1;
}

long RowOf(const wxListCtrl& list, const wxString& name)
{
    for (long i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemText(i) == name)
            return i;
    return -1;
}

bool Listed(const wxListCtrl& list, const wxString& name, const wxString& entryName)
{
    const long row = RowOf(list, name);
    const auto* item = row < 0 ? nullptr : reinterpret_cast<const korta::FileItem*>(list.GetItemData(row));
    return item && !item->newDir && !item->newFile && item->name == (entryName.empty() ? name : entryName);
}

class RemoteBrowser : public RemoteWindowFixture {
protected:
    void SetUp() override
    {
        RemoteWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        frame_->Show();
    }
    NetBrowserDialog* Open()
    {
        controls_->ShowNetBrowserDialog(frame_);
        NetBrowserDialog* browser = controls_->GetBrowser();
        EXPECT_TRUE(browser && PumpUntil([&] { return browser->IsShown(); }));
        return browser;
    }
    // The browser on an account whose name filter goes to the server with each listing, starting with this one.
    NetBrowserDialog* OpenFilteringOnServer(const wxString& listFilter = wxString())
    {
        korta::AccountData account = Account(kAccount, "Loopback", server_->port);
        account[korta::keys::kFilterType] = "FilterTypeRemote";
        if (!listFilter.empty())
            account[korta::keys::kListFilter] = listFilter;
        korta::AccountList accounts;
        accounts.Insert(account);
        manager_->SetAccountList(accounts);
        return Open();
    }
    // The browser on an account without its password, connected: whileHeld runs in the password question, where
    // the connection waits until the question is answered (cancelled), so every step meets the same state.
    void InPasswordQuestion(const std::function<void(NetBrowserDialog&)>& whileHeld)
    {
        korta::AccountData unsaved = Account(kAccount, "Loopback", server_->port);
        unsaved[korta::keys::kPassword] = wxString();
        korta::AccountList accounts;
        accounts.Insert(unsaved);
        manager_->SetAccountList(accounts);
        NetBrowserDialog* browser = Open();
        ASSERT_NE(browser, nullptr);
        bool held = false;
        manager_->SetPasswordPrompt([&](wxWindow*, const korta::PasswordEventData&) {
            held = true;
            whileHeld(*browser);
            return wxString(); // the question cancelled
        });
        Click(*browser, korta::ID_BUTTON_CONNECT_DISCONNECT);
        ASSERT_TRUE(PumpUntil([&] { return held; })) << "no password question came";
        EXPECT_TRUE(Idle(*browser));
        manager_->SetPasswordPrompt(nullptr);
    }
    void Click(NetBrowserDialog& browser, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(browser.FindWindow(id));
        browser.GetEventHandler()->ProcessEvent(click);
    }
    void Enter(NetBrowserDialog& browser, wxComboBox* box, const wxString& text)
    {
        box->SetValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
        enter.SetEventObject(box);
        browser.GetEventHandler()->ProcessEvent(enter);
    }
    void Activate(NetBrowserDialog& browser, wxListCtrl* list, long row)
    {
        wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        event.m_itemIndex = row;
        event.SetEventObject(list);
        browser.GetEventHandler()->ProcessEvent(event);
    }
    bool Idle(NetBrowserDialog& browser)
    {
        return PumpUntil([&] { return browser.AbortCloseButton()->GetLabel() == _("Close"); });
    }
    // Goes to the folder through the folder box and waits for its listing's result, which writes the status
    // line and the folder shown. A first connection's own listing may still be on its way when the folder is
    // entered: its result writes the status line too, so the folder shown tells the two apart. A folder that
    // cannot be listed is never shown: only the status line tells its result.
    bool ListRemote(NetBrowserDialog& browser, const wxString& folder, bool listable = true)
    {
        browser.Status()->SetStatusText(wxEmptyString, 0);
        Enter(browser, browser.RemoteFolderBox(), folder);
        return PumpUntil([&] {
                   return !browser.Status()->GetStatusText(0).empty() &&
                          (!listable || NoTrailingSlash(browser.GetRemotePath()).EndsWith(NoTrailingSlash(folder)));
               }) &&
               Idle(browser);
    }
    static wxString NoTrailingSlash(wxString path)
    {
        while (path.EndsWith("/"))
            path.RemoveLast();
        return path;
    }
    void Menu(NetBrowserDialog& browser, int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        browser.GetEventHandler()->ProcessEvent(command);
    }
    // Ends the label edit the list has open with the text typed (or cancelled).
    void Name(wxListCtrl* list, const wxString& text, bool cancel = false)
    {
        ASSERT_NE(list->GetEditControl(), nullptr);
        list->GetEditControl()->SetValue(text);
        list->EndEditLabel(cancel);
        PumpUntil([] { return false; }, std::chrono::seconds(0));
        wxTheApp->ProcessPendingEvents();
    }
    void Select(wxListCtrl* list, std::initializer_list<wxString> names)
    {
        for (long i = 0; i < list->GetItemCount(); ++i)
            list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
        for (const wxString& name : names)
            list->SetItemState(RowOf(*list, name), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
};

TEST_P(RemoteBrowser, TheAccountConnectsListsOpensFoldersAndHidesThem)
{
    OnServer({{"br/sub/inner.txt", "i"}, {"br/b.txt", "b"}, {"br/C.txt", "c"}, {"br/A-dir/", ""}});
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->Accounts()->GetCount(), 1u);
    EXPECT_EQ(browser->Accounts()->GetString(0), "Loopback");
    EXPECT_TRUE(browser->ConnectButton()->IsEnabled());
    EXPECT_EQ(browser->ConnectButton()->GetLabel(), _("Connect"));

    // With no folder typed, Connect only connects.
    Click(*browser, korta::ID_BUTTON_CONNECT_DISCONNECT);
    EXPECT_EQ(browser->AbortCloseButton()->GetLabel(), _("Abort"));
    ASSERT_TRUE(PumpUntil([&] { return browser->IsConnected(); }));
    EXPECT_EQ(browser->ConnectButton()->GetLabel(), _("Disconnect"));
    EXPECT_EQ(browser->AbortCloseButton()->GetLabel(), _("Close"));

    ASSERT_TRUE(ListRemote(*browser, "/br"));
    EXPECT_EQ(Rows(*browser->RemoteList()), (std::vector<wxString>{"A-dir", "sub", "b.txt", "C.txt"}));
    EXPECT_TRUE(NoTrailingSlash(browser->GetRemotePath()).EndsWith("/br")) << browser->GetRemotePath();
    EXPECT_EQ(browser->RemoteList()->GetItemText(RowOf(*browser->RemoteList(), "b.txt"), 1), "1 bytes");
    EXPECT_TRUE(browser->RemoteList()->GetItemText(RowOf(*browser->RemoteList(), "sub"), 1).empty());
    TakeScreenshot(std::string("remote-browser-") + GetParam().name);

    Activate(*browser, browser->RemoteList(), RowOf(*browser->RemoteList(), "sub"));
    ASSERT_TRUE(Idle(*browser));
    ASSERT_TRUE(PumpUntil([&] { return Rows(*browser->RemoteList()) == std::vector<wxString>{"inner.txt"}; }));
    EXPECT_TRUE(NoTrailingSlash(browser->RemoteFolderBox()->GetValue()).EndsWith("/br/sub"))
        << browser->RemoteFolderBox()->GetValue();
    Click(*browser, korta::ID_BITMAPBUTTON_REMOTE_PARENT);
    ASSERT_TRUE(PumpUntil([&] { return RowOf(*browser->RemoteList(), "b.txt") >= 0; }));

    browser->HideFolders()->SetValue(true);
    wxCommandEvent hide(wxEVT_CHECKBOX, korta::ID_CHECKBOX_HIDE_DIRECTORIES);
    browser->GetEventHandler()->ProcessEvent(hide);
    EXPECT_EQ(Rows(*browser->RemoteList()), (std::vector<wxString>{"b.txt", "C.txt"})) << "no new listing needed";
    browser->HideFolders()->SetValue(false);
    browser->GetEventHandler()->ProcessEvent(hide);
    EXPECT_EQ(browser->RemoteList()->GetItemCount(), 4);

    // A failed listing keeps the rows and says why; the folder typed stays in the history.
    ASSERT_TRUE(ListRemote(*browser, "/no-such-folder", false));
    EXPECT_EQ(browser->RemoteList()->GetItemCount(), 4);
    EXPECT_FALSE(browser->Status()->GetStatusText(0).empty());
    EXPECT_NE(browser->RemoteFolderBox()->FindString("/no-such-folder", true), wxNOT_FOUND);

    Click(*browser, korta::ID_BUTTON_CONNECT_DISCONNECT);
    ASSERT_TRUE(PumpUntil([&] { return !browser->IsConnected(); }));
    EXPECT_EQ(browser->ConnectButton()->GetLabel(), _("Connect"));
}

// Two folders whose names read alike ("caf\xC3\xA9" in UTF-8, "caf\xE9" read as ISO-8859-1) show as two rows of one
// name: each row opens its own folder, which a refresh lists again, and an upload into it and a download from it
// stay in it.
TEST_P(RemoteBrowser, TwinFoldersThatReadAlikeAreEachOpenedAndChangedThemselves)
{
    OnServer({{"tw/caf\xc3\xa9/u.txt", "utf8"}, {"tw/caf\xe9/l.txt", "latin"}});
    const fs::path here = local_.path() / "twins";
    fs::create_directories(here);
    std::ofstream(here / "up.txt") << "sent";
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    const wxString cafe = wxString::FromUTF8("caf\xc3\xa9");
    const struct {
        const char* name;
        const char* folder;
        const char* escaped;
        const char* file;
    } cases[] = {{"the UTF-8 row", "caf\xc3\xa9", "caf%C3%A9", "u.txt"}, {"the latin row", "caf\xe9", "caf%E9", "l.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ListRemote(*browser, "/tw"));
        ASSERT_EQ(Rows(*browser->RemoteList()), (std::vector<wxString>{cafe, cafe}));
        const long row = RowByAddress(*browser->RemoteList(), c.escaped);
        ASSERT_GE(row, 0);
        Activate(*browser, browser->RemoteList(), row);
        ASSERT_TRUE(PumpUntil([&] { return Rows(*browser->RemoteList()) == std::vector<wxString>{c.file}; }));
        ASSERT_TRUE(Idle(*browser));
        Click(*browser, korta::ID_BITMAPBUTTON_REMOTE_REFRESH);
        ASSERT_TRUE(Idle(*browser));
        EXPECT_EQ(Rows(*browser->RemoteList()), std::vector<wxString>{c.file}) << "the refresh listed the twin";

        Select(browser->LocalList(), {"up.txt"});
        Click(*browser, korta::ID_BITMAPBUTTON_UPLOAD);
        ASSERT_TRUE(PumpUntil([&] { return RowOf(*browser->RemoteList(), "up.txt") >= 0; }));
        EXPECT_TRUE(fs::exists(server_->root / "tw" / c.folder / "up.txt"));
        Select(browser->RemoteList(), {c.file});
        Click(*browser, korta::ID_BITMAPBUTTON_DOWNLOAD);
        ASSERT_TRUE(PumpUntil([&] { return RowOf(*browser->LocalList(), c.file) >= 0; }));
        ASSERT_TRUE(Idle(*browser));
    }
    EXPECT_FALSE(fs::exists(server_->root / "tw" / "caf\xc3\xa9" / "l.txt"));
    std::ifstream latin(here / "l.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(latin), {}), "latin");
    std::ifstream utf8(here / "u.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(utf8), {}), "utf8");
}

// Renames and new entries reach the row's own bytes and the shown folder's, never a twin whose name reads alike.
TEST_P(RemoteBrowser, RenamesAndNewEntriesReachTheRowsOwnBytesNotItsTwin)
{
    const struct {
        const char* name;
        const char* file;
        const char* folder;
        const char* fileEnd;
        const char* folderEnd;
        const char* twinFile;
        const char* twinFolder;
    } cases[] = {
        {"the UTF-8 rows", "caf\xc3\xa9.txt", "d\xc3\xa9", "caf%C3%A9.txt", "d%C3%A9", "caf\xe9.txt", "d\xe9"},
        {"the latin rows", "caf\xe9.txt", "d\xe9", "caf%E9.txt", "d%E9", "caf\xc3\xa9.txt", "d\xc3\xa9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = std::string("tn-") + (c.name[4] == 'U' ? "u" : "l");
        OnServer({{folder + "/" + c.file, "own"}, {folder + "/" + c.twinFile, "twin"}, {folder + "/" + c.folder + "/x.txt", "own"},
                  {folder + "/" + c.twinFolder + "/x.txt", "twin"}});
        const fs::path top = server_->root / folder;
        NetBrowserDialog* browser = Open();
        ASSERT_NE(browser, nullptr);
        wxListCtrl* remote = browser->RemoteList();
        ASSERT_TRUE(ListRemote(*browser, "/" + folder));
        const long file = RowByAddress(*remote, c.fileEnd);
        ASSERT_GE(file, 0);
        for (long i = 0; i < remote->GetItemCount(); ++i)
            remote->SetItemState(i, i == file ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        Menu(*browser, korta::kortaID_NET_CMD_RENAME);
        Name(remote, "renamed.txt");
        ASSERT_TRUE(PumpUntil([&] { return fs::exists(top / "renamed.txt"); }));
        ASSERT_TRUE(Idle(*browser));
        EXPECT_EQ(readBytes(top / "renamed.txt"), "own");
        EXPECT_EQ(readBytes(top / c.twinFile), "twin") << "the twin was renamed";

        // Inside the row's folder: a rename and new entries land there, not in its twin.
        const long inside = RowByAddress(*remote, c.folderEnd);
        ASSERT_GE(inside, 0);
        Activate(*browser, remote, inside);
        ASSERT_TRUE(PumpUntil([&] { return Rows(*remote) == std::vector<wxString>{"x.txt"}; }));
        ASSERT_TRUE(Idle(*browser));
        Select(remote, {"x.txt"});
        Menu(*browser, korta::kortaID_NET_CMD_RENAME);
        Name(remote, "y.txt");
        ASSERT_TRUE(PumpUntil([&] { return Listed(*remote, "y.txt"); }));
        ASSERT_TRUE(Idle(*browser));
        Menu(*browser, korta::kortaID_NET_CMD_MKDIR);
        Name(remote, "made");
        ASSERT_TRUE(PumpUntil([&] { return Listed(*remote, "made"); }));
        ASSERT_TRUE(Idle(*browser));
        Menu(*browser, korta::kortaID_NET_CMD_NEW_FILE);
        Name(remote, "new.txt");
        ASSERT_TRUE(PumpUntil([&] { return Listed(*remote, "new.txt"); }));
        ASSERT_TRUE(Idle(*browser));
        EXPECT_EQ(vdtest::Tree(top / c.folder), (std::vector<std::string>{"made", "new.txt", "y.txt"}));
        EXPECT_EQ(vdtest::Tree(top / c.twinFolder), std::vector<std::string>{"x.txt"}) << "the twin folder was changed";
    }
}

// An empty folder has no entry to tell its bytes: the shown folder keeps those it was asked in, so a refresh and an
// upload stay in it rather than reaching its latin twin, whose file of the same name is neither asked about nor hit.
TEST_P(RemoteBrowser, AnEmptyTwinFolderIsRefreshedAndUploadedIntoItself)
{
    OnServer({{"tw/caf\xe9/up.txt", "latin"}});
    fs::create_directories(server_->root / "tw" / "caf\xc3\xa9");
    const fs::path here = local_.path() / "twins";
    fs::create_directories(here);
    std::ofstream(here / "up.txt") << "sent";
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    ASSERT_TRUE(ListRemote(*browser, "/tw"));
    const long row = RowByAddress(*browser->RemoteList(), "caf%C3%A9");
    ASSERT_GE(row, 0);
    Activate(*browser, browser->RemoteList(), row);
    ASSERT_TRUE(PumpUntil([&] { return browser->RemoteList()->GetItemCount() == 0; }));
    ASSERT_TRUE(Idle(*browser));
    Click(*browser, korta::ID_BITMAPBUTTON_REMOTE_REFRESH);
    ASSERT_TRUE(Idle(*browser));
    EXPECT_EQ(Rows(*browser->RemoteList()), std::vector<wxString>{}) << "the refresh listed the twin";

    ModalAnswers asked(wxID_YES);
    Select(browser->LocalList(), {"up.txt"});
    Click(*browser, korta::ID_BITMAPBUTTON_UPLOAD);
    ASSERT_TRUE(PumpUntil([&] { return RowOf(*browser->RemoteList(), "up.txt") >= 0; }));
    ASSERT_TRUE(Idle(*browser));
    EXPECT_EQ(asked.shown, 0) << "asked about the twin's file";
    std::ifstream sent(server_->root / "tw" / "caf\xc3\xa9" / "up.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sent), {}), "sent");
    std::ifstream latin(server_->root / "tw" / "caf\xe9" / "up.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(latin), {}), "latin");
}

TEST_P(RemoteBrowser, FilesMoveBothWaysBetweenThePanes)
{
    OnServer({{"moves/down.txt", "from the server"}, {"moves/deeper/d.txt", "deep"}});
    const fs::path here = local_.path() / "here";
    fs::create_directories(here);
    std::ofstream(here / "up.txt") << "from here";
    std::ofstream(here / ".hidden") << "never listed";
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    ASSERT_EQ(Rows(*browser->LocalList()), std::vector<wxString>{"up.txt"}) << "hidden entries never show";
    ASSERT_TRUE(ListRemote(*browser, "/moves"));

    Select(browser->LocalList(), {"up.txt"});
    Click(*browser, korta::ID_BITMAPBUTTON_UPLOAD);
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(server_->root / "moves/up.txt"); }));
    ASSERT_TRUE(PumpUntil([&] { return RowOf(*browser->RemoteList(), "up.txt") >= 0; })) << "listed again after";

    Select(browser->RemoteList(), {"down.txt", "deeper"});
    Click(*browser, korta::ID_BITMAPBUTTON_DOWNLOAD);
    ASSERT_TRUE(PumpUntil([&] { return RowOf(*browser->LocalList(), "down.txt") >= 0; }));
    std::ifstream fetched(here / "down.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fetched), {}), "from the server");
    EXPECT_TRUE(PumpUntil([&] { return fs::exists(here / "deeper/d.txt"); })) << "a folder comes with its files";
    std::ifstream sent(server_->root / "moves/up.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sent), {}), "from here");
}

// A file of the same name on the other side is written over only when the user says so, asked as a folder
// session's copy asks and remembered in its setting: No keeps it byte for byte, in both directions, and a
// remembered No says on the status line why nothing happened. A download that then fails, its file gone from the
// server, leaves the local file as it was and nothing beside it.
TEST_P(RemoteBrowser, ATransferOntoAFileOfTheSameNameAsksFirstAndNoKeepsIt)
{
    OnServer({{"ow/down.txt", "server bytes"}, {"ow/up.txt", "server old"}, {"ow/fresh.txt", "new here"}});
    const fs::path here = local_.path() / "ow-here";
    fs::create_directories(here);
    const auto write = [](const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    };
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    write(here / "down.txt", "local\r\nbytes");
    write(here / "up.txt", "local new");
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    ASSERT_TRUE(ListRemote(*browser, "/ow"));
    vdConfig* config = vdConfig::Instance();
    const int kept = config->PromptOnMerge();

    struct Case {
        const char* what;
        int stored; // the setting before the transfer
        int answer;
        bool asked, written;
    };
    const Case cases[] = {{"asked, no", 1, wxID_NO, true, false},
                          {"remembered no", kMsgResultNo << 1, wxID_YES, false, false},
                          {"asked, yes", 1, wxID_YES, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool download : {true, false}) {
            SCOPED_TRACE(download ? "download" : "upload");
            const fs::path target = download ? here / "down.txt" : server_->root / "ow/up.txt";
            const std::string before = read(target), after = download ? "server bytes" : "local new";
            config->SetPromptOnMerge(c.stored);
            RecordingPrompt prompt(c.answer);
            browser->Status()->SetStatusText(wxEmptyString, 0);
            Select(download ? browser->RemoteList() : browser->LocalList(), {download ? "down.txt" : "up.txt"});
            Click(*browser, download ? korta::ID_BITMAPBUTTON_DOWNLOAD : korta::ID_BITMAPBUTTON_UPLOAD);
            // An upload asks once the server has said what it would write over.
            EXPECT_TRUE(PumpUntil([&] {
                return prompt.asked > 0 || (c.written ? read(target) == after
                                                      : browser->AbortCloseButton()->GetLabel() == _("Close"));
            }));
            EXPECT_EQ(prompt.asked, c.asked ? 1 : 0);
            if (c.asked) {
                EXPECT_NE(prompt.message.find(L"copy/overwrite"), std::wstring::npos) << prompt.message;
            }
            const bool told = browser->Status()->GetStatusText(0).Contains("\"Prompt On Merge\"");
            EXPECT_EQ(told, !c.asked && !c.written) << browser->Status()->GetStatusText(0);
            if (c.written) {
                EXPECT_TRUE(PumpUntil([&] { return read(target) == after; })) << read(target);
                EXPECT_TRUE(Idle(*browser));
            } else {
                EXPECT_TRUE(Idle(*browser)) << "nothing was started";
                EXPECT_EQ(read(target), before);
            }
            write(here / "down.txt", "local\r\nbytes");
        }
    }

    // Nothing of that name here: nothing to ask.
    {
        config->SetPromptOnMerge(1);
        RecordingPrompt prompt(wxID_NO);
        Select(browser->RemoteList(), {"fresh.txt"});
        Click(*browser, korta::ID_BITMAPBUTTON_DOWNLOAD);
        EXPECT_TRUE(PumpUntil([&] { return read(here / "fresh.txt") == "new here"; }));
        EXPECT_TRUE(Idle(*browser));
        EXPECT_EQ(prompt.asked, 0);
    }

    // Gone from the server after it was listed: the download fails and the local file stays whole.
    fs::remove(server_->root / "ow/down.txt");
    {
        config->SetPromptOnMerge(1);
        RecordingPrompt prompt(wxID_YES);
        Select(browser->RemoteList(), {"down.txt"});
        browser->Status()->SetStatusText(wxEmptyString, 0);
        Click(*browser, korta::ID_BITMAPBUTTON_DOWNLOAD);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_TRUE(PumpUntil([&] { return !browser->Status()->GetStatusText(0).empty(); }));
        EXPECT_TRUE(Idle(*browser));
    }
    EXPECT_EQ(read(here / "down.txt"), "local\r\nbytes");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(here))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"down.txt", "fresh.txt", "up.txt"})) << "nothing half-written kept";
    config->SetPromptOnMerge(kept);
}

// An upload asks the server, not the rows shown, what it would write over: a file the server's name filter kept
// out of the listing counts, a folder of the same name counts only for the files below it that are there
// already, and a folder whose files are all new goes up unasked into the folder that is there.
TEST_P(RemoteBrowser, AnUploadAsksOnlyWhereTheServerHasTheFileAlready)
{
    OnServer({{"srv/hidden.dat", "server dat"}, {"srv/shown.txt", "s"}, {"srv/dir/sub/deep.txt", "server deep"},
              {"srv/dir/kept.txt", "k"}, {"srv/same/other.txt", "o"}});
    const fs::path here = local_.path() / "srv-here";
    const auto write = [](const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    };
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    write(here / "hidden.dat", "local dat");
    write(here / "dir/sub/deep.txt", "local deep");
    write(here / "dir/new.txt", "new in dir");
    write(here / "same/a.txt", "a");
    write(here / "same/sub/b.txt", "b");
    NetBrowserDialog* browser = OpenFilteringOnServer();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    ASSERT_TRUE(ListRemote(*browser, "/srv"));
    vdConfig* config = vdConfig::Instance();
    const int kept = config->PromptOnMerge();
    config->SetPromptOnMerge(1);
    const fs::path srv = server_->root / "srv";
    const auto upload = [&](const wxString& name, int answer, const std::function<bool()>& done) {
        RecordingPrompt prompt(answer);
        Select(browser->LocalList(), {name});
        Click(*browser, korta::ID_BITMAPBUTTON_UPLOAD);
        EXPECT_TRUE(PumpUntil([&] { return prompt.asked > 0 || done(); }));
        EXPECT_TRUE(Idle(*browser));
        return prompt.asked;
    };

    // The filter the server applies keeps the file out of the rows; it is asked about all the same. (An SFTP
    // server takes no filter with its listing.)
    if (!GetParam().sftp) {
        Enter(*browser, browser->RemoteFilterBox(), "*.txt");
        ASSERT_TRUE(PumpUntil([&] { return RowOf(*browser->RemoteList(), "hidden.dat") < 0; }));
        ASSERT_TRUE(Idle(*browser));
        EXPECT_EQ(upload("hidden.dat", wxID_NO, [] { return false; }), 1);
        EXPECT_EQ(read(srv / "hidden.dat"), "server dat");
        Enter(*browser, browser->RemoteFilterBox(), "");
        ASSERT_TRUE(PumpUntil([&] { return RowOf(*browser->RemoteList(), "same") >= 0; }));
        ASSERT_TRUE(Idle(*browser));
    }
    // Nothing below the folder is on the server yet: no question, and its files join the folder there.
    EXPECT_EQ(upload("same", wxID_NO, [&] { return read(srv / "same/sub/b.txt") == "b"; }), 0);
    EXPECT_EQ(read(srv / "same/a.txt"), "a");
    EXPECT_EQ(read(srv / "same/other.txt"), "o");

    // A file deep below is there: No sends nothing of the folder, Yes sends it whole.
    EXPECT_EQ(upload("dir", wxID_NO, [] { return false; }), 1);
    EXPECT_EQ(read(srv / "dir/sub/deep.txt"), "server deep");
    EXPECT_FALSE(fs::exists(srv / "dir/new.txt"));
    EXPECT_EQ(upload("dir", wxID_YES, [] { return false; }), 1);
    EXPECT_TRUE(PumpUntil([&] { return read(srv / "dir/sub/deep.txt") == "local deep"; }));
    EXPECT_TRUE(PumpUntil([&] { return read(srv / "dir/new.txt") == "new in dir"; }));
    EXPECT_EQ(read(srv / "dir/kept.txt"), "k");
    config->SetPromptOnMerge(kept);
}

// A folder the user may write but not list shows no rows, yet an upload onto a file there still asks: FTP tells of
// the file itself; SFTP would not say, which the status line tells with the question, also for a new name.
TEST_P(RemoteBrowser, AnUploadIntoAFolderThatIsNotListedStillAsks)
{
    fs::remove_all(server_->root / "write-only");
    OnServer({{"write-only/there.txt", "server"}});
    const fs::path here = local_.path() / "drop-here";
    fs::create_directories(here);
    std::ofstream(here / "there.txt", std::ios::binary) << "local";
    std::ofstream(here / "new.txt", std::ios::binary) << "new";
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    ASSERT_TRUE(ListRemote(*browser, "/write-only"));
    ASSERT_LT(RowOf(*browser->RemoteList(), "there.txt"), 0) << "the server lists the folder";
    vdConfig* config = vdConfig::Instance();
    const int kept = config->PromptOnMerge();
    config->SetPromptOnMerge(1);
    const fs::path drop = server_->root / "write-only";
    const bool sftp = GetParam().sftp;
    const struct {
        const char* name;
        bool asked;
    } cases[] = {{"there.txt", true}, {"new.txt", sftp}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPrompt prompt(wxID_NO);
        Select(browser->LocalList(), {c.name});
        Click(*browser, korta::ID_BITMAPBUTTON_UPLOAD);
        // Unasked, the upload would come: the local bytes on the server.
        const auto sent = [&] {
            std::ifstream in(drop / c.name, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            return bytes == "local" || bytes == "new";
        };
        EXPECT_TRUE(PumpUntil([&] { return prompt.asked > 0 || sent(); }));
        EXPECT_TRUE(Idle(*browser));
        EXPECT_EQ(prompt.asked, c.asked ? 1 : 0);
        const bool told = browser->Status()->GetStatusText(0).Contains("would not tell");
        EXPECT_EQ(told, sftp) << browser->Status()->GetStatusText(0);
    }
    std::ifstream in(drop / "there.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "server") << "the file was replaced";
    EXPECT_EQ(fs::exists(drop / "new.txt"), !sftp);
    config->SetPromptOnMerge(kept);
    fs::remove_all(drop);
}

// The question also comes when the rows shown have the name though the server's check does not see it, and names
// match ignoring case: a file the account's own LIST filter leaves out of the check's listing while the pane's
// "-al" shows it, and "Readme.txt", which a server that ignores case writes over "README.txt". No keeps each file
// there and sends nothing.
TEST_P(RemoteBrowser, AnUploadAsksWhenTheRowsOrTheServerHaveTheNameInAnyCase)
{
    OnServer({{"rows/data.dat", "server data"}, {"rows/README.txt", "server readme"}});
    const fs::path here = local_.path() / "rows-here";
    fs::create_directories(here);
    std::ofstream(here / "data.dat", std::ios::binary) << "local data";
    std::ofstream(here / "Readme.txt", std::ios::binary) << "local readme";
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    NetBrowserDialog* browser = OpenFilteringOnServer("*.txt");
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    // The pane asks for every entry (an SFTP listing has them all, whatever the filter).
    if (!GetParam().sftp)
        browser->RemoteFilterBox()->SetValue("-al");
    ASSERT_TRUE(ListRemote(*browser, "/rows"));
    ASSERT_TRUE(PumpUntil([&] { return RowOf(*browser->RemoteList(), "data.dat") >= 0; }));
    ASSERT_TRUE(Idle(*browser));
    vdConfig* config = vdConfig::Instance();
    const int kept = config->PromptOnMerge();
    config->SetPromptOnMerge(1);
    const fs::path srv = server_->root / "rows";
    for (const char* name : {"data.dat", "Readme.txt"}) {
        SCOPED_TRACE(name);
        RecordingPrompt prompt(wxID_NO);
        ASSERT_GE(RowOf(*browser->LocalList(), name), 0);
        Select(browser->LocalList(), {name});
        Click(*browser, korta::ID_BITMAPBUTTON_UPLOAD);
        // Unasked, the upload would come: the local bytes on the server under the local name.
        EXPECT_TRUE(PumpUntil([&] { return prompt.asked > 0 || read(srv / name) == read(here / name); },
                              std::chrono::seconds(20)));
        EXPECT_TRUE(Idle(*browser));
        EXPECT_EQ(prompt.asked, 1);
    }
    EXPECT_EQ(read(srv / "data.dat"), "server data");
    EXPECT_EQ(read(srv / "README.txt"), "server readme");
    EXPECT_FALSE(fs::exists(srv / "Readme.txt"));
    config->SetPromptOnMerge(kept);
}

// While the server is asked about one upload, a second is refused on the status line rather than put in its place:
// the first still goes, the second does not.
TEST_P(RemoteBrowser, ASecondUploadWhileTheFirstIsCheckedIsRefusedAndTheFirstGoes)
{
    OnServer({{"two/kept.txt", "k"}});
    const fs::path here = local_.path() / "two-here";
    fs::create_directories(here);
    std::ofstream(here / "first.txt", std::ios::binary) << "first";
    std::ofstream(here / "second.txt", std::ios::binary) << "second";
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    ASSERT_TRUE(ListRemote(*browser, "/two"));
    // No events run between the two presses: the first check's answer cannot have come.
    Select(browser->LocalList(), {"first.txt"});
    Click(*browser, korta::ID_BITMAPBUTTON_UPLOAD);
    browser->Status()->SetStatusText(wxEmptyString, 0);
    Select(browser->LocalList(), {"second.txt"});
    Click(*browser, korta::ID_BITMAPBUTTON_UPLOAD);
    EXPECT_TRUE(browser->Status()->GetStatusText(0).Contains("waiting")) << browser->Status()->GetStatusText(0);
    const fs::path srv = server_->root / "two";
    EXPECT_TRUE(PumpUntil([&] { return fs::exists(srv / "first.txt"); }, std::chrono::seconds(20)));
    EXPECT_TRUE(Idle(*browser));
    EXPECT_FALSE(fs::exists(srv / "second.txt"));
}

// An upload stopped while the server is asked sends nothing, even when the check had ended and its answer was
// still on its way: here the window is closed and shown again before that answer is read.
TEST_P(RemoteBrowser, AnUploadClosedDuringItsCheckNeverStarts)
{
    OnServer({{"late/kept.txt", "k"}});
    const fs::path here = local_.path() / "late-here";
    fs::create_directories(here);
    std::ofstream(here / "late.txt", std::ios::binary) << "late";
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    ASSERT_TRUE(ListRemote(*browser, "/late"));
    Select(browser->LocalList(), {"late.txt"});
    Click(*browser, korta::ID_BITMAPBUTTON_UPLOAD);
    // Events are not run meanwhile, so the check's answer waits while the check itself ends on the worker. Should
    // the check still run after this, the press stops it instead (the question answered Yes): nothing goes either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    {
        ModalAnswers stop(wxID_YES);
        Click(*browser, korta::ID_BUTTON_ABORT_CLOSE);
    }
    controls_->ShowNetBrowserDialog(frame_);
    ASSERT_TRUE(PumpUntil([&] { return browser->IsShown(); }));
    const fs::path srv = server_->root / "late";
    EXPECT_FALSE(PumpUntil([&] { return fs::exists(srv / "late.txt"); }, std::chrono::seconds(4)))
        << "the closed upload went after all";
    EXPECT_TRUE(Idle(*browser));
}

TEST_P(RemoteBrowser, TheNameFilterIsMatchedHereAndRemembered)
{
    OnServer({{"flt/a.txt", "a"}, {"flt/atxt", "b"}, {"flt/notes.TXT", "c"}, {"flt/dir.txt.d/", ""}});
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(ListRemote(*browser, "/flt"));
    ASSERT_EQ(browser->RemoteList()->GetItemCount(), 4);
    struct Case {
        const char* filter;
        std::vector<wxString> shown;
    };
    const Case cases[] = {
        {"*.txt", {"dir.txt.d", "a.txt", "atxt"}},
        {"*", {"dir.txt.d", "a.txt", "atxt", "notes.TXT"}},
        {"atxt", {"dir.txt.d", "atxt"}},
        {"(", {"dir.txt.d", "a.txt", "atxt", "notes.TXT"}},
        {"", {"dir.txt.d", "a.txt", "atxt", "notes.TXT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        Enter(*browser, browser->RemoteFilterBox(), c.filter);
        EXPECT_EQ(Rows(*browser->RemoteList()), c.shown);
    }
    Enter(*browser, browser->RemoteFilterBox(), "*.txt");
    std::vector<wxString> entries;
    for (unsigned i = 0; i < browser->RemoteFilterBox()->GetCount(); ++i)
        entries.push_back(browser->RemoteFilterBox()->GetString(i));
    EXPECT_EQ(entries, (std::vector<wxString>{"*.txt", "*", "atxt"})) << "new texts once each, none that fails";
    ASSERT_TRUE(PumpUntil([&] {
        const std::unique_ptr<korta::Account> account(manager_->GetAccountList().GetAccount(kAccount));
        const auto* ftp = dynamic_cast<const korta::AccountFTP*>(account.get());
        return ftp && ftp->GetRemoteLastFilter().empty() && ftp->GetRemoteFilterHistory().size() == 3;
    })) << "the last new or empty text, and the history, stored with the account";
}

TEST_P(RemoteBrowser, ClosingHidesTheWindowAndTheNextShowingIsTheSame)
{
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    ModalAnswers asked(wxID_NO);
    Click(*browser, korta::ID_BUTTON_ABORT_CLOSE);
    EXPECT_FALSE(browser->IsShown());
    EXPECT_EQ(Open(), browser);
    browser->Close();
    EXPECT_FALSE(browser->IsShown());
    EXPECT_EQ(asked.shown, 0) << "nothing ran to ask about";

    // Without accounts the chooser and the connect button are off, and the window still closes.
    manager_->SetAccountList(korta::AccountList());
    Open();
    ASSERT_TRUE(PumpUntil([&] { return browser->Accounts()->GetCount() == 0; }));
    EXPECT_FALSE(browser->Accounts()->IsEnabled());
    EXPECT_FALSE(browser->ConnectButton()->IsEnabled());
    browser->Close();
    EXPECT_FALSE(browser->IsShown());
}

// Closed twice fast: the first close asks about the connection the user started and aborts it; the second, with
// the aborted connection's end and the first close's disconnect still to come, asks nothing; a listing the user
// starts after that is asked about again. The worker is held in the connection's password question meanwhile,
// so each close meets it there.
TEST_P(RemoteBrowser, ASecondFastCloseAsksOnlyAboutWhatTheUserStillRuns)
{
    InPasswordQuestion([&](NetBrowserDialog& browser) {
        const auto close = [&](int answer) {
            ModalAnswers asked(answer);
            browser.Close();
            return asked.shown;
        };
        EXPECT_EQ(close(wxID_YES), 1) << "the connection the user started";
        EXPECT_FALSE(browser.IsShown());
        controls_->ShowNetBrowserDialog(frame_);
        EXPECT_EQ(close(wxID_NO), 0) << "asked again about the aborted connection";
        EXPECT_FALSE(browser.IsShown());
        controls_->ShowNetBrowserDialog(frame_);
        Enter(browser, browser.RemoteFolderBox(), "/");
        EXPECT_EQ(close(wxID_NO), 1) << "the listing the user started";
        EXPECT_TRUE(browser.IsShown()) << "kept open for it";
        EXPECT_EQ(close(wxID_YES), 1);
        EXPECT_FALSE(browser.IsShown());
    });
}

TEST_P(RemoteBrowser, TheAbortButtonSaysCloseOnceItsOperationIsStopped)
{
    InPasswordQuestion([&](NetBrowserDialog& browser) {
        wxWindow* button = browser.FindWindow(korta::ID_BUTTON_ABORT_CLOSE);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLabel(), _("Abort")) << "the connection runs";
        {
            ModalAnswers asked(wxID_YES);
            Click(browser, korta::ID_BUTTON_ABORT_CLOSE);
            EXPECT_EQ(asked.shown, 1);
        }
        EXPECT_TRUE(browser.IsShown());
        EXPECT_EQ(button->GetLabel(), _("Close")) << "the next press closes the window";
        ModalAnswers asked(wxID_NO);
        Click(browser, korta::ID_BUTTON_ABORT_CLOSE);
        EXPECT_EQ(asked.shown, 0) << "asked again about the stopped connection";
        EXPECT_FALSE(browser.IsShown());
    });
}

TEST_P(RemoteBrowser, NewFoldersFilesRenamesAndDeletionsOnBothSidesAndNamesStayInTheirFolder)
{
    OnServer({{"ops/New Folder/", ""}, {"ops/old.txt", "o"}, {"ops/gone.txt", "g"}});
    const fs::path here = local_.path() / "ops-here";
    fs::create_directories(here / "full");
    std::ofstream(here / "full/inside.txt") << "kept";
    std::ofstream(here / "a.txt") << "a";
    std::ofstream(here / "b.txt") << "b";
    std::ofstream(here / ".newfile") << "hidden";
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    ASSERT_TRUE(ListRemote(*browser, "/ops"));
    wxListCtrl* remote = browser->RemoteList();
    wxListCtrl* local = browser->LocalList();

    // Remote: the proposal skips the name taken; a name with a separator is refused, a plain one made.
    Menu(*browser, korta::kortaID_NET_CMD_MKDIR);
    ASSERT_EQ(remote->GetItemText(0), "New Folder 1");
    Name(remote, "../escaped");
    EXPECT_TRUE(PumpUntil([&] { return RowOf(*remote, "New Folder 1") < 0; }));
    EXPECT_FALSE(fs::exists(server_->root / "escaped"));
    Menu(*browser, korta::kortaID_NET_CMD_MKDIR);
    Name(remote, "made");
    ASSERT_TRUE(PumpUntil([&] { return fs::is_directory(server_->root / "ops/made"); }));
    // The typed name shows at once; the listing that follows the creation is awaited before the next edit.
    ASSERT_TRUE(PumpUntil([&] { return Listed(*remote, "made") && RowOf(*remote, "New Folder 1") < 0; }));
    ASSERT_TRUE(Idle(*browser));
    // Left at its proposal, a new file is not made.
    Menu(*browser, korta::kortaID_NET_CMD_NEW_FILE);
    Name(remote, "newfile");
    EXPECT_TRUE(PumpUntil([&] { return RowOf(*remote, "newfile") < 0; }));
    EXPECT_FALSE(fs::exists(server_->root / "ops/newfile"));

    Select(remote, {"old.txt"});
    Menu(*browser, korta::kortaID_NET_CMD_RENAME);
    Name(remote, "renamed.txt");
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(server_->root / "ops/renamed.txt"); }));
    ASSERT_TRUE(Idle(*browser));
    ASSERT_TRUE(PumpUntil([&] { return Listed(*remote, "renamed.txt") && RowOf(*remote, "old.txt") < 0; }));
    ASSERT_TRUE(Idle(*browser));
    // The name of another entry is refused: the server would drop that entry for the renamed one.
    Select(remote, {"gone.txt"});
    Menu(*browser, korta::kortaID_NET_CMD_RENAME);
    Name(remote, "renamed.txt");
    const wxString taken = wxString::Format(_("%s already exists on server."), "renamed.txt");
    ASSERT_TRUE(PumpUntil([&] { return browser->Status()->GetStatusText(0) == taken; }));
    ASSERT_TRUE(Idle(*browser));
    EXPECT_GE(RowOf(*remote, "gone.txt"), 0) << "the row keeps its name";
    const auto serverBytes = [&](const char* name) {
        std::ifstream in(server_->root / "ops" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(serverBytes("renamed.txt"), "o");
    EXPECT_EQ(serverBytes("gone.txt"), "g");
    Select(remote, {"gone.txt", "renamed.txt"});
    wxString asked;
    {
        ModalAnswers yes(wxID_YES, [&](wxDialog* d) { asked = static_cast<wxMessageDialog*>(d)->GetMessage(); });
        Menu(*browser, korta::kortaID_NET_CMD_DELETE);
    }
    EXPECT_EQ(asked.ToStdString(),
              (_("Are you sure you want to delete these items:\n\n") + "    gone.txt\n    renamed.txt\n").ToStdString());
    EXPECT_TRUE(PumpUntil([&] {
        return !fs::exists(server_->root / "ops/gone.txt") && !fs::exists(server_->root / "ops/renamed.txt");
    }));
    // The listing that follows the deletion is the last thing the server sends.
    ASSERT_TRUE(PumpUntil([&] { return RowOf(*remote, "gone.txt") < 0 && RowOf(*remote, "renamed.txt") < 0; }));

    // Local: a new file never overwrites an entry the list does not show; a taken name is refused.
    Menu(*browser, korta::kortaID_NET_CMD_LOCAL_CREATE_FILE);
    ASSERT_EQ(local->GetItemText(0), "newfile");
    Name(local, ".newfile");
    ASSERT_TRUE(PumpUntil([&] { return RowOf(*local, "newfile") < 0; }));
    std::ifstream hidden(here / ".newfile");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(hidden), {}), "hidden");
    Menu(*browser, korta::kortaID_NET_CMD_LOCAL_MAKE_DIRECTORY);
    Name(local, "made-here");
    ASSERT_TRUE(PumpUntil([&] { return RowOf(*local, "made-here") >= 0; }));
    EXPECT_TRUE(fs::is_directory(here / "made-here"));
    Select(local, {"a.txt"});
    Menu(*browser, korta::kortaID_NET_CMD_LOCAL_RENAME);
    Name(local, "b.txt");
    EXPECT_EQ(browser->Status()->GetStatusText(0), wxString::Format(_("%s already exists."), "b.txt"));
    EXPECT_TRUE(fs::exists(here / "a.txt"));
    Select(local, {"a.txt"});
    Menu(*browser, korta::kortaID_NET_CMD_LOCAL_RENAME);
    Name(local, "../outside.txt");
    EXPECT_FALSE(fs::exists(local_.path() / "outside.txt"));
    EXPECT_TRUE(fs::exists(here / "a.txt"));

    Select(local, {"a.txt", "full"});
    Menu(*browser, korta::kortaID_NET_CMD_LOCAL_DELETE);
    EXPECT_FALSE(fs::exists(here / "a.txt"));
    EXPECT_TRUE(fs::exists(here / "full/inside.txt")) << "a folder with contents stays";
    EXPECT_EQ(RowOf(*local, "a.txt"), -1);
}

// The rows are no proof that a name is free: an entry the filter or "Hide folders" keeps out of them, or one made
// on the server after the listing, is not renamed over. The status line says why and the row keeps its name.
TEST_P(RemoteBrowser, ARenameOntoANameTheRowsDoNotShowIsRefused)
{
    OnServer({{"rn/a.txt", "a"}, {"rn/hidden.dat", "server dat"}, {"rn/dir/in.txt", "in"}});
    NetBrowserDialog* browser = OpenFilteringOnServer();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(ListRemote(*browser, "/rn"));
    wxListCtrl* remote = browser->RemoteList();
    browser->HideFolders()->SetValue(true);
    wxCommandEvent hide(wxEVT_CHECKBOX, korta::ID_CHECKBOX_HIDE_DIRECTORIES);
    browser->GetEventHandler()->ProcessEvent(hide);
    std::vector<std::string> targets{"dir"};
    // An SFTP server takes no filter with its listing.
    if (!GetParam().sftp) {
        Enter(*browser, browser->RemoteFilterBox(), "*.txt");
        ASSERT_TRUE(PumpUntil([&] { return RowOf(*remote, "hidden.dat") < 0; }));
        ASSERT_TRUE(Idle(*browser));
        targets.push_back("hidden.dat");
    }
    const std::vector<wxString> shown =
        GetParam().sftp ? std::vector<wxString>{"a.txt", "hidden.dat"} : std::vector<wxString>{"a.txt"};
    ASSERT_EQ(Rows(*remote), shown);
    OnServer({{"rn/late.txt", "late"}});
    targets.push_back("late.txt");
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        browser->Status()->SetStatusText(wxEmptyString, 0);
        Select(remote, {"a.txt"});
        Menu(*browser, korta::kortaID_NET_CMD_RENAME);
        Name(remote, target);
        EXPECT_TRUE(PumpUntil([&] { return !browser->Status()->GetStatusText(0).empty(); }));
        ASSERT_TRUE(Idle(*browser));
        EXPECT_EQ(browser->Status()->GetStatusText(0), wxString::Format(_("%s already exists on server."), target));
        EXPECT_EQ(Rows(*remote), shown);
    }
    const auto serverBytes = [&](const char* name) {
        std::ifstream in(server_->root / "rn" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(serverBytes("a.txt"), "a");
    EXPECT_EQ(serverBytes("hidden.dat"), "server dat");
    EXPECT_EQ(serverBytes("late.txt"), "late");
    EXPECT_EQ(serverBytes("dir/in.txt"), "in");
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteBrowser, testing::ValuesIn(kRemoteCases), CaseName);

// Downloads from the scripted server whose "stall.bin" stops sending, so that a transfer is still running when the
// user acts.
class RemoteBrowserStall : public RemoteBrowser {};

TEST_P(RemoteBrowserStall, AbortDuringADownloadAsksStopsItAndKeepsTheWindow)
{
    const fs::path here = local_.path() / "stall-here";
    fs::create_directories(here);
    // The server holds every connection while it stalls; let it go whatever the test found.
    const vdtest::StallRelease stall(*server_);
    // As the account manager saves an account: the browser may open more than one connection to it.
    korta::AccountData account = Account(kAccount, "Loopback", server_->port);
    account[korta::keys::kConnectionLimit] = "4";
    korta::AccountList accounts;
    accounts.Insert(account);
    manager_->SetAccountList(accounts);
    NetBrowserDialog* browser = Open();
    ASSERT_NE(browser, nullptr);
    Enter(*browser, browser->LocalFolderBox(), wxString(here.string()));
    ASSERT_TRUE(ListRemote(*browser, "/"));
    Select(browser->RemoteList(), {"stall.bin"});
    Click(*browser, korta::ID_BITMAPBUTTON_DOWNLOAD);
    ASSERT_TRUE(PumpUntil([&] { return stall.Stalled(); })) << "the download never reached the stall";
    {
        ModalAnswers asked(wxID_YES);
        Click(*browser, korta::ID_BUTTON_ABORT_CLOSE);
        EXPECT_EQ(asked.shown, 1) << "the running download is asked about";
    }
    EXPECT_TRUE(browser->IsShown()) << "Abort stops the download, not the window";
    EXPECT_TRUE(Idle(*browser));
    // Let go, the server never ends the transfer it stalled: only a download that was stopped is over.
    stall.Release();
    EXPECT_TRUE(PumpUntil([&] { return !browser->HeldWorkerBusy(); })) << "the download still runs";
    EXPECT_EQ(vdtest::Tree(here), std::vector<std::string>{}) << "a stopped download left a copy or its bytes";
}

INSTANTIATE_TEST_SUITE_P(Faults, RemoteBrowserStall,
                         testing::Values(RemoteCase{"Faults", LoopbackServer::Kind::Faults, false}), CaseName);

// The browser's home, refresh and arrow buttons come from the factory it is given, which the program themes.
TEST(RemoteBrowserGlyphs, TheHomeAndArrowButtonsComeFromTheGivenFactory)
{
    struct Recording : korta::ControlsObjectFactory {
        std::vector<wxWindowID> ids;
        wxBitmapButton* CreateGlyphButton(wxWindow* parent, wxWindowID id, const wxBitmap& glyph) override
        {
            ids.push_back(id);
            EXPECT_TRUE(glyph.IsOk());
            return ControlsObjectFactory::CreateGlyphButton(parent, id, glyph);
        }
    } factory;
    auto* browser = new NetBrowserDialog(nullptr, nullptr, wxID_ANY, "Browser", wxDefaultPosition,
                                         wxSize(600, 300), wxDEFAULT_DIALOG_STYLE, &factory);
    std::sort(factory.ids.begin(), factory.ids.end());
    using namespace korta;
    std::vector<wxWindowID> expected = {ID_BITMAPBUTTON_LOCAL_HOME,    ID_BITMAPBUTTON_LOCAL_REFRESH,
                                        ID_BITMAPBUTTON_DOWNLOAD,      ID_BITMAPBUTTON_UPLOAD,
                                        ID_BITMAPBUTTON_REMOTE_HOME,   ID_BITMAPBUTTON_REMOTE_REFRESH,
                                        ID_BITMAPBUTTON_REMOTE_GO};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(factory.ids, expected);
    for (wxWindowID id : expected)
        EXPECT_NE(browser->FindWindow(id), nullptr);
    browser->Destroy();
}

} // namespace
} // namespace vdtest
