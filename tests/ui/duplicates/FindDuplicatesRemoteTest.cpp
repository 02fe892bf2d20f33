// A remote search folder in the find-duplicates window against a loopback FTP server: typed in without the
// password it held, searched by content, its files handed to a compare as addresses, renamed and deleted on the
// server when asked.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "config/Config.h"
#include "duplicates/FDRemotePaths.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "duplicates/ui/FindDuplicatesHost.h"
#include "net/NetManager.h"
#include "net/ProgramNetManager.h"
#include "net/RemoteBridge.h"
#include "net/accounts/AccountStore.h"
#include "support/LoopbackAccount.h"
#include "support/LoopbackServer.h"
#include "support/PrivateKeyring.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/TempHome.h"
#include "themes/ThemeLibrary.h"
#include "support/DefaultThemes.h"

namespace fs = std::filesystem;

namespace vdtest {
namespace {

using Dlg = vdxFindDuplicatesDlg;

class ComparesKept : public FindDuplicatesHost {
public:
    bool LoadSessionOnCompareSelected(int, const wxString& a, const wxString& b, const wxString&) override
    {
        compared = {a, b};
        return true;
    }
    void DisplayHelpTopic() override {}
    void OnFindDuplicatesClosed(vdxFindDuplicatesDlg*) override { closed = true; }
    std::pair<wxString, wxString> compared;
    bool closed = false;
};

class FindDuplicatesRemote : public testing::Test {
protected:
    FindDuplicatesRemote()
    {
        vdConfig::SetupPaths("", "");
        vdtest::StartDefaultThemes();
    }
    ~FindDuplicatesRemote() override
    {
        if (dlg_) {
            dlg_->Close(true);
            PumpUntil([&] { return host_.closed; });
        }
        vd::InstallRemoteBridge(nullptr);
        bridge_.reset();
        kortaThemes::ThemeLibrary::Done();
        vdConfig::Cleanup();
    }
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        server_ = &SharedServer(LoopbackServer::Kind::Ftp);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        address_ = wxString::Format("ftp://127.0.0.1:%d/window-search", server_->port);
        bridge_ = MakeBridge();
        vd::InstallRemoteBridge(bridge_.get());
        for (const char* name : {"a.txt", "sub/b.txt"}) {
            const fs::path p = server_->root / "window-search" / name;
            fs::create_directories(p.parent_path());
            std::ofstream(p) << "same bytes";
        }
        std::ofstream(server_->root / "window-search" / "other.txt") << "more bytes";
        dlg_ = new Dlg(nullptr, &host_, {});
        dlg_->Show();
    }
    std::unique_ptr<vd::RemoteBridge> MakeBridge()
    {
        return std::make_unique<vd::RemoteBridge>(
            [this](const wxString& id, korta::ConnectionSettings& s) {
                if (id != "ACC")
                    return false;
                s = vdtest::LoopbackFtpAccount(*server_, id);
                return true;
            },
            [this](const wxString& url) { return url.StartsWith(address_) ? wxString("ACC") : wxString(); });
    }
    // The bytes an address opens on a connection of its own, as a compare session opened from it makes.
    std::string FetchedAnew(const wxString& address)
    {
        const auto bridge = MakeBridge();
        wxString copy = (fetched_.path() / "copy").string(), error;
        auto done = std::async(std::launch::async, [&] { return bridge->FetchFile(0, "ACC", address, copy, error); });
        EXPECT_TRUE(PumpUntil([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        if (!done.get())
            return "not fetched: " + error.utf8_string();
        std::ifstream in(std::string(copy.fn_str()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Searches by the one criterion; true when the search found one group, which is then selected.
    bool SearchForOneGroup(int criterion)
    {
        auto* criteria = Find<wxListCtrl>(Dlg::ID_CRITERIA_LIST);
        for (int row = 0; row < 4; ++row)
            dlg_->SetChecked(criteria, row, row == criterion);
        Click(Dlg::ID_START);
        if (!PumpUntil([&] { return !dlg_->IsSearchRunning(); }))
            return false;
        EXPECT_EQ(dlg_->GroupKeys().size(), 1u);
        if (dlg_->GroupKeys().size() != 1)
            return false;
        dlg_->SelectGroup(0);
        return true;
    }
    template <class T> T* Find(int id) { return dynamic_cast<T*>(dlg_->FindWindow(id)); }
    void Click(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(Find<wxButton>(id));
        Find<wxButton>(id)->GetEventHandler()->ProcessEvent(event);
    }
    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        dlg_->GetEventHandler()->ProcessEvent(event);
    }
    void Add(const wxString& text)
    {
        Find<wxTextCtrl>(Dlg::ID_FOLDER_PATH)->SetValue(text);
        Click(Dlg::ID_ADD_SEARCH_PATH);
    }

    TempHome home_;
    TempDir fetched_;
    LoopbackServer* server_ = nullptr;
    std::unique_ptr<vd::RemoteBridge> bridge_;
    wxString address_;
    ComparesKept host_;
    Dlg* dlg_ = nullptr;
};

TEST_F(FindDuplicatesRemote, ARemoteFolderIsSearchedAndItsFilesComparedRenamedAndDeletedOnTheServer)
{
    RecordingPrompt prompt(wxID_OK);
    Add(wxString::Format("ftp://someone:secret@127.0.0.1:%d/elsewhere/", server_->port));
    ASSERT_EQ(dlg_->SearchFolders().size(), 1u);
    EXPECT_EQ(dlg_->SearchFolders()[0], wxString::Format("ftp://someone@127.0.0.1:%d/elsewhere", server_->port));
    Find<wxListBox>(Dlg::ID_SEARCH_PATHS)->SetSelection(0);
    Click(Dlg::ID_REMOVE_SEARCH_PATH);
    Add(address_ + "/");
    ASSERT_EQ(dlg_->SearchFolders().size(), 1u);
    EXPECT_EQ(dlg_->SearchFolders()[0], address_);

    ASSERT_TRUE(SearchForOneGroup(Dlg::kCriterionContent));
    ASSERT_EQ(dlg_->CurrentGroup().size(), 2u);
    std::set<wxString> shown;
    for (const stDupFileData& f : dlg_->CurrentGroup())
        shown.insert(f.sFilePath);
    EXPECT_EQ(shown, (std::set<wxString>{address_ + "/a.txt", address_ + "/sub/b.txt"}));
    if (std::getenv("VD_SCREENSHOT_DIR")) {
        const auto shown = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        PumpUntil([&] { return std::chrono::steady_clock::now() > shown; });
        TakeScreenshot("find-duplicates-remote-results");
    }

    auto* rows = Find<wxListCtrl>(Dlg::ID_LOCATIONS);
    for (long row : {0L, 1L})
        rows->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Menu(Dlg::ID_MENU_COMPARE_SELECTED);
    EXPECT_EQ(std::set<wxString>({host_.compared.first, host_.compared.second}), shown);

    // Opening works on a copy fetched into the window's own folder, which goes with the window.
    wxString copy, error;
    ASSERT_TRUE(dlg_->FetchRemoteCopy(dlg_->CurrentGroup()[0], copy, error)) << error;
    EXPECT_EQ(std::string(copy.fn_str()).rfind(wxFileName::GetTempDir().ToStdString() + "/FDFTP", 0), 0u) << copy;
    std::ifstream in(std::string(copy.fn_str()));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "same bytes");

    // Renaming onto a name the folder has is refused; a free name renames the file on the server.
    const long bRow = dlg_->CurrentGroup()[0].sFilePath.EndsWith("b.txt") ? 0 : 1;
    std::ofstream(server_->root / "window-search" / "sub" / "taken.txt") << "kept";
    prompt.messages.clear();
    dlg_->RenameRow(bRow, "taken.txt");
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_NE(prompt.messages[0].find(L"is already used"), std::wstring::npos);
    EXPECT_TRUE(fs::exists(server_->root / "window-search" / "sub" / "b.txt"));
    dlg_->RenameRow(bRow, "renamed.txt");
    EXPECT_EQ(dlg_->CurrentGroup()[static_cast<size_t>(bRow)].sFilePath, address_ + "/sub/renamed.txt");
    EXPECT_FALSE(fs::exists(server_->root / "window-search" / "sub" / "b.txt"));
    EXPECT_EQ(readBytes(server_->root / "window-search" / "sub" / "taken.txt"), "kept");
    std::ifstream renamed(server_->root / "window-search" / "sub" / "renamed.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(renamed), {}), "same bytes");

    // Deleting asks about the server and removes the file there.
    rows->SetItemState(1 - bRow, 0, wxLIST_STATE_SELECTED);
    prompt.messages.clear();
    Menu(Dlg::ID_MENU_DELETE);
    ASSERT_FALSE(prompt.messages.empty());
    EXPECT_EQ(prompt.messages[0], L"Do you wish to delete this file from the server?");
    EXPECT_TRUE(dlg_->CurrentGroup()[static_cast<size_t>(bRow)].bIsDeleted);
    EXPECT_FALSE(dlg_->CurrentGroup()[static_cast<size_t>(1 - bRow)].bIsDeleted);
    EXPECT_FALSE(fs::exists(server_->root / "window-search" / "sub" / "renamed.txt"));
    EXPECT_TRUE(fs::exists(server_->root / "window-search" / "a.txt"));

    dlg_->Close(true);
    ASSERT_TRUE(PumpUntil([&] { return host_.closed; }));
    dlg_ = nullptr;
    EXPECT_FALSE(fs::exists(std::string(copy.fn_str())));
}

// A folder whose address the remote operations cannot place on their own (here: the bridge finds no account for
// it) is searched through the program's account of its server, which is then remembered for the folder.
TEST_F(FindDuplicatesRemote, AFolderIsSearchedThroughTheProgramsAccountOfItsServer)
{
    TempDir store;
    ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", NoSessionBus(store.path()));
    korta::AccountList list;
    korta::AccountData settings{{korta::keys::kAccountId, "ACC"},
                                {korta::keys::kAccountType, "AccountTypeFTP"},
                                {korta::keys::kAccountName, "Loop"},
                                {korta::keys::kServerAddress, "127.0.0.1"},
                                {korta::keys::kPort, wxString::Format("%d", server_->port)}};
    list.Insert(settings);
    ASSERT_TRUE(korta::AccountStoreConfig((store.path() / "accounts.ini").string(), false).Save(list));
    korta::NET_MANAGER_PARAMS params;
    params.accountsStoreDescriptor = "file://" + (store.path() / "accounts.ini").string();
    korta::NetManager manager(params);
    ASSERT_TRUE(manager.StartUp());
    vd::SetProgramNetManager(&manager);
    struct Held {
        korta::NetManager& manager;
        ~Held()
        {
            vd::SetProgramNetManager(nullptr);
            manager.ShutDown();
        }
    } held{manager};

    const wxString elsewhere = wxString::Format("ftp://127.0.0.1:%d/unplaced", server_->port);
    fs::create_directories(server_->root / "unplaced");
    for (const char* name : {"a.txt", "b.txt"})
        std::ofstream(server_->root / "unplaced" / name) << "twin bytes";
    ASSERT_FALSE(elsewhere.StartsWith(address_));
    Add(elsewhere);
    ASSERT_TRUE(SearchForOneGroup(Dlg::kCriterionContent));
    EXPECT_EQ(dlg_->CurrentGroup().size(), 2u);
    ASSERT_FALSE(dlg_->RemoteSearchAccounts().empty());
    EXPECT_EQ(dlg_->RemoteSearchAccounts().front().sFTPPath, elsewhere + "/"); // as listed
    EXPECT_EQ(dlg_->RemoteSearchAccounts().front().sFTPAccountId, "ACC");
}

// Twin folders whose names read alike, each with an a.txt of its own bytes: the rows are shown apart, and opening
// and deleting a row reach that row's file, not its twin.
TEST_F(FindDuplicatesRemote, RowsOfTwinFoldersAreOpenedAndDeletedByTheirOwnBytes)
{
    RecordingPrompt prompt(wxID_OK);
    const fs::path twins = server_->root / "window-search" / "tw";
    for (const auto& [folder, bytes] : {std::pair<const char*, const char*>{"d\xe9", "latin"}, {"d\xc3\xa9", "utf-8"}}) {
        fs::create_directories(twins / folder);
        std::ofstream(twins / folder / "a.txt") << bytes;
    }
    Add(address_ + "/tw");
    ASSERT_TRUE(SearchForOneGroup(Dlg::kCriterionSize));
    ASSERT_EQ(dlg_->CurrentGroup().size(), 2u);
    const long latinRow = dlg_->CurrentGroup()[0].sFilePath == address_ + "/tw/d%E9/a.txt" ? 0 : 1;
    EXPECT_EQ(dlg_->CurrentGroup()[static_cast<size_t>(latinRow)].sFilePath, address_ + "/tw/d%E9/a.txt");
    EXPECT_EQ(dlg_->CurrentGroup()[static_cast<size_t>(1 - latinRow)].sFilePath, address_ + "/tw/d%C3%A9/a.txt");

    wxString copies[2];
    for (const long row : {latinRow, 1 - latinRow}) {
        wxString error;
        ASSERT_TRUE(dlg_->FetchRemoteCopy(dlg_->CurrentGroup()[static_cast<size_t>(row)], copies[row], error)) << error;
        std::ifstream in(std::string(copies[row].fn_str()));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), row == latinRow ? "latin" : "utf-8");
    }
    EXPECT_NE(copies[0], copies[1]) << "the twins' copies share a place";

    auto* rows = Find<wxListCtrl>(Dlg::ID_LOCATIONS);
    for (const long row : {0L, 1L})
        rows->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Menu(Dlg::ID_MENU_COMPARE_SELECTED);
    const wxString& latinCompared = latinRow == 0 ? host_.compared.first : host_.compared.second;
    const wxString& utf8Compared = latinRow == 0 ? host_.compared.second : host_.compared.first;
    EXPECT_EQ(FetchedAnew(latinCompared), "latin");
    EXPECT_EQ(FetchedAnew(utf8Compared), "utf-8");

    rows->SetItemState(latinRow, 0, wxLIST_STATE_SELECTED);
    Menu(Dlg::ID_MENU_DELETE);
    EXPECT_TRUE(dlg_->CurrentGroup()[static_cast<size_t>(1 - latinRow)].bIsDeleted);
    EXPECT_FALSE(fs::exists(twins / "d\xc3\xa9" / "a.txt"));
    EXPECT_TRUE(fs::exists(twins / "d\xe9" / "a.txt")) << "the latin twin was deleted";
}

// Three names that would look alike (UTF-8 "caf%E9.txt", ISO-8859-1 "caf\xE9.txt", UTF-8 "caf\xC3\xA9.txt") are shown
// apart, and each row's copy is its own file's.
TEST_F(FindDuplicatesRemote, RowsThatWouldLookAlikeAreShownApartAndFetchedByTheirOwnBytes)
{
    const fs::path folder = server_->root / "window-search" / "pc";
    fs::create_directories(folder);
    const std::map<std::string, std::string> files{
        {"caf%E9.txt", "AAAAA"}, {"caf\xe9.txt", "BBBBB"}, {"caf\xc3\xa9.txt", "CCCCC"}};
    for (const auto& [name, bytes] : files)
        std::ofstream(folder / name) << bytes;
    Add(address_ + "/pc");
    ASSERT_TRUE(SearchForOneGroup(Dlg::kCriterionSize));
    std::map<wxString, std::string> fetched; // by shown path
    std::set<wxString> copies;
    for (const stDupFileData& f : dlg_->CurrentGroup()) {
        wxString copy, error;
        ASSERT_TRUE(dlg_->FetchRemoteCopy(f, copy, error)) << error;
        copies.insert(copy);
        std::ifstream in(std::string(copy.fn_str()));
        fetched[f.sFilePath] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    const wxString pc = address_ + "/pc/";
    EXPECT_EQ(fetched, (std::map<wxString, std::string>{{pc + "caf%25E9.txt", "AAAAA"},
                                                        {pc + "caf%E9.txt", "BBBBB"},
                                                        {pc + "caf%C3%A9.txt", "CCCCC"}}));
    EXPECT_EQ(copies.size(), 3u) << "two rows share a copy";
}

// A name in ISO-8859-1 bytes that no other reads as is shown as text, as the browser shows it, and a compare
// opened from its row is named by that text (spaces and all) and opens its bytes.
TEST_F(FindDuplicatesRemote, ALatinNameOfItsOwnIsShownAndComparedByItsText)
{
    const fs::path folder = server_->root / "window-search" / "ln";
    fs::create_directories(folder / "d\xe9");
    std::ofstream(folder / "d\xe9" / "a b.txt") << "latin";
    std::ofstream(folder / "c.txt") << "latin";
    Add(address_ + "/ln");
    ASSERT_TRUE(SearchForOneGroup(Dlg::kCriterionContent));
    ASSERT_EQ(dlg_->CurrentGroup().size(), 2u);
    const wxString latin = address_ + wxString::FromUTF8("/ln/d\xc3\xa9/a b.txt");
    const long latinRow = dlg_->CurrentGroup()[0].sFilePath == latin ? 0 : 1;
    EXPECT_EQ(dlg_->CurrentGroup()[static_cast<size_t>(latinRow)].sFilePath, latin);

    auto* rows = Find<wxListCtrl>(Dlg::ID_LOCATIONS);
    for (const long row : {0L, 1L})
        rows->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Menu(Dlg::ID_MENU_COMPARE_SELECTED);
    const wxString& compared = latinRow == 0 ? host_.compared.first : host_.compared.second;
    EXPECT_EQ(compared, latin);
    EXPECT_EQ(FetchedAnew(compared), "latin");
}

// A name holding "%" of its own is compared by its text when that text, read as an address, is still the name,
// and by its own escaped bytes when it would read as another name; either way the compare opens its bytes.
TEST_F(FindDuplicatesRemote, NamesHoldingAPercentAreComparedByTheirOwnBytes)
{
    const fs::path folder = server_->root / "window-search" / "pct";
    fs::create_directories(folder);
    struct Case {
        const char* name; // as the server holds it
        const char* bytes;
        const char* compared; // below the folder's address
    } const cases[] = {
        {"100%.txt", "AAAAA", "100%.txt"},             // no escape in it: its text
        {"a%41.txt", "BBBBB", "a%2541.txt"},           // would read as "aA.txt"
        {"aA.txt", "CCCCC", "aA.txt"},                 // differs from the one above only by escaping
        {"%25.txt", "DDDDD", "%2525.txt"},             // would read as "%.txt"
        {"\xe9 50%.txt", "EEEEE", "\xc3\xa9 50%.txt"},  // ISO-8859-1 with a "%": its text as a listing reads it
        {"\xe9%E9.txt", "FFFFF", "%E9%25E9.txt"},       // ISO-8859-1 whose "%E9" would read as another byte
    };
    for (const Case& c : cases)
        std::ofstream(folder / c.name) << c.bytes;
    Add(address_ + "/pct");
    ASSERT_TRUE(SearchForOneGroup(Dlg::kCriterionSize));
    ASSERT_EQ(dlg_->CurrentGroup().size(), std::size(cases));
    std::map<wxString, std::string> opened; // compared address below the folder -> the bytes it opens
    const wxString below = address_ + "/pct/";
    for (const stDupFileData& f : dlg_->CurrentGroup()) {
        const wxString compared = vdxRemoteSearch::ComparedAddress(f);
        EXPECT_TRUE(compared.StartsWith(below)) << compared;
        opened[compared.Mid(below.length())] = FetchedAnew(compared);
    }
    std::map<wxString, std::string> expected;
    for (const Case& c : cases)
        expected[wxString::FromUTF8(c.compared)] = c.bytes;
    EXPECT_EQ(opened, expected);
}

} // namespace
} // namespace vdtest
