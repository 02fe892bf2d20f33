// The browser's account and worker: the chooser, switching accounts, connecting and disconnecting, the
// Abort/Close button, asking before a running command is stopped, hiding on close, and account changes made
// elsewhere.
#include <wx/msgdlg.h>

#include "foundation/services/MessageSink.h"
#include "foundation/text/HexCodec.h"
#include "net/NetEvents.h"
#include "net/ui/EventPayload.h"
#include "net/NetThreadFileBased.h"
#include "net/RemoteNameFilter.h"
#include "net/RemoteValues.h"
#include "net/accounts/AccountEventData.h"
#include "net/ui/NetBrowserDialog.h"

using namespace korta;

// The chooser holds names only, so chooserIds_ is filled in step with it: entry n is the id behind
// choice n. A nameless account is left out of both, or later indexes would point at the wrong
// account. With a "North", b "" and c "South", choice 1 is South and chooserIds_[1] is c.
void NetBrowserDialog::LoadAccountsToComboBox()
{
    choiceAccounts_->Clear();
    chooserIds_.clear();
    AccountNameMap names;
    accountList_->GetAccountNameMap(names);
    for (const auto& [id, name] : AccountList::GetSortedVector(names)) {
        if (name.empty())
            continue;
        choiceAccounts_->Append(name);
        chooserIds_.push_back(id);
    }
}

// A negative index, such as the wxNOT_FOUND of an empty selection, or one past the end gives an
// empty id.
wxString NetBrowserDialog::GetAccountIdFromAccountIndex(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < chooserIds_.size() ? chooserIds_[index] : wxString();
}

// The -1 equals wxNOT_FOUND, so the result can go straight to SetSelection, where it means no
// selection.
int NetBrowserDialog::GetAccountIndexFromAccountId(const wxString& accountId) const
{
    for (size_t i = 0; i < chooserIds_.size(); ++i)
        if (chooserIds_[i] == accountId)
            return static_cast<int>(i);
    return -1;
}

// Hands out the cached account while its id is the current one, and otherwise makes a new one from
// accountList_. The window keeps ownership: the pointer is good only until account_ is next
// replaced, as OnAccountEvent does when the list changes. Callers must expect null.
AccountFTP* NetBrowserDialog::GetAccount()
{
    if (currentAccountId_.empty())
        return account_.get();
    if (account_ && account_->GetAccountId() == currentAccountId_)
        return account_.get();
    std::unique_ptr<Account> fresh(accountList_->GetAccount(currentAccountId_));
    if (auto* ftp = dynamic_cast<AccountFTP*>(fresh.get())) {
        // Ownership moves to account_ only once the cast has worked. Any other kind of account
        // stays in fresh and is deleted with it.
        fresh.release();
        account_.reset(ftp);
        return account_.get();
    }
    account_.reset();
    return nullptr;
}

NetThreadFileBased* NetBrowserDialog::GetThread()
{
    if (currentAccountId_.empty() || currentThreadId_.empty() || !netManager_)
        return nullptr;
    wxString threadId = currentThreadId_;
    NetThreadFileBased* thread = GetRegisteredThread(netManager_, currentAccountId_, registrantId_, threadId, true);
    // The call can come back with another worker id than the one passed in. The registration under
    // the old id is then dropped before the new id is kept, so later calls name the worker now in
    // use.
    if (threadId != currentThreadId_) {
        UnregisterThread(netManager_, currentAccountId_, registrantId_, currentThreadId_);
        currentThreadId_ = threadId;
    }
    return thread;
}

NetThreadFileBased* NetBrowserDialog::HeldThread()
{
    return HeldRegisteredThread(netManager_, currentAccountId_, registrantId_, currentThreadId_);
}

bool NetBrowserDialog::HeldWorkerBusy()
{
    return netManager_ && netManager_->HeldThreadBusy(currentAccountId_, registrantId_, currentThreadId_);
}

// The order matters: ask if the old worker is busy, stop and close it, drop its registration,
// register for the new account, and only then show that account's directories, filters and local
// folder. Nothing is stopped before the question is answered. If registering fails, both ids end
// up empty, which GetThread takes as having no worker.
void NetBrowserDialog::HandleAccountSelection(const wxString& accountId)
{
    if (accountId == currentAccountId_ || !netManager_)
        return;
    if (!currentAccountId_.empty() && !currentThreadId_.empty()) {
        if (NetThreadFileBased* thread = HeldThread()) {
            if (thread->HasOperationToAbort() && !AskAbort())
                return;
            AbortToClose();
            thread->AbortAll();
            pendingUpload_.reset();
            thread->CloseStart(registrantId_, GenerateUUID());
            connected_ = false;
            EnableControls();
        }
        if (!currentAccountId_.empty() && !currentThreadId_.empty())
            UnregisterThread(netManager_, currentAccountId_, registrantId_, currentThreadId_);
    }
    currentThreadId_.clear();
    if (!GetRegisteredThread(netManager_, accountId, registrantId_, currentThreadId_, true)) {
        currentAccountId_.clear();
        currentThreadId_.clear();
        return;
    }
    listRemoteFiles_->DeleteAllItems();
    SetStatus(wxEmptyString);
    // Set before GetAccount, which looks the account up by this id.
    currentAccountId_ = accountId;
    AccountFTP* account = GetAccount();
    if (!account)
        return;
    comboboxRemoteDirectory_->Clear();
    comboboxRemoteDirectory_->SetValue(wxEmptyString);
    const wxArrayString paths = account->GetRemotePathHistory();
    if (!paths.empty())
        comboboxRemoteDirectory_->Append(paths);
    // A set starting directory wins over the last one visited. With neither, the box stays empty.
    if (!account->GetInitialDirectory().empty())
        comboboxRemoteDirectory_->SetValue(account->GetInitialDirectory());
    else if (!account->GetRemoteLastDirectory().empty())
        comboboxRemoteDirectory_->SetValue(account->GetRemoteLastDirectory());
    comboboxRemoteFilter_->Clear();
    comboboxRemoteFilter_->SetValue(wxEmptyString);
    const wxArrayString filters = account->GetRemoteFilterHistory();
    if (!filters.empty())
        comboboxRemoteFilter_->Append(filters);
    const wxString lastFilter = account->GetRemoteLastFilter();
    if (!lastFilter.empty()) {
        if (account->GetFilterType() == FilterTypeLocal) {
            // Only a filter that still reads as an expression is offered again.
            if (RemoteNameFilter::Compiles(lastFilter))
                comboboxRemoteFilter_->SetValue(lastFilter);
        } else {
            comboboxRemoteFilter_->SetValue(lastFilter);
        }
    }
    const wxString localRoot = account->GetInitialLocalDirectory();
    if (!localRoot.empty() && wxDirExists(localRoot)) {
        localPath_ = localRoot;
        PointTreeAt(localPath_);
        UpdateLocalFileList();
    }
}

void NetBrowserDialog::SetCurrentAccountId(const wxString& accountId)
{
    if (choiceAccounts_->GetCount() > 0) {
        const int index = GetAccountIndexFromAccountId(accountId);
        if (index >= 0) {
            choiceAccounts_->SetSelection(index);
            // Cleared so that HandleAccountSelection does not return early when the same account
            // is chosen again. An empty id also makes it pass over the part that winds down an
            // earlier worker.
            currentAccountId_.clear();
            HandleAccountSelection(wxString(accountId));
        }
    }
    // Kept even when the chooser is still empty, so an account can be named before the first
    // showing. OnInitDialog then looks for this id in the filled chooser.
    currentAccountId_ = accountId;
}

void NetBrowserDialog::OnComboboxAccountsSelected(wxCommandEvent& event)
{
    const wxString id = GetAccountIdFromAccountIndex(event.GetSelection());
    if (!id.empty())
        HandleAccountSelection(id);
    event.Skip();
}

void NetBrowserDialog::OnButtonAccountsClick(wxCommandEvent& event)
{
    if (netManager_)
        netManager_->ShowNetAccountManager(nullptr, wxEmptyString, IsModal());
    event.Skip();
}

void NetBrowserDialog::OnAccountEvent(wxCommandEvent& event)
{
    const AccountEventData* data = nullptr;
    const auto payload = TakePayload(event, data);
    if (!data || event.GetEventObject() == this || !netManager_)
        return;
    const AccountList fresh = GetAccountList(netManager_);
    const wxString current = currentAccountId_;
    if (data->GetEventId() == kortaID_NET_ACCOUNTS_SETTING_CHANGED && data->GetAccountId() == current) {
        const bool paths = data->GetKey() == keys::kRemotePathHistory;
        const bool filters = data->GetKey() == keys::kRemoteFilterHistory;
        if (paths || filters) {
            wxArrayString list;
            FromString(list, data->GetValue());
            wxComboBox* box = paths ? comboboxRemoteDirectory_ : comboboxRemoteFilter_;
            // Clearing a combo box drops its typed text as well as its list, so the text is saved
            // here and put back afterwards.
            const wxString text = box->GetValue();
            box->Clear();
            if (!list.empty())
                box->Append(list);
            box->SetValue(text);
            if (AccountFTP* account = GetAccount())
                paths ? account->SetRemotePathHistory(list) : account->SetRemoteFilterHistory(list);
        }
    } else if (data->GetEventId() == kortaID_NET_ACCOUNTS_CHANGED) {
        const AccountList list = data->GetAccountList();
        const bool kept = list.Find(current);
        // The current account is gone from the new list, so its worker is stopped while
        // currentAccountId_ still names it. HeldThread finds the worker through that id.
        if (!kept)
            if (NetThreadFileBased* thread = HeldThread()) {
                thread->AbortAll();
                pendingUpload_.reset();
            }
        accountList_ = std::make_unique<AccountList>(list);
        // The cached account came from the old list. GetAccount would go on returning it because
        // its id still matches.
        account_.reset();
        LoadAccountsToComboBox();
        if (kept)
            choiceAccounts_->SetSelection(GetAccountIndexFromAccountId(current));
        else if (choiceAccounts_->GetCount() > 0) {
            choiceAccounts_->SetSelection(0);
            // SetSelection raises no event in wxWidgets, so the switch has to be made by hand.
            HandleAccountSelection(GetAccountIdFromAccountIndex(0));
        }
    }
    EnableControls();
}

void NetBrowserDialog::OnButtonConnectDisconnectClick(wxCommandEvent& event)
{
    SetStatus(wxEmptyString);
    if (NetThreadFileBased* thread = GetThread()) {
        if (connected_) {
            // Only a request: connected_ and the button's label change when OnCloseResponse gets
            // the result.
            thread->CloseStart(registrantId_, GenerateUUID());
        } else {
            // Connecting is done by asking for a listing. The button offers Abort from here until
            // a response sets it back.
            CloseToAbort();
            OnRemoteListDirectory();
        }
    }
    event.Skip();
}

void NetBrowserDialog::OnConnectResponse(wxCommandEvent& event)
{
    // Reset before the payload is looked at, so the button recovers even from an event that
    // carries no data.
    AbortToClose();
    const NetEventData* data = nullptr;
    const auto payload = TakePayload(event, data);
    if (!data)
        return;
    connected_ = data->success_;
    EnableControls();
}

void NetBrowserDialog::OnCloseResponse(wxCommandEvent& event)
{
    AbortToClose();
    const NetEventData* data = nullptr;
    const auto payload = TakePayload(event, data);
    if (!data)
        return;
    connected_ = false;
    EnableControls();
}

void NetBrowserDialog::OnDefaultResponse(wxCommandEvent& event)
{
    const NetEventData* data = nullptr;
    const auto payload = TakePayload(event, data);
}

void NetBrowserDialog::CloseToAbort() { btnAbortClose_->SetLabel(_("Abort")); }

void NetBrowserDialog::AbortToClose() { btnAbortClose_->SetLabel(_("Close")); }

// True means the caller may go ahead: the worker is idle, or the user agreed to stop it. False
// means either a refusal or no worker at all, and OnCloseWindow asks HeldThread again to tell the
// two apart.
bool NetBrowserDialog::AskAbort()
{
    NetThreadFileBased* thread = HeldThread();
    if (!thread)
        return false;
    if (!thread->HasOperationToAbort())
        return true;
    wxMessageDialog ask(nullptr, _("Do you wish to abort the current operation?"), wxEmptyString,
                        wxYES_NO | wxICON_QUESTION);
    return ask.ShowModal() == wxID_YES;
}

// The window is hidden, not destroyed, so it can be shown again with its contents. Work is stopped
// before the connection is told to close.
void NetBrowserDialog::OnClose()
{
    if (NetThreadFileBased* thread = HeldThread()) {
        thread->AbortAll();
        pendingUpload_.reset();
        AbortToClose();
        thread->CloseStart(registrantId_, GenerateUUID());
    }
    Hide();
}

void NetBrowserDialog::OnCloseWindow(wxCloseEvent& event)
{
    // Hidden here rather than by the toolkit's close. Without a worker there is nothing to ask about: the
    // window hides all the same, so a browser without accounts can be closed.
    if (AskAbort())
        OnClose();
    else if (!HeldThread())
        Hide();
    // Veto is allowed only on a close that can be refused, hence the test.
    if (event.CanVeto())
        event.Veto();
}

void NetBrowserDialog::OnButtonAbortCloseClick(wxCommandEvent& event)
{
    NetThreadFileBased* thread = HeldThread();
    if (!thread || !thread->HasOperationToAbort()) {
        OnClose();
        event.Skip();
        return;
    }
    if (AskAbort()) {
        // Queued commands go without a result. The stopped one is no longer asked about, so the button's next
        // press closes the window, as its label now says; a command started meanwhile sets it back to Abort.
        thread->AbortAll();
        pendingUpload_.reset();
        AbortToClose();
        return;
    }
    event.Skip();
}
