// The main window's remote Open command against a loopback FTP server: the remote file dialog opens for the active
// session, lists the stored account's folder, and the file chosen with a pane's button becomes that pane's input,
// compared through the remote road; the dialog in the dark default theme and a light one. The remote-open buttons
// of the session properties and of find duplicates show the same dialog modally and take what is chosen there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include <wx/aui/auibar.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "PropertiesDriver.h"
#include "SessionPageFixture.h"
#include "app/ui/MainFrameToolCommands.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "folders/ui/DirAddressBar.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "widgets/ui/AddressToolBar.h"
#include "app/RemoteAccountsLocation.h"
#include "app/ui/MainFrameNetManager.h"
#include "app/ui/MainFrameRemote.h"
#include "app/ui/RemoteService.h"
#include "commands/CommandIds.h"
#include "net/CredentialCache.h"
#include "net/NetAccounts.h"
#include "net/NetManager.h"
#include "net/ui/NetControlsHost.h"
#include "net/ui/NetFileDialog.h"
#include "net/ui/NetTreeControl.h"
#include "net/ui/NetWindowsUi.h"
#include "support/LoopbackServer.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "table/TableData.h"
#include "table/TableMode.h"
#include "widgets/ui/VdxComboBox.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

// Runs the main window in-process against an FTP server on the loopback address and drives its
// remote file dialog through synthesized clicks. SetUp() builds the server, its /open folder and a
// stored account "LOOP" that points at it. Each test then makes a window or session, opens the
// dialog from one of its entry points, picks a listed entry by name and checks which input
// received the address. Listings and most answers arrive as events, so the tests pump until the
// expected state shows instead of checking right after a click. Pane numbers passed to
// GetFileName() count from 1, while arrays such as m_bFTPFile count from 0.
class RemoteOpenCommand : public SessionPageTest {
protected:
    // A fatal assertion here makes GoogleTest skip the test body but still run TearDown(), which
    // therefore has to cope with a server_ that was never created.
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        // The port is known once the server exists, so the account below and Url() read it from
        // server_ instead of using a constant.
        server_ = std::make_unique<LoopbackServer>(LoopbackServer::Kind::Ftp);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        fs::create_directories(server_->root / "open" / "sub");
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a listing or a download can ask for them. The pair differs in its second line alone.
        std::ofstream(server_->root / "open" / "left.txt") << "one\ntwo\n";
        std::ofstream(server_->root / "open" / "right.txt") << "one\nTWO\n";
        // The account goes into the store described by the application's own configuration, and it
        // is saved before a test makes its window.
        korta::NetAccounts store(CreateAccountStoreDescriptor(*vdConfig::Instance()));
        ASSERT_TRUE(store.LoadAccounts());
        korta::AccountList list;
        // "LOOP" ties the pieces together: the cached password is filed under it, the tree finds
        // the account by it, and find duplicates must report it back. The initial directory is the
        // folder that Url() spells out.
        list.Insert(korta::AccountData{{korta::keys::kAccountId, "LOOP"},
                                       {korta::keys::kAccountName, "loopback"},
                                       {korta::keys::kAccountType, "AccountTypeFTP"},
                                       {korta::keys::kProtocol, "FTP"},
                                       {korta::keys::kServerAddress, "127.0.0.1"},
                                       {korta::keys::kPort, wxString::Format("%d", server_->port)},
                                       {korta::keys::kUserName, wxString::FromUTF8(server_->user)},
                                       {korta::keys::kNoPassword, "false"},
                                       {korta::keys::kPassiveMode, "true"},
                                       {korta::keys::kInitialDirectory, "/open"}});
        store.SetAccountList(list);
        ASSERT_TRUE(store.SaveAccounts());
        // The store keeps no password: the one typed at the first login serves the run.
        korta::SetFTPCachedPassword(L"LOOP", wxString::FromUTF8(server_->password).ToStdWstring());
    }
    // The order matters: the window goes first, while the server it may still be connected to is
    // running. The cached password is held outside the fixture, so it is cleared here or the next
    // test would start with it.
    void TearDown() override
    {
        DestroyFrame();
        korta::ClearFTPCachedPassword();
        server_.reset();
    }
    // The event is handled before Click() returns, so a button that opens a modal dialog blocks
    // here until that dialog closes. A synthesized event reaches the handler even when the button
    // is disabled, which is why tests look at IsEnabled() separately. The button must not be null.
    static void Click(wxButton* button)
    {
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    // Compares the first column for an exact match and gives -1 when the name is absent or the
    // list is still empty, so waits are written as Row(...) >= 0. Look the row up again right
    // before using it, since a new listing may move it.
    static long Row(NetFileDialog* dlg, const wxString& name)
    {
        for (long row = 0; row < dlg->listRemoteFiles_->GetItemCount(); ++row)
            if (dlg->listRemoteFiles_->GetItemText(row, 0) == name)
                return row;
        return -1;
    }
    // Connects the modal dialog, picks the named entry and presses the button.
    static void Choose(NetFileDialog& dlg, const wxString& name, wxButton* NetFileDialog::*button)
    {
        // Connecting only starts the listing; the rows come in while PumpUntil() lets events run.
        Click(dlg.btnConnectDisconnect_);
        // A fatal assertion in this helper leaves Choose() and not the test that called it, so
        // callers go on to check the outcome themselves.
        ASSERT_TRUE(PumpUntil([&] { return Row(&dlg, name) >= 0; }));
        // The second argument is the new state and the third the mask, so the selected bit is set
        // and the row's other state bits stay as they are.
        dlg.listRemoteFiles_->SetItemState(Row(&dlg, name), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // The button is passed as a pointer to member, so one helper serves first, second and
        // plain Open. It is tested after the selection because an open button may stay disabled
        // until an entry is chosen.
        ASSERT_TRUE((dlg.*button)->IsShown() && (dlg.*button)->IsEnabled());
        Click(dlg.*button);
    }
    // The remote-open button on an input's row.
    static wxBitmapButton* RemoteButton(wxTextCtrl* field)
    {
        // The button is found by position in the layout: the first bitmap button in the sizer that
        // holds the field. Spacers and nested sizers have no window, and dynamic_cast of null
        // gives null, so they are passed over. The field must sit in a sizer.
        for (wxSizerItem* item : field->GetContainingSizer()->GetChildren())
            if (auto* button = dynamic_cast<wxBitmapButton*>(item->GetWindow()))
                return button;
        return nullptr;
    }
    wxString Url(const std::string& name) const
    {
        return wxString::Format("ftp://127.0.0.1:%d//open/", server_->port) + wxString::FromUTF8(name);
    }
    // A pane bar's Open from FTP tool as the user sees it once the bar has asked its pane, and its click.
    static bool RemoteToolEnabled(vdxAddressToolBar* bar)
    {
        wxAuiToolBar* strip = bar->FindToolStrip(vd::addressbar::kRemoteOpenTool);
        // A bar without the tool reads as disabled, so a false result alone does not show that the
        // tool is there; ClickRemoteTool() does assert that.
        if (!strip)
            return false;
        // Sends the update events now instead of at idle time; without it the state read next
        // could be the one from before the last change.
        strip->UpdateWindowUI();
        return strip->GetToolEnabled(vd::addressbar::kRemoteOpenTool);
    }
    // Hands the tool event straight to the strip, whatever the tool's enabled state. The lock test
    // relies on this to deliver a click to a tool that is off.
    static void ClickRemoteTool(vdxAddressToolBar* bar)
    {
        wxAuiToolBar* strip = bar->FindToolStrip(vd::addressbar::kRemoteOpenTool);
        ASSERT_NE(strip, nullptr) << "the bar has an Open from FTP tool";
        wxCommandEvent click(wxEVT_TOOL, vd::addressbar::kRemoteOpenTool);
        click.SetEventObject(strip);
        strip->GetEventHandler()->ProcessEvent(click);
    }

    // Tests add files under its root and read its port.
    std::unique_ptr<LoopbackServer> server_;
};

TEST_F(RemoteOpenCommand, TheChosenFileBecomesThePanesInputAndIsComparedFromTheServer)
{
    // A local of the test body, so it ends before TearDown() destroys the window. The other tests
    // declare it first in the same way.
    vd::RemoteService service;
    vdMDIChildFrame* s = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Enabled(KORTA_FTP_OPEN));
    // Stays in force to the end of the test, so both uses of the command are shown to open the
    // dialog without a modal one appearing.
    ModalAnswers noDialog(wxID_CANCEL, [](wxDialog* d) { ADD_FAILURE() << "a modal dialog: " << d->GetTitle(); });
    Command(KORTA_FTP_OPEN);
    NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->IsShown());
    EXPECT_EQ(dlg->comboboxRemoteDirectory_->GetValue(), "/open") << "the account's initial folder";
    EXPECT_TRUE(dlg->btnOpenFirst_->IsShown());
    EXPECT_TRUE(dlg->btnOpenSecond_->IsShown());
    EXPECT_FALSE(dlg->btnOpenFirst_->IsEnabled()) << "no file chosen yet";

    Click(dlg->btnConnectDisconnect_);
    ASSERT_TRUE(PumpUntil([&] { return Row(dlg, "left.txt") >= 0 && Row(dlg, "right.txt") >= 0; }));
    // Checked without a further wait because the folder belongs to the same listing as the two
    // files.
    EXPECT_GE(Row(dlg, "sub"), 0);
    // Repaints and pumps before capturing, so that the picture shows the dialog on top and in the
    // current theme.
    const auto shot = [&](const char* name) {
        dlg->Raise();
        dlg->Refresh();
        dlg->Update();
        Pump();
        TakeScreenshot(name);
    };
    shot("remote-open-dialog-dark");
    // The theme changes while the dialog is open and connected; the rows listed before it must
    // survive, since the next step selects one of them.
    SwitchTheme(kortaThemes::ThemeLibrary::MODERN_LIGHT);
    shot("remote-open-dialog-light");

    dlg->listRemoteFiles_->SetItemState(Row(dlg, "left.txt"), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    ASSERT_TRUE(dlg->btnOpenFirst_->IsEnabled());
    Click(dlg->btnOpenFirst_);
    // The choice reaches the session through the event queue, so the name is waited for and not
    // read right after the click.
    ASSERT_TRUE(PumpUntil([&] { return s->GetSessionDetails()->GetFileName(1) == Url("left.txt").ToStdWstring(); }));
    EXPECT_FALSE(dlg->IsShown()) << "closed after the choice";
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(2), L"") << "the other pane is left alone";

    // The second pane through the same command, then the pair is compared from the server.
    Command(KORTA_FTP_OPEN);
    // The same pointer is used as before: closing after a choice hides this dialog and does not
    // destroy it.
    ASSERT_TRUE(dlg->IsShown());
    Click(dlg->btnConnectDisconnect_);
    ASSERT_TRUE(PumpUntil([&] { return Row(dlg, "right.txt") >= 0; }));
    dlg->listRemoteFiles_->SetItemState(Row(dlg, "right.txt"), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Click(dlg->btnOpenSecond_);
    ASSERT_TRUE(PumpUntil([&] { return s->GetSessionDetails()->GetFileName(2) == Url("right.txt").ToStdWstring(); }));
    // Filling pane 2 must not disturb the address that pane 1 got from the first round.
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(1), Url("left.txt").ToStdWstring());
}

TEST_F(RemoteOpenCommand, ASessionInputsRemoteButtonWritesTheChosenFileIntoItsField)
{
    vd::RemoteService service;
    vdMDIChildFrame* s = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(s, nullptr);
    wxString shown, otherShown;
    // Starts as true so that a script that never got as far as reading the button fails the
    // EXPECT_FALSE below.
    bool locked = true;
    // The script runs while the properties dialog is up. It copies what it sees into the locals
    // above, because the fields can't be relied on once the dialog has closed.
    PropertiesDriver driver([&](Props& dlg) {
        wxBitmapButton* second = RemoteButton(dlg.m_txtFileTMode[1]);
        ASSERT_NE(second, nullptr);
        // Brings the enabled states up to date for the dialog and its children before the button's
        // state is read.
        dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        locked = !second->IsEnabled();
        // Returns once the modal remote dialog has closed, so the field can be read on the next
        // line without pumping.
        Click(second);
        shown = dlg.m_txtFileTMode[1]->GetValue();
        otherShown = dlg.m_txtFileTMode[0]->GetValue();
    });
    int remoteDialogs = 0;
    // Must be set before the properties command below, which runs both dialogs to their end before
    // it returns.
    driver.remoteScript = [&](NetFileDialog& dlg) {
        ++remoteDialogs;
        Choose(dlg, "right.txt", &NetFileDialog::btnOpenSecond_);
    };
    Command(ID_SESSION_PROPERTIES);
    ASSERT_EQ(driver.dialogs, 1);
    EXPECT_EQ(remoteDialogs, 1);
    EXPECT_FALSE(locked);
    EXPECT_EQ(shown, Url("right.txt"));
    EXPECT_EQ(otherShown, "") << "the other input is left alone";
}

TEST_F(RemoteOpenCommand, FindDuplicatesTakesAChosenRemoteFolderWithItsAccount)
{
    vd::RemoteService service;
    ASSERT_NE(NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE), nullptr);
    Command(ID_FILE_FIND_DUPLICATES);
    vdxFindDuplicatesDlg* fd = frame_->ToolCommands().FindDuplicatesWindow();
    ASSERT_NE(fd, nullptr);
    auto* browse = dynamic_cast<wxButton*>(fd->FindWindow(vdxFindDuplicatesDlg::ID_BROWSE_REMOTE));
    ASSERT_NE(browse, nullptr);
    int remoteDialogs = 0;
    // Answers the modal dialog that the browse button opens. The cast makes the test fail with the
    // dialog's title if some other dialog turns up.
    ModalAnswers answers(wxID_NONE, [&](wxDialog* d) {
        auto* dlg = dynamic_cast<NetFileDialog*>(d);
        ASSERT_NE(dlg, nullptr) << d->GetTitle();
        ++remoteDialogs;
        // The work is put off until this callback has returned and the dialog's event loop runs,
        // since Choose() pumps events and may end the dialog.
        dlg->CallAfter([dlg] {
            Choose(*dlg, "sub", &NetFileDialog::btnOpen_);
            // If the choice did not end the dialog, for instance because an assertion in Choose()
            // stopped it, this does, so that Click(browse) can return. The IsModal() test is
            // needed because EndModal() is valid only for a dialog that is running modally.
            if (dlg->IsModal())
                dlg->EndModal(wxID_CANCEL);
        });
    });
    Click(browse);
    EXPECT_EQ(remoteDialogs, 1);
    auto* field = dynamic_cast<wxTextCtrl*>(fd->FindWindow(vdxFindDuplicatesDlg::ID_FOLDER_PATH));
    ASSERT_TRUE(field->GetValue().StartsWith(wxString::Format("ftp://127.0.0.1:%d/", server_->port)))
        << field->GetValue();
    // Start and folder are tested separately, so neither the number of slashes after the port nor
    // a trailing slash matters here.
    EXPECT_TRUE(field->GetValue().Contains("open/sub")) << field->GetValue();
    // Choosing the folder fills the field; the account is looked for after the path has been added
    // to the search.
    Click(dynamic_cast<wxButton*>(fd->FindWindow(vdxFindDuplicatesDlg::ID_ADD_SEARCH_PATH)));
    ASSERT_FALSE(fd->RemoteSearchAccounts().empty());
    EXPECT_EQ(fd->RemoteSearchAccounts().front().sFTPAccountId, "LOOP");

    // Locked remote access keeps the button disabled.
    vdConfig::Instance()->SetLockFTP(true);
    fd->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(browse->IsEnabled());
    vdConfig::Instance()->SetLockFTP(false);
}

TEST_F(RemoteOpenCommand, AFileChosenForATableSideIsComparedFromTheServer)
{
    vd::RemoteService service;
    // Written before the dialog connects, so that both tables are in its listing.
    std::ofstream(server_->root / "open" / "a.csv") << "id,name\n1,apple\n2,pear\n";
    std::ofstream(server_->root / "open" / "b.csv") << "id,name\n1,apple\n2,plum\n";
    vdMDIChildFrame* s = NewSession(ID_SESSION_NEW_SESSION_TABLE);
    ASSERT_NE(s, nullptr);
    NetFileDialog* dlg = nullptr;
    // Each round opens the dialog afresh and fills one side: a.csv through the first button into
    // side 1, b.csv through the second into side 2.
    for (const auto& [name, button, pane] : {std::tuple{"a.csv", &NetFileDialog::btnOpenFirst_, 1},
                                             std::tuple{"b.csv", &NetFileDialog::btnOpenSecond_, 2}}) {
        Command(KORTA_FTP_OPEN);
        dlg = frame_->NetManagerHost().Windows().FileDialog();
        ASSERT_NE(dlg, nullptr);
        Choose(*dlg, name, button);
        // The answer reaches the session as its own event.
        ASSERT_TRUE(PumpUntil([&] { return s->GetSessionDetails()->GetFileName(pane) == Url(name).ToStdWstring(); }))
            << name;
    }
    // Index 1 is the second side, the one named 2 in the loop above.
    EXPECT_TRUE(s->GetSessionDetails()->m_bFTPFile[1]) << "the side is a server's file";
    auto* page = dynamic_cast<vdSessionPage*>(frame_->GetNotebook()->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    page->OnRefresh();
    // Waits for both signs, a finished result and no compare still running, before the table data
    // is read.
    ASSERT_TRUE(PumpUntil([&] { return s->m_bComparisonCompleted && !s->IsCompareRunning(); }));
    std::string cell;
    const korta::TableData* right = s->GetSessionDetails()->GetTableMode()->m_TableWrapper.GetTableData(1);
    ASSERT_NE(right, nullptr) << s->m_sCompareError;
    // Rows count from 1 with the header line included and columns from 0, so the third line
    // "2,plum" has its name at (3, 1). The first file has "pear" there, so "plum" can come from
    // b.csv alone.
    EXPECT_TRUE(right->GetCellTextA(3, 1, cell));
    EXPECT_EQ(cell, "plum") << "the second side was read from the server";
}

TEST_F(RemoteOpenCommand, AFolderChosenForAFolderSideBecomesThatSidesInput)
{
    vd::RemoteService service;
    vdMDIChildFrame* s = NewSession(ID_SESSION_NEW_SESSION_FOLDER);
    ASSERT_NE(s, nullptr);
    Command(KORTA_FTP_OPEN);
    NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
    ASSERT_NE(dlg, nullptr);
    Choose(*dlg, "sub", &NetFileDialog::btnOpenSecond_);
    const std::wstring chosen = Url("sub").ToStdWstring();
    ASSERT_TRUE(PumpUntil([&] {
        // A prefix test: the session may add to the folder's address, such as a trailing slash, so
        // equality with Url("sub") is not asked for.
        const std::wstring named = s->GetSessionDetails()->GetFileName(2);
        return !named.empty() && named.rfind(chosen, 0) == 0;
    })) << s->GetSessionDetails()->GetFileName(2);
    vdSessionView* view = s->ActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->PathBox(2), nullptr);
    EXPECT_TRUE(view->PathBox(2)->GetWindowText().StartsWith(Url("sub"))) << "the side's path box names it";
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(1), L"") << "the other side is left alone";
}

TEST_F(RemoteOpenCommand, TheRemoteTreeOffersItsEntriesAndLoadsTheChosenOne)
{
    vd::RemoteService service;
    // Starts the window without a session, because the first round of menus is checked with none
    // open.
    StartFrame();
    // One kind of tree row with the command ids its menu must hold, in order, before and after a
    // text session exists.
    struct Case {
        const char* name;
        korta::FileItemType type;
        std::vector<int> withoutSession, withTextSession;
    };
    using korta::FileItemType;
    const std::vector<int> newOnly{kRemoteTreeLoadNewSession, kRemoteTreeLoadNew3WaySession};
    // A text session has two panes, so loading into a first and a second is offered, ahead of the
    // two entries for new sessions.
    const std::vector<int> panesToo{kRemoteTreeLoadFirst, kRemoteTreeLoadSecond, kRemoteTreeLoadNewSession,
                                    kRemoteTreeLoadNew3WaySession};
    const Case cases[] = {
        {"an account", FileItemType::Account, {}, {}},
        {"the up-folder row", FileItemType::UpDir, {}, {}},
        {"a status row", FileItemType::Status, {}, {}},
        {"a folder", FileItemType::Directory, newOnly, panesToo},
        {"a file", FileItemType::File, newOnly, panesToo},
    };
    // Builds the menu without showing it and gathers its command ids. Separators are left out, so
    // regrouping entries does not break the test, but reordering them does.
    const auto entries = [this](FileItemType type) {
        korta::FileItem item;
        item.type = type;
        wxMenu menu;
        MainFrameRemote::CustomizeNetItemMenu(item, menu, frame_);
        std::vector<int> ids;
        for (const wxMenuItem* entry : menu.GetMenuItems())
            if (!entry->IsSeparator())
                ids.push_back(entry->GetId());
        return ids;
    };
    for (const Case& c : cases)
        EXPECT_EQ(entries(c.type), c.withoutSession) << c.name << ", no session";
    vdMDIChildFrame* s = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(entries(c.type), c.withTextSession) << c.name << ", a text session";

    // The account's folder listed in the Remote page's tree, a file picked there and loaded into pane 2.
    ASSERT_NE(frame_->DockedPanes().GetWorkspaceNotebook(), nullptr) << "the side panel with its Remote page";
    korta::NetControlsHost* controls = frame_->NetManagerHost().Controls();
    NetTreeControl* tree = controls ? controls->TreeControl() : nullptr;
    ASSERT_NE(tree, nullptr) << "the Remote page has its tree";
    const wxTreeItemId account = tree->GetAccountItem("LOOP");
    ASSERT_TRUE(account.IsOk());
    // Expanding the account starts the listing of its folder; the children appear later, hence the
    // wait below.
    tree->Expand(account);
    // Walks the account's direct children and returns an invalid id when none has the label, which
    // makes it usable as a wait condition. The cookie carries the position from one call to the
    // next.
    const auto child = [&](const wxString& label) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree->GetFirstChild(account, cookie); item.IsOk();
             item = tree->GetNextChild(account, cookie))
            if (tree->GetItemText(item) == label)
                return item;
        return wxTreeItemId();
    };
    ASSERT_TRUE(PumpUntil([&] { return child("right.txt").IsOk(); }));
    // Clears the selection first: in a tree that allows several selected items, SelectItem() would
    // add to it, and the command must act on one file.
    tree->UnselectAll();
    tree->SelectItem(child("right.txt"));
    // Sends the menu command to the tree directly, so no popup menu has to be opened and answered.
    wxCommandEvent choose(wxEVT_MENU, kRemoteTreeLoadSecond);
    tree->GetEventHandler()->ProcessEvent(choose);
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(2), Url("right.txt").ToStdWstring());
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(1), L"") << "the other pane is left alone";

    // "Load in new Session" opens a text session of its own for the file.
    const size_t sessions = frame_->GetNotebook()->GetPageCount();
    tree->UnselectAll();
    tree->SelectItem(child("left.txt"));
    wxCommandEvent another(wxEVT_MENU, kRemoteTreeLoadNewSession);
    tree->GetEventHandler()->ProcessEvent(another);
    ASSERT_EQ(frame_->GetNotebook()->GetPageCount(), sessions + 1);
    vdMDIChildFrame* opened = frame_->GetActiveSessionFrame();
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, s);
    // The file lands in pane 1 of the new session, although the previous command loaded into pane
    // 2 of the old one.
    EXPECT_EQ(opened->GetSessionDetails()->GetFileName(1), Url("left.txt").ToStdWstring());
}

// A text pane's own Open from FTP tool: the remote dialog opens for that pane alone, not modal, and the file chosen
// there is loaded into that pane and nowhere else.
TEST_F(RemoteOpenCommand, ATextPanesOpenFromFtpToolLoadsTheChosenFileIntoThatPane)
{
    vd::RemoteService service;
    vdMDIChildFrame* s = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(s, nullptr);
    vdxTextCompareFrm* second = s->TextPane(2);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(RemoteToolEnabled(second->GetAddressBar()));
    // Has to be in place before the click, or a modal dialog opened by it would go unreported.
    ModalAnswers noDialog(wxID_CANCEL, [](wxDialog* d) { ADD_FAILURE() << "a modal dialog: " << d->GetTitle(); });
    ClickRemoteTool(second->GetAddressBar());
    NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->IsShown());
    Click(dlg->btnConnectDisconnect_);
    ASSERT_TRUE(PumpUntil([&] { return Row(dlg, "right.txt") >= 0; }));
    dlg->listRemoteFiles_->SetItemState(Row(dlg, "right.txt"), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Selecting a file enables just the button of the pane whose tool opened the dialog. Opened by
    // the main window's command instead, the dialog serves either pane.
    EXPECT_TRUE(dlg->btnOpenSecond_->IsEnabled()) << "the pane the tool belongs to";
    EXPECT_FALSE(dlg->btnOpenFirst_->IsEnabled()) << "not the other pane";
    Click(dlg->btnOpenSecond_);
    ASSERT_TRUE(PumpUntil([&] { return s->GetSessionDetails()->GetFileName(2) == Url("right.txt").ToStdWstring(); }));
    EXPECT_EQ(second->GetFileName(), Url("right.txt")) << "the pane's path box names it";
    EXPECT_TRUE(s->GetSessionDetails()->m_bFTPFile[1]) << "a server's file";
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(1), L"") << "the other pane is left alone";
    EXPECT_TRUE(s->TextPane(1)->GetFileName().empty());
}

// A folder pane's tool: the folder chosen in the dialog becomes that pane's input.
TEST_F(RemoteOpenCommand, AFolderPanesOpenFromFtpToolLoadsTheChosenFolderIntoThatPane)
{
    vd::RemoteService service;
    vdMDIChildFrame* s = NewSession(ID_SESSION_NEW_SESSION_FOLDER);
    ASSERT_NE(s, nullptr);
    // The first pane this time, where the folder test for the main command fills the second.
    vdxDirAddressBar* first = s->View<vdFolderView>().GetFMSSMSAddressBar(1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(RemoteToolEnabled(first->GetAddressBarCtrl()));
    ClickRemoteTool(first->GetAddressBarCtrl());
    NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->IsShown());
    // Choose() also works on this modeless dialog, since it needs just the listing and the
    // buttons.
    Choose(*dlg, "sub", &NetFileDialog::btnOpenFirst_);
    const std::wstring chosen = Url("sub").ToStdWstring();
    ASSERT_TRUE(PumpUntil([&] {
        const std::wstring named = s->GetSessionDetails()->GetFileName(1);
        return !named.empty() && named.rfind(chosen, 0) == 0;
    })) << s->GetSessionDetails()->GetFileName(1);
    EXPECT_TRUE(first->GetCombo()->GetWindowText().StartsWith(Url("sub"))) << "the pane's path box names it";
    EXPECT_EQ(s->GetSessionDetails()->GetFileName(2), L"") << "the other pane is left alone";
}

// A binary pane's tool: the file chosen in the dialog is that pane's input, the other pane keeps none.
TEST_F(RemoteOpenCommand, ABinaryPanesOpenFromFtpToolLoadsTheChosenFileIntoThatPane)
{
    vd::RemoteService service;
    vdMDIChildFrame* s = NewSession(ID_SESSION_NEW_SESSION_BINARY_FAST);
    ASSERT_NE(s, nullptr);
    vdxBinaryCompareFrm* first = s->View<vdBinaryView>().Pane(1);
    ASSERT_NE(first, nullptr);
    // The pane hands out its bar under another type, while the tool helpers need a
    // vdxAddressToolBar, so a failed cast ends the test here.
    auto* bar = dynamic_cast<vdxAddressToolBar*>(first->GetAddressBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(RemoteToolEnabled(bar));
    ModalAnswers noDialog(wxID_CANCEL, [](wxDialog* d) { ADD_FAILURE() << "a modal dialog: " << d->GetTitle(); });
    ClickRemoteTool(bar);
    NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->IsShown());
    Click(dlg->btnConnectDisconnect_);
    ASSERT_TRUE(PumpUntil([&] { return Row(dlg, "left.txt") >= 0; }));
    dlg->listRemoteFiles_->SetItemState(Row(dlg, "left.txt"), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_TRUE(dlg->btnOpenFirst_->IsEnabled()) << "the pane the tool belongs to";
    EXPECT_FALSE(dlg->btnOpenSecond_->IsEnabled()) << "not the other pane";
    Click(dlg->btnOpenFirst_);
    // Waits on the pane's own name and not on the session's details, so this shows that the pane
    // itself took the file.
    ASSERT_TRUE(PumpUntil([&] { return first->GetFileName() == Url("left.txt"); })) << first->GetFileName();
    EXPECT_TRUE(s->View<vdBinaryView>().Pane(2)->GetFileName().empty()) << "the other pane is left alone";
}

// Locked remote access turns every pane's tool off, whatever state the pane's bar is put in, and a click that
// still arrives opens nothing; with the lock lifted the tools follow the panes again.
TEST_F(RemoteOpenCommand, LockedRemoteAccessTurnsThePaneToolsOff)
{
    vd::RemoteService service;
    vdMDIChildFrame* text = NewSession(ID_SESSION_NEW_SESSION_TEXT_MODE);
    ASSERT_NE(text, nullptr);
    vdxTextCompareFrm* pane = text->TextPane(1);
    // Lifts the lock in its destructor, so a fatal assertion that leaves the test early does not
    // keep remote access locked for the tests that follow.
    struct Lock {
        Lock() { vdConfig::Instance()->SetLockFTP(true); }
        ~Lock() { vdConfig::Instance()->SetLockFTP(false); }
    };
    {
        Lock lock;
        // Enabling the whole bar must not bring the remote tool back while the lock holds. The
        // next check reads the tool right after this call, the one after it once update events
        // have run.
        pane->SetAddressBarState(true);
        EXPECT_FALSE(pane->GetAddressBar()->GetTools()->GetToolEnabled(vd::addressbar::kRemoteOpenTool));
        EXPECT_FALSE(RemoteToolEnabled(pane->GetAddressBar()));
        // The lock is limited to the remote tool; opening a local file stays possible.
        EXPECT_TRUE(pane->GetAddressBar()->GetTools()->GetToolEnabled(vd::addressbar::kOpenTool));
        ClickRemoteTool(pane->GetAddressBar());
        // The dialog may not have been created at all in this test, so null is accepted as well as
        // a hidden one.
        NetFileDialog* dlg = frame_->NetManagerHost().Windows().FileDialog();
        EXPECT_TRUE(dlg == nullptr || !dlg->IsShown()) << "no remote dialog while locked";
    }
    // The block above has ended and with it the lock, so enabling the bar now enables the remote
    // tool too.
    pane->SetAddressBarState(true);
    EXPECT_TRUE(RemoteToolEnabled(pane->GetAddressBar()));
    pane->SetAddressBarState(false);
    EXPECT_FALSE(RemoteToolEnabled(pane->GetAddressBar())) << "a disabled bar takes no input";

    vdMDIChildFrame* folder = NewSession(ID_SESSION_NEW_SESSION_FOLDER);
    ASSERT_NE(folder, nullptr);
    vdxDirAddressBar* bar = folder->View<vdFolderView>().GetFMSSMSAddressBar(2);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(RemoteToolEnabled(bar->GetAddressBarCtrl()));
    // Held to the end of the body, and released before TearDown() runs.
    Lock lock;
    bar->SetAddressBarState(true);
    EXPECT_FALSE(RemoteToolEnabled(bar->GetAddressBarCtrl()));
}

} // namespace
} // namespace vdtest
