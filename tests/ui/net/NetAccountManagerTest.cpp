// The account manager driven by its own events: accounts added, edited, switched, removed and applied, the pages
// of each protocol, the settings each control writes, saved passwords kept out of sight, and the dialog opened
// by the manager's windows, whose applied list reaches the manager and the accounts file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/services/MessageSink.h"
#include "foundation/ui/WindowMessageSink.h"
#include "net/NetEventIds.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/accounts/Account.h"
#include "net/accounts/AccountEventData.h"
#include "net/ui/NetAccountManager.h"
#include "net/ui/NetBrowserDialog.h"
#include "net/ui/NetControlsHost.h"
#include "net/ui/NetManagerEventBinding.h"
#include "net/ui/NetRemoteQueueDialog.h"
#include "net/ui/NetTreeControl.h"
#include "net/ui/NetWindowsUi.h"
#include "support/PumpUntil.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
namespace keys = korta::keys;

namespace vdtest {
namespace {

// Drives the account dialog with hand-made wxWidgets events, then checks its controls and the
// settings it hands over. The first fixture puts a plain event handler in the manager's place and
// collects the applied lists in sent_. The second runs a real NetManager on a temporary accounts
// file and follows the applied list through it. Events passed to ProcessEvent are handled before
// the call returns, so results can be checked at once; showing and destroying windows, queued
// events and shut-down need PumpUntil to run the event loop.
korta::AccountData Settings(const wxString& id, const wxString& name,
                            std::initializer_list<std::pair<const wchar_t*, const char*>> more = {})
{
    korta::AccountData settings{{keys::kAccountId, id}, {keys::kAccountName, name}};
    // Plain assignment, so an entry in more replaces the id or name set above if it uses the same
    // key.
    for (const auto& [key, value] : more)
        settings[key] = value;
    return settings;
}

// Looks a setting up without creating it. An absent key gives a marker text, so a failed
// comparison tells a missing setting from one stored empty.
wxString Value(const korta::AccountData& settings, const wchar_t* key)
{
    const auto it = settings.find(key);
    return it == settings.end() ? wxString("<missing>") : it->second;
}

// Titles come in book order, so comparing the result with a list checks the order of the pages as
// well as their presence.
std::vector<wxString> PageTitles(wxChoicebook* book)
{
    std::vector<wxString> titles;
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        titles.push_back(book->GetPageText(i));
    return titles;
}

// SetSelection moves the highlight without sending an event, so the event of a user's click is
// built and processed here. The index must be an existing row; callers pass 0 or the result of
// FindString.
void SelectItem(NetAccountManager* dialog, int index)
{
    wxListBox* list = dialog->listboxAccounts_;
    list->SetSelection(index);
    wxCommandEvent selected(wxEVT_LISTBOX, list->GetId());
    selected.SetEventObject(list);
    selected.SetInt(index);
    // wxCommandEvent::IsSelection() reads this value: non-zero means the row was selected, zero
    // that it was deselected.
    selected.SetExtraLong(1);
    list->GetEventHandler()->ProcessEvent(selected);
}

// Tests call Open once before Click, Choose or Select, which work on dialog_ and would meet a null
// pointer otherwise.
class AccountManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // What the dialog hands over on Apply and OK, as the manager would take it.
        receiver_.Bind(wxEventTypeTag<wxCommandEvent>(kortaEVT_NET_ACCOUNT_EVENT), [this](wxCommandEvent& event) {
            // The handler takes over the data object. The unique_ptr frees it on every way out,
            // including the early return of a failed ASSERT, and the event's own pointer is
            // cleared so that it does not dangle.
            const std::unique_ptr<wxClientData> data(event.GetClientObject());
            event.SetClientObject(nullptr);
            const auto* accounts = dynamic_cast<korta::AccountEventData*>(data.get());
            ASSERT_NE(accounts, nullptr);
            EXPECT_EQ(event.GetId(), korta::kortaID_NET_ACCOUNTS_CHANGED);
            EXPECT_EQ(accounts->GetEventId(), korta::kortaID_NET_ACCOUNTS_CHANGED);
            // One entry for each event, so the size of sent_ counts the lists handed over and
            // back() is the latest.
            sent_.push_back(accounts->GetAccountList());
        });
        frame_ = new wxFrame(nullptr, wxID_ANY, "accounts", wxDefaultPosition, wxSize(300, 200));
        frame_->Show();
    }
    // Destroy() on a top-level window only schedules the deletion, so the event loop has to run
    // until the list of top-level windows is empty. Otherwise a window of this test could still be
    // there in the next one. The dialog goes before the frame that is its parent.
    void TearDown() override
    {
        if (dialog_)
            dialog_->Destroy();
        frame_->Destroy();
        PumpUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(5));
    }

    // Creates the dialog with an empty list, then names the account to show, hands over the
    // accounts and shows the window, in that order. It returns once the dialog is on screen. The
    // pointer stays in dialog_ and is released by TearDown, so callers don't delete it.
    NetAccountManager* Open(const korta::AccountList& list, const wxString& selected = wxString())
    {
        dialog_ = new NetAccountManager(&receiver_, korta::AccountList(), frame_, 10002, "Account Manager",
                                        wxDefaultPosition, wxDefaultSize,
                                        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
        if (!selected.empty())
            dialog_->SetSelectedAccount(selected);
        dialog_->SetAccountList(list);
        dialog_->Show();
        PumpUntil([this] { return dialog_->IsShownOnScreen(); }, std::chrono::seconds(5));
        return dialog_;
    }

    // The event starts at the button and, as a command event, travels up to the dialog if the
    // button does not handle it. A hand-made event would get through even to a disabled button, so
    // the enabled state is checked first. A failed ASSERT leaves this method but not the calling
    // test.
    void Click(int id)
    {
        wxWindow* button = dialog_->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->IsEnabled()) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Selecting by text sends no event and returns false if the item is absent. The event built
    // afterwards carries the new index and text, as it would after a user's choice.
    void Choose(wxChoice* choice, const wxString& item)
    {
        ASSERT_TRUE(choice->SetStringSelection(item)) << item;
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetEventObject(choice);
        chosen.SetInt(choice->GetSelection());
        chosen.SetString(item);
        choice->GetEventHandler()->ProcessEvent(chosen);
    }
    void Select(int index) { SelectItem(dialog_, index); }
    // SetValue(true) also clears the other buttons of the radio group but sends no event, so the
    // dialog learns of the change from the event processed here.
    void Pick(wxRadioButton* radio)
    {
        radio->SetValue(true);
        wxCommandEvent picked(wxEVT_RADIOBUTTON, radio->GetId());
        picked.SetEventObject(radio);
        picked.SetInt(1);
        radio->GetEventHandler()->ProcessEvent(picked);
    }
    // The only account of the last list handed over.
    korta::AccountData SentAccount(const wxString& id)
    {
        // ASSERT needs a function returning void, so EXPECT reports the failure and the code
        // returns empty settings instead of calling back() on an empty vector or following a null
        // pointer. The account is found by its id, and the list may hold others.
        EXPECT_FALSE(sent_.empty());
        if (sent_.empty())
            return {};
        const korta::AccountData* settings = sent_.back().GetAccountDataPtr(id);
        EXPECT_NE(settings, nullptr) << id;
        return settings ? *settings : korta::AccountData();
    }

    // The dialog keeps sending to this handler while it exists; TearDown destroys the dialog
    // before the fixture's members go.
    wxEvtHandler receiver_;
    std::vector<korta::AccountList> sent_;
    // Plain pointers, because wxWidgets deletes windows itself after Destroy().
    wxFrame* frame_ = nullptr;
    NetAccountManager* dialog_ = nullptr;
};

TEST_F(AccountManagerTest, ANewAccountIsNamedListedAndSavedWithItsDefaults)
{
    NetAccountManager* dlg = Open({});
    EXPECT_FALSE(dlg->bookAccountManager_->IsShown()) << "no account: the message stands in for the pages";
    EXPECT_FALSE(dlg->btnApply_->IsEnabled());

    Click(NetAccountManager::ID_BUTTON_ADD_ACCOUNT);
    EXPECT_TRUE(dlg->bookAccountManager_->IsShown());
    ASSERT_EQ(dlg->listboxAccounts_->GetCount(), 1u);
    EXPECT_EQ(dlg->listboxAccounts_->GetString(0), "New Account 1");
    EXPECT_EQ(dlg->textAccount_->GetValue(), "New Account 1");
    EXPECT_EQ(dlg->choiceProtocol_->GetStringSelection(), "FTP");
    EXPECT_EQ(dlg->textPort_->GetValue(), "21");
    EXPECT_EQ(dlg->textLISTFilter_->GetValue(), "-al");
    EXPECT_TRUE(dlg->checkSavePassword_->GetValue());
    EXPECT_TRUE(dlg->checkCachePassword_->GetValue());
    EXPECT_TRUE(dlg->checkPassive_->GetValue());
    EXPECT_FALSE(dlg->checkNoPassword_->GetValue());
    EXPECT_FALSE(dlg->checkExtended_->GetValue());
    EXPECT_TRUE(dlg->radioBinary_->GetValue());
    EXPECT_TRUE(dlg->radioCWDMultiple_->GetValue());
    EXPECT_TRUE(dlg->btnApply_->IsEnabled());

    // The id is kept because it survives the renaming below, while the name does not; it finds the
    // account again in the list sent.
    const wxString first = dlg->GetAccountIdFromListIndex(0);
    Click(NetAccountManager::ID_BUTTON_ADD_ACCOUNT);
    EXPECT_EQ(dlg->listboxAccounts_->GetStringSelection(), "New Account 2");
    Select(dlg->listboxAccounts_->FindString("New Account 1"));
    // SetValue sends a text event, unlike ChangeValue, so the dialog takes this as typing.
    dlg->textAccount_->SetValue("NEW ACCOUNT 3");
    Click(wxID_APPLY);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_FALSE(dlg->btnApply_->IsEnabled()) << "applied: nothing left to apply";
    // The first free number, names compared ignoring case.
    Click(NetAccountManager::ID_BUTTON_ADD_ACCOUNT);
    EXPECT_EQ(dlg->listboxAccounts_->GetStringSelection(), "New Account 1");
    // Taken by now are 1, 2 and, through NEW ACCOUNT 3, also 3, so the next free number is 4.
    Click(NetAccountManager::ID_BUTTON_ADD_ACCOUNT);
    EXPECT_EQ(dlg->listboxAccounts_->GetStringSelection(), "New Account 4");

    // The last list sent is still that of the single Apply, so the two accounts added after it
    // play no part here.
    const korta::AccountData saved = SentAccount(first);
    EXPECT_EQ(Value(saved, keys::kAccountName), "NEW ACCOUNT 3");
    for (const auto& [key, expected] : std::vector<std::pair<const wchar_t*, const char*>>{
             {keys::kProtocol, "FTP"},
             {keys::kAccountType, "AccountTypeFTP"},
             {keys::kPort, "21"},
             {keys::kTransferMode, "TransferTypeBinary"},
             {keys::kCwdMethod, "0"},
             {keys::kFilterType, "FilterTypeRemote"},
             {keys::kSshCompressionLevel, "0"},
             {keys::kProxyType, "HTTP"},
             {keys::kListFilter, "-al"},
             {keys::kAccountNew, "true"},
             {keys::kDisplayType, "1"},
             {keys::kSavePassword, "true"},
             {keys::kPassiveMode, "true"},
         })
        EXPECT_EQ(Value(saved, key), expected) << wxString(key);
    EXPECT_EQ(saved.count(keys::kPassword), 0u) << "no password typed, none made up";
}

TEST_F(AccountManagerTest, EachProtocolShowsItsPagesPortAndFilterRule)
{
    korta::AccountList list;
    // 2121 is no protocol's default, so it shows that a stored port is displayed as it is until
    // another protocol is chosen.
    list.Insert(Settings("A", "alpha", {{keys::kProtocol, "FTP"}, {keys::kPort, "2121"}}));
    NetAccountManager* dlg = Open(list);
    EXPECT_EQ(dlg->textPort_->GetValue(), "2121");
    const std::vector<wxString> ftpPages = {"Connection", "Parsing and Filtering", "Advanced"};
    const std::vector<wxString> ftpsPages = {"Connection", "Parsing and Filtering", "SSL", "Advanced"};
    EXPECT_EQ(PageTitles(dlg->bookProtocolPages_), ftpPages);

    // One protocol with what the dialog must show and save for it. ftpControls covers the
    // single-CWD radio and the LIST filter field, and also picks the expected filter type.
    struct Case {
        const char* protocol;
        const char* port;
        std::vector<wxString> pages;
        const char* accountType;
        bool ftpControls;
    };
    // The rows run on one dialog, so each starts from the protocol the row before left behind. The
    // port goes from 2121 to 22, 990, 21 and 21, and the last row returns to FTP, where the SSL
    // page must be gone again.
    const Case cases[] = {
        {"SFTP", "22", {"Connection", "Parsing and Filtering", "SSH", "Advanced"}, "AccountTypeSFTP", false},
        {"FTPS - Implicit", "990", ftpsPages, "AccountTypeFTPS", true},
        {"FTPS - Control Only", "21", ftpsPages, "AccountTypeFTPS", true},
        {"FTP", "21", ftpPages, "AccountTypeFTP", true},
    };
    for (const Case& c : cases) {
        Pick(dlg->radioLocalFilter_);
        // Remote is the last one picked, so the FilterTypeLocal saved for SFTP can't come from the
        // radio; the other three protocols save FilterTypeRemote as picked.
        Pick(dlg->radioRemoteFilter_);
        Choose(dlg->choiceProtocol_, c.protocol);
        EXPECT_EQ(dlg->textPort_->GetValue(), c.port) << c.protocol << ": the typed port gives way";
        EXPECT_EQ(PageTitles(dlg->bookProtocolPages_), c.pages) << c.protocol;
        // Only the chosen page is drawn: a page taken out and put back is not left over it.
        for (wxWindow* page : {dlg->panelProtocolConnection_, dlg->panelProtocolParsing_, dlg->panelProtocolSSH_,
                               dlg->panelProtocolSSL_, dlg->panelProtocolAdvanced_})
            EXPECT_EQ(page->IsShown(), page == dlg->bookProtocolPages_->GetCurrentPage()) << c.protocol;
        EXPECT_EQ(dlg->radioCWDSingle_->IsEnabled(), c.ftpControls) << c.protocol;
        EXPECT_EQ(dlg->textLISTFilter_->IsEnabled(), c.ftpControls) << c.protocol;
        // Click fails on a disabled button, so this also requires that the changes above have
        // enabled Apply again after the previous round.
        Click(wxID_APPLY);
        const korta::AccountData saved = SentAccount("A");
        EXPECT_EQ(Value(saved, keys::kProtocol), c.protocol);
        EXPECT_EQ(Value(saved, keys::kAccountType), c.accountType) << c.protocol;
        // SFTP filters here whatever the radio says.
        EXPECT_EQ(Value(saved, keys::kFilterType), c.ftpControls ? "FilterTypeRemote" : "FilterTypeLocal")
            << c.protocol;
    }
}

TEST_F(AccountManagerTest, SavedPasswordsAreNeverShownAndKeptUnlessRetyped)
{
    korta::AccountList list;
    list.Insert(Settings("A", "alpha", {{keys::kPassword, "s3cret"}, {keys::kProxyPassword, "pr0xy"}}));
    list.Insert(Settings("B", "beta"));
    NetAccountManager* dlg = Open(list);
    // Open was given no account to select, and the first row is the one chosen.
    ASSERT_EQ(dlg->GetAccountIdFromListIndex(dlg->listboxAccounts_->GetSelection()), "A");
    EXPECT_TRUE(dlg->textPassword_->GetValue().empty());
    EXPECT_TRUE(dlg->textProxyPassword_->GetValue().empty());
    EXPECT_FALSE(dlg->textPassword_->GetHint().empty()) << "the field tells that one is saved";
    EXPECT_TRUE(dlg->textPassword_->HasFlag(wxTE_PASSWORD));

    Click(NetAccountManager::ID_BUTTON_ADD_ACCOUNT); // saves alpha's controls on the way
    Select(dlg->listboxAccounts_->FindString("beta"));
    EXPECT_TRUE(dlg->textPassword_->GetHint().empty()) << "beta has none";
    Select(dlg->listboxAccounts_->FindString("alpha"));
    Click(wxID_APPLY);
    // Alpha's controls were saved twice with the password field empty, once on adding an account
    // and once on Apply. An empty field therefore has to mean unchanged, not erased.
    EXPECT_EQ(Value(SentAccount("A"), keys::kPassword), "s3cret") << "an untouched field keeps it";
    EXPECT_EQ(Value(SentAccount("A"), keys::kProxyPassword), "pr0xy");

    // Typed text replaces the stored password, and after Apply the field is empty again, so a
    // second Apply must not read that as a new, empty password.
    dlg->textPassword_->SetValue("n3w");
    Click(wxID_APPLY);
    EXPECT_EQ(Value(SentAccount("A"), keys::kPassword), "n3w");
    EXPECT_TRUE(dlg->textPassword_->GetValue().empty()) << "shown again: not the secret";
}

TEST_F(AccountManagerTest, EditsFollowTheSelectionAndOnlyApplyOrOkSendThem)
{
    korta::AccountList list;
    // SOCKS 4 is not accepted as a stored proxy type, so the choice falls back to HTTP.
    list.Insert(Settings("A", "alpha", {{keys::kServerAddress, "a.example"}, {keys::kProxyType, "SOCKS 4"}}));
    list.Insert(Settings("B", "beta", {{keys::kServerAddress, "b.example"}, {keys::kPort, "2222"}}));
    NetAccountManager* dlg = Open(list, "B");
    EXPECT_EQ(dlg->textServer_->GetValue(), "b.example") << "the opener's account is shown first";
    EXPECT_FALSE(dlg->btnApply_->IsEnabled()) << "filling the controls is no edit";

    dlg->textPort_->SetValue(wxString());
    EXPECT_TRUE(dlg->btnApply_->IsEnabled());
    // Changing the selection first stores the controls into the account being left, then fills
    // them from the one chosen. That order carries beta's emptied port and alpha's new server
    // across the switches below.
    Select(dlg->listboxAccounts_->FindString("alpha"));
    EXPECT_EQ(dlg->textServer_->GetValue(), "a.example");
    EXPECT_EQ(dlg->choiceProxyType_->GetStringSelection(), "HTTP") << "a label is no stored proxy name";
    dlg->textServer_->SetValue("edited.example");
    Select(dlg->listboxAccounts_->FindString("beta"));
    EXPECT_EQ(dlg->textPort_->GetValue(), "21") << "an emptied port shows the default again";
    Select(dlg->listboxAccounts_->FindString("alpha"));
    EXPECT_EQ(dlg->textServer_->GetValue(), "edited.example") << "an edit survives a change of selection";
    EXPECT_TRUE(sent_.empty()) << "nothing is sent before Apply";

    Click(wxID_OK);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(Value(SentAccount("A"), keys::kServerAddress), "edited.example");
    // Beta opened with 2222, was emptied, came back showing 21, and that 21 was stored when the
    // selection moved on to alpha.
    EXPECT_EQ(Value(SentAccount("B"), keys::kPort), "21") << "shown again with the default, saved with it";
    // The list also records which accounts were changed, by id, next to the settings themselves.
    EXPECT_TRUE(sent_.back().GetModifiedList().count("A"));
    EXPECT_FALSE(dlg->IsShown());

    // Cancel drops what was not applied and sends nothing.
    dlg->SetAccountList(list);
    // OK hid the dialog without destroying it, so the same object is given a list and shown a
    // second time.
    dlg->Show();
    PumpUntil([dlg] { return dlg->IsShownOnScreen(); }, std::chrono::seconds(5));
    ASSERT_GE(dlg->listboxAccounts_->GetCount(), 2u) << "the list is filled again on showing";
    dlg->textServer_->SetValue("dropped.example");
    Click(wxID_CANCEL);
    // The one list counted here is the one OK sent earlier.
    EXPECT_EQ(sent_.size(), 1u);
    korta::AccountList left;
    dlg->GetAccountList(left);
    // After Cancel the dialog hands out an empty list, not the one set before, so an opener has to
    // set the accounts again before the next showing, as done above.
    EXPECT_TRUE(left.Empty());
}

TEST_F(AccountManagerTest, RemovingSelectsTheOneBeforeAndTheLastBringsTheMessageBack)
{
    korta::AccountList list;
    // The ids are the names in capitals, so BETA below means beta. The server address repeats the
    // name, which lets the text field tell whose settings are displayed.
    for (const char* name : {"alpha", "beta", "gamma"})
        list.Insert(Settings(wxString(name).Upper(), name, {{keys::kServerAddress, name}}));
    NetAccountManager* dlg = Open(list, "BETA");
    Click(NetAccountManager::ID_BUTTON_REMOVE_ACCOUNT);
    ASSERT_EQ(dlg->listboxAccounts_->GetCount(), 2u);
    EXPECT_EQ(dlg->listboxAccounts_->GetStringSelection(), "alpha");
    EXPECT_EQ(dlg->textServer_->GetValue(), "alpha");
    // The selection runs from beta to alpha, then to gamma, then to none. Alpha has no row before
    // it, so its removal selects the row that moves up to the top.
    Select(0);
    Click(NetAccountManager::ID_BUTTON_REMOVE_ACCOUNT);
    EXPECT_EQ(dlg->listboxAccounts_->GetStringSelection(), "gamma") << "the first removed: the new first";
    Click(NetAccountManager::ID_BUTTON_REMOVE_ACCOUNT);
    EXPECT_EQ(dlg->listboxAccounts_->GetCount(), 0u);
    EXPECT_FALSE(dlg->bookAccountManager_->IsShown());
    EXPECT_TRUE(dlg->textServer_->GetValue().empty()) << "the controls show an empty account";
    // An emptied list still counts as a change: Apply must be enabled, and an empty list is sent.
    Click(wxID_APPLY);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_TRUE(sent_.back().Empty());
    // The erased ids travel with the list although it holds no accounts, since an empty list alone
    // could not name the three that were removed.
    EXPECT_EQ(sent_.back().GetErasedList().size(), 3u) << "the store is told which accounts went";
}

TEST_F(AccountManagerTest, ServerTypesAndKeyChoicesSetTheirNeighbours)
{
    korta::AccountList list;
    list.Insert(Settings("A", "alpha",
                         {{keys::kProtocol, "SFTP"},
                          {keys::kSshAuthentication, "AuthenticationTypePassword"},
                          {keys::kSshCompressionLevel, "7"},
                          {keys::kListFilter, "-la"}}));
    NetAccountManager* dlg = Open(list);
    EXPECT_FALSE(dlg->textPrivateKeyPath_->IsEnabled()) << "password only: no key paths";
    EXPECT_FALSE(dlg->radioOpenSSH_->IsEnabled());
    // The key path and passphrase controls follow the authentication radio, so they become usable
    // at once, without Apply or a change of selection.
    Pick(dlg->radioPublicKeyOnly_);
    EXPECT_TRUE(dlg->textPrivateKeyPath_->IsEnabled());
    EXPECT_TRUE(dlg->checkSSHPassphraseRequired_->IsEnabled());
    EXPECT_FALSE(dlg->radioPutty_->IsEnabled()) << "the key format is never chosen";

    // UNIX leaves the stored filter -la alone, while OpenVMS clears it and switches the transfer
    // mode to ASCII. Both effects must reach the saved settings.
    Choose(dlg->choiceServerType_, "UNIX");
    EXPECT_EQ(dlg->textLISTFilter_->GetValue(), "-la");
    Choose(dlg->choiceServerType_, "OpenVMS");
    EXPECT_TRUE(dlg->textLISTFilter_->GetValue().empty());
    EXPECT_TRUE(dlg->radioAscii_->GetValue());
    Click(wxID_APPLY);
    const korta::AccountData saved = SentAccount("A");
    EXPECT_EQ(Value(saved, keys::kServerType), "OpenVMS");
    EXPECT_EQ(Value(saved, keys::kTransferMode), "TransferTypeASCII");
    EXPECT_EQ(Value(saved, keys::kSshAuthentication), "AuthenticationTypePublicKey");
    // No control was touched for this one: the stored 7 has to pass through the dialog and back
    // unchanged.
    EXPECT_EQ(Value(saved, keys::kSshCompressionLevel), "7");
    // The account came without a port, so the SFTP default was filled in and saved.
    EXPECT_EQ(Value(saved, keys::kPort), "22");
}

// The manager's windows: the dialog opened by the remote tree's command for its account, the applied list taken
// by the manager and written to the accounts file without the password; the browser and the queue window
// handed to the controls host.
class AccountManagerWindowsTest : public testing::Test {
protected:
    // The order matters: the frame must exist before the parameters point to it, and the manager
    // must be bound and started before it gets accounts. The windows come last because they hold
    // on to the manager. If StartUp fails, the test body is skipped but TearDown still runs.
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        // Workers' notices reach the manager through the window's event loop.
        vd::InstallMessageSink(&vd::TheWindowMessageSink());
        frame_ = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(400, 300));
        frame_->Show();
        korta::NET_MANAGER_PARAMS params;
        params.accountsStoreDescriptor = wxString("file://") + accountsFile().string();
        params.eventHandler = &host_;
        params.mainWindow = frame_;
        params.flags = korta::kNetNoQueueDialog;
        manager_ = std::make_unique<korta::NetManager>(params);
        korta::BindNetManagerEvents(*manager_);
        ASSERT_TRUE(manager_->StartUp());
        korta::AccountList list;
        list.Insert(Settings("A", "alpha", {{keys::kServerAddress, "127.0.0.1"}, {keys::kPassword, "s3cret"}}));
        list.Insert(Settings("B", "beta", {{keys::kServerAddress, "127.0.0.2"}}));
        manager_->SetAccountList(list);
        windows_ = std::make_unique<korta::NetWindowsUi>(*manager_);
    }
    // Takes things down in reverse. The windows go before the controls they were given and before
    // the manager both refer to. Shut-down finishes in the background, so the event loop runs
    // until it is complete, with the message sink still installed for the workers' notices; the
    // manager and then the sink go after that.
    void TearDown() override
    {
        windows_.reset();
        controls_.reset();
        frame_->Destroy();
        EXPECT_TRUE(PumpUntil([] { return wxTopLevelWindows.empty(); }, std::chrono::seconds(5)));
        manager_->ShutDown();
        EXPECT_TRUE(PumpUntil([this] { return manager_->IsShutdownComplete(); }, std::chrono::seconds(10)));
        manager_.reset();
        vd::InstallMessageSink(nullptr);
    }
    fs::path accountsFile() const { return dir_ / "netaccounts"; }

    // Declared first and so destroyed last, which keeps the directory in place while the manager
    // may still write its accounts file.
    TempDir dir_;
    wxEvtHandler host_;
    wxFrame* frame_ = nullptr;
    std::unique_ptr<korta::NetManager> manager_;
    std::unique_ptr<korta::NetWindowsUi> windows_;
    std::unique_ptr<korta::NetControlsHost> controls_;
};

TEST_F(AccountManagerWindowsTest, TheTreesCommandOpensItsAccountAndApplyReachesTheStore)
{
    wxCommandEvent modify(wxEVT_MENU, korta::kortaID_NET_CMD_ACCOUNTS);
    // The event's text carries the id of the account to open, not its name.
    modify.SetString("B");
    // The event is queued, not handled here, so the dialog appears once PumpUntil runs the loop.
    // Until then AccountManager() can be null, which is why the condition tests the pointer first.
    manager_->AddPendingEvent(modify);
    ASSERT_TRUE(PumpUntil([this] { return windows_->AccountManager() && windows_->AccountManager()->IsShown(); },
                          std::chrono::seconds(10)));
    NetAccountManager* dlg = windows_->AccountManager();
    EXPECT_EQ(dlg->GetParent(), frame_) << "no parent given: the main window";
    EXPECT_EQ(dlg->listboxAccounts_->GetStringSelection(), "beta");
    TakeScreenshot("account-manager");

    dlg->textServer_->SetValue("beta.example");
    // Switching accounts between the two edits means that OK has to deliver beta's change, already
    // stored, together with alpha's, still in the controls.
    SelectItem(dlg, dlg->listboxAccounts_->FindString("alpha"));
    dlg->textUsername_->SetValue("ann");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dlg->FindWindow(wxID_OK));
    dlg->GetEventHandler()->ProcessEvent(ok);
    EXPECT_FALSE(dlg->IsShown());

    // No event loop runs between OK and these checks, so the manager must have taken the list and
    // written the file before ProcessEvent returned.
    const korta::AccountList now = manager_->GetAccountList();
    ASSERT_NE(now.GetAccountDataPtr("B"), nullptr);
    EXPECT_EQ(Value(*now.GetAccountDataPtr("B"), keys::kServerAddress), "beta.example");
    EXPECT_EQ(Value(*now.GetAccountDataPtr("A"), keys::kUserName), "ann");
    EXPECT_EQ(Value(*now.GetAccountDataPtr("A"), keys::kPassword), "s3cret") << "kept for this run";
    const std::string file = readBytes(accountsFile());
    EXPECT_NE(file.find("beta.example"), std::string::npos) << "written on Apply, not only at shut-down";
    EXPECT_EQ(file.find("s3cret"), std::string::npos) << "no password in the file";
    // Read and write for the file's owner, nothing for group and others.
    EXPECT_EQ(ModeOf(accountsFile()), 0600u);

    // Shown again, for another account: the list as the manager now has it.
    EXPECT_TRUE(manager_->ShowNetAccountManager(nullptr, "A", false));
    EXPECT_EQ(windows_->AccountManager(), dlg) << "kept between runs";
    ASSERT_TRUE(PumpUntil([dlg] { return dlg->IsShown(); }, std::chrono::seconds(5)));
    EXPECT_EQ(dlg->listboxAccounts_->GetStringSelection(), "alpha");
    // The name typed before OK comes back, now from the manager's list.
    EXPECT_EQ(dlg->textUsername_->GetValue(), "ann");
}

TEST_F(AccountManagerWindowsTest, TheBrowserAndQueueWindowComeFromTheControlsHost)
{
    // With no controls host set, both calls report failure through their result and open nothing.
    EXPECT_FALSE(manager_->ShowNetBrowserDialog(nullptr, "A", wxString(), false)) << "no controls host yet";
    EXPECT_FALSE(manager_->ShowNetRemoteQueueDialog(nullptr));
    controls_ = std::make_unique<korta::NetControlsHost>(*manager_, nullptr);
    // The windows get a plain pointer and the fixture stays the owner, so controls_ must live
    // until windows_ is gone.
    windows_->SetControls(controls_.get());
    EXPECT_TRUE(manager_->ShowNetBrowserDialog(nullptr, "A", wxString(), false));
    ASSERT_NE(controls_->GetBrowser(), nullptr);
    EXPECT_TRUE(controls_->GetBrowser()->IsShown());
    // A null parent falls back to the main window here too, as it does for the account dialog.
    EXPECT_EQ(controls_->GetBrowser()->GetParent(), frame_);
    EXPECT_TRUE(manager_->ShowNetRemoteQueueDialog(frame_));
    ASSERT_NE(controls_->GetQueueDialog(), nullptr);
    EXPECT_TRUE(controls_->GetQueueDialog()->IsShown());
}

} // namespace
} // namespace vdtest
